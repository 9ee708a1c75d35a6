/*
 * Feeds small script texts to ParseScript and checks the steps it returns or the ScriptError it
 * throws; no step is ever run. The tests cover the fields of a step, the jump targets of nested if
 * blocks, and the wording and line number of refusals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Player/Script.h"

namespace {

using OrvantaGames::Brimwald::Player::ParseScript;
using OrvantaGames::Brimwald::Player::ScriptError;
using OrvantaGames::Brimwald::Player::Step;

TEST(Script, ParsesEveryStepKindWithItsLineAndArguments) {
    const auto steps = ParseScript(
        "# a comment\n"
        "\n"
        "wait frames 3\n"
        "  wait seconds 0.5  \r\n"
        "wait until dialog 5 within 2\n"
        "wait until screen 1\n"
        "tap object \"Wood Box\"\n"
        "tap ui StartButton\n"
        "tap point 540 960.5\n"
        "back\n"
        "png title\n"
        "check save ClearKey 1\n");
    struct Expected {
        Step::Kind kind;
        int32_t line;
        std::vector<std::string> words;
        // Frames for WaitFrames, seconds for WaitSeconds and the time limit for WaitUntil; the
        // other kinds listed here leave it at 0. A WaitUntil without "within" gets 30.
        double number;
    };
    const std::vector<Expected> expected = {
        {Step::Kind::WaitFrames, 3, {}, 3},
        {Step::Kind::WaitSeconds, 4, {}, 0.5},
        {Step::Kind::WaitUntil, 5, {"dialog", "5"}, 2},
        {Step::Kind::WaitUntil, 6, {"screen", "1"}, 30},
        {Step::Kind::TapObject, 7, {"Wood Box"}, 0},
        {Step::Kind::TapUi, 8, {"StartButton"}, 0},
        {Step::Kind::TapPoint, 9, {"540", "960.5"}, 0},
        {Step::Kind::Back, 10, {}, 0},
        {Step::Kind::Png, 11, {"title"}, 0},
        {Step::Kind::Check, 12, {"save", "ClearKey", "1"}, 0},
    };
    // Fatal on a mismatch, because the loop below indexes expected with positions from steps.
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].text);
        EXPECT_EQ(steps[i].kind, expected[i].kind);
        EXPECT_EQ(steps[i].line, expected[i].line);
        EXPECT_EQ(steps[i].words, expected[i].words);
        EXPECT_DOUBLE_EQ(steps[i].number, expected[i].number);
    }
    // The stored text loses its indentation, the trailing spaces and the carriage return.
    EXPECT_EQ(steps[1].text, "wait seconds 0.5");
}

TEST(Script, AnIfBlockSkipsToTheStepAfterItsMatchingEnd) {
    const auto steps = ParseScript(
        "if active A\n"        // 0
        "  wait frames 1\n"    // 1
        "  if active B\n"      // 2
        "    back\n"           // 3
        "  end\n"              // 4
        "  back\n"             // 5
        "end\n"                // 6
        "wait frames 2\n");    // 7
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].kind, Step::Kind::If);
    EXPECT_EQ(steps[0].words, (std::vector<std::string>{"active", "A"}));
    // skipTo is an index into steps, one past the matching end: the outer if at 0 closes at 6 and
    // gives 7, the inner one at 2 closes at 4 and gives 5.
    EXPECT_EQ(steps[0].skipTo, 7u);
    EXPECT_EQ(steps[2].skipTo, 5u);
    EXPECT_EQ(steps[4].kind, Step::Kind::End);
    EXPECT_EQ(steps[6].kind, Step::Kind::End);
}

TEST(Script, RefusesMalformedLinesNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump 3", "t:1: unknown step"},
        {"wait frames 2.5", "t:1: '2.5' is not a whole number of frames"},
        {"wait seconds -1", "t:1: '-1' is not a non-negative number"},
        {"wait until", "t:1: wait needs"},
        {"wait until within 3", "t:1: wait until needs a probe"},
        {"\ntap object \"Box", "t:2: unclosed quote"},
        {"tap point 1", "t:1: unknown tap"},
        {"png ../x", "t:1: a frame name is a plain file name"},
        {"png a/b", "t:1: a frame name is a plain file name"},
        {"back now", "t:1: unknown step"},
        {"check", "t:1: unknown step"},
        {"if", "t:1: unknown step"},
        {"end now", "t:1: unknown step"},
        {"wait frames 1\nend", "t:2: an 'end' without its 'if'"},
        {"if active A\nif active B\nend\n", "t:1: an 'if' without its 'end'"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseScript(text, "t");
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            // rfind with position 0 matches only at the start, so a case may give just the
            // beginning of a message.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
