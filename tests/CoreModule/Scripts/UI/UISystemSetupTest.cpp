/*
 * Runs the UI system's setup on a copy of the project's template and checks that it completes,
 * fails on a missing reference or is cancelled. Start writes a temporary content folder with empty
 * window and dialog lists, erases one field from the template if asked to, then creates the host
 * on that folder and instantiates the system. The tests call SetupAsync and inspect the returned
 * task and, through the window manager's canvas, how far the setup went.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Json.h"
#include "Engine/UI/Canvas.h"

namespace {

namespace fs = std::filesystem;
using OrvantaGames::Core::UISystem;
using OrvantaGames::Core::WindowManager;

// The UI system's template of the project, copied into a content folder of the test's own,
// optionally without one of its reference fields.
class UISystemSetupTest : public ::testing::Test {
protected:
    // The host is released first, so that it no longer uses the folder when the folder is deleted.
    ~UISystemSetupTest() override {
        host.reset();
        fs::remove_all(content);
    }

    void Start(const std::string& withoutField = "") {
        // The process id keeps tests running in parallel processes from sharing a folder; remains
        // of an earlier run are removed before it is filled.
        content = fs::temp_directory_path() / ("ui-system-setup-" + std::to_string(::getpid()));
        fs::remove_all(content);
        fs::create_directories(content / "Resources/PermanentFeature");
        std::ifstream in(ORVANTA_SOURCE_DIR "/Assets/Resources/PermanentFeature/UISystem.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Engine::JsonValue document = Engine::Json::Parse(text);
        // The system's reference fields sit in the first component of the template's first object.
        // An empty name leaves the template whole.
        if (!withoutField.empty()) document["objects"][0]["components"][0]["fields"].erase(withoutField);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the host is created.
        std::ofstream(content / "Resources/PermanentFeature/UISystem.json") << document.dump();
        // Nor are the game's windows: the window manager gets an empty list.
        std::ofstream(content / "Resources/dat_virtual_scene_setting.json")
            << R"({"type": "OrvantaGames.Core.VirtualSceneSetting", "fields": {"windowBasePrefabs": []}})";
        // The game's dialogs are not this test's business: the dialog manager gets an empty list.
        std::ofstream(content / "Resources/dat_dialog_setting.json")
            << R"({"type": "OrvantaGames.Core.DialogSetting", "fields": {"dialogPrefabs": []}})";
        fs::copy(ORVANTA_SOURCE_DIR "/Assets/ProjectSettings.json", content);
        Engine::HostOptions options;
        options.contentFolder = content;
        host = std::make_unique<Engine::Host>(options);
        ui = Engine::Instantiate(Engine::Resources::Load<UISystem>("PermanentFeature/UISystem"));
        ASSERT_TRUE(ui);
    }
    // Gives the message of the exception that GetResult throws, or an empty string if it throws
    // none.
    static std::string What(const Engine::Task<>& task) {
        try {
            task.GetResult();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    fs::path content;
    std::unique_ptr<Engine::Host> host;
    Engine::Ref<UISystem> ui;
};

TEST_F(UISystemSetupTest, SetsUpTheManagersOfItsTemplateAndWaitsForTheWindowRecord) {
    Start();
    Engine::Task<> setup = ui->SetupAsync(Engine::CancellationToken());
    // The window manager loads its record at the next frame; the others are done at once.
    EXPECT_FALSE(setup.IsCompleted());
    // The window order is already set while the record is still to be loaded; the next test relies
    // on that to tell a started manager from one that was not.
    auto canvas = WindowManager::Instance()->GetComponent<Engine::UI::Canvas>();
    EXPECT_EQ(canvas->SortingOrder(), -300);
    host->Step();
    EXPECT_TRUE(setup.IsCompletedSuccessfully()) << What(setup);
    EXPECT_EQ(WindowManager::Instance()->WindowCount(), 0u);
    EXPECT_TRUE(OrvantaGames::Core::FadeManager::Application());
    EXPECT_TRUE(ui->SafeAreaRect());
}

TEST_F(UISystemSetupTest, AMissingReferenceFailsByItsFieldBeforeAnyManagerStarts) {
    for (const char* field : {"_canvas", "_safeAreaRect", "_dialogManager", "_uiFxManager", "_fadeManager",
                              "_focusScreenManager", "_inputBlockManager", "_screenInformationManager",
                              "_windowManager", "_escapeKeyManager"}) {
        SCOPED_TRACE(field);
        Start(field);
        Engine::Task<> setup = ui->SetupAsync(Engine::CancellationToken());
        // The failure is kept in the task, not thrown by the call, and is there without a host
        // step.
        ASSERT_TRUE(setup.IsFaulted());
        EXPECT_NE(What(setup).find(std::string("reference ") + field + " is not set"), std::string::npos) << What(setup);
        // The window manager was not started: its canvas has no window order.
        auto canvas = WindowManager::Instance()->GetComponent<Engine::UI::Canvas>();
        // This is checked for _windowManager too: erasing the field removes the reference, not the
        // manager's object, so Instance is still there.
        EXPECT_NE(canvas->SortingOrder(), -300);
        // Assigning the next host in Start would construct it before the old one was destroyed;
        // resetting here keeps the two from overlapping.
        host.reset();
        fs::remove_all(content);
    }
}

TEST_F(UISystemSetupTest, ACancelledTokenFailsAtOnce) {
    Start();
    EXPECT_TRUE(ui->SetupAsync(Engine::CancellationToken::Canceled()).IsCanceled());
}

}  // namespace
