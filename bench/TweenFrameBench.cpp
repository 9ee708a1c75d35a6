// One frame of timeline playback: a TweenAnimator with 1,000 entries, and 1,000 animators
// each playing one tween behaviour. Every entry is an alpha tween on its own canvas group,
// all in progress on a long looping timeline, so each frame writes every property.
//
// Each is timed beside the same work done by the packaged tween library in the same run
// (alternating batches): 1,000 of its tweens over the same curves, each stepped by one frame
// and its value written to an alpha. Counters: the frame's time (us), the library's
// (baseline_us) and their ratio.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <chrono>
#include <vector>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Tween/AlphaTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/CanvasGroup.h"

namespace {

using namespace OrvantaGames::Core;
using namespace OrvantaGames::Core::Tween;
using Clock = std::chrono::steady_clock;

constexpr int kTweens = 1000;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

Engine::Ref<AlphaTweenBehaviour> MakeTween(int i) {
    auto object = Engine::GameObject::Create("tween");
    object->AddComponent<Engine::UI::CanvasGroup>();
    auto tween = object->AddComponent<AlphaTweenBehaviour>();
    tween->SetDuration(1.0f + static_cast<float>(i % 7));
    tween->SetLoopType(LoopType::PingPong);
    tween->SetEaseType(static_cast<EaseType>(i % 33));
    tween->SetEndValue(1.0f);
    return tween;
}

// The library's side: ping-pong tweens of 1 to 7 seconds over its curves, stepped by a
// 60 Hz frame (in milliseconds, its time unit), each value written to its alpha.
class LibraryTweens {
public:
    LibraryTweens() {
        _alphas.resize(kTweens);
        for (int i = 0; i < kTweens; ++i) {
            auto t = tweeny::from(0.0f).to(1.0f).during(1000 * (1 + i % 7));
            Via(t, i % 10);
            _tweens.push_back(std::move(t));
        }
    }

    void Frame() {
        for (int i = 0; i < kTweens; ++i) {
            auto& t = _tweens[i];
            _alphas[i] = t.step(16);
            if (t.progress() >= 1.0f) t.backward();
            else if (t.progress() <= 0.0f) t.forward();
        }
        benchmark::DoNotOptimize(_alphas.data());
        benchmark::ClobberMemory();
    }

private:
    static void Via(tweeny::tween<float>& t, int family) {
        using E = tweeny::easing;
        switch (family) {
            case 0: t.via(E::quadraticInOut); break;
            case 1: t.via(E::cubicInOut); break;
            case 2: t.via(E::quarticInOut); break;
            case 3: t.via(E::quinticInOut); break;
            case 4: t.via(E::sinusoidalInOut); break;
            case 5: t.via(E::exponentialInOut); break;
            case 6: t.via(E::circularInOut); break;
            case 7: t.via(E::bounceOut); break;
            case 8: t.via(E::backInOut); break;
            default: t.via(E::elasticOut); break;
        }
    }

    std::vector<tweeny::tween<float>> _tweens;
    std::vector<float> _alphas;
};

void RunPaired(benchmark::State& state, Engine::Host& host) {
    LibraryTweens library;
    double frameSeconds = 0.0;
    double librarySeconds = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        host.Step();
        auto middle = Clock::now();
        library.Frame();
        auto end = Clock::now();
        frameSeconds += Seconds(start, middle);
        librarySeconds += Seconds(middle, end);
        state.SetIterationTime(Seconds(start, middle));
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["us"] = frameSeconds / frames * 1e6;
    state.counters["baseline_us"] = librarySeconds / frames * 1e6;
    state.counters["ratio"] = librarySeconds > 0.0 ? frameSeconds / librarySeconds : 0.0;
    state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_AnimatorWith1000Entries(benchmark::State& state) {
    Engine::Host host;
    Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
    auto animator = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
    animator->SetDuration(100000.0f);
    for (int i = 0; i < kTweens; ++i) animator->AddTweenInfo(MakeTween(i), static_cast<float>(i % 10) * 0.01f);
    animator->Play(false, true);
    host.Step();
    RunPaired(state, host);
}
BENCHMARK(BM_AnimatorWith1000Entries)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_1000PlayingAnimators(benchmark::State& state) {
    Engine::Host host;
    Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
    for (int i = 0; i < kTweens; ++i) {
        auto animator = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
        animator->SetDuration(100000.0f);
        animator->AddTweenInfo(MakeTween(i), 0.0f);
        animator->Play(false, true);
    }
    host.Step();
    RunPaired(state, host);
}
BENCHMARK(BM_1000PlayingAnimators)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same scene with nothing playing: what the frame costs without the tweens.
void BM_1000IdleAnimators(benchmark::State& state) {
    Engine::Host host;
    Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
    for (int i = 0; i < kTweens; ++i) {
        auto animator = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
        animator->AddTweenInfo(MakeTween(i), 0.0f);
    }
    host.Step();
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_1000IdleAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
