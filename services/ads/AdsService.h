// The seam to an ads service with its consent service: what AdmobManager asks of it and what comes back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ads {

/// An error reported by the ads or consent service.
struct AdError {
    std::string message;
};

/// The reward a watched video earned (only logged: the game grants its own reward).
struct Reward {
    double amount = 0;
    std::string type;
};

/// A plain ad request: no targeting, no extras.
struct AdRequest {};

/// A loaded rewarded video. Its notifications may arrive on any thread.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    /// Whether the video can be shown now.
    virtual bool CanShowAd() const = 0;
    /// Shows the video; `onReward` runs when the player has earned the reward.
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
    /// Releases the video; no notification follows.
    virtual void Destroy() = 0;

    std::function<void()> onAdOpened;
    std::function<void()> onAdClosed;
    std::function<void(const AdError&)> onAdFailedToShow;
};

/// Answer of a rewarded load: the video, or an error (both empty is a service fault).
using LoadHandler = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
/// Answer of a consent step: an error, or nothing when it went well.
using ConsentHandler = std::function<void(std::optional<AdError>)>;

/// The ads service with its consent service. A mobile build wraps the platform's SDK behind these calls.
class AdsService {
public:
    virtual ~AdsService() = default;
    /// Asks for the player's consent status (default request parameters).
    virtual void RequestConsentInfoUpdate(ConsentHandler done) = 0;
    /// Shows the consent form if the consent service requires one; `dismissed` runs when it is closed (at once
    /// when none was required).
    virtual void LoadAndShowConsentFormIfRequired(ConsentHandler dismissed) = 0;
    /// Shows the consent form again whatever was answered before, so that the player can change the answer;
    /// `dismissed` runs when it is closed. A service without such a form answers at once.
    virtual void ShowPrivacyOptionsForm(ConsentHandler dismissed) {
        if (dismissed) dismissed(std::nullopt);
    }
    /// Whether the player's consent allows ads to be requested.
    virtual bool CanRequestAds() const = 0;
    /// Starts the ads service; `done` runs when it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    /// The volume of the videos' sound, 0 to 1.
    virtual void SetApplicationVolume(float volume) = 0;
    /// Loads a rewarded video for `unitId`.
    virtual void LoadRewardedAd(const std::string& unitId, const AdRequest& request, LoadHandler done) = 0;
};

} // namespace ads
