// One rendered 1080 x 1920 frame, world and UI, without post-processing. The world is the
// sample's stage of the DungeonStart cut seen through that cut's camera, where the project
// has the game scene and its stage; otherwise a dungeon room of meshes: a floor, four walls
// and a ceiling, 24 props (boxes, spheres and cylinders, some textured) under a directional
// light with linear fog. The game's UI goes over it (header and footer bars, buttons with
// Japanese labels, a rich-text line). On 1 render thread and on every hardware thread; the
// world and the UI also alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Json.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichTextLabel.h"
#include "Engine/UI/Text.h"

namespace {

using Engine::Color;
using Engine::Vector3;

// These are bits, so World | Ui is 3 and each part can be tested by itself. The enum is unscoped
// because the values are passed as plain integer benchmark arguments.
enum Parts { World = 1, Ui = 2 };

// Makes a new material on each call, so no two shapes share one even when their colours match. An
// empty texture reference leaves _MainTex as the shader has it.
Engine::Ref<Engine::Material> MaterialOf(Color albedo, const Engine::Ref<Engine::Texture>& texture) {
    auto material = Engine::Material::Create(Engine::Shader::Find("Standard"));
    material->SetColor("_Color", albedo);
    if (texture) material->SetTexture("_MainTex", texture);
    return material;
}

// The mesh name also serves as the object's name. The position is set in world space, and since
// the object has no parent here, the local scale is its final scale.
void Shape(const char* mesh, Vector3 position, Vector3 scale, Color albedo, Engine::Ref<Engine::Texture> texture = {}) {
    auto object = Engine::GameObject::Create(mesh);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    object->AddComponent<Engine::MeshFilter>()->SetMeshName(mesh);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(MaterialOf(albedo, texture));
}

// Places an element by fractions of its parent. With a size delta of zero the anchors alone give
// the size: {0, 0.9} to {1, 1} on a 1080 x 1920 canvas is a strip 1080 wide and 192 high.
Engine::Ref<Engine::GameObject> Element(const Engine::Ref<Engine::UI::RectTransform>& parent, Engine::Vector2 min,
                                        Engine::Vector2 max) {
    auto rect = Engine::GameObject::Create("element")->AddComponent<Engine::UI::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetSizeDelta({0, 0});
    return rect->gameObject();
}

constexpr const char* Content = ORVANTA_SOURCE_DIR "/Assets";

// The DungeonStart cut's camera of the game scene, looking at the stage it belongs to. False
// when the project has no such scene, cut or stage.
bool BuildDungeonStart(Engine::Host& host) {
    const std::filesystem::path scenes = std::filesystem::path(Content) / "Scenes";
    std::ifstream in(scenes / "game.json");
    // This return and the one for a missing cut come before any object is created, so the fallback
    // room starts from an empty world.
    if (!in || !std::filesystem::is_regular_file(scenes / "stage_1.json")) return false;
    std::stringstream text;
    text << in.rdbuf();
    const auto document = Engine::Json::Parse(text.str());
    // Both pointers point into the parsed document, which must stay alive and unchanged while they
    // are used. The loop does not stop at a match, so the last object of a given name wins.
    const Engine::JsonValue* cut = nullptr;
    const Engine::JsonValue* main = nullptr;
    for (const auto& object : document.at("objects")) {
        if (object.value("name", "") == "DungeonStart") cut = &object;
        if (object.value("name", "") == "Main Camera") main = &object;
    }
    if (!cut) return false;
    // A missing key gives the zero vector and a missing axis gives 0, so an object holding only
    // "y": 1.6 under the key reads as (0, 1.6, 0).
    auto vector = [](const Engine::JsonValue& object, const char* key) {
        const auto it = object.find(key);
        if (it == object.end()) return Vector3::Zero();
        return Vector3(it->value("x", 0.0f), it->value("y", 0.0f), it->value("z", 0.0f));
    };
    auto camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition(vector(*cut, "position"));
    const Vector3 euler = vector(*cut, "rotation");
    camera->transform()->SetRotation(Engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    // 60 degrees stands unless the cut has a virtual camera with a _fieldOfView. The current value
    // is passed as the fallback, so a component without that field changes nothing.
    float fieldOfView = 60.0f;
    for (const auto& component : cut->at("components")) {
        if (component.value("type", "") == "Engine.VirtualCamera" && component.contains("fields")) {
            fieldOfView = component["fields"].value("_fieldOfView", fieldOfView);
        }
    }
    camera->SetFieldOfView(fieldOfView);
    // The scene's main camera is optional and supplies only the background colour and the far
    // plane; position, rotation and field of view come from the cut. The alpha is fixed at 1
    // whatever the file says.
    if (main) {
        for (const auto& component : main->at("components")) {
            if (component.value("type", "") != "Engine.Camera" || !component.contains("fields")) continue;
            const auto& fields = component["fields"];
            if (fields.contains("_backgroundColor")) {
                const auto& c = fields["_backgroundColor"];
                camera->SetBackgroundColor(Color(c.value("r", 0.0f), c.value("g", 0.0f), c.value("b", 0.0f), 1.0f));
            }
            if (fields.contains("_farClipPlane")) camera->SetFarClipPlane(fields.value("_farClipPlane", 200.0f));
        }
    }
    // The light is made here, not read from the scene file, so its direction is the same whatever
    // the content holds.
    Engine::GameObject::Create("sun")->AddComponent<Engine::Light>()->transform()->SetRotation(
        Engine::Quaternion::Euler(50, -30, 0));
    // Additive loading keeps the camera and the light created above. The load moves on as the host
    // steps, so up to 10 frames of 1/60 s are run, and a load still unfinished after them counts
    // as failure.
    auto load = Engine::SceneManager::LoadSceneAsync("stage_1", Engine::LoadSceneMode::Additive);
    for (int i = 0; i < 10 && !load.IsDone(); ++i) host.Step(1.0f / 60.0f);
    return load.IsDone();
}

void BuildRoom() {
    auto camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    // The camera stands at z = -4.5, outside the room, whose floor and side walls run from z = -2
    // to 10. It looks in through the front, where no wall is built.
    camera->transform()->SetPosition({0, 1.6f, -4.5f});
    camera->transform()->SetRotation(Engine::Quaternion::Euler(8, 0, 0));
    camera->SetFieldOfView(60);
    Engine::RenderSettings::SetAmbientMode(Engine::AmbientMode::Trilight);
    Engine::RenderSettings::SetAmbientSkyColor(Color(0.35f, 0.33f, 0.4f));
    Engine::RenderSettings::SetAmbientEquatorColor(Color(0.25f, 0.22f, 0.2f));
    Engine::RenderSettings::SetAmbientGroundColor(Color(0.12f, 0.1f, 0.1f));
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    Engine::RenderSettings::SetFogColor(Color(0.1f, 0.08f, 0.12f));
    // Between these distances linear fog grows evenly: a surface 10.5 units away is half fogged,
    // (10.5 - 3) / 15, and beyond 18 only the fog colour is left.
    Engine::RenderSettings::SetFogStartDistance(3);
    Engine::RenderSettings::SetFogEndDistance(18);
    Engine::GameObject::Create("sun")->AddComponent<Engine::Light>()->transform()->SetRotation(
        Engine::Quaternion::Euler(45, -30, 0));

    auto stone = Engine::Texture::Create(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // A checkerboard of full and 0.8 brightness: texel (0, 0) is 1.0 and (1, 0) is 0.8.
            // The one texture is shared by the floor, the walls and some props.
            const float v = ((x + y) % 2 == 0) ? 1.0f : 0.8f;
            stone->SetPixel(x, y, Color(v, v, v));
        }
    }
    Shape("Plane", {0, 0, 4}, {1, 1, 1.2f}, Color(0.45f, 0.4f, 0.35f), stone);          // floor 10 x 12
    Shape("Box", {0, 3, 10}, {10, 6, 0.5f}, Color(0.5f, 0.5f, 0.55f), stone);           // back wall
    Shape("Box", {-5, 3, 4}, {0.5f, 6, 12}, Color(0.48f, 0.46f, 0.5f), stone);          // left wall
    Shape("Box", {5, 3, 4}, {0.5f, 6, 12}, Color(0.48f, 0.46f, 0.5f), stone);           // right wall
    Shape("Box", {0, 6, 4}, {10, 0.5f, 12}, Color(0.3f, 0.28f, 0.3f));                  // ceiling
    const char* meshes[] = {"Box", "Sphere", "Cylinder"};
    // The props stand in four rows of six. For i = 8 the column is 2 and the row 1, giving x =
    // -0.7, z = 3.5 and a cylinder of size 0.9. Mesh and size both follow i % 3, so boxes are 0.5,
    // spheres 0.7 and cylinders 0.9.
    for (int i = 0; i < 24; ++i) {
        const float x = -3.6f + static_cast<float>(i % 6) * 1.45f;
        const float z = 1.5f + static_cast<float>(i / 6) * 2.0f;
        const float size = 0.5f + static_cast<float>(i % 3) * 0.2f;
        // The centre is raised by half the size to match the floor at y = 0. The colour steps
        // repeat after 5 and 7, so all 24 props differ in colour, and every fourth is textured,
        // which comes to two of each mesh.
        Shape(meshes[i % 3], {x, size * 0.5f, z}, {size, size, size},
              Color(0.3f + 0.1f * static_cast<float>(i % 5), 0.25f + 0.05f * static_cast<float>(i % 7), 0.2f),
              i % 4 == 0 ? stone : Engine::Ref<Engine::Texture>());
    }
}

void BuildUi() {
    auto canvasRect = Engine::GameObject::Create("canvas")->AddComponent<Engine::UI::RectTransform>();
    // The canvas has the size of the screen set by the benchmark, so anchor fractions are
    // fractions of the frame.
    canvasRect->SetSizeDelta({1080, 1920});
    canvasRect->gameObject()->AddComponent<Engine::UI::Canvas>();
    // The header and footer bars are partly transparent, so their pixels must be blended with what
    // lies behind.
    Element(canvasRect, {0, 0.9f}, {1, 1})->AddComponent<Engine::UI::Image>()->SetColor(Color(0, 0, 0, 0.55f));
    Element(canvasRect, {0, 0}, {1, 0.1f})->AddComponent<Engine::UI::Image>()->SetColor(Color(0, 0, 0, 0.55f));
    Element(canvasRect, {0.03f, 0.92f}, {0.5f, 0.98f})->AddComponent<Engine::UI::Text>()->SetText("ダンジョンの入口");
    const char* captions[] = {"ヒント", "設定", "もどる"};
    for (int i = 0; i < 3; ++i) {
        // The buttons start at 0.05, 0.37 and 0.69 of the width and are 0.26 wide, so the last
        // ends at 0.95. Their heights, 0.015 to 0.085, keep them inside the footer.
        const float x0 = 0.05f + 0.32f * static_cast<float>(i);
        auto button = Element(canvasRect, {x0, 0.015f}, {x0 + 0.26f, 0.085f});
        button->AddComponent<Engine::UI::Image>()->SetColor(Color(0.85f, 0.8f, 0.65f, 1));
        auto rect = button->GetComponent<Engine::UI::RectTransform>();
        Element(rect, {0, 0}, {1, 1})->AddComponent<Engine::UI::Text>()->SetText(captions[i]);
    }
    // The line sits just above the footer and changes colour and weight midway, so it takes the
    // rich-text path as well as the plain one.
    Element(canvasRect, {0.05f, 0.12f}, {0.95f, 0.17f})
        ->AddComponent<Engine::UI::RichTextLabel>()
        ->SetText("気になる場所を<color=#ffcc00>タップ</color>して<b>調べよう</b>");
}

// range(0): render threads, 0 for every hardware thread; range(1): the parts drawn.
void BM_RenderFrame1080x1920(benchmark::State& state) {
    const int before = Engine::RenderWorkers::ThreadCount();
    const int wanted = static_cast<int>(state.range(0));
    const int threads = wanted > 0 ? wanted : static_cast<int>(std::thread::hardware_concurrency());
    Engine::RenderWorkers::SetThreadCount(threads);
    {
        // The inner scope destroys the host before the old thread count is put back.
        Engine::HostOptions options;
        options.contentFolder = Content;
        Engine::Host host(options);
        Engine::Screen::SetResolution(1080, 1920, true);
        const auto parts = state.range(1);
        std::string world = "no world";
        if (parts & World) {
            world = BuildDungeonStart(host) ? "DungeonStart" : "mesh room";
            // The label text also decides whether the fallback is built, so this string must match
            // the one in the line above.
            if (world == "mesh room") BuildRoom();
        } else {
            // Without a world there is still a camera, left at its defaults.
            Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        }
        if (parts & Ui) BuildUi();
        Engine::RenderPipeline::Render();  // glyphs rendered, buffers sized
        for (auto _ : state) Engine::RenderPipeline::Render();
        // The label carries the resolved thread count, which the argument 0 does not show, and the
        // world that was really built, so results from different content are not compared by
        // mistake.
        state.SetLabel(std::to_string(threads) + " threads, " + world);
    }
    Engine::RenderWorkers::SetThreadCount(before);
}
BENCHMARK(BM_RenderFrame1080x1920)
    ->ArgNames({"threads", "parts"})
    ->Args({1, World | Ui})
    ->Args({0, World | Ui})
    ->Args({1, World})
    ->Args({0, World})
    ->Args({1, Ui})
    ->Args({0, Ui})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
