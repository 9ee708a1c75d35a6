/*
 * Drives animators and players through a host and checks which local times their entries receive,
 * in which order, and when a finish is raised. The fixture sets up the time system and takes a
 * zero-length step before a test body runs, so later steps can be counted as plain multiples of
 * the frame delta. Two kinds of entries make the animator's work visible: recorders keep the times
 * they are given and add to a shared order list, while alpha tweens write one common canvas group,
 * where the last write wins. Play and the resets apply entries by themselves, so tests that look
 * at frames or at a single reset clear the recorded data first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Tween/AlphaTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/Tween/TweenAnimatorPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Time/Time.h"

namespace {

using namespace OrvantaGames::Core;
using namespace OrvantaGames::Core::Tween;

// A behaviour that records every local time it is given, and the order of all recorders.
class RecordingTween : public TweenBehaviour {
public:
    // Zero stands in until a first time arrives, because back() on an empty vector is undefined.
    float CurrentTime() const override { return times.empty() ? 0.0f : times.back(); }
    void SetCurrentTime(float time) override {
        times.push_back(time);
        // The label goes in once per call, so a recorder that is given two times appears twice in
        // the list.
        if (order) order->push_back(label);
    }
    float TimeScale() const override { return 1.0f; }
    void SetTimeScale(float) override {}
    float Duration() const override { return duration; }
    Tween::LoopType GetLoopType() const override { return loop; }
    int32_t LoopCount() const override { return -1; }

    std::vector<float> times;
    float duration = 1.0f;
    Tween::LoopType loop = Tween::LoopType::None;
    std::string label;
    // Borrowed from the fixture by Recorder; null means that the order is not noted.
    std::vector<std::string>* order = nullptr;
};

// Sets the delta that a host.Step() without an argument, or a frame of RunFrames, advances by.
Engine::HostOptions Frames(float dt) {
    Engine::HostOptions options;
    options.fixedDeltaTime = dt;
    return options;
}

// Shared set-up for the animator tests: a host with a time system, one canvas group as common
// target, and factories for entries and animators.
class TweenAnimatorTest : public ::testing::Test {
protected:
    // A quarter second has an exact binary form, so sums such as 4 x 0.25 = 1.0 carry no rounding
    // and tests may compare times with plain equality. The members are already built when this
    // body runs.
    explicit TweenAnimatorTest(float dt = 0.25f) : host(Frames(dt)) {
        Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
        // With zero length it adds nothing to the elapsed time, which lets a test equate 42 frames
        // with 10.5 s.
        host.Step(0.0f);  // the root layer picks up the engine's time scale
    }

    // Puts each recorder on a game object of its own, so one can be destroyed without touching
    // another, and points it at the fixture's order list.
    Engine::Ref<RecordingTween> Recorder(const std::string& label, float duration = 1.0f,
                                         Tween::LoopType loop = Tween::LoopType::None) {
        auto r = Engine::GameObject::Create(label)->AddComponent<RecordingTween>();
        r->label = label;
        r->duration = duration;
        r->loop = loop;
        r->order = &order;
        return r;
    }

    // An alpha tween on the shared canvas group.
    Engine::Ref<AlphaTweenBehaviour> Alpha(float from, float to, float duration = 1.0f) {
        // Each call adds one more component to the same object, so several tweens compete for one
        // alpha and the value read back tells which was applied last.
        auto tween = groupObject->AddComponent<AlphaTweenBehaviour>();
        tween->SetStartValue(from);
        tween->SetEndValue(to);
        tween->SetDuration(duration);
        return tween;
    }

    // Zeroes the finish count and then counts this animator's finishes. The count belongs to the
    // fixture, so a second animator restarts it and both add to it from then on.
    Engine::Ref<TweenAnimator> Animator(float duration) {
        auto a = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
        a->SetDuration(duration);
        finishes = 0;
        a->OnFinishPlaying().Subscribe([this] { ++finishes; });
        return a;
    }

    float GroupAlpha() const { return group->Alpha(); }

    // Declared before the objects below because members are built in this order, and their
    // initialisers create engine objects that need a running host.
    Engine::Host host;
    Engine::Ref<Engine::GameObject> groupObject = Engine::GameObject::Create("group");
    Engine::Ref<Engine::UI::CanvasGroup> group = groupObject->AddComponent<Engine::UI::CanvasGroup>();
    std::vector<std::string> order;
    int finishes = 0;
};

TEST_F(TweenAnimatorTest, ResetShowsTheFirstEntryForwardAndTheLastReversed) {
    auto animator = Animator(2.0f);
    animator->AddTweenInfo(Alpha(0.0f, 0.5f), 0.0f);
    animator->AddTweenInfo(Alpha(0.6f, 1.0f), 1.0f);
    // Both entries write the same alpha, so the check reads the one applied last: the first
    // entry's start of 0.0 here, and the second entry's end of 1.0 for the reversed reset.
    animator->ResetAll(false);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.0f);
    animator->ResetAll(true);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1.0f);
}

TEST_F(TweenAnimatorTest, ForwardResetIsDecidedByTheEarliestStartWhateverTheArrayOrder) {
    // Had the array order decided, one of the two passes would end on the late tween's 0.7 instead
    // of 0.2.
    for (bool earliestFirst : {true, false}) {
        auto animator = Animator(1.0f);
        auto early = Alpha(0.2f, 1.0f, 0.5f);
        auto late = Alpha(0.7f, 1.0f, 0.5f);
        if (earliestFirst) {
            animator->AddTweenInfo(early, 0.0f);
            animator->AddTweenInfo(late, 0.3f);
        } else {
            animator->AddTweenInfo(late, 0.3f);
            animator->AddTweenInfo(early, 0.0f);
        }
        animator->ResetAll();
        EXPECT_FLOAT_EQ(GroupAlpha(), 0.2f);
    }
}

// Many entries share a start time: they are applied in their array order in both directions.
TEST_F(TweenAnimatorTest, EqualStartTimesKeepTheirArrayOrder) {
    auto animator = Animator(1.0f);
    std::vector<std::string> expected;
    // Forty equal keys make an unstable sort show itself; a handful could keep their order by
    // chance.
    for (int i = 0; i < 40; ++i) {
        std::string label = std::to_string(i);
        animator->AddTweenInfo(Recorder(label), 0.0f);
        expected.push_back(label);
    }
    animator->AddTweenInfo(Recorder("later"), 0.5f);
    // Drops whatever was noted during set-up, so the list holds the calls of one reset and nothing
    // else.
    order.clear();
    animator->ResetAll(false);
    std::vector<std::string> forward = expected;
    // A forward reset goes from the latest start to the earliest, so that the earliest has the
    // last word. Equal starts are not turned round with it: the result is later, 0, 1, ... 39.
    forward.insert(forward.begin(), "later");
    EXPECT_EQ(order, forward);

    order.clear();
    animator->ResetAll(true);
    std::vector<std::string> reversed = expected;
    // The reversed reset goes by rising start, which puts the 0.5 entry last.
    reversed.push_back("later");
    EXPECT_EQ(order, reversed);
}

TEST_F(TweenAnimatorTest, PlayWithAnOffsetStartsThereAndAppliesEveryEntryForThatTime) {
    auto animator = Animator(1.0f);
    auto a = Recorder("a", 1.0f);
    auto b = Recorder("b", 0.25f);
    animator->AddTweenInfo(a, 0.0f);
    animator->AddTweenInfo(b, 0.0f);
    // No frame is stepped here, so the times read below must come from Play itself. With a
    // duration of 1 the offset of 0.5 is also the rate.
    animator->Play(false, false, 0.5f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.5f);
    EXPECT_FLOAT_EQ(a->times.back(), 0.5f);
    EXPECT_FLOAT_EQ(b->times.back(), 0.5f);  // past its end: once, clamped by the behaviour
}

TEST_F(TweenAnimatorTest, LoopEntriesKeepGettingTimesAndOthersGetOneTimePastTheirEnd) {
    auto animator = Animator(1.0f);
    auto looping = Recorder("loop", 0.25f, Tween::LoopType::Loop);
    auto once = Recorder("once", 0.25f);
    animator->AddTweenInfo(looping, 0.0f);
    animator->AddTweenInfo(once, 0.0f);
    animator->Play();
    // Play has already applied the entries once; clearing leaves just the times of the stepped
    // frames.
    looping->times.clear();
    once->times.clear();
    host.RunFrames(4);
    // The looping entry ends at 0.25 but still gets the later times, unfolded, because folding
    // them is left to the behaviour. The other entry gets 0.25, its end, and is then left alone.
    EXPECT_EQ(looping->times, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(once->times, (std::vector<float>{0.25f}));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenAnimatorTest, LoopPauseHoldsTheEndThenCarriesTheOvershoot) {
    TweenAnimatorTest::TearDown();
    Engine::Time::SetTimeScale(1.0f);
    auto animator = Animator(1.0f);
    animator->SetLoopDelay(0.5f, 0.5f);
    auto tween = Recorder("t", 1.0f);
    animator->AddTweenInfo(tween, 0.0f);
    animator->Play(false, true);
    std::vector<float> rates;
    for (int i = 0; i < 6; ++i) {
        // The fourth step would reach 1.2, so the rate is held at the end, 1.0. The pause runs out
        // within the fifth step and the surplus is kept: the new cycle stands at 0.1 rather than
        // 0, and the sixth step makes it 0.4.
        host.Step(0.3f);
        rates.push_back(animator->CurrentRate());
    }
    const float expected[] = {0.3f, 0.6f, 0.9f, 1.0f, 0.1f, 0.4f};
    // 0.3 has no exact binary form and the error adds up over the steps, hence the tolerance.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(rates[static_cast<std::size_t>(i)], expected[i], 1e-5f) << i;
    EXPECT_TRUE(animator->IsPlaying());
    // Going round a loop is not the end of a play, so no finish is raised.
    EXPECT_EQ(finishes, 0);
}

// Wrapping round a loop shows the end state first, even when no frame landed on the end.
TEST_F(TweenAnimatorTest, LoopWrapAppliesTheEndStateBeforeTheNextCycle) {
    auto animator = Animator(1.0f);
    auto tween = Recorder("t", 1.0f);
    animator->AddTweenInfo(tween, 0.0f);
    animator->Play(false, true);
    tween->times.clear();
    // The steps reach 0.4, 0.8 and 1.2. The third crosses the end and so yields two times, 1.0 for
    // the end state and 0.2 for the new cycle: four times from three steps.
    for (int i = 0; i < 3; ++i) host.Step(0.4f);
    // Asserted, not just expected, because the lines below index up to 3.
    ASSERT_EQ(tween->times.size(), 4u);
    EXPECT_FLOAT_EQ(tween->times[0], 0.4f);
    EXPECT_FLOAT_EQ(tween->times[1], 0.8f);
    EXPECT_FLOAT_EQ(tween->times[2], 1.0f);
    EXPECT_NEAR(tween->times[3], 0.2f, 1e-5f);
}

// A last step smaller than the skip of outside rate writes still reaches the end state.
TEST_F(TweenAnimatorTest, ReachingTheEndAppliesTheEndStateAfterATinyLastStep) {
    auto animator = Animator(1.0f);
    animator->AddTweenInfo(Alpha(0.0f, 1.0f), 0.0f);
    // Only 0.0005 of the rate is left, less than the 0.001 below which an outside rate write is
    // skipped. If the animator's own steps went through that skip, the alpha would stay at 0.9995.
    animator->Play(false, false, 0.9995f);
    EXPECT_NEAR(GroupAlpha(), 0.9995f, 1e-6f);
    host.Step();
    EXPECT_FLOAT_EQ(GroupAlpha(), 1.0f);
    EXPECT_FALSE(animator->IsPlaying());
}

// A per-frame step far below 0.001 of the rate still moves the timeline every frame.
TEST_F(TweenAnimatorTest, LongTimelineOnSixtyFramesASecondMovesEveryFrameAndEnds) {
    auto animator = Animator(30.0f);
    auto tween = Recorder("t", 30.0f);
    animator->AddTweenInfo(tween, 0.0f);
    animator->Play();
    tween->times.clear();
    int frames = 0;
    // Below any valid rate, so the first frame is judged like the others.
    float last = -1.0f;
    bool movedEveryFrame = true;
    // The frame limit turns a timeline that stands still into a failed check instead of an endless
    // loop.
    while (animator->IsPlaying() && frames < 2000) {
        // One step is 1/60 s of 30 s, about 0.00056 of the rate, and 30 x 60 = 1800 of them fill
        // the timeline.
        host.Step(1.0f / 60.0f);
        ++frames;
        // Written as a negated greater-than so that a NaN rate counts as standing still. The frame
        // that ends the play is checked too, so finishing must leave the rate at the end and not
        // put it back to 0.
        if (!(animator->CurrentRate() > last)) movedEveryFrame = false;
        last = animator->CurrentRate();
    }
    EXPECT_TRUE(movedEveryFrame);
    // Rounding in the summed steps may move the end by one frame.
    EXPECT_NEAR(frames, 1800, 1);
    EXPECT_FLOAT_EQ(tween->times.back(), 30.0f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenAnimatorTest, OutsideRateWritesSkipChangesBelowATenthOfAPercent) {
    auto animator = Animator(1.0f);
    auto tween = Recorder("t");
    animator->AddTweenInfo(tween, 0.0f);
    animator->SetCurrentRate(0.5f);
    auto count = tween->times.size();
    // The change of 0.0005 is below the 0.001 limit, so neither the entries nor the stored rate
    // move. The count was taken after the first write, which makes any further call visible.
    animator->SetCurrentRate(0.5005f);
    EXPECT_EQ(tween->times.size(), count);
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.5f);
    animator->SetTime(0.75);
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.75f);
}

TEST_F(TweenAnimatorTest, EveryEndOfAPlayRaisesFinishOnce) {
    auto animator = Animator(1.0f);
    // Stopping an animator that is not playing ends nothing and raises nothing. From here the
    // count rises by one for each play that ends, whichever call ends it.
    animator->Stop();
    EXPECT_EQ(finishes, 0);
    animator->Play();
    animator->Stop();
    EXPECT_EQ(finishes, 1);
    animator->Stop();
    EXPECT_EQ(finishes, 1);
    animator->Play();
    // A reset during a play ends that play as well, which brings the count to two.
    animator->ResetAll();
    EXPECT_EQ(finishes, 2);
    animator->Play();
    animator->Play();  // a new play while playing ends the old one
    EXPECT_EQ(finishes, 3);
    // Disabling the component ends the running play, the one begun by the second Play above.
    animator->SetEnabled(false);
    EXPECT_EQ(finishes, 4);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(TweenAnimatorTest, ResumeTheOtherWayGoesBackFromTheSameTimelineTime) {
    auto animator = Animator(2.0f);
    auto tween = Recorder("t", 2.0f);
    animator->AddTweenInfo(tween, 0.0f);
    animator->Play();
    animator->SetCurrentRate(0.3f);
    animator->Stop();
    // The rate counts progress in the direction of play. 0.3 of 2 s is 0.6 s on the timeline; seen
    // from the other end that point is rate 0.7, so the direction flips without a jump in the
    // shown time.
    animator->Resume(true);
    EXPECT_TRUE(animator->IsReverse());
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.7f);
    EXPECT_NEAR(tween->times.back(), 0.6f, 1e-5f);
    host.Step();  // 0.25 s back
    EXPECT_NEAR(tween->times.back(), 0.35f, 1e-5f);
}

TEST_F(TweenAnimatorTest, TimeScaleSpeedsUpOrHoldsTheTimeline) {
    auto animator = Animator(1.0f);
    animator->SetTimeScale(2.0f);
    animator->Play();
    // Two frames of 0.25 s at double speed make 1.0 s, the whole timeline.
    host.RunFrames(2);
    EXPECT_FALSE(animator->IsPlaying());
    animator->SetTimeScale(0.0f);
    animator->Play();
    // At scale zero the play stays alive without moving, however many frames pass.
    host.RunFrames(10);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentRate(), 0.0f);
}

TEST_F(TweenAnimatorTest, FollowsItsTimeLayer) {
    auto animator = Animator(1.0f);
    animator->SetTimeLayer(TimeLayerType::Game);
    TimeSystem::Game()->SetLocalTimeScale(0.5f);
    animator->Play();
    // Half speed on the layer turns the 0.25 s frame into 0.125 s, and the duration of 1 makes
    // that the rate.
    host.Step();
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.125f);
}

TEST_F(TweenAnimatorTest, PlayOnEnableStartsAtThePhaseOfTheLayersElapsedTime) {
    host.RunFrames(42);  // 10.5 s of the application layer
    auto object = Engine::GameObject::Create("animator");
    // Inactive while it is being configured, so that the later SetActive(true) is the enable that
    // sees these settings.
    object->SetActive(false);
    auto animator = object->AddComponent<TweenAnimator>();
    animator->SetPlayOnEnable(true);
    animator->SetUseOffsetTime(true);
    animator->SetOffsetTime(0.25f);
    animator->SetLoopPlay(true);
    object->SetActive(true);
    EXPECT_TRUE(animator->IsPlaying());
    // 10.5 s elapsed plus the 0.25 s offset is 10.75 s, which lies at 0.75 of a one-second cycle.
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.75f);
}

TEST_F(TweenAnimatorTest, ResetOnStartAppliesTheStartStateBeforeTheFirstFrame) {
    groupObject->GetComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.9f);
    auto object = Engine::GameObject::Create("animator");
    auto animator = object->AddComponent<TweenAnimator>();
    animator->AddTweenInfo(Alpha(0.1f, 1.0f), 0.0f);
    animator->SetResetOnStart(true);
    // Adding the entry and setting the flag write nothing yet. 0.9 is neither end of the tween, so
    // a write would show.
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.9f);
    host.Step();
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.1f);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(TweenAnimatorTest, DestroyingTheAnimatorDestroysItsBehaviours) {
    auto animator = Animator(1.0f);
    auto a = Recorder("a");
    auto b = Alpha(0.0f, 1.0f);
    animator->AddTweenInfo(a, 0.0f);
    animator->AddTweenInfo(b, 0.5f);
    // The recorder sits on its own object and the alpha tween on the group's, so neither goes
    // merely by belonging to the animator's object. Destroy takes effect later, hence the step
    // before the handles are tested.
    Engine::Destroy(animator->gameObject());
    host.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(TweenAnimatorTest, DestroyedEntriesAreLeftOutAtTheNextSetUp) {
    auto animator = Animator(1.0f);
    auto a = Recorder("a");
    animator->AddTweenInfo(a, 0.0f);
    animator->AddTweenInfo(Recorder("b"), 0.0f);
    // Gone at once, while the animator still holds the entry; the next reset has to pass over it
    // and still apply the other one.
    Engine::DestroyImmediate(a->gameObject());
    order.clear();
    animator->ResetAll();
    EXPECT_EQ(order, (std::vector<std::string>{"b"}));
}

// A plain test without the fixture, since the fixture would add a TimeSystem. The step is then
// 0.25 s x 0.5 = 0.125.
TEST(TweenAnimatorWithoutTimeSystem, AdvancesByTheEnginesScaledDelta) {
    Engine::Host host(Frames(0.25f));
    auto animator = Engine::GameObject::Create("animator")->AddComponent<TweenAnimator>();
    Engine::Time::SetTimeScale(0.5f);
    animator->Play();
    host.Step();
    EXPECT_FLOAT_EQ(animator->CurrentRate(), 0.125f);
}

// ---------------------------------------------------------------- player

class TweenAnimatorPlayerTest : public TweenAnimatorTest {
protected:
    TweenAnimatorPlayerTest() : TweenAnimatorTest(0.25f) {}
};

TEST_F(TweenAnimatorPlayerTest, PlaysEachAnimatorAfterItsDelayOnEveryEnable) {
    host.Step();  // the layer's delta is now 0.25 s
    auto first = Animator(1.0f);
    auto second = Animator(1.0f);
    auto object = Engine::GameObject::Create("player");
    object->SetActive(false);
    auto player = object->AddComponent<TweenAnimatorPlayer>();
    player->SetPlayOnEnable(true);
    // The third entry has no animator and must be passed over without stopping the others.
    player->SetAnimatorInfos({{first, 0.0f, false, false}, {second, 0.5f, false, true}, {nullptr, 0.0f, false, false}});

    // The second round shows that the delays start afresh with each enable.
    for (int round = 0; round < 2; ++round) {
        object->SetActive(true);
        EXPECT_TRUE(first->IsPlaying()) << round;
        EXPECT_FALSE(second->IsPlaying());
        // 0.25 of the 0.5 s are taken in the frame of the call, the rest in the next frame;
        // the animator plays at the frame after that.
        host.Step();
        EXPECT_FALSE(second->IsPlaying());
        host.Step();
        EXPECT_TRUE(second->IsPlaying()) << round;
        object->SetActive(false);
        // The animators live on other objects and play on when the player is deactivated. Without
        // these stops the next round's checks would see the old plays.
        first->Stop();
        second->Stop();
    }
}

TEST_F(TweenAnimatorPlayerTest, StopEndsTheWaitsAndResetsEachAnimator) {
    auto animator = Animator(1.0f);
    animator->AddTweenInfo(Alpha(0.3f, 1.0f), 0.0f);
    auto player = Engine::GameObject::Create("player")->AddComponent<TweenAnimatorPlayer>();
    player->SetAnimatorInfos({{animator, 1.0f, false, false}});
    player->Play();
    host.Step();
    // Stops 0.25 s into a 1 s delay. The animator has not played, yet it is still reset, which the
    // alpha of 0.3 shows.
    player->Stop();
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.3f);
    // Eight frames are 2 s, well past the delay, so a wait that had survived the stop would have
    // started the animator by now.
    host.RunFrames(8);
    EXPECT_FALSE(animator->IsPlaying());
}

}  // namespace
