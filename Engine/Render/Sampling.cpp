#include "Engine/Render/Sampling.h"

#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVANTA_SPAN_AVX2 1
#endif

#ifdef ORVANTA_SPAN_AVX2
// The same steps eight samples at a time on processors with AVX2: the same IEEE operations in
// the same order, so the same bits. Clamps are min and max (which give the bound for NaN as
// the compares above do), the floor is a rounding instruction, and the taps are kept as byte
// offsets, so that the pixel loop only adds and multiplies.
namespace {

// Pictures with more pixels than this take the portable path (byte offsets must fit an int).
constexpr int64_t Avx2MaxPixels = int64_t(1) << 26;

struct Taps8 {
    alignas(32) int32_t o00[SpanPixels + 8], o01[SpanPixels + 8], o10[SpanPixels + 8], o11[SpanPixels + 8];
    alignas(32) float wa[SpanPixels + 8], wb[SpanPixels + 8], wc[SpanPixels + 8], wd[SpanPixels + 8];
};

[[gnu::target("avx2"), gnu::always_inline]] inline void MakeTaps8(int32_t width, int32_t height, const float* u,
                                                                   const float* v, int32_t i, Taps8& t) {
    const __m256 low = _mm256_set1_ps(-1.0e6f);
    const __m256 high = _mm256_set1_ps(1.0e6f);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lastX = _mm256_set1_epi32(width - 1);
    const __m256i lastY = _mm256_set1_epi32(height - 1);
    const __m256i oneI = _mm256_set1_epi32(1);
    const __m256i rowPixels = _mm256_set1_epi32(width);
    __m256 fx = _mm256_sub_ps(_mm256_mul_ps(_mm256_loadu_ps(u + i), _mm256_set1_ps(static_cast<float>(width))), half);
    __m256 fy = _mm256_sub_ps(_mm256_mul_ps(_mm256_loadu_ps(v + i), _mm256_set1_ps(static_cast<float>(height))), half);
    fx = _mm256_min_ps(_mm256_max_ps(fx, low), high);
    fy = _mm256_min_ps(_mm256_max_ps(fy, low), high);
    const __m256 flx = _mm256_floor_ps(fx);
    const __m256 fly = _mm256_floor_ps(fy);
    const __m256i x0 = _mm256_cvttps_epi32(flx);
    const __m256i y0 = _mm256_cvttps_epi32(fly);
    const __m256 tx = _mm256_sub_ps(fx, flx);
    const __m256 ty = _mm256_sub_ps(fy, fly);
    const __m256i cx0 = _mm256_min_epi32(_mm256_max_epi32(x0, zero), lastX);
    const __m256i cx1 = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(x0, oneI), zero), lastX);
    const __m256i r0 = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(y0, zero), lastY), rowPixels);
    const __m256i r1 =
        _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(y0, oneI), zero), lastY), rowPixels);
    constexpr int Shift = 4;  // sizeof(Color)
    static_assert(sizeof(Color) == 1 << Shift);
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.o00 + i), _mm256_slli_epi32(_mm256_add_epi32(r0, cx0), Shift));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.o01 + i), _mm256_slli_epi32(_mm256_add_epi32(r0, cx1), Shift));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.o10 + i), _mm256_slli_epi32(_mm256_add_epi32(r1, cx0), Shift));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.o11 + i), _mm256_slli_epi32(_mm256_add_epi32(r1, cx1), Shift));
    const __m256 sx = _mm256_sub_ps(one, tx);
    const __m256 sy = _mm256_sub_ps(one, ty);
    _mm256_store_ps(t.wa + i, _mm256_mul_ps(sx, sy));
    _mm256_store_ps(t.wb + i, _mm256_mul_ps(tx, sy));
    _mm256_store_ps(t.wc + i, _mm256_mul_ps(sx, ty));
    _mm256_store_ps(t.wd + i, _mm256_mul_ps(tx, ty));
}

