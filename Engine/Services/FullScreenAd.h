#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Services/AdTypes.h"

namespace Engine::Services {

// A full-screen ad that the simulated network loaded (interstitial, rewarded or app-open).
//
// It can be shown once. Its events are raised on the main thread, in the EarlyUpdate phase
// of a frame (Engine/Services/ServiceScheduler.h): the frame after Show, the opened,
// impression-recorded and paid events in that order (or the failed-to-show event alone);
// AdShowScript::durationFrames later, the reward (rewarded ads watched to the end) and
// then the closed event. A destroyed ad raises nothing more.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat Format() const noexcept { return _format; }
    const std::string& AdUnitId() const noexcept { return _adUnitId; }
    const AdRequest& Request() const noexcept { return _request; }

    // Not yet shown, not destroyed and not expired.
    bool CanShowAd() const noexcept { return !_shown && !_destroyed && !_expired; }
    bool WasShown() const noexcept { return _shown; }
    bool IsDestroyed() const noexcept { return _destroyed; }
    // Releases the ad; recorded. Destroying twice records once.
    void Destroy();

    // Host side: the ad is too old to be shown from now on.
    void Expire() noexcept { _expired = true; }

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

protected:
    FullScreenAd(AdFormat format, std::string adUnitId, AdRequest request);

    // Shows the ad as the network's show script for its format says. An ad that cannot be
    // shown any more answers with the failed-to-show event.
    void ShowAd(std::function<void(const Reward&)> onReward);

private:
    friend class AdNetwork;
    void Raise(const std::function<void()>& raise) const {
        if (!_destroyed) raise();
    }

    AdFormat _format;
    std::string _adUnitId;
    AdRequest _request;
    bool _shown = false;
    bool _destroyed = false;
    bool _expired = false;
};

// Each kind's Load asks the current engine's network for an ad (recorded); the callback
// gets either the ad or the load error, as the network's load script for the kind says.

// An interstitial ad: shown between two screens, closed by the viewer.
class InterstitialAd final : public FullScreenAd {
public:
    struct Key {};
    InterstitialAd(Key, std::string adUnitId, AdRequest request)
        : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId), std::move(request)) {}

    static void Load(const std::string& adUnitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> callback);
    void Show() { ShowAd(nullptr); }
};

// A rewarded video: the reward callback runs when the viewer watches it to the end.
class RewardedAd final : public FullScreenAd {
public:
    struct Key {};
    RewardedAd(Key, std::string adUnitId, AdRequest request)
        : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId), std::move(request)) {}

    static void Load(const std::string& adUnitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> callback);
    void Show(std::function<void(const Reward&)> onUserEarnedReward) { ShowAd(std::move(onUserEarnedReward)); }
};

// An app-open ad: shown when the player comes back to the application.
class AppOpenAd final : public FullScreenAd {
public:
    struct Key {};
    AppOpenAd(Key, std::string adUnitId, AdRequest request)
        : FullScreenAd(AdFormat::AppOpen, std::move(adUnitId), std::move(request)) {}

    static void Load(const std::string& adUnitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> callback);
    void Show() { ShowAd(nullptr); }
};

}  // namespace Engine::Services
