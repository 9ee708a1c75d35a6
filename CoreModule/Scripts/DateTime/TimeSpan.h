#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace OrvantaGames::Core {

// A signed span of time in 100-nanosecond ticks, the resolution of calendar readings.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

namespace TimeSpans {

constexpr TimeSpan FromDays(int64_t days) { return std::chrono::duration_cast<TimeSpan>(std::chrono::days(days)); }
constexpr TimeSpan FromHours(int64_t hours) { return std::chrono::duration_cast<TimeSpan>(std::chrono::hours(hours)); }
constexpr TimeSpan FromMinutes(int64_t minutes) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(minutes));
}
constexpr TimeSpan FromSeconds(int64_t seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds));
}
constexpr TimeSpan FromMilliseconds(int64_t milliseconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(milliseconds));
}
// Days, hours, minutes and seconds added up (each may be negative).
constexpr TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
    return FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds);
}

// Whole milliseconds of the span, truncated toward zero.
constexpr int64_t TotalMillisecondsTruncated(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}
// The span in days as a real number.
constexpr double TotalDays(TimeSpan span) { return static_cast<double>(span.count()) / 864'000'000'000.0; }

// Formats the span with a custom span format:
//   d..dddddddd  whole days, at least as many digits as letters
//   h, hh        hours of the day (0-23), m, mm minutes, s, ss seconds, one or two digits
//   f..fffffff   fractions of a second, exactly as many digits; F..FFFFFFF the same without
//                trailing zeros (nothing when they are all zero)
//   \c           the character c itself; 'text' and "text" the quoted text
// The sign is not written. Any other character, or a run longer than its maximum,
// throws FormatException.
std::string Format(TimeSpan span, std::string_view format);

}  // namespace TimeSpans

}  // namespace OrvantaGames::Core
