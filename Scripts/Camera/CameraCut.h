#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// One camera cut of the world: its scene object holds the cut's virtual camera and the cut
// is shown while that object is active.
class CameraCut final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.CameraCut")

public:
    CameraCut() = default;
    static void DescribeFields(Engine::FieldTable<CameraCut>& t) {
        t.Field("_cameraCutType", &CameraCut::_cameraCutType);
    }

    Constants::CameraCutType CameraCutType() const noexcept { return _cameraCutType; }

private:
    Constants::CameraCutType _cameraCutType = Constants::CameraCutType::None;
};

}  // namespace OrvantaGames::Brimwald
