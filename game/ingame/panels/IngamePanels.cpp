// The in-game scene's factory with the panels, and the panels' hooks.
#include "game/ingame/panels/IngamePanels.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/ingame/IngameScene.h"
#include "game/ingame/IngameWiring.h"
#include "game/ingame/panels/ClearPanelManager.h"
#include "game/ingame/panels/IngameOption.h"
#include "game/ingame/panels/IngameTutorial.h"
#include "game/ingame/panels/PanelLayout.h"

namespace ingame::panels {

// Adds the panels to the in-game scene and routes the game's hooks to them. BuildIngamePanels lays
// out the nodes and hands each manager its view, while WirePanelHooks wraps the hooks in lambdas
// that look up a manager's Instance at the moment of the call. Hooks wired once therefore follow
// the scene through reloads. RegisterIngameSceneWithPanels joins the two halves under the scene's
// name.
void BuildIngamePanels(engine::Scene& scene) {
    engine::Node* canvas = scene.Find("Canvas");
    if (!canvas) {
        engine::Log::Warning("in-game scene without \"Canvas\": the panels get a canvas of their own");
        canvas = &scene.AddCanvas("Panels", 10, 0.5f);
    }
    // The layout comes first because the managers' views point at the nodes it creates.
    const PanelsView view = BuildPanels(*canvas);
    scene.AddBehaviour<ClearPanelManager>(view.clear);
    scene.AddBehaviour<IngameOption>(view.option);
    scene.AddBehaviour<IngameTutorial>(view.tutorial);
}

} // namespace ingame::panels

namespace ingame {

// Each lambda copies the hook's previous value into `fallback` before the assignment replaces it,
// and calls it when the scene has no such panel. An empty fallback makes the call do nothing, or
// answer false for the two queries.
void WirePanelHooks(IngameHooks& hooks) {
    using panels::ClearPanelManager;
    using panels::IngameOption;
    using panels::IngameTutorial;
    hooks.showOption = [fallback = hooks.showOption] {
        if (IngameOption::Instance)
            IngameOption::Instance->ShowOption();
        else if (fallback)
            fallback();
    };
    hooks.hideOption = [fallback = hooks.hideOption] {
        if (IngameOption::Instance)
            IngameOption::Instance->HideOption();
        else if (fallback)
            fallback();
    };
    // Back peels off one layer per press: with the confirmation up, the first press returns to the
    // card and the second closes the panel. It does not test isOptionOpen, so a caller should ask
    // that first, or a closed panel plays its click and saves again.
    hooks.backOption = [fallback = hooks.backOption] {
        if (!IngameOption::Instance) {
            if (fallback) fallback();
        } else if (IngameOption::Instance->IsRestartConfirmOpen()) {
            IngameOption::Instance->HideRestartConfirm();
        } else {
            IngameOption::Instance->HideOption();
        }
    };
    hooks.askRestart = [fallback = hooks.askRestart] {
        if (!IngameOption::Instance) {
            if (fallback) fallback();
            return;
        }
        // The confirmation is a child of the options panel, so it would stay invisible and without
        // input under a closed one. A panel already open is not opened again, which avoids a
        // second click and animation.
        if (!IngameOption::Instance->isOptionOpen) IngameOption::Instance->ShowOption();
        IngameOption::Instance->ResetButtonEvent();
    };
    hooks.isOptionOpen = [fallback = hooks.isOptionOpen] {
        if (IngameOption::Instance) return IngameOption::Instance->isOptionOpen;
        return fallback && fallback();
    };
    hooks.showTuto = [fallback = hooks.showTuto] {
        if (IngameTutorial::Instance)
            IngameTutorial::Instance->ShowTuto();
        else if (fallback)
            fallback();
    };
    hooks.hideTuto = [fallback = hooks.hideTuto] {
        if (IngameTutorial::Instance)
            IngameTutorial::Instance->HideTuto();
        else if (fallback)
            fallback();
    };
    hooks.isTutorialOpen = [fallback = hooks.isTutorialOpen] {
        if (IngameTutorial::Instance) return IngameTutorial::Instance->isIngameTutorialOpen;
        return fallback && fallback();
    };
    hooks.showClearPanel = [fallback = hooks.showClearPanel] {
        if (ClearPanelManager::Instance)
            ClearPanelManager::Instance->ShowClear();
        else if (fallback)
            fallback();
    };
}

} // namespace ingame

void RegisterIngameSceneWithPanels() {
    if (!ingame::IngameHooks::HasWiring())
        ingame::IngameHooks::SetWiring([](ingame::IngameHooks& hooks) {
            // The managers are wired first, so that the panel hooks capture their functions as
            // fallbacks; in the reverse order they could overwrite the panel hooks.
            ingame::WireGameManagers(hooks);
            ingame::WirePanelHooks(hooks);
        });
    RegisterIngameScene();
    engine::SceneManager::Register("04.Ingame", [](engine::Scene& scene) {
        ingame::BuildIngameScene(scene);
        // The panels come after the scene's own build, since they look for its "Canvas" node.
        ingame::panels::BuildIngamePanels(scene);
    });
}
