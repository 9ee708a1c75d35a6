/*
 * Checks the easing functions against closed formulas that are worked out here in double
 * precision. Closed holds one formula per EaseType value in enumeration order, and the main test
 * scales each to several start and end pairs before comparing it with GetValue. Other tests pin
 * the numbering, the function table, the behaviour outside the 0 to 1 range and some exact points.
 * A new or moved enumeration value therefore needs a matching change in Closed and in the counts
 * of 33.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Tween/EaseType.h"
#include "Engine/Core/Exception.h"

namespace {

using OrvantaGames::Core::Tween::EaseType;
using OrvantaGames::Core::Tween::Extensions;

// Closed forms of the curves on the unit range (start 0, end 1), in double precision,
// written independently of the implementation's step-by-step forms.
constexpr double Pi = 3.14159265358979323846;

double Clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// Four arcs of the same parabola, shifted and raised so that they meet at 1. At t = 2 / 2.75 the
// second arc gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 = 1, and the last arc reaches 1 at
// t = 1.
double OutBounce(double t) {
    const double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) return k * std::pow(t - 1.5 / 2.75, 2) + 0.75;
    if (t < 2.5 / 2.75) return k * std::pow(t - 2.25 / 2.75, 2) + 0.9375;
    return k * std::pow(t - 2.625 / 2.75, 2) + 0.984375;
}

// A sine of period 0.3 whose amplitude grows as 2^(10u). The shift of 0.075 is a quarter period,
// so at u = 0 the sine is -1 and callers that negate the result get 1.
double Elastic(double u) { return std::pow(2.0, 10 * u) * std::sin((u - 0.075) * 2 * Pi / 0.3); }

// Indexed by the numeric value of EaseType, so the order of the entries must follow the
// enumeration. The list is built on the first call and shared afterwards.
const std::vector<std::function<double(double)>>& Closed() {
    static const std::vector<std::function<double(double)>> curves{
        [](double t) { return t * t; },
        [](double t) { return 1 - (1 - t) * (1 - t); },
        [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(2 - 2 * t, 2) / 2; },
        [](double t) { return t * t * t; },
        [](double t) { return 1 + std::pow(t - 1, 3); },
        [](double t) { return t < 0.5 ? 4 * t * t * t : 1 + std::pow(2 * t - 2, 3) / 2; },
        [](double t) { return std::pow(t, 4); },
        [](double t) { return 1 - std::pow(t - 1, 4); },
        [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(2 * t - 2, 4) / 2; },
        [](double t) { return std::pow(t, 5); },
        [](double t) { return 1 + std::pow(t - 1, 5); },
        [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 + std::pow(2 * t - 2, 5) / 2; },
        [](double t) { return 1 - std::cos(t * Pi / 2); },
        [](double t) { return std::sin(t * Pi / 2); },
        [](double t) { return (1 - std::cos(Pi * t)) / 2; },
        [](double t) { return std::pow(2.0, 10 * (t - 1)); },
        [](double t) { return 1 - std::pow(2.0, -10 * t); },
        [](double t) { return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2; },
        [](double t) { return 1 - std::sqrt(1 - t * t); },
        [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); },
        [](double t) {
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(2 * t - 2, 2)) + 1) / 2;
        },
        [](double t) { return Clamp01(t); },
        [](double t) {
            // Clamped first, because std::pow(1 - r, 2.2) is NaN for a rate above 1.
            double r = Clamp01(t);
            return (std::sin(r * Pi * (0.2 + 2.5 * r * r * r)) * std::pow(1 - r, 2.2) + r) * (1 + 1.2 * (1 - r));
        },
        [](double t) { return 1 - OutBounce(1 - t); },
        [](double t) { return OutBounce(t); },
        [](double t) { return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : 0.5 + OutBounce(2 * t - 1) / 2; },
        [](double t) { return t * t * (2.70158 * t - 1.70158); },
        [](double t) { return 1 + std::pow(t - 1, 2) * (2.70158 * (t - 1) + 1.70158); },
        [](double t) {
            // The two-sided curve uses a larger overshoot than the one-sided ones above. Both
            // halves meet at t = 0.5, where the second gives (1 * -1 + 2) / 2 = 0.5.
            const double s = 1.70158 * 1.525;
            return t < 0.5 ? std::pow(2 * t, 2) * ((s + 1) * 2 * t - s) / 2
                           : (std::pow(2 * t - 2, 2) * ((s + 1) * (2 * t - 2) + s) + 2) / 2;
        },
        [](double t) { return t == 0 ? 0.0 : (t == 1 ? 1.0 : -Elastic(t - 1)); },
        [](double t) { return t == 0 ? 0.0 : (t == 1 ? 1.0 : 1 + std::pow(2.0, -10 * t) * std::sin((t - 0.075) * 2 * Pi / 0.3)); },
        [](double t) {
            // The formula alone misses the ends slightly: at t = 0 it gives about -0.00024 instead
            // of 0. The ends are therefore returned directly.
            if (t == 0) return 0.0;
            if (t == 1) return 1.0;
            // Runs from -1 to 1, so the first half is a halved ease-in and the second a halved
            // ease-out; both give 0.5 at u = 0.
            double u = 2 * t - 1;
            return 2 * t < 1 ? -Elastic(u) / 2 : 1 + std::pow(2.0, -10 * u) * std::sin((u - 0.075) * 2 * Pi / 0.3) / 2;
        },
        [](double) { return 1.0; },
    };
    return curves;
}

TEST(EaseType, ValuesAreNumberedAsTheTableAndLinearIs21) {
    EXPECT_EQ(static_cast<int>(EaseType::EaseInQuad), 0);
    EXPECT_EQ(static_cast<int>(EaseType::Linear), 21);
    EXPECT_EQ(static_cast<int>(EaseType::Punch), 32);
    // The enumeration and the function table must have the same size, since the loops below index
    // both from 0 to 32.
    EXPECT_EQ(Engine::EnumTraits<EaseType>::Values().size(), 33u);
    EXPECT_EQ(Extensions::Functions().size(), 33u);
}

// Every curve against its closed form at a table of rates, both ends included, with a start
// and end that are not 0 and 1, and mirrored (end below start).
TEST(EaseType, EveryCurveMatchesItsClosedFormAtTheTableOfRates) {
    // The bounce arcs change at about 0.364, 0.727 and 0.909, and these rates put points in each
    // arc, with 0.36 just below the first change.
    const double rates[] = {0.0, 0.05, 0.1, 0.2, 0.25, 0.3, 0.36, 0.4, 0.5, 0.6, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0};
    const std::pair<float, float> ranges[] = {{0.0f, 1.0f}, {2.0f, 5.0f}, {10.0f, -6.0f}};
    const auto& closed = Closed();
    for (int i = 0; i < 33; ++i) {
        const auto type = static_cast<EaseType>(i);
        for (auto [start, end] : ranges) {
            for (double t : rates) {
                // For EaseInQuad from 2 to 5 at 0.5 this is 2 + 3 * 0.25 = 2.75.
                double expected = start + (end - start) * closed[static_cast<std::size_t>(i)](t);
                float actual = Extensions::GetValue(type, start, end, static_cast<float>(t));
                // The tolerance grows with the distance covered, as float error does: 2e-5 for 0
                // to 1, and 16 * 2e-5 for 10 to -6.
                EXPECT_NEAR(actual, expected, 2e-5 * std::max(1.0, std::fabs(static_cast<double>(end) - start)))
                    << Engine::EnumToString(type) << " at " << t << " from " << start << " to " << end;
            }
        }
    }
}

TEST(EaseType, FunctionsTableFollowsTheEnumerationOrder) {
    for (int i = 0; i < 33; ++i) {
        // Compared without tolerance, because the table entry and GetValue should run the same
        // function on the same input.
        EXPECT_EQ(Extensions::Functions()[static_cast<std::size_t>(i)](1.0f, 3.0f, 0.3f),
                  Extensions::GetValue(static_cast<EaseType>(i), 1.0f, 3.0f, 0.3f));
    }
    EXPECT_EQ(Extensions::Functions()[24], &Extensions::EaseOutBounce);
}

TEST(EaseType, OnlyLinearAndSpringClampTheRate) {
    EXPECT_FLOAT_EQ(Extensions::GetValue(EaseType::Linear, 0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Extensions::GetValue(EaseType::Linear, 0, 10, -0.5f), 0.0f);
    // An unclamped curve runs on past the end: 1.5 * 1.5 * 10 = 22.5.
    EXPECT_FLOAT_EQ(Extensions::GetValue(EaseType::EaseInQuad, 0, 10, 1.5f), 22.5f);
    EXPECT_FLOAT_EQ(Extensions::GetValue(EaseType::Spring, 0, 1, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Extensions::GetValue(EaseType::Spring, 0, 1, 2.0f), 1.0f);
    // The circle formula takes the square root of 1 - 2.25, a negative number, so the result is
    // NaN.
    EXPECT_TRUE(std::isnan(Extensions::GetValue(EaseType::EaseInCirc, 0, 1, 1.5f)));
}

struct Point {
    EaseType type;
    float start, end, rate, expected;
};

TEST(EaseType, NamedPointsGiveTheirValues) {
    // The exponential curves do not meet their ends exactly: ease-in starts at 2^-10 and ease-out
    // stops at 1023 / 1024. Punch gives the end value at every rate, even 0.
    const Point points[] = {
        {EaseType::EaseInQuad, 0, 10, 0.5f, 2.5f},     {EaseType::EaseOutQuad, 0, 10, 0.5f, 7.5f},
        {EaseType::Punch, 3, 7, 0.0f, 7.0f},           {EaseType::Punch, 3, 7, 0.6f, 7.0f},
        {EaseType::EaseInExpo, 0, 1, 0.0f, 0.0009765625f},
        {EaseType::EaseOutExpo, 0, 1, 1.0f, 1023.0f / 1024.0f},
        {EaseType::EaseInElastic, 2, 5, 0.0f, 2.0f},   {EaseType::EaseInElastic, 2, 5, 1.0f, 5.0f},
        {EaseType::EaseOutElastic, 2, 5, 0.0f, 2.0f},  {EaseType::EaseInOutElastic, 2, 5, 1.0f, 5.0f},
        {EaseType::EaseOutBounce, 0, 1, 1.0f, 1.0f},   {EaseType::EaseInQuad, 10, 0, 0.5f, 7.5f},
    };
    for (const auto& p : points) {
        EXPECT_FLOAT_EQ(Extensions::GetValue(p.type, p.start, p.end, p.rate), p.expected)
            << Engine::EnumToString(p.type) << " at " << p.rate;
    }
    // The elastic ends are exact, not merely close.
    EXPECT_EQ(Extensions::EaseInElastic(2, 5, 0.0f), 2.0f);
    EXPECT_EQ(Extensions::EaseOutElastic(2, 5, 1.0f), 5.0f);
}

TEST(EaseType, ValueOutsideTheTableFails) {
    // Punch is 32, so 33 is the first value past the table and -1 the last one before it.
    EXPECT_THROW(Extensions::GetValue(static_cast<EaseType>(33), 0, 1, 0.5f), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Extensions::GetValue(static_cast<EaseType>(-1), 0, 1, 0.5f), Engine::ArgumentOutOfRangeException);
}

}  // namespace
