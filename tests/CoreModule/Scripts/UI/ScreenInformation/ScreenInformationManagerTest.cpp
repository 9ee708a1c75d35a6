/*
 * Plays information banners through the manager and checks what is visible, and for how many
 * frames, as a play opens, waits and closes. The fixture builds the canvas, the close button and a
 * template banner in code and fills the designer fields by name before setup. Tests start
 * PlayAsync, step the host by hand and look at the active flags of canvas, button and banner. The
 * button appearing marks the end of the open animation; a tap on it, the timeout or a cancelled
 * token ends the wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichTextLabel.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::GameObject;
using Engine::Ref;
using OrvantaGames::Core::ScreenInformation;
using OrvantaGames::Core::ScreenInformationManager;
using OrvantaGames::Core::Tween::TweenAnimator;
using Testing::DesignerFields;

// Frames of 1/8 s; a banner whose open and close animations take 0.25 s each.
class ScreenInformationManagerTest : public ::testing::Test {
protected:
    ScreenInformationManagerTest() {
        Engine::HostOptions options;
        options.fixedDeltaTime = 0.125f;
        host = std::make_unique<Engine::Host>(options);
        GameObject::Create("ui")->AddComponent<OrvantaGames::Core::UISystem>();

        auto object = GameObject::Create("ScreenInformationManager");
        manager = object->AddComponent<ScreenInformationManager>();
        auto canvasObject = Child("Canvas", object);
        canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        auto root = Child("Root", canvasObject)->GetComponent<Engine::UI::RectTransform>();
        auto buttonObject = Child("Close", canvasObject);
        auto toolkit = buttonObject->AddComponent<Engine::UI::Button>();
        closeButton = buttonObject->AddComponent<OrvantaGames::Core::OrvantaButton>();
        DesignerFields::SetRef(*closeButton, "_button", *toolkit);
        DesignerFields::SetRef(*manager, "_root", *root);
        DesignerFields::SetRef(*manager, "_canvas", *canvas);
        DesignerFields::SetRef(*manager, "_closeButton", *closeButton);
        // Setup has to finish without a host step. EXPECT is used because ASSERT macros cannot
        // stand in a constructor.
        EXPECT_TRUE(manager->SetupAsync(CancellationToken::None()).IsCompletedSuccessfully());

        auto banner = GameObject::Create("Banner");
        // The registered copy is expected at x = 0, so a template at 30 shows whether the position
        // is reset.
        banner->AddComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({30, 40});
        auto open = banner->AddComponent<TweenAnimator>();
        open->SetDuration(0.25f);
        auto close = banner->AddComponent<TweenAnimator>();
        close->SetDuration(0.25f);
        auto label = Child("Label", banner)->AddComponent<Engine::UI::RichTextLabel>();
        auto information = banner->AddComponent<ScreenInformation>();
        DesignerFields::SetRef(*information, "_openAnimation", *open);
        DesignerFields::SetRef(*information, "_closeAnimation", *close);
        DesignerFields::SetRef(*information, "_text", *label);
        banner->SetActive(false);
        manager->AddScreenInformation(0, information);
        // With the new name, a second copy replacing the first would be called Other(Clone)
        // instead of Banner(Clone).
        banner->SetName("Other");
        manager->AddScreenInformation(0, information);  // a known id keeps its banner
    }

    static Ref<GameObject> Child(const char* name, const Ref<GameObject>& parent) {
        auto child = GameObject::Create(name);
        child->AddComponent<Engine::UI::RectTransform>();
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    bool CanvasShown() const { return canvas->gameObject()->ActiveSelf(); }
    bool ButtonShown() const { return closeButton->gameObject()->ActiveSelf(); }
    // Asks for id 0, the banner registered by the fixture; a test using another id has to look at
    // that banner itself.
    bool BannerShown() const { return manager->Information(0)->gameObject()->ActiveSelf(); }

    // Steps until the close button shows; gives the frames it took.
    int StepUntilButton() {
        int frames = 0;
        // The cap ends the loop when the button never shows; the result is then 50.
        while (!ButtonShown() && frames < 50) {
            host->Step();
            ++frames;
        }
        return frames;
    }
    // Gives the frames stepped, 0 for a task already done. Reaching maxFrames is not reported, so
    // callers check the task's state afterwards.
    int StepUntilDone(const Engine::Task<>& task, int maxFrames = 100) {
        int frames = 0;
        while (!task.IsCompleted() && frames < maxFrames) {
            host->Step();
            ++frames;
        }
        return frames;
    }

    // Declared first and so destroyed last, after the references below are released.
    std::unique_ptr<Engine::Host> host;
    Ref<ScreenInformationManager> manager;
    Ref<Engine::UI::Canvas> canvas;
    Ref<OrvantaGames::Core::OrvantaButton> closeButton;
};

TEST_F(ScreenInformationManagerTest, SetupLeavesEverythingHiddenAndRegistersOneCopyPerId) {
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), -150);
    EXPECT_FALSE(CanvasShown());
    EXPECT_FALSE(ButtonShown());
    auto banner = manager->Information(0);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Name(), "Banner(Clone)");
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(banner->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().x, 0.0f);
    // An id with no banner is not an error: the play completes at once and the canvas stays
    // hidden. A token cancelled beforehand also keeps the canvas hidden for a known id, but the
    // play ends as cancelled.
    auto unknown = manager->PlayAsync(9, "x", 2.0f, CancellationToken::None());
    EXPECT_TRUE(unknown.IsCompletedSuccessfully());
    EXPECT_FALSE(CanvasShown());
    EXPECT_TRUE(manager->PlayAsync(0, "x", 2.0f, CancellationToken::Canceled()).IsCanceled());
    EXPECT_FALSE(CanvasShown());
}

TEST_F(ScreenInformationManagerTest, WithoutATapTheBannerStaysForItsDurationAfterTheOpenAnimation) {
    auto play = manager->PlayAsync(0, "不正解です", 2.0f, CancellationToken::None());
    // PlayAsync runs into the open animation before it returns, so these hold without a step.
    EXPECT_TRUE(CanvasShown());
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(manager->Information(0)->Label()->GetText(), "不正解です");
    // Both animations last 0.25 s, so the frames counted for opening also serve as the estimate
    // for closing. With open = 2, rest has to lie between 17 and 19.
    const int open = StepUntilButton();
    const int rest = StepUntilDone(play);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    // 2 s of 1/8 s frames after the open animation, then the close animation.
    EXPECT_GE(rest, 16 + open - 1);
    EXPECT_LE(rest, 16 + open + 1);
    EXPECT_FALSE(CanvasShown());
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(BannerShown());
}

TEST_F(ScreenInformationManagerTest, ATapEndsTheWaitButTheCloseAnimationStillPlays) {
    auto play = manager->PlayAsync(0, "text", 2.0f, CancellationToken::None());
    const int open = StepUntilButton();
    closeButton->SimulateClick();
    // Without the tap about 16 more frames of waiting would follow, so the bound of open + 1 below
    // leaves room for the close animation alone.
    EXPECT_FALSE(play.IsCompleted());
    const int rest = StepUntilDone(play);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_LE(rest, open + 1);
    EXPECT_FALSE(CanvasShown());
}

TEST_F(ScreenInformationManagerTest, AtTimeScaleZeroTheBannerNeverTimesOut) {
    auto play = manager->PlayAsync(0, "text", 0.5f, CancellationToken::None());
    StepUntilButton();
    // Time stops once the open animation is over. The 80 frames below would be 10 s at normal
    // speed, twenty times the banner's 0.5 s.
    Engine::Time::SetTimeScale(0.0f);
    StepUntilDone(play, 80);
    EXPECT_FALSE(play.IsCompleted());
    Engine::Time::SetTimeScale(1.0f);
    closeButton->SimulateClick();
    StepUntilDone(play);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(ScreenInformationManagerTest, ACancelledPlayHidesTheBannerItsButtonAndTheCanvas) {
    // Six frames are 0.75 s: 0.25 s of opening and part of the 2 s wait. Both rounds use one
    // manager, so the second also needs the first to have left it ready for another play.
    for (int cancelAfter : {1, 6}) {  // during the open animation, then during the wait
        CancellationTokenSource source;
        auto play = manager->PlayAsync(0, "text", 2.0f, source.Token());
        for (int i = 0; i < cancelAfter; ++i) host->Step();
        source.Cancel();
        // One frame is shorter than the 0.25 s close animation, so a cancelled play has to hide
        // everything without playing that animation out.
        host->Step();
        EXPECT_TRUE(play.IsCanceled()) << cancelAfter;
        EXPECT_FALSE(CanvasShown()) << cancelAfter;
        EXPECT_FALSE(ButtonShown()) << cancelAfter;
        EXPECT_FALSE(BannerShown()) << cancelAfter;
    }
}

TEST_F(ScreenInformationManagerTest, TheProjectsBannerFadesInAndOut) {
    auto banner = Engine::Resources::Load<ScreenInformation>("UI/ScreenInformation/ScreenInformation");
    ASSERT_TRUE(banner);
    manager->AddScreenInformation(1, banner);
    // The group is taken from the registered copy, as that is what the manager plays, not the
    // loaded banner.
    auto group = manager->Information(1)->GetComponent<Engine::UI::CanvasGroup>();
    auto play = manager->PlayAsync(1, "申し訳ありません。", 1.0f, CancellationToken::None());
    StepUntilButton();
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(manager->Information(1)->Label()->GetText(), "申し訳ありません。");
    closeButton->SimulateClick();
    StepUntilDone(play);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-4f);
}

}  // namespace
