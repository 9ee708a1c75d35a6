#pragma once

#include "CoreModule/Scripts/Tween/Function/Space.h"
#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace OrvantaGames::Core::Tween {

// Writes the world Euler angles (Space::World) or the local ones (Space::Local), in degrees,
// of a transform; any other space writes nothing. The angles are interpolated as plain
// numbers (no wrapping to the shorter way). An ignored axis keeps its current value.
class RotationFunction : public TweenFunctionVector3 {
public:
    RotationFunction(Engine::Ref<Engine::Transform> target, Tween::Space space, Engine::Vector3 start, Engine::Vector3 end);

    Engine::Ref<Engine::Transform> Target() const { return _target; }
    void SetTarget(Engine::Ref<Engine::Transform> target) { _target = std::move(target); }
    Tween::Space GetSpace() const noexcept { return _space; }
    void SetSpace(Tween::Space space) noexcept { _space = space; }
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
    Tween::Space _space;
    bool _ignoreX = false;
    bool _ignoreY = false;
    bool _ignoreZ = false;
};

}  // namespace OrvantaGames::Core::Tween
