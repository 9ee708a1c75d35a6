#include "Engine/Serialization/Json.h"

namespace Engine::Json {

JsonValue Parse(std::string_view text) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& e) {
        throw FormatException(std::string("The JSON text does not parse: ") + e.what());
    }
}

}  // namespace Engine::Json
