// The game's ads manager: the consent flow at start, then one rewarded video kept loaded for the hint button.
#pragma once

#include "engine/scene/Behaviour.h"
#include "services/ads/AdsService.h"
#include "services/ads/AdsSettings.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ads {
/// Where the ads service stands in this run.
enum class AdsState {
    NotAsked,     ///< the consent flow has not started
    Asking,       ///< waiting for the consent service or the player's answer
    Off,          ///< consent failed or forbids ads: nothing is requested in this run
    Initialising, ///< consent allows ads; the service is starting
    Ready,        ///< started: videos can be loaded and shown
};
} // namespace ads

/// One for the whole run (`Instance`). At start it runs the consent flow and starts the ads service only when
/// consent allows ads; afterwards it keeps one rewarded video loaded and shows it on request. While ads may not
/// be requested, loads and shows log a line and request nothing; a load asked for before the service has
/// started waits for it.
class AdmobManager : public engine::Behaviour {
public:
    /// The volume of the videos' sound (30 % of full volume).
    static constexpr float applicationVolume = 0.3f;

    explicit AdmobManager(ads::AdsService& service);
    ~AdmobManager() override;

    static inline AdmobManager* Instance = nullptr;

    /// Publishes `Instance`.
    void Awake() override;
    /// Starts the consent flow (`UMP_Init`).
    void Start() override;

    /// Drops the held video and loads a new one (or waits for the service's start, or refuses without consent).
    void LoadReward();
    /// Whether a video can be shown now; a given `callback` is kept and run by the first check that finds one.
    bool IsRewardvideoAdReady(std::function<void()> callback = nullptr);
    /// Shows the video if one is ready and returns whether it was shown. `callback` gets true when the player
    /// watched it to its reward and false when it was closed early, once, on the main thread at the frame after
    /// the video closed; it is not called when no video was ready (a load starts instead).
    bool ShowReward(std::function<void(bool)> callback);

    /// Lets the player answer the consent question again (the consent form); ads start when the new answer
    /// allows them and stop being requested when it does not. `done` runs once the form is closed.
    void ChangeConsent(std::function<void()> done = {});
    /// Whether the player's answer forbids ads (the consent flow ran, and ads are off).
    bool IsDeclined() const { return state == ads::AdsState::Off && consentAnswered; }
    /// Where the consent flow and the service stand.
    ads::AdsState State() const { return state; }
    /// Whether a video is held now.
    bool HasVideo() const { return _rewardedAd != nullptr; }
    /// Whether a video is on screen now.
    bool IsShowing() const { return showing; }

    /// Ad unit of the rewarded video, used on every platform (a setting; the default is the test unit).
    std::string and_RewardvideoAdCode = std::string(ads::testRewardedUnitId);

private:
    void UMP_Init();
    void OnConsentInfoUpdated(std::optional<ads::AdError> consentError);
    void OnConsentFormDismissed(std::optional<ads::AdError> formError);
    void AdmobAd_Initialize();
    void CreateRequest();
    void HandleRewardedLoaded(std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::AdError> error);
    void HandleRewardedAdOpened();
    void HadleRewardedAdFailedToShow(const ads::AdError& error);
    void HandleRewardedAdClosed();
    void DeliverReward();
    void DropVideo();
    /// Wraps a handler so that it does nothing once this manager is gone.
    template <class... Args> std::function<void(Args...)> Guarded(void (AdmobManager::*step)(Args...));

    ads::AdsService& service;
    std::optional<ads::AdRequest> _request;
    std::shared_ptr<ads::RewardedAd> _rewardedAd;
    std::function<void(bool)> _rewardCallback;
    std::function<void()> _rewardLoadCallBack;
    std::atomic<bool> bReward = false;
    ads::AdsState state = ads::AdsState::NotAsked;
    /// True once a consent form was answered without error (Off then means the player declined).
    bool consentAnswered = false;
    bool loadWaiting = false;
    bool showing = false;
    std::shared_ptr<AdmobManager*> self = std::make_shared<AdmobManager*>(this);
};
