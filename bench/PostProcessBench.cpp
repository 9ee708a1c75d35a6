/*
 * Measures custom post-processing from two sides: whole frames through the render pipeline, and
 * single effect draws through a command buffer without a camera or volume. The frame benchmark
 * turns a bit mask into volume components and lets the renderer feature pick them up, while the
 * draw benchmark sets the shader uniforms by hand on one material. Both hold a scoped object that
 * sets the process-wide render thread count and puts the old one back. It is declared before the
 * host, so it is destroyed after it.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "CoreModule/Scripts/Renderer/DrawCustomPostProcessRenderFeature.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CommandBuffer.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderWorkers.h"
#include "Engine/Render/ScriptableRenderContext.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Volume.h"

namespace {

namespace PP = OrvantaGames::Core::PostProcessing;
using OrvantaGames::Core::Rendering::CustomRenderPipeline::DrawCustomPostProcessRenderFeature;

constexpr int Width = 1080;
constexpr int Height = 1920;

// Which effects a profile switches on, as bits in the order of the pass.
void Configure(Engine::VolumeProfile& profile, int mask) {
    // The bits add up, so mask 5 gives radial blur and Gaussian blur, and 63 (1 + 2 + 4 + 8 + 16 +
    // 32) gives all six effects. A component whose bit is clear is not added to the profile at
    // all.
    if (mask & 1) {
        auto& c = profile.Add<PP::RadialBlurComponent>(true);
        c.blurStrength.SetValue(0.8f);
        c.blurWidth.SetValue(0.3f);
    }
    if (mask & 2) {
        auto& c = profile.Add<PP::VanishComponent>(true);
        c.scaleRate.SetValue(1.5f);
        c.fadeColor.SetValue(Engine::Color(1, 1, 1, 0.5f));
    }
    if (mask & 4) profile.Add<PP::GaussianBlurComponent>(true).blurWidth.SetValue(12.0f);
    if (mask & 8) {
        auto& c = profile.Add<PP::MeltComponent>(true);
        c.angles.SetValue(45);
        c.scaleRate.SetValue(2);
        c.intensity.SetValue(0.7f);
        c.sampleCount.SetValue(5);
    }
    if (mask & 16) profile.Add<PP::SepiaComponent>(true).strength.SetValue(0.8f);
    if (mask & 32) {
        auto& c = profile.Add<PP::SwirlDistortionComponent>(true);
        c.distortionPower.SetValue(1.0f);
        c.blendRate.SetValue(0.8f);
    }
}

// The render threads of a run: the second argument, 0 for every hardware thread.
class Threads {
public:
    // The old count is read in the initialiser list, before the body overwrites it; the destructor
    // depends on that order.
    explicit Threads(const benchmark::State& state) : _before(Engine::RenderWorkers::ThreadCount()) {
        const int wanted = static_cast<int>(state.range(1));
        Engine::RenderWorkers::SetThreadCount(wanted > 0 ? wanted : static_cast<int>(std::thread::hardware_concurrency()));
    }
    ~Threads() { Engine::RenderWorkers::SetThreadCount(_before); }

private:
    int _before;
};

// A whole 1080 x 1920 frame (camera clear, the custom pass, the screen) with the effects of
// the mask on; mask 0 is the frame without effects.
void BM_Frame(benchmark::State& state) {
    Threads threads(state);
    Engine::Host host;
    Engine::Screen::SetResolution(Width, Height, true);
    Engine::RenderPipeline::AddRendererFeature<DrawCustomPostProcessRenderFeature>();
    auto camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->SetRenderPostProcessing(true);
    auto profile = Engine::VolumeProfile::Create();
    Configure(*profile, static_cast<int>(state.range(0)));
    Engine::GameObject::Create("volume")->AddComponent<Engine::Volume>()->SetProfile(profile);
    // One frame is drawn before timing starts, so work done only on the first frame stays out of
    // the result.
    Engine::RenderPipeline::Render();
    for (auto _ : state) Engine::RenderPipeline::Render();
}
// The product gives six runs: no effects and all effects, each on 1, 8 and every hardware thread.
// Real time is used because the main thread's CPU time would leave out work done by the render
// workers.
BENCHMARK(BM_Frame)
    ->ArgsProduct({{0, 63}, {1, 8, 0}})
    ->ArgNames({"effects", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One effect's draw alone: its pixel program over a 1080 x 1920 picture, with the uniforms the
// pass would set.
void BM_EffectDraw(benchmark::State& state) {
    // The position in this list is the benchmark's first argument, and the choices below test it:
    // 1 is Vanish and 2 is GaussianBlur. Reordering the names would give effects the wrong
    // uniforms.
    static const char* const names[] = {"RadialBlur", "Vanish", "GaussianBlur", "Melt", "Sepia", "Swirl Distortion"};
    const int index = static_cast<int>(state.range(0));
    Threads threads(state);
    Engine::Host host;
    auto material = Engine::Material::Create(Engine::Shader::Find(std::string("Hidden/Custom/PostProcessing/") + names[index]));
    material->SetFloat("_GazePositionX", 0.5f);
    material->SetFloat("_GazePositionY", 0.5f);
    material->SetFloat("_BlurStrength", 0.8f);
    material->SetFloat("_BlurWidth", index == 2 ? 12.0f : 0.3f);
    material->SetFloat("_ScaleRate", index == 1 ? 1.5f : 2.0f);
    material->SetColor("_FadeColor", Engine::Color(1, 1, 1, 0.5f));
    // 0.785 radians is about 45 degrees, the angle the frame benchmark gives the melt effect.
    material->SetFloat("_Radian", 0.785f);
    material->SetFloat("_Intensity", 0.7f);
    material->SetFloat("_SampleCount", 5.0f);
    material->SetFloat("_Strength", 0.8f);
    material->SetFloat("_BaseRotation", 0.0f);
    material->SetFloat("_BaseScale", 1.0f);
    material->SetFloat("_DistortionPower", 1.0f);
    material->SetFloat("_BlendRate", 0.8f);
    material->SetInt("_SplitCount", 16);

    Engine::FrameBuffer source(Width, Height);
    for (int y = 0; y < Height; ++y) {
        // A gradient rather than a flat colour: red runs across and green runs up or down the
        // picture, so x = 540 gives red 0.5. The divisors repeat Width and Height and must change
        // with them.
        for (int x = 0; x < Width; ++x) source.SetPixel(x, y, Engine::Color(x / 1080.0f, y / 1920.0f, 0.5f, 1));
    }
    Engine::FrameBuffer target(Width, Height);
    Engine::ScriptableRenderContext context(target);
    Engine::CommandBuffer cmd("bench");
    // The command is recorded once and replayed in each iteration. It refers to the source by
    // address, so the source must outlive the loop.
    cmd.Blit(Engine::RenderTargetIdentifier(&source), Engine::BuiltinRenderTextureType::CameraTarget, material,
             index == 2 ? 0 : -1);
    for (auto _ : state) context.ExecuteCommandBuffer(cmd);
    state.SetLabel(names[index]);
}
BENCHMARK(BM_EffectDraw)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {1, 8}})
    ->ArgNames({"effect", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
