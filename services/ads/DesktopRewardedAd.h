// A rewarded video of the desktop ads service, shown on the reward overlay.
#pragma once

#include "services/ads/AdsService.h"

#include <memory>

namespace ads {

class RewardOverlay;

/// One loaded "video": it can be shown once; closing it sends the closed notification.
class DesktopRewardedAd final : public RewardedAd, public std::enable_shared_from_this<DesktopRewardedAd> {
public:
    DesktopRewardedAd(RewardOverlay& overlay, double seconds) : overlay(&overlay), seconds(seconds) {}

    bool CanShowAd() const override;
    void Show(std::function<void(const Reward&)> onReward) override;
    void Destroy() override;

    /// What the desktop video grants: one "Reward" (logged only).
    static constexpr double rewardAmount = 1;

private:
    RewardOverlay* overlay;
    double seconds;
    bool shown = false;
    bool showing = false;
    bool destroyed = false;
};

} // namespace ads
