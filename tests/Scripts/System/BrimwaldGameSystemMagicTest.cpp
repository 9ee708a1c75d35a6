/*
 * Plays the magic-item effect against a hand-built scene and checks when each sound, overlay and
 * fade begins and ends. SetUp builds both overlays and picks short timings; the tests start
 * PlayUseMagicFxAsync on the system that the base fixture provides, move time on with Step where
 * timing matters, and look at the scene between steps. RunUntilDone drives a started task to its
 * end. A frame lasts 0.05 s, so a number of steps stands for a fixed moment on the timeline.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/ScreenFX/UIFxManager.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Data/BrimwaldGameSettingData.h"
#include "Scripts/Manager/ScreenFxManager.h"
#include "tests/Scripts/GamePlayFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using OrvantaGames::Brimwald::BrimwaldGameSettingData;
using OrvantaGames::Core::ScreenFxManager;
using OrvantaGames::Core::UIFxManager;

// A game scene with a UI-effect overlay and a screen-effect manager. With the game's
// constants every item's screen-effect type is None, so both overlays carry an entry for
// None (-1): that is the effect a magic item of this game would play.
class MagicFxTest : public Testing::GamePlayFixture {
protected:
    void SetUp() override {
        GamePlayFixture::SetUp();
        // Created inactive so that _root and _canvas are in place before the object is activated;
        // the screen-effect manager below follows the same order.
        auto uiObject = data->Object("UIFxManager", false);
        auto rootObject = data->Object("UIFxRoot");
        auto root = data->Add<Engine::UI::RectTransform>(rootObject);
        auto canvas = data->Add<Engine::UI::Canvas>(uiObject);
        uiFx = data->Add<UIFxManager>(uiObject);
        data->Set(uiFx, {{"_root", Testing::DesignerData::Ref(*root)}, {"_canvas", Testing::DesignerData::Ref(*canvas)}});
        uiObject->SetActive(true);
        // Left inactive: UiFxShown takes an active object as the sign of a playing effect, so one
        // that was active from the start would prove nothing.
        auto fxTemplate = data->Object("MagicUi", false);
        fxTemplate->AddComponent<Engine::UI::RectTransform>();
        auto animator = data->Add<OrvantaGames::Core::Tween::TweenAnimator>(fxTemplate);
        animator->SetDuration(0.15f);
        uiFx->AddFx(-1, animator);

        overlay = data->Add<Engine::Camera>(data->Object("FxCamera"));
        target = data->Object("MagicScreen");
        auto fxObject = data->Object("ScreenFxManager", false);
        screenFx = data->Add<ScreenFxManager>(fxObject);
        data->Set(screenFx, {{"_overlayCamera", Testing::DesignerData::Ref(*overlay)},
                             {"_fxInfoList", Engine::JsonValue::array({Engine::JsonValue{
                                                 {"screenFxType", -1},
                                                 {"screenFxInfo", {{"targetObject", Testing::DesignerData::Ref(*target)}}}}})}});
        fxObject->SetActive(true);
        screenFx->Setup();

        // The white fade spans 0.2 to 0.4 s and the screen effect 0.1 to 0.4 s. Their starts fall
        // on the fourth and the second step, which the first test counts on.
        timings.uiFxFadeOutDelay = 0.2f;
        timings.uiFxFadeOutDuration = 0.2f;
        timings.uiFxScreenFxDelay = 0.1f;
        timings.uiFxScreenFxDuration = 0.3f;
    }
    // Gives up after 100 steps (5 s), so a task that hangs fails the caller's completion check
    // instead of looping for ever.
    void RunUntilDone(const Engine::Task<>& run) {
        for (int i = 0; i < 100 && !run.IsCompleted(); ++i) Step();
    }
    bool UiFxShown() const { return uiFx->Fx(-1)->gameObject()->ActiveSelf(); }
    // Needs both the camera and the target, so a false result does not show that the camera is
    // off; the tests check the camera separately.
    bool ScreenFxShown() const { return overlay->Enabled() && target->ActiveSelf(); }
    // Alpha counts as well, so a fade still on its way to white is not White yet.
    bool White() const {
        const auto color = FaderColor();
        return color.r == 1.0f && color.g == 1.0f && color.b == 1.0f && color.a == 1.0f;
    }

    Engine::Ref<UIFxManager> uiFx;
    Engine::Ref<ScreenFxManager> screenFx;
    Engine::Ref<Engine::Camera> overlay;
    Engine::Ref<Engine::GameObject> target;
    BrimwaldGameSettingData timings;
};

TEST_F(MagicFxTest, TheSoundsTheUiEffectTheWhiteFadeAndTheScreenEffectFollowTheirTimings) {
    auto run = system->PlayUseMagicFxAsync(Item::Chain, timings, {});
    // At once: the magic-in sound and the UI effect; the rest waits for its delay.
    EXPECT_EQ(SoundingCount(Se::FireIn01), 1);
    EXPECT_TRUE(UiFxShown());
    EXPECT_FALSE(ScreenFxShown());
    EXPECT_EQ(SoundingCount(Se::FireOut01), 0);

    Step(2);  // 0.1 s: the magic-out sound and the screen effect
    EXPECT_EQ(SoundingCount(Se::FireOut01), 1);
    EXPECT_TRUE(ScreenFxShown());
    EXPECT_FALSE(fader->IsFadeOut());
    Step(2);  // 0.2 s: the white fade begins
    EXPECT_TRUE(fader->IsFadeOut());
    EXPECT_FALSE(White());
    EXPECT_FALSE(run.IsCompleted());

    RunUntilDone(run);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(White());
    EXPECT_FALSE(UiFxShown());
    EXPECT_FALSE(ScreenFxShown());
    EXPECT_FALSE(overlay->Enabled());
}

TEST_F(MagicFxTest, AnItemWithoutMagicSoundsPlaysTheEffectsSilently) {
    auto run = system->PlayUseMagicFxAsync(Item::Bucket, timings, {});
    // 0.15 s lies past the 0.1 s mark at which Chain starts its magic-out sound.
    Step(3);
    EXPECT_TRUE(Sounding().empty());
    EXPECT_TRUE(ScreenFxShown());
    RunUntilDone(run);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(MagicFxTest, CancellingStopsEveryPartAndTurnsTheScreenEffectOff) {
    Engine::CancellationTokenSource source;
    auto run = system->PlayUseMagicFxAsync(Item::Chain, timings, source.Token());
    Step(3);
    // The effect must be on before the cancel, or finding it off afterwards would mean nothing.
    ASSERT_TRUE(ScreenFxShown());
    source.Cancel();
    Step();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_FALSE(ScreenFxShown());
    EXPECT_FALSE(overlay->Enabled());

    // A token cancelled beforehand gives a cancelled task at once, without a frame being run.
    EXPECT_TRUE(system->PlayUseMagicFxAsync(Item::Chain, timings, Engine::CancellationToken::Canceled()).IsCanceled());
}

TEST_F(MagicFxTest, WithoutALoadedGameSettingNothingPlaysAndItIsReported) {
    Testing::RecordingExceptionSink failures;
    // This call passes a token but no timings. The missing setting does not fail the task: it ends
    // as a success and leaves one recorded failure.
    auto run = system->PlayUseMagicFxAsync(Item::Chain, {});
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(Sounding().empty());
    EXPECT_FALSE(UiFxShown());
    ASSERT_EQ(failures.Messages().size(), 1u);
    EXPECT_NE(failures.Messages()[0].find("dat_game_setting"), std::string::npos);
}

}  // namespace
