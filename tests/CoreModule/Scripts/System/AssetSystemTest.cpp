/*
 * Drives AssetSystem against a provider and checks that requests, results, cancellation and errors
 * pass between caller and provider. The fixture starts a host and creates the system in it, but
 * sets no provider: each test does that through SetupAsync before it loads. With FakeAssetProvider
 * the tasks are finished on return and its call log shows which requests got through. The last
 * test uses ResourcesAssetProvider and runs the host until its load ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/Data/RewardData.h"
#include "CoreModule/Scripts/Data/TrophyData.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "tests/CoreModule/Scripts/System/FakeAssetProvider.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;

class AssetSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("AssetSystem");
        // A fatal failure in SetUp makes gtest skip the test body, so no test reaches Assets()
        // without an instance.
        ASSERT_TRUE(AssetSystem::Exists());
        provider = std::make_shared<Testing::FakeAssetProvider>();
    }
    AssetSystem& Assets() { return *AssetSystem::Instance(); }

    Testing::PermanentServiceHost services;
    std::shared_ptr<Testing::FakeAssetProvider> provider;
};

TEST_F(AssetSystemTest, CancelledSetupKeepsNoProvider) {
    // Cancellation arrives inside the returned task here, not as an exception from the call. The
    // provider passed along is dropped, so a later load has nothing to ask and throws.
    Engine::Task<> setup = Assets().SetupAsync(Engine::CancellationToken::Canceled(), provider);
    EXPECT_TRUE(setup.IsCanceled());
    EXPECT_THROW(setup.GetResult(), Engine::OperationCanceledException);
    EXPECT_FALSE(Assets().HasProvider());
    EXPECT_THROW(Assets().LoadAllAssets<RewardData>("Reward/"), Engine::NullReferenceException);
}

TEST_F(AssetSystemTest, LoadsGoToTheProviderUnchanged) {
    ASSERT_TRUE(Assets().SetupAsync({}, provider).IsCompletedSuccessfully());
    auto trophy = provider->Add("Trophy/dat_trophy_0001", std::make_unique<TrophyData>());
    auto reward = provider->Add("Reward/dat_reward_0001", std::make_unique<RewardData>());

    EXPECT_EQ(Assets().LoadAssetAsync<TrophyData>({}, "Trophy/dat_trophy_0001").GetResult(), trophy);
    // The fake finds this path, but the type filter refuses the reward, which gives an empty
    // reference and no error.
    EXPECT_FALSE(Assets().LoadAssetAsync<TrophyData>({}, "Reward/dat_reward_0001").GetResult());  // not a TrophyData
    EXPECT_FALSE(Assets().LoadAssetAsync<TrophyData>({}, "missing").GetResult());
    auto list = Assets()
                    .LoadAssetAsync<RewardData>({}, std::optional<std::vector<std::string>>(
                                                        std::vector<std::string>{"missing", "Reward/dat_reward_0001"}))
                    .GetResult();
    // Results keep the positions of the requested paths: the missing one leaves an empty reference
    // at index 0 and the reward stays at index 1.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0]);
    EXPECT_EQ(list[1], reward);
    auto folder = Assets().LoadAllAssets<RewardData>("Reward/");
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->size(), 1u);
    EXPECT_FALSE(Assets().LoadAllAssets<RewardData>("Empty/").has_value());
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"one:Trophy/dat_trophy_0001", "one:Reward/dat_reward_0001",
                                                         "one:missing", "list", "all:Reward/", "all:Empty/"}));
}

TEST_F(AssetSystemTest, ACancelledTokenFailsTheLoadCallWithoutAskingTheProvider) {
    Assets().SetupAsync({}, provider).GetResult();
    const auto cancelled = Engine::CancellationToken::Canceled();
    // Unlike setup, a load with a cancelled token throws from the call itself, so no task is
    // returned to inspect.
    EXPECT_THROW(Assets().LoadAssetAsync<TrophyData>(cancelled, "Trophy/dat_trophy_0001"), Engine::OperationCanceledException);
    EXPECT_THROW(Assets().LoadAssetAsync<TrophyData>(cancelled, std::optional<std::vector<std::string>>()),
                 Engine::OperationCanceledException);
    EXPECT_TRUE(provider->calls.empty());
}

TEST_F(AssetSystemTest, ProviderFailuresReachTheCaller) {
    Assets().SetupAsync({}, provider).GetResult();
    provider->failing.push_back("broken");
    Engine::Task<Engine::Ref<TrophyData>> load = Assets().LoadAssetAsync<TrophyData>({}, "broken");
    // The call returns normally; the provider's error stays in the task until GetResult rethrows
    // it.
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.GetResult(), std::runtime_error);
}

TEST_F(AssetSystemTest, LoadsRecordsFromTheResourceFolders) {
    Assets().SetupAsync({}, std::make_shared<ResourcesAssetProvider>()).GetResult();
    Engine::Task<Engine::Ref<TrophyData>> load = Assets().LoadAssetAsync<TrophyData>({}, "Trophy/dat_trophy_0002");
    // This load may still be pending when the call returns, so the host runs until it reports
    // completion before the result is read.
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return load.IsCompleted(); }, 5));
    Engine::Ref<TrophyData> trophy = load.GetResult();
    ASSERT_TRUE(trophy);
    EXPECT_EQ(trophy->id, 2);
    EXPECT_EQ(trophy->conditionData.conditionType, ConditionType::TotalTime);
    EXPECT_EQ(trophy->conditionData.targetValue, 3600);
    auto rewards = Assets().LoadAllAssets<RewardData>("Reward/");
    ASSERT_TRUE(rewards.has_value());
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ((*rewards)[0]->rewardValue, 1);
}

}  // namespace
