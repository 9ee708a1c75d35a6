#pragma once

#include <array>
#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Core::Tween {

// The 33 ease curves; the value is the index into Extensions::Functions().
enum class EaseType : int32_t {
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

// The ease functions. Each takes (start, end, rate) and returns the value on its curve;
// only Linear and Spring clamp the rate, every other curve extrapolates outside 0..1.
// All arithmetic is single precision. Pure and allocation-free.
class Extensions {
public:
    using Function = float (*)(float start, float end, float rate);
    static constexpr std::size_t Count = 33;

    // Entry i is the curve of EaseType value i; constant, filled before any use.
    static const std::array<Function, Count>& Functions() noexcept { return Table; }

    // The curve of source at rate. A value outside 0..32 throws
    // Engine::ArgumentOutOfRangeException ("Index was outside the bounds of the array.").
    static float GetValue(EaseType source, float start, float end, float rate) {
        auto index = static_cast<uint32_t>(static_cast<int32_t>(source));
        if (index >= Count) ThrowIndexOutOfRange();
        return Table[index](start, end, rate);
    }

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
    [[noreturn]] static void ThrowIndexOutOfRange();
    static const std::array<Function, Count> Table;
};

inline constexpr std::array<Extensions::Function, Extensions::Count> Extensions::Table{
    &EaseInQuad,     &EaseOutQuad,     &EaseInOutQuad,   &EaseInCubic,   &EaseOutCubic,    &EaseInOutCubic,
    &EaseInQuart,    &EaseOutQuart,    &EaseInOutQuart,  &EaseInQuint,   &EaseOutQuint,    &EaseInOutQuint,
    &EaseInSine,     &EaseOutSine,     &EaseInOutSine,   &EaseInExpo,    &EaseOutExpo,     &EaseInOutExpo,
    &EaseInCirc,     &EaseOutCirc,     &EaseInOutCirc,   &Linear,        &Spring,          &EaseInBounce,
    &EaseOutBounce,  &EaseInOutBounce, &EaseInBack,      &EaseOutBack,   &EaseInOutBack,   &EaseInElastic,
    &EaseOutElastic, &EaseInOutElastic, &Punch,
};

}  // namespace OrvantaGames::Core::Tween

ENGINE_ENUM_TRAITS(OrvantaGames::Core::Tween::EaseType, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic,
                   EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint,
                   EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo,
                   EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce,
                   EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic,
                   EaseOutElastic, EaseInOutElastic, Punch)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::Tween::LoopType, None, Loop, PingPong)
