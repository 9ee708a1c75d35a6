/*
 * Runs a manager over several windows and checks how opening, going back, requests from screens
 * and closing change the current window, the window history and the back key stack. The manager
 * builds its windows from a setting record, so the record is written first and the setup needs a
 * Step() to finish. Windows keep screen histories of their own, apart from the manager's window
 * history, yet the back actions of both kinds share one stack, which is why many tests count it.
 * As in the window tests, TakeLog() empties the hook log between the steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Exception.h"
#include "tests/CoreModule/Scripts/UI/VirtualScene/VirtualSceneFixture.h"

namespace VirtualSceneTesting {
namespace {

using Engine::CancellationToken;
using Engine::Task;
using OrvantaGames::Core::ScreenBase;
using OrvantaGames::Core::ScreenSetupParameter;
using OrvantaGames::Core::WindowBase;
using OrvantaGames::Core::WindowManager;
using OrvantaGames::Core::WindowSetupParameter;
using Strings = std::vector<std::string>;
using Ids = std::vector<int32_t>;
using Info = ScreenBase::ChangeScreenInfo;

const auto IgnorePushScreen = ScreenSetupParameter::CreateIgnorePushHistory();
const auto IgnorePushWindow = WindowSetupParameter::CreateIgnorePushHistory();

class WindowManagerTest : public VirtualSceneTest {
protected:
    // Windows 1 to count, window w with screens w1 and w2 (11, 12, 21, 22...).
    Engine::Ref<WindowManager> SetUp(int32_t count, bool useInitializedFader = false) {
        std::vector<WindowSpec> windows;
        // For window 2 this gives the screens 21 and 22, so a screen id tells which window it
        // belongs to.
        for (int32_t w = 1; w <= count; ++w) windows.push_back({w, {{w * 10 + 1}, {w * 10 + 2}}});
        WriteSetting(windows, useInitializedFader);
        Start();
        auto manager = MakeManager();
        Task<> setup = manager->SetupAsync(CancellationToken());
        // The setup does not finish within the call that starts it. Without this step the task
        // would still be pending at the check below.
        Step();
        EXPECT_TRUE(setup.IsCompletedSuccessfully());
        TakeLog();
        return manager;
    }
    // Opens a window on its first screen, so window 2 opens on 21. Parameters left out are passed
    // as null.
    Task<> Open(const Engine::Ref<WindowManager>& manager, int32_t window,
                std::shared_ptr<WindowSetupParameter> windowParameter = nullptr,
                std::shared_ptr<ScreenSetupParameter> screenParameter = nullptr) {
        return manager->OpenWindowAsync(CancellationToken(), window, std::move(windowParameter), window * 10 + 1,
                                        std::move(screenParameter));
    }
    // Gives 0 when no window is open, so 0 must stay free as a window id.
    static int32_t Current(const Engine::Ref<WindowManager>& manager) {
        return manager->CurrentWindow() ? manager->CurrentWindow()->GetWindowState() : 0;
    }
    // Sends the request from the current screen through its window. One naming another window
    // reaches the manager that way, so a current window with a current screen is needed.
    static void Request(const Engine::Ref<WindowManager>& manager, const Info& info) {
        manager->CurrentWindow()->CurrentScreen().As<RecordingScreen>()->Request(info);
    }
    static bool Active(const Engine::Ref<WindowManager>& manager, int32_t window) {
        return manager->FindWindow(window)->Owner().ActiveSelf();
    }
    // Gives the message of the task's error, or an empty string if it has none. A search for a
    // text in the result therefore also fails when the task unexpectedly succeeded.
    static std::string What(const Task<>& task) {
        try {
            task.GetResult();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(WindowManagerTest, SetupCreatesEveryWindowSetsItUpAndLeavesItInactive) {
    auto manager = SetUp(2, true);
    EXPECT_EQ(manager->WindowCount(), 2u);
    EXPECT_FALSE(Active(manager, 1));
    EXPECT_FALSE(Active(manager, 2));
    EXPECT_FALSE(manager->FindWindow(1)->FindScreen(11)->Owner().ActiveSelf());
    auto canvas = manager->GetComponent<Engine::UI::Canvas>();
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), -300);
    EXPECT_TRUE(applicationFader->IsFadeOut());
    EXPECT_EQ(applicationFader->GetColor(), Engine::Color(0, 0, 1, 1));
    EXPECT_FALSE(manager->CurrentWindow());
    EXPECT_EQ(manager->GetWindowHistoryCount(), 0u);
}

// The gate stops the setup of screen 21, which belongs to the first window in the record. Window 1
// must be started regardless, so one slow window does not hold up the start of the others.
TEST_F(WindowManagerTest, SetupLoadsTheRecordAndSetsUpTheWindowsTogether) {
    // Windows are set up in the record's order, not by id.
    WriteSetting({{2, {{21}}}, {1, {{11}}}});
    Start();
    Engine::TaskCompletionSource<> gate;
    Script::Current().gates.emplace("21:Setup", gate);
    auto manager = MakeManager();
    Task<> setup = manager->SetupAsync(CancellationToken());
    EXPECT_FALSE(setup.IsCompleted());
    EXPECT_TRUE(TakeLog().empty());
    Step();
    // The first window's screen waits; the second is started all the same.
    EXPECT_EQ(TakeLog(), (Strings{"21:Setup", "11:Setup"}));
    EXPECT_FALSE(setup.IsCompleted());
    // Window 1 has no more work of its own but is still active: the windows are switched off once
    // all of them are set up.
    EXPECT_TRUE(Active(manager, 1));
    // Opening the gate finishes the rest of the setup at once, with no further Step().
    gate.TrySetResult();
    EXPECT_TRUE(setup.IsCompletedSuccessfully());
    EXPECT_FALSE(Active(manager, 1));
}

TEST_F(WindowManagerTest, WithoutTheRecordSetupSucceedsReportsItAndOpeningFailsByName) {
    Start();
    // Has to exist before the setup runs, or the report of the missing record would not be caught.
    Testing::RecordingExceptionSink sink;
    auto manager = MakeManager();
    Task<> setup = manager->SetupAsync(CancellationToken());
    Step();
    EXPECT_TRUE(setup.IsCompletedSuccessfully());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("\"dat_virtual_scene_setting\" is missing"), std::string::npos);
    Task<> open = Open(manager, 1);
    EXPECT_THROW(open.GetResult(), Engine::KeyNotFoundException);
}

TEST_F(WindowManagerTest, ADuplicateWindowIdFailsTheSetupAndKeepsTheWindowsMadeBefore) {
    // Writes the two window templates. The record is then replaced by one that lists the first
    // template twice.
    WriteSetting({{1, {{11}}}, {2, {{21}}}});
    // A second template that says it is window 1.
    Write("dat_virtual_scene_setting", R"({"type": "OrvantaGames.Core.VirtualSceneSetting", "fields": {"windowBasePrefabs": [
        {"asset": "Windows/w1"}, {"asset": "Windows/w2"}, {"asset": "Windows/w1"}]}})");
    Start();
    auto manager = MakeManager();
    Task<> setup = manager->SetupAsync(CancellationToken());
    Step();
    EXPECT_NE(What(setup).find("same key has already been added. Key: 1"), std::string::npos) << What(setup);
    // The third entry fails on the key 1, by which time windows 1 and 2 are already registered and
    // stay so.
    EXPECT_EQ(manager->WindowCount(), 2u);
}

// One ignore-push parameter is enough, be it for the window or for the screen. The window left is
// then closed, with no history entry and no back action, instead of being suspended.
TEST_F(WindowManagerTest, OpeningSuspendsAndPushesTheWindowOrClosesItWithEitherIgnorePushParameter) {
    struct Case {
        const char* name;
        std::shared_ptr<WindowSetupParameter> window;
        std::shared_ptr<ScreenSetupParameter> screen;
        bool pushed;
    };
    const Case cases[] = {
        {"defaults", WindowSetupParameter::CreateDefault(), ScreenSetupParameter::CreateDefault(), true},
        {"null parameters count as the defaults", nullptr, nullptr, true},
        {"ignore-push window parameter", IgnorePushWindow, nullptr, false},
        {"ignore-push screen parameter", nullptr, IgnorePushScreen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts over with a fresh host, so that no history or back action carries over from the
        // case before.
        host.reset();
        auto manager = SetUp(2);
        ASSERT_TRUE(Open(manager, 1).IsCompletedSuccessfully());
        TakeLog();
        ASSERT_TRUE(Open(manager, 2, c.window, c.screen).IsCompletedSuccessfully());
        const Strings log = TakeLog();
        // The first entry already tells the two ways of leaving apart.
        EXPECT_EQ(log.front(), c.pushed ? "w1:BeforeSuspend" : "w1:BeforeClose");
        EXPECT_EQ(manager->WindowHistoryStates(), c.pushed ? Ids{1} : Ids{});
        EXPECT_EQ(EscapeCount(), c.pushed ? 1u : 0u);
        EXPECT_EQ(Current(manager), 2);
        EXPECT_FALSE(Active(manager, 1));
        EXPECT_EQ(manager->CurrentActiveWindow().Value(), manager->FindWindow(2));
    }
}

TEST_F(WindowManagerTest, TheBackKeyClosesTheNewWindowAndResumesThePreviousOnItsScreen) {
    auto manager = SetUp(2);
    ASSERT_TRUE(Open(manager, 1).IsCompleted());
    // Moves window 1 to 12 without a screen history entry, so the one back action on the stack
    // later is that of the window change.
    Request(manager, Info(12, IgnorePushScreen));
    ASSERT_TRUE(Open(manager, 2).IsCompleted());
    TakeLog();
    PressBack();
    // The new window is closed completely, its presenters included, before the previous one begins
    // to resume. Window 1 comes back on 12, the screen it was left on, not on the one it was
    // opened with.
    EXPECT_EQ(TakeLog(), (Strings{"w2:BeforeClose", "w2:Close", "21:BeforeClose", "21:Close", "21:AfterClose",
                                  "w2:AfterClose", "h2:DidClosed(2)", "f2:DidClosed(2)", "h1:WillResume(1)",
                                  "h1:ScreenStateChange(12)", "f1:WillResume(1)", "w1:BeforeResume", "w1:Bind",
                                  "w1:Resume", "12:Resume", "w1:AfterResume"}));
    EXPECT_EQ(Current(manager), 1);
    EXPECT_EQ(manager->CurrentWindow()->CurrentScreen()->ScreenState(), 12);
    EXPECT_EQ(manager->GetWindowHistoryCount(), 0u);
    EXPECT_EQ(EscapeCount(), 0u);
    // The window back action with an empty history does nothing.
    manager->HistoryBack();
    EXPECT_TRUE(TakeLog().empty());
    // The resumed window follows its requests again, once.
    Request(manager, Info(11, IgnorePushScreen));
    EXPECT_EQ(manager->CurrentWindow()->CurrentScreen()->ScreenState(), 11);
}

TEST_F(WindowManagerTest, ARequestForTheWindowOfTheFourthEntryUnwindsFourEntriesAndTheirBackActions) {
    auto manager = SetUp(5);
    for (int32_t w = 1; w <= 5; ++w) ASSERT_TRUE(Open(manager, w).IsCompleted());
    // The current window has a screen history entry of its own, and someone else's action
    // lies on top of the stack.
    Request(manager, Info(52, nullptr));
    int below = 0;
    escape->PushEscapeAction([&below] { ++below; });
    EXPECT_EQ(manager->WindowHistoryStates(), (Ids{1, 2, 3, 4}));
    // Four actions come from the window changes, one from the change to screen 52 and one from
    // outside, which makes six.
    EXPECT_EQ(EscapeCount(), 6u);
    TakeLog();

    Request(manager, Info(11, nullptr, 1, nullptr));
    const Strings log = TakeLog();
    EXPECT_EQ(log.front(), "w5:BeforeClose");
    // The windows passed over were suspended when they were left, so they are dropped from the
    // history without running any window hook. The rfind() at position 0 tests for the prefix.
    for (const char* untouched : {"w2:", "w3:", "w4:"}) {
        EXPECT_TRUE(std::none_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(untouched, 0) == 0; }))
            << untouched;
    }
    EXPECT_EQ(Current(manager), 1);
    EXPECT_EQ(manager->CurrentWindow()->CurrentScreen()->ScreenState(), 11);
    EXPECT_EQ(manager->GetWindowHistoryCount(), 0u);
    for (int32_t w : {2, 3, 4, 5}) EXPECT_FALSE(Active(manager, w)) << w;
    // Only the other action is left, and the back key reaches it.
    EXPECT_EQ(EscapeCount(), 1u);
    PressBack();
    EXPECT_EQ(below, 1);
}

// Screen back actions belong on the stack while their window is the current one. Leaving window 1
// takes its screen action off and adds one for the window change, so the count is 1 before and
// after, for different actions.
TEST_F(WindowManagerTest, ARequestForAWindowNotInTheHistoryOpensItAndDropsTheScreenActionsOfTheOneLeft) {
    auto manager = SetUp(2);
    ASSERT_TRUE(Open(manager, 1).IsCompleted());
    Request(manager, Info(12, nullptr));
    EXPECT_EQ(EscapeCount(), 1u);
    Request(manager, Info(21, nullptr, 2, nullptr));
    EXPECT_EQ(Current(manager), 2);
    EXPECT_EQ(manager->WindowHistoryStates(), (Ids{1}));
    // Window 1 keeps its screen history, but only its window back action is on the stack.
    EXPECT_EQ(manager->FindWindow(1)->ScreenHistoryCount(), 1u);
    EXPECT_EQ(EscapeCount(), 1u);
    PressBack();
    EXPECT_EQ(Current(manager), 1);
    EXPECT_EQ(manager->CurrentWindow()->CurrentScreen()->ScreenState(), 12);
    // Resuming window 1 does not put its earlier screen action back on the stack.
    EXPECT_EQ(EscapeCount(), 0u);
}

// The id is looked up before anything is suspended or pushed, so a wrong id leaves the current
// window, the history and the stack as they were.
TEST_F(WindowManagerTest, OpeningAnUnregisteredWindowFailsByNameBeforeLeavingTheCurrentOne) {
    auto manager = SetUp(1);
    ASSERT_TRUE(Open(manager, 1).IsCompleted());
    TakeLog();
    Task<> open = manager->OpenWindowAsync(CancellationToken(), 9, nullptr, 91, nullptr);
    EXPECT_NE(What(open).find("The window 9 is not registered"), std::string::npos) << What(open);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Current(manager), 1);
    EXPECT_TRUE(Active(manager, 1));
    EXPECT_EQ(manager->GetWindowHistoryCount(), 0u);
    EXPECT_EQ(EscapeCount(), 0u);
    // The failed call must not leave the input blocked.
    EXPECT_FALSE(OrvantaGames::Core::InputBlockManager::IsBlocked());
}

TEST_F(WindowManagerTest, CloseEmptiesTheHistoryWithItsBackActionsAndLeavesNoCurrentWindow) {
    auto manager = SetUp(3);
    // Without a current window nothing happens.
    ASSERT_TRUE(manager->CloseAsync(CancellationToken()).IsCompletedSuccessfully());
    for (int32_t w = 1; w <= 3; ++w) ASSERT_TRUE(Open(manager, w).IsCompleted());
    Request(manager, Info(32, nullptr));
    // Two actions stem from the window changes and one from the change to screen 32.
    EXPECT_EQ(EscapeCount(), 3u);
    TakeLog();
    ASSERT_TRUE(manager->CloseAsync(CancellationToken()).IsCompletedSuccessfully());
    EXPECT_EQ(TakeLog().front(), "w3:BeforeClose");
    EXPECT_EQ(manager->GetWindowHistoryCount(), 0u);
    EXPECT_EQ(EscapeCount(), 0u);
    EXPECT_FALSE(manager->CurrentWindow());
    // The observable value has to be cleared along with the current window, or its followers would
    // hold on to a closed one.
    EXPECT_FALSE(manager->CurrentActiveWindow().Value());
    // A later open has nothing to leave.
    ASSERT_TRUE(Open(manager, 2).IsCompleted());
    EXPECT_EQ(manager->GetWindowHistoryCount(), 0u);
}

// Window 3 is registered but was not opened, so there is no entry to go back to. The call
// completes without an error, whereas a request from a screen for such a window opens it.
TEST_F(WindowManagerTest, GoingBackToAPositiveWindowIdNotInTheHistoryDoesNothing) {
    auto manager = SetUp(3);
    ASSERT_TRUE(Open(manager, 1).IsCompleted());
    ASSERT_TRUE(Open(manager, 2).IsCompleted());
    TakeLog();
    Task<> back = manager->BackWindowAsync(CancellationToken(), WindowBase::ChangeWindowInfo(31, nullptr, 3, nullptr));
    EXPECT_TRUE(back.IsCompletedSuccessfully());
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Current(manager), 2);
    EXPECT_EQ(manager->WindowHistoryStates(), (Ids{1}));
    EXPECT_EQ(EscapeCount(), 1u);
}

// The token is cancelled before the calls, so each one must return a cancelled task without
// running a hook or touching the history. The two open windows make a change possible, so an
// operation that ignored the token would be noticed.
TEST_F(WindowManagerTest, ACancelledTokenFailsEachOperationBeforeAnyChange) {
    auto manager = SetUp(2);
    ASSERT_TRUE(Open(manager, 1).IsCompleted());
    ASSERT_TRUE(Open(manager, 2).IsCompleted());
    TakeLog();
    const auto cancelled = CancellationToken::Canceled();
    EXPECT_TRUE(manager->OpenWindowAsync(cancelled, 1, nullptr, 11, nullptr).IsCanceled());
    EXPECT_TRUE(manager->BackWindowAsync(cancelled, {}).IsCanceled());
    EXPECT_TRUE(manager->CloseAsync(cancelled).IsCanceled());
    EXPECT_TRUE(manager->SetupAsync(cancelled).IsCanceled());
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Current(manager), 2);
    EXPECT_EQ(manager->GetWindowHistoryCount(), 1u);
}

}  // namespace
}  // namespace VirtualSceneTesting
