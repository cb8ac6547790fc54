#pragma once
// Character classes and message texts shared by the checks of steps 9 and 10.
// Single Windows-1252 bytes compared by value: accented letters are not letters.

#include <string_view>

namespace tavrune::textchecks {

constexpr bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Upper case only: "ff" is not a value the tables accept.
constexpr bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F'); }
constexpr int hexValue(char c) { return isDigit(c) ? c - '0' : c - 'A' + 10; }

inline constexpr std::string_view kValueLength = "Nonvalid hexadecimal value (2 digits) !";
inline constexpr std::string_view kBadValue = "Nonvalid hexadecimal value !";
inline constexpr std::string_view kAddressLength = "Nonvalid hexadecimal adress (2 digits) !";
inline constexpr std::string_view kBadAddress = "Nonvalid hexadecimal adress !";

}  // namespace tavrune::textchecks
