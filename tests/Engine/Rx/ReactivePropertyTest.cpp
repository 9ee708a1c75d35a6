/*
 * Checks when a ReactiveProperty delivers its value and what happens when handlers change, dispose
 * or destroy it in the middle of a delivery. Most tests subscribe, which replays the current value
 * at once, then set values and compare a log with the exact order expected, so the replayed value
 * is the first entry of those logs. The last tests cover the read-only view, which stays readable
 * after its property is gone, and what counts as a change for pointers and engine handles.
 */
#include "Engine/Rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Disposable;
using Engine::Rx::ReactiveProperty;
using Engine::Rx::ReadOnlyReactiveProperty;
using RxTest::Events;
using RxTest::Recorder;

TEST(ReactiveProperty, ReplaysTheCurrentValueInsideSubscribeThenPublishesChanges) {
    ReactiveProperty<int> property{5};
    Recorder first;
    first.Record(property.AsObservable());
    EXPECT_EQ(first.events, Events{"5"});
    property.SetValue(6);
    // The second recorder joins when the value is 6, so it starts with 6 and never hears 5.
    Recorder second;
    second.Record(property.AsObservable());
    property.SetValue(7);
    EXPECT_EQ(first.events, (Events{"5", "6", "7"}));
    EXPECT_EQ(second.events, (Events{"6", "7"}));
    EXPECT_EQ(property.Value(), 7);
}

struct SetCase {
    const char* name;
    bool force;
    Events expected;
    friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }
};

class ReactivePropertySet : public testing::TestWithParam<SetCase> {};

TEST_P(ReactivePropertySet, PublishesOnlyChangesUnlessForced) {
    ReactiveProperty<int> property{1};
    Recorder recorder;
    recorder.Record(property.AsObservable());
    // The first 1 equals the initial value. Distinct mode therefore drops it along with the
    // repeated 2 and 3, leaving the replayed 1 and then 2, 3, 1. Forced mode gives the replay plus
    // all six sets, seven events.
    for (int v : {1, 2, 2, 3, 3, 1}) {
        if (GetParam().force) property.SetValueAndForceNotify(v);
        else property.SetValue(v);
    }
    EXPECT_EQ(recorder.events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReactivePropertySet,
                         testing::Values(SetCase{"Distinct", false, {"1", "2", "3", "1"}},
                                         SetCase{"Forced", true, {"1", "1", "2", "2", "3", "3", "1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactiveProperty, DisposeCompletesSubscribersAndLaterSetsAreIgnored) {
    ReactiveProperty<int> property{1};
    Recorder recorder;
    recorder.Record(property.AsObservable());
    property.Dispose();
    property.SetValue(2);
    property.SetValueAndForceNotify(3);
    // A second Dispose must not complete the subscribers again: the log holds a single "C".
    property.Dispose();
    EXPECT_EQ(recorder.events, (Events{"1", "C"}));
    EXPECT_EQ(property.Value(), 1);
    EXPECT_TRUE(property.IsDisposed());

    // After disposal a new subscriber gets only the completion. The value 1 is still readable
    // through Value() but is no longer replayed.
    Recorder late;
    late.Record(property.AsObservable());
    EXPECT_EQ(late.events, Events{"C"});
}

TEST(ReactiveProperty, NestedSetFromAHandlerIsDeliveredDepthFirstWithEachObserverSeeingItsValue) {
    ReactiveProperty<int> property{0};
    Events log;
    property.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // This set runs to its end inside the delivery of 1, so b hears 2 before the outer
        // delivery reaches it with 1. The last value b hears is thus 1 although the property holds
        // 2; a handler that needs the latest value has to read Value().
        if (v == 1) property.SetValue(2);
    });
    property.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    property.SetValue(1);
    EXPECT_EQ(log, (Events{"a0", "b0", "a1", "a2", "b2", "b1"}));
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactiveProperty, SubscriptionDisposedDuringDeliveryIsSkipped) {
    ReactiveProperty<int> property{0};
    Events log;
    Disposable second;
    property.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // The replay runs this handler with 0 before second is assigned; the check for 1 delays
        // the disposal until the handle refers to the other subscription.
        if (v == 1) second.Dispose();
    });
    second = property.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    property.SetValue(1);
    property.SetValue(3);
    EXPECT_EQ(log, (Events{"a0", "b0", "a1", "a3"}));
}

TEST(ReactiveProperty, HandlerMayDestroyThePropertyItIsDeliveredFrom) {
    auto property = std::make_unique<ReactiveProperty<int>>(0);
    Events log;
    property->Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // SetValue(1) is still running when this destroys the property. The delivery has to notice
        // that and stop before b, without touching the freed object.
        if (v == 1) property.reset();
    });
    property->Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    property->SetValue(1);
    EXPECT_EQ(log, (Events{"a0", "b0", "a1"}));
}

