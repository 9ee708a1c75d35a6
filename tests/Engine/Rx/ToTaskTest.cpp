// Streams as tasks: FirstAsync (the first value) and ToTask (the last value at completion).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::Task;
using Engine::TaskStatus;
using Engine::Rx::Subject;
using RxTest::Events;

enum class Mode { First, Last };
enum class End { None, Complete, Fail };

// Lets one test body run against both conversions. The default token is an empty one that does not
// cancel the task.
Task<int> Convert(const Subject<int>& source, Mode mode, CancellationToken token = {}) {
    return mode == Mode::First ? source.FirstAsync(token) : source.ToTask(token);
}

// "pending", the result, or "E:<message>" of a failed task.
std::string Outcome(const Task<int>& task) {
    // Asking for the result comes only after this check, so a pending task is reported as text
    // rather than read too early.
    if (!task.IsCompleted()) return "pending";
    try {
        return std::to_string(task.GetResult());
    } catch (const std::exception& e) {
        // Cancellation also arrives as an exception, so the task's own state decides the prefix. A
        // canceled task gives "Canceled:" and the message, other failures "E:" and the message.
        return std::string(task.IsCanceled() ? "Canceled:" : "E:") + e.what();
    }
}

struct OutcomeCase {
    const char* name;
    Mode mode;
    std::vector<int> values;
    End end;
    std::string expected;
    friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
};

class StreamToTask : public testing::TestWithParam<OutcomeCase> {};

TEST_P(StreamToTask, EndsWithTheValueOrFailureTheStreamGives) {
    const auto& c = GetParam();
    Subject<int> source;
    Task<int> task = Convert(source, c.mode);
    for (int v : c.values) source.OnNext(v);
    if (c.end == End::Complete) source.OnCompleted();
    if (c.end == End::Fail) source.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_EQ(Outcome(task), c.expected);
    // The subscription has to last exactly as long as the task is pending. FirstValue shows this
    // without any end of stream: 4 completes the task and drops the observer, so the 5 finds
    // nobody.
    EXPECT_EQ(source.HasObservers(), c.expected == "pending");
}

INSTANTIATE_TEST_SUITE_P(
    Table, StreamToTask,
    testing::Values(OutcomeCase{"FirstValue", Mode::First, {4, 5}, End::None, "4"},
                    OutcomeCase{"FirstWaits", Mode::First, {}, End::None, "pending"},
                    OutcomeCase{"FirstOfEmpty", Mode::First, {}, End::Complete, "E:Sequence contains no elements."},
                    OutcomeCase{"FirstOfFailure", Mode::First, {}, End::Fail, "E:boom"},
                    OutcomeCase{"LastValue", Mode::Last, {4, 5}, End::Complete, "5"},
                    OutcomeCase{"LastWaitsForCompletion", Mode::Last, {4, 5}, End::None, "pending"},
                    OutcomeCase{"LastOfEmpty", Mode::Last, {}, End::Complete, "E:Sequence contains no elements."},
                    OutcomeCase{"LastOfFailure", Mode::Last, {1}, End::Fail, "E:boom"}),
    [](const auto& info) { return std::string(info.param.name); });

class StreamToTaskCancellation : public testing::TestWithParam<Mode> {};

TEST_P(StreamToTaskCancellation, CancellingFailsTheTaskWithTheTokenAndDropsTheSubscription) {
    Subject<int> source;
    CancellationTokenSource cancellation;
    Task<int> task = Convert(source, GetParam(), cancellation.Token());
    // In First mode this value completes the task. In Last mode it is only a candidate, and the
    // cancellation below discards it instead of making it the result.
    source.OnNext(1);
    if (GetParam() == Mode::First) {
        // The first value already ended it: a later cancellation changes nothing.
        cancellation.Cancel();
        EXPECT_EQ(Outcome(task), "1");
        return;
    }
    cancellation.Cancel();
    EXPECT_EQ(Outcome(task), "Canceled:The operation was canceled.");
    EXPECT_FALSE(source.HasObservers());
    // The outcome checked above already shows that reading the result throws; this second read
    // only serves to look at the token carried by the exception.
    try {
        task.GetResult();
    } catch (const Engine::OperationCanceledException& e) {
        EXPECT_TRUE(e.Token() == cancellation.Token());
    }
}

TEST_P(StreamToTaskCancellation, AlreadyCancelledTokenFailsAtOnceWithoutSubscribing) {
    Subject<int> source;
    Task<int> task = Convert(source, GetParam(), CancellationToken::Canceled());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(source.HasObservers());
}

INSTANTIATE_TEST_SUITE_P(Modes, StreamToTaskCancellation, testing::Values(Mode::First, Mode::Last),
                         [](const auto& info) { return std::string(info.param == Mode::First ? "First" : "Last"); });

// The property replays its value while FirstAsync is still subscribing, so the task is complete on
// return. The observer must be dropped even though the value came before the subscription was
// fully set up.
TEST(StreamToTask, ReactivePropertyGivesACompletedTaskInsideTheCall) {
    Engine::Rx::ReactiveProperty<int> property{8};
    Task<int> task = property.FirstAsync();
    EXPECT_EQ(Outcome(task), "8");
    EXPECT_FALSE(property.HasObservers());
}

// The body starts running inside the call and returns to the caller at the first unfinished await,
// which is why "waiting" is logged ahead of "before". Both parameters are references kept across
// the suspension, so the source and the log must outlive the task.
Task<> AwaitFirst(const Subject<int>& source, Events& log) {
    log.push_back("waiting");
    int value = co_await source.FirstAsync();
    log.push_back("resumed " + std::to_string(value));
}

TEST(StreamToTask, AwaitingCoroutineResumesInsideTheDeliveringCall) {
    Subject<int> source;
    Events log;
    Task<> waiter = AwaitFirst(source, log);
    log.push_back("before");
    // The coroutine resumes on this call's stack and finishes before OnNext returns, hence
    // "resumed 3" ahead of "after". The later 4 has no waiter left and logs nothing.
    source.OnNext(3);
    log.push_back("after");
    source.OnNext(4);
    EXPECT_EQ(log, (Events{"waiting", "before", "resumed 3", "after"}));
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

}  // namespace