template <bool Add>
[[gnu::target("avx2")]] void SpanAvx2(const FrameBuffer& source, const float* u, const float* v, int32_t n,
                                      Float4* out) {
    Taps8 t;
    // u and v hold n rounded up to four values: eight at a time while they last, then four
    // (the upper half of the last group then reads the values of the group before, unused).
    const int32_t groups = (n + 3) & ~3;
    int32_t i = 0;
    for (; i + 8 <= groups; i += 8) MakeTaps8(source.Width(), source.Height(), u, v, i, t);
    if (i < groups) {
        alignas(32) float tu[8], tv[8];
        for (int32_t k = 0; k < 4; ++k) tu[k] = u[i + k], tv[k] = v[i + k], tu[k + 4] = tu[k], tv[k + 4] = tv[k];
        Taps8 tail;
        MakeTaps8(source.Width(), source.Height(), tu, tv, 0, tail);
        for (int32_t k = 0; k < 4; ++k) {
            t.o00[i + k] = tail.o00[k], t.o01[i + k] = tail.o01[k], t.o10[i + k] = tail.o10[k], t.o11[i + k] = tail.o11[k];
            t.wa[i + k] = tail.wa[k], t.wb[i + k] = tail.wb[k], t.wc[i + k] = tail.wc[k], t.wd[i + k] = tail.wd[k];
        }
    }
    const char* base = reinterpret_cast<const char*>(source.Data());
    auto* o = reinterpret_cast<float*>(out);
    for (int32_t k = 0; k < n; ++k) {
        __m128 s = _mm_mul_ps(_mm_loadu_ps(reinterpret_cast<const float*>(base + t.o00[k])), _mm_broadcast_ss(t.wa + k));
        s = _mm_add_ps(s, _mm_mul_ps(_mm_loadu_ps(reinterpret_cast<const float*>(base + t.o01[k])), _mm_broadcast_ss(t.wb + k)));
        s = _mm_add_ps(s, _mm_mul_ps(_mm_loadu_ps(reinterpret_cast<const float*>(base + t.o10[k])), _mm_broadcast_ss(t.wc + k)));
        s = _mm_add_ps(s, _mm_mul_ps(_mm_loadu_ps(reinterpret_cast<const float*>(base + t.o11[k])), _mm_broadcast_ss(t.wd + k)));
        if (Add) s = _mm_add_ps(_mm_loadu_ps(o + 4 * k), s);
        _mm_storeu_ps(o + 4 * k, s);
    }
}

bool UseAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

bool UseFma() {
    static const bool fma = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return fma;
}

// (w0, w1) at p as (w0, w0, w0, w0, w1, w1, w1, w1).
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256 Pair(__m256i pairToHalves, const float* p) {
    return _mm256_permutevar8x32_ps(_mm256_castpd_ps(_mm256_broadcast_sd(reinterpret_cast<const double*>(p))),
                                    pairToHalves);
}

