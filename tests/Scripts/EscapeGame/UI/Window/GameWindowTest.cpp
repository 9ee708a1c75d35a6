/*
 * Drives the game window through its title and game screens as a player would, and checks which
 * screen is current, which dialog is on top and what the save holds. A test prepares the save,
 * opens the title, sends the message that ends the title animation and only then presses a button,
 * since the buttons stay hidden until that message. Frames are stepped by hand, either a fixed
 * number or until a condition holds, because screen changes and dialogs take several frames. The
 * solved-mystery score and the tutorial progress show afterwards whether a save was kept or
 * discarded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/TutorialManager.h"
#include "CoreModule/Scripts/UI/Dialog/IDialog.h"
#include "CoreModule/Scripts/UI/VirtualScene/VirtualSceneSetting.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RichTextLabel.h"
#include "tests/Scripts/EscapeGame/UI/GameWindowFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Id = Constants::DialogType;
using OrvantaGames::Core::TutorialManager;

class GameWindowTest : public Testing::GameWindowFixture {
protected:
    // These three lookups run anew on each call, so a test reads the state of the part at that
    // moment rather than a reference taken earlier.
    Engine::Ref<Engine::GameObject> Buttons() const { return ScreenPart(ScreenState::Title, "Buttons"); }
    Engine::Ref<Engine::GameObject> Start() const { return ScreenPart(ScreenState::Title, "Buttons/Start"); }
    Engine::Ref<Engine::GameObject> Continue() const { return ScreenPart(ScreenState::Title, "Buttons/Continue"); }
    // A missing entry reads as 0, the same as a tutorial not yet seen, so the value turns to 1
    // only once the progress has been written.
    int TutorialProgress() { return Save().GetIntValue(TutorialManager::TutorialProgressKey, 0); }
    // Closes the tutorial once its opening has played.
    void CloseTutorial() {
        Step(10);
        // An ASSERT in a void helper returns from the helper only. The calling test carries on,
        // and its own check of the progress then reports the tutorial that was not closed.
        ASSERT_TRUE(TopDialogIs(Id::Tutorial));
        Click(Id::Tutorial, "Close");
        RunUntil([&] { return !manager->IsOpen(); });
        Step();
    }
    // A saved game: the flag, a solved mystery and a seen tutorial.
    void MakeSave() {
        // The tests call this before OpenTitle, so the save is already there when the title screen
        // appears with its Continue button.
        OrvantaGames::Core::UserSystem::Instance()->SetSaveData();
        // The score of 1 is the marker looked for later: it reads 0 after the save is discarded
        // and still 1 when it was kept.
        OrvantaGames::Core::GameScoreSystem::Instance()->SaveScore(System::SolvedMysteryFlagKey, 1);
        Save().SetIntValue(TutorialManager::TutorialProgressKey, 1);
    }
    // Every change request of the title screen from now on.
    void RecordRequests() {
        // Requests are recorded apart from the current screen, so a test can tell "nothing was
        // asked for" from "asked for but not carried out", and can count repeats. The subscription
        // is declared after the vector, so it is destroyed before the vector its callback writes
        // to.
        requestSubscription = Screen(ScreenState::Title).As<TitleScreen>()->ChangeScreenStateAsObservable().Subscribe(
            [this](const OrvantaGames::Core::ScreenBase::ChangeScreenInfo& info) { requests.push_back(info.ScreenState()); });
    }

    std::vector<int32_t> requests;
    Engine::Disposable requestSubscription;
};

TEST_F(GameWindowTest, TheProjectRegistersTheGameWindowWithItsTwoScreens) {
    auto setting = Engine::Resources::Load<OrvantaGames::Core::VirtualSceneSetting>("dat_virtual_scene_setting");
    ASSERT_TRUE(setting);
    // The size must be asserted before element 0 is read, as an empty list would make the next
    // line read past its end.
    ASSERT_EQ(setting->windowBasePrefabs.size(), 1u);
    ASSERT_TRUE(setting->windowBasePrefabs[0].As<GameWindow>());
    EXPECT_EQ(window->GetWindowState(), static_cast<int32_t>(Constants::WindowState::Game));
    ASSERT_TRUE(Screen(ScreenState::Title).As<TitleScreen>());
    ASSERT_TRUE(Screen(ScreenState::Game).As<GameScreen>());
    // Both screens exist from the start but are inactive until one is opened, which is why the
    // parts of the game screen can be looked up below without showing it.
    EXPECT_FALSE(Screen(ScreenState::Title)->gameObject()->ActiveSelf());
    EXPECT_FALSE(Screen(ScreenState::Game)->gameObject()->ActiveSelf());
    // Every reference of the game screen's bar is set: five slots, both arrows, the grid.
    auto bar = Screen(ScreenState::Game).As<GameScreen>()->Inventory();
    ASSERT_TRUE(bar);
    // Slot0 and Slot4 are the two ends of the five-slot row. The part name is streamed into the
    // failure, since all the parts share one expectation.
    for (const char* part : {"Inventory/Left", "Inventory/Right", "Inventory/Grid/Slot0", "Inventory/Grid/Slot4"}) {
        EXPECT_TRUE(ScreenPart(ScreenState::Game, part)) << part;
    }
}

TEST_F(GameWindowTest, FirstLaunchStartsWithoutAskingThenShowsTheFirstTutorialOnce) {
    // Created before the title opens so that exceptions from the whole run are collected. The last
    // line of the test expects none.
    Testing::RecordingExceptionSink sink;
    OpenTitle();
    EXPECT_EQ(Current(), static_cast<int32_t>(ScreenState::Title));
    EXPECT_TRUE(titleCamera->gameObject()->ActiveSelf());
    // The buttons wait for the end of the title animation.
    EXPECT_FALSE(Buttons()->ActiveSelf());
    // Twenty frames without the animation's end message show that time alone does not reveal the
    // buttons.
    Step(20);
    EXPECT_FALSE(Buttons()->ActiveSelf());
    FinishTitleAnimation();
    EXPECT_TRUE(Buttons()->ActiveSelf());
    EXPECT_FALSE(Continue()->ActiveSelf());

    Press(Start());
    // The wait needs both conditions, because the checks below count the open dialogs as well as
    // naming the current screen.
    RunUntil([&] { return Current() == static_cast<int32_t>(ScreenState::Game) && manager->IsOpen(); });
    EXPECT_EQ(Current(), static_cast<int32_t>(ScreenState::Game));
    // No history means the title is not kept as a screen to go back to.
    EXPECT_EQ(window->ScreenHistoryCount(), 0u);
    EXPECT_FALSE(Screen(ScreenState::Title)->gameObject()->ActiveSelf());
    EXPECT_FALSE(titleCamera->gameObject()->ActiveSelf());
    EXPECT_TRUE(HasSaveData());
    // Still 0 while the tutorial is open: it is closing it, not opening it, that marks it as seen.
    EXPECT_EQ(TutorialProgress(), 0);
    EXPECT_EQ(manager->DialogStack().size(), 1u);  // the tutorial, no question first
    CloseTutorial();
    EXPECT_EQ(TutorialProgress(), 1);
    EXPECT_TRUE(sink.Messages().empty());
}

// The answer to the question of a new game over a saved one: a button or the back key.
class GameWindowAnswerTest : public GameWindowTest, public ::testing::WithParamInterface<const char*> {};

// All three answers share the path up to the question and split after it. "Yes" must end in the
// game with the score back at 0, while "No" and the back key must both leave the title screen, its
// camera and the save as they were.
TEST_P(GameWindowAnswerTest, WithASaveNewGameAsksAndOnlyYesDiscardsTheSave) {
    const std::string answer = GetParam();
    MakeSave();
    OpenTitle();
    FinishTitleAnimation();
    EXPECT_TRUE(Continue()->ActiveSelf());
    Press(Start());
    Step(10);
    ASSERT_TRUE(TopDialogIs(Id::Text));
    EXPECT_EQ(Part(Id::Text, "Label")->GetComponent<Engine::UI::RichTextLabel>()->GetText(), TitleScreen::DiscardSaveDataText);
    if (answer == "back") {
        Back();
    } else {
        Click(Id::Text, answer);
    }
    // Waits for the question to leave the top, not for all dialogs to close: after "Yes" the
    // tutorial opens and would keep the manager open.
    RunUntil([&] { return !TopDialogIs(Id::Text); });
    Step(10);
    if (answer == "Yes") {
        EXPECT_EQ(Current(), static_cast<int32_t>(ScreenState::Game));
        EXPECT_EQ(Score(System::SolvedMysteryFlagKey), 0);
        EXPECT_TRUE(HasSaveData());  // marked again on reaching the game screen
        EXPECT_TRUE(TopDialogIs(Id::Tutorial));  // the reset made the tutorial unseen
        CloseTutorial();
        EXPECT_EQ(TutorialProgress(), 1);
    } else {
        EXPECT_EQ(Current(), static_cast<int32_t>(ScreenState::Title));
        EXPECT_EQ(Score(System::SolvedMysteryFlagKey), 1);
        EXPECT_TRUE(HasSaveData());
        EXPECT_FALSE(manager->IsOpen());
        EXPECT_TRUE(titleCamera->gameObject()->ActiveSelf());
    }
}

// "Yes" and "No" double as the names of the dialog parts to click, so they must match those parts
// exactly. "back" is no part and takes the branch that sends the back key.
INSTANTIATE_TEST_SUITE_P(Answers, GameWindowAnswerTest, ::testing::Values("Yes", "No", "back"));

TEST_F(GameWindowTest, ANewGameWhoseQuestionCannotBeAskedIsRefused) {
    MakeSave();
    OpenTitle();
    FinishTitleAnimation();
    // The text dialog is gone: its opening gives no result at all.
    Engine::Destroy(manager->RegisteredDialog(static_cast<int32_t>(Id::Text))->Root());
    // A frame is stepped after the destruction, and the registration must then read as empty, or
    // the test would go on with a dialog that can still open.
    Step();
    ASSERT_FALSE(manager->RegisteredDialog(static_cast<int32_t>(Id::Text)));
    RecordRequests();
    Press(Start());
    Step(10);
    // With no answer available the save wins: no screen change is even requested and the score
    // stays 1.
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Current(), static_cast<int32_t>(ScreenState::Title));
    EXPECT_EQ(Score(System::SolvedMysteryFlagKey), 1);
}

TEST_F(GameWindowTest, ContinueShowsTheInterstitialThenTheGameOnTheFirstTapOnly) {
    MakeSave();
    OpenTitle();
    FinishTitleAnimation();
    RecordRequests();
    Press(Continue());
    // The second press comes before the game screen is reached. The request list must hold one
    // entry, so a press during a running change adds nothing.
    Press(Continue());
    RunUntil([&] { return Current() == static_cast<int32_t>(ScreenState::Game); });
    Step(5);
    EXPECT_EQ(requests, (std::vector<int32_t>{static_cast<int32_t>(ScreenState::Game)}));
    EXPECT_EQ(Current(), static_cast<int32_t>(ScreenState::Game));
    EXPECT_EQ(Score(System::SolvedMysteryFlagKey), 1);  // the saved progress is kept
    EXPECT_FALSE(manager->IsOpen());  // the tutorial was seen already
    EXPECT_FALSE(titleCamera->gameObject()->ActiveSelf());
}

TEST_F(GameWindowTest, EveryFinishTitleAnimationMessagePlaysTheButtonsAgain) {
    OpenTitle();
    auto animator = Buttons()->GetComponent<OrvantaGames::Core::Tween::TweenAnimator>();
    FinishTitleAnimation();
    EXPECT_TRUE(animator->IsPlaying());
    // The first play has to run out here. Otherwise an animator found playing at the end could be
    // left over from the first message.
    RunUntil([&] { return !animator->IsPlaying(); });
    EXPECT_FALSE(animator->IsPlaying());
    // Another trigger type goes through the same message system and must not start the buttons,
    // which shows that the listener looks at the type and not just at the arrival of a message.
    OrvantaGames::Core::GlobalMessageSystem::Instance()->Notify(
        std::make_shared<System::EventTriggerNotification>(Constants::EventTriggerType::FinishArrowShot));
    EXPECT_FALSE(animator->IsPlaying());
    FinishTitleAnimation();
    EXPECT_TRUE(animator->IsPlaying());
}

}  // namespace
