/*
 * Offers the pattern formatting of DateTimeUtility under a span-related class, without making
 * callers include the larger utility header.
 */
#pragma once

#include <string>

#include "CoreModule/Scripts/DateTime/TimeSpan.h"
#include "CoreModule/Scripts/DateTime/TimeSpanPattern.h"

namespace OrvantaGames::Core {

class TimeSpanExtensions {
public:
    // DateTimeUtility::GetPatternString of the same arguments.
    static std::string ToPatternString(TimeSpan source, TimeSpanPattern timeSpanPattern);
};

}  // namespace OrvantaGames::Core
