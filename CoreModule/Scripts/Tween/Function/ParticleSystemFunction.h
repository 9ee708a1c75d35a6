#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"

namespace OrvantaGames::Core::Tween {

// Re-simulates a particle system to the tweened time in seconds, from the beginning, so a
// timeline can scrub an effect back and forth. Setting the target collects the particle
// systems of its object and all descendants (inactive ones too, the object's own first) and
// draws one seed per system: a new random one for a system with an automatic seed, else
// the system's own. Every simulation restores those seeds first, so the same time always
// shows the same particles.
class ParticleSystemFunction final : public TweenFunctionFloat {
public:
    ParticleSystemFunction(Engine::Ref<Engine::ParticleSystem> target, bool withChildren, float start, float end);

    // The first collected system, or none.
    Engine::Ref<Engine::ParticleSystem> Target() const;
    // Collects again (see above); none empties the systems and keeps the seeds.
    void SetTarget(Engine::Ref<Engine::ParticleSystem> target);
    bool WithChildren() const noexcept { return _withChildren; }
    void SetWithChildren(bool withChildren) noexcept { _withChildren = withChildren; }

protected:
    void SetValue(float value) override;

private:
    bool _withChildren = true;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    std::vector<uint32_t> _randomSeeds;
};

}  // namespace OrvantaGames::Core::Tween
