// The Keys page on a landscape window: its rows in two columns on a wide card.
#pragma once

#include "engine/ui/LayoutSwitch.h"

namespace screens {

/// Lays the page's `card` (its `Title`, the rows `Row0`… with `Keys` and `Action`, and `Close`) out in two
/// columns on a wide card, as large as a canvas of `canvasSize` allows. The portrait placements come back through
/// `sw` when the window turns.
void PlaceKeysLandscape(engine::LayoutSwitch& sw, engine::Vec2 canvasSize, engine::Node& card);

} // namespace screens
