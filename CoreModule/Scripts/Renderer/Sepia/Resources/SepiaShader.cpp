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
    using Engine::detail::Float4;
    // The tone's rows as columns: lane i of r * R + g * G + b * B is channel i of the tone.
    const Float4 R = {0.393f, 0.349f, 0.272f, 0.0f};
    const Float4 G = {0.769f, 0.686f, 0.534f, 0.0f};
    const Float4 B = {0.189f, 0.168f, 0.131f, 0.0f};
    const Float4 one = Engine::detail::Splat(1.0f);
    detail::ForEachSpan<16, detail::RowTile>(c.destination, [&](int32_t x, int32_t y, int32_t n, const float* u, float v,
                                                                Engine::Color* out) {
        Float4 picture[Engine::detail::SpanPixels];
        detail::SourceSpan(c.source, c.destination, x, y, n, u, v, picture);
        for (int32_t j = 0; j < n; ++j) {
            const Float4 p = picture[j];
            Float4 tone = R * p[0] + G * p[1] + B * p[2];
            tone = tone < one ? tone : one;
            Float4 o = p + (tone - p) * strength;
            o[3] = p[3];
            detail::StoreOnce(out[j], o);
        }
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/Sepia", 1, &Sepia);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
