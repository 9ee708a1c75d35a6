#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTargetIdentifier.h"
#include "Engine/Render/RenderTextureDescriptor.h"

namespace Engine {

// One recorded rendering command.
struct RenderCommand {
    enum class Type : int32_t { GetTemporaryRT, ReleaseTemporaryRT, SetRenderTarget, Blit, ClearRenderTarget };

    Type type = Type::Blit;
    RenderTargetIdentifier source;
    RenderTargetIdentifier destination;  // the target bound, drawn into, taken or released
    Ref<Material> material;              // Blit with a material
    int32_t pass = -1;                   // Blit: the material's pass, -1 for all
    RenderTextureDescriptor descriptor;  // GetTemporaryRT
    FilterMode filter = FilterMode::Point;
    int32_t mipLevel = 0;
    CubemapFace cubemapFace = CubemapFace::Unknown;
    int32_t depthSlice = -1;
    RenderBufferLoadAction colorLoad = RenderBufferLoadAction::Load;
    RenderBufferStoreAction colorStore = RenderBufferStoreAction::Store;
    RenderBufferLoadAction depthLoad = RenderBufferLoadAction::Load;
    RenderBufferStoreAction depthStore = RenderBufferStoreAction::Store;
    Color clearColor;  // ClearRenderTarget
};

// A list of rendering commands recorded now and run when a render context executes the
// buffer (ScriptableRenderContext::ExecuteCommandBuffer). Recording does nothing else; a
// buffer can be executed again until it is cleared.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = "") : _name(std::move(name)) {}

    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Takes a temporary target under a shader property id, for use until released (or until
    // the camera's rendering ends). Width and height below 1 become 1.
    void GetTemporaryRT(int32_t nameId, int32_t width, int32_t height, int32_t depthBuffer = 0,
                        FilterMode filter = FilterMode::Point,
                        GraphicsFormat format = GraphicsFormat::R8G8B8A8_UNorm);
    void GetTemporaryRT(int32_t nameId, const RenderTextureDescriptor& descriptor,
                        FilterMode filter = FilterMode::Point);
    void ReleaseTemporaryRT(int32_t nameId);

    // Binds a target for later draws into CurrentActive. A colour load action of Clear
    // clears it to transparent black; Load and DontCare keep what it holds (DontCare
    // promises nothing). Store actions are recorded only.
    void SetRenderTarget(RenderTargetIdentifier target, int32_t mipLevel, CubemapFace cubemapFace, int32_t depthSlice,
                         RenderBufferLoadAction colorLoad, RenderBufferStoreAction colorStore,
                         RenderBufferLoadAction depthLoad, RenderBufferStoreAction depthStore);
    void SetRenderTarget(RenderTargetIdentifier target) {
        SetRenderTarget(target, 0, CubemapFace::Unknown, -1, RenderBufferLoadAction::Load,
                        RenderBufferStoreAction::Store, RenderBufferLoadAction::Load, RenderBufferStoreAction::Store);
    }

    // A full-screen copy of source into destination (bilinear when the sizes differ).
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination);
    // A full-screen draw of the material's pixel program reading source, into destination.
    // pass -1 runs every pass of the program in order, each reading the previous one's result.
    // A material whose shader has no pixel program copies as the plain Blit does.
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, const Ref<Material>& material,
              int32_t pass = -1);

    // Fills the bound target with color (clearColor) when asked; depth is not modelled.
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor);

    // Forgets every recorded command.
    void Clear() { _commands.clear(); }
    const std::vector<RenderCommand>& Commands() const noexcept { return _commands; }

private:
    std::string _name;
    std::vector<RenderCommand> _commands;
};

}  // namespace Engine
