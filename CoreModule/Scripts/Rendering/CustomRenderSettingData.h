/*
 * Holds one set of skybox, ambient and fog values as plain public members with defaults, and lists
 * them by name in a field table through DescribeFields. The record only carries the values; it
 * applies none of them itself.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// A stage's global render settings: skybox, ambient light and linear fog.
class CustomRenderSettingData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.CustomRenderSettingData")

public:
    CustomRenderSettingData() = default;
    // Pairs each member with a string key. The keys are separate from the C++ identifiers, so
    // renaming a member leaves its key unchanged, and a new member is absent from the table until
    // it gets a line here.
    static void DescribeFields(Engine::FieldTable<CustomRenderSettingData>& t) {
        t.Field("ambientMode", &CustomRenderSettingData::ambientMode);
        t.Field("skybox", &CustomRenderSettingData::skybox);
        t.Field("ambientSkyColor", &CustomRenderSettingData::ambientSkyColor);
        t.Field("ambientEquatorColor", &CustomRenderSettingData::ambientEquatorColor);
        t.Field("ambientGroundColor", &CustomRenderSettingData::ambientGroundColor);
        t.Field("useFog", &CustomRenderSettingData::useFog);
        t.Field("fogStartDistance", &CustomRenderSettingData::fogStartDistance);
        t.Field("fogEndDistance", &CustomRenderSettingData::fogEndDistance);
        t.Field("fogColor", &CustomRenderSettingData::fogColor);
    }

    Engine::AmbientMode ambientMode = Engine::AmbientMode::Skybox;
    Engine::Ref<Engine::Material> skybox;
    Engine::Color ambientSkyColor{};
    Engine::Color ambientEquatorColor{};
    Engine::Color ambientGroundColor{};
    // Fog is on by default, so a record left untouched describes white fog.
    bool useFog = true;
    // A linear ramp over the default distances is half way at (10 + 1000) / 2 = 505.
    float fogStartDistance = 10.0f;
    float fogEndDistance = 1000.0f;
    Engine::Color fogColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace OrvantaGames::Core
