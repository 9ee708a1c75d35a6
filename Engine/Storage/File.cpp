/*
 * Reads and writes whole files in binary mode, so no newline is translated. Both writers open the
 * file through OpenForWriting, which empties it, and test the stream after closing it.
 */
#include "Engine/Storage/File.h"

#include <fstream>
#include <iterator>

#include "Engine/Core/Exception.h"

namespace Engine {

namespace {

std::ofstream OpenForWriting(const std::filesystem::path& path) {
    std::error_code ec;
    // An error here is not thrown at once; if the folder is missing, opening the file below fails
    // and throws.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw IOException("Cannot write " + path.string() + ".");
    return file;
}

}  // namespace

void File::WriteAllBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    auto file = OpenForWriting(path);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only now; the check must
    // come after it.
    file.close();
    if (!file) throw IOException("Cannot write " + path.string() + ".");
}

std::vector<uint8_t> File::ReadAllBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IOException("Cannot read " + path.string() + ".");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw IOException("Cannot read " + path.string() + ".");
    return bytes;
}

void File::WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    auto file = OpenForWriting(path);
    // An empty list leaves an empty file.
    for (const auto& line : lines) file << line << '\n';
    file.close();
    if (!file) throw IOException("Cannot write " + path.string() + ".");
}

}  // namespace Engine
