#include "CoreModule/Scripts/Tween/EaseType.h"

#include <cmath>

#include "Engine/Core/Exception.h"

namespace OrvantaGames::Core::Tween {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float HalfPi = 1.5707964f;
constexpr float TwoPi = 6.2831855f;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackOvershootInOut = 2.5949094f;  // 1.70158 × 1.525
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticShift = 0.075f;  // a quarter of the period

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
float Exp2(float x) { return std::exp2(x); }

}  // namespace

void Extensions::ThrowIndexOutOfRange() {
    throw Engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
}

float Extensions::EaseInQuad(float start, float end, float t) {
    float c = end - start;
    return start + c * t * t;
}

float Extensions::EaseOutQuad(float start, float end, float t) {
    float c = end - start;
    return start - c * t * (t - 2.0f);
}

float Extensions::EaseInOutQuad(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u;
    return start - (c / 2.0f) * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

float Extensions::EaseInCubic(float start, float end, float t) {
    float c = end - start;
    return start + c * t * t * t;
}

float Extensions::EaseOutCubic(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    return start + c * (u * u * u + 1.0f);
}

float Extensions::EaseInOutCubic(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u * u;
    float w = u - 2.0f;
    return start + (c / 2.0f) * (w * w * w + 2.0f);
}

float Extensions::EaseInQuart(float start, float end, float t) {
    float c = end - start;
    return start + c * t * t * t * t;
}

float Extensions::EaseOutQuart(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    return start - c * (u * u * u * u - 1.0f);
}

float Extensions::EaseInOutQuart(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u * u * u;
    float w = u - 2.0f;
    return start - (c / 2.0f) * (w * w * w * w - 2.0f);
}

float Extensions::EaseInQuint(float start, float end, float t) {
    float c = end - start;
    return start + c * t * t * t * t * t;
}

float Extensions::EaseOutQuint(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    return start + c * (u * u * u * u * u + 1.0f);
}

float Extensions::EaseInOutQuint(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u * u * u * u;
    float w = u - 2.0f;
    return start + (c / 2.0f) * (w * w * w * w * w + 2.0f);
}

float Extensions::EaseInSine(float start, float end, float t) {
    float c = end - start;
    return start + c - c * std::cos(t * HalfPi);
}

float Extensions::EaseOutSine(float start, float end, float t) {
    float c = end - start;
    return start + c * std::sin(t * HalfPi);
}

float Extensions::EaseInOutSine(float start, float end, float t) {
    float c = end - start;
    return start - (c / 2.0f) * (std::cos(Pi * t) - 1.0f);
}

float Extensions::EaseInExpo(float start, float end, float t) {
    float c = end - start;
    return start + c * Exp2(10.0f * (t - 1.0f));
}

float Extensions::EaseOutExpo(float start, float end, float t) {
    float c = end - start;
    return start + c * (1.0f - Exp2(-10.0f * t));
}

float Extensions::EaseInOutExpo(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * Exp2(10.0f * (u - 1.0f));
    return start + (c / 2.0f) * (2.0f - Exp2(-10.0f * (u - 1.0f)));
}

float Extensions::EaseInCirc(float start, float end, float t) {
    float c = end - start;
    return start - c * (std::sqrt(1.0f - t * t) - 1.0f);
}

float Extensions::EaseOutCirc(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    return start + c * std::sqrt(1.0f - u * u);
}

float Extensions::EaseInOutCirc(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start - (c / 2.0f) * (std::sqrt(1.0f - u * u) - 1.0f);
    float w = u - 2.0f;
    return start + (c / 2.0f) * (std::sqrt(1.0f - w * w) + 1.0f);
}

float Extensions::Linear(float start, float end, float t) {
    float c = end - start;
    return start + c * Clamp01(t);
}

float Extensions::Spring(float start, float end, float t) {
    float c = end - start;
    float r = Clamp01(t);
    float shape = (std::sin(r * Pi * (0.2f + 2.5f * r * r * r)) * std::pow(1.0f - r, 2.2f) + r) * (1.0f + 1.2f * (1.0f - r));
    return start + c * shape;
}

float Extensions::EaseInBounce(float start, float end, float t) {
    float c = end - start;
    return start + c - EaseOutBounce(0.0f, c, 1.0f - t);
}

float Extensions::EaseOutBounce(float start, float end, float t) {
    constexpr float k = 7.5625f;
    float c = end - start;
    float v;
    if (t < 0.36363637f) {
        v = k * t * t;
    } else if (t < 0.72727275f) {
        float u = t - 0.54545456f;
        v = k * u * u + 0.75f;
    } else if (static_cast<double>(t) < 0.9090909090909091) {
        float u = t - 0.8181818f;
        v = k * u * u + 0.9375f;
    } else {
        float u = t - 0.95454544f;
        v = k * u * u + 0.984375f;
    }
    return start + c * v;
}

float Extensions::EaseInOutBounce(float start, float end, float t) {
    float c = end - start;
    if (t < 0.5f) return start + 0.5f * EaseInBounce(0.0f, c, 2.0f * t);
    return start + 0.5f * c + 0.5f * EaseOutBounce(0.0f, c, 2.0f * t - 1.0f);
}

float Extensions::EaseInBack(float start, float end, float t) {
    constexpr float s = BackOvershoot;
    float c = end - start;
    return start + c * t * t * ((s + 1.0f) * t - s);
}

float Extensions::EaseOutBack(float start, float end, float t) {
    constexpr float s = BackOvershoot;
    float c = end - start;
    float u = t - 1.0f;
    return start + c * (u * u * ((s + 1.0f) * u + s) + 1.0f);
}

float Extensions::EaseInOutBack(float start, float end, float t) {
    constexpr float s = BackOvershootInOut;
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u * ((s + 1.0f) * u - s);
    float w = u - 2.0f;
    return start + (c / 2.0f) * (w * w * ((s + 1.0f) * w + s) + 2.0f);
}

float Extensions::EaseInElastic(float start, float end, float t) {
    float c = end - start;
    if (t == 0.0f) return start;
    if (t == 1.0f) return start + c;
    float u = t - 1.0f;
    return start - c * Exp2(10.0f * u) * std::sin((u - ElasticShift) * TwoPi / ElasticPeriod);
}

float Extensions::EaseOutElastic(float start, float end, float t) {
    float c = end - start;
    if (t == 0.0f) return start;
    if (t == 1.0f) return start + c;
    return start + c + c * Exp2(-10.0f * t) * std::sin((t - ElasticShift) * TwoPi / ElasticPeriod);
}

float Extensions::EaseInOutElastic(float start, float end, float t) {
    float c = end - start;
    if (t == 0.0f) return start;
    float twice = 2.0f * t;
    if (twice == 2.0f) return start + c;
    float u = twice - 1.0f;
    if (twice < 1.0f) return start - (c / 2.0f) * Exp2(10.0f * u) * std::sin((u - ElasticShift) * TwoPi / ElasticPeriod);
    return start + c + (c / 2.0f) * Exp2(-10.0f * u) * std::sin((u - ElasticShift) * TwoPi / ElasticPeriod);
}

float Extensions::Punch(float /*start*/, float end, float /*rate*/) { return end; }

}  // namespace OrvantaGames::Core::Tween
