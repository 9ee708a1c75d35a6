/*
 * Passes on the first count values of a stream, then completes it. Each subscription makes its own
 * observer, so the countdown starts afresh for every subscriber. A count of zero or less completes
 * the subscriber inside Subscribe, and the source is not subscribed to.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
template <class T>
class TakeObserver final : public OperatorObserver<T> {
public:
    TakeObserver(std::shared_ptr<IObserver<T>> observer, int32_t count)
        : OperatorObserver<T>(std::move(observer)), _remaining(count) {}

    // After the last value has been let through nothing more passes, also values emitted from
    // inside that value's delivery.
    void OnNext(const T& value) override {
        if (this->IsDisposed() || _remaining <= 0) return;
        // Counted before forwarding: with one left, a handler that makes the source emit again
        // finds 0 in the check above.
        --_remaining;
        this->ForwardOnNext(value);
        // With count 2, the completion follows the second value directly, without waiting for a
        // third.
        if (_remaining <= 0) this->ForwardOnCompleted();
    }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { this->ForwardOnCompleted(); }

private:
    int32_t _remaining;
};
}  // namespace detail

template <class T>
Observable<T> Observable<T>::Take(int32_t count) const {
    if (count <= 0) {
        return detail::MakeObservable<T>([](std::shared_ptr<IObserver<T>> observer) {
            observer->OnCompleted();
            return Disposable::Empty();
        });
    }
    return detail::MakeObservable<T>([source = *this, count](std::shared_ptr<IObserver<T>> observer) {
        return detail::SubscribeOperator(source, std::make_shared<detail::TakeObserver<T>>(std::move(observer), count));
    });
}

}  // namespace Engine::Rx
