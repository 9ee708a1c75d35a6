/*
 * Picks which component of the object a colour tween drives by trying one component type after
 * another.
 */
#include "CoreModule/Scripts/Tween/ColorTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::ColorTweenBehaviour)

namespace OrvantaGames::Core::Tween {

std::unique_ptr<ColorFunction> ColorTweenBehaviour::CreateFunction(Engine::Color start, Engine::Color end) {
    if (auto sprite = GetComponent<Engine::SpriteRenderer>()) return std::make_unique<ColorFunction>(sprite, start, end);
    // A graphic is preferred to a plain renderer when the object has both.
    if (auto graphic = GetComponent<Engine::UI::Graphic>()) return std::make_unique<ColorFunction>(graphic, start, end);
    if (auto renderer = GetComponent<Engine::Renderer>()) return std::make_unique<ColorFunction>(renderer, start, end);
    // Null means that none of the three targets is present.
    return nullptr;
}

}  // namespace OrvantaGames::Core::Tween
