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
#include "Engine/Render/RenderWorkers.h"
#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::PostProcessing {
namespace {

constexpr int Radius = 4;
constexpr int Taps = 2 * Radius + 1;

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

// A tap as the inner loops take it: the weights of the pixel below and the one after it.
struct Weights {
    int32_t offset;
    float w0;
    float w1;
};

// One output along a line of pixels, pixel i at line[i * stride]. With whole-pixel steps every
// tap falls on one pixel (w1 is 0 throughout), and the pixel after it is not read.
template <bool Whole>
inline Engine::detail::Float4 Blur(const Weights* taps, const Engine::Color* line, std::ptrdiff_t stride, int32_t i,
                                   int32_t size, bool interior) {
    using Engine::detail::Load;
    Engine::detail::Float4 sum{};
    for (int k = 0; k < Taps; ++k) {
        const Weights& t = taps[k];
        int32_t i0 = i + t.offset;
        int32_t i1 = i0 + 1;
        if (!interior) {
            i0 = ClampIndex(i0, size);
            i1 = ClampIndex(i1, size);
        }
        if constexpr (Whole) sum = sum + Load(line[i0 * stride]) * t.w0;
        else sum = sum + (Load(line[i0 * stride]) * t.w0 + Load(line[i1 * stride]) * t.w1);
    }
    return sum;
}

// Outputs [i, i + 4) of a line whose taps all fall inside it, worked together so that the
// four sums do not wait on one another; each is summed in tap order, as Blur does.
template <bool Whole>
inline void BlurFour(const Weights* taps, const Engine::Color* line, std::ptrdiff_t stride, int32_t i,
                     std::ptrdiff_t step, Engine::detail::Float4* out) {
    using Engine::detail::Load;
    Engine::detail::Float4 s0{}, s1{}, s2{}, s3{};
    for (int k = 0; k < Taps; ++k) {
        const Weights& t = taps[k];
        const Engine::Color* p = line + (i + t.offset) * stride;
        if constexpr (Whole) {
            s0 = s0 + Load(p[0]) * t.w0;
            s1 = s1 + Load(p[step]) * t.w0;
            s2 = s2 + Load(p[2 * step]) * t.w0;
            s3 = s3 + Load(p[3 * step]) * t.w0;
        } else {
            const Engine::Color* q = p + stride;
            s0 = s0 + (Load(p[0]) * t.w0 + Load(q[0]) * t.w1);
            s1 = s1 + (Load(p[step]) * t.w0 + Load(q[step]) * t.w1);
            s2 = s2 + (Load(p[2 * step]) * t.w0 + Load(q[2 * step]) * t.w1);
            s3 = s3 + (Load(p[3 * step]) * t.w0 + Load(q[3 * step]) * t.w1);
        }
    }
    out[0] = s0;
    out[1] = s1;
    out[2] = s2;
    out[3] = s3;
}

// A row of outputs along x: pixel i of the row at line[i].
template <bool Whole>
void BlurRow(const Weights* taps, int32_t low, int32_t high, const Engine::Color* line, int32_t size,
             Engine::Color* out) {
    for (int32_t i = 0; i < size;) {
        if (i + low >= 0 && i + 3 + high < size) {
            Engine::detail::Float4 four[4];
            BlurFour<Whole>(taps, line, 1, i, 1, four);
            for (int j = 0; j < 4; ++j) Engine::detail::Store(out[i + j], four[j]);
            i += 4;
        } else {
            const bool interior = i + low >= 0 && i + high < size;
            Engine::detail::Store(out[i], Blur<Whole>(taps, line, 1, i, size, interior));
            ++i;
        }
    }
}

// Row y of outputs along y, over a picture of width columns and height rows.
template <bool Whole>
void BlurColumns(const Weights* taps, int32_t low, int32_t high, const Engine::Color* picture, int32_t width,
                 int32_t height, int32_t y, Engine::Color* out) {
    const bool interior = y + low >= 0 && y + high < height;
    int32_t x = 0;
    if (interior) {
        for (; x + 4 <= width; x += 4) {
            Engine::detail::Float4 four[4];
            BlurFour<Whole>(taps, picture + x, width, y, 1, four);
            for (int j = 0; j < 4; ++j) Engine::detail::Store(out[x + j], four[j]);
        }
    }
    for (; x < width; ++x) Engine::detail::Store(out[x], Blur<Whole>(taps, picture + x, width, y, height, interior));
}

// The picture the horizontal pass writes and the vertical one reads, kept between frames.
Engine::FrameBuffer& Across() {
    static Engine::FrameBuffer across;
    return across;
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
    Engine::FrameBuffer& across = Across();
    if (across.Width() != width || across.Height() != height) across.Resize(width, height);

    Weights weights[Taps];
    bool whole = true;
    for (int k = 0; k < Taps; ++k) {
        const Tap& t = taps[static_cast<std::size_t>(k)];
        weights[k] = {t.offset, t.weight * (1.0f - t.fraction), t.weight * t.fraction};
        whole = whole && t.fraction == 0.0f;
    }

    const int32_t grain = Engine::RenderWorkers::RowGrain(width);
    // Along x.
    Engine::RenderWorkers::For(height, grain, [&](int32_t first, int32_t last) {
        for (int32_t y = first; y < last; ++y) {
            if (whole) BlurRow<true>(weights, low, high, source->Row(y), width, across.Row(y));
            else BlurRow<false>(weights, low, high, source->Row(y), width, across.Row(y));
        }
    });
    // Along y, over the first pass, into the destination, a row of outputs at a time.
    Engine::RenderWorkers::For(height, grain, [&](int32_t first, int32_t last) {
        for (int32_t y = first; y < last; ++y) {
            if (whole) BlurColumns<true>(weights, low, high, across.Data(), width, height, y, c.destination.Row(y));
            else BlurColumns<false>(weights, low, high, across.Data(), width, height, y, c.destination.Row(y));
        }
    });
}

const Engine::PixelProgramRegistration registration("Hidden/Custom/PostProcessing/GaussianBlur", 1, &GaussianBlur);

}  // namespace
}  // namespace OrvantaGames::Core::PostProcessing
