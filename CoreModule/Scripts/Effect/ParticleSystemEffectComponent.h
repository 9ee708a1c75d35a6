#pragma once

#include <vector>

#include "CoreModule/Scripts/Effect/IEffectComponent.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// An effect made of particle systems: the root system (set on the effect template) is the one
// played, stopped and asked whether it is alive; the systems gathered by Setup are the ones
// whose simulation speed TimeScale sets. Play and Stop need the root system
// (NullReferenceException without it).
class ParticleSystemEffectComponent : public Engine::Behaviour, public IEffectComponent {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ParticleSystemEffectComponent")
public:
    ParticleSystemEffectComponent() = default;

    static void DescribeFields(Engine::FieldTable<ParticleSystemEffectComponent>& t) {
        t.Field("_rootParticleSystem", &ParticleSystemEffectComponent::_rootParticleSystem);
    }

    Engine::Ref<Engine::GameObject> TargetObject() const override { return gameObject(); }
    // The root system's simulation speed; 1 without a root system.
    float TimeScale() const override;
    // Sets the simulation speed of every gathered system, skipping missing ones.
    void SetTimeScale(float timeScale) override;
    // Gathers the particle systems of this object and its children, inactive objects included.
    void Setup() override;
    void Play(bool withChildren = true) override;
    void Stop(bool withChildren = true, bool emittingAndClear = false) override;
    // False without a root system; else whether it (with its children when asked) is
    // emitting or has live particles.
    bool IsAlive(bool withChildren = true) const override;

    Engine::Ref<Engine::ParticleSystem> RootParticleSystem() const { return _rootParticleSystem; }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystems() const noexcept { return _particleSystems; }

private:
    Engine::Ref<Engine::ParticleSystem> _rootParticleSystem;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
};

}  // namespace OrvantaGames::Core
