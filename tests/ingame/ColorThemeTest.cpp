// The four themes: every digit colour readable on every background it can stand on, wrong digits told apart from
// the others also with red-green colour blindness, and the stored index.
#include "game/ingame/ColorSet.h"
#include "game/ingame/Contrast.h"
#include "game/ingame/ThemeChrome.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace ingame {
namespace {

// A theme's index with a readable name for the failure messages.
struct Theme {
    const char* name;
    ThemeIndex index;
};
// The loops over themes below run through this table, so a new theme is checked by them only once
// it has a row here.
constexpr Theme kThemes[] = {{"white", ThemeIndex::White},
                             {"gray", ThemeIndex::Gray},
                             {"black", ThemeIndex::Black},
                             {"high contrast", ThemeIndex::Contrast}};

// Pins the contrast formula to reference values, because the theme tests below rest on it.
TEST(ContrastTest, KnownRatios) {
    struct Case {
        engine::Color a, b;
        float ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance: white on black gives
    // 1.05 / 0.05 = 21, and a colour on itself gives 1. Pure blue has a luminance of 0.0722, so
    // white on it gives 1.05 / 0.1222, about 8.59.
    const Case cases[] = {
        {engine::Color::Hex(0x000000), engine::Color::Hex(0xFFFFFF), 21.f},
        {engine::Color::Hex(0xFFFFFF), engine::Color::Hex(0xFFFFFF), 1.f},
        {engine::Color::Hex(0x777777), engine::Color::Hex(0xFFFFFF), 4.48f},
        {engine::Color::Hex(0x0000FF), engine::Color::Hex(0xFFFFFF), 8.59f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.02f);
        // The order of the two colours must not matter, so callers can pass text and background
        // either way round.
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.02f);
    }
}

TEST(ContrastTest, SimulatedVisionKeepsGreysAndMergesRedWithGreen) {
    for (Vision vision : {Vision::Protanopia, Vision::Deuteranopia}) {
        // Greys stay as they are (each row of the matrices sums to 1).
        for (unsigned grey : {0x000000U, 0x777777U, 0xFFFFFFU}) {
            const engine::Color seen = Simulate(engine::Color::Hex(grey), vision);
            EXPECT_NEAR(seen.r, engine::Color::Hex(grey).r, 0.01f) << grey;
            EXPECT_NEAR(seen.b, engine::Color::Hex(grey).b, 0.01f) << grey;
        }
        // A red and a green of very different hue end up close in hue: far less apart than they were.
        const engine::Color red = engine::Color::Hex(0xD03030), green = engine::Color::Hex(0x30A030);
        // Before the simulation the two colours differ by 160 steps of 255 in red (0xD0 - 0x30)
        // and by 112 in green (0xA0 - 0x30), 272 together. The simulated pair has to come out
        // below that sum.
        const engine::Color r = Simulate(red, vision), g = Simulate(green, vision);
        EXPECT_LT(std::abs(r.r - g.r) + std::abs(r.g - g.g), std::abs(red.r - green.r) + std::abs(red.g - green.g));
    }
    // Protanopia darkens red far more than deuteranopia does.
    const engine::Color red = engine::Color::Hex(0xFF0000);
    // Luminance is what the contrast ratio is built on, so a darker red here also changes the
    // ratios measured for protanopia in the theme tests.
    EXPECT_LT(RelativeLuminance(Simulate(red, Vision::Protanopia)),
              RelativeLuminance(Simulate(red, Vision::Deuteranopia)));
}

// Contrast measures lightness, not hue, so the 3:1 demanded here means that a wrong digit can be
// told apart even when its red is not seen as red. Four themes, three other digit colours and
// three kinds of vision make 36 checks.
TEST(ColorThemeTest, AWrongDigitStandsOutFromTheOthersInEveryKindOfVision) {
    for (const Theme& theme : kThemes) {
        const ColorSet& set = ColorSetOf(theme.index);
        const struct {
            const char* name;
            engine::Color color;
        } unmarked[] = {{"given", set.firstNumColor}, {"entered", set.correctNumColor}, {"hinted", set.hintNumColor}};
        // Normal vision is in the list too, so the same limit holds with and without the
        // simulation.
        const struct {
            const char* name;
            Vision vision;
        } visions[] = {
            {"normal", Vision::Normal}, {"protanopia", Vision::Protanopia}, {"deuteranopia", Vision::Deuteranopia}};
        for (auto& other : unmarked)
            for (auto& vision : visions)
                EXPECT_GE(ContrastRatio(set.wrongNumColor, other.color, vision.vision), 3.f)
                    << theme.name << ": wrong against " << other.name << " digits, " << vision.name;
    }
}

// Tries each digit colour on each cell background, 25 pairs for a theme and 100 in all. A change
// to a single background can therefore break up to five pairs.
TEST(ColorThemeTest, EveryDigitColourReadsOnEveryBackground) {
    for (const Theme& theme : kThemes) {
        const ColorSet& set = ColorSetOf(theme.index);
        const ThemeChrome& chrome = ChromeOf(theme.index);
        // The wrong digit is large text marked by a ring as well: 3:1 is enough for it (and it must stay apart
        // from the others by 3:1, above); everything else, the small notes included, keeps 4.5:1.
        const struct {
            const char* name;
            engine::Color color;
            float least;
        } digits[] = {{"firstNumColor", set.firstNumColor, 4.5f},
                      {"correctNumColor (entries and notes)", set.correctNumColor, 4.5f},
                      {"hintNumColor", set.hintNumColor, 4.5f},
                      {"highlighted notes", chrome.noteColor, 4.5f},
                      {"wrongNumColor", set.wrongNumColor, 3.f}};
        const struct {
            const char* name;
            engine::Color color;
        } backgrounds[] = {{"cellBgColor", set.cellBgColor},
                           {"selectCellColor", set.selectCellColor},
                           {"selectGroupColor", set.selectGroupColor},
                           {"selectCorrectNumColor", set.selectCorrectNumColor},
                           {"selectWrongNumColor", set.selectWrongNumColor}};
        // EXPECT rather than ASSERT lets the loops go on after a failure, so one run lists each
        // pair that is too weak.
        for (auto& digit : digits)
            for (auto& background : backgrounds)
                EXPECT_GE(ContrastRatio(digit.color, background.color), digit.least)
                    << theme.name << ": " << digit.name << " on " << background.name;
    }
}

TEST(ColorThemeTest, GivenEnteredAndConflictingDigitsLookDifferent) {
    // Adds up the differences of the three channels. Colours 0.3 apart in red and 0.3 in blue
    // score 0.6 and pass the 0.5 limit; 0.2 in each of two channels scores 0.4 and fails.
    auto distance = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (const Theme& theme : kThemes) {
        const ColorSet& set = ColorSetOf(theme.index);
        EXPECT_GT(distance(set.firstNumColor, set.correctNumColor), 0.5f) << theme.name;
        EXPECT_GT(distance(set.firstNumColor, set.wrongNumColor), 0.5f) << theme.name;
        EXPECT_GT(distance(set.correctNumColor, set.wrongNumColor), 0.5f) << theme.name;
        EXPECT_GT(distance(set.hintNumColor, set.wrongNumColor), 0.5f) << theme.name;
        // Only equality is ruled out for this pair, a weaker demand than the distance of 0.5 asked
        // of the pairs above.
        EXPECT_FALSE(set.hintNumColor == set.firstNumColor) << theme.name; // hinted cells apart from givens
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
        // Starting j after i visits each of the 10 pairs once and never compares a background with
        // itself. Any difference passes, however small.
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                EXPECT_FALSE(backs[i] == backs[j]) << theme.name << " backgrounds " << i << " and " << j;
    }
}

TEST(ColorThemeTest, TheHighContrastThemeHighlightsTheRowAndTheSelectedCellMost) {
    // Starts below 1, the lowest ratio there can be, so the first theme measured replaces it.
    float strongestOther = 0;
    for (const Theme& theme : kThemes) {
        const ColorSet& set = ColorSetOf(theme.index);
        // The row, column and box stay visible against the resting cells.
        EXPECT_GE(ContrastRatio(set.selectGroupColor, set.cellBgColor), 1.08f) << theme.name << ": row highlight";
        // The high-contrast theme is left out, because the maximum is what its own highlight is
        // compared with after the loop.
        if (theme.index != ThemeIndex::Contrast)
            strongestOther = std::max(strongestOther, ContrastRatio(set.selectGroupColor, set.cellBgColor));
    }
    const ColorSet& contrast = ColorSetOf(ThemeIndex::Contrast);
    // The selected cell lies on its own highlighted row, so its contrast is measured against the
    // row colour and not against the resting cells.
    EXPECT_GE(ContrastRatio(contrast.selectCellColor, contrast.selectGroupColor), 1.2f)
        << "high contrast: selected cell on its row";
    // A tie passes. Strengthening the row highlight of another theme can make this fail although
    // the high-contrast theme itself has not changed.
    EXPECT_GE(ContrastRatio(contrast.selectGroupColor, contrast.cellBgColor), strongestOther)
        << "the high-contrast theme's row highlight is weaker than another theme's";
}

// Each text colour is paired with the surface it is drawn on. The digit pad has one face but two
// digit colours, for play and note mode, so a change to padFace must suit both.
TEST(ColorThemeTest, ChromeTextsRead) {
    for (const Theme& theme : kThemes) {
        const ThemeChrome& chrome = ChromeOf(theme.index);
        EXPECT_GE(ContrastRatio(chrome.ink, chrome.page), 4.5f) << theme.name << " header ink on the page";
        EXPECT_GE(ContrastRatio(chrome.playColor, chrome.padFace), 4.5f) << theme.name << " pad digits, play mode";
        EXPECT_GE(ContrastRatio(chrome.noteColor, chrome.padFace), 4.5f) << theme.name << " pad digits, note mode";
        EXPECT_GE(ContrastRatio(chrome.pillText, chrome.pill), 4.5f) << theme.name << " difficulty on its pill";
    }
}

// The theme and the button are looked up by two separate functions; running both on the same
// stored number makes sure that the marked button matches the theme shown.
TEST(ColorThemeTest, StoredIndexNamesThemeAndButton) {
    struct Case {
        int stored;
        ThemeIndex theme;
        int button;
    };
    // 0 to 3 map straight to their themes. Any other number in the table, from -1 and 4 just
    // outside the range to 1000, falls back to the black theme and its button 2.
    const Case cases[] = {
        {0, ThemeIndex::White, 0},    {1, ThemeIndex::Gray, 1},  {2, ThemeIndex::Black, 2},
        {3, ThemeIndex::Contrast, 3}, {4, ThemeIndex::Black, 2}, {-1, ThemeIndex::Black, 2},
        {1000, ThemeIndex::Black, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThemeOfStoredIndex(c.stored), c.theme) << c.stored;
        EXPECT_EQ(ThemeButtonOfStoredIndex(c.stored), c.button) << c.stored;
    }
}

// Compares the resting cell colour of neighbouring themes in index order, so two sets that were
// filled with the same values by mistake are noticed.
TEST(ColorThemeTest, ThemesDiffer) {
    EXPECT_FALSE(WhiteSet().cellBgColor == GraySet().cellBgColor);
    EXPECT_FALSE(GraySet().cellBgColor == BlackSet().cellBgColor);
    EXPECT_FALSE(BlackSet().cellBgColor == ContrastSet().cellBgColor);
    // Ties the lookup by index to the set's own accessor: the gray index must lead to the gray
    // set.
    EXPECT_TRUE(ColorSetOf(ThemeIndex::Gray).cellBgColor == GraySet().cellBgColor);
}

} // namespace
} // namespace ingame
