#pragma once

#include <cstdint>
#include <string>

#include "CoreModule/Scripts/DateTime/DateLineType.h"
#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "CoreModule/Scripts/DateTime/TimeSpan.h"
#include "CoreModule/Scripts/DateTime/TimeSpanPattern.h"

namespace OrvantaGames::Core {

// Period tests, calendar boundary tests and time-span texts.
class DateTimeUtility {
public:
    // 2200-01-01 00:00 UTC in unix milliseconds.
    static constexpr int64_t UnlimitedDateTimeThresholdUnixTime = 7258118400000;

    // begin <= target <= end, both included; a begin of 0 has no lower bound and an end of 0
    // no upper bound.
    static bool IsInPeriod(int64_t targetUnixTime, int64_t beginUnixTime, int64_t endUnixTime);
    static bool IsInPeriod(const OrvantaTime& targetSyncTime, const OrvantaTime& beginSyncTime,
                           const OrvantaTime& endSyncTime);
    static bool IsNowInPeriod(int64_t beginUnixTime, int64_t endUnixTime);
    static bool IsNowInPeriod(const OrvantaTime& beginSyncTime, const OrvantaTime& endSyncTime);

    // Whether a day, week (Monday to Sunday), month or year boundary lies between prev and
    // next, in UTC, with the day beginning where dateLineType says. False when next is
    // earlier than prev. The forms without next compare with the application clock; unix
    // milliseconds are read in UTC.
    static bool CrossesDays(const OrvantaTime& prevSyncTime, const OrvantaTime& nextSyncTime, DateLineType dateLineType);
    static bool CrossesDays(const OrvantaTime& prevSyncTime, DateLineType dateLineType);
    static bool CrossesDays(int64_t prevUnixTime, int64_t nextUnixTime, DateLineType dateLineType);
    static bool CrossesDays(int64_t prevUnixTime, DateLineType dateLineType);
    static bool CrossesWeeks(const OrvantaTime& prevSyncTime, const OrvantaTime& nextSyncTime,
                             DateLineType dateLineType);
    static bool CrossesWeeks(const OrvantaTime& prevSyncTime, DateLineType dateLineType);
    static bool CrossesWeeks(int64_t prevUnixTime, int64_t nextUnixTime, DateLineType dateLineType);
    static bool CrossesWeeks(int64_t prevUnixTime, DateLineType dateLineType);
    static bool CrossesMonths(const OrvantaTime& prevSyncTime, const OrvantaTime& nextSyncTime,
                              DateLineType dateLineType);
    static bool CrossesMonths(const OrvantaTime& prevSyncTime, DateLineType dateLineType);
    static bool CrossesMonths(int64_t prevUnixTime, int64_t nextUnixTime, DateLineType dateLineType);
    static bool CrossesMonths(int64_t prevUnixTime, DateLineType dateLineType);
    static bool CrossesYears(const OrvantaTime& prevSyncTime, const OrvantaTime& nextSyncTime,
                             DateLineType dateLineType);
    static bool CrossesYears(const OrvantaTime& prevSyncTime, DateLineType dateLineType);
    static bool CrossesYears(int64_t prevUnixTime, int64_t nextUnixTime, DateLineType dateLineType);
    static bool CrossesYears(int64_t prevUnixTime, DateLineType dateLineType);

    // True for 0 and for any time from 2200-01-01 00:00 UTC on.
    static bool CheckIsUnlimitedDate(const OrvantaTime& syncTime);
    static bool CheckIsUnlimitedDate(int64_t unixTime);

    // The span in the pattern's format; a value outside 1 to 7 takes D_HH_MM_SS.
    static std::string GetPatternString(TimeSpan source, TimeSpanPattern timeSpanPattern);

private:
    static const char* GetFormat(TimeSpanPattern timeSpanPattern);
};

}  // namespace OrvantaGames::Core
