/*
 * Arithmetic on four floats in which w counts exactly like x, y and z, in lengths, dot products
 * and comparisons alike. Magnitude, Normalized, Distance, MoveTowards and == all build on
 * SqrMagnitude. The compound operators change their own object, while the other operations return
 * new vectors. Nothing here divides by w, so projecting a homogeneous point is left to the caller.
 */
#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// A 4D vector of floats (homogeneous points, matrix columns).
// == is approximate: true when the squared distance between the two is below 1e-10.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // With w left at 0 the vector acts as a direction under an affine 4x4 matrix, untouched by
    // translation; a point needs w = 1.
    constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // (v.x, v.y, v.z, w).
    constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    // (x, y, z), dropping w.
    constexpr Vector3 ToVector3() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // w is included, so (0, 0, 0, 1) has length 1.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; Zero() when the length is 1e-5 or less.
    Vector4 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Zero();
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static float Distance(Vector4 a, Vector4 b) { return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude(); }
    // t clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from 2 to 4, t = 1.5 gives 5.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // current moved straight towards target by at most maxDistanceDelta, never past it.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 to(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
        const float sq = to.SqrMagnitude();
        // Squaring loses the sign, so a negative step is ruled out first: -3 against sq = 4 would
        // otherwise return target. The sq == 0 test keeps the division below from being by zero.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        // A negative step makes k negative and moves away from target. From zero to (0, 3, 0, 4)
        // with step 2, sq is 25, k is 0.4 and the result is (0, 1.2, 0, 1.6).
        const float k = maxDistanceDelta / std::sqrt(sq);
        return {current.x + to.x * k, current.y + to.y * k, current.z + to.z * k, current.w + to.w * k};
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }

}  // namespace Engine
