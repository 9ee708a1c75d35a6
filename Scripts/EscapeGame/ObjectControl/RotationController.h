#pragma once

#include "Engine/Math/Axis.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"

namespace OrvantaGames::Brimwald {

// A dial: turns its first target by a fixed angle per step about one local axis, after a
// fixed offset rotation. Its steps per turn come from the angle, not from the targets.
class RotationController final : public ObjectController {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.RotationController")

public:
    RotationController() = default;

    static void DescribeFields(Engine::FieldTable<RotationController>& t) {
        t.Inherit<ObjectController>();
        t.Field("_rotationAxis", &RotationController::_rotationAxis);
        t.Field("_angle", &RotationController::_angle);
        t.Field("_offset", &RotationController::_offset);
    }

    // 1 when the angle is 0 or less; otherwise 360.1 / angle, truncated (90 gives 4, 7 gives 51).
    int32_t GetTargetCount() const override;
    // When the base passes, turns the first target to the index's rotation.
    bool OnTapInternal(int32_t index) override;
    // Sets the index and turns the first target to its rotation, so a restored dial shows it.
    void SetForceIndex(int32_t index) override;

protected:
    void OnAwakeInternal() override;

private:
    // offset, then angle × index degrees about the local axis (no extra turn for None).
    void ApplyRotation(int32_t index);

    Engine::Axis _rotationAxis = Engine::Axis::None;
    float _angle = 0.0f;
    Engine::Vector3 _offset{0.0f, 0.0f, 0.0f};
};

}  // namespace OrvantaGames::Brimwald
