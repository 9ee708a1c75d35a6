// "Hidden/Custom/PostProcessing/GaussianBlur", pass 0: a separable blur of 9 taps per
// direction, tap k (-4..4) at k * _BlurWidth / 4 pixels with weight exp(-k^2 / 8), the
// weights normalised: first along x, then along y over that result, each tap linear between
// the two pixels around it, coordinates clamped to the picture. With a whole-pixel step s this
// is out(x, y) = sum_j sum_k w_j w_k src(x + k s, y + j s). A source of another size than the
// destination is first resampled to the destination's size (bilinear).
#include <algorithm>
#include <cmath>
#include <vector>

#include "CoreModule/Scripts/Renderer/PostProcessShaderUtility.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

constexpr int Radius = 4;
constexpr int Taps = 2 * Radius + 1;
// Columns handled together in the vertical pass, so that its reads stay within a few cache lines.
constexpr int32_t Strip = 32;

// Where each tap reads: the whole-pixel offset below it, the fraction towards the next
// pixel, and its weight.
struct Tap {
    int32_t offset;
    float fraction;
    float weight;
};

std::vector<Tap> MakeTaps(float step) {
    std::vector<Tap> taps;
    float total = 0.0f;
    for (int k = -Radius; k <= Radius; ++k) total += std::exp(-static_cast<float>(k * k) / 8.0f);
    for (int k = -Radius; k <= Radius; ++k) {
        const float p = static_cast<float>(k) * step;
        const float below = std::floor(p);
        taps.push_back({static_cast<int32_t>(below), p - below, std::exp(-static_cast<float>(k * k) / 8.0f) / total});
    }
    return taps;
}

inline int32_t ClampIndex(int32_t i, int32_t size) { return i < 0 ? 0 : (i >= size ? size - 1 : i); }

// One output along a line of pixels reached through at(index).
template <class At>
Engine::Color Blur(const std::vector<Tap>& taps, int32_t i, int32_t size, bool interior, At&& at) {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    for (const Tap& t : taps) {
        int32_t i0 = i + t.offset;
        int32_t i1 = i0 + 1;
        if (!interior) {
            i0 = ClampIndex(i0, size);
            i1 = ClampIndex(i1, size);
        }
        const Engine::Color& p = at(i0);
        const Engine::Color& q = at(i1);
        const float w0 = t.weight * (1.0f - t.fraction);
        const float w1 = t.weight * t.fraction;
        r += p.r * w0 + q.r * w1;
        g += p.g * w0 + q.g * w1;
        b += p.b * w0 + q.b * w1;
        a += p.a * w0 + q.a * w1;
    }
    return {r, g, b, a};
}

void GaussianBlur(const Engine::PixelProgramContext& c) {
    static const int32_t widthId = Engine::Shader::PropertyToID("_BlurWidth");
    const std::vector<Tap> taps = MakeTaps(c.material.GetFloat(widthId) / 4.0f);
    const int32_t width = c.destination.Width();
    const int32_t height = c.destination.Height();
    if (width == 0 || height == 0) return;
    const int32_t low = taps.front().offset;
    const int32_t high = taps.back().offset + 1;

    const Engine::FrameBuffer* source = &c.source;
    Engine::FrameBuffer resized;
    if (source->Width() != width || source->Height() != height) {
        resized.Resize(width, height);
        resized.CopyFrom(*source);
        source = &resized;
    }

    // Along x, into the destination.
    for (int32_t y = 0; y < height; ++y) {
        const Engine::Color* in = source->Row(y);
        Engine::Color* out = c.destination.Row(y);
        for (int32_t x = 0; x < width; ++x) {
            const bool interior = x + low >= 0 && x + high < width;
            out[x] = Blur(taps, x, width, interior, [in](int32_t i) -> const Engine::Color& { return in[i]; });
        }
    }

    // Along y, a strip of columns at a time over a copy of the strip.
    std::vector<Engine::Color> strip(static_cast<std::size_t>(height) * Strip);
    for (int32_t x0 = 0; x0 < width; x0 += Strip) {
        const int32_t columns = std::min(Strip, width - x0);
        for (int32_t y = 0; y < height; ++y) {
            const Engine::Color* row = c.destination.Row(y) + x0;
            std::copy(row, row + columns, strip.begin() + static_cast<std::ptrdiff_t>(y) * Strip);
        }
        for (int32_t y = 0; y < height; ++y) {
            const bool interior = y + low >= 0 && y + high < height;
            Engine::Color* out = c.destination.Row(y) + x0;
            for (int32_t column = 0; column < columns; ++column) {
                const Engine::Color* base = strip.data() + column;
                out[column] = Blur(taps, y, height, interior,
                                   [base](int32_t i) -> const Engine::Color& { return base[static_cast<std::ptrdiff_t>(i) * Strip]; });
            }
        }
    }
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/GaussianBlur", 1, &GaussianBlur);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
