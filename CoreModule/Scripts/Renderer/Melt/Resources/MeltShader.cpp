// "Hidden/Custom/PostProcessing/Melt": with n = _SampleCount (at least 1) and d = uv - 0.5,
// the mean over i = 1..n of S(0.5 + R(_Radian * t) d / (1 + (_ScaleRate - 1) t)), t = i / n,
// R turning counter-clockwise; mixed over the picture by _Intensity.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CoreModule/Scripts/Renderer/PostProcessShaderUtility.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

void Melt(const Engine::PixelProgramContext& c) {
    static const int32_t radianId = Engine::Shader::PropertyToID("_Radian");
    static const int32_t scaleId = Engine::Shader::PropertyToID("_ScaleRate");
    static const int32_t intensityId = Engine::Shader::PropertyToID("_Intensity");
    static const int32_t countId = Engine::Shader::PropertyToID("_SampleCount");
    const float radian = c.material.GetFloat(radianId);
    const float scale = c.material.GetFloat(scaleId);
    const float intensity = c.material.GetFloat(intensityId);
    // The float is truncated, so 2.9 gives 2 samples. The floor of 1 keeps both divisions by count
    // defined and guarantees that steps is not empty.
    const int count = std::max(1, static_cast<int>(c.material.GetFloat(countId)));

    // Per sample: the turn and shrink, as a 2 x 2 matrix.
    struct Step {
        float a, b, cc, d;
    };
    // Built once per draw; the worker threads then share it read-only through the lambda's
    // reference capture.
    std::vector<Step> steps;
    for (int i = 1; i <= count; ++i) {
        // With 4 samples t runs 0.25, 0.5, 0.75, 1, so the last sample takes the full turn and
        // scale; a single sample has t = 1.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float angle = radian * t;
        // With scale 3 and t = 0.5 this is 0.5: the sample point lies half as far from the centre
        // as the pixel does.
        const float shrink = 1.0f / (1.0f + (scale - 1.0f) * t);
        steps.push_back({std::cos(angle) * shrink, -std::sin(angle) * shrink, std::sin(angle) * shrink,
                         std::cos(angle) * shrink});
    }
    const float inverseCount = 1.0f / static_cast<float>(count);

    using Engine::detail::Float4;
    detail::ForEachSpan(c.destination, [&](int32_t x, int32_t y, int32_t n, const float* u, float v, Engine::Color* out) {
        constexpr int32_t Span = Engine::detail::SpanPixels;
        constexpr int32_t Group = Engine::detail::MaxSumSamples;
        constexpr int32_t Stride = Span + 8;
        alignas(32) float su[Group * Stride];
        alignas(32) float sv[Group * Stride];
        Float4 sum[Span];
        // Rounded up to whole groups of 8, so 9 pixels compute 16 coordinates. Reading u that far
        // is in bounds because ForEachSpan, at its default tile of 16, fills 20 values.
        const int32_t lanes = (n + 7) & ~7;
        const float dy = v - 0.5f;
        const Float4 half = Engine::detail::Splat(0.5f);
        // Up to a group of samples per pixel in one go, the groups added together.
        for (std::size_t first = 0; first < steps.size(); first += Group) {
            const int32_t taken = static_cast<int32_t>(std::min<std::size_t>(Group, steps.size() - first));
            for (int32_t g = 0; g < taken; ++g) {
                const Step& s = steps[first + static_cast<std::size_t>(g)];
                // The row's share of the matrix product is constant along the span, so it is
                // worked out once per sample, outside the pixel loop.
                const Float4 bdy = Engine::detail::Splat(s.b * dy);
                const Float4 ddy = Engine::detail::Splat(s.d * dy);
                float* ug = su + g * Stride;
                float* vg = sv + g * Stride;
                for (int32_t j = 0; j < lanes; j += 4) {
                    const Float4 dx = detail::Load4(u + j) - half;
                    detail::Store4(ug + j, half + dx * s.a + bdy);
                    detail::Store4(vg + j, half + dx * s.cc + ddy);
                }
            }
            // sum starts uninitialised, so the flag is false for the first group and true for
            // later ones, which add to it.
            Engine::detail::SumBilinear(c.source, su, sv, Stride, taken, n, sum, first > 0);
        }
        Float4 picture[Span];
        detail::SourceSpan(c.source, c.destination, x, y, n, u, v, picture);
        for (int32_t j = 0; j < n; ++j) {
            // The sum becomes a mean before mixing; intensity 0.25 keeps three quarters of the
            // picture, alpha included.
            detail::StoreOnce(out[j], detail::Mix(picture[j], sum[j] * inverseCount, intensity));
        }
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/Melt", 1, &Melt);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
