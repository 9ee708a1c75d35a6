#pragma once

#include <array>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

// The placement of a UI element: a rectangle anchored to its parent's rectangle.
//
// The anchors (AnchorMin, AnchorMax, fractions of the parent's rectangle) give a reference
// area in the parent; SizeDelta is how much larger than that area the element is, Pivot the
// point of the element (fractions of its own rectangle) that AnchoredPosition places,
// measured from the reference point of the anchors. A parent that is not a RectTransform
// counts as a rectangle of size 0.
//
// The x and y of the Transform's local position are kept equal to where the pivot lands in
// the parent: AnchoredPosition is read back from them, so moving the transform moves the
// element. Changing this element's anchors or pivot keeps its anchored position; changing
// its size keeps the anchored positions of its child elements.
//
// GameObject::AddComponent<RectTransform>() replaces the object's Transform.
class RectTransform final : public Transform {
    ENGINE_TYPE_NAME("Engine.UI.RectTransform")
public:
    RectTransform() = default;

    static void DescribeFields(FieldTable<RectTransform>& t) {
        t.Field("_anchorMin", &RectTransform::_anchorMin);
        t.Field("_anchorMax", &RectTransform::_anchorMax);
        t.Field("_pivot", &RectTransform::_pivot);
        t.Field("_sizeDelta", &RectTransform::_sizeDelta);
    }

    Vector2 AnchorMin() const noexcept { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const noexcept { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const noexcept { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const noexcept { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    // The lower-left and upper-right corners relative to the anchor corners.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The element's rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    // The rectangle's corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world-space point, seen along the local z axis, falls inside the rectangle.
    bool ContainsWorldPoint(Vector3 world) const;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    void PlaceAt(Vector2 anchoredPosition);
    template <class F>
    void ChangeLayout(F&& change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace Engine::UI
