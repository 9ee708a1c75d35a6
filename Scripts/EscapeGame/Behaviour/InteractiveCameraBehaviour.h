#pragma once

#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// A tap moves the camera forward to ViewCameraCutType (the walk does it). Counts while its
// premise is solved.
class InteractiveCameraBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveCameraBehaviour")

public:
    InteractiveCameraBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveCameraBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_viewCameraCutType", &InteractiveCameraBehaviour::_viewCameraCutType);
    }

    bool EvaluateSystemLogic() const override { return true; }
    Constants::CameraCutType ViewCameraCutType() const noexcept { return _viewCameraCutType; }

private:
    Constants::CameraCutType _viewCameraCutType = Constants::CameraCutType::None;
};

}  // namespace OrvantaGames::Brimwald
