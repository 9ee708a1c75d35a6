/*
 * Taps a box in a launched game and checks which of its two tap receivers reacts, and in which
 * order. The box carries both an ActiveController, whose index moves on a tap, and an
 * InteractiveObject, whose behaviour gives an item. The fixture starts the game and turns raycasts
 * on, then each test wires the components, activates the box and calls Setup before tapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/LayerMask.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveGainItemBehaviour.h"
#include "Scripts/EscapeGame/InteractiveObject.h"
#include "Scripts/EscapeGame/ObjectControl/ActiveController.h"
#include "tests/Scripts/GamePlayFixture.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Engine::Ref;
using Testing::DesignerData;

class CameraManagerTapTest : public Testing::GamePlayFixture {
protected:
    void SetUp() override {
        Scene scene;
        // Only cut 1 has an entry; cut 2 appears just as its left neighbour and so has no data of
        // its own, which the last test depends on.
        scene.cutGraph = R"({"relatedCameraDataList":[{"targetCutType":1,"leftCutType":2}]})";
        Launch(scene);
        StartGame();
        cameras->SetRaycastActive(true);
    }
    // A box 10 units ahead on the given layer, with the components the test adds.
    Ref<Engine::GameObject> Box(const char* layer) {
        auto object = data->Object("box", false);
        object->SetLayer(Engine::LayerMask::NameToLayer(layer));
        object->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        object->AddComponent<Engine::BoxCollider>();
        return object;
    }
    void TapBox(const Ref<Engine::GameObject>& box) {
        // The tap point is projected from the box's position through the camera, so it stays on
        // the box if either is moved.
        const auto screen = camera->WorldToScreenPoint(box->transform()->Position());
        services.HostRef().Tap({screen.x, screen.y});
        Step(2);
    }
};

TEST_F(CameraManagerTapTest, TheControllerTakesTheTapBeforeTheObjectsWalk) {
    auto box = Box("InteractiveObject");
    auto targets = std::vector<Ref<Engine::GameObject>>{data->Object("a"), data->Object("b")};
    auto controller = data->Add<ActiveController>(box);
    data->Set(controller, {{"_activeTargets", DesignerData::Refs(targets)}, {"_cameraCut", 1}});
    auto gain = Make<InteractiveGainItemBehaviour>({{"inventoryStockType", 0}});
    auto interactive = data->Add<InteractiveObject>(box);
    data->Set(interactive, {{"_targetCameraCutType", 1}, {"_interactiveBehaviourTemplates", {DesignerData::Ref(*gain)}}});
    // Activated only after the fields of both components are set.
    box->SetActive(true);
    interactive->Setup();
    ASSERT_TRUE(box->ActiveSelf());
    std::vector<std::string> order;
    // Skip(1) drops the value the subscription delivers at once; otherwise "controller" would be
    // recorded before the tap.
    auto indexWatch = controller->CurrentIndex().Skip(1).Subscribe([&](int32_t) { order.push_back("controller"); });
    auto gainWatch = system->GainItemAsObservable().Subscribe([&](const auto&) { order.push_back("walk"); });
    TapBox(box);
    // Comparing the whole list also proves that each receiver reacted exactly once.
    EXPECT_EQ(order, (std::vector<std::string>{"controller", "walk"}));
    indexWatch.Dispose();
    gainWatch.Dispose();
}

TEST_F(CameraManagerTapTest, ACutWithoutSettingsTakesNoWalkAndADisabledControllerNoTap) {
    auto box = Box("ObjectControl");
    auto controller = data->Add<ActiveController>(box);
    data->Set(controller, {{"_activeTargets", DesignerData::Refs(std::vector<Ref<Engine::GameObject>>{data->Object("a"), data->Object("b")})},
                           {"_cameraCut", 1}});
    auto gain = Make<InteractiveGainItemBehaviour>({{"inventoryStockType", 0}});
    auto interactive = data->Add<InteractiveObject>(box);
    data->Set(interactive, {{"_targetCameraCutType", 1}, {"_interactiveBehaviourTemplates", {DesignerData::Ref(*gain)}}});
    box->SetActive(true);
    interactive->Setup();
    // Only the controller is switched off: its index must stay 0 while the same tap still reaches
    // the interactive object, which gives the Bucket (stock type 0).
    controller->SetEnabled(false);
    TapBox(box);
    EXPECT_EQ(controller->CurrentIndex().Value(), 0);
    EXPECT_TRUE(system->HasItem(Item::Bucket));
    // BatMirror has no settings: taps on objects are ignored there.
    auto chain = Make<InteractiveGainItemBehaviour>({{"inventoryStockType", 1}});
    // This object belongs to cut 2 and would give the Chain (stock type 1), so a missing Chain
    // later shows that the tap was ignored.
    auto other = data->Add<InteractiveObject>(data->Object("other"));
    data->Set(other, {{"_targetCameraCutType", 2}, {"_interactiveBehaviourTemplates", {DesignerData::Ref(*chain)}}});
    other->Setup();
    ASSERT_TRUE(system->ChangeCamera(Cut::BatMirror, Constants::ChangeCameraCutType::Normal));
    EXPECT_EQ(system->CurrentCameraData().Value(), nullptr);
    // Calls the tap handler directly, without a screen position or raycast, so only the missing
    // cut data can stop the walk.
    system->OnTapInteractiveObject(other);
    EXPECT_FALSE(system->HasItem(Item::Chain));
}

}  // namespace
