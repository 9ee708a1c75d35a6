/*
 * Stores text as one ".json" file per name, with FileOf building the path for saving, loading and
 * deleting alike. The filesystem calls use error codes instead of throwing, and Fail turns those
 * that matter into an IOException naming the path. No state is kept between calls.
 */
#include "CoreModule/Scripts/System/FileIOSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Engine/Core/Exception.h"
#include "Engine/Time/Application.h"

namespace OrvantaGames::Core {

namespace fs = std::filesystem;

namespace {

// The extension is appended, not substituted: "save.v1" becomes "save.v1.json".
fs::path FileOf(const std::string& folder, const std::string& name) { return fs::path(folder) / (name + ".json"); }

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::error_code& ec = {}) {
    std::string message = what + " '" + path.string() + "'";
    if (ec) message += ": " + ec.message();
    throw Engine::IOException(message);
}

}  // namespace

Engine::Task<> FileIOSystem::SetupAsync(Engine::CancellationToken /*token*/) { return Engine::Task<>::CompletedTask(); }

void FileIOSystem::SaveString(const std::string& savePath, const std::string& saveFileName, const std::string& saveString) {
    std::error_code ec;
    if (!fs::is_directory(savePath, ec)) {
        // Overwrites ec, so an error from the folder test above does not count by itself.
        fs::create_directories(savePath, ec);
        if (ec) Fail("Cannot create the folder", savePath, ec);
    }
    const auto file = FileOf(savePath, saveFileName);
    // Binary mode keeps the final line break a single '\n' on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) Fail("Cannot open for writing", file);
    out << saveString << '\n';
    // Closing flushes the buffer, so a late write error still shows in the test below; the
    // destructor would hide it.
    out.close();
    if (!out) Fail("Cannot write", file);
}

std::optional<std::string> FileIOSystem::LoadString(const std::string& dirPath, const std::string& fileName) {
    std::error_code ec;
    if (!fs::is_directory(dirPath, ec)) return std::string();
    const auto file = FileOf(dirPath, fileName);
    if (!fs::exists(file, ec)) {
        // exists gives false for a missing file and for a failed query; only the latter sets ec.
        if (ec) Fail("Cannot look for", file, ec);
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, ec)) Fail("Not a file", file, ec);
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("Cannot open for reading", file);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) Fail("Cannot read", file);
    // Includes the line break SaveString added: "abc" comes back as "abc\n".
    return text.str();
}

void FileIOSystem::RemoveJson(const std::string& savePath, const std::string& saveFileName) {
    std::error_code ec;
    if (!fs::is_directory(savePath, ec)) return;
    const auto file = FileOf(savePath, saveFileName);
    // A file that is already missing leaves ec clear, so deleting twice is no failure.
    fs::remove(file, ec);
    if (ec) Fail("Cannot delete", file, ec);
}

std::string FileIOSystem::GetStreamingAssetsRootPath() {
    return (fs::path(Engine::Application::ContentPath()) / RootFolder).string();
}

}  // namespace OrvantaGames::Core
