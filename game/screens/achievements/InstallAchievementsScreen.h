// Start-up wiring of the achievements screen to the desktop games service.
#pragma once

#include <functional>

namespace social {
class DesktopSocialService;
}

namespace screens {

/// Creates the persistent `AchievementsScreen` over `service`'s unlocked set and registers it as the service's
/// achievements screen, so that `SocialManager::ShowAchievements()` opens it. `beforeOpen` runs on each opening
/// before the list is read; by default it is `AchieveChecker::ReLoadAchieve`, so the list is current. Call once, after
/// the persistent managers of the games service exist; `service` must outlive the run's managers.
void InstallAchievementsScreen(social::DesktopSocialService& service, std::function<void()> beforeOpen = {});

} // namespace screens
