// The desktop ads service: consent asked once in a dialog and kept in a file, rewarded "videos" shown on an
// in-game overlay. Every answer reaches the caller on the main thread, on a later frame.
#pragma once

#include "services/ads/AdsService.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/ConsentDialog.h"
#include "services/ads/ConsentFile.h"
#include "services/ads/RewardOverlay.h"

namespace ads {

/// Stands in for the mobile ads SDK and its consent service.
class DesktopAdsService final : public AdsService {
public:
    explicit DesktopAdsService(AdsSettings settings);

    void RequestConsentInfoUpdate(ConsentHandler done) override;
    void LoadAndShowConsentFormIfRequired(ConsentHandler dismissed) override;
    void ShowPrivacyOptionsForm(ConsentHandler dismissed) override;
    bool CanRequestAds() const override;
    void Initialize(std::function<void()> done) override;
    void SetApplicationVolume(float volume) override;
    void LoadRewardedAd(const std::string& unitId, const AdRequest& request, LoadHandler done) override;

    /// What the service has been asked (for tests and the log).
    int LoadRequestCount() const { return loadRequests; }
    int InitializeCount() const { return initializeRequests; }
    float ApplicationVolume() const { return applicationVolume; }
    /// The consent answer in force for this run.
    ConsentAnswer Answer() const { return answer; }
    ConsentDialog& Dialog() { return dialog; }
    RewardOverlay& Overlay() { return overlay; }

private:
    AdsSettings settings;
    ConsentDialog dialog;
    RewardOverlay overlay;
    /// Shows the dialog and stores its answer.
    void AskConsent(ConsentHandler dismissed);
    ConsentAnswer answer = ConsentAnswer::None;
    bool infoUpdated = false;
    int loadRequests = 0;
    int initializeRequests = 0;
    float applicationVolume = 1;
};

} // namespace ads
