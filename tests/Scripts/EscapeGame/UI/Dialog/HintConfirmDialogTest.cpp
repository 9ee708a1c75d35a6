/*
 * Plays through the hint confirmation dialog and what its buttons start: a text dialog asks for
 * consent or states a refusal, a rewarded video runs, the hint dialog opens, and control returns
 * to the confirmation. The helpers follow that stack, so a test has to call them in the order in
 * which the dialogs appear; Reply and CloseHint first wait for their own dialog to be on top. The
 * outcome is read from the buttons shown, the count of rewarded ads and the hint state kept by the
 * game system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Scripts/EscapeGame/UI/Dialog/HintConfirmDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/HintDialog.h"
#include "tests/Scripts/EscapeGame/UI/HintDialogFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;

class HintConfirmDialogTest : public Testing::HintDialogFixture {
protected:
    Engine::Task<std::shared_ptr<HintConfirmDialogResult>> OpenConfirm(Mystery mystery) {
        auto opening = manager->OpenDialogAsync<HintConfirmDialogParameter, HintConfirmDialogResult>(
            {}, static_cast<int32_t>(Id::HintConfirm), std::make_shared<HintConfirmDialogParameter>(mystery));
        WaitTop(Id::HintConfirm);
        return opening;
    }
    // The answer button shown: "open", "locked" (its twin) or something else.
    std::string Answer() const {
        const bool open = Shown(Id::HintConfirm, "Answer");
        const bool locked = Shown(Id::HintConfirm, "AnswerLock");
        // Exactly one of the twins may be visible. Both or neither gives a text that no test
        // expects, so a broken pair fails the comparison.
        return open && !locked ? "open" : locked && !open ? "locked" : "both or none";
    }
    bool Loading() const { return Shown(Id::HintConfirm, "Loading"); }
    // The text dialog is on top with the text; answers it with the button (or the back key).
    void Reply(const std::string& text, const std::string& button) {
        WaitTop(Id::Text);
        EXPECT_EQ(Label(Id::Text, "Label"), text);
        if (button == "back") {
            Back();
        } else {
            Click(Id::Text, button);
        }
        // Gives the text dialog time to close and the flow behind it time to go on, so the caller
        // can check the top dialog right away.
        Step(10);
    }
    // The hint dialog is on top for the mystery and index; closes it.
    void CloseHint(Mystery mystery, int32_t index) {
        WaitTop(Id::Hint);
        auto hint = Registered<HintDialog>(Id::Hint);
        EXPECT_EQ(hint->DialogParameter()->TargetMysteryType(), mystery);
        // Index 0 is the hint of a mystery and index 1 is its answer.
        EXPECT_EQ(hint->DialogParameter()->HintIndex(), index);
        Click(Id::Hint, "Close");
        // Returns once the confirmation is on top again, so that Answer and Loading can be read
        // directly.
        WaitTop(Id::HintConfirm);
    }
    void Close(Engine::Task<std::shared_ptr<HintConfirmDialogResult>>& opening) {
        Click(Id::HintConfirm, "Close");
        RunUntil([&] { return opening.IsCompleted(); });
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(opening.IsCompletedSuccessfully());
        EXPECT_EQ(opening.GetResult(), HintConfirmDialogResult::Default());
        EXPECT_FALSE(manager->IsOpen());
    }
};

TEST_F(HintConfirmDialogTest, WithEveryMysterySolvedBothButtonsSayThereIsNothingLeft) {
    auto opening = OpenConfirm(Mystery::None);
    // With no mystery left the unlocked twin is shown, so the click on Answer below reaches its
    // own text instead of the banner.
    EXPECT_EQ(Answer(), "open");
    Click(Id::HintConfirm, "Hint");
    Reply(HintConfirmDialog::NoHintText, "Close");
    Click(Id::HintConfirm, "Answer");
    Reply(HintConfirmDialog::NoAnswerText, "Close");
    EXPECT_EQ(Top(), static_cast<int32_t>(Id::HintConfirm));
    EXPECT_EQ(Shows(AdFormat::Rewarded), 0u);
    Close(opening);
}

TEST_F(HintConfirmDialogTest, WithoutAdsTheHintIsRefusedAtOnceAndTheAnswerAfterConsent) {
    // Marks the hint as confirmed first; otherwise the answer would be locked and its consent
    // could not be reached.
    system->OnConfirmedHint(Mystery::ColorGhost, 0);
    Ads()->SetEnableAdvertising(false);
    auto opening = OpenConfirm(Mystery::ColorGhost);
    EXPECT_EQ(Answer(), "open");
    Click(Id::HintConfirm, "Hint");
    // The hint is refused before any consent is asked, with the dialog's own text. The answer asks
    // first, and its refusal then carries the text of System.
    Reply(HintConfirmDialog::NoAdvertisingText, "Close");
    EXPECT_EQ(Top(), static_cast<int32_t>(Id::HintConfirm));
    Click(Id::HintConfirm, "Answer");
    Reply(HintConfirmDialog::AnswerConsentText, "Yes");
    Reply(System::NoAdvertisingText, "Close");
    EXPECT_EQ(Top(), static_cast<int32_t>(Id::HintConfirm));
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Shows(AdFormat::Rewarded), 0u);
    Close(opening);
}

TEST_F(HintConfirmDialogTest, ALockedAnswerOnlyShowsTheBanner) {
    auto opening = OpenConfirm(Mystery::ColorGhost);
    EXPECT_EQ(Answer(), "locked");
    Click(Id::HintConfirm, "AnswerLock");
    Step(2);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(manager->DialogStack().size(), 1u);
    // Turns 2.5 seconds into a number of frames by dividing by the length of one; the banner has
    // to be gone by then.
    Step(static_cast<int>(2.5f / Frame));
    EXPECT_FALSE(BannerShown());
    Close(opening);
}

TEST_F(HintConfirmDialogTest, ARefusedConsentChangesNothing) {
    // A video that would earn the reward is lined up, so an ignored refusal would show up in the
    // ad count and the hint state below.
    NextVideos(AdShowScript::Result::WatchToEnd);
    auto opening = OpenConfirm(Mystery::ColorGhost);
    // Both refusals run in the same opening, so the first has to leave the dialog usable for the
    // second.
    for (const char* reply : {"No", "back"}) {
        SCOPED_TRACE(reply);
        Click(Id::HintConfirm, "Hint");
        Reply(HintConfirmDialog::HintConsentText, reply);
        EXPECT_EQ(Top(), static_cast<int32_t>(Id::HintConfirm));
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Answer(), "locked");
    }
    EXPECT_EQ(Shows(AdFormat::Rewarded), 0u);
    EXPECT_FALSE(system->IsAlreadyConfirmHint(Mystery::ColorGhost));
    Close(opening);
}

TEST_F(HintConfirmDialogTest, AConsentWithoutATextDialogIsARefusal) {
    auto opening = OpenConfirm(Mystery::ColorGhost);
    // Destroys the text dialog after the confirmation is open, so that the consent question has
    // nothing to appear in.
    Engine::DestroyImmediate(Engine::Ref<Engine::Object>(manager->RegisteredDialog(static_cast<int32_t>(Id::Text))->Root()));
    Testing::RecordingExceptionSink sink;
    Click(Id::HintConfirm, "Hint");
    Step(5);
    EXPECT_EQ(Top(), static_cast<int32_t>(Id::HintConfirm));
    EXPECT_EQ(Shows(AdFormat::Rewarded), 0u);
    EXPECT_FALSE(Loading());
    ASSERT_EQ(sink.Messages().size(), 1u);
    // The report carries the question that could not be shown.
    EXPECT_NE(sink.Messages()[0].find(HintConfirmDialog::HintConsentText), std::string::npos);
    Close(opening);
}

TEST_F(HintConfirmDialogTest, AWatchedHintUnlocksTheAnswerInTheSameOpening) {
    NextVideos(AdShowScript::Result::WatchToEnd);
    auto opening = OpenConfirm(Mystery::ColorGhost);
    EXPECT_EQ(Answer(), "locked");
    Click(Id::HintConfirm, "Hint");
    Reply(HintConfirmDialog::HintConsentText, "Yes");
    // Back from the consent, the dialog shows its loading indicator while the video runs.
    EXPECT_EQ(Top(), static_cast<int32_t>(Id::HintConfirm));
    EXPECT_TRUE(Loading());
    CloseHint(Mystery::ColorGhost, 0);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Answer(), "open");
    // Seeing the hint unlocks the answer but does not count as having viewed it; the entry appears
    // after the answer at index 1 was opened.
    EXPECT_TRUE(ViewedAnswers().empty());

    Click(Id::HintConfirm, "Answer");
    Reply(HintConfirmDialog::AnswerConsentText, "Yes");
    CloseHint(Mystery::ColorGhost, 1);
    EXPECT_EQ(ViewedAnswers(), (std::vector<int64_t>{static_cast<int64_t>(Mystery::ColorGhost)}));
    // One video for the hint and one for the answer.
    EXPECT_EQ(Shows(AdFormat::Rewarded), 2u);
    Close(opening);

    // Another mystery's hint moves the unlock away.
    auto other = OpenConfirm(Mystery::CrashBox);
    EXPECT_EQ(Answer(), "locked");
    Close(other);
}

TEST_F(HintConfirmDialogTest, AnUnwatchedHintKeepsTheAnswerLocked) {
    NextVideos(AdShowScript::Result::CloseEarly);
    auto opening = OpenConfirm(Mystery::ColorGhost);
    Click(Id::HintConfirm, "Hint");
    Reply(HintConfirmDialog::HintConsentText, "Yes");
    Reply(System::RewardNotEarnedText, "Close");
    EXPECT_EQ(Top(), static_cast<int32_t>(Id::HintConfirm));
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Answer(), "locked");
    // A video closed early still counts as shown, though it earns nothing.
    EXPECT_EQ(Shows(AdFormat::Rewarded), 1u);
    Close(opening);
}

TEST_F(HintConfirmDialogTest, TheHeaderCallOpensTheNextMysteryOutsideEvents) {
    // With the first mystery of the progression solved, the next one is the entry at index 1,
    // which the dialog has to target.
    Solve(System::ProgressionOrder()[0]);
    auto opening = HintConfirmDialog::OpenForNextMysteryAsync({});
    WaitTop(Id::HintConfirm);
    EXPECT_EQ(Registered<HintConfirmDialog>(Id::HintConfirm)->DialogParameter()->TargetMysteryType(),
              System::ProgressionOrder()[1]);
    Click(Id::HintConfirm, "Close");
    RunUntil([&] { return opening.IsCompleted(); });
    EXPECT_TRUE(opening.IsCompletedSuccessfully());

    // Holds the Event status until the end of the test, so it covers the call below. That call
    // completes normally without opening a dialog.
    System::ChangeGameStatusScope event(Status::Event);
    auto during = HintConfirmDialog::OpenForNextMysteryAsync({});
    Step(2);
    EXPECT_TRUE(during.IsCompletedSuccessfully());
    EXPECT_FALSE(manager->IsOpen());
}

}  // namespace
