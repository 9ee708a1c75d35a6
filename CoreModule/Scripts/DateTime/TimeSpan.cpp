/*
 * Writes a time span as text by walking a custom format from left to right. The span is first
 * split into days, hours, minutes, seconds and a fraction; each run of one letter then prints one
 * of these parts, with the run length setting its width. Every branch either moves the index past
 * what it read or throws.
 */
#include "CoreModule/Scripts/DateTime/TimeSpan.h"

#include <fmt/format.h>

#include "Engine/Core/Exception.h"

namespace OrvantaGames::Core::TimeSpans {

namespace {

// Counts the equal characters from at onward; at must be inside the format, and the result is at
// least 1.
std::size_t RunLength(std::string_view format, std::size_t at) {
    std::size_t n = 1;
    while (at + n < format.size() && format[at + n] == format[at]) ++n;
    return n;
}

[[noreturn]] void Invalid() { throw Engine::FormatException("Input string was not in a correct format."); }

}  // namespace

std::string Format(TimeSpan span, std::string_view format) {
    const int64_t ticks = span.count() < 0 ? -span.count() : span.count();
    const int64_t ticksPerSecond = 10'000'000;
    const int64_t days = ticks / (ticksPerSecond * 86400);
    // Whole days are taken out, so a format without d loses them: 26 hours prints as 02 with hh.
    const int64_t hours = ticks / (ticksPerSecond * 3600) % 24;
    const int64_t minutes = ticks / (ticksPerSecond * 60) % 60;
    const int64_t seconds = ticks / ticksPerSecond % 60;
    const int64_t fraction = ticks % ticksPerSecond;  // seven digits

    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        switch (c) {
            case 'd': {
                std::size_t n = RunLength(format, i);
                if (n > 8) Invalid();
                // The run length is a minimum width: 5 days give 05 with dd, and 123 days give 123
                // even with d.
                out += fmt::format("{:0{}}", days, n);
                i += n;
                break;
            }
            case 'h':
            case 'm':
            case 's': {
                std::size_t n = RunLength(format, i);
                if (n > 2) Invalid();
                int64_t value = c == 'h' ? hours : c == 'm' ? minutes : seconds;
                out += fmt::format("{:0{}}", value, n);
                i += n;
                break;
            }
            case 'f':
            case 'F': {
                std::size_t n = RunLength(format, i);
                if (n > 7) Invalid();
                // Padding to seven digits keeps the leading zeros, and the cut does not round:
                // 50,000 ticks are 0050000, so fff gives 005.
                std::string digits = fmt::format("{:07}", fraction).substr(0, n);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                i += n;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) Invalid();
                out += format[i + 1];
                i += 2;
                break;
            case '\'':
            case '"': {
                // Looks for the same kind of quote, so the other kind may stand inside the text.
                std::size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) Invalid();
                out.append(format.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            default:
                // Separators land here too, so a colon or a dot must be escaped or quoted.
                Invalid();
        }
    }
    return out;
}

}  // namespace OrvantaGames::Core::TimeSpans
