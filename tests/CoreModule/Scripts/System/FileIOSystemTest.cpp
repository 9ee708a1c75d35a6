/*
 * Checks how FileIOSystem saves, loads and removes text, using real files under the host's data
 * folder. Its functions are called statically, so the fixture starts the host without creating a
 * service. The tests separate three outcomes: text found, nothing there, and a failure thrown as
 * IOException.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CoreModule/Scripts/System/FileIOSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Time/Application.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using OrvantaGames::Core::FileIOSystem;
namespace fs = std::filesystem;

class FileIOSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        // Only the path is built here; the folder stays absent until a test or SaveString creates
        // it.
        root = services.DataFolder() / "files";
    }
    Testing::PermanentServiceHost services;
    fs::path root;
};

TEST_F(FileIOSystemTest, ReadsBackWhatItWroteUnderTheSameName) {
    const auto folder = (root / "nested").string();
    FileIOSystem::SaveString(folder, "progress", "first");
    EXPECT_TRUE(fs::is_regular_file(root / "nested" / "progress.json"));
    // Loaded text ends in a newline that was not in the saved string. The second save below
    // replaces the file instead of appending.
    EXPECT_EQ(FileIOSystem::LoadString(folder, "progress"), std::optional<std::string>("first\n"));
    FileIOSystem::SaveString(folder, "progress", "second");
    EXPECT_EQ(FileIOSystem::LoadString(folder, "progress"), std::optional<std::string>("second\n"));

    FileIOSystem::RemoveJson(folder, "progress");
    EXPECT_EQ(FileIOSystem::LoadString(folder, "progress"), std::nullopt);
    FileIOSystem::RemoveJson(folder, "progress");  // already gone: nothing
}

TEST_F(FileIOSystemTest, MissingFolderGivesEmptyTextAndMissingFileGivesNone) {
    // The two kinds of absence differ: a missing folder gives an empty string, a missing file in
    // an existing folder gives nullopt.
    EXPECT_EQ(FileIOSystem::LoadString((root / "absent").string(), "x"), std::optional<std::string>(""));
    fs::create_directories(root);
    EXPECT_EQ(FileIOSystem::LoadString(root.string(), "x"), std::nullopt);
    FileIOSystem::RemoveJson((root / "absent").string(), "x");
}

TEST_F(FileIOSystemTest, FailuresAreReportedNotSwallowed) {
    fs::create_directories(root);
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // saves try to use its path as a folder.
    std::ofstream(root / "blocker") << "a file where a folder should be";
    EXPECT_THROW(FileIOSystem::SaveString((root / "blocker").string(), "x", "text"), Engine::IOException);
    EXPECT_THROW(FileIOSystem::SaveString((root / "blocker" / "below").string(), "x", "text"), Engine::IOException);

    // A folder takes the name of the expected file, so it exists but cannot be read as text. The
    // child makes it non-empty, which a plain remove refuses to delete.
    fs::create_directories(root / "folder.json" / "inside");
    EXPECT_THROW(FileIOSystem::LoadString(root.string(), "folder"), Engine::IOException);
    EXPECT_THROW(FileIOSystem::RemoveJson(root.string(), "folder"), Engine::IOException);
}

TEST_F(FileIOSystemTest, RootPathIsUnderTheContentFolder) {
    EXPECT_EQ(FileIOSystem::GetStreamingAssetsRootPath(),
              (fs::path(Engine::Application::ContentPath()) / "CoreModule").string());
    EXPECT_TRUE(FileIOSystem::SetupAsync({}).IsCompletedSuccessfully());
}

}  // namespace
