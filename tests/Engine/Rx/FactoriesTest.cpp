/*
 * Tests the functions that create streams. The cold ones run inside Subscribe and are compared as
 * a table of expected events; Create is driven by hand through the observers it hands out;
 * FromEvent is attached to an engine event and to a plain list of handlers. Besides the delivered
 * events, the tests check that a resource or handler is released when its subscription ends or is
 * disposed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Rx/Factories/Create.h"
#include "Engine/Rx/Factories/Defer.h"
#include "Engine/Rx/Factories/Empty.h"
#include "Engine/Rx/Factories/FromEvent.h"
#include "Engine/Rx/Factories/Never.h"
#include "Engine/Rx/Factories/Return.h"
#include "Engine/Rx/Factories/Throw.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Disposable;
using Engine::Rx::IObserver;
using Engine::Rx::Observable;
using Engine::Rx::Unit;
using RxTest::Events;
using RxTest::Recorder;

// One row of the table: a function that builds the stream and the log that a single subscriber
// should see.
struct ColdCase {
    const char* name;
    // A function and not a ready stream, so that the stream is built while the test runs and not
    // when the table is set up.
    std::function<Observable<int>()> make;
    Events expected;
    friend void PrintTo(const ColdCase& c, std::ostream* os) { *os << c.name; }
};

class ColdFactory : public testing::TestWithParam<ColdCase> {};

TEST_P(ColdFactory, DeliversInsideSubscribeToEachSubscriber) {
    auto stream = GetParam().make();
    Recorder first;
    Recorder second;
    // Both recorders subscribe to the same stream object; the second must see the full sequence
    // again and not just what the first left over. Nothing runs between Subscribe and the checks,
    // so a late delivery would fail.
    first.Record(stream);
    second.Record(stream);
    EXPECT_EQ(first.events, GetParam().expected);
    EXPECT_EQ(second.events, GetParam().expected);
}

// The last argument turns each row's name into a test name, so names must be unique and hold only
// letters and digits. The two Defer rows show that a factory that throws, or returns an empty
// handle, ends in a failure event and not in an exception from Subscribe.
INSTANTIATE_TEST_SUITE_P(
    Table, ColdFactory,
    testing::Values(ColdCase{"Return", [] { return Engine::Rx::Return(7); }, {"7", "C"}},
                    ColdCase{"Empty", [] { return Engine::Rx::Empty<int>(); }, {"C"}},
                    ColdCase{"Throw", [] { return Engine::Rx::Throw<int>(std::runtime_error("boom")); }, {"E:boom"}},
                    ColdCase{"Never", [] { return Engine::Rx::Never<int>(); }, {}},
                    ColdCase{"DeferFactoryThrows",
                             [] { return Engine::Rx::Defer([]() -> Observable<int> { throw std::logic_error("factory"); }); },
                             {"E:factory"}},
                    ColdCase{"DeferEmptyObservable", [] { return Engine::Rx::Defer([] { return Observable<int>(); }); },
                             {"E:Defer's factory gave an empty Observable."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Defer, RunsTheFactoryOnceForEachSubscription) {
    int calls = 0;
    // The increment sits inside the factory: calls stays 0 until the first Subscribe, which then
    // gets 1, and the second gets 2.
    auto stream = Engine::Rx::Defer([&] { return Engine::Rx::Return(++calls); });
    EXPECT_EQ(calls, 0);
    Recorder first;
    Recorder second;
    first.Record(stream);
    second.Record(stream);
    EXPECT_EQ(first.events, (Events{"1", "C"}));
    EXPECT_EQ(second.events, (Events{"2", "C"}));
}

// A stream made with Create whose feeding end the test drives by hand.
class CreateTest : public testing::Test {
protected:
    // The callbacks capture this, so a stream must not be used after its fixture is gone. Each
    // subscription appends its observer to feeds, and its release adds one to released.
    Observable<int> Stream() {
        return Engine::Rx::Create<int>([this](std::shared_ptr<IObserver<int>> observer) {
            feeds.push_back(observer);
            return Disposable::Create([this] { ++released; });
        });
    }
    std::vector<std::shared_ptr<IObserver<int>>> feeds;
    int released = 0;
    Recorder recorder;
};

TEST_F(CreateTest, EndingTheStreamReleasesItsResourceOnceAndIgnoresTheRest) {
    recorder.Record(Stream());
    ASSERT_EQ(feeds.size(), 1u);
    feeds[0]->OnNext(1);
    feeds[0]->OnCompleted();
    // The stream ended one line above, so this value and the failure after it must be dropped, and
    // the resource is not released again.
    feeds[0]->OnNext(2);
    feeds[0]->OnError(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_EQ(recorder.events, (Events{"1", "C"}));
    EXPECT_EQ(released, 1);
}

TEST_F(CreateTest, DisposingTheSubscriptionReleasesItsResourceAndStopsDelivery) {
    Disposable subscription = recorder.Record(Stream());
    subscription.Dispose();
    subscription.Dispose();
    feeds[0]->OnNext(1);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(released, 1);
}

TEST_F(CreateTest, EachSubscriptionCallsTheSubscribeFunction) {
    recorder.Record(Stream());
    recorder.Record(Stream());
    ASSERT_EQ(feeds.size(), 2u);
    // Feeding the second subscription first shows that each observer leads to its own subscriber:
    // the log follows the calls, not the order of subscribing.
    feeds[1]->OnNext(2);
    feeds[0]->OnNext(1);
    EXPECT_EQ(recorder.events, (Events{"2", "1"}));
}

TEST(FromEvent, OverAnEngineEventRegistersOneHandlerPerSubscription) {
    Engine::Event<int> event;
    // The function returns the event's own subscription handle, so disposing the stream's
    // subscription is what takes the handler off the event.
    auto stream = Engine::Rx::FromEvent<int>([&event](Engine::Rx::EventHandler<int> handler) {
        return event.Subscribe([handler](int v) { handler(v); });
    });
    Recorder recorder;
    Disposable first = recorder.Record(stream);
    Disposable second = recorder.Record(stream.Select([](int v) { return v * 10; }));
    EXPECT_EQ(event.Count(), 2u);
    event.Invoke(1);
    first.Dispose();
    second.Dispose();
    event.Invoke(2);
    EXPECT_EQ(recorder.events, (Events{"1", "10"}));
    EXPECT_EQ(event.Count(), 0u);
}

TEST(FromEvent, WithAddAndRemoveGivesRemoveTheHandlerAddRegistered) {
    std::vector<Engine::Rx::SharedEventHandler<>> handlers;
    // std::erase drops the entries equal to h, so removal works only if the stream passes a handle
    // equal to the one it gave to the add function.
    auto stream = Engine::Rx::FromEvent(
        [&](Engine::Rx::SharedEventHandler<> h) { handlers.push_back(std::move(h)); },
        [&](Engine::Rx::SharedEventHandler<> h) { std::erase(handlers, h); });
    auto raise = [&] {
        // Iterates over a copy, because a handler may remove itself from the list while it runs.
        auto snapshot = handlers;
        for (const auto& h : snapshot) (*h)();
    };
    Recorder recorder;
    Disposable first = recorder.Record(stream);
    recorder.Record(stream.Select([](Unit) { return 2; }));
    raise();
    first.Dispose();
    raise();
    EXPECT_EQ(recorder.events, (Events{"()", "2", "2"}));
    // Only the first subscription was disposed. The second one's handle was dropped, which does
    // not unsubscribe it, so its handler stays and gives the second "2".
    EXPECT_EQ(handlers.size(), 1u);
}

}  // namespace
