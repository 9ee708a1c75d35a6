/*
 * Tests a behaviour that holds a sound while its cut is active and one that plays a tween when its
 * mystery is solved. For sounds, a test chooses the premise and the reverse flag, enters or leaves
 * the cut by calling OnActivate and OnDeactivate, and counts the sources still sounding. For
 * tweens, solving the mystery starts the play, which changes the game time scale and status and
 * blocks input until it ends or is cancelled. The tests check that all of these are given back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveSoundBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveTweenBehaviour.h"
#include "tests/Scripts/GamePlayFixture.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Engine::Ref;
using Testing::DesignerData;
using OrvantaGames::Core::TimeSystem;

class SoundTweenBehavioursTest : public Testing::GamePlayFixture {
protected:
    void SetUp() override {
        GamePlayFixture::SetUp();
        StartGame();
    }
    // Runs Setup but not OnActivate, so a test can solve the premise before or after the cut is
    // entered. Premise type 1 is the one that solving ColorGhost fulfils in these tests.
    Ref<InteractiveSoundBehaviour> Sound(bool reverse, float seDelay = 0.0f) {
        auto sound = Make<InteractiveSoundBehaviour>({{"_premiseMysteryType", 1},
                                                      {"_seType", static_cast<int>(Se::Campfire)},
                                                      {"_seDelay", seDelay},
                                                      {"_reverseActive", reverse}});
        sound->Setup();
        return sound;
    }
    int Campfires() const { return SoundingCount(Se::Campfire); }
    float GameScale() const { return TimeSystem::Game()->LocalTimeScale(); }
};

TEST_F(SoundTweenBehavioursTest, TheSoundIsWantedByThePremiseOrItsReverse) {
    struct Case {
        bool reverse;
        bool premise;
        int sounding;
    };
    // The sound is wanted exactly when the two flags differ: a plain one needs the premise solved,
    // a reversed one needs it open.
    const Case cases[] = {{false, false, 0}, {false, true, 1}, {true, false, 1}, {true, true, 0}};
    for (const auto& c : cases) {
        // Each case needs a fresh world: the second solves the premise, and the third expects it
        // open again.
        SetUp();
        if (c.premise) Solve(Mystery::ColorGhost);
        auto sound = Sound(c.reverse);
        sound->OnActivate();
        EXPECT_EQ(Campfires(), c.sounding) << c.reverse << c.premise;
    }
}

TEST_F(SoundTweenBehavioursTest, SolvingThePremiseStopsAReversedSoundAndStartsAPlainOne) {
    auto reversed = Sound(true);
    reversed->OnActivate();
    auto plain = Sound(false);
    plain->OnActivate();
    EXPECT_EQ(Campfires(), 1);
    EXPECT_TRUE(reversed->CurrentPlay().IsPlaying());
    // One sound stops as the other starts, so the total stays 1 before and after. Only the two
    // handles show which of them is playing.
    Solve(Mystery::ColorGhost);
    EXPECT_FALSE(reversed->CurrentPlay().IsPlaying());
    EXPECT_TRUE(plain->CurrentPlay().IsPlaying());
    EXPECT_EQ(Campfires(), 1);
}

TEST_F(SoundTweenBehavioursTest, TheSoundStopsOnlyItsOwnPlayAndPlaysAgainAfterItEnded) {
    Solve(Mystery::ColorGhost);
    auto sound = Sound(false);
    sound->OnActivate();
    // Kept so that the test can find the same pool source again once the clip has ended.
    const auto source = sound->CurrentPlay().Source();
    ASSERT_TRUE(source);
    Step(25);  // the one-second clip has ended
    EXPECT_EQ(Campfires(), 0);
    // The pool source now plays someone else's sound; leaving the cut leaves it alone.
    Engine::AudioPlayHandle other;
    // Plays up to eight sounds until the pool hands out that source again. The old handle and the
    // new one then share a source but stand for different plays, so stopping by source alone would
    // cut off the wrong sound.
    for (int i = 0; i < 8 && other.Source() != source; ++i) {
        other = OrvantaGames::Core::SoundSystem::Instance()->PlaySe(static_cast<int32_t>(Se::Bow));
    }
    ASSERT_EQ(other.Source(), source);
    sound->OnDeactivate();
    EXPECT_TRUE(other.IsPlaying());
    // Entering the cut again plays again.
    sound->OnActivate();
    EXPECT_EQ(Campfires(), 1);
    sound->OnDeactivate();
    EXPECT_EQ(Campfires(), 0);
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(SoundTweenBehavioursTest, LeavingTheCutCancelsAStartStillWaitingOnItsDelay) {
    Solve(Mystery::ColorGhost);
    auto sound = Sound(false, 0.3f);
    sound->OnActivate();
    Step(2);
    sound->OnDeactivate();
    // Twelve frames have passed since the start, while eight are enough for the second start below
    // to sound. A start that was not cancelled would therefore be heard here.
    Step(10);
    EXPECT_EQ(Campfires(), 0);
    sound->OnActivate();
    Step(8);
    EXPECT_EQ(Campfires(), 1);
}

TEST_F(SoundTweenBehavioursTest, ASoundOfTypeNoneHoldsNothing) {
    // With no fields set the sound type stays None, and activation leaves the handle empty.
    auto sound = Make<InteractiveSoundBehaviour>();
    sound->Setup();
    sound->OnActivate();
    Step();
    EXPECT_FALSE(sound->CurrentPlay());
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(SoundTweenBehavioursTest, TheTweenPlaysUnderItsOwnGameScaleAndReleasesInOrder) {
    struct Case {
        float overrideScale;
        float during;
    };
    // An override of -1 means none, and the tween then plays at scale 1; an override of 2 is used
    // as it stands.
    for (const Case c : {Case{-1.0f, 1.0f}, Case{2.0f, 2.0f}}) {
        SetUp();
        // A scale of 0.5 differs from both values used during play, so finding it again afterwards
        // proves the old scale was restored and not reset to 1.
        TimeSystem::Game()->SetLocalTimeScale(0.5f);
        auto tween = MakeTween(1.0f);
        auto behaviour = Make<InteractiveTweenBehaviour>(
            {{"_mysteryType", 4}, {"_tweenAnimator", DesignerData::Ref(*tween)}, {"_overrideGameTimeScale", c.overrideScale}});
        behaviour->Setup();
        // Setup puts the tween at its start, which the probe shows as 0; a tween not yet touched
        // shows -1.
        EXPECT_FLOAT_EQ(Probe(tween), 0.0f);
        Solve(Mystery::ColorCandle);
        EXPECT_FLOAT_EQ(GameScale(), c.during);
        EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Event);
        ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 100));
        EXPECT_FLOAT_EQ(Probe(tween), 1.0f);
        EXPECT_FLOAT_EQ(GameScale(), 0.5f);
        EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    }
}

TEST_F(SoundTweenBehavioursTest, ACancelledTweenReleasesTheScaleTheStatusAndTheBlockInThatOrder) {
    TimeSystem::Game()->SetLocalTimeScale(0.5f);
    auto tween = MakeTween(1.0f);
    auto behaviour = Make<InteractiveTweenBehaviour>(
        {{"_mysteryType", 4}, {"_tweenAnimator", DesignerData::Ref(*tween)}, {"_overrideGameTimeScale", 3.0f}});
    behaviour->Setup();
    Solve(Mystery::ColorCandle);
    Step(3);
    ASSERT_FLOAT_EQ(GameScale(), 3.0f);
    std::vector<std::string> order;
    // Skip(1) drops the status delivered on subscribing, so only real changes are recorded. Each
    // entry also notes the scale at that moment: 0.5 beside Playing proves the scale was released
    // before the status.
    auto statusWatch = system->CurrentGameStatus().Skip(1).Subscribe([&](Status s) {
        order.push_back(std::string("status ") + Engine::EnumToString(s) + " at scale " + std::to_string(GameScale()));
    });
    behaviour->Cleanup();
    Step();
    EXPECT_EQ(order, std::vector<std::string>{"status Playing at scale 0.500000"});
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(tween->IsPlaying());
    // The watch captures the local list by reference, so it ends before the list does.
    statusWatch.Dispose();
}

TEST_F(SoundTweenBehavioursTest, ApplyOnlyClearedLeavesTheTweenButStillPlaysIt) {
    auto tween = MakeTween(0.5f);
    auto behaviour = Make<InteractiveTweenBehaviour>(
        {{"_mysteryType", 4}, {"_tweenAnimator", DesignerData::Ref(*tween)}, {"_applyOnlyCleared", true}});
    behaviour->Setup();
    // Setup didn't move the tween to its start, so the probe still holds its untouched value.
    EXPECT_EQ(Probe(tween), -1.0f);
    Solve(Mystery::ColorCandle);
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 100));
    EXPECT_FLOAT_EQ(Probe(tween), 0.5f);
}

TEST_F(SoundTweenBehavioursTest, ATweenWaitingForItsPremiseShowsTheStartAndPlaysOnceArmed) {
    auto tween = MakeTween(0.5f);
    auto behaviour = Make<InteractiveTweenBehaviour>(
        {{"_mysteryType", 4}, {"_premiseMysteryType", 1}, {"_tweenAnimator", DesignerData::Ref(*tween)}});
    behaviour->Setup();
    EXPECT_FLOAT_EQ(Probe(tween), 0.0f);
    EXPECT_TRUE(behaviour->gameObject()->ActiveSelf());
    // Solving the premise only arms the behaviour; its own mystery, solved next, starts the tween.
    Solve(Mystery::ColorGhost);
    Solve(Mystery::ColorCandle);
    EXPECT_TRUE(tween->IsPlaying());
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 100));
    EXPECT_FLOAT_EQ(Probe(tween), 0.5f);
}

}  // namespace
