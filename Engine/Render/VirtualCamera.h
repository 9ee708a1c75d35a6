#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// A view the main camera can take: its scene object's pose and a field of view. A virtual
// camera is live while it is enabled on an active object; the brain on the main camera
// follows the live one of highest priority, the most recently made live among equals.
class VirtualCamera final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.VirtualCamera")
public:
    VirtualCamera() = default;

    static void DescribeFields(FieldTable<VirtualCamera>& t) {
        t.Field("_priority", &VirtualCamera::_priority);
        t.Field("_fieldOfView", &VirtualCamera::_fieldOfView);
    }

    int32_t Priority() const noexcept { return _priority; }
    void SetPriority(int32_t priority) noexcept { _priority = priority; }
    // Vertical, in degrees; the brain gives it to the main camera.
    float FieldOfView() const noexcept { return _fieldOfView; }
    void SetFieldOfView(float degrees) noexcept { _fieldOfView = degrees; }

    bool IsLive() const noexcept { return _liveOrder != 0; }
    // Rises each time a virtual camera becomes live; 0 while not live.
    uint64_t LiveOrder() const noexcept { return _liveOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _priority = 10;
    float _fieldOfView = 60.0f;
    uint64_t _liveOrder = 0;
};

}  // namespace Engine
