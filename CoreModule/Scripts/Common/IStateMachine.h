#pragma once

#include <memory>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Tasks/CancellationToken.h"

namespace OrvantaGames::Core {

// A state machine seen without its key type: the current state run's scope and token, the
// per-frame advance and the return to no state.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    // The disposal scope of the current state run (none before the first state).
    virtual std::shared_ptr<SimpleDisposable> StateDisposables() const = 0;
    // The token of the current state run (already cancelled when no state runs).
    virtual Engine::CancellationToken StateToken() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Release() = 0;
};

// The current and the requested key of a state machine, as read-only reactive values.
template <class T>
class IReadOnlyStateMachineKey {
public:
    virtual ~IReadOnlyStateMachineKey() = default;
    virtual Engine::Rx::ReadOnlyReactiveProperty<T> CurrentKey() const = 0;
    virtual Engine::Rx::ReadOnlyReactiveProperty<T> NextKey() const = 0;
};

// A state machine keyed by T: both views above. ("Of" marks the keyed form of IStateMachine.)
template <class T>
class IStateMachineOf : public IStateMachine, public IReadOnlyStateMachineKey<T> {};

}  // namespace OrvantaGames::Core
