#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/SpriteAnimationFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"

namespace OrvantaGames::Core::Tween {

// Drives the position of the object's sprite animation. The function is made even when the
// object has none; it then writes nothing.
class SpriteAnimationTweenBehaviour : public TweenBehaviourT<float, SpriteAnimationFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.SpriteAnimationTweenBehaviour")
public:
    SpriteAnimationTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("スプライトアニメ"); }

protected:
    std::unique_ptr<SpriteAnimationFunction> CreateFunction(float start, float end) override;
};

}  // namespace OrvantaGames::Core::Tween
