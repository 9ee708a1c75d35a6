/*
 * Pins down how tasks start, end, pass on results and report failures, without stepping a frame.
 * Completion sources stand in for real work: a test starts coroutines that await a source, ends
 * the source by hand, and checks a log, a live frame count or the failure sink. Awaiters and
 * continuations run inside the call that ends the source, so their order can be read directly from
 * the log. The last tests cover frames and sources that are dropped before or during completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "tests/Engine/Tasks/TaskTestSupport.h"

namespace {

using Engine::CancellationTokenSource;
using Engine::OperationCanceledException;
using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::TaskStatus;
using TaskTesting::FailureMessage;
using TaskTesting::Life;

using Strings = std::vector<std::string>;

class TaskTest : public TaskTesting::TaskFixture {
protected:
    // Writes name, awaits gate, writes "name resumed".
    Task<> Step(std::string name, const TaskCompletionSource<>& gate) {
        Note(name);
        co_await gate.Task();
        Note(name + " resumed");
    }

    Task<int> AddOne(Task<int> input) {
        // Counted in Life::alive for as long as this coroutine's frame exists, which lets tests
        // see when the frame is freed.
        Life life;
        int value = co_await input;
        co_return value + 1;
    }

    Task<> Await(std::string name, Task<int> task) {
        try {
            int value = co_await task;
            Note(name + " got " + std::to_string(value));
        } catch (const std::exception& e) {
            // The failure is turned into a log entry and goes no further, so the awaiter itself
            // ends normally.
            Note(name + " caught " + e.what());
        }
    }
};

TEST_F(TaskTest, TwoTasksStartedInARowEachRunToTheirFirstWaitFirst) {
    TaskCompletionSource<> gate;
    auto a = Step("a", gate);
    Note("between");
    auto b = Step("b", gate);
    Note("started");
    EXPECT_FALSE(a.IsCompleted());
    gate.SetResult();
    // Each call runs up to its wait before returning, hence "a" comes before "between". SetResult
    // then resumes both in the order in which they began to wait.
    EXPECT_EQ(log, (Strings{"a", "between", "b", "started", "a resumed", "b resumed"}));
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_TRUE(b.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AwaitingACompletedTaskNeverLeavesTheCall) {
    // The inner call gives 2 and the outer one 3. Neither finds anything to wait for, so both
    // frames are already gone when the statement ends.
    auto task = AddOne(AddOne(Task<int>::FromResult(1)));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 3);
    EXPECT_EQ(Life::alive, 0);
}

TEST_F(TaskTest, CompletingASourceResumesItsAwaitersInsideTheCall) {
    TaskCompletionSource<int> source;
    auto first = Await("first", source.Task());
    auto second = Await("second", source.Task());
    Note("set");
    EXPECT_TRUE(source.TrySetResult(7));
    Note("returned");
    EXPECT_EQ(log, (Strings{"set", "first got 7", "second got 7", "returned"}));
    // Once a source has ended, the Try form answers false and the plain form throws. Neither
    // changes the stored 7.
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_THROW(source.SetResult(9), Engine::InvalidOperationException);
    EXPECT_EQ(source.Task().GetResult(), 7);
}

TEST_F(TaskTest, FrameIsFreedBeforeItsAwaitersResume) {
    TaskCompletionSource<int> source;
    auto inner = AddOne(source.Task());
    // Starts at -1 so that a continuation that never ran can't be mistaken for a count of 0.
    int aliveWhenResumed = -1;
    inner.ContinueWith([&](const Task<int>& t) {
        // Reading 0 here shows that the coroutine's locals are destroyed before anyone waiting for
        // its result runs, so they can't rely on anything the frame owned.
        aliveWhenResumed = Life::alive;
        EXPECT_EQ(t, inner);
    });
    EXPECT_EQ(Life::alive, 1);
    source.SetResult(1);
    EXPECT_EQ(aliveWhenResumed, 0);
    EXPECT_EQ(inner.GetResult(), 2);
}

struct OutcomeCase {
    const char* name;
    // A plain function pointer, so each test makes a fresh task instead of sharing one stored in
    // the table.
    Task<int> (*make)();
    TaskStatus status;
    const char* message;  // of the failure; "" for success
};

// The status follows from the exception's type and not from the way the task was made. An
// OperationCanceledException given to FromException therefore ends as cancelled and keeps its own
// message, and a default-made task counts as succeeded.
const OutcomeCase kOutcomes[] = {
    {"FromResult", [] { return Task<int>::FromResult(5); }, TaskStatus::Succeeded, ""},
    {"FromException",
     [] { return Task<int>::FromException(std::make_exception_ptr(std::runtime_error("bad"))); },
     TaskStatus::Faulted, "bad"},
    {"FromCanceled", [] { return Task<int>::FromCanceled(); }, TaskStatus::Canceled, "The operation was canceled."},
    {"FromExceptionOfCancellation",
     [] { return Task<int>::FromException(std::make_exception_ptr(OperationCanceledException("stop"))); },
     TaskStatus::Canceled, "stop"},
    {"BodyThrows",
     []() -> Task<int> {
         throw Engine::ArgumentException("thrown");
         // Never reached, but it makes this lambda a coroutine. Without it the exception would
         // leave the call itself instead of ending up in a task.
         co_return 0;
     },
     TaskStatus::Faulted, "thrown"},
    {"BodyThrowsCancellation",
     []() -> Task<int> {
         Engine::CancellationToken::Canceled().ThrowIfCancellationRequested();
         co_return 0;
     },
     TaskStatus::Canceled, "The operation was canceled."},
    {"Default", [] { return Task<int>(); }, TaskStatus::Succeeded, ""},
};

class TaskOutcome : public TaskTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(TaskOutcome, StatusAndResultAndWhatAnAwaiterSees) {
    const auto& c = GetParam();
    auto task = c.make();
    EXPECT_EQ(task.Status(), c.status);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.IsFaulted(), c.status == TaskStatus::Faulted);
    EXPECT_EQ(task.IsCanceled(), c.status == TaskStatus::Canceled);
    EXPECT_EQ(FailureMessage(task), c.message);
    auto awaiter = Await("awaiter", task);
    // The number is read from the task, so the table needn't fix a value for the default-made one.
    std::string expected = c.status == TaskStatus::Succeeded
                               ? "awaiter got " + std::to_string(task.GetResult())
                               : std::string("awaiter caught ") + c.message;
    EXPECT_EQ(log, (Strings{expected}));
    // The failures have been seen by this point, through the result and through the awaiter, so
    // none is reported.
    EXPECT_TRUE(failures.failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskOutcome, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskTest, CancelledTaskCarriesItsToken) {
    CancellationTokenSource source;
    source.Cancel();
    auto task = Task<>::FromCanceled(source.Token());
    try {
        task.GetResult();
        FAIL() << "expected a cancellation";
    } catch (const OperationCanceledException& e) {
        EXPECT_EQ(e.Token(), source.Token());
    }
}

TEST_F(TaskTest, PendingTaskHasNoResultYet) {
    TaskCompletionSource<int> source;
    auto task = source.Task();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Asking too early throws but leaves the task pending, so the source can still end it below.
    EXPECT_THROW(task.GetResult(), Engine::InvalidOperationException);
    source.SetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_EQ(FailureMessage(task), "late");
    EXPECT_THROW(source.SetCanceled(), Engine::InvalidOperationException);
}

TEST_F(TaskTest, MoveOnlyResultIsMovedToItsAwaiter) {
    auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(4); };
    int seen = 0;
    auto use = [&]() -> Task<> {
        // A unique_ptr can't be copied, so this works only if awaiting moves the result out of the
        // task.
        auto value = co_await make();
        seen = *value;
    };
    auto task = use();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(seen, 4);
}

TEST_F(TaskTest, ContinueWithRunsInOrderAndAtOnceWhenEnded) {
    TaskCompletionSource<> source;
    auto task = source.Task();
    task.ContinueWith([&](const Task<>&) { Note("one"); });
    task.ContinueWith([&](const Task<>&) { Note("two"); });
    source.SetResult();
    // The task has ended, so this runs before ContinueWith returns.
    task.ContinueWith([&](const Task<>& t) { Note(t.IsCompletedSuccessfully() ? "late ok" : "late ?"); });
    EXPECT_EQ(log, (Strings{"one", "two", "late ok"}));
}

struct ForgetCase {
    const char* name;
    // Ends the source in the way the case is about, after the task has been forgotten.
    void (*end)(TaskCompletionSource<>&);
    Strings reported;
};

class ForgottenTask : public TaskTest, public ::testing::WithParamInterface<ForgetCase> {};

TEST_P(ForgottenTask, ReportsOnlyRealFailures) {
    const auto& c = GetParam();
    TaskCompletionSource<> source;
    // Forget gives up on the result, so from here the sink is the only place where a failure can
    // show up.
    source.Task().Forget();
    c.end(source);
    EXPECT_EQ(failures.Messages(), c.reported);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForgottenTask,
    ::testing::Values(
        ForgetCase{"Succeeds", [](TaskCompletionSource<>& s) { s.SetResult(); }, {}},
        ForgetCase{"Cancelled", [](TaskCompletionSource<>& s) { s.SetCanceled(); }, {}},
        ForgetCase{"Fails",
                   [](TaskCompletionSource<>& s) { s.SetException(std::make_exception_ptr(std::runtime_error("lost"))); },
                   {"lost"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskTest, UnobservedFailureIsReportedWhenTheTaskGoesAway) {
    auto fail = []() -> Task<> {
        throw std::runtime_error("nobody looked");
        co_return;
    };
    // The returned task is dropped at the end of this statement, and that is when its unread
    // failure is reported.
    fail();
    EXPECT_EQ(failures.Messages(), (Strings{"nobody looked"}));

    // Observed ones are not reported again, nor are cancellations.
    fail().Forget();
    { auto t = fail(); EXPECT_THROW(t.GetResult(), std::runtime_error); }
    Task<>::FromCanceled();
    // The second message comes from the forgotten task. The one read through GetResult and the
    // cancelled one add nothing.
    EXPECT_EQ(failures.Messages(), (Strings{"nobody looked", "nobody looked"}));
}

TEST_F(TaskTest, DroppedSourceDestroysTheFramesThatAwaitIt) {
    // Held through a pointer so that the test can choose when the source goes away.
    auto inner = std::make_unique<TaskCompletionSource<int>>();
    auto outer = AddOne(AddOne(inner->Task()));
    EXPECT_EQ(Life::alive, 2);
    inner.reset();
    // With the source gone nothing can resume either coroutine, so both frames are destroyed even
    // though outer is still held. Its task then stays pending for good.
    EXPECT_EQ(Life::alive, 0);
    EXPECT_EQ(outer.Status(), TaskStatus::Pending);
    // Awaiting a task that can no longer end frees the awaiting frame at once.
    auto late = AddOne(outer);
    EXPECT_EQ(Life::alive, 0);
    EXPECT_EQ(late.Status(), TaskStatus::Pending);
    EXPECT_TRUE(failures.failures.empty());
}

TEST_F(TaskTest, ContinuationMayDropTheLastHandleOfItsSource) {
    auto source = std::make_unique<TaskCompletionSource<int>>();
    auto task = source->Task();
    // Destroys the source object while its own SetResult is still running. The call must therefore
    // keep what it needs alive without that object.
    task.ContinueWith([&](const Task<int>&) { source.reset(); });
    auto awaiter = AddOne(task);
    source->SetResult(1);
    EXPECT_EQ(source, nullptr);
    // The awaiter was added after the continuation that dropped the source, yet it still gets the
    // 1 and returns 2.
    EXPECT_EQ(awaiter.GetResult(), 2);
}

}  // namespace
