/*
 * Drives the upper anchor of a layout rectangle from a two-axis tween.
 */
#include "CoreModule/Scripts/Tween/Function/AnchorMaxFunction.h"

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"

namespace OrvantaGames::Core::Tween {

AnchorMaxFunction::AnchorMaxFunction(Engine::Ref<Engine::UI::RectTransform> target, Engine::Vector2 start, Engine::Vector2 end)
    : TweenFunctionVector2(start, end), _target(std::move(target)) {}

void AnchorMaxFunction::SetValue(Engine::Vector2 value) {
    auto* target = _target.Get();
    if (!target) return;
    // With X ignored, an anchor of (0.2, 0.8) and a value of (0.5, 0.5) write (0.2, 0.5).
    target->SetAnchorMax(detail::KeepIgnored(target->AnchorMax(), value, _ignoreX, _ignoreY));
}

}  // namespace OrvantaGames::Core::Tween
