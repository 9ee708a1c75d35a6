#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/ScreenFX/UIFxManager.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Scene/GameSceneModule.h"
#include "tests/Scripts/Scene/SceneContent.h"
#include "tests/Support/RecordingSinks.h"

namespace Testing {

// The screens of the test window: each logs its opening and closing with what the music and
// the application curtain were doing then, and can fail its opening on request.
class GameSceneScreen final : public OrvantaGames::Core::ScreenBase {
    ENGINE_TYPE_NAME("Testing.GameSceneScreen")

public:
    static void DescribeFields(Engine::FieldTable<GameSceneScreen>& t) { t.Inherit<OrvantaGames::Core::ScreenBase>(); }
    void Request(int32_t screen) {
        RequestChangeScreenChange(ChangeScreenInfo(screen, OrvantaGames::Core::ScreenSetupParameter::CreateIgnorePushHistory()));
    }
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static bool& FailOpen() {
        static bool fail = false;
        return fail;
    }

protected:
    Engine::Task<> OnOpenAsync(Engine::CancellationToken token) override {
        Log().push_back("open " + std::to_string(ScreenState()) + " music " + std::to_string(SceneContentTest::Music().size()) +
                        " covered " + std::to_string(OrvantaGames::Core::FadeManager::Application()->IsFadeOut()));
        if (FailOpen()) throw Engine::InvalidOperationException("the title screen cannot open");
        return ScreenBase::OnOpenAsync(token);
    }
    Engine::Task<> OnCloseAsync(Engine::CancellationToken token) override {
        Log().push_back("close " + std::to_string(ScreenState()) + " music " + std::to_string(SceneContentTest::Music().size()));
        return ScreenBase::OnCloseAsync(token);
    }
};

}  // namespace Testing

ENGINE_REGISTER_TYPE(Testing::GameSceneScreen)

namespace {

using OrvantaGames::Brimwald::GameSceneModule;
using OrvantaGames::Core::SceneModule;
using Testing::GameSceneScreen;
using Trigger = OrvantaGames::Brimwald::Constants::EventTriggerType;

// The test scene "game_module_test": the module with a 1.5 s title animation, its loading
// indicator, skip button and tap-block image, one UI effect (id 2) and banner 0, and the
// render-setting and stage managers; the test window 0 with screens 0 (title) and 1.
class GameSceneModuleTest : public Testing::SceneContentTest {
protected:
    GameSceneModuleTest() {
        GameSceneScreen::Log().clear();
        GameSceneScreen::FailOpen() = false;
    }
    ~GameSceneModuleTest() override { GameSceneScreen::FailOpen() = false; }

    // A save store on which a game was saved.
    void SaveAGame() {
        Start();
        services.Create("UserSystem");
        OrvantaGames::Core::UserSystem::Instance()->SetupAsync({}).GetResult();
        OrvantaGames::Core::UserSystem::Instance()->SetSaveData();
        services.Stop();
    }
    // Loads the test scene and runs until the services exist.
    void Boot() {
        Start();
        Engine::SceneManager::LoadSceneAsync("game_module_test");
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Engine::FindObjectOfType<GameSceneModule>()); }, 10));
        module = Engine::FindObjectOfType<GameSceneModule>();
        ASSERT_TRUE(RunUntil([] { return OrvantaGames::Core::GlobalMessageSystem::Exists(); }));
        RecordTriggers();
    }
    void BootToExecute() {
        Boot();
        ASSERT_TRUE(RunUntil([&] { return module->CurrentStatus() == SceneModule::Status::Execute; }));
    }
    Engine::Ref<OrvantaGames::Core::Tween::TweenAnimator> Title() const {
        return Named("Title")->GetComponent<OrvantaGames::Core::Tween::TweenAnimator>();
    }
    Engine::Ref<OrvantaGames::Core::OrvantaButton> Skip() const {
        return Named("SkipButton")->GetComponent<OrvantaGames::Core::OrvantaButton>();
    }
    // The alpha the title's timeline gives it (0 at its start, 1 at its end).
    float TitleAlpha() const { return Named("Title")->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); }
    static Engine::Ref<OrvantaGames::Core::WindowBase> Window() {
        return OrvantaGames::Core::WindowManager::Instance()->CurrentWindow();
    }
    static bool Blocked() { return OrvantaGames::Core::InputBlockManager::IsBlocked(); }
    int TriggerCount() const {
        int count = 0;
        for (const auto& t : triggers) count += t.type == Trigger::FinishTitleAnimation ? 1 : 0;
        return count;
    }

    Engine::Ref<GameSceneModule> module;
};

