#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "CoreModule/Scripts/Task/MonoCompletion.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/Event.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Loop/FramePoint.h"
#include "Engine/Rx/CancellationDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

class TaskSequencerExtensions;

namespace detail {
// The result slot of a sequencer: nothing for the plain form, a TResult for the generic one.
template <class TResult>
struct SequencerResult {
    TResult value{};
};
template <>
struct SequencerResult<void> {};

template <class TResult>
struct ExitEvent {
    using Type = Engine::Event<const TResult&>;
};
template <>
struct ExitEvent<void> {
    using Type = Engine::Event<>;
};
}  // namespace detail

// A flow of asynchronous steps in an indexed list, in which each step chooses its successor.
//
// TaskSequencer<> is the plain form; TaskSequencer<TResult> hands a result to its exit
// event. A sequencer is a handle: copies refer to the same flow (FromStepsOf makes a new flow
// over the same steps).
//
// A step receives its own token, the sequencer and the index of the step before it (-1 for
// the first), and moves the flow on with Next. Starting a step cancels the token of the one
// before it; a step that calls Next starts its successor inside that call and finds its own
// token cancelled when the call returns. The step runs synchronously up to its first wait.
// An index outside the list, Exit or Dispose ends the flow and raises the exit event once;
// an ended flow stays ended and every operation on it does nothing.
//
// A step whose task fails with anything but a cancellation ends the flow (the exit event
// is raised) and its failure goes to the ExecuteAsync awaiting the flow, or, when none
// awaits it, to the engine's exception channel. Such a failure after the flow has ended
// goes to the exception channel. Main thread only; no lock.
template <class TResult = void>
class TaskSequencer {
public:
    using StateTask = std::function<Engine::Task<>(Engine::CancellationToken cancellationToken,
                                                   TaskSequencer sequencer, int32_t prevIndex)>;
    using ExitEvent = typename detail::ExitEvent<TResult>::Type;

    explicit TaskSequencer(std::vector<StateTask> stateTasks)
        : _state(std::make_shared<State>(std::make_shared<const std::vector<StateTask>>(std::move(stateTasks)))) {}
    TaskSequencer(std::initializer_list<StateTask> stateTasks) : TaskSequencer(std::vector<StateTask>(stateTasks)) {}

    // A new, idle flow over other's steps (the steps themselves are shared).
    static TaskSequencer FromStepsOf(const TaskSequencer& other) {
        return TaskSequencer(std::vector<StateTask>(*other._state->stateTasks));
    }

    // Raised once, when the flow ends (with the exit result for the generic form).
    ExitEvent& onExit() const { return _state->onExit; }

    // Ended flow: nothing. Otherwise the current index becomes -1 and Next(index) runs.
    void Execute(int32_t index = 0) const {
        if (_state->isDisposed) return;
        _state->currentIndex = -1;
        Next(index);
    }

    // Starts step index, or ends the flow when index is outside the list (the generic form
    // through Exit with TResult's default).
    void Next(int32_t index) const {
        auto state = _state;
        if (state->isDisposed) return;
        if (index < 0 || static_cast<std::size_t>(index) >= state->stateTasks->size()) {
            if constexpr (std::is_void_v<TResult>) Dispose();
            else Exit(TResult{});
            return;
        }
        if (state->stateCancellation) state->stateCancellation->Dispose();
        // A cancellation callback of the previous step may have ended the flow.
        if (state->isDisposed) return;
        state->stateCancellation.emplace();
        const int32_t prevIndex = state->currentIndex;
        state->currentIndex = index;
        Engine::CancellationToken token = state->stateCancellation->Token();
        const StateTask& step = (*state->stateTasks)[static_cast<std::size_t>(index)];
        Engine::Task<> task;
        try {
            task = step(token, *this, prevIndex);
        } catch (...) {
            task = Engine::Task<>::FromException(std::current_exception());
        }
        std::weak_ptr<State> weak = state;
        task.ContinueWith([weak](const Engine::Task<>& ended) {
            if (!ended.IsFaulted()) return;
            std::exception_ptr failure;
            try {
                ended.GetResult();
            } catch (...) {
                failure = std::current_exception();
            }
            OnStepFailed(weak.lock(), failure);
        });
    }

    // Ended flow: nothing. Otherwise ends the flow; the generic form first stores result.
    void Exit() const
        requires std::is_void_v<TResult>
    {
        Dispose();
    }
    template <class U = TResult>
        requires(!std::is_void_v<U>)
    void Exit(std::type_identity_t<U> result = U{}) const {
        if (_state->isDisposed) return;
        _state->result.value = std::move(result);
        Dispose();
    }

