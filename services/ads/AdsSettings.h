// Settings of the ads service: the rewarded ad unit, where the consent answer is kept, the desktop video.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ads {

/// The ads service's published test unit for rewarded video: the built-in default of the ad unit.
inline constexpr std::string_view testRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";

/// How the desktop consent service answers.
enum class ConsentPreset {
    Ask,     ///< the stored answer, or the consent dialog when there is none
    Agree,   ///< agreed for this run, without the dialog (nothing stored)
    Decline, ///< declined for this run, without the dialog (nothing stored)
    Fail,    ///< the consent update fails (to try the error path)
};

/// The texts of the consent dialog (English by default; the game may hand in its translations).
struct ConsentTexts {
    std::string title = "Ads and your hints";
    std::string message = "When your hints run out, a short video can refill them. "
                          "May the game show you ads for that?";
    std::string agree = "Agree";
    std::string decline = "Decline";
};

/// The desktop ads service's settings.
struct AdsSettings {
    /// Ad unit of the rewarded video (`SUDOKU_AD_UNIT_REWARDED` when set).
    std::string rewardedUnitId = std::string(testRewardedUnitId);
    /// File holding the player's consent answer; empty keeps it for the run only.
    std::filesystem::path consentFile;
    /// `SUDOKU_ADS_CONSENT`: ask (default), agree, decline or fail.
    ConsentPreset consent = ConsentPreset::Ask;
    /// `SUDOKU_ADS_FILL=fail`: every load fails with "No fill".
    bool failLoads = false;
    /// Length of the rewarded "video" in seconds.
    double videoSeconds = 15;
    ConsentTexts texts;

    /// The settings for a data folder: consent in `<data folder>/ads/consent.txt`, overrides from the environment.
    static AdsSettings FromEnvironment(const std::filesystem::path& dataFolder);
};

/// The preset named by `text` ("ask", "agree", "decline", "fail"); Ask for anything else.
ConsentPreset ParseConsentPreset(std::string_view text);

} // namespace ads
