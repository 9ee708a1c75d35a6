#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Loop/FramePoint.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

// Waits that resume at a frame point of the running engine (Engine/Loop/PlayerLoop.h).
//
// Every wait is tested once per occurrence of its point, starting with the next occurrence
// after the call (never the one during which it starts); waits at one point are tested in
// the order in which they began, and each one that is over resumes its awaiters at once,
// before the next is tested. A wait started during a point waits for its next occurrence.
//
// Cancellation: a token that is already cancelled fails the wait at once, inside the call
// (the task returned is already cancelled). A token cancelled while waiting is noticed at
// the wait's next test at its point, before its condition: the wait then fails with
// OperationCanceledException carrying the token, even when its condition holds by then.
//
// Every wait except SwitchToMainThread needs a running engine (a Host); without one the
// task returned has failed with InvalidOperationException. When the host shuts down, waits
// still pending are dropped and their tasks never end (their awaiting frames are destroyed).

namespace Engine {

// Which clock a Delay counts: scaled engine time (Time::DeltaTime, follows the time scale)
// or unscaled time (Time::UnscaledDeltaTime).
enum class DelayType : int32_t {
    Scaled = 0,
    Unscaled = 1,
};

// Resumes at the next occurrence of point (in this frame, when the point is still ahead).
// The form without a token is the plain hop, which nothing can cancel.
inline Task<> Yield(FramePoint point = FramePoint::Update);
inline Task<> Yield(FramePoint point, CancellationToken token);
Task<> Yield(CancellationToken token);

// Resumes at the first occurrence of point in a later frame than the current one.
Task<> NextFrame(FramePoint point = FramePoint::Update, CancellationToken token = {});
Task<> NextFrame(CancellationToken token);

// Resumes once seconds have passed: each occurrence of point adds that frame's delta time
// (read then, once) until the sum reaches seconds (within a microsecond). Zero or fewer seconds resume at the next
// occurrence of point.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> Delay(float seconds, DelayType type, FramePoint point = FramePoint::Update, CancellationToken token = {});

// Resumes at the frames-th occurrence of point after the call; zero frames complete at once.
// A negative count fails with ArgumentOutOfRangeException.
Task<> DelayFrame(int32_t frames, FramePoint point = FramePoint::Update, CancellationToken token = {});
Task<> DelayFrame(int32_t frames, CancellationToken token);

// Resumes at the first occurrence of point (from the next one on) at which predicate
// holds. It is not called during the call itself. A predicate that throws fails the wait
// with its exception.
Task<> WaitUntil(std::function<bool()> predicate, FramePoint point = FramePoint::Update, CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token);

// Resumes at the first occurrence of point (from the next one on) at which predicate is
// false; otherwise as WaitUntil.
Task<> WaitWhile(std::function<bool()> predicate, FramePoint point = FramePoint::Update, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token);

// There is one thread: completes at once (cancelled at once when token is already).
Task<> SwitchToMainThread(CancellationToken token = {});

namespace detail {
// Whether a delay of seconds is over once elapsed seconds (summed frame deltas) have passed.
// Sums of float deltas carry rounding, so a delay ends within a microsecond of its length.
bool DelayElapsed(double elapsed, float seconds) noexcept;

// The token of a wait that nothing can cancel.
struct NoToken {
    static constexpr bool IsCancellationRequested() noexcept { return false; }
};

// A frame wait: the task's state and the frame point's waiter in one pooled object, one
// class per kind (Over: whether the wait is over at this occurrence of its point). The point
// is the wait's only producer: when it lets go of a wait that has not ended (the engine shuts
// down), the task is abandoned. The waiter comes first, so the point reaches Step directly.
template <class Derived, class Token>
class FrameWait : public FrameWaiter, public TaskState<void> {
public:
    explicit FrameWait(Token token) : _token(std::move(token)) { ExemptFromPendingList(); }

    template <class... Args>
    static Derived* Make(Args&&... args) {
        return new Derived(std::forward<Args>(args)...);
    }
    // Takes back a wait that succeeded and that nobody holds any more, instead of freeing
    // it; false to free it.
    static bool TakeBack(Derived*) noexcept { return false; }
    // Around the resumption of a wait that ended with one coroutine waiting.
    static void BeforeResumingOnlyFrame(Derived*) noexcept {}
    static void AfterResuming() noexcept {}

