/*
 * Drives flows of coroutine steps in which each step picks its successor by index, and checks how
 * such a flow starts, moves on, ends and reports its result. A step receives a cancellation token,
 * a handle to the flow and the index of the step before it. Copies of a sequencer share one flow,
 * so a call through the handle inside a step shows up on the sequencer held by the test. Tests
 * either call Execute and look at the log, the tokens and the exit event, or await the flow
 * through ExecuteAsync and move time on with host.Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/TaskSequencer.h"
#include "Engine/Host/Host.h"
#include "Engine/Tasks/FrameWaits.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using OrvantaGames::Core::TaskSequencer;
using OrvantaGames::Core::TaskSequencerExtensions;
using Sequencer = TaskSequencer<>;

// Tokens are stored in the order in which steps start, not by step index: in the first test
// tokens.at(0) belongs to step 2, because step 0 there stores none.
class TaskSequencerTest : public ::testing::Test {
protected:
    // A step that writes its index, previous index and token, then waits for cancellation.
    Sequencer::StateTask Waiting(int index) {
        // The captures live in the lambda object and not in the coroutine frame, so the step must
        // stay alive for as long as its coroutine is suspended.
        return [this, index](Engine::CancellationToken token, Sequencer, int32_t prev) -> Engine::Task<> {
            log.push_back("step " + std::to_string(index) + " from " + std::to_string(prev));
            tokens.push_back(token);
            // The condition is never true, so cancelling the token is the one way to end this
            // wait.
            co_await Engine::WaitUntil([] { return false; }, token);
        };
    }

    Engine::Host host;
    std::vector<std::string> log;
    std::vector<Engine::CancellationToken> tokens;
};

TEST_F(TaskSequencerTest, StepsChooseTheirSuccessorAndStartingOneCancelsTheOneBefore) {
    Sequencer sequencer{
        [this](Engine::CancellationToken token, Sequencer seq, int32_t prev) -> Engine::Task<> {
            log.push_back("step 0 from " + std::to_string(prev));
            // Next cancels this step's token and runs step 2 up to its first wait before it
            // returns. That is why step 2 logs before the line below, which then finds the token
            // cancelled.
            seq.Next(2);
            log.push_back(std::string("step 0 cancelled=") + (token.IsCancellationRequested() ? "yes" : "no"));
            co_return;
        },
        Waiting(1), Waiting(2)};
    sequencer.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"step 0 from -1", "step 2 from 0", "step 0 cancelled=yes"}));
    EXPECT_FALSE(tokens.at(0).IsCancellationRequested());
}

TEST_F(TaskSequencerTest, IndexOutsideTheListEndsTheFlowOnceAndForGood) {
    Sequencer sequencer{Waiting(0), Waiting(1), Waiting(2)};
    int exits = 0;
    sequencer.onExit().Subscribe([&] { ++exits; });
    sequencer.Execute();
    // Three steps have the indices 0 to 2, so 3 lies just past the end. Leaving the list cancels
    // the running step and raises the exit event.
    sequencer.Next(3);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(tokens.at(0).IsCancellationRequested());

    // An ended flow ignores every one of these calls: no step starts and the exit event is not
    // raised again.
    sequencer.Execute();
    sequencer.Next(1);
    sequencer.Exit();
    sequencer.Dispose();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"step 0 from -1"}));

    // A negative index ends a flow the same way.
    Sequencer other = Sequencer::FromStepsOf(sequencer);
    int otherExits = 0;
    other.onExit().Subscribe([&] { ++otherExits; });
    other.Execute(-1);
    EXPECT_EQ(otherExits, 1);
}

TEST_F(TaskSequencerTest, StepThatCallsItsOwnIndexRestartsWithAFreshToken) {
    int runs = 0;
    Sequencer sequencer{[&](Engine::CancellationToken token, Sequencer seq, int32_t prev) -> Engine::Task<> {
        log.push_back("run from " + std::to_string(prev));
        tokens.push_back(token);
        // The counter stops the recursion: the first run restarts the step from within itself and
        // the second run just returns.
        if (++runs == 1) seq.Next(0);
        co_return;
    }};
    sequencer.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"run from -1", "run from 0"}));
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    // The second run has already returned, yet its token is not cancelled: finishing a step does
    // not by itself end the flow.
    EXPECT_FALSE(tokens[1].IsCancellationRequested());
}

TEST_F(TaskSequencerTest, GenericFormHandsTheResultToTheExitEvent) {
    using IntSequencer = TaskSequencer<int>;
    IntSequencer::StateTask exitWith42 = [](Engine::CancellationToken, IntSequencer seq, int32_t) -> Engine::Task<> {
        seq.Exit(42);
        co_return;
    };
    IntSequencer::StateTask goOutside = [](Engine::CancellationToken, IntSequencer seq, int32_t) -> Engine::Task<> {
        seq.Next(5);
        co_return;
    };
    std::vector<int> results;
    IntSequencer a{exitWith42};
    IntSequencer b{goOutside};
    a.onExit().Subscribe([&](const int& r) { results.push_back(r); });
    b.onExit().Subscribe([&](const int& r) { results.push_back(r); });
    a.Execute();
    b.Execute();
    // Exit passes its argument on as the result. Leaving through index 5 supplies none, so the
    // event carries the default value of int, which is 0.
    EXPECT_EQ(results, (std::vector<int>{42, 0}));
}

TEST_F(TaskSequencerTest, ExecuteAsyncEndsAtTheFirstUpdatePointCheckAfterTheFlowEnds) {
    TaskSequencer<int> sequencer{
        [](Engine::CancellationToken token, TaskSequencer<int> seq, int32_t) -> Engine::Task<> {
            co_await Engine::Yield(token);
            seq.Exit(7);
        }};
    auto task = TaskSequencerExtensions::ExecuteAsync(sequencer, {});
    EXPECT_FALSE(task.IsCompleted());
    // The step resumes and ends the flow at this update point; the wait, which began to wait
    // after the step, sees it at the same point.
    host.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 7);
}

TEST_F(TaskSequencerTest, CancellingExecuteAsyncEndsTheFlowAndFailsTheTask) {
    Sequencer sequencer{Waiting(0)};
    int exits = 0;
    sequencer.onExit().Subscribe([&] { ++exits; });
    Engine::CancellationTokenSource source;
    auto task = TaskSequencerExtensions::ExecuteAsync(sequencer, source.Token());
    // The step is already waiting by now; this frame passes without ending it.
    host.Step();
    // Cancelling the outer token ends the flow within this call: the step's token is cancelled and
    // the exit event raised before another frame runs. The task itself is checked after the next
    // frame.
    source.Cancel();
    EXPECT_TRUE(tokens.at(0).IsCancellationRequested());
    EXPECT_EQ(exits, 1);
    host.Step();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskSequencerTest, ExecuteAsyncWithACancelledTokenFailsWithoutRunning) {
    Sequencer sequencer{Waiting(0)};
    Engine::CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(TaskSequencerExtensions::ExecuteAsync(sequencer, source.Token()).IsCanceled());
    EXPECT_TRUE(log.empty());
}

TEST_F(TaskSequencerTest, ExecuteAsyncOnAnEndedFlowCompletesAtOnce) {
    TaskSequencer<int> sequencer{[](Engine::CancellationToken, TaskSequencer<int>, int32_t) -> Engine::Task<> { co_return; }};
    // The flow ends before any step has run and keeps 3 as its result, so awaiting it later has
    // nothing to wait for.
    sequencer.Exit(3);
    auto task = TaskSequencerExtensions::ExecuteAsync(sequencer, {});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 3);

    Sequencer plain{Waiting(0)};
    // Dispose counts as an end as well: the awaiting task succeeds at once and the step does not
    // run.
    plain.Dispose();
    EXPECT_TRUE(TaskSequencerExtensions::ExecuteAsync(plain, {}).IsCompletedSuccessfully());
    EXPECT_TRUE(log.empty());
}

TEST_F(TaskSequencerTest, FailingStepEndsTheFlowAndFailsTheAwaitingTask) {
    Testing::RecordingExceptionSink channel;
    Sequencer sequencer{
        [](Engine::CancellationToken token, Sequencer, int32_t) -> Engine::Task<> {
            co_await Engine::Yield(token);
            throw Engine::InvalidOperationException("step failed");
        }};
    int exits = 0;
    sequencer.onExit().Subscribe([&] { ++exits; });
    auto task = TaskSequencerExtensions::ExecuteAsync(sequencer, {});
    // The step resumes in this frame and throws, which ends the flow and raises the exit event.
    // The task is checked after one more frame.
    host.Step();
    EXPECT_EQ(exits, 1);
    host.Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), Engine::InvalidOperationException);
    // The awaiting task carries the failure, so it must not be reported a second time through the
    // exception channel.
    EXPECT_TRUE(channel.failures.empty());
}

TEST_F(TaskSequencerTest, FailureOfAnUnawaitedFlowEndsItAndReachesTheExceptionChannel) {
    Testing::RecordingExceptionSink channel;
    Sequencer sequencer{[](Engine::CancellationToken, Sequencer, int32_t) -> Engine::Task<> {
        throw Engine::InvalidOperationException("at once");
        // This line is not reached, but it makes the lambda a coroutine. Without it the exception
        // would leave the call directly instead of being stored in the returned task.
        co_return;
    }};
    int exits = 0;
    sequencer.onExit().Subscribe([&] { ++exits; });
    sequencer.Execute();
    EXPECT_EQ(exits, 1);
    // Nobody awaits this flow, so the exception goes to the channel instead of being lost, and
    // Execute itself does not throw.
    EXPECT_EQ(channel.Messages(), (std::vector<std::string>{"at once"}));
    // Awaiting the flow afterwards gives the failure that ended it, not success.
    auto task = TaskSequencerExtensions::ExecuteAsync(sequencer, {});
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), Engine::InvalidOperationException);
}

TEST_F(TaskSequencerTest, StepEndingByItsOwnCancellationDoesNotEndTheFlow) {
    Sequencer sequencer{Waiting(0), Waiting(1)};
    int exits = 0;
    sequencer.onExit().Subscribe([&] { ++exits; });
    sequencer.Execute();
    sequencer.Next(1);  // step 0 ends with its cancellation
    host.Step();
    // A step that ends through cancellation is neither a failure nor an end of the flow, otherwise
    // every move to another step would stop it.
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(tokens.at(1).IsCancellationRequested());
}

TEST_F(TaskSequencerTest, EndedRunLeavesNoRegistrationOnItsToken) {
    Engine::CancellationTokenSource source;
    std::weak_ptr<int> alive;
    {
        // The step holds the sentinel, so the weak pointer expires when the steps are freed. The
        // source is declared outside the block and outlives the flow, which is what would expose a
        // registration left on its token.
        auto sentinel = std::make_shared<int>(0);
        alive = sentinel;
        Sequencer sequencer{[sentinel](Engine::CancellationToken, Sequencer seq, int32_t) -> Engine::Task<> {
            seq.Exit();
            co_return;
        }};
        auto task = TaskSequencerExtensions::ExecuteAsync(sequencer, source.Token());
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
    // Only the token's registration could still hold the flow (and the steps with it).
    EXPECT_TRUE(alive.expired());
}

}  // namespace
