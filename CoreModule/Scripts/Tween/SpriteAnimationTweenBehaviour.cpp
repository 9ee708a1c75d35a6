/*
 * Registers the sprite animation tween and builds its function from the object's SpriteAnimation;
 * it adds no fields of its own.
 */
#include "CoreModule/Scripts/Tween/SpriteAnimationTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::SpriteAnimationTweenBehaviour)

namespace OrvantaGames::Core::Tween {

std::unique_ptr<SpriteAnimationFunction> SpriteAnimationTweenBehaviour::CreateFunction(float start, float end) {
    // The lookup result is passed on even when it is null, so the caller gets a function object
    // either way.
    return std::make_unique<SpriteAnimationFunction>(GetComponent<SpriteAnimation>(), start, end);
}

}  // namespace OrvantaGames::Core::Tween
