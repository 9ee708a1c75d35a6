// brimwald: plays the game. With no arguments in a window; `brimwald run --script FILE`
// plays a script headless and deterministically (see Player/Script.h).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Player/CommandLine.h"
#include "Player/Extensions.h"
#include "Player/Script.h"
#include "Player/ScriptRunner.h"
#include "Player/Window.h"

using namespace OrvantaGames::Brimwald::Player;

namespace {

int UsageError(const std::string& error) {
    // Status 2 stands for a command line, script or transcript path that could not be used; a run
    // or a window that fails gives 1 instead.
    std::cerr << "brimwald: " << error << "\n" << Usage;
    return 2;
}

void PrintSummary(const RunResult& result, std::size_t stepCount) {
    std::map<std::string, int> counts;
    for (const auto& line : result.transcript) {
        // The frame number may be padded on the left, so the search skips leading spaces before it
        // looks for the space after the number. For "   12 save KEY" the number starts at 3,
        // afterFrame is 5, the next space is at 10, and substr(6, 4) yields "save". A line that
        // ends with its category has no further space; the count is then huge and substr stops at
        // the end of the line.
        const auto afterFrame = line.find(' ', line.find_first_not_of(' '));
        const auto category = line.substr(afterFrame + 1, line.find(' ', afterFrame + 1) - afterFrame - 1);
        ++counts[category];
    }
    // The summary goes to standard error, since standard output may be carrying the transcript
    // itself.
    std::cerr << "brimwald: " << (result.succeeded ? "played" : "stopped in") << " a script of " << stepCount
              << " steps; transcript of " << result.transcript.size() << " lines:";
    for (const auto& [category, count] : counts) std::cerr << " " << category << " " << count;
    std::cerr << "\n";
}

// The save folder of a person's play: kept between launches.
std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset. With neither variable usable the folder is
    // relative, so it depends on the directory the game was started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "brimwald";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "brimwald";
    }
    return "brimwald-save";
}

int PlayInWindow(Command& command) {
    if (!WindowAvailable()) return UsageError("this build has no window; play a script with 'brimwald run --script FILE'");
    std::ofstream file;
    if (!command.transcriptFile.empty()) {
        file.open(command.transcriptFile, std::ios::binary | std::ios::trunc);
        if (!file) return UsageError("cannot write the transcript to " + command.transcriptFile);
        file << std::unitbuf;  // each line reaches the file as it is written, for whoever watches it
        command.options.transcript = &file;
    }
    // Only window play falls back to the kept folder; a script run uses the options just as they
    // were parsed.
    if (command.options.dataFolder.empty()) command.options.dataFolder = DefaultDataFolder();
    command.options.realClock = true;
    command.options.drawFrames = true;
    // The runner is declared after the file and so is destroyed before it: the stream pointer in
    // its options stays valid for its whole life.
    ScriptRunner runner(command.options);
    AddGameExtensions(runner);
    const int status = RunWindow(runner);
    file.flush();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto command = ParseCommandLine(args, error);
    if (!command) return UsageError(error);
    if (command->kind == Command::Kind::Help) {
        std::cout << Usage;
        return 0;
    }
    if (command->kind == Command::Kind::Window) return PlayInWindow(*command);

    std::vector<Step> steps;
    try {
        steps = LoadScript(command->script);
    } catch (const ScriptError& e) {
        // A script that cannot be loaded ends here, before the transcript file is opened and
        // truncated.
        return UsageError(e.what());
    }

    std::ofstream file;
    std::ostream* transcript = &std::cout;
    if (!command->transcriptFile.empty()) {
        file.open(command->transcriptFile, std::ios::binary | std::ios::trunc);
        if (!file) return UsageError("cannot write the transcript to " + command->transcriptFile);
        transcript = &file;
    }
    command->options.transcript = transcript;

    ScriptRunner runner(command->options);
    AddGameExtensions(runner);
    auto result = runner.Run(steps);
    // Flushed before the summary, so that the transcript is complete ahead of the messages that
    // follow on standard error.
    transcript->flush();
    PrintSummary(result, steps.size());
    if (!result.succeeded) {
        std::cerr << "brimwald: " << command->script << ":" << result.line << ": " << result.failure << "\n";
        return 1;
    }
    return 0;
}
