/*
 * Checks how SafeAreaRect fits a rect's anchors to the device's safe area and publishes the bottom
 * inset. The tests change the device profile, the controlled edges or the enabled state, let the
 * fitter apply them, and read the anchors, the offsets and the published heights.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/UI/SafeAreaRect.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/RectTransform.h"

namespace {

using namespace OrvantaGames::Core;
using Edge = SafeAreaRect::Edge;

// The screen is 2400 by 1080. An empty safe area gives the same fit as one with no insets.
Engine::DeviceProfile Device(Engine::Rect safeArea) {
    Engine::DeviceProfile d;
    d.width = 2400;
    d.height = 1080;
    d.safeArea = safeArea;
    return d;
}

class SafeAreaRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto object = Engine::GameObject::Create("SafeArea");
        rect = object->AddComponent<Engine::UI::RectTransform>();
        fitter = object->AddComponent<SafeAreaRect>();
        // Subscribing delivers the current value, so published starts with one 0.
        fitter->SafeAreaBottomHeight().Subscribe([this](float v) { published.push_back(v); });
    }

    Engine::Host host{[] {
        Engine::HostOptions o;
        o.device = Device({});
        return o;
    }()};
    Engine::Ref<Engine::UI::RectTransform> rect;
    Engine::Ref<SafeAreaRect> fitter;
    std::vector<float> published;
};

struct FitCase {
    const char* name;
    Edge edges;
    Engine::Rect safeArea;
    Engine::Vector2 anchorMin, anchorMax;
    float bottom;
};

TEST_F(SafeAreaRectTest, FitsTheControlledEdgesToTheSafeArea) {
    const Engine::Rect notched{120, 68, 2160, 1000};  // x 120..2280 of 2400, y 68..1068 of 1080
    // Anchors are fractions of the screen: 120 / 2400 = 0.05 and 2280 / 2400 = 0.95. An edge that
    // is not controlled keeps its 0 or 1, and the bottom height is 68 only where Bottom is among
    // the edges. The value -1 sets every bit and so every edge.
    const std::vector<FitCase> cases{
        {"no insets", static_cast<Edge>(-1), {}, {0, 0}, {1, 1}, 0},
        {"all edges", static_cast<Edge>(-1), notched, {0.05f, 68.0f / 1080}, {0.95f, 1068.0f / 1080}, 68},
        {"bottom only", Edge::Bottom, notched, {0, 68.0f / 1080}, {1, 1}, 68},
        {"left and top", Edge::Left | Edge::Top, notched, {0.05f, 0}, {1, 1068.0f / 1080}, 0},
        {"no edge", static_cast<Edge>(0), notched, {0, 0}, {1, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Device::SetProfile(Device(c.safeArea));
        // Non-zero offsets in each round, so the zeros checked below must come from Apply.
        rect->SetAnchoredPosition({5, 5});
        rect->SetSizeDelta({10, 10});
        fitter->SetControlEdges(c.edges);
        fitter->Apply(true);
        EXPECT_NEAR(rect->AnchorMin().x, c.anchorMin.x, 1e-6f);
        EXPECT_NEAR(rect->AnchorMin().y, c.anchorMin.y, 1e-6f);
        EXPECT_NEAR(rect->AnchorMax().x, c.anchorMax.x, 1e-6f);
        EXPECT_NEAR(rect->AnchorMax().y, c.anchorMax.y, 1e-6f);
        EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(0, 0));
        EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(0, 0));
        EXPECT_NEAR(fitter->SafeAreaBottomHeight().Value(), c.bottom, 1e-3f);
    }
}

TEST_F(SafeAreaRectTest, RefitsInTheNextFrameOnlyWhenSomethingChanged) {
    EXPECT_EQ(published, std::vector<float>{0.0f});
    host.RunFrames(3);
    rect->SetSizeDelta({10, 10});  // not a change the fitter watches: left alone
    host.Step();
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(10, 10));

    // 50 + 1030 reaches the full 1080, so the only inset is 50 at the bottom.
    Engine::Device::SetProfile(Device({0, 50, 2400, 1030}));
    EXPECT_EQ(published, std::vector<float>{0.0f});  // not before the next frame
    host.Step();
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(0, 0));
    EXPECT_EQ(published, (std::vector<float>{0.0f, 50.0f}));

    // With Bottom no longer controlled, the published height falls back to 0.
    fitter->SetControlEdges(Edge::Top);
    host.Step();
    EXPECT_EQ(published, (std::vector<float>{0.0f, 50.0f, 0.0f}));
    host.RunFrames(3);
    EXPECT_EQ(published.size(), 3u);
}

TEST_F(SafeAreaRectTest, EnablingRefitsEvenWhenNothingChanged) {
    rect->SetSizeDelta({10, 10});
    // No frame runs in this test: the refit happens within SetEnabled itself.
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(0, 0));
}

TEST_F(SafeAreaRectTest, DestroyingTheFitterCompletesItsBottomHeight) {
    bool completed = false;
    fitter->SafeAreaBottomHeight().Subscribe([](float) {}, [&] { completed = true; });
    Engine::DestroyImmediate(fitter);
    EXPECT_TRUE(completed);
}

}  // namespace
