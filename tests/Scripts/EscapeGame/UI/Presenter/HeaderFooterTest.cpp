/*
 * Tests the strips at the top and bottom of the game window: which camera buttons each cut offers,
 * how the strips slide away for an event and return, which mystery the hint button proposes and
 * where the strips stand. Each test opens the title and enters the game by its Start button, and
 * most then close the tutorial so that the buttons can be used. The small cut graph is given to
 * the game system before any screen opens. Movement is checked through the system's current cut
 * and the buttons visible afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/EscapeGame/UI/Dialog/HintConfirmDialog.h"
#include "Scripts/EscapeGame/UI/Presenter/BrimwaldFooterPresenter.h"
#include "Scripts/EscapeGame/UI/Presenter/BrimwaldHeaderPresenter.h"
#include "tests/Scripts/EscapeGame/UI/GameWindowFixture.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Animator = OrvantaGames::Core::Tween::TweenAnimator;

// The game window on the game screen of a new game, over this cut graph: DungeonStart has a
// right neighbour and two forward cuts, BatMirror a left one, VioletGhost none, and
// TreasureAndRedGhost (reached forward) no settings at all.
class HeaderFooterTest : public Testing::GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        // The numbers are cuts: 1 is DungeonStart, 2 BatMirror, 3 VioletGhost and 4
        // TreasureAndRedGhost. Cut 4 is named as a forward target but has no entry of its own,
        // which gives the footer test its cut without settings.
        auto cutGraph = Testing::MakeRecord<CameraCutSettingData>(R"({"relatedCameraDataList": [
            {"targetCutType": 1, "rightCutType": 2, "forwardCutTypeList": [3, 4]},
            {"targetCutType": 2, "leftCutType": 1},
            {"targetCutType": 3}]})");
        // The local reference ends with SetUp, so the record is handed to the fixture's data to
        // keep it alive for the test.
        data->Keep(*cutGraph);
        Testing::DesignerFields::SetRef(*system, "_cameraCutSettingData", *cutGraph);
    }

    // Hides the base fixture's StartGame: here the game is started through the title screen, as a
    // player would do it.
    void StartGame() {
        OpenTitle();
        EnterGame();
    }
    // From the open title: a new game, its first tutorial closed.
    void EnterGame() {
        FinishTitleAnimation();
        Press(ScreenPart(ScreenState::Title, "Buttons/Start"));
        // The game screen can become current while input is still blocked by the change of
        // screens, so both conditions are awaited before anything is clicked.
        RunUntil([&] { return Current() == static_cast<int32_t>(ScreenState::Game) && !Blocked(); });
        ASSERT_EQ(Current(), static_cast<int32_t>(ScreenState::Game));
        // A new game shows the first tutorial; it is closed first.
        Step(10);
        Click(OrvantaGames::Brimwald::Constants::DialogType::Tutorial, "Close");
        RunUntil([&] { return !manager->IsOpen(); });
        Step(10);
    }
    // The camera buttons shown, as "L", "B" and "R"; each holder must agree with its button.
    std::string Footer() const {
        std::string shown;
        // Letters are added in this fixed order, so left and right together would read "LR", and
        // an empty string means that no camera button is shown.
        for (auto [name, letter] : {std::pair{"Left", "L"}, std::pair{"Back", "B"}, std::pair{"Right", "R"}}) {
            auto root = WindowPart(std::string("Footer/") + name + "Root");
            auto button = WindowPart(std::string("Footer/") + name + "Root/" + name);
            // Compared separately from the letter, so a holder and a button that disagree are
            // reported even when the button ends up hidden.
            EXPECT_EQ(root->ActiveSelf(), button->ActiveSelf()) << name;
            if (button->ActiveInHierarchy()) shown += letter;
        }
        return shown;
    }
    // Goes straight to the game system, because forward moves have no button in the footer.
    void Move(Cut cut) {
        ASSERT_TRUE(system->ChangeCamera(cut, OrvantaGames::Brimwald::Constants::ChangeCameraCutType::Forward));
        Step(5);
    }
    void Tap(const char* footerButton) {
        Press(WindowPart(std::string("Footer/") + footerButton + "Root/" + footerButton));
        Step(5);
    }
    Engine::Ref<Animator> HeaderSlide() const { return WindowPart("Header")->GetComponent<Animator>(); }
    Engine::Ref<Animator> FooterSlide() const { return WindowPart("Footer")->GetComponent<Animator>(); }

    // The mystery the hint confirmation was opened for (none when it is not open), then
    // every dialog is closed with the back key.
    std::optional<Constants::MysteryType> HintAsked() {
        // The parameter is read while the dialog is still open, before CloseAll. An empty optional
        // means that no confirmation opened, which is different from one opened for
        // MysteryType::None; the hint test relies on that difference.
        Step(10);
        std::optional<Constants::MysteryType> asked;
        if (TopDialogIs(Constants::DialogType::HintConfirm)) {
            asked = Registered<HintConfirmDialog>(Constants::DialogType::HintConfirm)->DialogParameter()->TargetMysteryType();
        }
        CloseAll();
        return asked;
    }
    void CloseAll() {
        // The limit of five presses makes a dialog that ignores the back key fail the assertion
        // below instead of looping forever.
        for (int i = 0; i < 5 && manager->IsOpen(); ++i) {
            Back();
            Step(10);
        }
        ASSERT_FALSE(manager->IsOpen());
    }
};

TEST_F(HeaderFooterTest, TheFooterShowsTheMovesOfEachCutAndItsButtonsMoveTheCamera) {
    StartGame();
    struct Step_ {
        const char* action;  // a footer button, or "forward N" through the game system
        Cut cut;
        const char* shown;
    };
    // The rows form one walk, each starting from the cut where the row before ended. DungeonStart
    // has two forward cuts yet shows only "R", and the cuts reached by a forward move show "B",
    // which leads back to DungeonStart.
    const Step_ steps[] = {
        {"", Cut::DungeonStart, "R"},
        {"Right", Cut::BatMirror, "L"},
        {"Left", Cut::DungeonStart, "R"},
        {"forward 3", Cut::VioletGhost, "B"},
        {"Back", Cut::DungeonStart, "R"},
        {"forward 4", Cut::TreasureAndRedGhost, "B"},  // no settings: back only
        {"Back", Cut::DungeonStart, "R"},
    };
    for (const auto& s : steps) {
        const std::string action = s.action;
        SCOPED_TRACE(action);
        // Searching backwards from position 0 makes this a test for the prefix. The prefix has
        // eight characters, so "forward 3" leaves "3" for stoi. The empty first action does
        // nothing and checks the starting cut.
        if (action.rfind("forward ", 0) == 0) {
            Move(static_cast<Cut>(std::stoi(action.substr(8))));
        } else if (!action.empty()) {
            Tap(s.action);
        }
        EXPECT_EQ(CurrentCut(), s.cut);
        EXPECT_EQ(Footer(), s.shown);
    }
}

TEST_F(HeaderFooterTest, HeaderAndFooterSlideOutDuringAnEventAndBackFromWhereTheyStood) {
    StartGame();
    for (const auto& slide : {HeaderSlide(), FooterSlide()}) {
        EXPECT_FALSE(slide->IsReverse());
        EXPECT_FLOAT_EQ(slide->CurrentRate(), 1.0f);
    }
    auto event = std::make_unique<System::ChangeGameStatusScope>(Status::Event);
    // Two frames are enough to start the slide but not to finish it, so the checks below catch
    // both strips on their way.
    Step(2);
    std::vector<float> stood;
    for (const auto& slide : {HeaderSlide(), FooterSlide()}) {
        EXPECT_TRUE(slide->IsPlaying());
        EXPECT_TRUE(slide->IsReverse());
        EXPECT_LT(slide->CurrentRate(), 1.0f);
        EXPECT_GT(slide->CurrentRate(), 0.0f);
        // Stored header first and footer second; the loop after the event reads them back in that
        // order through `k`.
        stood.push_back(slide->CurrentRate());
    }
    event->Dispose();
    int k = 0;
    for (const auto& slide : {HeaderSlide(), FooterSlide()}) {
        EXPECT_FALSE(slide->IsReverse());
        // The rate counts in the play direction: the same place, no jump.
        EXPECT_NEAR(slide->CurrentRate(), 1.0f - stood[k++], 1e-5f);
    }
    Step(10);
    for (const auto& slide : {HeaderSlide(), FooterSlide()}) EXPECT_FLOAT_EQ(slide->CurrentRate(), 1.0f);
}

TEST_F(HeaderFooterTest, TheHintButtonOffersTheNextUnsolvedMysteryAndNothingDuringAnEvent) {
    StartGame();
    auto hint = WindowPart("Header/Hint");
    EXPECT_TRUE(hint->ActiveSelf());
    std::vector<std::optional<Constants::MysteryType>> asked;
    {
        // The inner block ends the event status before the next press, so that press is made
        // during normal play.
        System::ChangeGameStatusScope event(Status::Event);
        Press(hint);
        asked.push_back(HintAsked());
    }
    Press(hint);
    asked.push_back(HintAsked());
    Solve(System::ProgressionOrder()[0]);
    Press(hint);
    asked.push_back(HintAsked());
    for (auto mystery : System::ProgressionOrder()) {
        // The first mystery was solved above and is skipped, so none is solved twice.
        if (!system->IsSolvedMystery(mystery)) Solve(mystery);
    }
    Press(hint);
    asked.push_back(HintAsked());
    // In order: nothing opens during the event, a new game offers the first mystery, solving it
    // moves the offer to the second, and with all of them solved the confirmation still opens, but
    // for None.
    EXPECT_EQ(asked, (std::vector<std::optional<Constants::MysteryType>>{
                         std::nullopt, System::ProgressionOrder()[0], System::ProgressionOrder()[1],
                         Constants::MysteryType::None}));
}

TEST_F(HeaderFooterTest, TheConfigButtonOpensTheConfigAndTheTitleHidesBothButtons) {
    OpenTitle();
    EXPECT_FALSE(WindowPart("Header/Hint")->ActiveSelf());
    EXPECT_FALSE(WindowPart("Header/Config")->ActiveSelf());
    EnterGame();
    EXPECT_TRUE(WindowPart("Header/Hint")->ActiveSelf());
    EXPECT_TRUE(WindowPart("Header/Config")->ActiveSelf());
    Press(WindowPart("Header/Config"));
    Step(10);
    EXPECT_TRUE(TopDialogIs(Constants::DialogType::Config));
    CloseAll();

    // Back on the title: the buttons go and their clicks are no longer bound.
    WindowPart("Header")->GetComponent<BrimwaldHeaderPresenter>()->SetScreenState(static_cast<int32_t>(ScreenState::Title));
    EXPECT_FALSE(WindowPart("Header/Hint")->ActiveSelf());
    EXPECT_FALSE(WindowPart("Header/Config")->ActiveSelf());
    WindowPart("Header/Config")->GetComponent<OrvantaGames::Core::OrvantaButton>()->SimulateClick();
    Step(10);
    EXPECT_FALSE(manager->IsOpen());
}

TEST_F(HeaderFooterTest, TheStripsWaitOutOfViewOnTheTitleAndSlideToTheWindowsEdgesInTheGame) {
    // Top and bottom edges in world units.
    auto edges = [](const Engine::Ref<Engine::GameObject>& object) {
        auto corners = object->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
        // `first` is the top edge and `second` the bottom one, so the checks below read as "bottom
        // of the header at or above the top of the window" and the reverse for the footer.
        return std::pair{corners[2].y, corners[0].y};
    };
    OpenTitle();
    const auto [top, bottom] = edges(window->gameObject());
    EXPECT_GE(edges(WindowPart("Header")).second, top);
    EXPECT_LE(edges(WindowPart("Footer")).first, bottom);

    // EnterGame is not used here: only positions are read, so the tutorial does not have to be
    // closed.
    FinishTitleAnimation();
    Press(ScreenPart(ScreenState::Title, "Buttons/Start"));
    RunUntil([&] { return Current() == static_cast<int32_t>(ScreenState::Game) && !Blocked(); });
    Step(10);
    EXPECT_NEAR(edges(WindowPart("Header")).first, top, 0.01f);
    // Only the inner edges of the panels are compared, the ones facing the middle of the window;
    // how far they reach outwards is left open.
    EXPECT_NEAR(edges(WindowPart("Header/Panel")).second, edges(WindowPart("Header")).second, 0.01f);
    EXPECT_NEAR(edges(WindowPart("Footer")).second, bottom, 0.01f);
    EXPECT_NEAR(edges(WindowPart("Footer/Panel")).first, edges(WindowPart("Footer")).first, 0.01f);
    // The inventory bar stands on the footer.
    EXPECT_GE(edges(ScreenPart(ScreenState::Game, "Inventory")).second, edges(WindowPart("Footer")).first - 0.01f);
    // The top of the bar must also lie more than 200 units below the window's top, which a bar
    // stretched over the whole screen would fail.
    EXPECT_LT(edges(ScreenPart(ScreenState::Game, "Inventory")).first, top - 200.0f);
}

}  // namespace
