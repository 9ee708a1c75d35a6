/*
 * Checks Quaternion against known images of the basis vectors and against rotations composed from
 * AngleAxis. The conventions it fixes are angles in degrees, Euler order z, then x, then y, and a
 * positive yaw that turns forward to the right. Since q and -q describe one rotation, results
 * whose sign is free go through ExpectSameRotation, which compares where vectors land. The later
 * tests cover interpolation and LookRotation, including the degenerate inputs that have no unique
 * answer.
 */
#include "Engine/Math/Quaternion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions are the same rotation when they move every basis vector alike.
void ExpectSameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-4f) {
    // Comparing images instead of components lets q and -q pass as one rotation, which operator==
    // does not. Three basis vectors are enough to fix the whole rotation.
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
        ExpectNear(actual * axis, expected * axis, tolerance);
}

// A rotation in degrees, a vector to turn, and the place where it must land.
struct AxisImageCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Each image tells the order apart: applying the axes in any other order lands elsewhere.
class QuaternionEulerImage : public ::testing::TestWithParam<AxisImageCase> {};

TEST_P(QuaternionEulerImage, RotatesZThenXThenY) {
    const auto& c = GetParam();
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
}

// The last row goes full circle: z takes right to up, x takes up to forward, and y takes forward
// back to right.
INSTANTIATE_TEST_SUITE_P(
    Axes, QuaternionEulerImage,
    ::testing::Values(AxisImageCase{{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
                      AxisImageCase{{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
                      AxisImageCase{{0, 0, 90}, Vector3::Right(), Vector3::Up()},
                      AxisImageCase{{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
                      AxisImageCase{{90, 90, 0}, Vector3::Up(), Vector3::Right()},
                      AxisImageCase{{0, 90, 90}, Vector3::Right(), Vector3::Up()},
                      AxisImageCase{{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
                      AxisImageCase{{90, 90, 90}, Vector3::Right(), Vector3::Right()}));

TEST(Quaternion, EulerEqualsComposedAngleAxisRotations) {
    // Includes a pitch just short of 90, angles beyond a half turn, and 400, which must act like
    // 40.
    static const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {89, -33, 271}, {400, 10, -10}};
    for (Vector3 e : angles) {
        // The right operand acts first, so reading from the right gives z, x, y.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::Forward());
        ExpectSameRotation(Quaternion::Euler(e), composed);
        const Vector3 v(0.3f, -0.7f, 0.2f);
        // Turning the vector one step at a time leaves quaternion multiplication out of the
        // reference value, so a fault shared by Euler and the product cannot hide.
        const Vector3 stepwise = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                 (Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                  (Quaternion::AngleAxis(e.z, Vector3::Forward()) * v));
        ExpectNear(Quaternion::Euler(e) * v, stepwise);
    }
}

TEST(Quaternion, EulerAnglesReadsBackCanonicalAngles) {
    // Each pitch here lies below 90 or above 270, the range in which a triple reads back as itself
    // rather than as an equivalent one.
    static const Vector3 angles[] = {{0, 0, 0},    {30, 45, 60},   {10, 200, 300}, {300, 10, 20},
                                     {89.5f, 10, 20}, {271, 359, 1}, {0, 180, 0},    {45, 0, 180}};
    for (Vector3 e : angles) {
        const Vector3 read = Quaternion::Euler(e).EulerAngles();
        // Compared modulo 360: a zero may come back as a hair under 360.
        EXPECT_NEAR(Mathf::DeltaAngle(read.x, e.x), 0.0f, 2e-3f) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(Mathf::DeltaAngle(read.y, e.y), 0.0f, 2e-3f) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(Mathf::DeltaAngle(read.z, e.z), 0.0f, 2e-3f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Quaternion, EulerAnglesRoundTripsAnyInputIntoRange) {
    // Out-of-range inputs, pitch past 90 (read back as another triple) and gimbal lock.
    static const Vector3 angles[] = {{-30, -45, -60}, {120, 30, 40}, {200, 0, 0}, {90, 30, 0},
                                     {-90, 30, 0},    {90, 30, 40},  {-90, 0, 70}, {720, -360, 1e-4f}};
    for (Vector3 e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 read = q.EulerAngles();
        // The upper bound is strict: wrapping a tiny negative angle by adding 360 can round to
        // exactly 360 in float, and that must not be returned.
        for (float a : {read.x, read.y, read.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // The angles themselves may differ: (120, 30, 40) is the same rotation as (60, 210, 220).
        // At a pitch of 90 or -90, yaw and roll turn about one axis, so only their combination can
        // be recovered.
        ExpectSameRotation(Quaternion::Euler(read), q);
    }
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // Pitch takes up to forward, then yaw takes forward to right.
    ExpectNear((yaw * pitch) * Vector3::Up(), Vector3::Right());
    // Yaw leaves up where it is, so only the pitch shows.
    ExpectNear((pitch * yaw) * Vector3::Up(), Vector3::Forward());
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(25, -70, 130);
    const Vector3 v(1.0f, 2.0f, 3.0f);
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    // The sign-sensitive operator== works here because a unit quaternion times its inverse has w =
    // +1, never -1.
    EXPECT_TRUE(Quaternion::Inverse(q) * q == Quaternion::Identity());
}

TEST(Quaternion, AngleAxisNormalisesTheAxisAndAZeroAxisIsIdentity) {
    // An axis of length 5 must turn by the same 90 degrees as a unit one.
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::Forward(), Vector3::Right());
    // A zero axis has no direction to normalise, so the result must be the identity instead of NaN
    // components.
    EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::Zero()) == Quaternion::Identity());
}

TEST(Quaternion, EqualityComparesByDotProduct) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The dot product of unit quaternions is the cosine of half the angle between them. A gap of
    // 0.01 degrees gives about 1 - 4e-9 and counts as equal; a gap of 1 degree gives about 1 -
    // 3.8e-5 and does not.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
    EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
    // The same rotation with the opposite sign is not equal; Angle sees them as one.
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q != negated);
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, negated), 0.0f);
}

TEST(Quaternion, AngleMeasuresTheTurnBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The turn is measured across zero, 20 degrees, not the 340 that subtracting the yaws would
    // give.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(180, 0, 0)), 180.0f, 1e-3f);
}

TEST(Quaternion, SlerpHalfwayTurnsHalfTheAngle) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    // Lerp is compared only at the midpoint, where symmetry makes a normalised linear blend agree
    // with Slerp. At 0.25 such a blend would reach about 21.6 degrees instead of 22.5.
    ExpectSameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(Quaternion, InterpolationClampsTUnlessUnclamped) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 40, 0);
    ExpectSameRotation(Quaternion::Slerp(from, to, 2.0f), to);
    ExpectSameRotation(Quaternion::Slerp(from, to, -1.0f), from);
    ExpectSameRotation(Quaternion::Lerp(from, to, 2.0f), to);
    // Extrapolation keeps turning about the same axis: 2 * 40 = 80 degrees here, and -0.5 * 40 =
    // -20 below.
    ExpectSameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 80, 0));
    ExpectSameRotation(Quaternion::SlerpUnclamped(from, to, -0.5f), Quaternion::Euler(0, -20, 0));
}

