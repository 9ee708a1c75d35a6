/*
 * Checks that GameScoreSystem keeps one value per key, stores the list as JSON under "GameScore"
 * and publishes the entries it changes. Launch acts as an application start: it restarts the host,
 * creates UserSystem and then GameScoreSystem, and subscribes again. Stored text survives a
 * launch, but the record in memory does not, so SetupAsync has to read it back. Time starts at
 * WallClock and moves with the host's steps, which makes stamps predictable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Entry = std::shared_ptr<GameScoreSystem::GameScoreSaveInfo>;

// Milliseconds: a step of 2 seconds adds 2000 to a stamp.
constexpr int64_t WallClock = 1767225600000;

class GameScoreSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }
    void Launch() {
        published.clear();
        // The old subscription belongs to the system of the previous launch, so it ends before the
        // host restarts.
        subscription.Dispose();
        services.Start(WallClock);
        services.Create("UserSystem");
        services.Create("GameScoreSystem");
        ASSERT_TRUE(GameScoreSystem::Exists());
        subscription = Score().UpdateGameScoreAsObservable().Subscribe([this](const Entry& e) { published.push_back(e); });
    }
    GameScoreSystem& Score() { return *GameScoreSystem::Instance(); }
    SaveManager& Save() { return *SaveManager::Instance(); }

    Testing::PermanentServiceHost services;
    std::vector<Entry> published;
    Engine::Disposable subscription;
};

TEST_F(GameScoreSystemTest, FirstWriteOfAKeyAppendsSavesAndPublishesEvenForZero) {
    ASSERT_TRUE(Score().SetupAsync({}).IsCompletedSuccessfully());
    EXPECT_EQ(Score().CurrentScoreParameter(), nullptr);
    EXPECT_EQ(Score().GetScore(5), 0);
    services.HostRef().Step(2.0f);
    // An unknown key already reads as 0, so comparing values alone would skip this save; a key
    // without an entry has to be written anyway.
    Score().SaveScore(5, 0);
    EXPECT_EQ(Save().GetStringValue("GameScore"),
              R"({"gameScoreSaveInfoList":[{"saveKey":5,"saveValue":0,"updateTimeStamp":1767225602000}]})");
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->saveKey, 5);
    // The same value again: nothing saved, nothing published.
    Save().SetStringValue("GameScore", "marker");
    Score().SaveScore(5, 0);
    // Any write would have replaced the marker text.
    EXPECT_EQ(Save().GetStringValue("GameScore"), "marker");
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(GameScoreSystemTest, ChangingAnEntryKeepsItsStampAndPublishesTheSameObject) {
    Score().SaveScore(5, 1);
    const Entry first = published.at(0);
    services.HostRef().Step(10.0f);
    Score().SaveScore(5, 3);
    ASSERT_EQ(published.size(), 2u);
    // This compares pointers: the entry is changed in place, so a subscriber holding an earlier
    // one sees its value move from 1 to 3.
    EXPECT_EQ(published[1], first);
    EXPECT_EQ(first->saveValue, 3);
    // Ten seconds passed before the second save, yet the stamp still tells when the key was first
    // written.
    EXPECT_EQ(first->updateTimeStamp, WallClock);
    EXPECT_EQ(Score().GetScore(5), 3);
    Launch();
    Score().SetupAsync({}).GetResult();
    EXPECT_EQ(Score().GetScore(5), 3);
    EXPECT_EQ(Score().CurrentScoreParameter()->gameScoreSaveInfoList.at(0)->updateTimeStamp, WallClock);
}

TEST_F(GameScoreSystemTest, DuplicateKeysActOnTheFirstEntry) {
    // These entries carry no updateTimeStamp, and they load all the same.
    Save().SetStringValue("GameScore", R"({"gameScoreSaveInfoList":[{"saveKey":7,"saveValue":1},{"saveKey":7,"saveValue":2}]})");
    Score().SetupAsync({}).GetResult();
    EXPECT_EQ(Score().GetScore(7), 1);
    Score().SaveScore(7, 9);
    EXPECT_EQ(Score().CurrentScoreParameter()->gameScoreSaveInfoList[0]->saveValue, 9);
    EXPECT_EQ(Score().CurrentScoreParameter()->gameScoreSaveInfoList[1]->saveValue, 2);
}

TEST_F(GameScoreSystemTest, TotalClearCountCountsPositiveValues) {
    EXPECT_EQ(Score().GetTotalClearCount(), 0);
    Score().SaveScore(1, 5);
    Score().SaveScore(2, 0);
    Score().SaveScore(3, -1);
    Score().SaveScore(4, 1);
    // Keys 1 and 4 count; the zero and the negative value do not.
    EXPECT_EQ(Score().GetTotalClearCount(), 2);
}

TEST_F(GameScoreSystemTest, ResetForgetsTheRecordSilently) {
    Score().SaveScore(1, 5);
    Score().ResetScore();
    EXPECT_FALSE(detail::DefaultSaveStore().HasKey("GameScore"));
    EXPECT_EQ(Score().CurrentScoreParameter(), nullptr);
    EXPECT_EQ(Score().GetScore(1), 0);
    // The single event is from the save before the reset. The next save starts a new list holding
    // just key 2.
    EXPECT_EQ(published.size(), 1u);
    Score().SaveScore(2, 4);
    ASSERT_EQ(Score().CurrentScoreParameter()->gameScoreSaveInfoList.size(), 1u);
    EXPECT_EQ(Score().CurrentScoreParameter()->gameScoreSaveInfoList[0]->saveKey, 2);
}

TEST_F(GameScoreSystemTest, CancelledSetupLoadsNothing) {
    Score().SaveScore(1, 5);
    Launch();
    Engine::Task<> setup = Score().SetupAsync(Engine::CancellationToken::Canceled());
    EXPECT_TRUE(setup.IsCanceled());
    EXPECT_THROW(setup.GetResult(), Engine::OperationCanceledException);
    // The store still holds the score saved before the launch, so a null record shows that the
    // load was skipped.
    EXPECT_EQ(Score().CurrentScoreParameter(), nullptr);
}

}  // namespace
