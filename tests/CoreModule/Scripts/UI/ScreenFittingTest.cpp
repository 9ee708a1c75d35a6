/*
 * Puts device profiles of chosen sizes into the engine and checks how the device service, the safe
 * area fitter and the canvas scaler respond. The fixture's host reads a test content folder, and
 * Start creates the service from it before a test fits or scales anything. The profile is shared
 * state that tests replace later to play another screen or a rotation; the results are then read
 * back from the components, after a host step where a change has to be noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/UI/CanvasScaler.h"
#include "CoreModule/Scripts/UI/SafeAreaScaleFitter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"

namespace {

using namespace OrvantaGames::Core;

// An empty safe area is expected to count as the whole screen. The orientation is LandscapeLeft
// unless given, whatever the size, so a 1080 x 1920 profile made here still reports a landscape
// orientation.
Engine::DeviceProfile Landscape(int32_t width, int32_t height, Engine::Rect safeArea = {},
                                Engine::ScreenOrientation orientation = Engine::ScreenOrientation::LandscapeLeft) {
    Engine::DeviceProfile d;
    d.width = width;
    d.height = height;
    d.safeArea = safeArea;
    d.orientation = orientation;
    return d;
}

// The device service (reference 1334 x 750, maximum ratio 7/3) on a landscape phone.
class ScreenFittingTest : public ::testing::Test {
protected:
    void Start(const Engine::DeviceProfile& device) {
        Engine::Device::SetProfile(device);
        auto service = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("DeviceSystem"));
        ASSERT_TRUE(DeviceSystem::Instance()->SetupAsync({}).IsCompletedSuccessfully());
    }
    Engine::Ref<Engine::UI::RectTransform> MakeFitted() {
        auto object = Engine::GameObject::Create("Content");
        auto rect = object->AddComponent<Engine::UI::RectTransform>();
        object->AddComponent<SafeAreaScaleFitter>();
        return rect;
    }

    // The lambda is called on the spot so that the host is constructed with its content folder
    // already set.
    Engine::Host host{[] {
        Engine::HostOptions o;
        o.contentFolder = ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/UI/Content";
        return o;
    }()};
};

struct FitCase {
    const char* name;
    int32_t width, height;
    Engine::Rect safeArea;
    float scale;
    Engine::Vector2 sizeDelta, pivot, anchoredPosition;
};

TEST_F(ScreenFittingTest, FitsTheContentIntoTheSafeAreaWithinTheMaximumRatio) {
    const float r = 750.0f / 1080.0f;  // these screens are wider than the reference: match height
    // At 1080 pixels of height the 7/3 limit allows 2520 of width, so a 2560 screen shrinks its
    // content to 2520 / 2560 = 0.984. The height then grows by (r / s) * 16.875 = 11.9 canvas
    // units, so that the shrunk content still covers the full 750.
    const float s = 2520.0f / 2560.0f;
    // The notch leaves 2200 of 2400 pixels, a ratio of 2.04 and so under the limit. The left pivot
    // and an offset of r * 100 = 69.4 canvas units put the content beside the notch.
    const float narrow = 2200.0f / 2400.0f;
    const std::vector<FitCase> cases{
        {"2400 x 1080, below 7/3", 2400, 1080, {}, 1.0f, {0, 0}, {0.5f, 1}, {0, 0}},
        {"2560 x 1080, above 7/3", 2560, 1080, {}, s, {0, (r / s) * (1080 - s * 1080)}, {0.5f, 1}, {0, 0}},
        {"a notch on the left", 2400, 1080, {100, 0, 2200, 1080}, narrow,
         {0, (r / narrow) * (1080 - narrow * 1080)}, {0, 1}, {r * 100, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Device::SetProfile(Landscape(c.width, c.height, c.safeArea));
        // The service is created in the first pass and kept for the others, which swap the profile
        // and fit a new object.
        if (!DeviceSystem::Instance()) Start(Landscape(c.width, c.height, c.safeArea));
        auto rect = MakeFitted();
        EXPECT_FLOAT_EQ(rect->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(rect->LocalScale().y, c.scale);
        EXPECT_FLOAT_EQ(rect->LocalScale().z, 1.0f);
        EXPECT_NEAR(rect->SizeDelta().x, c.sizeDelta.x, 1e-3f);
        EXPECT_NEAR(rect->SizeDelta().y, c.sizeDelta.y, 1e-3f);
        EXPECT_EQ(rect->Pivot(), c.pivot);
        EXPECT_NEAR(rect->AnchoredPosition().x, c.anchoredPosition.x, 1e-3f);
        EXPECT_NEAR(rect->AnchoredPosition().y, c.anchoredPosition.y, 1e-3f);
    }
}

TEST_F(ScreenFittingTest, ARotationRefitsTheContent) {
    Start(Landscape(2400, 1080));
    auto rect = MakeFitted();
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);
    Engine::Device::SetProfile(Landscape(2560, 1080, {}, Engine::ScreenOrientation::LandscapeRight));
    // The fitter was set up for the old screen; the new scale is expected after one frame, with no
    // call to the fitter.
    host.Step();
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 2520.0f / 2560.0f);
}

TEST_F(ScreenFittingTest, AHeadlessScreenIsNotFitted) {
    Start(Landscape(2400, 1080));
    // The service starts on a real screen and the size drops to zero before the fitter exists, so
    // the values below are the rect's own, left untouched.
    Engine::Device::SetProfile(Landscape(0, 0));
    auto rect = MakeFitted();
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(100, 100));
    EXPECT_EQ(rect->Pivot(), Engine::Vector2(0.5f, 0.5f));
}

struct ScalerCase {
    const char* name;
    int32_t width, height;
    float match, canvasScale;
};

TEST_F(ScreenFittingTest, TheCanvasFollowsTheDeviceSetting) {
    // The reference ratio is 1334 / 750 = 1.7787. 2400 x 1080 gives 2.22 and matches the height;
    // 1920 x 1080 gives 1.7778, just under it, and matches the width.
    const std::vector<ScalerCase> cases{
        {"2400 x 1080 is wider than the reference", 2400, 1080, 1.0f, 1080.0f / 750.0f},
        {"1920 x 1080 is just narrower", 1920, 1080, 0.0f, 1920.0f / 1334.0f},
        {"a portrait phone", 1080, 1920, 0.0f, 1080.0f / 1334.0f},
    };
    Start(Landscape(2400, 1080));
    auto object = Engine::GameObject::Create("UICanvas");
    object->AddComponent<Engine::UI::RectTransform>();
    object->AddComponent<Engine::UI::Canvas>();
    auto engineScaler = object->AddComponent<Engine::UI::CanvasScaler>();
    object->AddComponent<CanvasScaler>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Device::SetProfile(Landscape(c.width, c.height));
        CanvasScaler::SetupScaler(engineScaler);
        host.Step();
        EXPECT_EQ(engineScaler->UiScaleMode(), Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        EXPECT_EQ(engineScaler->GetScreenMatchMode(), Engine::UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
        EXPECT_EQ(engineScaler->ReferenceResolution(), Engine::Vector2(1334, 750));
        EXPECT_EQ(engineScaler->MatchWidthOrHeight(), c.match);
        EXPECT_FLOAT_EQ(object->transform()->LocalScale().x, c.canvasScale);
        EXPECT_FLOAT_EQ(object->transform()->LocalScale().y, c.canvasScale);
        // The canvas scale is the reciprocal of the canvas units per screen pixel.
        EXPECT_FLOAT_EQ(DeviceSystem::Instance()->ScreenRatio() * c.canvasScale, 1.0f);
    }
}

TEST_F(ScreenFittingTest, AScreenWithoutAreaGivesNoMatchAndARatioOfOne) {
    Start(Landscape(2400, 1080));
    // A single zero side has to be caught as well, since a ratio of the two sides would otherwise
    // be 0 or a division by zero.
    for (auto [width, height] : {std::pair{0, 0}, std::pair{0, 1080}, std::pair{2400, 0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Engine::Device::SetProfile(Landscape(width, height));
        EXPECT_EQ(DeviceSystem::Instance()->MatchWidthOrHeight(), 0.0f);
        EXPECT_EQ(DeviceSystem::Instance()->ScreenRatio(), 1.0f);
    }
}

}  // namespace
