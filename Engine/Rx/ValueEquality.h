#pragma once

#include <concepts>
#include <type_traits>

#include "Engine/Core/Ref.h"

namespace Engine::Rx {

namespace detail {
template <class T>
struct IsRefHandle : std::false_type {};
template <class T>
struct IsRefHandle<Ref<T>> : std::true_type {};
}  // namespace detail

// Whether two values count as the same for "changed" tests (ReactiveProperty,
// DistinctUntilChanged): operator== for values, identity for handles. Two Engine::Ref
// handles are the same when they were made for the same object, alive or destroyed; a
// destroyed handle and none differ. std::shared_ptr and pointers compare by address.
template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (detail::IsRefHandle<T>::value) {
        return a.RawPointer() == b.RawPointer() && a.LifeHandle() == b.LifeHandle();
    } else {
        static_assert(std::equality_comparable<T>,
                      "the value type needs operator== to tell changes apart (declare one, e.g. = default)");
        return static_cast<bool>(a == b);
    }
}

}  // namespace Engine::Rx
