/*
 * Extends the shared setting record with five float timings and lists them in the field table, so
 * that they can be set as data.
 */
#pragma once

#include "CoreModule/Scripts/Data/SettingData.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Brimwald {

// The game's setting record: the timings, in seconds, of the magic-item screen effect.
class BrimwaldGameSettingData final : public Core::SettingData {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.BrimwaldGameSettingData")

public:
    BrimwaldGameSettingData() = default;
    static void DescribeFields(Engine::FieldTable<BrimwaldGameSettingData>& t) {
        // Brings in the fields of the base record; the lines below cover only the ones added here.
        t.Inherit<Core::SettingData>();
        t.Field("uiFxFadeInDuration", &BrimwaldGameSettingData::uiFxFadeInDuration);
        t.Field("uiFxFadeOutDuration", &BrimwaldGameSettingData::uiFxFadeOutDuration);
        t.Field("uiFxFadeOutDelay", &BrimwaldGameSettingData::uiFxFadeOutDelay);
        t.Field("uiFxScreenFxDuration", &BrimwaldGameSettingData::uiFxScreenFxDuration);
        t.Field("uiFxScreenFxDelay", &BrimwaldGameSettingData::uiFxScreenFxDelay);
    }

    // The initializers are the values of a newly constructed record. A further timing needs both a
    // member here and its own Field line above.
    float uiFxFadeInDuration = 0.2f;
    float uiFxFadeOutDuration = 0.2f;
    float uiFxFadeOutDelay = 1.0f;
    float uiFxScreenFxDuration = 0.75f;
    float uiFxScreenFxDelay = 0.5f;
};

}  // namespace OrvantaGames::Brimwald
