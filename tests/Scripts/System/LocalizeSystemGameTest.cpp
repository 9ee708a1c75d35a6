/*
 * Checks which text the localize service returns for each language value and how look-ups fail.
 * The fixture starts a service host, creates the user service before the localize service and
 * finishes setup, so the tests begin with a service ready to read from. The last test attaches the
 * component by hand instead, to see what happens when it has no table.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreModule/Scripts/Localize/LocalizeSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Time/Application.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Localize::BrimwaldLocalize;
using Localize::LocalizeSystem;

class LocalizeSystemGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("UserSystem");
        services.Create("LocalizeSystem");
        ASSERT_TRUE(LocalizeSystem::Exists());
        LocalizeSystem::Instance()->SetupAsync({}).GetResult();
    }
    LocalizeSystem& Localize() { return *LocalizeSystem::Instance(); }

    Testing::PermanentServiceHost services;
};

TEST_F(LocalizeSystemGameTest, TextsComeFromTheTableOfTheLanguage) {
    // Read before a language is set, so this fixes Japanese as the starting language.
    EXPECT_EQ(Localize().GetLocalizeText(BrimwaldLocalize::MagicWater), "水の魔法");
    Localize().SetLanguageType(LocalizeType::En);
    EXPECT_EQ(Localize().GetLocalizeText(BrimwaldLocalize::MagicWater), "Water Magic");
    EXPECT_EQ(Localize().GetLocalizeText(BrimwaldLocalize::Title), "The Manor of Brimwald");
    EXPECT_EQ(Localize().GetLocalizeText(BrimwaldLocalize::MagicFloat), "Levitation Magic");
    // The value 5 is set while English is active, so the Japanese text below shows that it selects
    // the Japanese table and does not leave the English one in place.
    Localize().SetLanguageType(static_cast<LocalizeType>(5));
    EXPECT_EQ(Localize().GetLocalizeText(BrimwaldLocalize::MagicFire), "炎の魔法");
}

TEST_F(LocalizeSystemGameTest, AnIdOutsideTheTableFails) {
    EXPECT_THROW(Localize().GetLocalizeText(static_cast<BrimwaldLocalize>(6)), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Localize().GetLocalizeText(static_cast<BrimwaldLocalize>(-1)), Engine::ArgumentOutOfRangeException);
}

TEST(LocalizeSystemGameWithoutTables, ALookUpNeedsTheTableOfTheLanguage) {
    Testing::PermanentServiceHost services;
    services.Start();
    services.Create("UserSystem");
    // Adding the component directly leaves the Japanese table null. Setup still completes, and the
    // failure shows only at the first look-up.
    auto object = Engine::GameObject::Create("LocalizeSystem");
    Engine::Ref<LocalizeSystem> localize = object->AddComponent<LocalizeSystem>();
    localize->SetupAsync({}).GetResult();
    EXPECT_EQ(localize->JpTexts(), nullptr);
    EXPECT_THROW(localize->GetLocalizeText(BrimwaldLocalize::Title), Engine::NullReferenceException);
}

}  // namespace
