/*
 * Checks the stream that wraps a task factory: each subscription calls the factory with its own
 * token and turns the task's end into "next" and "completed", or into one "error". Most tests
 * subscribe a Recorder, step the host so that waiting tasks can finish, and compare the recorded
 * lines exactly, so an extra or missing event fails. Disposing a subscription cancels its token
 * and stops its events. Exceptions from handlers go back to the subscriber's failure handler where
 * one is still attached, and otherwise to the exception channel, which RecordingExceptionSink
 * captures.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Task/TaskObservable.h"
#include "Engine/Host/Host.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using OrvantaGames::Core::TaskObservable;
using Engine::Rx::Unit;

// An exception_ptr cannot be read directly, so it is rethrown and caught to get at the text. The
// pointer must not be null, and an exception not derived from std::exception passes on to the
// caller.
std::string Message(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    }
}

// Writes what a subscriber hears: "next v", "completed", "error <message>".
template <class T>
struct Recorder {
    std::vector<std::string> events;

    // The handlers hold a pointer to this recorder, so it has to outlive any event of the stream.
    Engine::Disposable SubscribeTo(const Engine::Rx::Observable<T>& stream) {
        return stream.Subscribe(
            [this](const T& v) {
                // Unit carries no value to print. The choice is made at compile time because
                // std::to_string has no overload for it.
                if constexpr (std::is_same_v<T, Unit>) events.push_back("next");
                else events.push_back("next " + std::to_string(v));
            },
            [this](std::exception_ptr e) { events.push_back("error " + Message(e)); },
            [this] { events.push_back("completed"); });
    }
};

class TaskObservableTest : public ::testing::Test {
protected:
    Engine::Host host;
};

TEST_F(TaskObservableTest, EverySubscriptionRunsTheFactoryWithItsOwnToken) {
    std::vector<Engine::CancellationToken> tokens;
    int next = 0;
    auto stream = TaskObservable::Defer<int>([&](Engine::CancellationToken token) -> Engine::Task<int> {
        tokens.push_back(token);
        // Read before the wait, so each run keeps its own number: the first gives 1 * 10, the
        // second 2 * 10. Read after the wait, both would see 2.
        int value = ++next;
        co_await Engine::Yield(token);
        co_return value * 10;
    });
    Recorder<int> a, b;
    auto subA = a.SubscribeTo(stream);
    auto subB = b.SubscribeTo(stream);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_FALSE(tokens[0] == tokens[1]);
    // Both factories have run, but they are suspended in Yield until the host steps.
    EXPECT_TRUE(a.events.empty());
    host.Step();
    EXPECT_EQ(a.events, (std::vector<std::string>{"next 10", "completed"}));
    EXPECT_EQ(b.events, (std::vector<std::string>{"next 20", "completed"}));
}

TEST_F(TaskObservableTest, CompletedTaskDeliversInsideSubscribe) {
    auto stream = TaskObservable::Defer([](Engine::CancellationToken) { return Engine::Task<>::CompletedTask(); });
    Recorder<Unit> r;
    r.SubscribeTo(stream);
    // No host step is needed: the task had already ended, so both events arrived before Subscribe
    // returned.
    EXPECT_EQ(r.events, (std::vector<std::string>{"next", "completed"}));
}

TEST_F(TaskObservableTest, DisposingTheSubscriptionCancelsTheFactoryAndSilencesTheStream) {
    Engine::CancellationToken seen;
    auto stream = TaskObservable::Defer([&](Engine::CancellationToken token) -> Engine::Task<> {
        seen = token;
        // The condition never becomes true, so the token is the one thing that can end this wait.
        co_await Engine::WaitUntil([] { return false; }, token);
    });
    Recorder<Unit> r;
    auto subscription = r.SubscribeTo(stream);
    host.Step();
    subscription.Dispose();
    EXPECT_TRUE(seen.IsCancellationRequested());
    host.RunFrames(2);
    // The cancellation that follows from the subscriber's own Dispose is not reported as an error.
    EXPECT_TRUE(r.events.empty());
}

TEST_F(TaskObservableTest, FailuresReachTheSubscriberOnce) {
    struct Case {
        const char* name;
        TaskObservable::TaskFactory factory;
        std::vector<std::string> expected;
    };
    Engine::CancellationTokenSource other;
    // Cancelled before a factory sees it, while the subscription's own token stays live. That
    // difference makes the stream report this cancellation as an error instead of staying silent.
    other.Cancel();
    const Case cases[] = {
        {"failing task",
         [](Engine::CancellationToken token) -> Engine::Task<> {
             co_await Engine::Yield(token);
             throw Engine::InvalidOperationException("broken");
         },
         {"error broken"}},
        {"failing factory",
         [](Engine::CancellationToken) -> Engine::Task<> { throw Engine::ArgumentException("no task"); },
         {"error no task"}},
        // Cancelled by someone else's token: a subscriber waiting for the end must hear of it.
        {"cancelled elsewhere",
         [&](Engine::CancellationToken) { return Engine::Yield(other.Token()); },
         {"error The operation was canceled."}},
        {"missing factory", nullptr, {"error Null factory for Task."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<Unit> r;
        // Even a null factory gets through Defer and shows up as an error event after subscribing.
        // The returned Disposable is dropped here, which does not end the subscription: the
        // failing task still reports after its Yield.
        r.SubscribeTo(TaskObservable::Defer(c.factory));
        host.RunFrames(2);
        EXPECT_EQ(r.events, c.expected);
    }
}

TEST_F(TaskObservableTest, ValueHandlerFailureComesBackOnTheFailureChannel) {
    auto stream = TaskObservable::Defer<int>([](Engine::CancellationToken) { return Engine::Task<int>::FromResult(3); });
    std::vector<std::string> events;
    stream.Subscribe([&](const int&) { throw Engine::InvalidOperationException("handler failed"); },
                     [&](std::exception_ptr e) { events.push_back("error " + Message(e)); },
                     [&] { events.push_back("completed"); });
    // The value handler threw, so "completed" must not follow the error.
    EXPECT_EQ(events, (std::vector<std::string>{"error handler failed"}));
}

TEST_F(TaskObservableTest, CompletionHandlerFailureComesBackOnTheFailureChannel) {
    // Disposing the subscription from inside the handler detaches the subscriber first; the
    // failure then stays visible on the exception channel.
    for (bool disposeInHandler : {false, true}) {
        SCOPED_TRACE(disposeInHandler ? "disposed in the handler" : "still subscribed");
        Testing::RecordingExceptionSink channel;
        Engine::TaskCompletionSource<int> source;
        auto stream = TaskObservable::Defer<int>([&](Engine::CancellationToken) { return source.Task(); });
        std::vector<std::string> events;
        // Declared ahead of the subscription because the completion handler uses it. The source is
        // set after Subscribe has returned, so the variable is already assigned when that handler
        // runs.
        Engine::Disposable subscription;
        subscription = stream.Subscribe([&](const int& v) { events.push_back("next " + std::to_string(v)); },
                                        [&](std::exception_ptr e) { events.push_back("error " + Message(e)); },
                                        [&] {
                                            events.push_back("completed");
                                            if (disposeInHandler) subscription.Dispose();
                                            throw Engine::InvalidOperationException("completion failed");
                                        });
        source.SetResult(4);
        host.RunFrames(2);
        // A disposed subscriber no longer hears its own failure, so the sink gets it. A subscriber
        // still attached gets it as an error after "completed", and the sink stays empty.
        if (disposeInHandler) {
            EXPECT_EQ(events, (std::vector<std::string>{"next 4", "completed"}));
            EXPECT_EQ(channel.Messages(), (std::vector<std::string>{"completion failed"}));
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"next 4", "completed", "error completion failed"}));
            EXPECT_TRUE(channel.Messages().empty());
        }
    }
}

TEST_F(TaskObservableTest, FailureWithoutAFailureHandlerGoesToTheExceptionChannel) {
    Testing::RecordingExceptionSink channel;
    auto stream = TaskObservable::Defer(
        [](Engine::CancellationToken) { return Engine::Task<>::FromException(std::make_exception_ptr(Engine::FormatException("bad"))); });
    // With just a value handler, the subscriber has nowhere to receive the failure.
    stream.Subscribe([](const Unit&) {});
    EXPECT_EQ(channel.Messages(), (std::vector<std::string>{"bad"}));
}

TEST_F(TaskObservableTest, AbandonedRunDoesNotKeepItselfAlive) {
    // The leak check of the sanitizer build catches a run that outlives its abandoned task.
    Engine::TaskCompletionSource<> never;
    Recorder<Unit> r;
    r.SubscribeTo(TaskObservable::Defer([&](Engine::CancellationToken) { return never.Task(); }));
    EXPECT_TRUE(r.events.empty());
}

}  // namespace
