#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Collider;
class GameObject;
class Transform;

// Where a ray met a collider: the world point, the surface normal there (unit length),
// the distance from the ray's origin, and the collider that was hit.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    // The hit collider's transform and scene object (none when nothing was hit).
    Ref<Transform> transform() const;
    Ref<GameObject> gameObject() const;
};

}  // namespace Engine
