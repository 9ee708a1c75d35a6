#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Render/FrameBuffer.h"

namespace Engine {

// PNG encoding of frame buffers, so that a frame can be looked at outside the engine.
// Pixels are written as 8-bit RGBA, each channel clamped to [0, 1] and rounded; the top
// row of the picture (the buffer's last row) comes first in the file.
class PngWriter {
public:
    static std::vector<uint8_t> Encode(const FrameBuffer& picture);
    // Writes the file, creating its folder; throws IOException when it cannot.
    static void Write(const FrameBuffer& picture, const std::filesystem::path& path);
};

}  // namespace Engine
