/*
 * Copies pixels one by one on the CPU, from the pipeline's frame into a texture and from a texture
 * into a picture for the PNG encoder. The two functions share no state, so a texture can be
 * encoded whether or not a capture filled it.
 */
#include "Engine/Render/ScreenCapture.h"

#include <algorithm>

#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/PngWriter.h"
#include "Engine/Render/RenderPipeline.h"

namespace Engine {

void ScreenCapture::ReadPixels(Texture& texture, Rect source, int32_t destX, int32_t destY) {
    if (!RenderPipeline::IsAttached()) RenderPipeline::Render();
    const FrameBuffer& screen = RenderPipeline::Frame();
    const int32_t x0 = static_cast<int32_t>(source.x);
    const int32_t y0 = static_cast<int32_t>(source.y);
    // A negative size becomes 0, so the loops do not run and the texture keeps its pixels.
    const int32_t width = std::max(static_cast<int32_t>(source.width), 0);
    const int32_t height = std::max(static_cast<int32_t>(source.height), 0);
    for (int32_t row = 0; row < height; ++row) {
        const int32_t sy = y0 + row;
        const int32_t ty = destY + row;
        if (sy < 0 || sy >= screen.Height() || ty < 0 || ty >= texture.Height()) continue;
        for (int32_t column = 0; column < width; ++column) {
            const int32_t sx = x0 + column;
            const int32_t tx = destX + column;
            // Both ends are tested per pixel: with a screen 100 wide, x0 = 95, width = 10 and
            // destX = 0, columns 0 to 4 are copied and 5 to 9 skipped.
            if (sx < 0 || sx >= screen.Width() || tx < 0 || tx >= texture.Width()) continue;
            Color c = screen.GetPixel(sx, sy);
            c.a = 1.0f;
            texture.SetPixel(tx, ty, c);
        }
    }
}

std::vector<uint8_t> ScreenCapture::EncodeToPng(const Texture& texture) {
    FrameBuffer picture(texture.Width(), texture.Height());
    for (int32_t y = 0; y < texture.Height(); ++y) {
        for (int32_t x = 0; x < texture.Width(); ++x) {
            Color c = texture.GetPixel(x, y);
            c.a = 1.0f;
            picture.SetPixel(x, y, c);
        }
    }
    return PngWriter::Encode(picture);
}

}  // namespace Engine
