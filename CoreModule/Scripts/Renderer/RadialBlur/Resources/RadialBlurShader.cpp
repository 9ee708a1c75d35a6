// "Hidden/Custom/PostProcessing/RadialBlur": with gaze point c = (_GazePositionX,
// _GazePositionY) and d = uv - c, the mean of 8 samples S(c + d * k_i),
// k_i = 1 + _BlurOffset - _BlurWidth * i / 7 (i = 0..7), mixed over the picture by
// _BlurStrength. S is the bilinear, edge-clamped sample of the source.
#include <cstddef>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ORVANTA_RADIAL_AVX2 1
#endif

#include "CoreModule/Scripts/Renderer/PostProcessShaderUtility.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

constexpr int Samples = 8;

#ifdef ORVANTA_RADIAL_AVX2
// The blur on processors with AVX2 and FMA. A sample of a row of the picture lies on one row
// of the source for the whole row (its two rows and their weights are the row's), and where
// it falls along that row depends on the column only. So a tile of Tile columns works out its
// columns' pixel pairs and weights once for all its rows; a pixel then takes three loads and
// three fused products a sample. A sample before the first pair of pixels of a row or column
// (or past the last) moves onto the pair at the edge with all its weight on the edge pixel,
// which clamp-to-edge reads; pictures of at least 2 x 2 pixels take this path.
constexpr int32_t Tile = 64;
constexpr int32_t Band = 16;

bool UseRows(const Engine::FrameBuffer& source) {
    static const bool fma = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return fma && source.Width() >= 2 && source.Height() >= 2 &&
           static_cast<int64_t>(source.Width()) * source.Height() <= (int64_t(1) << 26);
}

// Where a sample falls along one axis of the source: the first pixel of its pair and the
// weight of the second, moved onto the edge pair outside it.
inline void PairAt(float f, int32_t size, int32_t& first, float& t) {
    f = f > -1.0e6f ? (f < 1.0e6f ? f : 1.0e6f) : -1.0e6f;
    const int32_t i = static_cast<int32_t>(f);
    first = i - (f < static_cast<float>(i) ? 1 : 0);
    t = f - static_cast<float>(first);
    if (first < 0) first = 0, t = 0.0f;
    if (first > size - 2) first = size - 2, t = 1.0f;
}

// Bands [first, last) of Band rows of the destination.
[[gnu::target("avx2,fma")]] void RadialBands(const Engine::PixelProgramContext& c, const float (&k)[Samples], float cx,
                                             float cy, float strength, int32_t first, int32_t last) {
    const Engine::FrameBuffer& source = c.source;
    Engine::FrameBuffer& destination = c.destination;
    const int32_t width = destination.Width();
    const int32_t height = destination.Height();
    const int32_t sourceWidth = source.Width();
    const int32_t sourceHeight = source.Height();
    const bool sameSize = sourceWidth == width && sourceHeight == height;
    const char* base = reinterpret_cast<const char*>(source.Data());
    const std::ptrdiff_t rowBytes =
        static_cast<std::ptrdiff_t>(sourceWidth) * static_cast<std::ptrdiff_t>(sizeof(Engine::Color));
    const __m128 mean = _mm_set1_ps(1.0f / Samples);
    const __m128 mix = _mm_set1_ps(strength);
    {
        // Per sample and column of the tile: the byte offset of its pair in a row, and the
        // weights (1 - t, 1 - t, 1 - t, 1 - t, t, t, t, t) of the pair's two pixels.
        alignas(32) int32_t offsets[Samples][Tile];
        alignas(32) float across[Samples][Tile][8];
        for (int32_t band = first; band < last; ++band) {
            const int32_t y0 = band * Band;
            const int32_t y1 = y0 + Band < height ? y0 + Band : height;
            for (int32_t x0 = 0; x0 < width; x0 += Tile) {
                const int32_t n = x0 + Tile < width ? Tile : width - x0;
                for (int32_t s = 0; s < Samples; ++s) {
                    for (int32_t j = 0; j < n; ++j) {
                        const float u = (static_cast<float>(x0 + j) + 0.5f) / static_cast<float>(width);
                        int32_t px;
                        float t;
                        PairAt((cx + (u - cx) * k[s]) * static_cast<float>(sourceWidth) - 0.5f, sourceWidth, px, t);
                        offsets[s][j] = px * static_cast<int32_t>(sizeof(Engine::Color));
                        _mm256_store_ps(across[s][j], _mm256_set_m128(_mm_set1_ps(t), _mm_set1_ps(1.0f - t)));
                    }
                }
                for (int32_t y = y0; y < y1; ++y) {
                    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
                    const char* rows[Samples];
                    __m256 down[Samples], up[Samples];
                    for (int32_t s = 0; s < Samples; ++s) {
                        int32_t py;
                        float t;
                        PairAt((cy + (v - cy) * k[s]) * static_cast<float>(sourceHeight) - 0.5f, sourceHeight, py, t);
                        rows[s] = base + static_cast<std::ptrdiff_t>(py) * rowBytes;
                        down[s] = _mm256_set1_ps(1.0f - t);
                        up[s] = _mm256_set1_ps(t);
                    }
                    Engine::Color* out = destination.Row(y) + x0;
                    for (int32_t j = 0; j < n; ++j) {
                        __m256 even = _mm256_setzero_ps(), odd = _mm256_setzero_ps();
#pragma GCC unroll 4
                        for (int32_t s = 0; s < Samples; s += 2) {
                            const char* p = rows[s] + offsets[s][j];
                            const char* q = rows[s + 1] + offsets[s + 1][j];
                            const __m256 a = _mm256_fmadd_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(p + rowBytes)), up[s],
                                                             _mm256_mul_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(p)), down[s]));
                            const __m256 b = _mm256_fmadd_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(q + rowBytes)), up[s + 1],
                                                             _mm256_mul_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(q)), down[s + 1]));
                            even = _mm256_fmadd_ps(a, _mm256_load_ps(across[s][j]), even);
                            odd = _mm256_fmadd_ps(b, _mm256_load_ps(across[s + 1][j]), odd);
                        }
                        const __m256 sum = _mm256_add_ps(even, odd);
                        const __m128 blurred =
                            _mm_mul_ps(_mm_add_ps(_mm256_castps256_ps128(sum), _mm256_extractf128_ps(sum, 1)), mean);
                        __m128 picture;
                        if (sameSize) {
                            picture = _mm_loadu_ps(reinterpret_cast<const float*>(source.Row(y) + x0 + j));
                        } else {
                            const float u = (static_cast<float>(x0 + j) + 0.5f) / static_cast<float>(width);
                            picture = source.SampleBilinear4(u, v);
                        }
                        detail::StoreOnce(out[j], _mm_add_ps(picture, _mm_mul_ps(_mm_sub_ps(blurred, picture), mix)));
                    }
                }
            }
        }
        detail::EndStoresOnce();
    }
}

