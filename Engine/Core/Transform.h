#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// Placement of a scene object: local position, rotation and scale relative to its parent,
// and its place among the parent's ordered children (or among its scene's root objects).
class Transform : public Component {
    ENGINE_TYPE_NAME("Engine.Transform")
public:
    Transform() = default;
    ~Transform() override;

    Ref<Transform> Parent() const { return Ref<Transform>(_parent); }
    Transform* ParentPointer() const noexcept { return _parent; }
    // Moves this object under parent (none: to the root of its scene), as its last child.
    // worldPositionStays keeps the world placement (local values are recomputed);
    // otherwise the local values are kept and the world placement follows the new parent.
    // Throws InvalidOperationException, changing nothing, when this object or the new parent is being
    // destroyed (from its OnDisable or OnDestroy).
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);

    std::size_t ChildCount() const noexcept { return _children.size(); }
    Ref<Transform> GetChild(std::size_t index) const;
    Transform& ChildAt(std::size_t index) const { return *_children.at(index); }
    // Index among the parent's children, or among the scene's roots for a root object.
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Ref<Transform> Root() const;
    // A direct child by name, or a path of names separated by '/'.
    Ref<Transform> Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 LocalPosition() const noexcept { return _localPosition; }
    void SetLocalPosition(Vector3 value) { _localPosition = value; }
    Quaternion LocalRotation() const noexcept { return _localRotation; }
    void SetLocalRotation(Quaternion value) { _localRotation = value; }
    Vector3 LocalScale() const noexcept { return _localScale; }
    void SetLocalScale(Vector3 value) { _localScale = value; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, exact without rotation and skew.
    Vector3 LossyScale() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint3x4(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    void Translate(Vector3 delta) { _localPosition = _localPosition + delta; }

protected:
    // Copies placement and hierarchy from the Transform this one replaces.
    virtual void TakeOver(Transform& previous);

private:
    friend class GameObject;
    friend class detail::Runtime;

    void DetachFromParent();
    void AttachTo(Transform* parent, std::ptrdiff_t index);
    void UpdateActiveInHierarchy();
    void SetSceneRecursive(int32_t handle);

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0.0f, 0.0f, 0.0f};
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
