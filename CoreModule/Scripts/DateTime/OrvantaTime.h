#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <locale>
#include <string>
#include <string_view>

#include "CoreModule/Scripts/DateTime/DateTimeOffset.h"
#include "CoreModule/Scripts/DateTime/TimeSpan.h"

namespace OrvantaGames::Core {

// A point in time: unix milliseconds together with the same instant read as a calendar
// date-time at an offset from UTC. The milliseconds alone decide comparisons, equality and
// hashing; calendar fields, formatting and calendar arithmetic use the reading.
//
// A default-constructed value has unix time 0 but reads as 0001-01-01 00:00 at offset zero;
// it is not Zero().
//
// The class also owns the application clock, NowUnixTime(): the device's wall clock taken
// once, at the first use in a running engine, and advanced from then on by the engine's
// real time since start-up, so changing the device clock while the application runs does
// not move it. The clock keeps whole milliseconds throughout, so it steps by every
// millisecond however long the application has run.
class OrvantaTime {
public:
    static constexpr int64_t MillisPerSecond = 1000;
    static constexpr int32_t JstUtcHourOffset = 9;

    // Unix time 0 at offset zero (1970-01-01 00:00 UTC).
    static OrvantaTime Zero();
    // The offset of Now() and of every operation whose name contains Local; 9 hours unless changed.
    static TimeSpan DefaultLocalTimeOffset();
    static void SetDefaultLocalTimeOffset(TimeSpan defaultLocalTimeOffset);

    // ---- the clock ----
    static int64_t NowUnixTime();
    // Takes serverUnixTime as the clock's value from this moment on.
    static void ApplyServerTime(int64_t serverUnixTime);
    static OrvantaTime Now();
    static OrvantaTime UtcNow();

    // ---- making a time ----
    OrvantaTime() = default;
    // Throws ArgumentException (or ArgumentOutOfRangeException) for an offset or instant
    // the calendar cannot represent.
    OrvantaTime(int64_t unixTime, TimeSpan timeOffset);
    OrvantaTime(const OrvantaTime& other) = default;
    OrvantaTime& operator=(const OrvantaTime& other) = default;

    static OrvantaTime Create(int64_t unixTime, TimeSpan timeOffset);
    static OrvantaTime CreateUtc(int64_t unixTime);
    static OrvantaTime CreateLocal(int64_t unixTime);
    // Calendar fields read at the offset; out-of-range fields throw ArgumentOutOfRangeException.
    static OrvantaTime Create(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                              TimeSpan timeOffset);
    static OrvantaTime CreateUtc(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                 int32_t second);
    static OrvantaTime CreateLocal(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                   int32_t second);
    // A system date-time taken by its kind (UTC, or the device's zone for Local and Unspecified).
    static OrvantaTime Create(const DateTime& systemDateTime, TimeSpan timeOffset);
    static OrvantaTime CreateUtc(const DateTime& systemDateTime);
    static OrvantaTime CreateLocal(const DateTime& systemDateTime);

    // Parsing never fails: the text's clock reading is kept and its offset replaced by the
    // given one; text that is no date gives unix time 0 at offset zero.
    static OrvantaTime TryParse(std::string_view timeString, TimeSpan timeOffset);
    static OrvantaTime TryParseUtc(std::string_view timeString);
    static OrvantaTime TryParseLocal(std::string_view timeString);
    // Parses at the source offset, then reads the instant at the target offset; text that
    // is no date gives unix time 0 at the target offset.
    static OrvantaTime TryParse(std::string_view srcTimeString, TimeSpan srcTimeOffset, TimeSpan dstTimeOffset);
    static OrvantaTime TryParseUtcToLocal(std::string_view timeString);
    static OrvantaTime TryParseLocalToUtc(std::string_view timeString);

    // A system date-time moved by the gap between the application clock and the device's
    // wall clock (none unless the device clock changed or a server time was applied), read
    // at offset zero or at the default local offset.
    static OrvantaTime ConvertFromUtc(const DateTime& systemDateTime);
    static OrvantaTime ConvertFromLocal(const DateTime& systemDateTime);

    // ---- reading a time ----
    int64_t UnixTime() const noexcept { return _unixTime; }
    TimeSpan LocalTimeOffset() const noexcept { return _expression.Offset(); }
    const DateTimeOffset& Expression() const noexcept { return _expression; }
    // Milliseconds from the clock until this time, never below 0.
    int64_t RemainMilliseconds() const;
    int64_t RemainSeconds() const;

    int32_t Year() const { return _expression.Year(); }
    int32_t Month() const { return _expression.Month(); }
    int32_t Day() const { return _expression.Day(); }
    int32_t DayOfYear() const { return _expression.DayOfYear(); }
    int32_t DayOfWeek() const { return _expression.DayOfWeek(); }
    int32_t Hour() const { return _expression.Hour(); }
    int32_t Minute() const { return _expression.Minute(); }
    int32_t Second() const { return _expression.Second(); }
    int32_t Millisecond() const { return _expression.Millisecond(); }
    TimeSpan TimeOfDay() const { return _expression.TimeOfDay(); }

