#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/CancellationToken.h"
#include "tests/CoreModule/Scripts/UI/Dialog/DialogScene.h"

ENGINE_REGISTER_TYPE(Testing::TestDialog)

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using OrvantaGames::Core::DialogResultType;
using Testing::DialogLog;
using Testing::TestParameter;
using Testing::TestResult;
using Strings = std::vector<std::string>;

std::shared_ptr<TestParameter> Param(bool cancel, bool background = false, int item = 0) {
    return std::make_shared<TestParameter>(cancel, background, item);
}

class DialogManagerTest : public Testing::DialogScene {};

TEST_F(DialogManagerTest, SetupRegistersEveryTemplateHiddenUnderTheRoot) {
    SetUpDialogs();
    for (int id : {1, 2, 3}) {
        auto dialog = Dialog(id);
        ASSERT_TRUE(dialog) << id;
        EXPECT_FALSE(dialog->gameObject()->ActiveSelf());
        EXPECT_EQ(dialog->transform()->Parent(), root->transform());
        EXPECT_FALSE(dialog->EnableCancel());  // no opening yet
        EXPECT_FALSE(dialog->DisplayBgImage());
    }
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), static_cast<int32_t>(OrvantaGames::Core::CanvasOrder::Dialog));
    EXPECT_FALSE(CanvasShown());
    EXPECT_FALSE(BackgroundShown());
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_TRUE(manager->EnableCancel());

    auto none = Open(42, Param(true, true));
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_EQ(none.GetResult(), nullptr);
    EXPECT_FALSE(CanvasShown());
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(keys->Count(), 0u);
    EXPECT_TRUE(manager->SetupAsync(CancellationToken::Canceled()).IsCanceled());
}

TEST_F(DialogManagerTest, OpeningOverAnotherSuspendsItAndResumesItBeforeReturning) {
    SetUpDialogs();
    Strings opened;
    std::vector<DialogResultType> closed;
    auto openSub = manager->OpenDialogAsObservable().Subscribe([&](const auto&) { opened.push_back(Stack().back()); });
    auto closeSub = manager->CloseDialogAsObservable().Subscribe([&](const auto& r) {
        closed.push_back(r->DialogResultType());
        DialogLog().push_back("closed");
    });

    auto a = Open(1, Param(true, true));
    EXPECT_TRUE(CanvasShown());
    Step(3);
    EXPECT_EQ(DialogLog(), (Strings{"A:OnSetupAsync", "A:OnWillOpenAsync", "A:OpenInternalAsync", "A:OnDidOpenedAsync"}));
    DialogLog().clear();

    auto b = Open(2, Param(false));
    EXPECT_EQ(Stack(), (Strings{"A"}));  // A's suspension takes a frame
    Step(1);
    EXPECT_FALSE(Dialog(1)->gameObject()->ActiveSelf());
    EXPECT_EQ(Stack(), (Strings{"A", "B"}));
    EXPECT_FALSE(manager->EnableCancel());
    Step(4);
    Dialog(2)->SetResult(std::make_shared<TestResult>(DialogResultType::Ok, 7));
    Step(1);
    EXPECT_FALSE(b.IsCompleted());  // B's close animation and A's resume take frames
    Run(b);
    ASSERT_TRUE(b.IsCompletedSuccessfully());
    EXPECT_EQ(b.GetResult()->item, 7);
    EXPECT_EQ(DialogLog(), (Strings{"A:OnWillSuspendAsync", "A:SuspendInternalAsync", "A:OnDidSuspendAsync",
                                    "B:OnSetupAsync", "B:OnWillOpenAsync", "B:OpenInternalAsync", "B:OnDidOpenedAsync",
                                    "B:OnActionAsync", "B:OnWillCloseAsync", "B:CloseInternalAsync", "B:OnDidClosedAsync",
                                    "closed", "A:OnWillResumeAsync", "A:ResumeInternalAsync", "A:OnDidResumeAsync"}));
    EXPECT_TRUE(Dialog(1)->gameObject()->ActiveSelf());
    EXPECT_FALSE(Dialog(2)->gameObject()->ActiveSelf());
    EXPECT_EQ(Stack(), (Strings{"A"}));
    EXPECT_TRUE(manager->EnableCancel());

    Dialog(1)->SetResult(std::make_shared<TestResult>(DialogResultType::Yes, 1));
    EXPECT_TRUE(manager->IsOpen());  // until the close animation has ended
    Run(a);
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_FALSE(CanvasShown());
    EXPECT_FALSE(BackgroundShown());
    EXPECT_EQ(opened, (Strings{"A", "B"}));
    EXPECT_EQ(closed, (std::vector<DialogResultType>{DialogResultType::Ok, DialogResultType::Yes}));
    EXPECT_EQ(keys->Count(), 0u);
}

