#pragma once

#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace OrvantaGames::Core::Tween {

// Writes only an alpha: of the first target present of, in this order, the sprite
// renderer's colour, the canvas group, the graphic's colour, the renderer's material
// colour (its own material instance; a renderer without a material writes nothing).
class AlphaFunction final : public TweenFunctionFloat {
public:
    AlphaFunction(Engine::Ref<Engine::SpriteRenderer> target, float start, float end);
    AlphaFunction(Engine::Ref<Engine::UI::CanvasGroup> target, float start, float end);
    AlphaFunction(Engine::Ref<Engine::UI::Graphic> target, float start, float end);
    AlphaFunction(Engine::Ref<Engine::Renderer> target, float start, float end);

    Engine::Ref<Engine::SpriteRenderer> TargetSprite() const { return _targetSprite; }
    void SetTargetSprite(Engine::Ref<Engine::SpriteRenderer> target) { _targetSprite = std::move(target); }
    Engine::Ref<Engine::UI::CanvasGroup> TargetGroup() const { return _targetGroup; }
    void SetTargetGroup(Engine::Ref<Engine::UI::CanvasGroup> target) { _targetGroup = std::move(target); }
    Engine::Ref<Engine::UI::Graphic> TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Engine::Ref<Engine::UI::Graphic> target) { _targetGraphic = std::move(target); }
    Engine::Ref<Engine::Renderer> TargetRenderer() const { return _targetRenderer; }
    void SetTargetRenderer(Engine::Ref<Engine::Renderer> target) { _targetRenderer = std::move(target); }

protected:
    void SetValue(float value) override;

private:
    Engine::Ref<Engine::SpriteRenderer> _targetSprite;
    Engine::Ref<Engine::UI::CanvasGroup> _targetGroup;
    Engine::Ref<Engine::UI::Graphic> _targetGraphic;
    Engine::Ref<Engine::Renderer> _targetRenderer;
};

}  // namespace OrvantaGames::Core::Tween
