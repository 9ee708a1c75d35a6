#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/UIEffectFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "CoreModule/Scripts/Tween/UIEffects/IUIEffect.h"

namespace OrvantaGames::Core::Tween {

// Drives the rate of the first component of the object that is a UI effect (IUIEffect).
class UIEffectTweenBehaviour : public TweenBehaviourT<float, UIEffectFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.UIEffectTweenBehaviour")
public:
    UIEffectTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("UI Effect Controller"); }

protected:
    std::unique_ptr<UIEffectFunction> CreateFunction(float start, float end) override;
};

}  // namespace OrvantaGames::Core::Tween
