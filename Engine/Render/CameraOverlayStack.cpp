/*
 * Looks up and appends overlay cameras, telling them apart by the object referred to.
 */
#include "Engine/Render/Camera.h"

namespace Engine {

bool Camera::ContainsOverlayCamera(const Ref<Camera>& camera) const {
    for (const auto& entry : _overlayCameras) {
        // Empty entries are skipped, so they cannot match an empty argument.
        if (entry && entry.Get() == camera.Get()) return true;
    }
    return false;
}

bool Camera::AddOverlayCamera(const Ref<Camera>& camera) {
    if (!camera || ContainsOverlayCamera(camera)) return false;
    _overlayCameras.push_back(camera);
    return true;
}

}  // namespace Engine
