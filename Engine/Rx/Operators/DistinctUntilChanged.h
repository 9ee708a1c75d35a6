/*
 * Passes a value on only when SameValue finds it different from the value before it, and lets
 * failure and completion through. The remembered value lives in the observer made for one
 * subscription, so subscribers don't affect each other's comparisons.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/ValueEquality.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
template <class T>
class DistinctUntilChangedObserver final : public OperatorObserver<T> {
public:
    explicit DistinctUntilChangedObserver(std::shared_ptr<IObserver<T>> observer)
        : OperatorObserver<T>(std::move(observer)) {}

    void OnNext(const T& value) override {
        if (this->IsDisposed()) return;
        // Only the directly preceding value counts: 1, 1, 2, 1 gives 1, 2, 1. The first value
        // passes without a comparison.
        if (_last && SameValue(*_last, value)) return;
        // Stored before delivery, so a value emitted from inside ForwardOnNext is compared with
        // this one, not with an older one.
        _last = value;
        this->ForwardOnNext(value);
    }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { this->ForwardOnCompleted(); }

private:
    std::optional<T> _last;
};
}  // namespace detail

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    return detail::MakeObservable<T>([source = *this](std::shared_ptr<IObserver<T>> observer) {
        return detail::SubscribeOperator(source,
                                         std::make_shared<detail::DistinctUntilChangedObserver<T>>(std::move(observer)));
    });
}

}  // namespace Engine::Rx
