// The base types for custom operators: a stream with its own subscribe step and an observer
// that detaches downstream once.
#include "Engine/Rx/OperatorObservable.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Engine/Rx/Factories/Return.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/Subject.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Disposable;
using Engine::Rx::IObserver;
using Engine::Rx::Observable;
using Engine::Rx::OperatorObservable;
using Engine::Rx::OperatorObserver;
using Engine::Rx::Subject;
using RxTest::Events;
using RxTest::Recorder;

// Held through a shared pointer, because the tests read the numbers after the observer that raised
// them may be gone.
struct Counts {
    int released = 0;  // the observer's own clean-up
    int resultDisposed = 0;  // what the subscribe step returned
};

// Passes everything on and counts its clean-up, as an operator that holds a resource would.
class CountingObserver final : public OperatorObserver<int> {
public:
    CountingObserver(std::shared_ptr<IObserver<int>> observer, Disposable cancel, std::shared_ptr<Counts> counts)
        : OperatorObserver<int>(std::move(observer), std::move(cancel)), _counts(std::move(counts)) {}
    // Can be reached more than once, for example by the end of the stream and again through the
    // handle that SubscribeCore returned. The flag counts the clean-up once, while the base
    // version runs on each call.
    void Dispose() override {
        if (!_released) {
            _released = true;
            ++_counts->released;
        }
        OperatorObserver<int>::Dispose();
    }
    void OnNext(const int& value) override { ForwardOnNext(value); }
    // The two ending events go through the base class, which is what disposes this observer
    // afterwards; the tests see that as released reaching 1 without any Dispose by the caller.
    void OnError(std::exception_ptr error) override { ForwardOnError(std::move(error)); }
    void OnCompleted() override { ForwardOnCompleted(); }

private:
    std::shared_ptr<Counts> _counts;
    bool _released = false;
};

class CountingOperator final : public OperatorObservable<int> {
public:
    CountingOperator(Observable<int> source, std::shared_ptr<Counts> counts)
        : _source(std::move(source)), _counts(std::move(counts)) {}

protected:
    // Builds the observer, connects it to the source, and returns a handle that counts its own
    // disposal and then disposes the observer.
    Disposable SubscribeCore(std::shared_ptr<IObserver<int>> observer, Disposable cancel) override {
        auto o = std::make_shared<CountingObserver>(std::move(observer), std::move(cancel), _counts);
        // Subscribe may deliver the whole sequence before it returns, as Return does. The observer
        // has then already ended when it is given its upstream handle.
        o->SetUpstream(_source.Subscribe(o));
        // A local copy lets the callback below hold the counts themselves; capturing the member
        // would capture this and tie the callback to the operator's lifetime.
        auto counts = _counts;
        // Holding o keeps the observer alive as long as this handle's callback. After a normal end
        // o is already released, so this Dispose does not raise released again.
        return Disposable::Create([o, counts] {
            ++counts->resultDisposed;
            o->Dispose();
        });
    }

private:
    Observable<int> _source;
    std::shared_ptr<Counts> _counts;
};

class OperatorBase : public testing::Test {
protected:
    // Each stream made here shares the fixture's counts, so a test that expects 1 may subscribe
    // only once.
    Observable<int> Stream(Observable<int> source) {
        return Observable<int>(std::make_shared<CountingOperator>(std::move(source), counts));
    }
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    Subject<int> source;
    Recorder recorder;
};

