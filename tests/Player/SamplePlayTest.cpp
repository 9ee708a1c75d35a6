#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Serialization/Json.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Player/Extensions.h"
#include "Player/Script.h"
#include "Player/ScriptRunner.h"

namespace {

namespace fs = std::filesystem;
using namespace OrvantaGames::Brimwald::Player;

const fs::path Scripts = ORVANTA_SOURCE_DIR "/Assets/Scripts";
const fs::path ExpectedTranscript = ORVANTA_SOURCE_DIR "/tests/Player/Expected/playthrough.transcript";

RunResult Play(const std::vector<Step>& steps, const fs::path& dataFolder) {
    RunOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
    options.dataFolder = dataFolder;
    ScriptRunner runner(options);
    AddGameExtensions(runner);
    return runner.Run(steps);
}

std::string Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where two texts part, as "line N: expected ... / played ...".
std::string FirstDifference(const std::string& expected, const std::string& played) {
    std::istringstream a(expected), b(played);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return "no difference";
        if (!moreA || !moreB || x != y) {
            return "line " + std::to_string(line) + ":\n  expected: " + (moreA ? x : "(end)") +
                   "\n  played:   " + (moreB ? y : "(end)");
        }
    }
}

bool Has(const std::vector<std::string>& lines, const std::string& tail) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    });
}

// A save folder of its own, removed at the end.
class SaveFolder {
public:
    explicit SaveFolder(const std::string& name)
        : _path(fs::temp_directory_path() / ("sample-play-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(_path);
    }
    ~SaveFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// The saved score of a key and the saved count of each item, read from a finished run's store.
struct SavedGame {
    explicit SavedGame(const fs::path& folder) {
        Engine::KeyValueStore store(folder / "SaveStore.db");
        clearKey = store.GetInt("ClearKey", -1);
        for (const auto& entry : Engine::Json::Parse(store.GetString("GameScore", "{}")).value(
                 "gameScoreSaveInfoList", Engine::JsonValue::array())) {
            scores[entry.value("saveKey", 0)] = entry.value("saveValue", int64_t{0});
        }
        for (const auto& entry : Engine::Json::Parse(store.GetString("Inventory", "{}")).value(
                 "inventorySaveInfoList", Engine::JsonValue::array())) {
            items[entry.value("targetKey", -1)] = entry.value("targetCount", 0);
        }
    }
    int32_t clearKey = -1;
    std::map<int32_t, int64_t> scores;
    std::map<int32_t, int32_t> items;
};

constexpr int32_t SolvedMysteryKey = 100001;
constexpr int64_t FiveMysteries = 1 | 2 | 4 | 8 | 16;
const std::map<int32_t, int32_t> PlayedItems = {{17, 0}, {4, 0}, {1, 0}, {0, 0}, {2, 1}};  // only the chain bucket left

// The expected run of the sample from the title to the ending gives the checked-in
// transcript, byte for byte, and leaves the five puzzles solved, the game cleared and only
// the chain bucket in the bag. To take a changed run as the new expectation:
//   build/brimwald run --script Assets/Scripts/playthrough.play --transcript tests/Player/Expected/playthrough.transcript
TEST(SamplePlay, ThePlayThroughGivesTheExpectedTranscriptAndSave) {
    SaveFolder data("through");
    const auto result = Play(LoadScript(Scripts / "playthrough.play"), data.Path());
    ASSERT_TRUE(result.succeeded) << "line " << result.line << ": " << result.failure << "\n" << Text(result.transcript);
    const std::string expected = ReadText(ExpectedTranscript);
    const std::string played = Text(result.transcript);
    EXPECT_TRUE(expected == played) << FirstDifference(expected, played);

    const SavedGame saved(data.Path());
    EXPECT_EQ(saved.clearKey, 1);
    EXPECT_EQ(saved.scores.count(SolvedMysteryKey) ? saved.scores.at(SolvedMysteryKey) : -1, FiveMysteries);
    EXPECT_EQ(saved.items, PlayedItems);
}

// A run stopped once the sickle is taken, then a second run on the same save folder: the
// game continues on the well's top with the sickle and the first two puzzles (the script
// checks them), and plays to the ending.
TEST(SamplePlay, AStoppedGameContinuesFromItsSaveToTheEnding) {
    SaveFolder data("continue");
    const auto all = LoadScript(Scripts / "playthrough.play");
    const auto text = ReadText(Scripts / "playthrough.play");
    int32_t stopLine = 1;
    {
        std::istringstream lines(text);
        std::string line;
        for (int32_t n = 1; std::getline(lines, line); ++n) {
            if (line.rfind("# -- the sickle is taken", 0) == 0) stopLine = n;
        }
    }
    ASSERT_GT(stopLine, 1) << "the play-through marks where the sickle is taken";
    std::vector<Step> untilSickle;
    for (const auto& step : all) {
        if (step.line < stopLine) untilSickle.push_back(step);
    }
    const auto first = Play(untilSickle, data.Path());
    ASSERT_TRUE(first.succeeded) << "line " << first.line << ": " << first.failure;
    ASSERT_TRUE(Has(first.transcript, "gained Sickle"));

    const auto second = Play(LoadScript(Scripts / "continue.play"), data.Path());
    ASSERT_TRUE(second.succeeded) << "line " << second.line << ": " << second.failure << "\n" << Text(second.transcript);
    EXPECT_FALSE(Has(second.transcript, "gained Sickle"));
    EXPECT_FALSE(Has(second.transcript, "dialog open Tutorial"));
    EXPECT_TRUE(Has(second.transcript, "solved MakeChainBucket"));
    const SavedGame saved(data.Path());
    EXPECT_EQ(saved.clearKey, 1);
    EXPECT_EQ(saved.scores.count(SolvedMysteryKey) ? saved.scores.at(SolvedMysteryKey) : -1, FiveMysteries);
    EXPECT_EQ(saved.items, PlayedItems);
}

// The back key on the bare game screen quits the application: the run ends there.
TEST(SamplePlay, TheBackKeyOnTheBareGameScreenQuits) {
    SaveFolder data("quit");
    std::vector<Step> steps;
    for (const auto& step : LoadScript(Scripts / "playthrough.play")) {
        steps.push_back(step);
        if (step.text == "png start") break;
    }
    ASSERT_EQ(steps.back().text, "png start");
    for (auto& step : ParseScript("check dialog none\nback\n", "quit")) steps.push_back(step);
    const auto result = Play(steps, data.Path());
    ASSERT_TRUE(result.succeeded) << "line " << result.line << ": " << result.failure;
    ASSERT_FALSE(result.transcript.empty());
    const std::string& last = result.transcript.back();
    EXPECT_EQ(last.substr(last.size() - std::string("application quit").size()), "application quit");
}

}  // namespace
