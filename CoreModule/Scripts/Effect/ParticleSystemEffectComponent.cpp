#include "CoreModule/Scripts/Effect/ParticleSystemEffectComponent.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ParticleSystemEffectComponent)

namespace OrvantaGames::Core {

float ParticleSystemEffectComponent::TimeScale() const {
    if (auto* root = _rootParticleSystem.Get()) return root->SimulationSpeed();
    return 1.0f;
}

void ParticleSystemEffectComponent::SetTimeScale(float timeScale) {
    for (auto& system : _particleSystems) {
        if (auto* s = system.Get()) s->SetSimulationSpeed(timeScale);
    }
}

// Pooled copies are set up while inactive, so inactive children are included: otherwise a
// pooled effect would gather no systems and never follow the game layer's time scale.
void ParticleSystemEffectComponent::Setup() { _particleSystems = GetComponentsInChildren<Engine::ParticleSystem>(true); }

void ParticleSystemEffectComponent::Play(bool withChildren) { _rootParticleSystem->Play(withChildren); }

void ParticleSystemEffectComponent::Stop(bool withChildren, bool emittingAndClear) {
    _rootParticleSystem->Stop(withChildren, emittingAndClear ? Engine::ParticleSystem::StopBehavior::StopEmittingAndClear
                                                             : Engine::ParticleSystem::StopBehavior::StopEmitting);
}

bool ParticleSystemEffectComponent::IsAlive(bool withChildren) const {
    if (auto* root = _rootParticleSystem.Get()) return root->IsAlive(withChildren);
    return false;
}

}  // namespace OrvantaGames::Core
