/*
 * Writes a tweened local scale, reading the current scale first so that ignored axes can be filled
 * from it; without a target it does nothing.
 */
#include "CoreModule/Scripts/Tween/Function/ScaleFunction.h"

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"

namespace OrvantaGames::Core::Tween {

ScaleFunction::ScaleFunction(Engine::Ref<Engine::Transform> target, Engine::Vector3 start, Engine::Vector3 end)
    : TweenFunctionVector3(start, end), _target(std::move(target)) {}

void ScaleFunction::SetValue(Engine::Vector3 value) {
    auto* target = _target.Get();
    if (!target) return;
    target->SetLocalScale(detail::KeepIgnored(target->LocalScale(), value, _ignoreX, _ignoreY, _ignoreZ));
}

}  // namespace OrvantaGames::Core::Tween
