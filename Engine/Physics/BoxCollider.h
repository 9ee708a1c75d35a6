#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// A box in its object's local space: centred at center, with edge lengths size. The box
// turns and scales with the object's transform.
class BoxCollider final : public Collider {
    ENGINE_TYPE_NAME("Engine.BoxCollider")
public:
    static void DescribeFields(FieldTable<BoxCollider>& t) {
        t.Field("_center", &BoxCollider::_center);
        t.Field("_size", &BoxCollider::_size);
    }

    Vector3 Center() const noexcept { return _center; }
    void SetCenter(Vector3 center) noexcept { _center = center; }
    Vector3 Size() const noexcept { return _size; }
    void SetSize(Vector3 size) noexcept { _size = size; }

    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;


private:
    Vector3 _center{0.0f, 0.0f, 0.0f};
    Vector3 _size{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
