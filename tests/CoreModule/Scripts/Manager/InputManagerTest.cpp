/*
 * Checks how InputManager turns pointer presses into world positions. The fixture sets up a main
 * camera, the manager and a list that collects what it publishes; a test places boxes, injects a
 * press at a screen point and runs frames. A point is published when taps are active and the ray
 * through the press hits a collider within reach.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/Manager/InputManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"

namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector3;
using OrvantaGames::Tarnquill::InputManager;

class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() {
        // With 200 by 100 pixels, the press at (100, 50) used below is the centre of the screen,
        // on the camera's view axis.
        Engine::Screen::SetResolution(200, 100, true);
        auto cameraObject = GameObject::Create("camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        manager = GameObject::Create("input")->AddComponent<InputManager>();
        manager->TapAsObservable().Subscribe([this](const Vector3& p) { taps.push_back(p); });
    }

    void Box(Vector3 position, Vector3 size) {
        auto go = GameObject::Create("box");
        go->transform()->SetPosition(position);
        go->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }

    void Tap(Vector3 screen) {
        // The depth in z is dropped, which lets the result of WorldToScreenPoint be passed in
        // directly.
        Input::InjectTap({screen.x, screen.y});
        host.RunFrames(2);
    }

    static void ExpectNear(Vector3 a, Vector3 b) {
        // A small tolerance, because the point has gone through projection and a ray in floating
        // point.
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    Engine::Host host;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<InputManager> manager;
    std::vector<Vector3> taps;
};

TEST_F(InputManagerTest, PublishesNothingUntilTapsAreActive) {
    Box({0, 0, 10}, {1, 1, 1});
    EXPECT_FALSE(manager->IsTapActive());
    Tap({100, 50, 0});
    EXPECT_TRUE(taps.empty());
    manager->SetInputActive(true);
    Tap({100, 50, 0});
    ASSERT_EQ(taps.size(), 1u);
    // The box is centred at z = 10 and is 1 deep, so its near face is at 10 - 0.5 = 9.5. The hit
    // point is published, not the object's position.
    ExpectNear(taps[0], {0, 0, 9.5f});
    manager->SetInputActive(false);
    Tap({100, 50, 0});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(InputManagerTest, PublishesTheHitPointAlsoOffTheViewAxis) {
    manager->SetInputActive(true);
    Box({3, 1, 10}, {2, 2, 2});
    // The near face of a box 2 deep centred at z = 10 is at 9. Projecting this point gives the
    // pixel to press, and the tap should lead back to the same point.
    const Vector3 face(3, 1, 9);
    Tap(camera->WorldToScreenPoint(face));
    ASSERT_EQ(taps.size(), 1u);
    ExpectNear(taps[0], face);
}

TEST_F(InputManagerTest, APressOnEmptySpaceOrBeyondReachPublishesNothing) {
    manager->SetInputActive(true);
    // Straight ahead but with its near face at 599.5, which is beyond the manager's reach. The
    // second press misses the box altogether.
    Box({0, 0, 600}, {1, 1, 1});
    Tap({100, 50, 0});
    Tap({10, 10, 0});
    EXPECT_TRUE(taps.empty());
}

TEST_F(InputManagerTest, OnlyTheFrameThePointerGoesDownCounts) {
    manager->SetInputActive(true);
    Box({0, 0, 10}, {1, 1, 1});
    // The pointer goes down and is held for five frames, yet gives a single tap.
    Input::InjectPointer(0, true, {100, 50});
    host.RunFrames(5);
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(InputManagerTest, DestroyingTheManagerEndsTheStream) {
    manager->SetInputActive(true);
    Box({0, 0, 10}, {1, 1, 1});
    // Taken while the manager is alive, since the test is about a stream that outlasts its source.
    auto stream = manager->TapAsObservable();
    Engine::DestroyImmediate(manager->gameObject());
    int later = 0;
    // Subscribing after the manager is gone must be harmless and deliver nothing, even though the
    // box is still there to be hit.
    stream.Subscribe([&](const Vector3&) { ++later; });
    Tap({100, 50, 0});
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(InputManager::Exists());
}

}  // namespace
