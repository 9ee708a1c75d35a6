/*
 * SetTarget builds two lists that share an index, one of systems and one of seeds, and SetValue
 * uses both on each write: seeds first, then a simulation to the given time. Target is read off
 * the front of the system list instead of being stored, so the order in which the systems are
 * collected matters.
 */
#include "CoreModule/Scripts/Tween/Function/ParticleSystemFunction.h"

#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Random/Random.h"

namespace OrvantaGames::Core::Tween {

ParticleSystemFunction::ParticleSystemFunction(Engine::Ref<Engine::ParticleSystem> target, bool withChildren, float start,
                                               float end)
    : TweenFunctionFloat(start, end) {
    // Descendants are collected whatever withChildren says, so the flag can be switched later
    // without setting the target again.
    SetTarget(std::move(target));
    _withChildren = withChildren;
}

Engine::Ref<Engine::ParticleSystem> ParticleSystemFunction::Target() const {
    return _particleSystems.empty() ? Engine::Ref<Engine::ParticleSystem>() : _particleSystems.front();
}

void ParticleSystemFunction::SetTarget(Engine::Ref<Engine::ParticleSystem> target) {
    auto* system = target.Get();
    if (!system) {
        _particleSystems.clear();
        return;
    }
    _particleSystems = system->Owner().GetComponentsInChildren<Engine::ParticleSystem>(true);
    _randomSeeds.clear();
    _randomSeeds.reserve(_particleSystems.size());
    for (auto& ps : _particleSystems) {
        if (ps->UseAutoRandomSeed()) {
            int32_t drawn = Engine::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
            _randomSeeds.push_back(static_cast<uint32_t>(drawn));
        } else {
            _randomSeeds.push_back(ps->RandomSeed());
        }
    }
}

void ParticleSystemFunction::SetValue(float value) {
    auto target = Target();
    auto* system = target.Get();
    if (!system) return;
    if (_withChildren) {
        // Seed i belongs to system i. A system with its own fixed seed needs no restoring, and one
        // destroyed since it was collected is skipped.
        for (std::size_t i = 0; i < _particleSystems.size() && i < _randomSeeds.size(); ++i) {
            auto* ps = _particleSystems[i].Get();
            if (ps && ps->UseAutoRandomSeed()) ps->SetRandomSeed(_randomSeeds[i]);
        }
    } else if (!_randomSeeds.empty() && system->UseAutoRandomSeed()) {
        system->SetRandomSeed(_randomSeeds.front());
    }
    system->Simulate(value, _withChildren, true, false);
}

}  // namespace OrvantaGames::Core::Tween
