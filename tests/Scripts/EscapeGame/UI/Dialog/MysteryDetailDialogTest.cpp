/*
 * Drives the puzzle dialog through its real buttons: a test starts an opening, clicks pickers and
 * the decide button, steps frames until the task of that opening completes, then checks the
 * result, the banner and the game state. A right entry is judged solved only once the premise
 * mystery is solved, so the tests that need a success solve the premise first. Picker positions
 * outlive an opening, which means that turns add up within one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreModule/Scripts/Common/UI/SelectionPicker.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveMysteryDialogBehaviour.h"
#include "Scripts/EscapeGame/UI/Dialog/MysteryDetailDialog.h"
#include "tests/Scripts/EscapeGame/UI/GameDialogFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Id = Constants::DialogType;
using Kind = Constants::SolvedMysteryType;
using Result = std::shared_ptr<MysteryDetailDialogResult>;

// The project's puzzle dialog on the candle puzzle: three pickers, answer 2-0-1, premise
// ColorGhost.
class MysteryDetailDialogTest : public Testing::GameDialogFixture {
protected:
    void SetUp() override {
        GameDialogFixture::SetUp();
        StartGame();
    }

    // Ten frames are run so that the dialog's parts can be clicked. The task handed back is
    // normally still pending; the caller closes or solves the dialog and waits on it.
    Engine::Task<Result> Open(Mystery mystery, Engine::CancellationToken token = {}) {
        auto opening = MysteryDetailDialog::OpenForMysteryAsync(token, mystery);
        Step(10);
        return opening;
    }
    // Turns are relative: each click moves the picker on from where it stands, not from zero.
    void Turn(int picker, int times) {
        for (int i = 0; i < times; ++i) Click(Id::MysteryDetail, "ColorCandle/Picker" + std::to_string(picker) + "/Up");
    }
    // Gives 2-0-1 only when all three pickers stand at 0. Picker 1 is left alone, since its answer
    // is 0.
    void EnterAnswer() {
        Turn(0, 2);
        Turn(2, 1);
    }
    void Decide() { Click(Id::MysteryDetail, "ColorCandle/Decide"); }
    int PickerIndex(int picker) const {
        return Part(Id::MysteryDetail, "ColorCandle/Picker" + std::to_string(picker))
            ->GetComponent<OrvantaGames::Core::SelectionPicker>()
            ->CurrentIndex();
    }
    static constexpr float BannerSeconds = MysteryDetailDialog::WrongAnswerDuration;
    // The cast drops any fraction of a frame, so the tests step half or twice the banner's
    // duration and stay clear of its exact end.
    int Frames(float seconds) const { return static_cast<int>(seconds / Frame); }
};

TEST_F(MysteryDetailDialogTest, PremiseUnsolvedTurnsTheRightEntryAwayUntilThePremiseIsSolved) {
    auto opening = Open(Mystery::ColorCandle);
    EXPECT_TRUE(Shown(Id::MysteryDetail, "ColorCandle"));
    EnterAnswer();
    Decide();
    Step(2);
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(opening.IsCompleted());

    // The pickers still hold the right entry, so solving the premise is the only change between
    // the refused press and the accepted one.
    Solve(Mystery::ColorGhost);
    Decide();
    RunUntil([&] { return opening.IsCompleted(); });
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    auto result = opening.GetResult();
    ASSERT_TRUE(result && result->SolvedResult());
    EXPECT_EQ(result->SolvedResult()->SolvedMysteryType(), Kind::Complete);
    EXPECT_EQ(result->SolvedResult()->MysteryType(), Mystery::ColorCandle);
    EXPECT_EQ(result->DialogResultType(), OrvantaGames::Core::DialogResultType::Close);
    EXPECT_FALSE(manager->IsOpen());
}

TEST_F(MysteryDetailDialogTest, AWrongEntryShowsTheBannerForTwoSecondsAndKeepsTheEntry) {
    Solve(Mystery::ColorGhost);
    auto opening = Open(Mystery::ColorCandle);
    Turn(0, 1);
    Decide();
    // Half the duration in, the first banner is still up when the second press comes. Twice the
    // duration after that press, both runs must have ended.
    Step(Frames(BannerSeconds / 2));
    Decide();  // a second run beside the first
    EXPECT_TRUE(BannerShown());
    Step(Frames(BannerSeconds * 2));
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(opening.IsCompleted());
    EXPECT_EQ(PickerIndex(0), 1);
    // Picker 0 kept its 1 from the wrong entry, so one more turn makes 2, and one turn of picker 2
    // makes 1. EnterAnswer would turn picker 0 too far here.
    Turn(0, 1);
    Turn(2, 1);
    Decide();
    RunUntil([&] { return opening.IsCompleted(); });
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_EQ(opening.GetResult()->SolvedResult()->SolvedMysteryType(), Kind::Complete);
}

TEST_F(MysteryDetailDialogTest, TheBannerEndsWithTheOpening) {
    auto opening = Open(Mystery::ColorCandle);
    Decide();
    Step(2);
    ASSERT_TRUE(BannerShown());
    // Closing comes only two frames after the banner was seen to be wanted, so the banner has to
    // go because its opening ended and not because its time ran out.
    Click(Id::MysteryDetail, "Close");
    RunUntil([&] { return opening.IsCompleted(); });
    Step(2);
    EXPECT_FALSE(BannerShown());
}

TEST_F(MysteryDetailDialogTest, CloseAndBackGiveTheDefaultResultAndTheEntrySurvivesReopening) {
    for (const char* how : {"close", "back"}) {
        auto opening = Open(Mystery::ColorCandle);
        Turn(1, 1);
        if (std::string(how) == "close") {
            Click(Id::MysteryDetail, "Close");
        } else {
            Back();
        }
        RunUntil([&] { return opening.IsCompleted(); });
        ASSERT_TRUE(opening.IsCompletedSuccessfully()) << how;
        // Comparing shared pointers compares addresses, so both ways out must hand back the one
        // shared default object, not an equal copy.
        EXPECT_EQ(opening.GetResult(), MysteryDetailDialogResult::Default()) << how;
        EXPECT_FALSE(opening.GetResult()->SolvedResult()) << how;
    }
    auto again = Open(Mystery::ColorCandle);
    EXPECT_EQ(PickerIndex(1), 2);  // turned once in each opening
    // The last opening is closed as well, so the test leaves no dialog waiting.
    Click(Id::MysteryDetail, "Close");
    RunUntil([&] { return again.IsCompleted(); });
}

TEST_F(MysteryDetailDialogTest, AMysteryNoContentCarriesGivesDefaultAtOnceWithoutOpening) {
    Testing::RecordingExceptionSink sink;
    const auto keysBefore = keys->Count();
    // No frame is stepped after this call: the task must already be complete when it returns. The
    // sink and the key count are taken before it, so that the report is caught and an added back
    // action would show.
    auto opening = MysteryDetailDialog::OpenForMysteryAsync({}, Mystery::MakeChainBucket);
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_EQ(opening.GetResult(), MysteryDetailDialogResult::Default());
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(keys->Count(), keysBefore);
    EXPECT_FALSE(Registered<MysteryDetailDialog>(Id::MysteryDetail)->gameObject()->ActiveSelf());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("mystery 16"), std::string::npos);
}

TEST_F(MysteryDetailDialogTest, TheWalkOpensThePuzzleAndOnlyASolvedOneIsSavedAndAnnounced) {
    Solve(Mystery::ColorGhost);
    // Recording starts after the premise is solved, so the list compared at the end is about the
    // walk alone.
    RecordSolved();
    auto behaviour = Make<InteractiveMysteryDialogBehaviour>({{"_mysteryType", static_cast<int64_t>(Mystery::ColorCandle)}});
    system->ApplyInteractiveBehaviours({behaviour});
    Step(10);
    ASSERT_TRUE(manager->IsOpen());
    Click(Id::MysteryDetail, "Close");  // left without a judgement
    RunUntil([&] { return !manager->IsOpen(); });
    // The dialog can be closed before the code waiting for its result has resumed. Two more frames
    // let that code run, so a wrong save or announcement would be seen by the checks below.
    Step(2);
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::ColorCandle));
    EXPECT_TRUE(solved.empty());

    system->ApplyInteractiveBehaviours({behaviour});
    Step(10);
    ASSERT_TRUE(manager->IsOpen());
    EnterAnswer();
    Decide();
    RunUntil([&] { return !manager->IsOpen(); });
    Step(2);
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::ColorCandle));
    // Exactly one entry is expected for two visits: the abandoned one adds nothing and the solved
    // one is announced once.
    EXPECT_EQ(solved, (std::vector<System::SolvedMysteryInfo>{Info(Item::None, Constants::UseItemType::None, Mystery::ColorCandle)}));
}

}  // namespace
