/*
 * Checks that four progress services survive save data they cannot read. Each test stores a bad
 * value under a service's key, starts the engine again on the same store and runs the service's
 * setup. Setup must succeed without a record, move the value to the key with "_unreadable" added,
 * and report one failure. A table describes the services, so both tests run the same steps for all
 * of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/RewardSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/TrophySystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Core;

// A progress service seen through what this test needs of it.
struct Service {
    const char* name;
    const char* key;
    const char* list;  // the record's one member
    const char* entryKey;  // the key member of its entries
    std::function<Engine::Task<>()> setup;
    std::function<bool()> hasRecord;
    // Has to save a real record under the service's key. The trophy entry does nothing, since a
    // trophy is unlocked only for a loaded record and none is loaded here.
    std::function<void()> write;
};

// The table is built before a host exists, so it holds functions that look up the instance when
// called. That also gives them the new instance after each launch.
const Service services[] = {
    {"GameScoreSystem", "GameScore", "gameScoreSaveInfoList", "saveKey", [] { return GameScoreSystem::Instance()->SetupAsync({}); },
     [] { return GameScoreSystem::Instance()->CurrentScoreParameter() != nullptr; },
     [] { GameScoreSystem::Instance()->SaveScore(1, 2); }},
    {"InventorySystem", "Inventory", "inventorySaveInfoList", "targetKey", [] { return InventorySystem::Instance()->SetupAsync({}); },
     [] { return InventorySystem::Instance()->CurrentInventoryParameter() != nullptr; },
     [] { InventorySystem::Instance()->SaveProduct(1, 1); }},
    {"RewardSystem", "Reward", "rewardSaveInfoList", "saveKey", [] { return RewardSystem::Instance()->SetupAsync({}); },
     [] { return RewardSystem::Instance()->CurrentRewardParameter() != nullptr; },
     [] { RewardSystem::Instance()->SaveReward(1, 1, true); }},
    {"TrophySystem", "Trophy", "trophySaveInfoList", "saveKey", [] { return TrophySystem::Instance()->SetupAsync({}); },
     [] { return TrophySystem::Instance()->CurrentTrophyParameter() != nullptr; }, [] {}},
};

// Text that does not parse, JSON of another shape, and the record's member with a wrong value.
std::vector<std::string> UnreadableTexts(const Service& service) {
    const std::string list = service.list;
    // For the trophy service these are a list cut off after its first brace, an array, a null, the
    // list member holding 7, and an entry whose saveKey is the text "one" instead of a number.
    return {"{\"" + list + "\":[{", "[1,2,3]", "null", "{\"" + list + "\":7}", "{\"" + list + "\":[{\"" + service.entryKey + "\":\"one\"}]}"};
}

TEST(UnreadableRecord, AProgressServiceStartsWithoutItAndKeepsTheTextAside) {
    for (const Service& service : services) {
        for (const std::string& text : UnreadableTexts(service)) {
            // A new host for each pair of service and text keeps one case's stored values out of
            // the next.
            Testing::PermanentServiceHost host;
            host.Start();
            host.Create("UserSystem");
            // Stored before the service exists, so that its setup finds the text as left by an
            // earlier run.
            SaveManager::Instance()->SetStringValue(service.key, text);

            host.Start();  // the next launch
            host.Create("UserSystem");
            host.Create(service.name);
            // Opened just before setup and kept through the second launch, so the counts below
            // cover both setups.
            Testing::RecordingExceptionSink failures;
            Engine::Task<> setup = service.setup();
            ASSERT_TRUE(setup.IsCompletedSuccessfully()) << service.name << " " << text;
            EXPECT_FALSE(service.hasRecord()) << service.name << " " << text;
            const std::string kept = std::string(service.key) + "_unreadable";
            EXPECT_EQ(SaveManager::Instance()->GetStringValue(kept), text);
            ASSERT_EQ(failures.failures.size(), 1u) << service.name << " " << text;
            // The report has to name the key under which the text was kept.
            EXPECT_NE(failures.Messages()[0].find(kept), std::string::npos);

            // Play goes on and the kept text stays for the player.
            service.write();
            host.Start();
            host.Create("UserSystem");
            host.Create(service.name);
            ASSERT_TRUE(service.setup().IsCompletedSuccessfully());
            EXPECT_EQ(SaveManager::Instance()->GetStringValue(kept), text);
            // Still the one failure from the first launch. The second setup must neither report
            // again nor overwrite the kept text.
            EXPECT_EQ(failures.failures.size(), 1u);
        }
    }
}

TEST(UnreadableRecord, AValueOfAnotherTypeUnderAServiceKeyDoesNotStopItsStart) {
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        Testing::PermanentServiceHost host;
        host.Start();
        host.Create("UserSystem");
        // Here the value is a number where the service expects text, so it fails by its type
        // before there is anything to parse.
        SaveManager::Instance()->SetIntValue(service.key, 5);

        host.Start();
        host.Create("UserSystem");
        host.Create(service.name);
        Testing::RecordingExceptionSink failures;
        ASSERT_TRUE(service.setup().IsCompletedSuccessfully());
        EXPECT_FALSE(service.hasRecord());
        // The value keeps its type when set aside. The default of 0 would show that the key is
        // missing.
        EXPECT_EQ(SaveManager::Instance()->GetIntValue(std::string(service.key) + "_unreadable", 0), 5);
        EXPECT_EQ(failures.failures.size(), 1u);
    }
}

}  // namespace
