// The in-game scene's factory: layout first, then the managers in creation order.
#include "game/ingame/IngameScene.h"

#include "engine/scene/SceneManager.h"
#include "game/ingame/BoardSaveData.h"
#include "game/ingame/ColorManager.h"
#include "game/ingame/FreePlayBoard.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameButton.h"
#include "game/ingame/IngameKeyboard.h"
#include "game/ingame/IngameLayout.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/IngameWiring.h"
#include "game/ingame/NumberButtonManager.h"
#include "game/ingame/OwnPuzzleEntry.h"
#include "game/ingame/PauseCover.h"
#include "game/ingame/PlaySource.h"
#include "game/ingame/StageTimer.h"
#include "game/ingame/explain/ExplainPanel.h"

namespace ingame {

void BuildIngameScene(engine::Scene& scene) {
    // The board controller keeps the view; the other managers refer to its copy.
    auto& ingame = scene.AddBehaviour<Ingame>(BuildIngameLayout(scene, IsFreePlay(), IsOwnEntry()));
    IngameView& view = ingame.view;
    scene.AddBehaviour<BoardSaveData>();
    scene.AddBehaviour<NumberButtonManager>(view);
    scene.AddBehaviour<IngameButton>(view);
    scene.AddBehaviour<ColorManager>(view);
    // Last: its creation step applies the stored theme to everything above.
    scene.AddBehaviour<IngameManager>(view);
    scene.AddBehaviour<IngameKeyboard>(view);
    scene.AddBehaviour<StageTimer>(view);
    scene.AddBehaviour<PauseCover>(view);
    if (IsFreePlay()) scene.AddBehaviour<FreePlayBoard>(view);
    if (IsOwnEntry()) scene.AddBehaviour<OwnPuzzleEntry>(view);
    scene.AddBehaviour<explain::ExplainPanel>(view);
}

} // namespace ingame

void RegisterIngameScene() {
    // The game may have wired the hooks itself; otherwise they follow the boot managers where those run.
    if (!ingame::IngameHooks::HasWiring()) ingame::IngameHooks::SetWiring(ingame::WireGameManagers);
    engine::SceneManager::Register("04.Ingame", ingame::BuildIngameScene);
}
