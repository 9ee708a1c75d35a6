/*
 * Passes each tweened value on to the UI effect's own SetRate, and does nothing when the effect is
 * gone.
 */
#include "CoreModule/Scripts/Tween/Function/UIEffectFunction.h"

namespace OrvantaGames::Core::Tween {

UIEffectFunction::UIEffectFunction(Engine::Ref<UIEffects::IUIEffect> target, float start, float end)
    : TweenFunctionFloat(start, end), _target(std::move(target)) {}

void UIEffectFunction::SetValue(float value) {
    if (auto* effect = _target.Get()) effect->SetRate(value);
}

}  // namespace OrvantaGames::Core::Tween
