// The stand-ins of the screens' seams.
#include "game/screens/main/ScreenHooks.h"

#include "game/DebugX.h"
#include "services/social/SocialManager.h"

namespace screens {

namespace {
// The entries isCloudSignedIn and isCloudSignInOffered are left empty here, so callers must test
// them before calling.
ScreenHooks MakeStandIns() {
    ScreenHooks hooks;
    hooks.playButtonSound = [] {};
    hooks.playBgm = [](std::string_view) {};
    hooks.playSfx = [](std::string_view) {};
    hooks.openUrl = [](const std::string& url) { DebugX::Log("open web page " + url); };
    hooks.showAchievements = [] {
        if (SocialManager::Instance)
            SocialManager::Instance->ShowAchievements();
        else
            DebugX::Log("no games service: achievements not shown");
    };
    // Without a SocialManager the callback is never called, so a caller must not wait for an
    // answer.
    hooks.checkSignIn = [](std::function<void(int)> done) {
        if (!SocialManager::Instance) return;
        SocialManager::Instance->CheckSignIn([done = std::move(done)](social::SignInStatus status) {
            if (done) done(static_cast<int>(status));
        });
    };
    hooks.loadReward = [] { DebugX::Log("no ads service: rewarded video not loaded"); };
    return hooks;
}

ScreenHooks& Current() {
    static ScreenHooks hooks = MakeStandIns();
    return hooks;
}
} // namespace

ScreenHooks& ScreenHooks::Get() { return Current(); }

void ScreenHooks::Reset() { Current() = MakeStandIns(); }

void PlayButtonSound() {
    if (auto& play = Hooks().playButtonSound) play();
}

} // namespace screens
