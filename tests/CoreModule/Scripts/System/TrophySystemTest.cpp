/*
 * Checks how the trophy service loads its records and unlocks trophies. Records come through the
 * asset service, one after another by id, and replace the current list only when the whole load
 * succeeds. Unlocking needs a loaded record; it stores an entry with a time stamp in the save data
 * and publishes it to subscribers. Most tests use a fake provider that answers within the call,
 * while the last two switch to the resource folders, where a load takes frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/TrophySystem.h"
#include "tests/CoreModule/Scripts/System/FakeAssetProvider.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Entry = std::shared_ptr<TrophySystem::TrophySaveInfo>;

std::unique_ptr<TrophyData> Record(int32_t id) {
    auto record = std::make_unique<TrophyData>();
    record->id = id;
    return record;
}

class TrophySystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("UserSystem");
        services.Create("AssetSystem");
        services.Create("TrophySystem");
        ASSERT_TRUE(TrophySystem::Exists());
        provider = std::make_shared<Testing::FakeAssetProvider>();
        // The fake provider has to be in place before a test loads anything, because the trophy
        // service reads its records through the asset service.
        AssetSystem::Instance()->SetupAsync({}, provider).GetResult();
        subscription = Trophy().UpdateTrophyAsObservable().Subscribe([this](const Entry& e) { published.push_back(e); });
    }
    TrophySystem& Trophy() { return *TrophySystem::Instance(); }

    Testing::PermanentServiceHost services;
    std::shared_ptr<Testing::FakeAssetProvider> provider;
    std::vector<Entry> published;
    Engine::Disposable subscription;
};

TEST_F(TrophySystemTest, LoadingKeepsOneSlotPerIdWithMissingRecordsEmpty) {
    // Id 2 is left out on purpose. The path carries the id padded to four digits, and the record
    // of an id lands at index id - 1, so index 1 stays empty.
    auto first = provider->Add("Trophy/dat_trophy_0001", Record(1));
    auto third = provider->Add("Trophy/dat_trophy_0003", Record(3));
    ASSERT_TRUE(Trophy().LoadDataAsync({}, 3).IsCompletedSuccessfully());
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"one:Trophy/dat_trophy_0001", "one:Trophy/dat_trophy_0002",
                                                         "one:Trophy/dat_trophy_0003"}));
    ASSERT_EQ(Trophy().TrophyDataList().size(), 3u);
    EXPECT_EQ(Trophy().TrophyDataList()[0], first);
    EXPECT_FALSE(Trophy().TrophyDataList()[1]);
    // The empty slot is skipped as well, so callers of this list need no null check for missing
    // records.
    EXPECT_EQ(Trophy().GetTrophyUnClearedDataList(), (std::vector<Engine::Ref<TrophyData>>{first, third}));
    Trophy().SaveTrophy(3);
    EXPECT_EQ(Trophy().GetTrophyUnClearedDataList(), (std::vector<Engine::Ref<TrophyData>>{first}));
}

TEST_F(TrophySystemTest, ATrophyIsUnlockedOnceAndOnlyForALoadedRecord) {
    provider->Add("Trophy/dat_trophy_0001", Record(1));
    Trophy().LoadDataAsync({}, 1).GetResult();
    // Only id 1 is loaded, so this call stores nothing and publishes nothing.
    Trophy().SaveTrophy(2);
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(Trophy().HasTrophy(2));
    services.HostRef().Step(1.0f);
    Trophy().SaveTrophy(1);
    // Moving the clock between the two saves makes a second write visible: it would change the
    // stamp, which is expected to stay that of the first save.
    services.HostRef().Step(1.0f);
    Trophy().SaveTrophy(1);
    ASSERT_EQ(published.size(), 1u);
    ASSERT_TRUE(Trophy().HasTrophy(1));
    EXPECT_EQ(Trophy().GetTrophyInfo(1)->SaveKey(), 1);
    EXPECT_EQ(Trophy().GetTrophyInfo(1)->UpdateTimeStamp(), 1767225601000);
    EXPECT_EQ(SaveManager::Instance()->GetStringValue("Trophy"),
              R"({"trophySaveInfoList":[{"saveKey":1,"updateTimeStamp":1767225601000}]})");
    Trophy().ResetTrophy();
    EXPECT_FALSE(Trophy().HasTrophy(1));
    EXPECT_EQ(Trophy().CurrentTrophyParameter(), nullptr);
    // The reset dropped the saved entries but not the loaded records, so the trophy can be
    // unlocked again without another load.
    Trophy().SaveTrophy(1);
    EXPECT_TRUE(Trophy().HasTrophy(1));
}

TEST_F(TrophySystemTest, AFailedOrCancelledLoadKeepsThePreviousList) {
    auto first = provider->Add("Trophy/dat_trophy_0001", Record(1));
    Trophy().LoadDataAsync({}, 1).GetResult();
    provider->failing.push_back("Trophy/dat_trophy_0002");
    // The call itself does not throw; the failure is held in the task until GetResult.
    Engine::Task<> failed = Trophy().LoadDataAsync({}, 3);
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    // One call came from the first load, and two from the second, which stopped at id 2: 1 + 2 =
    // 3.
    EXPECT_EQ(provider->calls.size(), 3u);  // the third record is never asked for
    Engine::Task<> cancelled = Trophy().LoadDataAsync(Engine::CancellationToken::Canceled(), 2);
    EXPECT_THROW(cancelled.GetResult(), Engine::OperationCanceledException);
    EXPECT_EQ(Trophy().TrophyDataList(), (std::vector<Engine::Ref<TrophyData>>{first}));
}

TEST_F(TrophySystemTest, CancellingBetweenTwoLoadsFailsTheLoad) {
    // This provider needs a frame to deliver, which leaves a gap between the two records in which
    // to cancel.
    AssetSystem::Instance()->SetupAsync({}, std::make_shared<ResourcesAssetProvider>()).GetResult();
    Engine::CancellationTokenSource source;
    Engine::Task<> load = Trophy().LoadDataAsync(source.Token(), 2);
    EXPECT_FALSE(load.IsCompleted());  // the first record arrives at the next frame
    source.Cancel();
    // Frames have to run so that the waiting load can resume and end as cancelled.
    services.HostRef().RunFrames(2);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_THROW(load.GetResult(), Engine::OperationCanceledException);
    // A record that had already arrived is thrown away, as a partial list is never put in place.
    EXPECT_TRUE(Trophy().TrophyDataList().empty());
}

TEST_F(TrophySystemTest, LoadsTheRecordsOfTheResourceFolders) {
    AssetSystem::Instance()->SetupAsync({}, std::make_shared<ResourcesAssetProvider>()).GetResult();
    Engine::Task<> load = Trophy().LoadDataAsync({}, 2);
    // The limit of 5 turns a load that never finishes into a failed test instead of a hang.
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return load.IsCompleted(); }, 5));
    load.GetResult();
    ASSERT_EQ(Trophy().TrophyDataList().size(), 2u);
    EXPECT_EQ(Trophy().TrophyDataList()[1]->id, 2);
}

}  // namespace
