/*
 * Turns each rendering call into a RenderCommand and appends it to the buffer's list, which
 * therefore keeps the order of the calls. Nothing is drawn or allocated on a target here. A method
 * fills in the fields its command type needs and leaves the rest at the struct's defaults, so the
 * type says which fields carry meaning.
 */
#include "Engine/Render/CommandBuffer.h"

#include <algorithm>

namespace Engine {

// Packs the loose arguments into a descriptor and hands over to the other overload, which also
// raises the sizes to 1.
void CommandBuffer::GetTemporaryRT(int32_t nameId, int32_t width, int32_t height, int32_t depthBuffer,
                                   FilterMode filter, GraphicsFormat format) {
    RenderTextureDescriptor descriptor;
    descriptor.width = width;
    descriptor.height = height;
    descriptor.depthBufferBits = depthBuffer;
    descriptor.graphicsFormat = format;
    GetTemporaryRT(nameId, descriptor, filter);
}

void CommandBuffer::GetTemporaryRT(int32_t nameId, const RenderTextureDescriptor& descriptor, FilterMode filter) {
    RenderCommand c;
    c.type = RenderCommand::Type::GetTemporaryRT;
    c.destination = RenderTargetIdentifier(nameId);
    c.descriptor = descriptor;
    // Must follow the descriptor copy, which would overwrite the raised sizes: a 0 x 5 request is
    // recorded as 1 x 5.
    c.descriptor.width = std::max(descriptor.width, 1);
    c.descriptor.height = std::max(descriptor.height, 1);
    c.filter = filter;
    _commands.push_back(std::move(c));
}

void CommandBuffer::ReleaseTemporaryRT(int32_t nameId) {
    RenderCommand c;
    c.type = RenderCommand::Type::ReleaseTemporaryRT;
    c.destination = RenderTargetIdentifier(nameId);
    _commands.push_back(std::move(c));
}

void CommandBuffer::SetRenderTarget(RenderTargetIdentifier target, int32_t mipLevel, CubemapFace cubemapFace,
                                    int32_t depthSlice, RenderBufferLoadAction colorLoad,
                                    RenderBufferStoreAction colorStore, RenderBufferLoadAction depthLoad,
                                    RenderBufferStoreAction depthStore) {
    RenderCommand c;
    c.type = RenderCommand::Type::SetRenderTarget;
    c.destination = target;
    c.mipLevel = mipLevel;
    c.cubemapFace = cubemapFace;
    c.depthSlice = depthSlice;
    c.colorLoad = colorLoad;
    c.colorStore = colorStore;
    c.depthLoad = depthLoad;
    c.depthStore = depthStore;
    _commands.push_back(std::move(c));
}

// Leaves material empty and pass at -1, which marks a plain copy.
void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination) {
    RenderCommand c;
    c.type = RenderCommand::Type::Blit;
    c.source = source;
    c.destination = destination;
    _commands.push_back(std::move(c));
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
                         const Ref<Material>& material, int32_t pass) {
    RenderCommand c;
    c.type = RenderCommand::Type::Blit;
    c.source = source;
    c.destination = destination;
    c.material = material;
    c.pass = pass;
    _commands.push_back(std::move(c));
}

// Without clearColor no command is recorded, even when clearDepth is true. The target is recorded
// as CurrentActive instead of a fixed identifier.
void CommandBuffer::ClearRenderTarget(bool /*clearDepth*/, bool clearColor, Color backgroundColor) {
    if (!clearColor) return;
    RenderCommand c;
    c.type = RenderCommand::Type::ClearRenderTarget;
    c.destination = BuiltinRenderTextureType::CurrentActive;
    c.clearColor = backgroundColor;
    _commands.push_back(std::move(c));
}

}  // namespace Engine
