#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/RotationFunction.h"
#include "CoreModule/Scripts/Tween/Function/Space.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"

namespace OrvantaGames::Core::Tween {

// Tweens the Euler angles in degrees (local by default) of the object's transform; the space and
// the ignore flags are copied into the function when it is made.
class RotationTweenBehaviour : public TweenBehaviourT<Engine::Vector3, RotationFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.RotationTweenBehaviour")
public:
    RotationTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("回転"); }
    static void DescribeFields(Engine::FieldTable<RotationTweenBehaviour>& t);
    Tween::Space GetSpace() const noexcept { return _space; }
    void SetSpace(Tween::Space value) noexcept { _space = value; }
    bool IgnoreX() const noexcept { return _ignoreX; }
    void SetIgnoreX(bool value) noexcept { _ignoreX = value; }
    bool IgnoreY() const noexcept { return _ignoreY; }
    void SetIgnoreY(bool value) noexcept { _ignoreY = value; }
    bool IgnoreZ() const noexcept { return _ignoreZ; }
    void SetIgnoreZ(bool value) noexcept { _ignoreZ = value; }

protected:
    std::unique_ptr<RotationFunction> CreateFunction(Engine::Vector3 start, Engine::Vector3 end) override;

private:
    Tween::Space _space = Tween::Space::Local;
    bool _ignoreX = false;
    bool _ignoreY = false;
    bool _ignoreZ = false;
};

}  // namespace OrvantaGames::Core::Tween
