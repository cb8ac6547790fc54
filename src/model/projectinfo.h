#pragma once
// Facts about the program itself that several windows show.

#include <string_view>

namespace tavrune::info {

inline constexpr std::string_view kApplicationTitle = "Initialisation PIC 16F84A";
inline constexpr std::string_view kContactAddress = "tavrune@example.org";
inline constexpr std::string_view kHomePage = "https://tavrune.example.org";
inline constexpr std::string_view kLicenceLine = "Licence : GNU GPL version 3 or later (GPL-3.0-or-later)";

}  // namespace tavrune::info
