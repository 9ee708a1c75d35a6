#include <benchmark/benchmark.h>

#include "CoreModule/Scripts/Fade/ColorFader.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Serialization/FieldContext.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace {

using OrvantaGames::Core::ColorFader;

// Resolves the one reference the fader's canvas field names.
class OneObject final : public Engine::FieldReadContext {
public:
    explicit OneObject(Engine::Object* object) : _object(object) {}
    Engine::Object* ResolveReference(int64_t) const override { return _object; }

private:
    Engine::Object* _object;
};

Engine::Ref<ColorFader> MakeFader() {
    auto go = Engine::GameObject::Create("fader");
    go->AddComponent<Engine::UI::RectTransform>();
    auto canvas = go->AddComponent<Engine::UI::Canvas>();
    go->AddComponent<Engine::UI::Image>();
    auto fader = go->AddComponent<ColorFader>();
    OneObject context(canvas.Get());
    Engine::FieldTable<ColorFader>::Instance().ReadObject(*fader, {{"_canvas", {{"ref", 0}}}}, context);
    return fader;
}

// One engine frame while a fade runs (its timer step and its wait's poll), with rendering
// off (range 0) or a 1080 x 1920 frame drawn with the fade's image over a camera (range 1).
// Range 2 is the same frame as 1 with no fade, for comparison.
void BM_FadeFrame(benchmark::State& state) {
    Engine::Host host;
    Engine::GameObject::Create("time")->AddComponent<OrvantaGames::Core::TimeSystem>();
    auto fader = MakeFader();
    if (state.range(0) > 0) {
        Engine::Screen::SetResolution(1080, 1920, true);
        Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
        Engine::RenderPipeline::Attach();
    }
    auto fade = state.range(0) < 2 ? fader->FadeOutAsync(Engine::CancellationToken(), Engine::Color(0, 0, 0, 1), 1e9f)
                                   : Engine::Task<>();
    host.Step();
    for (auto _ : state) host.Step();
    state.SetLabel(state.range(0) == 0 ? "fade, no rendering" : state.range(0) == 1 ? "fade, 1080x1920 frame"
                                                                                     : "no fade, 1080x1920 frame");
}
BENCHMARK(BM_FadeFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->ArgName("mode");

void BM_EmptyFrameWithTimeSystem(benchmark::State& state) {
    Engine::Host host;
    Engine::GameObject::Create("time")->AddComponent<OrvantaGames::Core::TimeSystem>();
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_EmptyFrameWithTimeSystem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
