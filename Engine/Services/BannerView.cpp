#include "Engine/Services/BannerView.h"

#include "Engine/Device/Screen.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/ServiceScheduler.h"

namespace Engine::Services {

BannerView::BannerView(Key, std::string adUnitId, AdSize size, AdPosition position)
    : _adUnitId(std::move(adUnitId)), _size(size), _position(position) {}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
    Ads().Record(AdNetwork::CallKind::CreateBanner, AdFormat::Banner, adUnitId);
    return std::make_shared<BannerView>(Key{}, std::move(adUnitId), size, position);
}

void BannerView::LoadAd(const AdRequest& request) {
    if (_destroyed) return;
    auto& network = Ads();
    network.Record(AdNetwork::CallKind::Load, AdFormat::Banner, _adUnitId, request);
    const auto script = network.TakeLoadScript(AdFormat::Banner);
    if (script.result == AdLoadScript::Result::NeverAnswer) return;
    const bool fill = script.result == AdLoadScript::Result::Fill;
    auto self = shared_from_this();
    detail::ServiceScheduler::Current().Schedule(script.delayFrames, [self, fill] {
        if (self->_destroyed) return;
        if (fill) {
            self->_loaded = true;
            self->OnBannerAdLoaded.Invoke();
        } else {
            self->OnBannerAdLoadFailed.Invoke(AdError{3, "No fill."});
        }
    });
}

void BannerView::Show() {
    if (_destroyed) return;
    Ads().Record(AdNetwork::CallKind::Show, AdFormat::Banner, _adUnitId);
    _visible = true;
}

void BannerView::Hide() {
    if (_destroyed) return;
    Ads().Record(AdNetwork::CallKind::Hide, AdFormat::Banner, _adUnitId);
    _visible = false;
}

void BannerView::Destroy() {
    if (_destroyed) return;
    Ads().Record(AdNetwork::CallKind::Destroy, AdFormat::Banner, _adUnitId);
    _destroyed = true;
    _visible = false;
}

float BannerView::GetHeightInPixels() const { return Ads().BannerHeightPixels(); }

float BannerView::GetWidthInPixels() const {
    if (_size.width == AdSize::FullWidth) return static_cast<float>(Screen::Width());
    float dpi = Screen::Dpi();
    if (dpi <= 0.0f) dpi = 160.0f;
    return static_cast<float>(_size.width) * dpi / 160.0f;
}

}  // namespace Engine::Services
