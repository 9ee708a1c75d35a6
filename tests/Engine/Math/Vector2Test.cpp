/*
 * Checks Vector2 arithmetic with small hand-worked values; EXPECT_EQ goes through the tolerant
 * operator==, so it allows slight rounding.
 */
#include "Engine/Math/Vector2.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector2, EqualityToleratesDifferencesBelowOneHundredThousandth) {
    EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.0f + 9e-6f, 2.0f));
    EXPECT_TRUE(Vector2(1.0f, 2.0f) != Vector2(1.0f + 2e-5f, 2.0f));
}

TEST(Vector2, MoveTowardsAndLerpStopAtTheTarget) {
    const Vector2 from(1.0f, 1.0f), to(4.0f, 5.0f);
    // The points are 5 apart (3 across, 4 up), so a step of 2.5 lands halfway.
    EXPECT_EQ(Vector2::MoveTowards(from, to, 2.5f), Vector2(2.5f, 3.0f));
    EXPECT_EQ(Vector2::MoveTowards(from, to, 6.0f), to);
    EXPECT_EQ(Vector2::Lerp(from, to, 1.5f), to);
    EXPECT_EQ(Vector2::LerpUnclamped(from, to, -1.0f), Vector2(-2.0f, -3.0f));
}

TEST(Vector2, NormalizedDistanceDotScale) {
    EXPECT_EQ(Vector2(0.0f, -2.0f).Normalized(), Vector2::Down());
    // A vector this short normalises to zero rather than having its rounding noise blown up to
    // unit length.
    EXPECT_EQ(Vector2(1e-6f, 0.0f).Normalized(), Vector2::Zero());
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2::Zero(), Vector2(3.0f, 4.0f)), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot(Vector2::Left(), Vector2::Right()), -1.0f);
    EXPECT_EQ(Vector2::Scale(Vector2(2.0f, 3.0f), Vector2(4.0f, -1.0f)), Vector2(8.0f, -3.0f));
}

}  // namespace
}  // namespace Engine
