/*
 * Checks that File writes bytes and lines, creates the folders it needs and reports failures as
 * IOException. The fixture gives the tests a folder path that does not exist yet and removes
 * whatever they put there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Engine/Core/Exception.h"
#include "Engine/Storage/File.h"

namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
protected:
    FileTest() : folder(fs::temp_directory_path() / ("file-test-" + std::to_string(::getpid()))) { fs::remove_all(folder); }
    ~FileTest() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(FileTest, WritesCreateTheFolderAndReplaceTheFileAndReadGivesTheBytesBack) {
    const auto path = folder / "a" / "b.bin";
    Engine::File::WriteAllBytes(path, {1, 2, 3, 0, 255});
    EXPECT_EQ(Engine::File::ReadAllBytes(path), (std::vector<uint8_t>{1, 2, 3, 0, 255}));
    // A shorter write must leave none of the earlier five bytes behind.
    Engine::File::WriteAllBytes(path, {7});
    EXPECT_EQ(Engine::File::ReadAllBytes(path), (std::vector<uint8_t>{7}));
    Engine::File::WriteAllLines(folder / "lines.txt", {"one", "", "three"});
    std::ifstream in(folder / "lines.txt");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "one\n\nthree\n");
}

TEST_F(FileTest, FailuresAreIOExceptionsNamingThePath) {
    EXPECT_THROW(Engine::File::ReadAllBytes(folder / "missing.bin"), Engine::IOException);
    fs::create_directories(folder / "dir");
    try {
        // The target is an existing folder, so opening it for writing fails whatever the user's
        // rights.
        Engine::File::WriteAllBytes(folder / "dir", {1});
        FAIL() << "a folder cannot be written as a file";
    } catch (const Engine::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("dir"), std::string::npos);
    }
}

}  // namespace
