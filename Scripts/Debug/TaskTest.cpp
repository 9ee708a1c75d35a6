/*
 * Runs two tasks against one cancellation source: one counts frame time and logs, the other waits
 * and then cancels. Both are static and started without being awaited, so the source made in Start
 * is all that ties them together.
 */
#include "Scripts/Debug/TaskTest.h"

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"

ENGINE_REGISTER_TYPE(TaskTest)

void TaskTest::Start() {
    _tokenSource.emplace();
    ShowLogAsync(3.0f, _tokenSource->Token()).Forget();
    // The running task holds its own handle to the source, so it may outlive this component.
    CancelAsync(1.0f, *_tokenSource, Engine::CancellationToken::None()).Forget();
}

Engine::Task<> TaskTest::ShowLogAsync(float duration, Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Registered before the first wait, so a cancellation at any time during the count writes its
    // line.
    token.Register([] { Engine::Debug::Log("[Cancel] ShowLogAsync"); });
    Engine::Debug::Log("[Start] ShowLogAsync");
    float currentTime = 0.0f;
    while (currentTime < duration) {
        // This wait takes no token, so cancellation is noticed by the check after it, before the
        // frame's time is added.
        co_await Engine::Yield(Engine::FramePoint::Update);
        token.ThrowIfCancellationRequested();
        currentTime += Engine::Time::DeltaTime();
    }
    Engine::Debug::Log(fmt::format("[End] ShowLogAsync currentTime:{}, duration:{}", currentTime, duration));
}

Engine::Task<> TaskTest::CancelAsync(float duration, Engine::CancellationTokenSource source,
                                     Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Delay(duration, Engine::DelayType::Scaled, Engine::FramePoint::Update, token);
    // With the durations from Start this comes at about 1 of the 3 seconds, so the count ends by
    // exception and its end line is not written.
    source.Cancel();
}
