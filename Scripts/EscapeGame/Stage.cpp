/*
 * Brings a stage up and down: Setup writes the render settings and then sets up the interactive
 * objects, and Cleanup walks the same list. The render settings are global to the engine, and
 * Cleanup does not put earlier values back. SetOverrideProfile works apart from both and touches
 * just the stage's own volume.
 */
#include "Scripts/EscapeGame/Stage.h"

#include <string>

#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::Stage)

namespace OrvantaGames::Brimwald {

void Stage::Setup() {
    ApplySetting();
    // Loops over a copy, so an object that changes the list during its Setup cannot invalidate the
    // iteration.
    const auto objects = _targetInteractiveObjects;
    for (const auto& object : objects) {
        // A missing reference is logged, not thrown, so the objects after it are still set up.
        if (object) object->Setup();
        else Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "Stage '" + Name() + "': an interactive object reference is missing.")));
    }
}

void Stage::Cleanup() {
    const auto objects = _targetInteractiveObjects;
    for (const auto& object : objects) {
        if (object) object->Cleanup();
    }
}

void Stage::ApplySetting() {
    if (!_customRenderSettingData) return;
    const Core::CustomRenderSettingData& data = *_customRenderSettingData;
    Engine::RenderSettings::SetSkybox(data.skybox);
    Engine::RenderSettings::SetAmbientMode(data.ambientMode);
    Engine::RenderSettings::SetAmbientSkyColor(data.ambientSkyColor);
    Engine::RenderSettings::SetAmbientEquatorColor(data.ambientEquatorColor);
    Engine::RenderSettings::SetAmbientGroundColor(data.ambientGroundColor);
    Engine::RenderSettings::SetAmbientLight(data.ambientSkyColor);
    Engine::RenderSettings::SetFog(data.useFog);
    // Linear is the mode that uses the start and end distances set below.
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    Engine::RenderSettings::SetFogColor(data.fogColor);
    Engine::RenderSettings::SetFogStartDistance(data.fogStartDistance);
    Engine::RenderSettings::SetFogEndDistance(data.fogEndDistance);
}

void Stage::SetOverrideProfile(const Engine::Ref<Engine::VolumeProfile>& profile) {
    if (!_volume) {
        Engine::Debug::LogException(std::make_exception_ptr(
            Engine::InvalidOperationException("Stage '" + Name() + "': no volume for the profile.")));
        return;
    }
    // Passing none undoes an earlier override.
    _volume->SetProfile(profile ? profile : _defaultProfile);
}

}  // namespace OrvantaGames::Brimwald
