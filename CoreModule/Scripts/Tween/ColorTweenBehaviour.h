#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/ColorFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"

namespace OrvantaGames::Core::Tween {

// Tweens a colour: of the object's 2D sprite renderer, else its graphic, else its renderer's
// material; the first found is the target.
class ColorTweenBehaviour : public TweenBehaviourT<Engine::Color, ColorFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.ColorTweenBehaviour")
public:
    ColorTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("カラー"); }

protected:
    std::unique_ptr<ColorFunction> CreateFunction(Engine::Color start, Engine::Color end) override;
};

}  // namespace OrvantaGames::Core::Tween
