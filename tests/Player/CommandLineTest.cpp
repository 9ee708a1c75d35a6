/*
 * Checks both outcomes of ParseCommandLine: a command with its fields filled in, or an empty
 * result with the reason in the error string. The arguments are passed without the program's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Player/CommandLine.h"

namespace {

using OrvantaGames::Brimwald::Player::Command;
using OrvantaGames::Brimwald::Player::ParseCommandLine;

TEST(CommandLine, RunTakesItsOptions) {
    std::string error;
    // The transcript and script files land on the command itself, the other values in its options,
    // with 30 and 7 turned into numbers.
    auto command = ParseCommandLine({"run", "--script", "play.txt", "--transcript", "t.log", "--frames", "out",
                                     "--every", "30", "--data", "save", "--scene", "ending", "--seed", "7"},
                                    error);
    ASSERT_TRUE(command) << error;
    EXPECT_EQ(command->kind, Command::Kind::Run);
    EXPECT_EQ(command->script, "play.txt");
    EXPECT_EQ(command->transcriptFile, "t.log");
    EXPECT_EQ(command->options.framesFolder, "out");
    EXPECT_EQ(command->options.everyFrames, 30);
    EXPECT_EQ(command->options.dataFolder, "save");
    EXPECT_EQ(command->options.firstScene, "ending");
    EXPECT_EQ(command->options.seed, 7u);

    // With no command word the kind is Window, which takes --data and --transcript too but, as the
    // table below shows, refuses --script.
    auto window = ParseCommandLine({}, error);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->kind, Command::Kind::Window);
    auto saved = ParseCommandLine({"--data", "save", "--transcript", "w.log"}, error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->kind, Command::Kind::Window);
    EXPECT_EQ(saved->options.dataFolder, "save");
    EXPECT_EQ(saved->transcriptFile, "w.log");
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
    // A negative count is refused just like a word. 'run stray' also lacks its script, yet the
    // stray word is what gets reported.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"fly"}, "unknown command 'fly'"},
        {{"run"}, "run needs --script FILE"},
        {{"run", "--script"}, "'--script' needs a value"},
        {{"run", "--script", "a", "--every", "x"}, "'--every' needs a number, not 'x'"},
        {{"run", "--script", "a", "--every", "-3"}, "'--every' needs a number, not '-3'"},
        {{"run", "--script", "a", "--speed", "2"}, "unknown option '--speed'"},
        {{"run", "stray"}, "'stray' is not an option"},
        {{"--script", "a"}, "'--script' is an option of run"},
        {{"--data"}, "'--data' needs a value"},
    };
    for (const auto& [args, message] : cases) {
        // A new string for each case, so a message can't be left over from the one before.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error));
        EXPECT_EQ(error, message);
    }
}

}  // namespace
