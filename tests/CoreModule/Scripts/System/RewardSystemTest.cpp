/*
 * Checks the reward balances, their saved JSON under "Reward", the published changes and the
 * loading of reward records from the content folder. The fixture builds the save store, the asset
 * system and the reward system in that order and collects each published entry. Most tests work on
 * balances alone; the loading tests first give AssetSystem a provider, which LoadData reads
 * through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/RewardSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Entry = std::shared_ptr<RewardSystem::RewardSaveInfo>;

class RewardSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("UserSystem");
        services.Create("AssetSystem");
        services.Create("RewardSystem");
        ASSERT_TRUE(RewardSystem::Exists());
        subscription = Reward().UpdateRewardAsObservable().Subscribe([this](const Entry& e) { published.push_back(e); });
    }
    RewardSystem& Reward() { return *RewardSystem::Instance(); }
    SaveManager& Save() { return *SaveManager::Instance(); }

    Testing::PermanentServiceHost services;
    std::vector<Entry> published;
    Engine::Disposable subscription;
};

TEST_F(RewardSystemTest, StartsWithAnEmptyRecordAndNoRecords) {
    ASSERT_NE(Reward().CurrentRewardParameter(), nullptr);
    EXPECT_TRUE(Reward().CurrentRewardParameter()->rewardSaveInfoList.empty());
    EXPECT_TRUE(Reward().RewardDataList().empty());
    // Before setup the system holds an empty record; setup replaces it with what the store has,
    // which here is null.
    Reward().SetupAsync({}).GetResult();
    EXPECT_EQ(Reward().CurrentRewardParameter(), nullptr);  // nothing stored yet
}

TEST_F(RewardSystemTest, AddingAlwaysSavesAndPublishesReplacingOnlyOnChange) {
    Reward().SaveReward(7, 4, true);  // new entry: takes the value
    // The third argument chooses adding (true) or replacing (false). Adding 0 leaves the balance
    // at 4 but still publishes.
    Reward().SaveReward(7, 0, true);
    EXPECT_EQ(published.size(), 2u);
    EXPECT_EQ(Reward().GetReward(7), 4);
    // Overwrites the saved text behind the system's back. If replacing 4 by 4 saved anything, the
    // marker would be gone.
    Save().SetStringValue("Reward", "marker");
    Reward().SaveReward(7, 4, false);
    EXPECT_EQ(Save().GetStringValue("Reward"), "marker");
    EXPECT_EQ(published.size(), 2u);
    // Adds to the balance: 4 + 3 = 7.
    Reward().SaveReward(7, 3, true);
    EXPECT_EQ(Reward().GetReward(7), 7);
    Reward().SaveReward(7, 1, false);
    EXPECT_EQ(Reward().GetReward(7), 1);
    EXPECT_EQ(Save().GetStringValue("Reward"), R"({"rewardSaveInfoList":[{"saveKey":7,"saveValue":1}]})");
    // Four notifications: adding 4, 0 and 3, and replacing 7 by 1. Replacing 4 by 4 gave none.
    EXPECT_EQ(published.size(), 4u);
}

TEST_F(RewardSystemTest, UsingNeedsAnEntryWithEnoughBalance) {
    struct Case {
        int64_t balance, use;
        bool used;
        int64_t left;
    };
    // The cases sit around the limit: 5 from 4 is refused and leaves 4, 5 from 5 is allowed and
    // leaves 0.
    for (const Case& c : {Case{4, 5, false, 4}, Case{5, 5, true, 0}, Case{9, 2, true, 7}}) {
        Reward().ResetReward();
        Reward().SaveReward(1, c.balance, false);
        // Seeding the balance publishes too, so the list is emptied to count the use alone.
        published.clear();
        EXPECT_EQ(Reward().UseReward(1, c.use), c.used) << c.balance << " - " << c.use;
        EXPECT_EQ(Reward().GetReward(1), c.left);
        EXPECT_EQ(published.size(), c.used ? 1u : 0u);
    }
    // Using 0 still needs an entry: it fails for an unknown key, and for key 1 once the reset has
    // dropped its entry.
    EXPECT_FALSE(Reward().UseReward(2, 0));
    Reward().ResetReward();
    EXPECT_FALSE(Reward().UseReward(1, 0));
}

TEST_F(RewardSystemTest, LoadsTheRewardRecordsOfTheFolder) {
    AssetSystem::Instance()->SetupAsync({}, std::make_shared<ResourcesAssetProvider>()).GetResult();
    Reward().LoadData();
    ASSERT_EQ(Reward().RewardDataList().size(), 1u);
    EXPECT_EQ(Reward().RewardDataList()[0]->rewardType, 1);
}

// Runs outside the fixture because it needs another content folder. The services are added as
// components of one object instead of being made from templates.
TEST(RewardSystemWithoutRecords, LoadingAnEmptyFolderGivesAnEmptyList) {
    Engine::HostOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/System/Content";
    Engine::Host host(options);
    auto object = Engine::GameObject::Create("Services");
    object->AddComponent<AssetSystem>()->SetupAsync({}, std::make_shared<ResourcesAssetProvider>()).GetResult();
    Engine::Ref<RewardSystem> reward = object->AddComponent<RewardSystem>();
    reward->LoadData();
    EXPECT_TRUE(reward->RewardDataList().empty());
}

}  // namespace
