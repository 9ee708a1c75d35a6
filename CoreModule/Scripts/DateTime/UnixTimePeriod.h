#pragma once

#include <cstdint>

namespace OrvantaGames::Core {

// A begin-end pair of unix milliseconds; 0 on either side leaves that side open.
struct UnixTimePeriod {
    static const UnixTimePeriod Empty;

    int64_t begin = 0;
    int64_t end = 0;

    constexpr UnixTimePeriod() = default;
    constexpr UnixTimePeriod(int64_t begin_, int64_t end_) : begin(begin_), end(end_) {}

    // begin <= target <= end, an open side always holding.
    bool IsInPeriod(int64_t target) const;
    // The same test on the application clock.
    bool IsNowInPeriod() const;
};

}  // namespace OrvantaGames::Core
