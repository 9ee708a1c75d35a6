#pragma once

#include "Engine/Render/RenderPassEvent.h"

namespace Engine {

class ScriptableRenderContext;
struct RenderingData;

// A step of a camera's drawing that a renderer feature queues for one camera.
class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;

    RenderPassEvent GetRenderPassEvent() const noexcept { return _renderPassEvent; }
    void SetRenderPassEvent(RenderPassEvent value) noexcept { _renderPassEvent = value; }

    // Runs the pass: record command buffers and execute them on the context.
    virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;

protected:
    ScriptableRenderPass() = default;

private:
    RenderPassEvent _renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
};

}  // namespace Engine
