/*
 * Builds the tasks that let a coroutine wait for a later frame, a length of time, a number of
 * frames or a condition. The public functions check their arguments, report bad ones through a
 * failed task rather than a throw, and pass the rest to StartCancellableWait, which creates the
 * wait object and registers it at a frame point. From then on the base class's Step drives it: it
 * looks at the token first, then calls Over, and a true result ends the task and resumes its
 * awaiters. Over may therefore change the wait's state, since it runs once per occurrence of the
 * point.
 */
#include "Engine/Tasks/FrameWaits.h"

#include <exception>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

using detail::FrameWait;
using detail::StartFrameWait;

class NextFrameWait final : public FrameWait<NextFrameWait, CancellationToken> {
public:
    NextFrameWait(CancellationToken token, int32_t frame) : FrameWait(std::move(token)), _frame(frame) {}
    // A call in frame 7 made before the point is reached is still tested in frame 7, finds the
    // numbers equal and stays pending; the test in frame 8 ends it.
    bool Over() const noexcept { return Time::FrameCount() != _frame; }

private:
    int32_t _frame;  // the frame of the call
};

class DelayWait final : public FrameWait<DelayWait, CancellationToken> {
public:
    DelayWait(CancellationToken token, float seconds, DelayType type)
        : FrameWait(std::move(token)), _seconds(seconds), _type(type) {}
    bool Over() noexcept {
        // Adding before comparing makes a delay of zero end at its first test. With deltas of
        // 0.02, a delay of 0.05 ends at the third test, when the sum is 0.06.
        _elapsed += _type == DelayType::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        return detail::DelayElapsed(_elapsed, _seconds);
    }

private:
    double _elapsed = 0.0;
    float _seconds;
    DelayType _type;
};

class DelayFrameWait final : public FrameWait<DelayFrameWait, CancellationToken> {
public:
    DelayFrameWait(CancellationToken token, int32_t frames) : FrameWait(std::move(token)), _frames(frames) {}
    // Needs a starting count of at least 1: 3 goes to 2, 1, 0 and ends at the third test.
    bool Over() noexcept { return --_frames == 0; }

private:
    int32_t _frames;  // frames left
};

class PredicateWait final : public FrameWait<PredicateWait, CancellationToken> {
public:
    PredicateWait(CancellationToken token, std::function<bool()> predicate, bool until)
        : FrameWait(std::move(token)), _predicate(std::move(predicate)), _until(until) {}
    // Not noexcept, because the predicate may throw; Step catches that and fails the task with the
    // exception.
    bool Over() { return _predicate() == _until; }

private:
    std::function<bool()> _predicate;
    bool _until;
};

// Starts a wait of type W at point; a token that is already cancelled fails it at once.
template <class W, class... Args>
Task<> StartCancellableWait(FramePoint point, CancellationToken& token, Args&&... args) {
    // Tested before the engine is looked up, so a cancelled token gives a cancelled task even when
    // no engine runs. The token is moved from only after this test.
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    return StartFrameWait<W>(point, std::move(token), std::forward<Args>(args)...);
}

}  // namespace

bool detail::DelayElapsed(double elapsed, float seconds) noexcept {
    // Ten deltas of 0.01f add up to slightly less than 0.1f; without the margin such a delay would
    // take an eleventh frame.
    return elapsed + 1e-6 >= static_cast<double>(seconds);
}

Task<> detail::StartCancellableYield(FramePoint point, CancellationToken token) {
    return StartCancellableWait<YieldWait<CancellationToken>>(point, token);
}

Task<> Yield(CancellationToken token) { return Yield(FramePoint::Update, std::move(token)); }

Task<> NextFrame(FramePoint point, CancellationToken token) {
    const int32_t start = Time::FrameCount();
    return StartCancellableWait<NextFrameWait>(point, token, start);
}

Task<> NextFrame(CancellationToken token) { return NextFrame(FramePoint::Update, std::move(token)); }

Task<> Delay(float seconds, CancellationToken token) {
    return Delay(seconds, DelayType::Scaled, FramePoint::Update, std::move(token));
}

Task<> Delay(float seconds, DelayType type, FramePoint point, CancellationToken token) {
    return StartCancellableWait<DelayWait>(point, token, seconds, type);
}

Task<> DelayFrame(int32_t frames, FramePoint point, CancellationToken token) {
    // Comes before the checks on the count, so a cancelled token wins over both a negative count
    // and the immediate success of zero frames.
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    if (frames < 0) {
        return Task<>::FromException(
            std::make_exception_ptr(ArgumentOutOfRangeException("The frame count of a delay cannot be negative.")));
    }
    // Zero must not reach DelayFrameWait, whose first decrement would make it -1 and step past the
    // end test.
    if (frames == 0) return Task<>::CompletedTask();
    return StartCancellableWait<DelayFrameWait>(point, token, frames);
}

Task<> DelayFrame(int32_t frames, CancellationToken token) {
    return DelayFrame(frames, FramePoint::Update, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, FramePoint point, CancellationToken token) {
    // An empty function is refused before the token is considered, so it fails with this exception
    // even when the token is already cancelled.
    if (!predicate) {
        return Task<>::FromException(std::make_exception_ptr(ArgumentNullException("The predicate is required.")));
    }
    return StartCancellableWait<PredicateWait>(point, token, std::move(predicate), true);
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), FramePoint::Update, std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, FramePoint point, CancellationToken token) {
    if (!predicate) {
        return Task<>::FromException(std::make_exception_ptr(ArgumentNullException("The predicate is required.")));
    }
    // Passing false makes the same wait class end on the first false result.
    return StartCancellableWait<PredicateWait>(point, token, std::move(predicate), false);
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), FramePoint::Update, std::move(token));
}

Task<> SwitchToMainThread(CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    return Task<>::CompletedTask();
}

}  // namespace Engine
