#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The game setting record; the game's own setting record derives from it.
class SettingData : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SettingData")

public:
    SettingData() = default;
    static void DescribeFields(Engine::FieldTable<SettingData>& t) {
        t.Field("gameVersion", &SettingData::gameVersion);
        t.Field("trophyCount", &SettingData::trophyCount);
    }

    int32_t gameVersion = 0;
    // The number of trophy records to load (ids 1 to trophyCount).
    int32_t trophyCount = 0;
};

}  // namespace OrvantaGames::Core
