#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Render/Animator.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Brimwald {

// Drives an animator through one bool parameter and two named states.
class ObjectAnimatorController final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ObjectAnimatorController")

public:
    ObjectAnimatorController() = default;

    static void DescribeFields(Engine::FieldTable<ObjectAnimatorController>& t) {
        t.Field("_animator", &ObjectAnimatorController::_animator);
        t.Field("_duration", &ObjectAnimatorController::_duration);
        t.Field("_boolKeyString", &ObjectAnimatorController::_boolKeyString);
        t.Field("_boolEnableStateKeyString", &ObjectAnimatorController::_boolEnableStateKeyString);
        t.Field("_boolDisableStateKeyString", &ObjectAnimatorController::_boolDisableStateKeyString);
    }

    // Fails at once on a cancelled token; sets the bool parameter to active, then waits the
    // duration (scaled frame time) when it is above 0.
    Engine::Task<> PlayAnimationAsync(Engine::CancellationToken token, bool active);
    // Sets the bool parameter to value and jumps to the enable state (activeAnimation) or the
    // disable state.
    void ResetAnimator(bool value, bool activeAnimation);

private:
    Engine::Ref<Engine::Animator> _animator;
    float _duration = 0.0f;
    std::string _boolKeyString;
    std::string _boolEnableStateKeyString;
    std::string _boolDisableStateKeyString;
};

}  // namespace OrvantaGames::Brimwald
