#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// Whole-file reads and writes on the device's file system. Writes replace an existing file and
// create the missing folders above it. Failures throw IOException naming the path.
class File {
public:
    File() = delete;

    static void WriteAllBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path);
    // Each line followed by a newline.
    static void WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
};

}  // namespace Engine
