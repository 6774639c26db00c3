// The in-app review prompt the game may show: request a review flow, then launch it.
#pragma once

#include <functional>
#include <string>

namespace review {

/// Answer codes of the review service (the mobile service's numbering).
enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, PlayStoreNotFound = 3 };

/// What a successful request hands to the launch.
struct ReviewInfo {
    std::string address; // the store page (desktop)
};

/// An in-app review service.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    /// Asks for a review flow; `done` gets the error code and, on NoError, the flow to launch.
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    /// Launches a flow from `RequestReviewFlow`; `done` gets the error code.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

/// Requests a flow and launches it when the request succeeds; other outcomes end silently.
void ShowReview(ReviewService& service);

} // namespace review
