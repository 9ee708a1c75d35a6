#pragma once

#include <cmath>
#include <cstdint>

#include "Engine/Math/Color.h"
#include "Engine/Render/FrameBuffer.h"

namespace OrvantaGames::Core::PostProcessing::detail {

// Runs f(x, y, u, v) for every pixel of the destination, (u, v) being the pixel's centre in
// texture coordinates, and stores what it gives. Pixels are visited in square tiles, so that
// the samples of neighbouring pixels (turned, zoomed or pulled towards a point) stay close
// together in memory.
template <class F>
void ForEachPixel(Engine::FrameBuffer& destination, F&& f) {
    constexpr int32_t Tile = 64;
    const int32_t width = destination.Width();
    const int32_t height = destination.Height();
    const float du = 1.0f / static_cast<float>(width);
    const float dv = 1.0f / static_cast<float>(height);
    for (int32_t ty = 0; ty < height; ty += Tile) {
        const int32_t yEnd = ty + Tile < height ? ty + Tile : height;
        for (int32_t tx = 0; tx < width; tx += Tile) {
            const int32_t xEnd = tx + Tile < width ? tx + Tile : width;
            for (int32_t y = ty; y < yEnd; ++y) {
                Engine::Color* row = destination.Row(y);
                const float v = (static_cast<float>(y) + 0.5f) * dv;
                for (int32_t x = tx; x < xEnd; ++x) row[x] = f(x, y, (static_cast<float>(x) + 0.5f) * du, v);
            }
        }
    }
}

// The source under a destination pixel's centre: the pixel itself when the sizes agree.
inline Engine::Color SourceAt(const Engine::FrameBuffer& source, const Engine::FrameBuffer& destination, int32_t x,
                              int32_t y, float u, float v) {
    if (source.Width() == destination.Width() && source.Height() == destination.Height()) return source.Row(y)[x];
    return source.SampleBilinear(u, v);
}

// a + (b - a) * t on every channel.
inline Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace OrvantaGames::Core::PostProcessing::detail
