/*
 * Checks that Random replays a sequence from its seed and keeps its draws within bounds. The
 * generator's state is shared by all callers, so each test seeds it first and does not depend on
 * the order in which tests run.
 */
#include "Engine/Random/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

using Engine::Random;

namespace {

// A mixed run of every kind of draw, so that replay covers them all.
std::vector<double> Draws(int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        // The argument types pick the overload: integers here, floats on the next line. A double
        // holds either result exactly, so sequences can be compared without a tolerance.
        values.push_back(Random::Range(-1000, 1000));
        values.push_back(Random::Range(-2.5f, 7.0f));
        values.push_back(Random::Value());
    }
    return values;
}

TEST(Random, SameSeedReplaysTheSameSequence) {
    Random::InitState(12345);
    EXPECT_EQ(Random::Seed(), 12345u);
    const auto first = Draws(200);

    Random::InitState(999);
    const auto other = Draws(200);
    // Without this check a generator that ignored its seed and restarted the same way would pass.
    EXPECT_NE(first, other);

    Random::InitState(12345);
    EXPECT_EQ(Draws(200), first);
}

struct IntRangeCase {
    int32_t min;
    int32_t max;
};

TEST(Random, IntRangeStaysInsideAndReachesEveryValueOfSmallSpans) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The span from kMin to kMax is 4294967295, too large for int32_t, so Range has to compute it
    // in a wider or unsigned type.
    const IntRangeCase cases[] = {{0, 10}, {-5, 5}, {7, 8}, {0, 2}, {kMin, kMax}, {kMin, kMin + 3}, {kMax - 3, kMax},
                                  // max <= min gives min
                                  {3, 3}, {5, 2}, {kMax, kMin}};
    Random::InitState(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int32_t> seen;
        for (int i = 0; i < 5000; ++i) {
            const int32_t v = Random::Range(c.min, c.max);
            if (c.max <= c.min) {
                ASSERT_EQ(v, c.min);
            } else {
                ASSERT_GE(v, c.min);
                ASSERT_LT(v, c.max);
            }
            seen.insert(v);
        }
        // Widened before subtracting, since the extreme rows would overflow int32_t.
        const int64_t span = static_cast<int64_t>(c.max) - c.min;
        // With ten possible values, the chance that 5000 even draws miss a given one is 0.9^5000,
        // practically nil. Larger spans could not be covered.
        if (span > 0 && span <= 16) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), span);
        }
    }
}

struct FloatRangeCase {
    float min;
    float max;
};

TEST(Random, FloatRangeStaysInsideBothBoundsIncluded) {
    constexpr float kBig = std::numeric_limits<float>::max();
    // Includes equal bounds, reversed bounds, and a range whose width exceeds the largest float.
    const FloatRangeCase cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {100.0f, 100.5f}, {3.0f, 3.0f},
                                    {5.0f, 2.0f}, {-kBig, kBig}, {1e-8f, 2e-8f}};
    Random::InitState(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        // Bounds may come in either order, so they are sorted before checking.
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        // Starting each extreme at the opposite end lets the first draw replace it.
        float smallest = hi;
        float largest = lo;
        // The chance that 5000 even draws all miss the lowest hundredth of a range is 0.99^5000,
        // about 1.5e-22.
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        // The draws spread over the range rather than sticking to one end.
        EXPECT_LE(smallest, lo + (hi - lo) * 0.01f);
        EXPECT_GE(largest, hi - (hi - lo) * 0.01f);
    }
}

TEST(Random, ValueStaysInZeroToOneAndAveragesAHalf) {
    Random::InitState(3);
    double sum = 0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 100000 even draws has a standard deviation of about 0.0009, so 0.01 leaves
    // roughly eleven of them as margin.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

}  // namespace
