/*
 * Drives the anchored position of a layout rectangle from a two-axis tween.
 */
#include "CoreModule/Scripts/Tween/Function/AnchoredPositionFunction.h"

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"

namespace OrvantaGames::Core::Tween {

AnchoredPositionFunction::AnchoredPositionFunction(Engine::Ref<Engine::UI::RectTransform> target, Engine::Vector2 start, Engine::Vector2 end)
    : TweenFunctionVector2(start, end), _target(std::move(target)) {}

void AnchoredPositionFunction::SetValue(Engine::Vector2 value) {
    auto* target = _target.Get();
    if (!target) return;
    // The position is read at each write, so an ignored axis follows whatever else moves it during
    // the tween.
    target->SetAnchoredPosition(detail::KeepIgnored(target->AnchoredPosition(), value, _ignoreX, _ignoreY));
}

}  // namespace OrvantaGames::Core::Tween
