// "Hidden/Custom/PostProcessing/Sepia": the sepia tone of the pixel,
// (0.393 r + 0.769 g + 0.189 b, 0.349 r + 0.686 g + 0.168 b, 0.272 r + 0.534 g + 0.131 b),
// each channel capped at 1, mixed over its colour by _Strength; the alpha is kept.
#include <algorithm>

#include "CoreModule/Scripts/Renderer/PostProcessShaderUtility.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

void Sepia(const Engine::PixelProgramContext& c) {
    static const int32_t strengthId = Engine::Shader::PropertyToID("_Strength");
    const float strength = c.material.GetFloat(strengthId);
    detail::ForEachPixel(c.destination, [&](int32_t x, int32_t y, float u, float v) {
        const Engine::Color p = detail::SourceAt(c.source, c.destination, x, y, u, v);
        const float r = std::min(1.0f, 0.393f * p.r + 0.769f * p.g + 0.189f * p.b);
        const float g = std::min(1.0f, 0.349f * p.r + 0.686f * p.g + 0.168f * p.b);
        const float b = std::min(1.0f, 0.272f * p.r + 0.534f * p.g + 0.131f * p.b);
        return Engine::Color(p.r + (r - p.r) * strength, p.g + (g - p.g) * strength, p.b + (b - p.b) * strength, p.a);
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/Sepia", 1, &Sepia);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
