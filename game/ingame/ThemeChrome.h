// The colours around the board that follow the theme: page, box lines, header and control ink, the pad.
#pragma once

#include "engine/math/Geometry.h"
#include "game/ingame/ColorSet.h"

namespace ingame {

/// The scene's own colours for one theme (the board cells read `ColorSet`).
struct ThemeChrome {
    engine::Color page;      ///< the screen behind everything
    engine::Color frame;     ///< the board's outer frame and thick box lines
    engine::Color thinLine;  ///< the lines between the cells of a box
    engine::Color ink;       ///< header texts, control icons and labels
    engine::Color padFace;   ///< the number pad buttons
    engine::Color playColor; ///< pad digits and bars in play mode
    engine::Color noteColor; ///< pad digits and bars in note mode
    engine::Color flash;     ///< the cells' flash overlay (its alpha is driven)
    engine::Color clearGlow; ///< the full-board overlay of the clear wave (its alpha is driven)
    engine::Color pill;      ///< the difficulty badge under the stage number
    engine::Color pillText;  ///< the difficulty name on it
};

/// The chrome that goes with a theme.
const ThemeChrome& ChromeOf(ThemeIndex theme);

} // namespace ingame
