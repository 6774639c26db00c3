// Showing a desktop video and turning the overlay's answers into the ad's notifications.
#include "services/ads/DesktopRewardedAd.h"

#include "services/ads/RewardOverlay.h"

namespace ads {

namespace {
// Calls a copy of the handler: the handler may release the ad, and with it the handler itself.
template <class Handler, class... Args> void Notify(const Handler& handler, const Args&... args) {
    Handler copy = handler;
    if (copy) copy(args...);
}
} // namespace

bool DesktopRewardedAd::CanShowAd() const { return !shown && !destroyed && !overlay->IsShowing(); }

void DesktopRewardedAd::Show(std::function<void(const Reward&)> onReward) {
    if (shown || destroyed) {
        Notify(onAdFailedToShow, AdError{"the video was already shown or released"});
        return;
    }
    auto self = shared_from_this(); // the overlay keeps the ad alive until it has closed
    bool started = overlay->Show(
        seconds,
        [self, onReward = std::move(onReward)] {
            if (!self->destroyed && onReward) onReward(Reward{rewardAmount, "Reward"});
        },
        [self] {
            self->showing = false;
            if (!self->destroyed) Notify(self->onAdClosed);
        });
    if (!started) {
        Notify(onAdFailedToShow, AdError{"another video is on screen"});
        return;
    }
    shown = true;
    showing = true;
    Notify(onAdOpened);
}

void DesktopRewardedAd::Destroy() {
    if (destroyed) return;
    destroyed = true;
    // A released video leaves the screen without a notification.
    if (showing && overlay->IsShowing()) overlay->Close();
    onAdOpened = nullptr;
    onAdClosed = nullptr;
    onAdFailedToShow = nullptr;
}

} // namespace ads
