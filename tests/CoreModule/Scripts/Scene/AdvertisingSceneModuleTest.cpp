/*
 * Loads the advertising scene on real project content and follows its module from start-up to the
 * ads shown by its buttons. A permanent service host supplies the frames: tests start it, boot the
 * scene, run until a condition holds and tap buttons at their on-screen centres. The ad network's
 * call counts and a recording exception sink show what happened. One test starts from a damaged
 * copy of the content to see how a failed start-up is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/Scene/AdvertisingSceneModule.h"
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "Engine/Core/Find.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/UI/RectTransform.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Support/RecordingSinks.h"

namespace {

namespace fs = std::filesystem;
using Call = Engine::Services::AdNetwork::CallKind;
using Engine::Services::AdFormat;
using OrvantaGames::Core::AdvertisingSceneModule;
using OrvantaGames::Core::SceneModule;

// The advertising test scene loaded as the first scene on the project's content.
class AdvertisingSceneModuleTest : public ::testing::Test {
protected:
    // Stops the services before deleting the content they may have been started on. The logger
    // switch is static, so it is turned back on for later tests. The copy's path is set in only
    // one test; otherwise it is empty and nothing is deleted.
    ~AdvertisingSceneModuleTest() override {
        services.Stop();
        Engine::Debug::SetLoggerEnabled(true);
        if (!copy.empty()) fs::remove_all(copy);
    }

    void Boot() {
        Engine::SceneManager::LoadSceneAsync("advertising");
        services.HostRef().RunUntil([] { return static_cast<bool>(Engine::FindObjectOfType<AdvertisingSceneModule>()); }, 10);
        module = Engine::FindObjectOfType<AdvertisingSceneModule>();
        // A failed assertion here returns from Boot only, not from the calling test.
        ASSERT_TRUE(module);
    }
    // The screen point at the centre of the named element.
    static Engine::Vector2 CentreOf(const char* name) {
        for (auto& rect : Engine::FindObjectsOfType<Engine::UI::RectTransform>()) {
            if (rect->Owner().Name() != name) continue;
            auto corners = rect->GetWorldCorners();
            // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 50)
            // and (300, 90) give (200, 70). The world position serves directly as a screen point,
            // which requires a canvas whose units are screen pixels.
            return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        }
        // The failure is not fatal, so the caller carries on with a default point.
        ADD_FAILURE() << name;
        return {};
    }
    void Tap(const char* name) {
        services.HostRef().Tap(CentreOf(name));
        services.HostRef().RunFrames(2);
    }
    static Engine::Services::AdNetwork& Network() { return Engine::Services::Ads(); }

    Testing::PermanentServiceHost services;
    fs::path copy;
    Engine::Ref<AdvertisingSceneModule> module;
};

TEST_F(AdvertisingSceneModuleTest, BootsTheSystemFadesInAtExecuteAndShowsBothAdsFromItsButtons) {
    services.Start();
    // Created before Boot so that exceptions during loading are recorded too.
    Testing::RecordingExceptionSink sink;
    Boot();
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return module->CurrentStatus() == SceneModule::Status::Execute; }, 3000));
    EXPECT_EQ(OrvantaGames::Core::SceneModuleManager::Instance()->CurrentSceneModule().Value(), module);
    EXPECT_EQ(OrvantaGames::Core::EscapeKeyManager::Instance()->Count(), 1u);
    auto fader = OrvantaGames::Core::FadeManager::Application();
    services.HostRef().RunFrames(30);
    EXPECT_FALSE(fader->IsFadeOut());
    EXPECT_FALSE(fader->IsPlaying());

    ASSERT_TRUE(services.HostRef().RunUntil([] { return OrvantaGames::Core::AdvertisingSystem::Instance()->IsEnable(); }, 3000));
    Tap("InterstitialButton");
    ASSERT_TRUE(services.HostRef().RunUntil([] { return Network().CountOf(Call::Show, AdFormat::Interstitial) == 1; }, 600));
    // Waits for the interstitial to end, so the reward button is not tapped while the other ad is
    // still showing.
    services.HostRef().RunUntil([] { return !OrvantaGames::Core::AdvertisingSystem::Instance()->IsShowingInterstitialAd(); }, 3000);
    Tap("RewardButton");
    ASSERT_TRUE(services.HostRef().RunUntil([] { return Network().CountOf(Call::Show, AdFormat::Rewarded) == 1; }, 600));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(sink.failures.empty()) << sink.Messages().front();
}

TEST_F(AdvertisingSceneModuleTest, TwoQuickClicksStartTwoRunsButOnlyOneInterstitialIsShown) {
    services.Start();
    Boot();
    // Exists is tested first because the system may not be there yet right after Boot.
    ASSERT_TRUE(services.HostRef().RunUntil([] { return OrvantaGames::Core::AdvertisingSystem::Exists() &&
                                                        OrvantaGames::Core::AdvertisingSystem::Instance()->IsEnable(); }, 3000));
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return module->CurrentStatus() == SceneModule::Status::Execute; }, 3000));
    services.HostRef().Tap(CentreOf("InterstitialButton"));
    services.HostRef().RunFrames(2);
    // The second tap has to fall while the first ad is showing; otherwise a second show could be
    // legitimate.
    ASSERT_TRUE(services.HostRef().RunUntil([] { return OrvantaGames::Core::AdvertisingSystem::Instance()->IsShowingInterstitialAd(); }, 600));
    Tap("InterstitialButton");
    services.HostRef().RunUntil([] { return !OrvantaGames::Core::AdvertisingSystem::Instance()->IsShowingInterstitialAd(); }, 3000);
    // The extra frames give a delayed second show time to appear in the count.
    services.HostRef().RunFrames(30);
    EXPECT_EQ(Network().CountOf(Call::Show, AdFormat::Interstitial), 1u);
}

TEST_F(AdvertisingSceneModuleTest, AFailedStartUpIsReportedByNameAndTheModuleNeverRuns) {
    // The process id keeps parallel test processes apart. The member is set before copying, so the
    // destructor also cleans up after a copy that throws halfway.
    copy = fs::temp_directory_path() / ("advertising-scene-content-" + std::to_string(::getpid()));
    // Leftovers must go first, since the copy below has no overwrite option and would throw on
    // existing files.
    fs::remove_all(copy);
    fs::copy(ORVANTA_SOURCE_DIR "/Assets", copy, fs::copy_options::recursive);
    fs::remove(copy / "Resources/PermanentFeature/TrophySystem.json");
    services.Start(1767225600000, copy);
    Testing::RecordingExceptionSink sink;
    Boot();
    services.HostRef().RunFrames(5);
    // Fatal on purpose, because the next check reads element 0.
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("\"PermanentFeature/TrophySystem\" cannot be loaded"), std::string::npos)
        << sink.Messages()[0];
    EXPECT_TRUE(module->AwakeFailure());
    EXPECT_EQ(module->CurrentStatus(), SceneModule::Status::Invalid);
}

}  // namespace
