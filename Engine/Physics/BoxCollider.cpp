#include "Engine/Physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "Engine/Core/Transform.h"

namespace Engine {

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform& t = *transform();
    const Matrix4x4 toLocal = t.WorldToLocalMatrix();
    // Local origin and direction; the ray parameter stays in world units because the
    // direction is transformed without renormalising.
    const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin) - _center;
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    const float half[3] = {std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f, std::fabs(_size.z) * 0.5f};
    const float oc[3] = {o.x, o.y, o.z};
    const float dc[3] = {d.x, d.y, d.z};

    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(dc[axis]) < 1e-12f) {
            if (oc[axis] < -half[axis] || oc[axis] > half[axis]) return false;
            continue;
        }
        float t0 = (-half[axis] - oc[axis]) / dc[axis];
        float t1 = (half[axis] - oc[axis]) / dc[axis];
        // The face entered first is the one facing against the direction.
        float sign = dc[axis] > 0.0f ? -1.0f : 1.0f;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        if (t1 < tExit) tExit = t1;
        if (tEnter > tExit) return false;
    }
    // Starting inside (or the box lies behind): no hit.
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;

    Vector3 localNormal(0.0f, 0.0f, 0.0f);
    if (enterAxis == 0) localNormal.x = enterSign;
    else if (enterAxis == 1) localNormal.y = enterSign;
    else localNormal.z = enterSign;
    // Normals go to world space by the inverse transpose of the local-to-world matrix.
    const Vector3 worldNormal = toLocal.Transpose().MultiplyVector(localNormal).Normalized();

    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = worldNormal;
    return true;
}

}  // namespace Engine
