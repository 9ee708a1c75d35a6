/*
 * Gives each fuzz input a fresh engine over a content folder private to the process. A target
 * first calls WriteInput, then WithEngine, whose host starts over the same folder and finds the
 * file there. The content copy is made once and reused for the inputs that follow, while the data
 * folder is wiped before each one.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Host/Host.h"

namespace Fuzz {

std::filesystem::path ScratchFolder(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The overload with an error code answers false where /dev/shm is missing, instead of
    // throwing.
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path folder = base / ("orvanta-fuzz-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    return folder;
}

namespace {
std::filesystem::path MakeContent() {
    namespace fs = std::filesystem;
    const fs::path folder = ScratchFolder("content");
    const fs::path source = ORVANTA_SOURCE_DIR "/Assets";
    // Inputs are written into this copy, so the project's own assets stay untouched.
    fs::copy_file(source / "ProjectSettings.json", folder / "ProjectSettings.json");
    fs::copy(source / "Resources", folder / "Resources", fs::copy_options::recursive);
    fs::copy(source / "Scenes", folder / "Scenes", fs::copy_options::recursive);
    return folder;
}

// Removes the process's scratch folders at exit.
void RemoveScratch() {
    std::error_code ignored;
    // These must match the names given to ScratchFolder; a folder under a new name would stay
    // behind after the run. Removing one that was not made is no error.
    for (const char* name : {"content", "data", "store"}) {
        // The path is put together here because ScratchFolder would create the folder anew.
        std::filesystem::remove_all(Content().parent_path() / ("orvanta-fuzz-" + std::string(name) + "-" + std::to_string(::getpid())),
                                    ignored);
    }
}
}  // namespace

const std::filesystem::path& Content() {
    // Never destroyed, so that the exit handler can still use it.
    static const std::filesystem::path* folder = [] {
        auto* made = new std::filesystem::path(MakeContent());
        // Registered inside the initializer, so it happens once, and only after the folder was
        // made.
        std::atexit(&RemoveScratch);
        return made;
    }();
    return *folder;
}

void WriteInput(const std::string& relativePath, const uint8_t* data, std::size_t size) {
    const auto file = Content() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // Truncation matters because inputs reuse one path: a short input must not keep the tail of a
    // longer one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Exceptions of other types pass through to the caller, where the fuzzer sees them as failures.
void Refused(const std::function<void()>& body) {
    try {
        body();
    } catch (const Engine::Exception&) {
    }
}

void WithEngine(const std::function<void(Engine::Host&)>& body) {
    // Called for its side effect: it registers the exit handler that also removes the data folder.
    Content();
    static const std::filesystem::path* data = new std::filesystem::path(ScratchFolder("data"));
    std::error_code ignored;
    std::filesystem::remove_all(*data, ignored);  // each input starts on a new save
    Engine::HostOptions options;
    options.contentFolder = Content();
    options.dataFolder = *data;
    Engine::Host host(options);
    auto previousSink = Engine::Debug::SetExceptionSink([](std::exception_ptr) {});
    auto previousLog = Engine::Debug::SetLogSink([](Engine::LogLevel, std::string_view) {});
    Refused([&] { body(host); });
    Engine::Debug::SetExceptionSink(std::move(previousSink));
    Engine::Debug::SetLogSink(std::move(previousLog));
}

}  // namespace Fuzz
