#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/SizeDeltaFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core::Tween {

// Tweens the size delta of the object's UI layout rectangle; the ignore flags are copied
// into the function when it is made.
class SizeDeltaTweenBehaviour : public TweenBehaviourT<Engine::Vector2, SizeDeltaFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.SizeDeltaTweenBehaviour")
public:
    SizeDeltaTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("UIサイズ"); }
    static void DescribeFields(Engine::FieldTable<SizeDeltaTweenBehaviour>& t);
    bool IgnoreX() const noexcept { return _ignoreX; }
    void SetIgnoreX(bool value) noexcept { _ignoreX = value; }
    bool IgnoreY() const noexcept { return _ignoreY; }
    void SetIgnoreY(bool value) noexcept { _ignoreY = value; }

protected:
    std::unique_ptr<SizeDeltaFunction> CreateFunction(Engine::Vector2 start, Engine::Vector2 end) override;

private:
    bool _ignoreX = false;
    bool _ignoreY = false;
};

}  // namespace OrvantaGames::Core::Tween
