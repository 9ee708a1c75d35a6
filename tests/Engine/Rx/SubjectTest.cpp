/*
 * Pins down how a Subject delivers values, completion and failure to its observers, above all when
 * handlers interfere with a running delivery. Handlers append tagged strings to a shared log, and
 * the expected list fixes both who was called and in which order. Delivery is synchronous and
 * nested calls run depth first, so a handler may add, remove or destroy observers, or the subject
 * itself, while outer deliveries are still on the stack. The terminal tests check that completion
 * or failure is final and is replayed to late subscribers, whereas Dispose stays silent.
 */
#include "Engine/Rx/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Engine/Rx/CompositeDisposable.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Disposable;
using Engine::Rx::CompositeDisposable;
using Engine::Rx::Subject;
using RxTest::Events;
using RxTest::Recorder;

// Subscribes a named handler that appends "<name><value>" to log.
Disposable Tagged(const Subject<int>& subject, Events& log, const std::string& name) {
    // The handler keeps its own copy of name but only a reference to log, so log must live as long
    // as the subscription can deliver. Callers may drop the returned handle: that does not end the
    // subscription. No failure handler is given, so an OnError would be rethrown to its caller.
    return subject.Subscribe([&log, name](int v) { log.push_back(name + std::to_string(v)); },
                             [&log, name] { log.push_back(name + "C"); });
}

TEST(Subject, DeliversSynchronouslyInSubscriptionOrder) {
    Subject<int> subject;
    Events log;
    Tagged(subject, log, "a");
    Tagged(subject, log, "b");
    Tagged(subject, log, "c");
    subject.OnNext(1);
    // The separator shows that all three handlers ran before OnNext(1) returned.
    log.push_back("|");
    subject.OnNext(2);
    subject.OnCompleted();
    EXPECT_EQ(log, (Events{"a1", "b1", "c1", "|", "a2", "b2", "c2", "aC", "bC", "cC"}));
}

TEST(Subject, ObserverAddedDuringDeliveryHearsOnlyLaterValues) {
    Subject<int> subject;
    Events log;
    bool added = false;
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // Without the flag, the value 2 would add another late observer. The one added during the
        // delivery of 1 is not part of that delivery and first hears 2.
        if (!added) {
            added = true;
            Tagged(subject, log, "late");
        }
    });
    Tagged(subject, log, "b");
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (Events{"a1", "b1", "a2", "b2", "late2"}));
}

TEST(Subject, ObserverRemovedDuringDeliveryIsSkippedWhenNotYetReached) {
    Subject<int> subject;
    Events log;
    Disposable b;
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // On the first value b has not been reached yet, so it never hears anything. On the second
        // value the handle is disposed again, which has no effect.
        b.Dispose();
    });
    b = Tagged(subject, log, "b");
    Tagged(subject, log, "c");
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (Events{"a1", "c1", "a2", "c2"}));
}

TEST(Subject, NestedOnNextIsDeliveredDepthFirst) {
    Subject<int> subject;
    Events log;
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // The nested call reaches both observers with 2 before the outer one resumes at b, so b
        // hears 2 and then 1.
        if (v == 1) subject.OnNext(2);
    });
    Tagged(subject, log, "b");
    subject.OnNext(1);
    EXPECT_EQ(log, (Events{"a1", "a2", "b2", "b1"}));
}

TEST(Subject, HandlerMayDisposeItsOwnSubscription) {
    Subject<int> subject;
    Events log;
    Disposable self;
    self = subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // Works because a Subject replays no value on subscribing: self is assigned before the
        // handler can first run. The observer is removed while its own handler is still executing,
        // and the delivery then goes on to b.
        self.Dispose();
    });
    Tagged(subject, log, "b");
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (Events{"a1", "b1", "b2"}));
}

