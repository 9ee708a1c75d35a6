// "Hidden/Custom/PostProcessing/Swirl Distortion": with d = (uv - 0.5) * _BaseScale and
// r = |d|, the ring q = floor(min(2 r, 1) * _SplitCount) / _SplitCount and the angle
// a = _BaseRotation + _DistortionPower * pi * (1 - q); the sample S(0.5 + R(a) d), R turning
// counter-clockwise, mixed over the picture by _BlendRate.
#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "CoreModule/Scripts/Renderer/PostProcessShaderUtility.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVANTA_SWIRL_AVX2 1
bool UseAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// The sample positions of eight pixels (u at u[0..8), of one row at dy) when every one of them
// lies in a ring of the table: the steps of the four-lane path below, eight lanes at a time, in
// the same order and so with the same bits. False, storing nothing, otherwise.
[[gnu::target("avx2")]] bool EightPositions(const float* u, float dy, float scale, float split, const float* cosines,
                                            const float* sines, float* su, float* sv) {
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 splits = _mm256_set1_ps(split);
    const __m256 dyv = _mm256_set1_ps(dy);
    const __m256 dx = _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(u), half), _mm256_set1_ps(scale));
    __m256 twice = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_set1_ps(dy * dy));
    twice = _mm256_mul_ps(_mm256_sqrt_ps(twice), _mm256_set1_ps(2.0f));
    const __m256 reach = _mm256_mul_ps(_mm256_min_ps(one, twice), splits);
    const __m256 inRange = _mm256_and_ps(_mm256_cmp_ps(reach, _mm256_setzero_ps(), _CMP_GE_OQ),
                                         _mm256_cmp_ps(reach, splits, _CMP_LE_OQ));
    if (_mm256_movemask_ps(inRange) != 0xFF) return false;
    const __m256i ring = _mm256_cvttps_epi32(reach);
    const __m256 cs = _mm256_i32gather_ps(cosines, ring, 4);
    const __m256 sn = _mm256_i32gather_ps(sines, ring, 4);
    _mm256_storeu_ps(su, _mm256_sub_ps(_mm256_add_ps(half, _mm256_mul_ps(cs, dx)), _mm256_mul_ps(sn, dyv)));
    _mm256_storeu_ps(sv, _mm256_add_ps(_mm256_add_ps(half, _mm256_mul_ps(sn, dx)), _mm256_mul_ps(cs, dyv)));
    return true;
}
#endif

void SwirlDistortion(const Engine::PixelProgramContext& c) {
    static const int32_t rotationId = Engine::Shader::PropertyToID("_BaseRotation");
    static const int32_t scaleId = Engine::Shader::PropertyToID("_BaseScale");
    static const int32_t powerId = Engine::Shader::PropertyToID("_DistortionPower");
    static const int32_t blendId = Engine::Shader::PropertyToID("_BlendRate");
    static const int32_t splitId = Engine::Shader::PropertyToID("_SplitCount");
    const float rotation = c.material.GetFloat(rotationId);
    const float scale = c.material.GetFloat(scaleId);
    const float power = c.material.GetFloat(powerId);
    const float blend = c.material.GetFloat(blendId);
    const float split = static_cast<float>(std::max(1, c.material.GetInt(splitId)));

    // The angle depends on the ring only: its cosine and sine once per ring, k = 0..split.
    const int32_t rings = static_cast<int32_t>(split);
    const bool tabled = rings <= 4096;
    std::vector<float> cosines, sines;
    if (tabled) {
        for (int32_t k = 0; k <= rings; ++k) {
            const float ring = static_cast<float>(k) / split;
            const float a = rotation + power * Engine::Mathf::PI * (1.0f - ring);
            cosines.push_back(std::cos(a));
            sines.push_back(std::sin(a));
        }
    }

    using Engine::detail::Float4;
    using Int4 = int32_t __attribute__((vector_size(16)));
    // One pixel's sample position, as the formula above gives it.
    auto position = [&](float dx, float dy, float& su, float& sv) {
        const float r = std::sqrt(dx * dx + dy * dy);
        const float reach = std::min(2.0f * r, 1.0f) * split;
        // floor without a library call where the value is a plain non-negative one.
        const float steps = reach >= 0.0f && reach < 16777216.0f ? static_cast<float>(static_cast<int32_t>(reach))
                                                                 : std::floor(reach);
        float cs, sn;
        if (tabled && steps >= 0.0f && steps <= split) {
            const auto k = static_cast<std::size_t>(steps);
            cs = cosines[k];
            sn = sines[k];
        } else {
            const float a = rotation + power * Engine::Mathf::PI * (1.0f - steps / split);
            cs = std::cos(a);
            sn = std::sin(a);
        }
        su = 0.5f + cs * dx - sn * dy;
        sv = 0.5f + sn * dx + cs * dy;
    };
    detail::ForEachSpan(c.destination, [&](int32_t x, int32_t y, int32_t n, const float* u, float v, Engine::Color* out) {
        constexpr int32_t Span = Engine::detail::SpanPixels;
        alignas(32) float su[Span + 8];
        alignas(32) float sv[Span + 8];
        const int32_t lanes = (n + 7) & ~7;
        const float dy = (v - 0.5f) * scale;
        const Float4 half = Engine::detail::Splat(0.5f);
        const Float4 one = Engine::detail::Splat(1.0f);
        const Float4 dy2 = Engine::detail::Splat(dy * dy);
        const Float4 dyv = Engine::detail::Splat(dy);
        // Four pixels at a time while every one of them is in a ring of the table, the
        // steps of the formula lane by lane; pixel by pixel otherwise.
        for (int32_t j = 0; j < lanes; j += 4) {
#ifdef ORVANTA_SWIRL_AVX2
            if (tabled && j % 8 == 0 && UseAvx2() &&
                EightPositions(u + j, dy, scale, split, cosines.data(), sines.data(), su + j, sv + j)) {
                j += 4;
                continue;
            }
#endif
            const Float4 dx = (detail::Load4(u + j) - half) * scale;
            Float4 twice = dx * dx + dy2;
#if defined(__SSE2__)
            twice = _mm_sqrt_ps(twice);
#else
            for (int k = 0; k < 4; ++k) twice[k] = std::sqrt(twice[k]);
#endif
            twice = twice * 2.0f;
            const Float4 reach = (one < twice ? one : twice) * split;
            const Int4 inRange = (reach >= 0.0f) & (reach <= split);
            if (!tabled || (inRange[0] & inRange[1] & inRange[2] & inRange[3]) == 0) {
                for (int32_t k = 0; k < 4; ++k) position(dx[k], dy, su[j + k], sv[j + k]);
                continue;
            }
            const Int4 ring = __builtin_convertvector(reach, Int4);
            const Float4 cs = {cosines[ring[0]], cosines[ring[1]], cosines[ring[2]], cosines[ring[3]]};
            const Float4 sn = {sines[ring[0]], sines[ring[1]], sines[ring[2]], sines[ring[3]]};
            detail::Store4(su + j, half + cs * dx - sn * dyv);
            detail::Store4(sv + j, half + sn * dx + cs * dyv);
        }
        Float4 swirled[Span];
        Engine::detail::SumBilinear(c.source, su, sv, 0, 1, n, swirled, false);
        Float4 picture[Span];
        detail::SourceSpan(c.source, c.destination, x, y, n, u, v, picture);
        for (int32_t j = 0; j < n; ++j) detail::StoreOnce(out[j], detail::Mix(picture[j], swirled[j], blend));
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/Swirl Distortion", 1,
                                                    &SwirlDistortion);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
