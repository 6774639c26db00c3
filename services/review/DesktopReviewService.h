// The desktop review prompt: opens the store page from the settings in the desktop's web browser.
#pragma once

#include "services/review/ReviewService.h"

#include <string>

namespace review {

/// Settings of the desktop review service.
struct DesktopReviewSettings {
    std::string storePageAddress; // SUDOKU_STORE_PAGE; empty means there is no store page to open
    /// SUDOKU_URL_OPENER: a program to open the address with instead; empty: the game's URL launcher
    /// (engine::UrlLauncher, the desktop's browser), the one every other link uses.
    std::string opener;

    /// The settings from the environment (the defaults where a variable is unset or empty).
    static DesktopReviewSettings FromEnvironment();
};

/// Whether `address` may be handed to the opener: an http or https address without white space or control
/// characters (so it can never be read as an option or a local file).
bool IsOpenableAddress(const std::string& address);

/// Requests succeed when a valid store page is configured; launching runs the opener with the address.
class DesktopReviewService final : public ReviewService {
public:
    explicit DesktopReviewService(DesktopReviewSettings settings);

    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override;

private:
    DesktopReviewSettings settings;
};

} // namespace review