    // Ends the flow: the running step's token is cancelled, then the exit event is raised.
    void Dispose() const {
        auto state = _state;
        if (state->isDisposed) return;
        state->isDisposed = true;
        if (state->stateCancellation) {
            auto cancellation = std::move(*state->stateCancellation);
            state->stateCancellation.reset();
            cancellation.Dispose();
        }
        if constexpr (std::is_void_v<TResult>) state->onExit.Invoke();
        else state->onExit.Invoke(state->result.value);
    }

    friend bool operator==(const TaskSequencer& a, const TaskSequencer& b) noexcept { return a._state == b._state; }

private:
    friend class TaskSequencerExtensions;

    struct State {
        explicit State(std::shared_ptr<const std::vector<StateTask>> tasks) : stateTasks(std::move(tasks)) {}
        ExitEvent onExit;
        std::shared_ptr<const std::vector<StateTask>> stateTasks;
        int32_t currentIndex = -1;
        std::optional<Engine::Rx::CancellationDisposable> stateCancellation;
        [[no_unique_address]] detail::SequencerResult<TResult> result;
        bool isDisposed = false;
        // Set while an ExecuteAsync awaits the flow; a step failure then goes to it.
        int32_t awaiting = 0;
        std::exception_ptr failure;
    };

    static void OnStepFailed(const std::shared_ptr<State>& state, std::exception_ptr failure) {
        if (!state || state->isDisposed) {
            Engine::Debug::LogException(failure);
            return;
        }
        state->failure = failure;
        if (state->awaiting == 0) Engine::Debug::LogException(failure);
        TaskSequencer(state).Dispose();
    }

    explicit TaskSequencer(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

// Awaiting a sequencer's flow.
class TaskSequencerExtensions {
public:
    TaskSequencerExtensions() = delete;

    // A token already cancelled: a task already cancelled. A flow that has already ended: a
    // task already complete (with the stored exit result), or already failed with the failure
    // of the step that ended it. Otherwise runs Execute(index) and
    // gives a task that ends at the first update point after the flow has ended (at once when
    // it ends inside Execute), with the exit result for the generic form. Cancelling token
    // ends the flow and fails the task with OperationCanceledException; a step failure that
    // ends the flow fails the task with that failure. The token registration is disposed when
    // the run ends.
    template <class TResult>
    static Engine::Task<TResult> ExecuteAsync(TaskSequencer<TResult> sequencer, Engine::CancellationToken token,
                                              int32_t index = 0) {
        if (token.IsCancellationRequested()) return Engine::Task<TResult>::FromCanceled(token);
        if (sequencer._state->isDisposed) {
            if (sequencer._state->failure) return Engine::Task<TResult>::FromException(sequencer._state->failure);
            if constexpr (std::is_void_v<TResult>) return Engine::Task<>::CompletedTask();
            else return Engine::Task<TResult>::FromResult(sequencer._state->result.value);
        }
        return Run(std::move(sequencer), std::move(token), index);
    }

private:
    // Undoes what a run arranged, also when its frame is dropped unfinished.
    template <class TResult>
    struct RunGuard {
        explicit RunGuard(std::shared_ptr<typename TaskSequencer<TResult>::State> s) : state(std::move(s)) {
            ++state->awaiting;
        }
        std::shared_ptr<typename TaskSequencer<TResult>::State> state;
        Engine::CancellationTokenRegistration registration;
        Engine::Disposable exitSubscription;
        RunGuard(const RunGuard&) = delete;
        RunGuard& operator=(const RunGuard&) = delete;
        ~RunGuard() {
            registration.Dispose();
            exitSubscription.Dispose();
            --state->awaiting;
        }
    };

    template <class TResult>
    static Engine::Task<TResult> Run(TaskSequencer<TResult> sequencer, Engine::CancellationToken token, int32_t index) {
        auto completion = std::make_shared<MonoCompletion<TResult>>();
        std::exception_ptr failure;
        [[maybe_unused]] detail::SequencerResult<TResult> result;
        {
            RunGuard<TResult> guard(sequencer._state);
            guard.registration = token.Register([sequencer] { sequencer.Dispose(); });
            if constexpr (std::is_void_v<TResult>) {
                guard.exitSubscription = sequencer.onExit().Subscribe([completion] { completion->SetResult(); });
                sequencer.Execute(index);
                co_await completion->WaitAsync(token, Engine::FramePoint::Update);
            } else {
                guard.exitSubscription =
                    sequencer.onExit().Subscribe([completion](const TResult& value) { completion->SetResult(value); });
                sequencer.Execute(index);
                result.value = co_await completion->WaitAsync(token, Engine::FramePoint::Update);
            }
            failure = sequencer._state->failure;
        }
        if (failure) std::rethrow_exception(failure);
        if constexpr (!std::is_void_v<TResult>) co_return std::move(result.value);
    }
};

}  // namespace OrvantaGames::Core
