// One frame of timeline playback: a TweenAnimator with 1,000 entries, and 1,000 animators
// each playing one tween behaviour. Every entry is an alpha tween on its own canvas group,
// all in progress on a long looping timeline, so each frame writes every property.
#include <benchmark/benchmark.h>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Tween/AlphaTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/CanvasGroup.h"

namespace {

using namespace OrvantaGames::Core;
using namespace OrvantaGames::Core::Tween;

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

void BM_AnimatorWith1000Entries(benchmark::State& state) {
    Engine::Host host;
    Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
    auto animator = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
    animator->SetDuration(100000.0f);
    for (int i = 0; i < 1000; ++i) animator->AddTweenInfo(MakeTween(i), static_cast<float>(i % 10) * 0.01f);
    animator->Play(false, true);
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AnimatorWith1000Entries)->Unit(benchmark::kMicrosecond);

void BM_1000PlayingAnimators(benchmark::State& state) {
    Engine::Host host;
    Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
    for (int i = 0; i < 1000; ++i) {
        auto animator = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
        animator->SetDuration(100000.0f);
        animator->AddTweenInfo(MakeTween(i), 0.0f);
        animator->Play(false, true);
    }
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000PlayingAnimators)->Unit(benchmark::kMicrosecond);

// The same scene with nothing playing: what the frame costs without the tweens.
void BM_1000IdleAnimators(benchmark::State& state) {
    Engine::Host host;
    Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
    for (int i = 0; i < 1000; ++i) {
        auto animator = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
        animator->AddTweenInfo(MakeTween(i), 0.0f);
    }
    host.Step();
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_1000IdleAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
