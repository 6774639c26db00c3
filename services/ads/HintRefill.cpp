// Refilling and storing the hint stock after a rewarded video.
#include "services/ads/HintRefill.h"

#include "engine/core/Log.h"
#include "game/player/UserData.h"
#include "services/ads/AdmobManager.h"

namespace ads {

// Connects a rewarded video to the hint stock in the player's records. ShowRewardForHints gives
// the manager a callback that runs RewardHints only for a true result and then passes either
// result on. Without a manager the callback is dropped, and the returned false is the only answer.
void RewardHints() {
    if (!UserData::Instance) {
        engine::Log::Warning("hint refill: no player records");
        return;
    }
    UserData::Data().hintCount = rewardedHintCount;
    UserData::Save(false);
}

bool ShowRewardForHints(std::function<void(bool)> gameCallback) {
    if (!AdmobManager::Instance) {
        engine::Log::Info("no ads service: no rewarded video");
        return false;
    }
    return AdmobManager::Instance->ShowReward([gameCallback = std::move(gameCallback)](bool rewarded) {
        if (rewarded) RewardHints();
        if (gameCallback) gameCallback(rewarded);
    });
}

} // namespace ads
