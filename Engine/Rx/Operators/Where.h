/*
 * Passes on the values for which the predicate returns true, in their order, and drops the rest:
 * with x > 2, the values 1, 3, 2, 5 give 3, 5. A predicate that throws does not throw into the
 * source; its exception goes to ForwardCurrentException.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
template <class T>
class WhereObserver final : public OperatorObserver<T> {
public:
    WhereObserver(std::shared_ptr<IObserver<T>> observer, std::function<bool(const T&)> predicate)
        : OperatorObserver<T>(std::move(observer)), _predicate(std::move(predicate)) {}

    void OnNext(const T& value) override {
        if (this->IsDisposed()) return;
        bool passes = false;
        // Only the predicate is guarded: an exception thrown while the value is forwarded below is
        // not caught here.
        try {
            passes = _predicate(value);
        } catch (...) {
            this->ForwardCurrentException();
            return;
        }
        if (passes) this->ForwardOnNext(value);
    }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { this->ForwardOnCompleted(); }

private:
    std::function<bool(const T&)> _predicate;
};
}  // namespace detail

template <class T>
Observable<T> Observable<T>::Where(std::function<bool(const T&)> predicate) const {
    if (!predicate) throw ArgumentNullException("predicate");
    return detail::MakeObservable<T>([source = *this, predicate = std::move(predicate)](std::shared_ptr<IObserver<T>> observer) {
        // Each subscription copies the predicate, so state it holds by value is not shared between
        // subscribers.
        return detail::SubscribeOperator(source, std::make_shared<detail::WhereObserver<T>>(std::move(observer), predicate));
    });
}

}  // namespace Engine::Rx
