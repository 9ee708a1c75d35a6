/*
 * Computes points on ease curves: a curve takes a start, an end and a rate and gives back a float,
 * with no state kept between calls. Callers reach a curve either through GetValue, whose switch is
 * inlined into them, or through the function pointer table, and both are keyed by the numeric
 * value of EaseType. The enum, the switch, the table and the name list at the end therefore have
 * to change together. The curve bodies follow the class, after the constants and the clamp they
 * use, and the bounce curves are built from one another.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Core::Tween {

// The 33 ease curves; the value is the index into Extensions::Functions().
enum class EaseType : int32_t {
    // Families with in, out and in-out forms take three consecutive values in that order; Linear,
    // Spring and Punch stand alone. Renumbering a value also means moving its table entry.
    EaseInQuad = 0,
    EaseOutQuad = 1,
    EaseInOutQuad = 2,
    EaseInCubic = 3,
    EaseOutCubic = 4,
    EaseInOutCubic = 5,
    EaseInQuart = 6,
    EaseOutQuart = 7,
    EaseInOutQuart = 8,
    EaseInQuint = 9,
    EaseOutQuint = 10,
    EaseInOutQuint = 11,
    EaseInSine = 12,
    EaseOutSine = 13,
    EaseInOutSine = 14,
    EaseInExpo = 15,
    EaseOutExpo = 16,
    EaseInOutExpo = 17,
    EaseInCirc = 18,
    EaseOutCirc = 19,
    EaseInOutCirc = 20,
    Linear = 21,
    Spring = 22,
    EaseInBounce = 23,
    EaseOutBounce = 24,
    EaseInOutBounce = 25,
    EaseInBack = 26,
    EaseOutBack = 27,
    EaseInOutBack = 28,
    EaseInElastic = 29,
    EaseOutElastic = 30,
    EaseInOutElastic = 31,
    Punch = 32,
};

// How a tween's time maps to its position once it passes the end of one cycle.
enum class LoopType : int32_t {
    None = 0,
    Loop = 1,
    PingPong = 2,
};

// The ease functions, defined inline so that callers of GetValue get the curve itself
// rather than a call through the table. Each takes (start, end, rate) and returns the value on its curve;
// only Linear and Spring clamp the rate, every other curve extrapolates outside 0..1.
// All arithmetic is single precision. Pure and allocation-free.
class Extensions {
public:
    using Function = float (*)(float start, float end, float rate);
    // Table must list exactly this many entries: one too many fails to compile, but one too few
    // compiles and leaves a null pointer in the last slot.
    static constexpr std::size_t Count = 33;

    // Entry i is the curve of EaseType value i; constant, filled before any use.
    static const std::array<Function, Count>& Functions() noexcept { return Table; }

    // The curve of source at rate. A value outside 0..32 throws
    // Engine::ArgumentOutOfRangeException ("Index was outside the bounds of the array.").
    // Always inlined: the curve is then a branch of the caller's own code.
    [[gnu::always_inline]] static float GetValue(EaseType source, float start, float end, float rate) {
        // There is no default case, so a value with no enumerator, such as 40 cast from an
        // integer, drops out of the switch and reaches the throw.
        switch (source) {
            case EaseType::EaseInQuad: return EaseInQuad(start, end, rate);
            case EaseType::EaseOutQuad: return EaseOutQuad(start, end, rate);
            case EaseType::EaseInOutQuad: return EaseInOutQuad(start, end, rate);
            case EaseType::EaseInCubic: return EaseInCubic(start, end, rate);
            case EaseType::EaseOutCubic: return EaseOutCubic(start, end, rate);
            case EaseType::EaseInOutCubic: return EaseInOutCubic(start, end, rate);
            case EaseType::EaseInQuart: return EaseInQuart(start, end, rate);
            case EaseType::EaseOutQuart: return EaseOutQuart(start, end, rate);
            case EaseType::EaseInOutQuart: return EaseInOutQuart(start, end, rate);
            case EaseType::EaseInQuint: return EaseInQuint(start, end, rate);
            case EaseType::EaseOutQuint: return EaseOutQuint(start, end, rate);
            case EaseType::EaseInOutQuint: return EaseInOutQuint(start, end, rate);
            case EaseType::EaseInSine: return EaseInSine(start, end, rate);
            case EaseType::EaseOutSine: return EaseOutSine(start, end, rate);
            case EaseType::EaseInOutSine: return EaseInOutSine(start, end, rate);
            case EaseType::EaseInExpo: return EaseInExpo(start, end, rate);
            case EaseType::EaseOutExpo: return EaseOutExpo(start, end, rate);
            case EaseType::EaseInOutExpo: return EaseInOutExpo(start, end, rate);
            case EaseType::EaseInCirc: return EaseInCirc(start, end, rate);
            case EaseType::EaseOutCirc: return EaseOutCirc(start, end, rate);
            case EaseType::EaseInOutCirc: return EaseInOutCirc(start, end, rate);
            case EaseType::Linear: return Linear(start, end, rate);
            case EaseType::Spring: return Spring(start, end, rate);
            case EaseType::EaseInBounce: return EaseInBounce(start, end, rate);
            case EaseType::EaseOutBounce: return EaseOutBounce(start, end, rate);
            case EaseType::EaseInOutBounce: return EaseInOutBounce(start, end, rate);
            case EaseType::EaseInBack: return EaseInBack(start, end, rate);
            case EaseType::EaseOutBack: return EaseOutBack(start, end, rate);
            case EaseType::EaseInOutBack: return EaseInOutBack(start, end, rate);
            case EaseType::EaseInElastic: return EaseInElastic(start, end, rate);
            case EaseType::EaseOutElastic: return EaseOutElastic(start, end, rate);
            case EaseType::EaseInOutElastic: return EaseInOutElastic(start, end, rate);
            case EaseType::Punch: return Punch(start, end, rate);
        }
        ThrowIndexOutOfRange();
    }

    // The definitions below name the rate t and, except in Punch, start from c = end - start, so a
    // falling tween (end below start) works through a negative c.
    static float EaseInQuad(float start, float end, float rate);
    static float EaseOutQuad(float start, float end, float rate);
    static float EaseInOutQuad(float start, float end, float rate);
    static float EaseInCubic(float start, float end, float rate);
    static float EaseOutCubic(float start, float end, float rate);
    static float EaseInOutCubic(float start, float end, float rate);
    static float EaseInQuart(float start, float end, float rate);
    static float EaseOutQuart(float start, float end, float rate);
    static float EaseInOutQuart(float start, float end, float rate);
    static float EaseInQuint(float start, float end, float rate);
    static float EaseOutQuint(float start, float end, float rate);
    static float EaseInOutQuint(float start, float end, float rate);
    static float EaseInSine(float start, float end, float rate);
    static float EaseOutSine(float start, float end, float rate);
    static float EaseInOutSine(float start, float end, float rate);
    static float EaseInExpo(float start, float end, float rate);
    static float EaseOutExpo(float start, float end, float rate);
    static float EaseInOutExpo(float start, float end, float rate);
    static float EaseInCirc(float start, float end, float rate);
    static float EaseOutCirc(float start, float end, float rate);
    static float EaseInOutCirc(float start, float end, float rate);
    static float Linear(float start, float end, float rate);
    static float Spring(float start, float end, float rate);
    static float EaseInBounce(float start, float end, float rate);
    static float EaseOutBounce(float start, float end, float rate);
    static float EaseInOutBounce(float start, float end, float rate);
    static float EaseInBack(float start, float end, float rate);
    static float EaseOutBack(float start, float end, float rate);
    static float EaseInOutBack(float start, float end, float rate);
    static float EaseInElastic(float start, float end, float rate);
    static float EaseOutElastic(float start, float end, float rate);
    static float EaseInOutElastic(float start, float end, float rate);
    static float Punch(float start, float end, float rate);

private:
    // Being noreturn is what lets GetValue end without a return statement after the switch.
    [[noreturn]] static void ThrowIndexOutOfRange();
    static const std::array<Function, Count> Table;
};

// Only position ties an entry to its enumerator: Linear must sit at index 21 and Punch at 32. An
// entry out of place makes table callers and GetValue disagree without any compile error.
inline constexpr std::array<Extensions::Function, Extensions::Count> Extensions::Table{
    &EaseInQuad,     &EaseOutQuad,     &EaseInOutQuad,   &EaseInCubic,   &EaseOutCubic,    &EaseInOutCubic,
    &EaseInQuart,    &EaseOutQuart,    &EaseInOutQuart,  &EaseInQuint,   &EaseOutQuint,    &EaseInOutQuint,
    &EaseInSine,     &EaseOutSine,     &EaseInOutSine,   &EaseInExpo,    &EaseOutExpo,     &EaseInOutExpo,
    &EaseInCirc,     &EaseOutCirc,     &EaseInOutCirc,   &Linear,        &Spring,          &EaseInBounce,
    &EaseOutBounce,  &EaseInOutBounce, &EaseInBack,      &EaseOutBack,   &EaseInOutBack,   &EaseInElastic,
    &EaseOutElastic, &EaseInOutElastic, &Punch,
};

namespace detail {
inline constexpr float Pi = 3.1415927f;
inline constexpr float HalfPi = 1.5707964f;
inline constexpr float TwoPi = 6.2831855f;
// Sets how far the back curves swing past the range: t * t * (2.70158 * t - 1.70158) is lowest
// near t = 0.42, at about -0.1, a tenth of the range.
inline constexpr float BackOvershoot = 1.70158f;
inline constexpr float BackOvershootInOut = 2.5949094f;  // 1.70158 × 1.525
// One full swing of the sine takes 0.3 of the rate.
inline constexpr float ElasticPeriod = 0.3f;
// The shift puts the sine at -1 when its argument is 0, which is what makes the elastic curves
// join their end points.
inline constexpr float ElasticShift = 0.075f;  // a quarter of the period

// v < 0 ? 0 : (v > 1 ? 1 : v), NaN and -0 kept, in the operand order of the processors' own
// max and min, so that it compiles to those two instructions rather than to branches.
inline float Clamp01(float v) {
#if defined(__SSE__)
    // Operand order matters: these instructions return the second operand when either is NaN or
    // both are zero. With v second, NaN and -0 pass through; swapped, NaN would become 0.
    const __m128 low = _mm_max_ss(_mm_set_ss(0.0f), _mm_set_ss(v));  // 0 > v ? 0 : v
    return _mm_cvtss_f32(_mm_min_ss(_mm_set_ss(1.0f), low));          // 1 < low ? 1 : low
#else
    // Comparisons with NaN are false, so both tests hand v on unchanged, as the SSE branch does.
    const float low = 0.0f > v ? 0.0f : v;
    return 1.0f < low ? 1.0f : low;
#endif
}
inline float Exp2(float x) { return std::exp2(x); }
}  // namespace detail

inline float Extensions::EaseInQuad(float start, float end, float t) {
    float c = end - start;
    return start + c * t * t;
}

// The in curve turned half a turn: 0 to 10 at 0.5 gives 7.5, where EaseInQuad gives 2.5.
inline float Extensions::EaseOutQuad(float start, float end, float t) {
    float c = end - start;
    return start - c * t * (t - 2.0f);
}

// Each half covers half the range, with u running 0 to 2. For 0 to 10, rate 0.25 gives 1.25 and
// 0.75 gives 8.75; both formulas give 5 at u = 1, so there is no jump.
inline float Extensions::EaseInOutQuad(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u;
    return start - (c / 2.0f) * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

inline float Extensions::EaseInCubic(float start, float end, float t) {
    float c = end - start;
    return start + c * t * t * t;
}

// u runs from -1 to 0, and its cube keeps the sign, so adding 1 lifts the result to 0..1: at 0.5,
// -0.125 + 1 puts 0 to 10 at 8.75.
inline float Extensions::EaseOutCubic(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    return start + c * (u * u * u + 1.0f);
}

inline float Extensions::EaseInOutCubic(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u * u;
    // w runs from -1 to 0 over the second half. At rate 0.75, w = -0.5 and 0 to 10 gives 5 *
    // (-0.125 + 2) = 9.375.
    float w = u - 2.0f;
    return start + (c / 2.0f) * (w * w * w + 2.0f);
}

inline float Extensions::EaseInQuart(float start, float end, float t) {
    float c = end - start;
    return start + c * t * t * t * t;
}

inline float Extensions::EaseOutQuart(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    // An even power loses the sign of u, so this form subtracts where the cubic and quint ones
    // add: at 0.5, -10 * (0.0625 - 1) = 9.375.
    return start - c * (u * u * u * u - 1.0f);
}

inline float Extensions::EaseInOutQuart(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u * u * u;
    float w = u - 2.0f;
    // The sign is flipped here for the same reason; at u = 1 it gives -(c / 2) * (1 - 2), the
    // midpoint.
    return start - (c / 2.0f) * (w * w * w * w - 2.0f);
}

inline float Extensions::EaseInQuint(float start, float end, float t) {
    float c = end - start;
    return start + c * t * t * t * t * t;
}

inline float Extensions::EaseOutQuint(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    // The odd power keeps the sign of u, so 1 is added as in the cubic: 0 to 10 at 0.5 gives
    // 9.6875.
    return start + c * (u * u * u * u * u + 1.0f);
}

inline float Extensions::EaseInOutQuint(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u * u * u * u;
    float w = u - 2.0f;
    return start + (c / 2.0f) * (w * w * w * w * w + 2.0f);
}

inline float Extensions::EaseInSine(float start, float end, float t) {
    float c = end - start;
    // A quarter of a cosine wave: 0 to 10 at 0.5 gives 10 - 7.07 = 2.93. HalfPi is rounded, so the
    // cosine at rate 1 is tiny rather than exactly 0.
    return start + c - c * std::cos(t * detail::HalfPi);
}

inline float Extensions::EaseOutSine(float start, float end, float t) {
    float c = end - start;
    return start + c * std::sin(t * detail::HalfPi);
}

inline float Extensions::EaseInOutSine(float start, float end, float t) {
    float c = end - start;
    // Half a cosine wave, so one formula serves both halves without a branch: 0 to 10 gives about
    // 1.46 at 0.25 and 5 at 0.5.
    return start - (c / 2.0f) * (std::cos(detail::Pi * t) - 1.0f);
}

inline float Extensions::EaseInExpo(float start, float end, float t) {
    float c = end - start;
    // Rate 0 does not give start exactly: 2^-10 of the range remains, about 0.01 for 0 to 10. Rate
    // 1 gives the full range.
    return start + c * detail::Exp2(10.0f * (t - 1.0f));
}

inline float Extensions::EaseOutExpo(float start, float end, float t) {
    float c = end - start;
    // The remainder is at the other end here: rate 0 is exact, while rate 1 gives 0 to 10 as about
    // 9.99.
    return start + c * (1.0f - detail::Exp2(-10.0f * t));
}

inline float Extensions::EaseInOutExpo(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    // The halves meet at the midpoint, where both powers are 2^0 = 1. The ends each miss by 1/2048
    // of the range, about 0.005 for 0 to 10.
    if (u < 1.0f) return start + (c / 2.0f) * detail::Exp2(10.0f * (u - 1.0f));
    return start + (c / 2.0f) * (2.0f - detail::Exp2(-10.0f * (u - 1.0f)));
}

inline float Extensions::EaseInCirc(float start, float end, float t) {
    float c = end - start;
    // Needs a rate within -1..1, since beyond that the root is of a negative number and the result
    // is NaN. At 0.6 the root is 0.8, so 0 to 10 gives 2.
    return start - c * (std::sqrt(1.0f - t * t) - 1.0f);
}

inline float Extensions::EaseOutCirc(float start, float end, float t) {
    float c = end - start;
    float u = t - 1.0f;
    // The root is real for rates 0 to 2 only. At 0.4, u = -0.6 and 0 to 10 gives 8.
    return start + c * std::sqrt(1.0f - u * u);
}

inline float Extensions::EaseInOutCirc(float start, float end, float t) {
    float c = end - start;
    float u = 2.0f * t;
    // Two quarter circles of half size: 0 to 10 gives 1 at rate 0.3 and 9 at 0.7. Rates below -0.5
    // or above 1.5 give NaN.
    if (u < 1.0f) return start - (c / 2.0f) * (std::sqrt(1.0f - u * u) - 1.0f);
    float w = u - 2.0f;
    return start + (c / 2.0f) * (std::sqrt(1.0f - w * w) + 1.0f);
}

inline float Extensions::Linear(float start, float end, float t) {
    float c = end - start;
    return start + c * detail::Clamp01(t);
}

inline float Extensions::Spring(float start, float end, float t) {
    float c = end - start;
    // The clamp has to come first: above 1 the base 1 - r would be negative, and pow with the
    // exponent 2.2 would return NaN.
    float r = detail::Clamp01(t);
    // The sine swings faster as r grows while the power fades it to 0, so the shape is 0 at r = 0
    // and 1 at r = 1. Between them it can pass 1: at 0.5 it is about 1.05, so 0 to 10 gives about
    // 10.5.
    float shape = (std::sin(r * detail::Pi * (0.2f + 2.5f * r * r * r)) * std::pow(1.0f - r, 2.2f) + r) * (1.0f + 1.2f * (1.0f - r));
    return start + c * shape;
}

inline float Extensions::EaseInBounce(float start, float end, float t) {
    float c = end - start;
    // Plays the out curve backwards and takes it from the far end. For 0 to 10 at 0.5,
    // EaseOutBounce gives 7.65625, so the result is 2.34375.
    return start + c - EaseOutBounce(0.0f, c, 1.0f - t);
}

inline float Extensions::EaseOutBounce(float start, float end, float t) {
    // k is 2.75 squared, which makes the first parabola reach exactly 1 at t = 1 / 2.75, where the
    // next piece takes over.
    constexpr float k = 7.5625f;
    float c = end - start;
    float v;
    if (t < 0.36363637f) {
        v = k * t * t;
    } else if (t < 0.72727275f) {
        // Each later piece is the same parabola centred on its own u = 0 and raised, to 0.75, then
        // 0.9375, then 0.984375. A centre, its raise and the limits around it depend on one
        // another; changing one alone makes the curve jump.
        float u = t - 0.54545456f;
        v = k * u * u + 0.75f;
    } else if (static_cast<double>(t) < 0.9090909090909091) {
        // The test above widens t so that it is compared with the limit in double precision. At t
        // = 0.8 this piece gives 0.0025 + 0.9375 = 0.94.
        float u = t - 0.8181818f;
        v = k * u * u + 0.9375f;
    } else {
        float u = t - 0.95454544f;
        v = k * u * u + 0.984375f;
    }
    return start + c * v;
}

inline float Extensions::EaseInOutBounce(float start, float end, float t) {
    float c = end - start;
    // The helpers run from 0 to c, so they return offsets that can be halved before start is
    // added. For 0 to 10, rate 0.25 gives half of 2.34375, about 1.17, and 0.75 gives 5 + 3.83 =
    // 8.83.
    if (t < 0.5f) return start + 0.5f * EaseInBounce(0.0f, c, 2.0f * t);
    return start + 0.5f * c + 0.5f * EaseOutBounce(0.0f, c, 2.0f * t - 1.0f);
}

inline float Extensions::EaseInBack(float start, float end, float t) {
    constexpr float s = detail::BackOvershoot;
    float c = end - start;
    // The bracket is negative until t is about 0.63, so the value first moves away from end: 0 to
    // 10 at 0.5 gives about -0.88.
    return start + c * t * t * ((s + 1.0f) * t - s);
}

inline float Extensions::EaseOutBack(float start, float end, float t) {
    constexpr float s = detail::BackOvershoot;
    float c = end - start;
    float u = t - 1.0f;
    // Mirrors the in curve and so passes end before settling: 0 to 10 at 0.5 gives about 10.88.
    return start + c * (u * u * ((s + 1.0f) * u + s) + 1.0f);
}

inline float Extensions::EaseInOutBack(float start, float end, float t) {
    // Each half is scaled by c / 2, so the larger constant is needed to keep the overshoot near a
    // tenth of the whole range.
    constexpr float s = detail::BackOvershootInOut;
    float c = end - start;
    float u = 2.0f * t;
    if (u < 1.0f) return start + (c / 2.0f) * u * u * ((s + 1.0f) * u - s);
    float w = u - 2.0f;
    return start + (c / 2.0f) * (w * w * ((s + 1.0f) * w + s) + 2.0f);
}

inline float Extensions::EaseInElastic(float start, float end, float t) {
    float c = end - start;
    // Without this exit, rate 0 would miss start by 1/2048 of the range, as the power is still
    // 2^-10 there and the sine is 0.5.
    if (t == 0.0f) return start;
    if (t == 1.0f) return start + c;
    float u = t - 1.0f;
    // The swing doubles with each 0.1 of rate. At 0.9 the power and the sine are both 0.5, so 0 to
    // 10 gives -2.5 shortly before landing on 10.
    return start - c * detail::Exp2(10.0f * u) * std::sin((u - detail::ElasticShift) * detail::TwoPi / detail::ElasticPeriod);
}

inline float Extensions::EaseOutElastic(float start, float end, float t) {
    float c = end - start;
    if (t == 0.0f) return start;
    if (t == 1.0f) return start + c;
    // The swing is largest at the beginning and halves with each 0.1 of rate: 0 to 10 at 0.1 gives
    // 12.5.
    return start + c + c * detail::Exp2(-10.0f * t) * std::sin((t - detail::ElasticShift) * detail::TwoPi / detail::ElasticPeriod);
}

inline float Extensions::EaseInOutElastic(float start, float end, float t) {
    float c = end - start;
    if (t == 0.0f) return start;
    float twice = 2.0f * t;
    if (twice == 2.0f) return start + c;
    float u = twice - 1.0f;
    // u is 0 at the midpoint, where the sine is -1 and both formulas give start + c / 2. For 0 to
    // 10, rate 0.45 gives -1.25 and 0.55 gives 11.25.
    if (twice < 1.0f) return start - (c / 2.0f) * detail::Exp2(10.0f * u) * std::sin((u - detail::ElasticShift) * detail::TwoPi / detail::ElasticPeriod);
    return start + c + (c / 2.0f) * detail::Exp2(-10.0f * u) * std::sin((u - detail::ElasticShift) * detail::TwoPi / detail::ElasticPeriod);
}

// Returns end at every rate, 0 included; the unused parameters remain so that it fits Function and
// the table.
inline float Extensions::Punch(float /*start*/, float end, float /*rate*/) { return end; }

}  // namespace OrvantaGames::Core::Tween

// Repeats the enumerators in value order, so a new curve has to be added here too.
ENGINE_ENUM_TRAITS(OrvantaGames::Core::Tween::EaseType, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic,
                   EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint,
                   EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo,
                   EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce,
                   EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic,
                   EaseOutElastic, EaseInOutElastic, Punch)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::Tween::LoopType, None, Loop, PingPong)
