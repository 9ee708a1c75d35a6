/*
 * Checks the user service's start: it compares the stored last login with the wall clock, grants
 * the daily bonus on a later calendar date, stamps the new login and loads the tutorial progress.
 * Launch starts an engine at a chosen time, and the stored values carry over between launches in
 * one test, which is how a second start is played through. The remaining tests cover cancelled or
 * failing setups and the order in which tutorial changes are published.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/TutorialManager.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Storage/KeyValueStore.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;

int64_t Utc(int32_t year, int32_t month, int32_t day, int32_t hour) {
    return OrvantaTime::CreateUtc(year, month, day, hour, 0, 0).UnixTime();
}

class UserSystemTest : public ::testing::Test {
protected:
    // Starts an engine at the given wall clock with the user service from its template.
    UserSystem& Launch(int64_t wallClock) {
        services.Start(wallClock);
        services.Create("UserSystem");
        // ASSERT_TRUE cannot be used here, because it returns without a value and this method
        // returns a reference.
        EXPECT_TRUE(UserSystem::Exists());
        // The reference belongs to this launch. After another Launch, callers have to use the new
        // one.
        return *UserSystem::Instance();
    }
    // Looks up the instance on each call, so it follows the latest launch.
    SaveManager& Save() { return *SaveManager::Instance(); }

    Testing::PermanentServiceHost services;
};

TEST_F(UserSystemTest, FirstStartStampsTheLastLoginAndGrantsTheBonus) {
    const int64_t now = Utc(2026, 3, 5, 10);
    UserSystem& user = Launch(now);
    // Stored before setup, which hands it to the tutorial manager; the state is expected to read 2
    // at the end.
    Save().SetIntValue("TutorialProgress", 2);
    Engine::Task<> setup = user.SetupAsync({});
    ASSERT_TRUE(setup.IsCompletedSuccessfully());
    EXPECT_EQ(Save().GetLongValue("LoastLoginDay", -1), now);
    // The stored flag is inverted: 0 means the bonus is available and 1 that it is used. The
    // default of -1 tells a missing key from both.
    EXPECT_EQ(Save().GetIntValue("OneDayBonus", -1), 0);
    EXPECT_TRUE(UserSystem::HasOneDayBonus());
    EXPECT_EQ(UserSystem::SystemRootPath(), services.DataFolder().string());
    EXPECT_EQ(TutorialManager::CurrentTutorialStateType().Value(), 2);
}

TEST_F(UserSystemTest, TheLastLoginIsStoredUnderTheKeyAsSpelled) {
    UserSystem& user = Launch(Utc(2026, 3, 5, 10));
    user.SetupAsync({}).GetResult();
    EXPECT_TRUE(detail::DefaultSaveStore().HasKey("LoastLoginDay"));
    // The spelling is part of the save format. Under another spelling, the last login in existing
    // saves would not be found.
    EXPECT_FALSE(detail::DefaultSaveStore().HasKey("LastLoginDay"));
    EXPECT_EQ(std::string(UserSystem::LastLoginDayKey), "LoastLoginDay");
}

TEST_F(UserSystemTest, TheBonusIsGrantedOnlyForALaterCalendarDate) {
    struct Case {
        const char* name;
        int64_t last, now;
        bool granted;
    };
    // The date has to be compared as a whole. From 31 March to 1 April the day drops from 31 to 1
    // and the bonus is still due, while from 1 April back to 5 March the day rises and it is not.
    // The time of day does not count: 23:00 to 00:00 is a new day.
    const Case cases[] = {
        {"same day", Utc(2026, 3, 5, 1), Utc(2026, 3, 5, 23), false},
        {"next day", Utc(2026, 3, 5, 23), Utc(2026, 3, 6, 0), true},
        {"next month, smaller day", Utc(2026, 3, 31, 12), Utc(2026, 4, 1, 12), true},
        {"next year, smaller month and day", Utc(2026, 12, 31, 12), Utc(2027, 1, 1, 12), true},
        {"clock set back a month, larger day", Utc(2026, 4, 1, 12), Utc(2026, 3, 5, 12), false},
        {"clock set back a year, larger month", Utc(2027, 1, 1, 12), Utc(2026, 12, 31, 12), false},
        {"clock set back within the day", Utc(2026, 3, 5, 20), Utc(2026, 3, 5, 8), false},
    };
    for (const Case& c : cases) {
        UserSystem& user = Launch(c.now);
        // Replaces whatever an earlier case left behind, as the cases share one store.
        Save().SetLongValue("LoastLoginDay", c.last);
        user.SaveOneDayBonusActive(false);  // the bonus was used up
        ASSERT_TRUE(user.SetupAsync({}).IsCompletedSuccessfully()) << c.name;
        EXPECT_EQ(UserSystem::HasOneDayBonus(), c.granted) << c.name;
        EXPECT_EQ(Save().GetIntValue("OneDayBonus", -1), c.granted ? 0 : 1) << c.name;
        // The stamp follows the clock even when it was set back, so the next comparison starts
        // from the earlier date.
        EXPECT_EQ(Save().GetLongValue("LoastLoginDay", -1), c.now) << c.name;
    }
}

TEST_F(UserSystemTest, ASecondStartOnTheSameDayGrantsNothingNew) {
    Launch(Utc(2026, 3, 5, 8)).SetupAsync({}).GetResult();
    // Marks the bonus as used; the second launch must read this from the store and leave it so.
    UserSystem::Instance()->SaveOneDayBonusActive(false);
    EXPECT_FALSE(UserSystem::HasOneDayBonus());
    const int64_t later = Utc(2026, 3, 5, 21);
    Launch(later).SetupAsync({}).GetResult();
    EXPECT_FALSE(UserSystem::HasOneDayBonus());
    EXPECT_EQ(Save().GetLongValue("LoastLoginDay", -1), later);
}

TEST_F(UserSystemTest, ACancelledSetupFailsBeforeTouchingTheStore) {
    UserSystem& user = Launch(Utc(2026, 3, 5, 8));
    Engine::Task<> setup = user.SetupAsync(Engine::CancellationToken::Canceled());
    EXPECT_TRUE(setup.IsCanceled());
    EXPECT_THROW(setup.GetResult(), Engine::OperationCanceledException);
    EXPECT_FALSE(detail::DefaultSaveStore().HasKey("LoastLoginDay"));
    // An empty root path shows that setup stopped before its first step, not only before the
    // stamp.
    EXPECT_EQ(UserSystem::SystemRootPath(), "");
}

TEST_F(UserSystemTest, SetupWithoutASaveStoreFails) {
    services.Start();
    // The component is added to a bare object instead of coming from the template, so no save
    // store is there. The null reference is held in the task, and the call returns normally.
    auto object = Engine::GameObject::Create("UserSystem");
    Engine::Ref<UserSystem> user = object->AddComponent<UserSystem>();
    Engine::Task<> setup = user->SetupAsync({});
    EXPECT_TRUE(setup.IsFaulted());
    EXPECT_THROW(setup.GetResult(), Engine::NullReferenceException);
}

TEST_F(UserSystemTest, TutorialProgressIgnoresACancelledSetup) {
    services.Start();
    TutorialManager::SetupAsync({}, 1).GetResult();
    Engine::Task<> cancelled = TutorialManager::SetupAsync(Engine::CancellationToken::Canceled(), 2);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_THROW(cancelled.GetResult(), Engine::OperationCanceledException);
    // The state stays at 1 from the first setup; the cancelled one must not get as far as storing
    // its 2.
    EXPECT_EQ(TutorialManager::CurrentTutorialStateType().Value(), 1);
}

TEST_F(UserSystemTest, TutorialUpdatesArePublishedAfterTheStateChanges) {
    services.Start();
    std::vector<int32_t> states;
    std::vector<int32_t> updates;
    auto s1 = TutorialManager::CurrentTutorialStateType().Subscribe([&](int32_t v) { states.push_back(v); });
    auto s2 = TutorialManager::OnUpdateTutorialStateAsObservable().Subscribe([&](int32_t v) {
        updates.push_back(v);
        // Read inside the callback, so publishing the update before changing the state would fail
        // here.
        EXPECT_EQ(TutorialManager::CurrentTutorialStateType().Value(), v);
    });
    TutorialManager::OnUpdateTutorialState(1);
    TutorialManager::OnUpdateTutorialState(1);
    // The state delivers its current 0 on subscribing and drops the repeated 1, while the update
    // stream passes on both calls.
    EXPECT_EQ(states, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(updates, (std::vector<int32_t>{1, 1}));
    // The state belongs to its engine.
    services.Start();
    EXPECT_EQ(TutorialManager::CurrentTutorialStateType().Value(), 0);
}

}  // namespace
