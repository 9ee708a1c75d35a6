#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Exception.h"
#include "Engine/Loop/FramePoint.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// A one-shot result that one side sets and another awaits by polling.
//
// MonoCompletion<> records only that something happened; MonoCompletion<T> also holds a
// result of type T (T's default until set). SetResult and Reset never fail and may be called
// any number of times; SetResult writes the result before the flag. The holder keeps no list
// of waiters and wakes nobody: each wait checks the holder once per occurrence of its frame
// point, so its continuation always runs in the frame loop. A SetResult undone by Reset
// before a waiter's next check is never seen; of two SetResult calls between two checks the
// waiter gets the later result. Any number of waits may run on one holder at once.
//
// A wait keeps the holder's state alive: destroying the holder while a wait runs leaves that
// wait checking the last state it saw.
template <class T = void>
class MonoCompletion {
public:
    MonoCompletion() : _state(std::make_shared<State>()) {}
    MonoCompletion(const MonoCompletion&) = delete;
    MonoCompletion& operator=(const MonoCompletion&) = delete;

    bool IsCompleted() const noexcept { return _state->isCompleted; }

    // The stored result; InvalidOperationException "MonoCompletion is not completed." while
    // the holder is not completed.
    T Result() const {
        if (!_state->isCompleted) throw Engine::InvalidOperationException("MonoCompletion is not completed.");
        return _state->result;
    }

    void SetResult(T result) {
        _state->result = std::move(result);
        _state->isCompleted = true;
    }

    void Reset() {
        _state->result = T{};
        _state->isCompleted = false;
    }

    // The stored result without any check (T's default when nothing has been set).
    T GetResultOrDefault() const { return _state->result; }
    // The stored result when completed, otherwise defaultValue.
    T GetResultOrDefault(T defaultValue) const { return _state->isCompleted ? _state->result : std::move(defaultValue); }

    // A token already cancelled: a task already cancelled with it (even when the holder is
    // completed). A completed holder: a task already complete with the result read now.
    // Otherwise a task that, at each later occurrence of point, fails with
    // OperationCanceledException when token is cancelled by then, or else ends with the
    // result when the holder is completed by then.
    Engine::Task<T> WaitAsync(Engine::CancellationToken token = {},
                              Engine::FramePoint point = Engine::FramePoint::Update) const {
        if (token.IsCancellationRequested()) return Engine::Task<T>::FromCanceled(token);
        if (_state->isCompleted) return Engine::Task<T>::FromResult(_state->result);
        return Poll(_state, std::move(token), point);
    }

private:
    struct State {
        T result{};
        bool isCompleted = false;
    };

    static Engine::Task<T> Poll(std::shared_ptr<State> state, Engine::CancellationToken token,
                                Engine::FramePoint point) {
        while (true) {
            co_await Engine::Yield(point);
            if (token.IsCancellationRequested()) throw Engine::OperationCanceledException(token);
            if (state->isCompleted) co_return state->result;
        }
    }

    std::shared_ptr<State> _state;
};

template <>
class MonoCompletion<void> {
public:
    MonoCompletion() : _state(std::make_shared<State>()) {}
    MonoCompletion(const MonoCompletion&) = delete;
    MonoCompletion& operator=(const MonoCompletion&) = delete;

    bool IsCompleted() const noexcept { return _state->isCompleted; }
    void SetResult() { _state->isCompleted = true; }
    void Reset() { _state->isCompleted = false; }

    // As MonoCompletion<T>::WaitAsync, without a result.
    Engine::Task<> WaitAsync(Engine::CancellationToken token = {},
                             Engine::FramePoint point = Engine::FramePoint::Update) const {
        if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
        if (_state->isCompleted) return Engine::Task<>::CompletedTask();
        return Poll(_state, std::move(token), point);
    }

private:
    struct State {
        bool isCompleted = false;
    };

    static Engine::Task<> Poll(std::shared_ptr<State> state, Engine::CancellationToken token,
                               Engine::FramePoint point) {
        while (true) {
            co_await Engine::Yield(point);
            if (token.IsCancellationRequested()) throw Engine::OperationCanceledException(token);
            if (state->isCompleted) co_return;
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace OrvantaGames::Core
