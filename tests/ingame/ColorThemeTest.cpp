// The three themes: every digit colour readable on every background it can stand on, and the stored index.
#include "game/ingame/ColorSet.h"
#include "game/ingame/Contrast.h"
#include "game/ingame/ThemeChrome.h"

#include <gtest/gtest.h>

#include <string>

namespace ingame {
namespace {

struct Theme {
    const char* name;
    ThemeIndex index;
};
constexpr Theme kThemes[] = {{"white", ThemeIndex::White}, {"gray", ThemeIndex::Gray}, {"black", ThemeIndex::Black}};

TEST(ContrastTest, KnownRatios) {
    struct Case {
        engine::Color a, b;
        float ratio;
    };
    const Case cases[] = {
        {engine::Color::Hex(0x000000), engine::Color::Hex(0xFFFFFF), 21.f},
        {engine::Color::Hex(0xFFFFFF), engine::Color::Hex(0xFFFFFF), 1.f},
        {engine::Color::Hex(0x777777), engine::Color::Hex(0xFFFFFF), 4.48f},
        {engine::Color::Hex(0x0000FF), engine::Color::Hex(0xFFFFFF), 8.59f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.02f);
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.02f);
    }
}

TEST(ColorThemeTest, EveryDigitColourReadsOnEveryBackground) {
    for (const Theme& theme : kThemes) {
        const ColorSet& set = ColorSetOf(theme.index);
        const struct {
            const char* name;
            engine::Color color;
        } digits[] = {{"firstNumColor", set.firstNumColor},
                      {"correctNumColor (entries and notes)", set.correctNumColor},
                      {"wrongNumColor", set.wrongNumColor}};
        const struct {
            const char* name;
            engine::Color color;
        } backgrounds[] = {{"cellBgColor", set.cellBgColor},
                           {"selectCellColor", set.selectCellColor},
                           {"selectGroupColor", set.selectGroupColor},
                           {"selectCorrectNumColor", set.selectCorrectNumColor},
                           {"selectWrongNumColor", set.selectWrongNumColor}};
        for (auto& digit : digits)
            for (auto& background : backgrounds)
                EXPECT_GE(ContrastRatio(digit.color, background.color), 4.5f)
                    << theme.name << ": " << digit.name << " on " << background.name;
    }
}

TEST(ColorThemeTest, GivenEnteredAndConflictingDigitsLookDifferent) {
    auto distance = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (const Theme& theme : kThemes) {
        const ColorSet& set = ColorSetOf(theme.index);
        EXPECT_GT(distance(set.firstNumColor, set.correctNumColor), 0.5f) << theme.name;
        EXPECT_GT(distance(set.firstNumColor, set.wrongNumColor), 0.5f) << theme.name;
        EXPECT_GT(distance(set.correctNumColor, set.wrongNumColor), 0.5f) << theme.name;
        // The conflict colour is red: its red channel leads.
        EXPECT_GT(set.wrongNumColor.r, set.wrongNumColor.b) << theme.name;
        EXPECT_GT(set.wrongNumColor.r, set.wrongNumColor.g) << theme.name;
    }
}

TEST(ColorThemeTest, BackgroundsOfTheSelectionAreTellable) {
    for (const Theme& theme : kThemes) {
        const ColorSet& set = ColorSetOf(theme.index);
        const engine::Color backs[] = {set.cellBgColor, set.selectCellColor, set.selectGroupColor,
                                       set.selectCorrectNumColor, set.selectWrongNumColor};
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                EXPECT_FALSE(backs[i] == backs[j]) << theme.name << " backgrounds " << i << " and " << j;
    }
}

TEST(ColorThemeTest, ChromeTextsRead) {
    for (const Theme& theme : kThemes) {
        const ThemeChrome& chrome = ChromeOf(theme.index);
        EXPECT_GE(ContrastRatio(chrome.ink, chrome.page), 4.5f) << theme.name << " header ink on the page";
        EXPECT_GE(ContrastRatio(chrome.playColor, chrome.padFace), 4.5f) << theme.name << " pad digits, play mode";
        EXPECT_GE(ContrastRatio(chrome.noteColor, chrome.padFace), 4.5f) << theme.name << " pad digits, note mode";
        EXPECT_GE(ContrastRatio(chrome.pillText, chrome.pill), 4.5f) << theme.name << " difficulty on its pill";
    }
}

TEST(ColorThemeTest, StoredIndexNamesThemeAndButton) {
    struct Case {
        int stored;
        ThemeIndex theme;
        int button;
    };
    const Case cases[] = {
        {0, ThemeIndex::White, 0}, {1, ThemeIndex::Gray, 1},   {2, ThemeIndex::Black, 2},
        {3, ThemeIndex::Black, 2}, {-1, ThemeIndex::Black, 2}, {1000, ThemeIndex::Black, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThemeOfStoredIndex(c.stored), c.theme) << c.stored;
        EXPECT_EQ(ThemeButtonOfStoredIndex(c.stored), c.button) << c.stored;
    }
}

TEST(ColorThemeTest, ThemesDiffer) {
    EXPECT_FALSE(WhiteSet().cellBgColor == GraySet().cellBgColor);
    EXPECT_FALSE(GraySet().cellBgColor == BlackSet().cellBgColor);
    EXPECT_TRUE(ColorSetOf(ThemeIndex::Gray).cellBgColor == GraySet().cellBgColor);
}

} // namespace
} // namespace ingame