// SumBilinear eight pixels at a time. The two pixels of a sample's lower row sit side by side
// in memory, and so do those of its upper row: each row is one 256-bit load, weighed by
// (wa, wb) and (wc, wd) and added into one register per pixel whose halves are summed at the
// end. For that, a sample left or right of the picture (or below or above it) moves to the
// pair at the edge with the weight all on the edge pixel, which clamp-to-edge reads anyway;
// so pictures of at least 2 x 2 pixels take this path.
// Count samples a pixel, or samples of them when Count is 0: the usual counts are known to the
// compiler, which then unrolls the loops over them.
template <int Count>
[[gnu::target("avx2,fma")]] void SumAvx2(const FrameBuffer& source, const float* u, const float* v, int32_t stride,
                                         int32_t given, int32_t n, Float4* out, bool add) {
    const int32_t samples = Count > 0 ? Count : given;
    const int32_t width = source.Width();
    const int32_t height = source.Height();
    const char* base = reinterpret_cast<const char*>(source.Data());
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width) * static_cast<std::ptrdiff_t>(sizeof(Color));
    alignas(32) int32_t offsets[MaxSumSamples][8];
    alignas(32) float lower[MaxSumSamples][16];  // (wa, wb) per pixel
    alignas(32) float upper[MaxSumSamples][16];  // (wc, wd) per pixel

    const __m256 low = _mm256_set1_ps(-1.0e6f);
    const __m256 high = _mm256_set1_ps(1.0e6f);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 zeroF = _mm256_setzero_ps();
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lastPairX = _mm256_set1_epi32(width - 2);
    const __m256i lastPairY = _mm256_set1_epi32(height - 2);
    const __m256i rowPixels = _mm256_set1_epi32(width);
    const __m256 scaleX = _mm256_set1_ps(static_cast<float>(width));
    const __m256 scaleY = _mm256_set1_ps(static_cast<float>(height));
    const __m256i pairToHalves = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    constexpr int Shift = 4;  // sizeof(Color)
    static_assert(sizeof(Color) == 1 << Shift);

    for (int32_t i = 0; i < n; i += 8) {
        for (int32_t s = 0; s < samples; ++s) {
            const float* us = u + static_cast<std::ptrdiff_t>(s) * stride + i;
            const float* vs = v + static_cast<std::ptrdiff_t>(s) * stride + i;
            __m256 fx = _mm256_sub_ps(_mm256_mul_ps(_mm256_loadu_ps(us), scaleX), half);
            __m256 fy = _mm256_sub_ps(_mm256_mul_ps(_mm256_loadu_ps(vs), scaleY), half);
            fx = _mm256_min_ps(_mm256_max_ps(fx, low), high);
            fy = _mm256_min_ps(_mm256_max_ps(fy, low), high);
            const __m256 flx = _mm256_floor_ps(fx);
            const __m256 fly = _mm256_floor_ps(fy);
            __m256i x0 = _mm256_cvttps_epi32(flx);
            __m256i y0 = _mm256_cvttps_epi32(fly);
            __m256 tx = _mm256_sub_ps(fx, flx);
            __m256 ty = _mm256_sub_ps(fy, fly);
            // Before the first pair: all on its first pixel; past the last: all on its second.
            tx = _mm256_blendv_ps(tx, zeroF, _mm256_castsi256_ps(_mm256_cmpgt_epi32(zero, x0)));
            ty = _mm256_blendv_ps(ty, zeroF, _mm256_castsi256_ps(_mm256_cmpgt_epi32(zero, y0)));
            tx = _mm256_blendv_ps(tx, one, _mm256_castsi256_ps(_mm256_cmpgt_epi32(x0, lastPairX)));
            ty = _mm256_blendv_ps(ty, one, _mm256_castsi256_ps(_mm256_cmpgt_epi32(y0, lastPairY)));
            x0 = _mm256_min_epi32(_mm256_max_epi32(x0, zero), lastPairX);
            y0 = _mm256_min_epi32(_mm256_max_epi32(y0, zero), lastPairY);
            const __m256i pixel = _mm256_add_epi32(_mm256_mullo_epi32(y0, rowPixels), x0);
            _mm256_store_si256(reinterpret_cast<__m256i*>(offsets[s]), _mm256_slli_epi32(pixel, Shift));
            const __m256 sx = _mm256_sub_ps(one, tx);
            const __m256 sy = _mm256_sub_ps(one, ty);
            const __m256 wa = _mm256_mul_ps(sx, sy), wb = _mm256_mul_ps(tx, sy);
            const __m256 wc = _mm256_mul_ps(sx, ty), wd = _mm256_mul_ps(tx, ty);
            // Pairs in pixel order: (w0, w1) of pixel 0, then of pixel 1, ...
            const __m256 ab0 = _mm256_unpacklo_ps(wa, wb), ab1 = _mm256_unpackhi_ps(wa, wb);
            const __m256 cd0 = _mm256_unpacklo_ps(wc, wd), cd1 = _mm256_unpackhi_ps(wc, wd);
            _mm256_store_ps(lower[s], _mm256_permute2f128_ps(ab0, ab1, 0x20));
            _mm256_store_ps(lower[s] + 8, _mm256_permute2f128_ps(ab0, ab1, 0x31));
            _mm256_store_ps(upper[s], _mm256_permute2f128_ps(cd0, cd1, 0x20));
            _mm256_store_ps(upper[s] + 8, _mm256_permute2f128_ps(cd0, cd1, 0x31));
        }
        const int32_t count = n - i < 8 ? n - i : 8;
        auto* o = reinterpret_cast<float*>(out + i);
        // Four sums per pixel (lower and upper rows, even and odd samples), so that a pixel
        // of many samples does not wait on one chain of additions.
        for (int32_t k = 0; k < count; ++k) {
            __m256 sum0 = _mm256_setzero_ps(), sum1 = _mm256_setzero_ps();
            __m256 sum2 = _mm256_setzero_ps(), sum3 = _mm256_setzero_ps();
            int32_t s = 0;
#pragma GCC unroll 4
            for (; s + 2 <= samples; s += 2) {
                const char* p = base + offsets[s][k];
                const char* q = base + offsets[s + 1][k];
                sum0 = _mm256_fmadd_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(p)), Pair(pairToHalves, lower[s] + 2 * k), sum0);
                sum1 = _mm256_fmadd_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(p + rowBytes)),
                                       Pair(pairToHalves, upper[s] + 2 * k), sum1);
                sum2 = _mm256_fmadd_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(q)),
                                       Pair(pairToHalves, lower[s + 1] + 2 * k), sum2);
                sum3 = _mm256_fmadd_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(q + rowBytes)),
                                       Pair(pairToHalves, upper[s + 1] + 2 * k), sum3);
            }
            if (s < samples) {
                const char* p = base + offsets[s][k];
                sum0 = _mm256_fmadd_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(p)), Pair(pairToHalves, lower[s] + 2 * k), sum0);
                sum1 = _mm256_fmadd_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(p + rowBytes)),
                                       Pair(pairToHalves, upper[s] + 2 * k), sum1);
            }
            const __m256 sum = _mm256_add_ps(_mm256_add_ps(sum0, sum1), _mm256_add_ps(sum2, sum3));
            __m128 r = _mm_add_ps(_mm256_castps256_ps128(sum), _mm256_extractf128_ps(sum, 1));
            if (add) r = _mm_add_ps(_mm_loadu_ps(o + 4 * k), r);
            _mm_storeu_ps(o + 4 * k, r);
        }
    }
}

