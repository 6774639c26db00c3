// A colour theme of the board: the colours the cells read whenever they paint.
#pragma once

#include "engine/math/Geometry.h"

namespace ingame {

/// One theme: five cell backgrounds and four digit colours (given, entered, wrong, hinted).
struct ColorSet {
    engine::Color cellBgColor;
    engine::Color selectCellColor;
    engine::Color selectGroupColor;
    engine::Color selectCorrectNumColor;
    engine::Color selectWrongNumColor;
    engine::Color firstNumColor;
    engine::Color correctNumColor;
    engine::Color wrongNumColor;
    engine::Color hintNumColor;
};

/// Number of themes (the colour panel's buttons).
inline constexpr int kThemeCount = 4;

/// The theme indexes as stored under "Color"; any stored value other than 0, 1 and 3 means black.
enum class ThemeIndex { White = 0, Gray = 1, Black = 2, Contrast = 3 };

/// The white theme: white cells, ink-black givens, blue entries, red conflicts.
const ColorSet& WhiteSet();
/// The gray theme: slate cells with light digits.
const ColorSet& GraySet();
/// The black theme: near-black cells with light digits.
const ColorSet& BlackSet();
/// The high-contrast theme: pure black cells, white digits, bright lines.
const ColorSet& ContrastSet();

/// The theme of a stored index: 0 white, 1 gray, 3 high contrast, anything else black.
ThemeIndex ThemeOfStoredIndex(int colorNum);
/// The colours of a theme.
const ColorSet& ColorSetOf(ThemeIndex theme);
/// The position in the colour panel (0-3) of the button that marks the theme of a stored index.
int ThemeButtonOfStoredIndex(int colorNum);

} // namespace ingame
