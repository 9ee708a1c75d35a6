#pragma once

#include "CoreModule/Scripts/Tween/Function/SpaceTransformFunction.h"

namespace OrvantaGames::Core::Tween {

// Writes the world Euler angles (Space::World) or the local ones (Space::Local), in degrees,
// of a transform; any other space writes nothing. The angles are interpolated as plain
// numbers (no wrapping to the shorter way). An ignored axis keeps its current value.
class RotationFunction final
    : public SpaceTransformFunction<&Engine::Transform::EulerAngles, &Engine::Transform::SetEulerAngles, &Engine::Transform::LocalEulerAngles,
                                    &Engine::Transform::SetLocalEulerAngles> {
public:
    using SpaceTransformFunction::SpaceTransformFunction;
};

}  // namespace OrvantaGames::Core::Tween
