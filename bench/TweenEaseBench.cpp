// The ease curves family by family, each beside the same curves of the packaged tween
// library timed in the same run (alternating batches of 100,000 rates per curve). Ours go
// through Extensions::GetValue over an EaseType, as every caller does; the library's are
// direct static calls. Counters: ours per value (ns), the library's (baseline_ns) and their
// ratio.
#include <benchmark/benchmark.h>

#include <tweeny/easing.h>

#include <chrono>
#include <vector>

#include "CoreModule/Scripts/Tween/EaseType.h"

namespace {

using OrvantaGames::Core::Tween::EaseType;
using OrvantaGames::Core::Tween::Extensions;
using Clock = std::chrono::steady_clock;

// Points per curve in each batch, used by both sides, so their times cover equal numbers of
// values.
constexpr int kPoints = 100'000;

// Takes the earlier time first; swapped arguments give a negative result.
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

float RunOurs(const std::vector<EaseType>& curves) {
    float sum = 0.0f;
    for (EaseType curve : curves) {
        for (int i = 0; i < kPoints; ++i) {
            // Rates run from 0 up to just under 1, and 1 itself is not sampled: i = 25,000 gives
            // about 0.25 and the last, 99,999, about 0.99999.
            float rate = static_cast<float>(i) * (1.0f / kPoints);
            // Hides the rate from the optimiser, so the curve values cannot be worked out ahead of
            // time. The library's loop does the same to keep the comparison even.
            benchmark::DoNotOptimize(rate);
            sum += Extensions::GetValue(curve, 0.0f, 1.0f, rate);
        }
    }
    return sum;
}

// The easings are passed only for their types, since run is called statically.
template <class... Easings>
float RunLibrary(Easings... easings) {
    float sum = 0.0f;
    // The parameter must stay a plain auto: with auto& decltype would name a reference, which
    // cannot stand before ::run. The fold below calls this once per easing, left to right.
    auto one = [&](auto easing) {
        for (int i = 0; i < kPoints; ++i) {
            float rate = static_cast<float>(i) * (1.0f / kPoints);
            benchmark::DoNotOptimize(rate);
            sum += decltype(easing)::run(rate, 0.0f, 1.0f);
        }
    };
    (one(easings), ...);
    return sum;
}

// Curves and easings must list the same curves, because both times are divided by a count taken
// from curves alone.
template <class... Easings>
void RunFamily(benchmark::State& state, std::vector<EaseType> curves, Easings... easings) {
    double ours = 0.0;
    double library = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(RunOurs(curves));
        auto middle = Clock::now();
        benchmark::DoNotOptimize(RunLibrary(easings...));
        auto end = Clock::now();
        ours += Seconds(start, middle);
        library += Seconds(middle, end);
        // Only our half is reported as the iteration's time, which is why the registrations below
        // need UseManualTime.
        state.SetIterationTime(Seconds(start, middle));
    }
    // With three curves an iteration covers 300,000 values, so 1.5 ms spent in it comes out as 5
    // ns per value.
    const double values = static_cast<double>(state.iterations()) * kPoints * static_cast<double>(curves.size());
    state.counters["ns"] = ours / values * 1e9;
    state.counters["baseline_ns"] = library / values * 1e9;
    // Below 1 means our curves took less time than the library's.
    state.counters["ratio"] = library > 0.0 ? ours / library : 0.0;
    state.SetItemsProcessed(state.iterations() * kPoints * static_cast<int64_t>(curves.size()));
}

using E = EaseType;
using L = tweeny::easing;

// The braced list becomes the vector parameter, and the remaining arguments set the Easings pack.
// Commas inside the braces are harmless, as the macro passes its variadic tail on unchanged.
BENCHMARK_CAPTURE(RunFamily, Linear, {E::Linear}, L::linear)->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Quad, {E::EaseInQuad, E::EaseOutQuad, E::EaseInOutQuad}, L::quadraticIn,
                  L::quadraticOut, L::quadraticInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Cubic, {E::EaseInCubic, E::EaseOutCubic, E::EaseInOutCubic}, L::cubicIn, L::cubicOut,
                  L::cubicInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Quart, {E::EaseInQuart, E::EaseOutQuart, E::EaseInOutQuart}, L::quarticIn,
                  L::quarticOut, L::quarticInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Quint, {E::EaseInQuint, E::EaseOutQuint, E::EaseInOutQuint}, L::quinticIn,
                  L::quinticOut, L::quinticInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Sine, {E::EaseInSine, E::EaseOutSine, E::EaseInOutSine}, L::sinusoidalIn,
                  L::sinusoidalOut, L::sinusoidalInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Expo, {E::EaseInExpo, E::EaseOutExpo, E::EaseInOutExpo}, L::exponentialIn,
                  L::exponentialOut, L::exponentialInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Circ, {E::EaseInCirc, E::EaseOutCirc, E::EaseInOutCirc}, L::circularIn,
                  L::circularOut, L::circularInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Bounce, {E::EaseInBounce, E::EaseOutBounce, E::EaseInOutBounce}, L::bounceIn,
                  L::bounceOut, L::bounceInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Back, {E::EaseInBack, E::EaseOutBack, E::EaseInOutBack}, L::backIn, L::backOut,
                  L::backInOut)
    ->UseManualTime();
BENCHMARK_CAPTURE(RunFamily, Elastic, {E::EaseInElastic, E::EaseOutElastic, E::EaseInOutElastic}, L::elasticIn,
                  L::elasticOut, L::elasticInOut)
    ->UseManualTime();

// The curves without a counterpart in the library, and all 33 together.
void RunOwn(benchmark::State& state, std::vector<EaseType> curves) {
    // No library half here, so the loop is timed in the ordinary way and no ratio is given.
    for (auto _ : state) benchmark::DoNotOptimize(RunOurs(curves));
    state.SetItemsProcessed(state.iterations() * kPoints * static_cast<int64_t>(curves.size()));
}
BENCHMARK_CAPTURE(RunOwn, SpringAndPunch, {E::Spring, E::Punch});
BENCHMARK_CAPTURE(RunOwn, All, [] {
    std::vector<EaseType> all;
    // Relies on the enum values running from 0 to 32 without a gap. A curve added after them is
    // left out until this bound is raised.
    for (int i = 0; i < 33; ++i) all.push_back(static_cast<EaseType>(i));
    return all;
}());

}  // namespace

BENCHMARK_MAIN();
