#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// The inputs kept for a target: those that once made its loader fail, and its seeds.
std::vector<fs::path> KeptInputs(std::string_view target) {
    std::vector<fs::path> files;
    for (const char* kind : {"regressions", "seeds"}) {
        const fs::path folder = fs::path(ORVANTA_SOURCE_DIR) / "fuzz" / kind / std::string(target);
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Each kept input runs through its loader in this build: a fault there fails (or crashes) the test.
TEST(FuzzRegression, EveryKeptInputRunsThroughItsLoader) {
    std::size_t run = 0;
    for (const auto& target : Fuzz::targets) {
        for (const auto& file : KeptInputs(target.name)) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
            ++run;
        }
    }
    EXPECT_GT(run, 0u);
}

}  // namespace
