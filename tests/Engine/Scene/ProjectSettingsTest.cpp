/*
 * Checks the project settings of the game itself and how the loader treats bad input. Each test
 * runs with its own host pointed at the Assets folder of the source tree, so the first two tests
 * depend on the real settings and scene files and must change along with them. The last one loads
 * a separate file from the persistent data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Exception.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/ProjectSettings.h"
#include "Engine/Time/Application.h"

namespace {

using Engine::LayerMask;
using Engine::ProjectSettings;

class ProjectSettingsTest : public ::testing::Test {
protected:
    // Static, because it supplies the argument that builds the host member. The folder macro has
    // to be a string literal, since it is joined with the text after it.
    static Engine::HostOptions Options() {
        Engine::HostOptions options;
        options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
        return options;
    }
    Engine::Host host{Options()};
};

TEST_F(ProjectSettingsTest, TheGamesLayersAreLookedUpBothWays) {
    struct Case {
        const char* name;
        int32_t layer;
    };
    const Case cases[] = {{"Default", 0}, {"UI", 5}, {"InteractiveObject", 8}, {"ObjectControl", 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(1), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Names without a layer add no bit: UI gives 32 and ObjectControl 512, so the mask is 544.
    EXPECT_EQ(LayerMask::GetMask("UI", "ObjectControl", "Nothing"), (1 << 5) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask({"InteractiveObject"}), 1 << 8);
}

TEST_F(ProjectSettingsTest, TheGamesDeviceProfileAndScenes) {
    const auto& settings = ProjectSettings::Current();
    EXPECT_EQ(settings.DefaultDevice().width, 1080);
    EXPECT_EQ(settings.DefaultDevice().height, 1920);
    EXPECT_EQ(settings.DefaultDevice().dpi, 440.0f);
    EXPECT_EQ(settings.Scenes().front(), "game");
    for (const char* link : {"privacyPolicy", "license", "developerPage"}) {
        // Searching backwards from position 0 can only match at the start, so 0 means the link
        // begins with the prefix.
        EXPECT_EQ(settings.Link(link).rfind("https://", 0), 0u) << link;
    }
    EXPECT_EQ(settings.Link("nowhere"), "");
    for (const auto& scene : settings.Scenes()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(ORVANTA_SOURCE_DIR "/Assets/Scenes/") + scene + ".json"))
            << scene;
    }
}

TEST_F(ProjectSettingsTest, AMissingFileGivesTheDefaultsAndAMalformedOneFails) {
    auto file = std::filesystem::path(Engine::Application::PersistentDataPath()) / "ProjectSettings.json";
    // Has to run before the loop below writes the same path. The missing "UI" layer shows that
    // only the file assigns it.
    auto defaults = ProjectSettings::Load(file);
    EXPECT_EQ(defaults.LayerIndex("Default"), 0);
    EXPECT_EQ(defaults.LayerIndex("UI"), -1);
    EXPECT_TRUE(defaults.Scenes().empty());

    // Only the first text is broken JSON. The others parse but have a wrong shape, a wrong value
    // type or a layer key that is not accepted.
    const char* malformed[] = {"{",
                               R"({"layers": []})",
                               R"({"layers": {"32": "Far"}})",
                               R"({"layers": {"one": "Word"}})",
                               R"({"layers": {"3": 3}})",
                               R"({"device": {"width": "wide"}})",
                               R"({"scenes": "empty"})",
                               R"({"links": ["https://example.com"]})",
                               R"({"links": {"license": 7}})"};
    for (const char* text : malformed) {
        // The temporary stream replaces the previous text and closes at the end of this statement,
        // so Load sees the complete new content.
        std::ofstream(file) << text;
        EXPECT_THROW(ProjectSettings::Load(file), Engine::FormatException) << text;
    }
}

}  // namespace
