/*
 * Times one call of RenderPipeline::Render on a fixed scene at several thread counts. Shape and
 * Element build the world and the canvas once, inside a host that lives only for that benchmark
 * run; the loop then draws the unchanged scene again and again. The thread count is a process-wide
 * setting, so it is set before the host is made and put back after the host is gone.
 */
#include <benchmark/benchmark.h>

#include <thread>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderWorkers.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {

using Engine::Color;
using Engine::Vector3;

// The mesh name also serves as the object's name. Each call makes a material of its own, so
// setting the colour of one shape leaves the others alone.
void Shape(const char* mesh, Vector3 position, Vector3 scale, Color albedo) {
    auto object = Engine::GameObject::Create(mesh);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    object->AddComponent<Engine::MeshFilter>()->SetMeshName(mesh);
    auto material = Engine::Material::Create(Engine::Shader::Find("Standard"));
    material->SetColor("_Color", albedo);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
}

// The anchors are fractions of the parent and the size delta is zero, so the element fills exactly
// the area between them. On the 1080 x 1920 canvas, {0, 0.85} to {1, 1} is the full width and the
// top 288 units.
Engine::UI::RectTransform& Element(const Engine::Ref<Engine::UI::RectTransform>& parent, Engine::Vector2 min,
                                   Engine::Vector2 max) {
    auto rect = Engine::GameObject::Create("element")->AddComponent<Engine::UI::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetSizeDelta({0, 0});
    return *rect;
}

// A room of a few shapes under a light, with fog, and a canvas of panels and labels over it:
// one 1080 x 1920 frame without post-processing. The second argument is the render thread
// count, 0 for every hardware thread.
void BM_WorldAndUiFrame(benchmark::State& state) {
    // Kept so that the next argument, or another benchmark in the process, starts from the count
    // it would have had without this one.
    const int before = Engine::RenderWorkers::ThreadCount();
    const int wanted = static_cast<int>(state.range(0));
    Engine::RenderWorkers::SetThreadCount(wanted > 0 ? wanted : static_cast<int>(std::thread::hardware_concurrency()));
    {
        Engine::Host host;
        Engine::Screen::SetResolution(1080, 1920, true);
        auto camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
        camera->transform()->SetPosition({0, 2, -6});
        camera->transform()->SetRotation(Engine::Quaternion::Euler(10, 0, 0));
        Engine::RenderSettings::SetAmbientSkyColor(Color(0.3f, 0.3f, 0.35f));
        Engine::RenderSettings::SetFog(true);
        Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
        // The camera stands at z -6 and the shape centres lie between z 3 and 15, roughly 9 to 21
        // units ahead, so they fall inside the 4 to 30 range and are partly fogged.
        Engine::RenderSettings::SetFogStartDistance(4);
        Engine::RenderSettings::SetFogEndDistance(30);
        Engine::GameObject::Create("sun")->AddComponent<Engine::Light>()->transform()->SetRotation(
            Engine::Quaternion::Euler(50, -30, 0));
        Shape("Plane", {0, 0, 5}, {2, 1, 2}, Color(0.5f, 0.45f, 0.4f));
        Shape("Box", {0, 5, 15}, {20, 10, 1}, Color(0.6f, 0.6f, 0.65f));
        Shape("Box", {-2, 0.5f, 4}, {1, 1, 1}, Color(0.7f, 0.3f, 0.2f));
        Shape("Sphere", {1.5f, 0.75f, 3}, {1.5f, 1.5f, 1.5f}, Color(0.2f, 0.6f, 0.3f));
        Shape("Cylinder", {3, 1, 7}, {1, 1, 1}, Color(0.8f, 0.7f, 0.2f));
        auto canvasRect = Engine::GameObject::Create("canvas")->AddComponent<Engine::UI::RectTransform>();
        canvasRect->SetSizeDelta({1080, 1920});
        canvasRect->Owner().AddComponent<Engine::UI::Canvas>();
        // The panels are translucent, so they blend with the world behind them. Each label lies
        // within a panel: 0.88 to 0.97 within 0.85 to 1, and 0.07 to 0.13 within 0.05 to 0.15.
        Element(canvasRect, {0, 0.85f}, {1, 1}).Owner().AddComponent<Engine::UI::Image>()->SetColor(Color(0, 0, 0, 0.5f));
        Element(canvasRect, {0.1f, 0.05f}, {0.9f, 0.15f}).Owner().AddComponent<Engine::UI::Image>()->SetColor(Color(1, 1, 1, 0.8f));
        Element(canvasRect, {0.1f, 0.88f}, {0.9f, 0.97f}).Owner().AddComponent<Engine::UI::Text>()->SetText("DUNGEON START");
        Element(canvasRect, {0.15f, 0.07f}, {0.85f, 0.13f}).Owner().AddComponent<Engine::UI::Text>()->SetText("TAP TO LOOK");
        // One frame outside the loop, so that work done only on the first draw is not measured.
        Engine::RenderPipeline::Render();
        for (auto _ : state) Engine::RenderPipeline::Render();
    }
    Engine::RenderWorkers::SetThreadCount(before);
}
// Wall time is used because CPU time of the calling thread would leave out what the other render
// threads do.
BENCHMARK(BM_WorldAndUiFrame)->Arg(1)->Arg(8)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
