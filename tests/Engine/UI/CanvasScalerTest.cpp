#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"

namespace {

using namespace Engine::UI;
using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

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
        scaler->SetReferenceResolution({1200, 720});
    }
    float Scale() const { return root->transform()->LocalScale().x; }

    Engine::Host host{Screen2400x1080()};
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<CanvasScaler> scaler;
};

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
    nested->SetReferenceResolution({600, 540});
    scaler->SetEnabled(false);
    host.Step();
    EXPECT_FLOAT_EQ(Scale(), 4.0f);
    EXPECT_FLOAT_EQ(child->transform()->LocalScale().x, 1.0f);
}

}  // namespace
