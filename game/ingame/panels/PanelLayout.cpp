// The panels of the in-game scene in drawing order, and the difficulty badge pictures.
#include "game/ingame/panels/PanelLayout.h"

namespace ingame::panels {

std::string LevelBadgeSprite(int gamelevel) {
    if (gamelevel == 0) return "art/ui/level-easy.svg";
    if (gamelevel == 1) return "art/ui/level-normal.svg";
    return "art/ui/level-hard.svg";
}

PanelsView BuildPanels(engine::Node& canvas) {
    PanelsView view;
    view.clear = BuildClearPanel(canvas);
    view.option = BuildOptionPanel(canvas);
    view.tutorial = BuildTutorial(canvas);
    return view;
}

} // namespace ingame::panels
