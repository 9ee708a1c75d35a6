/*
 * Checks a scope that collects disposables and releases them together, either through Clear, after
 * which it can be filled again, or through Dispose, which is final. Setup begins a new pass: it
 * clears the scope and ties it to an owner whose destruction disposes it. The tests read the order
 * of disposal from a log that the items write to, and step the host where an owner's deferred
 * destruction must take place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using OrvantaGames::Core::SimpleDisposable;

class Plain : public Engine::Behaviour {};

class SimpleDisposableTest : public ::testing::Test {
protected:
    // An item that writes its name when disposed, and fails when asked to.
    Engine::Disposable Item(const std::string& name, bool fails = false) {
        return Engine::Disposable::Create([this, name, fails] {
            // The name is logged before the throw, so a failing item still shows up in the log as
            // having been reached.
            log.push_back(name);
            if (fails) throw Engine::InvalidOperationException("fail " + name);
        });
    }

    Engine::Host host;
    std::vector<std::string> log;
};

TEST_F(SimpleDisposableTest, ClearDisposesOldestFirstAndStaysUsable) {
    SimpleDisposable scope;
    scope.Add(Item("A"));
    scope.Add(Item("B"));
    scope.Add(Item("C"));
    scope.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    // Clear empties the scope without ending it, which is why D can still be added and is released
    // by the later Dispose.
    EXPECT_FALSE(scope.IsDisposed());

    scope.Add(Item("D"));
    scope.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_TRUE(scope.IsDisposed());
}

TEST_F(SimpleDisposableTest, AddAfterDisposeDisposesTheItemAtOnce) {
    SimpleDisposable scope{Item("first")};
    scope.Dispose();
    // A disposed scope has no later drain, so holding the item would leak it; it is disposed
    // inside Add. The Clear and Dispose that follow find nothing more to do.
    scope.Add(Item("late"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
    scope.Clear();
    scope.Dispose();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SimpleDisposableTest, ItemAddedWhileDisposingIsDisposedAtOnce) {
    SimpleDisposable scope;
    // The scope must already count as disposed while its items run. Otherwise an item added from
    // within a callback could be left behind after the drain.
    scope.Add(Engine::Disposable::Create([&] {
        log.push_back("outer");
        scope.Add(Item("added during dispose"));
    }));
    scope.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "added during dispose"}));
}

// One failing item may not keep the others from being released. The drain runs to the end, then
// throws the first failure, "fail B", to the caller; the later one, "fail D", goes to the
// exception channel so it is not lost.
TEST_F(SimpleDisposableTest, FailingItemDoesNotStopTheDrainAndTheFirstFailureIsRethrown) {
    for (bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "Dispose" : "Clear");
        log.clear();
        Testing::RecordingExceptionSink channel;
        SimpleDisposable scope;
        scope.Add(Item("A"));
        scope.Add(Item("B", true));
        scope.Add(Item("C"));
        scope.Add(Item("D", true));
        try {
            dispose ? scope.Dispose() : scope.Clear();
            ADD_FAILURE() << "no failure reached the caller";
        } catch (const Engine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "fail B");
        }
        EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "D"}));
        EXPECT_EQ(channel.Messages(), (std::vector<std::string>{"fail D"}));
        // Dispose marks the scope as disposed even though it threw; Clear leaves it open.
        EXPECT_EQ(scope.IsDisposed(), dispose);
        // Nothing is left behind for a second drain.
        log.clear();
        // Failed items are removed too, so a second drain neither repeats them nor throws again.
        scope.Clear();
        scope.Dispose();
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(SimpleDisposableTest, RepeatedSetupClearsEachTimeAndTiesToTheOwnerOnce) {
    auto owner = Engine::GameObject::Create("owner");
    SimpleDisposable scope;
    for (const char* name : {"pass1", "pass2", "pass3"}) {
        // Setup comes first in each pass because it clears what the pass before added: the second
        // call releases pass1 and the third pass2, while pass3 stays until the owner goes.
        scope.Setup(owner);
        scope.Add(Item(name));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"pass1", "pass2"}));
    // Three calls with the same owner leave one tie, so repeated passes do not pile up
    // subscriptions.
    EXPECT_EQ(owner->Destroyed().Count(), 1u);

    Engine::Destroy(owner);
    EXPECT_FALSE(scope.IsDisposed());  // destruction is deferred to the end of the frame
    host.Step();
    EXPECT_TRUE(scope.IsDisposed());
    EXPECT_EQ(log, (std::vector<std::string>{"pass1", "pass2", "pass3"}));
}

TEST_F(SimpleDisposableTest, ComponentOwnerTiesTheScopeToItsSceneObject) {
    auto owner = Engine::GameObject::Create("owner");
    auto component = owner->AddComponent<Plain>();
    SimpleDisposable scope;
    // A component can stand in as owner: destroying the object it sits on disposes the scope.
    scope.Setup(component);
    scope.Add(Item("A"));
    Engine::Destroy(owner);
    host.Step();
    EXPECT_TRUE(scope.IsDisposed());
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}

// No host step is needed here. An owner that is absent or already gone will never signal its
// destruction, so Setup itself disposes the scope and the items in it.
TEST_F(SimpleDisposableTest, SetupWithMissingOrDestroyedOwnerDisposesTheScopeAtOnce) {
    struct Case {
        const char* name;
        std::function<void(SimpleDisposable&)> setup;
    };
    auto deadObject = Engine::GameObject::Create("dead");
    Engine::DestroyImmediate(deadObject);
    auto alive = Engine::GameObject::Create("alive");
    // The component is destroyed while its object stays alive, so this row shows that the
    // component's own state counts.
    auto deadComponent = alive->AddComponent<Plain>();
    Engine::DestroyImmediate(deadComponent);
    const Case cases[] = {
        {"missing object", [](SimpleDisposable& s) { s.Setup(Engine::Ref<Engine::GameObject>()); }},
        {"destroyed object", [&](SimpleDisposable& s) { s.Setup(deadObject); }},
        {"missing component", [](SimpleDisposable& s) { s.Setup(Engine::Ref<Engine::Component>()); }},
        {"destroyed component", [&](SimpleDisposable& s) { s.Setup(deadComponent); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SimpleDisposable scope;
        scope.Add(Item("A"));
        c.setup(scope);
        EXPECT_TRUE(scope.IsDisposed());
        EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    }
}

TEST_F(SimpleDisposableTest, SetupOnDisposedScopeDoesNothing) {
    auto owner = Engine::GameObject::Create("owner");
    SimpleDisposable scope;
    scope.Dispose();
    scope.Setup(owner);
    EXPECT_EQ(owner->Destroyed().Count(), 0u);
    EXPECT_TRUE(scope.IsDisposed());
}

TEST_F(SimpleDisposableTest, GetOrCreateTokenFollowsThePass) {
    SimpleDisposable scope;
    auto first = scope.GetOrCreateToken();
    // Within one pass the same token is handed out, so work started at different points is
    // cancelled together.
    EXPECT_EQ(scope.GetOrCreateToken(), first);
    EXPECT_FALSE(first.IsCancellationRequested());

    scope.Clear();
    EXPECT_TRUE(first.IsCancellationRequested());
    // After a Clear the old token stays cancelled and the next request makes a new one, so work of
    // the new pass does not start out cancelled.
    auto second = scope.GetOrCreateToken();
    EXPECT_FALSE(second.IsCancellationRequested());
    EXPECT_FALSE(second == first);

    scope.Dispose();
    EXPECT_TRUE(second.IsCancellationRequested());
    // A disposed scope hands out a token that is already cancelled, so work started too late stops
    // straight away.
    EXPECT_TRUE(scope.GetOrCreateToken().IsCancellationRequested());
}

TEST_F(SimpleDisposableTest, DestroyingAnUndisposedScopeDisposesItsItems) {
    {
        SimpleDisposable scope;
        scope.Add(Item("A"));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}

TEST_F(SimpleDisposableTest, ScopeDestroyedBeforeItsOwnerLeavesNoTieBehind) {
    auto owner = Engine::GameObject::Create("owner");
    {
        SimpleDisposable scope;
        scope.Setup(owner);
    }
    // The scope's destructor removes its subscription from the owner.
    EXPECT_EQ(owner->Destroyed().Count(), 0u);
    Engine::Destroy(owner);
    host.Step();  // would reach a freed scope if the tie had stayed
}

}  // namespace
