/*
 * Delivers the first value, or the first one a predicate accepts, and then completes; a source
 * that completes without such a value gives the NoElementsError failure instead. Both overloads go
 * through MakeFirst, where an empty predicate means that any value will do.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/NoElements.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
template <class T>
class FirstObserver final : public OperatorObserver<T> {
public:
    FirstObserver(std::shared_ptr<IObserver<T>> observer, std::function<bool(const T&)> predicate)
        : OperatorObserver<T>(std::move(observer)), _predicate(std::move(predicate)) {}

    // Once a value is let through nothing more passes, also from inside its delivery.
    void OnNext(const T& value) override {
        if (this->IsDisposed() || _delivered) return;
        if (_predicate) {
            bool passes = false;
            try {
                passes = _predicate(value);
            } catch (...) {
                this->ForwardCurrentException();
                return;
            }
            if (!passes) return;
        }
        // Set before delivery because the observer isn't stopped until ForwardOnCompleted: a
        // source that emits or completes from inside ForwardOnNext would otherwise get a second
        // value or a NoElementsError through.
        _delivered = true;
        this->ForwardOnNext(value);
        // Also releases the upstream subscription; does nothing when the subscriber disposed
        // during the delivery.
        this->ForwardOnCompleted();
    }
    void OnError(std::exception_ptr error) override {
        if (!_delivered) this->ForwardOnError(std::move(error));
    }
    void OnCompleted() override {
        // With the values 3 and 5 and a predicate for even numbers, _delivered is still false
        // here, so completion turns into a failure.
        if (!_delivered) this->ForwardOnError(NoElementsError());
    }

private:
    bool _delivered = false;
    std::function<bool(const T&)> _predicate;
};

template <class T>
Observable<T> MakeFirst(const Observable<T>& source, std::function<bool(const T&)> predicate) {
    return MakeObservable<T>([source, predicate = std::move(predicate)](std::shared_ptr<IObserver<T>> observer) {
        return SubscribeOperator(source, std::make_shared<FirstObserver<T>>(std::move(observer), predicate));
    });
}
}  // namespace detail

template <class T>
Observable<T> Observable<T>::First() const {
    return detail::MakeFirst<T>(*this, nullptr);
}

template <class T>
Observable<T> Observable<T>::First(std::function<bool(const T&)> predicate) const {
    // Checked when the operator is built, since an empty function reaching MakeFirst would
    // silently mean no filter.
    if (!predicate) throw ArgumentNullException("predicate");
    return detail::MakeFirst<T>(*this, std::move(predicate));
}

}  // namespace Engine::Rx
