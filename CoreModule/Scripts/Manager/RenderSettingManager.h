#pragma once

#include <unordered_map>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Rendering/CustomRenderSettingData.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The scene's render-setting service. Each stage applies its own record; the map by stage
// number is kept for records by stage and starts empty.
class RenderSettingManager final : public SceneRelatedBehaviour<RenderSettingManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.RenderSettingManager")

public:
    RenderSettingManager() { _renderSettingDataMap.reserve(4); }

    // Fails at once on a cancelled token; otherwise completes at once.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

private:
    std::unordered_map<int32_t, Engine::Ref<CustomRenderSettingData>> _renderSettingDataMap;
};

}  // namespace OrvantaGames::Core
