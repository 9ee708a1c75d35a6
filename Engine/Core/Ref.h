#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Object.h"

namespace Engine {

namespace detail {
template <class T>
const std::shared_ptr<ObjectLife>* LifeOf(T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
        return &static_cast<const Object*>(p)->Life();
    } else {
        auto* object = dynamic_cast<const Object*>(p);
        return object ? &object->Life() : nullptr;
    }
}
}  // namespace detail

// A weak handle to an engine object (or to an interface an engine object implements).
// Cheap to copy and safe to test at any time: it tests false, and Get() gives nullptr,
// once the object has been destroyed ("none or destroyed"). Dereferencing a dead handle
// throws NullReferenceException. Two handles compare equal when they reach the same live
// object, or when both are none or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : _ptr(pointer) {
        if (auto* life = detail::LifeOf(pointer)) _life = *life;
        else _ptr = nullptr;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.RawPointer()), _life(other.LifeHandle()) {}

    T* Get() const noexcept { return (_life && _life->alive) ? _ptr : nullptr; }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    bool IsAlive() const noexcept { return Get() != nullptr; }

    T* operator->() const {
        T* p = Get();
        if (!p) throw NullReferenceException("The object has been destroyed or was never set.");
        return p;
    }
    T& operator*() const { return *operator->(); }

    // A handle to the same object as U, or none when it is not a U (or is dead).
    template <class U>
    Ref<U> As() const {
        T* p = Get();
        if (!p) return Ref<U>();
        if constexpr (std::is_convertible_v<T*, U*>) {
            return Ref<U>(static_cast<U*>(p));
        } else {
            return Ref<U>(dynamic_cast<U*>(p));
        }
    }

    // By object, not by address: a handle to an interface and one to the object that
    // implements it point at different addresses of the same object.
    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        const bool alive = IsAlive();
        if (alive != other.IsAlive()) return false;
        return !alive || _life == other.LifeHandle();
    }
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }

    void Reset() noexcept {
        _ptr = nullptr;
        _life.reset();
    }

    // The stored pointer whether alive or not; for identity only, never dereference.
    T* RawPointer() const noexcept { return _ptr; }
    const std::shared_ptr<detail::ObjectLife>& LifeHandle() const noexcept { return _life; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<detail::ObjectLife> _life;
};

// Identity order of handles, so they can key ordered containers.
struct RefLess {
    template <class T, class U>
    bool operator()(const Ref<T>& a, const Ref<U>& b) const noexcept {
        return static_cast<const void*>(a.RawPointer()) < static_cast<const void*>(b.RawPointer());
    }
};

}  // namespace Engine
