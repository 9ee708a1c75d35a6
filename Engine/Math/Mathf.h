#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

// Scalar helpers on float with the conventions game code expects: Lerp clamps t,
// Sign(0) is 1, Round rounds halves to the even neighbour, angles are in degrees.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), the floor of Approximately's tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // True when |a - b| < max(1e-6 * max(|a|, |b|), Epsilon * 8): a relative test
    // that still accepts two values within a few denormals of zero.
    static bool Approximately(float a, float b);

    // t wrapped into [0, length]; negative t wraps from the top (Repeat(-1, 3) == 2).
    static float Repeat(float t, float length);
    // t bounced between 0 and length: rises over [0, length], falls over [length, 2 length].
    static float PingPong(float t, float length);

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    static float Abs(float f) { return std::fabs(f); }
    static constexpr int32_t Abs(int32_t value) { return value < 0 ? -value : value; }

    static float Sqrt(float f) { return std::sqrt(f); }
    // Radians.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Nearest integer; a value exactly halfway goes to the even one (0.5 -> 0, 1.5 -> 2, -2.5 -> -2),
    // whatever the floating-point rounding mode.
    static float Round(float f);
    static int32_t FloorToInt(float f) { return static_cast<int32_t>(std::floor(f)); }
    static int32_t CeilToInt(float f) { return static_cast<int32_t>(std::ceil(f)); }
    static int32_t RoundToInt(float f) { return static_cast<int32_t>(Round(f)); }

    // current moved towards target by at most maxDelta, never past it.
    // A negative maxDelta moves away from target.
    static float MoveTowards(float current, float target, float maxDelta);
    // Hermite ease (3t^2 - 2t^3) from `from` to `to`, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
};

}  // namespace Engine
