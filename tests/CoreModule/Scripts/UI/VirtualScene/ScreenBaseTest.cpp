#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/CoreModule/Scripts/UI/VirtualScene/VirtualSceneFixture.h"

namespace VirtualSceneTesting {
namespace {

using Engine::CancellationToken;
using Engine::Task;
using OrvantaGames::Core::ScreenBase;
using OrvantaGames::Core::ScreenRestoreParameter;
using OrvantaGames::Core::ScreenSetupParameter;
using OrvantaGames::Core::WindowSetupParameter;
using Strings = std::vector<std::string>;

class ScreenBaseTest : public VirtualSceneTest {
protected:
    Engine::Ref<RecordingScreen> MakeScreen(ScreenSpec plan) {
        auto prototype = Engine::Resources::Load<RecordingScreen>(WriteScreen(plan));
        EXPECT_TRUE(prototype);
        return Engine::Instantiate(prototype, root->transform());
    }
};

TEST_F(ScreenBaseTest, EachOperationRunsItsHooksInOrderAndLeavesTheObjectAsShown) {
    struct Case {
        const char* name;
        std::function<Task<>(RecordingScreen&, CancellationToken)> run;
        Strings hooks;
        bool activeAfter;
    };
    const Case cases[] = {
        {"setup", [](RecordingScreen& s, CancellationToken t) { return s.SetupAsync(t); }, {"11:Setup"}, false},
        {"open", [](RecordingScreen& s, CancellationToken t) { return s.OpenAsync(t, nullptr); },
         {"11:BeforeOpen", "11:Bind", "11:Open", "11:EndOpen"}, true},
        {"back", [](RecordingScreen& s, CancellationToken t) { return s.BackInAsync(t, nullptr); },
         {"11:BeforeBack", "11:Bind", "11:Back", "11:EndBack"}, true},
        {"hide", [](RecordingScreen& s, CancellationToken t) { return s.HideAsync(t); },
         {"11:BeforeHide", "11:Hide", "11:EndHide"}, false},
        {"close", [](RecordingScreen& s, CancellationToken t) { return s.CloseAsync(t); },
         {"11:BeforeClose", "11:Close", "11:AfterClose"}, false},
        {"suspend", [](RecordingScreen& s, CancellationToken t) { return s.SuspendAsync(t); }, {"11:Suspend"}, true},
        {"resume", [](RecordingScreen& s, CancellationToken t) { return s.ResumeAsync(t); }, {"11:Resume"}, true},
    };
    Start();
    auto screen = MakeScreen({11});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every operation but the set-up starts on a shown screen.
        screen->Owner().SetActive(std::string(c.name) != "setup");
        TakeLog();
        Task<> done = c.run(*screen, CancellationToken());
        EXPECT_TRUE(done.IsCompletedSuccessfully());
        EXPECT_EQ(TakeLog(), c.hooks);
        EXPECT_EQ(screen->Owner().ActiveSelf(), c.activeAfter);
    }
}

TEST_F(ScreenBaseTest, ACancelledTokenFailsEveryOperationButSetupBeforeAnyChange) {
    Start();
    auto screen = MakeScreen({11});
    screen->Owner().SetActive(false);
    const CancellationToken cancelled = CancellationToken::Canceled();
    const std::vector<Task<>> failed = {screen->OpenAsync(cancelled, ScreenSetupParameter::CreateIgnorePushHistory()),
                                        screen->BackInAsync(cancelled, nullptr), screen->HideAsync(cancelled),
                                        screen->CloseAsync(cancelled), screen->SuspendAsync(cancelled),
                                        screen->ResumeAsync(cancelled)};
    for (const auto& t : failed) EXPECT_TRUE(t.IsCanceled());
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(screen->Owner().ActiveSelf());
    EXPECT_EQ(screen->SetupParameter(), nullptr);
    // Set-up leaves the token to its hook, whose default gives a cancelled task.
    EXPECT_TRUE(screen->SetupAsync(cancelled).IsCanceled());
    EXPECT_EQ(TakeLog(), Strings{"11:Setup"});
}

TEST_F(ScreenBaseTest, OpenKeepsTheParameterAndANullOneCountsAsTheDefault) {
    Start();
    auto screen = MakeScreen({11});
    EXPECT_TRUE(screen->OpenAsync(CancellationToken(), ScreenSetupParameter::CreateIgnorePushHistory()).IsCompleted());
    EXPECT_EQ(screen->SetupParameter(), ScreenSetupParameter::CreateIgnorePushHistory());
    EXPECT_TRUE(screen->OpenAsync(CancellationToken(), nullptr).IsCompleted());
    EXPECT_EQ(screen->SetupParameter(), ScreenSetupParameter::CreateDefault());
    EXPECT_TRUE(screen->BackInAsync(CancellationToken(), nullptr).IsCompleted());
    EXPECT_EQ(screen->RestoreParameter(), ScreenRestoreParameter::CreateDefault());
}

TEST_F(ScreenBaseTest, AFailingHookStopsTheOperationAndAFailedHideLeavesTheScreenActive) {
    Start();
    auto screen = MakeScreen({11});
    Script::Current().failing.insert("11:Hide");
    Task<> hide = screen->HideAsync(CancellationToken());
    EXPECT_THROW(hide.GetResult(), Engine::InvalidOperationException);
    EXPECT_EQ(TakeLog(), (Strings{"11:BeforeHide", "11:Hide"}));
    EXPECT_TRUE(screen->Owner().ActiveSelf());
}

TEST_F(ScreenBaseTest, AnimationsAreClearedBeforeEveryShowingAndBindingsAtEveryBindHideAndClose) {
    Start();
    auto screen = MakeScreen({11});
    auto& log = Script::Current().log;
    auto mark = [&log](const char* what) { return Engine::Disposable::Create([&log, what] { log.push_back(what); }); };

    screen->AnimationDisposable().Add(mark("animation"));
    ASSERT_TRUE(screen->OpenAsync(CancellationToken(), nullptr).IsCompleted());
    screen->BindDisposable().Add(mark("binding"));
    ASSERT_TRUE(screen->BackInAsync(CancellationToken(), nullptr).IsCompleted());
    screen->BindDisposable().Add(mark("binding"));
    screen->AnimationDisposable().Add(mark("animation"));
    ASSERT_TRUE(screen->CloseAsync(CancellationToken()).IsCompleted());
    EXPECT_EQ(TakeLog(), (Strings{"animation", "11:BeforeOpen", "11:Bind", "11:Open", "11:EndOpen",  //
                                  "11:BeforeBack", "11:Bind", "binding", "11:Back", "11:EndBack",    //
                                  "binding", "animation", "11:BeforeClose", "11:Close", "11:AfterClose"}));
}

TEST_F(ScreenBaseTest, WithoutFadesTheTransitionHooksCompleteAtOnceWhateverTheToken) {
    Start();
    auto screen = MakeScreen({11});
    for (const auto& t : screen->BaseTransitionHooks(CancellationToken::Canceled())) EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_FALSE(sceneFader->IsFadeOut());
    EXPECT_FALSE(sceneFader->IsPlaying());
}

TEST_F(ScreenBaseTest, WithFadesAHideCoversTheSceneFaderAndTheNextOpenUncoversIt) {
    Start();
    auto screen = MakeScreen({11, true});
    Task<> hide = screen->HideAsync(CancellationToken());
    EXPECT_TRUE(sceneFader->IsFadeOut());
    EXPECT_EQ(sceneFader->GetColor(), Engine::Color(242.0f / 255.0f, 191.0f / 255.0f, 148.0f / 255.0f, 1.0f));
    EXPECT_FALSE(applicationFader->IsFadeOut());
    Step();
    // 0.125 s of 0.2 s along the in-out quadratic ease: 1 - 2 * 0.375^2.
    EXPECT_FLOAT_EQ(sceneFader->GetComponent<Engine::UI::Image>()->GetColor().a, 0.71875f);
    EXPECT_FALSE(hide.IsCompleted());
    EXPECT_TRUE(screen->Owner().ActiveSelf());
    Step(2);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_FALSE(screen->Owner().ActiveSelf());

    Task<> open = screen->OpenAsync(CancellationToken(), nullptr);
    EXPECT_FALSE(sceneFader->IsFadeOut());
    EXPECT_FALSE(open.IsCompleted());
    Step(3);
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_EQ(TakeLog().back(), "11:EndOpen");
}

TEST_F(ScreenBaseTest, RequestsReachSubscribersAndTheShortFormStaysInsideTheWindow) {
    Start();
    auto screen = MakeScreen({11});
    std::vector<ScreenBase::ChangeScreenInfo> seen;
    auto subscription = screen->ChangeScreenStateAsObservable().Subscribe(
        [&seen](const ScreenBase::ChangeScreenInfo& info) { seen.push_back(info); });
    screen->Request(ScreenBase::ChangeScreenInfo(12, ScreenSetupParameter::CreateIgnorePushHistory()));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].ScreenState(), 12);
    EXPECT_EQ(seen[0].WindowState(), -1);
    EXPECT_EQ(seen[0].WindowSetupParameter(), WindowSetupParameter::CreateDefault());
    EXPECT_EQ(seen[0].ScreenSetupParameter(), ScreenSetupParameter::CreateIgnorePushHistory());
    subscription.Dispose();
}

}  // namespace
}  // namespace VirtualSceneTesting
