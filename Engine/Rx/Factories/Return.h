#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

// A cold stream of one value: each subscriber gets value then completion, inside Subscribe.
template <class T>
Observable<std::decay_t<T>> Return(T&& value) {
    using V = std::decay_t<T>;
    return detail::MakeObservable<V>([value = V(std::forward<T>(value))](std::shared_ptr<IObserver<V>> observer) {
        observer->OnNext(value);
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

}  // namespace Engine::Rx
