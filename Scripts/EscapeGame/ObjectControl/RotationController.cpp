/*
 * Turns a dial to the rotation that belongs to its index. GetTargetCount derives the number of
 * steps from _angle, and the base's IncrementIndex wraps at that number. Each rotation is computed
 * from the index, not added to the last one, so rounding does not build up over many taps.
 */
#include "Scripts/EscapeGame/ObjectControl/RotationController.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::RotationController)

namespace OrvantaGames::Brimwald {

int32_t RotationController::GetTargetCount() const {
    if (_angle <= 0.0f) return 1;
    // The extra 0.1 keeps a quotient that lands just below a whole number from being truncated one
    // step too low.
    return static_cast<int32_t>(360.1f / _angle);
}

bool RotationController::OnTapInternal(int32_t index) {
    const bool result = ObjectController::OnTapInternal(index);
    if (result) ApplyRotation(index);
    return result;
}

void RotationController::SetForceIndex(int32_t index) {
    ObjectController::SetForceIndex(index);
    ApplyRotation(index);
}

void RotationController::OnAwakeInternal() { ShowOnlyTarget(CurrentIndex().Value()); }

void RotationController::ApplyRotation(int32_t index) {
    const auto& targets = ActiveTargets();
    if (targets.empty() || !targets.front()) return;
    Engine::Quaternion turn = Engine::Quaternion::Identity();
    const float degrees = _angle * static_cast<float>(index);
    switch (_rotationAxis) {
        case Engine::Axis::X: turn = Engine::Quaternion::AngleAxis(degrees, {1.0f, 0.0f, 0.0f}); break;
        case Engine::Axis::Y: turn = Engine::Quaternion::AngleAxis(degrees, {0.0f, 1.0f, 0.0f}); break;
        case Engine::Axis::Z: turn = Engine::Quaternion::AngleAxis(degrees, {0.0f, 0.0f, 1.0f}); break;
        default: break;
    }
    // The offset stands on the left, so the step turns about the axis as the offset has tilted it.
    // With an angle of 90, index 3 turns 270 degrees.
    targets.front()->transform()->SetLocalRotation(Engine::Quaternion::Euler(_offset) * turn);
}

}  // namespace OrvantaGames::Brimwald
