// The operators that take one source, each on a short script of values and an ending.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Disposable;
using Engine::Rx::IObserver;
using Engine::Rx::Observable;
using Engine::Rx::Subject;
using RxTest::Events;
using RxTest::Recorder;

// How the script finishes: None leaves the source open, so an ending in the log must then come
// from the operator itself.
enum class End { None, Complete, Fail };

// One row of the table: the operator to apply, the script played on its source, and what must be
// left afterwards.
struct OperatorCase {
    const char* name;
    // Takes the source and returns the stream under test; the test calls it once and subscribes to
    // the result.
    std::function<Observable<int>(const Observable<int>&)> apply;
    std::vector<int> values;
    End end;
    Events expected;
    // False is also expected in rows whose source never ends, which shows that the operator
    // detached by itself. "LastWaitsForCompletion" is the one row with true, as it has seen no
    // ending yet.
    bool stillSubscribed;  // whether the operator still listens to its source afterwards
    friend void PrintTo(const OperatorCase& c, std::ostream* os) { *os << c.name; }
};

class SingleSourceOperator : public testing::TestWithParam<OperatorCase> {};

TEST_P(SingleSourceOperator, GivesTheExpectedEventsAndLetsGoOfItsSourceWhenItEnds) {
    const auto& c = GetParam();
    Subject<int> source;
    Recorder recorder;
    recorder.Record(c.apply(source));
    // The script is played to its end even if the operator has finished earlier: in
    // "FirstWithPredicate" the 4 is sent after 3 has closed the stream and must leave no trace.
    for (int v : c.values) source.OnNext(v);
    if (c.end == End::Complete) source.OnCompleted();
    if (c.end == End::Fail) source.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_EQ(recorder.events, c.expected);
    // The recorder's handle was dropped above, so a detached source is the work of the operator or
    // of the source's own ending, not of a Dispose.
    EXPECT_EQ(source.HasObservers(), c.stillSubscribed);
}

// Passes values through but fails on 3, so a row can show that the values before it arrive and
// that the exception becomes the failure event "E:function".
int ThrowOn3(int v) {
    if (v == 3) throw std::logic_error("function");
    return v;
}

// The log entry for a First or Last that ends without a matching value. The text is compared
// exactly.
const char* const NoElements = "E:Sequence contains no elements.";

