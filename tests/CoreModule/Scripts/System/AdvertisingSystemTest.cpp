/*
 * Plays the advertising service against a scripted ad network, in frames of half a second, so that
 * time limits and waits can be checked as exact frame counts. Tests first queue how the network
 * will answer, then start a set-up or a show, step until the task ends and look at the network's
 * recorded calls. They also check what the service borrows from others during a full-screen ad,
 * namely the input block and the music, and the banner height it passes to the device service.
 * Scripts must be queued before the call that uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/AdvertisingSettingData.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/ObjectList.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Time/Time.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Core;
using Engine::Services::AdFormat;
using Engine::Services::AdLoadScript;
using Engine::Services::AdShowScript;
using Call = Engine::Services::AdNetwork::CallKind;

// The same object takes the scripts and records the calls, so a test can both steer the service
// and observe it.
Engine::Services::AdNetwork& Network() { return Engine::Services::Ads(); }

// Frames of half a second: the 30 s and 15 s limits and the back-off waits are whole frames.
constexpr float Frame = 0.5f;

class AdvertisingSystemTest : public ::testing::Test {
protected:
    // Some tests call this again for each row of their table, so it must build a complete fresh
    // start and not rely on running once.
    void SetUp() override {
        services.Start();
        Engine::DeviceProfile phone;
        phone.width = 1080;
        phone.height = 2400;
        phone.dpi = 480;  // a 150-pixel banner
        // Set before DeviceSystem and AdvertisingSystem are created, as the expected banner
        // heights depend on this screen.
        Engine::Device::SetProfile(phone);
        services.Create("UserSystem");
        services.Create("TimeSystem");
        services.Create("DeviceSystem");
        services.Create("SoundSystem");
        // The input-block manager rides on the UI template; here it stands alone.
        Engine::detail::ObjectList::Parse(Engine::Json::Parse(R"({"objects": [
            {"id": 1, "name": "InputBlockManager", "components": [{"type": "OrvantaGames.Core.InputBlockManager",
             "fields": {"_blockObject": {"ref": 3}, "_blockCanvas": {"ref": 20}}}]},
            {"id": 2, "name": "Canvas", "parent": 1, "active": false,
             "components": [{"type": "Engine.UI.Canvas", "id": 20}]},
            {"id": 3, "name": "Blocker", "parent": 2}]})"),
                                          "input blocks")
            .Build(Engine::detail::Runtime::Current().activeSceneHandle, nullptr);
        // Comes last, so that the device, sound and input-block services it works with in these
        // tests already exist.
        services.Create("AdvertisingSystem");
        ASSERT_TRUE(AdvertisingSystem::Exists());
    }

    // Dereferences the instance without a check, so it must not be used once a test has destroyed
    // the service.
    AdvertisingSystem& System() { return *AdvertisingSystem::Instance(); }
    SoundSystem& Sound() { return *SoundSystem::Instance(); }
    // One frame is half a second, so Step(10) lets 5 s pass.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) services.HostRef().Step(Frame);
    }
    // Runs frames until the task ends; the number of frames it took.
    template <class T>
    int RunUntilDone(const Engine::Task<T>& task, int maxFrames = 2000) {
        // A task that is already complete gives 0. A task that never ends stops at maxFrames and
        // fails the check below, so the test run can't hang.
        int frames = 0;
        while (!task.IsCompleted() && frames < maxFrames) {
            Step();
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted());
        return frames;
    }
    bool SetUpAds(bool nonPersonalizedAds = false) {
        auto task = System().SetupAsync({}, nonPersonalizedAds);
        // Set-up ends without waiting for the full-screen ads, so two more frames are needed
        // before tests can count on them being loaded.
        RunUntilDone(task);
        Step(2);  // the full-screen loads answer
        // Rethrows if the set-up failed or was cancelled, so it suits only tests that expect a
        // plain true or false.
        return task.GetResult();
    }
    // Counts requests, whatever their answer was, so failed loads and retries are included.
    std::size_t Loads(AdFormat format) { return Network().CountOf(Call::Load, format); }

    Testing::PermanentServiceHost services;
};

// Uses no fixture, since the settings work without any running service.
TEST(AdvertisingSettingData, KeywordsAreTheCustomOnesThenTheDefaultWithoutEmptyEntries) {
    using Keywords = std::optional<std::vector<std::optional<std::string>>>;
    struct Case {
        const char* name;
        Keywords custom;
        std::vector<std::string> expected;
    };
    // "mixed" shows the exact filter: the empty and the missing entry are dropped, but a single
    // blank counts as text and stays. "duplicate" shows that the default is appended even if the
    // custom list already has it.
    const Case cases[] = {
        {"none", std::nullopt, {"ゲーム"}},
        {"empty", Keywords(std::vector<std::optional<std::string>>{}), {"ゲーム"}},
        {"mixed", Keywords({"a", "", std::nullopt, "b", " "}), {"a", "b", " ", "ゲーム"}},
        {"duplicate", Keywords({"ゲーム"}), {"ゲーム", "ゲーム"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdvertisingSettingData::AdIdSettings settings;
        settings.customKeywords = c.custom;
        EXPECT_EQ(settings.GetKeywords(), c.expected);
    }
}

TEST_F(AdvertisingSystemTest, SetupInitialisesLoadsEverythingAndReportsTheBannerHeight) {
    EXPECT_TRUE(SetUpAds());
    EXPECT_TRUE(System().IsEnable());
    EXPECT_TRUE(Network().RaiseAdEventsOnMainThread());
    EXPECT_TRUE(Network().IOSAppPauseOnBackground());
    EXPECT_EQ(DeviceSystem::Instance()->BannerHeight().Value(), 150.0f);
    EXPECT_EQ(DeviceSystem::Instance()->ActualBannerHeight().Value(), 250.0f);

    std::vector<std::string> loads;
    for (const auto& call : Network().CallsOf(Call::Load)) {
        loads.push_back(call.adUnitId);
        EXPECT_EQ(call.request.keywords, std::vector<std::string>{"ゲーム"});
        // Without the non-personalised option the request must carry no extras at all.
        EXPECT_TRUE(call.request.extras.empty());
    }
    // The order in which the four formats are requested is not part of the contract, so the names
    // are sorted before comparing.
    std::sort(loads.begin(), loads.end());
    EXPECT_EQ(loads, (std::vector<std::string>{"placeholder-android-app-open", "placeholder-android-banner",
                                               "placeholder-android-interstitial", "placeholder-android-reward"}));
    // The banner shows itself when it has loaded; nobody called ShowBannerAd.
    EXPECT_EQ(Network().CountOf(Call::Show, AdFormat::Banner), 1u);
}

TEST_F(AdvertisingSystemTest, NonPersonalisedSetupMarksEveryRequest) {
    EXPECT_TRUE(SetUpAds(true));
    auto loads = Network().CallsOf(Call::Load);
    // Fixes the number first, as the loop below would pass on an empty list. A request without the
    // key would make at() throw.
    ASSERT_EQ(loads.size(), 4u);
    for (const auto& call : loads) EXPECT_EQ(call.request.extras.at("npa"), "1");
}

TEST_F(AdvertisingSystemTest, NetworkThatAnswersTooLateLeavesTheServiceInert) {
    Network().ScriptInitialization({AdLoadScript::Result::Fill, 62});  // 31 s
    auto task = System().SetupAsync({});
    const int frames = RunUntilDone(task);
    // 60 frames of 0.5 s are the 30 s limit, and the answer would come only at frame 62.
    EXPECT_EQ(frames, 60);  // 30 s
    EXPECT_FALSE(task.GetResult());
    // Runs past frame 62, so the late answer does arrive. It must not enable the service or start
    // any load.
    Step(10);
    EXPECT_FALSE(System().IsEnable());
    EXPECT_EQ(Network().CountOf(Call::Load), 0u);
    EXPECT_EQ(Network().CountOf(Call::CreateBanner), 0u);
}

TEST_F(AdvertisingSystemTest, BannerThatNeverAnswersDoesNotHoldTheStartUpForever) {
    // The second number has no effect here because the answer never comes.
    Network().QueueLoad(AdFormat::Banner, {AdLoadScript::Result::NeverAnswer, 1});
    auto task = System().SetupAsync({});
    const int frames = RunUntilDone(task);
    // The result tells whether the network was initialised, not whether a banner is there;
    // IsEnable reports the latter.
    EXPECT_TRUE(task.GetResult());
    EXPECT_LE(frames, 2 + 30);  // the initialisation, then at most 15 s
    EXPECT_GE(frames, 30);
    EXPECT_FALSE(System().IsEnable());
}

TEST_F(AdvertisingSystemTest, BannerThatLosesTheStartUpRaceCanBeShownOnceItLoads) {
    // 40 frames are 20 s, which is past the 15 s limit for the banner, so set-up goes on without
    // it.
    Network().QueueLoad(AdFormat::Banner, {AdLoadScript::Result::Fill, 40});
    auto task = System().SetupAsync({});
    RunUntilDone(task);
    ASSERT_TRUE(task.GetResult());
    EXPECT_FALSE(System().IsEnable());
    // Set-up gave up after about 30 frames, so 20 more carry the run beyond the banner's answer at
    // about frame 40.
    Step(20);
    EXPECT_TRUE(System().IsEnable());
    // Read after the late load, so the check below sees only the effect of the explicit call.
    const std::size_t shownByTheLoad = Network().CountOf(Call::Show, AdFormat::Banner);
    System().ShowBannerAd();
    EXPECT_EQ(Network().CountOf(Call::Show, AdFormat::Banner), shownByTheLoad + 1);
}

TEST_F(AdvertisingSystemTest, TheWaitThatLosesARaceIsCancelled) {
    // Lets waits from creating the services settle first, so that the count below is a steady
    // starting value.
    Step();
    const std::size_t before = Engine::PlayerLoop::WaiterCount(Engine::FramePoint::Update);
    EXPECT_TRUE(SetUpAds());
    // Gives cancelled waits the frames they need to leave the loop. A 30 s timer that was still
    // running would be counted here.
    Step(2);
    // Neither the 30 s nor the 15 s limit is still counting.
    EXPECT_EQ(Engine::PlayerLoop::WaiterCount(Engine::FramePoint::Update), before);
}

TEST_F(AdvertisingSystemTest, FailedBannerMeansNoAdsAndIsNotLoadedAgain) {
    Network().QueueLoad(AdFormat::Banner, {AdLoadScript::Result::NoFill, 1});
    EXPECT_TRUE(SetUpAds());
    // 50 s is five times the longest back-off seen for rewarded ads, so a banner retry would have
    // happened by now.
    Step(100);
    EXPECT_FALSE(System().IsEnable());
    EXPECT_EQ(Loads(AdFormat::Banner), 1u);
    EXPECT_EQ(Network().CountOf(Call::Show, AdFormat::Banner), 0u);
}

TEST_F(AdvertisingSystemTest, DestroyedBannerReportsNoHeightAndIsNotShownAgain) {
    EXPECT_TRUE(SetUpAds());
    System().DestroyBannerAd();
    // The second call must do nothing, which the single Destroy call below confirms.
    System().DestroyBannerAd();
    // Being enabled outlives the banner: only the banner is gone, not the service.
    EXPECT_TRUE(System().IsEnable());
    EXPECT_EQ(Network().CountOf(Call::Destroy, AdFormat::Banner), 1u);
    System().ShowBannerAd();
    // The one show is that of the load itself; ShowBannerAd added none.
    EXPECT_EQ(Network().CountOf(Call::Show, AdFormat::Banner), 1u);
    // The heights are read after an explicit recalculation, which finds no banner and reports zero
    // to the device service.
    System().CalcFixedBannerHeight();
    EXPECT_EQ(DeviceSystem::Instance()->BannerHeight().Value(), 0.0f);
    EXPECT_EQ(DeviceSystem::Instance()->ActualBannerHeight().Value(), 0.0f);
}

// One scripted way a viewer or the network can end a rewarded ad, with the result the caller must
// get.
struct RewardCase {
    const char* name;
    AdShowScript script;
    bool result;
};

// Found by GoogleTest through the argument's namespace, so it must stay beside RewardCase. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardedShowTest : public AdvertisingSystemTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedShowTest, TrueOnlyWhenTheRewardWasEarnedAndEverythingIsGivenBack) {
    ASSERT_TRUE(SetUpAds());
    // Music has to be playing: with none, IsMute is true even after the show, and the unmuted
    // check below would fail.
    Sound().PlayBgm(0);
    Network().QueueShow(AdFormat::Rewarded, GetParam().script);
    auto task = System().ShowRewardAdAsync({});
    // Checked before any frame has run, because the flag, the input block and the mute must be in
    // place when the call returns.
    EXPECT_TRUE(System().IsShowingRewardAd());
    EXPECT_TRUE(InputBlockManager::IsBlocked());
    EXPECT_TRUE(Sound().IsMute());
    RunUntilDone(task);
    EXPECT_EQ(task.GetResult(), GetParam().result);
    EXPECT_FALSE(System().IsShowingRewardAd());
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    EXPECT_FALSE(Sound().IsMute());
    // A shown ad can't be used twice, so it is destroyed after success, early close and failure
    // alike.
    EXPECT_EQ(Network().CountOf(Call::Destroy, AdFormat::Rewarded), 1u);
    // The end of the show starts the next load.
    Step(2);
    // One load from the set-up and one started by the end of the show.
    EXPECT_EQ(Loads(AdFormat::Rewarded), 2u);
}

// The last argument turns each case name into a part of the test's name, so names may hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Viewers, RewardedShowTest,
                         ::testing::Values(RewardCase{"WatchesToEnd", {AdShowScript::Result::WatchToEnd, 4}, true},
                                           RewardCase{"ClosesEarly", {AdShowScript::Result::CloseEarly, 2}, false},
                                           RewardCase{"FailsToShow", {AdShowScript::Result::FailToShow, 1}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisingSystemTest, SecondShowWhileOneIsOnScreenGivesFalseAtOnce) {
    ASSERT_TRUE(SetUpAds());
    Network().QueueShow(AdFormat::Rewarded, {AdShowScript::Result::WatchToEnd, 20});
    auto first = System().ShowRewardAdAsync({});
    auto second = System().ShowRewardAdAsync({});
    // The second request is refused, not queued: it completes without a frame, and the running
    // show is not disturbed.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    EXPECT_EQ(Network().CountOf(Call::Show, AdFormat::Rewarded), 1u);
    RunUntilDone(first);
    EXPECT_TRUE(first.GetResult());
}

TEST_F(AdvertisingSystemTest, ShowWaitsOnceForARunningLoad) {
    struct Case {
        const char* name;
        AdFormat format;
        int waitFrames;
    };
    // At half a second per frame, a rewarded show waits 10 frames or 5 s for a load in progress,
    // and the other two formats wait 6 frames or 3 s.
    const Case cases[] = {
        {"rewarded", AdFormat::Rewarded, 10},
        {"interstitial", AdFormat::Interstitial, 6},
        {"app-open", AdFormat::AppOpen, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts everything for each row, so that scripts and recorded calls of the previous
        // format don't leak into this one.
        SetUp();
        // Must come before the set-up, whose first load of this format takes the script and then
        // stays open for good.
        Network().QueueLoad(c.format, {AdLoadScript::Result::NeverAnswer, 1});
        ASSERT_TRUE(SetUpAds());
        // Only the rewarded show returns a value, so its task has a different type and needs its
        // own branch.
        if (c.format == AdFormat::Rewarded) {
            auto task = System().ShowRewardAdAsync({});
            EXPECT_EQ(RunUntilDone(task), c.waitFrames);
            EXPECT_FALSE(task.GetResult());
        } else {
            auto task = c.format == AdFormat::Interstitial ? System().ShowInterstitialAdAsync({})
                                                           : System().ShowAppOpeningAdAsync({});
            EXPECT_EQ(RunUntilDone(task), c.waitFrames);
        }
        // Giving up must neither show anything nor leave the input blocked.
        EXPECT_EQ(Network().CountOf(Call::Show, c.format), 0u);
        EXPECT_FALSE(InputBlockManager::IsBlocked());
    }
}

TEST_F(AdvertisingSystemTest, AdThatArrivesDuringTheWaitIsShown) {
    Network().QueueLoad(AdFormat::Rewarded, {AdLoadScript::Result::Fill, 6});  // 3 s
    // Calls the set-up directly, without the extra frames of SetUpAds, so the 3 s load is still
    // running when the show is asked for. It ends within the 5 s a rewarded show is ready to wait.
    auto setup = System().SetupAsync({});
    RunUntilDone(setup);
    auto task = System().ShowRewardAdAsync({});
    RunUntilDone(task);
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(Network().CountOf(Call::Show, AdFormat::Rewarded), 1u);
}

TEST_F(AdvertisingSystemTest, FailedLoadsAreTriedAgainAfterAGrowingBackOff) {
    Network().SetDefaultLoad(AdFormat::Rewarded, {AdLoadScript::Result::NoFill, 1});
    ASSERT_TRUE(SetUpAds());
    Step(200);
    auto loads = Network().CallsOf(Call::Load, AdFormat::Rewarded);
    // backOff(8) reads loads[8], so at least nine requests are needed.
    ASSERT_GE(loads.size(), 9u);
    // Between two requests: the answer (1 frame), the loader's first frame, then the back-off.
    auto backOff = [&](std::size_t failures) {
        // With requests 5 frames apart, 5 - 2 = 3 frames are the back-off, and 3 * 0.5 s = 1.5 s.
        return static_cast<float>(loads[failures].frame - loads[failures - 1].frame - 2) * Frame;
    };
    EXPECT_FLOAT_EQ(backOff(1), 1.5f);
    EXPECT_FLOAT_EQ(backOff(2), 3.0f);
    // The checked values fit 1.5 s per failure up to a ceiling of 10 s: six failures give 9 s, and
    // seven would give 10.5 s but are held at 10 s.
    EXPECT_FLOAT_EQ(backOff(6), 9.0f);
    EXPECT_FLOAT_EQ(backOff(7), 10.0f);
    EXPECT_FLOAT_EQ(backOff(8), 10.0f);

    // Once the network fills again the ad can be shown.
    Network().SetDefaultLoad(AdFormat::Rewarded, {AdLoadScript::Result::Fill, 1});
    // 12.5 s outlast the longest back-off of 10 s, so one more request is certain to be made and
    // filled.
    Step(25);
    auto task = System().ShowRewardAdAsync({});
    RunUntilDone(task);
    EXPECT_TRUE(task.GetResult());
}

TEST_F(AdvertisingSystemTest, ShowWithoutAUsableAdStartsALoad) {
    ASSERT_TRUE(SetUpAds());
    // The ad was loaded but can no longer be shown, and no load is running, so there is nothing to
    // wait for.
    Network().ExpireLoadedAds(AdFormat::Interstitial);
    auto task = System().ShowInterstitialAdAsync({});
    // Ends at once without showing anything. The call only starts a new load, and a later call can
    // use its ad.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    Step(2);
    EXPECT_EQ(Loads(AdFormat::Interstitial), 2u);
    auto next = System().ShowInterstitialAdAsync({});
    EXPECT_TRUE(System().IsShowingInterstitialAd());
    RunUntilDone(next);
    EXPECT_EQ(Network().CountOf(Call::Show, AdFormat::Interstitial), 1u);
}

TEST_F(AdvertisingSystemTest, CancelledShowGivesEverythingBackAndLeavesTheKindUsable) {
    ASSERT_TRUE(SetUpAds());
    Sound().PlayBgm(0);
    // A long show, so that the cancellation after three frames falls in the middle of it.
    Network().QueueShow(AdFormat::Rewarded, {AdShowScript::Result::WatchToEnd, 100});
    Engine::CancellationTokenSource source;
    auto task = System().ShowRewardAdAsync(source.Token());
    Step(3);
    source.Cancel();
    Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(System().IsShowingRewardAd());
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    EXPECT_FALSE(Sound().IsMute());
    // The ad that was on screen is given up as well, which is why the next call finds none.
    EXPECT_EQ(Network().CountOf(Call::Destroy, AdFormat::Rewarded), 1u);

    // The next show finds no ad, starts a load and gives false; the one after that shows.
    auto retry = System().ShowRewardAdAsync({});
    EXPECT_TRUE(retry.IsCompleted());
    EXPECT_FALSE(retry.GetResult());
    // Time for the load started by the refused call to be filled.
    Step(3);
    auto again = System().ShowRewardAdAsync({});
    RunUntilDone(again);
    EXPECT_TRUE(again.GetResult());
}

TEST_F(AdvertisingSystemTest, MusicIsGivenBackAsItWas) {
    struct Case {
        const char* name;
        bool playing, muted;
    };
    const Case cases[] = {{"playing", true, false}, {"playing muted", true, true}, {"no music", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new start for each row; otherwise the mute and music of the previous row would still
        // apply.
        SetUp();
        ASSERT_TRUE(SetUpAds());
        if (c.playing) Sound().PlayBgm(0);
        if (c.muted) Sound().SetMuteActive(true);
        auto task = System().ShowAppOpeningAdAsync({});
        EXPECT_TRUE(Sound().IsMute());
        RunUntilDone(task);
        // No music also reads as mute. "playing" gives !true || false = false, "playing muted"
        // gives true through the user's own mute, and "no music" gives !false = true.
        EXPECT_EQ(Sound().IsMute(), !c.playing || c.muted);
    }
}

TEST_F(AdvertisingSystemTest, CancelledTokensFailWithoutTouchingAnything) {
    Engine::CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(System().SetupAsync(source.Token()).IsCanceled());
    EXPECT_TRUE(System().ShowRewardAdAsync(source.Token()).IsCanceled());
    EXPECT_TRUE(System().ShowInterstitialAdAsync(source.Token()).IsCanceled());
    // Not even the initialisation was requested: the token is checked before the network is
    // touched.
    EXPECT_TRUE(Network().Calls().empty());

    // Cancelled while waiting for the network: the set-up fails the same way.
    Network().ScriptInitialization({AdLoadScript::Result::NeverAnswer, 1});
    Engine::CancellationTokenSource later;
    auto task = System().SetupAsync(later.Token());
    // 1.5 s is well inside the 30 s limit, so the task can end only through the cancellation and
    // not through the timeout.
    Step(3);
    later.Cancel();
    Step();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(AdvertisingSystemTest, DestroyingTheServiceEndsItsRunsQuietly) {
    Testing::RecordingExceptionSink failures;
    // Keeps a retry loop running in the background, so that destroying the service has to end a
    // back-off as well as a show.
    Network().SetDefaultLoad(AdFormat::Interstitial, {AdLoadScript::Result::NoFill, 1});
    ASSERT_TRUE(SetUpAds());
    Network().QueueShow(AdFormat::Rewarded, {AdShowScript::Result::WatchToEnd, 50});
    auto show = System().ShowRewardAdAsync({});
    Step(2);
    Engine::DestroyImmediate(AdvertisingSystem::Instance()->gameObject());
    // 15 s are longer than any back-off seen above, so a retry that had survived would wake in
    // this time and could report an error.
    Step(30);
    EXPECT_TRUE(show.IsCanceled());
    // The block belongs to another service that lives on, so the interrupted show has to give it
    // back itself.
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    EXPECT_TRUE(failures.Messages().empty());
}

}  // namespace
