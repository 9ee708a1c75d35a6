#include "Engine/Serialization/Json.h"

namespace Engine::Json {

namespace {
// Refuses, before parsing, what the parser would not: a NUL byte (it would end the input there)
// and nesting deeper than MaxDepth (reading and copying such values would exhaust the stack).
void CheckShape(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') throw FormatException("The JSON text holds a NUL byte at offset " + std::to_string(i) + ".");
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > MaxDepth) {
                throw FormatException("The JSON text nests deeper than " + std::to_string(MaxDepth) +
                                      " levels at offset " + std::to_string(i) + ".");
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
}
}  // namespace

JsonValue Parse(std::string_view text) {
    CheckShape(text);
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& e) {
        throw FormatException(std::string("The JSON text does not parse: ") + e.what());
    }
}

}  // namespace Engine::Json
