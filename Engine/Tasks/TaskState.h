#pragma once

#include <array>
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
#include "Engine/Core/Runtime.h"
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

// Small fixed-size blocks for the task layer's per-operation objects (states, frame waits,
// callbacks), kept on per-size free lists so that steady-state task traffic does not reach
// the heap. Main thread only. Sanitizer builds use the heap directly, so that a use after
// free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_TASK_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_TASK_POOL 0
#endif
#endif
#ifndef ENGINE_TASK_POOL
#define ENGINE_TASK_POOL 1
#endif

class TaskBlockPool {
public:
    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t Classes = 24;  // blocks of up to 384 bytes are pooled
    static constexpr std::size_t MaxFree = 4096;

    static void* Allocate(std::size_t size) {
#if ENGINE_TASK_POOL
        std::size_t index = (size + Granule - 1) / Granule;
        if (index < Classes) {
            auto& list = _lists[index];
            if (Block* block = list.head) {
                list.head = block->next;
                --list.count;
                return block;
            }
            return ::operator new(index * Granule);
        }
#endif
        return ::operator new(size);
    }

    static void Free(void* p, std::size_t size) noexcept {
#if ENGINE_TASK_POOL
        std::size_t index = (size + Granule - 1) / Granule;
        if (index < Classes) {
            auto& list = _lists[index];
            if (list.count < MaxFree) {
                auto* block = static_cast<Block*>(p);
                block->next = list.head;
                list.head = block;
                ++list.count;
                return;
            }
            ::operator delete(p);
            return;
        }
#endif
        ::operator delete(p, size);
    }

private:
    struct Block {
        Block* next;
    };
    struct List {
        Block* head;
        std::size_t count;
    };
    static inline std::array<List, Classes> _lists{};
};

// Gives a class (and its derived classes, through a virtual destructor) pooled blocks.
struct PooledObject {
    static void* operator new(std::size_t size) { return TaskBlockPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { TaskBlockPool::Free(p, size); }
};

// A callback waiting for a task; it is deleted after it ran, or unrun when it is dropped.
class TaskCallback : public PooledObject {
public:
    virtual ~TaskCallback() = default;
    virtual void Invoke() = 0;
};

template <class F>
class TaskCallbackOf final : public TaskCallback {
public:
    explicit TaskCallbackOf(F f) : _f(std::move(f)) {}
    void Invoke() override { _f(); }

private:
    F _f;
};

// One party waiting for a task: a suspended coroutine or a callback, held in one word (a
// callback's address carries a set low bit; frames and callbacks are at least 2-aligned).
// A coroutine continuation owns its frame: destroying the continuation without running it
// destroys the frame (nothing will ever resume it).
class TaskContinuation {
public:
    TaskContinuation() noexcept = default;
    explicit TaskContinuation(std::coroutine_handle<> handle) noexcept
        : _word(reinterpret_cast<std::uintptr_t>(handle.address())) {}
    // Takes ownership of callback.
    explicit TaskContinuation(TaskCallback* callback) noexcept
        : _word(callback ? reinterpret_cast<std::uintptr_t>(callback) | kCallbackBit : 0) {}
    TaskContinuation(TaskContinuation&& other) noexcept : _word(std::exchange(other._word, 0)) {}
    TaskContinuation& operator=(TaskContinuation&& other) noexcept {
        if (this != &other) {
            std::uintptr_t old = std::exchange(_word, std::exchange(other._word, 0));
            if (old) Drop(old);
        }
        return *this;
    }
    TaskContinuation(const TaskContinuation&) = delete;
    TaskContinuation& operator=(const TaskContinuation&) = delete;
    ~TaskContinuation() {
        if (_word) Reset();
    }

    explicit operator bool() const noexcept { return _word != 0; }

    // Runs it once. A callback that throws is reported on the exception channel.
    void Run() noexcept {
        Run([] {});
    }
    // As Run; beforeFrame() is called first when the party is a suspended coroutine.
    template <class F>
    void Run(F&& beforeFrame) noexcept {
        std::uintptr_t word = std::exchange(_word, 0);
        if (!word) return;
        if (!(word & kCallbackBit)) {
            beforeFrame();
            // Resuming a frame cannot throw: a coroutine body keeps its failures in its task.
            std::coroutine_handle<>::from_address(reinterpret_cast<void*>(word)).resume();
            return;
        }
        RunCallback(reinterpret_cast<TaskCallback*>(word & ~kCallbackBit));
    }

private:
    static constexpr std::uintptr_t kCallbackBit = 1;

    [[gnu::noinline]] static void RunCallback(TaskCallback* raw) noexcept {
        std::unique_ptr<TaskCallback> callback(raw);
        try {
            callback->Invoke();
        } catch (...) {
            Debug::LogCurrentException();
        }
    }

