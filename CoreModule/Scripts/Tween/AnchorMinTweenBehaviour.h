#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/AnchorMinFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core::Tween {

// Tweens the lower anchor of the object's UI layout rectangle; the ignore flags are copied
// into the function when it is made.
class AnchorMinTweenBehaviour : public TweenBehaviourT<Engine::Vector2, AnchorMinFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.AnchorMinTweenBehaviour")
public:
    AnchorMinTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("UIアンカー(Min)"); }
    static void DescribeFields(Engine::FieldTable<AnchorMinTweenBehaviour>& t);
    bool IgnoreX() const noexcept { return _ignoreX; }
    void SetIgnoreX(bool value) noexcept { _ignoreX = value; }
    bool IgnoreY() const noexcept { return _ignoreY; }
    void SetIgnoreY(bool value) noexcept { _ignoreY = value; }

protected:
    std::unique_ptr<AnchorMinFunction> CreateFunction(Engine::Vector2 start, Engine::Vector2 end) override;

private:
    bool _ignoreX = false;
    bool _ignoreY = false;
};

}  // namespace OrvantaGames::Core::Tween
