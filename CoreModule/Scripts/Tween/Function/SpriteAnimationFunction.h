#pragma once

#include "CoreModule/Scripts/Tween/Function/SpriteAnimation.h"
#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"

namespace OrvantaGames::Core::Tween {

// Sets the position of a sprite animation (its CurrentRate) to the tweened value.
class SpriteAnimationFunction final : public TweenFunctionFloat {
public:
    SpriteAnimationFunction(Engine::Ref<SpriteAnimation> target, float start, float end);

    Engine::Ref<SpriteAnimation> Target() const { return _target; }
    void SetTarget(Engine::Ref<SpriteAnimation> target) { _target = std::move(target); }

protected:
    void SetValue(float value) override;

private:
    Engine::Ref<SpriteAnimation> _target;
};

}  // namespace OrvantaGames::Core::Tween
