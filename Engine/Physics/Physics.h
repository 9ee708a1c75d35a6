#pragma once

#include <cstdint>
#include <limits>

#include "Engine/Physics/Ray.h"
#include "Engine/Physics/RaycastHit.h"

namespace Engine {

// Ray queries against the colliders of the loaded scenes.
class Physics {
public:
    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = ~0;

    // The nearest hit along the ray within maxDistance, among the enabled colliders of
    // active objects whose layer bit is set in layerMask. Equal distances go to the collider
    // made first. False (and hitInfo untouched) when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                        int32_t layerMask = DefaultRaycastLayers);
    // Makes transforms moved since the last query count for the next one. Queries read the
    // transforms as they are, so nothing is pending; callers that move colliders by code
    // call it where the moved objects must be hit in their new place.
    static void SyncTransforms() noexcept {}
};

}  // namespace Engine
