#pragma once

#include "CoreModule/Scripts/Tween/UIEffects/IUIEffect.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core::Tween::UIEffects {

// Dissolves the UI element it sits on: EffectFactor 0 shows it whole, 1 fully dissolved.
// SetRate sets the factor, clamped to 0..1.
class UIDissolve : public Engine::Behaviour, public IUIEffect {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.UIEffects.UIDissolve")
public:
    UIDissolve() = default;

    static void DescribeFields(Engine::FieldTable<UIDissolve>& t);

    float EffectFactor() const noexcept { return _effectFactor; }
    void SetEffectFactor(float value);
    void SetRate(float rate) override { SetEffectFactor(rate); }

private:
    float _effectFactor = 0.0f;
};

}  // namespace OrvantaGames::Core::Tween::UIEffects
