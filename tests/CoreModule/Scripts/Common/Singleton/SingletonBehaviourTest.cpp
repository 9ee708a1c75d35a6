/*
 * Covers two kinds of single instance: a component that is found or created in the running engine,
 * and a plain object made on first access. The component tests follow one type through creation,
 * adoption of an existing component, duplicates and destruction, using globals that its wake hook
 * fills. Destroying the instance blocks the type until a new host starts, so the order of destroy,
 * step and access is the core of several tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/Singleton.h"
#include "CoreModule/Scripts/Common/Singleton/SingletonBehaviour.h"
#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

using OrvantaGames::Core::Singleton;
using OrvantaGames::Core::SingletonBehaviour;

int g_awakeCount = 0;
// The class is declared right here inside the template argument, because Service's own hook needs
// this variable before the class is complete.
Engine::Ref<class Service> g_seenDuringAwake;

class Service : public SingletonBehaviour<Service> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Testing.Service")
protected:
    void AwakeInternal() override {
        ++g_awakeCount;
        // Asks for the instance while it is still being created. This must give the same object
        // and not start a second creation.
        g_seenDuringAwake = Instance();
    }
};

class Other : public Engine::Behaviour {};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    SingletonBehaviourTest() {
        g_awakeCount = 0;
        // Cleared with the counter so that a test doesn't see a reference left by an earlier one.
        g_seenDuringAwake = nullptr;
    }
    std::unique_ptr<Engine::Host> host = std::make_unique<Engine::Host>();
};

TEST_F(SingletonBehaviourTest, FirstAccessCreatesOneNamedObjectThatSurvivesSceneLoads) {
    // Exists() only looks; unlike Instance(), it doesn't create anything.
    EXPECT_FALSE(Service::Exists());
    auto instance = Service::Instance();
    ASSERT_TRUE(instance);
    EXPECT_EQ(Service::Instance(), instance);
    EXPECT_EQ(Engine::FindObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(instance->gameObject()->Name(), "(singleton) OrvantaGames.Core.Testing.Service");
    EXPECT_TRUE(instance->gameObject()->SurvivesSceneLoads());
    EXPECT_EQ(g_awakeCount, 1);
    // The wake hook read Instance() of its own type while it was being created.
    EXPECT_EQ(g_seenDuringAwake, instance);
}

TEST_F(SingletonBehaviourTest, AnExistingComponentIsTakenAndNothingIsCreated) {
    auto existing = Engine::GameObject::Create("existing")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), existing);
    EXPECT_EQ(Engine::FindObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(existing->gameObject()->Name(), "existing");
}

TEST_F(SingletonBehaviourTest, ComponentsOnInactiveObjectsAreNotFound) {
    auto object = Engine::GameObject::Create("inactive");
    object->SetActive(false);
    auto sleeping = object->AddComponent<Service>();
    auto instance = Service::Instance();
    // The search skips the inactive object, so a second component is created. The count of 2 below
    // is reached only because its search includes inactive objects.
    EXPECT_FALSE(instance == sleeping);
    EXPECT_EQ(Engine::FindObjectsOfType<Service>(true).size(), 2u);
}

TEST_F(SingletonBehaviourTest, DestroyedInstanceEndsTheTypeForTheRestOfTheRun) {
    auto instance = Service::Instance();
    auto token = instance->CancellationTokenOnDestroy();
    Engine::Destroy(instance->gameObject());
    host->Step();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(Service::Instance());
    // An explicit request to create is refused as well once the instance has been destroyed.
    Service::CreateInstance();
    EXPECT_TRUE(Engine::FindObjectsOfType<Service>().empty());

    // A late component takes the slot and wakes, but the type still gives no instance.
    auto late = Engine::GameObject::Create("late")->AddComponent<Service>();
    EXPECT_TRUE(late);
    // One wake came from the first instance and one from the late component.
    EXPECT_EQ(g_awakeCount, 2);
    EXPECT_TRUE(late->gameObject()->SurvivesSceneLoads());
    // The two answers differ on purpose of the check: the slot is filled again, but Instance()
    // stays empty until the host is replaced.
    EXPECT_TRUE(Service::Exists());
    EXPECT_FALSE(Service::Instance());
}

TEST_F(SingletonBehaviourTest, DuplicateCancelsItsOwnTokenAndLeavesTheTypeAlive) {
    auto instance = Service::Instance();
    auto object = Engine::GameObject::Create("dup");
    // Two other components plus the duplicate make three, enough for the object to outlive the
    // duplicate's removal.
    object->AddComponent<Other>();
    object->AddComponent<Other>();
    auto duplicate = object->AddComponent<Service>();
    auto duplicateToken = duplicate->CancellationTokenOnDestroy();
    host->Step();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(object);  // three script components: only the duplicate went
    // Tokens belong to the component, not to the type: the duplicate's is cancelled while the real
    // instance's stays open.
    EXPECT_TRUE(duplicateToken.IsCancellationRequested());
    EXPECT_FALSE(instance->CancellationTokenOnDestroy().IsCancellationRequested());
    EXPECT_EQ(Service::Instance(), instance);
    EXPECT_EQ(g_awakeCount, 1);
}

TEST_F(SingletonBehaviourTest, NewEngineStartsWithoutInstanceOrQuitFlag) {
    auto old = Service::Instance();
    Engine::Destroy(old->gameObject());
    host->Step();
    ASSERT_FALSE(Service::Instance());
    // Ends the first host before the second is constructed, so the two never overlap.
    host.reset();
    host = std::make_unique<Engine::Host>();
    EXPECT_FALSE(Service::Exists());
    EXPECT_TRUE(Service::Instance());
}

struct Plain : Singleton<Plain> {
    // Each construction takes the next number, so made counts the objects and id tells them apart.
    int id = ++made;
    static inline int made = 0;
};

TEST(Singleton, MadeOnFirstAccessUntilDeleted) {
    // Removes an instance that may be left from before, so that the counter can start from 0 and
    // the first access must construct.
    Plain::DeleteInstance();
    Plain::made = 0;
    EXPECT_FALSE(Plain::CheckInstance());
    auto first = Plain::Instance();
    EXPECT_TRUE(Plain::CheckInstance());
    EXPECT_EQ(Plain::Instance(), first);
    EXPECT_EQ(Plain::made, 1);
    Plain::DeleteInstance();
    EXPECT_FALSE(Plain::CheckInstance());
    // The object made after deletion has id 2 against the first one's 1, which proves a new
    // construction.
    EXPECT_NE(Plain::Instance()->id, first->id);
}

}  // namespace
