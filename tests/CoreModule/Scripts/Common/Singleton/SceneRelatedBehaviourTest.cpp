/*
 * Checks a component base that keeps one current instance per type in a static slot. The first
 * component to wake takes the slot, and a later one is removed on the next host step, sometimes
 * with its whole object. Manager's hooks write to a shared log, which lets the tests check both
 * which hooks ran and in what order. The last tests cover the slot across host restarts and at
 * program exit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

using OrvantaGames::Core::SceneRelatedBehaviour;

// Shared by the tests in this file, so the fixture clears it before each one.
std::vector<std::string> g_log;

class Manager : public SceneRelatedBehaviour<Manager> {
public:
    std::string label = "?";

protected:
    void AwakeInternal() override { g_log.push_back("AwakeInternal"); }
    void OnDestroyInternal() override {
        // Records whether the slot still gives an instance at the moment the hook runs, which
        // makes the order of clearing and hook visible in the log.
        g_log.push_back(std::string("OnDestroyInternal slot=") + (Instance() ? "held" : "empty"));
    }
};

// Shares its base's slot.
class SpecialManager : public Manager {};

class Other : public Engine::Behaviour {};

class SceneRelatedBehaviourTest : public ::testing::Test {
protected:
    SceneRelatedBehaviourTest() { g_log.clear(); }
    // Held by pointer so that a test can end the host early and start another.
    std::unique_ptr<Engine::Host> host = std::make_unique<Engine::Host>();
};

TEST_F(SceneRelatedBehaviourTest, FirstToWakeHoldsTheSlotAndALoneDuplicateTakesItsObjectAlong) {
    auto first = Engine::GameObject::Create("first");
    auto holder = first->AddComponent<Manager>();
    auto second = Engine::GameObject::Create("second");
    second->AddComponent<Manager>();
    // The second component is already awake here but not yet removed, and the slot still belongs
    // to the first.
    EXPECT_EQ(Manager::Instance(), holder);
    host->Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(Manager::Instance(), holder);
    // A single entry shows that the duplicate ran neither its wake hook nor its destroy hook.
    EXPECT_EQ(g_log, (std::vector<std::string>{"AwakeInternal"}));
}

TEST_F(SceneRelatedBehaviourTest, DuplicateRemovalCountsTheScriptComponentsOfItsObject) {
    struct Case {
        int othersBefore;  // script components already on the duplicate's object
        bool objectGoes;
    };
    // The duplicate itself counts as a script component. With one other there are 2 and the whole
    // object goes; with two others there are 3, so only the duplicate goes and the others stay.
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.othersBefore);
        auto holderObject = Engine::GameObject::Create("holder");
        holderObject->AddComponent<Manager>();
        auto object = Engine::GameObject::Create("duplicate");
        std::vector<Engine::Ref<Other>> others;
        for (int i = 0; i < c.othersBefore; ++i) others.push_back(object->AddComponent<Other>());
        auto duplicate = object->AddComponent<Manager>();
        host->Step();
        EXPECT_FALSE(duplicate);
        EXPECT_EQ(static_cast<bool>(object), !c.objectGoes);
        for (auto& other : others) EXPECT_EQ(static_cast<bool>(other), !c.objectGoes);
        // Holder and surviving object are destroyed at once, so the next case starts with an empty
        // slot. Otherwise its own holder would be treated as a duplicate.
        Engine::DestroyImmediate(holderObject);
        if (object) Engine::DestroyImmediate(object);
    }
}

TEST_F(SceneRelatedBehaviourTest, DestroyedHolderEmptiesTheSlotBeforeItsHookAndTheNextInstanceTakesIt) {
    auto first = Engine::GameObject::Create("first");
    first->AddComponent<Manager>();
    Engine::Destroy(first);
    host->Step();
    EXPECT_FALSE(Manager::Exists());
    EXPECT_TRUE(Manager::IsNullOrDestroyed());

    auto next = Engine::GameObject::Create("next")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), next);
    // The middle entry says "empty": the slot is cleared before the destroy hook runs, so the hook
    // can't reach the dying instance through Instance(). The last entry comes from the next
    // component, which wakes as a normal holder.
    EXPECT_EQ(g_log, (std::vector<std::string>{"AwakeInternal", "OnDestroyInternal slot=empty", "AwakeInternal"}));
}

TEST_F(SceneRelatedBehaviourTest, DuplicateDestructionLeavesTheSlotAlone) {
    auto holder = Engine::GameObject::Create("holder")->AddComponent<Manager>();
    auto duplicate = Engine::GameObject::Create("dup")->AddComponent<Manager>();
    host->Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Manager::Instance(), holder);
    EXPECT_EQ(g_log, (std::vector<std::string>{"AwakeInternal"}));
}

TEST_F(SceneRelatedBehaviourTest, SubclassSharesItsBasesSlot) {
    auto special = Engine::GameObject::Create("special")->AddComponent<SpecialManager>();
    auto plain = Engine::GameObject::Create("plain")->AddComponent<Manager>();
    // The slot belongs to the type given to the base template, here Manager. A SpecialManager
    // therefore fills it, and a plain Manager that comes later is the duplicate.
    EXPECT_EQ(Manager::Instance(), special);
    host->Step();
    EXPECT_FALSE(plain);
}

TEST_F(SceneRelatedBehaviourTest, InactiveObjectTakesTheSlotWhenItFirstWakes) {
    auto object = Engine::GameObject::Create("inactive");
    // Adding a component to an inactive object doesn't wake it, so the slot stays empty until
    // SetActive(true).
    object->SetActive(false);
    auto manager = object->AddComponent<Manager>();
    EXPECT_FALSE(Manager::Exists());
    object->SetActive(true);
    EXPECT_EQ(Manager::Instance(), manager);
}

TEST_F(SceneRelatedBehaviourTest, SlotDoesNotOutliveItsEngine) {
    Engine::GameObject::Create("holder")->AddComponent<Manager>();
    // The old host must end before the new one is made. Assigning the new host directly would
    // construct it while the first was still running.
    host.reset();
    host = std::make_unique<Engine::Host>();
    EXPECT_FALSE(Manager::Exists());
    auto fresh = Engine::GameObject::Create("fresh")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), fresh);
}

// Its slot is first touched inside the child process below, after the host's holder exists.
class AtExitManager : public SceneRelatedBehaviour<AtExitManager> {
protected:
    // Reads the slot while the host is shutting down, which is the access the exit test below is
    // about.
    void OnDestroyInternal() override { Instance(); }
};

// A host held by a static made before the slot ends after the slot's static at exit.
TEST(SceneRelatedBehaviourAtExit, AHostEndingAfterTheStaticsStillFindsItsSlot) {
    // Runs in a child process because it needs a real program exit. std::exit destroys statics in
    // reverse order, so the host, held by the earlier static, ends last and its manager's hook
    // then reads the slot. A crash there would spoil exit code 0, and code 3 means that the
    // manager never took the slot.
    EXPECT_EXIT(
        {
            static std::unique_ptr<Engine::Host> late;
            late = std::make_unique<Engine::Host>();
            Engine::GameObject::Create("manager")->AddComponent<AtExitManager>();
            if (!AtExitManager::Exists()) std::_Exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
