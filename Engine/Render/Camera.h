#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// What a camera does with its target before drawing.
enum class CameraClearFlags : int32_t {
    SolidColor = 2,  // fill with the background colour
    Depth = 3,       // keep the picture below (of cameras drawn earlier)
    Nothing = 4,     // keep the picture below
};

// A view of the world. Enabled cameras of active objects are drawn every rendered frame in
// ascending Depth (then scene order), each into its own colour target of the size of
// its pixel rectangle, which is then put on the screen at that rectangle.
//
// Screen coordinates are pixels from the bottom-left corner of the screen (Screen::Width()
// by Screen::Height()). The camera looks along its transform's forward axis (+Z) with its
// up axis up; its transform's scale is ignored. Depth in screen points (z) is the distance
// along that forward axis from the camera's position.
class Camera final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.Camera")
public:
    Camera() = default;

    static void DescribeFields(FieldTable<Camera>& t) {
        t.Field("_depth", &Camera::_depth);
        t.Field("_clearFlags", &Camera::_clearFlags);
        t.Field("_backgroundColor", &Camera::_backgroundColor);
        t.Field("_orthographic", &Camera::_orthographic);
        t.Field("_orthographicSize", &Camera::_orthographicSize);
        t.Field("_fieldOfView", &Camera::_fieldOfView);
        t.Field("_nearClipPlane", &Camera::_nearClipPlane);
        t.Field("_farClipPlane", &Camera::_farClipPlane);
        t.Field("_rect", &Camera::_rect);
        t.Field("_renderPostProcessing", &Camera::_renderPostProcessing);
        t.Field("_overlayCameras", &Camera::_overlayCameras);
    }

    // The first enabled camera tagged "MainCamera" on an active object (scene order), or none.
    static Ref<Camera> Main();
    // Enabled cameras of active objects, in drawing order.
    static std::vector<Ref<Camera>> AllCameras();

    float Depth() const noexcept { return _depth; }
    void SetDepth(float depth) noexcept { _depth = depth; }
    CameraClearFlags ClearFlags() const noexcept { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) noexcept { _clearFlags = flags; }
    Color BackgroundColor() const noexcept { return _backgroundColor; }
    void SetBackgroundColor(Color color) noexcept { _backgroundColor = color; }

    // --- projection ---
    bool Orthographic() const noexcept { return _orthographic; }
    void SetOrthographic(bool orthographic) noexcept { _orthographic = orthographic; }
    // Half the view's height in world units (orthographic).
    float OrthographicSize() const noexcept { return _orthographicSize; }
    void SetOrthographicSize(float size) noexcept { _orthographicSize = size; }
    // The vertical field of view in degrees (perspective).
    float FieldOfView() const noexcept { return _fieldOfView; }
    void SetFieldOfView(float degrees) noexcept { _fieldOfView = degrees; }
    float NearClipPlane() const noexcept { return _nearClipPlane; }
    void SetNearClipPlane(float distance) noexcept { _nearClipPlane = distance; }
    float FarClipPlane() const noexcept { return _farClipPlane; }
    void SetFarClipPlane(float distance) noexcept { _farClipPlane = distance; }

    // --- viewport ---
    // The normalised viewport: (0, 0, 1, 1) is the whole screen.
    Rect GetRect() const noexcept { return _rect; }
    void SetRect(Rect rect) noexcept { _rect = rect; }
    // The viewport in screen pixels (rounded to whole pixels, clipped to the screen).
    Rect PixelRect() const;
    int32_t PixelWidth() const;
    int32_t PixelHeight() const;
    // Width over height of the pixel rectangle (1 for an empty one).
    float Aspect() const;

    // --- post-processing ---
    // Whether the renderer's post-processing passes run for this camera (off by default).
    bool RenderPostProcessing() const noexcept { return _renderPostProcessing; }
    void SetRenderPostProcessing(bool on) noexcept { _renderPostProcessing = on; }

    // --- transforms between spaces ---
    // World to camera space: the camera at the origin looking down -Z (the projection's convention).
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    // (x, y) in screen pixels and z the depth in world units in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at depth position.z in front of the camera that shows at screen
    // pixel (position.x, position.y).
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    // The ray from the near plane through a screen point (z ignored): from the camera's
    // eye outwards for a perspective camera, along the forward axis for an orthographic one.
    Ray ScreenPointToRay(Vector3 position) const;

    // --- overlay stack ---
    // Cameras whose pictures are laid over this one's: while this camera is drawn, each enabled
    // one of an active object is drawn right after it (not in its own depth order), over its
    // picture, with its background colour blended over that picture (a clear colour keeps it)
    // whatever its clear flags. A camera is in the stack at most once.
    const std::vector<Ref<Camera>>& OverlayCameras() const noexcept { return _overlayCameras; }
    bool ContainsOverlayCamera(const Ref<Camera>& camera) const;
    // Appends the camera unless it is none or already in the stack; true when appended.
    bool AddOverlayCamera(const Ref<Camera>& camera);

    // --- colour target ---
    // The picture this camera drew in the last rendered frame (its pixel rectangle's size).
    const FrameBuffer& ColorTarget() const noexcept { return _colorTarget; }
    FrameBuffer& MutableColorTarget() noexcept { return _colorTarget; }

private:
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    bool _renderPostProcessing = false;
    std::vector<Ref<Camera>> _overlayCameras;
    FrameBuffer _colorTarget;
};

}  // namespace Engine
