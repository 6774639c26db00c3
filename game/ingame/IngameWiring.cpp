// The seams wired to the boot managers and the player records (each falls back to its stand-in while the
// manager is not running, as in unit tests).
#include "game/ingame/IngameWiring.h"

#if defined(SUDOKU_INGAME_HAS_BOOT)
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#endif

#include <string>

namespace ingame {

#if defined(SUDOKU_INGAME_HAS_BOOT)
void WireGameManagers(IngameHooks& hooks) {
    auto stage = hooks.currentStage;
    // The old function is captured by value; reading `hooks.currentStage` inside the lambda would
    // make it call itself.
    hooks.currentStage = [stage] { return GameManager::Instance ? GameManager::Instance->currentStage : stage(); };
    auto setStage = hooks.setCurrentStage;
    hooks.setCurrentStage = [setStage](int value) {
        if (GameManager::Instance)
            GameManager::Instance->currentStage = value;
        else
            setStage(value);
    };
    auto level = hooks.gameLevel;
    hooks.gameLevel = [level] { return UserData::Instance ? UserData::Opiton().gamelevel : level(); };
    auto hints = hooks.hintCount;
    hooks.hintCount = [hints] { return UserData::Instance ? UserData::Data().hintCount : hints(); };
    auto setHints = hooks.setHintCount;
    // This changes the record in memory without saving it; `saveRecords` is a separate call.
    hooks.setHintCount = [setHints](int value) {
        if (UserData::Instance)
            UserData::Data().hintCount = value;
        else
            setHints(value);
    };
    auto save = hooks.saveRecords;
    hooks.saveRecords = [save](bool isCloudSave) {
        if (UserData::Instance)
            UserData::Save(isCloudSave);
        else
            save(isCloudSave);
    };
    auto clear = hooks.clearStage;
    hooks.clearStage = [clear] {
        if (GameManager::Instance)
            GameManager::Instance->ClearStage();
        else
            clear();
    };
    auto load = hooks.loadScene;
    hooks.loadScene = [load](std::string_view name) {
        if (Marlowen::SceneLoadingManager::Instance)
            Marlowen::SceneLoadingManager::LoadScene(std::string(name));
        else
            load(name);
    };
}
#else
// Leaves the hooks untouched, so `RegisterIngameScene` can pass the same function in either build.
void WireGameManagers(IngameHooks&) {}
#endif

} // namespace ingame
