// Cost of the streams layer's hot paths beside a plain std::function call loop doing the same
// work. Each benchmark times both in the same run, in alternating batches of 1000 calls (the
// benchmark's own time is that of one batch of the stream), and reports per call, as
// counters: the stream's time (ns), the baseline's time (baseline_ns) and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Subject.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBatch = 1000;

// Times op and baseline over kBatch calls each per iteration; the benchmark's time is op's batch.
template <class Op, class Baseline>
void RunPaired(benchmark::State& state, Op&& op, Baseline&& baseline) {
    double opSeconds = 0.0;
    double baselineSeconds = 0.0;
    int32_t i = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int k = 0; k < kBatch; ++k) op(i++);
        auto middle = Clock::now();
        for (int k = 0; k < kBatch; ++k) baseline(i++);
        auto end = Clock::now();
        double opBatch = std::chrono::duration<double>(middle - start).count();
        opSeconds += opBatch;
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(opBatch);
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    state.counters["ns"] = opSeconds / calls * 1e9;
    state.counters["baseline_ns"] = baselineSeconds / calls * 1e9;
    state.counters["ratio"] = baselineSeconds > 0.0 ? opSeconds / baselineSeconds : 0.0;
}

void BM_SubjectOnNext(benchmark::State& state) {
    const auto observers = static_cast<int>(state.range(0));
    int64_t sum = 0;
    Engine::Rx::Subject<int> subject;
    std::vector<std::function<void(int)>> plain;
    for (int n = 0; n < observers; ++n) {
        subject.Subscribe([&sum](int v) { sum += v; });
        plain.emplace_back([&sum](int v) { sum += v; });
    }
    RunPaired(
        state, [&](int v) { subject.OnNext(v); },
        [&](int v) {
            for (auto& f : plain) f(v);
        });
    benchmark::DoNotOptimize(sum);
    state.counters["observers"] = observers;
}
BENCHMARK(BM_SubjectOnNext)->Arg(1)->Arg(10)->Arg(100)->UseManualTime();

void BM_ReactivePropertySet(benchmark::State& state) {
    int64_t sum = 0;
    Engine::Rx::ReactiveProperty<int> property{-1};
    property.Subscribe([&sum](int v) { sum += v; });
    // The baseline stores the value, compares it with the previous one and calls the handler,
    // as a hand-written change notification would.
    int current = -1;
    std::function<void(int)> handler = [&sum](int v) { sum += v; };
    RunPaired(
        state, [&](int v) { property.SetValue(v); },
        [&](int v) {
            if (v == current) return;
            current = v;
            handler(v);
        });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ReactivePropertySet)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
