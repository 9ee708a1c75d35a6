#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/EnumTraits.h"

namespace Engine::Services {

// The kinds of ad the simulated ad network serves.
enum class AdFormat : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3 };

// What an application sends with every load: targeting keywords and string extras.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;

    friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

// Why a load or a show failed.
struct AdError {
    int32_t code = 0;
    std::string message;
};

// What an impression earned.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// What a viewer earned by watching a rewarded ad to the end.
struct Reward {
    std::string type;
    double amount = 0.0;
};

// The network's answer to its initialisation.
struct InitializationStatus {
    bool initialized = false;
};

// Where a banner sits on the screen.
enum class AdPosition : int32_t { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

// A banner size in density-independent units. FullWidth as the width stands for the
// whole screen width.
struct AdSize {
    static constexpr int32_t FullWidth = -1;

    int32_t width = 320;
    int32_t height = 50;
    bool adaptive = false;

    // The anchored adaptive banner size for the current orientation at the given width;
    // the network decides the height (see AdNetwork::SetBannerHeightPixels).
    static AdSize AnchoredAdaptiveForCurrentOrientation(int32_t width) { return {width, 0, true}; }

    friend bool operator==(const AdSize&, const AdSize&) = default;
};

// How the network answers one load (banner or full-screen) or the initialisation.
struct AdLoadScript {
    enum class Result : int32_t {
        Fill = 0,         // the ad loads
        NoFill = 1,       // the load fails with an error
        NeverAnswer = 2,  // no callback ever comes
    };
    Result result = Result::Fill;
    // Frames until the answer (at least 1): it comes in the EarlyUpdate phase of that frame.
    int32_t delayFrames = 1;
};

// How the viewer deals with one shown full-screen ad.
struct AdShowScript {
    enum class Result : int32_t {
        WatchToEnd = 0,  // opened, then (rewarded: the reward, then) closed
        CloseEarly = 1,  // opened, then closed without a reward
        FailToShow = 2,  // the failed-to-show event only
    };
    Result result = Result::WatchToEnd;
    // Frames on screen between the opened event (the frame after Show) and the close.
    int32_t durationFrames = 3;
};

}  // namespace Engine::Services

ENGINE_ENUM_TRAITS(Engine::Services::AdFormat, Banner, Interstitial, Rewarded, AppOpen)
ENGINE_ENUM_TRAITS(Engine::Services::AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)
