/*
 * Exercises the host as the driver of a run: its options set the screen size and the clocks,
 * stepping it advances time, and queued input is delivered by the next step.
 */
#include <gtest/gtest.h>

#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/SystemClock.h"
#include "Engine/Time/Time.h"

namespace {

TEST(Host, DeviceProfileReachesTheScreen) {
    Engine::HostOptions options;
    Engine::DeviceProfile tablet;
    tablet.width = 1536;
    tablet.height = 2048;
    options.device = tablet;
    Engine::Host host(options);
    EXPECT_EQ(Engine::Screen::Width(), 1536);
    EXPECT_EQ(Engine::Screen::Height(), 2048);
}

TEST(Host, FixedClockAdvancesTimeAndWallClockTogether) {
    Engine::HostOptions options;
    options.fixedDeltaTime = 0.5f;
    options.wallClockUnixMilliseconds = 1000;
    Engine::Host host(options);
    host.RunFrames(3);
    EXPECT_EQ(Engine::Time::FrameCount(), 3);
    // Three frames of 0.5 s make 1.5 s, and the wall clock moves by the same amount: 1000 + 1500 =
    // 2500 ms.
    EXPECT_DOUBLE_EQ(Engine::Time::UnscaledTime(), 1.5);
    EXPECT_EQ(Engine::SystemClock::UnixMilliseconds(), 2500);
    Engine::Time::SetTimeScale(2.0f);
    // The argument replaces the fixed 0.5 s for this frame. Time scale 2 doubles 0.25 to a scaled
    // delta of 0.5, while the unscaled delta stays 0.25.
    host.Step(0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.25f);
}

TEST(Host, RunUntilStopsWhenThePredicateHoldsOrFramesRunOut) {
    Engine::Host host;
    EXPECT_TRUE(host.RunUntil([] { return Engine::Time::FrameCount() >= 4; }, 10));
    EXPECT_EQ(Engine::Time::FrameCount(), 4);
    // A predicate that never holds uses up its whole budget of 3 frames, taking the count from 4
    // to 7.
    EXPECT_FALSE(host.RunUntil([] { return false; }, 3));
    EXPECT_EQ(Engine::Time::FrameCount(), 7);
}

TEST(Host, TapAndBackKeyArriveInTheNextFrameOnly) {
    Engine::Host host;
    host.Tap(Engine::Vector2(10, 20));
    host.PressBack();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
    host.Step();
    ASSERT_EQ(Engine::Input::TouchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
    host.Step();
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
}

}  // namespace