// In "Select" the value 1 becomes "10" with length 2, and 20 becomes "200" with length 3.
// "DistinctUntilChanged" compares with the previous value only, so the second run of 1 is passed
// on again. "TakeZero" completes without waiting for a value. In "DoCompletionSideEffectThrows"
// the failure takes the place of the completion, so no "C" is logged.
const OperatorCase kCases[] = {
    {"Where", [](auto s) { return s.Where([](int v) { return v % 2 == 0; }); }, {1, 2, 3, 4}, End::Complete, {"2", "4", "C"}, false},
    {"WherePassesFailure", [](auto s) { return s.Where([](int v) { return v % 2 == 0; }); }, {1, 2}, End::Fail, {"2", "E:boom"}, false},
    {"WherePredicateThrows", [](auto s) { return s.Where([](int v) { return ThrowOn3(v) > 0; }); }, {1, 2, 3, 4}, End::None, {"1", "2", "E:function"}, false},
    {"Select", [](auto s) { return s.Select([](int v) { return std::to_string(v * 10); }).Select([](const std::string& t) { return static_cast<int>(t.size()); }); }, {1, 20}, End::Complete, {"2", "3", "C"}, false},
    {"SelectSelectorThrows", [](auto s) { return s.Select(ThrowOn3); }, {1, 3, 4}, End::Complete, {"1", "E:function"}, false},
    {"First", [](auto s) { return s.First(); }, {5, 6}, End::None, {"5", "C"}, false},
    {"FirstOfEmpty", [](auto s) { return s.First(); }, {}, End::Complete, {NoElements}, false},
    {"FirstPassesFailure", [](auto s) { return s.First(); }, {}, End::Fail, {"E:boom"}, false},
    {"FirstWithPredicate", [](auto s) { return s.First([](int v) { return v > 2; }); }, {1, 3, 4}, End::None, {"3", "C"}, false},
    {"FirstWithPredicateNonePass", [](auto s) { return s.First([](int v) { return v > 2; }); }, {1, 2}, End::Complete, {NoElements}, false},
    {"FirstPredicateThrows", [](auto s) { return s.First([](int v) { return ThrowOn3(v) > 9; }); }, {1, 3}, End::None, {"E:function"}, false},
    {"Last", [](auto s) { return s.Last(); }, {1, 2, 3}, End::Complete, {"3", "C"}, false},
    {"LastWaitsForCompletion", [](auto s) { return s.Last(); }, {1, 2}, End::None, {}, true},
    {"LastOfEmpty", [](auto s) { return s.Last(); }, {}, End::Complete, {NoElements}, false},
    {"LastPassesFailure", [](auto s) { return s.Last(); }, {1}, End::Fail, {"E:boom"}, false},
    {"LastWithPredicate", [](auto s) { return s.Last([](int v) { return v % 2 == 1; }); }, {1, 2, 3, 4}, End::Complete, {"3", "C"}, false},
    {"LastWithPredicateNonePass", [](auto s) { return s.Last([](int v) { return v % 2 == 1; }); }, {2, 4}, End::Complete, {NoElements}, false},
    {"Skip", [](auto s) { return s.Skip(2); }, {1, 2, 3, 4}, End::Complete, {"3", "4", "C"}, false},
    {"SkipZero", [](auto s) { return s.Skip(0); }, {1}, End::Fail, {"1", "E:boom"}, false},
    {"SkipMoreThanThereAre", [](auto s) { return s.Skip(5); }, {1, 2}, End::Complete, {"C"}, false},
    {"Take", [](auto s) { return s.Take(2); }, {1, 2, 3}, End::None, {"1", "2", "C"}, false},
    {"TakeMoreThanThereAre", [](auto s) { return s.Take(5); }, {1, 2}, End::Complete, {"1", "2", "C"}, false},
    {"TakeZero", [](auto s) { return s.Take(0); }, {1}, End::None, {"C"}, false},
    {"TakePassesFailure", [](auto s) { return s.Take(2); }, {1}, End::Fail, {"1", "E:boom"}, false},
    {"DistinctUntilChanged", [](auto s) { return s.DistinctUntilChanged(); }, {1, 1, 2, 2, 1, 3, 3}, End::Complete, {"1", "2", "1", "3", "C"}, false},
    {"Do", [](auto s) { return s.Do([](int) {}); }, {1, 2}, End::Fail, {"1", "2", "E:boom"}, false},
    {"DoSideEffectThrows", [](auto s) { return s.Do([](int v) { ThrowOn3(v); }); }, {1, 3, 4}, End::None, {"1", "E:function"}, false},
    {"DoCompletionSideEffectThrows", [](auto s) { return s.Do(nullptr, nullptr, [] { throw std::logic_error("at end"); }); }, {1}, End::Complete, {"1", "E:at end"}, false},
    {"AsObservable", [](auto s) { return s.AsObservable(); }, {1}, End::Complete, {"1", "C"}, false},
    {"ObserveOnMainThread", [](auto s) { return s.ObserveOnMainThread(); }, {1}, End::Fail, {"1", "E:boom"}, false},
};

