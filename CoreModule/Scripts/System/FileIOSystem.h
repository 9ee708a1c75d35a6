#pragma once

#include <optional>
#include <string>

#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Writing, reading and deleting text files by folder and name. Every operation names its
// file the same way: the given name followed by ".json", so a read finds what a write wrote.
// Input/output failures are reported as Engine::IOException, never swallowed.
class FileIOSystem {
public:
    FileIOSystem() = delete;

    static constexpr const char* RootFolder = "CoreModule";

    // Nothing to set up; the token is not looked at.
    static Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // Creates savePath when missing and writes saveString followed by a line break to
    // saveFileName + ".json" in it (UTF-8), replacing any earlier content.
    static void SaveString(const std::string& savePath, const std::string& saveFileName, const std::string& saveString);

    // The whole content of fileName + ".json" in dirPath; the empty string when the folder
    // does not exist; none when the file does not exist in it.
    static std::optional<std::string> LoadString(const std::string& dirPath, const std::string& fileName);

    // Deletes saveFileName + ".json" in savePath when both exist.
    static void RemoveJson(const std::string& savePath, const std::string& saveFileName);

    // The application's content folder joined with RootFolder.
    static std::string GetStreamingAssetsRootPath();
};

}  // namespace OrvantaGames::Core
