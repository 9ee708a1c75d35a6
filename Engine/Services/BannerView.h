#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Services/AdTypes.h"

namespace Engine::Services {

// A banner of the simulated ad network, anchored at one edge of the screen.
//
// LoadAd answers with the loaded or the failed-to-load event on the main thread, in the
// EarlyUpdate phase of a later frame, as the network's banner load script says; every load
// answers on its own. The banner is visible only between Show and Hide (or Destroy).
// A destroyed banner raises nothing more and ignores every call but the height queries.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    struct Key {};
    BannerView(Key, std::string adUnitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Makes a banner view on the current engine's network; recorded.
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

    const std::string& AdUnitId() const noexcept { return _adUnitId; }
    AdSize Size() const noexcept { return _size; }
    AdPosition Position() const noexcept { return _position; }

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool IsLoaded() const noexcept { return _loaded; }
    bool IsVisible() const noexcept { return _visible; }
    bool IsDestroyed() const noexcept { return _destroyed; }

    // The banner's size on the screen in pixels (the network's banner height; the screen
    // width for a full-width banner).
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;

private:
    std::string _adUnitId;
    AdSize _size;
    AdPosition _position;
    bool _loaded = false;
    bool _visible = false;
    bool _destroyed = false;
};

}  // namespace Engine::Services
