#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// A designer record of one screen effect: the overlay camera's background colour during the
// effect and the template of its visible object. Nothing reads it yet.
class ScreenFxData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ScreenFxData")

public:
    ScreenFxData() = default;
    static void DescribeFields(Engine::FieldTable<ScreenFxData>& t) {
        t.Field("cameraBackgroundColor", &ScreenFxData::cameraBackgroundColor);
        t.Field("targetPrefab", &ScreenFxData::targetPrefab);
    }

    Engine::Color cameraBackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::GameObject> targetPrefab;
};

}  // namespace OrvantaGames::Core
