#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Runtime.h"

namespace Engine::Services {

// The outcome of a step of the store's review prompt; every value but None is an error.
enum class ReviewErrorCode : int32_t { None = 0, ServiceUnavailable = 1, RequestFailed = 2, LaunchFailed = 3 };

// What a successful flow request gives, to be handed to LaunchReviewFlow.
struct ReviewInfo {
    int32_t id = 0;
};

// The simulated in-app review service of one engine. Both steps answer on the main thread,
// in the EarlyUpdate phase of a later frame, as the host's script says; each call is
// recorded. Nothing is shown to anyone.
class ReviewService : public detail::RuntimeService {
public:
    struct Script {
        ReviewErrorCode requestError = ReviewErrorCode::None;
        ReviewErrorCode launchError = ReviewErrorCode::None;
        int32_t delayFrames = 1;  // frames until each answer (at least 1)
    };

    enum class CallKind : int32_t { RequestFlow = 0, LaunchFlow = 1 };
    struct Call {
        CallKind kind;
        int32_t frame;
    };

    // Answers with the flow's information, or none and the error of the script.
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done);
    // Answers with the launch error of the script (None when the prompt went through).
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done);

    Script& Scripted() noexcept { return _script; }
    const std::vector<Call>& Calls() const noexcept { return _calls; }
    std::size_t CountOf(CallKind kind) const;

private:
    Script _script;
    std::vector<Call> _calls;
    int32_t _nextInfo = 1;
};

// The review service of the running engine.
ReviewService& Review();

}  // namespace Engine::Services

ENGINE_ENUM_TRAITS(Engine::Services::ReviewErrorCode, None, ServiceUnavailable, RequestFailed, LaunchFailed)
