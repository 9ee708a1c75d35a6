/*
 * Checks an effect component that plays, stops and scales a tree of particle systems. Play, Stop
 * and IsAlive go through an assigned root system, whereas the time scale is written to the list of
 * systems gathered by Setup. Setup therefore has to run before SetTimeScale can reach them.
 */
#include <gtest/gtest.h>

#include "CoreModule/Scripts/Effect/ParticleSystemEffectComponent.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Ref;
using OrvantaGames::Core::ParticleSystemEffectComponent;

class EffectComponent : public ::testing::Test {
protected:
    EffectComponent() {
        auto go = GameObject::Create("effect");
        root = go->AddComponent<ParticleSystem>();
        // Play on awake is switched off so that any playing seen in a test comes from the effect's
        // Play.
        root->SetPlayOnAwake(false);
        auto childObject = GameObject::Create("child");
        childObject->transform()->SetParent(go->transform());
        child = childObject->AddComponent<ParticleSystem>();
        child->SetPlayOnAwake(false);
        auto hiddenObject = GameObject::Create("hidden");
        hiddenObject->transform()->SetParent(go->transform());
        hidden = hiddenObject->AddComponent<ParticleSystem>();
        // Deactivated to show that gathering also finds systems on inactive objects.
        hiddenObject->SetActive(false);
        effect = go->AddComponent<ParticleSystemEffectComponent>();
    }

    // Fills the private field by its name, as the designer would. It is left out of the
    // constructor so that one test can run without a root.
    void SetRoot() { Testing::DesignerFields::SetRef(*effect, "_rootParticleSystem", *root); }

    // Members are built before the constructor body runs, so the engine exists by the time the
    // objects are created.
    Engine::Host host;
    Ref<ParticleSystem> root, child, hidden;
    Ref<ParticleSystemEffectComponent> effect;
};

TEST_F(EffectComponent, WithoutARootSystem) {
    EXPECT_FLOAT_EQ(effect->TimeScale(), 1.0f);
    EXPECT_FALSE(effect->IsAlive());
    // Without a root, the queries return defaults but the actions throw.
    EXPECT_THROW(effect->Play(), Engine::NullReferenceException);
    EXPECT_THROW(effect->Stop(), Engine::NullReferenceException);
    EXPECT_EQ(effect->TargetObject(), effect->gameObject());
}

TEST_F(EffectComponent, TimeScaleReachesEverySystemGatheredBySetupInactiveOnesIncluded) {
    SetRoot();
    effect->SetTimeScale(3.0f);  // nothing gathered yet
    // The scale set before Setup reaches no system, not even the assigned root, which stays at 1.
    EXPECT_FLOAT_EQ(root->SimulationSpeed(), 1.0f);
    effect->Setup();
    EXPECT_EQ(effect->ParticleSystems(), (std::vector<Ref<ParticleSystem>>{root, child, hidden}));
    effect->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(effect->TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(child->SimulationSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(hidden->SimulationSpeed(), 0.5f);
}

TEST_F(EffectComponent, PlayStopAndAliveFollowTheRootWithItsChildren) {
    SetRoot();
    effect->Play();
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    // Some frames must pass before particles are emitted; with none alive, the difference between
    // the two ways of stopping would not show.
    host.RunFrames(10);
    ASSERT_GT(child->ParticleCount(), 0);
    effect->Stop();
    EXPECT_TRUE(effect->IsAlive());  // live particles run out
    EXPECT_GT(child->ParticleCount(), 0);
    // A plain Stop ends emission and lets live particles finish, so the effect still counts as
    // alive. With both arguments true, the particles are removed at once, the child's included.
    effect->Stop(true, true);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_EQ(child->ParticleCount(), 0);
}

}  // namespace
