/*
 * Connects the particle system tween to the engine: it registers the type, adds the children flag
 * to the fields of the tween base, and builds the function that receives the tweened time.
 */
#include "CoreModule/Scripts/Tween/ParticleSystemTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::ParticleSystemTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void ParticleSystemTweenBehaviour::DescribeFields(Engine::FieldTable<ParticleSystemTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<float, ParticleSystemFunction>>();
    t.Field("_withChildren", &ParticleSystemTweenBehaviour::_withChildren);
}

std::unique_ptr<ParticleSystemFunction> ParticleSystemTweenBehaviour::CreateFunction(float start, float end) {
    // There is no early null return here, unlike in PivotTweenBehaviour: the caller gets a
    // function object whether or not the lookup finds a particle system.
    return std::make_unique<ParticleSystemFunction>(GetComponent<Engine::ParticleSystem>(), _withChildren, start, end);
}

}  // namespace OrvantaGames::Core::Tween
