#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Player/ScriptRunner.h"

namespace OrvantaGames::Brimwald::Player {

// What the command line asks for.
struct Command {
    enum class Kind { Run, Window, Help };
    Kind kind = Kind::Help;
    std::string script;
    std::string transcriptFile;  // empty: standard output
    RunOptions options;
};

extern const char* const Usage;

// Parses the arguments after the program name; none when they make no sense (the caller
// prints the usage and ends with a non-zero status).
std::optional<Command> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

}  // namespace OrvantaGames::Brimwald::Player
