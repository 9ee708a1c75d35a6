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

    detail::ForEachPixel(c.destination, [&](int32_t, int32_t, float u, float v) {
        const Engine::Color s = c.source.SampleBilinear(0.5f + (u - 0.5f) * inverse, 0.5f + (v - 0.5f) * inverse);
        return Engine::Color(s.r + (fade.r - s.r) * t, s.g + (fade.g - s.g) * t, s.b + (fade.b - s.b) * t, s.a);
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/Vanish", 1, &Vanish);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
