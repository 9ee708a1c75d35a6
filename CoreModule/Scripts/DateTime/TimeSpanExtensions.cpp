/*
 * Forwards to DateTimeUtility, so both entry points give the same text for a span and pattern.
 */
#include "CoreModule/Scripts/DateTime/TimeSpanExtensions.h"

#include "CoreModule/Scripts/DateTime/DateTimeUtility.h"

namespace OrvantaGames::Core {

std::string TimeSpanExtensions::ToPatternString(TimeSpan source, TimeSpanPattern timeSpanPattern) {
    return DateTimeUtility::GetPatternString(source, timeSpanPattern);
}

}  // namespace OrvantaGames::Core
