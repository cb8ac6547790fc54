#pragma once
// Reading what gpasm and gpsim print: the lines of their output, the bytes of
// a hex file, register values, the register and EEPROM dumps, and addresses
// from a listing. Shared by the tests that assemble and simulate sources.

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace tavrune::testing_support {

// Lines without their LF or CR LF.
std::vector<std::string> linesOf(const std::string& text);

bool has(const std::string& text, std::string_view part);

int hexValue(const std::string& digits);

// Address -> byte of an Intel hex file.
std::map<int, int> readIntelHex(const std::string& hex);

// Every value gpsim prints for the register ("trisa = 0x1f"), in order, and the first one.
std::vector<int> registerValues(const std::string& output, const std::string& name);
std::optional<int> registerValue(const std::string& output, const std::string& name);

// The two dumps in order: file registers (every bank) first, then the EEPROM.
struct Dumps {
  std::map<int, int> registers;
  std::map<int, int> eeprom;
};
Dumps readDumps(const std::string& output);

// The program address the first listing line matching line captures, and that of a label.
std::optional<int> listingAddress(const std::string& listing, const std::regex& line);
std::optional<int> symbolAddress(const std::string& listing, const std::string& label);

}  // namespace tavrune::testing_support
