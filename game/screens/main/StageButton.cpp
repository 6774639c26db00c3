// Starting a stage from its button.
#include "game/screens/main/StageButton.h"

#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/main/ScreenHooks.h"

namespace screens {

void StageButton::PlayStage() const {
    PlayButtonSound();
    if (!UserData::Instance || UserData::Data().clearStage() < buttonIndex) return;
    // A second press while the change is under way must not swap the stage the change will open.
    auto* loader = Marlowen::SceneLoadingManager::Instance;
    if (loader && loader->isLoading) return;
    if (GameManager::Instance) {
        GameManager::Instance->currentStage = buttonIndex;
        GameManager::Instance->freePlayBand = -1; // a stage of the story, not a free-play board
    }
    Marlowen::SceneLoadingManager::LoadScene("04.Ingame");
}

} // namespace screens
