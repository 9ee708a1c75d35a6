/*
 * Checks the scale that CanvasScaler gives the root canvas on a simulated 2400 x 1080 screen.
 * SetUp builds a root with a canvas and a scaler; each test then changes the scaler or the screen,
 * runs a frame with host.Step() and reads the root's local scale. The last test follows that scale
 * through to the canvas rectangle, the rendered pixels and the pointer hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace {

using namespace Engine::UI;
using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

// The host receives the screen size when it is constructed, so it is already in place when SetUp
// creates the canvas.
Engine::HostOptions Screen2400x1080() {
    Engine::HostOptions o;
    Engine::DeviceProfile d;
    d.width = 2400;
    d.height = 1080;
    o.device = d;
    return o;
}

class CanvasScalerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = Engine::GameObject::Create("Root");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        scaler = root->AddComponent<CanvasScaler>();
        // The reference gives different ratios for the two sides, 2 by width and 1.5 by height, so
        // a result shows which side was used.
        scaler->SetReferenceResolution({1200, 720});
    }
    float Scale() const { return root->transform()->LocalScale().x; }

    // Declared before the references, so the host exists before SetUp runs and is destroyed after
    // they are released.
    Engine::Host host{Screen2400x1080()};
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<CanvasScaler> scaler;
};

// A match factor of 0.5 blends the two ratios as a geometric mean: sqrt(2 * 1.5) = sqrt(3), about
// 1.732, and not the arithmetic 1.75. Expand takes the smaller ratio and Shrink the larger one.
// Constant pixel size ignores the reference and gives 1.
TEST_F(CanvasScalerTest, ScalesTheRootCanvasByTheMatchedScreenSide) {
    struct Case {
        Mode mode;
        Match match;
        float factor;
        float expected;
    };
    // 2400 / 1200 = 2 by width, 1080 / 720 = 1.5 by height.
    const std::vector<Case> cases{
        {Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0.0f, 1.0f},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, 2.0f},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.0f, 1.5f},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, std::sqrt(3.0f)},
        {Mode::ScaleWithScreenSize, Match::Expand, 0.0f, 1.5f},
        {Mode::ScaleWithScreenSize, Match::Shrink, 0.0f, 2.0f},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // One scaler passes through the whole table, so each row sets the three properties again
        // and nothing carries over from the row before.
        scaler->SetUiScaleMode(cases[i].mode);
        scaler->SetScreenMatchMode(cases[i].match);
        scaler->SetMatchWidthOrHeight(cases[i].factor);
        host.Step();
        EXPECT_FLOAT_EQ(Scale(), cases[i].expected);
        EXPECT_FLOAT_EQ(root->transform()->LocalScale().y, cases[i].expected);
    }
}

TEST_F(CanvasScalerTest, FollowsTheScreenEveryFrame) {
    scaler->SetUiScaleMode(Mode::ScaleWithScreenSize);
    host.Step();
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    Engine::DeviceProfile smaller;
    smaller.width = 1800;
    smaller.height = 1080;
    // The width ratio falls to 1800 / 1200 = 1.5 while the height ratio stays 1080 / 720 = 1.5. No
    // scaler setter is called, so the new value must come from reading the screen again.
    Engine::Device::SetProfile(smaller);
    host.Step();
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

TEST_F(CanvasScalerTest, OnANestedCanvasItScalesTheRoot) {
    auto child = Engine::GameObject::Create("Nested");
    child->AddComponent<RectTransform>();
    child->transform()->SetParent(root->transform(), false);
    child->AddComponent<Canvas>();
    auto nested = child->AddComponent<CanvasScaler>();
    nested->SetUiScaleMode(Mode::ScaleWithScreenSize);
    // The ratios are 2400 / 600 = 4 by width and 1080 / 540 = 2 by height. The default match
    // follows the width, hence the 4 expected on the root.
    nested->SetReferenceResolution({600, 540});
    // The root's own scaler would write to the same scale, so it is switched off to leave the
    // nested one as the sole source.
    scaler->SetEnabled(false);
    host.Step();
    EXPECT_FLOAT_EQ(Scale(), 4.0f);
    EXPECT_FLOAT_EQ(child->transform()->LocalScale().x, 1.0f);
}

// The root canvas spans the screen in scaled units, whatever rectangle it was given, and an
// element anchored to a corner is drawn exactly where the pointer finds it.
TEST_F(CanvasScalerTest, TheScaledCanvasSpansTheScreenAndDrawsWhereThePointerHits) {
    // A size that fits neither the screen nor the reference, so the 1200 x 540 read below must
    // have been set by the canvas: 2400 / 2 by 1080 / 2.
    root->transform().As<RectTransform>()->SetSizeDelta({100, 100});
    scaler->SetUiScaleMode(Mode::ScaleWithScreenSize);  // 2400 / 1200: 2 pixels a unit
    host.Step();
    auto rect = root->transform().As<RectTransform>();
    EXPECT_FLOAT_EQ(rect->GetRect().width, 1200.0f);
    EXPECT_FLOAT_EQ(rect->GetRect().height, 540.0f);
    const auto corners = rect->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 0.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 0.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 2400.0f);
    EXPECT_FLOAT_EQ(corners[2].y, 1080.0f);

    // A 100 x 50 unit button 20 units in from the top-right corner.
    auto button = Engine::GameObject::Create("Button")->AddComponent<RectTransform>();
    button->SetParent(rect, false);
    // Anchors and pivot all sit at the upper right corner, so the anchored position is the offset
    // between the two corners, in canvas units. At 2 pixels a unit, the far edges lie (20 + 100) *
    // 2 = 240 and (20 + 50) * 2 = 140 pixels from the screen's right and top.
    button->SetAnchorMin({1, 1});
    button->SetAnchorMax({1, 1});
    button->SetPivot({1, 1});
    button->SetSizeDelta({100, 50});
    button->SetAnchoredPosition({-20, -20});
    button->Owner().AddComponent<Image>()->SetColor(Engine::Color::Red());
    Engine::RenderPipeline::Render();
    const auto& frame = Engine::RenderPipeline::Frame();
    // In pixels: x from 2400 - 240 = 2160 to 2360, y from 1080 - 140 = 940 to 1040.
    struct Probe {
        int x, y;
        bool inside;
    };
    // Two probes lie just inside opposite corners; the other four lie just beyond the left, right,
    // bottom and top edges.
    for (const Probe p : {Probe{2161, 941, true}, Probe{2359, 1039, true}, Probe{2158, 990, false},
                          Probe{2361, 990, false}, Probe{2260, 938, false}, Probe{2260, 1041, false}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        // GetPixel takes a pixel index and the raycast takes a position. Half a pixel is added so
        // that the pointer aims at the centre of the pixel being read.
        const Engine::Vector2 at(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f);
        EXPECT_EQ(frame.GetPixel(p.x, p.y) == Engine::Color::Red(), p.inside);
        EXPECT_EQ(!EventSystem::RaycastAll(at).empty(), p.inside);
    }
}

}  // namespace
