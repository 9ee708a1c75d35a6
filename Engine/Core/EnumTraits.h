/*
 * Gives enumerations a runtime list of values and names, and builds conversion to and from text on
 * it. ENGINE_ENUM_TRAITS writes the member list once as values and once as text, so index i means
 * the same member in both lists; the lookups below scan them linearly and rely on that pairing.
 * ENGINE_ENUM_FLAGS is independent of the traits and adds bitwise operators, with HasFlag true
 * only when all bits of the flag are set.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// The values and names of an enumeration, declared once beside it with
// ENGINE_ENUM_TRAITS(Type, MemberA, MemberB, ...). Values() and Names() keep the
// declaration order given there.
template <class E>
struct EnumTraits;  // specialised by ENGINE_ENUM_TRAITS

// The primary template is only declared, so a type without traits fails this test instead of
// breaking inside a function body. Only Values() is checked; a specialisation written by hand must
// supply Names() too.
template <class E>
concept HasEnumTraits = requires { EnumTraits<E>::Values(); };

namespace detail {
// Splits "A, B, C" into its names.
std::vector<std::string_view> SplitEnumNames(std::string_view text);
}  // namespace detail

// The member's name, or its number when the value has no member.
template <HasEnumTraits E>
std::string EnumToString(E value) {
    const auto& values = EnumTraits<E>::Values();
    const auto& names = EnumTraits<E>::Names();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // When two members share a value, the one listed first gives the name.
        if (values[i] == value) return std::string(names[i]);
    }
    // Combined flags usually end here: with members 1 and 2 only, the value 3 becomes "3".
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Matches the whole name exactly, including case and spaces. Numbers are not parsed, so the digits
// EnumToString gives for an unnamed value yield nullopt.
template <HasEnumTraits E>
std::optional<E> EnumParse(std::string_view name) {
    const auto& values = EnumTraits<E>::Values();
    const auto& names = EnumTraits<E>::Names();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (names[i] == name) return values[i];
    }
    return std::nullopt;
}

// Tests for a listed member, not for valid bits: a flag combination without a member of its own is
// not defined.
template <HasEnumTraits E>
bool EnumIsDefined(E value) {
    for (auto v : EnumTraits<E>::Values()) {
        if (v == value) return true;
    }
    return false;
}

}  // namespace Engine

// Use it at global scope, because it specialises a template of namespace Engine by its qualified
// name. List plain member names: using enum lets them stand unqualified as values, while
// #__VA_ARGS__ turns the same list into a string literal, which lives for the whole program and so
// keeps the split views valid. Both lists are built on first use and then shared. A member left
// out of the list prints as a number and cannot be parsed.
#define ENGINE_ENUM_TRAITS(Type, ...)                                                      \
    template <>                                                                            \
    struct Engine::EnumTraits<Type> {                                                      \
        static const std::vector<Type>& Values() {                                         \
            using enum Type;                                                               \
            static const std::vector<Type> values{__VA_ARGS__};                            \
            return values;                                                                 \
        }                                                                                  \
        static const std::vector<std::string_view>& Names() {                              \
            static const std::vector<std::string_view> names =                             \
                ::Engine::detail::SplitEnumNames(#__VA_ARGS__);                            \
            return names;                                                                  \
        }                                                                                  \
    };

// Bitwise operators for a flag enumeration.
#define ENGINE_ENUM_FLAGS(Type)                                                                     \
    constexpr Type operator|(Type a, Type b) {                                                      \
        using U = std::underlying_type_t<Type>;                                                     \
        return static_cast<Type>(static_cast<U>(a) | static_cast<U>(b));                            \
    }                                                                                               \
    constexpr Type operator&(Type a, Type b) {                                                      \
        using U = std::underlying_type_t<Type>;                                                     \
        return static_cast<Type>(static_cast<U>(a) & static_cast<U>(b));                            \
    }                                                                                               \
    constexpr Type operator^(Type a, Type b) {                                                      \
        using U = std::underlying_type_t<Type>;                                                     \
        return static_cast<Type>(static_cast<U>(a) ^ static_cast<U>(b));                            \
    }                                                                                               \
    constexpr Type operator~(Type a) {                                                              \
        using U = std::underlying_type_t<Type>;                                                     \
        return static_cast<Type>(~static_cast<U>(a));                                              \
    }                                                                                               \
    constexpr Type& operator|=(Type& a, Type b) { return a = a | b; }                               \
    constexpr Type& operator&=(Type& a, Type b) { return a = a & b; }                               \
    constexpr Type& operator^=(Type& a, Type b) { return a = a ^ b; }                               \
    constexpr bool HasFlag(Type value, Type flag) { return (value & flag) == flag; }
