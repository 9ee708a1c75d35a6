/*
 * Tests unix times against a period, using the application clock for now.
 */
#include "CoreModule/Scripts/DateTime/UnixTimePeriod.h"

#include "CoreModule/Scripts/DateTime/DateTimeUtility.h"
#include "CoreModule/Scripts/DateTime/OrvantaTime.h"

namespace OrvantaGames::Core {

// IsInPeriod treats 0 as no bound, so this period contains every time.
const UnixTimePeriod UnixTimePeriod::Empty{0, 0};

bool UnixTimePeriod::IsInPeriod(int64_t target) const { return DateTimeUtility::IsInPeriod(target, begin, end); }

bool UnixTimePeriod::IsNowInPeriod() const { return IsInPeriod(OrvantaTime::NowUnixTime()); }

}  // namespace OrvantaGames::Core
