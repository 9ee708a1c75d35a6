#pragma once

#include <string>
#include <string_view>

#include "Engine/Serialization/FieldTable.h"

namespace Engine::Json {

// Parses JSON text. Text that does not parse fails with FormatException.
JsonValue Parse(std::string_view text);

// The compact JSON text of a value of any field type; a plain record (a struct that
// describes its fields, FieldTable.h) is an object of its fields by name, in declaration
// order. Integers are exact to 64 bits; floats are written with the fewest digits that read
// back the same value. References are written as {"asset": "PATH"} for loaded assets and
// as null otherwise.
template <class T>
std::string ToJson(const T& value) {
    return FieldCodec<T>::Write(value, FieldWriteContext()).dump();
}

// Reads text over target: members name fields, fields without a member keep their value,
// unknown members are ignored. Text that does not parse, or a member of the wrong JSON type,
// fails with FormatException (target may then be partly read).
template <class T>
void FromJsonOverwrite(std::string_view text, T& target) {
    FieldCodec<T>::Read(target, Parse(text), FieldReadContext());
}

// A new T (default-constructed, then read from text as FromJsonOverwrite does).
template <class T>
T FromJson(std::string_view text) {
    T value{};
    FromJsonOverwrite(text, value);
    return value;
}

}  // namespace Engine::Json
