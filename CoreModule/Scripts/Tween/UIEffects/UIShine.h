#pragma once

#include "CoreModule/Scripts/Tween/UIEffects/IUIEffect.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core::Tween::UIEffects {

// Sweeps a band of light across the UI element it sits on: Location 0 is the band's start
// at one edge, 1 its end past the other. SetRate sets the location, clamped to 0..1.
class UIShine : public Engine::Behaviour, public IUIEffect {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.UIEffects.UIShine")
public:
    UIShine() = default;

    static void DescribeFields(Engine::FieldTable<UIShine>& t);

    float Location() const noexcept { return _location; }
    void SetLocation(float value);
    void SetRate(float rate) override { SetLocation(rate); }

private:
    float _location = 0.0f;
};

}  // namespace OrvantaGames::Core::Tween::UIEffects