bool Avx2Fits(const FrameBuffer& source) {
    return !source.Empty() && static_cast<int64_t>(source.Width()) * source.Height() <= Avx2MaxPixels;
}

}  // namespace
#endif

void AccumulateBilinear(const FrameBuffer& source, const float* u, const float* v, int32_t n, Float4* sum) {
#ifdef ORVANTA_SPAN_AVX2
    if (UseAvx2() && Avx2Fits(source)) return SpanAvx2<true>(source, u, v, n, sum);
#endif
    Span<true>(source, u, v, n, sum);
}

void SampleBilinearSpan(const FrameBuffer& source, const float* u, const float* v, int32_t n, Float4* out) {
#ifdef ORVANTA_SPAN_AVX2
    if (UseAvx2() && Avx2Fits(source)) return SpanAvx2<false>(source, u, v, n, out);
#endif
    Span<false>(source, u, v, n, out);
}

void SumBilinear(const FrameBuffer& source, const float* u, const float* v, int32_t stride, int32_t samples,
                 int32_t n, Float4* out, bool add) {
#ifdef ORVANTA_SPAN_AVX2
    if (UseFma() && Avx2Fits(source) && source.Width() >= 2 && source.Height() >= 2) {
        switch (samples) {
            case 1: return SumAvx2<1>(source, u, v, stride, samples, n, out, add);
            case 4: return SumAvx2<4>(source, u, v, stride, samples, n, out, add);
            case 5: return SumAvx2<5>(source, u, v, stride, samples, n, out, add);
            case 8: return SumAvx2<8>(source, u, v, stride, samples, n, out, add);
            default: return SumAvx2<0>(source, u, v, stride, samples, n, out, add);
        }
    }
#endif
    for (int32_t i = 0; i < n; ++i) {
        Float4 sum = add ? out[i] : Float4{};
        for (int32_t s = 0; s < samples; ++s) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(s) * stride + i;
            sum = sum + source.SampleBilinear4(u[at], v[at]);
        }
        out[i] = sum;
    }
}

}  // namespace Engine::detail
