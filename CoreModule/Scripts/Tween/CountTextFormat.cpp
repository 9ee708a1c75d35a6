/*
 * Turns a 32-bit integer into text under a format string. An empty format gives plain decimal; a
 * letter with up to two digits is a standard format; anything else is a custom pattern, which is
 * split at ';' into sections, one of which is chosen by the sign of the value and then filled in.
 * The sign is handled apart from the digits, so apart from hexadecimal the helpers work on an
 * unsigned magnitude. The value has no fraction, so decimals can only be zeros.
 */
#include "CoreModule/Scripts/Tween/CountTextFormat.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "Engine/Core/Exception.h"

namespace OrvantaGames::Core::Tween {

namespace {

// Walks from the last digit and puts a comma before every further group of three: "1234567"
// becomes "1,234,567", and empty text stays empty.
std::string Group(const std::string& digits) {
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return out;
}

std::string Magnitude(int32_t value) {
    // Widened to 64 bits before negating, because the magnitude of the lowest int32, 2147483648,
    // does not fit in an int32.
    auto magnitude = static_cast<uint32_t>(value < 0 ? -static_cast<int64_t>(value) : value);
    return std::to_string(magnitude);
}

std::string PadLeft(std::string digits, std::size_t width) {
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// "N" and "D3" pass; "D100" is too long and "abc" has a non-digit after its letter, so both are
// treated as custom patterns. The letter itself is not checked here: an unsupported one throws in
// Standard.
bool IsStandard(std::string_view format) {
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
    }
    return true;
}

// A negative precision means that none was given.
std::string Standard(int32_t value, char specifier, int precision) {
    const std::string sign = value < 0 ? "-" : "";
    switch (specifier) {
        case 'D':
        case 'd':
            // The sign is added after padding and does not count towards the width: -42 with "D5"
            // gives "-00042".
            return sign + PadLeft(Magnitude(value), precision < 0 ? 0 : static_cast<std::size_t>(precision));
        case 'G':
        case 'g':
            return sign + Magnitude(value);
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            // 1234 gives "1,234.00" with "N" and "1,234" with "N0".
            int decimals = precision < 0 ? 2 : precision;
            std::string digits = (specifier == 'N' || specifier == 'n') ? Group(Magnitude(value)) : Magnitude(value);
            if (decimals > 0) digits += "." + std::string(static_cast<std::size_t>(decimals), '0');
            return sign + digits;
        }
        case 'X':
        case 'x': {
            static const char* upper = "0123456789ABCDEF";
            static const char* lower = "0123456789abcdef";
            const char* table = specifier == 'X' ? upper : lower;
            // Hexadecimal shows the two's complement bits instead of a sign, so -1 with "X" gives
            // "FFFFFFFF".
            auto bits = static_cast<uint32_t>(value);
            std::string out;
            // The body runs at least once, so zero still yields "0".
            do {
                out.insert(out.begin(), table[bits & 0xF]);
                bits >>= 4;
            } while (bits != 0);
            return PadLeft(out, precision < 0 ? 0 : static_cast<std::size_t>(precision));
        }
        default:
            throw Engine::FormatException("Format specifier was invalid.");
    }
}

// Splits a custom pattern into its ';' sections, leaving quoted and escaped text alone.
std::vector<std::string> Sections(std::string_view format) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\' && i + 1 < format.size()) {
            // The backslash is kept because Custom reads the escape again; the escaped character
            // is then added below without being tested as a quote or separator.
            sections.back() += c;
            c = format[++i];
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

// One piece of a custom pattern. Zero and Hash are digit places and keep their text empty; Literal
// carries the text to print.
struct Token {
    enum Kind { Zero, Hash, Literal } kind;
    std::string text;
};

std::string Custom(uint32_t magnitude, const std::string& section, bool negativeSign) {
    std::vector<Token> integerPart;
    std::vector<Token> decimalPart;
    bool inDecimals = false;
    bool grouping = false;
    bool seenPlaceholder = false;
    bool pendingComma = false;
    auto target = [&]() -> std::vector<Token>& { return inDecimals ? decimalPart : integerPart; };
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '0' || c == '#') {
            // Grouping needs a comma with integer placeholders on both sides, as in "#,##0". Other
            // commas outside quotes and escapes print nothing.
            if (pendingComma && !inDecimals) grouping = true;
            pendingComma = false;
            seenPlaceholder = true;
            target().push_back({c == '0' ? Token::Zero : Token::Hash, {}});
        } else if (c == ',') {
            if (seenPlaceholder && !inDecimals) pendingComma = true;
        } else if (c == '.') {
            inDecimals = true;
        } else if (c == '\\' && i + 1 < section.size()) {
            target().push_back({Token::Literal, std::string(1, section[++i])});
        } else if (c == '\'' || c == '"') {
            std::size_t close = section.find(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            if (close == std::string::npos) close = section.size();
            target().push_back({Token::Literal, section.substr(i + 1, close - i - 1)});
            i = close;
        } else {
            target().push_back({Token::Literal, std::string(1, c)});
        }
    }

