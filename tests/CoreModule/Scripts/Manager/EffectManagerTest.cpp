/*
 * Checks the life of pooled effects in EffectManager. Setup fills a cache with copies of a
 * template under a key; PlayEffect takes a free copy, places and activates it, and returns an info
 * object that follows it. As frames pass, a timed effect reaches its duration and stops emitting,
 * then waits among the finished infos until no particle is alive, and its copy is deactivated for
 * reuse. Time comes from the game layer of TimeSystem, so pausing that layer holds effects still.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "CoreModule/Scripts/Manager/EffectManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;
using OrvantaGames::Core::ComponentCache;
using OrvantaGames::Core::EffectManager;
using OrvantaGames::Core::ParticleSystemEffectComponent;
using OrvantaGames::Core::TimeSystem;

class EffectManagerTest : public ::testing::Test {
protected:
    EffectManagerTest() {
        GameObject::Create("time")->AddComponent<TimeSystem>();
        auto poolObject = GameObject::Create("pool");
        cache = poolObject->AddComponent<ComponentCache>();
        manager = poolObject->AddComponent<EffectManager>();
        // The manager keeps its copies in this cache, so the reference has to be in place before
        // Setup is called.
        Testing::DesignerFields::SetRef(*manager, "_componentCache", *cache);
        spark = MakeTemplate("spark", true);
    }

    // An inactive effect template: a root system (lifetime 0.25 s, 16 a second) with a child system.
    static Ref<ParticleSystemEffectComponent> MakeTemplate(const char* name, bool withRoot) {
        auto go = GameObject::Create(name);
        // Made inactive and with play-on-awake off, so neither the template nor a copy starts
        // emitting by itself when activated.
        go->SetActive(false);
        auto root = go->AddComponent<ParticleSystem>();
        root->SetPlayOnAwake(false);
        root->SetStartLifetime(0.25f);
        // 16 a second is 2 particles per 0.125 s frame, and they live for two frames. Something is
        // thus still alive when emission stops, and is gone soon after.
        root->SetEmissionRate(16.0f);
        // The child system lets tests see that an effect gathers the systems below its root too:
        // two in total.
        auto child = GameObject::Create("child");
        child->transform()->SetParent(go->transform());
        auto childSystem = child->AddComponent<ParticleSystem>();
        childSystem->SetPlayOnAwake(false);
        childSystem->SetStartLifetime(0.25f);
        auto effect = go->AddComponent<ParticleSystemEffectComponent>();
        // Without this the component exists but has no root system to play, which is the template
        // that Setup refuses.
        if (withRoot) Testing::DesignerFields::SetRef(*effect, "_rootParticleSystem", *root);
        return effect;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host.Step(0.125f);
    }

    // The key must have been registered by Setup; the result is the cache's own list, so it shows
    // copies added later.
    const std::vector<Ref<GameObject>>& Copies(int32_t key) { return cache->CachedMap().at(key); }

    Engine::Host host;
    Ref<ComponentCache> cache;
    Ref<EffectManager> manager;
    Ref<ParticleSystemEffectComponent> spark;
};

TEST_F(EffectManagerTest, UnregisteredKeyPlaysNothing) {
    manager->Setup({{1, spark}}, 2);
    // An unknown key gives a null info and adds nothing to the playing list, so callers have to
    // check the result.
    EXPECT_EQ(manager->PlayEffect(7, 1.0f, {}, Quaternion::Identity(), 1.0f), nullptr);
    EXPECT_TRUE(manager->PlayingInfos().empty());
}

TEST_F(EffectManagerTest, TimedEffectStopsAtItsDurationAndReturnsWhenNothingIsAlive) {
    manager->Setup({{1, spark}}, 2);
    ASSERT_EQ(Copies(1).size(), 2u);

    auto info = manager->PlayEffect(1, 0.5f, {1, 2, 3}, Quaternion::Euler(0, 90, 0), 2.0f);
    ASSERT_TRUE(info);
    auto copy = info->EffectComponent()->gameObject();
    EXPECT_EQ(copy, Copies(1)[0]);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->transform()->Position(), Vector3(1, 2, 3));
    // The single scale argument is applied to all three axes.
    EXPECT_EQ(copy->transform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(info->EffectComponent()->RootParticleSystem()->IsPlaying());
    EXPECT_FALSE(info->IsLoop());

    // Three frames are 0.375 s, short of the 0.5 s duration; the fourth reaches it exactly.
    Step(3);
    EXPECT_FALSE(info->IsFinished());
    Step();  // 0.5 s of game time: emission stops
    EXPECT_TRUE(info->IsFinished());
    EXPECT_EQ(manager->FinishedInfos().size(), 1u);
    // Finished means that emission has ended. Particles already emitted are still alive, so the
    // copy must stay active or they would vanish at once.
    EXPECT_TRUE(info->IsAlive());
    EXPECT_TRUE(copy->ActiveSelf());
    ASSERT_TRUE(host.RunUntil([&] { return !copy->ActiveSelf(); }, 10));
    EXPECT_FALSE(info->IsAlive());
    EXPECT_TRUE(manager->FinishedInfos().empty());

    // The returned copy is the first one handed out again.
    auto again = manager->PlayEffect(1, 0.5f, {}, Quaternion::Identity(), 1.0f);
    EXPECT_EQ(again->EffectComponent()->gameObject(), copy);
}

TEST_F(EffectManagerTest, LoopingEffectPlaysUntilForceFinish) {
    manager->Setup({{1, spark}}, 1);
    // A duration of 0 makes the effect loop instead of ending immediately.
    auto info = manager->PlayEffect(1, 0.0f, {}, Quaternion::Identity(), 1.0f);
    Step(40);
    EXPECT_TRUE(info->IsLoop());
    EXPECT_FALSE(info->IsFinished());
    // 40 frames of 0.125 s make 5 s.
    EXPECT_FLOAT_EQ(info->CurrentTime(), 5.0f);
    info->ForceFinish();
    EXPECT_TRUE(info->IsFinished());
    // ForceFinish marks the info at once, but the particle system is stopped in the next frame.
    EXPECT_TRUE(info->EffectComponent()->RootParticleSystem()->IsEmitting());
    Step();
    EXPECT_FALSE(info->EffectComponent()->RootParticleSystem()->IsEmitting());
    ASSERT_TRUE(host.RunUntil([&] { return !info->EffectComponent()->gameObject()->ActiveSelf(); }, 10));
}

TEST_F(EffectManagerTest, RequestsBeyondThePoolMakeASetUpCopyThatStays) {
    manager->Setup({{1, spark}}, 1);
    auto first = manager->PlayEffect(1, 1.0f, {}, Quaternion::Identity(), 1.0f);
    // The only pooled copy is still playing, so a new one is made and kept in the cache, which
    // grows from 1 to 2. It has to be set up like the pooled ones, with its systems gathered,
    // before it can play.
    auto second = manager->PlayEffect(1, 1.0f, {}, Quaternion::Identity(), 1.0f);
    ASSERT_TRUE(second);
    EXPECT_EQ(Copies(1).size(), 2u);
    EXPECT_NE(second->EffectComponent(), first->EffectComponent());
    EXPECT_EQ(second->EffectComponent()->ParticleSystems().size(), 2u);
    EXPECT_TRUE(second->EffectComponent()->RootParticleSystem()->IsPlaying());
}

TEST_F(EffectManagerTest, PausedGameLayerFreezesEffects) {
    manager->Setup({{1, spark}}, 1);
    // The pooled copy was set up while inactive; it still gathered both of its systems.
    auto info = manager->PlayEffect(1, 0.5f, {}, Quaternion::Identity(), 1.0f);
    EXPECT_EQ(info->EffectComponent()->ParticleSystems().size(), 2u);
    Step();
    TimeSystem::ChangeTimeScaleScope pause(OrvantaGames::Core::TimeLayerType::Game, 0.0f);
    // Gives the pause time to reach the effect before the frozen values are read.
    Step(2);
    const float frozenAt = info->CurrentTime();
    const int particles = info->EffectComponent()->RootParticleSystem()->ParticleCount();
    Step(10);
    EXPECT_FLOAT_EQ(info->CurrentTime(), frozenAt);
    EXPECT_FLOAT_EQ(info->EffectComponent()->TimeScale(), 0.0f);
    EXPECT_EQ(info->EffectComponent()->RootParticleSystem()->ParticleCount(), particles);
    EXPECT_FALSE(info->IsFinished());
    // Disposing the scope brings the layer's speed back; later frames then count again.
    pause.Dispose();
    // The 0.125 s played before the pause plus these 0.5 s exceed the duration of 0.5 s.
    Step(4);
    EXPECT_TRUE(info->IsFinished());
    EXPECT_FLOAT_EQ(info->EffectComponent()->TimeScale(), 1.0f);
}

TEST_F(EffectManagerTest, SetupRefusesTemplatesThatCannotPlay) {
    auto rootless = MakeTemplate("rootless", false);
    // One bad template refuses the whole call: the usable spark under key 1 is not cached either,
    // as the empty map below shows. Templates therefore have to be checked before the first copy
    // is made.
    EXPECT_THROW(manager->Setup({{1, spark}, {2, rootless}}, 1), Engine::ArgumentException);
    EXPECT_THROW(manager->Setup({{3, Ref<ParticleSystemEffectComponent>()}}, 1), Engine::ArgumentException);
    EXPECT_TRUE(cache->CachedMap().empty());
    EXPECT_EQ(manager->PlayEffect(2, 1.0f, {}, Quaternion::Identity(), 1.0f), nullptr);
}

TEST_F(EffectManagerTest, KnownKeyKeepsItsPool) {
    manager->Setup({{1, spark}}, 2);
    manager->Setup({{1, MakeTemplate("other", true)}}, 5);
    // A second Setup for a known key keeps the existing pool: still 2 copies, neither 5 nor 7.
    EXPECT_EQ(Copies(1).size(), 2u);
}

}  // namespace
