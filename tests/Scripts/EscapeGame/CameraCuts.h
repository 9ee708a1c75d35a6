/*
 * Builds a camera manager for tests out of inactive cut objects, one for each type in the given
 * order, so that cuts can be changed without a scene file.
 */
#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Scripts/Camera/CameraCut.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Constants.h"
#include "tests/Scripts/EscapeGame/DesignerData.h"

namespace Testing {

// A camera manager over one cut object per given type.
inline Engine::Ref<OrvantaGames::Brimwald::CameraManager> MakeCameraManager(
    DesignerData& data, const std::vector<OrvantaGames::Brimwald::Constants::CameraCutType>& types) {
    using namespace OrvantaGames::Brimwald;
    std::vector<Engine::Ref<CameraCut>> cuts;
    for (auto type : types) {
        auto object = data.Object("cut", false);
        auto cut = data.Add<CameraCut>(object);
        data.Set(cut, {{"_cameraCutType", static_cast<int32_t>(type)}});
        cuts.push_back(cut);
    }
    auto holder = data.Object("CameraManager", false);
    auto manager = data.Add<CameraManager>(holder);
    data.Set(manager, {{"_cameraCutList", DesignerData::Refs(cuts)}});
    // Switched on last, when the cut list is already set; the cut objects themselves stay inactive
    // here.
    holder->SetActive(true);
    return manager;
}

}  // namespace Testing
