/*
 * Picks the cameras to draw and converts points between world space and screen pixels. The
 * viewport and the screen size give the pixel rectangle, which gives the aspect ratio and so the
 * projection; these are computed afresh on each call, so a resized screen takes effect at once.
 * WorldToScreenPoint goes through the matrices, while ScreenToWorldPoint undoes the same mapping
 * from the view's half height.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    for (auto& camera : FindObjectsOfType<Camera>()) {
        if (camera->Enabled() && camera->Owner().CompareTag("MainCamera")) return camera;
    }
    return Ref<Camera>();
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Ref<Camera>> cameras;
    for (auto& camera : FindObjectsOfType<Camera>()) {
        if (camera->Enabled()) cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth stay in the order they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->Depth() < b->Depth(); });
    return cameras;
}

Rect Camera::PixelRect() const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // The edges are rounded, not the sizes, so viewports that share an edge meet without a gap:
    // halves of a 101-pixel screen become 0 to 51 and 51 to 101.
    const float x0 = std::round(Mathf::Clamp01(_rect.x) * width);
    const float y0 = std::round(Mathf::Clamp01(_rect.y) * height);
    const float x1 = std::round(Mathf::Clamp01(_rect.x + _rect.width) * width);
    const float y1 = std::round(Mathf::Clamp01(_rect.y + _rect.height) * height);
    return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}

int32_t Camera::PixelWidth() const { return static_cast<int32_t>(PixelRect().width); }
int32_t Camera::PixelHeight() const { return static_cast<int32_t>(PixelRect().height); }

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = *transform();
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One());
    // The flip stands on the left because it applies after the move into camera space. A point 5
    // units ahead gets z = -5, which is why WorldToScreenPoint negates it again.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (_orthographic) {
        return Matrix4x4::Ortho(-_orthographicSize * aspect, _orthographicSize * aspect, -_orthographicSize,
                                _orthographicSize, _nearClipPlane, _farClipPlane);
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect, _nearClipPlane, _farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4(view, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1e-20f;
    const Rect r = PixelRect();
    const float ndcX = clip.x / w;
    const float ndcY = clip.y / w;
    return Vector3(r.x + (ndcX + 1.0f) * 0.5f * r.width, r.y + (ndcY + 1.0f) * 0.5f * r.height, -view.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    const Rect r = PixelRect();
    const float ndcX = r.width > 0.0f ? (position.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    const float ndcY = r.height > 0.0f ? (position.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    const float aspect = Aspect();
    const float depth = position.z;
    Vector3 local;
    if (_orthographic) {
        local = Vector3(ndcX * _orthographicSize * aspect, ndcY * _orthographicSize, depth);
    } else {
        // Half the view's height at depth 1; it grows with depth, so a 90 degree view reaches 10
        // units up at depth 10.
        const float halfHeight = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
        local = Vector3(ndcX * halfHeight * aspect * depth, ndcY * halfHeight * depth, depth);
    }
    const Transform& t = *transform();
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    const Vector3 origin = ScreenToWorldPoint(Vector3(position.x, position.y, _nearClipPlane));
    if (_orthographic) return Ray(origin, transform()->Forward());
    // The origin lies on the near plane, so the line from the eye to it is the viewing direction.
    // This needs a near distance other than 0, or the two points coincide.
    return Ray(origin, origin - transform()->Position());
}

}  // namespace Engine
