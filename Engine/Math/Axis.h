#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace Engine {

// One of the three local axes of a transform, or none. The values are bits, as content
// stores them.
enum class Axis : int32_t { None = 0, X = 1, Y = 2, Z = 4 };

}  // namespace Engine

ENGINE_ENUM_TRAITS(Engine::Axis, None, X, Y, Z)
