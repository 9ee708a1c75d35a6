/*
 * Applies a tweened colour to a sprite renderer, a graphic or a renderer's material. Each
 * constructor fills one of the three references, and SetValue writes through the first that yields
 * an object, so a single value never reaches two targets.
 */
#include "CoreModule/Scripts/Tween/Function/ColorFunction.h"

#include "CoreModule/Scripts/Tween/Function/RendererMaterial.h"

namespace OrvantaGames::Core::Tween {

ColorFunction::ColorFunction(Engine::Ref<Engine::SpriteRenderer> target, Engine::Color start, Engine::Color end)
    : TweenFunctionColor(start, end), _targetSprite(std::move(target)) {}
ColorFunction::ColorFunction(Engine::Ref<Engine::UI::Graphic> target, Engine::Color start, Engine::Color end)
    : TweenFunctionColor(start, end), _targetGraphic(std::move(target)) {}
ColorFunction::ColorFunction(Engine::Ref<Engine::Renderer> target, Engine::Color start, Engine::Color end)
    : TweenFunctionColor(start, end), _targetRenderer(std::move(target)) {}

void ColorFunction::SetValue(Engine::Color value) {
    if (auto* sprite = _targetSprite.Get()) {
        sprite->SetColor(value);
    } else if (auto* graphic = _targetGraphic.Get()) {
        graphic->SetColor(value);
    } else if (auto* renderer = _targetRenderer.Get()) {
        // Alpha is overwritten along with red, green and blue, and a null material ends the write
        // silently.
        if (auto* material = detail::TweenedMaterial(*renderer).Get()) material->SetColor(value);
    }
}

}  // namespace OrvantaGames::Core::Tween
