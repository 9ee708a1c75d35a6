#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/System/AdvertisingSettingData.h"
#include "CoreModule/Scripts/Task/MonoCompletion.h"
#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Services/AdTypes.h"
#include "Engine/Services/BannerView.h"
#include "Engine/Services/FullScreenAd.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The gateway to the ad network: initialises it once per run, keeps one banner at an edge of
// the screen and preloads and shows interstitial, rewarded and app-open ads.
//
// Every answer of the network reaches the main thread and is polled once per frame at the
// update point. Ads are available (IsEnable) exactly while the banner is loaded. Each
// full-screen kind keeps one preloaded ad; a load that ends without an ad is tried again
// after a back-off of min(failures * 1.5, 10) seconds, and a show that finds no usable ad
// starts a load. A show mutes the music and blocks input for its whole length and gives
// both back however it ends. Failures of the network are load statuses and boolean results,
// never exceptions. Main thread only.
class AdvertisingSystem final : public SceneRelatedBehaviour<AdvertisingSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.AdvertisingSystem")

public:
    enum class LoadAdStatus : int32_t { None = 0, Loading = 1, Failed = 2, Success = 3 };

    // Seconds.
    static constexpr int32_t ReadyAdTimeOutDuration = 15;
    static constexpr int32_t InitializeTimeOutDuration = 30;
    static constexpr int32_t RewardAdTimeOutDuration = 60;
    static constexpr int32_t RewardInterStencilAdTimeOutDuration = 30;
    static constexpr int32_t LoadCheckBannerInterval = 30;

    AdvertisingSystem() = default;

    // The template sets "_advertisingSettingData" (an asset reference to the settings record).
    static void DescribeFields(Engine::FieldTable<AdvertisingSystem>& t) {
        t.Field("_advertisingSettingData", &AdvertisingSystem::_advertisingSettingData);
    }

    // Initialises the network and starts every load. False when the network did not answer
    // within InitializeTimeOutDuration seconds of scaled time (the service then stays inert
    // for the run); otherwise true once the first banner loaded, failed, or did not answer
    // within ReadyAdTimeOutDuration seconds (the banner may still load later). The wait that
    // loses either race is cancelled. A cancelled token, at the call or while waiting, fails
    // the task with OperationCanceledException.
    Engine::Task<bool> SetupAsync(Engine::CancellationToken token, bool nonPersonalizedAds = false);

    // Reports the banner's height in pixels, and that height scaled to the 1440-pixel
    // canvas, to the device service (0 and 0 without a banner).
    void CalcFixedBannerHeight();
    // Shows the banner when it loaded and still exists.
    void ShowBannerAd();
    // Destroys the banner, if any, and forgets it; IsEnable and the banner status stay.
    void DestroyBannerAd();
    void SetEnableAdvertising(bool enable) noexcept { _isEnable = enable; }
    bool IsEnable() const noexcept { return _isEnable; }

    // True only when the viewer earned the reward during this show; false when nothing was
    // shown (one is on screen, none is ready within 5 s of a running load), when the video
    // failed to show or was closed before the reward. A cancelled token fails the task with
    // OperationCanceledException (after giving back input and music when the ad was on screen).
    Engine::Task<bool> ShowRewardAdAsync(Engine::CancellationToken token);
    // As ShowRewardAdAsync, without result; a running load is waited for 3 s.
    Engine::Task<> ShowInterstitialAdAsync(Engine::CancellationToken token);
    Engine::Task<> ShowAppOpeningAdAsync(Engine::CancellationToken token);

    bool IsShowingRewardAd() const noexcept { return _showingRewardAd; }
    bool IsShowingInterstitialAd() const noexcept { return _showingInterstitialAd; }
    bool IsShowingAppOpeningAd() const noexcept { return _showingAppOpeningAd; }

protected:
    void OnDestroyInternal() override;

