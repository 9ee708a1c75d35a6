#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

class Counter : public Engine::Behaviour {
public:
    int64_t ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// One frame with N enabled components that each have an Update.
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    Engine::Host host;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) Engine::GameObject::Create("c")->AddComponent<Counter>();
    host.Step();
    for (auto _ : state) host.Step();
    state.counters["per_component_ns"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    Engine::Host host;
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
