/*
 * Turns calendar fields, clock readings, instants and text into one another on a scale of
 * 100-nanosecond ticks since 0001-01-01. Both classes store ticks on that scale while the calendar
 * library counts from 1970, so values pass through ToTicks and FromTicks on the way in and out. A
 * DateTimeOffset keeps the reading and its offset; the instant is the reading minus the offset.
 * Its constructor checks the ranges, and the arithmetic and parsing below end in that constructor.
 */
#include "CoreModule/Scripts/DateTime/DateTimeOffset.h"

#include <ctime>
#include <sstream>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Time/SystemClock.h"

namespace OrvantaGames::Core {

namespace {

using std::chrono::duration_cast;
using std::chrono::floor;

constexpr int64_t EpochTicks = 621'355'968'000'000'000;      // 0001-01-01 to 1970-01-01
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
constexpr int64_t TicksPerMillisecond = 10'000;
constexpr int64_t TicksPerMinute = 600'000'000;
constexpr int64_t MaxOffsetTicks = 14 * 60 * TicksPerMinute;

// Moves the zero point from 1970 to year 1: 1970-01-01 00:00 has count 0 and becomes
// 621355968000000000 ticks.
int64_t ToTicks(ClockReading clock) { return clock.time_since_epoch().count() + EpochTicks; }
ClockReading FromTicks(int64_t ticks) { return ClockReading(TimeSpan(ticks - EpochTicks)); }

void RequireTicksInRange(int64_t ticks, const char* what) {
    if (ticks < 0 || ticks > MaxTicks) throw Engine::ArgumentOutOfRangeException(what);
}

void RequireOffset(TimeSpan offset) {
    // The remainder is nonzero for negative offsets too, so -90 seconds fails here. This test runs
    // first: 14:00:30 is refused for its seconds, not for its size.
    if (offset.count() % TicksPerMinute != 0) throw Engine::ArgumentException("Offset must be specified in whole minutes.");
    if (offset.count() < -MaxOffsetTicks || offset.count() > MaxOffsetTicks) {
        throw Engine::ArgumentOutOfRangeException("Offset must be within plus or minus 14 hours.");
    }
}

int64_t FieldsToTicks(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        throw Engine::ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    date::year_month_day ymd{date::year(year), date::month(static_cast<unsigned>(month)),
                             date::day(static_cast<unsigned>(day < 1 ? 0 : day))};
    // The calendar check knows the month's length: 2024-02-29 passes and 2023-02-29 throws. A day
    // below 1 would wrap in the cast to unsigned, so it is replaced by 0 above and refused here.
    if (day < 1 || !ymd.ok()) {
        throw Engine::ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    auto clock = date::local_days(ymd) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                 std::chrono::seconds(second);
    // ClockReading() is the 1970 epoch; adding the span to it makes the time point that ToTicks
    // takes.
    return ToTicks(duration_cast<TimeSpan>(clock.time_since_epoch()) + ClockReading());
}

struct Split {
    date::year_month_day ymd;
    TimeSpan timeOfDay;
    date::weekday weekday;
    date::local_days day;
};

Split SplitClock(ClockReading clock) {
    // floor goes to the earlier day before 1970 as well, so timeOfDay is never negative: one hour
    // before the epoch gives day -1 and 23:00, where truncation would give day 0 and -1 hour.
    auto day = floor<date::days>(clock);
    return Split{date::year_month_day(day), clock - day, date::weekday(day), day};
}

}  // namespace

// ---- device time zone ----

namespace detail {

TimeSpan DeviceOffsetAt(UtcInstant instant) {
    std::time_t t = static_cast<std::time_t>(floor<std::chrono::seconds>(instant).time_since_epoch().count());
    std::tm local{};
    if (!localtime_r(&t, &local)) return TimeSpan::zero();
    // timegm reads the local fields as if they were UTC, so the difference from t is the offset:
    // at t = 0 in a zone nine hours ahead, local is 09:00, timegm gives 32400 and the result is +9
    // hours.
    return TimeSpans::FromSeconds(static_cast<int64_t>(timegm(&local) - t));
}

TimeSpan DeviceOffsetForClock(ClockReading clock) {
    auto parts = SplitClock(floor<std::chrono::seconds>(clock));
    auto hms = date::hh_mm_ss<TimeSpan>(parts.timeOfDay);
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0.
    tm.tm_year = static_cast<int>(parts.ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(parts.ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(parts.ymd.day()));
    tm.tm_hour = static_cast<int>(hms.hours().count());
    tm.tm_min = static_cast<int>(hms.minutes().count());
    tm.tm_sec = static_cast<int>(hms.seconds().count());
    // A negative value leaves it to mktime to decide whether daylight saving time applies to this
    // reading.
    tm.tm_isdst = -1;
    // Copied before mktime, which may rewrite the fields it is given; timegm must see the same
    // clock fields.
    std::tm asUtc = tm;
    std::time_t local = std::mktime(&tm);
    std::time_t utc = timegm(&asUtc);
    if (local == static_cast<std::time_t>(-1)) return TimeSpan::zero();
    return TimeSpans::FromSeconds(static_cast<int64_t>(utc - local));
}

}  // namespace detail

// ---- DateTime ----

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : _ticks(FieldsToTicks(year, month, day, hour, minute, second)), _kind(kind) {}

DateTime::DateTime(ClockReading clock, DateTimeKind kind) : _ticks(ToTicks(clock)), _kind(kind) {
    RequireTicksInRange(_ticks, "The date-time is outside the years 1 to 9999.");
}

DateTime DateTime::UtcNow() {
    auto ms = std::chrono::milliseconds(Engine::SystemClock::UnixMilliseconds());
    return DateTime(ClockReading(duration_cast<TimeSpan>(ms)), DateTimeKind::Utc);
}

ClockReading DateTime::Clock() const { return FromTicks(_ticks); }

UtcInstant DateTime::ToUniversal() const {
    auto clock = Clock();
    TimeSpan offset = _kind == DateTimeKind::Utc ? TimeSpan::zero() : detail::DeviceOffsetForClock(clock);
    return UtcInstant(clock.time_since_epoch() - offset);
}

// ---- DateTimeOffset ----

DateTimeOffset::DateTimeOffset(ClockReading clock, TimeSpan offset)
    : _clockTicks(ToTicks(clock)), _offsetTicks(offset.count()) {
    RequireOffset(offset);
    RequireTicksInRange(_clockTicks, "The clock reading is outside the years 1 to 9999.");
    // A reading in range can still denote an instant outside it: 0001-01-01 00:00 at +09:00 would
    // fall in the year before, so it throws.
    RequireTicksInRange(_clockTicks - _offsetTicks, "The UTC date-time is outside the years 1 to 9999.");
}

DateTimeOffset::DateTimeOffset(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                               int32_t second, TimeSpan offset)
    : DateTimeOffset(FromTicks(FieldsToTicks(year, month, day, hour, minute, second)), offset) {}

DateTimeOffset DateTimeOffset::FromInstant(UtcInstant instant, TimeSpan offset) {
    // Checked before the offset is added to the instant; the constructor then checks the resulting
    // reading.
    RequireOffset(offset);
    return DateTimeOffset(ClockReading(instant.time_since_epoch() + offset), offset);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds, TimeSpan offset) {
    return FromInstant(UtcInstant(TimeSpans::FromMilliseconds(milliseconds)), offset);
}

DateTimeOffset DateTimeOffset::FromDateTime(const DateTime& dateTime, TimeSpan offset) {
    return FromInstant(dateTime.ToUniversal(), offset);
}

ClockReading DateTimeOffset::Clock() const { return FromTicks(_clockTicks); }

// Takes off the offset, then the distance from year 1 to 1970: 1970-01-01 09:00 at +09:00 gives 0.
UtcInstant DateTimeOffset::Instant() const { return UtcInstant(TimeSpan(_clockTicks - _offsetTicks - EpochTicks)); }

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    // One tick before 1970 gives -1 here, where a truncating cast would give 0.
    return floor<std::chrono::milliseconds>(Instant().time_since_epoch()).count();
}

// The calendar getters split the stored reading anew on each call and answer at this value's own
// offset, not in UTC: 2026-01-01 00:30 at +09:00 has Year 2026 though its instant lies in 2025.
int32_t DateTimeOffset::Year() const { return static_cast<int32_t>(SplitClock(Clock()).ymd.year()); }
int32_t DateTimeOffset::Month() const {
    return static_cast<int32_t>(static_cast<unsigned>(SplitClock(Clock()).ymd.month()));
}
int32_t DateTimeOffset::Day() const { return static_cast<int32_t>(static_cast<unsigned>(SplitClock(Clock()).ymd.day())); }
int32_t DateTimeOffset::DayOfYear() const {
    auto parts = SplitClock(Clock());
    auto first = date::local_days(parts.ymd.year() / date::January / 1);
    // The distance from 1 January is 0 on that day itself, so 1 is added: 1 February gives 31 + 1
    // = 32.
    return static_cast<int32_t>((parts.day - first).count()) + 1;
}
int32_t DateTimeOffset::DayOfWeek() const { return static_cast<int32_t>(SplitClock(Clock()).weekday.c_encoding()); }
int32_t DateTimeOffset::Hour() const {
    return static_cast<int32_t>(date::hh_mm_ss<TimeSpan>(TimeOfDay()).hours().count());
}
int32_t DateTimeOffset::Minute() const {
    return static_cast<int32_t>(date::hh_mm_ss<TimeSpan>(TimeOfDay()).minutes().count());
}
int32_t DateTimeOffset::Second() const {
    return static_cast<int32_t>(date::hh_mm_ss<TimeSpan>(TimeOfDay()).seconds().count());
}
int32_t DateTimeOffset::Millisecond() const {
    // Drops the digits below a millisecond, then the whole seconds: 12.3456789 s is 123456789
    // ticks, then 12345 ms, and gives 345.
    return static_cast<int32_t>(TimeOfDay().count() / TicksPerMillisecond % 1000);
}
TimeSpan DateTimeOffset::TimeOfDay() const { return SplitClock(Clock()).timeOfDay; }

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const { return FromInstant(Instant(), offset); }

// Moves the reading and keeps the offset, so the instant moves by the same span; no time zone rule
// is consulted.
DateTimeOffset DateTimeOffset::Add(TimeSpan span) const { return DateTimeOffset(Clock() + span, Offset()); }

DateTimeOffset DateTimeOffset::AddMonths(int32_t months) const {
    if (months < -120000 || months > 120000) throw Engine::ArgumentOutOfRangeException("months");
    auto parts = SplitClock(Clock());
    auto ym = date::year_month(parts.ymd.year(), parts.ymd.month()) + date::months(months);
    auto lastDay = (ym / date::last).day();
    // 31 January 2023 plus one month becomes 28 February. The original day is not remembered:
    // adding one month twice gives 28 March, adding two at once gives 31 March.
    auto day = parts.ymd.day() > lastDay ? lastDay : parts.ymd.day();
    auto ymd = ym / day;
    int32_t year = static_cast<int32_t>(ymd.year());
    if (year < 1 || year > 9999) throw Engine::ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
    return DateTimeOffset(ClockReading(date::local_days(ymd)) + parts.timeOfDay, Offset());
}

DateTimeOffset DateTimeOffset::AddYears(int32_t years) const {
    // Keeps the product within int32_t and within the limit of AddMonths: 10000 * 12 = 120000.
    if (years < -10000 || years > 10000) throw Engine::ArgumentOutOfRangeException("years");
    return AddMonths(years * 12);
}

std::string DateTimeOffset::ToString() const { return ToString("%Y-%m-%dT%H:%M:%S%Ez"); }

std::string DateTimeOffset::ToString(std::string_view format) const { return ToString(format, std::locale::classic()); }

std::string DateTimeOffset::ToString(const std::locale& locale) const {
    return ToString("%Y-%m-%dT%H:%M:%S%Ez", locale);
}

std::string DateTimeOffset::ToString(std::string_view format, const std::locale& locale) const {
    std::ostringstream out;
    out.imbue(locale);
    // to_stream needs a null-terminated format, which a string_view does not promise.
    const std::string formatText(format);
    const std::chrono::seconds offset = floor<std::chrono::seconds>(Offset());
    const std::string abbrev;
    // The precision of the time point sets the decimals of %S and %T: milliseconds print three,
    // full ticks would print seven.
    date::local_time<std::chrono::milliseconds> clock = floor<std::chrono::milliseconds>(Clock());
    // %z and %Ez need the offset passed here; without it the library would set the fail bit on
    // them.
    date::to_stream(out, formatText.c_str(), clock, &abbrev, &offset);
    if (out.fail()) throw Engine::FormatException("The date-time format could not be applied.");
    return out.str();
}

bool DateTimeOffset::TryParse(std::string_view text, DateTimeOffset& result) {
    std::string input(text);
    while (!input.empty() && input.back() == ' ') input.pop_back();
    std::size_t start = input.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    input.erase(0, start);
    bool utcSuffix = !input.empty() && (input.back() == 'Z' || input.back() == 'z');
    // Without its Z the text is read at offset zero. The %Ez formats are skipped for it below, so
    // a text with both an offset and a Z is refused.
    if (utcSuffix) input.pop_back();

    static const std::vector<const char*> withTime = {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M",
                                                      "%Y-%m-%d %H:%M", "%Y-%m-%d"};
    for (const char* base : withTime) {
        for (bool withOffset : {true, false}) {
            if (withOffset && utcSuffix) continue;
            std::string formatText = std::string(base) + (withOffset ? "%Ez" : "");
            std::istringstream in(input);
            in.imbue(std::locale::classic());
            ClockReading clock{};
            std::chrono::minutes offset{0};
            date::from_stream(in, formatText.c_str(), clock, static_cast<std::string*>(nullptr),
                              withOffset ? &offset : nullptr);
            if (in.fail()) continue;
            // A format may match only the start of the text: %Y-%m-%d reads the date of
            // 2026-01-31x and leaves the x. Leftover characters rule this format out and the next
            // is tried.
            if (in.peek() != std::char_traits<char>::eof()) continue;
            try {
                // The reading stays as written, since the library does not apply a parsed offset
                // to a local time. The assignment follows a successful construction, so a throw
                // leaves result unchanged.
                result = DateTimeOffset(clock, duration_cast<TimeSpan>(offset));
                return true;
            } catch (const Engine::ArgumentException&) {
                return false;
            }
        }
    }
    return false;
}

}  // namespace OrvantaGames::Core
