// The source of projects on the test rows of 28 and 40 pins, read as the
// chip reads it: every port's TRIS and PORT get their pins' bits, each in
// its register's bank, the variables of banks 2 and 3 are declared at their
// three-digit addresses and written in their bank, and a bank's macro is
// there only where the source selects it. Today's chips never get one past
// bank 1.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generator/asmsource.h"
#include "support/paramname.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

using testing_support::chip28;
using testing_support::chip40;
using testing_support::completeProject;

constexpr std::size_t kMacroSection = 3;
constexpr std::size_t kVariableSection = 5;
constexpr std::size_t kInitSection = 8;
constexpr std::size_t kInitContinuedSection = 9;

// The banks whose macro the source defines, each checked to set RP1:RP0 to its number.
std::set<int> definedBanks(const Chip& chip, const std::vector<std::string>& macros) {
  std::set<int> banks;
  const std::regex head("^bank([0-9])\tmacro\t.*");
  for (std::size_t i = 0; i < macros.size(); ++i) {
    std::smatch m;
    if (!std::regex_match(macros[i], m, head)) continue;
    const int bank = std::stoi(m[1]);
    banks.insert(bank);
    EXPECT_EQ(macros.at(i + 1), bank & 1 ? "\tbsf STATUS,RP0" : "\tbcf STATUS,RP0") << bank;
    // A chip of two banks has no RP1.
    const std::size_t rp1 = chip.banks > 2 ? 1 : 0;
    if (rp1) {
      EXPECT_EQ(macros.at(i + 2), bank & 2 ? "\tbsf STATUS,RP1" : "\tbcf STATUS,RP1") << bank;
    }
    EXPECT_EQ(macros.at(i + 2 + rp1), "\tendm") << bank;
  }
  return banks;
}

struct Write {
  int bank;                  // selected by the last bank macro, -1 before any
  std::optional<int> value;  // the literal moved in W before a movwf; 0 for a clrf
};

// Every write of the initialisation by register, in order, with the bank selected then.
std::map<std::string, std::vector<Write>> writes(const std::vector<std::string>& lines, std::set<int>& used) {
  std::map<std::string, std::vector<Write>> out;
  const std::regex select("^\tbank([0-9])$");
  const std::regex literal("^\tmovlw (?:B'([01]{8})'|0x([0-9A-F]{2}))$");
  const std::regex write("^\t(clrf|movwf) ([A-Za-z_0-9]+)$");
  int bank = -1;
  std::optional<int> w;
  for (const std::string& line : lines) {
    std::smatch m;
    if (std::regex_match(line, m, select)) {
      bank = std::stoi(m[1]);
      used.insert(bank);
    } else if (std::regex_match(line, m, literal)) {
      w = m[1].matched ? std::stoi(m[1], nullptr, 2) : std::stoi(m[2], nullptr, 16);
    } else if (std::regex_match(line, m, write)) {
      out[m[2]].push_back({bank, m[1] == "clrf" ? std::optional<int>(0) : w});
    }
  }
  return out;
}

// A port's TRIS as the project sets it (1 for an input or a pin left
// unconnected), and its levels.
int trisOf(const ProjectConfig& p, const Port& port) {
  int value = 0;
  for (const PortBit& b : port.bits)
    if (p.choice(b.direction) != 0) value |= 1 << b.bit;
  return value;
}
int levelsOf(const ProjectConfig& p, const Port& port) {
  int value = 0;
  for (const PortBit& b : port.bits)
    if (p.levelEnabled(b.level) && p.choice(b.level) == 1) value |= 1 << b.bit;
  return value;
}

struct SourceRow {
  std::string name;
  const Chip& (*chip)();
  std::vector<int> valuedRows;  // variable rows given a value
  std::set<int> banks;          // the macros the source needs
};

void PrintTo(const SourceRow& row, std::ostream* os) { *os << row.name; }

class ManyPortsSourceTest : public testing::TestWithParam<SourceRow> {};