    void Reset() noexcept {
        if (std::uintptr_t word = std::exchange(_word, 0)) Drop(word);
    }

    [[gnu::noinline]] static void Drop(std::uintptr_t word) noexcept {
        if (word & kCallbackBit) delete reinterpret_cast<TaskCallback*>(word & ~kCallbackBit);
        else std::coroutine_handle<>::from_address(reinterpret_cast<void*>(word)).destroy();
    }

    std::uintptr_t _word = 0;
};

class TaskStateBase;

// Pending states with waiting parties are listed so that the shutdown of the engine can
// abandon them all (TaskState.cpp): a coroutine that awaits a task whose producer it keeps
// alive itself would otherwise never be freed. The list is intrusive (the links live in the
// states), so listing and unlisting a state touch no other memory than its neighbours.
inline void TrackPending(TaskStateBase& state) noexcept;
inline void UntrackPending(TaskStateBase& state) noexcept;
// Abandons every pending state that has waiting parties. The engine's shutdown calls it,
// after the frame waits have been dropped.
void AbandonAllPendingTasks() noexcept;
std::size_t PendingTaskCount() noexcept;

struct PendingTaskList {
    static inline TaskStateBase* head = nullptr;
    static inline std::size_t count = 0;
    // The engine whose shutdown sweeps the list (Runtime::Generation); 0 for none.
    static inline uint64_t sweepGeneration = 0;
    // Makes sure the running engine sweeps the list when it shuts down.
    static void EnsureSweep() noexcept;
};

// A counted handle to a task state (main thread only, so the count is a plain integer).
template <class S>
class StatePtr {
public:
    StatePtr() noexcept = default;
    // Adopts state, counting one more reference to it.
    explicit StatePtr(S* state) noexcept : _p(state) {
        if (_p) _p->AddRef();
    }
    StatePtr(const StatePtr& other) noexcept : StatePtr(other._p) {}
    StatePtr(StatePtr&& other) noexcept : _p(std::exchange(other._p, nullptr)) {}
    StatePtr& operator=(const StatePtr& other) noexcept {
        StatePtr(other).swap(*this);
        return *this;
    }
    StatePtr& operator=(StatePtr&& other) noexcept {
        StatePtr(std::move(other)).swap(*this);
        return *this;
    }
    ~StatePtr() {
        if (_p) _p->ReleaseRef();
    }

    // Takes over a reference that state already counts for the caller.
    static StatePtr Adopt(S* state) noexcept {
        StatePtr p;
        p._p = state;
        return p;
    }

    void swap(StatePtr& other) noexcept { std::swap(_p, other._p); }
    void reset() noexcept { StatePtr().swap(*this); }
    S* get() const noexcept { return _p; }
    S* operator->() const noexcept { return _p; }
    S& operator*() const noexcept { return *_p; }
    explicit operator bool() const noexcept { return _p != nullptr; }
    friend bool operator==(const StatePtr& a, const StatePtr& b) noexcept { return a._p == b._p; }

private:
    S* _p = nullptr;
};

// The shared state of a task: its status, failure and waiting parties.
//
// A state is completed once by its producer (a coroutine frame, a completion source or a
// frame wait). When the producer goes away without completing it, the state is abandoned: it
// stays pending for good, its waiting coroutines are destroyed and its callbacks dropped unrun.
// States are counted (StatePtr) and live in pooled blocks; a state fits one cache line. The
// usual party is a single one: it sits in the state itself, further ones in a side list.
class TaskStateBase : public PooledObject {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    virtual ~TaskStateBase() {
        // The usual state ends unlisted, without a failure or later parties: nothing to do.
        if (_listing == kListed || _failure || _more) [[unlikely]] DestroyUnusual();
    }

    void AddRef() noexcept { ++_refs; }
    void ReleaseRef() noexcept {
        if (--_refs == 0) delete this;
    }
    // Drops one reference without freeing: true when it was the last (the caller frees it).
    bool DropRef() noexcept { return --_refs == 0; }

    // Producer handles (completion sources): when the last one goes, a state still pending is
    // abandoned.
    void AddProducer() noexcept { ++_producers; }
    void ReleaseProducer() noexcept {
        if (--_producers == 0) Abandon();
    }

    TaskStatus Status() const noexcept { return static_cast<TaskStatus>(_status); }
    bool IsPending() const noexcept { return _status == kPending; }
    bool IsAbandoned() const noexcept { return _abandoned; }
    const std::exception_ptr& Failure() const noexcept { return _failure; }
    void MarkObserved() noexcept { _observed = true; }

