#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace Engine::UI {

// Where a label's lines sit across its rectangle.
enum class TextAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

}  // namespace Engine::UI

ENGINE_ENUM_TRAITS(Engine::UI::TextAlignment, Left, Center, Right)
