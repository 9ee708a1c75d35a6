/*
 * Plays the magic strip together with the detail, tutorial and analysis dialogs, driving them
 * through the game system, the dialog manager and simulated clicks. A test that needs magic items
 * names them with MagicAre and then calls Start, which gives the strip and the system the same
 * rule; items gained or used through the system then show up in the slots and can open dialogs.
 * Dialogs open and close over time, so Step or RunUntil has to come between an action and the
 * check of its effect. What is on screen is read back as short strings, such as "Chain*" for a
 * marked slot or "1 < >" for a page with both arrows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/UI/RichTextLabel.h"
#include "Scripts/EscapeGame/Models/BrimwaldGameRule.h"
#include "Scripts/EscapeGame/UI/Dialog/AnalyzeHistoryDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/MagicDetailDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/TutorialDialog.h"
#include "Scripts/EscapeGame/UI/Presenter/MagicStockPresenter.h"
#include "tests/CoreModule/Scripts/System/FakeAssetProvider.h"
#include "tests/Scripts/EscapeGame/UI/GameDialogFixture.h"
#include "tests/Scripts/EscapeGame/UI/Presenter/InventorySlots.h"
#include "tests/Scripts/GameTestSupport.h"
#include "tests/Support/RecordingSinks.h"

namespace {

namespace fs = std::filesystem;
using namespace OrvantaGames::Brimwald;
using Id = Constants::DialogType;
using Analyze = Constants::AnalyzeType;
using Model = std::shared_ptr<InventoryStockModel>;

// The project's content with the magic dialogs registered too, a game in play with the
// Barrel among its item records, analysis records for the first three analyses only (served
// from the test) and a magic strip of three slots, set up before the game as the game screen
// would. Magic is what the test says it is.
class MagicTest : public Testing::GameDialogFixture {
protected:
    // Kept below the number of magic items one of the tests gains, so that a full strip can be
    // seen leaving an item out.
    static constexpr int SlotCount = 3;

    // The order matters: the dialog setting is extended in a private copy of the content,
    // contentFolder is pointed at that copy, and then the base set-up runs on it. The strip comes
    // last because it is built with the data object and services that exist by then.
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // share the path, so whatever an earlier one left there is removed before copying.
        content = fs::temp_directory_path() / ("magic-content-" + std::to_string(::getpid()));
        fs::remove_all(content);
        fs::copy(ORVANTA_SOURCE_DIR "/Assets", content, fs::copy_options::recursive);
        // The whole file is read into memory and the stream closed before the same path is opened
        // again for writing.
        std::ifstream in(content / "Resources/dat_dialog_setting.json");
        std::string setting((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // The new entries go in front of the first one in the list, each followed by a comma, so
        // the text stays valid JSON without being parsed. If no entry is found the set-up stops
        // here, as there is no position to insert at.
        const auto at = setting.find("{\"asset\"");
        ASSERT_NE(at, std::string::npos);
        setting.insert(at, R"({"asset": "Dialogs/MagicDetail"}, {"asset": "Dialogs/AnalyzeHistory"}, )");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the set-up below reads a complete file.
        std::ofstream(content / "Resources/dat_dialog_setting.json") << setting;
        contentFolder = content;
        GameDialogFixture::SetUp();

        services.Create("AssetSystem");
        provider = std::make_shared<Testing::FakeAssetProvider>();
        // The number of the type goes into the record, its text and its asset name alike:
        // BankNumber2 gives "analysis 2" under "AnalyzeData/dat_analyze_0002". The tests can
        // therefore tell from a page's text which analysis it shows.
        for (auto type : {Analyze::BankNumber1, Analyze::BankNumber2, Analyze::BankNumber3}) {
            const auto n = std::to_string(static_cast<int>(type));
            auto record = std::make_unique<AnalyzeHistoryData>();
            Engine::FieldReadContext context;
            Engine::FieldTable<AnalyzeHistoryData>::Instance().ReadObject(
                *record, Engine::Json::Parse(R"({"_analyzeType":)" + n + R"(,"_hintDescriptionInfo":{"hintText":"analysis )" + n + "\"}}"),
                context);
            provider->Add("AnalyzeData/dat_analyze_000" + n, std::move(record));
        }
        OrvantaGames::Core::AssetSystem::Instance()->SetupAsync({}, provider).GetResult();

        // Has to be added before Start, which builds the rule from itemRecords.
        itemRecords.push_back(Testing::MakeRecord<ItemData>(R"({"inventoryStockType":3,"itemConsumeType":0,"itemName":"樽"})"));
        MakeStrip();
    }
    // The services stop before the content folder they were started on is deleted.
    void TearDown() override {
        services.Stop();
        fs::remove_all(content);
    }

    // Builds the strip and fills its fields by name, as a designer would. The references are in
    // the same order as slots and slotButtons, so clicking slotButtons[1] taps the item that
    // slots[1] shows.
    void MakeStrip() {
        auto object = data->Object("MagicStock");
        object->AddComponent<Engine::UI::RectTransform>();
        strip = data->Add<MagicStockPresenter>(object);
        auto made = Testing::MakeInventorySlots(*data, SlotCount);
        slots = made.items;
        slotButtons = made.buttons;
        const Engine::JsonValue& slotRefs = made.refs;
        toggle = data->Add<OrvantaGames::Core::OrvantaButton>(data->Object("Toggle"));
        display = MakeTween(0.25f);
        data->Set(strip, {{"_inventoryMagicList", slotRefs},
                          {"_displayToggleButton", Testing::DesignerData::Ref(*toggle)},
                          {"_displayAnimator", Testing::DesignerData::Ref(*display)}});
    }
    // Every item but the ones listed counts as not magic; with no list, the game's rule.
    void MagicAre(std::vector<Item> magic) {
        // The list is captured by value because the predicate lives on in the strip after this
        // call has returned.
        strip->SetMagicPredicate([magic](const InventoryStockModel& model) {
            return std::find(magic.begin(), magic.end(), model.InventoryStockType()) != magic.end();
        });
    }
    // The strip receives the very inventory model that belongs to the system's rule, which is how
    // a gain or use made through the system reaches the slots. It is attached before the game is
    // set up, so it is already listening to the right model when play begins.
    void Start() {
        rule = std::make_shared<BrimwaldGameRule>(itemRecords, std::make_shared<PossessedInventoryModel>());
        strip->Setup(rule->PossessedInventoryModel());
        system->SetupGame(1, 1, rule);
        setup = system->SetupGameAsync({});
        Step();
        ASSERT_TRUE(setup.IsCompletedSuccessfully());
    }
    std::vector<std::string> Slots() const { return Testing::ShownSlots(slots); }
    // Null when nothing is selected, so it can be tested directly as a condition.
    Model Selected() const { return system->SelectedItem().Value(); }
    Engine::Ref<MagicDetailDialog> Detail() const { return Registered<MagicDetailDialog>(Id::MagicDetail); }
    Engine::Ref<AnalyzeHistoryDialog> History() const { return Registered<AnalyzeHistoryDialog>(Id::AnalyzeHistory); }
    // The id of the dialog on top of the stack, or -1 when none is open. Comparing with it tells
    // which dialog is in front, where IsOpen tells just that there is one.
    int32_t Top() const {
        auto stack = manager->DialogStack();
        return stack.empty() ? -1 : stack.back()->DialogId();
    }
    // The shown page slot of the analysis history ("-" for none) and its arrows.
    std::string Page() const {
        // With the second page slot showing and both arrows visible the result is "1 < >"; on the
        // first of two pages it is "0 >".
        std::string page = "-";
        for (int k = 0; k < 5; ++k) {
            if (Shown(Id::AnalyzeHistory, "Page" + std::to_string(k))) page = std::to_string(k);
        }
        return page + (Shown(Id::AnalyzeHistory, "Prev") ? " <" : "") + (Shown(Id::AnalyzeHistory, "Next") ? " >" : "");
    }
    // Reads the text by slot, whether or not that slot is the page being shown.
    std::string PageText(int k) const {
        return Part(Id::AnalyzeHistory, "Page" + std::to_string(k) + "/Text")->GetComponent<Engine::UI::RichTextLabel>()->GetText();
    }

    fs::path content;
    // Held by the fixture so that a test can look through its recorded calls afterwards.
    std::shared_ptr<Testing::FakeAssetProvider> provider;
    std::shared_ptr<BrimwaldGameRule> rule;
    Engine::Ref<MagicStockPresenter> strip;
    std::vector<Engine::Ref<InventoryItem>> slots;
    std::vector<Engine::Ref<OrvantaGames::Core::OrvantaButton>> slotButtons;
    Engine::Ref<OrvantaGames::Core::OrvantaButton> toggle;
    Engine::Ref<OrvantaGames::Core::Tween::TweenAnimator> display;
};

// MagicAre is not called, so the game's own rule decides, and it counts none of these three as
// magic. They are gained all the same, yet the slots stay empty and no detail opens.
TEST_F(MagicTest, WithTheGamesConstantsNothingReachesTheStrip) {
    Start();
    for (auto item : {Item::Bucket, Item::Chain, Item::Barrel}) ASSERT_TRUE(system->OnGainItem(item));
    toggle->SimulateClick();
    Step(10);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_FALSE(Detail()->Root()->ActiveSelf());
    EXPECT_FALSE(strip->IsDetailOpen());
}

// Five items are gained, four of them magic, for three slots. Scope is passed over and Bone finds
// no room; once Chain is used, Candy moves up and Bone takes the slot that falls free.
TEST_F(MagicTest, TheStripHoldsTheMagicItemsInOrderAndNoMoreThanItsSlots) {
    MagicAre({Item::Bucket, Item::Chain, Item::Candy, Item::Bone});
    Start();
    for (auto item : {Item::Bucket, Item::Scope, Item::Chain, Item::Candy, Item::Bone}) {
        ASSERT_TRUE(system->OnGainItem(item));
        Step(10);
        // The close is conditional because Scope, which is not magic, brings up no detail.
        if (Top() == static_cast<int32_t>(Id::MagicDetail)) Click(Id::MagicDetail, "Close");
        Step(10);
    }
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Bucket", "Chain", "Candy"}));
    ASSERT_TRUE(system->OnUseItem(Item::Chain));
    Step();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Bucket", "Candy", "Bone"}));
}

TEST_F(MagicTest, TheToggleSlidesTheStripAndTapsCountOnlyWhileItIsOut) {
    MagicAre({Item::Bucket, Item::Chain});
    Start();
    for (auto item : {Item::Bucket, Item::Chain}) {
        ASSERT_TRUE(system->OnGainItem(item));
        Step(10);
        Click(Id::MagicDetail, "Close");
        Step(10);
    }
    ASSERT_FALSE(strip->IsDisplayed());
    slotButtons[0]->SimulateClick();
    EXPECT_FALSE(Selected());  // hidden: ignored

    toggle->SimulateClick();
    EXPECT_TRUE(strip->IsDisplayed());
    EXPECT_TRUE(display->IsPlaying());
    EXPECT_FALSE(display->IsReverse());
    // The first tap on a slot selects its item and marks it; opening the detail takes a second
    // tap.
    slotButtons[1]->SimulateClick();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Bucket", "Chain*", "-"}));
    EXPECT_EQ(SoundingCount(Se::Click04), 1);

    // A tap on the selected item opens its detail; the dialog clears the selection.
    slotButtons[1]->SimulateClick();
    Step(10);
    ASSERT_EQ(Top(), static_cast<int32_t>(Id::MagicDetail));
    EXPECT_TRUE(strip->IsDetailOpen());
    EXPECT_EQ(Detail()->TargetModel()->InventoryStockType(), Item::Chain);
    EXPECT_FALSE(Selected());
    EXPECT_FALSE(Shown(Id::MagicDetail, "Analyze"));
    Back();
    Step(10);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_FALSE(strip->IsDetailOpen());

    // Sliding the strip in while it plays turns it back; a magic selection is dropped.
    slotButtons[0]->SimulateClick();
    ASSERT_TRUE(Selected());
    Step(10);
    toggle->SimulateClick();
    EXPECT_FALSE(strip->IsDisplayed());
    EXPECT_TRUE(display->IsReverse());
    EXPECT_FALSE(Selected());
    toggle->SimulateClick();
    Step();
    toggle->SimulateClick();  // mid-play: resumes backward from where it stands
    EXPECT_TRUE(display->IsPlaying());
    EXPECT_TRUE(display->IsReverse());
}

// An item gained during an event must not interrupt it: the detail waits until the status returns
// to playing.
TEST_F(MagicTest, AGainedMagicItemIsShownOnceTheGameIsPlaying) {
    MagicAre({Item::Chain});
    Start();
    {
        // The status stays at Event until the end of this block, which is the reason for the extra
        // braces. Stepping inside them shows that the detail is being held back and is not just
        // slow to open.
        System::ChangeGameStatusScope event(Status::Event);
        ASSERT_TRUE(system->OnGainItem(Item::Chain));
        Step(10);
        EXPECT_FALSE(manager->IsOpen());
    }
    Step(10);
    ASSERT_EQ(Top(), static_cast<int32_t>(Id::MagicDetail));
    EXPECT_EQ(Detail()->TargetModel()->InventoryStockType(), Item::Chain);
    // Hiding the detail from the game system cancels the dialog.
    system->SetDisplayItemDetail(false);
    Step(10);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_FALSE(strip->IsDetailOpen());
}

TEST_F(MagicTest, TheBarrelsDetailIsFollowedOnceByTheMagicTutorial) {
    MagicAre({Item::Barrel});
    Start();
    Testing::RecordingExceptionSink sink;  // the magic tutorial has no record in the project
    auto save = OrvantaGames::Core::SaveManager::Instance();
    // The first round opens the detail by gaining the Barrel, the second by tapping its slot
    // twice. The toggle at the start slides the strip out, so those taps count, and the one at the
    // end slides it back in for the next round.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        toggle->SimulateClick();
        if (round == 0) {
            ASSERT_TRUE(system->OnGainItem(Item::Barrel));
        } else {
            slotButtons[0]->SimulateClick();
            slotButtons[0]->SimulateClick();
        }
        Step(10);
        ASSERT_EQ(Top(), static_cast<int32_t>(Id::MagicDetail));
        Click(Id::MagicDetail, "Close");
        Step(10);
        if (round == 0) {
            ASSERT_EQ(Top(), static_cast<int32_t>(Id::Tutorial));
            EXPECT_EQ(Registered<TutorialDialog>(Id::Tutorial)->DialogParameter()->TutorialType(), Constants::TutorialType::Magic);
            Click(Id::Tutorial, "Close");
            Step(10);
            // The progress is saved when the tutorial has been closed, and the second round then
            // ends with no dialog open after the detail.
            EXPECT_EQ(save->GetIntValue("TutorialProgress", 0), MagicStockPresenter::MagicTutorialProgress);
        }
        EXPECT_FALSE(manager->IsOpen());
        toggle->SimulateClick();
        Step(10);
    }
}

TEST_F(MagicTest, TheAnalysisButtonAppearsOnlyForTheBarrelWithActiveAnalyses) {
    MagicAre({Item::Barrel, Item::Chain});
    // With no saved progress, closing the Barrel's detail leads on to the magic tutorial, as the
    // test above shows; here the save starts further on.
    OrvantaGames::Core::SaveManager::Instance()->SetIntValue("TutorialProgress", 2);
    Start();
    struct Case {
        Item item;
        std::vector<Analyze> active;
        bool button;
    };
    const Case cases[] = {
        {Item::Barrel, {}, false},  // the game's list is empty
        {Item::Chain, {Analyze::BankNumber1}, false},
        {Item::Barrel, {Analyze::BankNumber1}, true},
    };
    ASSERT_TRUE(system->OnGainItem(Item::Barrel));
    ASSERT_TRUE(system->OnGainItem(Item::Chain));
    Step(10);
    // Both gained items are magic, so there may be more than one dialog to leave before the cases
    // can start from an empty stack.
    while (manager->IsOpen()) {
        Back();
        Step(10);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.item));
        // A source once set stays on the dialog for the cases that follow. The case with an empty
        // list has to come first, while the detail dialog still uses the game's own list.
        if (!c.active.empty()) Detail()->SetActiveAnalyzeTypeSource([c] { return c.active; });
        History()->SetActiveAnalyzeTypeSource([c] { return c.active; });
        auto model = rule->PossessedInventoryModel()->FindItem(c.item);
        // Opened directly through the manager instead of by tapping the strip, which gives the
        // test the pending result to check at the end.
        auto opening = manager->OpenDialogAsync<MagicDetailDialogParameter, MagicDetailDialogResult>(
            {}, static_cast<int32_t>(Id::MagicDetail), std::make_shared<MagicDetailDialogParameter>(model));
        Step(10);
        EXPECT_EQ(Shown(Id::MagicDetail, "Analyze"), c.button);
        if (c.button) {
            Click(Id::MagicDetail, "Analyze");
            Step(10);
            EXPECT_EQ(Top(), static_cast<int32_t>(Id::AnalyzeHistory));
            EXPECT_FALSE(Detail()->Root()->ActiveSelf());  // suspended under it
            Back();
            Step(10);
            EXPECT_EQ(Top(), static_cast<int32_t>(Id::MagicDetail));
        }
        // Leaving with Back completes the opening with the default result.
        Back();
        RunUntil([&] { return opening.IsCompleted(); });
        EXPECT_EQ(opening.GetResult(), MagicDetailDialogResult::Default());
    }
}

TEST_F(MagicTest, TheAnalysisHistoryPagesThroughTheActiveAnalysesThatHaveRecords) {
    Start();
    struct Case {
        const char* name;
        std::vector<Analyze> active;
        std::vector<std::string> pages;  // at opening, then after Next, Next, Prev
        std::string firstText;
        std::size_t reports;
    };
    // Pages follow the order of the active list, not of the enum: with BankNumber3 before
    // BankNumber1 the first page reads "analysis 3". Next on the last page changes nothing, so two
    // pages give "0 >", "1 <", "1 <" and, after Prev, "0 >".
    const Case cases[] = {
        {"none active", {}, {"-", "-", "-", "-"}, "", 0},
        {"one", {Analyze::BankNumber2}, {"0", "0", "0", "0"}, "analysis 2", 0},
        {"two", {Analyze::BankNumber3, Analyze::BankNumber1}, {"0 >", "1 <", "1 <", "0 >"}, "analysis 3", 0},
        // BankNumber4 has no record: skipped, so the third analysis takes the second slot.
        {"one without record", {Analyze::BankNumber1, Analyze::BankNumber4, Analyze::BankNumber2}, {"0 >", "1 <", "1 <", "0 >"},
         "analysis 1", 1},
        // Seven active analyses for five slots: five pages.
        {"more than the slots",
         {Analyze::BankNumber1, Analyze::BankNumber2, Analyze::BankNumber3, Analyze::BankNumber1, Analyze::BankNumber2,
          Analyze::BankNumber3, Analyze::BankNumber1},
         {"0 >", "1 < >", "2 < >", "1 < >"}, "analysis 1", 1},
    };
    {
        // The records load once; the two analyses without one are reported then.
        Testing::RecordingExceptionSink loadReports;
        // Loading ahead, with a sink of its own, keeps these two reports out of the counts
        // expected from the single cases.
        auto load = History()->LoadDataAsync({});
        RunUntil([&] { return load.IsCompleted(); });
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        EXPECT_EQ(loadReports.Messages().size(), 2u);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        History()->SetActiveAnalyzeTypeSource([c] { return c.active; });
        Testing::RecordingExceptionSink sink;
        auto opening = manager->OpenDialogAsync<AnalyzeHistoryDialogParameter, AnalyzeHistoryDialogResult>(
            {}, static_cast<int32_t>(Id::AnalyzeHistory), std::make_shared<AnalyzeHistoryDialogParameter>());
        Step(10);
        std::vector<std::string> seen{Page()};
        // The arrows are clicked even where they are hidden, and the page must then stay as it is.
        for (const char* arrow : {"Next", "Next", "Prev"}) {
            Click(Id::AnalyzeHistory, arrow);
            seen.push_back(Page());
        }
        EXPECT_EQ(seen, c.pages);
        // With nothing active no page is shown, so there is no text to compare.
        if (!c.active.empty()) {
            EXPECT_EQ(PageText(0), c.firstText);
        }
        EXPECT_EQ(sink.Messages().size(), c.reports);
        Back();
        RunUntil([&] { return opening.IsCompleted(); });
        EXPECT_EQ(opening.GetResult(), AnalyzeHistoryDialogResult::Default());
    }
    // A type without a record gives null here instead of failing.
    EXPECT_EQ(History()->GetAnalyzeHistoryData(Analyze::BankNumber2)->AnalyzeType(), Analyze::BankNumber2);
    EXPECT_FALSE(History()->GetAnalyzeHistoryData(Analyze::BankNumber4));
    // A position of 0 from rfind means the call starts with that prefix. Five analysis records
    // were asked for, three served and two reported, and the repeated openings since have added no
    // further request.
    std::size_t loads = 0;
    for (const auto& call : provider->calls) loads += call.rfind("one:AnalyzeData/", 0) == 0 ? 1 : 0;
    EXPECT_EQ(loads, 5u);
}

}  // namespace
