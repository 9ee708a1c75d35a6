/*
 * Writes tweened Euler angles in the chosen space, taking ignored axes from the angles the
 * transform reports at that moment.
 */
#include "CoreModule/Scripts/Tween/Function/RotationFunction.h"

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"

namespace OrvantaGames::Core::Tween {

RotationFunction::RotationFunction(Engine::Ref<Engine::Transform> target, Tween::Space space, Engine::Vector3 start,
                                   Engine::Vector3 end)
    : TweenFunctionVector3(start, end), _target(std::move(target)), _space(space) {}

// The value is already interpolated per axis: from 350 to 10 degrees, rate 0.5 arrives here as
// 180, so the turn takes the long way.
void RotationFunction::SetValue(Engine::Vector3 value) {
    auto* target = _target.Get();
    if (!target) return;
    if (_space == Tween::Space::World) {
        target->SetEulerAngles(detail::KeepIgnored(target->EulerAngles(), value, _ignoreX, _ignoreY, _ignoreZ));
    } else if (_space == Tween::Space::Local) {
        target->SetLocalEulerAngles(detail::KeepIgnored(target->LocalEulerAngles(), value, _ignoreX, _ignoreY, _ignoreZ));
    }
}

}  // namespace OrvantaGames::Core::Tween
