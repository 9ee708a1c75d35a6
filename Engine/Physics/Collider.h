#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Physics/RaycastHit.h"

namespace Engine {

// Base of the physics shapes that ray casts hit. A collider takes part only while it is
// enabled and its object is active in the hierarchy. Shapes follow their transform's
// world placement (position, rotation and scale) at the moment of the query.
class Collider : public BuiltinBehaviour {
public:
    // Whether the ray enters this shape within maxDistance; on a hit fills point, normal
    // and distance (not collider). A ray that starts inside the shape does not hit it.
    virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

protected:
    Collider() = default;
};

}  // namespace Engine
