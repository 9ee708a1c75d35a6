#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/AlphaFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace OrvantaGames::Core::Tween {

// Tweens an alpha: of the object's 2D sprite renderer, else its canvas group, else its graphic,
// else its renderer's material; the first found is the target.
class AlphaTweenBehaviour : public TweenBehaviourT<float, AlphaFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.AlphaTweenBehaviour")
public:
    AlphaTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("α値"); }

protected:
    std::unique_ptr<AlphaFunction> CreateFunction(float start, float end) override;
};

}  // namespace OrvantaGames::Core::Tween
