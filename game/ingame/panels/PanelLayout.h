// The look of the in-game panels on the 1080x1920 reference canvas. No behaviour lives here.
#pragma once

#include "engine/ui/Node.h"
#include "game/ingame/panels/PanelViews.h"

#include <string>

namespace ingame::panels {

/// Builds the clear panel "ClearPanel" under `canvas`: hidden, alpha 0, card scale 0, no input.
ClearPanelView BuildClearPanel(engine::Node& canvas);
/// Builds the options panel "OptionPanel" under `canvas`: alpha 0, card scale 0, no input.
OptionPanelView BuildOptionPanel(engine::Node& canvas);
/// Builds the tutorial overlay "Tutorial" under `canvas`: alpha 0, no input, page 0 shown.
TutorialView BuildTutorial(engine::Node& canvas);
/// Builds the three panels, the clear panel lowest and the tutorial on top.
PanelsView BuildPanels(engine::Node& canvas);

/// The difficulty badge picture of `gamelevel` (0 Easy, 1 Normal, anything else Hard).
std::string LevelBadgeSprite(int gamelevel);

} // namespace ingame::panels
