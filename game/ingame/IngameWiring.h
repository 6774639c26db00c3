// Wiring of the in-game scene's seams to the game's persistent managers, when they are part of the build.
#pragma once

#include "game/ingame/IngameHooks.h"

namespace ingame {

/// Points the hooks at `GameManager`, `UserData` and `SceneLoadingManager` where those exist in the build
/// and are running; everything else keeps its stand-in.
void WireGameManagers(IngameHooks& hooks);

} // namespace ingame
