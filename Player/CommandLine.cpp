/*
 * Turns the argument list into a Command in one pass: the first word picks the mode, and the rest
 * is read as pairs of flag and value. Any failure fills the error text and returns no command, so
 * the error has meaning only then.
 */
#include "Player/CommandLine.h"

#include <charconv>

namespace OrvantaGames::Brimwald::Player {

const char* const Usage =
    "usage: brimwald [--data DIR] [--transcript FILE] [--content DIR] [--scene NAME]\n"
    "                                              play the game in a window\n"
    "       brimwald run --script FILE [options]   play a script headless\n"
    "options of run:\n"
    "  --transcript FILE   write the transcript there (default: standard output)\n"
    "  --frames DIR        write the pictures of png steps there\n"
    "  --every N           with --frames, also a picture every N frames\n"
    "  --data DIR          the save folder (a second run continues the saved game;\n"
    "                      the window's default: $XDG_DATA_HOME/brimwald or ~/.local/share/brimwald)\n"
    "  --content DIR       the content folder (default: Assets)\n"
    "  --scene NAME        start with this scene instead of the project's first\n"
    "  --seed N            the random generator's seed (default 0)\n";

std::optional<Command> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Command command;
    // A fresh Command already has the kind Help. This test comes first because --help would
    // otherwise pass the prefix test below and open the window mode.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) return command;
    std::size_t first = 1;
    // rfind with position 0 tests for a prefix. Without a command word the flags begin at index 0;
    // after "run" they begin at 1.
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        command.kind = Command::Kind::Window;
        first = 0;
    } else if (args[0] == "run") {
        command.kind = Command::Kind::Run;
    } else {
        error = "unknown command '" + args[0] + "'";
        return std::nullopt;
    }
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Each flag takes a value, so a last word standing alone is an error: "run --seed" needs a
        // value, "run foo" is not an option.
        if (i + 1 >= args.size()) {
            error = "'" + flag + "' " + (flag.rfind("--", 0) == 0 ? "needs a value" : "is not an option");
            return std::nullopt;
        }
        const std::string& value = args[++i];
        // The whole text must be consumed: "12" passes, while "12x", an empty value and a number
        // too large for the target are refused.
        auto number = [&](auto& out) {
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
            if (ec != std::errc() || ptr != value.data() + value.size()) {
                error = "'" + flag + "' needs a number, not '" + value + "'";
                return false;
            }
            return true;
        };
        // Checked before anything is stored, so the window mode refuses these four, while the
        // transcript, data, content and scene flags serve both modes.
        const bool runOnly = flag == "--script" || flag == "--frames" || flag == "--every" || flag == "--seed";
        if (runOnly && command.kind == Command::Kind::Window) {
            error = "'" + flag + "' is an option of run";
            return std::nullopt;
        }
        if (flag == "--script") command.script = value;
        else if (flag == "--transcript") command.transcriptFile = value;
        else if (flag == "--frames") command.options.framesFolder = value;
        else if (flag == "--data") command.options.dataFolder = value;
        else if (flag == "--content") command.options.contentFolder = value;
        else if (flag == "--scene") command.options.firstScene = value;
        else if (flag == "--every") {
            if (!number(command.options.everyFrames)) return std::nullopt;
            // A signed target lets from_chars accept "-5", so negatives are refused here; 0
            // passes.
            if (command.options.everyFrames < 0) {
                error = "'--every' needs a number, not '" + value + "'";
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            if (!number(command.options.seed)) return std::nullopt;
        } else {
            error = "unknown option '" + flag + "'";
            return std::nullopt;
        }
    }
    // Only known after all pairs are read, since the flags may come in any order; an empty script
    // name counts as absent.
    if (command.kind == Command::Kind::Run && command.script.empty()) {
        error = "run needs --script FILE";
        return std::nullopt;
    }
    return command;
}

}  // namespace OrvantaGames::Brimwald::Player