    std::size_t placeholders = 0;
    std::size_t minDigits = 0;
    for (const auto& t : integerPart) {
        if (t.kind == Token::Literal) continue;
        ++placeholders;
        // "#0#" gives 2: the '#' before the first '0' does not count, the one after it does.
        if (t.kind == Token::Zero && minDigits == 0) minDigits = 1;
        else if (minDigits > 0) ++minDigits;
    }
    // minDigits counts the placeholders from the first '0' to the end of the integer part.
    std::string digits = magnitude == 0 ? std::string() : std::to_string(magnitude);
    // Zero starts with no digits, so "#" prints nothing for it while "0" pads it to "0".
    digits = PadLeft(digits, minDigits);
    if (grouping) digits = Group(digits);

    std::string integerText;
    if (placeholders == 0) {
        // A section without integer placeholders prints only its literals here, and the value's
        // digits do not appear.
        for (const auto& t : integerPart) integerText += t.text;
    } else {
        // Digits fill the placeholders from the right; the leftmost takes what is left over.
        std::vector<std::string> filled(integerPart.size());
        std::size_t remaining = digits.size();
        std::size_t seen = 0;
        // With "00-00", 1234 gives "12-34": 4, 3 and 2 are placed from the right, then the
        // leftmost place takes "1". Under "#,##0" the leftmost place takes "1,234," of 1,234,567.
        for (std::size_t k = integerPart.size(); k-- > 0;) {
            if (integerPart[k].kind == Token::Literal) continue;
            ++seen;
            if (seen == placeholders) {
                filled[k] = digits.substr(0, remaining);
                remaining = 0;
            } else if (remaining > 0) {
                filled[k] = digits.substr(remaining - 1, 1);
                --remaining;
            }
        }
        for (std::size_t k = 0; k < integerPart.size(); ++k) {
            integerText += integerPart[k].kind == Token::Literal ? integerPart[k].text : filled[k];
        }
    }

    std::string decimalText;
    bool anyDecimal = false;
    for (const auto& t : decimalPart) {
        if (t.kind == Token::Zero) {
            decimalText += '0';
            anyDecimal = true;
        } else if (t.kind == Token::Literal) {
            decimalText += t.text;
        }
    }
    std::string out = integerText;
    // The point appears only if a '0' follows it: 5 gives "5.0" with "0.0#" but "5" with "0.##".
    if (anyDecimal) out += "." + decimalText;
    else out += decimalText;
    return negativeSign ? "-" + out : out;
}

}  // namespace

std::string FormatCount(int32_t value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    if (IsStandard(format)) {
        // -1 marks a missing precision, which differs from an explicit 0.
        int precision = format.size() > 1 ? std::atoi(std::string(format.substr(1)).c_str()) : -1;
        return Standard(value, format[0], precision);
    }
    auto sections = Sections(format);
    auto magnitude = static_cast<uint32_t>(value < 0 ? -static_cast<int64_t>(value) : value);
    // An empty zero section falls through to the first section.
    if (value == 0 && sections.size() >= 3 && !sections[2].empty()) return Custom(0, sections[2], false);
    // A negative section supplies its own sign, so -5 with "0;(0)" gives "(5)".
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) return Custom(magnitude, sections[1], false);
    // Without a usable negative section the minus is added in front: -5 gives "-005" with "000"
    // and "-5" with "0;;zero".
    return Custom(magnitude, sections[0], value < 0);
}

}  // namespace OrvantaGames::Core::Tween
