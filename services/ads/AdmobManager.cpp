// The consent flow, the rewarded video's load, readiness, show and close.
#include "services/ads/AdmobManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <cstdio>

// The handler holds a weak reference to `self`, which the manager owns and which goes away with
// it, so a late answer finds nothing to lock and is dropped. The step runs directly on whichever
// thread the service calls from.
template <class... Args> std::function<void(Args...)> AdmobManager::Guarded(void (AdmobManager::*step)(Args...)) {
    return [weak = std::weak_ptr<AdmobManager*>(self), step](Args... args) {
        if (auto alive = weak.lock()) ((**alive).*step)(std::move(args)...);
    };
}

AdmobManager::AdmobManager(ads::AdsService& service) : service(service) {}

AdmobManager::~AdmobManager() {
    DropVideo();
    // Another manager may have published itself since, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

void AdmobManager::Awake() { Instance = this; }

void AdmobManager::Start() { UMP_Init(); }

void AdmobManager::UMP_Init() {
    // Set before the request because the service may answer inside the call; setting it afterwards
    // would overwrite the state chosen by the answer.
    state = ads::AdsState::Asking;
    service.RequestConsentInfoUpdate(Guarded(&AdmobManager::OnConsentInfoUpdated));
}

void AdmobManager::OnConsentInfoUpdated(std::optional<ads::AdError> consentError) {
    if (consentError) {
        engine::Log::Error(consentError->message);
        state = ads::AdsState::Off;
        loadWaiting = false;
        return;
    }
    service.LoadAndShowConsentFormIfRequired(Guarded(&AdmobManager::OnConsentFormDismissed));
}

// Reached both from the start flow and from `ChangeConsent`, so it has to cope with any state,
// including a service that is already running and a video that is already held.
void AdmobManager::OnConsentFormDismissed(std::optional<ads::AdError> formError) {
    if (formError) {
        engine::Log::Error(formError->message);
        state = ads::AdsState::Off;
        loadWaiting = false;
        return;
    }
    // Set before the check below, so that `IsDeclined` can tell a refusal from a consent flow that
    // failed before any answer.
    consentAnswered = true;
    if (!service.CanRequestAds()) {
        state = ads::AdsState::Off;
        loadWaiting = false;
        DropVideo();
        return;
    }
    // A changed answer that allows ads again: the service started before keeps running.
    if (state == ads::AdsState::Ready || state == ads::AdsState::Initialising) return;
    // As with the consent request, the state comes first because `Initialize` may finish before it
    // returns.
    state = ads::AdsState::Initialising;
    service.Initialize(Guarded(&AdmobManager::AdmobAd_Initialize));
}

void AdmobManager::ChangeConsent(std::function<void()> done) {
    loadWaiting = true; // a video is loaded as soon as a new answer lets the service start
    service.ShowPrivacyOptionsForm([this, done = std::move(done)](std::optional<ads::AdError> error) {
        OnConsentFormDismissed(error);
        if (done) done();
    });
}

void AdmobManager::AdmobAd_Initialize() {
    service.SetApplicationVolume(applicationVolume);
    CreateRequest();
    // Must precede the waiting load: in any earlier state `LoadReward` would only set
    // `loadWaiting` again and request nothing.
    state = ads::AdsState::Ready;
    if (loadWaiting) {
        loadWaiting = false;
        LoadReward();
    }
}

void AdmobManager::CreateRequest() { _request = ads::AdRequest{}; }

void AdmobManager::DropVideo() {
    if (!_rewardedAd) return;
    // The member is emptied before `Destroy`, so anything that looks at the manager during that
    // call sees no video, while `held` keeps the object alive until the call returns.
    auto held = std::move(_rewardedAd);
    _rewardedAd = nullptr;
    held->Destroy();
}

void AdmobManager::LoadReward() {
    switch (state) {
    case ads::AdsState::Off:
        engine::Log::Info("ads may not be requested: no rewarded video is loaded");
        return;
    case ads::AdsState::NotAsked:
    case ads::AdsState::Asking:
    case ads::AdsState::Initialising:
        // Repeated requests while waiting log once and collapse into a single load.
        if (!loadWaiting) engine::Log::Info("the rewarded video will load once the ads service has started");
        loadWaiting = true;
        return;
    case ads::AdsState::Ready:
        break;
    }
    // The old video goes before the new one is requested, so `HasVideo` is false until the load
    // succeeds, and stays false if it fails.
    DropVideo();
    if (and_RewardvideoAdCode.empty()) engine::Log::Error("admob code null Rewarded !!!!");
    if (!_request) CreateRequest();
    service.LoadRewardedAd(and_RewardvideoAdCode, *_request, Guarded(&AdmobManager::HandleRewardedLoaded));
}

void AdmobManager::HandleRewardedLoaded(std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::AdError> error) {
    if (error) {
        engine::Log::Error("Rewarded ad failed to load an ad with error : " + error->message);
        return;
    }
    if (!ad) {
        engine::Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    DropVideo(); // an earlier load that finished first: at most one video is held
    _rewardedAd = std::move(ad);
    _rewardedAd->onAdOpened = Guarded(&AdmobManager::HandleRewardedAdOpened);
    _rewardedAd->onAdClosed = Guarded(&AdmobManager::HandleRewardedAdClosed);
    _rewardedAd->onAdFailedToShow = Guarded(&AdmobManager::HadleRewardedAdFailedToShow);
}

bool AdmobManager::IsRewardvideoAdReady(std::function<void()> callback) {
    // A new callback replaces one still waiting, while a check without a callback leaves the
    // waiting one in place.
    if (callback) _rewardLoadCallBack = std::move(callback);
    if (!_request) CreateRequest();
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) return false;
    // Moved out before it runs, so it fires once and may itself register another callback through
    // this method.
    auto stored = std::move(_rewardLoadCallBack);
    _rewardLoadCallBack = nullptr;
    if (stored) stored();
    return true;
}

bool AdmobManager::ShowReward(std::function<void(bool)> callback) {
    if (state == ads::AdsState::Off) {
        engine::Log::Info("ads may not be requested: no rewarded video is shown");
        return false;
    }
    // Tested before readiness, because the not-ready path calls `LoadReward`, which would destroy
    // the video now on screen.
    if (showing) {
        engine::Log::Info("a rewarded video is already on screen");
        return false;
    }
    // This check also runs a callback left waiting by an earlier `IsRewardvideoAdReady`.
    if (!IsRewardvideoAdReady()) {
        LoadReward();
        return false;
    }
    _rewardCallback = std::move(callback);
    // Cleared for each showing; only the reward handler sets it, so a video closed early reports
    // false.
    bReward = false;
    // Set before `Show`, so that a failure or close reported during the call is not overwritten.
    showing = true;
    _rewardedAd->Show([this](const ads::Reward& reward) {
        bReward = true;
        char line[160];
        std::snprintf(line, sizeof line, "##### Rewarded ad granted a reward: %g %s", reward.amount,
                      reward.type.c_str());
        engine::Log::Info(line);
    });
    return true;
}

void AdmobManager::HandleRewardedAdOpened() {}

// Without this reset, `ShowReward` would keep refusing as if the video were still on screen.
void AdmobManager::HadleRewardedAdFailedToShow(const ads::AdError&) { showing = false; }

// Reading `bReward` only at the posted step means a reward reported just after the close, but
// before that step runs, still counts.
void AdmobManager::HandleRewardedAdClosed() {
    showing = false;
    // The caller hears the result on the main thread, at the next frame; bReward is read there.
    engine::MainThread::Post([weak = std::weak_ptr<AdmobManager*>(self)] {
        if (auto alive = weak.lock()) (**alive).DeliverReward();
    });
    // Needed although `LoadReward` drops the video too: when ads are off or still starting, it
    // returns before doing so, and the used video would stay held.
    DropVideo();
    LoadReward();
}

void AdmobManager::DeliverReward() {
    if (_rewardCallback) _rewardCallback(bReward);
}
