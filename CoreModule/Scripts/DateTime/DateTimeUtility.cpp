/*
 * Tells whether a time lies in a period, whether two times fall in different days, weeks, months
 * or years, and whether a date counts as unlimited; it also formats time spans by named patterns.
 * The period overloads end in the int64_t form of IsInPeriod and the crossing overloads in
 * Crosses. Crosses shifts both times back by the same amount, then compares their calendar units.
 */
#include "CoreModule/Scripts/DateTime/DateTimeUtility.h"

namespace OrvantaGames::Core {

namespace {

enum class Boundary { Day, Week, Month, Year };

bool Crosses(const OrvantaTime& prev, const OrvantaTime& next, DateLineType dateLineType, Boundary boundary) {
    // Going backwards is no crossing, so in the forms without a next time a prev later than now
    // gives false.
    if (next.UnixTime() < prev.UnixTime()) return false;
    // Both times must be read at the same offset before their calendar fields are compared, and
    // the day lines are defined in UTC.
    OrvantaTime a = prev.ToUtc();
    OrvantaTime b = next.ToUtc();
    // Weeks turn on Monday: moving back one day makes the Sunday-to-Saturday week test fit.
    if (boundary == Boundary::Week) {
        // A Sunday becomes a Saturday, the last day of its week, and the Monday after it becomes a
        // Sunday, the first day of the next.
        a = a.AddDays(-1);
        b = b.AddDays(-1);
    }
    if (dateLineType == DateLineType::Login) {
        // Brings 20:00 UTC to midnight: 19:59 and 20:00 on one date become 23:59 of the day before
        // and 00:00, so Day reports a crossing.
        a = a.AddHours(-20);
        b = b.AddHours(-20);
    }
    switch (boundary) {
        case Boundary::Day: return !a.IsSameDay(b);
        case Boundary::Week: return !a.IsSameWeek(b);
        case Boundary::Month: return !a.IsSameMonth(b);
        case Boundary::Year: return !a.IsSameYear(b);
    }
    return false;
}

}  // namespace

bool DateTimeUtility::IsInPeriod(int64_t targetUnixTime, int64_t beginUnixTime, int64_t endUnixTime) {
    // A bound of 0 leaves that side open, and both bounds belong to the period: with begin 0 and
    // end 100, 100 is inside and 101 is not.
    if (beginUnixTime != 0 && targetUnixTime < beginUnixTime) return false;
    if (endUnixTime != 0 && targetUnixTime > endUnixTime) return false;
    return true;
}

bool DateTimeUtility::IsInPeriod(const OrvantaTime& targetSyncTime, const OrvantaTime& beginSyncTime,
                                 const OrvantaTime& endSyncTime) {
    return IsInPeriod(targetSyncTime.UnixTime(), beginSyncTime.UnixTime(), endSyncTime.UnixTime());
}

bool DateTimeUtility::IsNowInPeriod(int64_t beginUnixTime, int64_t endUnixTime) {
    return IsInPeriod(OrvantaTime::NowUnixTime(), beginUnixTime, endUnixTime);
}

bool DateTimeUtility::IsNowInPeriod(const OrvantaTime& beginSyncTime, const OrvantaTime& endSyncTime) {
    return IsNowInPeriod(beginSyncTime.UnixTime(), endSyncTime.UnixTime());
}

// Defines the four overloads of one crossing test. The Unix time forms wrap their numbers with
// CreateUtc, the forms without a next time pass UtcNow, and each reaches Crosses through the first
// overload.
#define ORVANTA_CROSSES_FORMS(Name, Kind)                                                                      \
    bool DateTimeUtility::Name(const OrvantaTime& prevSyncTime, const OrvantaTime& nextSyncTime,               \
                               DateLineType dateLineType) {                                                    \
        return Crosses(prevSyncTime, nextSyncTime, dateLineType, Boundary::Kind);                              \
    }                                                                                                          \
    bool DateTimeUtility::Name(const OrvantaTime& prevSyncTime, DateLineType dateLineType) {                   \
        return Name(prevSyncTime, OrvantaTime::UtcNow(), dateLineType);                                        \
    }                                                                                                          \
    bool DateTimeUtility::Name(int64_t prevUnixTime, int64_t nextUnixTime, DateLineType dateLineType) {        \
        return Name(OrvantaTime::CreateUtc(prevUnixTime), OrvantaTime::CreateUtc(nextUnixTime), dateLineType); \
    }                                                                                                          \
    bool DateTimeUtility::Name(int64_t prevUnixTime, DateLineType dateLineType) {                              \
        return Name(OrvantaTime::CreateUtc(prevUnixTime), OrvantaTime::UtcNow(), dateLineType);                \
    }

ORVANTA_CROSSES_FORMS(CrossesDays, Day)
ORVANTA_CROSSES_FORMS(CrossesWeeks, Week)
ORVANTA_CROSSES_FORMS(CrossesMonths, Month)
ORVANTA_CROSSES_FORMS(CrossesYears, Year)

#undef ORVANTA_CROSSES_FORMS

bool DateTimeUtility::CheckIsUnlimitedDate(const OrvantaTime& syncTime) { return CheckIsUnlimitedDate(syncTime.UnixTime()); }

bool DateTimeUtility::CheckIsUnlimitedDate(int64_t unixTime) {
    // 0 counts as unlimited, in line with the open bounds of IsInPeriod; the threshold itself is
    // included.
    return unixTime == 0 || unixTime >= UnlimitedDateTimeThresholdUnixTime;
}

std::string DateTimeUtility::GetPatternString(TimeSpan source, TimeSpanPattern timeSpanPattern) {
    return TimeSpans::Format(source, GetFormat(timeSpanPattern));
}

const char* DateTimeUtility::GetFormat(TimeSpanPattern timeSpanPattern) {
    // Raw strings keep the backslashes, so MM_SS hands Format the six characters mm\:ss. A pattern
    // without a case of its own gets days, hours, minutes and seconds.
    switch (timeSpanPattern) {
        case TimeSpanPattern::HH_MM_SS: return R"(hh\:mm\:ss)";
        case TimeSpanPattern::MM_SS: return R"(mm\:ss)";
        case TimeSpanPattern::SS: return "ss";
        case TimeSpanPattern::D_H_M_S: return R"(d\.h\:m\:s)";
        case TimeSpanPattern::H_M_S: return R"(h\:m\:s)";
        case TimeSpanPattern::M_S: return R"(m\:s)";
        case TimeSpanPattern::S: return "s";
        default: return R"(d\.hh\:mm\:ss)";
    }
}

}  // namespace OrvantaGames::Core
