/*
 * Pins down the scalar math helpers at their edges: wrapping of negative input, ties in rounding,
 * clamping, equal endpoints and the sign of zero. Many tests walk a table of cases and print the
 * inputs on failure, so a broken row can be told from the rest.
 */
#include "Engine/Math/Mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The members a and b are passed to the tested function in that order, which matters because
// Repeat, PingPong and DeltaAngle aren't symmetric.
struct BinaryCase {
    float a;
    float b;
    float expected;
};

// The result is never negative and never equals the length: -1 with length 3 wraps up to 2, and 3
// itself wraps to 0.
TEST(Mathf, RepeatWrapsIntoZeroToLength) {
    static constexpr BinaryCase cases[] = {
        {5.0f, 3.0f, 2.0f}, {-1.0f, 3.0f, 2.0f}, {3.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 0.0f},
        {7.5f, 2.5f, 0.0f}, {-7.0f, 3.0f, 2.0f}, {0.25f, 1.0f, 0.25f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

// One full cycle is twice the length. With length 2, t = 3 is one past the peak and gives 1, t = 4
// is back at 0, and t = -1 mirrors to 1.
TEST(Mathf, PingPongRisesThenFalls) {
    static constexpr BinaryCase cases[] = {
        {0.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, {2.0f, 2.0f, 2.0f}, {3.0f, 2.0f, 1.0f},
        {4.0f, 2.0f, 0.0f}, {5.0f, 2.0f, 1.0f}, {-1.0f, 2.0f, 1.0f}, {2.5f, 2.0f, 1.5f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << "t=" << c.a;
}

// A gap of 0.5 passes at 1e6, while 0.00001 already fails at 1. Near zero a relative tolerance
// shrinks to nothing, so a floor of a few denormals takes over.
TEST(Mathf, ApproximatelyIsRelativeWithADenormalFloor) {
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool expected;
    };
    static constexpr Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},   // tolerance grows with magnitude
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, tiny, true},          // within 8 denormals of zero
        {0.0f, tiny * 16, false},
        {0.0f, 1e-7f, false},        // no absolute tolerance beyond the floor
        {-1.0f, 1.0f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
}

TEST(Mathf, RoundTakesTheEvenNeighbourAtHalves) {
    struct Case {
        float value, rounded;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The row for -0.5 holds even if
    // the result is -0.0, which compares equal to 0.0.
    static constexpr Case cases[] = {
        {0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},  {-0.5f, 0.0f}, {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {2.4f, 2.0f},  {2.6f, 3.0f},   {-2.6f, -3.0f}, {7.0f, 7.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int32_t>(c.rounded)) << c.value;
    }
}

TEST(Mathf, FloorAndCeilToIntGoTowardMinusAndPlusInfinity) {
    // A plain cast to int would drop the fraction and give -1 here, so negative input is what
    // tells floor from truncation.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.5f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.5f), 2);
}

// Results lie above -180 and up to 180 inclusive. From 0 to 190 the shorter way is -170, and 540
// is 180 after one full turn, kept positive.
TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    static constexpr BinaryCase cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, 190.0f, -170.0f}, {0.0f, 540.0f, 180.0f}, {-720.0f, 30.0f, 30.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
}

TEST(Mathf, LerpClampsAndInverseLerpUndoesIt) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // With descending endpoints the fraction is still measured from the first one: (3.5 - 4) / (2
    // - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    // Equal endpoints would mean dividing by zero; the expected result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // 9 + 3 would overshoot to 12, so the result stops at 10.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // A negative step moves away from the target, and nothing limits it on that side.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);
}

TEST(Mathf, SmoothStepEasesAndClamps) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

}  // namespace
}  // namespace Engine
