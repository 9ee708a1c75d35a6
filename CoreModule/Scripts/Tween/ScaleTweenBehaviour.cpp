/*
 * Registers the scale tween, adds its three axis flags to the fields of the tween base, and builds
 * a ScaleFunction for the object's own transform.
 */
#include "CoreModule/Scripts/Tween/ScaleTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::ScaleTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void ScaleTweenBehaviour::DescribeFields(Engine::FieldTable<ScaleTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Vector3, ScaleFunction>>();
    t.Field("_ignoreX", &ScaleTweenBehaviour::_ignoreX);
    t.Field("_ignoreY", &ScaleTweenBehaviour::_ignoreY);
    t.Field("_ignoreZ", &ScaleTweenBehaviour::_ignoreZ);
}

std::unique_ptr<ScaleFunction> ScaleTweenBehaviour::CreateFunction(Engine::Vector3 start, Engine::Vector3 end) {
    // No space is passed, unlike for position and rotation, because this tween works on the local
    // scale only. The flags are set before the function is returned.
    auto function = std::make_unique<ScaleFunction>(transform(), start, end);
    function->SetIgnoreX(_ignoreX);
    function->SetIgnoreY(_ignoreY);
    function->SetIgnoreZ(_ignoreZ);
    return function;
}

}  // namespace OrvantaGames::Core::Tween
