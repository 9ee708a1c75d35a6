/*
 * Pins down the conventions of Matrix4x4: column-major storage, column vectors multiplied on the
 * right, and projections that look down negative z. A shared table of position, Euler and scale
 * triples drives the first two TRS tests, which compare the matrix with its inverse and with plain
 * quaternion arithmetic. The projection, storage and inverse tests use values worked out by hand.
 * Computed matrices and points go through the two ExpectNear overloads, because float products
 * seldom match exactly.
 */
#include "Engine/Math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(actual(row, col), expected(row, col), tolerance) << "(" << row << ", " << col << ")";
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The last row mirrors x, so its determinant is -1 * 2 * 4 = -8 and the inverse has to cope with a
// negative one.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
    {{-5, 0.5f, 10}, {30, -45, 60}, {1, 3, 0.5f}},
    {{100, -200, 50}, {170, 10, -80}, {-1, 2, 4}},
};

TEST(Matrix4x4, TrsTimesItsInverseIsIdentity) {
    for (const auto& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inverse = m.Inverse();
        // Floats near 200 lie about 1.5e-5 apart, more than the default tolerance, so the larger
        // translations need the looser 1e-4.
        ExpectNear(m * inverse, Matrix4x4::Identity(), 1e-4f);
        ExpectNear(inverse * m, Matrix4x4::Identity(), 1e-4f);
    }
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 p(0.5f, -1.0f, 2.0f);
    for (const auto& c : kTrsCases) {
        const Quaternion rot = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rot, c.scale);
        const Vector3 expected = c.position + rot * Vector3::Scale(c.scale, p);
        ExpectNear(m.MultiplyPoint(p), expected, 1e-4f);
        ExpectNear(m.MultiplyPoint3x4(p), expected, 1e-4f);
        // Vectors are directions: scale and rotation apply, translation does not.
        ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(c.scale, p), 1e-4f);
        // The rightmost factor acts first on a column vector, so this product scales, then
        // rotates, then translates.
        ExpectNear(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(c.scale));
    }
}

TEST(Matrix4x4, MultiplyPointWithTrsMovesARotatedScaledPoint) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Forward (0, 0, 1) scales to (0, 0, 2), the yaw of 90 turns it to (2, 0, 0), and the
    // translation moves it to (3, 2, 3).
    ExpectNear(m.MultiplyPoint(Vector3::Forward()), Vector3(3, 2, 3));
    ExpectNear(m.MultiplyVector(Vector3::Forward()), Vector3(2, 0, 0));
}

TEST(Matrix4x4, IsColumnMajorWithTranslationInTheLastColumn) {
    const Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    // Element (row, col) lives at m[row + 4 * col], so (0, 3) is m[12].
    EXPECT_EQ(m.m[12], 7.0f);
    EXPECT_EQ(m.m[13], 8.0f);
    EXPECT_EQ(m.m[14], 9.0f);
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.Transpose()(3, 0), 7.0f);

    Matrix4x4 n = Matrix4x4::Identity();
    n.SetColumn(1, {1, 2, 3, 4});
    EXPECT_EQ(n(2, 1), 3.0f);
    // Row 3 of column 1 is index 3 + 4 * 1 = 7.
    EXPECT_EQ(n.m[7], 4.0f);
    EXPECT_EQ(n.GetColumn(1), Vector4(1, 2, 3, 4));
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToMinusOneAndOne) {
    const float fov = 60.0f, aspect = 16.0f / 9.0f, zNear = 0.3f, zFar = 1000.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -zNear}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -zFar}).z, 1.0f, 1e-4f);
    // The top-right corner of the frustum at any depth lands on (1, 1).
    const float depth = 25.0f;
    // At depth 25 this is 25 * tan(30 degrees), about 14.43, which makes the half width about
    // 25.66.
    const float halfHeight = depth * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    const Vector3 corner = p.MultiplyPoint({halfHeight * aspect, halfHeight, -depth});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    ExpectNear(p.Inverse() * p, Matrix4x4::Identity(), 1e-4f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -1, 3, 0.5f, 20);
    ExpectNear(o.MultiplyPoint({-4, -1, -0.5f}), Vector3(-1, -1, -1));
    ExpectNear(o.MultiplyPoint({6, 3, -20}), Vector3(1, 1, 1));
    // The centre of the box: x (-4 + 6) / 2, y (-1 + 3) / 2, and z halfway between -0.5 and -20.
    ExpectNear(o.MultiplyPoint({1, 1, -10.25f}), Vector3(0, 0, 0));
}

TEST(Matrix4x4, InverseOfADenseMatrixUsesEveryElement) {
    // Projective and shear terms everywhere, so no cofactor vanishes as in an affine matrix.
    static constexpr float rows[4][4] = {{2, 0, 1, 3}, {1, 1, 0, 2}, {0, 3, 1, 1}, {1, 0, 2, 1}};
    Matrix4x4 m;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) m(row, col) = rows[row][col];
    // The determinant of these rows is -1, so the inverse exists and its elements stay small
    // enough for the tight tolerance.
    ExpectNear(m * m.Inverse(), Matrix4x4::Identity(), 1e-5f);
    ExpectNear(m.Transpose().Inverse(), m.Inverse().Transpose(), 1e-5f);
}

TEST(Matrix4x4, InverseOfASingularMatrixIsZero) {
    // A y scale of 0 makes the determinant 0. The zero tolerance demands exact zeros, not merely
    // small numbers.
    ExpectNear(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4(), 0.0f);
}

TEST(Matrix4x4, MultiplyPointDividesByWWhereMultiplyPoint3x4DoesNot) {
    Matrix4x4 m = Matrix4x4::Identity();
    // A point's w comes out as 2, so MultiplyPoint halves (2, 4, 6) to (1, 2, 3).
    m(3, 3) = 2.0f;
    ExpectNear(m.MultiplyPoint({2, 4, 6}), Vector3(1, 2, 3));
    ExpectNear(m.MultiplyPoint3x4({2, 4, 6}), Vector3(2, 4, 6));
}

}  // namespace
}  // namespace Engine
