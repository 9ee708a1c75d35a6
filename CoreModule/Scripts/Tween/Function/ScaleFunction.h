/*
 * Binds the three-axis tween base to a transform's local scale. The base's SetRate interpolates
 * and then calls SetValue, which combines the result with the current scale according to the
 * ignore flags.
 */
#pragma once

#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace OrvantaGames::Core::Tween {

// Writes the local scale of a transform; an ignored axis keeps its current value.
class ScaleFunction final : public TweenFunctionVector3 {
public:
    ScaleFunction(Engine::Ref<Engine::Transform> target, Engine::Vector3 start, Engine::Vector3 end);

    Engine::Ref<Engine::Transform> Target() const { return _target; }
    void SetTarget(Engine::Ref<Engine::Transform> target) { _target = std::move(target); }
    bool IgnoreX() const noexcept { return _ignoreX; }
    void SetIgnoreX(bool ignore) noexcept { _ignoreX = ignore; }
    bool IgnoreY() const noexcept { return _ignoreY; }
    void SetIgnoreY(bool ignore) noexcept { _ignoreY = ignore; }
    bool IgnoreZ() const noexcept { return _ignoreZ; }
    void SetIgnoreZ(bool ignore) noexcept { _ignoreZ = ignore; }

protected:
    void SetValue(Engine::Vector3 value) override;

private:
    Engine::Ref<Engine::Transform> _target;
    // Read at each write, so a change counts from the next SetRate on; an axis ignored midway
    // stays at the scale it had reached.
    bool _ignoreX = false;
    bool _ignoreY = false;
    bool _ignoreZ = false;
};

}  // namespace OrvantaGames::Core::Tween
