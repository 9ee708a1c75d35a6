/*
 * Narrows a stream of handles or pointers to those that can be cast to U, dropping the others
 * without a failure. Overload resolution picks the CastTo that fits the kind of handle, and
 * OfTypeObserver forwards the converted handle, not the original.
 */
#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
template <class U, class T>
Ref<U> CastTo(const Ref<T>& value) {
    return value.template As<U>();
}
// The result shares ownership with value, and is empty when the object is not a U.
template <class U, class T>
std::shared_ptr<U> CastTo(const std::shared_ptr<T>& value) {
    return std::dynamic_pointer_cast<U>(value);
}
// Takes no ownership. A null pointer casts to null, just as a mismatch does.
template <class U, class T>
U* CastTo(T* value) {
    return dynamic_cast<U*>(value);
}

template <class T, class U>
class OfTypeObserver final : public OperatorObserver<T, OfTypeResultT<T, U>> {
public:
    using Result = OfTypeResultT<T, U>;
    explicit OfTypeObserver(std::shared_ptr<IObserver<Result>> observer)
        : OperatorObserver<T, Result>(std::move(observer)) {}

    void OnNext(const T& value) override {
        if (this->IsDisposed()) return;
        Result cast = CastTo<U>(value);
        // Tests the result of the cast, so null pointers in the source are dropped together with
        // objects of other types.
        if (cast) this->ForwardOnNext(cast);
    }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { this->ForwardOnCompleted(); }
};
}  // namespace detail

template <class T>
template <class U>
Observable<detail::OfTypeResultT<T, U>> Observable<T>::OfType() const {
    using R = detail::OfTypeResultT<T, U>;
    return detail::MakeObservable<R>([source = *this](std::shared_ptr<IObserver<R>> observer) {
        return detail::SubscribeOperator(source, std::make_shared<detail::OfTypeObserver<T, U>>(std::move(observer)));
    });
}

}  // namespace Engine::Rx
