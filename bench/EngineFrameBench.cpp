// One host frame with N enabled components that each have an Update, beside N virtual calls
// over a vector timed in the same run (alternating batches). Counters: the frame's time per
// component (ns), the baseline's per call (baseline_ns) and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

class Counter : public Engine::Behaviour {
public:
    int64_t ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// The baseline: a plain object hierarchy with one virtual update, called as a virtual call
// (bench/CMakeLists.txt keeps the compiler from resolving it).
class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

class PlainCounter final : public Updatable {
public:
    int64_t ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    Engine::Host host;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) Engine::GameObject::Create("c")->AddComponent<Counter>();
    host.Step();
    std::vector<std::unique_ptr<Updatable>> plain;
    for (int64_t i = 0; i < count; ++i) plain.push_back(std::make_unique<PlainCounter>());
    double frameSeconds = 0.0;
    double baselineSeconds = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        host.Step();
        auto middle = Clock::now();
        for (auto& p : plain) p->Update();
        benchmark::ClobberMemory();
        auto end = Clock::now();
        frameSeconds += Seconds(start, middle);
        baselineSeconds += Seconds(middle, end);
        state.SetIterationTime(Seconds(start, middle));
    }
    const double calls = static_cast<double>(state.iterations()) * static_cast<double>(count);
    state.counters["ns"] = frameSeconds / calls * 1e9;
    state.counters["baseline_ns"] = baselineSeconds / calls * 1e9;
    state.counters["ratio"] = baselineSeconds > 0.0 ? frameSeconds / baselineSeconds : 0.0;
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    Engine::Host host;
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
