#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Services/AdTypes.h"

namespace OrvantaGames::Core {

// The designer's ad unit settings per platform: for each ad kind its unit id and extra
// targeting keywords, and the banner's position. The unit ids are data; none is built in.
class AdvertisingSettingData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.AdvertisingSettingData")

public:
    // The targeting keywords every request carries.
    static const std::vector<std::string>& DefaultKeywords();

    // The settings of one ad kind.
    struct AdIdSettings {
        std::string adUnitId;
        // May be none or empty; entries may be none or empty.
        std::optional<std::vector<std::optional<std::string>>> customKeywords;

        static void DescribeFields(Engine::FieldTable<AdIdSettings>& t) {
            t.Field("adUnitId", &AdIdSettings::adUnitId);
            t.Field("customKeywords", &AdIdSettings::customKeywords);
        }

        // No custom keywords: the default keywords. Otherwise the custom keywords in their
        // order, then the default ones, without the entries that are none or empty (a text
        // of blanks stays; duplicates stay).
        std::vector<std::string> GetKeywords() const;
    };

    struct BannerAdIdSettings : AdIdSettings {
        Engine::Services::AdPosition adPosition = Engine::Services::AdPosition::Bottom;

        static void DescribeFields(Engine::FieldTable<BannerAdIdSettings>& t) {
            t.Inherit<AdIdSettings>();
            t.Field("adPosition", &BannerAdIdSettings::adPosition);
        }
    };
    struct InterstitialAdIdSettings : AdIdSettings {};
    struct RewardAdIdSettings : AdIdSettings {};
    struct OpeningAdIdSettings : AdIdSettings {};

    struct AdSettings {
        BannerAdIdSettings bannerAdSettings;
        InterstitialAdIdSettings interstitialAdSettings;
        RewardAdIdSettings rewardAdSettings;
        OpeningAdIdSettings openingAdSettings;

        static void DescribeFields(Engine::FieldTable<AdSettings>& t) {
            t.Field("bannerAdSettings", &AdSettings::bannerAdSettings);
            t.Field("interstitialAdSettings", &AdSettings::interstitialAdSettings);
            t.Field("rewardAdSettings", &AdSettings::rewardAdSettings);
            t.Field("openingAdSettings", &AdSettings::openingAdSettings);
        }
    };

    AdvertisingSettingData() = default;

    static void DescribeFields(Engine::FieldTable<AdvertisingSettingData>& t) {
        t.Field("iosAdIdSettings", &AdvertisingSettingData::iosAdIdSettings);
        t.Field("androidAdIdSettings", &AdvertisingSettingData::androidAdIdSettings);
    }

    // Always the Android settings.
    const AdSettings& GetAdSettings() const noexcept { return androidAdIdSettings; }

    AdSettings iosAdIdSettings;
    AdSettings androidAdIdSettings;
};

}  // namespace OrvantaGames::Core
