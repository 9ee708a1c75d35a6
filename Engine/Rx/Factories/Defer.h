#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Exception.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

// A stream made anew for each subscription: factory runs inside Subscribe and the
// subscription goes to the stream it gives. A factory that throws, or gives an empty
// Observable, fails that subscription.
template <class F>
    requires detail::IsObservableV<std::invoke_result_t<F&>>
std::decay_t<std::invoke_result_t<F&>> Defer(F factory) {
    using O = std::decay_t<std::invoke_result_t<F&>>;
    using T = typename O::ValueType;
    return detail::MakeObservable<T>([factory = std::move(factory)](std::shared_ptr<IObserver<T>> observer) mutable {
        O source;
        try {
            source = factory();
            if (!source) throw NullReferenceException("Defer's factory gave an empty Observable.");
        } catch (...) {
            observer->OnError(std::current_exception());
            return Disposable::Empty();
        }
        return source.Subscribe(std::move(observer));
    });
}

}  // namespace Engine::Rx
