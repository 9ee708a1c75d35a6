#pragma once

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace OrvantaGames::Core {

namespace detail {
// Removes a duplicate singleton component: with at most two script components on its
// object (this one included) the whole object goes, otherwise only the component.
inline void RemoveDuplicate(Engine::Component& duplicate) {
    if (duplicate.Owner().ScriptComponentCount() <= 2) Engine::Destroy(duplicate.gameObject());
    else Engine::Destroy(Engine::Ref<Engine::Object>(&duplicate));
}
}  // namespace detail

// Base of a component with one instance per loaded scene, reached through Instance().
//
// T is the deriving class itself or one of its bases (a subclass of T shares T's slot).
// The first instance to wake takes the slot and runs AwakeInternal; a later one, while the
// slot holds an alive instance, is a duplicate and removes itself (see RemoveDuplicate)
// without running AwakeInternal. When the holder is destroyed the slot is emptied, then
// OnDestroyInternal runs; the next instance that wakes takes the slot. It never creates an
// instance and does nothing to keep its object across scene loads. The slot belongs to the
// running engine. Main thread only; no lock.
template <class T>
class SceneRelatedBehaviour : public Engine::Behaviour {
public:
    // The slot as stored; none when empty or when its holder has been destroyed.
    static Engine::Ref<T> Instance() { return Slot().Get(); }
    // The slot holds an instance whose object is alive.
    static bool Exists() { return static_cast<bool>(Slot().Get()); }
    static bool IsNullOrDestroyed() { return !Exists(); }
    // The instance for the length of a call, without taking a handle (nullptr when none or
    // destroyed): for readers that run every frame.
    static T* InstancePointer() { return Slot().Get().Get(); }

protected:
    SceneRelatedBehaviour() = default;

    // Run once by the accepted instance when it wakes.
    virtual void AwakeInternal() {}
    // Run by the slot holder when it is destroyed, after the slot is emptied.
    virtual void OnDestroyInternal() {}

    void Awake() final {
        T* self = static_cast<T*>(this);
        Engine::Ref<T> current = Slot().Get();
        if (current && current.Get() != self) {
            detail::RemoveDuplicate(*this);
            return;
        }
        Slot().Set(Engine::Ref<T>(self));
        AwakeInternal();
    }

    void OnDestroy() final {
        T* self = static_cast<T*>(this);
        if (Slot().Get().Get() != self) return;
        Slot().Set(Engine::Ref<T>());
        OnDestroyInternal();
    }

private:
    static detail::PerEngineSlot<Engine::Ref<T>>& Slot() {
        static detail::PerEngineSlot<Engine::Ref<T>> slot;
        return slot;
    }
};

}  // namespace OrvantaGames::Core
