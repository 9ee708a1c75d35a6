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

}  // namespace Engine::detail
