// The test rows of 28 and 40 pins through gpasm and gpsim's p16f876a and
// p16f877a: after the initialisation the simulated chip holds every port's
// TRIS, the levels of its digital ports, and the variables of all four banks.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/simulation.h"
#include "generator/asmsource.h"
#include "support/paramname.h"
#include "support/testchips.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::Dumps;
using testing_support::has;
using testing_support::hexValue;
using testing_support::readDumps;
using testing_support::registerValue;
using testing_support::symbolAddress;

struct SimulatedRow {
  std::string name;
  const Chip& (*chip)();
  std::vector<int> valuedRows;
};

void PrintTo(const SimulatedRow& row, std::ostream* os) { *os << row.name; }

// gpsim's name of a register: "trisc".
std::string simulatorName(std::string_view name) {
  std::string s(name);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

class ManyPortsToolchainTest : public ChipToolchain, public testing::WithParamInterface<SimulatedRow> {};

TEST_P(ManyPortsToolchainTest, InitialisedChipHoldsEveryPortAndBank) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const SimulatedRow& row = GetParam();
  const Chip& chip = row.chip();
  const ProjectConfig p = testing_support::completeProject(chip, row.valuedRows);
  const UiLanguage language = UiLanguage::English;
  const AsmSource source = BuildAsmSource(p, language);
  ASSERT_FALSE(source.incomplete);

  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, joinAsmLines(source.lines));
  ASSERT_TRUE(listing);
  // Every fuse off but the oscillator, HS, and WRT, 256 words: the AND of p16f877a.inc's symbols.
  EXPECT_EQ(configWord(dir), 0x3D3A);

  const std::optional<int> main = symbolAddress(*listing, testing_support::mainLabel(language));
  ASSERT_TRUE(main);
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *main << "\nrun\n";
  for (const Port& port : chip.ports)
    commands << simulatorName(port.trisName) << "\n" << simulatorName(port.name) << "\n";
  commands << "dump\nquit\n";
  const std::string sim = simulate(dir, chip, commands.str());
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  ASSERT_FALSE(has(sim, "***ERROR")) << sim;

  for (const Port& port : chip.ports) {
    SCOPED_TRACE(std::string(port.name));
    int inputs = 0;
    int outputs = 0;
    int high = 0;
    for (const PortBit& b : port.bits) {
      const bool output = p.choice(b.direction) == 0;
      (output ? outputs : inputs) |= 1 << b.bit;
      if (output && p.choice(b.level) == 1) high |= 1 << b.bit;
    }
    // TRISE's high bits are the parallel slave port's status; PSPMODE, bit 4, stays 0.
    const std::optional<int> trisValue = registerValue(sim, simulatorName(port.trisName));
    ASSERT_TRUE(trisValue) << sim;
    EXPECT_EQ(*trisValue & (port.letter == "E" ? 0x1F : 0xFF), inputs);
    // Ports A and E are analog after power-on (ADCON1), their pins reading 0; the
    // others read back the levels of their outputs.
    if (port.letter == "A" || port.letter == "E") continue;
    const std::optional<int> levels = registerValue(sim, simulatorName(port.name));
    ASSERT_TRUE(levels) << sim;
    EXPECT_EQ(*levels & outputs, high);
  }

  const Dumps dumps = readDumps(sim);
  for (int r : row.valuedRows) {
    const GprRow& gpr = p.gpr()[static_cast<std::size_t>(r)];
    const int address = hexValue(gpr.address);
    ASSERT_TRUE(dumps.registers.count(address)) << "register " << gpr.address << " not in the dump";
    EXPECT_EQ(dumps.registers.at(address), hexValue(gpr.value)) << gpr.name << " at " << gpr.address;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chips, ManyPortsToolchainTest,
    testing::Values(
        // Rows: shared 0 to 15, bank 0 16 to 95, bank 1 96 to 174, bank 2 175 to 270, bank 3 271 to 366.
        SimulatedRow{"FortyPins", testing_support::chip40, {2, 20, 100, 175, 200, 300, 366}},
        SimulatedRow{"TwentyEightPins", testing_support::chip28, {15, 95, 174, 270, 271}}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
