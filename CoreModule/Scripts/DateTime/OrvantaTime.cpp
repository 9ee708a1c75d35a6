/*
 * Pairs every unix-millisecond value with a calendar reading at an offset, and runs the
 * application clock that Now() and the Remain methods read. Every clock access goes through
 * State(), which refreshes the bases when the engine generation changes, and the current time is a
 * base plus the real time elapsed since that base was taken. Steps of fixed length, from days
 * down, work on the milliseconds and rebuild the reading; years and months work on the reading and
 * recompute the milliseconds. Either way the two members must end up describing the same instant,
 * because comparisons use one and calendar fields the other.
 */
#include "CoreModule/Scripts/DateTime/OrvantaTime.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Time/SystemClock.h"
#include "Engine/Time/Time.h"

namespace OrvantaGames::Core {

namespace {

constexpr int64_t FileTimeOfUnixEpoch = 116'444'736'000'000'000;  // 1601-01-01 to 1970-01-01 in 100 ns
constexpr int64_t TicksPerMillisecond = 10'000;

// The clock base and the default offset, taken afresh for every engine that runs.
struct ClockState {
    // Starts at the largest value so that the first State() call sees a different generation and
    // fills in the bases.
    uint64_t generation = ~uint64_t{0};
    // This and the next field are one pair, the clock's value and the real time at the same
    // moment; replacing one without the other makes the clock jump.
    int64_t serverBaseUnixTime = 0;
    int64_t clientBaseRealTimeMilliseconds = 0;
    TimeSpan defaultLocalTimeOffset = TimeSpans::FromHours(OrvantaTime::JstUtcHourOffset);
};

// Rounds to whole milliseconds before any subtraction, so clock arithmetic stays in integers:
// 1.2346 s becomes 1235.
int64_t RealTimeMilliseconds() {
    return static_cast<int64_t>(std::llround(Engine::Time::RealtimeSinceStartup() * 1000.0));
}

// Returns the one shared state, first resetting it if another engine generation has started. Real
// time since start-up belongs to a single run, so a base kept from an earlier run would give a
// wrong elapsed time. The reset also drops an offset set by SetDefaultLocalTimeOffset and a time
// set by ApplyServerTime.
ClockState& State() {
    static ClockState state;
    const uint64_t generation = Engine::detail::Runtime::Generation();
    if (state.generation != generation) {
        state.generation = generation;
        state.defaultLocalTimeOffset = TimeSpans::FromHours(OrvantaTime::JstUtcHourOffset);
        state.serverBaseUnixTime = Engine::SystemClock::UnixMilliseconds();
        state.clientBaseRealTimeMilliseconds = RealTimeMilliseconds();
    }
    return state;
}

}  // namespace

// ---- the clock ----

OrvantaTime OrvantaTime::Zero() { return OrvantaTime(0, TimeSpan::zero()); }

TimeSpan OrvantaTime::DefaultLocalTimeOffset() { return State().defaultLocalTimeOffset; }

// Affects later calls only; times already made keep the offset they were built with.
void OrvantaTime::SetDefaultLocalTimeOffset(TimeSpan defaultLocalTimeOffset) {
    State().defaultLocalTimeOffset = defaultLocalTimeOffset;
}

// Base plus elapsed real time: with a server base of 1,000,000, a client base of 5,000 and a real
// time of 7,500, the result is 1,002,500.
int64_t OrvantaTime::NowUnixTime() {
    const ClockState& state = State();
    return state.serverBaseUnixTime + (RealTimeMilliseconds() - state.clientBaseRealTimeMilliseconds);
}

void OrvantaTime::ApplyServerTime(int64_t serverUnixTime) {
    // State() has to run before the writes, so that a pending generation reset happens now and
    // does not overwrite the server time on the next read.
    ClockState& state = State();
    state.serverBaseUnixTime = serverUnixTime;
    state.clientBaseRealTimeMilliseconds = RealTimeMilliseconds();
}

OrvantaTime OrvantaTime::Now() { return OrvantaTime(NowUnixTime(), DefaultLocalTimeOffset()); }
OrvantaTime OrvantaTime::UtcNow() { return OrvantaTime(NowUnixTime(), TimeSpan::zero()); }

// ---- making a time ----

OrvantaTime::OrvantaTime(int64_t unixTime, TimeSpan timeOffset)
    : _unixTime(unixTime), _expression(DateTimeOffset::FromUnixTimeMilliseconds(unixTime, timeOffset)) {}

// Derives the milliseconds from the reading, so the factories that start from calendar fields,
// system times or text get a matching pair.
OrvantaTime::OrvantaTime(const DateTimeOffset& expression)
    : _unixTime(expression.ToUnixTimeMilliseconds()), _expression(expression) {}

OrvantaTime OrvantaTime::Create(int64_t unixTime, TimeSpan timeOffset) { return OrvantaTime(unixTime, timeOffset); }
OrvantaTime OrvantaTime::CreateUtc(int64_t unixTime) { return OrvantaTime(unixTime, TimeSpan::zero()); }
OrvantaTime OrvantaTime::CreateLocal(int64_t unixTime) { return OrvantaTime(unixTime, DefaultLocalTimeOffset()); }

// The fields are a clock reading at timeOffset, not UTC: 2024-01-01 09:00 at 9 hours is the same
// instant as 2024-01-01 00:00 at offset zero.
OrvantaTime OrvantaTime::Create(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                int32_t second, TimeSpan timeOffset) {
    return OrvantaTime(DateTimeOffset(year, month, day, hour, minute, second, timeOffset));
}
OrvantaTime OrvantaTime::CreateUtc(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                   int32_t second) {
    return Create(year, month, day, hour, minute, second, TimeSpan::zero());
}
OrvantaTime OrvantaTime::CreateLocal(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                     int32_t second) {
    return Create(year, month, day, hour, minute, second, DefaultLocalTimeOffset());
}

OrvantaTime OrvantaTime::Create(const DateTime& systemDateTime, TimeSpan timeOffset) {
    return OrvantaTime(DateTimeOffset::FromDateTime(systemDateTime, timeOffset));
}
OrvantaTime OrvantaTime::CreateUtc(const DateTime& systemDateTime) { return Create(systemDateTime, TimeSpan::zero()); }
OrvantaTime OrvantaTime::CreateLocal(const DateTime& systemDateTime) {
    return Create(systemDateTime, DefaultLocalTimeOffset());
}

OrvantaTime OrvantaTime::TryParse(std::string_view timeString, TimeSpan timeOffset) {
    DateTimeOffset parsed;
    if (!DateTimeOffset::TryParse(timeString, parsed)) return Zero();
    // Only the clock reading of the text survives: "2024-01-01 09:00 +09:00" with a zero
    // timeOffset becomes 09:00 UTC, not 00:00 UTC.
    return OrvantaTime(DateTimeOffset(parsed.Clock(), timeOffset));
}
OrvantaTime OrvantaTime::TryParseUtc(std::string_view timeString) { return TryParse(timeString, TimeSpan::zero()); }
OrvantaTime OrvantaTime::TryParseLocal(std::string_view timeString) {
    return TryParse(timeString, DefaultLocalTimeOffset());
}

OrvantaTime OrvantaTime::TryParse(std::string_view srcTimeString, TimeSpan srcTimeOffset, TimeSpan dstTimeOffset) {
    DateTimeOffset parsed;
    if (!DateTimeOffset::TryParse(srcTimeString, parsed)) return OrvantaTime(0, dstTimeOffset);
    // The source offset fixes the instant and ToOffset then changes only the reading: 00:00 at
    // offset zero, read at 9 hours, shows 09:00 with the same unix time.
    return OrvantaTime(DateTimeOffset(parsed.Clock(), srcTimeOffset).ToOffset(dstTimeOffset));
}
OrvantaTime OrvantaTime::TryParseUtcToLocal(std::string_view timeString) {
    return TryParse(timeString, TimeSpan::zero(), DefaultLocalTimeOffset());
}
OrvantaTime OrvantaTime::TryParseLocalToUtc(std::string_view timeString) {
    return TryParse(timeString, DefaultLocalTimeOffset(), TimeSpan::zero());
}

namespace {
UtcInstant ShiftToApplicationClock(const DateTime& systemDateTime) {
    // Positive when the application clock is ahead of the device: a lead of 5,000 ms moves the
    // converted time 5 seconds later.
    const int64_t gap = OrvantaTime::NowUnixTime() - Engine::SystemClock::UnixMilliseconds();
    return systemDateTime.ToUniversal() + TimeSpans::FromMilliseconds(gap);
}
}  // namespace

OrvantaTime OrvantaTime::ConvertFromUtc(const DateTime& systemDateTime) {
    return OrvantaTime(DateTimeOffset::FromInstant(ShiftToApplicationClock(systemDateTime), TimeSpan::zero()));
}
OrvantaTime OrvantaTime::ConvertFromLocal(const DateTime& systemDateTime) {
    return OrvantaTime(DateTimeOffset::FromInstant(ShiftToApplicationClock(systemDateTime), DefaultLocalTimeOffset()));
}

// ---- reading a time ----

int64_t OrvantaTime::RemainMilliseconds() const { return std::max<int64_t>(0, _unixTime - NowUnixTime()); }
// Drops the started second, so 1,999 ms left gives 1, and 0 can mean that up to 999 ms remain.
int64_t OrvantaTime::RemainSeconds() const { return std::max<int64_t>(0, RemainMilliseconds() / MillisPerSecond); }

int64_t OrvantaTime::ToFileTime() const {
    const int64_t fileTime = _unixTime * TicksPerMillisecond + FileTimeOfUnixEpoch;
    // A negative result means a time before 1601-01-01 UTC, which a file time cannot hold.
    if (fileTime < 0) throw Engine::ArgumentOutOfRangeException("Not a valid Win32 FileTime.");
    return fileTime;
}

std::string OrvantaTime::ToString() const { return _expression.ToString(); }
std::string OrvantaTime::ToString(std::string_view format) const { return _expression.ToString(format); }
std::string OrvantaTime::ToString(const std::locale& formatProvider) const { return _expression.ToString(formatProvider); }
std::string OrvantaTime::ToString(std::string_view format, const std::locale& formatProvider) const {
    return _expression.ToString(format, formatProvider);
}

// ---- changing a time ----

void OrvantaTime::UpdateUnixTimeByExpression() { _unixTime = _expression.ToUnixTimeMilliseconds(); }

// Years differ in length, so the step is made on the calendar reading. The milliseconds must be
// recomputed afterwards, or the result would still compare equal to the original time.
OrvantaTime OrvantaTime::AddYears(int32_t years) const {
    OrvantaTime result(*this);
    result._expression = _expression.AddYears(years);
    result.UpdateUnixTimeByExpression();
    return result;
}

// Goes through the calendar as AddYears does, since a month has no fixed number of milliseconds:
// from 1 January one month is 31 days, from 1 April 30.
OrvantaTime OrvantaTime::AddMonths(int32_t months) const {
    OrvantaTime result(*this);
    result._expression = _expression.AddMonths(months);
    result.UpdateUnixTimeByExpression();
    return result;
}

// A day is exactly 24 hours here, because a value's offset is fixed and no daylight saving change
// can fall in between.
OrvantaTime OrvantaTime::AddDays(int32_t days) const { return *this + TimeSpans::FromDays(days); }
OrvantaTime OrvantaTime::AddHours(int32_t hours) const { return *this + TimeSpans::FromHours(hours); }
OrvantaTime OrvantaTime::AddMinutes(int32_t minutes) const { return *this + TimeSpans::FromMinutes(minutes); }
OrvantaTime OrvantaTime::AddSeconds(int32_t seconds) const { return *this + TimeSpans::FromSeconds(seconds); }
OrvantaTime OrvantaTime::AddMilliseconds(int64_t milliseconds) const {
    return *this + TimeSpans::FromMilliseconds(milliseconds);
}
OrvantaTime OrvantaTime::AddSpan(TimeSpan span) const { return *this + span; }
OrvantaTime OrvantaTime::AddTime(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) const {
    return *this + TimeSpans::FromParts(days, hours, minutes, seconds);
}
// Three arguments start at hours, not days: AddTime(1, 2, 3) adds 3,723 seconds.
OrvantaTime OrvantaTime::AddTime(int32_t hours, int32_t minutes, int32_t seconds) const {
    return *this + TimeSpans::FromParts(0, hours, minutes, seconds);
}

// Keeps the instant, so the result equals this time in comparisons, though its calendar day may
// differ.
OrvantaTime OrvantaTime::ToOffset(TimeSpan timeOffset) const { return OrvantaTime(_unixTime, timeOffset); }
OrvantaTime OrvantaTime::ToLocal() const { return ToOffset(DefaultLocalTimeOffset()); }
OrvantaTime OrvantaTime::ToUtc() const { return ToOffset(TimeSpan::zero()); }

void OrvantaTime::SetTime(int64_t unixTime) {
    // Built before _unixTime is assigned, so if the calendar rejects the value and throws, both
    // members keep their old state.
    _expression = DateTimeOffset::FromUnixTimeMilliseconds(unixTime, _expression.Offset());
    _unixTime = unixTime;
}
// Takes over the instant only; the offset of gameTime is ignored.
void OrvantaTime::SetTime(const OrvantaTime& gameTime) { SetTime(gameTime._unixTime); }

// ---- equality and order ----

bool OrvantaTime::Equals(const std::any& obj) const {
    // The pointer form of any_cast gives null for an empty any or another type instead of
    // throwing.
    const auto* other = std::any_cast<OrvantaTime>(&obj);
    return other && other->_unixTime == _unixTime;
}

int32_t OrvantaTime::CompareTo(const std::any& obj) const {
    const auto* other = std::any_cast<OrvantaTime>(&obj);
    if (!other) throw Engine::ArgumentException("Object must be of type OrvantaTime.");
    return CompareTo(*other);
}

int32_t OrvantaTime::CompareTo(const OrvantaTime& other) const noexcept {
    return _unixTime < other._unixTime ? -1 : (_unixTime > other._unixTime ? 1 : 0);
}

// An end of 0 is an ordinary time here, not an open bound as in DateTimeUtility::IsInPeriod. A
// begin later than the end matches nothing.
bool OrvantaTime::IsWithIn(int64_t beginUnixTime, int64_t endUnixTime) const noexcept {
    return beginUnixTime <= _unixTime && _unixTime <= endUnixTime;
}
bool OrvantaTime::IsWithIn(const OrvantaTime& beginTime, const OrvantaTime& endTime) const noexcept {
    return IsWithIn(beginTime._unixTime, endTime._unixTime);
}

// The year is needed because day numbers repeat every year. One instant can fail this test against
// itself at another offset: 2023-12-31 23:00 UTC reads as 2024-01-01 at 9 hours.
bool OrvantaTime::IsSameDay(const OrvantaTime& other) const {
    return Year() == other.Year() && DayOfYear() == other.DayOfYear();
}
bool OrvantaTime::IsSameMonth(const OrvantaTime& other) const {
    return Year() == other.Year() && Month() == other.Month();
}
bool OrvantaTime::IsSameYear(const OrvantaTime& other) const { return Year() == other.Year(); }

bool OrvantaTime::IsSameWeek(const OrvantaTime& other) const {
    const double days = TimeSpans::TotalDays(other - *this);
    // Times seven or more days apart cannot share a week, and the weekday comparison below is only
    // meaningful within that distance.
    if (days <= -7.0 || days >= 7.0) return false;
    if (days == 0.0) return true;
    // At one offset, an equal day of the month less than seven days apart means the same date, as
    // no month is that short. The strict weekday comparisons below would reject that case.
    if (Day() == other.Day()) return true;
    // Within a week the later time must have the larger weekday, counted from Sunday as 0: Monday
    // to Friday is 1 < 5, while Friday to the next Monday is 5 < 1 and fails.
    if (days > 0.0) return DayOfWeek() < other.DayOfWeek();
    return other.DayOfWeek() < DayOfWeek();
}

// ---- operators ----

TimeSpan operator+(const OrvantaTime& a, const OrvantaTime& b) {
    return TimeSpans::FromMilliseconds(a.UnixTime() + b.UnixTime());
}
TimeSpan operator-(const OrvantaTime& a, const OrvantaTime& b) {
    return TimeSpans::FromMilliseconds(a.UnixTime() - b.UnixTime());
}
TimeSpan operator+(const OrvantaTime& a, int64_t b) { return TimeSpans::FromMilliseconds(a.UnixTime() + b); }
TimeSpan operator+(int64_t a, const OrvantaTime& b) { return TimeSpans::FromMilliseconds(a + b.UnixTime()); }
TimeSpan operator-(const OrvantaTime& a, int64_t b) { return TimeSpans::FromMilliseconds(a.UnixTime() - b); }
TimeSpan operator-(int64_t a, const OrvantaTime& b) { return TimeSpans::FromMilliseconds(a - b.UnixTime()); }

// Parts of a millisecond are dropped before adding, toward zero: 1.9 ms moves the time by 1 and
// -1.9 ms by -1.
OrvantaTime operator+(const OrvantaTime& a, TimeSpan span) {
    return OrvantaTime(a.UnixTime() + TimeSpans::TotalMillisecondsTruncated(span), a.LocalTimeOffset());
}
OrvantaTime operator-(const OrvantaTime& a, TimeSpan span) {
    return OrvantaTime(a.UnixTime() - TimeSpans::TotalMillisecondsTruncated(span), a.LocalTimeOffset());
}

}  // namespace OrvantaGames::Core
