// The main screen on a screen wider than tall: story and gallery on the left, difficulty and stage grid on the right.
#pragma once

#include "engine/ui/LayoutSwitch.h"

namespace screens {

/// The smallest canvas the landscape main screen is laid out for (canvas units).
inline constexpr engine::Vec2 mainLandscapeReference{2900, 1920};

/// Places the main screen's nodes under `canvasRoot` for a landscape canvas of `canvasSize` units.
void PlaceMainLandscape(engine::Node& canvasRoot, engine::LayoutSwitch& layoutSwitch, engine::Vec2 canvasSize);

} // namespace screens