TEST_P(ManyPortsSourceTest, EveryRegisterIsWrittenInItsBank) {
  const SourceRow& row = GetParam();
  const Chip& chip = row.chip();
  const ProjectConfig p = completeProject(chip, row.valuedRows);
  ASSERT_FALSE(BuildAsmSource(p, UiLanguage::English).incomplete);
  const AsmSections sections = buildAsmSections(p, UiLanguage::English);

  EXPECT_EQ(definedBanks(chip, sections[kMacroSection]), row.banks);
  std::vector<std::string> init = sections[kInitSection];
  init.insert(init.end(), sections[kInitContinuedSection].begin(), sections[kInitContinuedSection].end());
  std::set<int> used;
  const std::map<std::string, std::vector<Write>> written = writes(init, used);
  EXPECT_EQ(used, row.banks) << "a macro defined and never used, or used and not defined";

  // Each port cleared first, then its TRIS, then its levels.
  for (const Port& port : chip.ports) {
    SCOPED_TRACE(std::string(port.name));
    const int portBank = chip.registerAddress(port.name) >> 7;
    const int trisBank = chip.registerAddress(port.trisName) >> 7;
    ASSERT_EQ(written.count(std::string(port.trisName)), 1u);
    const std::vector<Write>& tris = written.at(std::string(port.trisName));
    ASSERT_EQ(tris.size(), 1u);
    EXPECT_EQ(tris[0].bank, trisBank);
    EXPECT_EQ(tris[0].value, trisOf(p, port));
    const std::vector<Write>& levels = written.at(std::string(port.name));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].bank, portBank);
    EXPECT_EQ(levels[0].value, 0);
    EXPECT_EQ(levels[1].bank, portBank);
    EXPECT_EQ(levels[1].value, levelsOf(p, port));
  }
  // Each variable with a value in its own bank, the shared ones in any.
  for (int r : row.valuedRows) {
    const GprRow& gpr = p.gpr()[static_cast<std::size_t>(r)];
    SCOPED_TRACE(gpr.name + " at " + gpr.address);
    const int address = std::stoi(gpr.address, nullptr, 16);
    ASSERT_EQ(written.count(gpr.name), 1u);
    const Write& w = written.at(gpr.name).front();
    if (address < 0x70 || address > 0x7F) {
      EXPECT_EQ(w.bank, address >> 7);
    }
    EXPECT_EQ(w.value, std::stoi(gpr.value, nullptr, 16));
  }
  // What follows the variables runs in bank 0 again.
  ASSERT_EQ(written.count("TMR0"), 1u);
  EXPECT_EQ(written.at("TMR0").front().bank, 0);
  EXPECT_EQ(written.at("INTCON").front().bank, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chips, ManyPortsSourceTest,
    testing::Values(
        // Rows: shared 0 to 14, bank 0 15 to 94, bank 1 95 to 174, bank 2 175 to 270, bank 3 271 to 366.
        SourceRow{"FortyPinsEveryBank", chip40, {2, 20, 100, 175, 200, 300, 366}, {0, 1, 2, 3}},
        SourceRow{"FortyPinsFirstBanks", chip40, {3, 16, 95}, {0, 1}},
        SourceRow{"FortyPinsBank2Unwritten", chip40, {5, 96, 180, 290}, {0, 1, 2, 3}},
        SourceRow{"TwentyEightPinsBanks1And3", chip28, {120, 271}, {0, 1, 3}},
        SourceRow{"TwentyEightPinsNoValues", chip28, {}, {0, 1}}),
    testing_support::RowName{});

TEST(ManyPortsSourceTest, DeclaresThreeDigitAddressesAndPortEsUnusedBits) {
  const ProjectConfig p = completeProject(chip40(), {175, 271});
  const AsmSections french = buildAsmSections(p, UiLanguage::French);
  const AsmSections english = buildAsmSections(p, UiLanguage::English);
  const std::vector<std::string>& variables = english[kVariableSection];
  for (const char* line :
       {"\tCBLOCK 0x70\t; registers shared by all banks", "\tCBLOCK 0xA0\t; bank 1 registers",
        "\tCBLOCK 0x110\t; bank 2 registers", "\tCBLOCK 0x190\t; bank 3 registers",
        "\tv175 : 1 \t; adress 0x110", "\tv271 : 1 \t; adress 0x190"})
    EXPECT_EQ(std::count(variables.begin(), variables.end(), line), 1) << line;
  for (const auto& [sections, line] :
       {std::pair{&english, "\t; port E bit 3 : unimplemented"},
        std::pair{&french, "\t; bit 3 du port E : non impl\xE9ment\xE9"},
        std::pair{&english, "\t; port A bit 6 : unimplemented"},
        std::pair{&english, "\t; port E bit 2 (RE2/CS/AN7) = 1 : configured as an input"}}) {
    const std::vector<std::string>& init = (*sections)[kInitSection];
    EXPECT_EQ(std::count(init.begin(), init.end(), line), 1) << line;
  }
}

// Banks 0 and 1 always have their macro; a bank past them only where a
// written variable lies (the last row of the 16F876A/877A is in bank 3).
TEST(ManyPortsSourceTest, ChipsDefineTheBanksTheirRegistersUse) {
  for (const Chip& chip : allChips()) {
    const ProjectConfig p = completeProject(chip, {2, chip.variableRows - 1});
    std::set<int> expected{0, 1};
    for (int row : {2, chip.variableRows - 1})
      if (!chip.variableBlockShared(chip.variableAddress(row))) expected.insert(chip.variableAddress(row) >> 7);
    EXPECT_EQ(definedBanks(chip, buildAsmSections(p, UiLanguage::French)[kMacroSection]), expected)
        << chip.name;
  }
}

}  // namespace
}  // namespace tavrune
