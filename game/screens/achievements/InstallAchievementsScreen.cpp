// Creates the achievements screen and hands it to the desktop games service.
#include "game/screens/achievements/InstallAchievementsScreen.h"

#include "engine/scene/SceneManager.h"
#include "game/player/AchieveChecker.h"
#include "game/screens/achievements/AchievementsScreen.h"
#include "services/social/DesktopSocialService.h"

namespace screens {

// Connects a screen and a games service in both directions: the screen pulls the unlocked set from
// the service through one callback, and the service opens the screen through another.
void InstallAchievementsScreen(social::DesktopSocialService& service, std::function<void()> beforeOpen) {
    if (!beforeOpen) beforeOpen = [] { AchieveChecker::ReLoadAchieve(); };
    engine::SceneManager::AddPersistent<AchievementsScreen>([&service] { return service.UnlockedAchievements(); },
                                                            std::move(beforeOpen));
    service.SetAchievementsScreen([] {
        // The instance is looked up at each request, so one made without a screen does nothing.
        if (AchievementsScreen::Instance) AchievementsScreen::Instance->Open();
    });
}

} // namespace screens
