#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Engine {
class Host;
}

namespace Fuzz {

// A copy of the project's content (ProjectSettings.json, Scenes/, Resources/) in a temporary
// folder of this process, made on first use and removed when the process ends.
const std::filesystem::path& Content();

// A fresh folder of this process for scratch files, in memory (/dev/shm) where there is one:
// the save store syncs every write.
std::filesystem::path ScratchFolder(const std::string& name);

// Writes the input as the file at relative path under Content().
void WriteInput(const std::string& relativePath, const uint8_t* data, std::size_t size);

// Runs body in a fresh engine over Content(), with the exception channel and the log
// silenced; the engine is gone when the call returns. Engine exceptions thrown by body are
// the loaders' refusals and are swallowed.
void WithEngine(const std::function<void(Engine::Host&)>& body);

// Runs body, swallowing the engine's exceptions (what a loader throws for malformed input).
void Refused(const std::function<void()>& body);

}  // namespace Fuzz
