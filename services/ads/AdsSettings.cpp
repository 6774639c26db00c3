// Settings from the data folder and the environment.
#include "services/ads/AdsSettings.h"

#include <cstdlib>

namespace ads {

// The match is exact and case-sensitive: "Agree" falls through to Ask, so a mistyped value never
// counts as consent.
ConsentPreset ParseConsentPreset(std::string_view text) {
    if (text == "agree") return ConsentPreset::Agree;
    if (text == "decline") return ConsentPreset::Decline;
    if (text == "fail") return ConsentPreset::Fail;
    return ConsentPreset::Ask;
}

AdsSettings AdsSettings::FromEnvironment(const std::filesystem::path& dataFolder) {
    AdsSettings settings;
    settings.consentFile = dataFolder / "ads" / "consent.txt";
    // An unset variable keeps the default, but one set to an empty text replaces the unit with an
    // empty one.
    if (const char* unit = std::getenv("SUDOKU_AD_UNIT_REWARDED")) settings.rewardedUnitId = unit;
    if (const char* consent = std::getenv("SUDOKU_ADS_CONSENT")) settings.consent = ParseConsentPreset(consent);
    // Any value other than exactly "fail" leaves loads working.
    if (const char* fill = std::getenv("SUDOKU_ADS_FILL")) settings.failLoads = std::string_view(fill) == "fail";
    return settings;
}

} // namespace ads
