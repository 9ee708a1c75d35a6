#include "Engine/Tasks/FrameWaits.h"

#include <exception>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

// A frame wait: the task's state and the frame point's waiter in one pooled object. The
// point is the wait's only producer: when it lets go of a wait that has not ended (the
// engine shuts down), the task is abandoned.
class FrameWait final : public detail::TaskState<void>, public detail::FrameWaiter {
public:
    enum class Kind : uint8_t { Yield, NextFrame, Delay, DelayFrame, Until, While };

    FrameWait(Kind kind, CancellationToken token) : _token(std::move(token)), _kind(kind) { ExemptFromPendingList(); }

    bool Poll() override {
        if (_token.CanBeCanceled() && _token.IsCancellationRequested()) {
            detail::TrySetStateFailure(this, std::make_exception_ptr(OperationCanceledException(_token)));
            return true;
        }
        bool done = false;
        try {
            done = Over();
        } catch (...) {
            detail::TrySetStateFailure(this, std::current_exception());
            return true;
        }
        if (done) detail::TrySetStateResult<void>(this);
        return done;
    }

    void Release() noexcept override {
        Abandon();
        ReleaseRef();
    }

    int32_t frames = 0;  // NextFrame: the frame of the call; DelayFrame: frames left
    float seconds = 0.0f;
    DelayType delayType = DelayType::Scaled;
    double elapsed = 0.0;
    std::function<bool()> predicate;

private:
    bool Over() {
        switch (_kind) {
            case Kind::Yield:
                return true;
            case Kind::NextFrame:
                return Time::FrameCount() != frames;
            case Kind::Delay:
                elapsed += delayType == DelayType::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
                return detail::DelayElapsed(elapsed, seconds);
            case Kind::DelayFrame:
                return --frames == 0;
            case Kind::Until:
                return predicate();
            case Kind::While:
                return !predicate();
        }
        return true;
    }

    CancellationToken _token;
    Kind _kind;
};

// Starts a wait at point; setup fills in what its kind tests.
template <class Setup>
Task<> StartFrameWait(FramePoint point, CancellationToken& token, FrameWait::Kind kind, Setup setup) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    try {
        auto& runtime = detail::Runtime::Current();
        auto* wait = new FrameWait(kind, std::move(token));
        auto task = detail::TaskAccess::Make(detail::StatePtr<detail::TaskState<void>>(wait));
        setup(*wait);
        wait->AddRef();  // the point's reference, given up in Release
        runtime.AddWaiter(point, wait);
        return task;
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
}

void NoSetup(FrameWait&) {}

}  // namespace

bool detail::DelayElapsed(double elapsed, float seconds) noexcept {
    return elapsed + 1e-6 >= static_cast<double>(seconds);
}

Task<> Yield(FramePoint point, CancellationToken token) {
    return StartFrameWait(point, token, FrameWait::Kind::Yield, NoSetup);
}

Task<> Yield(CancellationToken token) { return Yield(FramePoint::Update, std::move(token)); }

Task<> NextFrame(FramePoint point, CancellationToken token) {
    return StartFrameWait(point, token, FrameWait::Kind::NextFrame,
                          [start = Time::FrameCount()](FrameWait& wait) { wait.frames = start; });
}

Task<> NextFrame(CancellationToken token) { return NextFrame(FramePoint::Update, std::move(token)); }

Task<> Delay(float seconds, CancellationToken token) {
    return Delay(seconds, DelayType::Scaled, FramePoint::Update, std::move(token));
}

Task<> Delay(float seconds, DelayType type, FramePoint point, CancellationToken token) {
    return StartFrameWait(point, token, FrameWait::Kind::Delay, [seconds, type](FrameWait& wait) {
        wait.seconds = seconds;
        wait.delayType = type;
    });
}

Task<> DelayFrame(int32_t frames, FramePoint point, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    if (frames < 0) {
        return Task<>::FromException(
            std::make_exception_ptr(ArgumentOutOfRangeException("The frame count of a delay cannot be negative.")));
    }
    if (frames == 0) return Task<>::CompletedTask();
    return StartFrameWait(point, token, FrameWait::Kind::DelayFrame, [frames](FrameWait& wait) { wait.frames = frames; });
}

Task<> DelayFrame(int32_t frames, CancellationToken token) {
    return DelayFrame(frames, FramePoint::Update, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, FramePoint point, CancellationToken token) {
    if (!predicate) {
        return Task<>::FromException(std::make_exception_ptr(ArgumentNullException("The predicate is required.")));
    }
    return StartFrameWait(point, token, FrameWait::Kind::Until,
                          [&predicate](FrameWait& wait) { wait.predicate = std::move(predicate); });
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), FramePoint::Update, std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, FramePoint point, CancellationToken token) {
    if (!predicate) {
        return Task<>::FromException(std::make_exception_ptr(ArgumentNullException("The predicate is required.")));
    }
    return StartFrameWait(point, token, FrameWait::Kind::While,
                          [&predicate](FrameWait& wait) { wait.predicate = std::move(predicate); });
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), FramePoint::Update, std::move(token));
}

Task<> SwitchToMainThread(CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    return Task<>::CompletedTask();
}

}  // namespace Engine
