#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

class RectTransform;

// Space kept free inside an element's rectangle, in its own units.
struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    static void DescribeFields(FieldTable<RectOffset>& t) {
        t.Field("left", &RectOffset::left);
        t.Field("right", &RectOffset::right);
        t.Field("top", &RectOffset::top);
        t.Field("bottom", &RectOffset::bottom);
    }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Where a block of children sits inside the free area when it does not fill it.
enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Places the rectangles of its object's active child elements inside its own rectangle less
// the padding. A placed child is anchored to its parent's upper-left corner (its pivot and
// scale are kept). Children without a rect transform, and inactive ones, are left alone and
// take no room. The layout is computed after all per-frame updates and whenever
// CalculateLayout is called; children are taken in sibling order.
class LayoutGroup : public BuiltinBehaviour {
public:
    static void DescribeFields(FieldTable<LayoutGroup>& t) {
        t.Field("_padding", &LayoutGroup::_padding);
        t.Field("_childAlignment", &LayoutGroup::_childAlignment);
    }

    RectOffset Padding() const noexcept { return _padding; }
    void SetPadding(RectOffset value) noexcept { _padding = value; }
    TextAnchor ChildAlignment() const noexcept { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) noexcept { _childAlignment = value; }

    // Places the children now.
    void CalculateLayout();

protected:
    LayoutGroup() = default;
    void LateUpdate() override { CalculateLayout(); }

    // One child to place: its rectangle's size and its local scale on the two axes.
    struct Child {
        RectTransform* rect;
        Vector2 size;
        Vector2 scale;
    };
    // Places the children in the free area, whose upper-left corner is origin (x to the
    // right, y downward from the top of the own rectangle) and whose size is area.
    virtual void Place(std::vector<Child>& children, Vector2 origin, Vector2 area) = 0;

    // The alignment's fraction on an axis: 0 left or upper, 0.5 centre, 1 right or lower.
    float AlignmentFraction(int axis) const;
    // Gives the child the size (scaled extent = size * scale) with its upper-left corner at
    // topLeft (in the own rectangle's top-down coordinates).
    void SetChild(const Child& child, Vector2 topLeft, Vector2 size) const;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children, spaced apart. With a control flag
// the group sets the child's size on that axis: along the row to an equal share of the free
// length when force-expand is on (otherwise the child keeps its size), across it to the free
// breadth when force-expand is on. Without control a child keeps its size; force-expand then
// spreads the spare length over equal cells in which the children are aligned. With a scale
// flag a child counts with its local scale on that axis, otherwise with its unscaled size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void DescribeFields(FieldTable<HorizontalOrVerticalLayoutGroup>& t) {
        t.Inherit<LayoutGroup>();
        t.Field("_spacing", &HorizontalOrVerticalLayoutGroup::_spacing);
        t.Field("_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth);
        t.Field("_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight);
        t.Field("_childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth);
        t.Field("_childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
        t.Field("_childScaleWidth", &HorizontalOrVerticalLayoutGroup::_childScaleWidth);
        t.Field("_childScaleHeight", &HorizontalOrVerticalLayoutGroup::_childScaleHeight);
    }

    float Spacing() const noexcept { return _spacing; }
    void SetSpacing(float value) noexcept { _spacing = value; }
    bool ChildForceExpandWidth() const noexcept { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) noexcept { _childForceExpandWidth = value; }
    bool ChildForceExpandHeight() const noexcept { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) noexcept { _childForceExpandHeight = value; }
    bool ChildControlWidth() const noexcept { return _childControlWidth; }
    void SetChildControlWidth(bool value) noexcept { _childControlWidth = value; }
    bool ChildControlHeight() const noexcept { return _childControlHeight; }
    void SetChildControlHeight(bool value) noexcept { _childControlHeight = value; }
    bool ChildScaleWidth() const noexcept { return _childScaleWidth; }
    void SetChildScaleWidth(bool value) noexcept { _childScaleWidth = value; }
    bool ChildScaleHeight() const noexcept { return _childScaleHeight; }
    void SetChildScaleHeight(bool value) noexcept { _childScaleHeight = value; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : _axis(axis) {}
    void Place(std::vector<Child>& children, Vector2 origin, Vector2 area) override;

private:
    int _axis;  // 0: a row, 1: a column
    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE_NAME("Engine.UI.HorizontalLayoutGroup")
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE_NAME("Engine.UI.VerticalLayoutGroup")
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Children in cells of one size, filled row by row from the upper left, as many columns as
// fit the free width (at least one); every child is given the cell size. The block of cells
// is aligned in the free area.
class GridLayoutGroup final : public LayoutGroup {
    ENGINE_TYPE_NAME("Engine.UI.GridLayoutGroup")
public:
    GridLayoutGroup() = default;
    static void DescribeFields(FieldTable<GridLayoutGroup>& t) {
        t.Inherit<LayoutGroup>();
        t.Field("_cellSize", &GridLayoutGroup::_cellSize);
        t.Field("_spacing", &GridLayoutGroup::_spacing);
    }

    Vector2 CellSize() const noexcept { return _cellSize; }
    void SetCellSize(Vector2 value) noexcept { _cellSize = value; }
    Vector2 Spacing() const noexcept { return _spacing; }
    void SetSpacing(Vector2 value) noexcept { _spacing = value; }

protected:
    void Place(std::vector<Child>& children, Vector2 origin, Vector2 area) override;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
};

}  // namespace Engine::UI
