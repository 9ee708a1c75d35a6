#pragma once

#include "CoreModule/Scripts/Tween/Function/SpaceTransformFunction.h"

namespace OrvantaGames::Core::Tween {

// Writes the world position (Space::World) or the local position (Space::Local) of a
// transform; any other space writes nothing. An ignored axis keeps its current value.
class PositionFunction final
    : public SpaceTransformFunction<&Engine::Transform::Position, &Engine::Transform::SetPosition, &Engine::Transform::LocalPosition,
                                    &Engine::Transform::SetLocalPosition> {
public:
    using SpaceTransformFunction::SpaceTransformFunction;
};

}  // namespace OrvantaGames::Core::Tween
