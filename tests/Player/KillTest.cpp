#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Storage/KeyValueStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The sample's play-through, killed; then the script that plays on from whatever the save
// holds to the ending.
constexpr const char* PlayThroughScript = "Assets/Scripts/playthrough.play";
constexpr const char* ResumeScript = "Assets/Scripts/resume.play";
constexpr const char* FirstScene = "game";

// The camera cuts of the sample's world, by the names the transcript gives them.
const std::map<std::string, int64_t> CutNumbers = {
    {"DungeonStart", 1}, {"WoodBoxFirstUp", 16}, {"TreasureUp", 27}, {"Well", 31}, {"WellUp", 32}};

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

// A transcript's lines as (category, the rest), without the frame numbers.
std::vector<std::pair<std::string, std::string>> Events(const std::string& transcript) {
    std::vector<std::pair<std::string, std::string>> events;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string frame, category, rest;
        words >> frame >> category;
        std::getline(words >> std::ws, rest);
        if (!category.empty()) events.emplace_back(category, rest);
    }
    return events;
}

// What a run's transcript says the game acknowledged: a fact line ("solved X", "gained X",
// "cut X", ...) comes after the save that keeps it, so each is on disk.
struct Acknowledged {
    explicit Acknowledged(const std::string& transcript) {
        bool cutSavedSince = false;
        bool clearOpen = false;
        int tutorialSaves = 0;
        for (const auto& [category, rest] : Events(transcript)) {
            if (category == "solved") solved.insert(rest);
            if (category == "gained") gained.insert(rest);
            if (category == "used") used.insert(rest);
            if (category == "cut" && CutNumbers.contains(rest)) {
                cut = rest;
                cutSavedSince = false;
            }
            if (category == "dialog" && rest == "open Clear") clearOpen = true;
            if (category == "save") {
                if (rest == "CameraSaveKey") cutSavedSince = true;
                // The new game writes the first; closing the tutorial the second.
                if (rest == "TutorialProgress") tutorialDone = ++tutorialSaves >= 2;
                if (rest == "BgmVolume" || rest == "SeVolume") volumes.insert(rest);
                if (rest == "ClearKey" && clearOpen) cleared = true;
            }
        }
        // A cut saved after the last cut line may be a newer one whose line did not make it.
        if (cutSavedSince) cut.reset();
    }
    bool Progress() const { return !solved.empty() || !gained.empty() || cut || tutorialDone; }

    std::set<std::string> solved, gained, used, volumes;
    std::optional<std::string> cut;
    bool tutorialDone = false;
    bool cleared = false;
};

