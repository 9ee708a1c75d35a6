/*
 * Looks up the hit collider's transform and object afresh on each call, giving an empty Ref when
 * collider.Get() yields null.
 */
#include "Engine/Physics/RaycastHit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

Ref<Transform> RaycastHit::transform() const {
    if (auto* c = collider.Get()) return c->transform();
    return Ref<Transform>();
}

Ref<GameObject> RaycastHit::gameObject() const {
    if (auto* c = collider.Get()) return c->gameObject();
    return Ref<GameObject>();
}

}  // namespace Engine