struct EndCase {
    const char* name;
    bool fail;
    Events expected;
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the shared fixture with a table row, as OperatorBase itself is also used without a
// parameter.
class OperatorBaseEnd : public OperatorBase, public testing::WithParamInterface<EndCase> {};

TEST_P(OperatorBaseEnd, AfterTheEndNothingIsDeliveredAndEverythingIsReleasedOnce) {
    Disposable subscription = recorder.Record(Stream(source));
    source.OnNext(1);
    if (GetParam().fail) source.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    else source.OnCompleted();
    // Sent after the end: it must not reach the recorder, and the Dispose below must not move
    // either count past 1.
    source.OnNext(2);
    subscription.Dispose();
    EXPECT_EQ(recorder.events, GetParam().expected);
    EXPECT_FALSE(source.HasObservers());
    EXPECT_EQ(counts->released, 1);
    EXPECT_EQ(counts->resultDisposed, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OperatorBaseEnd,
                         testing::Values(EndCase{"Completion", false, {"1", "C"}}, EndCase{"Failure", true, {"1", "E:boom"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OperatorBase, DisposingTheSubscriptionDetachesAndReleasesOnce) {
    Disposable subscription = recorder.Record(Stream(source));
    source.OnNext(1);
    subscription.Dispose();
    // A repeated Dispose must change neither count.
    subscription.Dispose();
    source.OnNext(2);
    source.OnCompleted();
    EXPECT_EQ(recorder.events, Events{"1"});
    EXPECT_FALSE(source.HasObservers());
    EXPECT_EQ(counts->released, 1);
    EXPECT_EQ(counts->resultDisposed, 1);
}

TEST_F(OperatorBase, ReleasesAlsoWhenTheDownstreamObserverThrowsOnTheFailure) {
    // The handle is dropped, so no Dispose by the caller can account for the counts below. The
    // exception travels out through source.OnError, and the clean-up has to happen on the way.
    Stream(source).Subscribe([](int) {});  // no failure handler: the failure is rethrown
    EXPECT_THROW(source.OnError(std::make_exception_ptr(std::runtime_error("boom"))), std::runtime_error);
    EXPECT_EQ(counts->released, 1);
    EXPECT_EQ(counts->resultDisposed, 1);
}

TEST_F(OperatorBase, SourceEndingDuringTheSubscribeStepDisposesItsResultAtOnce) {
    // Return sends 5 and the completion inside Subscribe, before SubscribeCore has returned its
    // handle. The base class must therefore dispose that handle as soon as it gets it, which is
    // why resultDisposed is 1 although nothing here disposes the subscription.
    recorder.Record(Stream(Engine::Rx::Return(5)));
    EXPECT_EQ(recorder.events, (Events{"5", "C"}));
    EXPECT_EQ(counts->released, 1);
    EXPECT_EQ(counts->resultDisposed, 1);
}

// Keeps the observer a subscription gives it, so that a test can speak to it directly.
struct CapturingSource final : Engine::Rx::IObservable<int> {
    std::shared_ptr<IObserver<int>> observer;
    Disposable Subscribe(std::shared_ptr<IObserver<int>> o) override {
        observer = std::move(o);
        // An empty handle: there is nothing to detach, and the test goes on calling the observer
        // after its end.
        return Disposable();
    }
};

TEST(LambdaObserver, TakesOneFailureAfterItsOwnCompletionHandlerThrew) {
    // The first round is the plain case, in which the completion closes the observer for good. In
    // the second the completion handler throws, and one failure is still accepted.
    for (bool handlerThrows : {false, true}) {
        SCOPED_TRACE(handlerThrows ? "handler throws" : "handler returns");
        auto source = std::make_shared<CapturingSource>();
        Recorder recorder;
        Observable<int>(source).Subscribe([&](int v) { recorder.Note(std::to_string(v)); },
                                          [&](std::exception_ptr e) { recorder.Note("E:" + RxTest::Message(e)); },
                                          [&] {
                                              recorder.Note("C");
                                              if (handlerThrows) throw std::runtime_error("completion failed");
                                          });
        // Plays the part of an upstream that turns an exception from OnCompleted into a failure.
        // When the handler throws, the log reads "C" and then "E:completion failed".
        try {
            source->observer->OnCompleted();
        } catch (...) {
            source->observer->OnError(std::current_exception());
        }
        // From here on the observer is closed in both rounds, so a further failure, a value and a
        // completion must all be ignored.
        source->observer->OnError(std::make_exception_ptr(std::runtime_error("later")));
        source->observer->OnNext(1);
        source->observer->OnCompleted();
        EXPECT_EQ(recorder.events, handlerThrows ? (Events{"C", "E:completion failed"}) : (Events{"C"}));
    }
}

}  // namespace
