/*
 * Builds transform and projection matrices, and multiplies, transposes and inverts them. Builders
 * start either from Identity() or from an all-zero matrix, in which case they must set the bottom
 * row themselves. TRS reuses Rotate and writes scale and translation into its columns.
 * MultiplyPoint goes through the Vector4 product and divides by w, while the 3x4 and vector forms
 * write out just the rows they need.
 */
#include "Engine/Math/Matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    // With column-major storage the diagonal lies at steps of 5.
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 r = Identity();
    // SetColumn replaces the whole column, so w must be 1 to keep the corner cell.
    r.SetColumn(3, Vector4(v, 1.0f));
    return r;
}

// Expects a unit quaternion; other lengths do not give a pure rotation. For 90 degrees about z, z
// and w are about 0.7071, so zz and wz are 1 and the first column becomes (0, 1, 0): the x axis
// turns to y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r(0, 0) = 1.0f - (yy + zz);
    r(0, 1) = xy - wz;
    r(0, 2) = xz + wy;
    r(1, 0) = xy + wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(1, 2) = yz - wx;
    r(2, 0) = xz - wy;
    r(2, 1) = yz + wx;
    r(2, 2) = 1.0f - (xx + yy);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 r;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale) {
    // Rotation columns scaled per axis, translation in the last column.
    Matrix4x4 r = Rotate(rot);
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts along
    // the local axes before the rotation.
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) r(row, col) *= s[col];
    r.SetColumn(3, Vector4(pos, 1.0f));
    return r;
}

// With zNear 1 and zFar 3, depth is -2 and the z row holds -2 and -3. A point at z = -1 gives -1
// with w 1, so -1; one at z = -3 gives 3 with w 3, so 1. The two planes must differ, and aspect
// must not be 0.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    // Makes w equal to -z, the distance in front of the camera, which the later divide uses to
    // shrink far objects.
    r(3, 2) = -1.0f;
    return r;
}

// For left 0 and right 10 the x row is 0.2 and -1, so 0 maps to -1 and 10 to 1. The bottom row
// stays that of Identity(), so w remains 1. Opposite sides must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion through the 2x2 minors of the top two and bottom two rows.
    const auto& a = *this;
    // The s values come from the top two rows and the c values from the bottom two. Working in
    // double limits the error when nearly equal products are subtracted.
    const double s0 = double(a(0, 0)) * a(1, 1) - double(a(1, 0)) * a(0, 1);
    const double s1 = double(a(0, 0)) * a(1, 2) - double(a(1, 0)) * a(0, 2);
    const double s2 = double(a(0, 0)) * a(1, 3) - double(a(1, 0)) * a(0, 3);
    const double s3 = double(a(0, 1)) * a(1, 2) - double(a(1, 1)) * a(0, 2);
    const double s4 = double(a(0, 1)) * a(1, 3) - double(a(1, 1)) * a(0, 3);
    const double s5 = double(a(0, 2)) * a(1, 3) - double(a(1, 2)) * a(0, 3);
    const double c5 = double(a(2, 2)) * a(3, 3) - double(a(3, 2)) * a(2, 3);
    const double c4 = double(a(2, 1)) * a(3, 3) - double(a(3, 1)) * a(2, 3);
    const double c3 = double(a(2, 1)) * a(3, 2) - double(a(3, 1)) * a(2, 2);
    const double c2 = double(a(2, 0)) * a(3, 3) - double(a(3, 0)) * a(2, 3);
    const double c1 = double(a(2, 0)) * a(3, 2) - double(a(3, 0)) * a(2, 2);
    const double c0 = double(a(2, 0)) * a(3, 1) - double(a(3, 0)) * a(2, 1);
    // Each s is paired with the c of the other two columns. For Scale(2, 2, 2), s0 is 4 and c5 is
    // 2, so det is 8 and cell (0, 0) becomes 2 * 2 / 8 = 0.5.
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    Matrix4x4 r;
    // r is still all zeros here. Only an exact 0 or a non-finite determinant stops the work; a
    // tiny one still gives an inverse, with large values.
    if (det == 0.0 || !std::isfinite(det)) return r;
    const double k = 1.0 / det;
    auto set = [&](int row, int col, double v) { r(row, col) = static_cast<float>(v * k); };
    set(0, 0, a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3);
    set(0, 1, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3);
    set(0, 2, a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3);
    set(0, 3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3);
    set(1, 0, -a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1);
    set(1, 1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1);
    set(1, 2, -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1);
    set(1, 3, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1);
    set(2, 0, a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0);
    set(2, 1, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0);
    set(2, 2, a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0);
    set(2, 3, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0);
    set(3, 0, -a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0);
    set(3, 1, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0);
    set(3, 2, -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0);
    set(3, 3, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0);
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

// The divide matters for projections, where w varies; a w of 0 gives infinite or NaN components.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 h = *this * Vector4(p, 1.0f);
    return {h.x / h.w, h.y / h.w, h.z / h.w};
}

// Matches MultiplyPoint when the bottom row is (0, 0, 0, 1), as TRS builds it, and saves the
// divide.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const auto& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Scale still applies, so the result's length can differ from that of v.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const auto& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// The product applies b first and then a. The sums go into a separate matrix, so both operands
// stay intact while they are read.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    return r;
}

// v.w decides whether column 3 counts: 1 adds the translation, 0 leaves it out.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

}  // namespace Engine
