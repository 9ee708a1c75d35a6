#pragma once

#include <cstdint>

namespace Engine {

// Pixel formats a target can be described with; every target stores float RGBA here,
// the format is recorded for the passes that copy a descriptor.
enum class GraphicsFormat : int32_t {
    None = 0,
    R8G8B8A8_UNorm = 8,
    R8G8B8A8_SRGB = 29,
    R16G16B16A16_SFloat = 48,
    R32G32B32A32_SFloat = 52,
};

enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };

// The size and format of a render target.
struct RenderTextureDescriptor {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depthBufferBits = 0;
    GraphicsFormat graphicsFormat = GraphicsFormat::R8G8B8A8_UNorm;
    int32_t msaaSamples = 1;
};

// What happens to a target's contents when it is bound and when it is left.
enum class RenderBufferLoadAction : int32_t { Load = 0, Clear = 1, DontCare = 2 };
enum class RenderBufferStoreAction : int32_t { Store = 0, Resolve = 1, StoreAndResolve = 2, DontCare = 3 };

enum class CubemapFace : int32_t { Unknown = -1, PositiveX = 0, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

}  // namespace Engine
