#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Exception.h"
#include "Engine/Rx/Factories/Create.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Unit.h"

namespace Engine::Rx {

// The handler a stream made by FromEvent registers: without arguments for a stream of Unit.
template <class T = Unit>
using EventHandler = std::conditional_t<std::is_same_v<T, Unit>, std::function<void()>, std::function<void(const T&)>>;

// A handler shared between the add and the remove function, so that remove can find what add
// registered by comparing the pointers.
template <class T = Unit>
using SharedEventHandler = std::shared_ptr<const EventHandler<T>>;

namespace detail {
template <class T>
EventHandler<T> ForwardingHandler(std::shared_ptr<IObserver<T>> observer) {
    if constexpr (std::is_same_v<T, Unit>) {
        return [observer] { observer->OnNext(Unit{}); };
    } else {
        return [observer](const T& value) { observer->OnNext(value); };
    }
}
}  // namespace detail

// A stream over an event whose registration gives a disposable (Engine::Event::Subscribe):
//     Rx::FromEvent<int>([&e](auto handler) { return e.Subscribe(handler); })
// Each subscription registers one handler; disposing the subscription disposes the
// registration. The event holds the handler and through it the subscription.
template <class T = Unit>
Observable<T> FromEvent(std::function<Disposable(EventHandler<T>)> addHandler) {
    if (!addHandler) throw ArgumentNullException("addHandler");
    return Create<T>([addHandler = std::move(addHandler)](std::shared_ptr<IObserver<T>> observer) {
        return addHandler(detail::ForwardingHandler<T>(std::move(observer)));
    });
}

// A stream over an event with an add and a remove function. Each subscription calls
// addHandler with a new handler; disposing the subscription calls removeHandler with the same
// handler, when the event still holds it. The event holds the handler and through it the
// subscription.
template <class T = Unit>
Observable<T> FromEvent(std::function<void(SharedEventHandler<T>)> addHandler,
                        std::function<void(SharedEventHandler<T>)> removeHandler) {
    if (!addHandler) throw ArgumentNullException("addHandler");
    if (!removeHandler) throw ArgumentNullException("removeHandler");
    return Create<T>([addHandler = std::move(addHandler),
                      removeHandler = std::move(removeHandler)](std::shared_ptr<IObserver<T>> observer) {
        auto handler = std::make_shared<const EventHandler<T>>(detail::ForwardingHandler<T>(std::move(observer)));
        std::weak_ptr<const EventHandler<T>> weakHandler = handler;
        addHandler(std::move(handler));
        return Disposable::Create([weakHandler, removeHandler] {
            if (auto registered = weakHandler.lock()) removeHandler(registered);
        });
    });
}

}  // namespace Engine::Rx
