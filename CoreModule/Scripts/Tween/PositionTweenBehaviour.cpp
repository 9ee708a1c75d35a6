/*
 * Registers the position tween, adds the space and three axis flags to the fields of the tween
 * base, and builds a PositionFunction for the object's own transform.
 */
#include "CoreModule/Scripts/Tween/PositionTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::PositionTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void PositionTweenBehaviour::DescribeFields(Engine::FieldTable<PositionTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Vector3, PositionFunction>>();
    t.Field("_space", &PositionTweenBehaviour::_space);
    t.Field("_ignoreX", &PositionTweenBehaviour::_ignoreX);
    t.Field("_ignoreY", &PositionTweenBehaviour::_ignoreY);
    t.Field("_ignoreZ", &PositionTweenBehaviour::_ignoreZ);
}

std::unique_ptr<PositionFunction> PositionTweenBehaviour::CreateFunction(Engine::Vector3 start, Engine::Vector3 end) {
    // The space goes in through the constructor and the axis flags follow through setters; no
    // component lookup is needed, so this has no null return as the pivot tween does.
    auto function = std::make_unique<PositionFunction>(transform(), _space, start, end);
    function->SetIgnoreX(_ignoreX);
    function->SetIgnoreY(_ignoreY);
    function->SetIgnoreZ(_ignoreZ);
    return function;
}

}  // namespace OrvantaGames::Core::Tween