private:
    using AdIdSettings = AdvertisingSettingData::AdIdSettings;

    // What one full-screen kind keeps: references to its fields.
    template <class TAd>
    struct Kind {
        std::shared_ptr<TAd>* ad;
        LoadAdStatus* status;
        int32_t* failedCount;
        SimpleCancellation* cancellation;
        bool* showing;
        const AdIdSettings* setting;
        float loadingWaitSeconds;
        const char* memberName;
    };
    Kind<Engine::Services::InterstitialAd> InterstitialKind();
    Kind<Engine::Services::RewardedAd> RewardKind();
    Kind<Engine::Services::AppOpenAd> OpeningKind();

    Engine::Task<bool> LoadBannerAdAsync(Engine::CancellationToken token);
    static Engine::Task<> BannerLoadedStepAsync(Engine::Ref<AdvertisingSystem> self,
                                                std::shared_ptr<Engine::Services::BannerView> view,
                                                std::shared_ptr<MonoCompletion<bool>> completion,
                                                Engine::CancellationToken token);
    static Engine::Task<> BannerFailedStepAsync(Engine::Ref<AdvertisingSystem> self,
                                                std::shared_ptr<Engine::Services::BannerView> view,
                                                std::shared_ptr<MonoCompletion<bool>> completion);
    Engine::Services::AdRequest BuildRequest(const AdIdSettings& settings) const;

    Engine::Task<bool> StartLoadInterstitialAdAsync(AdvertisingSettingData::InterstitialAdIdSettings setting);
    Engine::Task<bool> StartLoadRewardAdAsync(AdvertisingSettingData::RewardAdIdSettings rewardAdIdSettings);
    Engine::Task<bool> StartLoadOpeningAdAsync(AdvertisingSettingData::OpeningAdIdSettings setting);

    template <class TAd>
    Engine::Task<bool> StartLoadAsync(Kind<TAd> kind, AdIdSettings setting);
    static Engine::CancellationTokenRegistration ResetWhenCancelled(const Engine::CancellationToken& token,
                                                                    Engine::Ref<AdvertisingSystem> self,
                                                                    LoadAdStatus* status);
    template <class TAd>
    Engine::Task<std::pair<std::shared_ptr<TAd>, std::optional<Engine::Services::AdError>>> LoadInternalAsync(
        Engine::CancellationToken token, AdIdSettings setting);
    template <class TAd>
    Engine::Task<bool> ShowAsync(Engine::CancellationToken token, Kind<TAd> kind, std::source_location caller);
    // The kind's loader, started without waiting for it.
    template <class TAd>
    void StartLoad(Kind<TAd> kind);

    Engine::Ref<AdvertisingSettingData> _advertisingSettingData;
    bool _isEnable = false;
    std::optional<Engine::Services::InitializationStatus> _initializationStatus;
    AdvertisingSettingData::AdSettings _advertisingSetting;
    std::shared_ptr<Engine::Services::BannerView> _bannerView;
    std::shared_ptr<Engine::Services::InterstitialAd> _interstitialAd;
    std::shared_ptr<Engine::Services::RewardedAd> _rewardAd;
    std::shared_ptr<Engine::Services::AppOpenAd> _appOpenAd;
    LoadAdStatus _bannerAdLoadStatus = LoadAdStatus::None;
    LoadAdStatus _interstitialAdLoadStatus = LoadAdStatus::None;
    LoadAdStatus _rewardAdLoadStatus = LoadAdStatus::None;
    LoadAdStatus _openingAdLoadStatus = LoadAdStatus::None;
    bool _showingInterstitialAd = false;
    bool _showingAppOpeningAd = false;
    bool _showingRewardAd = false;
    bool _nonPersonalizedAds = false;
    SimpleCancellation _bannerLoadCancellation;
    SimpleCancellation _interstitialLoadCancellation;
    SimpleCancellation _openingLoadCancellation;
    SimpleCancellation _rewardLoadCancellation;
    SimpleDisposable _bannerDisposable;
    float _loadCheckBannerTime = 0.0f;
    bool _loadCheckBanner = false;
    int32_t _rewardLoadFailedCount = 0;
    int32_t _bannerLoadFailedCount = 0;
    int32_t _interstitialLoadFailedCount = 0;
    int32_t _openingLoadFailedCount = 0;
};

}  // namespace OrvantaGames::Core

ENGINE_ENUM_TRAITS(OrvantaGames::Core::AdvertisingSystem::LoadAdStatus, None, Loading, Failed, Success)
