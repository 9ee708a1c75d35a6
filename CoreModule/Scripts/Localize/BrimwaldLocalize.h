#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Core::Localize {

// The ids of the localised texts: each is the index of its text in a table.
enum class BrimwaldLocalize : int32_t {
    Title = 0,
    MagicFire = 1,
    MagicWater = 2,
    MagicAnalyze = 3,
    MagicAlchemical = 4,
    MagicFloat = 5,
};

}  // namespace OrvantaGames::Core::Localize

ENGINE_ENUM_TRAITS(OrvantaGames::Core::Localize::BrimwaldLocalize, Title, MagicFire, MagicWater, MagicAnalyze,
                   MagicAlchemical, MagicFloat)
