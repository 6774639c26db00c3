// The in-game scene on a screen wider than tall: the board on the left, a column of header, controls and pad.
#pragma once

#include "engine/ui/LayoutSwitch.h"
#include "game/ingame/IngameView.h"

namespace ingame {

/// Geometry of the landscape layout in canvas units (the canvas is at least `kReference` both ways).
namespace landscape {
inline constexpr engine::Vec2 kReference{1920, 1200};
/// Controls per row of the column.
inline constexpr int kControlsPerRow = 4;
} // namespace landscape

/// Places the scene's nodes for a landscape screen; `layoutSwitch` remembers what it moves.
void PlaceIngameLandscape(const IngameView& view, engine::LayoutSwitch& layoutSwitch);
/// Gives the canvas its two layouts: the portrait one as built and the landscape one above.
void InstallIngameLayouts(const IngameView& view);

} // namespace ingame
