#pragma once

#include <memory>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

// A cold stream that completes at once, inside Subscribe, without a value.
template <class T = Unit>
Observable<T> Empty() {
    return detail::MakeObservable<T>([](std::shared_ptr<IObserver<T>> observer) {
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

}  // namespace Engine::Rx
