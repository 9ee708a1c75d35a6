/*
 * Renders two cameras that draw nothing but their backgrounds and reads the frame to see which
 * came last and how it was blended. The fixture gives the overlay a lower depth than the main
 * camera, so a test that finds it on top knows that the stack put it there. Each test changes the
 * stack, a background or an enabled flag, then renders again before reading pixels.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderPipeline.h"

namespace {

using Engine::Camera;
using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::RenderPipeline;

// A main camera (blue) with an overlay camera in its stack; the overlay's own depth puts it
// below the main camera, so only the stack can bring it on top.
class OverlayCamera : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(8, 4, true);
        main = MakeCamera("main", 0, Color::Blue());
        overlay = MakeCamera("overlay", -5, Color(1, 0, 0, 0.5f));
    }
    static Ref<Camera> MakeCamera(const char* name, float depth, Color background) {
        auto camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetDepth(depth);
        camera->SetBackgroundColor(background);
        return camera;
    }
    static void ExpectNear(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, expected.b, 1e-5f);
        EXPECT_NEAR(actual.a, expected.a, 1e-5f);
    }
    static Color At(int x, int y) { return RenderPipeline::Frame().GetPixel(x, y); }

    Engine::Host host;
    Ref<Camera> main;
    Ref<Camera> overlay;
};

TEST_F(OverlayCamera, OutsideTheStackACameraIsDrawnInItsOwnDepthOrder) {
    RenderPipeline::Render();
    // The overlay's depth of -5 draws it first, and the main camera's opaque blue then covers it.
    ExpectNear(At(3, 2), Color::Blue());
}

TEST_F(OverlayCamera, InTheStackItIsDrawnRightAfterItsCameraWithItsBackgroundBlendedOver) {
    ASSERT_TRUE(main->AddOverlayCamera(overlay));
    RenderPipeline::Render();
    // Red at alpha 0.5 over blue: red 0.5, blue 1 * (1 - 0.5), alpha 0.5 + 1 * 0.5 = 1. Opposite
    // corners are read to show that the whole frame is covered.
    ExpectNear(At(0, 0), Color(0.5f, 0, 0.5f, 1));
    ExpectNear(At(7, 3), Color(0.5f, 0, 0.5f, 1));
    // Its clear flags do not matter: it always starts from the picture below.
    overlay->SetClearFlags(Engine::CameraClearFlags::Nothing);
    RenderPipeline::Render();
    ExpectNear(At(3, 2), Color(0.5f, 0, 0.5f, 1));
}

TEST_F(OverlayCamera, AClearBackgroundKeepsThePictureAndADisabledOverlayIsNotDrawn) {
    ASSERT_TRUE(main->AddOverlayCamera(overlay));
    overlay->SetBackgroundColor(Color(0, 0, 0, 0));
    RenderPipeline::Render();
    ExpectNear(At(3, 2), Color::Blue());
    // Opaque red would hide the blue completely, so blue below can only mean that the disabled
    // overlay was skipped. Enabling it again is enough; it keeps its place in the stack.
    overlay->SetBackgroundColor(Color(1, 0, 0, 1));
    overlay->SetEnabled(false);
    RenderPipeline::Render();
    ExpectNear(At(3, 2), Color::Blue());
    overlay->SetEnabled(true);
    RenderPipeline::Render();
    ExpectNear(At(3, 2), Color::Red());
}

TEST_F(OverlayCamera, AnOverlayOfADisabledCameraIsDrawnOnItsOwn) {
    ASSERT_TRUE(main->AddOverlayCamera(overlay));
    overlay->SetBackgroundColor(Color::Green());
    overlay->SetDepth(5);
    // With its base camera off, the overlay is not lost with the stack: it draws by itself, and
    // its green fills the frame.
    main->SetEnabled(false);
    RenderPipeline::Render();
    ExpectNear(At(3, 2), Color::Green());
}

}  // namespace
