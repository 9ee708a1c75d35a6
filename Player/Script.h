#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace OrvantaGames::Brimwald::Player {

// A script that the player plays headless. One step a line; blank lines and lines whose
// first non-blank character is '#' are skipped. Words are separated by blanks; a word in
// double quotes may hold blanks ("Start Button").
//
//   wait frames N                     N frames
//   wait seconds S                    as many frames as S seconds take at the fixed step
//   wait until PROBE ARGS... [within S]
//                                     frames until the probe holds; fails after S seconds
//                                     (30 by default)
//   tap object NAME                   a world object, through the main camera
//   tap ui NAME                       the centre of a UI element
//                                     (NAME may be the end of a path: "Footer/Panel/Left")
//   tap point X Y                     a screen point (pixels from the bottom-left corner)
//   back                              the back key
//   png NAME                          the frame as NAME.png in the frames folder
//   check PROBE ARGS...               fails unless the probe holds now
//   if PROBE ARGS...                  the steps up to the matching 'end' run only when the
//   end                               probe holds now (blocks nest); a script that plays on
//                                     from whatever a saved game holds
//
// Probes are looked up by name when the step runs (see Probes.h).
struct Step {
    enum class Kind { WaitFrames, WaitSeconds, WaitUntil, TapObject, TapUi, TapPoint, Back, Png, Check, If, End };
    Kind kind = Kind::WaitFrames;
    int32_t line = 0;                // 1-based line of the script
    std::string text;                // the line as written, trimmed
    std::vector<std::string> words;  // the arguments after the step's own words
    double number = 0.0;             // frames, seconds, or the 'within' limit
    std::size_t skipTo = 0;          // if: the index of the step after its 'end'
};

// A script that cannot be read or parsed; what() names the file and line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a script's text; origin names it in errors.
std::vector<Step> ParseScript(std::string_view text, std::string_view origin = "script");
std::vector<Step> LoadScript(const std::filesystem::path& file);

// Splits a line into words, honouring double quotes. Throws ScriptError on an open quote.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace OrvantaGames::Brimwald::Player
