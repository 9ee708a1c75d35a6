/*
 * Simulates the two steps of a review prompt: each call is logged, its outcome is read from the
 * script at once, and the callback is queued on the frame scheduler. Changing the script
 * afterwards does not alter an answer already queued.
 */
#include "Engine/Services/ReviewService.h"

#include <algorithm>

#include "Engine/Services/ServiceScheduler.h"

namespace Engine::Services {

ReviewService& Review() { return detail::Runtime::Current().Service<ReviewService>(); }

void ReviewService::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done) {
    _calls.push_back({CallKind::RequestFlow, detail::Runtime::Current().frameCount});
    const auto error = _script.requestError;
    std::optional<ReviewInfo> info;
    // Only a successful request uses up an id: after a first success with id 1, a failed request
    // leaves 2 for the next success.
    if (error == ReviewErrorCode::None) info = ReviewInfo{_nextInfo++};
    detail::ServiceScheduler::Current().Schedule(_script.delayFrames, [done = std::move(done), info, error] {
        if (done) done(info, error);
    });
}

void ReviewService::LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void(ReviewErrorCode)> done) {
    _calls.push_back({CallKind::LaunchFlow, detail::Runtime::Current().frameCount});
    const auto error = _script.launchError;
    detail::ServiceScheduler::Current().Schedule(_script.delayFrames, [done = std::move(done), error] {
        if (done) done(error);
    });
}

std::size_t ReviewService::CountOf(CallKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(_calls.begin(), _calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

}  // namespace Engine::Services
