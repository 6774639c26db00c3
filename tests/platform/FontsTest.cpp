// The font faces: one open face per file and face whatever the sizes, resized in place, released by language.
#include "platform/Fonts.h"

#include <gtest/gtest.h>

namespace {

class FontsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

TEST_F(FontsTest, EverySizeOfAFaceIsTheSameOpenFaceResized) {
    platform::Fonts fonts;
    TTF_Font* small = fonts.For(0, 20, "Sudoku", false);
    ASSERT_NE(small, nullptr);
    int smallSkip = TTF_FontLineSkip(small);
    TTF_Font* large = fonts.For(0, 60, "Sudoku", false);
    EXPECT_EQ(large, small);
    EXPECT_GT(TTF_FontLineSkip(large), 2 * smallSkip); // really resized
    fonts.For(0, 20, "Sudoku", false);
    EXPECT_EQ(TTF_FontLineSkip(small), smallSkip);
    EXPECT_EQ(fonts.OpenCount(), 1u);
}

TEST_F(FontsTest, ALanguageChangeClosesTheOtherFacesAndTheyReopenWhenNeeded) {
    platform::Fonts fonts;
    for (int size : {18, 24, 32, 40, 56})
        fonts.For(2, size, "数独", false);
    fonts.For(0, 24, "Sudoku", false);
    fonts.For(0, 24, "한국어", false); // the Latin face lacks Hangul: a CJK face draws it
    EXPECT_EQ(fonts.OpenCount(), 3u);
    fonts.ReleaseExcept(0);
    EXPECT_EQ(fonts.OpenCount(), 1u);
    TTF_Font* japanese = fonts.For(2, 32, "数独", false);
    ASSERT_NE(japanese, nullptr);
    EXPECT_TRUE(platform::Fonts::Covers(japanese, "数独"));
    EXPECT_EQ(fonts.OpenCount(), 2u);
}

} // namespace
