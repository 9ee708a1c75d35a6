/*
 * Implements the longer float helpers; PingPong and DeltaAngle build on Repeat, so its wrapping of
 * negative input carries over to them.
 */
#include "Engine/Math/Mathf.h"

namespace Engine {

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    // floor rounds down, so Repeat(-1, 3) is -1 + 3 = 2; the clamp catches results that rounding
    // puts just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::Round(float f) {
    const float below = std::floor(f);
    const float fraction = f - below;
    if (fraction < 0.5f) return below;
    if (fraction > 0.5f) return below + 1.0f;
    // Exactly halfway: take whichever neighbour is even.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself makes the last step land on it exactly.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350, Repeat gives 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace Engine
