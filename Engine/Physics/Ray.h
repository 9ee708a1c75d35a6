#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// A half-line from an origin along a direction. The direction is normalised on
// construction (a zero direction stays zero and hits nothing).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    // The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
