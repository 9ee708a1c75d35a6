#pragma once

#include <memory>
#include <type_traits>

#include "Engine/Core/Ref.h"

namespace Engine::Rx {

template <class T>
class Observable;

namespace detail {

template <class T>
struct IsObservable : std::false_type {};
template <class T>
struct IsObservable<Observable<T>> : std::true_type {};
template <class T>
inline constexpr bool IsObservableV = IsObservable<std::remove_cvref_t<T>>::value;

// The value type of Select(selector).
template <class F, class T>
using SelectResultT = std::decay_t<std::invoke_result_t<F&, const T&>>;

// The value type of SelectMany(selector): the selector gives an Observable<U>.
template <class F, class T>
using SelectManyResultT = typename SelectResultT<F, T>::ValueType;

// OfType<U>: a stream of handles becomes a stream of handles to U.
template <class T, class U>
struct OfTypeResult {
    static_assert(sizeof(T) == 0, "OfType works on streams of Engine::Ref<T>, std::shared_ptr<T> or T*");
};
template <class T, class U>
struct OfTypeResult<Ref<T>, U> {
    using Type = Ref<U>;
};
template <class T, class U>
struct OfTypeResult<std::shared_ptr<T>, U> {
    using Type = std::shared_ptr<U>;
};
template <class T, class U>
struct OfTypeResult<T*, U> {
    using Type = U*;
};
template <class T, class U>
using OfTypeResultT = typename OfTypeResult<T, U>::Type;

}  // namespace detail

}  // namespace Engine::Rx
