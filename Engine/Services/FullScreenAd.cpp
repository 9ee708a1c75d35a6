/*
 * Loads and shows simulated full-screen ads by taking a script from the ad network and turning it
 * into callbacks and events queued on the frame scheduler. The public Load functions share
 * LoadKind, and the Show methods share ShowAd. Loads and shows are recorded with the network
 * before their outcome is decided, so those that lead to nothing are recorded too.
 */
#include "Engine/Services/FullScreenAd.h"

#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/ServiceScheduler.h"

namespace Engine::Services {

namespace {

constexpr int32_t NoFillCode = 3;
constexpr int32_t CannotShowCode = 1;
constexpr int32_t FailedToShowCode = 2;

template <class T>
void LoadKind(AdFormat format, const std::string& adUnitId, const AdRequest& request,
              std::function<void(std::shared_ptr<T>, std::optional<AdError>)> callback) {
    auto& network = Ads();
    network.Record(AdNetwork::CallKind::Load, format, adUnitId, request);
    const auto script = network.TakeLoadScript(format);
    // The script is used up and the callback is dropped without ever being called.
    if (script.result == AdLoadScript::Result::NeverAnswer) return;
    const bool fill = script.result == AdLoadScript::Result::Fill;
    // The id and request are captured by copy, because the caller's references may be gone when
    // the action runs.
    detail::ServiceScheduler::Current().Schedule(
        script.delayFrames, [adUnitId, request, fill, callback = std::move(callback)] {
            if (!fill) {
                if (callback) callback(nullptr, AdError{NoFillCode, "No fill."});
                return;
            }
            auto ad = std::make_shared<T>(typename T::Key{}, adUnitId, request);
            // The network gets the ad before the callback does, since the callback may show or
            // destroy it at once.
            Ads().Track(ad);
            if (callback) callback(std::move(ad), std::nullopt);
        });
}

}  // namespace

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, AdRequest request)
    : _format(format), _adUnitId(std::move(adUnitId)), _request(std::move(request)) {}

void FullScreenAd::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    Ads().Record(AdNetwork::CallKind::Destroy, _format, _adUnitId);
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> onReward) {
    auto& network = Ads();
    network.Record(AdNetwork::CallKind::Show, _format, _adUnitId);
    // Showing a destroyed ad is recorded, but takes no show script and raises no event.
    if (_destroyed) return;
    // The queued actions hold this pointer, so the ad lives until its last event even if the
    // caller drops it.
    auto self = shared_from_this();
    auto& scheduler = detail::ServiceScheduler::Current();
    if (!CanShowAd()) {
        scheduler.Schedule(1, [self] {
            self->Raise([&] { self->OnAdFullScreenContentFailed.Invoke(AdError{CannotShowCode, "The ad cannot be shown."}); });
        });
        return;
    }
    // Set before the script is read, so a show that fails by script uses up the ad as well.
    _shown = true;
    const auto script = network.TakeShowScript(_format);
    if (script.result == AdShowScript::Result::FailToShow) {
        scheduler.Schedule(1, [self] {
            self->Raise([&] { self->OnAdFullScreenContentFailed.Invoke(AdError{FailedToShowCode, "The ad failed to show."}); });
        });
        return;
    }
    scheduler.Schedule(1, [self] {
        // Each event has its own Raise, which checks _destroyed again: a handler that destroys the
        // ad silences the events after it.
        self->Raise([&] { self->OnAdFullScreenContentOpened.Invoke(); });
        self->Raise([&] { self->OnAdImpressionRecorded.Invoke(); });
        self->Raise([&] { self->OnAdPaid.Invoke(AdValue{1000, "USD"}); });
    });
    const bool rewarded = script.result == AdShowScript::Result::WatchToEnd;
    const int32_t duration = script.durationFrames < 0 ? 0 : script.durationFrames;
    // For a show in frame 100 with a duration of 30, the ad opens in frame 101 and closes in frame
    // 131. With a duration of 0 both actions fall in frame 101, and the order of scheduling keeps
    // opened before closed.
    scheduler.Schedule(1 + duration, [self, rewarded, onReward = std::move(onReward)] {
        if (rewarded && onReward) self->Raise([&] { onReward(Reward{"reward", 1.0}); });
        self->Raise([&] { self->OnAdFullScreenContentClosed.Invoke(); });
    });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> callback) {
    LoadKind<InterstitialAd>(AdFormat::Interstitial, adUnitId, request, std::move(callback));
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> callback) {
    LoadKind<RewardedAd>(AdFormat::Rewarded, adUnitId, request, std::move(callback));
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> callback) {
    LoadKind<AppOpenAd>(AdFormat::AppOpen, adUnitId, request, std::move(callback));
}

}  // namespace Engine::Services
