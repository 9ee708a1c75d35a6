/*
 * Checks where the horizontal, vertical and grid layout groups place their children inside a 300 x
 * 200 parent. MakeGroup builds the parent, its children and the group; the test sets the flags and
 * calls CalculateLayout, and Placed turns the result into top-down rectangles. The last test
 * leaves out the direct call and relies on host.Step() to run the layout.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace {

// x from the parent's left edge, y from its top edge, width, height.
using Rect = std::array<float, 4>;
using Engine::Vector2;
using Engine::UI::GridLayoutGroup;
using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;
using Engine::UI::VerticalLayoutGroup;

// A 300 x 200 parent (pivot at its centre) with children of the given sizes (pivot centre).
class LayoutGroupTest : public ::testing::Test {
protected:
    // Builds a new parent on each call and replaces the stored children, so a loop can start each
    // case from an untouched layout. The group is added last, when the children are already
    // attached.
    template <class G>
    Engine::Ref<G> MakeGroup(std::vector<Vector2> childSizes) {
        parent = Engine::GameObject::Create("parent");
        auto rect = parent->AddComponent<RectTransform>();
        rect->SetSizeDelta({300, 200});
        children.clear();
        for (auto size : childSizes) {
            auto child = Engine::GameObject::Create("child");
            auto childRect = child->AddComponent<RectTransform>();
            child->transform()->SetParent(rect, false);
            childRect->SetSizeDelta(size);
            children.push_back(childRect);
        }
        return parent->AddComponent<G>();
    }
    // Each child's rectangle in the parent's top-down frame: x from the left edge, y from the
    // top edge, then width and height.
    std::vector<Rect> Placed() const {
        std::vector<Rect> out;
        for (auto& child : children) {
            // GetRect is relative to the pivot with y upward, so the top edge is taken and its
            // sign turned. For a 40 x 20 child at (30, -20), r.x is -20 and r.y is -10: x = 30 -
            // 20 = 10 and y = -(-20 + 10) = 10. Scale moves the edges, but width and height are
            // reported unscaled. The formula holds only once the layout has anchored the child to
            // the upper left corner.
            const Engine::Rect r = child->GetRect();
            const Vector2 p = child->AnchoredPosition();
            const float scaleX = child->LocalScale().x;
            const float scaleY = child->LocalScale().y;
            // Anchored at the upper-left corner: the pivot's distance from it.
            out.push_back(Rect{p.x + r.x * scaleX, -(p.y + (r.y + r.height) * scaleY), r.width, r.height});
        }
        return out;
    }

    Engine::Host host;
    Engine::Ref<Engine::GameObject> parent;
    // Same order as the sizes passed to MakeGroup, inactive children included, so indices stay
    // valid.
    std::vector<Engine::Ref<RectTransform>> children;
};

// With control, two children share 280 - 20, or 130 each. Without it the row is 40 + 20 + 60 = 120
// wide: centred, it starts at 10 + (280 - 120) / 2 = 90, and on the right at 170. Expansion alone
// splits the surplus of 160 evenly, so the first cell is 40 + 80 = 120 wide and the second child
// starts at 10 + 120 + 20 = 150.
TEST_F(LayoutGroupTest, HorizontalRowFollowsTheControlExpandAndAlignmentFlags) {
    struct Case {
        const char* name;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        TextAnchor alignment;
        std::vector<Rect> expected;
    };
    // Padding 10 on every side and spacing 20: a free area of 280 x 180 from (10, 10).
    const Case cases[] = {
        {"control and expand both axes", true, true, true, true, TextAnchor::UpperLeft,
         {Rect{10, 10, 130, 180}, Rect{160, 10, 130, 180}}},
        {"no control, no expansion, upper left", false, false, false, false, TextAnchor::UpperLeft,
         {Rect{10, 10, 40, 20}, Rect{70, 10, 60, 30}}},
        {"no control, no expansion, middle centre", false, false, false, false, TextAnchor::MiddleCenter,
         {Rect{90, 90, 40, 20}, Rect{150, 85, 60, 30}}},
        {"no control, expansion spreads equal cells", false, false, true, true, TextAnchor::MiddleLeft,
         {Rect{10, 90, 40, 20}, Rect{150, 85, 60, 30}}},
        {"lower right", false, false, false, false, TextAnchor::LowerRight,
         {Rect{170, 170, 40, 20}, Rect{230, 160, 60, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = MakeGroup<HorizontalLayoutGroup>({{40, 20}, {60, 30}});
        group->SetPadding({10, 10, 10, 10});
        group->SetSpacing(20);
        group->SetChildControlWidth(c.controlWidth);
        group->SetChildControlHeight(c.controlHeight);
        group->SetChildForceExpandWidth(c.expandWidth);
        group->SetChildForceExpandHeight(c.expandHeight);
        group->SetChildAlignment(c.alignment);
        group->CalculateLayout();
        // The comparison is exact, which works because the positions are whole numbers that a
        // float holds without rounding.
        EXPECT_EQ(Placed(), c.expected);
    }
}

TEST_F(LayoutGroupTest, VerticalColumnRunsDownwardAndSkipsInactiveChildren) {
    auto group = MakeGroup<VerticalLayoutGroup>({{40, 20}, {60, 30}, {10, 10}});
    children[1]->Owner().SetActive(false);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    // The third value is the top padding, so the column starts at y = 5. The inactive child takes
    // neither height nor spacing, and the last one follows at 5 + 20 + 4 = 29. Centring gives x =
    // (300 - 40) / 2 = 130 and (300 - 10) / 2 = 145.
    group->SetPadding({0, 0, 5, 0});
    group->SetSpacing(4);
    group->CalculateLayout();
    const auto placed = Placed();
    EXPECT_EQ(placed[0], (Rect{130, 5, 40, 20}));
    EXPECT_EQ(placed[2], (Rect{145, 29, 10, 10}));
}

TEST_F(LayoutGroupTest, WithTheScaleFlagAChildCountsWithItsScale) {
    auto group = MakeGroup<HorizontalLayoutGroup>({{40, 20}, {40, 20}});
    children[0]->SetLocalScale({2, 2, 1});
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildScaleWidth(true);
    group->SetChildScaleHeight(true);
    group->CalculateLayout();
    const auto placed = Placed();
    EXPECT_EQ(placed[0], (Rect{0, 0, 40, 20}));
    // The first child counts as 40 * 2 = 80 wide, so the second one starts there, although the
    // first rectangle itself still reads 40.
    EXPECT_EQ(placed[1][0], 80.0f);
    group->SetChildScaleWidth(false);
    group->CalculateLayout();
    // Without the flag the first child counts as 40. The second starts at 40, and its pivot lies
    // half its width further, at 60.
    EXPECT_EQ(children[1]->AnchoredPosition().x, 60.0f);
}

TEST_F(LayoutGroupTest, GridFillsRowsOfTheCellsThatFitAndGivesEachChildTheCellSize) {
    auto group = MakeGroup<GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    group->SetCellSize({80, 50});
    group->SetSpacing({10, 5});
    group->SetPadding({20, 0, 0, 0});
    // Three cells need 3 * 80 + 2 * 10 = 260, while a fourth would need 350. The fourth child
    // therefore opens a second row at y = 50 + 5 = 55.
    group->CalculateLayout();
    // 280 wide: three cells of 80 with 10 between fit.
    EXPECT_EQ(Placed(), (std::vector<Rect>{Rect{20, 0, 80, 50}, Rect{110, 0, 80, 50}, Rect{200, 0, 80, 50},
                                           Rect{20, 55, 80, 50}}));
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->CalculateLayout();
    // The block of 260 x 105 is centred as a whole in the padded area: x = 20 + (280 - 260) / 2 =
    // 30 and y = (200 - 105) / 2 = 47.5.
    EXPECT_EQ(Placed()[0], (Rect{30, 47.5f, 80, 50}));
}

TEST_F(LayoutGroupTest, TheLayoutFollowsAfterTheFramesUpdates) {
    auto group = MakeGroup<HorizontalLayoutGroup>({{40, 20}});
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    host.Step();
    EXPECT_EQ(Placed()[0], (Rect{0, 0, 40, 20}));
    // Both the child's size and the alignment change after the first layout, and the next frame
    // must pick them up: 300 - 50 = 250 from the left.
    children[0]->SetSizeDelta({50, 20});
    group->SetChildAlignment(TextAnchor::UpperRight);
    host.Step();
    EXPECT_EQ(Placed()[0], (Rect{250, 0, 50, 20}));
}

}  // namespace
