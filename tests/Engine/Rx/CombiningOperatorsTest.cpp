// Merge, SelectMany, Switch and TakeUntil: the operators that listen to more than one stream.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Rx/Factories/Empty.h"
#include "Engine/Rx/Factories/Return.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Subject.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Rx::Observable;
using Engine::Rx::Subject;
using RxTest::Events;
using RxTest::Recorder;

// OnError takes an exception_ptr, and the recorder writes this one down as "E:boom".
std::exception_ptr Boom() { return std::make_exception_ptr(std::runtime_error("boom")); }

TEST(Merge, InterleavesBothStreamsAndCompletesWhenBothHave) {
    Subject<int> a;
    Subject<int> b;
    Recorder recorder;
    recorder.Record(a.Merge(b));
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    // The mark fixes a point in the record: a "C" before it would mean that the merge completed
    // with a alone, while b was still running.
    recorder.Note("|");
    b.OnCompleted();
    EXPECT_EQ(recorder.events, (Events{"1", "2", "3", "|", "C"}));
}

TEST(Merge, FailureOfOneEndsItAndLetsGoOfTheOthers) {
    Subject<int> a;
    Subject<int> b;
    Recorder recorder;
    recorder.Record(Engine::Rx::Merge(std::vector<Observable<int>>{a, b}));
    a.OnNext(1);
    b.OnError(Boom());
    // Sent after the failure, so a 2 in the record would mean that the merge was still listening
    // to a.
    a.OnNext(2);
    EXPECT_EQ(recorder.events, (Events{"1", "E:boom"}));
    EXPECT_FALSE(a.HasObservers());
}

TEST(Merge, ListOfSynchronousStreamsDeliversInListOrderAndAnEmptyListCompletesAtOnce) {
    Recorder some;
    // These sources deliver while being subscribed to, so list order becomes delivery order. The
    // empty one in the middle completes without ending the merge.
    some.Record(Engine::Rx::Merge(std::vector<Observable<int>>{Engine::Rx::Return(1), Engine::Rx::Empty<int>(), Engine::Rx::Return(2)}));
    Recorder none;
    // With no stream to wait for, completion has to come from the subscription itself.
    none.Record(Engine::Rx::Merge(std::vector<Observable<int>>{}));
    EXPECT_EQ(some.events, (Events{"1", "2", "C"}));
    EXPECT_EQ(none.events, Events{"C"});
}

class SelectManyTest : public testing::Test {
protected:
    // Each outer value is an index into inner, so a test may send just 0 or 1. The selector
    // captures this, which is fine as the fixture outlives the streams it holds.
    Observable<int> Stream() {
        return outer.SelectMany([this](int i) -> Observable<int> { return inner[static_cast<std::size_t>(i)]; });
    }
    Subject<int> outer;
    std::array<Subject<int>, 2> inner;
    Recorder recorder;
};

TEST_F(SelectManyTest, MergesEveryInnerStreamAndCompletesWhenAllHave) {
    recorder.Record(Stream());
    outer.OnNext(0);
    inner[0].OnNext(10);
    outer.OnNext(1);
    inner[1].OnNext(20);
    // The first inner stream still delivers after the second has started; Switch would have
    // dropped it.
    inner[0].OnNext(11);
    // The outer stream ends while both inner ones run, so completion must wait for the last of
    // them.
    outer.OnCompleted();
    inner[0].OnCompleted();
    recorder.Note("|");
    inner[1].OnCompleted();
    EXPECT_EQ(recorder.events, (Events{"10", "20", "11", "|", "C"}));
}

TEST_F(SelectManyTest, InnerFailureEndsItAndLetsGoOfEveryStream) {
    recorder.Record(Stream());
    outer.OnNext(0);
    outer.OnNext(1);
    inner[1].OnError(Boom());
    // The other inner stream was healthy, but the failure has already ended the whole, so this 5
    // must not appear.
    inner[0].OnNext(5);
    EXPECT_EQ(recorder.events, Events{"E:boom"});
    EXPECT_FALSE(outer.HasObservers());
    EXPECT_FALSE(inner[0].HasObservers());
}

TEST(SelectMany, SelectorThatThrowsFailsTheStream) {
    Subject<int> outer;
    Recorder recorder;
    recorder.Record(outer.SelectMany([](int v) -> Observable<int> {
        // An exception in the selector goes to the observer as an error and does not escape from
        // OnNext. Thus 1 gives 10, 2 gives the error, and 3 is ignored.
        if (v == 2) throw std::logic_error("selector");
        return Engine::Rx::Return(v * 10);
    }));
    outer.OnNext(1);
    outer.OnNext(2);
    outer.OnNext(3);
    EXPECT_EQ(recorder.events, (Events{"10", "E:selector"}));
    EXPECT_FALSE(outer.HasObservers());
}

