/*
 * Declares a tween that moves a transform's local scale between two Vector3 values, where each
 * axis can be left out by its own flag. The base class supplies start and end to CreateFunction,
 * which passes them on together with the flags.
 */
#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/ScaleFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"

namespace OrvantaGames::Core::Tween {

// Tweens the local scale of the object's transform; the ignore flags are copied into the
// function when it is made.
class ScaleTweenBehaviour : public TweenBehaviourT<Engine::Vector3, ScaleFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.ScaleTweenBehaviour")
public:
    ScaleTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("スケール"); }
    static void DescribeFields(Engine::FieldTable<ScaleTweenBehaviour>& t);
    bool IgnoreX() const noexcept { return _ignoreX; }
    // Changes only this behaviour's field: a function made earlier keeps the flag it was given,
    // and the next one made takes the new value. The Y and Z setters work the same way.
    void SetIgnoreX(bool value) noexcept { _ignoreX = value; }
    bool IgnoreY() const noexcept { return _ignoreY; }
    void SetIgnoreY(bool value) noexcept { _ignoreY = value; }
    bool IgnoreZ() const noexcept { return _ignoreZ; }
    void SetIgnoreZ(bool value) noexcept { _ignoreZ = value; }

protected:
    std::unique_ptr<ScaleFunction> CreateFunction(Engine::Vector3 start, Engine::Vector3 end) override;

private:
    // All flags start false, so a new behaviour tweens all three axes.
    bool _ignoreX = false;
    bool _ignoreY = false;
    bool _ignoreZ = false;
};

}  // namespace OrvantaGames::Core::Tween
