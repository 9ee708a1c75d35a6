/*
 * Maps each source value to an inner stream and passes on the values of all running inner streams
 * as they come. SelectManyObserver listens to the source and makes a SelectManyInnerObserver for
 * each inner stream, which reports back to it. A shared count of running streams decides when the
 * result completes, while the first failure from any of them ends everything.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
template <class T, class U>
class SelectManyObserver final : public OperatorObserver<T, U>,
                                 public std::enable_shared_from_this<SelectManyObserver<T, U>> {
public:
    SelectManyObserver(std::shared_ptr<IObserver<U>> observer, std::function<Observable<U>(const T&)> selector)
        : OperatorObserver<T, U>(std::move(observer)), _selector(std::move(selector)) {}

    // The base class calls this virtual method after a failure or a completion too, so the inner
    // subscriptions end in those cases as well as on an explicit dispose.
    void Dispose() override {
        OperatorObserver<T, U>::Dispose();
        _inner.Dispose();
    }

    void OnNext(const T& value) override;
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { Finished(); }

    void InnerNext(const U& value) { this->ForwardOnNext(value); }
    void InnerError(std::exception_ptr error) { this->ForwardOnError(std::move(error)); }
    // The subscription is empty when the inner stream completed during its own Subscribe call;
    // nothing was added to _inner then, so there is nothing to remove.
    void InnerCompleted(const Disposable& subscription) {
        if (subscription) _inner.Remove(subscription);
        Finished();
    }

private:
    void Finished() {
        if (--_active == 0) this->ForwardOnCompleted();
    }

    std::function<Observable<U>(const T&)> _selector;
    CompositeDisposable _inner;
    // With two inner streams running it is 3; the source's completion makes it 2, and the inner
    // completions take it to 1 and 0, where the result completes.
    int32_t _active = 1;  // the source, plus each running inner stream
};

template <class T, class U>
class SelectManyInnerObserver final : public IObserver<U> {
public:
    explicit SelectManyInnerObserver(std::shared_ptr<SelectManyObserver<T, U>> parent) : _parent(std::move(parent)) {}

    void OnNext(const U& value) override { _parent->InnerNext(value); }
    void OnError(std::exception_ptr error) override { _parent->InnerError(std::move(error)); }
    void OnCompleted() override {
        // A repeated completion would lower the parent's _active twice for one stream and could
        // complete the result too early.
        if (_done) return;
        _done = true;
        _parent->InnerCompleted(_subscription);
    }

    bool Done() const noexcept { return _done; }
    void SetSubscription(Disposable subscription) { _subscription = std::move(subscription); }

private:
    // Keeps the parent alive for as long as the inner stream holds this observer.
    std::shared_ptr<SelectManyObserver<T, U>> _parent;
    Disposable _subscription;
    bool _done = false;
};

template <class T, class U>
void SelectManyObserver<T, U>::OnNext(const T& value) {
    if (this->IsDisposed()) return;
    Observable<U> inner;
    try {
        inner = _selector(value);
        // Thrown inside the try so that an empty Observable takes the same failure path as a
        // selector that throws.
        if (!inner) throw NullReferenceException("SelectMany's selector gave an empty Observable.");
    } catch (...) {
        this->ForwardCurrentException();
        return;
    }
    // Counted before subscribing, because the inner stream may complete inside Subscribe; its
    // decrement would otherwise take the count from 1 to 0 while the source is still running.
    ++_active;
    auto innerObserver = std::make_shared<SelectManyInnerObserver<T, U>>(this->shared_from_this());
    Disposable subscription = inner.Subscribe(innerObserver);
    if (innerObserver->Done()) return;  // completed during its subscription
    // Lets InnerCompleted find this subscription in _inner later, so finished streams don't pile
    // up there.
    innerObserver->SetSubscription(subscription);
    _inner.Add(std::move(subscription));
}
}  // namespace detail

template <class T>
template <class F>
Observable<detail::SelectManyResultT<F, T>> Observable<T>::SelectMany(F selector) const {
    using U = detail::SelectManyResultT<F, T>;
    std::function<Observable<U>(const T&)> function(std::move(selector));
    return detail::MakeObservable<U>([source = *this, function = std::move(function)](std::shared_ptr<IObserver<U>> observer) {
        return detail::SubscribeOperator(source,
                                         std::make_shared<detail::SelectManyObserver<T, U>>(std::move(observer), function));
    });
}

}  // namespace Engine::Rx
