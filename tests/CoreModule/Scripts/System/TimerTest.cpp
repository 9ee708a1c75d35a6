/*
 * Steps a host by hand to check that the timer measures from the time noted at the latest
 * pre-update point, and that its wait there ends with its object.
 */
#include <gtest/gtest.h>

#include "CoreModule/Scripts/System/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Loop/PlayerLoop.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Core;

TEST(Timer, MeasuresFromThePreUpdatePointOfEachFrame) {
    Engine::Host host;
    Testing::RecordingExceptionSink failures;
    host.Step(0.5f);
    Engine::Ref<Timer> timer = Timer::Instance();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->gameObject()->Name(), "(singleton) OrvantaGames.Core.Timer");
    // No time has been noted, so the result counts from zero: 0.5 - 0.
    EXPECT_FLOAT_EQ(timer->ElapsedUpdateTime(), 0.5f);  // not started yet
    const std::size_t waiters = Engine::PlayerLoop::WaiterCount(Engine::FramePoint::PreUpdate);
    host.Step(0.25f);  // starts: notes 0.75
    EXPECT_FLOAT_EQ(timer->ElapsedUpdateTime(), 0.0f);
    EXPECT_EQ(Engine::PlayerLoop::WaiterCount(Engine::FramePoint::PreUpdate), waiters + 1);
    host.Step(0.25f);  // notes 1.0 at the pre-update point
    EXPECT_FLOAT_EQ(timer->ElapsedUpdateTime(), 0.0f);
    Engine::DestroyImmediate(timer->gameObject());
    // A further step lets the pending wait end, bringing the count back to its first value without
    // a reported exception.
    host.Step();
    EXPECT_EQ(Engine::PlayerLoop::WaiterCount(Engine::FramePoint::PreUpdate), waiters);
    EXPECT_TRUE(failures.failures.empty());
}

}  // namespace
