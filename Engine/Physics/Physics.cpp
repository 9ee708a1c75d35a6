/*
 * Finds the nearest hit by a linear scan over the runtime's objects and their components. Each
 * collider does its own geometry through IntersectRay, while the loop filters and keeps the best
 * candidate. The caller's hitInfo is written once, after the scan.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int32_t layerMask) {
    // The negated comparison also refuses a NaN distance.
    if (ray.direction.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    RaycastHit best;
    // Objects are kept in creation order, so the first collider wins a tie.
    for (auto& [id, object] : detail::Runtime::Current().GameObjects()) {
        if (!object->ActiveInHierarchy() || object->IsDestroyRequested()) continue;
        // The & 31 keeps the shift in range: layer 33 tests bit 1.
        if ((static_cast<uint32_t>(layerMask) & (1u << (object->Layer() & 31))) == 0) continue;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* collider = dynamic_cast<Collider*>(object->ComponentAt(i));
            if (!collider || !collider->Enabled()) continue;
            RaycastHit candidate;
            const float limit = found ? best.distance : maxDistance;
            if (!collider->IntersectRay(ray, limit, candidate)) continue;
            // A shape may accept a hit exactly at limit, so ties are dropped here.
            if (found && candidate.distance >= best.distance) continue;
            candidate.collider = Ref<Collider>(collider);
            best = candidate;
            found = true;
        }
    }
    if (found) hitInfo = best;
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

}  // namespace Engine
