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

    detail::ForEachPixel(c.destination, [&](int32_t x, int32_t y, float u, float v) {
        const float dx = u - cx;
        const float dy = v - cy;
        Engine::Color sum;
        for (int i = 0; i < Samples; ++i) sum = sum + c.source.SampleBilinear(cx + dx * k[i], cy + dy * k[i]);
        const Engine::Color blurred = sum * (1.0f / Samples);
        return detail::Mix(detail::SourceAt(c.source, c.destination, x, y, u, v), blurred, strength);
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/RadialBlur", 1, &RadialBlur);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
