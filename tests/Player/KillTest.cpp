#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Storage/KeyValueStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The play-through the kills interrupt: the script and the scene it starts in.
struct PlayThrough {
    const char* script;
    const char* scene;
    // Every run on a save writes the same values and the same transcript.
    bool sameEveryRun;
};

PlayThrough ChosenPlayThrough() {
    return {"Assets/Scripts/advertising.play", "advertising", true};
}

// How many kills: 200, or BRIMWALD_KILLS (1,000 for a long run). Under the sanitizers, where
// every run is many times slower and the normal build has run the 200 already, 25.
int KillCount() {
    if (const char* count = std::getenv("BRIMWALD_KILLS")) {
        const int n = std::atoi(count);
        if (n > 0) return n;
    }
#if defined(__SANITIZE_ADDRESS__)
    return 25;
#else
    return 200;
#endif
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The keys of the transcript's save lines ("FRAME save KEY"), in order.
std::vector<std::string> SavedKeys(const std::string& transcript) {
    std::vector<std::string> keys;
    for (const auto& line : Lines(transcript)) {
        std::istringstream words(line);
        std::string frame, category, key;
        words >> frame >> category >> key;
        if (category == "save" && !key.empty()) keys.push_back(key);
    }
    return keys;
}

// Every value of a store, as text with its type; none when the file cannot be opened.
std::optional<std::map<std::string, std::string>> Snapshot(const fs::path& file, const std::set<std::string>& keys) {
    Engine::KeyValueStore store;
    try {
        store.Open(file);
    } catch (const Engine::IOException&) {
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& key : keys) try {
        const auto type = store.TypeOf(key);
        if (!type) continue;
        switch (*type) {
            case Engine::ValueType::Int: values[key] = "int " + std::to_string(store.GetInt(key)); break;
            case Engine::ValueType::Long: values[key] = "long " + std::to_string(store.GetLong(key)); break;
            case Engine::ValueType::Float: values[key] = "float " + std::to_string(store.GetFloat(key)); break;
            case Engine::ValueType::String: values[key] = "string " + store.GetString(key); break;
        }
    } catch (const Engine::FormatException& damaged) {
        ADD_FAILURE() << "a value the store wrote reads as damaged: " << damaged.what();
    }
    return values;
}

// A child brimwald playing the script on a data folder, its output thrown away.
class Child {
public:
    Child(const PlayThrough& play, const fs::path& data, const fs::path& transcript) {
        const std::vector<std::string> args = {BRIMWALD_PROGRAM, "run",        "--script",     play.script, "--scene",
                                               play.scene,       "--data",     data.string(), "--transcript",
                                               transcript.string()};
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&_pid, BRIMWALD_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return _pid > 0; }
    void Kill() { ::kill(_pid, SIGKILL); }
    // The wait status.
    int Wait() {
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
};

int Play(const PlayThrough& play, const fs::path& data, const fs::path& transcript) {
    Child child(play, data, transcript);
    if (!child.Started()) return -1;
    return child.Wait();
}

class KillTest : public ::testing::Test {
protected:
    KillTest() {
        folder = fs::temp_directory_path() / ("brimwald-kill-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~KillTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

// A run killed at any moment keeps every save it acknowledged, leaves a store the next run
// opens without setting anything aside, and the next run plays to the ending as a run after a
// clean exit does.
TEST_F(KillTest, ARunKilledAtARandomFrameLosesNothingItSavedAndTheNextRunPlaysToTheEnding) {
    const PlayThrough play = ChosenPlayThrough();
    ASSERT_TRUE(fs::exists(play.script)) << play.script;
    const fs::path data = folder / "data";
    const fs::path store = data / "SaveStore.db";
    const fs::path transcript = folder / "transcript.txt";

    // The reference: a first play and a second one on its save, both to the ending.
    ASSERT_EQ(Play(play, data, transcript), 0) << "the first run fails";
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(Play(play, data, transcript), 0) << "a run on a save fails";
    const auto runTime = std::chrono::steady_clock::now() - started;
    const std::string afterSave = ReadAll(transcript);

    std::set<std::string> keys = {"GameScore", "Inventory", "CameraSaveKey", "TutorialProgress", "SaveDataKey",
                                  "ClearKey",  "AnswerKey", "BgmVolume",     "SeVolume",         "Reward",
                                  "Trophy",    "Review",    "OneDayBonus",   "LoastLoginDay",    "CurrentLocalizeType"};
    for (const auto& key : SavedKeys(afterSave)) keys.insert(key);

    const uint32_t seed = static_cast<uint32_t>(std::random_device()());
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
    std::uniform_int_distribution<long> delay(0, std::max<long>(1, static_cast<long>(window) * 5 / 4));

    const int kills = KillCount();
    int lost = 0;
    int failedStarts = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const auto before = Snapshot(store, keys);
        ASSERT_TRUE(before);
        {
            Child child(play, data, transcript);
            ASSERT_TRUE(child.Started());
            const long wait = delay(random);
            timespec pause{wait / 1000000, (wait % 1000000) * 1000};
            nanosleep(&pause, nullptr);
            child.Kill();
            child.Wait();
        }
        // What the killed run acknowledged (the lines that reached its transcript) is there, and
        // what it did not touch is as it was.
        const auto after = Snapshot(store, keys);
        ASSERT_TRUE(after) << "the store does not open after the kill";
        const auto acknowledged = SavedKeys(ReadAll(transcript));
        const std::set<std::string> touched(acknowledged.begin(), acknowledged.end());
        // (A save line also tells a delete; only where every run writes the same values is a
        // key that was there before known to stay.)
        for (const auto& key : touched) {
            if (play.sameEveryRun && !after->contains(key)) {
                ++lost;
                ADD_FAILURE() << key << " was saved before the kill and is gone";
            }
        }
        if (play.sameEveryRun) {
            for (const auto& [key, value] : *before) {
                if (!after->contains(key)) {
                    ++lost;
                    ADD_FAILURE() << key << " is gone after the kill";
                } else {
                    EXPECT_EQ(after->at(key), value) << key;
                }
            }
        }

        const int status = Play(play, data, transcript);
        if (status != 0) {
            ++failedStarts;
            ADD_FAILURE() << "the run after the kill fails (status " << status << ")";
        } else if (play.sameEveryRun) {
            EXPECT_EQ(ReadAll(transcript), afterSave) << "the run after the kill plays otherwise";
        }
        if (HasFailure()) break;
    }
    for (const auto& entry : fs::directory_iterator(data)) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
            << "a kill damaged the store: " << entry.path();
    }
    std::cout << "kills: " << kills << ", lost acknowledgements: " << lost << ", failed runs: " << failedStarts
              << "\n";
}

}  // namespace
