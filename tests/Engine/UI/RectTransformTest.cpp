/*
 * Checks how a RectTransform's anchors, pivot, size delta, offsets and positions determine one
 * another, using small trees and results worked out by hand. The size is the parent's size times
 * the anchor span, plus the size delta. The local position is measured from the parent's pivot,
 * and the anchored position from the anchors' reference point, so a change to one shows up in the
 * other.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/RectTransform.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

class RectTransformTest : public ::testing::Test {
protected:
    // Without a parent the rect stays a root; with one, false keeps its local values as they are.
    Engine::Ref<RectTransform> Make(const char* name, Engine::Ref<RectTransform> parent = nullptr) {
        auto object = Engine::GameObject::Create(name);
        auto rect = object->AddComponent<RectTransform>();
        if (parent) rect->SetParent(parent, false);
        return rect;
    }

    Engine::Host host;
};

TEST_F(RectTransformTest, ReplacesTheTransformAndKeepsItsPlaceInTheHierarchy) {
    auto parent = Engine::GameObject::Create("parent");
    auto object = Engine::GameObject::Create("child");
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetLocalPosition({1, 2, 3});
    // The plain transform is replaced here, so the checks below ask the object for its transform
    // again.
    auto rect = object->AddComponent<RectTransform>();
    EXPECT_EQ(object->transform().Get(), rect.Get());
    EXPECT_EQ(object->ComponentCount(), 1u);
    EXPECT_EQ(rect->Parent(), parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(0).Get(), rect.Get());
    EXPECT_EQ(rect->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(RectTransformTest, RectFollowsTheParentThroughTheAnchors) {
    auto parent = Make("parent");
    parent->SetSizeDelta({200, 100});
    auto child = Make("child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({-20, -10});
    child->SetPivot({0, 0});
    // The anchors span the whole parent, so the size is 200 - 20 by 100 - 10. The rect is measured
    // from its own pivot, which puts its corner at (0, 0).
    EXPECT_EQ(child->GetRect().Size(), Vector2(180, 90));
    EXPECT_EQ(child->GetRect().Position(), Vector2(0, 0));
    // Pivot (0, 0) lands on the lower-left corner of the reference area, shifted by the
    // anchored position; the parent's pivot is its centre.
    child->SetAnchoredPosition({10, 5});
    // The parent's lower-left corner is (-100, -50) from its centre; adding (10, 5) gives (-90,
    // -45).
    EXPECT_EQ(child->LocalPosition(), Vector3(-90, -45, 0));
    EXPECT_EQ(child->OffsetMin(), Vector2(10, 5));
    EXPECT_EQ(child->OffsetMax(), Vector2(-10, -5));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto rect = Make("r");
    rect->SetLocalPosition({7, 8, 9});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(7, 8));
    rect->SetAnchoredPosition({1, 1});
    // Only x and y follow the anchored position; z keeps its 9.
    EXPECT_EQ(rect->LocalPosition(), Vector3(1, 1, 9));
}

TEST_F(RectTransformTest, OffsetsResizeAndMoveTheRect) {
    auto parent = Make("parent");
    parent->SetSizeDelta({100, 100});
    auto child = Make("child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->OffsetMax(), Vector2(-30, -40));
    // 100 - 10 - 30 = 60 wide and 100 - 20 - 40 = 40 high.
    EXPECT_EQ(child->GetRect().Size(), Vector2(60, 40));
}

TEST_F(RectTransformTest, ChangingLayoutKeepsAnchoredPositionsOfSelfAndChildren) {
    auto parent = Make("parent");
    parent->SetSizeDelta({100, 100});
    auto child = Make("child", parent);
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-5, -5});
    parent->SetSizeDelta({300, 200});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(-5, -5));
    // The parent's upper-right corner moves from (50, 50) to (150, 100), and the child stays 5
    // inside it on both axes.
    EXPECT_EQ(child->LocalPosition(), Vector3(145, 95, 0));
    child->SetPivot({0, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(-5, -5));
}

TEST_F(RectTransformTest, WorldCornersAndContainment) {
    auto rect = Make("r");
    rect->SetSizeDelta({100, 50});
    rect->SetLocalPosition({200, 100, 0});
    rect->SetLocalScale({2, 2, 1});
    auto corners = rect->GetWorldCorners();
    // Scaled by 2 the rect is 200 x 100 around (200, 100), so x runs from 100 to 300 and 301 falls
    // just outside.
    EXPECT_EQ(corners[0], Vector3(100, 50, 0));
    EXPECT_EQ(corners[2], Vector3(300, 150, 0));
    EXPECT_TRUE(rect->ContainsWorldPoint({299, 149, 0}));
    EXPECT_FALSE(rect->ContainsWorldPoint({301, 100, 0}));
}

}  // namespace
