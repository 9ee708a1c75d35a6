/*
 * Connects the float tween base to a UI effect. The effect receives the value interpolated between
 * start and end, not the eased rate itself.
 */
#pragma once

#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "CoreModule/Scripts/Tween/UIEffects/IUIEffect.h"
#include "Engine/Core/Ref.h"

namespace OrvantaGames::Core::Tween {

// Hands the tweened value to a UI effect's SetRate.
class UIEffectFunction final : public TweenFunctionFloat {
public:
    UIEffectFunction(Engine::Ref<UIEffects::IUIEffect> target, float start, float end);

    Engine::Ref<UIEffects::IUIEffect> UIEffect() const { return _target; }
    // The earlier effect is not reset; it stays at the last value it was given.
    void SetUIEffect(Engine::Ref<UIEffects::IUIEffect> target) { _target = std::move(target); }

protected:
    void SetValue(float value) override;

private:
    Engine::Ref<UIEffects::IUIEffect> _target;
};

}  // namespace OrvantaGames::Core::Tween
