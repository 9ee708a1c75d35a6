/*
 * Runs the ending scene frame by frame in a simulated engine and checks the order of what the
 * player sees: ending animation, clear dialog, review request, buttons, saved clear flag.
 * BootIconScene starts the services and must come before ChangeToEnding, which asks the running
 * scene manager for the change and keeps the new module in a member. The tests then advance frames
 * until a condition holds and read the state of scene objects found by name. What the game hands
 * to the platform is read back from the recorded calls of the review, share and URL services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/ReviewService.h"
#include "Engine/Services/ShareSheet.h"
#include "Engine/Time/Application.h"
#include "Scripts/Scene/EndingSceneModule.h"
#include "tests/Scripts/Scene/SceneContent.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using OrvantaGames::Brimwald::EndingSceneModule;
using OrvantaGames::Brimwald::IconCreateSceneModule;
using OrvantaGames::Core::SceneModule;
using ReviewCall = Engine::Services::ReviewService::CallKind;

// The project's scenes: the icon scene boots the services on its own, then the game changes
// to "ending" as clearing it does.
class EndingSceneModuleTest : public Testing::SceneContentTest {
protected:
    void BootIconScene() {
        Start();
        Engine::SceneManager::LoadSceneAsync("icon_create");
        // The module object appears some frames after the load is requested, so it is looked up
        // again only once a search has found it.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Engine::FindObjectOfType<IconCreateSceneModule>()); }, 10));
        icon = Engine::FindObjectOfType<IconCreateSceneModule>();
        // Finding the module is not enough: its start-up is still running then. The status Execute
        // marks the point from which the tests use the services.
        ASSERT_TRUE(RunUntil([&] { return icon->CurrentStatus() == SceneModule::Status::Execute; }));
    }
    void ChangeToEnding() {
        // This needs the SceneModuleManager that the icon scene's start-up creates, so
        // BootIconScene has to run first.
        OrvantaGames::Core::SceneModuleManager::Instance()->ChangeSceneModule("ending", true);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Engine::FindObjectOfType<EndingSceneModule>()); }, 600));
        ending = Engine::FindObjectOfType<EndingSceneModule>();
    }
    static OrvantaGames::Core::SaveManager& Save() { return *OrvantaGames::Core::SaveManager::Instance(); }
    static bool Blocked() { return OrvantaGames::Core::InputBlockManager::IsBlocked(); }
    static bool DialogOpen() { return OrvantaGames::Core::DialogManager::Instance()->IsOpen(); }
    static std::size_t ReviewRequests() { return Engine::Services::Review().CountOf(ReviewCall::RequestFlow); }
    Engine::Ref<OrvantaGames::Core::Tween::TweenAnimator> Animator(const char* name) const {
        return Named(name)->GetComponent<OrvantaGames::Core::Tween::TweenAnimator>();
    }
    float Alpha(const char* name) const { return Named(name)->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); }
    void Click(const char* name) { Named(name)->GetComponent<OrvantaGames::Core::OrvantaButton>()->SimulateClick(); }
    static void CloseClearDialog() {
        // Dialog 11 is registered during start-up, as the first test checks, so it can be found
        // here whether or not it is open.
        auto dialog = OrvantaGames::Core::DialogManager::Instance()->RegisteredDialog(11);
        ASSERT_TRUE(dialog);
        auto close = dialog->Root()->transform()->Find("Close");
        ASSERT_TRUE(close);
        close->GetComponent<OrvantaGames::Core::OrvantaButton>()->SimulateClick();
    }
    // Runs until the buttons' animation has ended and the buttons are bound.
    void RunToButtons() {
        // The start has to be seen before the end is awaited. Before the animation begins
        // IsPlaying is false too, so the second wait alone would return at once with the buttons
        // still hidden and unbound.
        ASSERT_TRUE(RunUntil([&] { return Animator("Buttons")->IsPlaying(); }, 600));
        ASSERT_TRUE(RunUntil([&] { return !Animator("Buttons")->IsPlaying(); }, 600));
        Step(2);
    }

    Engine::Ref<IconCreateSceneModule> icon;
    Engine::Ref<EndingSceneModule> ending;
};

TEST_F(EndingSceneModuleTest, TheIconSceneRunsTheWholeStartUpOnItsOwn) {
    // The sink exists before the boot so that a failure reported during start-up is recorded as
    // well.
    Testing::RecordingExceptionSink sink;
    BootIconScene();
    EXPECT_EQ(OrvantaGames::Core::SceneModuleManager::Instance()->CurrentSceneModule().Value(), icon);
    EXPECT_EQ(OrvantaGames::Core::EscapeKeyManager::Instance()->Count(), 1u);
    EXPECT_TRUE(OrvantaGames::Core::UserSystem::Exists());
    EXPECT_TRUE(OrvantaGames::Core::DialogManager::Instance()->RegisteredDialog(11));
    EXPECT_FALSE(Blocked());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(sink.failures.empty()) << sink.Messages().front();
}

TEST_F(EndingSceneModuleTest, AFirstClearPlaysTheEndingThenTheClearDialogThenTheReviewThenTheButtonsAndOnlyThenTheFlag) {
    Testing::RecordingExceptionSink sink;
    BootIconScene();
    ChangeToEnding();
    // The curtain image goes and the ending animation plays under the input block.
    ASSERT_TRUE(RunUntil([&] { return Animator("Ending")->IsPlaying(); }, 120));
    EXPECT_FALSE(Named("FadeImage")->ActiveSelf());
    // Block and dialog are checked on each frame of the animation, so a gap of a single frame in
    // the block fails the test.
    while (Animator("Ending")->IsPlaying()) {
        EXPECT_TRUE(Blocked());
        EXPECT_FALSE(DialogOpen());
        Step();
    }
    // The dialog has to follow the animation within 10 frames. The block is still allowed for the
    // dialog's own opening, which is why its release is awaited separately.
    ASSERT_TRUE(RunUntil([] { return DialogOpen(); }, 10));
    // Once the dialog's own opening is over taps are taken again.
    EXPECT_TRUE(RunUntil([] { return !Blocked(); }, 30));
    EXPECT_FLOAT_EQ(Alpha("Ending"), 1.0f);
    EXPECT_EQ(Music(), (std::vector<std::string>{"bgm_clear"}));
    // Nothing goes on while the dialog is open.
    Step(60);
    // After 60 idle frames neither the review nor the buttons have come, which shows that they
    // wait for the dialog to close and not for a timer.
    EXPECT_EQ(ReviewRequests(), 0u);
    EXPECT_FLOAT_EQ(Alpha("Buttons"), 0.0f);
    CloseClearDialog();
    ASSERT_TRUE(RunUntil([] { return ReviewRequests() == 1; }, 60));
    // The frame of the review request is the start of the measured pause. If it is 400, the
    // buttons may not start before frame 415.
    const int reviewed = Frame();
    ASSERT_TRUE(RunUntil([&] { return Animator("Buttons")->IsPlaying(); }, 120));
    // A pause of a quarter of a second (15 frames; the review flow takes a few of its own).
    EXPECT_GE(Frame() - reviewed, 15);
    while (Animator("Buttons")->IsPlaying()) {
        // The flag has to stay unset until the button animation is over, so an ending left
        // half-way still counts as a first clear next time.
        EXPECT_FALSE(OrvantaGames::Core::UserSystem::Instance()->IsClear());
        Step();
    }
    Step();
    EXPECT_TRUE(OrvantaGames::Core::UserSystem::Instance()->IsClear());
    // The flag is also checked in the save store, since the in-memory answer of UserSystem alone
    // would not show that it was written.
    EXPECT_EQ(Save().GetIntValue("ClearKey", 0), 1);
    EXPECT_FLOAT_EQ(Alpha("Buttons"), 1.0f);
    EXPECT_TRUE(sink.failures.empty()) << sink.Messages().front();
}

TEST_F(EndingSceneModuleTest, ALaterClearAsksForTheReviewRightAfterTheEndingWithoutTheDialog) {
    BootIconScene();
    // Setting the flag before the scene change turns this run into a later clear. The module takes
    // its path without the dialog from it.
    OrvantaGames::Core::UserSystem::Instance()->SetClearData();
    ChangeToEnding();
    ASSERT_TRUE(RunUntil([&] { return Animator("Ending")->IsPlaying(); }, 120));
    ASSERT_TRUE(RunUntil([&] { return !Animator("Ending")->IsPlaying(); }, 120));
    // The limit of 5 frames is the point here: no dialog and no long pause may lie between the end
    // of the animation and the request.
    ASSERT_TRUE(RunUntil([] { return ReviewRequests() == 1; }, 5));
    EXPECT_FALSE(DialogOpen());
    RunToButtons();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(EndingSceneModuleTest, ShareSendsTheClearTextOncePerTapAndTheStoreButtonOpensTheDeveloperPage) {
    BootIconScene();
    // With the clear flag set no dialog opens, so RunToButtons can reach the buttons without
    // anybody closing one.
    OrvantaGames::Core::UserSystem::Instance()->SetClearData();
    ChangeToEnding();
    // Before the buttons are bound a click does nothing.
    Click("ShareButton");
    Step(2);
    EXPECT_TRUE(Engine::Services::Share().Requests().empty());
    RunToButtons();
    for (int tap = 1; tap <= 2; ++tap) {
        Click("ShareButton");
        Step(3);
        // The count has to equal the number of taps so far, 1 and then 2. This catches a tap that
        // sends twice and a button that works only once, and it guards the back() below.
        ASSERT_EQ(Engine::Services::Share().Requests().size(), static_cast<std::size_t>(tap));
        const auto& request = Engine::Services::Share().Requests().back().request;
        EXPECT_EQ(request.text, std::optional<std::string>("「脱出ゲーム カルデミナ」をクリア！\n"));
        EXPECT_FALSE(request.subject);
        EXPECT_FALSE(request.url);
    }
    // URLs are counted from here, so one opened earlier in the run does not disturb the check for
    // exactly one more.
    const auto opened = Engine::Application::OpenedUrls().size();
    Click("NewGameButton");
    Step();
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), opened + 1);
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), EndingSceneModule::DeveloperPageUrl);
}

TEST_F(EndingSceneModuleTest, TheEndingOpenedWithoutTheStartUpFailsByNameAndReleasesNothingItDidNotTake) {
    // The services' host is started but the icon scene is not loaded, so the ending module awakes
    // without the sound service it asks for.
    Start();
    Testing::RecordingExceptionSink sink;
    Engine::SceneManager::LoadSceneAsync("ending");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Engine::FindObjectOfType<EndingSceneModule>()); }, 10));
    ending = Engine::FindObjectOfType<EndingSceneModule>();
    Step(5);
    EXPECT_TRUE(ending->AwakeFailure());
    EXPECT_EQ(ending->CurrentStatus(), SceneModule::Status::Invalid);
    // Exactly one report is allowed. A second failure, for example while the module gives up what
    // it holds, would raise the count.
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("needs the SoundSystem"), std::string::npos) << sink.Messages()[0];
}

}  // namespace