TEST_F(GameSceneModuleTest, WithoutASaveStartsUpOpensTheTitleAndPlaysTheTitleAnimationToItsEnd) {
    Testing::RecordingExceptionSink sink;
    Boot();
    // Until the services exist the tap-block image and the loading indicator are shown.
    EXPECT_TRUE(Named("TapBlock")->ActiveSelf());
    EXPECT_TRUE(Named("Loading")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return module->CurrentStatus() == SceneModule::Status::Execute; }));

    // The music started before the window opened, and the curtain was still closed then.
    ASSERT_FALSE(GameSceneScreen::Log().empty());
    EXPECT_EQ(GameSceneScreen::Log()[0], "open 0 music 1 covered 1");
    EXPECT_EQ(Music(), (std::vector<std::string>{"bgm_game"}));
    auto window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetWindowState(), 0);
    EXPECT_EQ(window->CurrentScreen()->ScreenState(), 0);
    EXPECT_EQ(OrvantaGames::Core::WindowManager::Instance()->GetWindowHistoryCount(), 0u);
    EXPECT_EQ(OrvantaGames::Core::EscapeKeyManager::Instance()->Count(), 1u);  // only the quit action
    EXPECT_TRUE(OrvantaGames::Core::UIFxManager::Instance()->Fx(2));
    EXPECT_TRUE(OrvantaGames::Core::ScreenInformationManager::Instance()->Information(0));
    EXPECT_EQ(OrvantaGames::Core::SceneModuleManager::Instance()->CurrentSceneModule().Value(), module);

    EXPECT_FALSE(Named("TapBlock")->ActiveSelf());
    EXPECT_FALSE(Named("Loading")->ActiveSelf());
    EXPECT_FALSE(Named("SkipButton")->ActiveSelf());
    EXPECT_EQ(module->HasSaveData(), std::optional<bool>(false));
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(OrvantaGames::Core::FadeManager::Application()->IsFadeOut());
    ASSERT_TRUE(Title()->IsPlaying());

    // Without a saved game nothing listens to the skip button: the animation plays on.
    Skip()->SimulateClick();
    Step();
    EXPECT_TRUE(Title()->IsPlaying());
    EXPECT_EQ(TriggerCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return !Title()->IsPlaying(); }, 200));
    Step(30);
    EXPECT_EQ(TriggerCount(), 1);
    EXPECT_FLOAT_EQ(TitleAlpha(), 1.0f);
    EXPECT_TRUE(Named("Title")->ActiveSelf());
    EXPECT_TRUE(sink.failures.empty()) << sink.Messages().front();
}

TEST_F(GameSceneModuleTest, TheCurtainOpensOverAFifthOfASecondOnceTheWindowIsOpen) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return !GameSceneScreen::Log().empty(); }));
    auto fader = OrvantaGames::Core::FadeManager::Application();
    ASSERT_TRUE(RunUntil([&] { return fader->IsPlaying(); }, 100));
    const int start = Frame();
    ASSERT_TRUE(RunUntil([&] { return !fader->IsPlaying(); }, 100));
    // 0.2 s at 60 frames a second.
    EXPECT_NEAR(Frame() - start, 12, 1);
    // The block lasts until the animation starts; the animation starts after the fade.
    EXPECT_FALSE(Title()->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return Title()->IsPlaying(); }, 10));
    EXPECT_FALSE(Blocked());
}

