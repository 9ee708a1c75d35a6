#pragma once

#include <vector>

#include "Engine/Render/RenderTargetIdentifier.h"

namespace Engine {

class ScriptableRenderPass;

// The renderer of one camera's drawing, as features see it: where the camera's colour
// goes and the queue of passes. Passes are not owned; they must outlive the drawing.
class ScriptableRenderer {
public:
    ScriptableRenderer() = default;

    // The colour target of the camera being drawn.
    RenderTargetIdentifier CameraColorTarget() const noexcept { return BuiltinRenderTextureType::CameraTarget; }

    void EnqueuePass(ScriptableRenderPass* pass) {
        if (pass) _queue.push_back(pass);
    }
    const std::vector<ScriptableRenderPass*>& Queue() const noexcept { return _queue; }

private:
    std::vector<ScriptableRenderPass*> _queue;
};

}  // namespace Engine
