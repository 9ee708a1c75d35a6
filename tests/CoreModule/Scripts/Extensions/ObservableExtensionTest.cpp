/*
 * Steps a host in quarter-second frames to check ObservableExtension: playing and resuming an
 * animator as a task or a stream, per-frame and timer streams on time layers, delays, long presses
 * and countdowns. The ObservableExtensionTest fixture sets up a TimeSystem and an animator, and
 * LongPressTest adds a canvas with a button. A test starts a call, often with a Recorder
 * subscribed to it, advances the host by a counted number of frames and compares what has arrived.
 * The fixed frame length lets each expected count be worked out by hand, so changing it would
 * shift nearly all the expectations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Core;
using Tween::TweenAnimator;

// A quarter is exact in binary, so sums such as 0.25 + 0.25 carry no rounding error and float
// vectors can be compared with plain equality.
Engine::HostOptions QuarterSecondFrames() {
    Engine::HostOptions options;
    options.fixedDeltaTime = 0.25f;
    return options;
}

class ObservableExtensionTest : public ::testing::Test {
protected:
    ObservableExtensionTest() {
        // The TimeSystem is added and the host stepped once before the animator exists, so a
        // playback started by a test counts from its own first frame.
        Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
        host.Step();
        animator = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
    }

    template <class T>
    struct Recorder {
        std::vector<T> values;
        bool completed = false;
        std::exception_ptr error;
        // The callbacks hold this, so a Recorder must stay in place and alive for as long as its
        // stream can still deliver.
        Engine::Disposable Subscribe(const Engine::Rx::Observable<T>& stream) {
            return stream.Subscribe([this](const T& v) { values.push_back(v); }, [this](std::exception_ptr e) { error = e; },
                                    [this] { completed = true; });
        }
    };

    // Declared ahead of the animator reference, so it is built before it and destroyed after it.
    // The constructor body already needs it.
    Engine::Host host{QuarterSecondFrames()};
    Engine::Ref<TweenAnimator> animator;
};

// ---------------------------------------------------------------- playback

TEST_F(ObservableExtensionTest, PlayAsyncCompletesWhenTheAnimatorStopsPlaying) {
    auto task = ObservableExtension::PlayAsync(animator, Engine::CancellationToken::None());
    EXPECT_TRUE(animator->IsPlaying());
    // Each frame moves the rate by 0.25, so three frames reach 0.75 and the fourth ends the
    // timeline. The task ends one frame later, because the wait looks at the animator once per
    // frame.
    host.RunFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    host.Step();  // the timeline ends in this frame's updates
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FALSE(task.IsCompleted());
    host.Step();  // and the next update point sees it
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(ObservableExtensionTest, AlreadyCancelledTokenFailsWithoutTouchingTheAnimator) {
    Engine::CancellationTokenSource source;
    source.Cancel();
    auto play = ObservableExtension::PlayAsync(animator, source.Token());
    auto resume = ObservableExtension::ResumeAsync(animator, source.Token());
    EXPECT_TRUE(play.IsCanceled());
    EXPECT_TRUE(resume.IsCanceled());
    // With a token that is cancelled beforehand, the task comes back cancelled and playback is
    // never started.
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(ObservableExtensionTest, CancellingStopsTheAnimatorWhereItStands) {
    Engine::CancellationTokenSource source;
    int finishes = 0;
    animator->OnFinishPlaying().Subscribe([&] { ++finishes; });
    auto task = ObservableExtension::PlayAsync(animator, source.Token(), false, true);
    host.Step();
    // Cancelling stops the animator inside this call, at the 0.25 reached after one frame, and the
    // finish event fires once. The task itself turns cancelled only in the next frame.
    source.Cancel();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.25f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(task.IsCompleted());
    host.Step();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(ObservableExtensionTest, ReplayingBeforeTheEndKeepsTheFirstAwaiterWaiting) {
    auto first = ObservableExtension::PlayAsync(animator, Engine::CancellationToken::None());
    host.RunFrames(2);
    // Playing again after two frames starts the timeline over. Four more frames bring the new run
    // to its end, and the one after that releases both awaiters, since the first was waiting for
    // the animator to stop and not for its own run.
    auto second = ObservableExtension::PlayAsync(animator, Engine::CancellationToken::None());
    host.RunFrames(4);
    EXPECT_FALSE(first.IsCompleted());
    host.Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST_F(ObservableExtensionTest, StoppedByOthersCompletesNormally) {
    auto stopped = ObservableExtension::PlayAsync(animator, Engine::CancellationToken::None(), false, true);
    // A stop that does not come through the token counts as a normal end, so the task succeeds
    // instead of being cancelled.
    animator->Stop();
    host.Step();
    EXPECT_TRUE(stopped.IsCompletedSuccessfully());

    auto disabled = ObservableExtension::PlayAsync(animator, Engine::CancellationToken::None(), false, true);
    // Switching off the animator's object ends the run in the same way as a direct stop.
    animator->gameObject()->SetActive(false);
    host.Step();
    EXPECT_TRUE(disabled.IsCompletedSuccessfully());
}

TEST_F(ObservableExtensionTest, OffsetAtTheEndFinishesOnTheFirstUpdate) {
    // The offset lies past the end of the timeline, so one frame ends the playback and the next
    // completes the task, against four and one for a full run.
    auto task = ObservableExtension::PlayAsync(animator, Engine::CancellationToken::None(), false, false, 5.0f);
    host.Step();
    EXPECT_FALSE(animator->IsPlaying());
    host.Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(ObservableExtensionTest, StreamFormEmitsOnceAtTheEndAndDisposingStopsTheAnimator) {
    Recorder<Engine::Rx::Unit> ended;
    ended.Subscribe(ObservableExtension::PlayAsync(animator));
    // Four frames play the timeline and the fifth notices the end.
    host.RunFrames(5);
    EXPECT_EQ(ended.values.size(), 1u);
    EXPECT_TRUE(ended.completed);

    Recorder<Engine::Rx::Unit> cut;
    auto subscription = cut.Subscribe(ObservableExtension::PlayAsync(animator, false, true));
    host.Step();
    // Disposing stops the animator at once, and the subscriber hears nothing more: no value, no
    // completion and no error.
    subscription.Dispose();
    EXPECT_FALSE(animator->IsPlaying());
    host.RunFrames(2);
    EXPECT_TRUE(cut.values.empty());
    EXPECT_FALSE(cut.completed);
    EXPECT_FALSE(cut.error);
}

TEST_F(ObservableExtensionTest, ResumeAsyncGoesOnFromTheCurrentPosition) {
    animator->Play();
    host.Step();
    animator->Stop();
    // The rate is measured along the direction of play. One forward frame left it at 0.25, which
    // is 0.75 of the way in reverse, so one frame finishes the run and a second completes the
    // task.
    auto task = ObservableExtension::ResumeAsync(animator, Engine::CancellationToken::None(), true);
    EXPECT_TRUE(animator->IsReverse());
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.75f);
    host.RunFrames(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// Once a resumed run has ended, its token no longer reaches the animator.
TEST_F(ObservableExtensionTest, ResumeAsyncLetsGoOfItsTokenWhenItsRunEnds) {
    Engine::CancellationTokenSource source;
    auto resumed = ObservableExtension::ResumeAsync(animator, source.Token());
    host.RunFrames(5);
    ASSERT_TRUE(resumed.IsCompletedSuccessfully());
    // A fresh run, started without the token. Cancelling the token of the finished run must leave
    // this one playing.
    animator->Play(false, true);
    source.Cancel();
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(ObservableExtensionTest, DestroyedAnimatorEndsTheRunAndIsNotTouchedAgain) {
    Engine::CancellationTokenSource source;
    auto task = ObservableExtension::ResumeAsync(animator, source.Token(), false, true);
    Engine::DestroyImmediate(animator->gameObject());
    // A destroyed animator can no longer be playing, so the wait ends as a success. The later
    // cancel must not reach for the dead object.
    host.Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    source.Cancel();
    auto dead = ObservableExtension::PlayAsync(animator, Engine::CancellationToken::None());
    // The failure is stored in the task and surfaces when the result is read; the call above
    // returns normally.
    EXPECT_THROW(dead.GetResult(), Engine::NullReferenceException);
}

// The run's cancellation, when the animator went in the same frame, leaves the animator alone.
TEST_F(ObservableExtensionTest, CancellingAfterTheAnimatorWasDestroyedTouchesNothing) {
    Testing::RecordingExceptionSink channel;
    Engine::CancellationTokenSource source;
    auto task = ObservableExtension::ResumeAsync(animator, source.Token(), false, true);
    Engine::DestroyImmediate(animator->gameObject());
    // No frame has passed since the destruction, so the run is still waiting when its token fires.
    // The cancel handler therefore has to cope with an animator that is already gone.
    EXPECT_NO_THROW(source.Cancel());
    host.Step();
    // Only the end of the task is fixed here, not whether it counts as success or cancellation.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(channel.failures.empty());
}

// ---------------------------------------------------------------- timed streams

TEST_F(ObservableExtensionTest, EveryUpdateGivesTheLayersDelta) {
    TimeSystem::Game()->SetLocalTimeScale(2.0f);
    Recorder<float> game;
    auto a = game.Subscribe(ObservableExtension::EveryUpdate(TimeLayerType::Game));
    Recorder<float> application;
    auto b = application.Subscribe(ObservableExtension::EveryUpdate(TimeSystem::Application()));
    EXPECT_TRUE(game.values.empty());
    host.RunFrames(2);
    // The game layer runs at double speed, so a 0.25 s frame yields 0.5, while the application
    // layer keeps 0.25.
    EXPECT_EQ(game.values, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(application.values, (std::vector<float>{0.25f, 0.25f}));

    Recorder<float> missing;
    // A layer value that cannot be resolved arrives as an error on the stream, by the next frame
    // at the latest.
    auto c = missing.Subscribe(ObservableExtension::EveryUpdate(static_cast<TimeLayerType>(8)));
    host.Step();
    EXPECT_TRUE(missing.error);
}

TEST_F(ObservableExtensionTest, OneShotTimerFiresOnceItsTimeHasRunDown) {
    Recorder<int64_t> zero;
    auto a = zero.Subscribe(ObservableExtension::Timer(TimeLayerType::Application, 0.0f));
    Recorder<int64_t> half;
    // This timer takes its deltas from the function given: 0.5 s less 0.25 leaves 0.25 after the
    // first frame and nothing after the second, when it fires. A zero timer still waits for the
    // first frame.
    auto b = half.Subscribe(ObservableExtension::Timer([] { return 0.25f; }, OrvantaGames::Core::TimeSpans::FromMilliseconds(500)));
    EXPECT_TRUE(zero.values.empty());
    host.Step();
    EXPECT_EQ(zero.values, (std::vector<int64_t>{1}));
    EXPECT_TRUE(zero.completed);
    EXPECT_TRUE(half.values.empty());
    host.Step();
    EXPECT_EQ(half.values, (std::vector<int64_t>{1}));
    EXPECT_TRUE(half.completed);
}

TEST_F(ObservableExtensionTest, PeriodicTimerEmitsAtMostOncePerTick) {
    Recorder<int64_t> ticks;
    // Two and a half periods of 0.1 s pass in each 0.25 s frame, yet each frame gives one value,
    // so three frames count 1, 2, 3.
    auto a = ticks.Subscribe(ObservableExtension::Interval(TimeSystem::Application(), 0.1f));
    host.RunFrames(3);
    EXPECT_EQ(ticks.values, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_FALSE(ticks.completed);

    Recorder<int64_t> slow;
    auto b = slow.Subscribe(ObservableExtension::Timer(TimeLayerType::Application, TimeSpans::FromMilliseconds(500),
                                                       TimeSpans::FromMilliseconds(250)));
    // The first value is due after 0.5 s, in frame two. The 0.25 s period then adds one each in
    // frames three and four.
    host.RunFrames(4);
    EXPECT_EQ(slow.values, (std::vector<int64_t>{1, 2, 3}));
}

// A delayed stream ends only after its last delayed value.
TEST_F(ObservableExtensionTest, DelayForwardsCompletionAfterTheLastPendingValue) {
    Engine::Rx::Subject<int> source;
    Recorder<int> delayed;
    auto a = delayed.Subscribe(
        ObservableExtension::Delay(source.AsObservable(), TimeLayerType::Application, TimeSpans::FromMilliseconds(500)));
    // Each value waits two frames from its own arrival: 1 comes out in the second frame, and 2,
    // sent a frame later, in the third. The completion sent along with 2 is held back until 2 is
    // out.
    source.OnNext(1);
    host.Step();
    source.OnNext(2);
    source.OnCompleted();
    EXPECT_FALSE(delayed.completed);
    host.Step();
    EXPECT_EQ(delayed.values, (std::vector<int>{1}));
    EXPECT_FALSE(delayed.completed);
    host.Step();
    EXPECT_EQ(delayed.values, (std::vector<int>{1, 2}));
    EXPECT_TRUE(delayed.completed);

    Engine::Rx::Subject<int> empty;
    Recorder<int> nothing;
    auto b = nothing.Subscribe(ObservableExtension::Delay(empty.AsObservable(), TimeSystem::Game(), TimeSpans::FromMilliseconds(500)));
    // Nothing is pending here, so the completion passes through at once without a frame.
    empty.OnCompleted();
    EXPECT_TRUE(nothing.completed);
}

// A button on an overlay canvas, pressed and released through the UI pointer system.
class LongPressTest : public ObservableExtensionTest {
protected:
    LongPressTest() {
        // The canvas is placed at (400, 300) and the button is parented to it with no position of
        // its own, so Press and Release point at that spot.
        auto canvasObject = Engine::GameObject::Create("canvas");
        canvasObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({800, 600});
        canvasObject->transform()->SetPosition({400, 300, 0});
        canvasObject->AddComponent<Engine::UI::Canvas>();
        buttonObject = Engine::GameObject::Create("button");
        buttonObject->AddComponent<Engine::UI::RectTransform>();
        buttonObject->transform()->SetParent(canvasObject->transform(), false);
        buttonObject->AddComponent<Engine::UI::Image>();
        button = buttonObject->AddComponent<Engine::UI::Button>();
    }
    // The check makes a layout mistake show up here and not as odd value counts later. ASSERT_EQ
    // returns from this helper only, so the test body carries on after a failure.
    void Press() { ASSERT_EQ(Engine::UI::EventSystem::PointerDown({400, 300}), buttonObject); }
    void Release() { Engine::UI::EventSystem::PointerUp({400, 300}); }

    Engine::Ref<Engine::GameObject> buttonObject;
    Engine::Ref<Engine::UI::Button> button;
};

TEST_F(LongPressTest, HoldingPastTheThresholdReportsTheExtraTimeEachFrame) {
    Recorder<float> held;
    auto subscription = held.Subscribe(ObservableExtension::OnTappingAsObservable(button, 0.4f));
    Press();
    host.RunFrames(2);  // the 0.4 s threshold has passed in the second frame
    EXPECT_TRUE(held.values.empty());
    // The extra time counts from the frame in which the threshold was passed, not from 0.4 s
    // itself, so the third frame gives 0.25 and not 0.35.
    host.RunFrames(2);
    EXPECT_EQ(held.values, (std::vector<float>{0.25f, 0.5f}));
    Release();
    host.RunFrames(3);
    EXPECT_EQ(held.values.size(), 2u);

    // A short press reports nothing; the stream re-arms for every press.
    Press();
    host.Step();
    Release();
    host.RunFrames(4);
    EXPECT_EQ(held.values.size(), 2u);
    // Timing starts over with the new press: two frames pass the threshold and the third reports
    // 0.25 again.
    Press();
    host.RunFrames(3);
    EXPECT_EQ(held.values.size(), 3u);
    EXPECT_FLOAT_EQ(held.values.back(), 0.25f);

    // The stream ends with the button's object, which spares the subscriber from disposing it.
    Engine::Destroy(buttonObject);
    host.Step();
    EXPECT_TRUE(held.completed);
}

TEST_F(ObservableExtensionTest, CountDownEmitsEachWholeSecondDownToZero) {
    Recorder<TimeSpan> left;
    auto deadline = OrvantaTime::CreateUtc(OrvantaTime::NowUnixTime() + 5300);
    auto a = left.Subscribe(ObservableExtension::CountDownAsObservable(deadline));
    // Thirty frames make 7.5 s, more than the 5.3 s to the deadline. The first value is the exact
    // time left, 5300 ms, and whole seconds from 5000 down to 0 follow.
    host.RunFrames(30);
    std::vector<int64_t> milliseconds;
    for (auto span : left.values) milliseconds.push_back(TimeSpans::TotalMillisecondsTruncated(span));
    EXPECT_EQ(milliseconds, (std::vector<int64_t>{5300, 5000, 4000, 3000, 2000, 1000, 0}));
    EXPECT_TRUE(left.completed);

    Recorder<TimeSpan> past;
    auto b = past.Subscribe(ObservableExtension::CountDownAsObservable(OrvantaTime::CreateUtc(OrvantaTime::NowUnixTime() - 1)));
    // A deadline already past gives a single zero and completes during the subscription, before
    // any frame runs.
    EXPECT_EQ(past.values, (std::vector<TimeSpan>{TimeSpan::zero()}));
    EXPECT_TRUE(past.completed);
}

}  // namespace
