#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/AnchorMaxFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core::Tween {

// Tweens the upper anchor of the object's UI layout rectangle; the ignore flags are copied
// into the function when it is made.
class AnchorMaxTweenBehaviour : public TweenBehaviourT<Engine::Vector2, AnchorMaxFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.AnchorMaxTweenBehaviour")
public:
    AnchorMaxTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("UIアンカー(Max)"); }
    static void DescribeFields(Engine::FieldTable<AnchorMaxTweenBehaviour>& t);
    bool IgnoreX() const noexcept { return _ignoreX; }
    void SetIgnoreX(bool value) noexcept { _ignoreX = value; }
    bool IgnoreY() const noexcept { return _ignoreY; }
    void SetIgnoreY(bool value) noexcept { _ignoreY = value; }

protected:
    std::unique_ptr<AnchorMaxFunction> CreateFunction(Engine::Vector2 start, Engine::Vector2 end) override;

private:
    bool _ignoreX = false;
    bool _ignoreY = false;
};

}  // namespace OrvantaGames::Core::Tween
