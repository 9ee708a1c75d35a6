/*
 * Exercises three disposable holders: a group, a slot for one current member, and a wrapper round
 * a cancellation token. Members of the first two append their name to a log when disposed, so the
 * log shows which were released, how often and in what order. A group or slot that is already
 * disposed releases whatever it is given later at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Engine/Rx/CancellationDisposable.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/SerialDisposable.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Disposable;
using Engine::Rx::CancellationDisposable;
using Engine::Rx::CompositeDisposable;
using Engine::Rx::SerialDisposable;
using RxTest::Events;

// The log is captured by reference and must outlive the returned handle; the name is copied into
// the callback.
Disposable Logging(Events& log, std::string name) {
    return Disposable::Create([&log, name] { log.push_back(name); });
}

TEST(CompositeDisposable, DisposesMembersOnceInOrderAndDisposesLaterAdditionsAtOnce) {
    Events log;
    CompositeDisposable scope{Logging(log, "a"), Logging(log, "b")};
    scope.Add(Logging(log, "c"));
    EXPECT_EQ(scope.Count(), 3);
    scope.Dispose();
    // The second call must add nothing to the log: the members run once, before the "|" mark.
    scope.Dispose();
    log.push_back("|");
    scope.Add(Logging(log, "late"));
    EXPECT_EQ(log, (Events{"a", "b", "c", "|", "late"}));
    EXPECT_TRUE(scope.IsDisposed());
    EXPECT_EQ(scope.Count(), 0);
}

TEST(CompositeDisposable, ClearDisposesMembersAndStaysUsable) {
    Events log;
    CompositeDisposable scope;
    scope.Add(Logging(log, "a"));
    // Unlike Dispose, Clear leaves the group open, so "b" below is kept and not released on
    // arrival.
    scope.Clear();
    scope.Add(Logging(log, "b"));
    EXPECT_FALSE(scope.IsDisposed());
    EXPECT_EQ(scope.Count(), 1);
    EXPECT_EQ(log, Events{"a"});
}

TEST(CompositeDisposable, RemoveDisposesOnlyThatMember) {
    Events log;
    CompositeDisposable scope;
    Disposable a = Logging(log, "a");
    scope.Add(a);
    scope.Add(Logging(log, "b"));
    EXPECT_TRUE(scope.Remove(a));
    // The first Remove took the member out, so this one finds nothing, and the later Dispose logs
    // "a" no second time.
    EXPECT_FALSE(scope.Remove(a));
    EXPECT_EQ(scope.Count(), 1);
    scope.Dispose();
    EXPECT_EQ(log, (Events{"a", "b"}));
}

TEST(CompositeDisposable, MemberAddedWhileDisposingIsDisposedAtOnce) {
    Events log;
    CompositeDisposable scope;
    // The group already counts as disposed while its members run, so "added" is released inside
    // this callback and is logged before "b".
    scope.Add(Disposable::Create([&] {
        log.push_back("a");
        scope.Add(Logging(log, "added"));
    }));
    scope.Add(Logging(log, "b"));
    scope.Dispose();
    EXPECT_EQ(log, (Events{"a", "added", "b"}));
}

TEST(CompositeDisposable, EveryMemberIsDisposedWhenOneThrowsAndTheFailureIsRethrown) {
    Events log;
    CompositeDisposable scope;
    // The throwing member comes first on purpose: "b" must still be released before the exception
    // reaches the caller.
    scope.Add(Disposable::Create([] { throw std::runtime_error("first"); }));
    scope.Add(Logging(log, "b"));
    EXPECT_THROW(scope.Dispose(), std::runtime_error);
    EXPECT_EQ(log, Events{"b"});
}

TEST(CompositeDisposable, JoinsAnotherGroupAsADisposable) {
    Events log;
    CompositeDisposable inner;
    inner.Add(Logging(log, "inner"));
    CompositeDisposable outer;
    // The group is added as a handle to the same state, so disposing outer shows up in
    // inner.IsDisposed().
    outer.Add(inner);
    outer.Dispose();
    EXPECT_TRUE(inner.IsDisposed());
    EXPECT_EQ(log, Events{"inner"});
}

TEST(SerialDisposable, ReplacingDisposesThePreviousAndDisposeDisposesTheCurrentThenEveryLaterOne) {
    Events log;
    SerialDisposable serial;
    serial.SetDisposable(Logging(log, "a"));
    serial.SetDisposable(Logging(log, "b"));
    log.push_back("|");
    serial.Dispose();
    // No current member is kept after Dispose; "c" is released on arrival.
    serial.SetDisposable(Logging(log, "c"));
    EXPECT_EQ(log, (Events{"a", "|", "b", "c"}));
    EXPECT_TRUE(serial.IsDisposed());
}

TEST(CancellationDisposable, DisposeCancelsItsTokenOnce) {
    CancellationDisposable cancellation;
    auto token = cancellation.Token();
    int calls = 0;
    token.Register([&] { ++calls; });
    EXPECT_FALSE(token.IsCancellationRequested());
    // This handle shares its state with cancellation, so the two Dispose calls below cancel the
    // token once.
    Disposable handle = cancellation;
    handle.Dispose();
    cancellation.Dispose();
    EXPECT_TRUE(cancellation.IsDisposed());
    EXPECT_TRUE(cancellation.Token().IsCancellationRequested());
    EXPECT_EQ(calls, 1);
}

}  // namespace
