#pragma once

#include <vector>

#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The record "dat_virtual_scene_setting": the window templates the window manager creates,
// and whether the screen starts covered by the application fader.
class VirtualSceneSetting final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.VirtualSceneSetting")

public:
    VirtualSceneSetting() = default;
    static void DescribeFields(Engine::FieldTable<VirtualSceneSetting>& t) {
        t.Field("windowBasePrefabs", &VirtualSceneSetting::windowBasePrefabs);
        t.Field("useInitializedFader", &VirtualSceneSetting::useInitializedFader);
        t.Field("initializedFadeColor", &VirtualSceneSetting::initializedFadeColor);
    }

    std::vector<Engine::Ref<WindowBase>> windowBasePrefabs;
    bool useInitializedFader = false;
    Engine::Color initializedFadeColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace OrvantaGames::Core
