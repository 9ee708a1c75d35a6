/*
 * Checks the conversions between world space, screen pixels and rays, and how the main camera is
 * chosen. The fixture sets the screen to 200 x 100 before each test, so expected pixels can be
 * written as plain numbers. Tests take cameras from MakeCamera, each on an object of its own, and
 * compare vectors through ExpectNear.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;

class CameraSpaces : public ::testing::Test {
protected:
    void SetUp() override { Engine::Screen::SetResolution(200, 100, true); }

    Ref<Camera> MakeCamera(Vector3 position = {}, Quaternion rotation = Quaternion::Identity()) {
        auto go = GameObject::Create("camera");
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
        return go->AddComponent<Camera>();
    }

    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    Engine::Host host;
};

TEST_F(CameraSpaces, PointAheadShowsAtTheCentreWithItsDepth) {
    auto camera = MakeCamera();
    // Half of 200 x 100 is (100, 50); z carries the distance ahead in world units, not a 0 to 1
    // depth.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {100, 50, 10});
    // The top edge of the view at depth 10 is tan(30 degrees) * 10 up.
    ExpectNear(camera->WorldToScreenPoint({0, std::tan(30.0f * Engine::Mathf::Deg2Rad) * 10.0f, 10}), {100, 100, 10});
}

TEST_F(CameraSpaces, ScreenAndWorldRoundTripForTurnedCameras) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        bool orthographic;
        Vector3 world;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, false, {3, -2, 12}},
        {{1, 2, -5}, {20, 35, 0}, false, {4, 1, 9}},
        {{0, 5, 0}, {90, 0, 0}, true, {2, -3, 1}},
    };
    for (const auto& c : cases) {
        auto camera = MakeCamera(c.position, Quaternion::Euler(c.euler));
        camera->SetOrthographic(c.orthographic);
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world);
        // The ray through that screen point passes through the world point.
        const auto ray = camera->ScreenPointToRay(screen);
        // Projects the offset from the ray's origin onto its direction, which gives a distance
        // only for a direction of unit length. GetPoint then returns the ray's nearest point to
        // c.world, so the two agree only if the ray passes through it.
        const float along = Vector3::Dot(c.world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), c.world);
    }
}

TEST_F(CameraSpaces, RaysStartAtTheNearPlane) {
    auto camera = MakeCamera();
    auto ray = camera->ScreenPointToRay({100, 50, 0});
    ExpectNear(ray.origin, {0, 0, 0.3f});
    ExpectNear(ray.direction, {0, 0, 1});
    camera->SetOrthographic(true);
    ray = camera->ScreenPointToRay({0, 0, 0});
    // Pixel (0, 0) is the lower left corner: the half height is 5, and the 2:1 screen makes the
    // half width 10.
    ExpectNear(ray.origin, {-10, -5, 0.3f});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraSpaces, ViewportSetsThePixelRectangle) {
    auto camera = MakeCamera();
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    // The left edge is 0.5 * 200 = 100 and the width 0.5 * 200 = 100, so the view's centre moves
    // to 100 + 50 = 150.
    EXPECT_EQ(camera->PixelRect().x, 100.0f);
    EXPECT_EQ(camera->PixelWidth(), 100);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {150, 50, 10});
}

TEST_F(CameraSpaces, MainIsTheFirstEnabledTaggedCamera) {
    auto untagged = MakeCamera();
    EXPECT_FALSE(Camera::Main());
    auto disabled = MakeCamera();
    disabled->Owner().SetTag("MainCamera");
    disabled->SetEnabled(false);
    auto tagged = MakeCamera();
    tagged->Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    // Depth -1 sorts this camera ahead of the untagged one, although that was made first; the
    // disabled one is not listed.
    tagged->SetDepth(-1);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Ref<Camera>>{tagged, untagged}));
}

}  // namespace
