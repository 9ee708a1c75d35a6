#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

// Components of type T (or implementing interface T) on the objects of the loaded scenes:
// scenes in load order (the survive-scene-loads scene last), then objects in creation order,
// then components in their order on the object. Inactive objects are left out unless asked.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ref<T>> out;
    for (GameObject* object : detail::Runtime::Current().ObjectsInSceneOrder(includeInactive)) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (auto* p = dynamic_cast<T*>(object->ComponentAt(i))) out.emplace_back(p);
        }
    }
    return out;
}

// The first of FindObjectsOfType, or none.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    for (GameObject* object : detail::Runtime::Current().ObjectsInSceneOrder(includeInactive)) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (auto* p = dynamic_cast<T*>(object->ComponentAt(i))) return Ref<T>(p);
        }
    }
    return Ref<T>();
}

}  // namespace Engine
