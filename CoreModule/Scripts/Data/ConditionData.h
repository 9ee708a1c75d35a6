#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The condition of a trophy, embedded in its record. Nothing evaluates it.
struct ConditionData {
    static void DescribeFields(Engine::FieldTable<ConditionData>& t) {
        t.Field("conditionType", &ConditionData::conditionType);
        t.Field("targetValue", &ConditionData::targetValue);
    }

    ConditionType conditionType = ConditionType::None;
    int64_t targetValue = 0;
};

}  // namespace OrvantaGames::Core
