#include "Engine/Services/AdNetwork.h"

#include <cmath>

#include "Engine/Device/Screen.h"
#include "Engine/Services/ServiceScheduler.h"

namespace Engine::Services {

AdNetwork& Ads() { return detail::Runtime::Current().Service<AdNetwork>(); }

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    Record(CallKind::Initialize, std::nullopt, "");
    const auto script = _initialization;
    if (script.result == AdLoadScript::Result::NeverAnswer) return;
    const bool initialized = script.result == AdLoadScript::Result::Fill;
    detail::ServiceScheduler::Current().Schedule(script.delayFrames, [callback = std::move(onInitialized), initialized] {
        if (callback) callback(InitializationStatus{initialized});
    });
}

float AdNetwork::BannerHeightPixels() const {
    if (_bannerHeight) return *_bannerHeight;
    float dpi = Screen::Dpi();
    if (dpi <= 0.0f) dpi = 160.0f;
    return std::round(50.0f * dpi / 160.0f);
}

void AdNetwork::ExpireLoadedAds(AdFormat format) {
    for (auto& weak : _loaded) {
        if (auto ad = weak.lock(); ad && ad->Format() == format && !ad->WasShown()) ad->Expire();
    }
    std::erase_if(_loaded, [](const std::weak_ptr<FullScreenAd>& w) { return w.expired(); });
}

std::vector<AdNetwork::Call> AdNetwork::CallsOf(CallKind kind, std::optional<AdFormat> format) const {
    std::vector<Call> out;
    for (const auto& call : _calls) {
        if (call.kind == kind && (!format || call.format == format)) out.push_back(call);
    }
    return out;
}

void AdNetwork::Record(CallKind kind, std::optional<AdFormat> format, std::string adUnitId, AdRequest request) {
    _calls.push_back({kind, format, std::move(adUnitId), std::move(request), detail::Runtime::Current().frameCount});
}

AdLoadScript AdNetwork::TakeLoadScript(AdFormat format) {
    auto& kind = _kinds[Index(format)];
    if (kind.loads.empty()) return kind.defaultLoad;
    auto script = kind.loads.front();
    kind.loads.pop_front();
    return script;
}

AdShowScript AdNetwork::TakeShowScript(AdFormat format) {
    auto& kind = _kinds[Index(format)];
    if (kind.shows.empty()) return kind.defaultShow;
    auto script = kind.shows.front();
    kind.shows.pop_front();
    return script;
}

}  // namespace Engine::Services