    // 100-nanosecond intervals since 1601-01-01 00:00 UTC.
    int64_t ToFileTime() const;

    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(const std::locale& formatProvider) const;
    std::string ToString(std::string_view format, const std::locale& formatProvider) const;

    // ---- changing a time ----
    OrvantaTime AddYears(int32_t years) const;
    OrvantaTime AddMonths(int32_t months) const;
    OrvantaTime AddDays(int32_t days) const;
    OrvantaTime AddHours(int32_t hours) const;
    OrvantaTime AddMinutes(int32_t minutes) const;
    OrvantaTime AddSeconds(int32_t seconds) const;
    OrvantaTime AddMilliseconds(int64_t milliseconds) const;
    OrvantaTime AddSpan(TimeSpan span) const;
    OrvantaTime AddTime(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) const;
    OrvantaTime AddTime(int32_t hours, int32_t minutes, int32_t seconds) const;
    OrvantaTime ToOffset(TimeSpan timeOffset) const;
    OrvantaTime ToLocal() const;
    OrvantaTime ToUtc() const;
    // Changes this value in place, keeping its offset.
    void SetTime(int64_t unixTime);
    void SetTime(const OrvantaTime& gameTime);

    // ---- equality and order (by unix milliseconds) ----
    // True only for a boxed OrvantaTime with the same milliseconds; false for none and other types.
    bool Equals(const std::any& obj) const;
    bool Equals(const OrvantaTime& other) const noexcept { return _unixTime == other._unixTime; }
    // Throws ArgumentException when obj is none or not an OrvantaTime.
    int32_t CompareTo(const std::any& obj) const;
    int32_t CompareTo(const OrvantaTime& other) const noexcept;
    std::size_t GetHashCode() const noexcept { return std::hash<int64_t>{}(_unixTime); }
    // The comparer forms: any value compares or hashes two times.
    int32_t Compare(const OrvantaTime& x, const OrvantaTime& y) const noexcept { return x.CompareTo(y); }
    bool Equals(const OrvantaTime& x, const OrvantaTime& y) const noexcept { return x._unixTime == y._unixTime; }
    std::size_t GetHashCode(const OrvantaTime& obj) const noexcept { return obj.GetHashCode(); }

    // Both ends included.
    bool IsWithIn(int64_t beginUnixTime, int64_t endUnixTime) const noexcept;
    bool IsWithIn(const OrvantaTime& beginTime, const OrvantaTime& endTime) const noexcept;
    // Each value read at its own offset.
    bool IsSameDay(const OrvantaTime& other) const;
    bool IsSameMonth(const OrvantaTime& other) const;
    bool IsSameYear(const OrvantaTime& other) const;
    // Weeks run Sunday to Saturday in the values' own offsets.
    bool IsSameWeek(const OrvantaTime& other) const;

private:
    OrvantaTime(const DateTimeOffset& expression);
    void UpdateUnixTimeByExpression();

    int64_t _unixTime = 0;
    DateTimeOffset _expression;
};

// Time and time, time and milliseconds: spans of the sum or difference in milliseconds.
TimeSpan operator+(const OrvantaTime& a, const OrvantaTime& b);
TimeSpan operator-(const OrvantaTime& a, const OrvantaTime& b);
TimeSpan operator+(const OrvantaTime& a, int64_t b);
TimeSpan operator+(int64_t a, const OrvantaTime& b);
TimeSpan operator-(const OrvantaTime& a, int64_t b);
TimeSpan operator-(int64_t a, const OrvantaTime& b);
// A new time at the left time's offset, moved by the span's whole milliseconds.
OrvantaTime operator+(const OrvantaTime& a, TimeSpan span);
OrvantaTime operator-(const OrvantaTime& a, TimeSpan span);

inline bool operator==(const OrvantaTime& a, const OrvantaTime& b) noexcept { return a.UnixTime() == b.UnixTime(); }
inline auto operator<=>(const OrvantaTime& a, const OrvantaTime& b) noexcept { return a.UnixTime() <=> b.UnixTime(); }
inline bool operator==(const OrvantaTime& a, int64_t b) noexcept { return a.UnixTime() == b; }
inline auto operator<=>(const OrvantaTime& a, int64_t b) noexcept { return a.UnixTime() <=> b; }

}  // namespace OrvantaGames::Core

template <>
struct std::hash<OrvantaGames::Core::OrvantaTime> {
    std::size_t operator()(const OrvantaGames::Core::OrvantaTime& t) const noexcept { return t.GetHashCode(); }
};
