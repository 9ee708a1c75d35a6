#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace OrvantaGames::Core::detail {

// The scene object that owns a scope or holder: the object itself, or a component's object.
// None when the component is missing or destroyed.
inline Engine::Ref<Engine::GameObject> OwnerObject(const Engine::Ref<Engine::GameObject>& owner) { return owner; }
inline Engine::Ref<Engine::GameObject> OwnerObject(const Engine::Ref<Engine::Component>& owner) {
    return owner ? owner->gameObject() : Engine::Ref<Engine::GameObject>();
}

// Runs onDestroyed once, when owner is really destroyed (after its components' OnDestroy).
// Disposing the result removes the tie. owner must be alive.
inline Engine::Disposable TieToDestroy(const Engine::Ref<Engine::GameObject>& owner, std::function<void()> onDestroyed) {
    return owner->Destroyed().Subscribe(std::move(onDestroyed));
}

// The set-up pass of a scope or holder owned by a scene object: nothing once disposed;
// disposed at once for a missing or destroyed owner; otherwise cleared, and on the first
// pass tied to the owner so that it is disposed when the owner is destroyed.
template <class Holder>
void SetupWithOwner(Holder& holder, bool& isSetup, Engine::Disposable& ownerTie,
                    const Engine::Ref<Engine::GameObject>& owner) {
    if (holder.IsDisposed()) return;
    if (!owner) {
        holder.Dispose();
        return;
    }
    holder.Clear();
    if (isSetup) return;
    isSetup = true;
    ownerTie = TieToDestroy(owner, [&holder] { holder.Dispose(); });
}

}  // namespace OrvantaGames::Core::detail
