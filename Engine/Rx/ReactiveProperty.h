#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Disposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ValueEquality.h"
#include "Engine/Rx/detail/ObserverList.h"
#include "Engine/Rx/detail/Terminal.h"

namespace Engine::Rx {

namespace detail {
template <class T>
class PropertyState final : public IObservable<T>, public std::enable_shared_from_this<PropertyState<T>> {
public:
    explicit PropertyState(T value) : _value(std::move(value)) {}
    static std::shared_ptr<PropertyState> Make(T value) {
        return ObserverList<T>::MakeOwner(&PropertyState::_observers, std::move(value));
    }

    Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) override {
        if (_disposed) {
            observer->OnCompleted();
            return Disposable::Empty();
        }
        // The replay may drop the last handle of the property.
        auto self = this->shared_from_this();
        auto entry = _observers.Add(observer);
        try {
            observer->OnNext(_value);
        } catch (...) {
            _observers.Remove(entry);
            throw;
        }
        return ObserverList<T>::Remover(self, &PropertyState::_observers, entry);
    }

    const T& Value() const noexcept { return _value; }

    [[gnu::always_inline]] void Set(T value, bool force) {
        if (_disposed) [[unlikely]] return;
        if (!force && SameValue(_value, value)) return;
        _value = std::move(value);
        // The observers get a copy: a nested set during the delivery changes _value.
        _observers.OnNextCopy(this, _value);
    }

    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        DeliverTerminal<T>(_observers.TakeAll(), nullptr);
    }
    void Release() {
        _disposed = true;
        _observers.Release();
    }

    bool HasObservers() const noexcept { return !_observers.Empty(); }
    bool IsDisposed() const noexcept { return _disposed; }

private:
    T _value;
    ObserverList<T> _observers;
    bool _disposed = false;
};
}  // namespace detail

// A read-only view of a ReactiveProperty: its current value, and the stream that delivers
// that value to each new subscriber at once, inside Subscribe, then every change. A handle:
// copies share the property's state and stay valid after the property is gone.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    const T& Value() const noexcept { return _state->Value(); }
    bool HasObservers() const noexcept { return _state->HasObservers(); }
    bool IsDisposed() const noexcept { return _state->IsDisposed(); }

protected:
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyState<T>> state)
        : Observable<T>(state), _state(std::move(state)) {}

    std::shared_ptr<detail::PropertyState<T>> _state;

    template <class>
    friend class ReactiveProperty;
};

// A value that publishes its changes.
//
// Subscribing delivers the current value at once, inside Subscribe, then each change (when
// that first delivery throws, the subscription is dropped and the failure propagates).
// SetValue publishes only a change (SameValue: == for values, identity for Engine::Ref
// handles and pointers); SetValueAndForceNotify always publishes. Delivery follows the rules
// of Subject: synchronous, in subscription order, over a snapshot of the observers; a nested
// set from a handler is delivered at once, depth first.
//
// Dispose completes every subscriber; afterwards a set is ignored and a new subscriber gets
// the completion at once (Value() keeps the last value). Destruction drops the observers
// without notifying them. Views made by ToReadOnlyReactiveProperty (or by conversion) share
// the state.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initialValue)
        : ReadOnlyReactiveProperty<T>(detail::PropertyState<T>::Make(std::move(initialValue))) {}
    ~ReactiveProperty() {
        if (this->_state) this->_state->Release();
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    // A moved-from property may only be destroyed or assigned to.
    ReactiveProperty(ReactiveProperty&& other) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&& other) noexcept {
        if (this != &other) {
            if (this->_state) this->_state->Release();
            ReadOnlyReactiveProperty<T>::operator=(std::move(other));
        }
        return *this;
    }

    void SetValue(T value) const { this->_state->Set(std::move(value), false); }
    void SetValueAndForceNotify(T value) const { this->_state->Set(std::move(value), true); }
    void Dispose() const { this->_state->Dispose(); }

    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty() const { return ReadOnlyReactiveProperty<T>(this->_state); }
};

}  // namespace Engine::Rx
