/*
 * Checks a time value that pairs a Unix millisecond count with an offset from UTC, along with the
 * clock that supplies the present moment. Tests that read or set the clock build an engine host
 * and advance it with Step, so time moves only by the amounts given. The remaining tests work on
 * fixed instants and need no host. Equality, order, hashing and differences follow the millisecond
 * count, while calendar fields, formatting and same-day tests follow the reading at the value's
 * own offset. Many expectations rest on a default local offset of nine hours.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "Engine/Core/Exception.h"
#include "Engine/Host/Host.h"

namespace {

using namespace OrvantaGames::Core;

constexpr int64_t WallClock = 1767225600000;  // 2026-01-01T00:00:00Z

// GoogleTest builds a new fixture for each test, so time stepped or applied in one test does not
// carry over to the next.
class OrvantaTimeClock : public ::testing::Test {
protected:
    // The options must be filled in before the host is constructed, so a lambda called on the spot
    // builds them inside the member initializer.
    Engine::Host host{[] {
        Engine::HostOptions o;
        o.wallClockUnixMilliseconds = WallClock;
        return o;
    }()};
};

TEST_F(OrvantaTimeClock, StartsAtTheWallClockAndFollowsRealTime) {
    EXPECT_EQ(OrvantaTime::NowUnixTime(), WallClock);
    // The step is given in seconds and the clock counts milliseconds: 1.5 adds 1500.
    host.Step(1.5f);
    EXPECT_EQ(OrvantaTime::NowUnixTime(), WallClock + 1500);
    EXPECT_EQ(OrvantaTime::UtcNow().UnixTime(), WallClock + 1500);
    // Now and UtcNow differ in the offset they carry; Now takes the default of nine hours.
    EXPECT_EQ(OrvantaTime::Now().LocalTimeOffset(), TimeSpans::FromHours(9));
}

TEST_F(OrvantaTimeClock, KeepsEveryMillisecondAfterHoursOfRunning) {
    host.Step(36000.0f);  // ten hours
    std::vector<int64_t> steps;
    int64_t previous = OrvantaTime::NowUnixTime();
    EXPECT_EQ(previous, WallClock + 36'000'000);
    // Near 36000 a float can only move in steps of 1/256 second, about 3.9 ms. A clock that summed
    // seconds in a float would lose these 1 ms steps or bunch them together, so the test looks at
    // each step and not just at the total.
    for (int i = 0; i < 6; ++i) {
        host.Step(0.001f);
        int64_t now = OrvantaTime::NowUnixTime();
        steps.push_back(now - previous);
        previous = now;
    }
    EXPECT_EQ(steps, (std::vector<int64_t>{1, 1, 1, 1, 1, 1}));
}

TEST_F(OrvantaTimeClock, RemainingTimeNeverGoesBelowZero) {
    OrvantaTime ahead = OrvantaTime::CreateUtc(OrvantaTime::NowUnixTime() + 1500);
    EXPECT_EQ(ahead.RemainMilliseconds(), 1500);
    // Whole seconds are truncated, not rounded: 1500 ms left reads as 1 second and 500 ms as 0.
    EXPECT_EQ(ahead.RemainSeconds(), 1);
    host.Step(1.0f);
    EXPECT_EQ(ahead.RemainMilliseconds(), 500);
    EXPECT_EQ(ahead.RemainSeconds(), 0);
    host.Step(2.0f);
    // Three seconds have now passed for a target 1.5 seconds ahead; the plain difference would be
    // -1500, but the result is held at 0.
    EXPECT_EQ(ahead.RemainMilliseconds(), 0);
    EXPECT_EQ(ahead.RemainSeconds(), 0);
}

TEST_F(OrvantaTimeClock, AppliedServerTimeRunsOnFromTheMomentItIsApplied) {
    host.Step(2.0f);
    // The two seconds stepped earlier must not be added to the applied value. The clock reads
    // exactly 5000 here, and only the later quarter second counts, giving 5250.
    OrvantaTime::ApplyServerTime(5'000);
    EXPECT_EQ(OrvantaTime::NowUnixTime(), 5'000);
    host.Step(0.25f);
    EXPECT_EQ(OrvantaTime::NowUnixTime(), 5'250);
    // A device date-time moves by the gap between the clock and the device's wall clock.
    OrvantaTime converted = OrvantaTime::ConvertFromUtc(DateTime::UtcNow());
    // The device's present moment lands on the clock's present moment, although the applied server
    // time lies decades before the device's date.
    EXPECT_EQ(converted.UnixTime(), 5'250);
    EXPECT_EQ(converted.LocalTimeOffset(), TimeSpan::zero());
    // The offset follows the method called: the same device reading gets nine hours here and zero
    // from ConvertFromUtc.
    EXPECT_EQ(OrvantaTime::ConvertFromLocal(DateTime::UtcNow()).LocalTimeOffset(), TimeSpans::FromHours(9));
}

// The inner scope destroys the first host before the second is built. Clock base and default
// offset belong to the running engine, so neither the 2000 ms reading nor the two-hour offset may
// show up in the second one.
TEST(OrvantaTimeEngines, EachEngineTakesItsOwnClockBaseAndDefaultOffset) {
    {
        Engine::HostOptions o;
        o.wallClockUnixMilliseconds = 1000;
        Engine::Host host(o);
        host.Step(1.0f);
        OrvantaTime::SetDefaultLocalTimeOffset(TimeSpans::FromHours(2));
        EXPECT_EQ(OrvantaTime::NowUnixTime(), 2000);
    }
    Engine::HostOptions o;
    o.wallClockUnixMilliseconds = 50'000;
    Engine::Host host(o);
    EXPECT_EQ(OrvantaTime::NowUnixTime(), 50'000);
    EXPECT_EQ(OrvantaTime::DefaultLocalTimeOffset(), TimeSpans::FromHours(9));
}

TEST(OrvantaTime, UtcAndLocalReadingsOfTheSameInstantCompareEqual) {
    OrvantaTime utc = OrvantaTime::CreateUtc(int64_t{0});
    // No host exists in this test, and the local offset is still nine hours, so hour 0 in UTC
    // reads as hour 9.
    OrvantaTime local = OrvantaTime::CreateLocal(int64_t{0});
    EXPECT_EQ(utc.Year(), 1970);
    EXPECT_EQ(utc.Hour(), 0);
    EXPECT_EQ(local.Hour(), 9);
    EXPECT_EQ(utc.UnixTime(), 0);
    EXPECT_EQ(local.UnixTime(), 0);
    EXPECT_TRUE(utc == local);
    EXPECT_TRUE(utc.Equals(local));
    // Values that compare equal must hash alike, so the offset may not take part in the hash.
    EXPECT_EQ(utc.GetHashCode(), local.GetHashCode());
    EXPECT_EQ(OrvantaTime::Zero().Year(), 1970);
}

// There are two different zeros. A default-constructed value reports Unix time 0 but reads as
// 0001-01-01, whereas Zero() reads as 1970. Code that tests UnixTime() for 0 cannot tell them
// apart; the year can.
TEST(OrvantaTime, DefaultValueHasUnixZeroButReadsAsYearOne) {
    OrvantaTime value;
    EXPECT_EQ(value.UnixTime(), 0);
    EXPECT_EQ(value.Year(), 1);
    EXPECT_EQ(value.Month(), 1);
    EXPECT_EQ(value.Day(), 1);
    EXPECT_EQ(value.LocalTimeOffset(), TimeSpan::zero());
    EXPECT_NE(value.Year(), OrvantaTime::Zero().Year());
}

TEST(OrvantaTime, CalendarFieldsAreReadAtTheOwnOffset) {
    // 2026-03-01T23:30:15.250Z, a Sunday; at +9 hours it is Monday 08:30.
    const int64_t ms = 1772407815250;
    OrvantaTime utc = OrvantaTime::CreateUtc(ms);
    OrvantaTime local = OrvantaTime::CreateLocal(ms);
    struct Fields {
        int32_t year, month, day, dayOfYear, dayOfWeek, hour, minute, second, millisecond;
    };
    // Collects the fields in one fixed order, so a single comparison covers them all and a failure
    // prints both lists.
    auto read = [](const OrvantaTime& t) {
        return std::vector<int32_t>{t.Year(), t.Month(), t.Day(), t.DayOfYear(), t.DayOfWeek(),
                                    t.Hour(), t.Minute(), t.Second(), t.Millisecond()};
    };
    // Day of year counts from 1: 31 + 28 + 1 = 60 for 1 March 2026. Day of week counts from 0 for
    // Sunday.
    EXPECT_EQ(read(utc), (std::vector<int32_t>{2026, 3, 1, 60, 0, 23, 30, 15, 250}));
    // Adding nine hours to 23:30 crosses midnight, so day, day of year and day of week all move
    // along with the hour.
    EXPECT_EQ(read(local), (std::vector<int32_t>{2026, 3, 2, 61, 1, 8, 30, 15, 250}));
    EXPECT_EQ(local.TimeOfDay(), TimeSpans::FromParts(0, 8, 30, 15) + TimeSpans::FromMilliseconds(250));
}

TEST(OrvantaTime, CalendarFieldConstructionMatchesTheInstant) {
    // The fields are a reading at the offset, so the offset is subtracted to find the instant:
    // 09:00 at +9 is midnight UTC.
    OrvantaTime t = OrvantaTime::CreateLocal(2026, 1, 1, 9, 0, 0);
    EXPECT_EQ(t.UnixTime(), WallClock);
    EXPECT_EQ(OrvantaTime::CreateUtc(2026, 1, 1, 0, 0, 0), t);
    // A negative offset works the other way: 14:00 on 31 December plus ten hours is midnight UTC
    // on 1 January.
    EXPECT_EQ(OrvantaTime::Create(2025, 12, 31, 14, 0, 0, TimeSpans::FromHours(-10)).UnixTime(), WallClock);
}

TEST(OrvantaTime, OutOfRangeFieldsAndOffsetsFailWithArgumentErrors) {
    EXPECT_THROW(OrvantaTime::CreateUtc(2026, 2, 30, 0, 0, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(OrvantaTime::CreateUtc(2026, 13, 1, 0, 0, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(OrvantaTime::CreateUtc(2026, 1, 1, 24, 0, 0), Engine::ArgumentOutOfRangeException);
    // As with .NET's DateTimeOffset, an offset must be whole minutes and at most 14 hours either
    // way, so both 15 hours and 30 seconds are refused.
    EXPECT_THROW(OrvantaTime::Create(int64_t{0}, TimeSpans::FromHours(15)), Engine::ArgumentException);
    EXPECT_THROW(OrvantaTime::Create(int64_t{0}, TimeSpans::FromSeconds(30)), Engine::ArgumentException);
}

// Month and year steps work on the calendar reading, not on a fixed number of milliseconds. A day
// that the target month lacks becomes that month's last day, so 31 January plus one month is 28
// February, or 29 in the leap year 2024. The time of day stays as it was.
TEST(OrvantaTime, MonthArithmeticClipsToTheLastDayOfTheMonth) {
    struct Case {
        int32_t year, month, day, addMonths, addYears;
        int32_t expectYear, expectMonth, expectDay;
    };
    const Case cases[] = {
        {2026, 1, 31, 1, 0, 2026, 2, 28},
        {2024, 1, 31, 1, 0, 2024, 2, 29},
        {2026, 3, 31, -1, 0, 2026, 2, 28},
        {2026, 10, 31, 3, 0, 2027, 1, 31},
        {2024, 2, 29, 0, 1, 2025, 2, 28},
    };
    for (const Case& c : cases) {
        OrvantaTime start = OrvantaTime::CreateLocal(c.year, c.month, c.day, 13, 45, 10);
        // A row exercises one operation: a nonzero addMonths selects AddMonths, and zero selects
        // AddYears. In a row with both set, the years would be ignored.
        OrvantaTime moved = c.addMonths != 0 ? start.AddMonths(c.addMonths) : start.AddYears(c.addYears);
        EXPECT_EQ(moved.Year(), c.expectYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(moved.Month(), c.expectMonth);
        EXPECT_EQ(moved.Day(), c.expectDay);
        EXPECT_EQ(moved.TimeOfDay(), start.TimeOfDay());
        // Building the expected reading afresh proves that the instant moved together with the
        // calendar fields.
        EXPECT_EQ(moved.UnixTime(), OrvantaTime::CreateLocal(c.expectYear, c.expectMonth, c.expectDay, 13, 45, 10).UnixTime());
        EXPECT_EQ(start.Month(), c.month);  // the value called on is unchanged
    }
}

TEST(OrvantaTime, FixedSpansMoveTheMillisecondsAndKeepTheOffset) {
    OrvantaTime t = OrvantaTime::CreateLocal(int64_t{1000});
    EXPECT_EQ(t.AddDays(1).UnixTime(), 1000 + 86'400'000);
    EXPECT_EQ(t.AddHours(-1).UnixTime(), 1000 - 3'600'000);
    EXPECT_EQ(t.AddMinutes(2).UnixTime(), 1000 + 120'000);
    EXPECT_EQ(t.AddSeconds(3).UnixTime(), 4000);
    EXPECT_EQ(t.AddMilliseconds(-1000).UnixTime(), 0);
    // One day, 2 hours, 3 minutes and 4 seconds are 86400 + 7200 + 180 + 4 = 93784 seconds. The
    // three-argument form below starts at hours.
    EXPECT_EQ(t.AddTime(1, 2, 3, 4).UnixTime(), 1000 + 93'784'000);
    EXPECT_EQ(t.AddTime(2, 3, 4).UnixTime(), 1000 + 7'384'000);
    // A span's sub-millisecond part is truncated toward zero.
    EXPECT_EQ(t.AddSpan(TimeSpan(15'999)).UnixTime(), 1001);
    // A span counts 10,000 ticks to the millisecond, so 15,999 ticks are 1.5999 ms and only 1 ms
    // is taken off. The span is cut before it is applied; rounding the result 998.4001 down would
    // give 998.
    EXPECT_EQ((t - TimeSpan(15'999)).UnixTime(), 999);
    EXPECT_EQ((t + TimeSpans::FromSeconds(1)).LocalTimeOffset(), TimeSpans::FromHours(9));
}

TEST(OrvantaTime, OperatorsWorkOnUnixMilliseconds) {
    OrvantaTime a = OrvantaTime::CreateUtc(int64_t{5000});
    OrvantaTime b = OrvantaTime::CreateLocal(int64_t{2000});
    // The operands have different offsets, which play no part: 5000 - 2000 = 3000.
    EXPECT_EQ(a - b, TimeSpans::FromMilliseconds(3000));
    EXPECT_EQ(a + b, TimeSpans::FromMilliseconds(7000));
    EXPECT_EQ(a - int64_t{1}, TimeSpans::FromMilliseconds(4999));
    EXPECT_EQ(int64_t{1} - a, TimeSpans::FromMilliseconds(-4999));
    // Adding a bare integer yields a span, not a time. To get a moved time, add a TimeSpan or use
    // one of the Add methods.
    EXPECT_EQ(a + int64_t{1}, TimeSpans::FromMilliseconds(5001));
    EXPECT_EQ(int64_t{1} + a, TimeSpans::FromMilliseconds(5001));
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a == int64_t{5000});
    EXPECT_TRUE(int64_t{4999} < a);
    EXPECT_TRUE(a <= int64_t{5000});
    EXPECT_EQ(a.CompareTo(b), 1);
    EXPECT_EQ(b.CompareTo(a), -1);
    // With two arguments, Compare and Equals set the arguments against each other and ignore the
    // object they are called on; GetHashCode with an argument likewise hashes that argument.
    EXPECT_EQ(a.Compare(b, b), 0);
    EXPECT_TRUE(a.Equals(b.ToUtc().AddSeconds(3), a));
    EXPECT_EQ(a.GetHashCode(b), b.GetHashCode());
}

TEST(OrvantaTime, BoxedComparisonsAcceptOnlyTimes) {
    OrvantaTime a = OrvantaTime::CreateUtc(int64_t{5000});
    EXPECT_TRUE(a.Equals(std::any(OrvantaTime::CreateLocal(int64_t{5000}))));
    EXPECT_FALSE(a.Equals(std::any(OrvantaTime::CreateLocal(int64_t{5001}))));
    // A boxed integer is not converted, although a == int64_t{5000} holds for the unboxed one.
    // Equals answers false for a foreign type or an empty box, while CompareTo has no order to
    // report and throws.
    EXPECT_FALSE(a.Equals(std::any(int64_t{5000})));
    EXPECT_FALSE(a.Equals(std::any()));
    EXPECT_EQ(a.CompareTo(std::any(OrvantaTime::CreateUtc(int64_t{4000}))), 1);
    EXPECT_THROW(a.CompareTo(std::any(int64_t{5000})), Engine::ArgumentException);
    EXPECT_THROW(a.CompareTo(std::any()), Engine::ArgumentException);
}

TEST(OrvantaTime, OffsetChangesAndSetTimeKeepTheirRules) {
    OrvantaTime t = OrvantaTime::CreateUtc(int64_t{0});
    EXPECT_EQ(t.ToLocal().Hour(), 9);
    EXPECT_EQ(t.ToLocal().ToUtc().Hour(), 0);
    // Five hours before the epoch is 19:00 on 31 December 1969.
    EXPECT_EQ(t.ToOffset(TimeSpans::FromHours(-5)).Day(), 31);
    OrvantaTime local = OrvantaTime::CreateLocal(int64_t{0});
    // SetTime changes the value in place and replaces only the instant. One hour past the epoch
    // reads as 1 + 9 = 10.
    local.SetTime(3'600'000);
    EXPECT_EQ(local.Hour(), 10);
    EXPECT_EQ(local.UnixTime(), 3'600'000);
    // Only the instant is taken from the argument; its zero offset does not replace the nine
    // hours, so 2 + 9 = 11.
    local.SetTime(OrvantaTime::CreateUtc(int64_t{7'200'000}));
    EXPECT_EQ(local.Hour(), 11);
    EXPECT_EQ(local.LocalTimeOffset(), TimeSpans::FromHours(9));
}

// An offset written in the text is dropped, not converted: the row with -05:00 expects the same
// instants as the rows with +00:00 or none. The parsing method decides the offset, so the local
// result lies nine hours earlier. A bare date reads as midnight, and text that cannot be parsed or
// names an impossible day gives Unix time 0 without throwing.
TEST(OrvantaTime, ParsingKeepsTheClockReadingAndReplacesTheOffset) {
    struct Case {
        const char* text;
        int64_t expectUtc;     // TryParseUtc
        int64_t expectLocal;   // TryParseLocal
    };
    const int64_t tenOClock = 1772618400000;  // 2026-03-04T10:00:00Z
    const Case cases[] = {
        {"2026-03-04T10:00:00+00:00", tenOClock, tenOClock - 9 * 3'600'000},
        {"2026-03-04T10:00:00-05:00", tenOClock, tenOClock - 9 * 3'600'000},
        {"2026-03-04 10:00:00Z", tenOClock, tenOClock - 9 * 3'600'000},
        {"2026-03-04T10:00", tenOClock, tenOClock - 9 * 3'600'000},
        {"2026-03-04T10:00:00.250", tenOClock + 250, tenOClock + 250 - 9 * 3'600'000},
        {"2026-03-04", tenOClock - 10 * 3'600'000, tenOClock - 19 * 3'600'000},
        {"not a date", 0, 0},
        {"2026-02-30T10:00:00", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrvantaTime::TryParseUtc(c.text).UnixTime(), c.expectUtc) << c.text;
        EXPECT_EQ(OrvantaTime::TryParseLocal(c.text).UnixTime(), c.expectLocal) << c.text;
    }
    OrvantaTime failed = OrvantaTime::TryParseLocal("no");
    // A failed local parse comes back with offset zero, not nine hours, and reads as 1970, unlike
    // the default-constructed value of year 1.
    EXPECT_EQ(failed.LocalTimeOffset(), TimeSpan::zero());
    EXPECT_EQ(failed.Year(), 1970);
}

// The first name in the method is the offset the text is read at, the second the offset of the
// result. 10:00 UTC therefore reads as 19:00 local, and 10:00 local as 01:00 UTC.
TEST(OrvantaTime, ParsingWithTwoOffsetsReadsTheInstantAtTheTarget) {
    OrvantaTime toLocal = OrvantaTime::TryParseUtcToLocal("2026-03-04T10:00:00");
    EXPECT_EQ(toLocal.UnixTime(), 1772618400000);
    EXPECT_EQ(toLocal.Hour(), 19);
    EXPECT_EQ(toLocal.LocalTimeOffset(), TimeSpans::FromHours(9));
    OrvantaTime toUtc = OrvantaTime::TryParseLocalToUtc("2026-03-04T10:00:00");
    EXPECT_EQ(toUtc.Hour(), 1);
    EXPECT_EQ(toUtc.LocalTimeOffset(), TimeSpan::zero());
    OrvantaTime failed = OrvantaTime::TryParseUtcToLocal("garbage");
    EXPECT_EQ(failed.UnixTime(), 0);
    // Here a failure still carries the target offset, so Unix time 0 reads as hour 9.
    // TryParseLocal returns offset zero in the same situation.
    EXPECT_EQ(failed.LocalTimeOffset(), TimeSpans::FromHours(9));
    EXPECT_EQ(failed.Hour(), 9);
}

TEST(OrvantaTime, FormatsItsReading) {
    OrvantaTime t = OrvantaTime::CreateLocal(int64_t{1767225600123});
    EXPECT_EQ(t.ToString(), "2026-01-01T09:00:00.123+09:00");
    EXPECT_EQ(t.ToString("%Y/%m/%d %H:%M"), "2026/01/01 09:00");
    EXPECT_EQ(t.ToString(std::locale::classic()), "2026-01-01T09:00:00.123+09:00");
    // Day and month names depend on the locale, so the classic one is passed to fix the English
    // forms.
    EXPECT_EQ(t.ToString("%a %d %b", std::locale::classic()), "Thu 01 Jan");
}

TEST(OrvantaTime, FileTimeCountsFrom1601) {
    EXPECT_EQ(OrvantaTime::CreateUtc(int64_t{0}).ToFileTime(), 116444736000000000);
    // File time counts units of 100 nanoseconds, so one millisecond adds 10,000. The local offset
    // adds nothing, because the count follows the instant.
    EXPECT_EQ(OrvantaTime::CreateLocal(int64_t{1}).ToFileTime(), 116444736000010000);
}

TEST(OrvantaTime, PeriodMembershipIncludesBothEnds) {
    OrvantaTime t = OrvantaTime::CreateUtc(int64_t{100});
    EXPECT_TRUE(t.IsWithIn(100, 100));
    EXPECT_TRUE(t.IsWithIn(OrvantaTime::CreateUtc(int64_t{50}), OrvantaTime::CreateUtc(int64_t{100})));
    EXPECT_FALSE(t.IsWithIn(101, 200));
    EXPECT_FALSE(t.IsWithIn(0, 99));
}

TEST(OrvantaTime, SameDayMonthAndYearUseEachValuesOwnOffset) {
    OrvantaTime utcLate = OrvantaTime::CreateUtc(2026, 3, 1, 23, 0, 0);
    OrvantaTime utcEarly = OrvantaTime::CreateUtc(2026, 3, 1, 1, 0, 0);
    EXPECT_TRUE(utcLate.IsSameDay(utcEarly));
    // At +9 the two values become 08:00 on 2 March and 10:00 on 1 March, so a shared UTC day
    // splits into two local ones.
    EXPECT_FALSE(utcLate.ToLocal().IsSameDay(utcEarly.ToLocal()));
    EXPECT_TRUE(utcLate.IsSameMonth(OrvantaTime::CreateUtc(2026, 3, 31, 0, 0, 0)));
    // The same month number in another year does not match.
    EXPECT_FALSE(utcLate.IsSameMonth(OrvantaTime::CreateUtc(2025, 3, 1, 0, 0, 0)));
    EXPECT_TRUE(utcLate.IsSameYear(OrvantaTime::CreateUtc(2026, 12, 31, 0, 0, 0)));
    // The left side reads as 08:00 on 1 January 2027 at its own offset, while the right side stays
    // in 2026; neither is converted to the other's offset first.
    EXPECT_FALSE(OrvantaTime::CreateUtc(2026, 12, 31, 23, 0, 0).ToLocal().IsSameYear(utcLate));
}

TEST(OrvantaTime, SameWeekRunsFromSundayToSaturday) {
    struct Case {
        int32_t day1, day2;  // days of March 2026; 1 is a Sunday
        bool expect;
    };
    // Neither distance nor order may decide the answer: days 7 and 8 are one day apart but in
    // different weeks, while 1 and 7 are six days apart in the same one. Several pairs also run
    // backwards.
    const Case cases[] = {
        {1, 7, true},    // Sunday and Saturday of one week
        {7, 8, false},   // Saturday, then the next Sunday
        {8, 7, false},
        {4, 4, true},
        {2, 6, true},
        {6, 2, true},
        {1, 8, false},   // seven days apart
        {3, 1, true},
    };
    for (const Case& c : cases) {
        OrvantaTime a = OrvantaTime::CreateUtc(2026, 3, c.day1, 12, 0, 0);
        OrvantaTime b = OrvantaTime::CreateUtc(2026, 3, c.day2, 12, 0, 0);
        EXPECT_EQ(a.IsSameWeek(b), c.expect) << c.day1 << " " << c.day2;
    }
    // Same day of the month, a week or more apart is still a different week.
    EXPECT_FALSE(OrvantaTime::CreateUtc(2026, 3, 1, 0, 0, 0).IsSameWeek(OrvantaTime::CreateUtc(2026, 4, 1, 0, 0, 0)));
}

// Sets the device's time zone for one test and restores it.
class DeviceTimeZone {
public:
    explicit DeviceTimeZone(const char* zone) {
        // The text is copied because the pointer from getenv may become invalid once setenv
        // changes the variable.
        if (const char* old = std::getenv("TZ")) _previous = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own zone state, which tzset reloads from TZ; changing the
        // variable alone may not reach later conversions.
        tzset();
    }
    ~DeviceTimeZone() {
        // An unset TZ and an empty one mean different things, so a variable that was absent is
        // removed again instead of being set to an empty text.
        if (_previous) setenv("TZ", _previous->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

TEST(OrvantaTime, SystemDateTimesAreTakenByTheirKind) {
    // POSIX zone strings give the hours to add to local time to reach UTC, so a minus sign means
    // ahead of UTC.
    DeviceTimeZone zone("XYZ-3");  // the device runs three hours ahead of UTC
    DateTime utc(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc);
    DateTime local(2026, 1, 1, 12, 0, 0, DateTimeKind::Local);
    DateTime unspecified(2026, 1, 1, 12, 0, 0);
    const int64_t noonUtc = WallClock + 12 * 3'600'000;
    EXPECT_EQ(OrvantaTime::CreateUtc(utc).UnixTime(), noonUtc);
    EXPECT_EQ(OrvantaTime::CreateUtc(local).UnixTime(), noonUtc - 3 * 3'600'000);
    // A date-time without a kind is treated as device local time: noon there is 09:00 UTC.
    EXPECT_EQ(OrvantaTime::CreateUtc(unspecified).UnixTime(), noonUtc - 3 * 3'600'000);
    OrvantaTime inLocal = OrvantaTime::CreateLocal(utc);
    EXPECT_EQ(inLocal.Hour(), 21);
    // Device noon is 09:00 UTC, which reads as 10:00 at +1; the device's zone fixes the instant
    // and the argument only the reading.
    EXPECT_EQ(OrvantaTime::Create(local, TimeSpans::FromHours(1)).Hour(), 10);
}

}  // namespace
