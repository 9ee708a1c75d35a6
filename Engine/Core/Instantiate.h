#pragma once

#include <concepts>
#include <cstddef>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Engine {

// Copies a scene object with its whole sub-tree: names (the copy's root is named after the
// original with "(Clone)" appended: "Door(Clone)"), active flags, layers, tags, placement,
// the enabled flags of behaviours, and every component with its serialised fields copied through its field table. A reference
// field that points inside the copied sub-tree (to one of its objects or components) points
// to the matching copy; a reference to anything outside stays as it is. Fields that are not
// serialised start from the component's defaults. Every component type on the sub-tree must
// be registered (ENGINE_REGISTER_TYPE); otherwise NotSupportedException, before anything
// is made.
//
// Placement: the copy goes under parent (none: the root of the active scene) as its last
// child. With worldPositionStays false it takes the original's local position, rotation and
// scale; with true it keeps the original's world placement.
//
// The copy is built completely while inactive; only then does its root take the original's
// own active flag, so that when the copy is active in the hierarchy its components wake
// (Awake, then OnEnable) in hierarchy order, inside this call.
//
// A loaded object template (Resources::Load<GameObject>) is an inactive prototype and is
// copied the same way. Throws ArgumentException when original is none or destroyed.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = {},
                            bool worldPositionStays = false);

namespace detail {
// Copies original's object (see Instantiate) and gives the copy of original in it.
Ref<Component> InstantiateComponent(Component& original, const Ref<Transform>& parent, bool worldPositionStays);
}  // namespace detail

// Copies the object of a component as Instantiate does and gives the matching component
// of the copy.
template <class T>
    requires std::derived_from<T, Component>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}, bool worldPositionStays = false) {
    T* component = original.Get();
    if (!component) throw ArgumentException("The object to instantiate is none or destroyed.");
    return detail::InstantiateComponent(*component, parent, worldPositionStays).template As<T>();
}

}  // namespace Engine
