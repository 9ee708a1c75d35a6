#pragma once

#include <cmath>
#include <cstdint>

#include "Engine/Math/Color.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/RenderWorkers.h"
#include "Engine/Render/Sampling.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace OrvantaGames::Core::PostProcessing::detail {

// Runs f(x, y, n, u, v, out) for every span of up to Tile pixels of a row of the destination:
// the span starts at pixel (x, y) and holds n pixels, u[i] is the texture coordinate of the
// centre of pixel x + i (u holds n rounded up to a multiple of 4 values, the last ones running
// on past the span), v that of the row, and f stores the span's colours in out[0..n). Bands of
// Band rows are spread over the render workers (f is called from several threads at once and
// must only read shared state); within a band, spans are visited tile by tile, Tile pixels
// wide. Square tiles (the default) keep the samples of turned pictures close together in
// memory; tiles of a whole span (RowTile) suit samples that stay near their own row (zooms and
// pulls towards a point), which then walk the source row by row.
inline constexpr int32_t RowTile = Engine::detail::SpanPixels;

// Stores a destination pixel that this pass writes once and only a later pass reads: past the
// caches where the processor can, so that the line is not first read in. A whole frame does
// not stay in the caches between passes anyway. The stores are ordered before the piece of
// ForEachSpan that made them ends.
inline void StoreOnce(Engine::Color& c, Engine::detail::Float4 v) {
#if defined(__SSE2__)
    if ((reinterpret_cast<std::uintptr_t>(&c) & 15) == 0) {
        _mm_stream_ps(reinterpret_cast<float*>(&c), v);
        return;
    }
#endif
    Engine::detail::Store(c, v);
}

// Makes the stores of StoreOnce visible before what follows.
inline void EndStoresOnce() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

template <int32_t Band = 16, int32_t Tile = 16, class F>
void ForEachSpan(Engine::FrameBuffer& destination, F&& f) {
    const int32_t width = destination.Width();
    const int32_t height = destination.Height();
    if (width == 0 || height == 0) return;
    const float du = 1.0f / static_cast<float>(width);
    const float dv = 1.0f / static_cast<float>(height);
    const int32_t bands = (height + Band - 1) / Band;
    Engine::RenderWorkers::For(bands, width * Band >= 4096 ? 1 : bands, [&](int32_t first, int32_t last) {
        alignas(16) float u[Tile + 4];
        for (int32_t ty = first * Band; ty < last * Band && ty < height; ty += Band) {
            const int32_t yEnd = ty + Band < height ? ty + Band : height;
            for (int32_t tx = 0; tx < width; tx += Tile) {
                const int32_t n = tx + Tile < width ? Tile : width - tx;
                for (int32_t i = 0; i < Tile + 4; ++i) u[i] = (static_cast<float>(tx + i) + 0.5f) * du;
                for (int32_t y = ty; y < yEnd; ++y) {
                    f(tx, y, n, static_cast<const float*>(u), (static_cast<float>(y) + 0.5f) * dv,
                      destination.Row(y) + tx);
                }
            }
        }
        EndStoresOnce();
    });
}

// Runs f(x, y, u, v) for every pixel of the destination, (u, v) being the pixel's centre in
// texture coordinates, and stores what it gives; spread as ForEachSpan.
template <class F>
void ForEachPixel(Engine::FrameBuffer& destination, F&& f) {
    ForEachSpan(destination, [&](int32_t x, int32_t y, int32_t n, const float* u, float v, Engine::Color* out) {
        for (int32_t i = 0; i < n; ++i) out[i] = f(x + i, y, u[i], v);
    });
}

// The span of the source under a span of the destination (see ForEachSpan), as lanes: the
// pixels themselves when the sizes agree, bilinear samples otherwise.
inline void SourceSpan(const Engine::FrameBuffer& source, const Engine::FrameBuffer& destination, int32_t x,
                       int32_t y, int32_t n, const float* u, float v, Engine::detail::Float4* out) {
    if (source.Width() == destination.Width() && source.Height() == destination.Height()) {
        const Engine::Color* in = source.Row(y) + x;
        for (int32_t i = 0; i < n; ++i) out[i] = Engine::detail::Load(in[i]);
        return;
    }
    alignas(16) float vs[Engine::detail::SpanPixels + 4];
    for (float& f : vs) f = v;
    Engine::detail::SampleBilinearSpan(source, u, vs, n, out);
}

// The source under a destination pixel's centre: the pixel itself when the sizes agree.
inline Engine::Color SourceAt(const Engine::FrameBuffer& source, const Engine::FrameBuffer& destination, int32_t x,
                              int32_t y, float u, float v) {
    if (source.Width() == destination.Width() && source.Height() == destination.Height()) return source.Row(y)[x];
    return source.SampleBilinear(u, v);
}

// Four floats from p and to p (no alignment needed).
inline Engine::detail::Float4 Load4(const float* p) {
    Engine::detail::Float4 v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}
inline void Store4(float* p, Engine::detail::Float4 v) { __builtin_memcpy(p, &v, sizeof v); }

// a + (b - a) * t on every lane.
inline Engine::detail::Float4 Mix(Engine::detail::Float4 a, Engine::detail::Float4 b, float t) {
    return a + (b - a) * t;
}

// a + (b - a) * t on every channel.
inline Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace OrvantaGames::Core::PostProcessing::detail
