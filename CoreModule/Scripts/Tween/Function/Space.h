#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Core::Tween {

// Which placement of a transform a tween writes: the world one (0) or the local one (1).
// Values outside the two are possible in data; the position and rotation functions then
// write nothing.
enum class Space : int32_t {
    World = 0,
    Local = 1,
};

}  // namespace OrvantaGames::Core::Tween

ENGINE_ENUM_TRAITS(OrvantaGames::Core::Tween::Space, World, Local)