TEST_F(DialogManagerTest, BackgroundImageFollowsTheDialogsOnTheStack) {
    SetUpDialogs();
    auto a = Open(1, Param(false, true));
    EXPECT_TRUE(BackgroundShown());
    auto b = Open(2, Param(false, false));
    Step(4);
    EXPECT_TRUE(BackgroundShown());
    Dialog(2)->SetResult(std::make_shared<TestResult>(DialogResultType::Ok, 0));
    Run(b);
    EXPECT_TRUE(BackgroundShown());  // A still asks for it
    Dialog(1)->SetResult(std::make_shared<TestResult>(DialogResultType::Ok, 0));
    Run(a);
    EXPECT_FALSE(BackgroundShown());
    auto c = Open(3, Param(false, false));
    Step(1);
    EXPECT_TRUE(CanvasShown());
    EXPECT_FALSE(BackgroundShown());
    Dialog(3)->SetResult(std::make_shared<TestResult>(DialogResultType::Ok, 0));
    Run(c);
    EXPECT_FALSE(CanvasShown());
}

// How an opening ends for each way the user can close it, with cancel enabled or not.
struct RaceCase {
    const char* action;
    bool enableCancel;
    bool ends;
    DialogResultType result;
};

class DialogRaceTest : public Testing::DialogScene, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(DialogRaceTest, EndsWithTheOutcomeOfTheAction) {
    const RaceCase& c = GetParam();
    SetUpDialogs();
    keys->PushEscapeAction([] { DialogLog().push_back("window back"); });
    auto a = Open(1, Param(c.enableCancel, true));
    Step(3);
    EXPECT_EQ(keys->Count(), c.enableCancel ? 2u : 1u);
    const std::string action = c.action;
    if (action == "close button") Dialog(1)->Close()->SimulateClick();
    else if (action == "cancel button") Dialog(1)->CancelBtn()->SimulateClick();
    else if (action == "background tap") backgroundButton->SimulateClick();
    else if (action == "cancel by id") manager->CancelDialog(1);
    else Back();
    Run(a, 20);
    ASSERT_EQ(a.IsCompleted(), c.ends);
    if (c.ends) {
        EXPECT_EQ(a.GetResult()->DialogResultType(), c.result);
        EXPECT_EQ(keys->Count(), 1u);  // only the window's action is left
        EXPECT_EQ(DialogLog().back(), "A:OnDidClosedAsync");
    } else {
        EXPECT_EQ(Stack(), (Strings{"A"}));
        EXPECT_EQ(keys->Count(), 1u);
    }
    EXPECT_EQ(std::count(DialogLog().begin(), DialogLog().end(), "window back"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, DialogRaceTest,
    ::testing::Values(RaceCase{"close button", true, true, DialogResultType::Close},
                      RaceCase{"close button", false, true, DialogResultType::Close},
                      RaceCase{"back key", true, true, DialogResultType::Cancel},
                      RaceCase{"back key", false, false, DialogResultType::Cancel},
                      RaceCase{"cancel button", true, true, DialogResultType::Cancel},
                      RaceCase{"cancel button", false, false, DialogResultType::Cancel},
                      RaceCase{"background tap", true, true, DialogResultType::Cancel},
                      RaceCase{"background tap", false, false, DialogResultType::Cancel},
                      RaceCase{"cancel by id", true, true, DialogResultType::Cancel},
                      RaceCase{"cancel by id", false, false, DialogResultType::Cancel}),
    [](const auto& info) {
        std::string name = std::string(info.param.action) + (info.param.enableCancel ? "_cancellable" : "_locked");
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST_F(DialogManagerTest, CancelButtonRunsTheDialogsOwnActionNotTheTopOne) {
    SetUpDialogs();
    auto a = Open(1, Param(true));
    Step(3);
    keys->PushEscapeAction([] { DialogLog().push_back("pushed later"); });
    Dialog(1)->CancelBtn()->SimulateClick();
    Run(a, 20);
    ASSERT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_EQ(a.GetResult()->DialogResultType(), DialogResultType::Cancel);
    EXPECT_EQ(keys->Count(), 1u);
    EXPECT_EQ(std::count(DialogLog().begin(), DialogLog().end(), "pushed later"), 0);
}

TEST_F(DialogManagerTest, AResultRemovesExactlyTheOpeningsOwnBackActionEachTime) {
    SetUpDialogs();
    keys->PushEscapeAction([] {});
    auto first = Open(1, Param(true));
    Step(3);
    Back();
    Run(first);
    EXPECT_EQ(first.GetResult()->DialogResultType(), DialogResultType::Cancel);
    EXPECT_EQ(keys->Count(), 1u);
    auto second = Open(1, Param(true));
    Step(3);
    keys->PushEscapeAction([] {});  // something above the dialog's action
    Dialog(1)->Close()->SimulateClick();
    Run(second);
    EXPECT_EQ(second.GetResult()->DialogResultType(), DialogResultType::Close);
    EXPECT_EQ(keys->Count(), 2u);
}

TEST_F(DialogManagerTest, ClosingALowerDialogLeavesTheTopDialogAndItsActionAlone) {
    SetUpDialogs();
    auto a = Open(1, Param(true));
    Step(3);
    auto b = Open(2, Param(true));
    Step(6);
    Dialog(1)->SetResult(std::make_shared<TestResult>(DialogResultType::Ok, 1));  // A waits while suspended
    Run(a);
    ASSERT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_EQ(Stack(), (Strings{"B"}));
    EXPECT_TRUE(Dialog(2)->gameObject()->ActiveSelf());
    EXPECT_EQ(keys->Count(), 1u);
    EXPECT_TRUE(CanvasShown());
    Back();
    Run(b);
    ASSERT_TRUE(b.IsCompletedSuccessfully());
    EXPECT_EQ(b.GetResult()->DialogResultType(), DialogResultType::Cancel);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(keys->Count(), 0u);
}

TEST_F(DialogManagerTest, CancelledTokenClosesTheDialogRemovesItsActionAndResumesTheOneBelow) {
    SetUpDialogs();
    std::vector<bool> closedWithResult;
    auto sub = manager->CloseDialogAsObservable().Subscribe([&](const auto& r) { closedWithResult.push_back(r != nullptr); });
    keys->PushEscapeAction([] { DialogLog().push_back("quit"); });
    auto a = Open(1, Param(true));
    Step(3);
    CancellationTokenSource source;
    auto b = Open(2, Param(true), source.Token());
    Step(6);
    DialogLog().clear();
    source.Cancel();
    EXPECT_TRUE(b.IsCanceled());
    EXPECT_TRUE(manager->IsOpen());  // B's close animation is still to play
    Step(6);
    EXPECT_EQ(DialogLog(), (Strings{"B:OnWillCloseAsync", "B:CloseInternalAsync", "B:OnDidClosedAsync",
                                    "A:OnWillResumeAsync", "A:ResumeInternalAsync", "A:OnDidResumeAsync"}));
    EXPECT_EQ(Stack(), (Strings{"A"}));
    EXPECT_TRUE(Dialog(1)->gameObject()->ActiveSelf());
    EXPECT_EQ(closedWithResult, (std::vector<bool>{false}));
    EXPECT_EQ(keys->Count(), 2u);  // the quit action and A's

    Back();  // reaches A, not a stale action of B
    Run(a);
    EXPECT_EQ(a.GetResult()->DialogResultType(), DialogResultType::Cancel);
    EXPECT_EQ(std::count(DialogLog().begin(), DialogLog().end(), "quit"), 0);
    EXPECT_FALSE(manager->IsOpen());

    CancellationTokenSource later;
    auto c = Open(3, Param(true), later.Token());
    Step(2);
    Dialog(3)->SetResult(std::make_shared<TestResult>(DialogResultType::Ok, 3));
    Run(c);
    later.Cancel();  // after a normal close: nothing happens
    Step(2);
    EXPECT_TRUE(c.IsCompletedSuccessfully());
    EXPECT_EQ(closedWithResult, (std::vector<bool>{false, true, true}));
}

TEST_F(DialogManagerTest, AFailingHookTakesTheOpeningOffTheStack) {
    SetUpDialogs();
    auto a = Open(1, Param(true, true));
    Step(3);
    Testing::FailingHook() = "B:OnDidOpenedAsync";
    auto b = Open(2, Param(true, false));
    Run(b);
    ASSERT_TRUE(b.IsFaulted());
    EXPECT_THROW(b.GetResult(), Engine::InvalidOperationException);
    Step(3);
    EXPECT_EQ(Stack(), (Strings{"A"}));
    EXPECT_FALSE(Dialog(2)->gameObject()->ActiveSelf());
    EXPECT_TRUE(Dialog(1)->gameObject()->ActiveSelf());  // resumed
    EXPECT_EQ(keys->Count(), 1u);
    EXPECT_TRUE(BackgroundShown());

    Testing::FailingHook() = "A:OnWillCloseAsync";
    Dialog(1)->SetResult(std::make_shared<TestResult>(DialogResultType::Ok, 0));
    Run(a);
    EXPECT_THROW(a.GetResult(), Engine::InvalidOperationException);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_FALSE(BackgroundShown());
    EXPECT_FALSE(CanvasShown());
    EXPECT_EQ(keys->Count(), 0u);
}

TEST_F(DialogManagerTest, ReopeningAnOpenDialogRenewsItWhereItStands) {
    SetUpDialogs();
    auto first = Open(1, Param(false, false, 1));
    Step(3);
    auto b = Open(2, Param(true));
    Step(6);
    EXPECT_EQ(keys->Count(), 1u);

    // A, suspended under B, is asked for again with another item and cancel enabled.
    auto second = Open(1, Param(true, true, 2));
    Step(3);
    EXPECT_EQ(Stack(), (Strings{"A", "B"}));
    EXPECT_EQ(Dialog(1)->shownItem, 2);
    EXPECT_EQ(Dialog(1)->setups, 2);
    EXPECT_EQ(keys->Count(), 2u);
    EXPECT_TRUE(BackgroundShown());

    CancellationTokenSource lateSource;
    auto third = Open(1, Param(true, true, 3), lateSource.Token());
    Step(3);
    lateSource.Cancel();
    EXPECT_TRUE(third.IsCanceled());  // only its own wait ends
    EXPECT_EQ(Stack(), (Strings{"A", "B"}));

    Back();  // still the top dialog's
    Run(b);
    EXPECT_EQ(b.GetResult()->DialogResultType(), DialogResultType::Cancel);
    int clicks = 0;
    auto counter = Dialog(1)->Close()->OnClickAsObservable().Subscribe([&](const auto&) { ++clicks; });
    Dialog(1)->Close()->SimulateClick();
    Run(first);
    Run(second);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), second.GetResult());
    EXPECT_EQ(first.GetResult()->DialogResultType(), DialogResultType::Close);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(DialogLog().begin(), DialogLog().end(), "A:OnWillCloseAsync"), 1);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(keys->Count(), 0u);
    EXPECT_FALSE(BackgroundShown());
}

TEST_F(DialogManagerTest, ReopeningWithoutCancelTakesTheBackActionAway) {
    SetUpDialogs();
    auto first = Open(3, Param(true, true));
    Step(1);
    EXPECT_EQ(keys->Count(), 1u);
    auto second = Open(3, Param(false, false));
    Step(1);
    EXPECT_EQ(keys->Count(), 0u);
    EXPECT_FALSE(BackgroundShown());
    EXPECT_FALSE(manager->EnableCancel());
    backgroundButton->SimulateClick();
    Dialog(3)->CancelBtn()->SimulateClick();
    Step(2);
    EXPECT_FALSE(first.IsCompleted());
    Dialog(3)->Close()->SimulateClick();
    Run(first);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST_F(DialogManagerTest, PickupLiftsAnElementOnceAndPutsItBackWhereItWas) {
    SetUpDialogs();
    auto holder = Engine::GameObject::Create("holder");
    holder->AddComponent<Engine::UI::RectTransform>()->SetLocalPosition({5, 6, 0});
    std::vector<Engine::Ref<Engine::UI::RectTransform>> items;
    for (const char* name : {"x", "item", "y"}) {
        auto object = Engine::GameObject::Create(name);
        auto rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(holder->transform(), false);
        rect->SetLocalPosition({1, 2, 0});
        items.push_back(rect);
    }
    auto item = items[1];
    EXPECT_FALSE(manager->Pickup(item));  // no dialog open
    auto a = Open(3, Param(false), CancellationToken::None(), item);
    EXPECT_EQ(item->Parent(), canvas->transform());
    EXPECT_FALSE(manager->Pickup(item));  // already lifted for this dialog
    EXPECT_NEAR(item->Position().x, 6.0f, 1e-4f);
    Step(1);
    Dialog(3)->SetResult(std::make_shared<TestResult>(DialogResultType::Ok, 0));
    Run(a);
    EXPECT_EQ(item->Parent(), holder->transform());
    EXPECT_EQ(item->GetSiblingIndex(), 1);
    EXPECT_NEAR(item->Position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(item->Position().y, 8.0f, 1e-4f);
}

TEST_F(DialogManagerTest, OpeningWithTheWrongTypesOrNoParameterFailsBeforeAnythingChanges) {
    SetUpDialogs();
    struct OtherParameter final : OrvantaGames::Core::IDialogParameter {
        OrvantaGames::Core::DialogButtonType DialogType() const override { return OrvantaGames::Core::DialogButtonType::Note; }
        bool EnableCancel() const override { return true; }
        bool DisplayBgImage() const override { return true; }
    };
    auto wrong = manager->OpenDialogAsync<OtherParameter, TestResult>(CancellationToken::None(), 1,
                                                                       std::make_shared<OtherParameter>());
    EXPECT_THROW(wrong.GetResult(), Engine::InvalidOperationException);
    auto none = Open(1, nullptr);
    EXPECT_THROW(none.GetResult(), Engine::ArgumentNullException);
    EXPECT_TRUE(Open(1, Param(true), CancellationToken::Canceled()).IsCanceled());
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_FALSE(CanvasShown());
    EXPECT_EQ(keys->Count(), 0u);
}

// Set-up over content that is missing or broken.
struct BrokenContent {
    const char* folder;
    const char* message;
    int registered;
};

class DialogSetupFailureTest : public Testing::DialogScene, public ::testing::WithParamInterface<BrokenContent> {
protected:
    DialogSetupFailureTest() : DialogScene(GetParam().folder) {}
};

TEST_P(DialogSetupFailureTest, FailsWithAMessageNamingWhatIsWrong) {
    auto setup = manager->SetupAsync(CancellationToken::None());
    Run(setup);
    ASSERT_TRUE(setup.IsFaulted());
    try {
        setup.GetResult();
    } catch (const Engine::Exception& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
    EXPECT_EQ(static_cast<bool>(Dialog(1)), GetParam().registered == 1);
    EXPECT_TRUE(Open(7, Param(true)).GetResult() == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Content, DialogSetupFailureTest,
                         ::testing::Values(BrokenContent{"ContentMissing", "\"dat_dialog_setting\" is missing", 0},
                                           BrokenContent{"ContentWrongType", "is not a DialogSetting", 0},
                                           BrokenContent{"ContentNoDialog", "\"Plain\" has no dialog", 0},
                                           BrokenContent{"ContentDuplicate", "same key has already been added. Key: 1", 1}));

}  // namespace
