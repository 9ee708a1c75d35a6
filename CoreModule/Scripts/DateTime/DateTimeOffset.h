#pragma once

#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

#include <date/date.h>

#include "CoreModule/Scripts/DateTime/TimeSpan.h"

namespace OrvantaGames::Core {

// A calendar clock reading in 100-nanosecond ticks, without a zone of its own.
using ClockReading = date::local_time<TimeSpan>;
// An instant in UTC in 100-nanosecond ticks.
using UtcInstant = date::sys_time<TimeSpan>;

// How a system date-time is to be read.
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A system date-time: a clock reading of years 1 to 9999 and its kind. A Utc reading is a
// UTC instant; a Local or Unspecified one is read in the device's time zone.
class DateTime {
public:
    // 0001-01-01 00:00:00, Unspecified.
    DateTime() = default;
    // Throws ArgumentOutOfRangeException when a field is out of range.
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(ClockReading clock, DateTimeKind kind);

    // The device's wall clock now, as a Utc date-time.
    static DateTime UtcNow();

    ClockReading Clock() const;
    DateTimeKind Kind() const noexcept { return _kind; }
    // The instant the reading denotes for its kind.
    UtcInstant ToUniversal() const;

private:
    int64_t _ticks = 0;  // since 0001-01-01 00:00:00
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// A clock reading together with its offset from UTC, as one instant.
//
// Readings and their UTC instants lie in years 1 to 9999; offsets are whole minutes
// within ±14 hours. Construction outside those ranges throws ArgumentOutOfRangeException
// (an offset with seconds: ArgumentException). Two values are equal when they denote the
// same instant, whatever their offsets.
class DateTimeOffset {
public:
    // 0001-01-01 00:00:00 at offset zero: the smallest value.
    DateTimeOffset() = default;
    DateTimeOffset(ClockReading clock, TimeSpan offset);
    DateTimeOffset(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   TimeSpan offset);

    static DateTimeOffset FromInstant(UtcInstant instant, TimeSpan offset);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds, TimeSpan offset);
    // The instant of the system date-time (by its kind), read at the offset.
    static DateTimeOffset FromDateTime(const DateTime& dateTime, TimeSpan offset);

    ClockReading Clock() const;
    TimeSpan Offset() const noexcept { return TimeSpan(_offsetTicks); }
    UtcInstant Instant() const;
    // Milliseconds since 1970-01-01 00:00 UTC, rounded toward the past.
    int64_t ToUnixTimeMilliseconds() const;

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    // Sunday 0 to Saturday 6.
    int32_t DayOfWeek() const;
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    int32_t Millisecond() const;
    TimeSpan TimeOfDay() const;

    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset Add(TimeSpan span) const;
    // Calendar arithmetic on the reading; a day past the new month's end becomes its last day.
    DateTimeOffset AddMonths(int32_t months) const;
    DateTimeOffset AddYears(int32_t years) const;

    // ISO 8601 text of the reading to the millisecond with its offset: 2026-01-01T09:00:00.000+09:00.
    std::string ToString() const;
    // The reading formatted with the calendar library's conversion specifications
    // (%Y, %m, %d, %H, %M, %S, %F, %T, %z, %Ez, %a, %b...), optionally in a locale.
    std::string ToString(std::string_view format) const;
    std::string ToString(const std::locale& locale) const;
    std::string ToString(std::string_view format, const std::locale& locale) const;

    // Reads ISO 8601 text: a date (2026-01-31), optionally followed by 'T' or a blank and a
    // time (10:00, 10:00:05, 10:00:05.250), optionally followed by 'Z' or an offset (+09:00).
    // A text without offset is read at offset zero. False, with result unchanged, when the
    // text has another form or names a date or time that does not exist.
    static bool TryParse(std::string_view text, DateTimeOffset& result);

    friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) { return a.Instant() == b.Instant(); }

private:
    int64_t _clockTicks = 0;  // the reading, since 0001-01-01 00:00:00
    int64_t _offsetTicks = 0;
};

namespace detail {
// The device's offset from UTC for a clock reading of its own time zone.
TimeSpan DeviceOffsetForClock(ClockReading clock);
// The device's offset from UTC at an instant.
TimeSpan DeviceOffsetAt(UtcInstant instant);
}  // namespace detail

}  // namespace OrvantaGames::Core
