/*
 * Steps a host frame by frame and checks how particle systems emit, age, stop, pause and repeat
 * themselves from a seed. Each frame lasts a tenth of a second, and Make gives every system 10
 * particles a second with a lifetime of 1 s, so expected counts follow from the number of frames.
 * Simulate moves a system on without the host, and leaves it paused until Play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Time/Time.h"

namespace {

using Engine::ParticleSystem;

Engine::HostOptions TenthSecondFrames() {
    Engine::HostOptions options;
    options.fixedDeltaTime = 0.1f;
    return options;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    Engine::Ref<ParticleSystem> Make(const char* name, bool playOnAwake = false, Engine::Ref<Engine::GameObject> parent = nullptr) {
        auto object = Engine::GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform());
        // The object stays inactive while the system is set up, so that play-on-awake, rate and
        // lifetime are in place when activation wakes it.
        object->SetActive(false);
        auto system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(playOnAwake);
        system->SetEmissionRate(10.0f);
        system->SetStartLifetime(1.0f);
        object->SetActive(true);
        return system;
    }

    Engine::Host host{TenthSecondFrames()};
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndEmitsAtItsRate) {
    auto system = Make("p", true);
    EXPECT_TRUE(system->IsPlaying());
    host.RunFrames(5);  // 0.5 s: emissions at 0, 0.1, ... 0.5
    EXPECT_EQ(system->ParticleCount(), 6);
    host.RunFrames(10);  // lifetime 1 s: a steady state
    // Rate times lifetime, 10 * 1: from now on one particle dies for each new one.
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_NEAR(system->Time(), 1.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsEmittingAndDiesOut) {
    auto system = Make("p");
    system->SetLoop(false);
    system->SetDuration(0.5f);
    system->Play();
    // 0.6 s is just past the duration of 0.5 s, so emission has ended while the particles still
    // live. The 11 frames that follow bring the time to 1.7 s, beyond the 1.5 s at which the last
    // of them can die.
    host.RunFrames(6);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsAlive());
    host.RunFrames(11);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutOrClearsThem) {
    auto parent = Make("parent");
    auto child = Make("child", false, parent->gameObject());
    // Play and Stop reach child systems unless told otherwise; Play(false) further down starts the
    // parent alone.
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    host.RunFrames(3);
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
    EXPECT_TRUE(parent->IsAlive());
    host.RunFrames(11);
    EXPECT_FALSE(parent->IsAlive());

    parent->Play(false);
    host.RunFrames(3);
    EXPECT_FALSE(child->IsAlive());
    // Asks about the parent alone, so the answer does not depend on the child.
    EXPECT_TRUE(parent->IsAlive(false));
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesTheFrameAdvance) {
    auto system = Make("p");
    system->SetSimulationSpeed(2.0f);
    system->Play();
    host.RunFrames(2);
    // 2 frames * 0.1 s * speed 2 = 0.4 s. A time scale of 0 then holds it there, whatever the
    // speed.
    EXPECT_NEAR(system->Time(), 0.4f, 1e-5f);
    Engine::Time::SetTimeScale(0.0f);
    host.RunFrames(2);
    EXPECT_NEAR(system->Time(), 0.4f, 1e-5f);
}

TEST_F(ParticleSystemTest, SeedDecidesTheParticles) {
    auto a = Make("a");
    auto b = Make("b");
    // Automatic seeding is turned off so that the restart inside Simulate keeps the seed set
    // below.
    a->SetUseAutoRandomSeed(false);
    b->SetUseAutoRandomSeed(false);
    a->SetRandomSeed(42);
    b->SetRandomSeed(42);
    a->Simulate(1.0f);
    b->Simulate(1.0f, true, true, false);
    // Equal counts are required first, because the loop indexes both particle lists up to the
    // count of a.
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    for (int i = 0; i < a->ParticleCount(); ++i) {
        EXPECT_NEAR(a->Particles()[static_cast<std::size_t>(i)].position.x, b->Particles()[static_cast<std::size_t>(i)].position.x, 1e-4f);
    }
    // An automatic seed is drawn anew at each restart, unless one was set just before.
    auto c = Make("c");
    c->Simulate(1.0f);
    uint32_t firstSeed = c->RandomSeed();
    c->Simulate(1.0f);
    EXPECT_NE(c->RandomSeed(), firstSeed);
    // Must come directly before the restart: this seed is used for that one run in place of a new
    // automatic one.
    c->SetRandomSeed(firstSeed);
    c->Simulate(1.0f);
    EXPECT_EQ(c->RandomSeed(), firstSeed);
}

TEST_F(ParticleSystemTest, SimulatePausesAndPlayResumes) {
    auto system = Make("p");
    system->Simulate(0.35f);
    EXPECT_TRUE(system->IsPaused());
    EXPECT_FALSE(system->IsPlaying());
    int32_t count = system->ParticleCount();
    host.RunFrames(3);
    EXPECT_EQ(system->ParticleCount(), count);
    system->Play();
    host.Step();
    // Play goes on from the simulated time and does not restart: 0.35 + 0.1 = 0.45. The three
    // frames spent paused add nothing.
    EXPECT_NEAR(system->Time(), 0.45f, 1e-5f);
}

TEST_F(ParticleSystemTest, InactiveObjectsDoNotAdvance) {
    auto system = Make("p");
    system->Play();
    // Deactivated before the first frame, so the time must still be exactly 0 although Play was
    // called.
    system->gameObject()->SetActive(false);
    host.RunFrames(3);
    EXPECT_EQ(system->Time(), 0.0f);
}

}  // namespace
