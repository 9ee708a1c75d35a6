/*
 * Checks that UIFxManager keeps one hidden copy of an effect per id and shows it just while it
 * plays. The tests register templates with AddFx, start PlayAsync and step the host until the play
 * ends or is cancelled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/ScreenFX/UIFxManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

using Engine::CancellationToken;
using Engine::GameObject;
using OrvantaGames::Core::UIFxManager;
using OrvantaGames::Core::Tween::TweenAnimator;

class UIFxManagerTest : public ::testing::Test {
protected:
    UIFxManagerTest() {
        Engine::HostOptions options;
        options.fixedDeltaTime = 0.125f;
        host = std::make_unique<Engine::Host>(options);
        auto object = GameObject::Create("UIFxManager");
        manager = object->AddComponent<UIFxManager>();
        canvas = object->AddComponent<Engine::UI::Canvas>();
        auto rootObject = GameObject::Create("Root");
        root = rootObject->AddComponent<Engine::UI::RectTransform>();
        root->SetParent(object->transform(), false);
        Testing::DesignerFields::SetRef(*manager, "_root", *root);
        Testing::DesignerFields::SetRef(*manager, "_canvas", *canvas);
    }

    // The template is left inactive, at an anchored position of (3, 4), so the 0 read later from
    // the copy's y shows that the position was reset.
    Engine::Ref<TweenAnimator> Template(const char* name, float duration) {
        auto object = GameObject::Create(name);
        object->AddComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({3, 4});
        auto animator = object->AddComponent<TweenAnimator>();
        animator->SetDuration(duration);
        object->SetActive(false);
        return animator;
    }

    std::unique_ptr<Engine::Host> host;
    Engine::Ref<UIFxManager> manager;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::RectTransform> root;
};

TEST_F(UIFxManagerTest, RegistersOneEffectPerIdAndHidesItAfterEachPlay) {
    // Completes without a frame and puts the canvas at order -50 with sorting overridden.
    EXPECT_TRUE(manager->SetupAsync(CancellationToken::None()).IsCompletedSuccessfully());
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), -50);
    manager->AddFx(0, Template("Fire", 0.5f));
    // Id 0 is taken, so Water is ignored: the root keeps one child, and its name shows it is a
    // copy of Fire.
    manager->AddFx(0, Template("Water", 0.5f));
    EXPECT_EQ(root->ChildCount(), 1u);
    auto fx = manager->Fx(0);
    EXPECT_EQ(fx->Name(), "Fire(Clone)");
    EXPECT_FALSE(fx->gameObject()->ActiveSelf());
    EXPECT_EQ(fx->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y, 0.0f);

    // An id with no effect is not an error: the play is done at once.
    EXPECT_TRUE(manager->PlayAsync(5, CancellationToken::None()).IsCompletedSuccessfully());
    auto play = manager->PlayAsync(0, CancellationToken::None());
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
    // 0.5 s at 0.125 s a frame is 4 frames, well under the 20 given here.
    host->RunUntil([&] { return play.IsCompleted(); }, 20);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(fx->gameObject()->ActiveSelf());
}

TEST_F(UIFxManagerTest, ACancelledPlayHidesTheEffect) {
    manager->AddFx(1, Template("Float", 1.0f));
    Engine::CancellationTokenSource source;
    auto play = manager->PlayAsync(1, source.Token());
    // Two frames are 0.25 s into the 1 s effect, so the cancel falls in the middle of the play.
    host->RunFrames(2);
    source.Cancel();
    host->RunFrames(1);
    EXPECT_TRUE(play.IsCanceled());
    EXPECT_FALSE(manager->Fx(1)->gameObject()->ActiveSelf());
    EXPECT_FALSE(manager->Fx(1)->IsPlaying());
    // With a token cancelled beforehand, the result is cancelled at once, with no frame run.
    EXPECT_TRUE(manager->PlayAsync(1, CancellationToken::Canceled()).IsCanceled());
}

}  // namespace
