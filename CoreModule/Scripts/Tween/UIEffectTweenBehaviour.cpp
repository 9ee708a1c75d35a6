/*
 * Builds the tween function that carries a start-to-end float range to the UI effect found on the
 * same object.
 */
#include "CoreModule/Scripts/Tween/UIEffectTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::UIEffectTweenBehaviour)

namespace OrvantaGames::Core::Tween {

std::unique_ptr<UIEffectFunction> UIEffectTweenBehaviour::CreateFunction(float start, float end) {
    auto effect = GetComponent<UIEffects::IUIEffect>();
    // An object without an effect yields a null function instead of an exception.
    if (!effect) return nullptr;
    return std::make_unique<UIEffectFunction>(effect, start, end);
}

}  // namespace OrvantaGames::Core::Tween
