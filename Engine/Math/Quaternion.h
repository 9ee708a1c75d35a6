#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// A rotation as a unit quaternion (x, y, z imaginary, w real).
// Angles are in degrees. Axes are left-handed with Y up, and a positive angle about an
// axis turns the other axes as the left-hand rule says: 90 degrees about Right takes Up
// to Forward, 90 degrees about Up takes Forward to Right.
// A default-constructed Quaternion is all zeros, which is not a rotation: start from Identity().
// == is approximate: true when Dot(a, b) > 1 - 1e-6, i.e. the same rotation within about
// 0.16 degrees with the same sign (q and -q are the same rotation but compare unequal;
// use Angle for a sign-blind test).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // The rotation of z degrees about Forward, then x about Right, then y about Up
    // (as a product: AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward)).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Angles (x, y, z) in degrees, each in [0, 360), with Euler(EulerAngles()) the same
    // rotation as *this (x, read back from the pitch, lies in [0, 90] or [270, 360)).
    // At +-90 degrees of pitch the roll z is folded into y and reported as 0.
    Vector3 EulerAngles() const;

    // angleDeg about axis (normalised here; a zero axis gives Identity()).
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // The rotation whose Forward is along `forward` and whose Up is as close to `upwards`
    // as that allows. A zero forward gives Identity(); an upwards parallel to forward
    // gives the shortest rotation from Forward to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());

    // The opposite rotation: the conjugate, so `rotation` must be a unit quaternion.
    static Quaternion Inverse(Quaternion rotation) { return {-rotation.x, -rotation.y, -rotation.z, rotation.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between the two rotations, in [0, 180]; 0 for q and -q.
    static float Angle(Quaternion a, Quaternion b);

    // Spherical interpolation along the shorter arc, t clamped to [0, 1]; result is unit.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Component-wise interpolation along the shorter arc, then normalised; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
};

// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
Quaternion operator*(Quaternion a, Quaternion b);
// v rotated by q.
Vector3 operator*(Quaternion q, Vector3 v);
bool operator==(Quaternion a, Quaternion b);

}  // namespace Engine
