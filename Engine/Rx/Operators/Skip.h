/*
 * Drops the first count values and passes on the rest; failure and completion go through even
 * while values are still being dropped. The countdown belongs to one subscription, so a later
 * subscriber skips its own first values.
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
class SkipObserver final : public OperatorObserver<T> {
public:
    SkipObserver(std::shared_ptr<IObserver<T>> observer, int32_t count)
        : OperatorObserver<T>(std::move(observer)), _remaining(count) {}

    void OnNext(const T& value) override {
        // With count 2 and the values 7, 8, 9, _remaining goes 2, 1, 0 and only 9 is forwarded.
        if (_remaining > 0) {
            --_remaining;
            return;
        }
        this->ForwardOnNext(value);
    }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { this->ForwardOnCompleted(); }

private:
    int32_t _remaining;
};
}  // namespace detail

template <class T>
Observable<T> Observable<T>::Skip(int32_t count) const {
    // Zero or a negative count leaves nothing to drop, so the source handle is returned without an
    // extra observer.
    if (count <= 0) return *this;
    return detail::MakeObservable<T>([source = *this, count](std::shared_ptr<IObserver<T>> observer) {
        return detail::SubscribeOperator(source, std::make_shared<detail::SkipObserver<T>>(std::move(observer), count));
    });
}

}  // namespace Engine::Rx