TEST(Subject, HandlerMayDisposeTheScopeHoldingEverySubscription) {
    Subject<int> subject;
    Events log;
    CompositeDisposable scope;
    scope.Add(subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // Disposing the scope removes the running handler's own subscription as well as the one
        // for b, which the current delivery must then skip.
        scope.Dispose();
    }));
    scope.Add(Tagged(subject, log, "b"));
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, Events{"a1"});
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, HandlerMayDisposeTheSubject) {
    Subject<int> subject;
    Events log;
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // Disposing the subject ends the running delivery too, so b does not even hear the 1
        // already on its way.
        subject.Dispose();
    });
    Tagged(subject, log, "b");
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, Events{"a1"});
}

// The last handle of the subject goes inside one of its handlers, in the outer delivery or in
// a nested one: every delivery running stops there.
TEST(Subject, HandlerMayDestroyTheSubjectItIsDeliveredFrom) {
    // With destroyAt 1 the handler destroys the subject in the outer delivery. With 2, the handler
    // for 1 starts a nested delivery and the subject goes there, so both the nested and the outer
    // loop must stop before reaching b.
    const struct {
        int destroyAt;
        Events expected;
    } cases[] = {{1, {"a1"}}, {2, {"a1", "a2"}}};
    for (const auto& c : cases) {
        auto subject = std::make_unique<Subject<int>>();
        Events log;
        subject->Subscribe([&, destroyAt = c.destroyAt](int v) {
            log.push_back("a" + std::to_string(v));
            if (v == destroyAt) subject.reset();
            else if (v == 1) subject->OnNext(2);
        });
        Tagged(*subject, log, "b");
        subject->OnNext(1);
        EXPECT_EQ(log, c.expected) << "destroyed at " << c.destroyAt;
        EXPECT_EQ(subject, nullptr);
    }
}

// A failure in a nested delivery, caught by the handler that started it, ends only that
// delivery: the outer one goes on, a subscription disposed after it is dropped, and the
// observers are released with the subject.
TEST(Subject, NestedFailureCaughtByAHandlerEndsOnlyTheNestedDelivery) {
    auto subject = std::make_unique<Subject<int>>();
    Events log;
    // The first handler captures a copy, so the use count tells whether the subject still holds
    // that handler.
    auto held = std::make_shared<int>(0);
    Disposable c;
    subject->Subscribe([&, held](int v) {
        log.push_back("a" + std::to_string(v));
        if (v != 1) return;
        try {
            subject->OnNext(2);
        } catch (const std::logic_error&) {
            log.push_back("caught");
        }
        // The nested delivery of 2 ended at b's exception, so c has heard nothing yet. Disposing
        // it here makes the outer delivery go on to b with 1 and then skip c.
        c.Dispose();
    });
    subject->Subscribe([&](int v) {
        log.push_back("b" + std::to_string(v));
        if (v == 2) throw std::logic_error("nested");
    });
    c = Tagged(*subject, log, "c");
    subject->OnNext(1);
    subject->OnNext(3);
    EXPECT_EQ(log, (Events{"a1", "a2", "b2", "caught", "b1", "a3", "b3"}));
    // One reference is the local variable and one is the copy in the handler. The caught failure
    // must not leave anything behind that keeps the handler alive after the subject is reset.
    EXPECT_EQ(held.use_count(), 2);
    subject.reset();
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Subject, ObserverRemovedDuringANestedDeliveryIsSkippedByTheOuterOneToo) {
    Subject<int> subject;
    Events log;
    Disposable c;
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (v == 1) subject.OnNext(2);
    });
    subject.Subscribe([&](int v) {
        log.push_back("b" + std::to_string(v));
        // The removal happens while two deliveries are running, and neither has reached c. Both
        // must skip it, although the outer one began when c was still subscribed.
        if (v == 2) c.Dispose();
    });
    c = Tagged(subject, log, "c");
    subject.OnNext(1);
    subject.OnNext(3);
    EXPECT_EQ(log, (Events{"a1", "a2", "b2", "b1", "a3", "b3"}));
}

struct TerminalCase {
    const char* name;
    bool fail;
    Events expected;
    friend void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }
};

