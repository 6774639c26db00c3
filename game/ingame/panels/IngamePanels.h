// The in-game scene with its panels: the clear panel, the in-game options panel and the tutorial overlay.
#pragma once

#include "game/ingame/IngameHooks.h"

namespace engine {
class Scene;
}

namespace ingame::panels {

/// Builds the panels into a built in-game scene (on its canvas "Canvas", above everything there) and adds
/// their managers `ClearPanelManager`, `IngameOption` and `IngameTutorial`.
void BuildIngamePanels(engine::Scene& scene);

} // namespace ingame::panels

namespace ingame {

/// Points the panel hooks (`showOption`, `hideOption`, `isOptionOpen`, `showTuto`, `hideTuto`,
/// `isTutorialOpen`, `showClearPanel`) at the panels of the running scene; without one they keep what they had.
void WirePanelHooks(IngameHooks& hooks);

} // namespace ingame

/// Registers "04.Ingame" built with its panels. When the game has wired no hooks, wires the boot managers and
/// the panels itself.
void RegisterIngameSceneWithPanels();
