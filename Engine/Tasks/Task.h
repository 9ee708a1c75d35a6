#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/TaskState.h"

// Engine::Task<T>: the engine's asynchronous operation, a C++20 coroutine.
//
// Eager: calling a task function runs its body at once, synchronously, up to its first
// suspension; the call returns the task then (or already completed, when the body never
// suspended). Awaiting a task that has ended never suspends.
//
// Synchronous resumption: when a task ends, the coroutines awaiting it resume inside the
// call that ended it (a TaskCompletionSource's TrySetResult, or the awaited coroutine's
// own co_return), one after another in the order in which they began to wait. Only frame
// waits (Engine/Tasks/FrameWaits.h) resume at a frame point.
//
// Sharing: a Task is a handle to a shared state. Copies refer to the same operation; any
// number of coroutines may await it and callbacks may be attached, each seeing the same
// outcome. A copyable result is copied to every awaiter; a move-only result is moved to the
// awaiter, so such a task must be awaited only once.
//
// Failures: an exception escaping the body ends the task as faulted (as cancelled for an
// OperationCanceledException); awaiting it or calling GetResult rethrows it. A faulted task
// whose state goes away while nobody awaited it, read its result, attached a callback or
// forgot it reports its failure on the exception channel (best effort: only when its last
// handle and its producer are gone).
//
// Lifetime: a coroutine frame is freed as soon as its body has finished, before the
// awaiting parties resume. A suspended frame is owned by what will resume it (the task it
// awaits, or the frame wait's entry in the player loop). When that goes away unrun (a
// completion source dropped without being set, a frame wait dropped when the host shuts
// down), the frame is destroyed with its locals, and so in turn are the frames that await
// it: such tasks never end. A frame that keeps alive itself what it awaits (the only handle
// of a completion source, say) is freed only when the engine shuts down: the shutdown
// abandons every task that is still pending and awaited, destroying the frames awaiting it.

namespace Engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
class TaskPromise;

// Internal access to the state behind a task, for the combinators and adapters.
struct TaskAccess {
    template <class T>
    static const StatePtr<TaskState<T>>& State(const Task<T>& task) noexcept {
        return task._state;
    }
    template <class T>
    static Task<T> Make(StatePtr<TaskState<T>> state) noexcept {
        return Task<T>(std::move(state));
    }
};

template <class T>
StatePtr<TaskState<T>> MakeCompletedState() {
    auto state = MakeState<T>();
    if constexpr (std::is_void_v<T>) {
        state->StageSuccess();
    } else {
        state->StageValue(T{});
    }
    state->Publish();
    return state;
}

// Borrows the state: the awaited task outlives the co_await expression, and while the
// awaiting frame is suspended the state's producer holds it (a producer that goes away
// abandons the state, which destroys the frame). Whoever completes the state holds it while
// the frame resumes.
template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(TaskState<T>* state) noexcept : _state(state) {}

    bool await_ready() const noexcept { return !_state->IsPending(); }
    // On an abandoned state the awaiting frame is destroyed right here, this awaiter and
    // maybe the awaited task with it (the state keeps itself alive for the call).
    void await_suspend(std::coroutine_handle<> awaiting) { _state->AddAwaiter(awaiting); }
    T await_resume() {
        _state->ThrowIfNotSucceeded();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return _state->Value();
        } else {
            return std::move(_state->Value());
        }
    }

private:
    TaskState<T>* _state;
};

}  // namespace detail

template <class T>
class Task {
    static_assert(!std::is_reference_v<T>, "Task results are values");

public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // A task that has already succeeded (with a default-constructed result).
    Task() : _state(DefaultState()) {}

    // A task that has already succeeded, with no result.
    static Task CompletedTask()
        requires std::is_void_v<T>
    {
        return Task();
    }
    // A task that has already succeeded with value.
    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(std::type_identity_t<U> value) {
        auto state = detail::MakeState<T>();
        state->StageValue(std::move(value));
        state->Publish();
        return Task(std::move(state));
    }
    // A task that has already been cancelled: it fails with OperationCanceledException
    // carrying token.
    static Task FromCanceled(CancellationToken token = {}) {
        return FromException(std::make_exception_ptr(OperationCanceledException(std::move(token))));
    }
    // A task that has already failed with failure; an OperationCanceledException makes it
    // a cancelled task.
    static Task FromException(std::exception_ptr failure) {
        if (!failure) failure = std::make_exception_ptr(ArgumentNullException("The failure of a faulted task is required."));
        auto state = detail::MakeState<T>();
        state->StageFailure(std::move(failure));
        state->Publish();
        return Task(std::move(state));
    }

    TaskStatus Status() const noexcept { return _state->Status(); }
    // Ended in any way: succeeded, faulted or cancelled.
    bool IsCompleted() const noexcept { return !_state->IsPending(); }
    bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }

    // The result of a task that has succeeded (copied); rethrows the failure of a faulted or
    // cancelled one; InvalidOperationException while it is pending.
    T GetResult() const
        requires(std::is_void_v<T> || std::is_copy_constructible_v<T>)
    {
        _state->ThrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>) return _state->Value();
    }

    // Runs continuation once, when the task ends (at once, inside this call, when it has
    // already ended), with a handle to this task. Continuations run in the order added,
    // inside the call that ended the task. A continuation that throws is reported on the
    // exception channel. Attaching one counts as observing the task's failure.
    void ContinueWith(std::function<void(const Task&)> continuation) const {
        if (!continuation) return;
        // The capture keeps the state alive until it ends (or its producer goes away).
        Task self = *this;
        _state->AddCallback([self, continuation = std::move(continuation)] { continuation(self); });
    }

    // Fire and forget: nobody awaits this task. When it fails (other than by cancellation),
    // the failure goes to the exception channel (Debug::LogException).
    void Forget() const {
        auto* state = _state.get();
        state->AddCallback([state] {
            if (state->Status() == TaskStatus::Faulted) Debug::LogException(state->Failure());
        });
    }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return detail::TaskAwaiter<T>(_state.get()); }

    // Whether both handles refer to the same operation.
    friend bool operator==(const Task& a, const Task& b) noexcept { return a._state == b._state; }

private:
    friend struct detail::TaskAccess;
    explicit Task(detail::StatePtr<detail::TaskState<T>> state) noexcept : _state(std::move(state)) {}

    static detail::StatePtr<detail::TaskState<T>> DefaultState() {
        if constexpr (std::is_void_v<T>) {
            // One shared, ended state: nothing can change it, so all default tasks share it.
            static const auto completed = detail::MakeCompletedState<void>();
            return completed;
        } else {
            return detail::MakeCompletedState<T>();
        }
    }

    detail::StatePtr<detail::TaskState<T>> _state;
};

namespace detail {

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : _state(MakeState<T>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A frame destroyed before its body finished abandons its task.
    ~TaskPromiseBase() {
        if (_state) _state->Abandon();
    }

    Task<T> get_return_object() noexcept { return TaskAccess::Make(_state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }

    // Frees the frame first, then ends the task: the body's locals are gone before any
    // awaiting party resumes.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            auto state = std::move(frame.promise()._state);
            frame.promise()._state.reset();
            frame.destroy();
            state->Publish();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void unhandled_exception() noexcept { _state->StageFailure(std::current_exception()); }

protected:
    StatePtr<TaskState<T>> _state;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    void return_value(const T& value) { this->_state->StageValue(value); }
    void return_value(T&& value) { this->_state->StageValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() noexcept { _state->StageSuccess(); }
};

}  // namespace detail

}  // namespace Engine
