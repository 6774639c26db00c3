// Review flow on the desktop: validation of the configured address, then the game's URL launcher (or a chosen
// opener program started detached).
#include "services/review/DesktopReviewService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/UrlLauncher.h"
#include "services/review/ProcessLauncher.h"

#include <cstdlib>

namespace review {

namespace {
// Opens the configured store page in two steps: RequestReviewFlow checks the address and puts it
// in a ReviewInfo, and LaunchReviewFlow opens what that ReviewInfo holds. Both settle their answer
// inside the call and post only the callback to the main thread. ShowReview chains the two and
// launches only after NoError.
std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}
} // namespace

DesktopReviewSettings DesktopReviewSettings::FromEnvironment() {
    DesktopReviewSettings settings;
    settings.storePageAddress = EnvironmentText("SUDOKU_STORE_PAGE");
    // An empty variable leaves opener at its default, which is empty too and selects the URL
    // launcher in LaunchReviewFlow.
    if (std::string opener = EnvironmentText("SUDOKU_URL_OPENER"); !opener.empty()) settings.opener = opener;
    return settings;
}

bool IsOpenableAddress(const std::string& address) { return engine::UrlLauncher::IsOpenable(address); }

DesktopReviewService::DesktopReviewService(DesktopReviewSettings settings) : settings(std::move(settings)) {}

void DesktopReviewService::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) {
    ReviewErrorCode code = ReviewErrorCode::NoError;
    if (settings.storePageAddress.empty())
        code = ReviewErrorCode::PlayStoreNotFound;
    else if (!IsOpenableAddress(settings.storePageAddress))
        code = ReviewErrorCode::ErrorRequestingFlow;
    if (code != ReviewErrorCode::NoError) engine::Log::Warning("[Review] no valid store page address is configured");
    ReviewInfo info{code == ReviewErrorCode::NoError ? settings.storePageAddress : std::string()};
    // The posted lambda owns done and copies of code and info, so it needs nothing from this
    // call's stack or from the service.
    if (done) engine::MainThread::Post([done = std::move(done), code, info] { done(code, info); });
}

void DesktopReviewService::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) {
    ReviewErrorCode code = ReviewErrorCode::NoError;
    // Checked again because a caller can pass a ReviewInfo that did not come from
    // RequestReviewFlow.
    if (!IsOpenableAddress(info.address)) {
        code = ReviewErrorCode::ErrorLaunchingFlow;
    } else if (settings.opener.empty()) {
        if (!engine::UrlLauncher::Open(info.address)) code = ReviewErrorCode::ErrorLaunchingFlow;
    } else if (std::string opener = FindProgram(settings.opener);
               opener.empty() || !LaunchDetached({opener, info.address})) {
        // Reached when FindProgram finds nothing or LaunchDetached fails; the || keeps
        // LaunchDetached from running with an empty path.
        code = ReviewErrorCode::ErrorLaunchingFlow;
        engine::Log::Warning("[Review] could not start the address opener \"" + settings.opener + "\"");
    }
    if (done) engine::MainThread::Post([done = std::move(done), code] { done(code); });
}

// The callback holds service by reference and runs from a posted task, so service must outlive it.
void ShowReview(ReviewService& service) {
    service.RequestReviewFlow([&service](ReviewErrorCode code, ReviewInfo info) {
        if (code != ReviewErrorCode::NoError) return;
        service.LaunchReviewFlow(info, [](ReviewErrorCode) {});
    });
}

} // namespace review