    bool Step() noexcept final {
        // The point's reference keeps the state alive through the resumption.
        if (_token.IsCancellationRequested()) [[unlikely]] {
            StageCancellation();
        } else {
            bool over;
            try {
                over = static_cast<Derived*>(this)->Over();
            } catch (...) {
                StageFailure(std::current_exception());
                return Fail();
            }
            if (!over) return false;
            PublishUnlistedSuccess([this] { Derived::BeforeResumingOnlyFrame(static_cast<Derived*>(this)); });
            Derived::AfterResuming();
            if (DropRef()) [[likely]] {
                if (!Derived::TakeBack(static_cast<Derived*>(this))) Free();
            }
            return true;
        }
        return Fail();
    }

    void Release() noexcept final {
        Abandon();
        if (DropRef()) Free();
    }

private:
    [[gnu::noinline]] void StageCancellation() noexcept {
        if constexpr (std::is_same_v<Token, CancellationToken>) {
            StageFailure(std::make_exception_ptr(OperationCanceledException(_token)));
        }
    }

    // Ends the wait with the failure staged; true, as Step.
    [[gnu::noinline]] bool Fail() noexcept {
        Publish();
        if (DropRef()) Free();
        return true;
    }

    [[gnu::noinline]] void Free() noexcept { delete static_cast<Derived*>(this); }

    [[no_unique_address]] Token _token;
};

template <class Token>
class YieldWait final : public FrameWait<YieldWait<Token>, Token> {
public:
    using FrameWait<YieldWait<Token>, Token>::FrameWait;
    static constexpr bool Over() noexcept { return true; }
};

// The plain yield, the commonest hop of all: ended waits are kept, ready to serve again, so
// that a hop neither builds nor tears down its wait. Sanitizer builds free them instead.
template <>
class YieldWait<NoToken> final : public FrameWait<YieldWait<NoToken>, NoToken> {
public:
    explicit YieldWait(NoToken token) : FrameWait(token) {}
    static constexpr bool Over() noexcept { return true; }

    static YieldWait* Make(NoToken token) {
        // The commonest hop: the coroutine that this wait is resuming yields again, and
        // nothing else holds the wait any more. It serves again at once, untouched by
        // anyone since it ended (it had one party, now running).
        if (YieldWait* wait = _resuming) {
            if (wait->IsHeldOnce()) [[likely]] {
                _resuming = nullptr;
                wait->ResetSucceededForReuse();
                return wait;
            }
        }
        if (YieldWait* wait = _spare) {
            _spare = wait->_nextSpare;
            --_spareCount;
            // Made pending here rather than when kept: the caller then knows it is.
            wait->ResetSucceededForReuse();
            return wait;
        }
        return new YieldWait(token);
    }
    static bool TakeBack(YieldWait* wait) noexcept {
#if ENGINE_TASK_POOL
        if (_spareCount >= TaskBlockPool::MaxFree) [[unlikely]] return false;
        // A plain yield only ever succeeds, and a succeeded state keeps no parties: it is
        // fit to serve again as it is.
        wait->_nextSpare = _spare;
        _spare = wait;
        ++_spareCount;
        return true;
#else
        (void)wait;
        return false;
#endif
    }

    static void BeforeResumingOnlyFrame(YieldWait* wait) noexcept {
#if ENGINE_TASK_POOL
        _resuming = wait;
#else
        (void)wait;
#endif
    }
    static void AfterResuming() noexcept { _resuming = nullptr; }

private:
    // The wait whose step is resuming its one waiting coroutine, while the point still holds it.
    static inline YieldWait* _resuming = nullptr;
    YieldWait* _nextSpare = nullptr;
    static inline YieldWait* _spare = nullptr;
    static inline std::size_t _spareCount = 0;
};

// Starts a wait of type W at point, made from the token and args: the task, or a failed one
// when no engine runs.
template <class W, class Token, class... Args>
Task<> StartFrameWait(FramePoint point, Token&& token, Args&&... args) {
    try {
        auto& runtime = Runtime::Current();
        auto* wait = W::Make(std::forward<Token>(token), std::forward<Args>(args)...);
        wait->AddRef();  // the point's reference, given up when it lets go
        auto task = TaskAccess::Make(StatePtr<TaskState<void>>(wait));
        runtime.AddWaiter(point, wait);
        return task;
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
}

Task<> StartCancellableYield(FramePoint point, CancellationToken token);
}  // namespace detail

inline Task<> Yield(FramePoint point) {
    return detail::StartFrameWait<detail::YieldWait<detail::NoToken>>(point, detail::NoToken{});
}

inline Task<> Yield(FramePoint point, CancellationToken token) {
    if (!token.CanBeCanceled()) return Yield(point);
    return detail::StartCancellableYield(point, std::move(token));
}

}  // namespace Engine

ENGINE_ENUM_TRAITS(Engine::DelayType, Scaled, Unscaled)
