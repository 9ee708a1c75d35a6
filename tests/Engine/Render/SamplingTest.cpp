#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Engine/Render/Sampling.h"

namespace {

using Engine::Color;
using Engine::FrameBuffer;
using Engine::detail::Float4;

FrameBuffer Pattern() {
    FrameBuffer p(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) p.SetPixel(x, y, Color(x / 7.0f, y / 5.0f, ((x * 3 + y) % 4) / 3.0f, 0.25f * (x % 4)));
    }
    return p;
}

bool SameBits(Float4 a, Color b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Spans of samples give the bits of one sample at a time, inside the picture, on its edges,
// outside it, at huge, negative and not-a-number coordinates, for every length up to a few
// groups of four.
TEST(Sampling, SpansGiveTheBitsOfSingleSamples) {
    const FrameBuffer p = Pattern();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float us[] = {0.5f, 0.0f, 1.0f, -0.3f, 1.7f, 0.071f, 0.93f, 1e9f, -1e9f, nan, inf, -inf, 0.2857f, 0.6f};
    const float vs[] = {0.5f, 1.0f, 0.0f, 0.1f, -2.0f, 0.99f, 0.55f, 0.3f, 0.7f, 0.4f, nan, 0.5f, 0.9f, -inf};
    constexpr int Count = sizeof us / sizeof us[0];
    alignas(16) float u[Count + 4] = {};
    alignas(16) float v[Count + 4] = {};
    for (int i = 0; i < Count; ++i) u[i] = us[i], v[i] = vs[i];
    for (int n = 1; n <= Count; ++n) {
        Float4 sampled[Count];
        Float4 summed[Count];
        for (int i = 0; i < n; ++i) summed[i] = Float4{0.5f, 0.25f, 0.125f, 1.0f};
        Engine::detail::SampleBilinearSpan(p, u, v, n, sampled);
        Engine::detail::AccumulateBilinear(p, u, v, n, summed);
        for (int i = 0; i < n; ++i) {
            const Color one = p.SampleBilinear(u[i], v[i]);
            EXPECT_TRUE(SameBits(sampled[i], one)) << "n " << n << " sample " << i;
            EXPECT_TRUE(SameBits(summed[i], Color(0.5f, 0.25f, 0.125f, 1.0f) + one)) << "n " << n << " sample " << i;
        }
    }
}

TEST(Sampling, AnEmptyPictureSamplesClear) {
    const FrameBuffer empty;
    alignas(16) float u[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    Float4 out[1] = {Float4{1, 1, 1, 1}};
    Engine::detail::SampleBilinearSpan(empty, u, u, 1, out);
    EXPECT_TRUE(SameBits(out[0], Color::Clear()));
}

}  // namespace
