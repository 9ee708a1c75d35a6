/*
 * Checks how LocalizeSystem chooses, saves and publishes the language. A test launches the
 * permanent services with a given device language, may prepare the saved value, and then runs
 * setup, which decides between the two. The outcome is read both from the observable language and
 * from the save data, which have to agree. The rest covers the text tables and a change of
 * language after setup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "CoreModule/Scripts/Localize/LocalizeSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Time/Application.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Localize::LocalizeSystem;

class LocalizeSystemTest : public ::testing::Test {
protected:
    // Sets the device language before the services are created. The returned reference is good
    // until the services are stopped, so a caller that launches again has to take the new one.
    LocalizeSystem& Launch(Engine::SystemLanguage language) {
        services.Start();
        Engine::Application::SetSystemLanguage(language);
        services.Create("UserSystem");
        services.Create("LocalizeSystem");
        EXPECT_TRUE(LocalizeSystem::Exists());
        return *LocalizeSystem::Instance();
    }
    SaveManager& Save() { return *SaveManager::Instance(); }

    Testing::PermanentServiceHost services;
};

TEST_F(LocalizeSystemTest, TheLanguageIsDecidedAndSavedAtSetup) {
    struct Case {
        const char* name;
        Engine::SystemLanguage device;
        std::optional<int32_t> saved;
        int32_t expected;
    };
    // A saved value wins over the device language, even 5, which is kept as it is. With nothing
    // saved, a Japanese device gives 0 and the other two languages listed give 1.
    const Case cases[] = {
        {"first run in Japanese", Engine::SystemLanguage::Japanese, std::nullopt, 0},
        {"first run in French", Engine::SystemLanguage::French, std::nullopt, 1},
        {"first run in English", Engine::SystemLanguage::English, std::nullopt, 1},
        {"saved English on a Japanese device", Engine::SystemLanguage::Japanese, 1, 1},
        {"saved Japanese on a French device", Engine::SystemLanguage::French, 0, 0},
        {"saved value outside the languages", Engine::SystemLanguage::English, 5, 5},
    };
    for (const Case& c : cases) {
        LocalizeSystem& localize = Launch(c.device);
        if (c.saved) {
            Save().SetIntValue("CurrentLocalizeType", *c.saved);
        } else {
            // The key is removed so that a value saved by an earlier row cannot pass for a first
            // run.
            Save().RemoveParameter("CurrentLocalizeType");
        }
        EXPECT_EQ(localize.LocalizeType().Value(), LocalizeType::Jp) << c.name;  // until set up
        // The token is already cancelled, and setup must still complete and decide the language.
        ASSERT_TRUE(localize.SetupAsync(Engine::CancellationToken::Canceled()).IsCompletedSuccessfully()) << c.name;
        EXPECT_EQ(static_cast<int32_t>(localize.LocalizeType().Value()), c.expected) << c.name;
        // The fallback of -1 tells a missing entry from a saved 0, which is a real language.
        EXPECT_EQ(Save().GetIntValue("CurrentLocalizeType", -1), c.expected) << c.name;
        // Stopped on each turn so that the next row starts with new services; the localize
        // reference must not be used after this.
        services.Stop();
    }
}

TEST_F(LocalizeSystemTest, TheTemplateCarriesThreeTables) {
    LocalizeSystem& localize = Launch(Engine::SystemLanguage::Japanese);
    localize.SetupAsync({}).GetResult();
    ASSERT_NE(localize.JpTexts(), nullptr);
    ASSERT_NE(localize.EnTexts(), nullptr);
    ASSERT_NE(localize.EnumTexts(), nullptr);
    EXPECT_EQ(localize.EnumTexts()->texts.size(), 6u);
    // Entries are looked up by position, so the order of the table matters as well as its size.
    EXPECT_EQ(localize.EnumTexts()->texts[2], "MagicWater");
}

TEST_F(LocalizeSystemTest, SettingTheLanguageSavesAndPublishesIt) {
    LocalizeSystem& localize = Launch(Engine::SystemLanguage::Japanese);
    localize.SetupAsync({}).GetResult();
    std::vector<LocalizeType> seen;
    // Subscribing delivers the current language at once, which is why the list begins with Jp
    // before anything is changed.
    auto subscription = localize.LocalizeType().Subscribe([&](LocalizeType t) { seen.push_back(t); });
    localize.SetLanguageType(LocalizeType::En);
    // The value is saved within the call, with no frame or separate save step in between.
    EXPECT_EQ(Save().GetIntValue("CurrentLocalizeType", -1), 1);
    EXPECT_EQ(seen, (std::vector<LocalizeType>{LocalizeType::Jp, LocalizeType::En}));
}

}  // namespace