INSTANTIATE_TEST_SUITE_P(Table, SingleSourceOperator, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts its live instances, to show that a chain of operators is released.
class CountingObserver final : public IObserver<int> {
public:
    CountingObserver() { ++alive; }
    ~CountingObserver() override { --alive; }
    void OnNext(const int&) override {}
    void OnError(std::exception_ptr) override {}
    void OnCompleted() override {}
    // Shared by the whole test program and compared with exact numbers, so an instance leaked by
    // one test would also upset the tests after it.
    static inline int alive = 0;
};

// A chain of operators whose effect on values matters less than how it lets go of its source.
struct ChainCase {
    const char* name;
    std::function<Observable<int>(const Observable<int>&)> apply;
    friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

class OperatorChain : public testing::TestWithParam<ChainCase> {};

TEST_P(OperatorChain, DisposingTheSubscriptionDetachesFromTheSourceAndReleasesTheObservers) {
    Subject<int> source;
    // The observer is passed as a temporary, so the test holds no reference to it and alive tells
    // whether the chain still does.
    Disposable subscription = GetParam().apply(source).Subscribe(std::make_shared<CountingObserver>());
    EXPECT_TRUE(source.HasObservers());
    EXPECT_EQ(CountingObserver::alive, 1);
    subscription.Dispose();
    // Looks at both ends: the source must have lost every listener, also those of inner streams,
    // and the final observer must be gone.
    EXPECT_FALSE(source.HasObservers());
    EXPECT_EQ(CountingObserver::alive, 0);
}

TEST_P(OperatorChain, UndisposedChainLivesAsLongAsItsSource) {
    {
        Subject<int> source;
        // Dropping the handle does not unsubscribe. From here on only the source keeps the chain
        // alive, and the end of this block destroys it.
        GetParam().apply(source).Subscribe(std::make_shared<CountingObserver>());  // handle dropped
        source.OnNext(1);
        // One value must not finish a chain, or the observer could be released before the source
        // goes.
        EXPECT_EQ(CountingObserver::alive, 1);
    }
    EXPECT_EQ(CountingObserver::alive, 0);
}

TEST_P(OperatorChain, HandlerMayDisposeItsChainDuringDelivery) {
    Subject<int> source;
    Events log;
    // Declared before the subscription is made, so that the handler can refer to it. It gets its
    // real handle only when Subscribe returns, which works because this source delivers nothing
    // during Subscribe.
    Disposable subscription;
    subscription = GetParam().apply(source).Subscribe([&](int v) {
        log.push_back(std::to_string(v));
        // Disposes the chain while its operators are still in the middle of passing on the value.
        // They must come back from that call intact, and the 2 sent later must not arrive.
        subscription.Dispose();
    });
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_EQ(log, Events{"1"});
    EXPECT_FALSE(source.HasObservers());
}

// A chain has to let exactly one 1 through at once and stay attached afterwards, as the tests rely
// on both. Last alone would give nothing before completion, and the inner streams of "Switch" let
// only negative values through, so both are merged with the source itself. The stop signal of
// "TakeUntil" likewise waits for a negative value, which the tests do not send. "SelectMany" also
// subscribes to the source again while a value is being delivered.
const ChainCase kChains[] = {
    {"Where", [](auto s) { return s.Where([](int) { return true; }); }},
    {"Select", [](auto s) { return s.Select([](int v) { return v; }); }},
    {"SelectMany", [](auto s) { return s.SelectMany([s](int v) { return s.Take(1).Select([v](int) { return v; }).Merge(s.Take(0)); }).Merge(s.Take(1)); }},
    {"Skip", [](auto s) { return s.Skip(0).Skip(0); }},
    {"Take", [](auto s) { return s.Take(5); }},
    {"TakeUntil", [](auto s) { return s.TakeUntil(s.Where([](int v) { return v < 0; })); }},
    {"DistinctUntilChanged", [](auto s) { return s.DistinctUntilChanged(); }},
    {"Do", [](auto s) { return s.Do([](int) {}); }},
    {"Merge", [](auto s) { return s.Merge(s.Where([](int) { return false; })); }},
    {"Switch", [](auto s) { return s.Select([s](int) { return s.Where([](int v) { return v < 0; }); }).Switch().Merge(s); }},
    {"Last", [](auto s) { return s.Last().Merge(s); }},
};

INSTANTIATE_TEST_SUITE_P(Table, OperatorChain, testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

struct Base {
    // The virtual destructor makes the type polymorphic, which a checked cast from Base to Derived
    // at run time needs.
    virtual ~Base() = default;
    int id = 0;
};
struct Derived : Base {};

TEST(OfType, KeepsValuesOfTheTypeAndDropsNone) {
    Subject<std::shared_ptr<Base>> source;
    std::vector<int> ids;
    // The subscription ends with the source, so the captured ids must outlive it; ids is declared
    // after source, but nothing is sent once the test body is over.
    source.OfType<Derived>().Subscribe([&](const std::shared_ptr<Derived>& d) { ids.push_back(d->id); });
    // Returns both kinds as a pointer to Base, so the stream must look at the object itself to
    // tell them apart.
    auto make = [](bool derived, int id) {
        std::shared_ptr<Base> p = derived ? std::make_shared<Derived>() : std::make_shared<Base>();
        p->id = id;
        return p;
    };
    source.OnNext(make(false, 1));
    source.OnNext(make(true, 2));
    // A null pointer has no type to match, so it is dropped and the handler can read d->id without
    // a check.
    source.OnNext(nullptr);
    source.OnNext(make(true, 3));
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
}

// Adds nothing to Component; it exists to be a type that the transform is not.
class Marker : public Engine::Component {};

TEST(OfType, CastsEngineHandlesAndDropsDestroyedObjects) {
    // Declared first and so destroyed last, after the handles and the stream that refer to its
    // objects.
    Engine::Host host;
    auto object = Engine::GameObject::Create("holder");
    Engine::Ref<Engine::Component> marker = object->AddComponent<Marker>();
    Engine::Ref<Engine::Component> transform = object->transform();
    auto doomed = Engine::GameObject::Create("doomed");
    // The handle is taken while the component is alive and kept past the destruction of its
    // object, so it has the right type but points to something that is gone.
    Engine::Ref<Engine::Component> dead = doomed->AddComponent<Marker>();
    Engine::DestroyImmediate(doomed);

    Subject<Engine::Ref<Engine::Component>> source;
    std::vector<Engine::Ref<Marker>> seen;
    source.OfType<Marker>().Subscribe([&](const Engine::Ref<Marker>& m) { seen.push_back(m); });
    // Sends one handle of each kind: the wrong type, a live match, a destroyed match and none.
    // Only the second may pass.
    for (const auto& c : {transform, marker, dead, Engine::Ref<Engine::Component>()}) source.OnNext(c);
    ASSERT_EQ(seen.size(), 1u);
    // A count of 1 alone would not tell which one passed; this compares the cast handle with the
    // original.
    EXPECT_TRUE(seen[0] == marker);
}

TEST(Do, RunsTheSideEffectsBeforePassingEachEventOn) {
    Subject<int> source;
    Events log;
    // The side effects and the subscriber write to the same log, so it shows the order within each
    // event: "do1" before "1" and "doC" before "C".
    source.Do([&](int v) { log.push_back("do" + std::to_string(v)); }, [&](std::exception_ptr) { log.push_back("doE"); },
              [&] { log.push_back("doC"); })
        .Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("C"); });
    source.OnNext(1);
    source.OnCompleted();
    EXPECT_EQ(log, (Events{"do1", "1", "doC", "C"}));
}

TEST(Observable, EmptyHandleRefusesSubscription) {
    Observable<int> empty;
    // A handle without a stream converts to false, which lets a caller test it before subscribing.
    EXPECT_FALSE(empty);
    // The misuse is reported by an exception to the caller and not as a failure event, even though
    // no failure handler is given here.
    EXPECT_THROW(empty.Subscribe([](int) {}), Engine::NullReferenceException);
}

// The subscriber's own handlers feed the source again: a terminating operator lets nothing
// through once it has delivered its last value, also from inside that delivery.
TEST(TerminatingOperators, IgnoreWhatTheirSubscriberEmitsAfterTheLastValue) {
    struct Case {
        const char* name;
        std::function<Observable<int>(const Observable<int>&)> apply;
        // Needed for Last, which gives its value only when the source completes; the other rows
        // start with the first value.
        bool completeFirst;  // the source completes to start the delivery
        Events expected;
    };
    const Case cases[] = {
        {"Take(1)", [](const Observable<int>& s) { return s.Take(1); }, false, {"1", "C"}},
        {"Take(2)", [](const Observable<int>& s) { return s.Take(2); }, false, {"1", "2", "C"}},
        {"First()", [](const Observable<int>& s) { return s.First(); }, false, {"1", "C"}},
        {"First(odd)", [](const Observable<int>& s) { return s.First([](int v) { return v % 2 == 1; }); }, false,
         {"1", "C"}},
        {"Last()", [](const Observable<int>& s) { return s.Last(); }, true, {"1", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> source;
        Events events;
        // Follow Take(2): the handler logs "1" and sends 2 from inside that delivery. The nested
        // call logs "2", then sends 3 and completes the source, both of which must be ignored.
        // Only then does the operator send its own completion, so a single "C" ends the log.
        auto subscription = c.apply(source).Subscribe(
            [&](int v) {
                events.push_back(std::to_string(v));
                // Bounds the recursion: an operator that let everything through would stop at 5,
                // and the test would fail on its log and not run out of stack.
                if (v < 5) {
                    source.OnNext(v + 1);
                    source.OnCompleted();
                }
            },
            [&](std::exception_ptr e) { events.push_back("E:" + RxTest::Message(e)); },
            [&] { events.push_back("C"); });
        if (c.completeFirst) {
            source.OnNext(1);
            // Last delivers the stored 1 from inside this call, so its handler feeds a source that
            // is already completing.
            source.OnCompleted();
        } else {
            source.OnNext(1);
        }
        EXPECT_EQ(events, c.expected);
    }
}

}  // namespace