TEST(Switch, FollowsTheLatestInnerStreamAndCompletesWhenOuterAndLatestHave) {
    Subject<Observable<int>> outer;
    Subject<int> a;
    Subject<int> b;
    Recorder recorder;
    recorder.Record(outer.Switch());
    outer.OnNext(a);
    a.OnNext(1);
    outer.OnNext(b);
    // The old stream is let go as soon as the new one arrives, not at its next value.
    EXPECT_FALSE(a.HasObservers());
    a.OnNext(2);
    b.OnNext(3);
    outer.OnCompleted();
    // The outer stream has completed, yet the latest inner one keeps delivering until it completes
    // too.
    b.OnNext(4);
    recorder.Note("|");
    b.OnCompleted();
    EXPECT_EQ(recorder.events, (Events{"1", "3", "4", "|", "C"}));
}

// With both flags false, the case is the orderly end: the inner stream completes first, then the
// outer.
struct SwitchEndCase {
    const char* name;
    bool innerFails;
    bool outerFails;
    Events expected;
    // GoogleTest finds this overload by argument lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const SwitchEndCase& c, std::ostream* os) { *os << c.name; }
};

class SwitchEnd : public testing::TestWithParam<SwitchEndCase> {};

TEST_P(SwitchEnd, EndsAsExpected) {
    const auto& c = GetParam();
    Subject<Observable<int>> outer;
    Subject<int> a;
    Recorder recorder;
    recorder.Record(outer.Switch());
    outer.OnNext(a);
    if (c.innerFails) a.OnError(Boom());
    if (c.outerFails) outer.OnError(Boom());
    if (!c.innerFails && !c.outerFails) {
        // The reverse of the order in the test above: the inner stream ends first, and the switch
        // must stay open, because the outer could still supply another.
        a.OnCompleted();
        recorder.Note("|");
        outer.OnCompleted();
    }
    EXPECT_EQ(recorder.events, c.expected);
    EXPECT_FALSE(outer.HasObservers());
    EXPECT_FALSE(a.HasObservers());
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchEnd,
                         testing::Values(SwitchEndCase{"InnerFails", true, false, {"E:boom"}},
                                         SwitchEndCase{"OuterFails", false, true, {"E:boom"}},
                                         SwitchEndCase{"InnerThenOuterComplete", false, false, {"|", "C"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TakeUntil, CompletesWhenTheOtherDeliversAndLetsGoOfBoth) {
    Subject<int> source;
    // The other stream may have a different value type, since its values act as a signal and are
    // not passed on.
    Subject<std::string> other;
    Recorder recorder;
    recorder.Record(source.TakeUntil(other.AsObservable()));
    source.OnNext(1);
    other.OnNext("stop");
    source.OnNext(2);
    EXPECT_EQ(recorder.events, (Events{"1", "C"}));
    EXPECT_FALSE(source.HasObservers());
    EXPECT_FALSE(other.HasObservers());
}

TEST(TakeUntil, OthersFailureIsDeliveredAndItsCompletionChangesNothing) {
    Subject<int> source;
    Subject<int> failing;
    Subject<int> completing;
    Recorder recorder;
    // Two limits are chained, so one source shows both rules: the completion leaves the stream
    // running and 1 passes, then the error ends it before 2.
    recorder.Record(source.TakeUntil(completing.AsObservable()).TakeUntil(failing.AsObservable()));
    completing.OnCompleted();
    source.OnNext(1);
    failing.OnError(Boom());
    source.OnNext(2);
    EXPECT_EQ(recorder.events, (Events{"1", "E:boom"}));
    EXPECT_FALSE(source.HasObservers());
}

TEST(TakeUntil, OtherDeliveringDuringSubscriptionCompletesWithoutSubscribingTheSource) {
    Subject<int> source;
    // A ReactiveProperty delivers its current value on subscription, so the end comes before the
    // source is reached. This holds only if the other stream is subscribed to first.
    Engine::Rx::ReactiveProperty<bool> stop{true};
    Recorder recorder;
    recorder.Record(source.TakeUntil(stop.AsObservable()));
    EXPECT_EQ(recorder.events, Events{"C"});
    EXPECT_FALSE(source.HasObservers());
    EXPECT_FALSE(stop.HasObservers());
}

}  // namespace
