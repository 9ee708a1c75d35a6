/*
 * Joins the designer's custom keywords with the built-in default into the list that an ad request
 * carries.
 */
#include "CoreModule/Scripts/System/AdvertisingSettingData.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::AdvertisingSettingData)

namespace OrvantaGames::Core {

const std::vector<std::string>& AdvertisingSettingData::DefaultKeywords() {
    // Built once on first use, so the reference handed out stays valid after the call.
    static const std::vector<std::string> keywords{"ゲーム"};
    return keywords;
}

std::vector<std::string> AdvertisingSettingData::AdIdSettings::GetKeywords() const {
    if (Extensions::IsNullOrEmpty(customKeywords)) return DefaultKeywords();
    // For example, the custom entries "a", none and "" give "a" followed by the default keyword.
    std::vector<std::string> keywords;
    for (const auto& keyword : *customKeywords) {
        if (!Extensions::IsNullOrEmpty(keyword)) keywords.push_back(*keyword);
    }
    for (const auto& keyword : DefaultKeywords()) {
        if (!Extensions::IsNullOrEmpty(std::string_view(keyword))) keywords.push_back(keyword);
    }
    return keywords;
}

}  // namespace OrvantaGames::Core
