/*
 * Tests a pool that copies a template component, hands the copies out and takes them back.
 * Register fills a list of entries for a template, CreateOrGetInstance and CreateOrGetInstanceInfo
 * pick from it, and the PoolGetType argument matters once no copy is free. Destruction takes
 * effect only on a host step, so tests step before they check that a copy is gone. Frame numbers
 * also matter, since Override chooses by the frame of the last hand-out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/Common/ComponentPool.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Time.h"

namespace PoolTesting {
class Shot final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Testing.Shot")
};
// Asks to go back by itself.
class Returning final : public Engine::Behaviour, public OrvantaGames::Core::IPoolObject {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Testing.Returning")
public:
    // The pool listens to this subject while the object is in use; a signal on it sends the object
    // back without a call to ReturnInstance.
    Engine::Rx::Subject<Engine::Rx::Unit>& ReturnInstanceSubject() override { return _subject; }

private:
    Engine::Rx::Subject<Engine::Rx::Unit> _subject;
};
}  // namespace PoolTesting

ENGINE_REGISTER_TYPE(PoolTesting::Shot)
ENGINE_REGISTER_TYPE(PoolTesting::Returning)

namespace {

using OrvantaGames::Core::ComponentPool;
using OrvantaGames::Core::PoolGetType;
using PoolTesting::Shot;

class ComponentPoolTest : public ::testing::Test {
protected:
    ComponentPoolTest() {
        root = Engine::GameObject::Create("root")->transform();
        shot = Engine::GameObject::Create("shot")->AddComponent<Shot>();
        // The 4 is the number of copies Register makes when it's given no count of its own.
        pool = std::make_unique<ComponentPool<Shot>>(root, 4);
    }
    // Lets destructions requested by the test finish before the host shuts down.
    void TearDown() override { host.Step(); }
    // Steps until the frame counter reaches the given frame; if it's already there or past it,
    // nothing happens.
    void RunToFrame(int frame) {
        while (Engine::Time::FrameCount() < frame) host.Step();
    }

    Engine::Host host;
    Engine::Ref<Engine::Transform> root;
    Engine::Ref<Shot> shot;
    // Declared last, so it is destroyed first, while the host and the root still exist.
    std::unique_ptr<ComponentPool<Shot>> pool;
};

TEST_F(ComponentPoolTest, RegisterMakesInactiveCopiesUnderTheRootAndReplacesEarlierOnes) {
    auto first = pool->Register(shot);
    ASSERT_EQ(first.size(), 4u);
    for (auto& entry : first) {
        EXPECT_EQ(entry->instance->transform()->Parent(), root);
        EXPECT_FALSE(entry->IsActive());
        EXPECT_EQ(entry->instanceId, entry->instance->GetInstanceID());
        EXPECT_EQ(entry->template_, shot);
    }
    // Registering again replaces the old list rather than adding to it: 2 entries, not 6. The old
    // entries stay readable through first, but after the step their instance references are empty.
    auto second = pool->Register(shot, 2);
    EXPECT_EQ(second.size(), 2u);
    host.Step();
    for (auto& entry : first) EXPECT_FALSE(entry->instance);
    EXPECT_TRUE(pool->Contains(shot));
    pool->Unregister(shot);
    EXPECT_FALSE(pool->Contains(shot));
}

TEST_F(ComponentPoolTest, PoliciesWhenNoCopyIsFree) {
    enum class Outcome { None, OneOfTheBusy, NewKept, NewDeleted };
    struct Case {
        PoolGetType type;
        Outcome outcome;
    };
    for (Case c : {Case{PoolGetType::Nullable, Outcome::None}, Case{PoolGetType::Override, Outcome::OneOfTheBusy},
                   Case{PoolGetType::Create, Outcome::NewKept}, Case{PoolGetType::New, Outcome::NewDeleted}}) {
        SCOPED_TRACE(Engine::EnumToString(c.type));
        // Two copies are registered and both are taken, so the third request is the one in which
        // the policy decides.
        auto busy = pool->Register(shot, 2);
        pool->CreateOrGetInstance(shot);
        pool->CreateOrGetInstance(shot);
        auto entry = pool->CreateOrGetInstanceInfo(shot, c.type);
        switch (c.outcome) {
            case Outcome::None:
                EXPECT_FALSE(entry);
                break;
            case Outcome::OneOfTheBusy:
                // Both copies were handed out in the same frame, so their age is equal and the
                // earlier one in the list is taken back.
                EXPECT_EQ(entry, busy[0]);
                break;
            case Outcome::NewKept:
            case Outcome::NewDeleted:
                ASSERT_TRUE(entry);
                EXPECT_NE(entry, busy[0]);
                EXPECT_NE(entry, busy[1]);
                EXPECT_TRUE(entry->IsActive());
                // Create and New both add a copy here; they differ in this flag, which marks a
                // copy to be destroyed on return instead of kept for reuse.
                EXPECT_EQ(entry->autoDelete, c.outcome == Outcome::NewDeleted);
                break;
        }
        // The step lets the old copies disappear before the next policy is tried on a new list.
        pool->UnregisterAll();
        host.Step();
    }
}

TEST_F(ComponentPoolTest, FreeCopiesAreHandedOutInListOrder) {
    auto entries = pool->Register(shot, 3);
    // While a copy is free, Create and Override behave alike and take the first free one. After
    // entry 0 is returned, entries 0 and 2 are both free, and 0 wins by position although 2 was
    // never used.
    EXPECT_EQ(pool->CreateOrGetInstanceInfo(shot, PoolGetType::Create), entries[0]);
    EXPECT_EQ(pool->CreateOrGetInstanceInfo(shot, PoolGetType::Override), entries[1]);
    pool->ReturnInstance(entries[0]->instance);
    EXPECT_EQ(pool->CreateOrGetInstanceInfo(shot, PoolGetType::Nullable), entries[0]);
}

TEST_F(ComponentPoolTest, UnregisteredTemplateUnderNullableGivesNoneWithoutRegistering) {
    // The default policy gives nothing for an unknown template and leaves the pool unchanged,
    // whereas Create registers the template on the way.
    EXPECT_FALSE(pool->CreateOrGetInstance(shot));
    EXPECT_FALSE(pool->Contains(shot));
    EXPECT_TRUE(pool->CreateOrGetInstance(shot, PoolGetType::Create));
    EXPECT_TRUE(pool->Contains(shot));
}

TEST_F(ComponentPoolTest, OverrideTakesBackTheOldestAliveCopy) {
    // Handed out at frames 5, 3 and 3: the second copy is the oldest, first in list order.
    auto entries = pool->Register(shot, 3);
    RunToFrame(3);
    pool->CreateOrGetInstance(shot, PoolGetType::Nullable);
    pool->CreateOrGetInstance(shot, PoolGetType::Nullable);
    pool->CreateOrGetInstance(shot, PoolGetType::Nullable);
    pool->ReturnInstance(entries[0]->instance);
    RunToFrame(5);
    // Entry 0 is the only free copy, so it's handed out again and stamped with frame 5, which
    // leaves entries 1 and 2 at frame 3.
    EXPECT_EQ(pool->CreateOrGetInstanceInfo(shot, PoolGetType::Nullable), entries[0]);
    EXPECT_EQ(pool->CreateOrGetInstanceInfo(shot, PoolGetType::Override), entries[1]);
    // Taking a busy copy back renews its frame. If it stayed at 3, the next Override would pick
    // the same copy again.
    EXPECT_EQ(entries[1]->useFrame, 5);

    // A copy destroyed by someone else is never taken back, however old: the third one (frame
    // 3) is destroyed, so the first (frame 5) goes before the second (now frame 5, later in
    // the list).
    Engine::Destroy(entries[2]->instance->gameObject());
    host.Step();
    EXPECT_EQ(pool->CreateOrGetInstanceInfo(shot, PoolGetType::Override), entries[0]);

    Engine::Destroy(entries[0]->instance->gameObject());
    Engine::Destroy(entries[1]->instance->gameObject());
    host.Step();
    // With its copies all destroyed, Override has nothing to take back and returns an empty entry;
    // it doesn't make a new copy.
    EXPECT_FALSE(pool->CreateOrGetInstanceInfo(shot, PoolGetType::Override));
}

TEST_F(ComponentPoolTest, NewAlwaysMakesACopyThatIsDestroyedOnReturn) {
    auto entries = pool->Register(shot, 2);
    // Both registered copies are free, yet New doesn't use them.
    auto fresh = pool->CreateOrGetInstanceInfo(shot, PoolGetType::New);
    EXPECT_NE(fresh, entries[0]);
    EXPECT_NE(fresh, entries[1]);
    EXPECT_TRUE(fresh->autoDelete);
    // The return only requests destruction; the reference turns empty after the next step.
    pool->ReturnInstance(fresh->instance);
    host.Step();
    EXPECT_FALSE(fresh->instance);
    // An explicit count of 0 is honoured and doesn't fall back to the pool's default of 4.
    EXPECT_EQ(pool->Register(shot, 0).size(), 0u);
}

TEST_F(ComponentPoolTest, ReturnInstanceMovesAStrayCopyBackAndIgnoresForeignObjects) {
    pool->Register(shot, 1);
    auto copy = pool->CreateOrGetInstance(shot);
    auto elsewhere = Engine::GameObject::Create("elsewhere");
    // A user may move a copy under another parent while it's in use. Returning it must bring it
    // back under the root as well as switch it off.
    copy->transform()->SetParent(elsewhere->transform());
    pool->ReturnInstance(copy);
    EXPECT_EQ(copy->transform()->Parent(), root);
    EXPECT_FALSE(copy->gameObject()->ActiveSelf());

    auto foreign = Engine::GameObject::Create("foreign")->AddComponent<Shot>();
    // This object has the right component type but wasn't made by the pool, so it must stay
    // active.
    pool->ReturnInstance(foreign);
    EXPECT_TRUE(foreign->gameObject()->ActiveSelf());
}

TEST_F(ComponentPoolTest, PoolObjectGoesBackOnItsOwnSignal) {
    auto returning = Engine::GameObject::Create("returning")->AddComponent<PoolTesting::Returning>();
    ComponentPool<PoolTesting::Returning> returningPool(root, 1);
    // The template isn't registered yet; Create registers it with one copy and hands that copy
    // out.
    auto entry = returningPool.CreateOrGetInstanceInfo(returning, PoolGetType::Create);
    ASSERT_TRUE(entry->IsActive());
    // The signal is handled inside OnNext, so the entry is inactive right away, without a step.
    entry->instance->ReturnInstanceSubject().OnNext({});
    EXPECT_FALSE(entry->IsActive());
    // The subscription of that use has ended: a later signal after a new hand-out counts once.
    auto again = returningPool.CreateOrGetInstanceInfo(returning, PoolGetType::Create);
    EXPECT_EQ(again, entry);
    // One subscription belongs to the current use. If the one from the first use had been kept,
    // the count would be 2 and a single signal would be handled twice.
    EXPECT_EQ(entry->disposables.Count(), 1);
}

TEST_F(ComponentPoolTest, WarmUpMakesCopiesAndGivesThemOnlyForALayer) {
    // Without a layer the copies are still made, as the next check shows, but the caller gets no
    // list.
    EXPECT_FALSE(pool->WarmUpInstance(shot, PoolGetType::Create).has_value());
    ASSERT_TRUE(pool->Contains(shot));
    auto child = Engine::GameObject::Create("child");
    child->transform()->SetParent(shot->transform());
    // The first warm-up copied the template before it had a child. Registering again makes new
    // copies that include it, which the GetChild(0) check below depends on.
    pool->Register(shot, 2);

    auto list = pool->WarmUpInstance(shot, PoolGetType::Create, 9);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    for (auto& entry : *list) {
        EXPECT_FALSE(entry->IsActive());
        EXPECT_EQ(entry->instance->gameObject()->Layer(), 9);
        // The layer is set on children too, not just on the copy's top object.
        EXPECT_EQ(entry->instance->transform()->GetChild(0)->gameObject()->Layer(), 9);
    }
    EXPECT_FALSE(pool->WarmUpInstance(Engine::Ref<Shot>()).has_value());
}

}  // namespace
