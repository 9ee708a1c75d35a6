/*
 * Checks StreamExtensions, which links Rx streams with tasks: SubscribeAwait starts a task for
 * each value, WaitOnNext and WaitOnCompleted turn a stream into a task with a result, and a family
 * of filters picks values by flag, equality or null state. Tests push values into a Subject by
 * hand and look at the outcome straight away; the host is stepped only where a run has to get past
 * a frame wait. The filter tests go through Feed, which writes values, errors and completion into
 * one ordered list of text.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using OrvantaGames::Core::StreamExtensions;
using Engine::Rx::Subject;
using Engine::Rx::Unit;

class StreamExtensionsTest : public ::testing::Test {
protected:
    Engine::Host host;
    // Filled from inside callbacks, so the order of its entries shows the order in which things
    // ran.
    std::vector<std::string> log;
};

TEST_F(StreamExtensionsTest, RunsStartPerValueInOrderAndOverlap) {
    Subject<int> source;
    // A lambda coroutine keeps its captures in the lambda object, not in the coroutine frame, so
    // the lambda has to live until its last run ends. The token and the value are parameters taken
    // by value and are copied into the frame.
    auto subscription = StreamExtensions::SubscribeAwait<int>(
        source, [this](Engine::CancellationToken token, int v) -> Engine::Task<> {
            log.push_back("start " + std::to_string(v) + " frame " + std::to_string(Engine::Time::FrameCount()));
            co_await Engine::Yield(token);
            log.push_back("end " + std::to_string(v) + " frame " + std::to_string(Engine::Time::FrameCount()));
        });
    source.OnNext(1);
    source.OnNext(2);
    source.OnNext(3);
    // All three runs start inside their OnNext calls, in frame 0. None waits for the run before it
    // to finish.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1 frame 0", "start 2 frame 0", "start 3 frame 0"}));
    // One step resumes every suspended run, so the three ends share frame 1 and keep the order of
    // the starts.
    host.Step();
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log[3], "end 1 frame 1");
    EXPECT_EQ(log[5], "end 3 frame 1");
    subscription.Dispose();
}

TEST_F(StreamExtensionsTest, DisposingCancelsEveryRunAndStopsNewOnes) {
    Subject<Unit> source;
    std::vector<Engine::CancellationToken> tokens;
    auto subscription = StreamExtensions::SubscribeAwait<Unit>(source, [&](Engine::CancellationToken token) -> Engine::Task<> {
        tokens.push_back(token);
        // The condition never holds, so a run can leave this wait only through its token.
        co_await Engine::WaitUntil([] { return false; }, token);
    });
    source.OnNext({});
    source.OnNext({});
    ASSERT_EQ(tokens.size(), 2u);
    // The runs of one subscription share a token, which is why a single Dispose reaches them all.
    EXPECT_EQ(tokens[0], tokens[1]);
    subscription.Dispose();
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    // A value sent after disposal starts no run, so the token list stays at two.
    source.OnNext({});
    EXPECT_EQ(tokens.size(), 2u);
}

TEST_F(StreamExtensionsTest, CompletionOfTheSourceCancelsNothing) {
    Subject<int> source;
    Engine::CancellationToken seen;
    bool ended = false;
    auto subscription = StreamExtensions::SubscribeAwait<int>(
        source,
        [&](Engine::CancellationToken token, int) -> Engine::Task<> {
            seen = token;
            co_await Engine::Yield(token);
            // Reached only if the wait was not cancelled, so the flag proves that the run outlived
            // the completion of its source.
            ended = true;
        },
        [&] { log.push_back("completed"); });
    source.OnNext(1);
    // The completion callback runs right away, although the run started by the value 1 is still
    // waiting for its frame.
    source.OnCompleted();
    EXPECT_EQ(log, (std::vector<std::string>{"completed"}));
    EXPECT_FALSE(seen.IsCancellationRequested());
    host.Step();
    EXPECT_TRUE(ended);
    // The token follows the subscription and not the source: it is cancelled here, even though the
    // stream and the run are both over.
    subscription.Dispose();
    EXPECT_TRUE(seen.IsCancellationRequested());
}

TEST_F(StreamExtensionsTest, FailingRunStaysInItsTaskAndLaterValuesStillRun) {
    // Set up before the first run, so that it records the exception a failing run reports.
    Testing::RecordingExceptionSink channel;
    Subject<int> source;
    int runs = 0;
    auto subscription = StreamExtensions::SubscribeAwait<int>(
        source,
        [&](Engine::CancellationToken, int v) -> Engine::Task<> {
            ++runs;
            if (v == 1) throw Engine::InvalidOperationException("run failed");
            // This co_return makes the lambda a coroutine. Without it the throw would leave an
            // ordinary function and come straight out at the caller instead of landing in the
            // task.
            co_return;
        },
        [&](std::exception_ptr) { log.push_back("onError"); });
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_EQ(runs, 2);
    // The error callback is for failures of the source. A failed run goes to the exception sink
    // instead, and the value 2 still gets its run.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(channel.Messages(), (std::vector<std::string>{"run failed"}));

    source.OnError(std::make_exception_ptr(Engine::FormatException("source failed")));
    EXPECT_EQ(log, (std::vector<std::string>{"onError"}));
    subscription.Dispose();
}

TEST_F(StreamExtensionsTest, SourceFailureWithoutOnErrorIsRethrownToItsDeliverer) {
    Subject<int> source;
    auto subscription = StreamExtensions::SubscribeAwait<int>(
        source, [](Engine::CancellationToken) -> Engine::Task<> { co_return; });
    // With no error callback given, the exception comes back out of the OnError call that
    // delivered it.
    EXPECT_THROW(source.OnError(std::make_exception_ptr(Engine::FormatException("x"))), Engine::FormatException);
    subscription.Dispose();
}

TEST_F(StreamExtensionsTest, WaitOnNextEndsWithTheNextValue) {
    Subject<int> source;
    // The braces give a default token, so nothing but the source can end this wait.
    auto next = StreamExtensions::WaitOnNext(source, {});
    EXPECT_FALSE(next.IsCompleted());
    source.OnNext(4);
    EXPECT_EQ(next.GetResult(), 4);

    Engine::Rx::ReactiveProperty<int> property(9);
    // A reactive property hands its current value to a new subscriber, so the wait is over at once
    // with 9 and needs no further change.
    EXPECT_EQ(StreamExtensions::WaitOnNext(property, {}).GetResult(), 9);

    Subject<Unit> signal;
    auto unitTask = StreamExtensions::WaitOnNext(signal, {});
    signal.OnNext({});
    EXPECT_TRUE(unitTask.IsCompletedSuccessfully());
}

TEST_F(StreamExtensionsTest, WaitsFailOnCancellationFailureAndEmptyCompletion) {
    {
        Subject<Unit> silent;
        Engine::CancellationTokenSource source;
        auto task = StreamExtensions::WaitOnNext(silent, source.Token());
        // The source never emits, so the cancellation alone ends the task, and it does so within
        // this call, without a frame.
        source.Cancel();
        EXPECT_TRUE(task.IsCanceled());
    }
    {
        Subject<int> source;
        auto next = StreamExtensions::WaitOnNext(source, {});
        auto completed = StreamExtensions::WaitOnCompleted(source, {});
        // No value came before the end, so neither wait has a result to give and both fail with
        // the same exception type.
        source.OnCompleted();
        EXPECT_THROW(next.GetResult(), Engine::InvalidOperationException);
        EXPECT_THROW(completed.GetResult(), Engine::InvalidOperationException);
    }
    {
        Subject<Unit> source;
        auto completed = StreamExtensions::WaitOnCompleted(source, {});
        source.OnCompleted();
        // The Unit form follows the same rule: completing without a value is a failure, although a
        // Unit carries no data.
        EXPECT_THROW(completed.GetResult(), Engine::InvalidOperationException);
    }
    {
        Subject<int> source;
        auto next = StreamExtensions::WaitOnNext(source, {});
        source.OnError(std::make_exception_ptr(Engine::FormatException("broken")));
        // The source's own exception is passed on unchanged in type, unlike the
        // InvalidOperationException of an empty stream.
        EXPECT_THROW(next.GetResult(), Engine::FormatException);
    }
}

TEST_F(StreamExtensionsTest, WaitOnCompletedGivesTheLastValue) {
    Subject<std::string> source;
    auto task = StreamExtensions::WaitOnCompleted(source, {});
    source.OnNext("a");
    source.OnNext("b");
    // Values alone do not end this wait. Each one replaces the last, and the completion then
    // settles on "b".
    EXPECT_FALSE(task.IsCompleted());
    source.OnCompleted();
    EXPECT_EQ(task.GetResult(), "b");

    Subject<Unit> signal;
    auto unitTask = StreamExtensions::WaitOnCompleted(signal, {});
    signal.OnNext({});
    signal.OnCompleted();
    EXPECT_TRUE(unitTask.IsCompletedSuccessfully());
}

// Feeds values to a filter and writes what comes out.
template <class T>
std::vector<std::string> Feed(const std::vector<T>& values, bool complete,
                             const std::function<Engine::Rx::Observable<T>(const Engine::Rx::Observable<T>&)>& filter,
                             const std::function<std::string(const T&)>& show) {
    // The callbacks refer to out and show by reference. That holds because the values are pushed
    // from within this function and the subscription is disposed before it returns.
    Subject<T> source;
    std::vector<std::string> out;
    auto subscription = filter(source).Subscribe([&](const T& v) { out.push_back(show(v)); },
                                                 [&](std::exception_ptr) { out.push_back("error"); },
                                                 [&] { out.push_back("completed"); });
    for (const T& v : values) source.OnNext(v);
    // The Last filters can decide only at completion, and the First filters report a missing match
    // there, so those cases need complete to be true.
    if (complete) source.OnCompleted();
    subscription.Dispose();
    return out;
}

TEST_F(StreamExtensionsTest, FlagFiltersAndTheirFirstAndLastForms) {
    using F = std::function<Engine::Rx::Observable<bool>(const Engine::Rx::Observable<bool>&)>;
    struct Case {
        const char* name;
        F filter;
        std::vector<bool> values;
        std::vector<std::string> expected;
    };
    auto show = [](const bool& b) { return std::string(b ? "T" : "F"); };
    // A First filter ends at its first match, so the second true of FirstTrue adds nothing. A Last
    // filter holds its match until the source completes. Where nothing matches, as with FirstFalse
    // on two trues, both kinds give an error in place of a completion.
    const Case cases[] = {
        {"WhereTrue", &StreamExtensions::WhereTrue, {true, false, true}, {"T", "T", "completed"}},
        {"WhereFalse", &StreamExtensions::WhereFalse, {true, false, true}, {"F", "completed"}},
        {"FirstTrue", &StreamExtensions::FirstTrue, {false, true, true}, {"T", "completed"}},
        {"FirstFalse", &StreamExtensions::FirstFalse, {true, true}, {"error"}},
        {"LastTrue", &StreamExtensions::LastTrue, {true, false}, {"T", "completed"}},
        {"LastFalse", &StreamExtensions::LastFalse, {true}, {"error"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Feed<bool>(c.values, true, c.filter, show), c.expected) << c.name;
}

TEST_F(StreamExtensionsTest, EqualityFiltersCompareWithTheTargetCapturedAtTheCall) {
    using F = std::function<Engine::Rx::Observable<int>(const Engine::Rx::Observable<int>&)>;
    struct Case {
        const char* name;
        F filter;
        std::vector<int> values;
        std::vector<std::string> expected;
    };
    auto show = [](const int& v) { return std::to_string(v); };
    // LastEquals on 4, 1, 4, 2 gives a single 4 at the end, and LastNotEquals on 1, 2, 4 gives 2,
    // as the final 4 is excluded. FirstEquals without a match ends in an error, while the Where
    // forms pass every match on and then complete.
    const Case cases[] = {
        {"FirstEquals 3", [](auto& s) { return StreamExtensions::FirstEquals(s, 3); }, {1, 3, 3}, {"3", "completed"}},
        {"FirstEquals none", [](auto& s) { return StreamExtensions::FirstEquals(s, 3); }, {1, 2}, {"error"}},
        {"WhereEquals", [](auto& s) { return StreamExtensions::WhereEquals(s, 2); }, {2, 1, 2}, {"2", "2", "completed"}},
        {"WhereNotEquals", [](auto& s) { return StreamExtensions::WhereNotEquals(s, 2); }, {2, 1, 3}, {"1", "3", "completed"}},
        {"FirstNotEquals", [](auto& s) { return StreamExtensions::FirstNotEquals(s, 1); }, {1, 5, 6}, {"5", "completed"}},
        {"LastEquals", [](auto& s) { return StreamExtensions::LastEquals(s, 4); }, {4, 1, 4, 2}, {"4", "completed"}},
        {"LastNotEquals", [](auto& s) { return StreamExtensions::LastNotEquals(s, 4); }, {1, 2, 4}, {"2", "completed"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Feed<int>(c.values, true, c.filter, show), c.expected) << c.name;
}

TEST_F(StreamExtensionsTest, NullFiltersDropNoneAndTheEngineFormAlsoDropsDestroyedObjects) {
    auto a = std::make_shared<std::string>("a");
    auto b = std::make_shared<std::string>("b");
    using P = std::shared_ptr<std::string>;
    // Dereferences without a check, so it relies on the filter under test having dropped every
    // null.
    auto showP = [](const P& p) { return *p; };
    EXPECT_EQ(Feed<P>({nullptr, a, nullptr, b}, true, [](auto& s) { return StreamExtensions::WhereNotNull(s); }, showP),
              (std::vector<std::string>{"a", "b", "completed"}));
    EXPECT_EQ(Feed<P>({nullptr, a, b}, true, [](auto& s) { return StreamExtensions::FirstNotNull(s); }, showP),
              (std::vector<std::string>{"a", "completed"}));
    // The trailing null is skipped and does not count as the last value, so "b" is the result.
    EXPECT_EQ(Feed<P>({a, b, nullptr}, true, [](auto& s) { return StreamExtensions::LastNotNull(s); }, showP),
              (std::vector<std::string>{"b", "completed"}));

    using R = Engine::Ref<Engine::GameObject>;
    auto alive = Engine::GameObject::Create("alive");
    auto dead = Engine::GameObject::Create("dead");
    Engine::DestroyImmediate(dead);
    // Tests the reference before using it, so a destroyed object that gets through shows up as
    // text instead of failing on access.
    auto showR = [](const R& r) { return r ? r->Name() : std::string("destroyed"); };
    // The plain form drops the empty reference but lets the destroyed object pass, since that
    // reference was set once. The form tested next drops both.
    EXPECT_EQ(Feed<R>({R(), dead, alive}, true, [](auto& s) { return StreamExtensions::WhereNotNull(s); }, showR),
              (std::vector<std::string>{"destroyed", "alive", "completed"}));
    EXPECT_EQ(Feed<R>({R(), dead, alive}, true, [](auto& s) { return StreamExtensions::WhereNotNullOrDestroyed(s); }, showR),
              (std::vector<std::string>{"alive", "completed"}));
    EXPECT_EQ(Feed<R>({dead, alive, R()}, true, [](auto& s) { return StreamExtensions::FirstNotNullOrDestroyed(s); }, showR),
              (std::vector<std::string>{"alive", "completed"}));
    // The destroyed object comes last in the source, yet the last living one is the result.
    EXPECT_EQ(Feed<R>({alive, dead}, true, [](auto& s) { return StreamExtensions::LastNotNullOrDestroyed(s); }, showR),
              (std::vector<std::string>{"alive", "completed"}));
    // An int can never be null, so the filter passes every value through.
    EXPECT_EQ(Feed<int>({1, 2}, true, [](auto& s) { return StreamExtensions::WhereNotNull(s); },
                       [](const int& v) { return std::to_string(v); }),
              (std::vector<std::string>{"1", "2", "completed"}));
}

}  // namespace
