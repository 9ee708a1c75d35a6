/*
 * Starts a new game from the title, solves the first mystery and presses the hint button in the
 * window's header, expecting a confirmation aimed at the second.
 */
#include <gtest/gtest.h>

#include "Scripts/EscapeGame/UI/Dialog/HintConfirmDialog.h"
#include "tests/Scripts/EscapeGame/UI/GameWindowFixture.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Id = Constants::DialogType;

class HeaderHintTest : public Testing::GameWindowFixture {};

TEST_F(HeaderHintTest, TheHeadersHintButtonOpensTheConfirmationForTheNextMystery) {
    OpenTitle();
    FinishTitleAnimation();
    Press(ScreenPart(ScreenState::Title, "Buttons/Start"));
    // Input must be unblocked as well as the screen reached, since the steps that follow press
    // buttons.
    RunUntil([&] { return Current() == static_cast<int32_t>(ScreenState::Game) && !Blocked(); });
    ASSERT_EQ(Current(), static_cast<int32_t>(ScreenState::Game));
    Step(10);
    if (TopDialogIs(Id::Tutorial)) Click(Id::Tutorial, "Close");  // a new game's first tutorial
    RunUntil([&] { return !manager->IsOpen(); });
    ASSERT_FALSE(manager->IsOpen());
    // With entry 0 of the progression solved, the next unsolved one is entry 1, which the dialog's
    // parameter must name.
    Solve(System::ProgressionOrder()[0]);

    Press(WindowPart("Header/Hint"));
    RunUntil([&] { return TopDialogIs(Id::HintConfirm); });
    ASSERT_TRUE(TopDialogIs(Id::HintConfirm));
    Step(10);
    EXPECT_EQ(Registered<HintConfirmDialog>(Id::HintConfirm)->DialogParameter()->TargetMysteryType(),
              System::ProgressionOrder()[1]);
    Click(Id::HintConfirm, "Close");
    RunUntil([&] { return !manager->IsOpen(); });
    EXPECT_FALSE(manager->IsOpen());
}

}  // namespace
