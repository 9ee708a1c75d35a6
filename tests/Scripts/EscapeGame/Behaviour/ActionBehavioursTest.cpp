/*
 * Follows the interactive behaviours that give, use and convert items or open a puzzle dialog
 * through a running game. Each one is built from designer fields and told to set up, and from then
 * on changes its objects when the game system announces a solved puzzle or a gained item. The
 * usual order is to gain an item, select it and then apply the behaviours, because the selection
 * decides what is used. Calling set-up again stands for coming back later: the state must then
 * follow from what the game has recorded, not from earlier announcements. In the fields, items and
 * puzzles are plain numbers, and puzzles are given as flags.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Render/Renderer.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveConvertItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveGainItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveMysteryDialogBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveUseItemBehaviour.h"
#include "tests/Scripts/GamePlayFixture.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Use = Constants::UseItemType;
using Engine::Ref;
using Testing::DesignerData;

class ActionBehavioursTest : public Testing::GamePlayFixture {
protected:
    void SetUp() override {
        GamePlayFixture::SetUp();
        StartGame();
    }
    // Looks at the active flag of the behaviour's own object, not at its parents or at the objects
    // it controls.
    static bool Shown(const Ref<Engine::Component>& behaviour) { return behaviour->gameObject()->ActiveSelf(); }
    // The entry is looked up among the possessed items, so a test has to gain an item before
    // selecting it.
    void Select(Item item) {
        system->OnSelectedInventoryItem(system->BrimwaldGameRule()->PossessedInventoryModel()->FindItem(item));
    }
};

TEST_F(ActionBehavioursTest, GainItemShowsItsItemFromItsPremiseUntilTheItemIsGained) {
    auto mesh = data->Add<Engine::MeshRenderer>(data->Object("mesh"));
    auto extra = data->Object("extra");
    // Item 0 is the Bucket and premise 1 is ColorGhost.
    auto gain = Make<InteractiveGainItemBehaviour>({{"inventoryStockType", 0},
                                                    {"_premiseMysteryType", 1},
                                                    {"_targetMeshList", {DesignerData::Ref(*mesh)}},
                                                    {"_targetObjectList", {DesignerData::Ref(*extra)}}});
    gain->Setup();
    EXPECT_FALSE(Shown(gain));
    EXPECT_TRUE(mesh->Enabled());  // the stage data's state until the premise comes
    EXPECT_FALSE(gain->CheckActive());
    // No second set-up follows: the announcement of the solved premise alone brings the object up.
    Solve(Mystery::ColorGhost);
    EXPECT_TRUE(Shown(gain));
    EXPECT_TRUE(gain->CheckActive());
    ASSERT_TRUE(system->OnGainItem(Item::Bucket));
    EXPECT_FALSE(Shown(gain));
    EXPECT_FALSE(mesh->Enabled());
    EXPECT_FALSE(extra->ActiveSelf());
    // Used up later: the entry still exists, so the next set-up keeps it hidden.
    ASSERT_TRUE(system->OnUseItem(Item::Bucket));
    // Switched on by hand, so that the next set-up has to be what disables it again.
    mesh->SetEnabled(true);
    gain->Setup();
    EXPECT_FALSE(Shown(gain));
    EXPECT_FALSE(mesh->Enabled());
    EXPECT_FALSE(gain->CheckActive());
}

TEST_F(ActionBehavioursTest, UseItemFollowsOnlyTheAnnouncementOfItsItemMysteryAndKind) {
    // The listener waits for (Bucket, no kind, CrashBox); the actor's use announces the case.
    struct Case {
        const char* name;
        Item item;
        Use use;
        Mystery mystery;
        bool swaps;
    };
    const Case cases[] = {
        {"exact", Item::Bucket, Use::None, Mystery::CrashBox, true},
        {"other item", Item::Chain, Use::None, Mystery::CrashBox, false},
        {"other mystery", Item::Bucket, Use::None, Mystery::ColorGhost, false},
        {"a use kind without mystery", Item::Bucket, Use::UseDessertCandy, Mystery::None, false},
    };
    // The rows differ from the listener's condition in the item, the puzzle or the kind of use,
    // and a row that does not match must leave both of its object sets as they were.
    for (const auto& c : cases) {
        // Items and solved puzzles stay with the running game, so each row starts a new one.
        SetUp();
        RecordSolved();
        auto before = data->Object("before");
        // Starts inactive while its counterpart starts active, so a swap is visible on both
        // objects.
        auto after = data->Object("after", false);
        auto listener = Make<InteractiveUseItemBehaviour>({{"inventoryStockType", 0},
                                                           {"_mysteryType", 2},
                                                           {"_activeInNotUsingItemList", {DesignerData::Ref(*before)}},
                                                           {"_activeInUsedItemList", {DesignerData::Ref(*after)}}});
        listener->Setup();
        auto actor = Make<InteractiveUseItemBehaviour>({{"inventoryStockType", static_cast<int>(c.item)},
                                                        {"_mysteryType", static_cast<int64_t>(c.mystery)},
                                                        {"_useItemType", static_cast<int>(c.use)}});
        ASSERT_TRUE(system->OnGainItem(c.item));
        Select(c.item);
        // The actor alone is applied. The listener is not in the list, so a change in it can come
        // only from the announcement.
        system->ApplyInteractiveBehaviours({actor});
        // Makes sure that exactly one announcement went out with the values of the row. Without
        // this, the rows that expect no swap would also pass if nothing had been announced.
        ASSERT_EQ(solved, std::vector<System::SolvedMysteryInfo>{Info(c.item, c.use, c.mystery)}) << c.name;
        EXPECT_EQ(after->ActiveSelf(), c.swaps) << c.name;
        EXPECT_EQ(before->ActiveSelf(), !c.swaps) << c.name;
        EXPECT_EQ(Shown(listener), !c.swaps) << c.name;
    }
}

TEST_F(ActionBehavioursTest, UseItemFlashesWhiteUnderTheEventStatusAndHandsOverItsReward) {
    auto after = data->Object("after", false);
    // The reward 11 is the Scope, which is handed over at the end of the flash.
    auto use = Make<InteractiveUseItemBehaviour>({{"inventoryStockType", 0},
                                                  {"_mysteryType", 2},
                                                  {"_activeInUsedItemList", {DesignerData::Ref(*after)}},
                                                  {"_fadeInUsingItem", true},
                                                  {"_gainItemInClearMystery", 11}});
    use->Setup();
    ASSERT_TRUE(system->OnGainItem(Item::Bucket));
    Select(Item::Bucket);
    system->ApplyInteractiveBehaviours({use});
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Event);
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(after->ActiveSelf());  // behind the flash
    int frames = 0;
    // Counts the frames until the swap; the limit of 40 ends the loop if the swap never comes.
    while (!after->ActiveSelf() && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_LE(frames, 6);  // 0.2 s of fading out
    // The swap has to happen while the screen is fully white, so the player does not see the
    // objects change.
    EXPECT_EQ(FaderColor(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(after->ActiveSelf());
    // At the moment of the swap the reward is still missing; it is in the inventory once input is
    // free again.
    EXPECT_FALSE(system->HasItem(Item::Scope));
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 100));
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    EXPECT_TRUE(system->HasItem(Item::Scope));
    EXPECT_FALSE(fader->IsFadeOut());
}

TEST_F(ActionBehavioursTest, TheRewardIsHandedOverOnlyWhenNoneIsHeld) {
    ASSERT_TRUE(system->OnGainItem(Item::Scope));
    auto use = Make<InteractiveUseItemBehaviour>({{"inventoryStockType", 0}, {"_mysteryType", 2}, {"_gainItemInClearMystery", 11}});
    use->Setup();
    int gains = 0;
    // Subscribed after the Scope was gained, so the count starts at zero. The bucket makes it 1,
    // and a second Scope would make it 2.
    auto subscription = system->GainItemAsObservable().Subscribe([&](const auto&) { ++gains; });
    ASSERT_TRUE(system->OnGainItem(Item::Bucket));
    Select(Item::Bucket);
    system->ApplyInteractiveBehaviours({use});
    Step();
    EXPECT_EQ(gains, 1);  // the bucket only
    // The callback writes to a local variable, so it is detached while that variable still exists.
    subscription.Dispose();
}

TEST_F(ActionBehavioursTest, AUseWithoutMysteryIsClearedOnlyOnceTheItemIsUsedUp) {
    ASSERT_TRUE(system->OnGainItem(Item::Scope));  // infinite: used but still counted
    auto use = Make<InteractiveUseItemBehaviour>({{"inventoryStockType", 11}, {"_useItemType", 1}});
    use->Setup();
    Select(Item::Scope);
    system->ApplyInteractiveBehaviours({use});
    // There is no puzzle whose state could be asked, so set-up looks at the inventory. The Scope
    // is still there and the behaviour stays active, while the Bone further down is used up and
    // its behaviour counts as cleared.
    use->Setup();
    EXPECT_TRUE(use->CheckActive());
    ASSERT_TRUE(system->OnGainItem(Item::Bone));
    auto bone = Make<InteractiveUseItemBehaviour>({{"inventoryStockType", 5}, {"_useItemType", 8}});
    bone->Setup();
    Select(Item::Bone);
    system->ApplyInteractiveBehaviours({bone});
    bone->Setup();
    EXPECT_FALSE(bone->CheckActive());
    EXPECT_FALSE(Shown(bone));
}

TEST_F(ActionBehavioursTest, ConvertSwapsItsSetsWithinTheAnnouncement) {
    auto before = data->Object("before");
    auto after = data->Object("after", false);
    // Chain, item 1, is used on the Bucket, item 0, and the flag 16 is MakeChainBucket.
    auto convert = Make<InteractiveConvertItemBehaviour>({{"_useInventoryStockType", 1},
                                                          {"_targetInventoryStockType", 0},
                                                          {"_mysteryType", 16},
                                                          {"_activeInNotUsingItemList", {DesignerData::Ref(*before)}},
                                                          {"_activeInUsedItemList", {DesignerData::Ref(*after)}}});
    convert->Setup();
    EXPECT_TRUE(Shown(convert));
    ASSERT_TRUE(system->OnGainItem(Item::Bucket));
    ASSERT_TRUE(system->OnGainItem(Item::Chain));
    Select(Item::Bucket);
    // The order matters: the Bucket's detail view is opened first and the Chain is selected after
    // it, so the target is on display while the other item is the one in use.
    system->SetDisplayItemDetail(true);
    Select(Item::Chain);
    system->ApplyInteractiveBehaviours({convert});
    // No frame is stepped before these checks, so the whole swap has to be finished when the call
    // returns.
    EXPECT_TRUE(after->ActiveSelf());
    EXPECT_FALSE(before->ActiveSelf());
    EXPECT_FALSE(Shown(convert));
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    EXPECT_FALSE(Blocked());
}

TEST_F(ActionBehavioursTest, MysteryDialogShowsFromItsPremiseAndHidesWhenSolved) {
    auto dialog = Make<InteractiveMysteryDialogBehaviour>({{"_mysteryType", 4}, {"_premiseMysteryType", 1}});
    dialog->Setup();
    // Unlike the item to gain, a dialog is visible before its premise is solved; CheckActive is
    // what tells the two states apart.
    EXPECT_TRUE(Shown(dialog));
    EXPECT_FALSE(dialog->CheckActive());
    Solve(Mystery::ColorGhost);
    EXPECT_TRUE(dialog->CheckActive());
    Solve(Mystery::ColorCandle);
    EXPECT_FALSE(Shown(dialog));
    dialog->Setup();
    EXPECT_FALSE(Shown(dialog));
    // A mystery None counts as solved: cleared at set-up once the premise is solved.
    auto none = Make<InteractiveMysteryDialogBehaviour>({{"_premiseMysteryType", 1}});
    none->Setup();
    EXPECT_FALSE(Shown(none));
    EXPECT_FALSE(none->CheckActive());
}

}  // namespace
