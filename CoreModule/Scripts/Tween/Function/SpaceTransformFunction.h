/*
 * Shares the write logic of tweens that can act in world or local space. A derived class supplies
 * two getter and setter pairs as template arguments; the base's SetRate interpolates and calls
 * SetValue, which picks the pair by the current space. Space, target and ignore flags are all read
 * at write time, so changing them between two rates needs no other step.
 */
#pragma once

#include <utility>

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"
#include "CoreModule/Scripts/Tween/Function/Space.h"
#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace OrvantaGames::Core::Tween {

// Writes one three-axis property of a transform in world space (GetWorld/SetWorld) or local
// space (GetLocal/SetLocal); any other space writes nothing. An ignored axis keeps its current
// value. Nothing is written once the target is gone.
template <auto GetWorld, auto SetWorld, auto GetLocal, auto SetLocal>
class SpaceTransformFunction : public TweenFunctionVector3 {
public:
    SpaceTransformFunction(Engine::Ref<Engine::Transform> target, Tween::Space space, Engine::Vector3 start,
                           Engine::Vector3 end)
        : TweenFunctionVector3(start, end), _target(std::move(target)), _space(space) {}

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
    void SetValue(Engine::Vector3 value) override {
        // Looked up again on each write, because the object can be destroyed between two rates.
        auto* target = _target.Get();
        if (!target) return;
        // Example: in world space with _ignoreY set, a current (1, 2, 3) and a value of (4, 5, 6)
        // are written as (4, 2, 6).
        if (_space == Tween::Space::World) {
            (target->*SetWorld)(detail::KeepIgnored((target->*GetWorld)(), value, _ignoreX, _ignoreY, _ignoreZ));
        } else if (_space == Tween::Space::Local) {
            (target->*SetLocal)(detail::KeepIgnored((target->*GetLocal)(), value, _ignoreX, _ignoreY, _ignoreZ));
        }
    }

private:
    Engine::Ref<Engine::Transform> _target;
    // Has no default, so the constructor must supply it; the number is stored unchecked.
    Tween::Space _space;
    bool _ignoreX = false;
    bool _ignoreY = false;
    bool _ignoreZ = false;
};

}  // namespace OrvantaGames::Core::Tween