TEST_F(GameSceneModuleTest, WithASaveTheSkipButtonEndsTheAnimationAndTheEndIsAnnouncedOnce) {
    SaveAGame();
    BootToExecute();
    EXPECT_EQ(module->HasSaveData(), std::optional<bool>(true));
    ASSERT_TRUE(Title()->IsPlaying());
    EXPECT_TRUE(Named("SkipButton")->ActiveSelf());
    Step(10);
    EXPECT_LT(TitleAlpha(), 0.5f);
    Skip()->SimulateClick();
    Step();
    EXPECT_FALSE(Title()->IsPlaying());
    EXPECT_FLOAT_EQ(TitleAlpha(), 1.0f);
    EXPECT_FALSE(Named("SkipButton")->ActiveSelf());
    EXPECT_EQ(TriggerCount(), 1);
    // A later click cancels nothing and announces nothing again.
    Skip()->SimulateClick();
    Step(120);
    EXPECT_EQ(TriggerCount(), 1);
}

TEST_F(GameSceneModuleTest, AChangeToAScreenOtherThanTheTitleHidesTheTitleAnimationAndTheSkipButton) {
    SaveAGame();
    BootToExecute();
    auto title = Window()->CurrentScreen().As<GameSceneScreen>();
    ASSERT_TRUE(title);
    EXPECT_TRUE(Named("SkipButton")->ActiveSelf());
    title->Request(1);
    ASSERT_TRUE(RunUntil([] { return Window()->CurrentScreen() && Window()->CurrentScreen()->ScreenState() == 1; }, 100));
    EXPECT_FALSE(Named("Title")->ActiveSelf());
    EXPECT_FALSE(Named("SkipButton")->ActiveSelf());
    // Hidden in its start state.
    EXPECT_FLOAT_EQ(TitleAlpha(), 0.0f);
}

TEST_F(GameSceneModuleTest, LeavingTheSceneClosesTheWindowThenFadesTheMusicOutOverTwoSecondsThenEnds) {
    BootToExecute();
    GameSceneScreen::Log().clear();
    OrvantaGames::Core::SceneModuleManager::Instance()->ChangeSceneModule("empty", true);
    ASSERT_TRUE(RunUntil([] { return !GameSceneScreen::Log().empty(); }, 100));
    // The window closed while the music still played.
    EXPECT_EQ(GameSceneScreen::Log()[0], "close 0 music 1");
    const int closed = Frame();
    ASSERT_TRUE(RunUntil([&] { return !module || module->CurrentStatus() == SceneModule::Status::Invalid; }, 400));
    EXPECT_GE(Frame() - closed, 120);
    EXPECT_TRUE(Music().empty());
    EXPECT_FALSE(OrvantaGames::Core::WindowManager::Instance()->CurrentWindow());
}

TEST_F(GameSceneModuleTest, AFailedWindowOpenFailsTheStartUpAndReleasesTheBlock) {
    GameSceneScreen::FailOpen() = true;
    Testing::RecordingExceptionSink sink;
    Boot();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(module->AwakeFailure()); }));
    EXPECT_FALSE(Blocked());
    Step(5);
    EXPECT_EQ(module->CurrentStatus(), SceneModule::Status::Invalid);
    EXPECT_FALSE(module->IsAlreadyAwake());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("the title screen cannot open"), std::string::npos) << sink.Messages()[0];
    EXPECT_FALSE(Title()->IsPlaying());
}

TEST_F(GameSceneModuleTest, TheModulesSubscriptionsEndWithItAndItsDestructionEndsTheTitleAnimation) {
    SaveAGame();
    BootToExecute();
    auto title = Window()->CurrentScreen().As<GameSceneScreen>();
    Engine::Destroy(module->gameObject());
    Step(3);
    // The running animation was cut short: its end was announced, once.
    EXPECT_EQ(TriggerCount(), 1);
    EXPECT_FALSE(Title()->IsPlaying());
    // The window outlives the scene's module; its screen changes reach nobody now.
    ASSERT_TRUE(Named("Title")->ActiveSelf());
    title->Request(1);
    ASSERT_TRUE(RunUntil([] { return Window()->CurrentScreen() && Window()->CurrentScreen()->ScreenState() == 1; }, 100));
    EXPECT_TRUE(Named("Title")->ActiveSelf());
    EXPECT_EQ(TriggerCount(), 1);
}

}  // namespace
