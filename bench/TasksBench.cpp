// Cost of the task layer's two kinds of hop:
// - a coroutine that awaits a completion source and is resumed inside TrySetResult (one hop:
//   a fresh source, the suspension and the synchronous resumption), beside a plain
//   std::function call as the baseline;
// - a coroutine that yields to the Update point, resumed by one host frame (one hop: a
//   frame wait's registration and its resumption), beside an empty host frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "Engine/Host/Host.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace {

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
    Channel channel;
    auto consumer = Consume(channel);
    int32_t i = 0;
    for (auto _ : state) {
        auto current = channel.next;  // the consumer replaces it while resuming
        current.TrySetResult(i++);
    }
    channel.stop = true;
    channel.next.TrySetResult(0);
    benchmark::DoNotOptimize(channel.sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AwaitCompletionSource);

void BM_FunctionCallBaseline(benchmark::State& state) {
    int64_t sum = 0;
    std::function<void(int32_t)> call = [&sum](int32_t v) { sum += v; };
    benchmark::DoNotOptimize(call);
    int32_t i = 0;
    for (auto _ : state) {
        call(i++);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FunctionCallBaseline);

Engine::Task<> YieldForever(const bool& stop, int64_t& hops) {
    while (!stop) {
        co_await Engine::Yield();
        ++hops;
    }
}

void BM_YieldRoundTripPerFrame(benchmark::State& state) {
    Engine::Host host;
    bool stop = false;
    int64_t hops = 0;
    auto task = YieldForever(stop, hops);
    for (auto _ : state) host.Step();
    stop = true;
    host.Step();
    if (hops < static_cast<int64_t>(state.iterations())) state.SkipWithError("the yield did not resume every frame");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_YieldRoundTripPerFrame);

void BM_EmptyFrameBaseline(benchmark::State& state) {
    Engine::Host host;
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyFrameBaseline);

}  // namespace

BENCHMARK_MAIN();
