/*
 * Tests the user service against the save store beneath it. Tests write keys through the save
 * manager and read them back through the user service, or the other way round, which pins both the
 * key names and the stored format. Launching again inside a test stands for a restart of the game,
 * with the saved values still there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Storage/KeyValueStore.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Core;

class UserSystemGameTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }
    // Called by SetUp and again in the middle of tests. What a test reads after a second call must
    // have come through the store.
    void Launch() {
        services.Start();
        services.Create("UserSystem");
        ASSERT_TRUE(UserSystem::Exists());
        UserSystem::Instance()->SetupAsync({}).GetResult();
    }
    UserSystem& User() { return *UserSystem::Instance(); }
    SaveManager& Save() { return *SaveManager::Instance(); }

    Testing::PermanentServiceHost services;
};

TEST_F(UserSystemGameTest, FlagsReadTheirStoredValues) {
    struct Case {
        int32_t stored;
        bool hasSaveData, isClear;
    };
    // The two flags read the same number differently: save data counts as present for any of these
    // values but 0, while clear needs exactly 1. So a stored 2 gives true and false.
    for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}, Case{-1, true, false}}) {
        Save().SetIntValue("SaveDataKey", c.stored);
        Save().SetIntValue("ClearKey", c.stored);
        EXPECT_EQ(User().HasSaveData(), c.hasSaveData) << c.stored;
        EXPECT_EQ(User().IsClear(), c.isClear) << c.stored;
    }
    Save().RemoveParameter("SaveDataKey");
    Save().RemoveParameter("ClearKey");
    EXPECT_FALSE(User().HasSaveData());
    EXPECT_FALSE(User().IsClear());
}

TEST_F(UserSystemGameTest, FlagWritesGoToTheirKeys) {
    User().SetSaveData();
    User().SetClearData();
    // The fallback of -1 tells a missing key from a stored 0, which matters for the reset checks
    // below.
    EXPECT_EQ(Save().GetIntValue("SaveDataKey", -1), 1);
    EXPECT_EQ(Save().GetIntValue("ClearKey", -1), 1);
    User().ResetSaveData();
    User().ResetClearData();
    EXPECT_EQ(Save().GetIntValue("SaveDataKey", -1), 0);
    EXPECT_EQ(Save().GetIntValue("ClearKey", -1), 0);
    Save().SetIntValue("TutorialProgress", 2);
    User().ResetTutorial();
    EXPECT_EQ(Save().GetIntValue("TutorialProgress", -1), 0);
}

TEST_F(UserSystemGameTest, ViewedAnswersAreListedOnceInTheOrderFirstViewed) {
    EXPECT_TRUE(User().GetViewAnswerTypeList().empty());
    EXPECT_FALSE(detail::DefaultSaveStore().HasKey("AnswerKey"));  // reading writes nothing
    // 1 << 40 is 1099511627776, too big for 32 bits, so a narrowing anywhere between the call and
    // the stored text would show.
    const int64_t high = int64_t{1} << 40;
    User().SetViewAnswerType(4);
    User().SetViewAnswerType(high);
    // The repeated 4 must neither add an entry nor move the first one, hence the expected order of
    // 4, then high.
    User().SetViewAnswerType(4);
    EXPECT_EQ(User().GetViewAnswerTypeList(), (std::vector<int64_t>{4, high}));
    EXPECT_EQ(Save().GetStringValue("AnswerKey"), R"({"viewAnswerMysteryTypeList":[4,1099511627776]})");
    Launch();
    EXPECT_EQ(User().GetViewAnswerTypeList(), (std::vector<int64_t>{4, high}));
}

TEST_F(UserSystemGameTest, ViewingAnAnswerAgainStillWritesTheRecord) {
    // The spaces in this text are deliberate. 8 is already listed, so only the compact form read
    // back proves that the record was written again.
    Save().SetStringValue("AnswerKey", R"({ "viewAnswerMysteryTypeList" : [ 8 ] })");
    User().SetViewAnswerType(8);
    EXPECT_EQ(Save().GetStringValue("AnswerKey"), R"({"viewAnswerMysteryTypeList":[8]})");
}

TEST_F(UserSystemGameTest, TheStoreIsTheTruthOnEveryRead) {
    User().SetViewAnswerType(1);
    // Replaces the record behind the service's back. The 1 viewed before must vanish, which a list
    // cached in memory would not allow.
    Save().SetStringValue("AnswerKey", R"({"viewAnswerMysteryTypeList":[2,16]})");
    EXPECT_EQ(User().GetViewAnswerTypeList(), (std::vector<int64_t>{2, 16}));
}

TEST_F(UserSystemGameTest, AnUnreadableAnswerRecordIsKeptAsideAtTheNextLaunch) {
    Save().SetStringValue("AnswerKey", "{broken");
    Launch();
    // Installed after the launch, so the single failure counted comes from the read below.
    Testing::RecordingExceptionSink failures;
    EXPECT_TRUE(User().GetViewAnswerTypeList().empty());
    EXPECT_EQ(failures.failures.size(), 1u);
    EXPECT_EQ(Save().GetStringValue("AnswerKey_unreadable"), "{broken");
    // A new answer starts from an empty list, and the copy set aside must survive this write.
    User().SetViewAnswerType(2);
    EXPECT_EQ(User().GetViewAnswerTypeList(), (std::vector<int64_t>{2}));
    EXPECT_EQ(Save().GetStringValue("AnswerKey_unreadable"), "{broken");
}

}  // namespace
