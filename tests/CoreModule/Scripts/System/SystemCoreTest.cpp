/*
 * Runs the application's whole start-up against real content and checks the order of its steps,
 * the services it leaves behind and how it fails. Start launches an engine on the project's
 * assets, or on a temporary copy that a test may alter, and subscribes to the names of the steps.
 * The test then calls SetupAsync and steps frames until the task ends, comparing the recorded
 * steps and the text of any error. Files of the copy have to be changed before SetupAsync is
 * called, since that is when they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Data/TrophyData.h"
#include "CoreModule/Scripts/Localize/LocalizeSystem.h"
#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/LocalNotificationSystemBase.h"
#include "CoreModule/Scripts/System/NetworkSystem.h"
#include "CoreModule/Scripts/System/PermanentFeatureInitializer.h"
#include "CoreModule/Scripts/System/PrivacySystem.h"
#include "CoreModule/Scripts/System/ReviewSystem.h"
#include "CoreModule/Scripts/System/RewardSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/SharingSystem.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/SystemCore.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/System/TrophySystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Application.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Support/RecordingSinks.h"

namespace {

namespace fs = std::filesystem;
using namespace OrvantaGames::Core;
using Strings = std::vector<std::string>;

// The whole start-up on the project's content (or on a copy of it with a file taken away).
class SystemCoreTest : public ::testing::Test {
protected:
    ~SystemCoreTest() override {
        // The engine stops before the copy it reads from is deleted. The logger switch is static
        // and the start-up turns it off, so it is turned on again for the tests that follow. copy
        // is empty when the project's own assets were used, and those must stay.
        services.Stop();
        Engine::Debug::SetLoggerEnabled(true);
        if (!copy.empty()) fs::remove_all(copy);
    }

    // Starts an engine on the content, or on a copy without the given files (and, when asked,
    // with dialog and window settings that list no dialogs and no windows).
    void Start(std::vector<std::string> removed = {}, bool withoutDialogs = false) {
        if (!removed.empty() || withoutDialogs) {
            // The process id keeps test processes that run side by side from sharing a directory;
            // a leftover with the same name is removed first.
            copy = fs::temp_directory_path() / ("system-core-content-" + std::to_string(::getpid()));
            fs::remove_all(copy);
            fs::copy(ORVANTA_SOURCE_DIR "/Assets", copy, fs::copy_options::recursive);
            for (const auto& file : removed) fs::remove(copy / file);
            if (withoutDialogs) {
                // The temporary stream closes at the end of the statement, so the file is complete
                // before the engine starts on it.
                std::ofstream(copy / "Resources/dat_dialog_setting.json")
                    << R"({"type": "OrvantaGames.Core.DialogSetting", "fields": {"dialogPrefabs": []}})";
                std::ofstream(copy / "Resources/dat_virtual_scene_setting.json")
                    << R"({"type": "OrvantaGames.Core.VirtualSceneSetting", "fields": {"windowBasePrefabs": []}})";
            }
            services.Start(1767225600000, copy);
        } else {
            services.Start();
        }
        steps.clear();
        // Subscribed after the engine has started and before any test calls SetupAsync, so the
        // first step is recorded too.
        stepSubscription = SystemCore::SetupStepAsObservable().Subscribe([this](const std::string& s) { steps.push_back(s); });
    }

    // Gives false when the frames run out first. Callers assert on it, so a start-up that hangs
    // fails its test instead of blocking the run.
    bool RunUntilDone(const Engine::Task<>& task, int maxFrames = 3000) {
        return services.HostRef().RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }
    // GetResult throws the error of a failed task; its text is returned, or an empty string when
    // the task succeeded.
    static std::string What(const Engine::Task<>& task) {
        try {
            task.GetResult();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    Testing::PermanentServiceHost services;
    fs::path copy;
    Strings steps;
    // Declared after steps and therefore destroyed before it, as the callback writes into that
    // list.
    Engine::Disposable stepSubscription;
};

TEST_F(SystemCoreTest, TheFullStartUpRunsItsStepsInOrderAndLeavesEveryServiceSetUp) {
    Start();
    // Turned on so that finding it off at the end can be put down to the start-up.
    Engine::Debug::SetLoggerEnabled(true);
    Engine::Task<> setup = SystemCore::SetupAsync(Engine::CancellationToken());
    ASSERT_TRUE(RunUntilDone(setup));
    ASSERT_TRUE(setup.IsCompletedSuccessfully()) << What(setup);
    EXPECT_EQ(steps, (Strings{"LoggerOff", "PermanentFeatureInitializer", "CreateServices", "FileIOSystem",
                              "PrivacySystem", "AdvertisingSystem", "UserSystem", "DeviceSystem", "AssetSystem",
                              "TimeSystem", "LocalizeSystem", "UISystem", "NextFrame", "BannerHeight", "QuitAction",
                              "NetworkSystem", "SoundSystem", "RewardSystem", "GlobalMessageSystem", "ReviewSystem",
                              "GameScoreSystem", "InventorySystem", "TrophySystem", "SharingSystem",
                              "LocalNotificationSystem", "SceneModuleManager", "GameSetting", "TrophyData",
                              "RewardData"}));
    EXPECT_FALSE(Engine::Debug::LoggerEnabled());

    const bool made[] = {
        UserSystem::Exists(),         DeviceSystem::Exists(),   Localize::LocalizeSystem::Exists(),
        AssetSystem::Exists(),        UISystem::Exists(),       TimeSystem::Exists(),
        SoundSystem::Exists(),        GlobalMessageSystem::Exists(), ReviewSystem::Exists(),
        SharingSystem::Exists(),      RewardSystem::Exists(),   GameScoreSystem::Exists(),
        InventorySystem::Exists(),    TrophySystem::Exists(),   AdvertisingSystem::Exists(),
        NetworkSystem::Exists(),      PrivacySystem::Exists(),  LocalNotificationSystemBase::Exists(),
    };
    // The array has 18 entries, so this count means that none is missing; a service added to the
    // array needs a new number here.
    EXPECT_EQ(std::count(std::begin(made), std::end(made), true), 18);
    EXPECT_TRUE(SaveManager::Exists());
    EXPECT_TRUE(InputBlockManager::Exists());
    EXPECT_TRUE(WindowManager::Exists());
    // The services live under the initializer, which survives scene loads.
    EXPECT_EQ(UISystem::Instance()->transform()->Parent()->Owner().Name(),
              "(singleton) OrvantaGames.Core.PermanentFeatureInitializer");
    EXPECT_TRUE(UISystem::Instance()->Owner().SurvivesSceneLoads());

    ASSERT_TRUE(EscapeKeyManager::Exists());
    // The one entry is the quit action pushed during the start-up, which PressBack triggers
    // further down.
    EXPECT_EQ(EscapeKeyManager::Instance()->Count(), 1u);
    auto setting = SystemCore::GetSettingData<SettingData>();
    ASSERT_TRUE(setting);
    // A count above zero is what brings in the TrophyData step seen in the list above.
    EXPECT_EQ(setting->trophyCount, 2);
    // The stored setting is given out by type: asking for a type it does not have yields nothing,
    // not an error.
    EXPECT_FALSE(SystemCore::GetSettingData<TrophyData>());
    EXPECT_TRUE(SceneModuleManager::Exists());

    // The bottom action quits.
    services.HostRef().PressBack();
    services.HostRef().RunFrames(2);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(SystemCoreTest, BeforeTheStartUpNoSettingIsGivenAndACancelledTokenTouchesNothing) {
    Start();
    EXPECT_FALSE(SystemCore::GetSettingData<SettingData>());
    Engine::Debug::SetLoggerEnabled(true);
    Engine::Task<> setup = SystemCore::SetupAsync(Engine::CancellationToken::Canceled());
    EXPECT_TRUE(setup.IsCanceled());
    EXPECT_TRUE(steps.empty());
    // Turning the logger off is the first step of a start-up, so finding it still on shows that
    // the token was looked at before that.
    EXPECT_TRUE(Engine::Debug::LoggerEnabled());
    EXPECT_FALSE(PermanentFeatureInitializer::Exists());
    EXPECT_FALSE(UISystem::Exists());
    EXPECT_TRUE(SystemCore::CleanupAsync(Engine::CancellationToken::Canceled()).IsCanceled());
    // With nothing set up there is nothing to clean, and the task is complete without a frame.
    EXPECT_TRUE(SystemCore::CleanupAsync(Engine::CancellationToken()).IsCompletedSuccessfully());
}

TEST_F(SystemCoreTest, AMissingServiceTemplateFailsByItsPathBeforeAnyServiceIsMade) {
    Start({"Resources/PermanentFeature/SharingSystem.json"});
    Engine::Task<> setup = SystemCore::SetupAsync(Engine::CancellationToken());
    // No frame is stepped before this check: the failure has to come out of the call itself.
    ASSERT_TRUE(setup.IsFaulted());
    EXPECT_NE(What(setup).find("\"PermanentFeature/SharingSystem\" cannot be loaded"), std::string::npos) << What(setup);
    EXPECT_EQ(steps.back(), "CreateServices");
    // These two have their templates in place and are still not made, so the start-up looks for
    // all templates before it creates the first service.
    EXPECT_FALSE(UserSystem::Exists());
    EXPECT_FALSE(PrivacySystem::Exists());
}

TEST_F(SystemCoreTest, AFailingMemberOfTheGroupFailsTheStartUpWhileTheMembersAfterItRunOn) {
    // A template without its service: the group's member finds no sharing service.
    Start({"Resources/PermanentFeature/SharingSystem.json"});
    // Start has removed the file, and this puts one in its place that loads but holds a bare
    // object. Template loading therefore succeeds, and the error appears later, when the member
    // asks for its service.
    std::ofstream(copy / "Resources/PermanentFeature/SharingSystem.json")
        << R"({"objects": [{"id": 1, "name": "SharingSystem"}]})";
    Engine::Task<> setup = SystemCore::SetupAsync(Engine::CancellationToken());
    ASSERT_TRUE(RunUntilDone(setup));
    EXPECT_NE(What(setup).find("The service SharingSystem does not exist"), std::string::npos) << What(setup);
    // From the first member of the group to the last step recorded. LocalNotificationSystem comes
    // after the failing SharingSystem and still runs, while SceneModuleManager, the step after the
    // group, is not reached.
    const Strings group(std::find(steps.begin(), steps.end(), "NetworkSystem"), steps.end());
    EXPECT_EQ(group, (Strings{"NetworkSystem", "SoundSystem", "RewardSystem", "GlobalMessageSystem", "ReviewSystem",
                              "GameScoreSystem", "InventorySystem", "TrophySystem", "SharingSystem",
                              "LocalNotificationSystem"}));
    EXPECT_TRUE(LocalNotificationSystemBase::Exists());
}

TEST_F(SystemCoreTest, AMissingGameSettingRecordFailsTheStartUpByName) {
    Start({"Resources/dat_game_setting.json"});
    Engine::Task<> setup = SystemCore::SetupAsync(Engine::CancellationToken());
    ASSERT_TRUE(RunUntilDone(setup));
    EXPECT_NE(What(setup).find("\"dat_game_setting\" is missing"), std::string::npos) << What(setup);
    // A step is announced before its work is done, so the last name recorded is the step that
    // failed.
    EXPECT_EQ(steps.back(), "GameSetting");
    EXPECT_FALSE(SystemCore::GetSettingData<SettingData>());
}

TEST_F(SystemCoreTest, WithoutTrophiesToCountNoTrophyRecordIsLoaded) {
    Start({"Resources/dat_game_setting.json"});
    // Replaces the project's record, whose trophy count is 2, with one that counts none. The
    // unusual version number shows below that this record was the one loaded.
    std::ofstream(copy / "Resources/dat_game_setting.json")
        << R"({"type": "OrvantaGames.Core.SettingData", "fields": {"gameVersion": 3, "trophyCount": 0}})";
    Engine::Task<> setup = SystemCore::SetupAsync(Engine::CancellationToken());
    ASSERT_TRUE(RunUntilDone(setup));
    ASSERT_TRUE(setup.IsCompletedSuccessfully()) << What(setup);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "TrophyData"), 0);
    // Leaving out the trophy record skips that step alone; the start-up still goes on to the
    // reward data.
    EXPECT_EQ(steps.back(), "RewardData");
    EXPECT_EQ(SystemCore::GetSettingData<SettingData>()->gameVersion, 3);
}

TEST_F(SystemCoreTest, ASecondRunKeepsTheFirstServicesAndPushesASecondQuitAction) {
    // The second run is unguarded: with dialogs or windows listed, their ids would be registered twice.
    Start({}, true);
    Engine::Task<> first = SystemCore::SetupAsync(Engine::CancellationToken());
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(first.IsCompletedSuccessfully()) << What(first);
    auto ui = UISystem::Instance();
    auto setting = SystemCore::GetSettingData<SettingData>();
    Engine::Task<> second = SystemCore::SetupAsync(Engine::CancellationToken());
    ASSERT_TRUE(RunUntilDone(second));
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << What(second);
    // The same instance as after the first run: existing services are kept, not made again.
    EXPECT_EQ(UISystem::Instance(), ui);
    // The quit action, unlike the services, is pushed by each run, so the count goes from 1 to 2.
    EXPECT_EQ(EscapeKeyManager::Instance()->Count(), 2u);
    EXPECT_TRUE(SystemCore::GetSettingData<SettingData>());
}

}  // namespace
