/*
 * Drives the lower anchor of a layout rectangle from a two-axis tween.
 */
#include "CoreModule/Scripts/Tween/Function/AnchorMinFunction.h"

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"

namespace OrvantaGames::Core::Tween {

AnchorMinFunction::AnchorMinFunction(Engine::Ref<Engine::UI::RectTransform> target, Engine::Vector2 start, Engine::Vector2 end)
    : TweenFunctionVector2(start, end), _target(std::move(target)) {}

void AnchorMinFunction::SetValue(Engine::Vector2 value) {
    auto* target = _target.Get();
    if (!target) return;
    // With Y ignored, an anchor of (0.1, 0.3) and a value of (0.4, 0.6) write (0.4, 0.3).
    target->SetAnchorMin(detail::KeepIgnored(target->AnchorMin(), value, _ignoreX, _ignoreY));
}

}  // namespace OrvantaGames::Core::Tween
