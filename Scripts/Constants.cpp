#include "Scripts/Constants.h"

#include <bit>

namespace OrvantaGames::Brimwald {

int32_t Constants::ToNumber(MysteryType mysteryType) {
    constexpr uint64_t puzzleBits = (uint64_t{1} << 62) - 1;  // bits 0 to 61
    const uint64_t bits = static_cast<uint64_t>(mysteryType) & puzzleBits;
    if (bits == 0) return 0;
    return std::countr_zero(bits) + 1;
}

}  // namespace OrvantaGames::Brimwald