    // Adds a waiting party. On an ended state it runs at once; on an abandoned one it is
    // dropped (a coroutine's frame is destroyed). Parties run in the order they were added.
    void AddContinuation(TaskContinuation&& continuation) {
        if (_status == kPending && !_abandoned && !_first) [[likely]] {
            _first = std::move(continuation);
            if (_listing == kUnlisted) TrackPending(*this);
            return;
        }
        AddLaterContinuation(std::move(continuation));
    }

    // Adds a suspended coroutine as a waiting party (see AddContinuation). The usual case, a
    // first party of a pending state, stays inline; the rest, which may destroy the frame
    // (an abandoned state), goes out of line and keeps the state alive meanwhile.
    void AddAwaiter(std::coroutine_handle<> awaiting) {
        if (_status == kPending && !_abandoned && !_first) [[likely]] {
            _first = TaskContinuation(awaiting);
            if (_listing == kUnlisted) TrackPending(*this);
            return;
        }
        AddLaterAwaiter(awaiting);
    }

    // Runs callback when the state ends (see AddContinuation); counts as observing it.
    template <class F>
    void AddCallback(F&& callback) {
        _observed = true;
        AddContinuation(TaskContinuation(new TaskCallbackOf<std::decay_t<F>>(std::forward<F>(callback))));
    }

    // Records a failure to be published later (a coroutine's failure is published when its
    // frame has finished).
    void StageFailure(std::exception_ptr failure) noexcept {
        _failure = std::move(failure);
        _staged = static_cast<uint8_t>(IsCancellation(_failure) ? TaskStatus::Canceled : TaskStatus::Faulted);
    }
    void StageSuccess() noexcept { _staged = kSucceeded; }

    // Ends the state with what was staged and runs the waiting parties. The caller keeps
    // the state alive for the length of the call.
    void Publish() noexcept {
        if (_listing == kListed) UntrackPending(*this);
        _status = _staged;
        if (_more) [[unlikely]] {
            PublishToAll();
            return;
        }
        // The one waiting party: nothing to set aside.
        _first.Run();
    }

    // Ends a state that the pending list does not hold (see ExemptFromPendingList) with
    // success, and runs the waiting parties; otherwise as Publish.
    // beforeOnlyFrame() is called right before the resumption when the only party is a
    // suspended coroutine.
    template <class F>
    void PublishUnlistedSuccess(F&& beforeOnlyFrame) noexcept {
        _status = _staged = kSucceeded;
        if (_more) [[unlikely]] {
            PublishToAll();
            return;
        }
        _first.Run(beforeOnlyFrame);
    }

    // The producer is gone: nothing will ever complete this state.
    void Abandon() noexcept {
        if (_status != kPending || _abandoned) return;
        AbandonPending();
    }

    // Throws the failure of an ended state; a pending one is an invalid operation.
    void ThrowIfNotSucceeded() {
        // Only a failure needs to be marked as seen.
        if (_status == kSucceeded) [[likely]] return;
        ThrowFailure();
    }

protected:
    // For states whose producer the engine itself drops at shutdown (frame waits): they need
    // no place in the shutdown's list of pending states.
    void ExemptFromPendingList() noexcept { _listing = kExempt; }

    // Whether one reference holds the state (its owner's alone).
    bool IsHeldOnce() const noexcept { return _refs == 1; }
    // Makes a state that nobody else holds, and that succeeded without a failure and with
    // all its parties run, pending again, to serve as a new task (kept objects of one kind
    // of frame wait).
    void ResetSucceededForReuse() noexcept {
        _status = kPending;
        _observed = false;
    }

private:
    static constexpr uint8_t kPending = static_cast<uint8_t>(TaskStatus::Pending);
    static constexpr uint8_t kSucceeded = static_cast<uint8_t>(TaskStatus::Succeeded);
    static constexpr uint8_t kFaulted = static_cast<uint8_t>(TaskStatus::Faulted);
    // Whether the state is on the list of pending states.
    static constexpr uint8_t kUnlisted = 0;
    static constexpr uint8_t kListed = 1;
    static constexpr uint8_t kExempt = 2;

    // Kept out of line: frames that may abandon their task (every coroutine) stay small.
    [[gnu::noinline]] void AbandonPending() noexcept {
        if (_listing == kListed) UntrackPending(*this);
        _abandoned = true;
        // The parties are destroyed here, the later ones first.
        auto first = std::move(_first);
        std::unique_ptr<std::vector<TaskContinuation>> more(std::exchange(_more, nullptr));
    }

    [[gnu::noinline]] void AddLaterContinuation(TaskContinuation&& continuation) {
        if (_status != kPending) {
            continuation.Run();
            return;
        }
        if (_abandoned) return;
        if (!_first) {
            _first = std::move(continuation);
            if (_listing == kUnlisted) TrackPending(*this);
            return;
        }
        if (!_more) _more = new std::vector<TaskContinuation>();
        _more->push_back(std::move(continuation));
    }

