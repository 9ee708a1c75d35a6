// One frame of a screen with 100 buttons and a safe-area rect, with nothing pressed.
#include <benchmark/benchmark.h>

#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/SafeAreaRect.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace {

// Measures the steady cost of a frame, not the cost of building the screen: the whole hierarchy is
// made once, before the timed loop.
void BM_FrameWith100ButtonsAndASafeArea(benchmark::State& state) {
    // Created before the first object, and as a local it outlives every use of them in this
    // function.
    Engine::Host host;
    Engine::GameObject::Create("UISystem")->AddComponent<OrvantaGames::Core::UISystem>();
    auto canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({1334, 750});
    canvas->AddComponent<Engine::UI::Canvas>();
    auto safeArea = Engine::GameObject::Create("SafeArea");
    safeArea->AddComponent<Engine::UI::RectTransform>();
    // The safe area sits between canvas and buttons, so all 100 buttons are its children and
    // depend on its rect.
    safeArea->transform()->SetParent(canvas->transform(), false);
    safeArea->AddComponent<OrvantaGames::Core::SafeAreaRect>();
    for (int i = 0; i < 100; ++i) {
        auto button = Engine::GameObject::Create("Button");
        button->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({120, 60});
        button->transform()->SetParent(safeArea->transform(), false);
        button->AddComponent<Engine::UI::Image>();
        button->AddComponent<Engine::UI::Button>();
        button->AddComponent<OrvantaGames::Core::OrvantaButton>();
    }
    // One untimed frame first, so work done only on the first frame after creation stays out of
    // the result.
    host.Step();
    // Nothing changes between iterations, so each one times the same idle frame.
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_FrameWith100ButtonsAndASafeArea)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
