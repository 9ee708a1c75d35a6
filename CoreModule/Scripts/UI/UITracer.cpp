/*
 * Keeps a UI element over a world point. The SetTarget overloads only store the point and offsets;
 * LateUpdate or ManualUpdate, whichever fits the mode, then runs UpdatePosition, which turns the
 * point into screen pixels, then into the parent's local space, and writes the anchored position.
 * Until Awake has found the rect transform, updates change nothing.
 */
#include "CoreModule/Scripts/UI/UITracer.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::UITracer)

namespace OrvantaGames::Core {

// The other overloads end here, so each call replaces both offsets; one left out is reset to zero,
// even after SetOffset or SetOffset2D.
void UITracer::SetTarget(Engine::Ref<Engine::Transform> target, Engine::Vector3 offset, Engine::Vector2 offset2D) {
    _target = std::move(target);
    _offset = offset;
    _offset2D = offset2D;
}
void UITracer::SetTarget(Engine::Ref<Engine::Transform> target, Engine::Vector2 offset2D) {
    SetTarget(std::move(target), Engine::Vector3::Zero(), offset2D);
}
void UITracer::SetTarget(Engine::Ref<Engine::Transform> target, Engine::Vector3 offset) {
    SetTarget(std::move(target), offset, {0.0f, 0.0f});
}
void UITracer::SetTarget(Engine::Ref<Engine::Transform> target) {
    SetTarget(std::move(target), Engine::Vector3::Zero(), {0.0f, 0.0f});
}
void UITracer::SetTarget(Engine::Vector3 position) { SetTarget(Engine::Ref<Engine::Transform>(), position, {0.0f, 0.0f}); }

void UITracer::Awake() { _rectTransform = Extensions::layoutRect(Engine::Ref<Engine::Component>(this)); }

void UITracer::LateUpdate() {
    if (_updateMode == UpdateMode::SelfUpdate) UpdatePosition();
}

void UITracer::ManualUpdate(float) {
    if (_updateMode == UpdateMode::ManualUpdate) UpdatePosition();
}

Engine::Vector2 UITracer::CalcClampedPosition(Engine::Vector2 s, const Engine::UI::RectTransform& area, Engine::Rect c) {
    const Engine::Rect a = area.GetRect();
    const Engine::Vector2 p = area.AnchoredPosition();
    // With an area at x -100 and width 200, anchored at 0, and content at x 0 and width 40, the
    // range is -80 to 80, so s.x 95 becomes 80.
    const float minX = a.x + p.x + c.x + c.width / 2.0f;
    const float maxX = minX + a.width - c.width;
    const float minY = a.y + p.y + c.y + c.height / 2.0f;
    const float maxY = minY + a.height - c.height;
    const float x = s.x < minX ? minX : s.x > maxX ? maxX : s.x;
    const float y = s.y < minY ? minY : s.y > maxY ? maxY : s.y;
    return {x, y};
}

void UITracer::UpdatePosition() {
    if (!_rectTransform) return;
    Engine::Ref<Engine::Transform> parent = _rectTransform->Parent();
    if (!parent) return;
    const Engine::Vector3 point = _target ? _target->TransformPoint(_offset) : _offset;
    Engine::Ref<Engine::Camera> camera = _targetCamera ? _targetCamera : Engine::Camera::Main();
    if (!camera) return;
    if (_frontOnly) {
        _workToCamVector = camera->transform()->Position() - point;
        const Engine::Vector3 v = _workToCamVector.Normalized();
        const Engine::Vector3 f = camera->transform()->Forward().Normalized();
        // v runs from the point to the camera, so it opposes the view direction for a point in
        // front: looking along +z, a point 5 ahead gives -1 and is projected, one 5 behind gives 1
        // and is parked.
        if (!(Engine::Vector3::Dot(v, f) <= 0.0f)) {
            const Engine::Vector3 parked = parent->InverseTransformPoint({_outOfScreenPosition.x, _outOfScreenPosition.y, 0.0f});
            _rectTransform->SetAnchoredPosition({parked.x, parked.y});
            return;
        }
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(point);
    // The pixels are passed as a world position without their depth, which fits a canvas whose
    // world units are screen pixels.
    const Engine::Vector3 local = parent->InverseTransformPoint({screen.x, screen.y, 0.0f});
    Engine::Vector2 position{local.x, local.y};
    if (_clampArea) position = CalcClampedPosition(position, *_clampArea, _contentRect);
    _rectTransform->SetAnchoredPosition({position.x + _offset2D.x, position.y + _offset2D.y});
}

}  // namespace OrvantaGames::Core