    [[gnu::noinline]] void DestroyUnusual() noexcept {
        if (_listing == kListed) UntrackPending(*this);
        // Nobody awaited, read or forgot a faulted task: its failure would vanish otherwise.
        if (_failure) ReportIfUnobserved();
        delete std::exchange(_more, nullptr);
    }

    [[gnu::noinline]] void AddLaterAwaiter(std::coroutine_handle<> awaiting) {
        // Dropping the party of an abandoned state destroys the frame, and with it maybe
        // the last handle to this state.
        StatePtr<TaskStateBase> keep(this);
        AddLaterContinuation(TaskContinuation(awaiting));
    }

    [[gnu::noinline]] void PublishToAll() noexcept {
        TaskContinuation first = std::move(_first);
        std::unique_ptr<std::vector<TaskContinuation>> more(std::exchange(_more, nullptr));
        first.Run();
        for (auto& continuation : *more) continuation.Run();
    }

    [[gnu::noinline]] void ThrowFailure() {
        _observed = true;
        if (_status == kPending) throw InvalidOperationException("The task has not completed yet.");
        if (_failure) std::rethrow_exception(_failure);
    }

    [[gnu::noinline]] void ReportIfUnobserved() noexcept {
        if (_status != kFaulted || _observed) return;
        try {
            Debug::LogException(_failure);
        } catch (...) {
        }
    }

    friend void TrackPending(TaskStateBase&) noexcept;
    friend void UntrackPending(TaskStateBase&) noexcept;
    friend void AbandonAllPendingTasks() noexcept;

    uint32_t _refs = 0;
    uint32_t _producers = 0;
    uint8_t _status = kPending;
    uint8_t _staged = kSucceeded;
    uint8_t _listing = kUnlisted;
    bool _observed = false;
    bool _abandoned = false;
    std::exception_ptr _failure;
    TaskContinuation _first;
    std::vector<TaskContinuation>* _more = nullptr;  // the parties after the first, in order
    TaskStateBase* _previousPending = nullptr;
    TaskStateBase* _nextPending = nullptr;
};

inline void TrackPending(TaskStateBase& state) noexcept {
    state._listing = TaskStateBase::kListed;
    state._previousPending = nullptr;
    state._nextPending = PendingTaskList::head;
    if (PendingTaskList::head) PendingTaskList::head->_previousPending = &state;
    PendingTaskList::head = &state;
    ++PendingTaskList::count;
    if (PendingTaskList::sweepGeneration != Runtime::Generation()) [[unlikely]] PendingTaskList::EnsureSweep();
}

inline void UntrackPending(TaskStateBase& state) noexcept {
    state._listing = TaskStateBase::kUnlisted;
    if (state._previousPending) {
        state._previousPending->_nextPending = state._nextPending;
    } else {
        PendingTaskList::head = state._nextPending;
    }
    if (state._nextPending) state._nextPending->_previousPending = state._previousPending;
    --PendingTaskList::count;
}

template <class T>
class TaskState : public TaskStateBase {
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
class TaskState<void> : public TaskStateBase {};

template <class T>
StatePtr<TaskState<T>> MakeState() {
    return StatePtr<TaskState<T>>(new TaskState<T>);  // every member has its initialiser: no zeroing pass
}

// Completes state (kept alive for the call) with value, or without one for a void state.
template <class T, class... U>
bool TrySetStateResult(TaskState<T>* state, U&&... value) {
    if (!state->IsPending()) return false;
    StatePtr<TaskState<T>> keep(state);
    if constexpr (std::is_void_v<T>) {
        static_assert(sizeof...(U) == 0);
        state->StageSuccess();
    } else {
        state->StageValue(std::forward<U>(value)...);
    }
    state->Publish();
    return true;
}

inline bool TrySetStateFailure(TaskStateBase* state, std::exception_ptr failure) {
    if (!state->IsPending()) return false;
    state->AddRef();
    state->StageFailure(std::move(failure));
    state->Publish();
    state->ReleaseRef();
    return true;
}

// The producer side of a state that no coroutine completes (combinators): its destruction
// abandons a state it did not complete.
template <class T>
class TaskSourceCore {
public:
    TaskSourceCore() : state(MakeState<T>()) { state->AddProducer(); }
    TaskSourceCore(const TaskSourceCore&) = delete;
    TaskSourceCore& operator=(const TaskSourceCore&) = delete;
    ~TaskSourceCore() { state->ReleaseProducer(); }

    template <class... U>
    bool TrySetResult(U&&... value) {
        return TrySetStateResult<T>(state.get(), std::forward<U>(value)...);
    }

    bool TrySetFailure(std::exception_ptr failure) { return TrySetStateFailure(state.get(), std::move(failure)); }

    StatePtr<TaskState<T>> state;
};

}  // namespace Engine::detail
