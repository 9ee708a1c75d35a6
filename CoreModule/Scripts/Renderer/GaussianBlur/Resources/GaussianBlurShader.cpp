// "Hidden/Custom/PostProcessing/GaussianBlur", pass 0: a separable blur of 9 taps per
// direction, tap k (-4..4) at k * _BlurWidth / 4 pixels with weight exp(-k^2 / 8), the
// weights normalised: first along x, then along y over that result, each tap linear between
// the two pixels around it, coordinates clamped to the picture. With a whole-pixel step s this
// is out(x, y) = sum_j sum_k w_j w_k src(x + k s, y + j s). A source of another size than the
// destination is first resampled to the destination's size (bilinear).
#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ORVANTA_BLUR_AVX2 1
#endif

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

#ifdef ORVANTA_BLUR_AVX2
// The blur in one pass over the picture on processors with AVX2 and FMA: a tile of the output
// (StripRows rows by StripWidth columns) first blurs along x the rows its taps reach into a
// buffer that stays in the thread's cache, then along y from there into the destination. The
// picture is read once and written once, two pixels to a register. Every output is summed the
// same way wherever its tile lies (even taps and odd taps apart, then together), so the bits do
// not depend on the cut.
constexpr int32_t StripWidth = 256;
constexpr int32_t StripRows = 64;

// A tap on a line of pixels: the whole-pixel offset it reads and its weight.
struct Line {
    int32_t offset;
    float weight;
};

bool UseFusedBlur() {
    static const bool fma = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return fma;
}

// One output along a line (pixel i at in + i * stride floats), its taps clamped to [0, size).
[[gnu::target("avx2,fma")]] inline __m128 BlurOne(const Line* taps, int32_t count, const float* in, std::ptrdiff_t stride,
                                                  int32_t i, int32_t size, bool clamp) {
    __m128 even = _mm_setzero_ps(), odd = _mm_setzero_ps();
    for (int32_t k = 0; k < count; ++k) {
        int32_t at = i + taps[k].offset;
        if (clamp) at = ClampIndex(at, size);
        const __m128 p = _mm_loadu_ps(in + at * stride);
        if (k % 2 == 0) even = _mm_fmadd_ps(p, _mm_set1_ps(taps[k].weight), even);
        else odd = _mm_fmadd_ps(p, _mm_set1_ps(taps[k].weight), odd);
    }
    return _mm_add_ps(even, odd);
}

// Outputs [i, i + 4) of a line whose taps all fall inside it, pixel i + 1 following pixel i in
// memory and lines of pixels stride floats apart; each summed as BlurOne does. Count taps, or
// count of them when Count is 0.
template <int Count>
[[gnu::target("avx2,fma")]] inline void BlurFourPixels(const Line* taps, int32_t count, const float* in,
                                                       std::ptrdiff_t stride, int32_t i, float* out) {
    const int32_t n = Count > 0 ? Count : count;
    __m256 even0 = _mm256_setzero_ps(), odd0 = _mm256_setzero_ps();
    __m256 even1 = _mm256_setzero_ps(), odd1 = _mm256_setzero_ps();
    int32_t k = 0;
    for (; k + 2 <= n; k += 2) {
        const float* p = in + (i + taps[k].offset) * stride;
        const float* q = in + (i + taps[k + 1].offset) * stride;
        const __m256 w = _mm256_set1_ps(taps[k].weight);
        const __m256 x = _mm256_set1_ps(taps[k + 1].weight);
        even0 = _mm256_fmadd_ps(_mm256_loadu_ps(p), w, even0);
        even1 = _mm256_fmadd_ps(_mm256_loadu_ps(p + 8), w, even1);
        odd0 = _mm256_fmadd_ps(_mm256_loadu_ps(q), x, odd0);
        odd1 = _mm256_fmadd_ps(_mm256_loadu_ps(q + 8), x, odd1);
    }
    if (k < n) {
        const float* p = in + (i + taps[k].offset) * stride;
        const __m256 w = _mm256_set1_ps(taps[k].weight);
        even0 = _mm256_fmadd_ps(_mm256_loadu_ps(p), w, even0);
        even1 = _mm256_fmadd_ps(_mm256_loadu_ps(p + 8), w, even1);
    }
    _mm256_storeu_ps(out, _mm256_add_ps(even0, odd0));
    _mm256_storeu_ps(out + 8, _mm256_add_ps(even1, odd1));
}

