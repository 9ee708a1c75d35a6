#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "CoreModule/Scripts/Common/IStateMachine.h"
#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Tasks/CancellationToken.h"

namespace OrvantaGames::Core {

// Runs one state at a time out of a fixed set of states keyed by T (normally an enumeration).
//
// One key, the null key, has no state and means "no state runs". Change only requests a
// transition; the next Update applies it: the running state's end handlers run with the new
// key, its disposal scope is disposed and its token cancelled, CurrentKey is published (on
// every transition, a forced re-entry of the same key included), a new scope and token are
// made and the new state's begin handlers run with the previous key. Every Update then runs
// the current state's update handlers, so a state's begin handlers and its first update run
// in the same call. A Change made inside a handler is applied by the next Update.
//
// Handlers of one slot run in registration order; they accumulate and cannot be removed.
// A handler that throws ends the Update call with that failure. QuickChange and Release run
// a whole Update at once; called from inside a handler of the same machine they run a nested
// Update. Main thread only; no lock.
template <class T>
class StateMachine : public IStateMachineOf<T> {
public:
    using BeginHandler = std::function<void(T prevKey)>;
    using UpdateHandler = std::function<void(float deltaTime)>;
    using EndHandler = std::function<void(T nextKey)>;
    using KeyComparer = std::function<bool(const T&, const T&)>;

    // A machine over every value of the enumeration T.
    static std::unique_ptr<StateMachine> CreateFromEnum(T nullKey)
        requires Engine::HasEnumTraits<T>
    {
        return std::make_unique<StateMachine>(Engine::EnumTraits<T>::Values(), nullKey);
    }

    // One state per key, in order, except for the null key (which may appear among them).
    // A repeated key fails with ArgumentException. A missing comparer means operator==.
    StateMachine(const std::vector<T>& keys, T nullKey, KeyComparer keyComparer = nullptr)
        : _nullKey(nullKey),
          _currentKey(nullKey),
          _nextKey(nullKey),
          _keyComparer(keyComparer ? std::move(keyComparer) : KeyComparer([](const T& a, const T& b) { return a == b; })) {
        for (const T& key : keys) {
            if (_keyComparer(key, _nullKey)) continue;
            if (Find(key)) throw Engine::ArgumentException("An item with the same key has already been added.");
            _states.push_back(std::make_unique<State>(key));
        }
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    Engine::Rx::ReadOnlyReactiveProperty<T> CurrentKey() const override { return _currentKey.ToReadOnlyReactiveProperty(); }
    Engine::Rx::ReadOnlyReactiveProperty<T> NextKey() const override { return _nextKey.ToReadOnlyReactiveProperty(); }

    // The scope of the current state run; after the return to the null key, the disposed
    // scope of the last run (adding to it disposes the item at once).
    std::shared_ptr<SimpleDisposable> StateDisposables() const override { return _stateDisposables; }

    // The token of the current state run; already cancelled before the first state and after
    // the return to the null key.
    Engine::CancellationToken StateToken() override {
        return _stateCancellation ? _stateCancellation->Token() : Engine::CancellationToken::Canceled();
    }

    // Requests a transition to key (with force, even to the running key). An unregistered key
    // other than the null key is ignored, force included; only the last request before an
    // Update counts. NextKey publishes only a change of the requested key.
    void Change(T key, bool force = false) {
        State* state = nullptr;
        if (!_keyComparer(key, _nullKey)) {
            state = Find(key);
            if (!state) return;
        }
        _nextState = state;
        _nextKey.SetValue(key);
        _forceChange = force;
    }

    // Change, then Update with a frame time of 0.
    void QuickChange(T key, bool force = false) {
        Change(key, force);
        Update(0.0f);
    }

    void Update(float deltaTime) override {
        if (_forceChange || !_keyComparer(_nextKey.Value(), _currentKey.Value())) {
            _forceChange = false;
            const T prevKey = _currentKey.Value();
            State* nextState = _nextState;
            const T nextKey = _nextKey.Value();

            if (_currentState) _currentState->End(nextKey);
            if (_stateDisposables) _stateDisposables->Dispose();
            if (_stateCancellation) _stateCancellation->Dispose();
            _currentKey.SetValueAndForceNotify(nextKey);
            _currentState = nextState;
            if (_currentState) {
                _stateDisposables = std::make_shared<SimpleDisposable>();
                _stateCancellation = std::make_shared<SimpleCancellation>();
                _currentState->Begin(prevKey);
            }
        }
        if (_currentState) _currentState->Update(deltaTime);
    }

    // Ends the current state: Change to the null key, then Update with a frame time of 0.
    // The machine stays usable.
    void Release() override {
        Change(_nullKey, false);
        Update(0.0f);
    }

    // Add a handler to a key's list; ignored for an empty handler, the null key or an
    // unregistered key.
    void SetBeginFunc(T key, BeginHandler handler) {
        if (State* state = Registrable(key, static_cast<bool>(handler))) state->onBegin.push_back(std::move(handler));
    }
    void SetUpdateFunc(T key, UpdateHandler handler) {
        if (State* state = Registrable(key, static_cast<bool>(handler))) state->onUpdate.push_back(std::move(handler));
    }
    void SetEndFunc(T key, EndHandler handler) {
        if (State* state = Registrable(key, static_cast<bool>(handler))) state->onEnd.push_back(std::move(handler));
    }
    void SetFunc(T key, BeginHandler begin, UpdateHandler update, EndHandler end) {
        SetBeginFunc(key, std::move(begin));
        SetUpdateFunc(key, std::move(update));
        SetEndFunc(key, std::move(end));
    }

private:
    struct State {
        explicit State(T key) : Key(key) {}
        std::vector<BeginHandler> onBegin;
        std::vector<UpdateHandler> onUpdate;
        std::vector<EndHandler> onEnd;
        const T Key;

        // Each runs a snapshot of its list: a handler added meanwhile runs from the next call.
        void Begin(T prevKey) {
            if (onBegin.empty()) return;
            for (auto handlers = onBegin; auto& h : handlers) h(prevKey);
        }
        void Update(float deltaTime) {
            if (onUpdate.empty()) return;
            for (auto handlers = onUpdate; auto& h : handlers) h(deltaTime);
        }
        void End(T nextKey) {
            if (onEnd.empty()) return;
            for (auto handlers = onEnd; auto& h : handlers) h(nextKey);
        }
    };

    State* Find(const T& key) const {
        for (auto& state : _states) {
            if (_keyComparer(state->Key, key)) return state.get();
        }
        return nullptr;
    }
    State* Registrable(const T& key, bool hasHandler) const {
        if (!hasHandler || _keyComparer(key, _nullKey)) return nullptr;
        return Find(key);
    }

    std::vector<std::unique_ptr<State>> _states;
    const T _nullKey;
    Engine::Rx::ReactiveProperty<T> _currentKey;
    Engine::Rx::ReactiveProperty<T> _nextKey;
    State* _currentState = nullptr;
    State* _nextState = nullptr;
    bool _forceChange = false;
    std::shared_ptr<SimpleCancellation> _stateCancellation;
    KeyComparer _keyComparer;
    std::shared_ptr<SimpleDisposable> _stateDisposables;
};

}  // namespace OrvantaGames::Core
