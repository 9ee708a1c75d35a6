/*
 * Declares a colour tween that can point at three kinds of target. The constructors pass the two
 * end colours to the base class and keep one target reference, while the setters can fill the
 * others later. SetValue receives each tweened colour and picks the target.
 */
#pragma once

#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"

namespace OrvantaGames::Core::Tween {

// Writes the whole colour of the first target present of: the sprite renderer, the
// graphic, the renderer's material (its own instance).
class ColorFunction final : public TweenFunctionColor {
public:
    ColorFunction(Engine::Ref<Engine::SpriteRenderer> target, Engine::Color start, Engine::Color end);
    ColorFunction(Engine::Ref<Engine::UI::Graphic> target, Engine::Color start, Engine::Color end);
    ColorFunction(Engine::Ref<Engine::Renderer> target, Engine::Color start, Engine::Color end);

    Engine::Ref<Engine::SpriteRenderer> TargetSprite() const { return _targetSprite; }
    // Setting one target does not clear the others. While a sprite is present, a graphic set later
    // gets no colour; to switch kinds, empty the earlier reference too.
    void SetTargetSprite(Engine::Ref<Engine::SpriteRenderer> target) { _targetSprite = std::move(target); }
    Engine::Ref<Engine::UI::Graphic> TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Engine::Ref<Engine::UI::Graphic> target) { _targetGraphic = std::move(target); }
    Engine::Ref<Engine::Renderer> TargetRenderer() const { return _targetRenderer; }
    void SetTargetRenderer(Engine::Ref<Engine::Renderer> target) { _targetRenderer = std::move(target); }

protected:
    void SetValue(Engine::Color value) override;

private:
    Engine::Ref<Engine::SpriteRenderer> _targetSprite;
    Engine::Ref<Engine::UI::Graphic> _targetGraphic;
    Engine::Ref<Engine::Renderer> _targetRenderer;
};

}  // namespace OrvantaGames::Core::Tween
