/*
 * Registers the rotation tween, adds the space and three axis flags to the fields of the tween
 * base, and builds a RotationFunction for the object's own transform.
 */
#include "CoreModule/Scripts/Tween/RotationTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::RotationTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void RotationTweenBehaviour::DescribeFields(Engine::FieldTable<RotationTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Vector3, RotationFunction>>();
    t.Field("_space", &RotationTweenBehaviour::_space);
    t.Field("_ignoreX", &RotationTweenBehaviour::_ignoreX);
    t.Field("_ignoreY", &RotationTweenBehaviour::_ignoreY);
    t.Field("_ignoreZ", &RotationTweenBehaviour::_ignoreZ);
}

std::unique_ptr<RotationFunction> RotationTweenBehaviour::CreateFunction(Engine::Vector3 start, Engine::Vector3 end) {
    // Start and end are Euler angles in degrees, one per axis, which is what lets the flags below
    // leave out single axes; the space decides whether they are read as local angles.
    auto function = std::make_unique<RotationFunction>(transform(), _space, start, end);
    function->SetIgnoreX(_ignoreX);
    function->SetIgnoreY(_ignoreY);
    function->SetIgnoreZ(_ignoreZ);
    return function;
}

}  // namespace OrvantaGames::Core::Tween
