#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/CancellationToken.h"

namespace Engine {

// How a task stands: still running, or ended with a result, a failure or a cancellation.
enum class TaskStatus : int32_t {
    Pending = 0,
    Succeeded = 1,
    Faulted = 2,
    Canceled = 3,
};

}  // namespace Engine

ENGINE_ENUM_TRAITS(Engine::TaskStatus, Pending, Succeeded, Faulted, Canceled)

namespace Engine::detail {

// Whether a failure is a cancellation (an OperationCanceledException or a type derived from it).
inline bool IsCancellation(const std::exception_ptr& failure) noexcept {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// One party waiting for a task: a suspended coroutine or a callback.
// A coroutine continuation owns its frame: destroying the continuation without running it
// destroys the frame (nothing will ever resume it).
class TaskContinuation {
public:
    explicit TaskContinuation(std::coroutine_handle<> handle) noexcept : _handle(handle) {}
    explicit TaskContinuation(std::function<void()> callback) noexcept : _callback(std::move(callback)) {}
    TaskContinuation(TaskContinuation&& other) noexcept
        : _handle(std::exchange(other._handle, {})), _callback(std::move(other._callback)) {
        other._callback = nullptr;
    }
    TaskContinuation& operator=(TaskContinuation&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
            _callback = std::move(other._callback);
            other._callback = nullptr;
        }
        return *this;
    }
    TaskContinuation(const TaskContinuation&) = delete;
    TaskContinuation& operator=(const TaskContinuation&) = delete;
    ~TaskContinuation() { Reset(); }

    // Runs it once. A callback that throws is reported on the exception channel.
    void Run() noexcept {
        try {
            if (_handle) {
                std::exchange(_handle, {}).resume();
            } else if (_callback) {
                auto callback = std::move(_callback);
                _callback = nullptr;
                callback();
            }
        } catch (...) {
            Debug::LogCurrentException();
        }
    }

private:
    void Reset() noexcept {
        if (_handle) std::exchange(_handle, {}).destroy();
        auto callback = std::move(_callback);
        _callback = nullptr;
    }

    std::coroutine_handle<> _handle;
    std::function<void()> _callback;
};

class TaskStateBase;

// Pending states with waiting parties are listed so that the shutdown of the engine can
// abandon them all (TaskState.cpp): a coroutine that awaits a task whose producer it keeps
// alive itself would otherwise never be freed.
void TrackPending(TaskStateBase& state) noexcept;
void UntrackPending(TaskStateBase& state) noexcept;
// Abandons every pending state that has waiting parties. The engine's shutdown calls it,
// after the frame waits have been dropped.
void AbandonAllPendingTasks() noexcept;
std::size_t PendingTaskCount() noexcept;

// The shared state of a task: its status, failure and waiting parties.
//
// A state is completed once by its producer (a coroutine frame or a completion source).
// When the producer goes away without completing it, the state is abandoned: it stays
// pending for good, its waiting coroutines are destroyed and its callbacks dropped unrun.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    ~TaskStateBase() {
        if (_tracked) UntrackPending(*this);
        if (_status == TaskStatus::Faulted && !_observed) {
            // Nobody awaited, read or forgot this task: its failure would vanish otherwise.
            try {
                Debug::LogException(_failure);
            } catch (...) {
            }
        }
    }

    TaskStatus Status() const noexcept { return _status; }
    bool IsPending() const noexcept { return _status == TaskStatus::Pending; }
    const std::exception_ptr& Failure() const noexcept { return _failure; }
    void MarkObserved() noexcept { _observed = true; }

    // Adds a waiting party. On an ended state it runs at once; on an abandoned one it is
    // dropped (a coroutine's frame is destroyed). Parties run in the order they were added.
    void AddContinuation(TaskContinuation continuation) {
        if (_status != TaskStatus::Pending) {
            continuation.Run();
            return;
        }
        if (_abandoned) return;
        if (!_first) {
            _first.emplace(std::move(continuation));
            if (!_tracked) TrackPending(*this);
        } else {
            _more.push_back(std::move(continuation));
        }
    }

    void AddCallback(std::function<void()> callback) {
        _observed = true;
        AddContinuation(TaskContinuation(std::move(callback)));
    }

    // Records a failure to be published later (a coroutine's failure is published when its
    // frame has finished).
    void StageFailure(std::exception_ptr failure) noexcept {
        _failure = std::move(failure);
        _staged = IsCancellation(_failure) ? TaskStatus::Canceled : TaskStatus::Faulted;
    }
    void StageSuccess() noexcept { _staged = TaskStatus::Succeeded; }

    // Ends the state with what was staged and runs the waiting parties. The caller keeps
    // the state alive for the length of the call.
    void Publish() noexcept {
        if (_tracked) UntrackPending(*this);
        _status = _staged;
        auto first = std::move(_first);
        _first.reset();
        auto more = std::move(_more);
        _more.clear();
        if (first) first->Run();
        for (auto& continuation : more) continuation.Run();
    }

    // The producer is gone: nothing will ever complete this state.
    void Abandon() noexcept {
        if (_status != TaskStatus::Pending || _abandoned) return;
        if (_tracked) UntrackPending(*this);
        _abandoned = true;
        auto first = std::move(_first);
        _first.reset();
        auto more = std::move(_more);
        _more.clear();
        first.reset();
        more.clear();
    }

    // Throws the failure of an ended state; a pending one is an invalid operation.
    void ThrowIfNotSucceeded() {
        _observed = true;
        if (_status == TaskStatus::Pending) throw InvalidOperationException("The task has not completed yet.");
        if (_failure) std::rethrow_exception(_failure);
    }

private:
    friend void TrackPending(TaskStateBase&) noexcept;
    friend void UntrackPending(TaskStateBase&) noexcept;
    friend void AbandonAllPendingTasks() noexcept;

    TaskStatus _status = TaskStatus::Pending;
    TaskStatus _staged = TaskStatus::Succeeded;
    bool _observed = false;
    bool _abandoned = false;
    std::exception_ptr _failure;
    std::optional<TaskContinuation> _first;
    std::vector<TaskContinuation> _more;
    bool _tracked = false;
    TaskStateBase* _previousPending = nullptr;
    TaskStateBase* _nextPending = nullptr;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    void StageValue(U&& value) {
        _value.emplace(std::forward<U>(value));
        StageSuccess();
    }
    T& Value() noexcept { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {};

// The producer side of a state that no coroutine completes (completion sources, frame
// waits, combinators): its destruction abandons a state it did not complete.
template <class T>
class TaskSourceCore {
public:
    TaskSourceCore() : state(std::make_shared<TaskState<T>>()) {}
    TaskSourceCore(const TaskSourceCore&) = delete;
    TaskSourceCore& operator=(const TaskSourceCore&) = delete;
    ~TaskSourceCore() { state->Abandon(); }

    template <class... U>
    bool TrySetResult(U&&... value) {
        if (!state->IsPending()) return false;
        auto keep = state;
        if constexpr (std::is_void_v<T>) {
            static_assert(sizeof...(U) == 0);
            keep->StageSuccess();
        } else {
            keep->StageValue(std::forward<U>(value)...);
        }
        keep->Publish();
        return true;
    }

    bool TrySetFailure(std::exception_ptr failure) {
        if (!state->IsPending()) return false;
        auto keep = state;
        keep->StageFailure(std::move(failure));
        keep->Publish();
        return true;
    }

    std::shared_ptr<TaskState<T>> state;
};

}  // namespace Engine::detail
