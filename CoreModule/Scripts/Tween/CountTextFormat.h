#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace OrvantaGames::Core::Tween {

// Formats an integer with a numeric format pattern, the way count labels show numbers.
// The device culture's separators are ',' for groups and '.' for decimals.
//   ""          plain decimal digits, '-' before negative values
//   Dn          at least n digits, zero-padded ("D3": 7 -> "007")
//   Nn          grouped by thousands, n decimals (default 2) ("N0": 12345 -> "12,345")
//   Fn          n decimals (default 2) ("F1": 5 -> "5.0")
//   Gn          plain decimal digits
//   Xn, xn      hexadecimal, at least n digits, upper or lower case (negatives as 32-bit)
//   custom      '0' a digit or zero, '#' a digit if any, ',' between placeholders groups
//               by thousands, '.' starts the decimals, '\c' and '...' or "..." literal text,
//               any other character is copied; up to three ';' sections for positive,
//               negative (shown without the sign) and zero values
// Any other standard specifier throws Engine::FormatException.
std::string FormatCount(int32_t value, std::string_view format);

}  // namespace OrvantaGames::Core::Tween
