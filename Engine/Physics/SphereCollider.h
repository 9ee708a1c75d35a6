#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// A sphere centred at center in its object's local space. Its world radius is radius
// times the largest absolute component of the object's world scale.
class SphereCollider final : public Collider {
    ENGINE_TYPE_NAME("Engine.SphereCollider")
public:
    static void DescribeFields(FieldTable<SphereCollider>& t) {
        t.Field("_center", &SphereCollider::_center);
        t.Field("_radius", &SphereCollider::_radius);
    }

    Vector3 Center() const noexcept { return _center; }
    void SetCenter(Vector3 center) noexcept { _center = center; }
    float Radius() const noexcept { return _radius; }
    void SetRadius(float radius) noexcept { _radius = radius; }

    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;


private:
    Vector3 _center{0.0f, 0.0f, 0.0f};
    float _radius = 0.5f;
};

}  // namespace Engine
