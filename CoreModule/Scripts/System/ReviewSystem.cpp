/*
 * Turns the review service's two callback calls into awaitable tasks and runs them in sequence:
 * request the flow, launch it with the information received, then record success. After each
 * answer the coroutine returns to the main thread and waits a frame before it looks at the result.
 */
#include "CoreModule/Scripts/System/ReviewSystem.h"

#include <optional>
#include <utility>

#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Services/ReviewService.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/TaskCompletionSource.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ReviewSystem)

namespace OrvantaGames::Core {

namespace {

using Engine::Services::ReviewErrorCode;
using Engine::Services::ReviewInfo;

struct FlowAnswer {
    std::optional<ReviewInfo> info;
    ReviewErrorCode error = ReviewErrorCode::None;
};

Engine::Task<FlowAnswer> RequestFlowAsync() {
    Engine::TaskCompletionSource<FlowAnswer> source;
    // The callback keeps its own copy of source, so it can still complete the task after this
    // function has returned.
    Engine::Services::Review().RequestReviewFlow([source](std::optional<ReviewInfo> info, ReviewErrorCode error) mutable {
        source.TrySetResult(FlowAnswer{info, error});
    });
    return source.Task();
}

Engine::Task<ReviewErrorCode> LaunchFlowAsync(const ReviewInfo& info) {
    Engine::TaskCompletionSource<ReviewErrorCode> source;
    Engine::Services::Review().LaunchReviewFlow(info, [source](ReviewErrorCode error) mutable { source.TrySetResult(error); });
    return source.Task();
}

}  // namespace

Engine::Task<> ReviewSystem::SetupAsync(Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> ReviewSystem::ShowReviewAsync(Engine::CancellationToken token) {
    if (_isOffered) co_return;
    // Set before the first await, so a second call made while the request is pending ends at once.
    _isOffered = true;
    Engine::Ref<ReviewSystem> self(this);

    const FlowAnswer request = co_await RequestFlowAsync();
    co_await Engine::SwitchToMainThread(token);
    co_await Engine::NextFrame(token);
    // Tested after the waits, so a token cancelled meanwhile fails the task even when the service
    // reported an error.
    if (request.error != ReviewErrorCode::None || !request.info) co_return;

    const ReviewErrorCode launch = co_await LaunchFlowAsync(*request.info);
    co_await Engine::SwitchToMainThread(token);
    co_await Engine::NextFrame(token);
    if (launch != ReviewErrorCode::None) co_return;

    co_await Engine::SwitchToMainThread(token);
    // The object can be destroyed during the waits; self is then empty and nothing is written.
    if (!self) co_return;
    SaveManager::Instance()->SetIntValue(ReviewKey, 1);
}

}  // namespace OrvantaGames::Core
