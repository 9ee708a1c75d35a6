/*
 * Turns script text into the list of steps that the runner plays. LoadScript reads a file and
 * hands its text to ParseScript, which trims a line, splits it into words, checks the verb with
 * its arguments and appends one step. Mistakes in the form of a step are thrown as ScriptError
 * here, before anything runs; probe names and their arguments are not checked until the step runs.
 * Blocks are resolved during the same pass, so a step's index in the list is also its jump
 * address.
 */
#include "Player/Script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace OrvantaGames::Brimwald::Player {

namespace {

// Stripping '\r' lets scripts with Windows line ends parse the same, since the file is read in
// binary mode.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The whole word must be consumed, so "12x" fails although it starts with a number. With integer
// set, "5.0" passes because its value is whole, and "2.5" does not.
double Number(const std::string& word, std::string_view origin, int32_t line, bool integer) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0.0 || (integer && value != static_cast<int64_t>(value))) {
        throw ScriptError(fmt::format("{}:{}: '{}' is not a {}", origin, line, word,
                                      integer ? "whole number of frames" : "non-negative number"));
    }
    return value;
}

}  // namespace

// A quote counts only at the start of a word: ab"c d" splits at the blank into two words that keep
// their quote marks. There is no escape for a quote inside quotes, and "" gives an empty word. The
// error carries no position; ParseScript adds it.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            const auto close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw ScriptError("unclosed quote");
            word.assign(line.substr(i + 1, close - i - 1));
            // Scanning resumes right after the closing quote, so text that touches it starts a new
            // word.
            i = close + 1;
        } else {
            const auto end = line.find_first_of(" \t", i);
            word.assign(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end == std::string_view::npos ? line.size() : end;
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Step> ParseScript(std::string_view text, std::string_view origin) {
    std::vector<Step> steps;
    // Used as a stack, so an 'end' closes the innermost open 'if'. Indices stay valid while the
    // steps vector grows, which pointers would not.
    std::vector<std::size_t> openIfs;  // indices of the 'if' steps whose 'end' is still to come
    int32_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const auto newline = text.find('\n', pos);
        const auto raw = text.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        // Going one past the size ends the loop after a last line without a newline. Text that
        // does end in a newline yields one more empty line, which is skipped.
        pos = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        ++lineNumber;
        const auto line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;

        std::vector<std::string> words;
        try {
            words = SplitWords(line);
        } catch (const ScriptError& e) {
            throw ScriptError(fmt::format("{}:{}: {}", origin, lineNumber, e.what()));
        }
        Step step;
        step.line = lineNumber;
        step.text = std::string(line);
        // Builds the error and leaves the throw to the caller, so the compiler sees where control
        // leaves.
        auto fail = [&](std::string_view why) {
            return ScriptError(fmt::format("{}:{}: {}: {}", origin, lineNumber, why, line));
        };
        // A trimmed line that is not empty has at least one word, so the first index exists.
        const std::string& verb = words[0];
        auto rest = [&](std::size_t from) { return std::vector<std::string>(words.begin() + from, words.end()); };

        if (verb == "wait") {
            if (words.size() < 3) throw fail("wait needs 'frames N', 'seconds S' or 'until PROBE'");
            if (words[1] == "frames" && words.size() == 3) {
                step.kind = Step::Kind::WaitFrames;
                step.number = Number(words[2], origin, lineNumber, true);
            } else if (words[1] == "seconds" && words.size() == 3) {
                step.kind = Step::Kind::WaitSeconds;
                step.number = Number(words[2], origin, lineNumber, false);
            } else if (words[1] == "until") {
                step.kind = Step::Kind::WaitUntil;
                step.words = rest(2);
                step.number = 30.0;
                // For "wait until active Dialog within 5" the words are active, Dialog, within, 5:
                // the limit becomes 5 and the last two are cut off, leaving the probe and its
                // argument. The emptiness check has to follow, because "wait until within 5"
                // leaves nothing.
                if (step.words.size() >= 2 && step.words[step.words.size() - 2] == "within") {
                    step.number = Number(step.words.back(), origin, lineNumber, false);
                    step.words.resize(step.words.size() - 2);
                }
                if (step.words.empty()) throw fail("wait until needs a probe");
            } else {
                throw fail("unknown wait");
            }
        } else if (verb == "tap") {
            if (words.size() < 2) throw fail("tap needs 'object NAME', 'ui NAME' or 'point X Y'");
            if (words[1] == "object" && words.size() == 3) {
                step.kind = Step::Kind::TapObject;
                step.words = rest(2);
            } else if (words[1] == "ui" && words.size() == 3) {
                step.kind = Step::Kind::TapUi;
                step.words = rest(2);
            } else if (words[1] == "point" && words.size() == 4) {
                step.kind = Step::Kind::TapPoint;
                // Parsed only to reject bad coordinates early. The step keeps the words as text
                // and the runner converts them when it taps.
                Number(words[2], origin, lineNumber, false);
                Number(words[3], origin, lineNumber, false);
                step.words = rest(2);
            } else {
                throw fail("unknown tap");
            }
        } else if (verb == "back" && words.size() == 1) {
            step.kind = Step::Kind::Back;
        } else if (verb == "png" && words.size() == 2) {
            // The name is later joined to the frames folder with ".png" added, so separators and a
            // leading dot are refused. The empty test must precede the look at the first
            // character.
            if (words[1].find_first_of("/\\") != std::string::npos || words[1].empty() || words[1][0] == '.') {
                throw fail("a frame name is a plain file name");
            }
            step.kind = Step::Kind::Png;
            step.words = rest(1);
        } else if (verb == "check" && words.size() >= 2) {
            step.kind = Step::Kind::Check;
            step.words = rest(1);
        } else if (verb == "if" && words.size() >= 2) {
            step.kind = Step::Kind::If;
            step.words = rest(1);
            // Taken before the step is appended, so this is the index the 'if' itself will get.
            openIfs.push_back(steps.size());
        } else if (verb == "end" && words.size() == 1) {
            if (openIfs.empty()) throw fail("an 'end' without its 'if'");
            step.kind = Step::Kind::End;
            // The 'end' has not been appended yet, so its index is steps.size() and the step after
            // it is one more. An 'if' at 2 whose 'end' lands at 5 gets skipTo 6, which may equal
            // the list's size when nothing follows.
            steps[openIfs.back()].skipTo = steps.size() + 1;
            openIfs.pop_back();
        } else {
            throw fail("unknown step");
        }
        steps.push_back(std::move(step));
    }
    if (!openIfs.empty()) {
        // With several blocks open, the one opened last is reported.
        const Step& open = steps[openIfs.back()];
        throw ScriptError(fmt::format("{}:{}: an 'if' without its 'end': {}", origin, open.line, open.text));
    }
    return steps;
}

std::vector<Step> LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file.string());
}

}  // namespace OrvantaGames::Brimwald::Player
