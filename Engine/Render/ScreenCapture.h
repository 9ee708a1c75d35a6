#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Render/Texture.h"

namespace Engine {

// Reading back the rendered frame. The screen is the picture that the render pipeline drew
// last (RenderPipeline::Frame); when the pipeline is not attached to the loop one frame is
// drawn first, so that a capture outside the player still sees the scene.
class ScreenCapture {
public:
    ScreenCapture() = delete;

    // Copies the screen's pixels of source (pixels from the bottom-left corner; the corners are
    // truncated to whole pixels) into the texture with the rectangle's corner at (destX, destY).
    // Pixels outside the screen or the texture are left out. The copied pixels are opaque.
    static void ReadPixels(Texture& texture, Rect source, int32_t destX, int32_t destY);
    // The texture as a PNG file's bytes, opaque (8-bit RGBA with alpha 255; the top row first).
    static std::vector<uint8_t> EncodeToPng(const Texture& texture);
};

}  // namespace Engine
