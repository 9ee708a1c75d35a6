/*
 * Checks calendar boundary tests, open-ended periods, the limit for unlimited dates and the text
 * forms of time spans. Most tests run tables of cases through several forms of the same function,
 * so that the raw millisecond, time object and period class versions have to agree. Times are Unix
 * milliseconds in UTC, and boundaries are judged in UTC even for local times. Forms that compare
 * with the present read the clock of a host, which one test sets to a fixed moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreModule/Scripts/DateTime/DateTimeUtility.h"
#include "CoreModule/Scripts/DateTime/TimeSpanExtensions.h"
#include "CoreModule/Scripts/DateTime/UnixTimePeriod.h"
#include "Engine/Core/Exception.h"
#include "Engine/Host/Host.h"

namespace {

using namespace OrvantaGames::Core;

// Gives whole minutes as Unix milliseconds; the seconds are fixed at 0.
int64_t Utc(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
    return OrvantaTime::CreateUtc(year, month, day, hour, minute, 0).UnixTime();
}

enum class Kind { Days, Weeks, Months, Years };

// Lets one table drive all four boundary functions. The final return covers a value outside the
// enum, since the switch has no default.
bool Crosses(Kind kind, int64_t prev, int64_t next, DateLineType line) {
    switch (kind) {
        case Kind::Days: return DateTimeUtility::CrossesDays(prev, next, line);
        case Kind::Weeks: return DateTimeUtility::CrossesWeeks(prev, next, line);
        case Kind::Months: return DateTimeUtility::CrossesMonths(prev, next, line);
        case Kind::Years: return DateTimeUtility::CrossesYears(prev, next, line);
    }
    return false;
}

TEST(DateTimeUtility, BoundaryTestsTurnWhereTheDateLineSays) {
    // The last two fields hold the expected answer for the Zero line, which turns at 00:00 UTC,
    // and for the Login line, which turns at 20:00 UTC.
    struct Case {
        const char* name;
        Kind kind;
        int64_t prev, next;
        bool zero, login;
    };
    // March 2026: the 1st is a Sunday, the 2nd a Monday.
    const Case cases[] = {
        {"day 19:59 to 20:01", Kind::Days, Utc(2026, 3, 4, 19, 59), Utc(2026, 3, 4, 20, 1), false, true},
        {"day 23:59 to 00:01", Kind::Days, Utc(2026, 3, 4, 23, 59), Utc(2026, 3, 5, 0, 1), true, false},
        {"day same instant", Kind::Days, Utc(2026, 3, 4, 10, 0), Utc(2026, 3, 4, 10, 0), false, false},
        {"week Sunday to Monday 00:01", Kind::Weeks, Utc(2026, 3, 1, 23, 0), Utc(2026, 3, 2, 0, 1), true, false},
        {"week Monday 19:59 to 20:01", Kind::Weeks, Utc(2026, 3, 2, 19, 59), Utc(2026, 3, 2, 20, 1), false, true},
        {"week Saturday to Sunday", Kind::Weeks, Utc(2026, 3, 7, 12, 0), Utc(2026, 3, 8, 12, 0), false, false},
        {"month last day to the first", Kind::Months, Utc(2026, 3, 31, 23, 0), Utc(2026, 4, 1, 0, 1), true, false},
        {"month first day 19:59 to 20:01", Kind::Months, Utc(2026, 4, 1, 19, 59), Utc(2026, 4, 1, 20, 1), false, true},
        {"year end to new year", Kind::Years, Utc(2026, 12, 31, 23, 0), Utc(2027, 1, 1, 0, 1), true, false},
        {"year 1 January 20:01", Kind::Years, Utc(2026, 12, 31, 23, 0), Utc(2027, 1, 1, 20, 1), true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crosses(c.kind, c.prev, c.next, DateLineType::Zero), c.zero) << c.name << " (Zero)";
        EXPECT_EQ(Crosses(c.kind, c.prev, c.next, DateLineType::Login), c.login) << c.name << " (Login)";
    }
}

TEST(DateTimeUtility, EveryBoundaryTestIsFalseWhenNextIsBeforePrev) {
    // The two dates differ in day, week, month and year, so a test that merely looked for a
    // difference would answer true here.
    const int64_t prev = Utc(2027, 1, 1, 0, 0);
    const int64_t next = Utc(2020, 6, 1, 0, 0);
    for (Kind kind : {Kind::Days, Kind::Weeks, Kind::Months, Kind::Years}) {
        for (DateLineType line : {DateLineType::Zero, DateLineType::Login}) {
            EXPECT_FALSE(Crosses(kind, prev, next, line));
        }
    }
}

TEST(DateTimeUtility, BoundaryTestsReadLocalTimesInUtc) {
    // 08:30 and 09:30 at +9 hours lie on either side of 00:00 UTC.
    OrvantaTime before = OrvantaTime::CreateLocal(2026, 3, 5, 8, 30, 0);
    OrvantaTime after = OrvantaTime::CreateLocal(2026, 3, 5, 9, 30, 0);
    EXPECT_TRUE(DateTimeUtility::CrossesDays(before, after, DateLineType::Zero));
}

TEST(DateTimeUtility, FormsWithoutNextCompareWithTheClock) {
    Engine::HostOptions options;
    // The clock stands at 00:30 UTC on 5 March, 90 minutes after the earlier time. Midnight lies
    // between the two but 20:00 does not, so the Zero day test is true and the Login one false.
    // Both fall in the same week, month and year.
    options.wallClockUnixMilliseconds = Utc(2026, 3, 5, 0, 30);
    Engine::Host host(options);
    const int64_t yesterday = Utc(2026, 3, 4, 23, 0);
    EXPECT_TRUE(DateTimeUtility::CrossesDays(yesterday, DateLineType::Zero));
    EXPECT_FALSE(DateTimeUtility::CrossesDays(OrvantaTime::CreateUtc(yesterday), DateLineType::Login));
    EXPECT_FALSE(DateTimeUtility::CrossesMonths(yesterday, DateLineType::Zero));
    EXPECT_FALSE(DateTimeUtility::CrossesYears(OrvantaTime::CreateUtc(yesterday), DateLineType::Zero));
    EXPECT_FALSE(DateTimeUtility::CrossesWeeks(yesterday, DateLineType::Zero));
    EXPECT_TRUE(DateTimeUtility::IsNowInPeriod(yesterday, 0));
    // A period from 0 to yesterday is open at its start but already over, while the one above from
    // yesterday to 0 has no end.
    EXPECT_FALSE(DateTimeUtility::IsNowInPeriod(OrvantaTime::CreateUtc(int64_t{0}), OrvantaTime::CreateUtc(yesterday)));
    EXPECT_TRUE(UnixTimePeriod(yesterday, 0).IsNowInPeriod());
    EXPECT_FALSE(UnixTimePeriod(0, yesterday).IsNowInPeriod());
}

TEST(DateTimeUtility, PeriodsAreOpenOnAZeroSide) {
    struct Case {
        int64_t target, begin, end;
        bool expect;
    };
    // Both limits belong to the period, as 100 in [100, 100] shows. A 0 removes the limit on its
    // side: 5 in [0, 10] and 11 in [10, 0] are inside, while the other side still holds, so 11 in
    // [0, 10] and 9 in [10, 0] are outside.
    const Case cases[] = {
        {123, 0, 0, true},     {-5, 0, 0, true},     {100, 100, 100, true}, {99, 100, 200, false},
        {201, 100, 200, false}, {150, 100, 200, true}, {5, 0, 10, true},      {11, 0, 10, false},
        {11, 10, 0, true},      {9, 10, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtility::IsInPeriod(c.target, c.begin, c.end), c.expect)
            << c.target << " in [" << c.begin << ", " << c.end << "]";
        EXPECT_EQ(UnixTimePeriod(c.begin, c.end).IsInPeriod(c.target), c.expect);
        EXPECT_EQ(DateTimeUtility::IsInPeriod(OrvantaTime::CreateUtc(c.target), OrvantaTime::CreateUtc(c.begin),
                                              OrvantaTime::CreateUtc(c.end)),
                  c.expect);
    }
    EXPECT_TRUE(UnixTimePeriod::Empty.IsInPeriod(42));
}

TEST(DateTimeUtility, UnlimitedDatesStartIn2200) {
    // Zero means no date was set and counts as unlimited. Otherwise the limit is the first
    // millisecond of 2200 in UTC, itself included, so one millisecond less is an ordinary date.
    EXPECT_TRUE(DateTimeUtility::CheckIsUnlimitedDate(int64_t{0}));
    EXPECT_TRUE(DateTimeUtility::CheckIsUnlimitedDate(int64_t{7258118400000}));
    EXPECT_FALSE(DateTimeUtility::CheckIsUnlimitedDate(int64_t{7258118399999}));
    EXPECT_TRUE(DateTimeUtility::CheckIsUnlimitedDate(OrvantaTime::CreateUtc(2200, 1, 1, 0, 0, 0)));
    // At +9 hours this is 23:59:59 UTC on 31 December 2199, one second short of the limit although
    // the local year is already 2200.
    EXPECT_FALSE(DateTimeUtility::CheckIsUnlimitedDate(OrvantaTime::CreateLocal(2200, 1, 1, 8, 59, 59)));
}

TEST(DateTimeUtility, SpanPatterns) {
    // The extra half second must not appear in any result: seconds are cut off, not rounded, so
    // 4.5 gives "04".
    const TimeSpan span = TimeSpans::FromParts(1, 2, 3, 4) + TimeSpans::FromMilliseconds(500);
    struct Case {
        int32_t pattern;
        const char* expect;
    };
    // Patterns 1 to 3 drop the larger units one by one, and 4 to 7 repeat the series without
    // leading zeros. The values 9 and -1 name no pattern and fall back to the full form of 0.
    const Case cases[] = {
        {0, "1.02:03:04"}, {1, "02:03:04"}, {2, "03:04"}, {3, "04"}, {4, "1.2:3:4"},
        {5, "2:3:4"},      {6, "3:4"},      {7, "4"},     {9, "1.02:03:04"}, {-1, "1.02:03:04"},
    };
    for (const Case& c : cases) {
        auto pattern = static_cast<TimeSpanPattern>(c.pattern);
        EXPECT_EQ(DateTimeUtility::GetPatternString(span, pattern), c.expect) << c.pattern;
        EXPECT_EQ(TimeSpanExtensions::ToPatternString(span, pattern), c.expect) << c.pattern;
    }
    // Hours run within a day; the sign is not written.
    EXPECT_EQ(DateTimeUtility::GetPatternString(TimeSpans::FromHours(49), TimeSpanPattern::HH_MM_SS), "01:00:00");
    EXPECT_EQ(DateTimeUtility::GetPatternString(-TimeSpans::FromSeconds(75), TimeSpanPattern::MM_SS), "01:15");
}

TEST(TimeSpans, CustomFormatsQuoteAndRefuse) {
    const TimeSpan span = TimeSpans::FromParts(3, 4, 5, 6) + TimeSpans::FromMilliseconds(78);
    // Text in single quotes is copied as it stands. The doubled backslash is a single one in the
    // string, and it makes the next h a literal letter between the hours and the minutes.
    EXPECT_EQ(TimeSpans::Format(span, "dd' days 'hh\\hmm"), "03 days 04h05");
    EXPECT_EQ(TimeSpans::Format(span, "ss\\.fff"), "06.078");
    EXPECT_EQ(TimeSpans::Format(span, "ss\\.FFF"), "06.078");
    // Unlike fff, FFF leaves out trailing zeros, so a span without a fraction adds nothing. In the
    // line above 078 ends in no zero and is kept whole.
    EXPECT_EQ(TimeSpans::Format(TimeSpans::FromSeconds(6), "ssFFF"), "06");
    // Three kinds of bad format are refused: too many letters for one unit, a separator that is
    // neither escaped nor quoted, and a quote that is not closed.
    EXPECT_THROW(TimeSpans::Format(span, "hhh"), Engine::FormatException);
    EXPECT_THROW(TimeSpans::Format(span, "hh:mm"), Engine::FormatException);
    EXPECT_THROW(TimeSpans::Format(span, "'open"), Engine::FormatException);
}

}  // namespace
