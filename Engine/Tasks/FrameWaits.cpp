#include "Engine/Tasks/FrameWaits.h"

#include <exception>
#include <utility>

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

// Starts a wait at point whose poll says, at each test, whether the wait is over.
// The player loop's entry is the wait's only producer: dropping it abandons the task.
template <class Poll>
Task<> StartFrameWait(FramePoint point, const CancellationToken& token, Poll poll) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    TaskCompletionSource<> source;
    auto task = source.Task();
    try {
        PlayerLoop::AddWaiter(point, [source, token, poll = std::move(poll)]() mutable {
            if (token.IsCancellationRequested()) {
                source.TrySetCanceled(token);
                return true;
            }
            bool done = false;
            try {
                done = poll();
            } catch (...) {
                source.TrySetException(std::current_exception());
                return true;
            }
            if (done) source.TrySetResult();
            return done;
        });
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
    return task;
}

}  // namespace

bool detail::DelayElapsed(double elapsed, float seconds) noexcept {
    return elapsed + 1e-6 >= static_cast<double>(seconds);
}

Task<> Yield(FramePoint point, CancellationToken token) {
    return StartFrameWait(point, token, [] { return true; });
}

Task<> Yield(CancellationToken token) { return Yield(FramePoint::Update, std::move(token)); }

Task<> NextFrame(FramePoint point, CancellationToken token) {
    return StartFrameWait(point, token, [start = Time::FrameCount()] { return Time::FrameCount() != start; });
}

Task<> NextFrame(CancellationToken token) { return NextFrame(FramePoint::Update, std::move(token)); }

Task<> Delay(float seconds, CancellationToken token) {
    return Delay(seconds, DelayType::Scaled, FramePoint::Update, std::move(token));
}

Task<> Delay(float seconds, DelayType type, FramePoint point, CancellationToken token) {
    return StartFrameWait(point, token, [seconds, type, elapsed = 0.0]() mutable {
        elapsed += type == DelayType::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        return detail::DelayElapsed(elapsed, seconds);
    });
}

Task<> DelayFrame(int32_t frames, FramePoint point, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    if (frames < 0) {
        return Task<>::FromException(
            std::make_exception_ptr(ArgumentOutOfRangeException("The frame count of a delay cannot be negative.")));
    }
    if (frames == 0) return Task<>::CompletedTask();
    return StartFrameWait(point, token, [remaining = frames]() mutable { return --remaining == 0; });
}

Task<> DelayFrame(int32_t frames, CancellationToken token) {
    return DelayFrame(frames, FramePoint::Update, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, FramePoint point, CancellationToken token) {
    if (!predicate) {
        return Task<>::FromException(std::make_exception_ptr(ArgumentNullException("The predicate is required.")));
    }
    return StartFrameWait(point, token, std::move(predicate));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), FramePoint::Update, std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, FramePoint point, CancellationToken token) {
    if (!predicate) {
        return Task<>::FromException(std::make_exception_ptr(ArgumentNullException("The predicate is required.")));
    }
    return StartFrameWait(point, token, [predicate = std::move(predicate)] { return !predicate(); });
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), FramePoint::Update, std::move(token));
}

Task<> SwitchToMainThread(CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    return Task<>::CompletedTask();
}

}  // namespace Engine
