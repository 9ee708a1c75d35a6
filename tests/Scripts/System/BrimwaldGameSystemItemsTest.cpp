/*
 * Plays the item and puzzle rules of the game system against a small set of records written in
 * SetUp. Tests give items, select them and walk lists of interactive behaviours, or hand
 * controller indices and tap sequences to the system directly. The results are read from the
 * inventory, the solved mysteries and the published notifications collected in solved. Refused
 * actions matter as much as successful ones: they must leave the inventory as it was, and a
 * missing or unusable record must be reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/EscapeGame/Behaviour/InteractiveCameraBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveConvertItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveGainItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveUseItemBehaviour.h"
#include "Scripts/EscapeGame/ObjectControl/ActiveController.h"
#include "tests/Scripts/GamePlayFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Use = Constants::UseItemType;
using Engine::Ref;

class ItemsTest : public Testing::GamePlayFixture {
protected:
    void SetUp() override {
        Scene scene;
        // From cut 1, where the game starts, only cut 2 can be reached forward. A camera behaviour
        // leading to cut 3 is therefore refused.
        scene.cutGraph = R"({"relatedCameraDataList":[{"targetCutType":1,"forwardCutTypeList":[2]}]})";
        // The tests below rely on these differences: one record has an unsolved premise, one has
        // more answers than the controllers given to it, one has an empty answer list, and the
        // last is used for tap sequences.
        scene.objectMysteries = {R"({"_mysteryType":32,"_answerIndexList":[1,2]})",
                                 R"({"_mysteryType":64,"_premiseMysteryType":1,"_answerIndexList":[1]})",
                                 R"({"_mysteryType":1024,"_answerIndexList":[1,2,3]})",
                                 R"({"_mysteryType":2048,"_answerIndexList":[]})",
                                 R"({"_mysteryType":4096,"_answerIndexList":[2,0,1]})"};
        // The three stock types are Candy (6), Bone (5) and Toffee (13). Using all of them solves
        // CollectFood.
        scene.useItemMysteries = {R"({"_mysteryType":1048576,"_inventoryStockTypes":[6,5,13]})"};
        Launch(scene);
        StartGame();
        RecordSolved();
    }

    template <class T>
    Ref<T> Behaviour(Engine::JsonValue fields, bool active = true) {
        // An inactive object yields a behaviour that is there but has to be skipped by the walk.
        auto object = data->Object("behaviour", active);
        auto behaviour = data->Add<T>(object);
        data->Set(behaviour, fields);
        return behaviour;
    }
    void Walk(const std::vector<Ref<InteractiveBehaviour>>& behaviours) { system->ApplyInteractiveBehaviours(behaviours); }
    void Select(Item item) {
        // Only a held item has a model here, so selecting an item the player lacks fails the test
        // instead of passing on a null model.
        auto model = system->BrimwaldGameRule()->PossessedInventoryModel()->FindItem(item);
        ASSERT_TRUE(model);
        system->OnSelectedInventoryItem(model);
    }
    bool Holds(Item item) const { return system->HasItem(item); }
};

TEST_F(ItemsTest, TheFirstBehaviourThatActsEndsTheWalkAndSkippedOnesDoNothing) {
    auto hidden = Behaviour<InteractiveCameraBehaviour>({{"_viewCameraCutType", 2}}, false);
    auto notAllowed = Behaviour<InteractiveCameraBehaviour>({{"_viewCameraCutType", 3}});
    auto premiseUnsolved = Behaviour<InteractiveGainItemBehaviour>({{"inventoryStockType", 0}, {"_premiseMysteryType", 1}});
    auto gain = Behaviour<InteractiveGainItemBehaviour>({{"inventoryStockType", 1}});
    auto after = Behaviour<InteractiveGainItemBehaviour>({{"inventoryStockType", 6}});
    // Three behaviours are passed over for different reasons: an inactive object, a cut that
    // cannot be reached, and an unsolved premise. The fourth gives the Chain and ends the walk, so
    // the Candy of the fifth is not given.
    Walk({hidden, notAllowed, premiseUnsolved, gain, after});
    EXPECT_EQ(CurrentCut(), Cut::DungeonStart);
    EXPECT_EQ((std::vector<bool>{Holds(Item::Bucket), Holds(Item::Chain), Holds(Item::Candy)}),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Entry(Item::Chain)->targetCount, 1);
    EXPECT_EQ(SoundingCount(Se::Success03), 1);
    // A camera behaviour that moves ends the walk before the gain.
    auto forward = Behaviour<InteractiveCameraBehaviour>({{"_viewCameraCutType", 2}});
    // The same gain for Candy stands second again. This time the move from cut 1 to cut 2 is the
    // action that ends the walk.
    Walk({forward, after});
    EXPECT_EQ(CurrentCut(), Cut::BatMirror);
    EXPECT_FALSE(Holds(Item::Candy));
}

TEST_F(ItemsTest, UseAndConvertActOnlyInTheirDetailDialogStateAndPublishWhatTheyDid) {
    for (Item item : {Item::Bucket, Item::Chain, Item::Candy}) ASSERT_TRUE(system->OnGainItem(item));
    // Stock type 0 is the Bucket and mystery 2 is CrashBox. The combination below uses the Chain
    // (1) on the Candy (6), provides the ChainBucket (2) and solves MakeChainBucket (16).
    auto useWithMystery = Behaviour<InteractiveUseItemBehaviour>({{"inventoryStockType", 0}, {"_mysteryType", 2}});
    auto convert = Behaviour<InteractiveConvertItemBehaviour>(
        {{"_useInventoryStockType", 1}, {"_targetInventoryStockType", 6}, {"_provideInventoryStockType", 2}, {"_mysteryType", 16}});

    Select(Item::Bucket);
    system->SetDisplayItemDetail(true);
    Walk({useWithMystery});  // the detail dialog shows the selected item: no use
    EXPECT_TRUE(Holds(Item::Bucket));
    system->SetDisplayItemDetail(false);
    Select(Item::Bucket);
    Walk({useWithMystery});
    EXPECT_FALSE(Holds(Item::Bucket));
    EXPECT_EQ(system->SelectedItem().Value(), nullptr);
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::CrashBox));

    Select(Item::Chain);
    Walk({convert});  // nothing shown in the detail dialog: no combination
    EXPECT_TRUE(Holds(Item::Chain));
    // A combination needs two items: the one shown in the detail dialog and the one selected.
    // Candy is selected before the dialog opens and Chain after it, so Candy stays shown while
    // Chain becomes the item to use.
    Select(Item::Candy);
    system->SetDisplayItemDetail(true);  // Candy shown
    Select(Item::Chain);                 // Chain selected
    Walk({convert});
    EXPECT_FALSE(Holds(Item::Chain));
    EXPECT_FALSE(Holds(Item::Candy));
    EXPECT_TRUE(Holds(Item::ChainBucket));
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::MakeChainBucket));
    // The two refused walks published nothing. The combination is reported once, under the item
    // that was used; the Candy consumed with it has no entry of its own.
    EXPECT_EQ(solved, (std::vector<System::SolvedMysteryInfo>{Info(Item::Bucket, Use::None, Mystery::CrashBox),
                                                              Info(Item::Chain, Use::None, Mystery::MakeChainBucket)}));
}

TEST_F(ItemsTest, AUseWithoutMysteryMarksItsKindAndTheLastItemOfARecordSolvesItsMystery) {
    for (Item item : {Item::Candy, Item::Bone, Item::Toffee}) ASSERT_TRUE(system->OnGainItem(item));
    auto candy = Behaviour<InteractiveUseItemBehaviour>({{"inventoryStockType", 6}, {"_useItemType", 7}});
    auto bone = Behaviour<InteractiveUseItemBehaviour>({{"inventoryStockType", 5}, {"_useItemType", 8}});
    auto toffee = Behaviour<InteractiveUseItemBehaviour>({{"inventoryStockType", 13}, {"_useItemType", 6}});
    Select(Item::Candy);
    Walk({candy});
    EXPECT_EQ(Score(107), 1);
    EXPECT_TRUE(system->IsUsed(Use::UseDessertCandy));
    EXPECT_TRUE(system->IsUsed(Item::Candy));
    Select(Item::Bone);
    Walk({bone});
    // Two of the three items of the record are used at this point, which must not be enough.
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::CollectFood));
    Select(Item::Toffee);
    Walk({toffee});
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::CollectFood));
    // The last use publishes two entries: first the use with its kind and no mystery, then the
    // solved mystery with the same item and no kind.
    EXPECT_EQ(solved, (std::vector<System::SolvedMysteryInfo>{
                          Info(Item::Candy, Use::UseDessertCandy, Mystery::None),
                          Info(Item::Bone, Use::UseDessertBone, Mystery::None),
                          Info(Item::Toffee, Use::UseDessertToffee, Mystery::None),
                          Info(Item::Toffee, Use::None, Mystery::CollectFood)}));
}

TEST_F(ItemsTest, UsingAnInfiniteItemKeepsItButStillAnnouncesTheUse) {
    ASSERT_TRUE(system->OnGainItem(Item::Scope));
    std::vector<Item> used;
    auto subscription = system->UseItemAsObservable().Subscribe([&](Item item) { used.push_back(item); });
    Select(Item::Scope);
    EXPECT_TRUE(system->OnUseItem(Item::Scope));
    EXPECT_TRUE(Holds(Item::Scope));
    // The count stays at 1 although the use succeeded, was announced and cleared the selection.
    // Listeners therefore cannot take a use as a sign that the item is gone.
    EXPECT_EQ(Entry(Item::Scope)->targetCount, 1);
    EXPECT_EQ(used, std::vector<Item>{Item::Scope});
    EXPECT_EQ(system->SelectedItem().Value(), nullptr);
    EXPECT_EQ(SoundingCount(Se::Success01), 1);
    EXPECT_FALSE(system->OnUseItem(Item::Bone));  // not held
    // The handler writes into the local list, so the subscription has to end before that list
    // does.
    subscription.Dispose();
}

TEST_F(ItemsTest, AFailedCombinationNeverCostsTheFirstItem) {
    ASSERT_TRUE(system->OnGainItem(Item::Chain));
    // The Candy is not held, so the combination has to be refused before the Chain is taken. Its
    // count is checked too, to catch a partial removal.
    EXPECT_FALSE(system->OnConvertItem(Item::Chain, Item::Candy));
    EXPECT_TRUE(Holds(Item::Chain));
    EXPECT_EQ(Entry(Item::Chain)->targetCount, 1);
}

TEST_F(ItemsTest, AGainWithoutAnItemRecordIsRefusedAndReported) {
    Testing::RecordingExceptionSink sink;
    EXPECT_FALSE(system->OnGainItem(Item::Sickle));
    ASSERT_EQ(sink.Messages().size(), 1u);
    // The report has to name the item, so that whoever maintains the records can see which one is
    // absent.
    EXPECT_NE(sink.Messages()[0].find("Sickle"), std::string::npos);
    EXPECT_EQ(Entry(Item::Sickle), nullptr);
    EXPECT_FALSE(system->OnGainItem(Item::Bucket) && system->OnGainItem(Item::Bucket));  // held: refused
}

TEST_F(ItemsTest, ObjectPuzzlesAreJudgedOverTheFirstAnswersCountControllers) {
    struct Case {
        const char* name;
        Mystery mystery;
        std::vector<int32_t> indices;
        bool solves;
        bool reported;
    };
    // With the answers 1, 2 the indices 1, 2, 0 solve, because only the first two are compared.
    // PumpkinDirection has the answers 1, 2, 3, so two controllers cannot satisfy it even though
    // both match; that is reported. An empty answer list would match any input, so it is reported
    // as well and solves nothing. A wrong index or an unsolved premise is ordinary play and stays
    // silent.
    const Case cases[] = {
        {"equal", Mystery::PollBone, {1, 2}, true, false},
        {"extra controller ignored", Mystery::PollBone, {1, 2, 0}, true, false},
        {"one differs", Mystery::PollBone, {1, 0}, false, false},
        {"premise unsolved", Mystery::HangChainBucket, {1}, false, false},
        {"more answers than controllers", Mystery::PumpkinDirection, {1, 2}, false, true},
        {"no answers", Mystery::CandleDirection, {}, false, true},
        {"no record", static_cast<Mystery>(int64_t{1} << 21), {0}, false, true},
    };
    for (const auto& c : cases) {
        // Each case starts from a newly launched game. PollBone appears three times and would
        // otherwise still be solved from the first case.
        SetUp();
        std::vector<Ref<ActiveController>> controllers;
        for (int32_t index : c.indices) {
            auto controller = data->Add<ActiveController>(data->Object("piece"));
            // The index is set directly because these controllers have no targets to step through.
            controller->SetForceIndex(index);
            controllers.push_back(controller);
        }
        // The sink is created after the launch and the set-up of the controllers, so it holds only
        // what the judgement itself reports.
        Testing::RecordingExceptionSink sink;
        system->OnChangeObjectControllerIndex(c.mystery, controllers);
        EXPECT_EQ(system->IsSolvedMystery(c.mystery), c.solves) << c.name;
        EXPECT_EQ(!sink.Messages().empty(), c.reported) << c.name;
        EXPECT_EQ(solved.size(), c.solves ? 1u : 0u) << c.name;
        if (c.solves) {
            EXPECT_EQ(solved[0], Info(Item::None, Use::None, c.mystery)) << c.name;
        }
    }
}

TEST_F(ItemsTest, TapSequencesAreJudgedAgainstANonEmptyAnswer) {
    // A correct beginning is not a solution: 2, 0 has to fail against the answer 2, 0, 1.
    system->OnTapObjectController(Mystery::HatColor, {2, 0});
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::HatColor));
    system->OnTapObjectController(Mystery::HatColor, {2, 0, 1});
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::HatColor));
    Testing::RecordingExceptionSink sink;
    // The empty taps equal the empty answer here. A plain comparison would solve the mystery, so
    // the system has to refuse it and report it once.
    system->OnTapObjectController(Mystery::CandleDirection, {});
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::CandleDirection));
    EXPECT_EQ(sink.Messages().size(), 1u);
}

TEST_F(ItemsTest, ControllerTapsPassOnlyWhilePlaying) {
    auto controller = data->Add<ActiveController>(data->Object("piece"));
    data->Set(controller, {{"_cameraCut", 1}});
    system->OnTapObjectController(Ref<ObjectController>(controller));
    EXPECT_EQ(controller->CurrentIndex().Value(), 0);  // no targets: index stays
    auto targets = std::vector<Ref<Engine::GameObject>>{data->Object("a"), data->Object("b")};
    data->Set(controller, {{"_activeTargets", Testing::DesignerData::Refs(targets)}});
    // With two targets a tap moves the index from 0 to 1. The earlier tap without targets had
    // nothing to step to.
    system->OnTapObjectController(Ref<ObjectController>(controller));
    EXPECT_EQ(controller->CurrentIndex().Value(), 1);
    // The status lasts as long as this object, so it needs a name: a temporary would restore the
    // old status before the tap.
    System::ChangeGameStatusScope event(Status::Event);
    system->OnTapObjectController(Ref<ObjectController>(controller));
    EXPECT_EQ(controller->CurrentIndex().Value(), 1);
}

}  // namespace
