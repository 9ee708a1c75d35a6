/*
 * Prepares the player's stored facts at start-up and decides whether the daily bonus is due.
 * SetupAsync sets up the save store first because every later step reads from it. The data path
 * and bonus flag live in per-engine statics, so their getters need no component instance.
 */
#include "CoreModule/Scripts/System/UserSystem.h"

#include <string>
#include <tuple>

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "CoreModule/Scripts/System/TutorialManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Application.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::UserSystem)

namespace OrvantaGames::Core {

namespace {
struct UserStatics {
    std::string systemRootPath;
    bool hasOneDayBonus = false;
};
UserStatics& Statics() {
    static detail::PerEngineSlot<UserStatics> slot;
    return slot.Get();
}

// The unix milliseconds of the calendar's first and last moments (0001-01-01, 9999-12-31 UTC).
constexpr int64_t MinUnixTime = -62'135'596'800'000;
constexpr int64_t MaxUnixTime = 253'402'300'799'999;

// Calendar dates compared in order: year, then month, then day.
bool IsLaterDate(const OrvantaTime& now, const OrvantaTime& last) {
    // Tuples compare left to right: from 31 January to 1 February of one year the month decides,
    // and the smaller day number is not considered.
    return std::make_tuple(now.Year(), now.Month(), now.Day()) > std::make_tuple(last.Year(), last.Month(), last.Day());
}
}  // namespace

const std::string& UserSystem::SystemRootPath() { return Statics().systemRootPath; }
bool UserSystem::HasOneDayBonus() { return Statics().hasOneDayBonus; }

SaveManager& UserSystem::Save() const {
    if (!_saveManager) throw Engine::NullReferenceException("UserSystem has no save store set.");
    return *_saveManager;
}

Engine::Task<> UserSystem::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Statics().systemRootPath = Engine::Application::PersistentDataPath();
    co_await Save().SetupAsync(token);

    const int32_t tutorialProgress = Save().GetIntValue(TutorialManager::TutorialProgressKey, 0);
    co_await TutorialManager::SetupAsync(token, tutorialProgress);

    // The stored int is inverted: 0 means the bonus is active, so a player with no stored value
    // starts with it.
    Statics().hasOneDayBonus = Save().GetIntValue(OneDayBonusKey, 0) == 0;

    int64_t lastLoginUnixTime = Save().GetLongValue(LastLoginDayKey, 0);
    // The range is checked before the value is turned into a calendar time. A rejected value
    // becomes 0, the start of 1970, just like a missing one, so any later date today counts as a
    // new day.
    if (lastLoginUnixTime < MinUnixTime || lastLoginUnixTime > MaxUnixTime) {
        Save().SetAsideUnreadable(LastLoginDayKey, "the last login day " + std::to_string(lastLoginUnixTime) +
                                                       " is outside the years 1 to 9999.");
        lastLoginUnixTime = 0;
    }
    const OrvantaTime lastLogin = OrvantaTime::CreateUtc(lastLoginUnixTime);
    const OrvantaTime now = OrvantaTime::CreateUtc(OrvantaTime::NowUnixTime());
    // The previous login was read above, so overwriting it now does not affect the comparison
    // below.
    Save().SetLongValue(LastLoginDayKey, now.UnixTime());

    // Dates count, not elapsed hours: starts at 23:59 and 00:01 UTC fall on different days, two
    // minutes apart.
    if (IsLaterDate(now, lastLogin)) {
        SaveOneDayBonusActive(true);
        Statics().hasOneDayBonus = true;
    }
}

void UserSystem::SaveOneDayBonusActive(bool active) {
    Save().SetIntValue(OneDayBonusKey, active ? 0 : 1);
    Statics().hasOneDayBonus = active;
}

}  // namespace OrvantaGames::Core
