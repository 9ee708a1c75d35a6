/*
 * Writes a tweened position in the space chosen for the tween, after filling ignored axes from the
 * transform's current position.
 */
#include "CoreModule/Scripts/Tween/Function/PositionFunction.h"

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"

namespace OrvantaGames::Core::Tween {

PositionFunction::PositionFunction(Engine::Ref<Engine::Transform> target, Tween::Space space, Engine::Vector3 start,
                                   Engine::Vector3 end)
    : TweenFunctionVector3(start, end), _target(std::move(target)), _space(space) {}

void PositionFunction::SetValue(Engine::Vector3 value) {
    auto* target = _target.Get();
    if (!target) return;
    // Reading and writing must use the same space: an ignored axis would otherwise put a world
    // coordinate into a local position.
    if (_space == Tween::Space::World) {
        target->SetPosition(detail::KeepIgnored(target->Position(), value, _ignoreX, _ignoreY, _ignoreZ));
    } else if (_space == Tween::Space::Local) {
        target->SetLocalPosition(detail::KeepIgnored(target->LocalPosition(), value, _ignoreX, _ignoreY, _ignoreZ));
    }
}

}  // namespace OrvantaGames::Core::Tween
