#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

// A 4x4 float matrix acting on column vectors (M * v), stored column-major:
// element (row, col) is m[col * 4 + row]. Translation lives in column 3.
// A default-constructed matrix is all zeros: start from Identity().
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;

    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    void SetColumn(int col, Vector4 v) {
        m[col * 4] = v.x;
        m[col * 4 + 1] = v.y;
        m[col * 4 + 2] = v.z;
        m[col * 4 + 3] = v.w;
    }

    static Matrix4x4 Identity();
    // Scale first, then rotate, then translate: Translate(pos) * Rotate(rot) * Scale(scale).
    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);
    // Projection into clip space with z in [-1, 1] (near plane to -1, far plane to 1) for a
    // camera looking down its -Z axis; fovDeg is the vertical field of view.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    // Orthographic projection of the box to [-1, 1] on every axis; as Perspective, the
    // camera looks down -Z, so z = -zNear maps to -1 and z = -zFar to 1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The inverse; all zeros when the matrix is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // Full transform of the point (p, 1), divided by the resulting w.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform of the point (rotation, scale, translation), ignoring the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // The direction v transformed by the upper 3x3 part (no translation).
    Vector3 MultiplyVector(Vector3 v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

}  // namespace Engine
