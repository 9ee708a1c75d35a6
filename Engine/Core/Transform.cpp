/*
 * Keeps the transform tree and converts between local and world values. Only local position,
 * rotation and scale are stored, so world values are worked out by walking up the parents on each
 * read. A transform with a parent is listed in that parent's children, while the object of one
 * without is listed in the runtime's scene roots. Changing parent therefore runs in a fixed order:
 * check, read world values, detach, attach, rewrite local values, then refresh the hierarchy.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

Transform::~Transform() = default;

Ref<Transform> Transform::GetChild(std::size_t index) const {
    if (index >= _children.size()) throw ArgumentOutOfRangeException("Transform child out of bounds");
    return Ref<Transform>(_children[index]);
}

// Takes this transform out of the one list that holds it. The object's scene handle stays as it
// was until AttachTo sets a new one.
void Transform::DetachFromParent() {
    GameObject& owner = Owner();
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    } else {
        detail::Runtime::Current().RemoveRoot(&owner);
    }
}

void Transform::AttachTo(Transform* parent, std::ptrdiff_t index) {
    if (parent) {
        _parent = parent;
        auto& children = parent->_children;
        // A negative index, or one at or past the end, appends.
        if (index < 0 || index >= static_cast<std::ptrdiff_t>(children.size())) children.push_back(this);
        else children.insert(children.begin() + index, this);
        SetSceneRecursive(parent->Owner()._sceneHandle);
    } else {
        _parent = nullptr;
        detail::Runtime::Current().AddRoot(&Owner(), index);
    }
}

void Transform::SetSceneRecursive(int32_t handle) {
    // A sub-tree always shares its root's scene, so one already in the scene is left as it is.
    std::vector<Transform*> stack{this};
    // An explicit stack keeps a deep hierarchy from using up the call stack.
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->Owner()._sceneHandle == handle) continue;
        t->Owner()._sceneHandle = handle;
        stack.insert(stack.end(), t->_children.begin(), t->_children.end());
    }
}

// Counts a transform as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(const Ref<Transform>& parentRef, bool worldPositionStays) {
    Transform* parent = parentRef.Get();
    // Checked before anything changes, so a throw here leaves the hierarchy as it was.
    if (Owner().IsBeingDestroyed() || (parent && parent->Owner().IsBeingDestroyed())) {
        const GameObject& dying = Owner().IsBeingDestroyed() ? Owner() : parent->Owner();
        throw InvalidOperationException("The parent of '" + Owner().Name() + "' cannot change: '" + dying.Name() +
                                        "' is being destroyed.");
    }
    // A root given a null parent does not return here: it is removed from the roots and added
    // again.
    if (parent == _parent && parent) return;
    // Only an object with children can be an ancestor of the new parent; a leaf skips the walk up.
    if (parent && (parent == this || (!_children.empty() && parent->IsChildOf(*this)))) {
        throw InvalidOperationException("A transform cannot become a child of itself or of its descendants.");
    }
    // World values are read only when they are kept: reading them walks up to the root.
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // Must come before the detach, because these reads go through the old _parent.
    if (worldPositionStays) {
        worldPosition = Position();
        worldRotation = Rotation();
        worldScale = LossyScale();
    }

    DetachFromParent();
    AttachTo(parent, -1);

    if (worldPositionStays) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(worldPosition);
            // World rotation is parent * local, so the parent's inverse on the left gives back the
            // local part.
            _localRotation = Quaternion::Inverse(parent->Rotation()) * worldRotation;
            Vector3 parentScale = parent->LossyScale();
            // Dividing per axis undoes LossyScale: world 6 under parent 2 gives local 3. A parent
            // axis of 0 gives 0 instead of an infinity or NaN.
            auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
            _localScale = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z));
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    // Runs last, so the refresh sees the final parent and local values.
    detail::Runtime::Current().RefreshHierarchy(Owner());
}

int32_t Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int32_t>(it - _parent->_children.begin());
    }
    auto* scene = detail::Runtime::Current().FindScene(Owner()._sceneHandle);
    if (!scene) return 0;
    auto it = std::find(scene->roots.begin(), scene->roots.end(), &Owner());
    return static_cast<int32_t>(it - scene->roots.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
    auto move = [&](auto& list, auto* item) {
        // The item leaves the list before the index is clamped, so the index means its final
        // place: in A, B, C, moving A to 1 gives B, A, C.
        std::erase(list, item);
        auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (_parent) {
        move(_parent->_children, this);
    } else if (auto* scene = detail::Runtime::Current().FindScene(Owner()._sceneHandle)) {
        move(scene->roots, &Owner());
    }
}

void Transform::SetAsLastSibling() {
    std::size_t count = _parent ? _parent->_children.size() : 0;
    if (!_parent) {
        if (auto* scene = detail::Runtime::Current().FindScene(Owner()._sceneHandle)) count = scene->roots.size();
    }
    // The count still includes this transform, so it is one too high once the item is erased; the
    // clamp in SetSiblingIndex brings it down to the end. With three siblings, 3 becomes 2.
    SetSiblingIndex(static_cast<int32_t>(count));
}

Ref<Transform> Transform::Root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return Ref<Transform>(const_cast<Transform*>(t));
}

// Walks down one name per '/' part, looking at direct children only and taking the first match in
// sibling order. For "A/B" it finds A here, then B under A. There is no backtracking: if the first
// A lacks B, a second A is not tried. An empty path gives an empty Ref.
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* child : current->_children) {
            if (child->Owner().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return Ref<Transform>();
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? Ref<Transform>() : Ref<Transform>(const_cast<Transform*>(current));
}

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vector3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quaternion world) {
    _localRotation = _parent ? Quaternion::Inverse(_parent->Rotation()) * world : world;
}

// Multiplies scales per axis and leaves rotation out, so under a rotated, unevenly scaled parent
// it only approximates the true world scale.
Vector3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    Vector3 p = _parent->LossyScale();
    return Vector3(p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    // The parent's matrix stands on the left, so a point goes through the local transform first.
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

// Puts this transform in the place of previous, keeping its sibling position and children.
void Transform::TakeOver(Transform& previous) {
    _localPosition = previous._localPosition;
    _localRotation = previous._localRotation;
    _localScale = previous._localScale;
    _parent = previous._parent;
    _children = std::move(previous._children);
    previous._children.clear();
    // Children point back at their parent, so each must be redirected to this.
    for (auto* child : _children) child->_parent = this;
    // Replaced in place to keep the sibling order. A root needs no such step, as scene roots list
    // GameObjects rather than transforms.
    if (_parent) std::replace(_parent->_children.begin(), _parent->_children.end(), &previous, this);
}

}  // namespace Engine
