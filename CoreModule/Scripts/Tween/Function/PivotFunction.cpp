/*
 * Merges the tweened pivot with the rectangle's current one before writing it back.
 */
#include "CoreModule/Scripts/Tween/Function/PivotFunction.h"

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"

namespace OrvantaGames::Core::Tween {

PivotFunction::PivotFunction(Engine::Ref<Engine::UI::RectTransform> target, Engine::Vector2 start, Engine::Vector2 end)
    : TweenFunctionVector2(start, end), _target(std::move(target)) {}

void PivotFunction::SetValue(Engine::Vector2 value) {
    auto* target = _target.Get();
    if (!target) return;
    // With _ignoreX set, a current pivot of (0.5, 0) and a value of (1, 1) give (0.5, 1).
    target->SetPivot(detail::KeepIgnored(target->Pivot(), value, _ignoreX, _ignoreY));
}

}  // namespace OrvantaGames::Core::Tween
