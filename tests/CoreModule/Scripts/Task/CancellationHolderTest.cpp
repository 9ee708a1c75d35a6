/*
 * Runs one set of typed tests over both cancellation holders, then a separate fixture for the
 * holder that can be tied to an owner. A test takes a token, drives the holder with Clear, Dispose
 * or Setup, and then looks at the old token and at a freshly taken one. Clear ends the current run
 * and opens another, while Dispose ends the last run for good. Two tests re-enter the holder from
 * a token callback, so the order in which it updates its own state and cancels the old source
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Task/CompositeCancellation.h"
#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

using OrvantaGames::Core::CompositeCancellation;
using OrvantaGames::Core::SimpleCancellation;

// The rules both holders share.
template <class Holder>
class CancellationHolder : public ::testing::Test {
protected:
    Holder holder;
};

using Holders = ::testing::Types<SimpleCancellation, CompositeCancellation>;
TYPED_TEST_SUITE(CancellationHolder, Holders);

TYPED_TEST(CancellationHolder, TokensOfOneRunShareTheirSourceAndClearCancelsThem) {
    auto a = this->holder.Token();
    auto b = this->holder.Token();
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.IsCancellationRequested());

    this->holder.Clear();
    EXPECT_TRUE(a.IsCancellationRequested());
    EXPECT_TRUE(b.IsCancellationRequested());
    auto next = this->holder.Token();
    EXPECT_FALSE(next.IsCancellationRequested());
    EXPECT_FALSE(next == a);
}

TYPED_TEST(CancellationHolder, ClearBeforeAnyTokenGivesALiveToken) {
    this->holder.Clear();
    EXPECT_FALSE(this->holder.Token().IsCancellationRequested());
}

TYPED_TEST(CancellationHolder, DisposeCancelsForGoodAndTwiceDoesNothing) {
    auto token = this->holder.Token();
    int calls = 0;
    token.Register([&] { ++calls; });
    this->holder.Dispose();
    this->holder.Dispose();
    // Clear on a disposed holder must not open a new run, so the token taken below still comes
    // back cancelled.
    this->holder.Clear();
    EXPECT_TRUE(this->holder.IsDisposed());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(this->holder.Token().IsCancellationRequested());
}

TYPED_TEST(CancellationHolder, CallbackOfTheOldTokenReadsTheNewLiveToken) {
    std::vector<bool> seenCancelled;
    auto old = this->holder.Token();
    // Cancelling runs this callback inside Clear, so the holder has to replace its source before
    // it cancels the old one. In the opposite order, current would equal old and read as
    // cancelled.
    old.Register([&] {
        auto current = this->holder.Token();  // re-enters the holder during Clear
        seenCancelled.push_back(current.IsCancellationRequested());
        EXPECT_FALSE(current == old);
    });
    this->holder.Clear();
    EXPECT_EQ(seenCancelled, (std::vector<bool>{false}));
}

TYPED_TEST(CancellationHolder, CallbackDuringDisposeSeesTheHolderDisposed) {
    bool sawDisposed = false;
    // The callback runs within Dispose, so the disposed state has to be in place before the token
    // is cancelled.
    this->holder.Token().Register([&] { sawDisposed = this->holder.IsDisposed() && this->holder.Token().IsCancellationRequested(); });
    this->holder.Dispose();
    EXPECT_TRUE(sawDisposed);
}

TYPED_TEST(CancellationHolder, FailingCallbackReachesTheCallerOfClear) {
    this->holder.Token().Register([] { throw Engine::InvalidOperationException("callback failed"); });
    EXPECT_THROW(this->holder.Clear(), Engine::InvalidOperationException);
    // The exception leaves Clear, yet the holder already has its next live source and stays
    // usable.
    EXPECT_FALSE(this->holder.Token().IsCancellationRequested());
}

// SimpleCancellation's tie to its owner.
class SimpleCancellationSetup : public ::testing::Test {
protected:
    class Plain : public Engine::Behaviour {};
    Engine::Host host;
    // Declared after host, so it is destroyed before the host is.
    SimpleCancellation holder;
};

TEST_F(SimpleCancellationSetup, EachSetupStartsANewRunAndTheOwnersDestructionEndsTheLast) {
    auto owner = Engine::GameObject::Create("owner");
    auto component = owner->AddComponent<Plain>();
    holder.Setup(component);
    auto first = holder.Token();
    holder.Setup(owner);
    EXPECT_TRUE(first.IsCancellationRequested());
    auto second = holder.Token();
    EXPECT_FALSE(second.IsCancellationRequested());
    // Two Setups, one through the component and one through its object, leave a single
    // subscription on the owner.
    EXPECT_EQ(owner->Destroyed().Count(), 1u);

    Engine::Destroy(owner);
    host.Step();
    EXPECT_TRUE(holder.IsDisposed());
    EXPECT_TRUE(second.IsCancellationRequested());
}

TEST_F(SimpleCancellationSetup, MissingOrDestroyedOwnerDisposesTheHolderAtOnce) {
    auto dead = Engine::GameObject::Create("dead");
    Engine::DestroyImmediate(dead);
    const std::function<void(SimpleCancellation&)> setups[] = {
        [](SimpleCancellation& h) { h.Setup(Engine::Ref<Engine::GameObject>()); },
        [&](SimpleCancellation& h) { h.Setup(dead); },
        [](SimpleCancellation& h) { h.Setup(Engine::Ref<Engine::Component>()); },
    };
    for (const auto& setup : setups) {
        SimpleCancellation h;
        // Taken before the setup, so each case also shows that a run already under way is
        // cancelled.
        auto token = h.Token();
        setup(h);
        EXPECT_TRUE(h.IsDisposed());
        EXPECT_TRUE(token.IsCancellationRequested());
    }
}

TEST_F(SimpleCancellationSetup, SetupOnDisposedHolderDoesNothing) {
    auto owner = Engine::GameObject::Create("owner");
    holder.Dispose();
    holder.Setup(owner);
    EXPECT_EQ(owner->Destroyed().Count(), 0u);
}

}  // namespace
