/*
 * Writes a tweened size delta to a layout rectangle.
 */
#include "CoreModule/Scripts/Tween/Function/SizeDeltaFunction.h"

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"

namespace OrvantaGames::Core::Tween {

SizeDeltaFunction::SizeDeltaFunction(Engine::Ref<Engine::UI::RectTransform> target, Engine::Vector2 start, Engine::Vector2 end)
    : TweenFunctionVector2(start, end), _target(std::move(target)) {}

void SizeDeltaFunction::SetValue(Engine::Vector2 value) {
    auto* target = _target.Get();
    if (!target) return;
    // The current size is read on each write, so an ignored axis follows changes made elsewhere
    // instead of being reset to an older value.
    target->SetSizeDelta(detail::KeepIgnored(target->SizeDelta(), value, _ignoreX, _ignoreY));
}

}  // namespace OrvantaGames::Core::Tween
