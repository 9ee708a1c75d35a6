#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Core {

// Where a day begins for the boundary tests of DateTimeUtility.
enum class DateLineType : int32_t {
    Zero = 0,   // 00:00 UTC
    Login = 1,  // 20:00 UTC, which is 05:00 at +9 hours
};

}  // namespace OrvantaGames::Core

ENGINE_ENUM_TRAITS(OrvantaGames::Core::DateLineType, Zero, Login)
