#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/Serialization/FieldTable.h"

namespace Engine::Json {

// Arrays and objects nested deeper than this are refused.
inline constexpr std::size_t MaxDepth = 256;

// Parses JSON text. Text that does not parse fails with FormatException; so does text that
// holds a NUL byte anywhere or nests deeper than MaxDepth.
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

namespace detail {
class StrictReadContext final : public FieldReadContext {
public:
    bool RejectsUnknownMembers() const override { return true; }
};
}  // namespace detail

// As FromJsonOverwrite, except that a member naming no field, at any depth, fails too.
template <class T>
void FromJsonStrict(std::string_view text, T& target) {
    FieldCodec<T>::Read(target, Parse(text), detail::StrictReadContext());
}

// A new T (default-constructed, then read from text as FromJsonOverwrite does).
template <class T>
T FromJson(std::string_view text) {
    T value{};
    FromJsonOverwrite(text, value);
    return value;
}

}  // namespace Engine::Json
