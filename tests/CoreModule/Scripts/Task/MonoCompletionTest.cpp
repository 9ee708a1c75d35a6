/*
 * Checks how a wait on a completion holder ends, with the engine host stepped frame by frame.
 * WaitAsync answers in the call when the holder is already set or the token already cancelled;
 * otherwise the task polls once a frame at its frame point and ends there. The tests set, reset or
 * cancel between steps, or inside a behaviour's Update, and then check in which frame the task
 * ended. Frame numbers count the Step calls made so far in the test, so an added step shifts the
 * expected values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "CoreModule/Scripts/Task/MonoCompletion.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Time/Time.h"

namespace {

using OrvantaGames::Core::MonoCompletion;

// Runs an action in its Update, between the Update point and the later points of a frame.
class OnUpdate : public Engine::Behaviour {
public:
    std::function<void()> action;

protected:
    void Update() override {
        // The action is emptied before it runs, so it fires in one Update and may store a new
        // action while running.
        if (action) std::exchange(action, nullptr)();
    }
};

class MonoCompletionTest : public ::testing::Test {
protected:
    // The frame in which the task ended, or -1 while it runs.
    template <class T>
    static std::shared_ptr<int32_t> EndFrame(const Engine::Task<T>& task) {
        // The continuation writes the frame after this function has returned, so the number lives
        // on the heap and is shared by the caller and the lambda.
        auto frame = std::make_shared<int32_t>(-1);
        task.ContinueWith([frame](const Engine::Task<T>&) { *frame = Engine::Time::FrameCount(); });
        return frame;
    }

    Engine::Host host;
};

TEST_F(MonoCompletionTest, CompletedHolderGivesACompletedTaskInTheCall) {
    MonoCompletion<int> holder;
    holder.SetResult(7);
    auto task = holder.WaitAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 7);

    MonoCompletion<> plain;
    plain.SetResult();
    EXPECT_TRUE(plain.WaitAsync().IsCompletedSuccessfully());
}

TEST_F(MonoCompletionTest, CancelledTokenWinsOverACompletedHolder) {
    Engine::CancellationTokenSource source;
    source.Cancel();
    MonoCompletion<int> holder;
    holder.SetResult(1);
    // The token is looked at before the holder's state, so a result that is ready does not hide
    // the cancellation.
    EXPECT_TRUE(holder.WaitAsync(source.Token()).IsCanceled());
    MonoCompletion<> plain;
    plain.SetResult();
    EXPECT_TRUE(plain.WaitAsync(source.Token()).IsCanceled());
}

TEST_F(MonoCompletionTest, WaitEndsAtTheFirstUpdatePointAfterTheHolderIsSet) {
    MonoCompletion<std::string> holder;
    auto task = holder.WaitAsync();
    auto endFrame = EndFrame(task);
    EXPECT_FALSE(task.IsCompleted());
    host.Step();  // frame 1: nothing set
    EXPECT_FALSE(task.IsCompleted());

    // Set during frame 2, after its update point: seen at frame 3's.
    auto go = Engine::GameObject::Create("setter");
    go->AddComponent<OnUpdate>()->action = [&] { holder.SetResult("late"); };
    // Frame 2 checks the holder first and runs the setter's Update afterwards, so the task is
    // still open when the step returns.
    host.Step();
    EXPECT_FALSE(task.IsCompleted());
    host.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), "late");
    EXPECT_EQ(*endFrame, 3);

    // Set between frames, before the next frame's update point: seen in that frame.
    holder.Reset();
    auto second = holder.WaitAsync();
    // Three steps have run by now, so the next one is frame 4.
    auto secondEnd = EndFrame(second);
    holder.SetResult("early");
    host.Step();
    EXPECT_EQ(*secondEnd, 4);
    EXPECT_EQ(second.GetResult(), "early");
}

TEST_F(MonoCompletionTest, WaitResumesAtTheChosenFramePoint) {
    MonoCompletion<> holder;
    auto task = holder.WaitAsync({}, Engine::FramePoint::LastPostLateUpdate);
    auto endFrame = EndFrame(task);
    host.Step();
    auto go = Engine::GameObject::Create("setter");
    go->AddComponent<OnUpdate>()->action = [&] { holder.SetResult(); };
    host.Step();  // set in Update, checked later in the same frame
    // With the default point this would be frame 3, as in the test above; the late point comes
    // after Update, so the wait ends in frame 2 itself.
    EXPECT_EQ(*endFrame, 2);
}

TEST_F(MonoCompletionTest, CancellationIsNoticedAtTheNextCheckEvenWhenTheHolderIsSetToo) {
    Engine::CancellationTokenSource source;
    MonoCompletion<int> holder;
    auto task = holder.WaitAsync(source.Token());
    holder.SetResult(5);
    source.Cancel();
    // Neither SetResult nor Cancel ends a pending wait directly; the task stays open until its
    // next check.
    EXPECT_FALSE(task.IsCompleted());
    host.Step();
    EXPECT_TRUE(task.IsCanceled());
    // The holder is unchanged and a later wait still gets the result.
    EXPECT_EQ(holder.WaitAsync().GetResult(), 5);
}

TEST_F(MonoCompletionTest, WaiterSeesOnlyTheStateAtItsCheck) {
    MonoCompletion<int> holder;
    auto task = holder.WaitAsync();
    holder.SetResult(1);
    holder.SetResult(2);
    host.Step();
    // Both values were set before the check, so the wait gets the one stored last, 2 and not 1.
    EXPECT_EQ(task.GetResult(), 2);

    holder.Reset();
    auto undone = holder.WaitAsync();
    holder.SetResult(3);
    holder.Reset();
    // The set and the reset fall between two checks, so none of these three frames finds a result.
    host.RunFrames(3);
    EXPECT_FALSE(undone.IsCompleted());
}

TEST_F(MonoCompletionTest, WaitsOnOneHolderEndIndependently) {
    Engine::CancellationTokenSource first, second;
    MonoCompletion<int> holder;
    auto a = holder.WaitAsync(first.Token());
    auto b = holder.WaitAsync(second.Token());
    // Each wait watches its own token, so this ends a and leaves b polling the same holder.
    first.Cancel();
    host.Step();
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_FALSE(b.IsCompleted());
    holder.SetResult(9);
    host.Step();
    EXPECT_EQ(b.GetResult(), 9);
}

TEST_F(MonoCompletionTest, ResultAndDefaultsFollowTheHolderState) {
    MonoCompletion<int> holder;
    // Used before the first SetResult and again after Reset, so it also proves that Reset drops
    // the stored 8 and does not merely clear the flag.
    auto expectNotCompleted = [&] {
        try {
            (void)holder.Result();
            // Reached when Result returns instead of throwing.
            ADD_FAILURE() << "Result did not fail";
        } catch (const Engine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "MonoCompletion is not completed.");
        }
        EXPECT_EQ(holder.GetResultOrDefault(), 0);
        EXPECT_EQ(holder.GetResultOrDefault(42), 42);
    };
    expectNotCompleted();
    holder.SetResult(8);
    EXPECT_TRUE(holder.IsCompleted());
    EXPECT_EQ(holder.Result(), 8);
    EXPECT_EQ(holder.GetResultOrDefault(), 8);
    EXPECT_EQ(holder.GetResultOrDefault(42), 8);
    holder.Reset();
    EXPECT_FALSE(holder.IsCompleted());
    expectNotCompleted();
}

}  // namespace
