#pragma once

#include <cstdint>

#include "Engine/Render/Float4.h"
#include "Engine/Render/FrameBuffer.h"

namespace Engine::detail {

// The most pixels a span of the sampling helpers holds.
constexpr int32_t SpanPixels = 64;

// Adds to sum[i], for i in [0, n), the bilinear sample of source at (u[i], v[i]): the same
// bits as sum[i] + Load(source.SampleBilinear(u[i], v[i])). u and v hold n rounded up to a
// multiple of 4 values (the ones past n are read but not used); n is at most SpanPixels.
void AccumulateBilinear(const FrameBuffer& source, const float* u, const float* v, int32_t n, Float4* sum);

// As AccumulateBilinear, but stores the samples instead of adding them.
void SampleBilinearSpan(const FrameBuffer& source, const float* u, const float* v, int32_t n, Float4* out);

// The most samples a pixel takes in one call of SumBilinear.
constexpr int32_t MaxSumSamples = 8;

// For i in [0, n): out[i] = the sum over s in [0, samples) of the bilinear sample of source at
// (u[s * stride + i], v[s * stride + i]), added to what out[i] holds when add is set. The same
// sample as SampleBilinear to within a few units in the last place, not its bits: the products
// are fused and the four pixels of a sample added in another order. Every sample of a pixel is
// summed in one register, so that a pixel of many samples is stored once. Each row of u and v
// holds n rounded up to a multiple of 8 values (the ones past n are read but not used);
// samples is in [1, MaxSumSamples] and n at most SpanPixels.
void SumBilinear(const FrameBuffer& source, const float* u, const float* v, int32_t stride, int32_t samples,
                 int32_t n, Float4* out, bool add);

}  // namespace Engine::detail
