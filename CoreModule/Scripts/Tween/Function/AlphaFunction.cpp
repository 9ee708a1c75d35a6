/*
 * Applies a tweened alpha to one of four kinds of target. Each constructor fills one reference,
 * and SetValue looks them up again on each write and stops at the first that yields an object.
 */
#include "CoreModule/Scripts/Tween/Function/AlphaFunction.h"

#include "CoreModule/Scripts/Tween/Function/RendererMaterial.h"

namespace OrvantaGames::Core::Tween {

AlphaFunction::AlphaFunction(Engine::Ref<Engine::SpriteRenderer> target, float start, float end)
    : TweenFunctionFloat(start, end), _targetSprite(std::move(target)) {}
AlphaFunction::AlphaFunction(Engine::Ref<Engine::UI::CanvasGroup> target, float start, float end)
    : TweenFunctionFloat(start, end), _targetGroup(std::move(target)) {}
AlphaFunction::AlphaFunction(Engine::Ref<Engine::UI::Graphic> target, float start, float end)
    : TweenFunctionFloat(start, end), _targetGraphic(std::move(target)) {}
AlphaFunction::AlphaFunction(Engine::Ref<Engine::Renderer> target, float start, float end)
    : TweenFunctionFloat(start, end), _targetRenderer(std::move(target)) {}

void AlphaFunction::SetValue(float value) {
    if (auto* sprite = _targetSprite.Get()) {
        // The colour is read afresh each time, so red, green and blue changes made elsewhere
        // during the tween survive. The canvas group needs no such read, as its alpha is set by
        // itself.
        Engine::Color c = sprite->GetColor();
        c.a = value;
        sprite->SetColor(c);
    } else if (auto* group = _targetGroup.Get()) {
        group->SetAlpha(value);
    } else if (auto* graphic = _targetGraphic.Get()) {
        Engine::Color c = graphic->GetColor();
        c.a = value;
        graphic->SetColor(c);
    } else if (auto* renderer = _targetRenderer.Get()) {
        // The material lookup can come back null, hence the second test.
        if (auto* material = detail::TweenedMaterial(*renderer).Get()) {
            Engine::Color c = material->GetColor();
            c.a = value;
            material->SetColor(c);
        }
    }
}

}  // namespace OrvantaGames::Core::Tween
