/*
 * Checks how PossessedInventoryModel fills and empties its collection of stock models. The tests
 * build stock models with Model, pass the first ones to the constructor, and call Record
 * afterwards, so events holds just the adds and removes that later calls cause.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Host/Host.h"
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"
#include "tests/Scripts/GameTestSupport.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Item = Constants::InventoryStockType;
using Result = PossessedInventoryModel::UseItemResult;

class PossessedInventoryModelTest : public ::testing::Test {
protected:
    std::shared_ptr<InventoryStockModel> Model(Item item, Constants::ItemConsumeType consume) {
        auto data = Testing::MakeRecord<ItemData>();
        data->inventoryStockType = item;
        data->itemConsumeType = consume;
        return std::make_shared<InventoryStockModel>(data);
    }
    // Both streams write to one vector, which also keeps the order between adds and removes.
    // Removing index 0 is stored as -1 and index 1 as -2, so a removal can't be mistaken for an
    // add.
    void Record(PossessedInventoryModel& model) {
        adds = model.PossessedInventorys().ObserveAdd().Subscribe([this](const auto& e) { events.push_back(+e.Index); });
        removes = model.PossessedInventorys().ObserveRemove().Subscribe([this](const auto& e) { events.push_back(-1 - e.Index); });
    }

    Engine::Host host{Engine::HostOptions{}};
    std::vector<int> events;  // add index, or -1 - removed index
    Engine::Disposable adds, removes;
};

TEST_F(PossessedInventoryModelTest, OneModelPerTypeThroughAddItemButTheConstructorTakesAll) {
    auto bucketA = Model(Item::Bucket, Constants::ItemConsumeType::Count);
    auto bucketB = Model(Item::Bucket, Constants::ItemConsumeType::Infinite);
    PossessedInventoryModel model({bucketA, bucketB});
    EXPECT_EQ(model.PossessedInventorys().Count(), 2);
    // With two buckets held, the lookup returns the one that was passed in first.
    EXPECT_EQ(model.FindItem(Item::Bucket), bucketA);
    Record(model);
    EXPECT_FALSE(model.AddItem(Model(Item::Bucket, Constants::ItemConsumeType::Count)));
    EXPECT_TRUE(model.AddItem(Model(Item::Chain, Constants::ItemConsumeType::Count)));
    EXPECT_FALSE(model.AddItem(nullptr));
    // The chain lands at index 2, behind the two buckets. The refused bucket and the null raise no
    // event.
    EXPECT_EQ(events, (std::vector<int>{2}));
    EXPECT_EQ(model.GetItemCount(), 3);
    EXPECT_EQ(model.GetMagicCount(), 0);
    EXPECT_EQ(PossessedInventoryModel().PossessedInventorys().Count(), 0);
}

TEST_F(PossessedInventoryModelTest, UseItemKeepsInfiniteItemsAndRemovesCountedOnes) {
    PossessedInventoryModel model({Model(Item::Scope, Constants::ItemConsumeType::Infinite),
                                   Model(Item::Bone, Constants::ItemConsumeType::Count)});
    Record(model);
    EXPECT_EQ(model.UseItem(Item::Scope), Result::Remaining);
    EXPECT_EQ(model.UseItem(Item::Bone), Result::Lost);
    // The bone went with its first use, so a second use is answered like Candy, which was never
    // held.
    EXPECT_EQ(model.UseItem(Item::Bone), Result::Invalid);
    EXPECT_EQ(model.UseItem(Item::Candy), Result::Invalid);
    // The bone sat at index 1, hence -1 - 1 = -2.
    EXPECT_EQ(events, (std::vector<int>{-2}));
    EXPECT_TRUE(model.HasItem(Item::Scope));
    EXPECT_FALSE(model.HasItem(Item::Bone));
}

}  // namespace
