#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Camera.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

// Keeps a UI element over a point of the 3D world: the target's local Offset (or Offset as a
// world position without a target), projected by the tracer's camera (the main camera when
// none is set) into the parent of the element, optionally clamped into an area, plus a 2D
// offset. In SelfUpdate mode it follows after all per-frame updates; in ManualUpdate mode only
// on ManualUpdate. An element without a rect transform or without a parent is left alone.
// With front-only set, a point behind the camera parks the element at the out-of-screen
// position.
class UITracer final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.UITracer")

public:
    enum class UpdateMode : int32_t { SelfUpdate = 0, ManualUpdate = 1 };

    UITracer() = default;
    static void DescribeFields(Engine::FieldTable<UITracer>& t) {
        t.Field("_target", &UITracer::_target);
        t.Field("_contentRect", &UITracer::_contentRect);
        t.Field("_targetCamera", &UITracer::_targetCamera);
        t.Field("_updateMode", &UITracer::_updateMode);
        t.Field("_frontOnly", &UITracer::_frontOnly);
        t.Field("_outOfScreenPosition", &UITracer::_outOfScreenPosition);
    }

    Engine::Ref<Engine::Transform> Target() const { return _target; }
    Engine::Vector3 Offset() const noexcept { return _offset; }
    void SetOffset(Engine::Vector3 value) noexcept { _offset = value; }
    Engine::Vector3 Offset2D() const noexcept { return {_offset2D.x, _offset2D.y, 0.0f}; }
    void SetOffset2D(Engine::Vector3 value) noexcept { _offset2D = {value.x, value.y}; }
    Engine::Ref<Engine::UI::RectTransform> ClampArea() const { return _clampArea; }
    void SetClampArea(Engine::Ref<Engine::UI::RectTransform> area) { _clampArea = std::move(area); }

    void SetTarget(Engine::Ref<Engine::Transform> target, Engine::Vector3 offset, Engine::Vector2 offset2D);
    void SetTarget(Engine::Ref<Engine::Transform> target, Engine::Vector2 offset2D);
    void SetTarget(Engine::Ref<Engine::Transform> target, Engine::Vector3 offset);
    void SetTarget(Engine::Ref<Engine::Transform> target);
    void SetTarget(Engine::Vector3 position);
    void SetEnable(bool enable) { SetEnabled(enable); }
    void SetCamera(Engine::Ref<Engine::Camera> camera) { _targetCamera = std::move(camera); }
    void SetUpdateMode(UpdateMode mode) noexcept { _updateMode = mode; }
    void SetFrontOnly(bool frontOnly, Engine::Vector2 outOfScreenPosition) noexcept {
        _frontOnly = frontOnly;
        _outOfScreenPosition = outOfScreenPosition;
    }
    // Follows once, in ManualUpdate mode only; the delta is not read.
    void ManualUpdate(float deltaTime);

    // The screen point s clamped so that the content rectangle c stays inside the area.
    static Engine::Vector2 CalcClampedPosition(Engine::Vector2 s, const Engine::UI::RectTransform& area, Engine::Rect c);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void UpdatePosition();

    Engine::Ref<Engine::Transform> _target;
    Engine::Rect _contentRect;
    Engine::Vector2 _offset2D{0.0f, 0.0f};
    Engine::Ref<Engine::Camera> _targetCamera;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    UpdateMode _updateMode = UpdateMode::SelfUpdate;
    bool _frontOnly = false;
    Engine::Vector3 _workToCamVector{0.0f, 0.0f, 0.0f};
    Engine::Vector2 _outOfScreenPosition{0.0f, 0.0f};
    Engine::Vector3 _offset{0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::UI::RectTransform> _clampArea;
};

}  // namespace OrvantaGames::Core
