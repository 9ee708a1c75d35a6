/*
 * Checks the values DeviceSystem derives from the device: render resolution, scaling, tablet
 * shape, orientation and banner heights. Tests put a made-up profile into Engine::Device, which
 * the engine reads as its current device, and then either run SetupAsync or query the system
 * directly. Setup applies the resolution and frame rate, while the shape and scaling queries
 * answer from the current profile without it. Orientation and banner heights are observed through
 * subscriptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Device/Screen.h"
#include "Engine/Time/Application.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;

class DeviceSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("DeviceSystem");
        ASSERT_TRUE(DeviceSystem::Exists());
    }
    DeviceSystem& Device() { return *DeviceSystem::Instance(); }
    static Engine::DeviceProfile Profile(int32_t width, int32_t height, float dpi, int32_t memory) {
        Engine::DeviceProfile p;
        p.width = width;
        p.height = height;
        p.dpi = dpi;
        p.systemMemorySize = memory;
        return p;
    }

    Testing::PermanentServiceHost services;
};

// One row of the table: size, density and memory go into the profile, and the remaining fields are
// the values expected after setup.
struct ResolutionCase {
    const char* name;
    int32_t width, height;
    float dpi;
    int32_t memory;
    Vector2Int render;
    float ratio;
    int32_t baseDpi;
};

TEST_F(DeviceSystemTest, SetupCapsTheRenderResolutionByMemoryAndDensity) {
    // With low memory the width is capped at 1080: 2400 gives 1080 / 2400 = 0.45, so the height
    // becomes 486 and the density 480 * 0.45 = 216. At width 1080 nothing shrinks, even at 480
    // dpi. With more memory the density is capped at 400: 400 / 560 turns 1440 x 3200 into 1028 x
    // 2285, fractions cut off. Densities below 400, zero included, leave the size alone and still
    // report 400.
    const ResolutionCase cases[] = {
        {"low memory, landscape", 2400, 1080, 480, 1500, {1080, 486}, 0.45f, 216},
        {"low memory, portrait", 1080, 2400, 480, 1500, {1080, 2400}, 1.0f, 480},
        {"dense screen", 1440, 3200, 560, 4000, {1028, 2285}, 400.0f / 560.0f, 400},
        {"sparse screen", 1440, 3200, 300, 4000, {1440, 3200}, 1.0f, 400},
        {"no dpi reported", 1440, 3200, 0, 4000, {1440, 3200}, 1.0f, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Device::SetProfile(Profile(c.width, c.height, c.dpi, c.memory));
        // Setup runs again on the same instance for each row, so a size or ratio carried over from
        // the previous row would show up as a mismatch.
        Device().SetupAsync({}).GetResult();
        EXPECT_EQ(Device().OriginalResolution(), (Vector2Int{c.width, c.height}));
        EXPECT_EQ(Device().CurrentResolution(), c.render);
        EXPECT_FLOAT_EQ(Device().ScreenResolutionRatio(), c.ratio);
        EXPECT_EQ(Device().BaseDPI(), c.baseDpi);
        EXPECT_EQ(Engine::Screen::Width(), c.render.x);
        EXPECT_EQ(Engine::Screen::Height(), c.render.y);
        // The rate comes from the whole-pixel height, so for the dense screen it is 2285 / 3200,
        // slightly below the ratio of 400 / 560.
        EXPECT_FLOAT_EQ(Device().DownHeightResolutionRate(),
                        static_cast<float>(c.render.y) / static_cast<float>(c.height));
    }
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
}

TEST_F(DeviceSystemTest, CancelledTokenFailsInTheCallAndChangesNothing) {
    Engine::CancellationTokenSource source;
    source.Cancel();
    // The exception leaves the call itself, before a task exists. The values below are the ones
    // the system and the application hold before setup.
    EXPECT_THROW(Device().SetupAsync(source.Token()), Engine::OperationCanceledException);
    EXPECT_EQ(Device().OriginalResolution(), (Vector2Int{0, 0}));
    EXPECT_EQ(Device().BaseDPI(), 300);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), -1);
}

TEST_F(DeviceSystemTest, TabletTestComparesTheShortSideWithTheLongSide) {
    struct Case {
        float width, height;
        bool tablet;
    };
    // The shorter side is divided by the longer, so turning the device does not change the answer.
    // The limit is exclusive: 1300 / 2000 is exactly 0.65 and does not count as a tablet.
    const Case cases[] = {
        {1536, 2048, true},    // 0.75
        {2048, 1536, true},    // the same tablet held sideways
        {1080, 2340, false},   // about 0.46
        {2340, 1080, false},   // the same phone held sideways
        {1300, 2000, false},   // exactly 0.65
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The screen is square, which would pass as a tablet, so the false rows show that the safe
        // area decides.
        auto p = Profile(2400, 2400, 400, 4000);
        p.safeArea = Engine::Rect(0, 0, c.width, c.height);
        Engine::Device::SetProfile(p);
        EXPECT_EQ(Device().IsTablet(), c.tablet);
    }
    // A screen without a size: the ratio is 1, not a division by zero.
    Engine::Device::SetProfile(Profile(0, 0, 400, 4000));
    EXPECT_FLOAT_EQ(Device().SafeAreaAspectRatio(), 1.0f);
    EXPECT_TRUE(Device().IsTablet());
}

// The sample's setting holds the portrait reference 1080 x 1920 (aspect 0.5625).
TEST_F(DeviceSystemTest, ReferenceScalingFollowsTheScreenShape) {
    // The reference height over the screen height gives 1920 / 2048 = 0.9375.
    Engine::Device::SetProfile(Profile(1536, 2048, 400, 4000));  // 0.75: wider, matched by height
    EXPECT_FLOAT_EQ(Device().MatchWidthOrHeight(), 1.0f);
    EXPECT_FLOAT_EQ(Device().ScreenRatio(), 1920.0f / 2048.0f);
    Engine::Device::SetProfile(Profile(1080, 2400, 400, 4000));  // 0.45: narrower, matched by width
    EXPECT_FLOAT_EQ(Device().MatchWidthOrHeight(), 0.0f);
    EXPECT_FLOAT_EQ(Device().ScreenRatio(), 1080.0f / 1080.0f);
    // This is the reference size from the setting, not the 1080 x 2400 of the current screen.
    EXPECT_EQ(Device().Resolution(), Engine::Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(Device().GameAspectRatio(), 2.3333333f);
    EXPECT_EQ(Device().ScaleMode(), CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(Device().ScreenMatchMode(), CanvasScreenMatchMode::MatchWidthOrHeight);
}

TEST_F(DeviceSystemTest, OrientationChangesArePublishedOncePerChange) {
    Device().SetupAsync({}).GetResult();
    std::vector<Engine::ScreenOrientation> seen;
    auto subscription = Device().ScreenOrientation().Subscribe([&](Engine::ScreenOrientation o) { seen.push_back(o); });
    services.HostRef().Step();
    Engine::Device::SetOrientation(Engine::ScreenOrientation::LandscapeLeft, Engine::DeviceOrientation::LandscapeLeft);
    // Two frames pass after a single change, yet only one new entry is expected: an unchanged
    // orientation is not sent again.
    services.HostRef().RunFrames(2);
    EXPECT_EQ(seen, (std::vector{Engine::ScreenOrientation::Portrait, Engine::ScreenOrientation::LandscapeLeft}));
    EXPECT_EQ(Device().Orientation().Value(), Engine::DeviceOrientation::LandscapeLeft);
    subscription.Dispose();
}

TEST_F(DeviceSystemTest, BannerHeightsArePublishedOnlyWhenTheyChange) {
    std::vector<float> banner, actual;
    auto a = Device().BannerHeight().Subscribe([&](float h) { banner.push_back(h); });
    auto b = Device().ActualBannerHeight().Subscribe([&](float h) { actual.push_back(h); });
    Device().OnBannerHeightChange(150, 250);
    Device().OnBannerHeightChange(150, 250);
    Device().OnBannerHeightChange(0, 0);
    // The leading 0 is the value current at subscription. The repeated 150 / 250 call adds
    // nothing, and each stream carries its own argument.
    EXPECT_EQ(banner, (std::vector<float>{0, 150, 0}));
    EXPECT_EQ(actual, (std::vector<float>{0, 250, 0}));
    // The callbacks write into local vectors, so both subscriptions end before those vectors go
    // out of scope.
    a.Dispose();
    b.Dispose();
}

}  // namespace
