/*
 * Checks which virtual camera the brain picks and how the real camera follows it. The brain sits
 * on the same object as the camera; each host step lets it choose among the live virtual cameras
 * and move the view, either at once or over a blend time. The fixture records each change of the
 * active camera by name, so tests can compare the whole sequence as well as the current state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Render/VirtualCameraBrain.h"

namespace {

using namespace Engine;

class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<VirtualCameraBrain>();
        activeSubscription = brain->ActiveVirtualCamera().Subscribe(
            [this](const Ref<VirtualCamera>& c) { actives.push_back(c ? c->Name() : "-"); });
    }
    // The callback writes to this fixture's list, so the subscription ends before the members are
    // destroyed.
    void TearDown() override { activeSubscription.Dispose(); }

    Ref<VirtualCamera> Make(const std::string& name, Vector3 position, int32_t priority = 10, bool active = true) {
        auto object = GameObject::Create(name);
        // Set before the component is added, so a camera made inactive does not become live until
        // it is activated.
        object->SetActive(active);
        object->transform()->SetPosition(position);
        auto virtualCamera = object->AddComponent<VirtualCamera>();
        virtualCamera->SetPriority(priority);
        return virtualCamera;
    }
    Vector3 View() const { return camera->transform()->Position(); }
    // A quarter of a second per step, so a blend of one second takes four steps.
    void Step() { host.Step(0.25f); }

    Host host{HostOptions{}};
    Ref<Camera> camera;
    Ref<VirtualCameraBrain> brain;
    std::vector<std::string> actives;
    Disposable activeSubscription;
};

TEST_F(VirtualCameraTest, HighestPriorityWinsAndTheLatestLiveAmongEquals) {
    auto a = Make("a", {1, 0, 0});
    auto b = Make("b", {2, 0, 0});
    auto low = Make("low", {3, 0, 0}, 5);
    // Both a and b have priority 10 and b became live later, so b wins; low, though the newest,
    // has only 5.
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera().Value().Get(), b.Get());
    EXPECT_EQ(View().x, 2.0f);  // the first camera is taken at once
    b->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera().Value().Get(), a.Get());
    b->gameObject()->SetActive(true);  // live again, so the latest among equals
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera().Value().Get(), b.Get());
    auto high = Make("high", {4, 0, 0}, 20, false);
    high->gameObject()->SetActive(true);
    Step();
    // The highest camera is switched off last, so the log goes straight from "high" to "low"
    // without a or b in between.
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
    high->gameObject()->SetActive(false);
    Step();
    low->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(actives, (std::vector<std::string>{"-", "b", "a", "b", "high", "low", "-"}));
    EXPECT_EQ(View().x, 3.0f);  // nothing live: the view stays
}

TEST_F(VirtualCameraTest, AChangeBlendsOverTheBlendTimeFromWhereTheViewWas) {
    brain->SetDefaultBlendTime(1.0f);
    auto start = Make("start", {0, 0, 0});
    // Puts the view at x 0 before the second camera exists, which gives the blend its starting
    // point.
    Step();
    auto end = Make("end", {8, 0, 0});
    std::vector<float> xs;
    std::vector<bool> blending;
    for (int i = 0; i < 5; ++i) {
        Step();
        xs.push_back(View().x);
        blending.push_back(brain->IsBlending());
    }
    // The blend is linear: each step adds 0.25 of the 8 units. The fourth step arrives at the
    // target, so blending already reads false there.
    EXPECT_EQ(xs, (std::vector<float>{2, 4, 6, 8, 8}));
    EXPECT_EQ(blending, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(brain->ActiveVirtualCamera().Value().Get(), end.Get());
}

TEST_F(VirtualCameraTest, ABlendTimeOfZeroCutsAndTheFieldOfViewFollows) {
    // No blend time is set in this test, so it relies on the default being zero.
    auto start = Make("start", {0, 0, 0});
    Step();
    auto end = Make("end", {8, 0, 0});
    end->SetFieldOfView(30.0f);
    Step();
    EXPECT_EQ(View().x, 8.0f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->FieldOfView(), 30.0f);
}

TEST_F(VirtualCameraTest, OverlayStackHoldsEachCameraOnce) {
    auto overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    EXPECT_FALSE(camera->ContainsOverlayCamera(overlay));
    EXPECT_TRUE(camera->AddOverlayCamera(overlay));
    EXPECT_FALSE(camera->AddOverlayCamera(overlay));
    // An empty reference is refused just like a duplicate, and neither changes the stack, which
    // still holds one camera at the end.
    EXPECT_FALSE(camera->AddOverlayCamera(Ref<Camera>()));
    EXPECT_TRUE(camera->ContainsOverlayCamera(overlay));
    EXPECT_EQ(camera->OverlayCameras().size(), 1u);
}

}  // namespace
