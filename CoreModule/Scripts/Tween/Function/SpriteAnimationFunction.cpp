/*
 * Forwards the tweened value to a sprite animation as its rate; the animation itself does the
 * wrapping or clamping and picks the frame.
 */
#include "CoreModule/Scripts/Tween/Function/SpriteAnimationFunction.h"

namespace OrvantaGames::Core::Tween {

SpriteAnimationFunction::SpriteAnimationFunction(Engine::Ref<SpriteAnimation> target, float start, float end)
    : TweenFunctionFloat(start, end), _target(std::move(target)) {}

void SpriteAnimationFunction::SetValue(float value) {
    if (auto* animation = _target.Get()) animation->SetCurrentRate(value);
}

}  // namespace OrvantaGames::Core::Tween
