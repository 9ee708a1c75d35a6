/*
 * Moves the sphere into world space, then solves the ray-sphere quadratic for its nearer crossing.
 * The leading coefficient is left out, which holds only for a ray direction of unit length.
 */
#include "Engine/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"

namespace Engine {

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform& t = *transform();
    const Vector3 scale = t.LossyScale();
    const float radius = _radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 centre = t.TransformPoint(_center);
    const Vector3 m = ray.origin - centre;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = m.SqrMagnitude() - radius * radius;
    // Origin inside (c <= 0) does not hit; origin outside and pointing away misses.
    if (c <= 0.0f || b > 0.0f) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    // The smaller root is the entry point: with the centre 5 units ahead and radius 1, b = -5, c =
    // 24, the discriminant is 1 and distance is 4.
    const float distance = -b - std::sqrt(discriminant);
    if (distance < 0.0f || distance > maxDistance) return false;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = (hit.point - centre).Normalized();
    return true;
}

}  // namespace Engine
