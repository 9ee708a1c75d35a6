// "Hidden/Custom/PostProcessing/Swirl Distortion": with d = (uv - 0.5) * _BaseScale and
// r = |d|, the ring q = floor(min(2 r, 1) * _SplitCount) / _SplitCount and the angle
// a = _BaseRotation + _DistortionPower * pi * (1 - q); the sample S(0.5 + R(a) d), R turning
// counter-clockwise, mixed over the picture by _BlendRate.
#include <algorithm>
#include <cmath>

#include "CoreModule/Scripts/Renderer/PostProcessShaderUtility.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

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

    detail::ForEachPixel(c.destination, [&](int32_t x, int32_t y, float u, float v) {
        const float dx = (u - 0.5f) * scale;
        const float dy = (v - 0.5f) * scale;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float ring = std::floor(std::min(2.0f * r, 1.0f) * split) / split;
        const float a = rotation + power * Engine::Mathf::PI * (1.0f - ring);
        const float cs = std::cos(a);
        const float sn = std::sin(a);
        const Engine::Color swirled = c.source.SampleBilinear(0.5f + cs * dx - sn * dy, 0.5f + sn * dx + cs * dy);
        return detail::Mix(detail::SourceAt(c.source, c.destination, x, y, u, v), swirled, blend);
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/Swirl Distortion", 1,
                                                    &SwirlDistortion);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
