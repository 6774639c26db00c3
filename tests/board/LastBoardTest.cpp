// The stored board played last: both forms round-trip, and anything else reads as none.
#include "game/board/LastBoard.h"

#include <gtest/gtest.h>

namespace {

// The first field picks the form: false writes the two middle numbers, true only the last one.
// Fields that the text leaves out must be zero here, or the board read back would not equal the
// one written.
TEST(LastBoardTest, BothFormsRoundTrip) {
    const board::LastBoard boards[] = {
        {false, 0, 0, 0}, {false, 299, 2, 0}, {false, 41, 1, 0}, {true, 0, 0, 0}, {true, 0, 0, 4}};
    for (const auto& last : boards) {
        const std::string text = board::FormatLastBoard(last);
        auto read = board::ParseLastBoard(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, last) << text;
    }
    EXPECT_EQ(board::FormatLastBoard({false, 41, 1, 0}), "S41_1");
    EXPECT_EQ(board::FormatLastBoard({true, 0, 0, 3}), "F3");
}

// The upper bounds sit just past accepted values: 299 and 2 pass above, 300 and 3 fail here.
// Leading zeros, signs, spaces and trailing characters are refused as well.
TEST(LastBoardTest, AnythingElseIsNone) {
    for (const char* text :
         {"",      "S",  "F",   "S41", "S41_", "S_1", "S300_0", "S41_3",  "S-1_0", "S041_1",    "S41_1x",
          "s41_1", "F8", "F-1", "F01", "F3 ",  " F3", "X3",     "S4_1_1", "S+4_1", "F999999999"}) {
        EXPECT_FALSE(board::ParseLastBoard(text).has_value()) << "'" << text << "'";
    }
}

} // namespace
