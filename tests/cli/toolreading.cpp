/*
 * Picks values out of the text gpasm and gpsim leave behind; linesOf splits it first, so the
 * patterns see one line at a time, without CR. Lines that do not match are passed over in silence,
 * and a missing value shows as nullopt, an empty vector or an absent map key. Digits go through
 * hexValue, which throws when the text does not start with a number.
 */
#include "cli/toolreading.h"

#include <sstream>

namespace tavrune::testing_support {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

int hexValue(const std::string& digits) { return std::stoi(digits, nullptr, 16); }

std::map<int, int> readIntelHex(const std::string& hex) {
  std::map<int, int> bytes;
  int base = 0;
  for (const std::string& line : linesOf(hex)) {
    // The shortest record, with no data, is a colon and ten digits: count, address, type and
    // checksum.
    if (line.size() < 11 || line[0] != ':') continue;
    std::vector<int> data;
    for (std::size_t i = 1; i + 1 < line.size(); i += 2) data.push_back(hexValue(line.substr(i, 2)));
    const int count = data[0];
    const int address = data[1] << 8 | data[2];
    const int type = data[3];
    // A type 4 record gives the upper 16 address bits for the data records after it, so the order
    // of the lines matters.
    if (type == 4) base = (data[4] << 8 | data[5]) << 16;
    if (type != 0) continue;
    for (int i = 0; i < count; ++i) bytes[base + address + i] = data[static_cast<std::size_t>(4 + i)];
  }
  return bytes;
}

std::vector<int> registerValues(const std::string& output, const std::string& name) {
  // name goes into the pattern as it is, so characters special to a regex would change the match.
  const std::regex re("^(?:\\*\\*gpsim> )?" + name + " = 0x([0-9a-fA-F]+)\\s*$");
  std::vector<int> values;
  for (const std::string& line : linesOf(output)) {
    std::smatch m;
    if (std::regex_match(line, m, re)) values.push_back(hexValue(m[1]));
  }
  return values;
}

std::optional<int> registerValue(const std::string& output, const std::string& name) {
  const std::vector<int> values = registerValues(output, name);
  return values.empty() ? std::nullopt : std::optional<int>(values.front());
}

Dumps readDumps(const std::string& output) {
  Dumps d;
  const std::regex row("^(?:\\*\\*gpsim> )?([0-9a-f]{4}):((?:\\s+(?:[0-9a-f]{2}|--)){16}).*");
  int starts = 0;
  for (const std::string& line : linesOf(output)) {
    std::smatch m;
    if (!std::regex_match(line, m, row)) continue;
    const int address = hexValue(m[1]);
    // A row at address 0 opens a dump: the first goes to registers, the second to eeprom.
    if (address == 0) ++starts;
    std::map<int, int>& target = starts <= 1 ? d.registers : d.eeprom;
    std::istringstream cells(m[2]);
    int i = 0;
    // A cell of -- has no value, but i still advances, so later cells keep their addresses.
    for (std::string cell; cells >> cell; ++i)
      if (cell != "--") target[address + i] = hexValue(cell);
  }
  return d;
}

std::optional<int> listingAddress(const std::string& listing, const std::regex& line) {
  for (const std::string& l : linesOf(listing)) {
    std::smatch m;
    if (std::regex_search(l, m, line)) return hexValue(m[1]);
  }
  return std::nullopt;
}

std::optional<int> symbolAddress(const std::string& listing, const std::string& label) {
  return listingAddress(listing, std::regex("^" + label + "\\s+([0-9A-Fa-f]{8})\\s*$"));
}

}  // namespace tavrune::testing_support
