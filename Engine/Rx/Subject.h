#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Core/Disposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/detail/ObserverList.h"
#include "Engine/Rx/detail/Terminal.h"

namespace Engine::Rx {

namespace detail {
template <class T>
class SubjectState final : public IObservable<T>, public IObserver<T>, public std::enable_shared_from_this<SubjectState<T>> {
public:
    static std::shared_ptr<SubjectState> Make() { return ObserverList<T>::MakeOwner(&SubjectState::_observers); }

    Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) override {
        if (_disposed) return Disposable::Empty();
        if (_stopped) {
            if (_error) observer->OnError(_error);
            else observer->OnCompleted();
            return Disposable::Empty();
        }
        auto entry = _observers.Add(std::move(observer));
        return ObserverList<T>::Remover(this->shared_from_this(), &SubjectState::_observers, entry);
    }

    // A stopped or disposed subject has no observers left, so the list alone decides.
    [[gnu::always_inline]] void OnNext(const T& value) override { _observers.OnNext(this, value); }
    void OnError(std::exception_ptr error) override {
        if (_stopped || _disposed) return;
        if (!error) throw ArgumentNullException("error");
        _stopped = true;
        _error = error;
        DeliverTerminal<T>(_observers.TakeAll(), error);
    }
    void OnCompleted() override {
        if (_stopped || _disposed) return;
        _stopped = true;
        DeliverTerminal<T>(_observers.TakeAll(), nullptr);
    }
    void Dispose() {
        _disposed = true;
        _observers.Release();
    }

    bool HasObservers() const noexcept { return !_observers.Empty(); }
    bool IsStopped() const noexcept { return _stopped; }
    bool IsDisposed() const noexcept { return _disposed; }

private:
    ObserverList<T> _observers;
    std::exception_ptr _error;
    bool _stopped = false;
    bool _disposed = false;
};
}  // namespace detail

// A hot stream fed by hand: OnNext delivers synchronously, inside the call, to the observers
// in subscription order, each value only to those subscribed at that moment.
//
// Re-entrancy: a delivery walks a snapshot of the observers taken when it starts, so an
// observer added during it hears only later values and one removed during it (not yet
// reached) is skipped. A nested OnNext from a handler is delivered at once, depth first. A
// handler may dispose its own subscription, another one, or the subject.
//
// A failure thrown by an observer stops that OnNext and propagates to its caller. OnError and
// OnCompleted reach every observer even when one throws (the first failure is then rethrown);
// afterwards the subject is stopped: later values are ignored and a new subscriber gets the
// same failure or completion at once, inside Subscribe.
//
// Dispose (and destruction) drops every observer without notifying it; afterwards every call
// is ignored and a new subscriber hears nothing. The subject converts to Observable<T> (all
// operators are available on it directly); those views share the subject's state.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(detail::SubjectState<T>::Make()) {}
    ~Subject() {
        if (_state) _state->Dispose();
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    // A moved-from subject may only be destroyed or assigned to.
    Subject(Subject&& other) noexcept : Observable<T>(std::move(other)), _state(std::move(other._state)) {}
    Subject& operator=(Subject&& other) noexcept {
        if (this != &other) {
            if (_state) _state->Dispose();
            Observable<T>::operator=(std::move(other));
            _state = std::move(other._state);
        }
        return *this;
    }

    void OnNext(const T& value) const { _state->OnNext(value); }
    void OnError(std::exception_ptr error) const { _state->OnError(std::move(error)); }
    void OnCompleted() const { _state->OnCompleted(); }
    void Dispose() const { _state->Dispose(); }

    bool HasObservers() const noexcept { return _state->HasObservers(); }
    bool IsDisposed() const noexcept { return _state->IsDisposed(); }

    // The subject as an observer, to feed it from another stream.
    std::shared_ptr<IObserver<T>> AsObserver() const { return _state; }

private:
    explicit Subject(std::shared_ptr<detail::SubjectState<T>> state) : Observable<T>(state), _state(std::move(state)) {}

    std::shared_ptr<detail::SubjectState<T>> _state;
};

}  // namespace Engine::Rx
