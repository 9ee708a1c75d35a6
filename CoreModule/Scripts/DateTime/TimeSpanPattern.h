/*
 * Names the span layouts; those starting below days leave the larger units out instead of adding
 * them to the first number.
 */
#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Core {

// Text patterns of time spans (see DateTimeUtility::GetPatternString).
enum class TimeSpanPattern : int32_t {
    D_HH_MM_SS = 0,  // 1.02:03:04
    HH_MM_SS = 1,    // 02:03:04
    MM_SS = 2,       // 03:04
    SS = 3,          // 04
    D_H_M_S = 4,     // 1.2:3:4
    H_M_S = 5,       // 2:3:4
    M_S = 6,         // 3:4
    S = 7,           // 4
};

}  // namespace OrvantaGames::Core

// Lists the enumerators again, so a new one must be added here too.
ENGINE_ENUM_TRAITS(OrvantaGames::Core::TimeSpanPattern, D_HH_MM_SS, HH_MM_SS, MM_SS, SS, D_H_M_S, H_M_S, M_S, S)
