/*
 * Covers the behaviours that answer a solved puzzle or a broadcast trigger: events that play a
 * tween, sets of objects that are swapped, and animations bound to a camera cut. Set-up chooses a
 * state from the puzzles solved so far, and later announcements move it on, so the tests solve
 * puzzles before or after set-up to reach both paths. An event holds the Event status and blocks
 * input while it runs, and other behaviours wait for that status to end. Time moves only when a
 * test steps frames, so delays and tween positions can be checked exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveActivateBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveAnimatorBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveEventBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/TweenAnimatorSequencer.h"
#include "tests/Scripts/GamePlayFixture.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Engine::Ref;
using Testing::DesignerData;
using Trigger = Constants::EventTriggerType;

class EventBehavioursTest : public Testing::GamePlayFixture {
protected:
    void SetUp() override {
        GamePlayFixture::SetUp();
        StartGame();
    }
    static bool Shown(const Ref<Engine::Component>& behaviour) { return behaviour->gameObject()->ActiveSelf(); }
    // Builds an event on ColorCandle with the premise ColorGhost and adds the fields of the test.
    // A null tween leaves its field out, which gives an event without animation.
    Ref<InteractiveEventBehaviour> Event(const Ref<OrvantaGames::Core::Tween::TweenAnimator>& tween,
                                         Engine::JsonValue fields) {
        fields["_mysteryType"] = 4;          // ColorCandle
        fields["_premiseMysteryType"] = 1;   // ColorGhost
        if (tween) fields["_tweenAnimator"] = DesignerData::Ref(*tween);
        return Make<InteractiveEventBehaviour>(fields);
    }
    // Goes through the global message system, the same channel on which an event sends its own
    // trigger.
    void Notify(Trigger trigger) {
        OrvantaGames::Core::GlobalMessageSystem::Instance()->Notify(
            std::make_shared<System::EventTriggerNotification>(trigger));
    }
};

// Set-up states of the event behaviour (tween of 1 s; the start state is time 0).
TEST_F(EventBehavioursTest, EventSetUpStates) {
    struct Case {
        const char* name;
        bool premise;
        bool mystery;
        bool reverse;
        bool shown;
        float tweenTime;
    };
    // Unsolved means the start of the tween and solved means its end, here 0 and 1 second; the
    // reverse flag exchanges the two. Visibility does not depend on the flag: a solved event is
    // hidden either way.
    const Case cases[] = {
        {"armed", true, false, false, true, 0.0f},
        {"armed, reversed", true, false, true, true, 1.0f},
        {"solved", true, true, false, false, 1.0f},
        {"solved, reversed", true, true, true, false, 0.0f},
        {"premise unsolved: as armed", false, false, false, true, 0.0f},
    };
    for (const auto& c : cases) {
        // Solved puzzles cannot be taken back within a game, so each row begins a new one.
        SetUp();
        // Solved before the behaviour exists, so the state checked below comes from set-up and not
        // from an announcement.
        if (c.premise) Solve(Mystery::ColorGhost);
        if (c.mystery) Solve(Mystery::ColorCandle);
        auto tween = MakeTween(1.0f);
        auto event = Event(tween, {{"_reverse", c.reverse}});
        event->Setup();
        EXPECT_EQ(Shown(event), c.shown) << c.name;
        EXPECT_FLOAT_EQ(Probe(tween), c.tweenTime) << c.name;
    }
}

TEST_F(EventBehavioursTest, AnIgnoredEventIsSwitchedOffAndLeavesItsTween) {
    Solve(Mystery::CrashBox);
    auto tween = MakeTween(1.0f);
    auto event = Event(tween, {{"_applyIgnoreMysteryType", 2}});
    event->Setup();
    EXPECT_FALSE(Shown(event));
    // The probe still shows -1, which is neither the start nor the end of the tween, so set-up did
    // not position it.
    EXPECT_EQ(Probe(tween), -1.0f);
}

TEST_F(EventBehavioursTest, AnEventWaitingForItsPremiseDecidesAgainWhenThePremiseComes) {
    auto tween = MakeTween(0.5f);
    auto event = Event(tween, {});
    event->Setup();
    Solve(Mystery::ColorGhost);  // now armed
    EXPECT_TRUE(Shown(event));
    // The premise has already come, so this announcement plays the tween instead of jumping to its
    // end.
    Solve(Mystery::ColorCandle);
    EXPECT_TRUE(tween->IsPlaying());
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 100));
    EXPECT_FLOAT_EQ(Probe(tween), 0.5f);

    // Its own mystery solved before the premise: the premise's announcement shows the end.
    SetUp();
    auto late = MakeTween(0.5f);
    auto other = Event(late, {});
    other->Setup();
    // Without the premise the event does not react to its own puzzle yet.
    Solve(Mystery::ColorCandle);
    EXPECT_FALSE(late->IsPlaying());
    // Both puzzles are solved now, but the player's moment has passed: the event goes straight to
    // its final state without playing.
    Solve(Mystery::ColorGhost);
    EXPECT_FALSE(Shown(other));
    EXPECT_FLOAT_EQ(Probe(late), 0.5f);
    EXPECT_FALSE(late->IsPlaying());
}

TEST_F(EventBehavioursTest, TheEventPlaysUnderTheEventStatusAndTriggersWhileItIsHeld) {
    Solve(Mystery::ColorGhost);
    auto tween = MakeTween(0.5f);
    auto event = Event(tween, {{"_eventTriggerType", 1}, {"_seType", static_cast<int>(Se::Bow)}, {"_eventDelay", 0.2f}});
    event->Setup();
    // Keeps the game status at the time of each message. A single entry with Event shows that the
    // trigger was sent once and before the status was given back.
    std::vector<Status> atTrigger;
    auto subscription = OrvantaGames::Core::GlobalMessageSystem::Instance()->NotifyMessageAsObservable().Subscribe(
        [&](const std::shared_ptr<OrvantaGames::Core::IMessage>&) { atTrigger.push_back(system->CurrentGameStatus().Value()); });
    Solve(Mystery::ColorCandle);
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Event);
    EXPECT_TRUE(Blocked());
    bool bowPlayed = false;
    for (int i = 0; i < 40 && Blocked(); ++i) {
        Step();
        // Sampled in each frame, because the sound may already have ended when the event is over.
        bowPlayed = bowPlayed || SoundingCount(Se::Bow) > 0;
    }
    EXPECT_TRUE(bowPlayed);
    EXPECT_EQ(atTrigger, std::vector<Status>{Status::Event});
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    // The callback refers to a local list and must be detached before the test returns.
    subscription.Dispose();
}

TEST_F(EventBehavioursTest, AnEventWithoutTweenStillWaitsForItsSound) {
    Solve(Mystery::ColorGhost);
    auto event = Event({}, {{"_seType", static_cast<int>(Se::Bow)}, {"_eventDelay", 0.3f}});
    event->Setup();
    Solve(Mystery::ColorCandle);
    // Four frames are still within the delay of 0.3 seconds: input is blocked, but the sound has
    // not started.
    Step(4);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(SoundingCount(Se::Bow), 0);
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 40));
    EXPECT_EQ(SoundingCount(Se::Bow), 1);
}

// Set-up states of the activate behaviour: which set shows.
TEST_F(EventBehavioursTest, ActivateSetUpStatesAndTheirLaterAnnouncements) {
    // The two last fields tell whether the solved set is visible directly after set-up, and again
    // after both puzzles have been solved.
    struct Case {
        const char* name;
        bool premise;
        bool mystery;
        bool solvedSetAtSetUp;
        bool solvedSetAfterPremiseAndMystery;
    };
    const Case cases[] = {
        {"armed", true, false, false, true},
        {"solved", true, true, true, true},
        {"premise unsolved", false, false, false, true},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.premise) Solve(Mystery::ColorGhost);
        if (c.mystery) Solve(Mystery::ColorCandle);
        // Both sets start active, so set-up has to switch one of them off in each row.
        auto unsolvedSet = data->Object("unsolved");
        auto solvedSet = data->Object("solved");
        auto activate = Make<InteractiveActivateBehaviour>({{"_mysteryType", 4},
                                                            {"_premiseMysteryType", 1},
                                                            {"_activeInNotClear", {DesignerData::Ref(*unsolvedSet)}},
                                                            {"_activeInClear", {DesignerData::Ref(*solvedSet)}}});
        activate->Setup();
        EXPECT_EQ(solvedSet->ActiveSelf(), c.solvedSetAtSetUp) << c.name;
        EXPECT_EQ(unsolvedSet->ActiveSelf(), !c.solvedSetAtSetUp) << c.name;
        // Solves what the row left open, the premise first, so that each row ends with both
        // puzzles solved.
        if (!system->IsSolvedMystery(Mystery::ColorGhost)) Solve(Mystery::ColorGhost);
        if (!system->IsSolvedMystery(Mystery::ColorCandle)) Solve(Mystery::ColorCandle);
        // The swap may come some frames after the announcement, so it gets two frames before the
        // check.
        Step(2);
        EXPECT_EQ(solvedSet->ActiveSelf(), c.solvedSetAfterPremiseAndMystery) << c.name;
    }
}

TEST_F(EventBehavioursTest, ActivateWaitsForTheEventStatusToEnd) {
    auto solvedSet = data->Object("solved", false);
    auto activate = Make<InteractiveActivateBehaviour>({{"_mysteryType", 4}, {"_activeInClear", {DesignerData::Ref(*solvedSet)}}});
    activate->Setup();
    // Held by pointer so that the test can end the Event status in the middle of its run.
    auto event = std::make_unique<System::ChangeGameStatusScope>(Status::Event);
    Solve(Mystery::ColorCandle);
    Step(3);
    // Three frames pass with the puzzle solved, and the set stays hidden as long as the status is
    // Event.
    EXPECT_FALSE(solvedSet->ActiveSelf());
    event.reset();
    Step(2);
    EXPECT_TRUE(solvedSet->ActiveSelf());
}

TEST_F(EventBehavioursTest, ATriggeredActivateIgnoresItsMysteryAndReactsToEveryMatchingTrigger) {
    auto solvedSet = data->Object("solved", false);
    // Trigger type 1 is FinishArrowShot. Once a trigger is given, the puzzle field no longer
    // decides anything.
    auto activate = Make<InteractiveActivateBehaviour>({{"_mysteryType", 4},
                                                        {"_eventTriggerType", 1},
                                                        {"_seType", static_cast<int>(Se::OpenBox)},
                                                        {"_activeInClear", {DesignerData::Ref(*solvedSet)}}});
    activate->Setup();
    // Neither the behaviour's own puzzle nor a different trigger may show the set.
    Solve(Mystery::ColorCandle);
    Notify(Trigger::FinishTitleAnimation);
    Step(2);
    EXPECT_FALSE(solvedSet->ActiveSelf());
    Notify(Trigger::FinishArrowShot);
    Step(2);
    EXPECT_TRUE(solvedSet->ActiveSelf());
    EXPECT_EQ(SoundingCount(Se::OpenBox), 1);
    // Hidden by hand, so that the second trigger has something to do and its effect can be seen.
    solvedSet->SetActive(false);
    Notify(Trigger::FinishArrowShot);
    Step(2);
    EXPECT_TRUE(solvedSet->ActiveSelf());
    EXPECT_EQ(SoundingCount(Se::OpenBox), 2);
}

class SequencerTest : public EventBehavioursTest {
protected:
    Ref<TweenAnimatorSequencer> Sequencer(const std::vector<Ref<OrvantaGames::Core::Tween::TweenAnimator>>& tweens,
                                          float interval) {
        return Make<TweenAnimatorSequencer>({{"_tweenAnimators", DesignerData::Refs(tweens)}, {"_interval", interval}});
    }
    // Frames until the task ends.
    int FramesUntilDone(const Engine::Task<>& task) {
        // The limit keeps a task that never completes from hanging the test.
        int frames = 0;
        while (!task.IsCompleted() && frames < 2000) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(SequencerTest, PassesTakeTheirTweensPausesAndTwoSecondsEach) {
    struct Case {
        int tweens;
        float interval;
        float seconds;
    };
    // A run has ten passes, and each ends with a pause of two seconds. Without tweens that makes
    // 20 seconds; two tweens of 0.5 seconds make 10 * (1 + 2) = 30. The interval follows the last
    // tween too, so one tween with an interval of 0.5 also makes 10 * (0.5 + 0.5 + 2) = 30.
    const Case cases[] = {{0, 1.0f, 20.0f}, {2, 0.0f, 10 * (2 * 0.5f + 2.0f)}, {1, 0.5f, 10 * (0.5f + 0.5f + 2.0f)}};
    for (const auto& c : cases) {
        std::vector<Ref<OrvantaGames::Core::Tween::TweenAnimator>> tweens;
        for (int i = 0; i < c.tweens; ++i) tweens.push_back(MakeTween(0.5f));
        auto sequencer = Sequencer(tweens, c.interval);
        const int frames = FramesUntilDone(sequencer->PlayAnimationAsync({}));
        // Each wait ends on a frame, so small delays add up over a run, and the tolerance grows
        // with the number of tweens: 1.55 seconds for none and 4.55 for two.
        EXPECT_NEAR(frames * Frame, c.seconds, 0.05f * (1 + 3 * 10 * (c.tweens + 1))) << c.tweens;
    }
}

TEST_F(SequencerTest, StartingAgainStopsTheEarlierRun) {
    auto first = MakeTween(0.5f);
    auto second = MakeTween(0.5f);
    auto sequencer = Sequencer({first, second}, 0.0f);
    sequencer->StartAnimation();
    // Long enough for the first tween to finish and the second to be under way when the sequence
    // is started again.
    Step(13);
    EXPECT_TRUE(second->IsPlaying());
    sequencer->StartAnimation();
    EXPECT_TRUE(first->IsPlaying());
    Step(2);
    EXPECT_FALSE(second->IsPlaying());  // the earlier run would have gone on with it
    sequencer->ResetAnimation();
    EXPECT_FLOAT_EQ(Probe(first), 0.0f);
    // The frames after the reset would let a run that was still alive start one of the tweens
    // again.
    Step(30);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(SequencerTest, TheAnimatorBehaviourPlaysInItsCutAndRestartsOnReEntry) {
    auto tween = MakeTween(1.0f);
    auto sequencer = Sequencer({tween}, 0.0f);
    // The cut 2 is BatMirror, while the game shows DungeonStart, so set-up has nothing to play
    // yet.
    auto animator = Make<InteractiveAnimatorBehaviour>({{"_animatorSequencer", DesignerData::Ref(*sequencer)}, {"_cameraCut", 2}});
    animator->Setup();  // DungeonStart is shown
    EXPECT_FALSE(tween->IsPlaying());
    cameras->ChangeCamera(Cut::BatMirror);
    EXPECT_TRUE(tween->IsPlaying());
    // Moves the tween away from its start, so that the return to 0 after leaving the cut can be
    // told from a mere stop.
    Step(10);
    cameras->ChangeCamera(Cut::DungeonStart);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_FLOAT_EQ(Probe(tween), 0.0f);
    cameras->ChangeCamera(Cut::BatMirror);
    EXPECT_TRUE(tween->IsPlaying());
    // One frame after coming back, the tween stands one frame from its start. Had it gone on from
    // where it was left, it would be at eleven.
    Step();
    EXPECT_NEAR(Probe(tween), Frame, 1e-4f);  // from its start again
}

}  // namespace
