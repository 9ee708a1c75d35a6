// "Hidden/Custom/PostProcessing/RadialBlur": with gaze point c = (_GazePositionX,
// _GazePositionY) and d = uv - c, the mean of 8 samples S(c + d * k_i),
// k_i = 1 + _BlurOffset - _BlurWidth * i / 7 (i = 0..7), mixed over the picture by
// _BlurStrength. S is the bilinear, edge-clamped sample of the source.
#include "CoreModule/Scripts/Renderer/PostProcessShaderUtility.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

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
    constexpr int Samples = 8;
    float k[Samples];
    for (int i = 0; i < Samples; ++i) k[i] = 1.0f + offset - width * static_cast<float>(i) / (Samples - 1);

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