// Pixels [x0, x1) of a row of size pixels, blurred along x, into out (out[0] for x0).
template <int Count>
[[gnu::target("avx2,fma")]] void BlurRowPart(const Line* taps, int32_t count, int32_t low, int32_t high,
                                             const float* in, int32_t size, int32_t x0, int32_t x1, float* out) {
    for (int32_t x = x0; x < x1;) {
        if (x + 3 < x1 && x + low >= 0 && x + 3 + high < size) {
            BlurFourPixels<Count>(taps, count, in, 4, x, out + 4 * (x - x0));
            x += 4;
        } else {
            _mm_storeu_ps(out + 4 * (x - x0), BlurOne(taps, count, in, 4, x, size, !(x + low >= 0 && x + high < size)));
            ++x;
        }
    }
}

// Output rows [y0, y1) and columns [x0, x1) along y over the rows the buffer holds: its row r
// is the blur along x of picture row y0 + low + r (clamped), columns from x0, width floats apart.
template <int Count>
[[gnu::target("avx2,fma")]] void BlurColumnsPart(const Line* taps, int32_t count, int32_t low, const float* buffer,
                                                 std::ptrdiff_t width, int32_t y0, int32_t y1, int32_t x0, int32_t x1,
                                                 Engine::FrameBuffer& destination) {
    for (int32_t y = y0; y < y1; ++y) {
        float* out = reinterpret_cast<float*>(destination.Row(y) + x0);
        const int32_t r = y - y0 - low;
        int32_t x = 0;
        const int32_t n = x1 - x0;
        for (; x + 4 <= n; x += 4) BlurFourPixels<Count>(taps, count, buffer + 4 * x, width, r, out + 4 * x);
        for (; x < n; ++x) _mm_storeu_ps(out + 4 * x, BlurOne(taps, count, buffer + 4 * x, width, r, 0, false));
    }
}

template <int Count>
void FusedPiece(const Line* taps, int32_t count, int32_t low, int32_t high, const Engine::FrameBuffer& source,
                Engine::FrameBuffer& destination, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                std::vector<float>& buffer) {
    // Rows a line apart more than their pixels: rows a whole number of pages apart would share
    // the few places the first-level cache has for one address.
    const std::ptrdiff_t stride = 4 * static_cast<std::ptrdiff_t>(x1 - x0) + 16;
    const int32_t rows = y1 - y0 + high - low;
    buffer.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(stride));
    for (int32_t r = 0; r < rows; ++r) {
        const Engine::Color* row = source.Row(ClampIndex(y0 + low + r, source.Height()));
        BlurRowPart<Count>(taps, count, low, high, reinterpret_cast<const float*>(row), source.Width(), x0, x1,
                           buffer.data() + r * stride);
    }
    BlurColumnsPart<Count>(taps, count, low, buffer.data(), stride, y0, y1, x0, x1, destination);
}

void FusedBlur(const Line* taps, int32_t count, const Engine::FrameBuffer& source, Engine::FrameBuffer& destination) {
    const int32_t width = destination.Width();
    const int32_t height = destination.Height();
    int32_t low = 0, high = 0;
    for (int32_t k = 0; k < count; ++k) low = std::min(low, taps[k].offset), high = std::max(high, taps[k].offset);
    const int32_t strips = (width + StripWidth - 1) / StripWidth;
    const int32_t bands = (height + StripRows - 1) / StripRows;
    Engine::RenderWorkers::For(strips * bands, 1, [&](int32_t first, int32_t last) {
        thread_local std::vector<float> buffer;
        for (int32_t piece = first; piece < last; ++piece) {
            const int32_t y0 = piece / strips * StripRows;
            const int32_t y1 = std::min(height, y0 + StripRows);
            const int32_t x0 = piece % strips * StripWidth;
            const int32_t x1 = std::min(width, x0 + StripWidth);
            // Whole-pixel steps, the usual case, with the taps known to the compiler.
            if (count == Taps) FusedPiece<Taps>(taps, count, low, high, source, destination, x0, x1, y0, y1, buffer);
            else FusedPiece<0>(taps, count, low, high, source, destination, x0, x1, y0, y1, buffer);
        }
    });
}
#endif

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
#ifdef ORVANTA_BLUR_AVX2
    if (UseFusedBlur()) {
        Line lines[2 * Taps];
        int32_t count = 0;
        for (const Tap& t : taps) {
            lines[count++] = {t.offset, t.weight * (1.0f - t.fraction)};
            if (t.fraction != 0.0f) lines[count++] = {t.offset + 1, t.weight * t.fraction};
        }
        FusedBlur(lines, count, *source, c.destination);
        return;
    }
#endif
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
