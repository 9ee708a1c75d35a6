/*
 * Runs the TaskTest component and its counting task and judges them by the log lines they write.
 * Started as a component, the three-second count is cancelled after one second and writes a cancel
 * line; called directly without a cancellation, it runs out and writes an end line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Time/Time.h"
#include "Scripts/Debug/TaskTest.h"
#include "tests/Support/RecordingSinks.h"

namespace {

class TaskTestScript : public ::testing::Test {
protected:
    // Drops the log level and keeps the order of the texts, so whole logs can be compared.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (auto& [level, text] : sink.lines) out.push_back(text);
        return out;
    }

    Engine::Host host;  // 60 frames a second
    Testing::RecordingLogSink sink;
};

TEST_F(TaskTestScript, CancellationAfterOneSecondStopsTheThreeSecondCount) {
    Testing::RecordingExceptionSink channel;
    Engine::GameObject::Create("task test")->AddComponent<TaskTest>();
    host.Step();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Start] ShowLogAsync"}));

    host.RunUntil([&] { return Lines().size() > 1; }, 200);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Start] ShowLogAsync", "[Cancel] ShowLogAsync"}));
    // Frames are the smallest step of time, so the moment of cancelling may be up to two frames
    // away from one second.
    EXPECT_NEAR(Engine::Time::GameTime(), 1.0, 2.0 / 60.0);

    // Four more seconds carry the run well past the three-second mark, where a count that had
    // survived would write its end.
    host.RunFrames(240);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_TRUE(channel.failures.empty());  // a cancellation is no failure to report
}

TEST_F(TaskTestScript, UncancelledCountWritesItsEnd) {
    auto task = TaskTest::ShowLogAsync(0.05f, {});
    // Three frames of a sixtieth of a second make exactly the 0.05 seconds asked for.
    host.RunFrames(3);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_EQ(Lines().size(), 2u);
    // A search that may match at position 0 alone is a test for a prefix; the digits after 0.05
    // are left open because the time is a float.
    EXPECT_EQ(Lines()[1].rfind("[End] ShowLogAsync currentTime:0.05", 0), 0u) << Lines()[1];
    EXPECT_NE(Lines()[1].find(", duration:0.05"), std::string::npos);
}

}  // namespace
