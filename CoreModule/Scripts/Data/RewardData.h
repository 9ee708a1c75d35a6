/*
 * Declares a plain record whose four public fields are handed to the engine's serialization by
 * DescribeFields, each as a name paired with a member pointer.
 */
#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "Engine/Core/Component.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// A designer-made reward record, stored in the folder "Reward/".
class RewardData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.RewardData")

public:
    RewardData() = default;
    static void DescribeFields(Engine::FieldTable<RewardData>& t) {
        t.Field("rewardType", &RewardData::rewardType);
        t.Field("rewardValue", &RewardData::rewardValue);
        t.Field("conditionType", &RewardData::conditionType);
        t.Field("conditionValue", &RewardData::conditionValue);
    }

    // A plain number, unlike conditionType, so no enumerator limits its values.
    int32_t rewardType = 0;
    int32_t rewardValue = 0;
    // A new record starts without a condition: type None and value 0.
    ConditionType conditionType = ConditionType::None;
    int32_t conditionValue = 0;
};

}  // namespace OrvantaGames::Core
