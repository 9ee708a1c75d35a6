/*
 * Checks how a device profile reaches the static Screen and SystemInfo queries, whether it comes
 * from ProjectSettings.json in a content folder, from JSON text handed straight to
 * ParseDeviceProfile, or from SetProfile. Tests that use those queries keep an Engine::Host alive
 * around them, because profile, render size and sleep timeout last only as long as the host.
 * SetResolution then changes the render size on top of the profile, and a new profile discards
 * that change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "Engine/Core/Exception.h"
#include "Engine/Device/DeviceState.h"
#include "Engine/Device/Screen.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Host/Host.h"

namespace {

using Engine::Device::Profile;
using Engine::Device::SetProfile;
using Engine::Screen;

// A content folder of its own, with or without a ProjectSettings.json.
class ContentFolder {
public:
    // The process id keeps test processes running side by side apart, and the counter separates
    // folders within one process, giving names that end in -0, -1 and so on.
    explicit ContentFolder(const std::optional<std::string>& settings) {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("device-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a host can read it. With nullopt the folder exists but holds no file.
        if (settings) std::ofstream(path / "ProjectSettings.json") << *settings;
    }
    // The error_code overload reports a failed removal instead of throwing; an exception leaving a
    // destructor would end the whole test run.
    ~ContentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    Engine::HostOptions Options() const {
        Engine::HostOptions options;
        options.contentFolder = path;
        return options;
    }
    std::filesystem::path path;
};

TEST(DeviceProfile, WithoutSettingsFileTheDefaultsApply) {
    ContentFolder content(std::nullopt);
    // The folder is declared before the host, so it is destroyed after it and stays on disk for
    // the host's whole life.
    Engine::Host host(content.Options());
    const Engine::DeviceProfile defaults;
    EXPECT_EQ(Screen::Width(), defaults.width);
    EXPECT_EQ(Screen::Height(), defaults.height);
    EXPECT_FLOAT_EQ(Screen::Dpi(), defaults.dpi);
    EXPECT_EQ(Engine::SystemInfo::SystemMemorySize(), defaults.systemMemorySize);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting);
    EXPECT_TRUE(Screen::FullScreen());
}

TEST(DeviceProfile, SettingsFileGivesTheProfileAndOmittedMembersKeepDefaults) {
    ContentFolder content(std::string(R"({"device": {
        "width": 1080, "height": 2400, "dpi": 560, "orientation": "Portrait",
        "deviceOrientation": "FaceUp", "systemMemorySize": 1500,
        "safeArea": {"x": 0, "y": 80, "width": 1080, "height": 2260}}})"));
    Engine::Host host(content.Options());
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 2400);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 560.0f);
    EXPECT_EQ(Screen::Orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::DeviceOrientation(), Engine::DeviceOrientation::FaceUp);
    EXPECT_EQ(Engine::SystemInfo::SystemMemorySize(), 1500);
    // The JSON names neither deviceModel nor a refresh rate, so this value and the 60 below must
    // come from the defaults.
    EXPECT_EQ(Engine::SystemInfo::DeviceModel(), Engine::DeviceProfile{}.deviceModel);
    EXPECT_EQ(Screen::SafeArea().height, 2260.0f);
    EXPECT_EQ(Screen::CurrentResolution().refreshRate, 60);
}

TEST(DeviceProfile, OrientationFollowsTheSizeUnlessGiven) {
    Engine::DeviceProfileSettings wide;
    wide.width = 2400;
    wide.height = 1080;
    // The empty object supplies nothing, so the size in the second argument decides: 2400 is wider
    // than 1080, which gives LandscapeLeft for both orientations. An orientation named in the JSON
    // wins over that.
    auto profile = Engine::detail::ParseDeviceProfile("{}", wide);
    EXPECT_EQ(profile.orientation, Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(profile.deviceOrientation, Engine::DeviceOrientation::LandscapeLeft);
    profile = Engine::detail::ParseDeviceProfile(R"({"device": {"orientation": "LandscapeRight"}})", wide);
    EXPECT_EQ(profile.orientation, Engine::ScreenOrientation::LandscapeRight);
}

TEST(DeviceProfile, MalformedSettingsAreReportedNotIgnored) {
    const char* cases[] = {
        "{ not json",
        R"({"device": {"systemMemorySize": "lots"}})",
        R"({"device": {"orientation": "Sideways"}})",
        R"({"device": {"safeArea": 4}})",
        R"({"device": 3})",
    };
    // The cases break at different depths: the syntax, a member's type, an unknown enum name, a
    // number in place of the nested object, and a device entry that is no object.
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Engine::detail::ParseDeviceProfile(text, {}), Engine::FormatException);
    }
    ContentFolder content(std::string(R"({"device": {"width": "wide"}})"));
    Engine::Host host(content.Options());
    // The settings are bad, yet building the host must succeed; the exception appears at the first
    // query that needs the profile.
    EXPECT_THROW(Screen::Width(), Engine::FormatException);
}

// The host member is constructed before SetUp runs, so SetProfile acts on a live host. GoogleTest
// builds a new fixture for each test, so a changed render size doesn't carry over.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DeviceProfile p;
        p.width = 2400;
        p.height = 1080;
        p.safeArea = Engine::Rect(100, 0, 2200, 1080);
        SetProfile(p);
    }
    Engine::Host host;
};

TEST_F(ScreenFixture, SetResolutionChangesTheRenderSizeNotTheDisplayMode) {
    Screen::SetResolution(1200, 540, false);
    EXPECT_EQ(Screen::Width(), 1200);
    EXPECT_EQ(Screen::Height(), 540);
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(Screen::CurrentResolution(), (Engine::Resolution{2400, 1080, 60}));
    // The safe area follows the render size.
    const auto safe = Screen::SafeArea();
    // 1200/2400 and 540/1080 are both 0.5, so x goes from 100 to 50, the width from 2200 to 1100
    // and the height from 1080 to 540.
    EXPECT_FLOAT_EQ(safe.x, 50.0f);
    EXPECT_FLOAT_EQ(safe.width, 1100.0f);
    EXPECT_FLOAT_EQ(safe.height, 540.0f);
}

TEST_F(ScreenFixture, NonPositiveResolutionIsRefused) {
    EXPECT_THROW(Screen::SetResolution(0, 540, true), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Screen::SetResolution(100, -1, true), Engine::ArgumentOutOfRangeException);
    // A refused call must leave the earlier size in place.
    EXPECT_EQ(Screen::Width(), 2400);
}

TEST_F(ScreenFixture, NewProfileResetsTheRenderSizeAndOrientationAloneKeepsIt) {
    Screen::SetResolution(1200, 540, false);
    Engine::Device::SetOrientation(Engine::ScreenOrientation::LandscapeRight, Engine::DeviceOrientation::LandscapeRight);
    EXPECT_EQ(Screen::Width(), 1200);
    EXPECT_EQ(Screen::Orientation(), Engine::ScreenOrientation::LandscapeRight);

    Engine::DeviceProfile tablet;
    tablet.width = 2048;
    tablet.height = 1536;
    SetProfile(tablet);
    EXPECT_EQ(Screen::Width(), 2048);
    // The earlier SetResolution call passed false for full screen, so true here shows that the new
    // profile resets that flag too.
    EXPECT_TRUE(Screen::FullScreen());
    // No safe area in the profile: the whole screen.
    EXPECT_FLOAT_EQ(Screen::SafeArea().width, 2048.0f);
}

TEST(DeviceProfile, EachEngineStartsFromItsOwnProfile) {
    {
        // The inner scope destroys the first host before the second is built, so whatever survived
        // would show up in the queries below.
        Engine::Host host;
        Engine::DeviceProfile p;
        p.width = 640;
        SetProfile(p);
        Screen::SetSleepTimeout(Screen::NeverSleep);
    }
    Engine::Host host;
    EXPECT_EQ(Screen::Width(), Engine::DeviceProfile{}.width);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting);
}

}  // namespace
