/*
 * Makes failing streams from an exception pointer, or from an exception object that is first
 * wrapped in one.
 */
#pragma once

#include <exception>
#include <memory>
#include <type_traits>

#include "Engine/Core/Exception.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

// A cold stream that fails at once, inside Subscribe, with error.
template <class T = Unit>
Observable<T> Throw(std::exception_ptr error) {
    // Checked when the stream is made, before there is a subscriber.
    if (!error) throw ArgumentNullException("error");
    return detail::MakeObservable<T>([error](std::shared_ptr<IObserver<T>> observer) {
        observer->OnError(error);
        return Disposable::Empty();
    });
}

// The constraint keeps a std::exception_ptr out of this overload, as it does not derive from
// std::exception.
template <class T = Unit, class E>
    requires std::is_base_of_v<std::exception, std::decay_t<E>>
Observable<T> Throw(E&& exception) {
    return Throw<T>(std::make_exception_ptr(std::forward<E>(exception)));
}

}  // namespace Engine::Rx
