/*
 * Checks how WhenAll and WhenAny combine tasks given as a list or as separate arguments. The When
 * tests complete the members by hand through TaskCompletionSource, so the combined task can be
 * examined between two completions without running a frame. The AnyWithLinkedSource tests instead
 * race two coroutines that poll flags, and they advance through host.Step(). Failures that can no
 * longer reach the combined task are read from the fixture's failures sink, and log shows which
 * coroutines ran to their end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WhenAny.h"
#include "tests/Engine/Tasks/TaskTestSupport.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::TaskStatus;
using Engine::WhenAnyResult;
using TaskTesting::FailureMessage;

using Strings = std::vector<std::string>;

// Wraps the error without throwing it. FailureMessage later reads the same text back from the
// task, which is how the tests tell one failure from another.
std::exception_ptr Failure(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

class When : public TaskTesting::TaskFixture {};

TEST_F(When, AllGivesResultsInListOrderWhenTheLastEnds) {
    TaskCompletionSource<int> sources[3];
    auto all = Engine::WhenAll(std::vector<Task<int>>{sources[0].Task(), sources[1].Task(), sources[2].Task()});
    // The members end in the order 2, 0, 1, so results gathered by completion would read 30, 10,
    // 20. The expected 10, 20, 30 proves that list order decides.
    sources[2].SetResult(30);
    sources[0].SetResult(10);
    EXPECT_EQ(all.Status(), TaskStatus::Pending);
    sources[1].SetResult(20);
    EXPECT_EQ(all.GetResult(), (std::vector<int>{10, 20, 30}));
}

TEST_F(When, AllOfEndedTasksHasEndedWhenItReturns) {
    // With no members there is nothing to wait for, so the combined task must succeed at once
    // instead of staying pending.
    EXPECT_TRUE(Engine::WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(Engine::WhenAll(std::vector<Task<int>>{}).GetResult().empty());
    auto tuple = Engine::WhenAll(Task<int>::FromResult(1), Task<std::string>::FromResult("two"));
    EXPECT_EQ(tuple.GetResult(), (std::tuple<int, std::string>{1, "two"}));
    // A default-constructed Task<> counts as one that has ended successfully.
    EXPECT_TRUE(Engine::WhenAll(Task<>::CompletedTask(), Task<>()).IsCompletedSuccessfully());
}

TEST_F(When, AllVariadicWaitsForEveryMember) {
    TaskCompletionSource<> first;
    TaskCompletionSource<std::string> second;
    auto voids = Engine::WhenAll(first.Task(), Task<>::CompletedTask());
    auto typed = Engine::WhenAll(Task<int>::FromResult(3), second.Task());
    first.SetResult();
    EXPECT_TRUE(voids.IsCompletedSuccessfully());
    // The int member ended before the call, but second is still open, so one finished member must
    // not complete the tuple.
    EXPECT_FALSE(typed.IsCompleted());
    second.SetResult("x");
    EXPECT_EQ(typed.GetResult(), (std::tuple<int, std::string>{3, "x"}));
}

TEST_F(When, AllFailsWithTheFirstFailureWhileTheOthersRunOn) {
    TaskCompletionSource<int> sources[4];
    std::vector<Task<int>> tasks;
    // The member tasks stay in a local list so that one of them can still be read after the
    // combined task has failed.
    for (auto& s : sources) tasks.push_back(s.Task());
    auto all = Engine::WhenAll(tasks);
    sources[1].SetException(Failure("first"));
    EXPECT_EQ(FailureMessage(all), "first");
    // The others still end on their own; a later failure reaches the exception channel,
    // a later cancellation does not.
    sources[0].SetResult(1);
    sources[2].SetCanceled();
    sources[3].SetException(Failure("second"));
    EXPECT_EQ(tasks[0].GetResult(), 1);
    // The combined task keeps the failure that ended it. The second one arrives too late to
    // replace it and shows up in the sink instead.
    EXPECT_EQ(FailureMessage(all), "first");
    EXPECT_EQ(failures.Messages(), (Strings{"second"}));
}

TEST_F(When, AllIsCancelledByACancelledMember) {
    TaskCompletionSource<> a;
    // The source a is never completed, so the cancelled member must end the combined task without
    // waiting for the rest.
    auto all = Engine::WhenAll(a.Task(), Task<>::FromCanceled());
    EXPECT_TRUE(all.IsCanceled());
}

TEST_F(When, AnyGivesTheIndexAndResultOfTheFirstToEnd) {
    TaskCompletionSource<std::string> sources[3];
    auto any = Engine::WhenAny(std::vector<Task<std::string>>{sources[0].Task(), sources[1].Task(), sources[2].Task()});
    EXPECT_FALSE(any.IsCompleted());
    // Index 2 wins because it ends first. The later completion of index 0 must change neither the
    // index nor the result.
    sources[2].SetResult("third");
    sources[0].SetResult("first");
    EXPECT_EQ(any.GetResult(), (WhenAnyResult<std::string>{2, "third"}));

    TaskCompletionSource<int> left;
    auto pair = Engine::WhenAny(left.Task(), Task<int>::FromResult(9));
    EXPECT_EQ(pair.GetResult(), (WhenAnyResult<int>{1, 9}));
}

TEST_F(When, AnyOfTasksWithoutResultsOrOfMixedTypesGivesTheIndex) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    auto any = Engine::WhenAny(a.Task(), b.Task());
    b.SetResult();
    EXPECT_EQ(any.GetResult(), 1);

    TaskCompletionSource<int> typed;
    auto mixed = Engine::WhenAny(typed.Task(), Task<>::CompletedTask());
    // The member types differ (int and none), so there is no common result type and the winner's
    // index is the whole result.
    EXPECT_EQ(mixed.GetResult(), 1);

    auto list = Engine::WhenAny(std::vector<Task<>>{b.Task(), Task<>()});
    EXPECT_EQ(list.GetResult(), 0);  // both ended: the first in list order wins
    // An empty list can have no winner. The exception leaves the call itself and is not stored in
    // a returned task.
    EXPECT_THROW(Engine::WhenAny(std::vector<Task<>>{}), Engine::ArgumentException);
}

TEST_F(When, AnyFailsAsItsFirstMemberFailedAndReportsLaterFailures) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    TaskCompletionSource<int> c;
    auto any = Engine::WhenAny(std::vector<Task<int>>{a.Task(), b.Task(), c.Task()});
    b.SetException(Failure("winner failed"));
    // The loser's cancellation leaves no trace, while the loser's failure below goes to the sink.
    // The winner's failure is carried by the combined task and so is absent from the sink.
    a.SetCanceled();
    c.SetException(Failure("loser failed"));
    EXPECT_EQ(FailureMessage(any), "winner failed");
    EXPECT_EQ(failures.Messages(), (Strings{"loser failed"}));

    // Both members have ended, so list order picks the cancelled one even though the other
    // succeeded.
    auto canceled = Engine::WhenAny(Task<>::FromCanceled(), Task<>::CompletedTask());
    EXPECT_TRUE(canceled.IsCanceled());
}

// The result wait and the cancel wait of a dialog-like opening, raced with a linked source.
class AnyWithLinkedSource : public When {
protected:
    // The flag is taken by reference so that a test can flip it while the coroutine is suspended;
    // value and token are copies kept in the coroutine frame. When the token is cancelled, the
    // await leaves by an exception and Note is skipped, so log names just the waits whose flag
    // came true.
    Task<std::string> WaitFor(std::string value, const bool& flag, CancellationToken token) {
        co_await Engine::WaitUntil([&flag] { return flag; }, token);
        Note(value + " ended");
        co_return value;
    }

    Task<std::string> Race(CancellationToken token) {
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(token);
        // Started in this order, so the result wait is tested first at each frame.
        auto resultWait = WaitFor("result", result, linked.Token());
        auto cancelWait = WaitFor("cancel", cancel, linked.Token());
        auto any = Engine::WhenAny(resultWait, cancelWait);
        try {
            auto winner = co_await any;
            // The loser would otherwise keep polling its flag after the race has a winner, and
            // stay counted as a waiter of the player loop.
            linked.Cancel();
            co_return winner.result;
        } catch (...) {
            // The same cleanup is needed when the race ends by failure or cancellation. Rethrowing
            // lets the caller see how it ended.
            linked.Cancel();
            throw;
        }
    }

    bool result = false;
    bool cancel = false;
};

TEST_F(AnyWithLinkedSource, CancelsTheLoserAndSwallowsItsCancellation) {
    auto race = Race(CancellationToken::None());
    host.Step();
    result = true;
    cancel = true;  // too late: the loser is cancelled before its next test
    // Both flags are true in this frame. The result wait is tested first, its end resumes the
    // race, and the race cancels the linked source before the cancel wait gets its turn.
    host.Step();
    EXPECT_EQ(race.GetResult(), "result");
    // Extra frames would give a loser that was still alive the chance to add its entry to log.
    host.RunFrames(2);
    EXPECT_EQ(log, (Strings{"result ended"}));
    EXPECT_TRUE(failures.failures.empty());
    EXPECT_EQ(Engine::PlayerLoop::WaiterCount(Engine::FramePoint::Update), 0u);
}

TEST_F(AnyWithLinkedSource, OuterCancellationEndsBothWaits) {
    CancellationTokenSource outer;
    auto race = Race(outer.Token());
    host.Step();
    // Neither flag is ever set, so the outer token, passed on by the linked source, is what ends
    // the two waits.
    outer.Cancel();
    host.Step();
    EXPECT_TRUE(race.IsCanceled());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(failures.failures.empty());
}

}  // namespace
