/*
 * Declares a trophy record that ties a key to a sprite and a condition. DescribeFields names the
 * three fields for the engine's serialization, and ConditionData describes its own two fields.
 */
#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Data/ConditionData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// A designer-made trophy record, stored at "Trophy/dat_trophy_NNNN".
class TrophyData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.TrophyData")

public:
    TrophyData() = default;
    static void DescribeFields(Engine::FieldTable<TrophyData>& t) {
        t.Field("id", &TrophyData::id);
        t.Field("targetSprite", &TrophyData::targetSprite);
        t.Field("conditionData", &TrophyData::conditionData);
    }

    // The trophy's key.
    int32_t id = 0;
    Engine::Ref<Engine::Sprite> targetSprite;
    // Held by value, so each trophy has its own condition.
    ConditionData conditionData;
};

}  // namespace OrvantaGames::Core
