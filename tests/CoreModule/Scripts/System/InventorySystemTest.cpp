/*
 * Checks the inventory through its public calls, the stream it publishes changed entries on, and
 * the JSON text it leaves in the save store under "Inventory". The fixture gives each test a new
 * engine and collects the published entries, so a test can compare return values, notifications
 * and saved text. A test that needs a prepared record writes the JSON first and then runs
 * SetupAsync to load it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Entry = std::shared_ptr<InventorySystem::InventorySaveInfo>;

class InventorySystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine has to run before a template can be loaded, and UserSystem comes first
        // because it carries the save store. The subscription goes last, since Inventory()
        // dereferences the instance that Create has just made.
        services.Start();
        services.Create("UserSystem");
        services.Create("InventorySystem");
        ASSERT_TRUE(InventorySystem::Exists());
        subscription = Inventory().UpdateInventoryAsObservable().Subscribe([this](const Entry& e) { published.push_back(e); });
    }
    InventorySystem& Inventory() { return *InventorySystem::Instance(); }
    SaveManager& Save() { return *SaveManager::Instance(); }

    Testing::PermanentServiceHost services;
    std::vector<Entry> published;
    // Declared last, so it is destroyed first, while the vector its callback writes to still
    // exists.
    Engine::Disposable subscription;
};

TEST_F(InventorySystemTest, CountsAreKeptPerItem) {
    EXPECT_EQ(Inventory().GetInventory(3), nullptr);
    EXPECT_EQ(Inventory().GetProductCount(3), 0);
    Inventory().SaveProduct(3, 1);
    Inventory().SaveProduct(4, 1);
    // A count of 0 overwrites the entry in place, so key 3 keeps its first position in the saved
    // list.
    Inventory().SaveProduct(3, 0);
    EXPECT_EQ(Inventory().GetProductCount(3), 0);
    EXPECT_EQ(Inventory().GetInventory(3), published.at(0));  // the entry stays at 0
    // The time stamp is the wall clock that Start() sets by default, which lets the whole text be
    // compared.
    EXPECT_EQ(Save().GetStringValue("Inventory"),
              R"({"inventorySaveInfoList":[{"targetKey":3,"targetCount":0,"updateTimeStamp":1767225600000},)"
              R"({"targetKey":4,"targetCount":1,"updateTimeStamp":1767225600000}]})");
    EXPECT_EQ(published.size(), 3u);
}

TEST_F(InventorySystemTest, DeleteRemovesTheLastEntryOfTheKey) {
    Save().SetStringValue("Inventory", R"({"inventorySaveInfoList":[{"targetKey":7,"targetCount":1},)"
                                       R"({"targetKey":8,"targetCount":1},{"targetKey":7,"targetCount":2}]})");
    Inventory().SetupAsync({}).GetResult();
    // Key 7 is stored twice: the read takes the first entry, count 1, while the delete below takes
    // the last, count 2.
    EXPECT_EQ(Inventory().GetProductCount(7), 1);
    const Entry last = Inventory().CurrentInventoryParameter()->inventorySaveInfoList[2];
    Inventory().DeleteProduct(7);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], last);
    // The stored text had no time stamps, so they load as 0, and the delete does not stamp the
    // entries that remain.
    EXPECT_EQ(Save().GetStringValue("Inventory"),
              R"({"inventorySaveInfoList":[{"targetKey":7,"targetCount":1,"updateTimeStamp":0},)"
              R"({"targetKey":8,"targetCount":1,"updateTimeStamp":0}]})");
    Inventory().DeleteProduct(9);
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(InventorySystemTest, DeleteOnNoRecordDoesNothing) {
    Inventory().DeleteProduct(1);
    EXPECT_FALSE(detail::DefaultSaveStore().HasKey("Inventory"));
    EXPECT_TRUE(published.empty());
}

TEST_F(InventorySystemTest, ResetThenWriteStartsAFreshRecord) {
    Inventory().SaveProduct(1, 1);
    Inventory().SaveProduct(2, 1);
    Inventory().ResetInventory();
    EXPECT_EQ(Inventory().GetProductCount(1), 0);
    EXPECT_FALSE(detail::DefaultSaveStore().HasKey("Inventory"));
    Inventory().SaveProduct(5, 1);
    ASSERT_EQ(Inventory().CurrentInventoryParameter()->inventorySaveInfoList.size(), 1u);
    EXPECT_EQ(Inventory().GetProductCount(5), 1);
    // Three saves gave three notifications; the reset published none.
    EXPECT_EQ(published.size(), 3u);
}

}  // namespace
