/*
 * Mirrors a source stream until a second stream, other, delivers a value, which completes the
 * result. One observer listens to the source; a second listens to other and passes its signals to
 * the first, so both streams end the result through the same object. An error from either stream
 * is forwarded as the result's error.
 */
#pragma once

#include <memory>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"
#include "Engine/Rx/detail/WeakDisposable.h"

namespace Engine::Rx {

namespace detail {
template <class T>
class TakeUntilObserver final : public OperatorObserver<T> {
public:
    explicit TakeUntilObserver(std::shared_ptr<IObserver<T>> observer) : OperatorObserver<T>(std::move(observer)) {}

    // The base class has no access to _other, so the subscription to other is dropped here;
    // otherwise other could go on holding its observer, and through it this object.
    void Dispose() override {
        OperatorObserver<T>::Dispose();
        _other.Dispose();
    }
    // Runs after other's Subscribe has returned, when other may already have ended the stream.
    void SetOther(Disposable subscription) { _other.Set(std::move(subscription)); }

    void OnNext(const T& value) override { this->ForwardOnNext(value); }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { this->ForwardOnCompleted(); }

    void OtherNext() { this->ForwardOnCompleted(); }
    void OtherError(std::exception_ptr error) { this->ForwardOnError(std::move(error)); }

private:
    SingleAssignmentDisposable _other;
};

template <class T, class U>
class TakeUntilOtherObserver final : public IObserver<U> {
public:
    explicit TakeUntilOtherObserver(std::shared_ptr<TakeUntilObserver<T>> parent) : _parent(std::move(parent)) {}
    void OnNext(const U&) override { _parent->OtherNext(); }
    void OnError(std::exception_ptr error) override { _parent->OtherError(std::move(error)); }
    // When other completes without a value, the result simply goes on mirroring the source.
    void OnCompleted() override {}

private:
    std::shared_ptr<TakeUntilObserver<T>> _parent;
};
}  // namespace detail

// other is subscribed first: when it delivers a value during its subscription, the stream
// completes without subscribing to the source.
template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(Observable<U> other) const {
    // Checked when the operator is applied, not at the first subscription.
    if (!other) throw ArgumentNullException("other");
    return detail::MakeObservable<T>([source = *this, other = std::move(other)](std::shared_ptr<IObserver<T>> observer) {
        auto parent = std::make_shared<detail::TakeUntilObserver<T>>(std::move(observer));
        parent->SetOther(other.Subscribe(std::make_shared<detail::TakeUntilOtherObserver<T, U>>(parent)));
        if (parent->IsDisposed()) return Disposable::Empty();
        return detail::SubscribeOperator(source, parent);
    });
}

}  // namespace Engine::Rx
