#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/RenderTextureDescriptor.h"

namespace Engine {

class Camera;

// The camera being drawn, as passes see it.
struct CameraData {
    Ref<Engine::Camera> camera;
    // The camera's post-processing flag.
    bool postProcessEnabled = false;
    // The size and format of the camera's colour target (depth bits 24).
    RenderTextureDescriptor cameraTargetDescriptor;
};

// What the renderer hands to features and passes for one camera.
struct RenderingData {
    CameraData cameraData;
};

}  // namespace Engine
