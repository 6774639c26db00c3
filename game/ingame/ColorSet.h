// A colour theme of the board: the eight colours the cells read whenever they paint.
#pragma once

#include "engine/math/Geometry.h"

namespace ingame {

/// One theme: five cell backgrounds and three digit colours.
struct ColorSet {
    engine::Color cellBgColor;
    engine::Color selectCellColor;
    engine::Color selectGroupColor;
    engine::Color selectCorrectNumColor;
    engine::Color selectWrongNumColor;
    engine::Color firstNumColor;
    engine::Color correctNumColor;
    engine::Color wrongNumColor;
};

/// The theme indexes as stored under "Color"; any stored value other than 0 and 1 means black.
enum class ThemeIndex { White = 0, Gray = 1, Black = 2 };

/// The white theme: white cells, ink-black givens, blue entries, red conflicts.
const ColorSet& WhiteSet();
/// The gray theme: slate cells with light digits.
const ColorSet& GraySet();
/// The black theme: near-black cells with light digits.
const ColorSet& BlackSet();

/// The theme of a stored index: 0 white, 1 gray, anything else black.
ThemeIndex ThemeOfStoredIndex(int colorNum);
/// The colours of a theme.
const ColorSet& ColorSetOf(ThemeIndex theme);
/// The position in the colour panel (0-2) of the button that marks the theme of a stored index.
int ThemeButtonOfStoredIndex(int colorNum);

} // namespace ingame
