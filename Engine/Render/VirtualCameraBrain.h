#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// Drives the pose (position, rotation) and field of view of its scene object (the main
// camera) from the live virtual camera of highest priority, the most recently made live
// among equals (VirtualCamera).
//
// It looks once per frame, in LateUpdate (after every Update, so a camera switched during
// the frame's updates is taken in the same frame), or when Evaluate is called. The first
// virtual camera it follows is taken at once (a cut); a later change blends from the pose
// the brain had at the change to the new camera's current pose, linearly (rotation by
// slerp) over the blend time in seconds of scaled frame time, counting the frame of the
// change; a blend time of 0 cuts. A change during a blend starts a new blend from where the
// view is. With no live virtual camera the view stays where it is.
class VirtualCameraBrain final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.VirtualCameraBrain")
public:
    VirtualCameraBrain() = default;

    static void DescribeFields(FieldTable<VirtualCameraBrain>& t) {
        t.Field("_defaultBlendTime", &VirtualCameraBrain::_defaultBlendTime);
    }

    float DefaultBlendTime() const noexcept { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) noexcept { _defaultBlendTime = seconds; }

    // The virtual camera the view follows (or blends towards); none when none is live.
    // Notifies each change.
    const Rx::ReadOnlyReactiveProperty<Ref<VirtualCamera>>& ActiveVirtualCamera() const noexcept { return _active; }
    bool IsBlending() const noexcept { return _isBlending; }

    // Picks the live camera and moves the view by this frame's delta time (Time::DeltaTime).
    void Evaluate();

protected:
    void LateUpdate() override { Evaluate(); }
    int32_t ExecutionOrder() const override { return 10000; }

private:
    void Apply(Vector3 position, Quaternion rotation, float fieldOfView);

    float _defaultBlendTime = 0.0f;
    Rx::ReactiveProperty<Ref<VirtualCamera>> _active;
    bool _isBlending = false;
    float _blendElapsed = 0.0f;
    Vector3 _fromPosition{};
    Quaternion _fromRotation{};
    float _fromFieldOfView = 60.0f;
};

}  // namespace Engine
