/*
 * Converts between a UI element's anchored layout and the local position its Transform stores.
 * Rectangles are not cached: GetRect asks the parent for its size, and so on up the chain of
 * RectTransforms. Since only the local position is stored, a change of anchors, pivot or size goes
 * through ChangeLayout, which puts the element and its descendants back at their anchored
 * positions.
 */
#include "Engine/UI/RectTransform.h"

#include <utility>
#include <vector>

namespace Engine::UI {

namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Descends through RectTransform children only; below a plain Transform the parent size counts as
// 0, so nothing there depends on this layout.
void CollectPlacements(RectTransform& root, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&root.ChildAt(i))) {
            out.emplace_back(child, child->AnchoredPosition());
            CollectPlacements(*child, out);
        }
    }
}

}  // namespace

Vector2 RectTransform::ParentSize() const {
    if (auto* parent = dynamic_cast<RectTransform*>(ParentPointer())) return parent->GetRect().Size();
    return {0.0f, 0.0f};
}

Rect RectTransform::GetRect() const {
    // A parent width of 400 with anchors 0 to 1 and a size delta of -20 gives 380; a centred pivot
    // then puts the left edge at -190.
    Vector2 size = Scale(ParentSize(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    Rect parentRect;
    if (auto* parent = dynamic_cast<RectTransform*>(ParentPointer())) parentRect = parent->GetRect();
    Vector2 anchor = _anchorMin + Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Position() + Scale(parentRect.Size(), anchor);
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 local = LocalPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::PlaceAt(Vector2 anchoredPosition) {
    Vector2 at = AnchorReference() + anchoredPosition;
    Vector3 local = LocalPosition();
    SetLocalPosition(Vector3(at.x, at.y, local.z));
}

void RectTransform::SetAnchoredPosition(Vector2 value) { PlaceAt(value); }

template <class F>
void RectTransform::ChangeLayout(F&& change) {
    Vector2 own = AnchoredPosition();
    std::vector<std::pair<RectTransform*, Vector2>> placements;
    // Positions must be read before the change, as they are measured from references it may move.
    // Deeper descendants are included because a stretched child changes size with its parent,
    // which moves the references of its own children.
    CollectPlacements(*this, placements);
    change();
    PlaceAt(own);
    for (auto& [child, position] : placements) child->PlaceAt(position);
}

void RectTransform::SetAnchorMin(Vector2 value) { ChangeLayout([&] { _anchorMin = value; }); }
void RectTransform::SetAnchorMax(Vector2 value) { ChangeLayout([&] { _anchorMax = value; }); }
void RectTransform::SetPivot(Vector2 value) { ChangeLayout([&] { _pivot = value; }); }
void RectTransform::SetSizeDelta(Vector2 value) { ChangeLayout([&] { _sizeDelta = value; }); }

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Scale(_sizeDelta, Vector2(1.0f, 1.0f) - _pivot);
}

// Moves the lower-left corner and holds the upper-right one. With size 100, a centred pivot and
// position 0, going from -50 to -30 gives size 80 and position 10, so the other corner stays at
// 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - OffsetMin();
    Vector2 position = AnchoredPosition() + Scale(offset, Vector2(1.0f, 1.0f) - _pivot);
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    Vector2 position = AnchoredPosition() + Scale(offset, _pivot);
    // SetSizeDelta keeps the anchored position, so the shift that holds the lower-left corner
    // still has to be applied afterwards.
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    return {TransformPoint(Vector3(r.XMin(), r.YMin(), 0.0f)), TransformPoint(Vector3(r.XMin(), r.YMax(), 0.0f)),
            TransformPoint(Vector3(r.XMax(), r.YMax(), 0.0f)), TransformPoint(Vector3(r.XMax(), r.YMin(), 0.0f))};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    Vector3 local = InverseTransformPoint(world);
    return GetRect().Contains(Vector2(local.x, local.y));
}

}  // namespace Engine::UI
