#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/Task.h"

namespace Engine {

// The producer side of a task that no coroutine runs: one side completes it, others await
// its Task(). A handle: copies refer to the same source.
//
// Completing it (TrySetResult, TrySetException, TrySetCanceled) resumes every coroutine
// awaiting the task inside that call, in the order in which they began to wait; the first
// completion wins and later ones return false (the Set forms throw instead).
//
// When the last handle goes away before the task was completed, the task is abandoned: it
// never ends, and the coroutines awaiting it are destroyed (see Engine/Tasks/Task.h).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(detail::MakeState<T>()) { _state->AddProducer(); }
    TaskCompletionSource(const TaskCompletionSource& other) noexcept : _state(other._state) { _state->AddProducer(); }
    TaskCompletionSource& operator=(const TaskCompletionSource& other) noexcept {
        TaskCompletionSource(other).Swap(*this);
        return *this;
    }
    // Takes over other's source; other is left with this one's former source (released with it).
    TaskCompletionSource& operator=(TaskCompletionSource&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~TaskCompletionSource() { _state->ReleaseProducer(); }

    Engine::Task<T> Task() const { return detail::TaskAccess::Make(_state); }

    // Completing keeps the state alive for the call: a continuation may drop the last handle.
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return detail::TrySetStateResult<T>(_state.get());
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(std::type_identity_t<U> value) {
        return detail::TrySetStateResult<T>(_state.get(), std::move(value));
    }
    // An OperationCanceledException makes the task cancelled rather than faulted.
    bool TrySetException(std::exception_ptr failure) {
        if (!failure) throw ArgumentNullException("The failure of a faulted task is required.");
        return detail::TrySetStateFailure(_state.get(), std::move(failure));
    }
    // Cancels the task: it fails with OperationCanceledException carrying token.
    bool TrySetCanceled(CancellationToken token = {}) {
        if (!_state->IsPending()) return false;
        return detail::TrySetStateFailure(_state.get(),
                                          std::make_exception_ptr(OperationCanceledException(std::move(token))));
    }

    // As the Try forms, but completing a task that has already ended throws
    // InvalidOperationException.
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) ThrowAlreadyCompleted();
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(std::type_identity_t<U> value) {
        if (!TrySetResult(std::move(value))) ThrowAlreadyCompleted();
    }
    void SetException(std::exception_ptr failure) {
        if (!TrySetException(std::move(failure))) ThrowAlreadyCompleted();
    }
    void SetCanceled(CancellationToken token = {}) {
        if (!TrySetCanceled(std::move(token))) ThrowAlreadyCompleted();
    }

    friend bool operator==(const TaskCompletionSource& a, const TaskCompletionSource& b) noexcept {
        return a._state == b._state;
    }

private:
    void Swap(TaskCompletionSource& other) noexcept { _state.swap(other._state); }

    [[noreturn]] static void ThrowAlreadyCompleted() {
        throw InvalidOperationException("The task has already completed.");
    }

    // Every handle counts as one producer of the state.
    detail::StatePtr<detail::TaskState<T>> _state;
};

}  // namespace Engine
