/*
 * Checks the stream that reports the destruction of a scene object or a component. A recorder
 * subscribes to it, and a component notes its own OnDestroy in the same log, so that a test can
 * compare the order of the two. Destruction is requested either deferred, which takes a host step
 * to run, or immediate.
 */
#include "Engine/Rx/DestroyTrigger.h"

#include <gtest/gtest.h>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Disposable;
using RxTest::Events;
using RxTest::Recorder;

// The component has no reference to the fixture, so it reaches the recorder through this pointer;
// while it is null, OnDestroy records nothing.
Recorder* g_recorder = nullptr;

class NotesOnDestroy : public Engine::Behaviour {
protected:
    void OnDestroy() override {
        if (g_recorder) g_recorder->Note("OnDestroy");
    }
};

class DestroyTrigger : public testing::Test {
protected:
    DestroyTrigger() { g_recorder = &recorder; }
    // This body runs before the members are destroyed, so an OnDestroy during the host's teardown
    // finds null and not the recorder, which is declared after host and therefore goes first.
    ~DestroyTrigger() override { g_recorder = nullptr; }

    Engine::Host host;
    Recorder recorder;
};

TEST_F(DestroyTrigger, FiresOnceTheDeferredDestructionRunsAfterOnDestroy) {
    auto object = Engine::GameObject::Create("doomed");
    object->AddComponent<NotesOnDestroy>();
    recorder.Record(Engine::Rx::OnDestroyAsObservable(object));
    Engine::Destroy(object);
    recorder.Note("requested");
    host.Step();
    EXPECT_EQ(recorder.events, (Events{"requested", "OnDestroy", "()", "C"}));
}

TEST_F(DestroyTrigger, FiresAtOnceForAnObjectThatIsNoneOrDestroyed) {
    auto object = Engine::GameObject::Create("gone");
    Engine::DestroyImmediate(object);
    recorder.Record(Engine::Rx::OnDestroyAsObservable(object));
    recorder.Record(Engine::Rx::OnDestroyAsObservable(Engine::Ref<Engine::GameObject>()));
    EXPECT_EQ(recorder.events, (Events{"()", "C", "()", "C"}));
}

TEST_F(DestroyTrigger, ComponentFollowsItsSceneObject) {
    auto object = Engine::GameObject::Create("holder");
    Engine::Ref<Engine::Component> component = object->AddComponent<NotesOnDestroy>();
    recorder.Record(Engine::Rx::OnDestroyAsObservable(component));
    // A frame that destroys nothing must leave the log empty.
    host.Step();
    EXPECT_TRUE(recorder.events.empty());
    Engine::DestroyImmediate(object);
    EXPECT_EQ(recorder.events, (Events{"OnDestroy", "()", "C"}));
}

TEST_F(DestroyTrigger, DisposedSubscriptionHearsNothing) {
    auto object = Engine::GameObject::Create("doomed");
    Disposable subscription = recorder.Record(Engine::Rx::OnDestroyAsObservable(object));
    subscription.Dispose();
    Engine::DestroyImmediate(object);
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
