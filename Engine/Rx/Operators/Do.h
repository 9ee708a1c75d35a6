/*
 * Lets a stream's events trigger optional handlers on their way downstream. Do packs the three
 * functions into one constant tuple, which the DoObserver of each subscription shares, while the
 * stopped state stays separate in each observer's OperatorObserver base. An event first meets the
 * check for detachment, then its handler if there is one, and is then forwarded.
 */
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
// Runs the side effects, then passes each event on. A side effect that throws turns into the
// stream's failure (for a failure, the new one replaces it).
template <class T>
class DoObserver final : public OperatorObserver<T> {
public:
    using Handlers = std::shared_ptr<const std::tuple<std::function<void(const T&)>, std::function<void(std::exception_ptr)>,
                                                      std::function<void()>>>;

    DoObserver(std::shared_ptr<IObserver<T>> observer, Handlers handlers)
        : OperatorObserver<T>(std::move(observer)), _handlers(std::move(handlers)) {}

    void OnNext(const T& value) override {
        // ForwardOnNext guards only the downstream side; without this check the handler would
        // still run for values that arrive after detachment.
        if (this->IsDisposed()) return;
        if (const auto& onNext = std::get<0>(*_handlers)) {
            try {
                onNext(value);
            } catch (...) {
                // ForwardOnError marks the observer stopped and releases upstream, so the value
                // whose handler threw is not delivered and later events end at the IsDisposed
                // check.
                this->ForwardCurrentException();
                return;
            }
        }
        this->ForwardOnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (this->IsDisposed()) return;
        if (const auto& onError = std::get<1>(*_handlers)) {
            try {
                onError(error);
            } catch (...) {
                this->ForwardCurrentException();
                return;
            }
        }
        // Does nothing if the handler disposed this observer, because ForwardOnError tests the
        // stopped flag again.
        this->ForwardOnError(std::move(error));
    }
    void OnCompleted() override {
        if (this->IsDisposed()) return;
        if (const auto& onCompleted = std::get<2>(*_handlers)) {
            try {
                onCompleted();
            } catch (...) {
                // Completion has not been forwarded yet at this point, so downstream receives
                // OnError in place of OnCompleted.
                this->ForwardCurrentException();
                return;
            }
        }
        this->ForwardOnCompleted();
    }

private:
    Handlers _handlers;
};
}  // namespace detail

template <class T>
Observable<T> Observable<T>::Do(OnNextHandler onNext, OnErrorHandler onError, OnCompletedHandler onCompleted) const {
    // Made once per call to Do, not per subscription, so state captured in the handlers is common
    // to all subscribers of the result.
    typename detail::DoObserver<T>::Handlers handlers = std::make_shared<
        const std::tuple<OnNextHandler, OnErrorHandler, OnCompletedHandler>>(std::move(onNext), std::move(onError),
                                                                               std::move(onCompleted));
    return detail::MakeObservable<T>([source = *this, handlers](std::shared_ptr<IObserver<T>> observer) {
        return detail::SubscribeOperator(source, std::make_shared<detail::DoObserver<T>>(std::move(observer), handlers));
    });
}

}  // namespace Engine::Rx
