/*
 * Arranges child rectangles in rows, columns or grids. CalculateLayout gathers the active children
 * with their current sizes and scales, then hands them to the subclass's Place together with the
 * padded free area. Place works in coordinates that run downward from the parent's upper-left
 * corner, and passes each result to SetChild, which turns it into anchors, size and anchored
 * position. No layout result is stored in the group, so each run starts from the children's
 * present rectangles.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/UI/RectTransform.h"

ENGINE_REGISTER_TYPE(Engine::UI::HorizontalLayoutGroup)
ENGINE_REGISTER_TYPE(Engine::UI::VerticalLayoutGroup)
ENGINE_REGISTER_TYPE(Engine::UI::GridLayoutGroup)

namespace Engine::UI {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// Relies on TextAnchor being numbered row by row, three to a row: MiddleRight is 5, so the
// horizontal index is 5 % 3 = 2 (fraction 1) and the vertical one 5 / 3 = 1 (fraction 0.5).
float LayoutGroup::AlignmentFraction(int axis) const {
    const int value = static_cast<int>(_childAlignment);
    const int index = axis == 0 ? value % 3 : value / 3;
    return static_cast<float>(index) * 0.5f;
}

void LayoutGroup::SetChild(const Child& child, Vector2 topLeft, Vector2 size) const {
    RectTransform& rect = *child.rect;
    // With both anchors on one point the parent's size adds nothing, so SizeDelta is the child's
    // whole size, and a size read back on the next run is the one set here.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetSizeDelta(size);
    const Vector2 pivot = rect.Pivot();
    const Vector2 extent{size.x * child.scale.x, size.y * child.scale.y};
    // Anchored y grows upward while topLeft.y grows downward, hence the negation. For topLeft (10,
    // 20), extent 100 by 40 and a centred pivot, the result is (60, -40).
    rect.SetAnchoredPosition({topLeft.x + pivot.x * extent.x, -topLeft.y - (1.0f - pivot.y) * extent.y});
}

void LayoutGroup::CalculateLayout() {
    auto* own = dynamic_cast<RectTransform*>(&Owner().GetTransform());
    if (!own) return;
    std::vector<Child> children;
    for (std::size_t i = 0; i < own->ChildCount(); ++i) {
        Transform& t = own->ChildAt(i);
        auto* rect = dynamic_cast<RectTransform*>(&t);
        if (!rect || !t.Owner().ActiveSelf()) continue;
        const Rect r = rect->GetRect();
        const Vector3 scale = rect->LocalScale();
        children.push_back({rect, {r.width, r.height}, {scale.x, scale.y}});
    }
    // Place needs at least one child: the row and column version divides by the count, and the
    // grid clamps its columns between 1 and the count.
    if (children.empty()) return;
    const Rect ownRect = own->GetRect();
    const Vector2 origin{static_cast<float>(_padding.left), static_cast<float>(_padding.top)};
    const Vector2 area{ownRect.width - static_cast<float>(_padding.left + _padding.right),
                       ownRect.height - static_cast<float>(_padding.top + _padding.bottom)};
    Place(children, origin, area);
}

void HorizontalOrVerticalLayoutGroup::Place(std::vector<Child>& children, Vector2 origin, Vector2 area) {
    const int along = _axis;
    const int across = 1 - _axis;
    const bool control[2] = {_childControlWidth, _childControlHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};
    const bool useScale[2] = {_childScaleWidth, _childScaleHeight};
    const float n = static_cast<float>(children.size());
    // Only the gaps between children are taken off: a length of 320 with three children and
    // spacing 10 leaves 300.
    const float free = At(area, along) - _spacing * (n - 1.0f);

    // Sizes first: a controlled and expanded axis takes its share, anything else keeps its size.
    std::vector<Vector2> sizes;
    std::vector<Vector2> extents;
    float used = 0.0f;
    for (auto& child : children) {
        Vector2 size = child.size;
        Vector2 counted{useScale[0] ? child.scale.x : 1.0f, useScale[1] ? child.scale.y : 1.0f};
        // Dividing by the counted scale makes the scaled extent match the share: a share of 100 at
        // scale 2 gives size 50.
        if (control[along] && expand[along]) At(size, along) = std::max(free / n, 0.0f) / At(counted, along);
        if (control[across] && expand[across]) At(size, across) = std::max(At(area, across), 0.0f) / At(counted, across);
        Vector2 extent{size.x * counted.x, size.y * counted.y};
        sizes.push_back(size);
        extents.push_back(extent);
        used += At(extent, along);
    }

    // Children that overflow leave no spare length, so they start at the origin and run past the
    // far end.
    const float spare = std::max(free - used, 0.0f);
    // Three children of 50 in a free length of 300 leave 150 spare. Expanded, each cell is 100
    // long and its child is aligned inside it; otherwise the whole row shifts by the alignment's
    // part of 150.
    const float cellExtra = expand[along] ? spare / n : 0.0f;
    float position = At(origin, along) + (expand[along] ? 0.0f : spare * AlignmentFraction(along));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float extentAlong = At(extents[i], along);
        const float cell = extentAlong + cellExtra;
        Vector2 topLeft;
        At(topLeft, along) = position + (cell - extentAlong) * AlignmentFraction(along);
        At(topLeft, across) = At(origin, across) + (At(area, across) - At(extents[i], across)) * AlignmentFraction(across);
        Child placed = children[i];
        placed.scale = {useScale[0] ? children[i].scale.x : 1.0f, useScale[1] ? children[i].scale.y : 1.0f};
        SetChild(placed, topLeft, sizes[i]);
        position += cell + _spacing;
    }
}

void GridLayoutGroup::Place(std::vector<Child>& children, Vector2 origin, Vector2 area) {
    const float stepX = _cellSize.x + _spacing.x;
    // The last column has no gap after it, so one spacing is added before dividing: width 350,
    // cells of 100 and spacing 10 give 360 / 110, hence 3 columns. A step of zero or less falls
    // back to one column.
    int columns = stepX > 0.0f ? static_cast<int>(std::floor((area.x + _spacing.x) / stepX)) : 1;
    columns = std::clamp(columns, 1, static_cast<int>(children.size()));
    // Rounds up so that a partly filled last row counts: 7 children in 3 columns take 3 rows.
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const Vector2 block{columns * _cellSize.x + (columns - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y};
    const Vector2 start{origin.x + (area.x - block.x) * AlignmentFraction(0),
                        origin.y + (area.y - block.y) * AlignmentFraction(1)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        Child placed = children[i];
        // The child's own scale is left out of the placement, so its pivot offset comes from the
        // bare cell size.
        placed.scale = {1.0f, 1.0f};
        SetChild(placed, {start.x + column * (_cellSize.x + _spacing.x), start.y + row * (_cellSize.y + _spacing.y)},
                 _cellSize);
    }
}

}  // namespace Engine::UI
