#pragma once

#include <memory>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

// A stream that never delivers anything; its subscriptions hold nothing.
template <class T = Unit>
Observable<T> Never() {
    return detail::MakeObservable<T>([](std::shared_ptr<IObserver<T>>) { return Disposable::Empty(); });
}

}  // namespace Engine::Rx
