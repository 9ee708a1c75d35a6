// Cost of the task layer's two kinds of hop, each beside a plain std::function call timed in
// the same run (alternating batches), reported per hop as counters: the hop's time (ns), the
// baseline's (baseline_ns), their ratio, and the heap allocations per hop counted by this
// program's global allocator.
// - await + resume: a coroutine awaits a completion source and is resumed inside TrySetResult
//   (a fresh source per hop, the suspension and the synchronous resumption);
// - yield: 1,000 coroutines each yield to the Update point, resumed by one host frame (one hop
//   per task per frame: the frame wait's registration and its resumption).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "Engine/Host/Host.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

// The replacement pair below matches malloc with free; the compiler cannot see that through
// inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Heap allocations made by this program (it runs on one thread).
int64_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The baseline of every hop: one call through a std::function.
struct FunctionCall {
    int64_t sum = 0;
    std::function<void(int32_t)> call = [this](int32_t v) { sum += v; };

    void Run(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            call(i);
            benchmark::ClobberMemory();
        }
    }
};

void Report(benchmark::State& state, double hops, double hopSeconds, double baselineSeconds, int64_t allocations) {
    state.counters["ns"] = hopSeconds / hops * 1e9;
    state.counters["baseline_ns"] = baselineSeconds / hops * 1e9;
    state.counters["ratio"] = baselineSeconds > 0.0 ? hopSeconds / baselineSeconds : 0.0;
    state.counters["allocs_per_hop"] = static_cast<double>(allocations) / hops;
}

// The producer hands out one source per hop; the consumer awaits each in turn.
struct Channel {
    Engine::TaskCompletionSource<int32_t> next;
    int64_t sum = 0;
    bool stop = false;
};

Engine::Task<> Consume(Channel& channel) {
    while (!channel.stop) {
        channel.next = Engine::TaskCompletionSource<int32_t>();
        channel.sum += co_await channel.next.Task();
    }
}

void BM_AwaitCompletionSource(benchmark::State& state) {
    constexpr int32_t kBatch = 1000;
    Channel channel;
    auto consumer = Consume(channel);
    FunctionCall baseline;
    double hopSeconds = 0.0;
    double baselineSeconds = 0.0;
    int64_t allocations = 0;
    int32_t i = 0;
    for (auto _ : state) {
        int64_t before = g_allocations;
        auto start = Clock::now();
        for (int32_t k = 0; k < kBatch; ++k) {
            auto current = channel.next;  // the consumer replaces it while resuming
            current.TrySetResult(i++);
        }
        auto middle = Clock::now();
        allocations += g_allocations - before;
        baseline.Run(kBatch);
        auto end = Clock::now();
        hopSeconds += Seconds(start, middle);
        baselineSeconds += Seconds(middle, end);
        state.SetIterationTime(Seconds(start, middle));
    }
    channel.stop = true;
    channel.next.TrySetResult(0);
    benchmark::DoNotOptimize(channel.sum);
    benchmark::DoNotOptimize(baseline.sum);
    Report(state, static_cast<double>(state.iterations()) * kBatch, hopSeconds, baselineSeconds, allocations);
}
BENCHMARK(BM_AwaitCompletionSource)->UseManualTime();

Engine::Task<> YieldForever(const bool& stop, int64_t& hops) {
    while (!stop) {
        co_await Engine::Yield();
        ++hops;
    }
}

void BM_YieldHop(benchmark::State& state) {
    const auto tasks = static_cast<int32_t>(state.range(0));
    Engine::Host host;
    bool stop = false;
    int64_t hops = 0;
    std::vector<Engine::Task<>> running;
    for (int32_t t = 0; t < tasks; ++t) running.push_back(YieldForever(stop, hops));
    // Warm up: the steady state reuses what the first frames made.
    for (int f = 0; f < 3; ++f) host.Step();
    FunctionCall baseline;
    double hopSeconds = 0.0;
    double baselineSeconds = 0.0;
    int64_t allocations = 0;
    for (auto _ : state) {
        int64_t before = g_allocations;
        auto start = Clock::now();
        host.Step();
        auto middle = Clock::now();
        allocations += g_allocations - before;
        baseline.Run(tasks);
        auto end = Clock::now();
        hopSeconds += Seconds(start, middle);
        baselineSeconds += Seconds(middle, end);
        state.SetIterationTime(Seconds(start, middle));
    }
    const int64_t expected = static_cast<int64_t>(state.iterations() + 3) * tasks;
    stop = true;
    host.Step();
    if (hops < expected) state.SkipWithError("a yield did not resume every frame");
    benchmark::DoNotOptimize(baseline.sum);
    Report(state, static_cast<double>(state.iterations()) * tasks, hopSeconds, baselineSeconds, allocations);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["tasks"] = tasks;
}
BENCHMARK(BM_YieldHop)->Arg(1)->Arg(1000)->UseManualTime();

void BM_EmptyFrame(benchmark::State& state) {
    Engine::Host host;
    int64_t allocations = 0;
    for (auto _ : state) {
        int64_t before = g_allocations;
        host.Step();
        allocations += g_allocations - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
