#pragma once

#include <cstdint>

namespace OrvantaGames::Core::detail {

// Steps through count choices with wrap-around; with no choices the index stays at 0.
inline int32_t NextIndex(int32_t index, int32_t count) { return count > 0 ? (index + 1) % count : 0; }
inline int32_t PreviousIndex(int32_t index, int32_t count) {
    if (count <= 0) return 0;
    return index - 1 < 0 ? count - 1 : index - 1;
}

}  // namespace OrvantaGames::Core::detail
