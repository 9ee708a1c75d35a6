/*
 * Checks the inventory bar from the size of its cells to selecting, inspecting and combining
 * items. The bar is built by hand and bound to the bag of a game rule, and the game is then set up
 * with the same rule, so bar, game system and tests all look at one bag. Tests fill the bag
 * directly or gain items through the system, click slots, run a few frames and compare the slots,
 * the selected item and the detail dialog. A gain during play selects the item and opens its
 * detail by itself, so a test must close that before going on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Device/DeviceProfile.h"
#include "Engine/Device/Screen.h"
#include "Engine/UI/LayoutGroup.h"
#include "Scripts/EscapeGame/Models/BrimwaldGameRule.h"
#include "Scripts/EscapeGame/UI/Dialog/ItemDetailDialog.h"
#include "Scripts/EscapeGame/UI/Presenter/InventoryPresenter.h"
#include "tests/Scripts/EscapeGame/UI/GameDialogFixture.h"
#include "tests/Scripts/EscapeGame/UI/Presenter/InventorySlots.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Id = Constants::DialogType;
using Model = std::shared_ptr<InventoryStockModel>;

// A bar of five slots in a strip 700 wide with a spacing of 10, on the game screen of a
// game in play with the project's dialogs; the bar is set up before the game, as the game
// screen does.
class InventoryPresenterTest : public Testing::GameDialogFixture {
protected:
    static constexpr int SlotCount = 5;

    // No bar or game is made here. The cell size test has to install a device before the bar is
    // set up, so the tests call StartWithBar themselves.
    void SetUp() override { GameDialogFixture::SetUp(); }

    void MakeBar() {
        auto object = data->Object("Inventory");
        object->AddComponent<Engine::UI::RectTransform>();
        bar = data->Add<InventoryPresenter>(object);
        auto made = Testing::MakeInventorySlots(*data, SlotCount);
        slots = made.items;
        slotButtons = made.buttons;
        const Engine::JsonValue& slotRefs = made.refs;
        left = data->Add<OrvantaGames::Core::OrvantaButton>(data->Object("Left"));
        right = data->Add<OrvantaGames::Core::OrvantaButton>(data->Object("Right"));
        auto gridObject = data->Object("Grid");
        auto gridRect = data->Add<Engine::UI::RectTransform>(gridObject);
        // The width and the spacing below are those of the first cell size cases, so the same
        // expected numbers apply to the real grid.
        gridRect->SetSizeDelta({700, 100});
        grid = data->Add<Engine::UI::GridLayoutGroup>(gridObject);
        grid->SetSpacing({10, 10});
        show = MakeTween(0.25f);
        data->Set(bar, {{"_inventoryItems", slotRefs},
                        {"_leftButton", Testing::DesignerData::Ref(*left)},
                        {"_rightButton", Testing::DesignerData::Ref(*right)},
                        {"_gridLayoutGroup", Testing::DesignerData::Ref(*grid)},
                        {"_gridTransform", Testing::DesignerData::Ref(*gridRect)},
                        {"_showAnimation", Testing::DesignerData::Ref(*show)}});
    }

    // The bar, then the game, as the game screen sets them up.
    void StartWithBar() {
        MakeBar();
        rule = std::make_shared<BrimwaldGameRule>(itemRecords, std::make_shared<PossessedInventoryModel>());
        // The bar is bound to the bag before the game starts, and both get it from the same rule,
        // so what Hold adds and what the system gains appear in the same slots.
        bar->Setup(rule->PossessedInventoryModel());
        system->SetupGame(1, 1, rule);
        setup = system->SetupGameAsync({});
        Step();
        ASSERT_TRUE(setup.IsCompletedSuccessfully());
    }

    // Converts to false once the item is no longer in the bag, which the combining test uses to
    // see that both parts were used up.
    Model Held(Item item) const { return rule->PossessedInventoryModel()->FindItem(item); }
    // Puts items in the bag without announcing them.
    void Hold(std::initializer_list<Item> items) {
        // Items go in by the order of the arguments, which is the order the slots show. An item
        // without a record in the fixture is passed over silently. The two frames let the bar
        // catch up.
        for (auto item : items) {
            for (auto& record : itemRecords) {
                if (record->inventoryStockType == item) rule->PossessedInventoryModel()->AddItem(std::make_shared<InventoryStockModel>(record));
            }
        }
        Step(2);
    }
    // One text per slot: "Chain*" is a slot showing the Chain with the selection mark, and "-" is
    // an empty slot.
    std::vector<std::string> Slots() const { return Testing::ShownSlots(slots); }
    Model Selected() const { return system->SelectedItem().Value(); }
    Engine::Ref<ItemDetailDialog> Detail() const { return Registered<ItemDetailDialog>(Id::ItemDetail); }
    // A detail without a target gives Item::None, so a comparison fails cleanly instead of reading
    // a null model.
    Item Shown() const {
        auto model = Detail()->TargetModel();
        return model ? model->InventoryStockType() : Item::None;
    }
    // Both parts are needed: some dialog is open, and it is this one.
    bool DetailOpen() const { return manager->IsOpen() && manager->IsDialogOpen(*Detail()); }
    void CloseDetail() {
        Click(Id::ItemDetail, "Close");
        Step(10);
    }
    // Gains an item and waits for its detail, then closes it.
    void GainAndClose(Item item) {
        // An assertion in a helper leaves only the helper, so a failure is recorded but the
        // calling test carries on.
        ASSERT_TRUE(system->OnGainItem(item));
        Step(10);
        ASSERT_TRUE(DetailOpen());
        CloseDetail();
    }

    std::shared_ptr<BrimwaldGameRule> rule;
    Engine::Ref<InventoryPresenter> bar;
    std::vector<Engine::Ref<InventoryItem>> slots;
    std::vector<Engine::Ref<OrvantaGames::Core::OrvantaButton>> slotButtons;
    Engine::Ref<OrvantaGames::Core::OrvantaButton> left, right;
    Engine::Ref<Engine::UI::GridLayoutGroup> grid;
    Engine::Ref<OrvantaGames::Core::Tween::TweenAnimator> show;
};

TEST(InventoryPresenterCellSize, SharesTheStripAsTwoMoreSlotsAndHalvesOnATablet) {
    struct Case {
        float width, spacing;
        int slots;
        bool tablet;
        float expected;
    };
    // The expected sizes treat the strip as two slots wider than the bar and take off the gaps
    // between them. For 700 wide, spacing 10 and 5 slots that is 7 cells with 6 gaps: 700 - 60 =
    // 640, and 640 / 7 is about 91.4. A tablet gets half of that.
    const Case cases[] = {
        {700, 10, 5, false, 640.0f / 7.0f},
        {700, 10, 5, true, 320.0f / 7.0f},
        {400, 0, 2, false, 100.0f},
        {400, 0, 2, true, 50.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(InventoryPresenter::CellSize(c.width, c.spacing, c.slots, c.tablet), c.expected)
            << c.width << " " << c.slots << " " << c.tablet;
    }
}

TEST_F(InventoryPresenterTest, SetupSizesTheCellsForThePhoneAndForATablet) {
    services.Create("DeviceSystem");
    // Sets the profile and the screen resolution together, so that both describe the same device.
    auto device = [](float width, float height) {
        Engine::DeviceProfile p;
        p.width = static_cast<int32_t>(width);
        p.height = static_cast<int32_t>(height);
        p.safeArea = Engine::Rect(0, 0, width, height);
        Engine::Device::SetProfile(p);
        Engine::Screen::SetResolution(p.width, p.height, true);
    };
    device(1080, 2340);
    StartWithBar();
    EXPECT_FLOAT_EQ(grid->CellSize().x, 640.0f / 7.0f);
    EXPECT_FLOAT_EQ(grid->CellSize().y, 640.0f / 7.0f);
    device(1536, 2048);
    // The size is worked out during Setup, so the bar has to be set up again after the device
    // changes. The cells go from 640 / 7 to half of that.
    bar->Setup(rule->PossessedInventoryModel());
    EXPECT_FLOAT_EQ(grid->CellSize().x, 320.0f / 7.0f);
}

TEST_F(InventoryPresenterTest, PagesOnlyWhereItemsAreAndAGainBeyondThePageMovesOn) {
    StartWithBar();
    Hold({Item::Bucket, Item::Chain, Item::Candy, Item::Bone, Item::Toffee});
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Bucket", "Chain", "Candy", "Bone", "Toffee"}));
    right->SimulateClick();  // five items on five slots: nowhere to go, silently
    left->SimulateClick();
    Step();
    EXPECT_EQ(bar->PageIndex(), 0);
    EXPECT_EQ(SoundingCount(Se::Click01), 0);

    // The sixth item has index 5 in the bag, which is the first slot of the second page, so the
    // bar has to turn the page by itself.
    ASSERT_TRUE(system->OnGainItem(Item::Scope));
    Step(10);
    EXPECT_EQ(bar->PageIndex(), 1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Scope*", "-", "-", "-", "-"}));
    EXPECT_TRUE(DetailOpen());
    EXPECT_EQ(Shown(), Item::Scope);
    CloseDetail();
    EXPECT_EQ(Selected(), nullptr);

    // Seven items do not exceed two pages of five: the bar stays.
    ASSERT_TRUE(system->OnGainItem(Item::ChainBucket));
    Step(10);
    EXPECT_EQ(bar->PageIndex(), 1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Scope", "ChainBucket*", "-", "-", "-"}));
    CloseDetail();

    left->SimulateClick();
    Step();
    EXPECT_EQ(bar->PageIndex(), 0);
    // One sound in all: the two presses that led nowhere and the page turned by the gain added
    // none.
    EXPECT_EQ(SoundingCount(Se::Click01), 1);
    // Paging hides the mark even where the selected item is shown.
    system->OnSelectedInventoryItem(Held(Item::Scope));
    right->SimulateClick();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Scope", "ChainBucket", "-", "-", "-"}));
}

TEST_F(InventoryPresenterTest, AGainDuringAScriptedSequenceWaitsForPlaying) {
    StartWithBar();
    Hold({Item::Bucket, Item::Chain, Item::Candy, Item::Bone, Item::Toffee});
    auto scope = std::make_unique<System::ChangeGameStatusScope>(Status::Event);
    // The gain is accepted at once, but paging, selection and detail have to wait while the status
    // is Event. Twenty frames is twice what the same gain is given during play, so a reaction that
    // was merely slow would show.
    ASSERT_TRUE(system->OnGainItem(Item::Scope));
    Step(20);
    EXPECT_EQ(bar->PageIndex(), 0);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Bucket", "Chain", "Candy", "Bone", "Toffee"}));
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(manager->IsOpen());

    // Nothing is gained again after the event, so the page, the mark and the dialog below can come
    // only from the gain that was held back.
    scope->Dispose();
    Step(10);
    EXPECT_EQ(bar->PageIndex(), 1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Scope*", "-", "-", "-", "-"}));
    EXPECT_TRUE(DetailOpen());
}

TEST_F(InventoryPresenterTest, TapsSelectThenOpenTheDetailAndEveryCloseClearsTheSelection) {
    StartWithBar();
    Hold({Item::Bucket, Item::Chain});
    slotButtons[4]->SimulateClick();  // an empty slot with nothing selected
    Step(3);
    // The press is heard, but it has nothing to select or to open.
    EXPECT_EQ(SoundingCount(Se::OpenBackPack), 1);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(Selected(), nullptr);

    // The first tap selects and the second, on the selected item, opens the detail. Each round
    // starts with nothing selected, so it also depends on the previous way out having cleared the
    // selection.
    for (const char* how : {"close", "cancel", "back"}) {
        slotButtons[1]->SimulateClick();
        EXPECT_EQ(Selected(), Held(Item::Chain)) << how;
        EXPECT_EQ(Slots(), (std::vector<std::string>{"Bucket", "Chain*", "-", "-", "-"})) << how;
        slotButtons[1]->SimulateClick();
        Step(10);
        ASSERT_TRUE(DetailOpen()) << how;
        EXPECT_TRUE(bar->IsDetailOpen()) << how;
        EXPECT_EQ(Shown(), Item::Chain) << how;
        if (std::string(how) == "close") {
            Click(Id::ItemDetail, "Close");
        } else if (std::string(how) == "cancel") {
            Click(Id::ItemDetail, "Cancel");
        } else {
            Back();
        }
        Step(10);
        // The manager's stack, the bar's own flag and the value shared through the system are
        // separate states, and every way out has to reset them all.
        EXPECT_FALSE(manager->IsOpen()) << how;
        EXPECT_FALSE(bar->IsDetailOpen()) << how;
        EXPECT_FALSE(system->DisplayItemDetail().Value()) << how;
        EXPECT_EQ(Selected(), nullptr) << how;
    }
    // Tapping another item than the selected one only selects it.
    slotButtons[0]->SimulateClick();
    slotButtons[1]->SimulateClick();
    Step(3);
    EXPECT_EQ(Selected(), Held(Item::Chain));
    EXPECT_FALSE(manager->IsOpen());
}

TEST_F(InventoryPresenterTest, AnOpeningEndedByANewSetupStillClearsTheDetailState) {
    StartWithBar();
    Hold({Item::Bucket});
    slotButtons[0]->SimulateClick();
    slotButtons[0]->SimulateClick();
    Step(10);
    ASSERT_TRUE(DetailOpen());
    bar->Setup(rule->PossessedInventoryModel());  // ends the running detail run
    Step(10);
    // The state has to be reset when the run is cut short too. If that happened only after a
    // normal close, the flag would stay set with no dialog on screen.
    EXPECT_FALSE(system->DisplayItemDetail().Value());
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(manager->IsOpen());
}

TEST_F(InventoryPresenterTest, ChainOntoBucketGivesChainBucketInTheOpenDetail) {
    StartWithBar();
    RecordSolved();
    // Gained in this order, the Chain takes slot 0 and the Bucket slot 1, which the clicks below
    // count on.
    GainAndClose(Item::Chain);
    GainAndClose(Item::Bucket);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Chain", "Bucket", "-", "-", "-"}));

    // The Bucket's detail, then the Chain selected in the lifted bar.
    slotButtons[1]->SimulateClick();
    slotButtons[1]->SimulateClick();
    Step(10);
    ASSERT_TRUE(DetailOpen());
    EXPECT_EQ(Shown(), Item::Bucket);
    // While the detail is open, a tap on another slot changes only the selection; the dialog goes
    // on showing the Bucket.
    slotButtons[0]->SimulateClick();
    EXPECT_EQ(Selected(), Held(Item::Chain));
    // Counted while the detail is open, so the check after combining would notice a second dialog
    // that registered its own back action.
    const auto backActions = keys->Count();

    // The pair is the item shown in the dialog and the item selected in the bar, here Bucket and
    // Chain. Both leave the bag, and the product moves into slot 0, selected.
    Click(Id::ItemDetail, "Affect");
    Step(10);
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::MakeChainBucket));
    EXPECT_FALSE(Held(Item::Chain));
    EXPECT_FALSE(Held(Item::Bucket));
    // The product shows in the same, still open dialog: one entry, one back action.
    EXPECT_EQ(manager->DialogStack().size(), 1u);
    EXPECT_EQ(keys->Count(), backActions);
    EXPECT_EQ(Shown(), Item::ChainBucket);
    EXPECT_EQ(Part(Id::ItemDetail, "ItemName")->GetComponent<Engine::UI::Text>()->GetText(),
              Held(Item::ChainBucket)->TargetItemName());
    EXPECT_EQ(Slots(), (std::vector<std::string>{"ChainBucket*", "-", "-", "-", "-"}));
    EXPECT_EQ(Selected(), Held(Item::ChainBucket));

    // A second press finds no pair to combine: the product stays.
    Click(Id::ItemDetail, "Affect");
    Step(3);
    EXPECT_TRUE(Held(Item::ChainBucket));

    // One close must be enough to bring everything down, since the product was shown without
    // opening a further dialog.
    CloseDetail();
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_FALSE(bar->IsDetailOpen());
    EXPECT_FALSE(system->DisplayItemDetail().Value());
    EXPECT_EQ(Selected(), nullptr);
    // Checked first because front() on an empty vector is undefined. Only the first record is
    // compared.
    ASSERT_FALSE(solved.empty());
    EXPECT_EQ(solved.front().MysteryType, Mystery::MakeChainBucket);
}

}  // namespace
