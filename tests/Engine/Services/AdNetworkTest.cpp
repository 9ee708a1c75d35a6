/*
 * Scripts the answers of a simulated ad network and checks in which frame and in what order the
 * callbacks arrive. Scripts go in before the load or show that uses them, then the host runs
 * frames and the log of "frame:event" entries is compared. A rewarded ad takes one frame to load,
 * so the first show in a test falls in frame 1 and its first event in frame 2. The remaining tests
 * cover ads that are used up, banners, and the separation between engines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Host/Host.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Time/Time.h"

namespace {

using namespace Engine::Services;
using Call = AdNetwork::CallKind;

// Writes "frame:what" for everything an ad object reports.
class AdNetworkFixture : public ::testing::Test {
protected:
    void Note(const std::string& what) { log.push_back(std::to_string(Engine::Time::FrameCount()) + ":" + what); }

    template <class Ad>
    void Watch(const std::shared_ptr<Ad>& ad) {
        subscriptions.push_back(ad->OnAdFullScreenContentOpened.Subscribe([this] { Note("opened"); }));
        subscriptions.push_back(ad->OnAdImpressionRecorded.Subscribe([this] { Note("impression"); }));
        subscriptions.push_back(ad->OnAdPaid.Subscribe([this](Engine::Services::AdValue) { Note("paid"); }));
        subscriptions.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this] { Note("closed"); }));
        subscriptions.push_back(ad->OnAdFullScreenContentFailed.Subscribe([this](AdError) { Note("failed"); }));
    }

    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        // The callback writes to a local through a reference, so the answer has to arrive within
        // the one Step below. This holds for the default load; a script with a longer delay must
        // not be queued for this helper.
        RewardedAd::Load("reward-unit", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = ad; });
        host.Step();
        return loaded;
    }

    // Declared first, so it is destroyed last, and the subscriptions go away while the engine
    // still exists.
    Engine::Host host;
    std::vector<std::string> log;
    std::vector<Engine::Disposable> subscriptions;
};

// Records, from its Update, whether the answer had already arrived in this frame.
class UpdateProbe : public Engine::Behaviour {
public:
    // Not owned. It must be set before the first frame, because Update reads through it without a
    // check, and the flag must live as long as frames are run.
    const bool* answered = nullptr;
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(*answered); }
};

TEST_F(AdNetworkFixture, InitialisationAnswersOnTheScriptedFrameBeforeComponentUpdates) {
    Ads().ScriptInitialization({AdLoadScript::Result::Fill, 3});
    bool answered = false;
    std::optional<InitializationStatus> status;
    Ads().Initialize([&](const InitializationStatus& s) {
        answered = true;
        status = s;
    });
    auto probe = Engine::GameObject::Create("probe")->AddComponent<UpdateProbe>();
    probe->answered = &answered;
    host.RunFrames(3);
    // Frames 1 and 2 see no answer. In frame 3 the probe already sees it, so the callback runs
    // ahead of component updates in the same frame.
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->initialized);
    EXPECT_EQ(Ads().CountOf(Call::Initialize), 1u);
}

TEST_F(AdNetworkFixture, InitialisationThatNeverAnswersNeverCallsBack) {
    Ads().ScriptInitialization({AdLoadScript::Result::NeverAnswer, 1});
    bool answered = false;
    Ads().Initialize([&](const InitializationStatus&) { answered = true; });
    host.RunFrames(100);
    EXPECT_FALSE(answered);
}

TEST_F(AdNetworkFixture, LoadsFollowTheQueueThenTheDefaultAndAreRecordedWithTheirRequest) {
    // Each load takes the next queued script, and the default applies once the queue is empty: a
    // gets NoFill, b gets NeverAnswer and c gets the default Fill after 2 frames.
    Ads().QueueLoad(AdFormat::Interstitial, {AdLoadScript::Result::NoFill, 1});
    Ads().QueueLoad(AdFormat::Interstitial, {AdLoadScript::Result::NeverAnswer, 1});
    Ads().SetDefaultLoad(AdFormat::Interstitial, {AdLoadScript::Result::Fill, 2});
    std::vector<std::string> answers;
    auto load = [&](const std::string& unit) {
        AdRequest request{{"game"}, {{"npa", "1"}}};
        InterstitialAd::Load(unit, request, [&answers](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            // An answer carries either an ad or an error, so the error is read only when ad is
            // null.
            answers.push_back(ad ? "ad:" + ad->AdUnitId() : "error:" + std::to_string(error->code));
        });
    };
    load("a");
    load("b");
    load("c");
    host.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"error:3"}));
    host.RunFrames(10);
    // The ten extra frames give b ample time, yet only c adds an answer.
    EXPECT_EQ(answers, (std::vector<std::string>{"error:3", "ad:c"}));

    auto loads = Ads().CallsOf(Call::Load, AdFormat::Interstitial);
    // Loads are recorded when they are made, so b is counted although it never got an answer.
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[2].adUnitId, "c");
    EXPECT_EQ(loads[2].request, (AdRequest{{"game"}, {{"npa", "1"}}}));
    EXPECT_EQ(Ads().CountOf(Call::Load, AdFormat::Rewarded), 0u);
}

struct ShowCase {
    const char* name;
    // For an ad that opens, the number in the script is how many frames it stays open: with 2 it
    // opens in frame 2 and closes in frame 4, with 1 it closes in frame 3. The reward comes just
    // before the close, and only if the viewer watches to the end.
    AdShowScript script;
    std::vector<std::string> expected;  // "frame:event", the show happens at frame 1
};

class AdShowFixture : public AdNetworkFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdShowFixture, ViewerScriptDecidesTheEventsAndTheReward) {
    Ads().QueueShow(AdFormat::Rewarded, GetParam().script);
    auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    Watch(ad);
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show([this](const Reward&) { Note("reward"); });
    // Show uses the ad up at once, before any event has been reported.
    EXPECT_FALSE(ad->CanShowAd());
    // Runs past the last expected event in frame 4, so surplus events would also end up in the
    // log.
    host.RunFrames(6);
    EXPECT_EQ(log, GetParam().expected);
}

// The names of the cases become part of the test names, so GoogleTest requires them to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Viewers, AdShowFixture,
    ::testing::Values(
        ShowCase{"WatchesToEnd", {AdShowScript::Result::WatchToEnd, 2},
                 {"2:opened", "2:impression", "2:paid", "4:reward", "4:closed"}},
        ShowCase{"ClosesEarly", {AdShowScript::Result::CloseEarly, 1},
                 {"2:opened", "2:impression", "2:paid", "3:closed"}},
        ShowCase{"FailsToShow", {AdShowScript::Result::FailToShow, 1}, {"2:failed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkFixture, ShownExpiredOrDestroyedAdsCannotBeShownAgain) {
    auto ad = LoadRewarded();
    Watch(ad);
    ad->Show(nullptr);
    host.RunFrames(5);
    log.clear();
    ad->Show(nullptr);  // a second show of the same ad fails
    host.Step();
    // Loading took frame 1 and the five frames after the show lead to 6, so a failure reported in
    // the next frame is marked 7.
    EXPECT_EQ(log, (std::vector<std::string>{"7:failed"}));

    auto fresh = LoadRewarded();
    Ads().ExpireLoadedAds(AdFormat::Rewarded);
    // Expiry acts on ads that are already loaded; the one loaded next is not affected.
    EXPECT_FALSE(fresh->CanShowAd());

    auto destroyed = LoadRewarded();
    log.clear();
    Watch(destroyed);
    destroyed->Show(nullptr);
    // Destroying the ad before the next frame suppresses every event of the pending show. The
    // second call has no effect and is not recorded, hence the count of 1.
    destroyed->Destroy();
    destroyed->Destroy();
    host.RunFrames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Ads().CountOf(Call::Destroy, AdFormat::Rewarded), 1u);
}

TEST_F(AdNetworkFixture, BannerLoadsAnswerPerLoadAndADestroyedBannerHearsNothing) {
    Engine::DeviceProfile p;
    p.width = 2400;
    p.height = 1080;
    p.dpi = 480;
    Engine::Device::SetProfile(p);
    // Only the first banner load uses this script; the second falls back to the default and
    // succeeds.
    Ads().QueueLoad(AdFormat::Banner, {AdLoadScript::Result::NoFill, 1});
    auto banner = BannerView::Create("banner-unit", AdSize::AnchoredAdaptiveForCurrentOrientation(AdSize::FullWidth),
                                     AdPosition::Bottom);
    subscriptions.push_back(banner->OnBannerAdLoaded.Subscribe([this] { Note("loaded"); }));
    subscriptions.push_back(banner->OnBannerAdLoadFailed.Subscribe([this](AdError) { Note("load failed"); }));
    banner->LoadAd({});
    host.Step();
    banner->LoadAd({});
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"1:load failed", "2:loaded"}));
    EXPECT_TRUE(banner->IsLoaded());
    // Loading alone does not make a banner visible; that takes Show.
    EXPECT_FALSE(banner->IsVisible());
    banner->Show();
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), 150.0f);  // 50 units at 480 dpi
    EXPECT_FLOAT_EQ(banner->GetWidthInPixels(), 2400.0f);
    // A height set here replaces the one computed from the density.
    Ads().SetBannerHeightPixels(99.0f);
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), 99.0f);

    // This load is still unanswered when the banner is destroyed. It counts as the third load, but
    // the log stays at two entries.
    banner->LoadAd({});
    banner->Destroy();
    host.RunFrames(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(Ads().CountOf(Call::Load, AdFormat::Banner), 3u);
    EXPECT_EQ(Ads().CountOf(Call::CreateBanner), 1u);
}

TEST(AdNetwork, EachEngineHasItsOwnNetwork) {
    {
        // The block ends the first host before the second one starts. Neither the recorded call
        // nor the changed setting may carry over.
        Engine::Host host;
        Ads().Initialize(nullptr);
        Ads().SetRaiseAdEventsOnMainThread(true);
    }
    Engine::Host host;
    EXPECT_TRUE(Ads().Calls().empty());
    EXPECT_FALSE(Ads().RaiseAdEventsOnMainThread());
}

}  // namespace
