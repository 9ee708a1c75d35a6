/*
 * Pins down how cancellation sources, their tokens and their callback registrations behave
 * together. A source owns the state, its tokens read that state and hang callbacks on it, and
 * cancelling runs those callbacks inside the call. The tests go from single sources to linked ones
 * that follow parents, then to disposal, and end with timed cancellation, which needs a host whose
 * frames are stepped by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Time/Time.h"
#include "tests/Engine/Tasks/TaskTestSupport.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenRegistration;
using Engine::CancellationTokenSource;
using Engine::OperationCanceledException;

using Strings = std::vector<std::string>;

TEST(CancellationToken, NoneNeverCancelsAndCanceledAlreadyHas) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_EQ(none, CancellationToken());
    bool called = false;
    // Registering on a token that can't cancel still gives back a registration that can be
    // disposed.
    none.Register([&] { called = true; }).Dispose();
    EXPECT_FALSE(called);

    CancellationToken canceled = CancellationToken::Canceled();
    EXPECT_TRUE(canceled.CanBeCanceled());
    EXPECT_TRUE(canceled.IsCancellationRequested());
    EXPECT_EQ(canceled, CancellationToken::Canceled());
    EXPECT_NE(canceled, none);
    try {
        canceled.ThrowIfCancellationRequested();
        FAIL() << "expected a cancellation";
    } catch (const OperationCanceledException& e) {
        EXPECT_STREQ(e.what(), "The operation was canceled.");
        EXPECT_EQ(e.Token(), canceled);
    }
}

TEST(CancellationToken, TokensOfOneSourceCompareEqual) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    EXPECT_EQ(a.Token(), a.Token());
    EXPECT_NE(a.Token(), b.Token());
    // A copied source is a second handle on the same state, so cancelling the copy shows up in a.
    CancellationTokenSource copy = a;
    EXPECT_EQ(copy.Token(), a.Token());
    copy.Cancel();
    EXPECT_TRUE(a.IsCancellationRequested());
}

TEST(CancellationToken, CancelRunsCallbacksMostRecentFirstInsideTheCall) {
    CancellationTokenSource source;
    auto token = source.Token();
    Strings log;
    for (const char* name : {"first", "second", "third"}) {
        token.Register([&log, name, token] {
            // The state turns cancelled before the first callback runs, so a callback that asks
            // the token gets true.
            EXPECT_TRUE(token.IsCancellationRequested());
            log.push_back(name);
        });
    }
    log.push_back("cancel");
    source.Cancel();
    log.push_back("returned");
    // A second Cancel does nothing: each name stands in the log once, and nothing follows
    // "returned".
    source.Cancel();
    EXPECT_EQ(log, (Strings{"cancel", "third", "second", "first", "returned"}));
}

TEST(CancellationToken, DisposedRegistrationIsNotCalled) {
    CancellationTokenSource source;
    Strings log;
    auto a = source.Token().Register([&] { log.push_back("a"); });
    // Declared ahead of its registration so that c's callback can capture it by reference.
    CancellationTokenRegistration b;
    // c runs first and disposes b, which has not been reached yet.
    b = source.Token().Register([&] { log.push_back("b"); });
    auto c = source.Token().Register([&] {
        log.push_back("c");
        b.Dispose();
    });
    a.Dispose();
    // Disposing a registration twice is allowed, and the second call has no effect.
    a.Dispose();
    source.Cancel();
    c.Dispose();  // after it ran: harmless
    // Callbacks run newest first, so c comes before b and still has time to remove it; a was
    // removed before the cancellation began.
    EXPECT_EQ(log, (Strings{"c"}));
}

TEST(CancellationToken, RegisterOnCancelledTokenRunsAtOnce) {
    CancellationTokenSource source;
    Strings log;
    source.Token().Register([&] {
        log.push_back("outer");
        // Registered while the cancellation runs: the token is already cancelled.
        source.Token().Register([&] { log.push_back("inner"); });
        log.push_back("outer end");
    });
    source.Cancel();
    source.Token().Register([&] { log.push_back("late"); });
    // The inner callback runs within its own Register call, which puts it between "outer" and
    // "outer end" instead of after the outer callback returns.
    EXPECT_EQ(log, (Strings{"outer", "inner", "outer end", "late"}));
}

TEST(CancellationToken, RegistrationAsDisposableRemovesTheCallback) {
    CancellationTokenSource source;
    bool called = false;
    // The registration converts to the general disposable handle, and disposing that handle is
    // enough to remove the callback.
    Engine::Disposable handle = source.Token().Register([&] { called = true; });
    handle.Dispose();
    source.Cancel();
    EXPECT_FALSE(called);
}

TEST(CancellationToken, ThrowingCallbackDoesNotStopTheOthers) {
    // Collects the failures that Cancel can't throw itself, since one call can only throw one
    // exception.
    Testing::RecordingExceptionSink failures;
    CancellationTokenSource source;
    Strings log;
    source.Token().Register([&] { log.push_back("oldest"); });
    source.Token().Register([] { throw Engine::InvalidOperationException("second"); });
    source.Token().Register([] { throw Engine::InvalidOperationException("first"); });
    try {
        source.Cancel();
        FAIL() << "expected the first failure";
    } catch (const Engine::InvalidOperationException& e) {
        // The callback registered last runs first, so its exception is the one Cancel throws, once
        // the rest have run. The later failure goes to the sink, and the oldest callback still
        // gets its turn.
        EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_EQ(log, (Strings{"oldest"}));
    EXPECT_EQ(failures.Messages(), (Strings{"second"}));
}

// One arrangement of two parents and a source linked to both, with the state expected at the end.
struct LinkCase {
    const char* name;
    int cancelParent;  // 0 or 1: the parent cancelled after linking; -1: none
    bool preCancelFirst;
    bool cancelLinkedItself;
    bool expectLinked;
    // Shows that cancellation flows from parent to linked source and not back: it stays false when
    // the linked source or the second parent is cancelled.
    bool expectFirstParent;
};

class LinkedSource : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedSource, FollowsItsParents) {
    const auto& c = GetParam();
    CancellationTokenSource parents[2];
    if (c.preCancelFirst) parents[0].Cancel();
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parents[0].Token(), parents[1].Token());
    bool called = false;
    // With a parent cancelled beforehand the linked token is already cancelled here, so the
    // callback runs during Register. That is why called can be compared with expectLinked in each
    // case.
    linked.Token().Register([&] { called = true; });
    if (c.cancelLinkedItself) linked.Cancel();
    // The value -1 must not reach the array index.
    if (c.cancelParent >= 0) parents[c.cancelParent].Cancel();
    EXPECT_EQ(linked.IsCancellationRequested(), c.expectLinked);
    EXPECT_EQ(called, c.expectLinked);
    EXPECT_EQ(parents[0].IsCancellationRequested(), c.expectFirstParent);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkedSource,
                         ::testing::Values(LinkCase{"FirstParent", 0, false, false, true, true},
                                           LinkCase{"SecondParent", 1, false, false, true, false},
                                           LinkCase{"ParentAlreadyCancelled", -1, true, false, true, true},
                                           LinkCase{"NoParent", -1, false, false, false, false},
                                           LinkCase{"ItselfOnly", -1, false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CancellationToken, LinkedSourceOverAListAndNone) {
    CancellationTokenSource a, b, c;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), CancellationToken::None(), c.Token()});
    // b is not in the list, so cancelling it must leave the linked source alone. The None entry is
    // accepted and doesn't stop c from being followed.
    b.Cancel();
    EXPECT_FALSE(linked.IsCancellationRequested());
    c.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(CancellationToken, DisposedLinkedSourceNoLongerFollows) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    // Taken before Dispose, because asking a disposed source for its token throws.
    auto token = linked.Token();
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
}

TEST(CancellationToken, DisposeDropsCallbacksAndRefusesFurtherUse) {
    CancellationTokenSource source;
    auto token = source.Token();
    bool called = false;
    auto captured = std::make_shared<int>(0);
    // Tells when the callback's captures are freed: after the local pointer is reset, the stored
    // callback is the sole owner of the int.
    std::weak_ptr<int> watch = captured;
    token.Register([&called, captured] { called = true; });
    captured.reset();
    EXPECT_FALSE(watch.expired());
    source.Dispose();
    source.Dispose();
    EXPECT_TRUE(watch.expired());
    EXPECT_THROW(source.Cancel(), Engine::ObjectDisposedException);
    EXPECT_THROW(source.Token(), Engine::ObjectDisposedException);
    EXPECT_THROW(source.CancelAfter(1.0f), Engine::ObjectDisposedException);
    // A token handed out earlier can still be used after the source is disposed. It reads as not
    // cancelled, and a callback registered on it is not run.
    EXPECT_FALSE(token.IsCancellationRequested());
    token.Register([&] { called = true; });
    EXPECT_FALSE(called);
}

class CancelAfter : public TaskTesting::TaskFixture {
protected:
    // Frames stepped (of dt seconds) until source is cancelled.
    int FramesUntilCancelled(CancellationTokenSource& source, float dt, int limit = 100) {
        for (int frame = 1; frame <= limit; ++frame) {
            host.Step(dt);
            if (source.IsCancellationRequested()) return frame;
        }
        // Running past the limit gives -1, so a timer that never fires fails the comparison
        // instead of looping for ever.
        return -1;
    }
};

TEST_F(CancelAfter, CountsScaledTimeFromTheNextFrame) {
    struct Case {
        float timeScale;
        float seconds;
        int frames;
    };
    // Frames last 0.1 s unscaled. At scale 0.5 each counts 0.05 s, so 0.3 s takes 6 frames; at
    // scale 2 each counts 0.2 s, so 2 frames cover it. A delay of 0.05 s is over within the first
    // frame.
    for (Case c : {Case{1.0f, 0.3f, 3}, Case{0.5f, 0.3f, 6}, Case{2.0f, 0.3f, 2}, Case{1.0f, 0.05f, 1}}) {
        Engine::Time::SetTimeScale(c.timeScale);
        CancellationTokenSource source;
        source.CancelAfter(c.seconds);
        EXPECT_FALSE(source.IsCancellationRequested());
        EXPECT_EQ(FramesUntilCancelled(source, 0.1f), c.frames) << c.timeScale << " " << c.seconds;
    }
}

TEST_F(CancelAfter, LaterCallReplacesTheTimerAndZeroCancelsAtOnce) {
    CancellationTokenSource source;
    source.CancelAfter(0.1f);
    source.CancelAfter(0.5f);
    // Had the 0.1 s timer survived the second call, the source would be cancelled after 1 frame
    // instead of 5.
    EXPECT_EQ(FramesUntilCancelled(source, 0.1f), 5);

    CancellationTokenSource now;
    now.CancelAfter(0.0f);
    // A zero delay cancels within the call, with no frame stepped.
    EXPECT_TRUE(now.IsCancellationRequested());

    CancellationTokenSource disposed;
    disposed.CancelAfter(0.1f);
    disposed.Dispose();
    host.RunFrames(3);
    // The disposed source's timer may not stay behind as a waiter at the Update point.
    EXPECT_EQ(Engine::PlayerLoop::WaiterCount(Engine::FramePoint::Update), 0u);
}

}  // namespace
