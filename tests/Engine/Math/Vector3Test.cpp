/*
 * Checks Vector3 operators, products, interpolation and conversions against values worked out by
 * hand. EXPECT_EQ on vectors calls the operator== tested first, so the later tests inherit its
 * small tolerance and do not demand exact floats.
 */
#include "Engine/Math/Vector3.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector3, EqualityToleratesDifferencesBelowOneHundredThousandth) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    // Floats near 3 are about 2.4e-7 apart, so both offsets survive rounding and fall on either
    // side of the limit.
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.0f + 9e-6f));
    EXPECT_FALSE(a == Vector3(1.0f, 2.0f, 3.0f + 2e-5f));
    EXPECT_TRUE(a != Vector3(1.0f, 2.0f + 1e-4f, 3.0f));
}

TEST(Vector3, CrossFollowsTheAxisConvention) {
    // Right, up, forward form a cycle: crossing two neighbours in order gives the third, and
    // swapping the operands flips the sign, as the last line shows.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back());
}

TEST(Vector3, NormalizedIsUnitOrZeroForTinyVectors) {
    EXPECT_EQ(Vector3(3.0f, 0.0f, 4.0f).Normalized(), Vector3(0.6f, 0.0f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(3.0f, 0.0f, 4.0f).Magnitude(), 5.0f);
    // Below a minimum length the result is zero, so callers get either a unit vector or none at
    // all.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(0.0f, 0.0f, 0.0f), b(2.0f, 4.0f, -6.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1.0f, 2.0f, -3.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(4.0f, 8.0f, -12.0f));
}

TEST(Vector3, MoveTowardsStepsWithoutOvershooting) {
    const Vector3 from(0.0f, 0.0f, 0.0f), to(0.0f, 3.0f, 4.0f);
    // The distance is 5, so one unit along it is (0, 3/5, 4/5).
    EXPECT_EQ(Vector3::MoveTowards(from, to, 1.0f), Vector3(0.0f, 0.6f, 0.8f));
    // A step equal to the distance must land on the target, and a longer one must stop there.
    EXPECT_EQ(Vector3::MoveTowards(from, to, 5.0f), to);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 100.0f), to);
    // A negative step moves away from the target.
    EXPECT_EQ(Vector3::MoveTowards(from, to, -1.0f), Vector3(0.0f, -0.6f, -0.8f));
    // With no distance left there is no direction, and the target must come back without a
    // division by zero.
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1.0f), to);
}

TEST(Vector3, ArithmeticScaleDotAndDistance) {
    const Vector3 a(1.0f, 2.0f, 3.0f), b(4.0f, -5.0f, 6.0f);
    EXPECT_EQ(a + b, Vector3(5.0f, -3.0f, 9.0f));
    EXPECT_EQ(a - b, Vector3(-3.0f, 7.0f, -3.0f));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a / 2.0f, Vector3(0.5f, 1.0f, 1.5f));
    EXPECT_EQ(-a, Vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(4.0f, -10.0f, 18.0f));
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 12.0f);
    // The difference is (0, 3, 4), whose length is 5.
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 4.0f, 5.0f)), 5.0f);
}

TEST(Vector3, ConvertsToAndFromVector2) {
    // Without a second argument z is 0; converting back simply drops z.
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f), 7.0f), Vector3(1.0f, 2.0f, 7.0f));
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToVector2(), Vector2(1.0f, 2.0f));
}

}  // namespace
}  // namespace Engine
