/*
 * Renders small scenes and compares pixels of the finished frame with colours worked out by hand.
 * The fixture prepares screen, camera and ambient light; a test adds objects, mostly through
 * Shape(), adjusts the static render settings, calls RenderPipeline::Render() and reads pixels
 * with At() or Pixel(). Both read the last rendered frame, but At() projects through the camera as
 * it stands at the call, so after moving the camera a test must render again before looking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::RenderPipeline;
using Engine::RenderSettings;
using Engine::Vector3;

constexpr int W = 64;
constexpr int H = 48;

// Alpha is not compared. The small tolerance absorbs rounding in the shading; tests that expect an
// exact colour use EXPECT_EQ instead.
void ExpectColor(Color actual, Color expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << where;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << where;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << where;
}

// A camera at the origin looking along +Z over a black background; white flat ambient light,
// no directional light, no fog: a surface shows its albedo.
class World : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the host already exists when the screen,
    // camera and settings are touched.
    World() {
        Engine::Screen::SetResolution(W, H, true);
        camera = GameObject::Create("camera")->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Color::Black());
        camera->SetFieldOfView(60);
        RenderSettings::SetAmbientMode(Engine::AmbientMode::Flat);
        RenderSettings::SetAmbientSkyColor(Color::White());
    }

    // The mesh name also serves as the object's name. Each call makes its own material, so setting
    // a colour or texture on one shape leaves the others alone.
    static Ref<Engine::MeshRenderer> Shape(const char* mesh, Vector3 position, Color albedo, Vector3 scale = Vector3::One()) {
        auto object = GameObject::Create(mesh);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(scale);
        object->AddComponent<Engine::MeshFilter>()->SetMeshName(mesh);
        auto renderer = object->AddComponent<Engine::MeshRenderer>();
        auto material = Engine::Material::Create(Engine::Shader::Find("Standard"));
        material->SetColor("_Color", albedo);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Reads the pixel that a world point falls on, which shows the nearest surface there and not
    // necessarily the point itself. The casts drop the fraction, so 31.9 reads column 31. The
    // point must project inside the frame, as nothing is checked here.
    Color At(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return RenderPipeline::Frame().GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static Color Pixel(int x, int y) { return RenderPipeline::Frame().GetPixel(x, y); }

    // Declared before camera, so it is built first and destroyed last, and the camera's Ref is
    // released while the host still exists.
    Engine::Host host;
    Ref<Engine::Camera> camera;
};

TEST_F(World, ABoxCoversWhereItsCornersProjectAndNothingElse) {
    const Vector3 centre(1.0f, 0.5f, 10.0f);
    Shape("Box", centre, Color::Red(), Vector3(2, 2, 2));
    RenderPipeline::Render();
    // The bounds start inside out, so the first corner replaces all four.
    float x0 = W, x1 = 0, y0 = H, y1 = 0;
    // The three low bits of i pick the sign on each axis: i = 5 gives (+1, -1, +1).
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner = centre + Vector3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        const Vector3 p = camera->WorldToScreenPoint(corner);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The face towards the camera, at z = 9, spans the whole box on the screen.
    const Vector3 a = camera->WorldToScreenPoint(centre + Vector3(-1, -1, -1));
    const Vector3 b = camera->WorldToScreenPoint(centre + Vector3(1, 1, -1));
    // Pixels are sorted into surely inside and surely outside; the band along the edges is counted
    // in neither, because coverage there depends on the rasteriser's rounding.
    int inside = 0, wrongInside = 0, wrongOutside = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Coverage is judged at the pixel's centre, and the margin of 0.5 on both sides leaves
            // out pixels whose centre is within half a pixel of an edge.
            const float px = x + 0.5f, py = y + 0.5f;
            const bool red = Pixel(x, y) == Color::Red();
            if (px > a.x + 0.5f && px < b.x - 0.5f && py > a.y + 0.5f && py < b.y - 0.5f) {
                ++inside;
                wrongInside += red ? 0 : 1;
            } else if (px < x0 - 0.5f || px > x1 + 0.5f || py < y0 - 0.5f || py > y1 + 0.5f) {
                wrongOutside += Pixel(x, y) == Color::Black() ? 0 : 1;
            }
        }
    }
    // Without this check, a box too small to hold any inside pixel would pass with zero wrong
    // ones.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
    // The centre lies hidden within the box; its pixel shows the front face.
    EXPECT_EQ(At(centre), Color::Red());
}

TEST_F(World, TheNearerSurfaceHidesTheFartherWhateverTheOrder) {
    // Both creation orders must give the same picture, so depth and not drawing order has to
    // decide.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst);
        std::vector<Ref<Engine::MeshRenderer>> made;
        if (nearFirst) made.push_back(Shape("Box", {0, 0, 6}, Color::Blue()));
        made.push_back(Shape("Sphere", {0, 0, 9}, Color::Green(), Vector3(4, 4, 4)));
        if (!nearFirst) made.push_back(Shape("Box", {0, 0, 6}, Color::Blue()));
        RenderPipeline::Render();
        EXPECT_EQ(At({0, 0, 6}), Color::Blue());
        // Seen from the origin, this point has slope 1.5 / 9 = 0.167, outside the box's front edge
        // at 0.5 / 5.5 = 0.091.
        EXPECT_EQ(At({1.5f, 0, 9}), Color::Green());  // beside the box, the sphere shows
        // Removed at once, so the second pass does not render the first pass's shapes as well.
        for (auto& r : made) Engine::DestroyImmediate(Ref<Engine::Object>(&r->Owner()));
    }
}

TEST_F(World, AmbientAndTheDirectionalLightShadeAsTheirFormulas) {
    const Color albedo(0.8f, 0.6f, 0.4f);
    // Scaled by 4 around z = 10, the box has its front face at z = 8 and its top at y = 2, where
    // the colours are read.
    Shape("Box", {0, 0, 10}, albedo, Vector3(4, 4, 4));
    RenderSettings::SetAmbientSkyColor(Color(0.2f, 0.1f, 0.3f));
    RenderPipeline::Render();
    // The face towards the camera has normal -Z: flat ambient only.
    ExpectColor(At({0, 0, 8}), Color(0.8f * 0.2f, 0.6f * 0.1f, 0.4f * 0.3f), "ambient");

    // A light shining along +Z meets that face head on.
    auto light = GameObject::Create("sun")->AddComponent<Engine::Light>();
    light->SetColor(Color(0.5f, 0.5f, 1.0f));
    // Intensity scales the light's colour to (0.4, 0.4, 0.8). This is added to the ambient before
    // the albedo multiplies the sum, so red becomes 0.8 * (0.2 + 0.4) = 0.48.
    light->SetIntensity(0.8f);
    RenderPipeline::Render();
    ExpectColor(At({0, 0, 8}), Color(0.8f * (0.2f + 0.4f), 0.6f * (0.1f + 0.4f), 0.4f * (0.3f + 0.8f)), "lit");

    // Turned 60 degrees away, it gives cos 60 of that.
    light->transform()->SetRotation(Engine::Quaternion::Euler(0, 60, 0));
    RenderPipeline::Render();
    // The light's share is halved, 0.4 to 0.2 and 0.8 to 0.4, while the ambient part stays as it
    // was.
    ExpectColor(At({0, 0, 8}), Color(0.8f * (0.2f + 0.2f), 0.6f * (0.1f + 0.2f), 0.4f * (0.3f + 0.4f)), "slanted");

    // Trilight: a face looking sideways takes the equator colour, one looking up the sky's.
    light->SetEnabled(false);
    // With the light disabled, the ambient term is the whole result, so the expected colours are
    // the albedo times one ambient colour.
    RenderSettings::SetAmbientMode(Engine::AmbientMode::Trilight);
    RenderSettings::SetAmbientSkyColor(Color(1, 1, 1));
    RenderSettings::SetAmbientEquatorColor(Color(0.5f, 0.25f, 0.5f));
    // Black ground makes a reversed normal on the top face show up as black instead of the albedo.
    RenderSettings::SetAmbientGroundColor(Color(0, 0, 0));
    // From here the point on the top face is 8 down and 10 ahead, about 39 degrees below level, so
    // the camera must be pitched down to get it in view.
    camera->transform()->SetPosition({0, 10, 0});
    camera->transform()->SetRotation(Engine::Quaternion::Euler(60, 0, 0));  // down onto the top
    RenderPipeline::Render();
    ExpectColor(At({0, 2, 10}), albedo, "top face, sky");
    // Back to the origin, since At() below needs both the new projection and a frame rendered from
    // it.
    camera->transform()->SetPosition({0, 0, 0});
    camera->transform()->SetRotation(Engine::Quaternion::Identity());
    RenderPipeline::Render();
    ExpectColor(At({0, 0, 8}), Color(0.8f * 0.5f, 0.6f * 0.25f, 0.4f * 0.5f), "front face, equator");
}

TEST_F(World, LinearFogMixesTowardsItsColourWithDepth) {
    Shape("Box", {0, 0, 11}, Color(1, 0, 0), Vector3(2, 2, 2));  // front face at depth 10
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(Engine::FogMode::Linear);
    RenderSettings::SetFogColor(Color(0.5f, 0.5f, 0.5f));
    RenderSettings::SetFogStartDistance(5);
    RenderSettings::SetFogEndDistance(25);
    RenderPipeline::Render();
    // The share of the surface colour that is left: 15 / 20 = 0.75, so red is 0.5 + 0.375 = 0.875
    // and the other channels are 0.125.
    const float f = (25.0f - 10.0f) / (25.0f - 5.0f);
    ExpectColor(At({0, 0, 10}), Color(0.5f + 0.5f * f, 0.5f - 0.5f * f, 0.5f - 0.5f * f), "fog");
    // Past the end only the fog shows; the background is not fogged.
    RenderSettings::SetFogEndDistance(8);
    // The share would now be (8 - 10) / (8 - 2) = -0.33. It has to be held at 0, or red would fall
    // to about 0.33, past the fog's 0.5.
    RenderSettings::SetFogStartDistance(2);
    RenderPipeline::Render();
    ExpectColor(At({0, 0, 10}), Color(0.5f, 0.5f, 0.5f), "beyond the end");
    EXPECT_EQ(Pixel(0, 0), Color::Black());
}

TEST_F(World, ExponentialFogsKeepTheirShareOfTheColour) {
    Shape("Box", {0, 0, 11}, Color(1, 0, 0), Vector3(2, 2, 2));  // front face at depth 10
    RenderSettings::SetFog(true);
    // Pure red under pure blue fog lets each channel be read directly: red is the share kept, blue
    // the share taken by the fog.
    RenderSettings::SetFogColor(Color(0, 0, 1));
    RenderSettings::SetFogDensity(0.08f);
    struct Case {
        Engine::FogMode mode;
        float kept;
    };
    // Density times depth is 0.08 * 10 = 0.8. The first mode keeps exp(-0.8), about 0.449; the
    // second squares the product first and keeps exp(-0.64), about 0.527.
    const Case cases[] = {{Engine::FogMode::Exponential, std::exp(-0.8f)},
                          {Engine::FogMode::ExponentialSquared, std::exp(-0.64f)}};
    for (const auto& c : cases) {
        RenderSettings::SetFogMode(c.mode);
        RenderPipeline::Render();
        ExpectColor(At({0, 0, 10}), Color(c.kept, 0, 1 - c.kept), "mode " + std::to_string(static_cast<int>(c.mode)));
    }
    // The start and end distances are the linear fog's only.
    RenderSettings::SetFogStartDistance(3);
    // Equal distances would make the linear formula divide by zero. The mode is still
    // ExponentialSquared from the last case, so the result must not move.
    RenderSettings::SetFogEndDistance(3);
    RenderPipeline::Render();
    ExpectColor(At({0, 0, 10}), Color(std::exp(-0.64f), 0, 1 - std::exp(-0.64f)), "start and end ignored");
    RenderSettings::SetFog(false);
    RenderPipeline::Render();
    ExpectColor(At({0, 0, 10}), Color(1, 0, 0), "fog off");
}

TEST_F(World, TexturesAndSpritesDrawTheirTexels) {
    auto texture = Engine::Texture::Create(2, 1);
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(1, 0, Color::Green());
    // The front face is at z = 7 and spans x from -3 to 3, so x = -1.5 and 1.5 fall on the middles
    // of the two texels, away from their border.
    auto box = Shape("Box", {0, 0, 10}, Color::White(), Vector3(6, 6, 6));
    box->SharedMaterial()->SetTexture("_MainTex", texture);
    RenderPipeline::Render();
    EXPECT_EQ(At({-1.5f, 0, 7}), Color::Red());    // the left half of the face
    EXPECT_EQ(At({1.5f, 0, 7}), Color::Green());

    // Left in place, the box would fill the pixel checked above the sprite: its face reaches slope
    // 3 / 7 = 0.43, and that point is at 1.5 / 5 = 0.3.
    Engine::DestroyImmediate(Ref<Engine::Object>(&box->Owner()));
    auto sprite = GameObject::Create("sprite")->AddComponent<Engine::SpriteRenderer>();
    // The last argument is texels per unit: 2 / 0.5 = 4 wide and 1 / 0.5 = 2 high. With the pivot
    // in the middle, the sprite spans x from -2 to 2 and y from -1 to 1.
    sprite->SetSprite(Engine::Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}, 0.5f));  // 4 x 2 units
    sprite->SetColor(Color(1, 1, 1, 1));
    sprite->transform()->SetPosition({0, 0, 5});
    RenderPipeline::Render();
    EXPECT_EQ(At({-1, 0, 5}), Color::Red());
    EXPECT_EQ(At({1, 0, 5}), Color::Green());
    EXPECT_EQ(At({0, 1.5f, 5}), Color::Black());  // above the sprite
}

TEST_F(World, AnUnknownMeshIsReportedOnceAndDrawsNothing) {
    // In place before the first render, so that it catches the report. The second render shows
    // that the message is not repeated.
    Testing::RecordingExceptionSink sink;
    Shape("Teapot", {0, 0, 10}, Color::Red());
    RenderPipeline::Render();
    RenderPipeline::Render();
    // Stops the test on a wrong count, because the next line indexes the first message.
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("Teapot"), std::string::npos);
    EXPECT_EQ(At({0, 0, 10}), Color::Black());
}

TEST_F(World, ThreadCountDoesNotChangeAnyBit) {
    // Neither 203 nor 157 divides by 3 or 8, so the frame cannot be cut into equal strips of rows
    // or columns for those thread counts.
    Engine::Screen::SetResolution(203, 157, true);
    Shape("Plane", {0, -2, 10}, Color(0.3f, 0.7f, 0.2f));
    Shape("Sphere", {-1, 0, 8}, Color(0.9f, 0.4f, 0.1f), Vector3(3, 3, 3));
    Shape("Cylinder", {2, 0, 12}, Color(0.2f, 0.2f, 0.9f));
    Shape("Box", {0.5f, 1, 7}, Color(0.8f, 0.8f, 0.8f));
    GameObject::Create("sun")->AddComponent<Engine::Light>()->transform()->SetRotation(Engine::Quaternion::Euler(50, -30, 0));
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(Engine::FogMode::Linear);
    RenderSettings::SetFogStartDistance(5);
    RenderSettings::SetFogEndDistance(30);
    // The thread count is shared by the whole process, so it is put back after the loop for the
    // tests that follow.
    const int32_t before = Engine::RenderWorkers::ThreadCount();
    std::vector<Engine::FrameBuffer> frames;
    for (int threads : {1, 3, 8}) {
        Engine::RenderWorkers::SetThreadCount(threads);
        RenderPipeline::Render();
        // Stores a copy of the frame, as the next pass renders a new one.
        frames.push_back(RenderPipeline::Frame());
    }
    Engine::RenderWorkers::SetThreadCount(before);
    // Must match the resolution set at the top. Comparing bytes is stricter than comparing floats:
    // 0.0 and -0.0 are equal as numbers but differ here.
    const std::size_t bytes = sizeof(Color) * 203 * 157;
    EXPECT_EQ(std::memcmp(frames[0].Data(), frames[1].Data(), bytes), 0);
    EXPECT_EQ(std::memcmp(frames[0].Data(), frames[2].Data(), bytes), 0);
}

}  // namespace