// A child brimwald playing a script on a data folder, its output thrown away.
class Child {
public:
    Child(const char* script, const fs::path& data, const fs::path& transcript) {
        const std::vector<std::string> args = {BRIMWALD_PROGRAM, "run",  "--script",    script,
                                               "--scene",        FirstScene, "--data", data.string(),
                                               "--transcript",   transcript.string()};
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

int Play(const char* script, const fs::path& data, const fs::path& transcript) {
    Child child(script, data, transcript);
    if (!child.Started()) return -1;
    return child.Wait();
}

// The values a store holds, read as the game reads them; problems found go to the list.
struct StoreState {
    bool opened = false;
    std::map<std::string, std::string> values;
    std::set<std::string> keys;
};

StoreState ReadStore(const fs::path& file, std::vector<std::string>& problems) {
    StoreState state;
    Engine::KeyValueStore store;
    try {
        store.Open(file);
    } catch (const Engine::IOException& e) {
        problems.push_back(std::string("the store does not open: ") + e.what());
        return state;
    }
    state.opened = true;
    for (const char* key : {"GameScore", "Inventory", "CameraSaveKey", "TutorialProgress", "SaveDataKey", "ClearKey",
                            "AnswerKey", "BgmVolume", "SeVolume", "Reward", "Trophy", "Review", "OneDayBonus",
                            "LoastLoginDay", "CurrentLocalizeType"}) {
        for (const std::string& name : {std::string(key), std::string(key) + "_unreadable"}) {
            try {
                const auto type = store.TypeOf(name);
                if (!type) continue;
                state.keys.insert(name);
                switch (*type) {
                    case Engine::ValueType::Int: state.values[name] = std::to_string(store.GetInt(name)); break;
                    case Engine::ValueType::Long: state.values[name] = std::to_string(store.GetLong(name)); break;
                    case Engine::ValueType::Float: state.values[name] = std::to_string(store.GetFloat(name)); break;
                    case Engine::ValueType::String: state.values[name] = store.GetString(name); break;
                }
            } catch (const Engine::FormatException& damaged) {
                problems.push_back(std::string("a value the store wrote reads as damaged: ") + damaged.what());
            }
        }
    }
    return state;
}

// The cut a saved camera record names, as its number; none when absent or unreadable.
std::optional<int64_t> SavedCut(const StoreState& state) {
    const auto it = state.values.find("CameraSaveKey");
    if (it == state.values.end()) return std::nullopt;
    try {
        return Engine::Json::Parse(it->second).value("cameraCutType", int64_t{-1});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct Tally {
    std::mutex mutex;
    int kills = 0;
    int lost = 0;         // acknowledged saves missing after a kill
    int failedStarts = 0; // runs after a kill that did not play to the ending
    std::vector<std::string> failures;

    void Fail(int kill, uint32_t seed, const std::string& what) {
        failures.push_back("kill " + std::to_string(kill) + " (seed " + std::to_string(seed) + "): " + what);
    }
};

// One kill: a play-through on a new save killed after `wait` microseconds, the store checked
// against what its transcript acknowledged, then the game played on from the save to the
// ending without repeating what was acknowledged.
void KillOnce(int kill, uint32_t seed, long wait, const fs::path& folder, const std::string& reference,
              Tally& tally) {
    const fs::path data = folder / "data";
    const fs::path killed = folder / "killed.txt";
    const fs::path resumed = folder / "resumed.txt";
    std::error_code ignored;
    // A child killed before it opens its transcript must not leave the last kill's in view.
    fs::remove_all(data, ignored);
    fs::remove(killed, ignored);
    fs::remove(resumed, ignored);
    {
        Child child(PlayThroughScript, data, killed);
        if (!child.Started()) {
            std::lock_guard lock(tally.mutex);
            tally.Fail(kill, seed, "the play-through does not start");
            return;
        }
        timespec pause{wait / 1000000, (wait % 1000000) * 1000};
        nanosleep(&pause, nullptr);
        child.Kill();
        child.Wait();
    }

    std::vector<std::string> problems;
    int lost = 0;
    const std::string killedText = ReadAll(killed);
    const Acknowledged acknowledged(killedText);
    // The run is the same every time, so the killed transcript is the start of the reference
    // one; the cut after it may already be saved (its save line had not reached the
    // transcript), and the store may hold it instead.
    std::set<std::string> cuts;
    if (acknowledged.cut) cuts.insert(*acknowledged.cut);
    {
        const auto all = Events(reference);
        for (std::size_t i = Events(killedText).size(); i < all.size(); ++i) {
            if (all[i].first == "cut" && CutNumbers.contains(all[i].second)) {
                if (acknowledged.cut) cuts.insert(all[i].second);
                break;
            }
        }
    }
    const StoreState afterKill = fs::exists(data / "SaveStore.db") ? ReadStore(data / "SaveStore.db", problems)
                                                                   : StoreState{};
    auto has = [&](const std::string& key, const std::string& value) {
        const auto it = afterKill.values.find(key);
        return it != afterKill.values.end() && it->second == value;
    };
    for (const auto& key : afterKill.keys) {
        if (key.ends_with("_unreadable")) problems.push_back("a kill left a value unreadable: " + key);
    }
    if (acknowledged.Progress() && !has("SaveDataKey", "1")) {
        ++lost;
        problems.push_back("the game acknowledged progress, but the store holds no saved game");
    }
    if (acknowledged.cut) {
        const auto saved = SavedCut(afterKill);
        const bool known = saved && std::any_of(cuts.begin(), cuts.end(), [&](const std::string& cut) {
            return CutNumbers.at(cut) == *saved;
        });
        if (!known) {
            ++lost;
            problems.push_back("the cut " + *acknowledged.cut + " was saved, the store holds " +
                               (saved ? std::to_string(*saved) : std::string("none")));
        }
    }
    if (acknowledged.tutorialDone && !has("TutorialProgress", "1")) {
        ++lost;
        problems.push_back("the tutorial's progress was saved and is gone");
    }
    for (const auto& key : acknowledged.volumes) {
        if (!afterKill.keys.contains(key)) {
            ++lost;
            problems.push_back(key + " was saved and is gone");
        }
    }
    if (acknowledged.cleared && !has("ClearKey", "1")) {
        ++lost;
        problems.push_back("ClearKey was saved as 1 and is not");
    }

    const int status = Play(ResumeScript, data, resumed);
    const bool playedOn = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!playedOn) {
        problems.push_back("the run after the kill does not play to the ending (status " + std::to_string(status) +
                           ")");
    } else {
        // What the killed run acknowledged, the game has: it is not solved, gained or used
        // again, the game comes back on the saved cut, and the tutorial does not open again.
        const auto events = Events(ReadAll(resumed));
        std::optional<std::string> firstCut;
        for (const auto& [category, rest] : events) {
            const bool repeated = (category == "solved" && acknowledged.solved.contains(rest)) ||
                                  (category == "gained" && acknowledged.gained.contains(rest)) ||
                                  (category == "used" && acknowledged.used.contains(rest));
            if (repeated) {
                ++lost;
                problems.push_back("'" + category + " " + rest + "' acknowledged before the kill happens again");
            }
            if (category == "dialog" && rest == "open Tutorial" && acknowledged.tutorialDone) {
                ++lost;
                problems.push_back("the tutorial opens again after it was closed and saved");
            }
            if (category == "cut" && !firstCut && CutNumbers.contains(rest)) firstCut = rest;
        }
        if (acknowledged.cut && (!firstCut || !cuts.contains(*firstCut))) {
            ++lost;
            problems.push_back("the game comes back on " + firstCut.value_or("no cut") + ", not on the saved " +
                               *acknowledged.cut);
        }
        std::vector<std::string> ignoredProblems;
        const StoreState end = ReadStore(data / "SaveStore.db", ignoredProblems);
        if (end.values.count("ClearKey") == 0 || end.values.at("ClearKey") != "1") {
            problems.push_back("the game played on is not cleared");
        }
    }
    for (const auto& entry : fs::directory_iterator(data, ignored)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            problems.push_back("a kill damaged the store: " + entry.path().string());
        }
    }

    std::lock_guard lock(tally.mutex);
    ++tally.kills;
    tally.lost += lost;
    if (!playedOn) ++tally.failedStarts;
    for (const auto& problem : problems) tally.Fail(kill, seed, problem);
    if (!problems.empty()) {
        // Kept for a look: the killed and the resumed transcripts.
        const fs::path keep = fs::temp_directory_path() / ("brimwald-kill-failed-" + std::to_string(kill));
        fs::remove_all(keep, ignored);
        fs::create_directories(keep, ignored);
        fs::copy_file(killed, keep / "killed.txt", ignored);
        fs::copy_file(resumed, keep / "resumed.txt", ignored);
    }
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

// The sample's play-through killed at a random moment, again and again: every save its
// transcript acknowledged is in the store afterwards, the store opens without setting
// anything aside, and a new run plays on from the save to the ending.
TEST_F(KillTest, APlayKilledAtARandomMomentLosesNothingItSavedAndTheGamePlaysOnToTheEnding) {
    ASSERT_TRUE(fs::exists(PlayThroughScript)) << PlayThroughScript;
    ASSERT_TRUE(fs::exists(ResumeScript)) << ResumeScript;

    // The reference: the whole play-through, timed, then the script that plays on, on its
    // finished save.
    const fs::path reference = folder / "reference";
    const fs::path referenceTranscript = folder / "reference.txt";
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(Play(PlayThroughScript, reference, referenceTranscript), 0) << "the play-through fails";
    const std::string referenceText = ReadAll(referenceTranscript);
    const auto runTime = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(Play(ResumeScript, reference, folder / "reference-resumed.txt"), 0)
        << "playing on from a finished game fails:\n"
        << ReadAll(folder / "reference-resumed.txt");

    const uint32_t seed = static_cast<uint32_t>(std::random_device()());
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
    const int kills = KillCount();
    // Kills run side by side, each on a save folder of its own.
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
    Tally tally;
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            const fs::path own = folder / ("worker-" + std::to_string(w));
            fs::create_directories(own);
            for (int kill = next++; kill < kills; kill = next++) {
                // Each kill's moment from the seed and its number, so a failing one can be told.
                std::mt19937 random(seed + static_cast<uint32_t>(kill));
                std::uniform_int_distribution<long> delay(0, std::max<long>(1, static_cast<long>(window)));
                KillOnce(kill, seed, delay(random), own, referenceText, tally);
                std::lock_guard lock(tally.mutex);
                if (tally.failures.size() > 20) break;
            }
        });
    }
    for (auto& thread : threads) thread.join();

    for (const auto& failure : tally.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(tally.kills, kills);
    std::cout << "kills: " << tally.kills << " (seed " << seed << "), lost acknowledgements: " << tally.lost
              << ", runs after a kill that failed: " << tally.failedStarts << "\n";
}

}  // namespace
