/*
 * Chooses the live virtual camera that drives the view and moves the brain's object to it. Cameras
 * enter and leave a per-runtime list as they are enabled and disabled; Evaluate asks Winner for
 * the best of them, records a change in _active, and passes either a blended or the exact pose to
 * Apply.
 */
#include "Engine/Render/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCameraBrain.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Time.h"

ENGINE_REGISTER_TYPE(Engine::VirtualCamera)
ENGINE_REGISTER_TYPE(Engine::VirtualCameraBrain)

namespace Engine {

namespace {
struct LiveCameras final : detail::RuntimeService {
    std::vector<VirtualCamera*> live;
    uint64_t counter = 0;
};
LiveCameras& Live() { return detail::Runtime::Current().Service<LiveCameras>(); }

VirtualCamera* Winner() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Live().live) {
        // Live orders in the list are all different, so a tie in priority has one winner whatever
        // the list order.
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->LiveOrder() > best->LiveOrder())) {
            best = camera;
        }
    }
    return best;
}
}  // namespace

void VirtualCamera::OnEnable() {
    auto& live = Live();
    // Counting from 1 keeps 0 free to mean not live.
    _liveOrder = ++live.counter;
    live.live.push_back(this);
}

void VirtualCamera::OnDisable() {
    _liveOrder = 0;
    auto& live = Live().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void VirtualCameraBrain::Apply(Vector3 position, Quaternion rotation, float fieldOfView) {
    Transform& t = Owner().GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    if (auto camera = Owner().GetComponent<Camera>()) camera->SetFieldOfView(fieldOfView);
}

void VirtualCameraBrain::Evaluate() {
    VirtualCamera* winner = Winner();
    Ref<VirtualCamera> previous = _active.Value();
    if (!winner) {
        _isBlending = false;
        // Clearing it makes the next live camera a cut.
        if (previous) _active.SetValue(Ref<VirtualCamera>());
        return;
    }
    Transform& target = winner->Owner().GetTransform();
    if (previous.Get() != winner) {
        const bool blend = previous.RawPointer() != nullptr && _defaultBlendTime > 0.0f;
        _active.SetValue(Ref<VirtualCamera>(winner));
        _isBlending = blend;
        if (blend) {
            Transform& self = Owner().GetTransform();
            // Read before Apply moves the view, so a change in mid-blend starts from the pose now
            // shown.
            _fromPosition = self.Position();
            _fromRotation = self.Rotation();
            auto camera = Owner().GetComponent<Camera>();
            _fromFieldOfView = camera ? camera->FieldOfView() : winner->FieldOfView();
            _blendElapsed = 0.0f;
        }
    }
    if (_isBlending) {
        // The frame of the change counts too: with a blend time of 0.5 and a delta of 0.1, its t
        // is already 0.2.
        _blendElapsed += Time::DeltaTime();
        const float t = _blendElapsed / _defaultBlendTime;
        // If the blend time is set to 0 in mid-blend, t is infinite or NaN; both fail this test,
        // so the blend ends.
        if (t < 1.0f) {
            Apply(Vector3::Lerp(_fromPosition, target.Position(), t), Quaternion::Slerp(_fromRotation, target.Rotation(), t),
                  _fromFieldOfView + (winner->FieldOfView() - _fromFieldOfView) * t);
            return;
        }
        _isBlending = false;
    }
    Apply(target.Position(), target.Rotation(), winner->FieldOfView());
}

}  // namespace Engine
