/*
 * Checks when a hint is granted after a rewarded video, how long that grant lasts, and how the
 * loading indicator behaves around an app-open ad. The ad service is scripted: a test sets how a
 * video will end, starts the game system's call as a task, and runs frames until a dialog opens.
 * The task stays unfinished until that dialog is closed, so each test clicks Close before it
 * awaits the end. Ads are judged by the shows the service counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/EscapeGame/UI/Dialog/HintDialog.h"
#include "tests/Scripts/EscapeGame/UI/HintDialogFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using OrvantaGames::Core::AdvertisingSystem;

class HintsTest : public Testing::HintDialogFixture {
protected:
    std::size_t RewardShows() const { return Shows(AdFormat::Rewarded); }
};

TEST_F(HintsTest, TheHintIsGrantedOnlyWhenTheRewardWasEarned) {
    struct Case {
        const char* name;
        bool adsOn;
        AdShowScript::Result video;
        int32_t hintIndex;
        const char* note;  // the note shown, or none when the hint dialog opens
        bool confirmed;
        bool viewed;
    };
    // Confirmed and viewed are separate results. A watched video confirms the hint for either
    // index, but only index 1, the answer, also enters the viewed answers. With ads off or a
    // reward not earned both stay false and a note explains why.
    const Case cases[] = {
        {"ads off", false, AdShowScript::Result::WatchToEnd, 0, System::NoAdvertisingText, false, false},
        {"hint watched", true, AdShowScript::Result::WatchToEnd, 0, nullptr, true, false},
        {"answer watched", true, AdShowScript::Result::WatchToEnd, 1, nullptr, true, true},
        {"closed early", true, AdShowScript::Result::CloseEarly, 1, System::RewardNotEarnedText, false, false},
        {"failed to show", true, AdShowScript::Result::FailToShow, 0, System::RewardNotEarnedText, false, false},
    };
    Mystery mystery = Mystery::ColorGhost;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new mystery per case, so that an earlier case's grant does not show.
        mystery = static_cast<Mystery>(static_cast<int64_t>(mystery) << 1);
        AdvertisingSystem::Instance()->SetEnableAdvertising(c.adsOn);
        // One show is scripted only where one is expected, so the case with ads off leaves no
        // script behind for the next case.
        if (c.adsOn) Engine::Services::Ads().QueueShow(AdFormat::Rewarded, AdShowScript{c.video, 3});
        // The service's count runs on through the loop, so each case looks at the difference: 0
        // with ads off, otherwise 1.
        const auto showsBefore = RewardShows();

        auto run = system->ShowHintAsync({}, mystery, c.hintIndex);
        // Completion is part of the condition so that a call that ends without any dialog stops
        // the wait at once and then fails the check below.
        RunUntil([&] { return manager->IsOpen() || run.IsCompleted(); });
        Step(10);  // the opening ends
        ASSERT_FALSE(run.IsCompleted());
        EXPECT_EQ(RewardShows() - showsBefore, c.adsOn ? 1u : 0u);
        EXPECT_EQ(system->IsAlreadyConfirmHint(mystery), c.confirmed);
        const auto viewed = ViewedAnswers();
        // Counting instead of searching also catches an answer that was entered twice.
        EXPECT_EQ(std::count(viewed.begin(), viewed.end(), static_cast<int64_t>(mystery)), c.viewed ? 1 : 0);
        if (c.note) {
            EXPECT_EQ(Label(Id::Text, "Label"), c.note);
            // The note alone may be open: a refused hint must not show behind it.
            EXPECT_FALSE(Registered<HintDialog>(Id::Hint)->Root()->ActiveSelf());
            Click(Id::Text, "Close");
        } else {
            auto hint = Registered<HintDialog>(Id::Hint);
            ASSERT_TRUE(hint->LoadedHintData());
            EXPECT_EQ(hint->DialogParameter()->TargetMysteryType(), mystery);
            EXPECT_EQ(hint->DialogParameter()->HintIndex(), c.hintIndex);
            EXPECT_EQ(hint->LoadedHintData()->MysteryType(), mystery);
            Click(Id::Hint, "Close");
        }
        RunUntil([&] { return run.IsCompleted(); });
        ASSERT_TRUE(run.IsCompleted());
        run.GetResult();
        EXPECT_FALSE(manager->IsOpen());
    }
}

TEST_F(HintsTest, WatchingAnotherHintMovesTheConfirmationAndSolvingClearsIt) {
    // A default script serves all shows of this test, so the three videos need no queueing of
    // their own.
    Engine::Services::Ads().SetDefaultShow(AdFormat::Rewarded, AdShowScript{AdShowScript::Result::WatchToEnd, 2});
    // The lambda returns nothing because the fatal assertions in it leave by a plain return.
    auto watch = [&](Mystery mystery, int32_t index) {
        auto run = system->ShowHintAsync({}, mystery, index);
        RunUntil([&] { return manager->IsOpen(); });
        Step(10);
        Click(Id::Hint, "Close");
        RunUntil([&] { return run.IsCompleted(); });
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    };
    watch(Mystery::ColorGhost, 0);
    EXPECT_TRUE(system->IsAlreadyConfirmHint(Mystery::ColorGhost));
    watch(Mystery::CrashBox, 0);
    // Only one mystery is confirmed at a time: the grant for CrashBox takes the one for ColorGhost
    // away.
    EXPECT_FALSE(system->IsAlreadyConfirmHint(Mystery::ColorGhost));
    EXPECT_TRUE(system->IsAlreadyConfirmHint(Mystery::CrashBox));
    watch(Mystery::CrashBox, 1);
    Solve(Mystery::CrashBox);
    EXPECT_FALSE(system->IsAlreadyConfirmHint(Mystery::CrashBox));
    // The list holds CrashBox once. The two videos for index 0 added nothing, and solving cleared
    // the confirmation but left the viewed answer.
    EXPECT_EQ(ViewedAnswers(), (std::vector<int64_t>{static_cast<int64_t>(Mystery::CrashBox)}));
}

TEST_F(HintsTest, TheAppOpenAdHidesItsIndicatorHoweverItsWaitEnds) {
    auto indicator = Engine::GameObject::Create("AdLoading");
    indicator->SetActive(false);
    // The object takes the place of the indicator a designer would assign. It starts inactive, so
    // it can only become visible through the system.
    Testing::DesignerFields::SetRef(*system, "_adLoading", *indicator);
    Engine::Services::Ads().SetDefaultShow(AdFormat::AppOpen, AdShowScript{AdShowScript::Result::WatchToEnd, 6});
    auto appOpenShows = [] {
        return Engine::Services::Ads().CountOf(Engine::Services::AdNetwork::CallKind::Show, AdFormat::AppOpen);
    };
    auto leaveAndReturn = [&] {
        // The app-open ad belongs to the return from the background, so both changes are needed.
        // The step lets the wait for the ad begin.
        system->ChangeBackgroundStatus(true);
        system->ChangeBackgroundStatus(false);
        Step();
    };

    leaveAndReturn();
    EXPECT_TRUE(indicator->ActiveSelf());
    leaveAndReturn();  // a second return during the ad shows nothing
    // Both conditions are awaited because the indicator is hidden by the waiting code, which may
    // run later than the end of the ad.
    RunUntil([&] { return !AdvertisingSystem::Instance()->IsShowingAppOpeningAd() && !indicator->ActiveSelf(); });
    EXPECT_FALSE(indicator->ActiveSelf());
    EXPECT_EQ(appOpenShows(), 1u);

    Step(10);  // the next app-open ad loads
    leaveAndReturn();
    EXPECT_EQ(appOpenShows(), 2u);
    // The indicator has to be visible before the cancellation, or finding it hidden afterwards
    // would prove nothing.
    ASSERT_TRUE(indicator->ActiveSelf());
    system->Cleanup();  // the wait is cancelled while the ad shows
    Step();
    EXPECT_FALSE(indicator->ActiveSelf());
}

}  // namespace