class SubjectTerminal : public testing::TestWithParam<TerminalCase> {};

TEST_P(SubjectTerminal, ReachesEveryObserverThenIgnoresValuesAndReplaysToLateSubscribers) {
    const auto& c = GetParam();
    Subject<int> subject;
    Recorder first;
    Recorder second;
    first.Record(subject.AsObservable());
    second.Record(subject.AsObservable());
    subject.OnNext(1);
    if (c.fail) subject.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    else subject.OnCompleted();
    // Both calls come after the end of the stream and must add nothing, not even a second terminal
    // event.
    subject.OnNext(2);
    subject.OnCompleted();
    EXPECT_FALSE(subject.HasObservers());

    Recorder late;
    late.Record(subject.AsObservable());
    EXPECT_EQ(first.events, c.expected);
    EXPECT_EQ(second.events, c.expected);
    // The late subscriber gets the terminal event alone, so the expectation is the list without
    // its leading "1".
    EXPECT_EQ(late.events, Events(c.expected.begin() + 1, c.expected.end()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SubjectTerminal,
                         testing::Values(TerminalCase{"Completion", false, {"1", "C"}},
                                         TerminalCase{"Failure", true, {"1", "E:boom"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Subject, FailureWithoutHandlerIsRethrownToTheCallerAfterEveryObserverHadIt) {
    Subject<int> subject;
    Recorder before;
    before.Record(subject.AsObservable());
    // This observer sits between the two recorders, so the check on the second one proves that the
    // rethrow waits until the failure has reached the observers after it.
    subject.Subscribe([](int) {});  // no failure handler
    Recorder after;
    after.Record(subject.AsObservable());

    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("boom"))), std::runtime_error);
    EXPECT_EQ(before.events, Events{"E:boom"});
    EXPECT_EQ(after.events, Events{"E:boom"});
}

TEST(Subject, ObserverThrowingFromOnNextStopsThatDeliveryAndPropagates) {
    Subject<int> subject;
    Events log;
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // The exception skips b for this value only. The throwing observer stays subscribed, so
        // the next value reaches both.
        if (v == 1) throw std::logic_error("handler");
    });
    Tagged(subject, log, "b");
    EXPECT_THROW(subject.OnNext(1), std::logic_error);
    subject.OnNext(2);
    EXPECT_EQ(log, (Events{"a1", "a2", "b2"}));
}

TEST(Subject, DisposeDropsObserversWithoutNotifyingAndIgnoresLaterCalls) {
    Subject<int> subject;
    Recorder recorder;
    recorder.Record(subject.AsObservable());
    EXPECT_TRUE(subject.HasObservers());
    subject.Dispose();
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_TRUE(subject.IsDisposed());
    subject.OnNext(1);
    subject.OnCompleted();
    // A subscriber arriving after Dispose gets no completion, unlike one arriving after
    // OnCompleted, and is not kept as an observer.
    Recorder late;
    late.Record(subject.AsObservable());
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(late.events.empty());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, DisposedSubscriptionHearsNothingMore) {
    Subject<int> subject;
    Recorder recorder;
    Disposable subscription = recorder.Record(subject.AsObservable());
    subject.OnNext(1);
    subscription.Dispose();
    // Disposing a handle twice is allowed and changes nothing.
    subscription.Dispose();
    subject.OnNext(2);
    subject.OnCompleted();
    EXPECT_EQ(recorder.events, Events{"1"});
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, FeedsFromAnotherStreamAsAnObserver) {
    Subject<int> source;
    Subject<int> relay;
    Recorder recorder;
    recorder.Record(relay.AsObservable());
    // The relay passes on both the value and the completion, so the end of the source also ends
    // the relay for its own observers.
    source.Subscribe(relay.AsObserver());
    source.OnNext(4);
    source.OnCompleted();
    EXPECT_EQ(recorder.events, (Events{"4", "C"}));
}

}  // namespace
