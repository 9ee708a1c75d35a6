#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Services/AdTypes.h"
#include "Engine/Services/BannerView.h"
#include "Engine/Services/FullScreenAd.h"

namespace Engine::Services {

// The simulated ad network of one engine.
//
// The application side initialises it, creates banners and loads full-screen ads
// (BannerView, InterstitialAd, RewardedAd, AppOpenAd). Every answer and event comes on the
// main thread, in the EarlyUpdate phase of a later frame, whatever the main-thread option
// says. The host side scripts the answers: per format a queue of load scripts (taken one
// per load, then the default), a queue of show scripts, the initialisation's answer, the
// banner height and the expiry of loaded ads. Every call is recorded in Calls().
class AdNetwork : public detail::RuntimeService {
public:
    enum class CallKind : int32_t { Initialize = 0, CreateBanner = 1, Load = 2, Show = 3, Hide = 4, Destroy = 5 };

    struct Call {
        CallKind kind = CallKind::Initialize;
        std::optional<AdFormat> format;  // none for Initialize
        std::string adUnitId;
        AdRequest request;  // for Load
        int32_t frame = 0;
    };

    // --- application side ---

    // Answers once per call with the status, as the initialisation script says (NoFill
    // answers with a status that is not initialised).
    void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
    void SetRaiseAdEventsOnMainThread(bool value) noexcept { _raiseOnMainThread = value; }
    bool RaiseAdEventsOnMainThread() const noexcept { return _raiseOnMainThread; }
    void SetIOSAppPauseOnBackground(bool value) noexcept { _iosPauseOnBackground = value; }
    bool IOSAppPauseOnBackground() const noexcept { return _iosPauseOnBackground; }

    // --- host side ---

    void ScriptInitialization(AdLoadScript script) noexcept { _initialization = script; }
    void QueueLoad(AdFormat format, AdLoadScript script) { _kinds[Index(format)].loads.push_back(script); }
    void SetDefaultLoad(AdFormat format, AdLoadScript script) noexcept { _kinds[Index(format)].defaultLoad = script; }
    void QueueShow(AdFormat format, AdShowScript script) { _kinds[Index(format)].shows.push_back(script); }
    void SetDefaultShow(AdFormat format, AdShowScript script) noexcept { _kinds[Index(format)].defaultShow = script; }
    // The height of every banner in pixels; by default 50 density-independent units at the
    // screen's dpi (160 dpi when the device reports none), rounded.
    void SetBannerHeightPixels(std::optional<float> pixels) noexcept { _bannerHeight = pixels; }
    float BannerHeightPixels() const;
    // Every loaded, not yet shown ad of the format can no longer be shown.
    void ExpireLoadedAds(AdFormat format);

    // --- records ---

    const std::vector<Call>& Calls() const noexcept { return _calls; }
    std::vector<Call> CallsOf(CallKind kind, std::optional<AdFormat> format = std::nullopt) const;
    std::size_t CountOf(CallKind kind, std::optional<AdFormat> format = std::nullopt) const {
        return CallsOf(kind, format).size();
    }

    // --- used by the ad objects ---

    void Record(CallKind kind, std::optional<AdFormat> format, std::string adUnitId, AdRequest request = {});
    AdLoadScript TakeLoadScript(AdFormat format);
    AdShowScript TakeShowScript(AdFormat format);
    void Track(const std::shared_ptr<FullScreenAd>& ad) { _loaded.push_back(ad); }

private:
    struct Kind {
        std::deque<AdLoadScript> loads;
        AdLoadScript defaultLoad;
        std::deque<AdShowScript> shows;
        AdShowScript defaultShow;
    };
    static std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }

    bool _raiseOnMainThread = false;
    bool _iosPauseOnBackground = false;
    AdLoadScript _initialization;
    std::optional<float> _bannerHeight;
    Kind _kinds[4];
    std::vector<std::weak_ptr<FullScreenAd>> _loaded;
    std::vector<Call> _calls;
};

// The ad network of the running engine.
AdNetwork& Ads();

}  // namespace Engine::Services
