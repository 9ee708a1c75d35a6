/*
 * Runs a ColorFader frame by frame and checks what its image shows, when the returned tasks end
 * and whether the finish signal fires. The fixture makes one fader per test and counts its signals
 * from the start; a test begins a fade, steps the host in frames of 0.125 s and reads the image's
 * alpha after a step. A 0.5 s fade therefore spans four frames, and its task completes on the
 * fifth step, one after the image has reached its end colour. Later fades may replace a running
 * one, which ends the earlier caller's task too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/Fade/ColorFader.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Tasks/CancellationToken.h"
#include "tests/CoreModule/Scripts/Fade/FaderScene.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::Color;
using Engine::Task;
using OrvantaGames::Core::ColorFader;
using OrvantaGames::Core::Tween::EaseType;

const Color Black(0, 0, 0, 1);
const Color White(1, 1, 1, 1);

class ColorFaderTest : public Testing::FaderScene {
protected:
    ColorFaderTest() {
        fader = MakeFader();
        // Subscribed before a test begins, so signals raised while a test prepares its starting
        // state are counted as well; a test that checks the count after such a step resets it.
        fader->OnFadeFinishAsObservable().Subscribe([this](const Engine::Rx::Unit&) { ++finishSignals; });
    }

    // The image's alpha after each of `frames` frames.
    std::vector<float> Alphas(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the reading, so the first entry is the alpha after one frame
            // and the starting alpha is not in the list.
            Step();
            out.push_back(ImageColor(fader).a);
        }
        return out;
    }

    // Leaves the screen covered without running a frame, as the starting state for fade-in tests.
    void Cover(Color color = Black) { fader->FadeOutImmediate(color); }

    Engine::Ref<ColorFader> fader;
    int finishSignals = 0;
};

TEST_F(ColorFaderTest, WakesUncoveredAndTransparent) {
    EXPECT_FALSE(fader->IsFadeOut());
    EXPECT_FALSE(fader->IsPlaying());
    // The fader's own colour is kept apart from what the image shows: it is opaque black here
    // while the image is fully transparent.
    EXPECT_EQ(fader->GetColor(), Black);
    EXPECT_EQ(ImageColor(fader), Color(0, 0, 0, 0));
    EXPECT_FALSE(ImageEnabled(fader));
}

TEST_F(ColorFaderTest, FadeOutCoversAlongTheTimerThenCompletesAtTheNextUpdatePoint) {
    Task<> fade = fader->FadeOutAsync(CancellationToken(), White, 0.5f);
    EXPECT_TRUE(fader->IsFadeOut());
    EXPECT_TRUE(ImageEnabled(fader));
    EXPECT_EQ(fader->GetComponent<Engine::UI::Canvas>()->SortingOrder(), -10);
    EXPECT_TRUE(fader->GetComponent<Engine::UI::Canvas>()->OverrideSorting());
    // A frame is 0.125 s of 0.5 s, so alpha grows by 0.25 per step.
    EXPECT_EQ(Alphas(4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // After the fourth frame the tween is over, yet the awaiting task is resumed one step later.
    // Code that waits on the task sees the end a frame after IsPlaying turns false.
    EXPECT_FALSE(fade.IsCompleted());
    EXPECT_FALSE(fader->IsPlaying());
    Step();
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_EQ(finishSignals, 1);
    EXPECT_EQ(ImageColor(fader), White);
    EXPECT_TRUE(fader->Owner().ActiveSelf());
}

TEST_F(ColorFaderTest, FadeInUncoversDisablesTheImageAndDeactivatesTheObject) {
    Cover(Color(1, 0, 0, 0.5f));
    // Covering at once can raise a signal of its own, so the count restarts here to see the
    // fade-in alone.
    finishSignals = 0;
    Task<> fade = fader->FadeInAsync(CancellationToken(), 0.5f);
    // The fade scales the covering colour's alpha of 0.5, not a full 1: after one frame 0.5 * (1 -
    // 0.25) = 0.375.
    EXPECT_EQ(Alphas(4), (std::vector<float>{0.375f, 0.25f, 0.125f, 0.0f}));
    // Uncovering ends in two stages: the image is disabled with the last tween frame, while the
    // object is deactivated a step later, together with the task's completion.
    EXPECT_FALSE(ImageEnabled(fader));
    EXPECT_TRUE(fader->Owner().ActiveSelf());
    Step();
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_FALSE(fader->Owner().ActiveSelf());
    EXPECT_EQ(finishSignals, 1);
}

TEST_F(ColorFaderTest, CallsThatReturnEarly) {
    struct Case {
        const char* what;
        bool covered;
        bool fadeOut;
        Color color;
        float duration;
        // Expected right after the call.
        bool signalled;
        bool isFadeOut;
        Color faderColor;
        bool active;
    };
    const Color red(1, 0, 0, 1);
    // Two rules decide the rows. A zero duration takes effect inside the call and signals even if
    // the state was already reached. A timed fade towards the state the fader is already in
    // returns a completed task with no signal, and keeps the old colour.
    const Case cases[] = {
        {"cover at once on an uncovered screen", false, true, red, 0.0f, true, true, red, true},
        {"same colour on a covered screen", true, true, Black, 0.5f, false, true, Black, true},
        {"another colour on a covered screen keeps the colour", true, true, red, 0.5f, false, true, Black, true},
        {"another colour at once on a covered screen", true, true, red, 0.0f, true, true, red, true},
        {"uncover an uncovered screen", false, false, red, 0.5f, false, false, Black, true},
        {"uncover at once", true, false, red, 0.0f, true, false, Black, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.covered) {
            Cover();
        } else {
            // An earlier row may have left the fader red, so the colour is put back to black for
            // the rows that expect it unchanged.
            fader->FadeInImmediate();
            fader->SetColor(Black);
        }
        // Uncovering deactivates the object, so it is switched on again before the call whose
        // effect on it is checked.
        fader->Owner().SetActive(true);
        finishSignals = 0;
        Task<> t = c.fadeOut ? fader->FadeOutAsync(CancellationToken(), c.color, c.duration)
                             : fader->FadeInAsync(CancellationToken(), c.duration);
        EXPECT_TRUE(t.IsCompletedSuccessfully());
        EXPECT_EQ(finishSignals, c.signalled ? 1 : 0);
        EXPECT_EQ(fader->IsFadeOut(), c.isFadeOut);
        EXPECT_EQ(fader->GetColor(), c.faderColor);
        EXPECT_EQ(fader->Owner().ActiveSelf(), c.active);
        EXPECT_FALSE(fader->IsPlaying());
    }
}

TEST_F(ColorFaderTest, FadeInDuringAFadeOutCancelsItsCallerAndStartsFromTheFullColour) {
    Task<> out = fader->FadeOutAsync(CancellationToken(), Black, 0.5f);
    Step(2);
    // Alpha is 0.5 at this point, but the fade-in starts from the full colour: its first frame
    // gives 1 - 0.25 = 0.75, where going on from 0.5 would give less.
    Task<> in = fader->FadeInAsync(CancellationToken(), 0.5f);
    // Replacing a fade does not cancel the earlier caller inside the call; the cancellation shows
    // after the next step.
    EXPECT_FALSE(out.IsCompleted());
    EXPECT_EQ(Alphas(1), (std::vector<float>{0.75f}));
    EXPECT_TRUE(out.IsCanceled());
    Step(4);
    EXPECT_TRUE(in.IsCompletedSuccessfully());
    // The replaced fade-out adds no signal; the single one belongs to the fade-in.
    EXPECT_EQ(finishSignals, 1);
}

TEST_F(ColorFaderTest, FadeOutDuringAFadeInStartsFromTransparent) {
    Cover();
    Task<> in = fader->FadeInAsync(CancellationToken(), 0.5f);
    Step(2);
    Task<> out = fader->FadeOutAsync(CancellationToken(), White, 0.5f);
    // The fade-in had reached alpha 0.5, but the new fade-out begins at 0, so one frame gives 0.25
    // instead of a value above 0.5.
    EXPECT_EQ(Alphas(1), (std::vector<float>{0.25f}));
    EXPECT_TRUE(in.IsCanceled());
    EXPECT_FALSE(out.IsCompleted());
}

TEST_F(ColorFaderTest, ImmediateFadeDuringAFadeInCompletesItsCallerNormally) {
    Cover();
    Task<> in = fader->FadeInAsync(CancellationToken(), 0.5f);
    Step();
    fader->FadeOutImmediate(White);
    // Unlike a timed fade that takes over, an immediate one completes the waiting caller
    // successfully and without a step.
    EXPECT_TRUE(in.IsCompletedSuccessfully());
    // Further frames show that the ended fade-in does not come back to uncover the image or
    // deactivate the object.
    Step(2);
    EXPECT_EQ(ImageColor(fader), White);
    EXPECT_TRUE(fader->Owner().ActiveSelf());
}

TEST_F(ColorFaderTest, SecondFadeOutCompletesAtOnceAndLendsItsEase) {
    Task<> first = fader->FadeOutAsync(CancellationToken(), Black, 0.5f);
    Step();
    // The second call's 2 s duration is ignored and its ease replaces the running one. The next
    // frame is at 0.25 / 0.5 = 0.5 of the first fade's time, and 0.5 squared is 0.25.
    Task<> second = fader->FadeOutAsync(CancellationToken(), Black, 2.0f, EaseType::EaseInQuad);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // Progress 0.5 along EaseInQuad.
    EXPECT_EQ(Alphas(1), (std::vector<float>{0.25f}));
    Step(3);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
}

TEST_F(ColorFaderTest, OvershootingEaseIsClippedToTransparent) {
    // With the usual EaseInBack formula, progress 0.25 and 0.5 give about -0.06 and -0.09, both
    // clipped to 0, and 0.75 gives about 0.18.
    Task<> t = fader->FadeOutAsync(CancellationToken(), Black, 0.5f, EaseType::EaseInBack);
    const auto alphas = Alphas(3);
    EXPECT_EQ(alphas[0], 0.0f);  // EaseInBack dips below 0 early on
    EXPECT_EQ(alphas[1], 0.0f);
    EXPECT_GT(alphas[2], 0.0f);
}

TEST_F(ColorFaderTest, CurveFormShapesTheFade) {
    // A flat curve at 0.5 holds the alpha there for the whole fade. The final alpha is still 1, so
    // the end colour does not depend on where the curve ends.
    Engine::AnimationCurve steps({Engine::Keyframe(0, 0.5f, 0, 0), Engine::Keyframe(1, 0.5f, 0, 0)});
    bool finished = false;
    fader->FadeOutAsync(Black, 0.5f, steps).Subscribe([&](const Engine::Rx::Unit&) { finished = true; });
    EXPECT_EQ(Alphas(2), (std::vector<float>{0.5f, 0.5f}));
    Step(3);
    EXPECT_TRUE(finished);
    EXPECT_EQ(ImageColor(fader).a, 1.0f);
}

TEST_F(ColorFaderTest, StreamFormOfFadeInEmitsOnceWhenUncovered) {
    Cover();
    int values = 0;
    bool completed = false;
    fader->FadeInAsync(0.25f, EaseType::EaseInOutQuad)
        .Subscribe([&](const Engine::Rx::Unit&) { ++values; }, [&] { completed = true; });
    // The 0.25 s fade takes two frames; the stream emits and completes on the third step, the same
    // delay as in the task form.
    Step(2);
    EXPECT_EQ(values, 0);
    Step();
    EXPECT_EQ(values, 1);
    EXPECT_TRUE(completed);
}

TEST_F(ColorFaderTest, CancelledTokens) {
    // Already cancelled: fails at once and nothing changes.
    Task<> refused = fader->FadeOutAsync(CancellationToken::Canceled(), Black, 0.5f);
    EXPECT_TRUE(refused.IsCanceled());
    EXPECT_FALSE(fader->IsFadeOut());
    EXPECT_EQ(finishSignals, 0);

    // Cancelled during the fade: the caller fails, the colour runs on to its end without a signal.
    CancellationTokenSource cts;
    Task<> fade = fader->FadeOutAsync(cts.Token(), Black, 0.5f);
    Step();
    cts.Cancel();
    Step();
    EXPECT_TRUE(fade.IsCanceled());
    // Cancelling the token gives up the wait and not the tween, so the screen still ends covered.
    EXPECT_TRUE(fader->IsPlaying());
    Step(3);
    EXPECT_EQ(ImageColor(fader).a, 1.0f);
    EXPECT_EQ(finishSignals, 0);

    // A cancelled fade-in leaves the object active.
    CancellationTokenSource second;
    // The fader is covered by the previous part. The tween runs to its end and disables the image,
    // but deactivating the object depends on the wait finishing normally, so the object stays
    // active.
    Task<> in = fader->FadeInAsync(second.Token(), 0.25f);
    second.Cancel();
    Step(4);
    EXPECT_TRUE(in.IsCanceled());
    EXPECT_FALSE(ImageEnabled(fader));
    EXPECT_TRUE(fader->Owner().ActiveSelf());
}

TEST_F(ColorFaderTest, DestroyingTheFaderFailsItsAwaiter) {
    Task<> fade = fader->FadeOutAsync(CancellationToken(), Black, 0.5f);
    Step();
    Engine::Destroy(fader->gameObject());
    // An awaiter must not be left pending when its fader goes away; its task ends as cancelled.
    Step(2);
    EXPECT_TRUE(fade.IsCanceled());
}

TEST_F(ColorFaderTest, RenderedFrameShowsTheCoverOverTheCamera) {
    auto camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(Color(1, 0, 0, 1));
    Engine::RenderPipeline::Attach();
    auto pixel = [] { return Engine::RenderPipeline::Frame().GetPixel(2, 1); };

    Task<> out = fader->FadeOutAsync(CancellationToken(), Black, 0.5f);
    Step(2);
    // Black at alpha 0.5 over a red of 1 leaves 1 * (1 - 0.5) = 0.5 red.
    EXPECT_EQ(pixel(), Color(0.5f, 0, 0, 1));
    Step(3);
    EXPECT_TRUE(out.IsCompletedSuccessfully());
    EXPECT_EQ(pixel(), Black);

    Task<> in = fader->FadeInAsync(CancellationToken(), 0.5f);
    Step(1);
    // One frame into the fade-in the cover's alpha is 0.75, which lets 0.25 of the red through.
    EXPECT_EQ(pixel(), Color(0.25f, 0, 0, 1));
    Step(4);
    EXPECT_TRUE(in.IsCompletedSuccessfully());
    EXPECT_EQ(pixel(), Color(1, 0, 0, 1));
}

}  // namespace
