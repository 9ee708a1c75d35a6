#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Engine/Render/CommandBuffer.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/RenderTargetIdentifier.h"

namespace Engine {

// Runs command buffers for the camera being drawn. Commands run when the buffer is
// executed, in recorded order. At the start the camera's colour target is bound.
// Temporary targets still held when the camera's drawing ends are released then.
// A command naming a temporary target that is not held throws InvalidOperationException.
class ScriptableRenderContext {
public:
    explicit ScriptableRenderContext(FrameBuffer& cameraTarget);
    ~ScriptableRenderContext();
    ScriptableRenderContext(const ScriptableRenderContext&) = delete;
    ScriptableRenderContext& operator=(const ScriptableRenderContext&) = delete;

    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    // Work is done as buffers are executed; nothing is left to submit.
    void Submit() {}

    // The picture an identifier names now (CurrentActive: the bound target), or nullptr.
    FrameBuffer* Resolve(const RenderTargetIdentifier& target);
    const RenderTargetIdentifier& BoundTarget() const noexcept { return _bound; }

private:
    FrameBuffer& Require(const RenderTargetIdentifier& target);
    void RunBlit(const RenderCommand& command);

    FrameBuffer& _cameraTarget;
    RenderTargetIdentifier _bound = BuiltinRenderTextureType::CameraTarget;
    std::map<int32_t, std::unique_ptr<FrameBuffer>> _temporaries;
    FrameBuffer _scratch;
};

}  // namespace Engine
