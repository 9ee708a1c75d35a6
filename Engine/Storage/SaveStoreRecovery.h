#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Storage/KeyValueStore.h"

namespace Engine {

// A store file that was moved aside because it could not be read.
struct SetAsideStoreFile {
    std::filesystem::path file;  // where the damaged file is now
    std::string reason;          // why it was refused
};

// The name a damaged store file at path is moved to, beside it: "<name>.damaged-YYYYMMDD-HHMMSS"
// with the UTC time of unixMilliseconds.
std::filesystem::path DamagedStoreFileName(const std::filesystem::path& path, int64_t unixMilliseconds);

// Opens store at path (KeyValueStore::Open). When the file there is damaged
// (SaveStoreDamagedException), it is moved aside, with its journal files, to
// DamagedStoreFileName (followed by "-2", "-3", ... when that name is taken) and a new, empty
// store is opened at path; the result tells where the file went and why. Any other failure,
// including one to move the file or to open the new store, goes on to the caller as an
// IOException, and then the store keeps what it had open.
std::optional<SetAsideStoreFile> OpenOrSetAside(KeyValueStore& store, const std::filesystem::path& path,
                                                int64_t unixMilliseconds);

}  // namespace Engine
