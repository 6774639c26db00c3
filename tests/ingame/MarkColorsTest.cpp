// Explain's marks: over the cells of every theme, the pattern and the removal tints differ by ΔE76 30 or more.
#include "game/ingame/explain/MarkColors.h"
#include "game/ingame/ColorSet.h"
#include "game/ingame/Contrast.h"

#include <gtest/gtest.h>

namespace {

using namespace ingame;

struct TintPair {
    const char* name;
    engine::Color a;
    engine::Color b;
};

class MarkColorsTest : public testing::TestWithParam<ThemeIndex> {};

TEST_P(MarkColorsTest, PatternAndRemovalStandApartOnTheCells) {
    const engine::Color cell = ColorSetOf(GetParam()).cellBgColor;
    const TintPair pairs[] = {
        {"pattern / removal", explain::kPatternTint, explain::kRemoveTint},
        {"second pattern group / removal", explain::kOtherPatternTint, explain::kRemoveTint},
        {"pattern / placement", explain::kPatternTint, explain::kPlaceTint},
    };
    for (const TintPair& pair : pairs)
        EXPECT_GE(DeltaE76(Over(pair.a, cell), Over(pair.b, cell)), 30.f) << pair.name;
}

INSTANTIATE_TEST_SUITE_P(Themes, MarkColorsTest,
                         testing::Values(ThemeIndex::White, ThemeIndex::Gray, ThemeIndex::Black, ThemeIndex::Contrast));

TEST(DeltaE76Test, KnownDifferences) {
    // Black to white is 100 (the lightness range); a colour from itself is 0; pure red to pure green about 170.
    EXPECT_NEAR(DeltaE76(engine::Color::Hex(0x000000), engine::Color::Hex(0xFFFFFF)), 100.f, 0.1f);
    EXPECT_NEAR(DeltaE76(engine::Color::Hex(0x3E8EDE), engine::Color::Hex(0x3E8EDE)), 0.f, 1e-4f);
    EXPECT_NEAR(DeltaE76(engine::Color::Hex(0xFF0000), engine::Color::Hex(0x00FF00)), 170.6f, 0.5f);
}

} // namespace
