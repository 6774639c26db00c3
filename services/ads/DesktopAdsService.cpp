// The desktop consent flow and rewarded loads.
#include "services/ads/DesktopAdsService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "services/ads/DesktopRewardedAd.h"

namespace ads {

// Answers consent and ad requests locally, from the settings, the consent file and a dialog.
// RequestConsentInfoUpdate has to succeed before LoadAndShowConsentFormIfRequired will open the
// dialog, and the answer they share decides CanRequestAds. Results are posted rather than called
// directly, so a caller is not re-entered from its own request. Loaded ads point to the service's
// single overlay, so the service must outlive their use.
DesktopAdsService::DesktopAdsService(AdsSettings settings)
    : settings(std::move(settings)), dialog(this->settings.texts) {}

void DesktopAdsService::RequestConsentInfoUpdate(ConsentHandler done) {
    std::optional<AdError> error;
    switch (settings.consent) {
    case ConsentPreset::Agree:
        answer = ConsentAnswer::Agreed;
        break;
    case ConsentPreset::Decline:
        answer = ConsentAnswer::Declined;
        break;
    case ConsentPreset::Fail:
        error = AdError{"consent information could not be updated (SUDOKU_ADS_CONSENT=fail)"};
        break;
    case ConsentPreset::Ask:
        // Without a file, the answer given earlier in this run stands; with one, the file's
        // content replaces it.
        answer = settings.consentFile.empty() ? answer : ReadConsent(settings.consentFile);
        break;
    }
    // A failed update also resets an earlier success, so the form reports an error until an update
    // succeeds. The answer itself is left alone.
    infoUpdated = !error;
    engine::MainThread::Post([done = std::move(done), error] {
        if (done) done(error);
    });
}

void DesktopAdsService::LoadAndShowConsentFormIfRequired(ConsentHandler dismissed) {
    if (!infoUpdated) {
        engine::MainThread::Post([dismissed = std::move(dismissed)] {
            if (dismissed) dismissed(AdError{"consent information has not been updated"});
        });
        return;
    }
    if (answer != ConsentAnswer::None) {
        engine::MainThread::Post([dismissed = std::move(dismissed)] {
            if (dismissed) dismissed(std::nullopt);
        });
        return;
    }
    AskConsent(std::move(dismissed));
}

// Asks even when an answer exists, which lets the player change it, and does not look at
// infoUpdated.
void DesktopAdsService::ShowPrivacyOptionsForm(ConsentHandler dismissed) { AskConsent(std::move(dismissed)); }

void DesktopAdsService::AskConsent(ConsentHandler dismissed) {
    dialog.Show([this, dismissed = std::move(dismissed)](bool agreed) {
        answer = agreed ? ConsentAnswer::Agreed : ConsentAnswer::Declined;
        if (!settings.consentFile.empty() && !WriteConsent(settings.consentFile, answer))
            engine::Log::Warning("ads: the consent answer could not be stored; it holds for this run only");
        engine::MainThread::Post([dismissed] {
            if (dismissed) dismissed(std::nullopt);
        });
    });
}

bool DesktopAdsService::CanRequestAds() const { return answer == ConsentAnswer::Agreed; }

void DesktopAdsService::Initialize(std::function<void()> done) {
    ++initializeRequests;
    engine::MainThread::Post([done = std::move(done)] {
        if (done) done();
    });
}

void DesktopAdsService::SetApplicationVolume(float volume) { applicationVolume = volume; }

void DesktopAdsService::LoadRewardedAd(const std::string& unitId, const AdRequest&, LoadHandler done) {
    ++loadRequests;
    std::optional<AdError> error;
    if (unitId.empty())
        error = AdError{"Invalid ad unit id: the ad unit is empty"};
    else if (settings.failLoads)
        error = AdError{"No fill"};
    std::shared_ptr<RewardedAd> ad;
    if (!error) ad = std::make_shared<DesktopRewardedAd>(overlay, settings.videoSeconds);
    // Just one of ad and error is set here: an empty unit id or failLoads leaves the ad null.
    engine::MainThread::Post([done = std::move(done), ad, error] {
        if (done) done(ad, error);
    });
}

} // namespace ads
