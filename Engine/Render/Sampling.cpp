#include "Engine/Render/Sampling.h"

namespace Engine::detail {

namespace {

using Int4 = int32_t __attribute__((vector_size(16)));

inline Float4 Load4(const float* p) {
    Float4 v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

// Where and how much the four pixels around each sample of a span weigh. Worked out for the
// whole span first, four samples at a time, and read back pixel by pixel afterwards, so that
// no read waits on a store just made.
struct Taps {
    alignas(16) int32_t i00[SpanPixels + 4], i01[SpanPixels + 4], i10[SpanPixels + 4], i11[SpanPixels + 4];
    alignas(16) float wa[SpanPixels + 4], wb[SpanPixels + 4], wc[SpanPixels + 4], wd[SpanPixels + 4];
};

inline Float4 ClampRange(Float4 f) {
    const Float4 low = Splat(-1.0e6f);
    const Float4 high = Splat(1.0e6f);
    const Float4 upper = f < high ? f : high;
    return f > low ? upper : low;
}

inline Int4 FloorToInt(Float4 f) {
    const Int4 i = __builtin_convertvector(f, Int4);
    // Truncation went up for negative fractions: the mask is -1 there.
    return i + (f < __builtin_convertvector(i, Float4));
}

inline Int4 ClampIndex(Int4 i, int32_t size) {
    const Int4 zero = {0, 0, 0, 0};
    const Int4 last = {size - 1, size - 1, size - 1, size - 1};
    const Int4 low = i < zero ? zero : i;
    return i >= last + 1 ? last : low;
}

// The steps of FrameBuffer::SampleBilinear, lane by lane, for samples [i, i + 4).
[[gnu::always_inline]] inline void MakeTaps(int32_t width, int32_t height, const float* u, const float* v, int32_t i, Taps& t) {
    const Float4 fx = ClampRange(Load4(u + i) * static_cast<float>(width) - 0.5f);
    const Float4 fy = ClampRange(Load4(v + i) * static_cast<float>(height) - 0.5f);
    const Int4 x0 = FloorToInt(fx);
    const Int4 y0 = FloorToInt(fy);
    const Float4 tx = fx - __builtin_convertvector(x0, Float4);
    const Float4 ty = fy - __builtin_convertvector(y0, Float4);
    const Int4 cx0 = ClampIndex(x0, width);
    const Int4 cx1 = ClampIndex(x0 + 1, width);
    const Int4 r0 = ClampIndex(y0, height) * width;
    const Int4 r1 = ClampIndex(y0 + 1, height) * width;
    const Int4 i00 = r0 + cx0, i01 = r0 + cx1, i10 = r1 + cx0, i11 = r1 + cx1;
    const Float4 sx = 1.0f - tx;
    const Float4 sy = 1.0f - ty;
    const Float4 wa = sx * sy, wb = tx * sy, wc = sx * ty, wd = tx * ty;
    __builtin_memcpy(t.i00 + i, &i00, 16);
    __builtin_memcpy(t.i01 + i, &i01, 16);
    __builtin_memcpy(t.i10 + i, &i10, 16);
    __builtin_memcpy(t.i11 + i, &i11, 16);
    __builtin_memcpy(t.wa + i, &wa, 16);
    __builtin_memcpy(t.wb + i, &wb, 16);
    __builtin_memcpy(t.wc + i, &wc, 16);
    __builtin_memcpy(t.wd + i, &wd, 16);
}

template <bool Add>
[[gnu::always_inline]] inline void Span(const FrameBuffer& source, const float* u, const float* v, int32_t n, Float4* out) {
    if (source.Empty()) {
        for (int32_t i = 0; i < n; ++i) out[i] = Add ? out[i] + Float4{} : Float4{};
        return;
    }
    const Color* pixels = source.Data();
    Taps t;
    for (int32_t i = 0; i < n; i += 4) MakeTaps(source.Width(), source.Height(), u, v, i, t);
    for (int32_t i = 0; i < n; ++i) {
        const Float4 s = Load(pixels[t.i00[i]]) * t.wa[i] + Load(pixels[t.i01[i]]) * t.wb[i] +
                         Load(pixels[t.i10[i]]) * t.wc[i] + Load(pixels[t.i11[i]]) * t.wd[i];
        out[i] = Add ? out[i] + s : s;
    }
}

}  // namespace

// Built twice where the compiler can: for every x86-64 and for processors with AVX2 (the same
// IEEE operations, so the same bits, in fewer instructions), picked when the program loads.
#if defined(__x86_64__) && defined(__linux__) && !defined(__clang__)
#define ORVANTA_SPAN_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ORVANTA_SPAN_CLONES
#endif

ORVANTA_SPAN_CLONES
void AccumulateBilinear(const FrameBuffer& source, const float* u, const float* v, int32_t n, Float4* sum) {
    Span<true>(source, u, v, n, sum);
}

ORVANTA_SPAN_CLONES
void SampleBilinearSpan(const FrameBuffer& source, const float* u, const float* v, int32_t n, Float4* out) {
    Span<false>(source, u, v, n, out);
}

}  // namespace Engine::detail