void RadialRows(const Engine::PixelProgramContext& c, const float (&k)[Samples], float cx, float cy, float strength) {
    const int32_t bands = (c.destination.Height() + Band - 1) / Band;
    Engine::RenderWorkers::For(bands, 1, [&](int32_t first, int32_t last) { RadialBands(c, k, cx, cy, strength, first, last); });
}
#endif

void RadialBlur(const Engine::PixelProgramContext& c) {
    static const int32_t gazeX = Engine::Shader::PropertyToID("_GazePositionX");
    static const int32_t gazeY = Engine::Shader::PropertyToID("_GazePositionY");
    static const int32_t strengthId = Engine::Shader::PropertyToID("_BlurStrength");
    static const int32_t widthId = Engine::Shader::PropertyToID("_BlurWidth");
    static const int32_t offsetId = Engine::Shader::PropertyToID("_BlurOffset");
    const float cx = c.material.GetFloat(gazeX);
    const float cy = c.material.GetFloat(gazeY);
    const float strength = c.material.GetFloat(strengthId);
    const float width = c.material.GetFloat(widthId);
    const float offset = c.material.GetFloat(offsetId);
    float k[Samples];
    for (int i = 0; i < Samples; ++i) k[i] = 1.0f + offset - width * static_cast<float>(i) / (Samples - 1);
#ifdef ORVANTA_RADIAL_AVX2
    if (UseRows(c.source)) {
        if (c.destination.Width() > 0 && c.destination.Height() > 0) RadialRows(c, k, cx, cy, strength);
        return;
    }
#endif

    using Engine::detail::Float4;
    // The samples of a row stay on a few rows of the source: whole spans, row by row.
    detail::ForEachSpan<16, detail::RowTile>(c.destination, [&](int32_t x, int32_t y, int32_t n, const float* u, float v,
                                                                Engine::Color* out) {
        constexpr int32_t Span = Engine::detail::SpanPixels;
        constexpr int32_t Stride = Span + 8;
        alignas(32) float su[Samples * Stride];
        alignas(32) float sv[Samples * Stride];
        const int32_t lanes = (n + 7) & ~7;
        const float dy = v - cy;
        const Float4 centre = Engine::detail::Splat(cx);
        for (int i = 0; i < Samples; ++i) {
            const Float4 svi = Engine::detail::Splat(cy + dy * k[i]);
            float* ui = su + i * Stride;
            float* vi = sv + i * Stride;
            for (int32_t j = 0; j < lanes; j += 4) {
                detail::Store4(ui + j, centre + (detail::Load4(u + j) - centre) * k[i]);
                detail::Store4(vi + j, svi);
            }
        }
        Float4 sum[Span];
        Engine::detail::SumBilinear(c.source, su, sv, Stride, Samples, n, sum, false);
        Float4 picture[Span];
        detail::SourceSpan(c.source, c.destination, x, y, n, u, v, picture);
        for (int32_t j = 0; j < n; ++j) {
            detail::StoreOnce(out[j], detail::Mix(picture[j], sum[j] * (1.0f / Samples), strength));
        }
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/RadialBlur", 1, &RadialBlur);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
