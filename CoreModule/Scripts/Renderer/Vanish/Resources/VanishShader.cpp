// "Hidden/Custom/PostProcessing/Vanish": the picture zoomed about its centre,
// s = S(0.5 + (uv - 0.5) / _ScaleRate), its colour moved towards _FadeColor.rgb by
// _FadeColor.a * (_ScaleRate - 1) / 2; the alpha is the zoomed sample's.
#include "CoreModule/Scripts/Renderer/PostProcessShaderUtility.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

void Vanish(const Engine::PixelProgramContext& c) {
    static const int32_t scaleId = Engine::Shader::PropertyToID("_ScaleRate");
    static const int32_t colorId = Engine::Shader::PropertyToID("_FadeColor");
    const float scale = c.material.GetFloat(scaleId);
    const Engine::Color fade = c.material.GetColor(colorId);
    const float inverse = scale != 0.0f ? 1.0f / scale : 0.0f;
    const float t = fade.a * (scale - 1.0f) * 0.5f;

    using Engine::detail::Float4;
    const Float4 fadeColor = Engine::detail::Load(fade);
    // A zoom about the centre: the samples of a row stay on a few rows of the source.
    detail::ForEachSpan<16, detail::RowTile>(c.destination, [&](int32_t, int32_t, int32_t n, const float* u, float v,
                                                                Engine::Color* out) {
        constexpr int32_t Span = Engine::detail::SpanPixels;
        alignas(32) float su[Span + 8];
        alignas(32) float sv[Span + 8];
        const int32_t lanes = (n + 7) & ~7;
        const Float4 half = Engine::detail::Splat(0.5f);
        const Float4 svi = Engine::detail::Splat(0.5f + (v - 0.5f) * inverse);
        for (int32_t j = 0; j < lanes; j += 4) {
            detail::Store4(su + j, half + (detail::Load4(u + j) - half) * inverse);
            detail::Store4(sv + j, svi);
        }
        Float4 s[Span];
        Engine::detail::SampleBilinearSpan(c.source, su, sv, n, s);
        for (int32_t j = 0; j < n; ++j) {
            Float4 o = s[j] + (fadeColor - s[j]) * t;
            o[3] = s[j][3];
            detail::StoreOnce(out[j], o);
        }
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/Vanish", 1, &Vanish);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
