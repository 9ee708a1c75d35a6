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

// Summed samples, several to a pixel, agree with single samples to within rounding: inside the
// picture, on and past its edges, at huge and not-a-number coordinates, for every span length
// up to a few groups of eight, added or stored, on pictures of 2 x 2 and more and on pictures a
// pixel wide or high (which take the plain path).
TEST(Sampling, SummedSpansMatchSingleSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float us[] = {0.5f, 0.0f, 1.0f, -0.3f, 1.7f, 0.071f, 0.93f, 1e9f, -1e9f, nan, 0.2857f, 0.6f, 0.01f, 0.99f,
                        0.45f, 0.333f, 0.75f, 0.125f};
    const float vs[] = {0.5f, 1.0f, 0.0f, 0.1f, -2.0f, 0.99f, 0.55f, 0.3f, 0.7f, 0.4f, 0.9f, nan, 0.98f, 0.02f,
                        0.61f, 0.2f, 1.3f, -0.1f};
    constexpr int Count = sizeof us / sizeof us[0];
    constexpr int Stride = 24;  // Count rounded up to a multiple of 8
    constexpr int Samples = 3;
    alignas(32) float u[Samples * Stride] = {};
    alignas(32) float v[Samples * Stride] = {};
    for (int s = 0; s < Samples; ++s) {
        for (int i = 0; i < Count; ++i) {
            u[s * Stride + i] = us[(i + 5 * s) % Count];
            v[s * Stride + i] = vs[(i + 7 * s) % Count];
        }
    }
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{7, 5}, Size{2, 2}, Size{1, 5}, Size{7, 1}}) {
        FrameBuffer p(size.w, size.h);
        for (int y = 0; y < size.h; ++y) {
            for (int x = 0; x < size.w; ++x) p.SetPixel(x, y, Color(x / 7.0f, y / 5.0f, ((x * 3 + y) % 4) / 3.0f, 0.25f * (x % 4)));
        }
        for (int samples = 1; samples <= Samples; ++samples) {
            for (int n = 1; n <= Count; ++n) {
                for (bool add : {false, true}) {
                    Float4 out[Count];
                    for (int i = 0; i < n; ++i) out[i] = Float4{0.5f, 0.25f, 0.125f, 1.0f};
                    Engine::detail::SumBilinear(p, u, v, Stride, samples, n, out, add);
                    for (int i = 0; i < n; ++i) {
                        Float4 expected = add ? Float4{0.5f, 0.25f, 0.125f, 1.0f} : Float4{};
                        for (int s = 0; s < samples; ++s) expected = expected + p.SampleBilinear4(u[s * Stride + i], v[s * Stride + i]);
                        for (int c = 0; c < 4; ++c) {
                            ASSERT_NEAR(out[i][c], expected[c], 1e-6f) << size.w << "x" << size.h << " samples " << samples
                                                                       << " n " << n << " pixel " << i << " channel " << c;
                        }
                    }
                }
            }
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
