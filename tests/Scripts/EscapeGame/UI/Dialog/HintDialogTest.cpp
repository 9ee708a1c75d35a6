/*
 * Tests the hint dialog by itself and the history dialog that reopens the answers of solved
 * mysteries. The first group opens hints on records from a fake provider or from the fixture's
 * regular assets and checks paging, the requested asset path and the release of the record at a
 * close. The second group clicks a mystery's button and follows it through consent, video and
 * answer, comparing the lock overlay and the list of viewed answers before and after. Solved
 * mysteries, viewed answers and the ad script have to be in place before the opening or click that
 * reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Scripts/EscapeGame/UI/Dialog/HintDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/HintHistoryDialog.h"
#include "tests/CoreModule/Scripts/System/FakeAssetProvider.h"
#include "tests/Scripts/EscapeGame/UI/HintDialogFixture.h"
#include "tests/Scripts/GameTestSupport.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;

class HintDialogTest : public Testing::HintDialogFixture {
protected:
    // The default token is an empty one; a test that wants to give up an opening passes its own.
    // The task carries no result, so callers check just how it ended.
    Engine::Task<> OpenHint(Mystery mystery, int32_t index, Engine::CancellationToken token = {}) {
        auto opening = HintDialog::OpenHintAsync(token, mystery, index);
        WaitTop(Id::Hint);
        return opening;
    }
    void CloseHint(Engine::Task<>& opening) {
        Click(Id::Hint, "Close");
        RunUntil([&] { return opening.IsCompleted(); });
        ASSERT_TRUE(opening.IsCompletedSuccessfully());
    }
    // The shown page slot ("-" for none) and the arrows shown.
    std::string Page() const {
        std::string page = "-";
        for (int k = 0; k < 3; ++k) {
            // As the loop runs to the end, the highest shown slot is the one reported.
            if (Shown(Id::Hint, "Page" + std::to_string(k))) page = std::to_string(k);
        }
        return page + (Shown(Id::Hint, "Prev") ? " <" : "") + (Shown(Id::Hint, "Next") ? " >" : "");
    }
    std::string PageText(int k) const { return Label(Id::Hint, "Page" + std::to_string(k) + "/Text"); }
    // Hint records served from the test: the given ones and nothing else.
    std::shared_ptr<Testing::FakeAssetProvider> ServeRecords() {
        // The asset system and the caller share this provider, so records added after the set-up
        // are still served, and the test can read which paths were asked for.
        auto provider = std::make_shared<Testing::FakeAssetProvider>();
        OrvantaGames::Core::AssetSystem::Instance()->SetupAsync({}, provider).GetResult();
        return provider;
    }
    // Fills the record from JSON through its field table, by the serialized field names, so a
    // renamed field has to be changed here too.
    static std::unique_ptr<HintData> Record(Mystery mystery, int pages) {
        std::string list;
        // The comma goes before each entry but the first: two pages give {"hintText":"page
        // 0"},{"hintText":"page 1"}, and zero pages give an empty list.
        for (int k = 0; k < pages; ++k) list += std::string(k ? "," : "") + R"({"hintText":"page )" + std::to_string(k) + "\"}";
        auto record = std::make_unique<HintData>();
        Engine::FieldReadContext context;
        Engine::FieldTable<HintData>::Instance().ReadObject(
            *record,
            Engine::Json::Parse(R"({"_mysteryType":)" + std::to_string(static_cast<int64_t>(mystery)) +
                                R"(,"_hintDescriptionInfoList":[)" + list + "]}"),
            context);
        return record;
    }
};

TEST_F(HintDialogTest, PagesWithClampedArrowsForThreeOneAndNoPage) {
    auto provider = ServeRecords();
    // Index 0 is read from the path ending in 01 and index 1 from the one ending in 02. Nothing is
    // added for CrashBox, which makes its load fail.
    provider->Add("HintData/dat_hint_0001_01", Record(Mystery::ColorGhost, 3));
    provider->Add("HintData/dat_hint_0001_02", Record(Mystery::ColorGhost, 1));
    struct Case {
        const char* name;
        Mystery mystery;
        int32_t index;
        std::vector<std::string> expected;  // at opening, then after each arrow of the walk
    };
    const std::vector<const char*> walk{"Next", "Next", "Next", "Prev", "Prev", "Prev"};
    // Six clicks after the opening give seven entries. With three pages the last Next and the last
    // Prev change nothing; with one page neither arrow appears and the clicks have no effect.
    const Case cases[] = {
        {"three pages", Mystery::ColorGhost, 0, {"0 >", "1 < >", "2 <", "2 <", "1 < >", "0 >", "0 >"}},
        {"one page", Mystery::ColorGhost, 1, {"0", "0", "0", "0", "0", "0", "0"}},
        // A missing record: the first slot empty, no arrow.
        {"no record", Mystery::CrashBox, 0, {"0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sink for each case, so that the count below covers this opening alone.
        Testing::RecordingExceptionSink sink;
        auto opening = OpenHint(c.mystery, c.index);
        std::vector<std::string> seen{Page()};
        for (const char* arrow : walk) {
            Click(Id::Hint, arrow);
            seen.push_back(Page());
        }
        EXPECT_EQ(seen, c.expected);
        const bool missing = c.mystery == Mystery::CrashBox;
        EXPECT_EQ(PageText(0), missing ? "" : "page 0");
        // A missing record is reported once and does not stop the dialog from opening.
        EXPECT_EQ(sink.Messages().size(), missing ? 1u : 0u);
        // The count above is an EXPECT and lets the test go on, so the first message is read only
        // if there is one.
        if (missing && !sink.Messages().empty()) {
            EXPECT_NE(sink.Messages()[0].find("HintData/dat_hint_0002_01"), std::string::npos);
        }
        Back();  // the back key does nothing to the hint dialog
        EXPECT_FALSE(opening.IsCompleted());
        CloseHint(opening);
        // The dialog is reused by the next case, so neither text nor record may stay behind.
        EXPECT_EQ(PageText(0), "");
        EXPECT_FALSE(Registered<HintDialog>(Id::Hint)->LoadedHintData());
    }
}

TEST_F(HintDialogTest, TheRecordOfTheMysteryAndIndexIsLoaded) {
    // No record is added: these loads fail, but the provider still notes what was requested, which
    // is what this test compares.
    auto provider = ServeRecords();
    struct Case {
        Mystery mystery;
        int32_t index;
        const char* path;
    };
    // The path holds the mystery's number in four digits and the index plus one in two:
    // PumpkinDirection with index 1 asks for 0011_02.
    const Case cases[] = {
        {Mystery::ColorGhost, 0, "one:HintData/dat_hint_0001_01"},
        {Mystery::ColorGhost, 1, "one:HintData/dat_hint_0001_02"},
        {Mystery::PumpkinDirection, 0, "one:HintData/dat_hint_0011_01"},
        {Mystery::PumpkinDirection, 1, "one:HintData/dat_hint_0011_02"},
    };
    for (const auto& c : cases) {
        // Takes in the reports of the failed loads.
        Testing::RecordingExceptionSink sink;
        // Emptied before the opening, so the exact comparison below also rules out a second load.
        provider->calls.clear();
        auto opening = OpenHint(c.mystery, c.index);
        EXPECT_EQ(provider->calls, (std::vector<std::string>{c.path}));
        CloseHint(opening);
    }
}

TEST_F(HintDialogTest, TheRecordIsReleasedAtEveryClose) {
    // The same dialog object serves the three openings, so a record left over from one would show
    // in the next. The regular assets are used here, as the checks need records that load.
    auto dialog = Registered<HintDialog>(Id::Hint);
    auto opening = OpenHint(Mystery::ColorGhost, 0);
    // The handle has to be taken while the dialog is open; it turns false when the record is
    // released.
    auto record = dialog->LoadedHintData();
    ASSERT_TRUE(record);
    EXPECT_NE(PageText(0).find("帽子"), std::string::npos);
    CloseHint(opening);
    EXPECT_FALSE(record);

    // An opening whose caller gives up: the manager closes the dialog, and the record goes.
    Engine::CancellationTokenSource source;
    auto cancelled = OpenHint(Mystery::ColorGhost, 1, source.Token());
    record = dialog->LoadedHintData();
    ASSERT_TRUE(record);
    source.Cancel();
    // Waits for both, as the cancelled task and the manager's close need not finish in the same
    // frame.
    RunUntil([&] { return cancelled.IsCompleted() && !manager->IsOpen(); });
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(record);
    EXPECT_FALSE(dialog->LoadedHintData());

    // A close cancelled while its animation plays has let the record go already.
    auto third = OpenHint(Mystery::CrashBox, 0);
    record = dialog->LoadedHintData();
    ASSERT_TRUE(record);
    Engine::CancellationTokenSource stop;
    // Closes the dialog directly instead of clicking its button, because a token has to be handed
    // in.
    auto close = dialog->CloseAsync(stop.Token());
    // The close must still be running here, or the cancel below would come too late to interrupt
    // it.
    ASSERT_FALSE(close.IsCompleted());
    stop.Cancel();
    Step();
    EXPECT_TRUE(close.IsCanceled());
    // The close was broken off, yet the record is gone, so its release does not wait for the
    // animation to end.
    EXPECT_FALSE(record);
    // Makes sure the root is active after the interrupted close, so that the button can be clicked
    // and the third opening can end normally.
    dialog->Root()->SetActive(true);
    CloseHint(third);
}

// Deriving from HintDialogTest shares its helpers without running its tests a second time.
class HintHistoryDialogTest : public HintDialogTest {
protected:
    Engine::Task<std::shared_ptr<HintHistoryDialogResult>> OpenHistory() {
        auto opening = manager->OpenDialogAsync<HintHistoryDialogParameter, HintHistoryDialogResult>(
            {}, static_cast<int32_t>(Id::HintHistory), std::make_shared<HintHistoryDialogParameter>());
        WaitTop(Id::HintHistory);
        return opening;
    }
    Engine::Ref<OrvantaGames::Core::OrvantaButton> Button(Mystery mystery) const {
        for (const auto& info : Registered<HintHistoryDialog>(Id::HintHistory)->Buttons()) {
            if (info.mysteryType == mystery) return info.button;
        }
        // ADD_FAILURE does not stop the test and the returned reference is empty, so ask just for
        // mysteries that are in the list.
        ADD_FAILURE() << "no button";
        return {};
    }
    // Reads the overlay's own flag, so the answer does not depend on whether the button around it
    // is shown.
    bool Overlay(Mystery mystery) const { return Button(mystery)->transform()->Find("Locked")->gameObject()->ActiveSelf(); }
    bool Loading() const { return Shown(Id::HintHistory, "Loading"); }
    void Reply(const std::string& text, const std::string& button) {
        WaitTop(Id::Text);
        EXPECT_EQ(Label(Id::Text, "Label"), text);
        Click(Id::Text, button);
        Step(10);
    }
    void CloseAnswer(Mystery mystery) {
        WaitTop(Id::Hint);
        auto hint = Registered<HintDialog>(Id::Hint);
        EXPECT_EQ(hint->DialogParameter()->TargetMysteryType(), mystery);
        // The history opens answers, which are at index 1, and not the hints at index 0.
        EXPECT_EQ(hint->DialogParameter()->HintIndex(), 1);
        Click(Id::Hint, "Close");
        WaitTop(Id::HintHistory);
    }
    void Close(Engine::Task<std::shared_ptr<HintHistoryDialogResult>>& opening) {
        // The back key closes the history, while the hint dialog ignores it and needs its button.
        Back();
        RunUntil([&] { return opening.IsCompleted(); });
        ASSERT_TRUE(opening.IsCompletedSuccessfully());
        EXPECT_EQ(opening.GetResult(), HintHistoryDialogResult::Default());
    }
};

TEST_F(HintHistoryDialogTest, ListsEveryMysteryOnceAndShowsOnlyTheSolvedOnes) {
    auto opening = OpenHistory();
    const auto& buttons = Registered<HintHistoryDialog>(Id::HintHistory)->Buttons();
    // An ASSERT, because the loop below uses one index for both lists.
    ASSERT_EQ(buttons.size(), system->GetAllMysteryTypes().size());
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        EXPECT_EQ(buttons[k].mysteryType, system->GetAllMysteryTypes()[k]);
        EXPECT_EQ(buttons[k].titleText, Constants::GetMysteryTitleText(buttons[k].mysteryType));
        // Nothing is solved yet, so the buttons exist but stay hidden.
        EXPECT_FALSE(buttons[k].button->gameObject()->ActiveSelf());
    }
    EXPECT_FALSE(Shown(Id::HintHistory, "List/AnswerButton"));
    Close(opening);

    // CrashBox is solved before ColorGhost, yet ColorGhost is expected first below: the list keeps
    // the order of the mysteries, not that of solving.
    Solve(Mystery::CrashBox);
    OrvantaGames::Core::UserSystem::Instance()->SetViewAnswerType(static_cast<int64_t>(Mystery::CrashBox));
    Solve(Mystery::ColorGhost);
    auto again = OpenHistory();
    // A second opening must not add another set of buttons.
    EXPECT_EQ(Registered<HintHistoryDialog>(Id::HintHistory)->Buttons().size(), system->GetAllMysteryTypes().size());
    std::vector<std::string> shown;
    for (const auto& info : Registered<HintHistoryDialog>(Id::HintHistory)->Buttons()) {
        if (info.button->gameObject()->ActiveSelf()) shown.push_back(info.titleText + (Overlay(info.mysteryType) ? " (locked)" : ""));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{std::string(Constants::GetMysteryTitleText(Mystery::ColorGhost)) + " (locked)",
                                               std::string(Constants::GetMysteryTitleText(Mystery::CrashBox))}));
    Close(again);
}

TEST_F(HintHistoryDialogTest, AViewedAnswerOpensAtOnce) {
    Solve(Mystery::CrashBox);
    // Stores the answer as viewed straight in the user data, so the click below needs neither
    // consent nor video.
    OrvantaGames::Core::UserSystem::Instance()->SetViewAnswerType(static_cast<int64_t>(Mystery::CrashBox));
    auto opening = OpenHistory();
    Button(Mystery::CrashBox)->SimulateClick();
    CloseAnswer(Mystery::CrashBox);
    EXPECT_EQ(Shows(AdFormat::Rewarded), 0u);
    Close(opening);
}

TEST_F(HintHistoryDialogTest, AnAnswerNotViewedYetAsksAndIsViewedForGoodAfterTheVideo) {
    Solve(Mystery::ColorGhost);
    NextVideos(AdShowScript::Result::WatchToEnd);
    auto opening = OpenHistory();
    // Solving a mystery shows its button, but the answer stays locked until it has been viewed.
    EXPECT_TRUE(Overlay(Mystery::ColorGhost));
    Button(Mystery::ColorGhost)->SimulateClick();
    Reply(HintHistoryDialog::ConsentText, "Yes");
    // The indicator is on between the consent and the answer, while the video runs.
    EXPECT_TRUE(Loading());
    CloseAnswer(Mystery::ColorGhost);
    EXPECT_FALSE(Loading());
    // The overlay goes away in the same opening, without the history being reopened.
    EXPECT_FALSE(Overlay(Mystery::ColorGhost));
    EXPECT_EQ(ViewedAnswers(), (std::vector<int64_t>{static_cast<int64_t>(Mystery::ColorGhost)}));
    // Viewing the answer also marks the hint as confirmed, although the hint itself was not
    // opened.
    EXPECT_TRUE(system->IsAlreadyConfirmHint(Mystery::ColorGhost));
    // Viewed now: the next tap needs no video.
    Button(Mystery::ColorGhost)->SimulateClick();
    CloseAnswer(Mystery::ColorGhost);
    // Still one after two visits to the answer.
    EXPECT_EQ(Shows(AdFormat::Rewarded), 1u);
    Close(opening);
}

TEST_F(HintHistoryDialogTest, RefusalsAndFailuresLeaveTheAnswerLocked) {
    Solve(Mystery::ColorGhost);
    struct Case {
        const char* name;
        bool adsOn;
        AdShowScript::Result video;
        // The text dialogs in the order they appear, with the button that answers each.
        std::vector<std::pair<const char*, const char*>> replies;  // text, button
        std::size_t shows;
    };
    // The first two cases line up a video that would earn the reward, so the lock must hold
    // because of the missing ads or the refusal. In the third the video does run and is counted,
    // but closing it early earns nothing.
    const Case cases[] = {
        {"no ads", false, AdShowScript::Result::WatchToEnd, {{HintHistoryDialog::NoAdvertisingText, "Close"}}, 0},
        {"consent refused", true, AdShowScript::Result::WatchToEnd, {{HintHistoryDialog::ConsentText, "No"}}, 0},
        {"video closed early", true, AdShowScript::Result::CloseEarly,
         {{HintHistoryDialog::ConsentText, "Yes"}, {HintHistoryDialog::RewardNotEarnedText, "Close"}}, 1},
    };
    // One opening serves the three cases, so a case has to end with the history back on top and
    // the answer still locked for the next.
    auto opening = OpenHistory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each round, because the first case switches the ads off.
        Ads()->SetEnableAdvertising(c.adsOn);
        NextVideos(c.video);
        // The count of shown ads runs on across the cases, so each is judged by its difference.
        const auto before = Shows(AdFormat::Rewarded);
        Button(Mystery::ColorGhost)->SimulateClick();
        for (const auto& [text, button] : c.replies) Reply(text, button);
        WaitTop(Id::HintHistory);
        EXPECT_FALSE(Loading());
        EXPECT_TRUE(Overlay(Mystery::ColorGhost));
        EXPECT_EQ(Shows(AdFormat::Rewarded) - before, c.shows);
        EXPECT_TRUE(ViewedAnswers().empty());
    }
    Close(opening);
}

}  // namespace
