/*
 * Drives one window and its screens through setup, open, suspend, resume, close and screen
 * changes, and compares the recorded hook calls with the expected order. A typical test makes a
 * window from a plan of ids, empties the log with TakeLog(), acts, and reads the log again, so
 * entries left unread would spill into the next comparison. Beside the log, the tests watch the
 * window's screen history and the shared stack of back key actions. Results are checked right
 * after a call returns, unless a gate holds a hook back. The last test checks the window's lower
 * offset instead of its hooks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/UI/SafeAreaRect.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Device/DeviceProfile.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/CoreModule/Scripts/UI/VirtualScene/VirtualSceneFixture.h"

namespace VirtualSceneTesting {
namespace {

using Engine::CancellationToken;
using Engine::Task;
using OrvantaGames::Core::ScreenBase;
using OrvantaGames::Core::ScreenSetupParameter;
using OrvantaGames::Core::WindowBase;
using OrvantaGames::Core::WindowSetupParameter;
using Strings = std::vector<std::string>;
using Info = ScreenBase::ChangeScreenInfo;

const auto IgnorePush = ScreenSetupParameter::CreateIgnorePushHistory();

class WindowBaseTest : public VirtualSceneTest {
protected:
    // Window 1 with screens 11 to 14, opened on 11.
    Engine::Ref<RecordingWindow> OpenWindow() {
        // The host has to run before a window can be made, so a test that uses this helper must
        // not call Start() itself.
        Start();
        auto window = MakeWindow({1, {{11}, {12}, {13}, {14}}});
        // EXPECT and not ASSERT, because the fatal macros of gtest return without a value and do
        // not compile in a function that returns one.
        EXPECT_TRUE(window->OpenAsync(CancellationToken(), nullptr, 11, nullptr).IsCompletedSuccessfully());
        // Drops the entries of setup and open, so the next TakeLog() holds what the test itself
        // caused.
        TakeLog();
        return window;
    }
    static Engine::Ref<RecordingScreen> Screen(const Engine::Ref<RecordingWindow>& window, int32_t id) {
        return window->FindScreen(id).As<RecordingScreen>();
    }
    // Gives 0 when the window has no current screen, so 0 must stay free as a screen id in these
    // plans.
    static int32_t Current(const Engine::Ref<RecordingWindow>& window) {
        return window->CurrentScreen() ? window->CurrentScreen()->ScreenState() : 0;
    }
    // Lets the current screen raise the request, so the window's own handling of requests is
    // tested, unlike a direct call of Change(). The window must have a current screen.
    static void Request(const Engine::Ref<RecordingWindow>& window, const Info& info) {
        window->CurrentScreen().As<RecordingScreen>()->Request(info);
    }
};

TEST_F(WindowBaseTest, SetupMakesTheScreensUnderTheScreenRootAndLeavesThemInactive) {
    Start();
    auto window = MakeWindow({1, {{12}, {11}}, true, true, true});
    // The screens are set up in the order of the plan, here 12 before 11, not sorted by id.
    EXPECT_EQ(TakeLog(), (Strings{"12:Setup", "11:Setup"}));
    auto screen = window->FindScreen(11);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->transform()->Parent()->Owner().Name(), "ScreenRoot");
    EXPECT_FALSE(screen->Owner().ActiveSelf());
    EXPECT_FALSE(window->FindScreen(13));
    EXPECT_FALSE(window->CurrentScreen());
}

// The third and fourth values of a plan switch the header and the footer on or off. The duplicate
// case leaves them at their defaults, so that the repeated id 31 is what fails.
TEST_F(WindowBaseTest, SetupFailsWithANamedErrorForAMissingPresenterOrATwiceUsedScreenId) {
    struct Case {
        const char* name;
        WindowSpec plan;
        const char* message;
    };
    const Case cases[] = {
        {"no header", {1, {{11}}, false, true}, "no header presenter (_headerPresenter)"},
        {"no footer", {2, {{21}}, true, false}, "no footer presenter (_footerPresenter)"},
        {"duplicate screen", {3, {{31}, {31}}}, "same key has already been added. Key: 31"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // MakeWindow() runs the setup as well, so here the template is instantiated by hand to get
        // hold of the failing task.
        auto window = Engine::Instantiate(Engine::Resources::Load<RecordingWindow>(WriteWindow(c.plan)), root->transform());
        Task<> setup = window->SetupAsync(CancellationToken());
        // This must be fatal: if the setup succeeded, GetResult() would not throw, the catch block
        // would be skipped and the message would go unchecked.
        ASSERT_TRUE(setup.IsFaulted());
        try {
            setup.GetResult();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Removes the half set up window at once, so that it does not stay under the root during
        // the next case.
        Engine::DestroyImmediate(window->gameObject());
    }
}

// The presenters hear of an opening or a resume before the window's own hooks run, and of a
// suspend or a close after them. Opening sends every notice to the header first and then to the
// footer.
TEST_F(WindowBaseTest, OpenSuspendResumeAndCloseRunTheirHooksAndTellHeaderThenFooter) {
    Start();
    auto window = MakeWindow({1, {{11}, {12}}});
    TakeLog();
    ASSERT_TRUE(window->OpenAsync(CancellationToken(), nullptr, 11, nullptr).IsCompletedSuccessfully());
    // The window binds before its screen is opened, and its AfterOpen comes last, once the screen
    // has reached EndOpen. Code in AfterOpen can therefore count on an open screen.
    EXPECT_EQ(TakeLog(), (Strings{"h1:WillOpen(1)", "f1:WillOpen(1)", "w1:BeforeOpen", "w1:Bind",
                                  "h1:ScreenStateChange(11)", "f1:ScreenStateChange(11)", "11:BeforeOpen", "11:Bind",
                                  "11:Open", "11:EndOpen", "w1:AfterOpen"}));
    EXPECT_TRUE(window->Owner().ActiveSelf());
    EXPECT_EQ(window->SetupParameter(), WindowSetupParameter::CreateDefault());

    ASSERT_TRUE(window->SuspendAsync(CancellationToken()).IsCompletedSuccessfully());
    EXPECT_EQ(TakeLog(), (Strings{"w1:BeforeSuspend", "w1:Suspend", "11:Suspend", "w1:AfterSuspend", "h1:DidSuspended(1)",
                                  "f1:DidSuspended(1)"}));
    EXPECT_FALSE(window->Owner().ActiveSelf());
    // Suspending switches off the window's object alone. The screen keeps its own active flag and
    // stays the current one, which is what lets the resume go on without opening it again.
    EXPECT_TRUE(Screen(window, 11)->Owner().ActiveSelf());
    EXPECT_EQ(Current(window), 11);

    // Screen id 0 means no particular screen: the window resumes on the one it was suspended on,
    // here 11.
    ASSERT_TRUE(window->ResumeAsync(CancellationToken(), nullptr, 0, nullptr).IsCompletedSuccessfully());
    // On a resume the header gets the screen id again, before the footer hears anything, and the
    // footer gets no ScreenStateChange. The screen is resumed but not bound anew, while the window
    // is.
    EXPECT_EQ(TakeLog(), (Strings{"h1:WillResume(1)", "h1:ScreenStateChange(11)", "f1:WillResume(1)", "w1:BeforeResume",
                                  "w1:Bind", "w1:Resume", "11:Resume", "w1:AfterResume"}));

    ASSERT_TRUE(window->CloseAsync(CancellationToken()).IsCompletedSuccessfully());
    // The screen runs through its whole close between the window's Close and AfterClose, so it is
    // already gone when AfterClose runs.
    EXPECT_EQ(TakeLog(), (Strings{"w1:BeforeClose", "w1:Close", "11:BeforeClose", "11:Close", "11:AfterClose",
                                  "w1:AfterClose", "h1:DidClosed(1)", "f1:DidClosed(1)"}));
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_FALSE(window->CurrentScreen());
    // Closing a window that is not open does nothing.
    ASSERT_TRUE(window->CloseAsync(CancellationToken()).IsCompletedSuccessfully());
    EXPECT_TRUE(TakeLog().empty());
}

// Resuming with another screen id is a resume followed by an ordinary screen change, with the
// screen parameter deciding whether the old screen enters the history.
TEST_F(WindowBaseTest, ResumeOnAnotherScreenChangesToItAfterResuming) {
    auto window = OpenWindow();
    ASSERT_TRUE(window->SuspendAsync(CancellationToken()).IsCompleted());
    TakeLog();
    ASSERT_TRUE(window->ResumeAsync(CancellationToken(), nullptr, 12, IgnorePush).IsCompletedSuccessfully());
    const Strings log = TakeLog();
    // Compares just the tail, since the entries of the resume and of leaving 11 come first. The
    // subtraction needs a log of at least six entries.
    EXPECT_EQ(Strings(log.end() - 6, log.end()),
              (Strings{"h1:ScreenStateChange(12)", "f1:ScreenStateChange(12)", "12:BeforeOpen", "12:Bind", "12:Open",
                       "12:EndOpen"}));
    EXPECT_EQ(Current(window), 12);
    EXPECT_EQ(window->ScreenHistoryCount(), 0u);
}

TEST_F(WindowBaseTest, ADefaultChangeHidesAndPushesWithOneBackActionThatReturns) {
    auto window = OpenWindow();
    std::vector<int32_t> willChange, didChange;
    // This stream carries the screen being left and the other one the screen arrived at. Going
    // from 11 to 12 and back therefore gives 11, 12 here and 12, 11 there.
    auto a = window->ScreenWillChangeSubjectAsObservable().Subscribe(
        [&](const Engine::Ref<ScreenBase>& s) { willChange.push_back(s ? s->ScreenState() : 0); });
    auto b = window->ScreenDidChangedAsObservable().Subscribe(
        [&](const Engine::Ref<ScreenBase>& s) { didChange.push_back(s ? s->ScreenState() : 0); });

    Request(window, Info(12, nullptr));
    // The old screen is hidden, not closed, because it goes into the history and will be shown
    // again.
    EXPECT_EQ(TakeLog(), (Strings{"11:BeforeHide", "11:Hide", "11:EndHide", "h1:ScreenStateChange(12)",
                                  "f1:ScreenStateChange(12)", "12:BeforeOpen", "12:Bind", "12:Open", "12:EndOpen"}));
    EXPECT_EQ(window->ScreenHistoryStates(), (std::vector<int32_t>{11}));
    EXPECT_EQ(EscapeCount(), 1u);
    EXPECT_FALSE(Screen(window, 11)->Owner().ActiveSelf());

    // The back key runs the action pushed by the change. Screen 11 comes back through BeforeBack,
    // Back and EndBack in place of the Open hooks, and its history entry and the action are both
    // used up.
    PressBack();
    EXPECT_EQ(TakeLog(), (Strings{"12:BeforeHide", "12:Hide", "12:EndHide", "h1:ScreenStateChange(11)",
                                  "f1:ScreenStateChange(11)", "11:BeforeBack", "11:Bind", "11:Back", "11:EndBack"}));
    EXPECT_EQ(Current(window), 11);
    EXPECT_EQ(window->ScreenHistoryCount(), 0u);
    EXPECT_EQ(EscapeCount(), 0u);
    EXPECT_EQ(willChange, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(didChange, (std::vector<int32_t>{12, 11}));
    // The handlers hold references to the local vectors, so the subscriptions end before the
    // vectors do.
    a.Dispose();
    b.Dispose();
}

TEST_F(WindowBaseTest, AnIgnorePushChangeClosesTheScreenAndTheBackKeyReachesTheActionBelow) {
    auto window = OpenWindow();
    int below = 0;
    // Pushed before the change, so a back action added by the window would lie above this one and
    // take the key press.
    escape->PushEscapeAction([&below] { ++below; });
    Request(window, Info(12, IgnorePush));
    // A screen that does not enter the history cannot be returned to, so it is closed where a
    // default change would hide it.
    EXPECT_EQ(TakeLog().front(), "11:BeforeClose");
    EXPECT_EQ(window->ScreenHistoryCount(), 0u);
    EXPECT_EQ(EscapeCount(), 1u);
    PressBack();
    EXPECT_EQ(below, 1);
    EXPECT_EQ(Current(window), 12);
}

TEST_F(WindowBaseTest, ANullParameterCountsAsTheDefaultOne) {
    auto window = OpenWindow();
    ASSERT_TRUE(window->Change(CancellationToken(), 12, nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(window->ScreenHistoryCount(), 1u);
    // CreateDefault() is called anew for the comparison, so the check relies on its calls giving
    // equal results.
    EXPECT_EQ(window->CurrentScreen()->SetupParameter(), ScreenSetupParameter::CreateDefault());
}

// A refresh hides the screen and opens it again. The header and footer get no ScreenStateChange,
// as the id stays the same, and the history does not grow.
TEST_F(WindowBaseTest, ARequestNamingTheCurrentScreenRefreshesItWithoutTellingThePresenters) {
    struct Case {
        const char* name;
        bool advertising;
        Strings expected;
    };
    const Case cases[] = {
        {"without an ad", false, {"11:BeforeHide", "11:Hide", "11:EndHide", "11:BeforeOpen", "11:Bind", "11:Open", "11:EndOpen"}},
        {"with an ad",
         true,
         {"11:BeforeHide", "11:Hide", "11:EndHide", "w1:ShowInterstitialAd", "11:BeforeOpen", "11:Bind", "11:Open",
          "11:EndOpen"}},
    };
    auto window = OpenWindow();
    // Both cases can share one window, because a refresh leaves it on screen 11 with an empty
    // history.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the flag set, the ad comes after the screen is fully hidden and before it is opened
        // again.
        Script::Current().showAdvertising = c.advertising;
        // The window named in the request does not matter when the screen is the current one.
        Request(window, Info(11, IgnorePush, 7, nullptr));
        EXPECT_EQ(TakeLog(), c.expected);
        EXPECT_EQ(window->CurrentScreen()->SetupParameter(), IgnorePush);
        EXPECT_EQ(window->ScreenHistoryCount(), 0u);
    }
    // The form without a parameter reuses the last one.
    ASSERT_TRUE(window->Refresh(CancellationToken()).IsCompletedSuccessfully());
    EXPECT_EQ(window->CurrentScreen()->SetupParameter(), IgnorePush);
}

TEST_F(WindowBaseTest, ARequestForTheThirdEntryClosesTheTwoAboveAndRemovesTheirBackActions) {
    auto window = OpenWindow();
    // Each default change pushes the screen it leaves, so after 12, 13 and 14 the history is 11,
    // 12, 13 with three back actions.
    for (int32_t id : {12, 13, 14}) Request(window, Info(id, nullptr));
    int below = 0;
    // This action ends up on top of the window's three. The window must take its own actions out
    // from beneath it, as simply popping the top would remove the wrong one.
    escape->PushEscapeAction([&below] { ++below; });
    EXPECT_EQ(window->ScreenHistoryStates(), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(EscapeCount(), 4u);
    TakeLog();

    Request(window, Info(11, nullptr));
    // The skipped entries are closed from the newest down, 13 and then 12, before the current
    // screen 14 is hidden. Screen 11 then returns with the Back hooks, since it was in the history
    // and not newly opened.
    EXPECT_EQ(TakeLog(), (Strings{"13:BeforeClose", "13:Close", "13:AfterClose", "12:BeforeClose", "12:Close",
                                  "12:AfterClose", "14:BeforeHide", "14:Hide", "14:EndHide", "h1:ScreenStateChange(11)",
                                  "f1:ScreenStateChange(11)", "11:BeforeBack", "11:Bind", "11:Back", "11:EndBack"}));
    EXPECT_EQ(Current(window), 11);
    EXPECT_EQ(window->ScreenHistoryCount(), 0u);
    // Only the action pushed from outside is left: the back key reaches it at once.
    EXPECT_EQ(EscapeCount(), 1u);
    PressBack();
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(TakeLog().empty());
}

// Screen 14 belongs to the window but was not visited, so there is no entry to return to. Back()
// then completes without an error, whereas a request for 14 would move forward to it.
TEST_F(WindowBaseTest, GoingBackToAScreenNotInTheHistoryDoesNothing) {
    auto window = OpenWindow();
    Request(window, Info(12, nullptr));
    Request(window, Info(13, nullptr));
    TakeLog();
    Task<> back = window->Back(CancellationToken(), 14);
    EXPECT_TRUE(back.IsCompletedSuccessfully());
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(window->ScreenHistoryStates(), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(Current(window), 13);
}

TEST_F(WindowBaseTest, RequestsNamingAnotherPositiveWindowAreForwardedAndTheRestStayInside) {
    auto window = OpenWindow();
    std::vector<WindowBase::ChangeWindowInfo> forwarded;
    auto subscription = window->ChangeWindowStateAsObservable().Subscribe(
        [&forwarded](const WindowBase::ChangeWindowInfo& info) { forwarded.push_back(info); });
    // Window 2 is not this window, so the request is passed on with both parameters and this
    // window stays on 11. Whoever listens to the stream has to carry it out.
    Request(window, Info(21, IgnorePush, 2, WindowSetupParameter::CreateIgnorePushHistory()));
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0].TargetScreenState(), 21);
    EXPECT_EQ(forwarded[0].WindowState(), 2);
    EXPECT_EQ(forwarded[0].ScreenSetupParameter(), IgnorePush);
    EXPECT_EQ(forwarded[0].WindowSetupParameter(), WindowSetupParameter::CreateIgnorePushHistory());
    EXPECT_EQ(Current(window), 11);

    int32_t expected = 11;
    // The ids -1 and 0 name no window and 1 is this window itself. The wanted screen goes up from
    // 12 to 14, so that every pass has a visible change to check.
    for (int32_t windowState : {-1, 0, 1}) {
        SCOPED_TRACE(windowState);
        ++expected;
        Request(window, Info(expected, nullptr, windowState, nullptr));
        EXPECT_EQ(Current(window), expected);
    }
    EXPECT_EQ(forwarded.size(), 1u);
    // A screen id the window does not have is ignored.
    TakeLog();
    Request(window, Info(99, nullptr));
    EXPECT_EQ(Current(window), 14);
    EXPECT_TRUE(TakeLog().empty());
    subscription.Dispose();
}

// Guards against a resume that adds a second handler for requests beside the first. A request
// handled twice would show up as an extra history entry, back action or opening.
TEST_F(WindowBaseTest, AfterSuspendAndResumeALaterRequestIsHandledOnce) {
    auto window = OpenWindow();
    ASSERT_TRUE(window->SuspendAsync(CancellationToken()).IsCompleted());
    ASSERT_TRUE(window->ResumeAsync(CancellationToken(), nullptr, 0, nullptr).IsCompleted());
    TakeLog();
    Request(window, Info(12, nullptr));
    EXPECT_EQ(window->ScreenHistoryCount(), 1u);
    EXPECT_EQ(EscapeCount(), 1u);
    const Strings log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "12:Open"), 1);
}

TEST_F(WindowBaseTest, TheHeaderDropsItsScreenBindingsOnSuspendAndCloseAndKeepsTheScreenId) {
    auto window = OpenWindow();
    auto header = window->GetComponentInChildren<RecordingHeader>(true);
    ASSERT_TRUE(header);
    // The returned counter stands at 0 while the binding lives and goes to 1 when the header drops
    // it.
    int* first = header->AddBinding();
    ASSERT_TRUE(window->SuspendAsync(CancellationToken()).IsCompleted());
    EXPECT_EQ(*first, 1);
    // Added while the window is suspended, so this binding has to survive the resume and go with
    // the close.
    int* second = header->AddBinding();
    ASSERT_TRUE(window->ResumeAsync(CancellationToken(), nullptr, 0, nullptr).IsCompleted());
    EXPECT_EQ(*second, 0);
    ASSERT_TRUE(window->CloseAsync(CancellationToken()).IsCompleted());
    EXPECT_EQ(*second, 1);
    EXPECT_EQ(header->GetCurrentScreenState(), 11);
    auto footer = window->GetComponentInChildren<RecordingFooter>(true);
    EXPECT_EQ(footer->GetCurrentScreenState(), 11);
}

// The gate holds the change inside the hide of screen 11, so the input block can be seen while the
// operation is still running. Failing the gate then shows that the block is released on the error
// path too.
TEST_F(WindowBaseTest, EveryOperationTakesAnInputBlockAndReleasesItOnFailure) {
    auto window = OpenWindow();
    Engine::TaskCompletionSource<> gate;
    Script::Current().gates.emplace("11:Hide", gate);
    Task<> change = window->Change(CancellationToken(), 12);
    EXPECT_TRUE(OrvantaGames::Core::InputBlockManager::IsBlocked());
    gate.TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("hide failed")));
    EXPECT_THROW(change.GetResult(), Engine::InvalidOperationException);
    EXPECT_FALSE(OrvantaGames::Core::InputBlockManager::IsBlocked());
    // A token cancelled beforehand gives a cancelled task, not a faulted one.
    EXPECT_TRUE(window->OpenAsync(CancellationToken::Canceled(), nullptr, 11, nullptr).IsCanceled());
}

// The bottom edge keeps clear of the banner and the bottom safe area.
class WindowAnchorTest : public VirtualSceneTest {};

// The expected values follow from a canvas scale of 0.5 and a resolution rate of 0.8. Without a
// bottom safe area a banner of 150 gives 150 * 0.8 / 0.5 = 240. With one, the rate is left out and
// the result is 150 / 0.5 = 300. Without a banner the offset is 0.
TEST_F(WindowAnchorTest, TheLowerOffsetFollowsTheBannerTheCanvasScaleAndTheSafeArea) {
    struct Case {
        const char* name;
        float safeAreaBottom;
        float banner;
        float expected;
    };
    const Case cases[] = {
        {"banner, no bottom safe area: scaled down", 0.0f, 150.0f, 240.0f},
        {"banner over a bottom safe area", 68.0f, 150.0f, 300.0f},
        {"no banner", 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the host of the previous case, so that its device, canvas and window do not affect
        // this one.
        host.reset();
        Write("dat_device_setting", R"({"type": "OrvantaGames.Core.DeviceSetting",
            "fields": {"width": 750, "height": 1334, "baseDpi": 400, "targetFps": 60}})");
        Write("DeviceSystem", R"({"objects": [{"id": 1, "name": "DeviceSystem", "components": [
            {"type": "OrvantaGames.Core.DeviceSystem", "id": 10, "fields": {"_deviceSetting": {"asset": "dat_device_setting"}}}]}]})");
        Start();
        Engine::DeviceProfile profile;
        // The safe area starts above the bottom inset and loses the same height, so its top edge
        // stays at 1920: with 68 it begins at 68 and is 1852 high.
        profile.safeArea = Engine::Rect(0, c.safeAreaBottom, 1080, 1920 - c.safeAreaBottom);
        Engine::Device::SetProfile(profile);
        auto device = Engine::Instantiate(Engine::Resources::Load<OrvantaGames::Core::DeviceSystem>("DeviceSystem"));
        ASSERT_TRUE(device->SetupAsync(CancellationToken()).IsCompleted());
        device->SetScreenResolutionRatio(0.8f);
        // The expected offsets are worked out with this rate, so a different value must stop the
        // test here.
        ASSERT_FLOAT_EQ(device->DownHeightResolutionRate(), 0.8f);

        auto canvas = Engine::GameObject::Create("canvas");
        auto scaler = canvas->AddComponent<Engine::UI::RectTransform>();
        scaler->SetLocalScale({0.5f, 0.5f, 1.0f});
        auto safeAreaObject = Engine::GameObject::Create("safeArea");
        safeAreaObject->AddComponent<Engine::UI::RectTransform>();
        auto safeArea = safeAreaObject->AddComponent<OrvantaGames::Core::SafeAreaRect>();
        auto ui = Engine::GameObject::Create("ui")->AddComponent<OrvantaGames::Core::UISystem>();
        // Fills the reference by its field name, as there is no prefab to supply it.
        Testing::DesignerFields::SetRef(*ui, "_canvasScalerTransform", *scaler);
        Testing::DesignerFields::SetRef(*ui, "_safeAreaRect", *safeArea);
        Step();

        auto window = MakeWindow({1, {{11}}});
        auto rect = window->GetComponent<Engine::UI::RectTransform>();
        // Kept to show that a banner change moves the lower edge and leaves the left one alone.
        const float x = rect->OffsetMin().x;
        device->OnBannerHeightChange(c.banner, c.banner);
        EXPECT_FLOAT_EQ(rect->OffsetMin().y, c.expected);
        EXPECT_FLOAT_EQ(rect->OffsetMin().x, x);
    }
}

}  // namespace
}  // namespace VirtualSceneTesting
