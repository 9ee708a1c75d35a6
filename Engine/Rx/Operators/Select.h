/*
 * Turns each value into the selector's result and passes that on; failure and completion go
 * through as they are. A selector that throws ends the stream with its exception.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
template <class T, class R>
class SelectObserver final : public OperatorObserver<T, R> {
public:
    SelectObserver(std::shared_ptr<IObserver<R>> observer, std::function<R(const T&)> selector)
        : OperatorObserver<T, R>(std::move(observer)), _selector(std::move(selector)) {}

    void OnNext(const T& value) override {
        if (this->IsDisposed()) return;
        // The optional lets the result be built inside the try and delivered after it, without
        // needing a default constructor for R. Delivery stays outside so that an exception thrown
        // by the downstream observer is not taken for a failure of the selector.
        std::optional<R> result;
        try {
            result.emplace(_selector(value));
        } catch (...) {
            this->ForwardCurrentException();
            return;
        }
        this->ForwardOnNext(*result);
    }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { this->ForwardOnCompleted(); }

private:
    std::function<R(const T&)> _selector;
};
}  // namespace detail

template <class T>
template <class F>
Observable<detail::SelectResultT<F, T>> Observable<T>::Select(F selector) const {
    using R = detail::SelectResultT<F, T>;
    // Erases the type F, so SelectObserver depends only on T and R. Each observer receives its own
    // copy of this function.
    std::function<R(const T&)> function(std::move(selector));
    return detail::MakeObservable<R>([source = *this, function = std::move(function)](std::shared_ptr<IObserver<R>> observer) {
        return detail::SubscribeOperator(source, std::make_shared<detail::SelectObserver<T, R>>(std::move(observer), function));
    });
}

}  // namespace Engine::Rx