TEST(Quaternion, InterpolationTakesTheShorterArc) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 350, 0);
    const Quaternion toNegated(-to.x, -to.y, -to.z, -to.w);
    // Of the two signs, one has a negative dot product with from and has to be flipped, or the
    // blend would go the long way round through a yaw of 180. The short way from 10 to -10 passes
    // through zero.
    for (Quaternion target : {to, toNegated}) {
        ExpectSameRotation(Quaternion::Slerp(from, target, 0.5f), Quaternion::Identity());
        ExpectSameRotation(Quaternion::Lerp(from, target, 0.5f), Quaternion::Identity());
    }
}

TEST(Quaternion, SlerpOfNearlyEqualRotationsStaysUnit) {
    const Quaternion a = Quaternion::Euler(0, 30, 0);
    // At 0.001 degrees apart the cosine between the two can round to 1 in float, and the plain
    // slerp formula would then divide by a sine of zero.
    const Quaternion b = Quaternion::Euler(0, 30.001f, 0);
    const Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
    ExpectSameRotation(mid, a);
}

// One LookRotation call; expectedUp is the given up with its part along forward removed, then
// normalised.
struct LookCase {
    Vector3 forward;
    Vector3 up;
    Vector3 expectedUp;
};

TEST(Quaternion, LookRotationAimsForwardAndKeepsUpClose) {
    // Covers each branch of the matrix-to-quaternion conversion (identity, half turns
    // about each axis) and an up vector that is not perpendicular to forward.
    static const LookCase cases[] = {
        {Vector3::Forward(), Vector3::Up(), Vector3::Up()},
        {Vector3::Right(), Vector3::Up(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up(), Vector3::Up()},
        {Vector3::Back(), Vector3::Down(), Vector3::Down()},
        {Vector3::Forward(), Vector3::Down(), Vector3::Down()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Right()},
        {Vector3(0, 0, 3), Vector3(0, 1, 1), Vector3::Up()},
        {Vector3::Down(), Vector3::Forward(), Vector3::Forward()},
        {Vector3(1, 1, 0), Vector3::Up(), Vector3(-1, 1, 0).Normalized()},
    };
    // For forward (1, 1, 0) and up (0, 1, 0), removing the shared part leaves (-0.5, 0.5, 0),
    // which normalises to the expected (-1, 1, 0) / sqrt(2).
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The table holds forwards that are not unit length, so the expected value is normalised
        // before comparing.
        ExpectNear(q * Vector3::Forward(), c.forward.Normalized());
        ExpectNear(q * Vector3::Up(), c.expectedUp);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

// A rotation matrix has trace 1 + 2 * cos(angle): about -0.99 at 175 degrees and 2.97 at 10. The
// angle thus picks between the trace branch and the diagonal ones, and the largest axis component
// picks the diagonal.
TEST(Quaternion, LookRotationRebuildsARotationFromItsForwardAndUp) {
    // Near-half turns about tilted axes drive each largest-diagonal branch with non-zero
    // off-diagonal terms; the small and generic turns take the positive-trace branch.
    static const Quaternion rotations[] = {
        Quaternion::AngleAxis(175, Vector3(0.93f, 0.3f, 0.2f)),
        Quaternion::AngleAxis(180, Vector3(0.2f, 0.93f, -0.3f)),
        Quaternion::AngleAxis(170, Vector3(-0.3f, 0.2f, 0.93f)),
        Quaternion::AngleAxis(10, Vector3(1, 2, 3)),
        Quaternion::Euler(40, 250, -35),
    };
    // A perpendicular forward and up fix a rotation completely, so q must come back, though
    // possibly with its sign flipped.
    for (const Quaternion& q : rotations)
        ExpectSameRotation(Quaternion::LookRotation(q * Vector3::Forward(), q * Vector3::Up()), q);
}

TEST(Quaternion, LookRotationWithUpAlongForwardStillAims) {
    // With up parallel to forward their cross product vanishes and the roll is undetermined, so
    // only the aim is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    ExpectNear(Quaternion::LookRotation(Vector3::Back(), Vector3::Forward()) * Vector3::Forward(), Vector3::Back());
    // A zero forward gives nothing to aim at, and the identity is the agreed result.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());
}

}  // namespace
}  // namespace Engine
