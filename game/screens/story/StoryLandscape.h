// The story viewer on a screen wider than tall: the pages at full height on the left, the text on the right.
#pragma once

#include "engine/ui/LayoutSwitch.h"

namespace screens {

/// Places the story viewer's nodes under `canvasRoot` for a landscape canvas.
void PlaceStoryLandscape(engine::Node& canvasRoot, engine::LayoutSwitch& layoutSwitch);
/// Keeps the page scroll on its page after its width changed.
void SettleStoryPages(engine::Node& canvasRoot);

} // namespace screens
