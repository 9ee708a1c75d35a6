#pragma once

#include <vector>

#include "CoreModule/Scripts/Rendering/CustomRenderSettingData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Volume.h"
#include "Engine/Render/VolumeProfile.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/InteractiveObject.h"

namespace OrvantaGames::Brimwald {

// The root component of a stage scene: which stage it is, its render settings, its
// post-process volume and its tappable objects.
class Stage final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.Stage")

public:
    Stage() = default;
    static void DescribeFields(Engine::FieldTable<Stage>& t) {
        t.Field("_stageType", &Stage::_stageType);
        t.Field("_customRenderSettingData", &Stage::_customRenderSettingData);
        t.Field("_volume", &Stage::_volume);
        t.Field("_defaultProfile", &Stage::_defaultProfile);
        t.Field("_targetInteractiveObjects", &Stage::_targetInteractiveObjects);
    }

    Constants::StageType StageType() const noexcept { return _stageType; }
    const Engine::Ref<Core::CustomRenderSettingData>& CustomRenderSettingData() const noexcept {
        return _customRenderSettingData;
    }

    // ApplySetting, then Setup of every interactive object in list order.
    void Setup();
    // Cleanup of every interactive object in list order.
    void Cleanup();
    // With a record: writes skybox, ambient mode, the three ambient colours, the ambient light
    // (the sky colour), fog on or off, linear fog mode, fog colour, start and end, in this
    // order. Without one the global settings stay as they are.
    void ApplySetting();
    // The volume's profile becomes the given one, or the default profile for none. Nothing
    // (reported) without a volume.
    void SetOverrideProfile(const Engine::Ref<Engine::VolumeProfile>& profile);

private:
    Constants::StageType _stageType = Constants::StageType::Area1;
    Engine::Ref<Core::CustomRenderSettingData> _customRenderSettingData;
    Engine::Ref<Engine::Volume> _volume;
    Engine::Ref<Engine::VolumeProfile> _defaultProfile;
    std::vector<Engine::Ref<InteractiveObject>> _targetInteractiveObjects;
};

}  // namespace OrvantaGames::Brimwald