// The replay inside Subscribe may drop the last handle of the property; the subscription it
// gives is then harmless.
TEST(ReactiveProperty, HandlerMayDestroyThePropertyDuringTheReplay) {
    for (bool replayThrows : {false, true}) {
        SCOPED_TRACE(replayThrows ? "replay throws" : "replay returns");
        auto property = std::make_unique<ReactiveProperty<int>>(5);
        Events log;
        Disposable subscription;
        auto subscribe = [&] {
            // The handler runs before Subscribe returns, so the property is already gone when the
            // handle is assigned. If the replay throws, the assignment never happens and
            // subscription stays empty.
            subscription = property->Subscribe([&](int v) {
                log.push_back("a" + std::to_string(v));
                property.reset();
                if (replayThrows) throw std::logic_error("replay");
            });
        };
        if (replayThrows) EXPECT_THROW(subscribe(), std::logic_error);
        else subscribe();
        // Covers both a handle whose property no longer exists and a handle that was never
        // assigned.
        subscription.Dispose();
        EXPECT_EQ(log, Events{"a5"});
        EXPECT_EQ(property, nullptr);
    }
}

TEST(ReactiveProperty, ReplayThatThrowsDropsTheSubscription) {
    ReactiveProperty<int> property{0};
    // The exception leaves through Subscribe, so the caller gets no handle to dispose. The
    // property itself has to remove the observer, or it would stay subscribed with no way to end
    // it.
    EXPECT_THROW(property.Subscribe([](int) { throw std::logic_error("replay"); }), std::logic_error);
    EXPECT_FALSE(property.HasObservers());
}

TEST(ReactiveProperty, ReadOnlyViewSharesValueAndStream) {
    ReactiveProperty<std::string> property{"a"};
    ReadOnlyReactiveProperty<std::string> view = property.ToReadOnlyReactiveProperty();
    Recorder recorder;
    recorder.Record(view.AsObservable());
    property.SetValue("b");
    EXPECT_EQ(view.Value(), "b");
    EXPECT_EQ(recorder.events, (Events{"a", "b"}));
}

// Destruction differs from Dispose: the recorder gets no "C". The view outlives the property and
// keeps the last value readable, but it has no observers left.
TEST(ReactiveProperty, DestructionDropsObserversWithoutCompletingThem) {
    Recorder recorder;
    std::unique_ptr<ReadOnlyReactiveProperty<int>> view;
    {
        ReactiveProperty<int> property{3};
        view = std::make_unique<ReadOnlyReactiveProperty<int>>(property.ToReadOnlyReactiveProperty());
        recorder.Record(view->AsObservable());
    }
    EXPECT_EQ(recorder.events, Events{"3"});
    EXPECT_EQ(view->Value(), 3);
    EXPECT_FALSE(view->HasObservers());
}

TEST(ReactiveProperty, PointersChangeByIdentity) {
    auto a = std::make_shared<int>(1);
    auto sameValue = std::make_shared<int>(1);
    ReactiveProperty<std::shared_ptr<int>> property{a};
    int deliveries = 0;
    property.Subscribe([&](const std::shared_ptr<int>&) { ++deliveries; });
    property.SetValue(a);
    property.SetValue(sameValue);
    // One delivery is the replay and one is sameValue. Setting a again is no change, while
    // sameValue is one because its address differs, even though both integers are 1.
    EXPECT_EQ(deliveries, 2);
}

TEST(ReactiveProperty, EngineHandlesChangeByIdentityEvenOnceDestroyed) {
    Engine::Host host;
    auto first = Engine::GameObject::Create("first");
    auto second = Engine::GameObject::Create("second");
    ReactiveProperty<Engine::Ref<Engine::GameObject>> property{first};
    int deliveries = 0;
    property.Subscribe([&](const Engine::Ref<Engine::GameObject>&) { ++deliveries; });

    property.SetValue(Engine::Ref<Engine::GameObject>(first));  // the same object
    // Both objects are destroyed before the next sets, so a comparison that treated every
    // destroyed object as equal to another, or to an empty handle, would lose deliveries.
    Engine::DestroyImmediate(first);
    Engine::DestroyImmediate(second);
    property.SetValue(first);   // still the same handle target, though destroyed
    property.SetValue(second);  // another destroyed object: a change
    property.SetValue({});      // none differs from a destroyed object
    // The three are the replay, the change to second and the change to the empty handle; the two
    // sets of first add none.
    EXPECT_EQ(deliveries, 3);
}

}  // namespace
