// The ease curves over 1,000,000 rates, family by family, beside the same curves of the
// packaged tween library. Ours go through the EaseType table (one lookup and one indirect
// call per value), as every caller does; the library's are direct static calls.
#include <benchmark/benchmark.h>

#include <tweeny/easing.h>

#include <vector>

#include "CoreModule/Scripts/Tween/EaseType.h"

namespace {

using OrvantaGames::Core::Tween::EaseType;
using OrvantaGames::Core::Tween::Extensions;

constexpr int kPoints = 1'000'000;

void RunOurs(benchmark::State& state, std::vector<EaseType> curves) {
    for (auto _ : state) {
        float sum = 0.0f;
        for (EaseType curve : curves) {
            for (int i = 0; i < kPoints; ++i) {
                sum += Extensions::GetValue(curve, 0.0f, 1.0f, static_cast<float>(i) * (1.0f / kPoints));
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints * static_cast<int64_t>(curves.size()));
}

template <class... Easings>
void RunLibrary(benchmark::State& state, Easings... easings) {
    for (auto _ : state) {
        float sum = 0.0f;
        auto one = [&](auto easing) {
            for (int i = 0; i < kPoints; ++i) {
                float rate = static_cast<float>(i) * (1.0f / kPoints);
                benchmark::DoNotOptimize(rate);
                sum += decltype(easing)::run(rate, 0.0f, 1.0f);
            }
        };
        (one(easings), ...);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints * static_cast<int64_t>(sizeof...(Easings)));
}

using E = EaseType;
using L = tweeny::easing;

BENCHMARK_CAPTURE(RunOurs, Linear, {E::Linear})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Linear, L::linear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Quad, {E::EaseInQuad, E::EaseOutQuad, E::EaseInOutQuad})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Quad, L::quadraticIn, L::quadraticOut, L::quadraticInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Cubic, {E::EaseInCubic, E::EaseOutCubic, E::EaseInOutCubic})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Cubic, L::cubicIn, L::cubicOut, L::cubicInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Quart, {E::EaseInQuart, E::EaseOutQuart, E::EaseInOutQuart})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Quart, L::quarticIn, L::quarticOut, L::quarticInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Quint, {E::EaseInQuint, E::EaseOutQuint, E::EaseInOutQuint})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Quint, L::quinticIn, L::quinticOut, L::quinticInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Sine, {E::EaseInSine, E::EaseOutSine, E::EaseInOutSine})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Sine, L::sinusoidalIn, L::sinusoidalOut, L::sinusoidalInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Expo, {E::EaseInExpo, E::EaseOutExpo, E::EaseInOutExpo})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Expo, L::exponentialIn, L::exponentialOut, L::exponentialInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Circ, {E::EaseInCirc, E::EaseOutCirc, E::EaseInOutCirc})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Circ, L::circularIn, L::circularOut, L::circularInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Bounce, {E::EaseInBounce, E::EaseOutBounce, E::EaseInOutBounce})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Bounce, L::bounceIn, L::bounceOut, L::bounceInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Back, {E::EaseInBack, E::EaseOutBack, E::EaseInOutBack})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Back, L::backIn, L::backOut, L::backInOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunOurs, Elastic, {E::EaseInElastic, E::EaseOutElastic, E::EaseInOutElastic})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLibrary, Elastic, L::elasticIn, L::elasticOut, L::elasticInOut)->Unit(benchmark::kMillisecond);
// No counterpart in the library.
BENCHMARK_CAPTURE(RunOurs, SpringAndPunch, {E::Spring, E::Punch})->Unit(benchmark::kMillisecond);

// All 33 curves, 1,000,000 rates each.
void RunAll(benchmark::State& state) {
    std::vector<EaseType> all;
    for (int i = 0; i < 33; ++i) all.push_back(static_cast<EaseType>(i));
    RunOurs(state, all);
}
BENCHMARK(RunAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
