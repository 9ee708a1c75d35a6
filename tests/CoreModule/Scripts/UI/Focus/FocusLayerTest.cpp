/*
 * Checks how the focus layer lifts chosen UI elements above its overlay and puts them back
 * afterwards. Calls go in through the manager's Pickup and Release functions, or straight to the
 * layer, and the results are read from the elements' canvases, raycasters and the arrow. The
 * overlay sorts at -100 and lifted elements at -99, while the ordinary UI sits at -300. Time moves
 * on only when a test runs host frames, so the state before and after an animated close can be
 * told apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/Focus/FocusLayer.h"
#include "CoreModule/Scripts/UI/Focus/FocusScreenManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::UI::Canvas;
using Engine::UI::PointerRaycaster;
using Engine::UI::RectTransform;
using Engine::UI::ShaderChannels;
using OrvantaGames::Core::FocusLayer;
using OrvantaGames::Core::FocusScreenManager;
using ArrowType = FocusLayer::FocusArrowType;
using Targets = FocusScreenManager::Targets;

// A UI canvas with three elements (one with its own canvas), an element under no canvas,
// and the focus layer under its manager, with an in/out animation of 0.25 s.
class FocusLayerTest : public ::testing::Test {
protected:
    FocusLayerTest() {
        Engine::HostOptions options;
        // One frame is 0.125 s, so the 0.25 s animation set below takes two frames; the frame
        // counts in the tests rest on this ratio.
        options.fixedDeltaTime = 0.125f;
        host = std::make_unique<Engine::Host>(options);

        auto ui = Element("UI", nullptr);
        uiCanvas = ui->gameObject()->AddComponent<Canvas>();
        uiCanvas->SetSortingOrder(-300);
        uiCanvas->SetAdditionalShaderChannels(ShaderChannels::TexCoord1);
        plain = Element("plain", ui);
        plain->SetLocalPosition({10, 20, 0});
        other = Element("other", ui);
        own = Element("own", ui);
        // This element owns a canvas before any pickup, so releasing it must restore that canvas,
        // whereas the one added to plain must go.
        ownCanvas = own->gameObject()->AddComponent<Canvas>();
        ownCanvas->SetSortingOrder(5);
        loose = Element("loose", nullptr);

        auto managerObject = GameObject::Create("FocusScreenManager");
        // Kept inactive until the references below are set, so the manager and the layer first
        // become active with the whole hierarchy wired.
        managerObject->SetActive(false);
        auto managerRect = managerObject->AddComponent<RectTransform>();
        manager = managerObject->AddComponent<FocusScreenManager>();
        auto layerRect = Element("FocusLayer", managerRect);
        auto layerObject = layerRect->gameObject();
        layerObject->AddComponent<Canvas>();
        layer = layerObject->AddComponent<FocusLayer>();
        animation = layerObject->AddComponent<OrvantaGames::Core::Tween::TweenAnimator>();
        animation->SetDuration(0.25f);
        background = layerObject->AddComponent<Engine::UI::Image>();
        auto tap = layerObject->AddComponent<Engine::UI::Button>();
        arrow = Element("Arrow", layerRect)->gameObject();
        Testing::DesignerFields::SetRef(*layer, "_inOutAnimation", *animation);
        Testing::DesignerFields::SetRef(*layer, "_backGroundImage", *background);
        Testing::DesignerFields::SetRef(*layer, "_bgTapButton", *tap);
        Testing::DesignerFields::SetRef(*layer, "_arrow", *arrow);
        Testing::DesignerFields::SetRef(*manager, "_focusLayer", *layer);
        managerObject->SetActive(true);
    }

    static Ref<RectTransform> Element(const char* name, const Ref<RectTransform>& parent) {
        auto rect = GameObject::Create(name)->AddComponent<RectTransform>();
        if (parent) rect->SetParent(parent, false);
        return rect;
    }

    bool LayerShown() const { return layer->gameObject()->ActiveSelf(); }

    // Declared first and so destroyed last, after the references to the objects created under it.
    std::unique_ptr<Engine::Host> host;
    Ref<Canvas> uiCanvas;
    Ref<RectTransform> plain, other, own, loose;
    Ref<Canvas> ownCanvas;
    Ref<FocusScreenManager> manager;
    Ref<FocusLayer> layer;
    Ref<OrvantaGames::Core::Tween::TweenAnimator> animation;
    Ref<Engine::UI::Image> background;
    Ref<GameObject> arrow;
};

TEST_F(FocusLayerTest, LiftsTargetsAboveTheOverlaysAndGivesBackWhatItChanged) {
    EXPECT_FALSE(LayerShown());
    EXPECT_EQ(layer->OverrideSortingOrder(), -100);
    Ref<RectTransform> gone = Element("gone", nullptr);
    Engine::DestroyImmediate(Ref<Engine::Object>(gone->gameObject()));

    // Four entries leave two focus items: the destroyed one is dropped, and the second plain is a
    // duplicate.
    manager->Pickup(true, false, ArrowType::Down, Engine::Vector3{0, 5, 0}, Targets{gone, plain, own, plain});
    EXPECT_TRUE(LayerShown());
    EXPECT_TRUE(layer->IsfocusActive().Value());
    EXPECT_TRUE(background->Enabled());
    EXPECT_EQ(layer->FocusItems().size(), 2u);
    auto lifted = plain->GetComponent<Canvas>();
    ASSERT_TRUE(lifted);
    EXPECT_TRUE(lifted->OverrideSorting());
    EXPECT_EQ(lifted->EffectiveSortingOrder(), -99);
    // plain had no canvas, so the pickup added one; it carries the channels set on uiCanvas above
    // it.
    EXPECT_EQ(lifted->AdditionalShaderChannels(), ShaderChannels::TexCoord1);
    EXPECT_TRUE(plain->GetComponent<PointerRaycaster>());
    EXPECT_EQ(ownCanvas->EffectiveSortingOrder(), -99);
    // The arrow points down at the first live element, offset from it.
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->transform()->Parent(), plain);
    EXPECT_NEAR(arrow->transform()->Position().y, plain->Position().y + 5.0f, 1e-4f);
    EXPECT_NEAR(arrow->transform()->EulerAngles().z, 180.0f, 1e-3f);

    manager->Release(own, false);
    EXPECT_TRUE(LayerShown());
    // own keeps its canvas: only the override ends, and the order is 5 again as before the pickup.
    EXPECT_FALSE(ownCanvas->OverrideSorting());
    EXPECT_EQ(ownCanvas->SortingOrder(), 5);
    EXPECT_FALSE(arrow->ActiveSelf());  // hidden even though it pointed at the other target
    EXPECT_EQ(arrow->transform()->Parent(), layer->transform());

    manager->Release(plain, false);  // the last one: an animated close
    EXPECT_TRUE(LayerShown());
    // Four frames are 0.5 s, twice the animation's length. Before them the layer is still shown,
    // since the close has only begun.
    host->RunFrames(4);
    EXPECT_FALSE(LayerShown());
    EXPECT_FALSE(layer->IsfocusActive().Value());
    EXPECT_FALSE(plain->GetComponent<Canvas>());
    EXPECT_FALSE(plain->GetComponent<PointerRaycaster>());
    EXPECT_TRUE(own->GetComponent<Canvas>());
}

TEST_F(FocusLayerTest, TransparentFocusShowsAndHidesAtOnce) {
    layer->AddTarget(false, true, ArrowType::None, std::nullopt, {});
    EXPECT_FALSE(LayerShown());
    // With both flags the other way round from the first test, the background is off and the
    // lifted element gets no raycaster.
    manager->Pickup(false, true, Targets{plain});
    EXPECT_TRUE(LayerShown());
    EXPECT_FALSE(background->Enabled());
    EXPECT_FALSE(plain->GetComponent<PointerRaycaster>());
    EXPECT_FALSE(arrow->ActiveSelf());
    // The same call animated the close in the first test; here the layer is hidden before any
    // frame runs.
    manager->Release(plain, false);
    EXPECT_FALSE(LayerShown());
    manager->ReleaseAll(false);  // closed: nothing
    EXPECT_FALSE(LayerShown());
}

TEST_F(FocusLayerTest, AnElementUnderNoCanvasIsLiftedWithoutChannels) {
    manager->Pickup(true, Targets{loose});
    ASSERT_TRUE(loose->GetComponent<Canvas>());
    EXPECT_EQ(loose->GetComponent<Canvas>()->AdditionalShaderChannels(), ShaderChannels::None);
    manager->ReleaseAll(true);
    EXPECT_FALSE(LayerShown());
}

TEST_F(FocusLayerTest, TargetsAddedDuringAnAnimatedCloseOpenTheOverlayAgain) {
    manager->Pickup(true, Targets{plain});
    host->RunFrames(3);
    manager->ReleaseAll(false);
    // One frame is half of the 0.25 s close, so the next pickup falls in the middle of it.
    host->RunFrames(1);
    EXPECT_TRUE(LayerShown());  // closing
    manager->Pickup(true, Targets{other});
    // Six frames, 0.75 s, would be enough for the old close to finish and hide the layer if the
    // pickup had not stopped it.
    host->RunFrames(6);
    EXPECT_TRUE(LayerShown());
    EXPECT_TRUE(layer->IsfocusActive().Value());
    // plain is still a focus item beside other: the interrupted close did not release it.
    EXPECT_EQ(layer->FocusItems().size(), 2u);
    EXPECT_EQ(other->GetComponent<Canvas>()->EffectiveSortingOrder(), -99);
    manager->ReleaseAll(true);
    host->RunFrames(1);
    EXPECT_FALSE(LayerShown());
    EXPECT_FALSE(other->GetComponent<Canvas>());
}

TEST_F(FocusLayerTest, AwaitedReleasePlaysTheCloseThenReleasesEveryTarget) {
    manager->Pickup(true, Targets{plain});
    auto release = layer->ReleaseAllAsync(Engine::CancellationToken::None());
    EXPECT_TRUE(LayerShown());
    host->RunUntil([&] { return release.IsCompleted(); }, 10);
    EXPECT_TRUE(release.IsCompletedSuccessfully());
    EXPECT_FALSE(LayerShown());
    // On a closed layer there is nothing to release, so even a cancelled token gives a successful
    // result instead of a cancelled one.
    EXPECT_TRUE(layer->ReleaseAllAsync(Engine::CancellationToken::Canceled()).IsCompletedSuccessfully());  // closed
}

}  // namespace
