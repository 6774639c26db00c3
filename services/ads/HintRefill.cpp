// Showing the rewarded video for hints, and the refill once it was watched.
#include "services/ads/HintRefill.h"

#include "engine/core/Log.h"
#include "services/ads/AdmobManager.h"

namespace ads {

bool ShowRewardForHints(std::function<void()> refill, std::function<void(bool)> gameCallback) {
    if (!AdmobManager::Instance) {
        engine::Log::Info("no ads service: no rewarded video");
        return false;
    }
    return AdmobManager::Instance->ShowReward(
        [refill = std::move(refill), gameCallback = std::move(gameCallback)](bool rewarded) {
            if (rewarded && refill) refill();
            if (gameCallback) gameCallback(rewarded);
        });
}

} // namespace ads
