/*
 * Picks which component of the object an alpha tween drives by trying one component type after
 * another.
 */
#include "CoreModule/Scripts/Tween/AlphaTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::AlphaTweenBehaviour)

namespace OrvantaGames::Core::Tween {

std::unique_ptr<AlphaFunction> AlphaTweenBehaviour::CreateFunction(float start, float end) {
    if (auto sprite = GetComponent<Engine::SpriteRenderer>()) return std::make_unique<AlphaFunction>(sprite, start, end);
    // On an object with both a canvas group and a graphic, but no sprite renderer, the group wins.
    if (auto group = GetComponent<Engine::UI::CanvasGroup>()) return std::make_unique<AlphaFunction>(group, start, end);
    if (auto graphic = GetComponent<Engine::UI::Graphic>()) return std::make_unique<AlphaFunction>(graphic, start, end);
    if (auto renderer = GetComponent<Engine::Renderer>()) return std::make_unique<AlphaFunction>(renderer, start, end);
    // Null means that none of the four targets is present.
    return nullptr;
}

}  // namespace OrvantaGames::Core::Tween
