// Random complete projects of every chip, assembled by gpasm and run in
// gpsim's model of that chip: after the initialisation the simulated chip
// holds the TRIS registers, levels, OPTION_REG, INTCON, CMCON, configuration
// word, EEPROM and variables the project chose. And an interrupt taken while
// bank 1 is selected returns with W and the bank as they were.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/process.h"
#include "cli/toolreading.h"
#include "generator/asmsource.h"
#include "model/projectconfig.h"
#include "support/tempfolder.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::Dumps;
using testing_support::has;
using testing_support::hexValue;
using testing_support::linesOf;
using testing_support::listingAddress;
using testing_support::readDumps;
using testing_support::readIntelHex;
using testing_support::registerValue;
using testing_support::runProcess;
using testing_support::symbolAddress;

// gpsim has no 16F84A; its register-compatible 16F84 stands in.
std::string simulatedProcessor(const Chip& chip) {
  if (chip.id == ChipId::PIC16F84A) return "p16f84";
  std::string name = "p" + std::string(chip.name);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Every field chosen at random, in file order so that the fuses decide the pins first.
ProjectConfig randomProject(ChipId id, unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  ProjectConfig p;
  p.setChip(id);
  const Chip& chip = p.chip();
  p.setText(TextField::ProjectName, "random" + std::to_string(seed));
  p.setText(TextField::Author, "test");
  p.setText(TextField::Date, "24/12/2026");
  for (std::span<const Field> section : chip.sections)
    for (Field f : section) {
      if (isLevel(f)) continue;
      if (isDirection(f) && p.pinClaim(f)) continue;
      const PortBit* bit = isDirection(f) ? chip.portBit(f) : nullptr;
      p.assign(f, bit && bit->inputOnly ? 1 + pick(2) : pick(chip.itemCount(f)));
    }
  for (std::span<const Field> section : chip.sections)
    for (Field f : section)
      if (isLevel(f) && p.levelEnabled(f)) p.assign(f, pick(2));
  // The prescaler fields follow each other: PSA decides which rate counts.
  // gpsim's 16F84 aborts on GIE with EEIE; the text tests cover that one.
  if (id == ChipId::PIC16F84A && p.choice(Field::GIE) == 1) p.assign(Field::EEIE, 0);
  const int n = 2 + pick(chip.variableRows - 1);
  p.setNbVariables(n);
  for (int r = 2; r < n; ++r) {
    p.setGprName(r, "v" + std::to_string(r));
    p.setGprValue(r, pick(4) == 0 ? std::string("XX") : hex2(pick(256)));
  }
  for (int r = 0; r < chip.eepromBytes; ++r) p.setEepromValue(r, hex2(pick(256)));
  return p;
}

// --- What the chip must hold, from the data sheets' bits ---------------------------------------------------

int bitOf(int choice) { return choice == 0 ? 0 : 1; }

int expectedOption(const ProjectConfig& p) {
  int v = 0;
  for (Field f : {Field::NOT_RBPU, Field::INTEDG, Field::T0CS, Field::T0SE, Field::PSA})
    v = v << 1 | bitOf(p.choice(f));
  return v << 3 | p.choice(Field::PS2PS1PS0);
}

int expectedIntcon(const ProjectConfig& p) {
  int v = 0;
  for (Field f : {Field::GIE, Field::EEIE, Field::T0IE, Field::INTE, Field::RBIE}) v = v << 1 | p.choice(f);
  return v << 3;
}

// The configuration word as the data sheets lay it out.
int expectedConfigWord(const ProjectConfig& p) {
  const auto on = [&](Field f) { return p.choice(f) == 0; };
  const int osc = p.choice(Field::OSC);
  if (p.chip().id == ChipId::PIC16F84A) {
    int word = on(Field::CP) ? 0x0000 : 0x3FF0;
    if (on(Field::WDT)) word |= 0x0004;
    if (!on(Field::PWRTE)) word |= 0x0008;
    const int fosc[] = {3, 2, 1, 0};  // RC, HS, XT, LP
    return word | fosc[osc];
  }
  int word = 0x1E00;  // bits 12 to 9 unimplemented, read as 1
  if (!on(Field::CP)) word |= 1 << 13;
  if (!on(Field::CPD)) word |= 1 << 8;
  if (on(Field::LVP)) word |= 1 << 7;
  if (on(Field::BOREN)) word |= 1 << 6;
  if (on(Field::MCLRE)) word |= 1 << 5;
  if (!on(Field::PWRTE)) word |= 1 << 3;
  if (on(Field::WDT)) word |= 1 << 2;
  // FOSC2:FOSC0 of RC CLKOUT, HS, XT, LP, EC, INTOSC I/O, INTOSC CLKOUT, RC I/O.
  const int fosc[] = {7, 2, 1, 0, 3, 4, 5, 6};
  return word | (fosc[osc] & 4) << 2 | (fosc[osc] & 3);
}

struct PortBits {
  int inputs = 0;   // TRIS as written: a pin a fuse takes stays an input
  int outputs = 0;  // pins driven as outputs
  int high = 0;     // their levels
};

PortBits portBits(const ProjectConfig& p, const Port& port) {
  PortBits bits;
  for (const PortBit& b : port.bits) {
    const int mask = 1 << b.bit;
    if (p.choice(b.direction) != 0) bits.inputs |= mask;
    if (p.choice(b.direction) == 0) bits.outputs |= mask;
    if (p.choice(b.direction) == 0 && p.choice(b.level) == 1) bits.high |= mask;
  }
  return bits;
}

class ChipToolchain : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    gpasm_ = testing_support::findExecutable("gpasm").value_or("").string();
    gpsim_ = testing_support::findExecutable("gpsim").value_or("").string();
  }

  // Assembles source in dir and returns the listing; fails on any error.
  static std::optional<std::string> assemble(const testing_support::TempFolder& dir,
                                             const std::string& source) {
    EXPECT_TRUE(testing_support::putFile(dir / "t.asm", source));
    testing_support::ProcessOptions inDir;
    inDir.workingDirectory = dir.path();
    const auto assembled = runProcess(gpasm_, {"t.asm"}, inDir);
    const std::string output = assembled.out + assembled.err;
    EXPECT_EQ(assembled.exitCode, 0) << output;
    for (const std::string& line : linesOf(output)) {
      EXPECT_FALSE(has(line, "Error")) << line;
      if (has(line, "Warning[")) {
        EXPECT_TRUE(has(line, "Warning[231]")) << line;
      }
      if (has(line, "Message[")) {
        EXPECT_TRUE(has(line, "Message[302]")) << line;
      }
    }
    if (assembled.exitCode != 0) return std::nullopt;
    return testing_support::fileBytes(dir / "t.lst");
  }

  static std::string simulate(const testing_support::TempFolder& dir, const Chip& chip,
                              const std::string& commands) {
    testing_support::ProcessOptions options;
    options.workingDirectory = dir.path();
    options.input = commands;
    const auto simulated = runProcess(gpsim_, {"-i", "-p", simulatedProcessor(chip), "t.hex"}, options);
    EXPECT_TRUE(simulated.finished) << "gpsim did not end";
    return simulated.out + simulated.err;
  }

  static inline std::string gpasm_;
  static inline std::string gpsim_;
};

struct RandomRow {
  ChipId chip;
  unsigned seed;
  UiLanguage language;
};

class RandomProjectTest : public ChipToolchain, public testing::WithParamInterface<RandomRow> {};

TEST_P(RandomProjectTest, InitialisedChipHoldsTheProject) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const RandomRow& row = GetParam();
  const ProjectConfig p = randomProject(row.chip, row.seed);
  const Chip& chip = p.chip();
  const AsmSource source = BuildAsmSource(p, row.language);
  ASSERT_FALSE(source.incomplete);

  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, joinAsmLines(source.lines));
  ASSERT_TRUE(listing);
  const std::optional<std::string> hexFile = testing_support::fileBytes(dir / "t.hex");
  ASSERT_TRUE(hexFile);
  const std::map<int, int> hex = readIntelHex(*hexFile);
  ASSERT_TRUE(hex.count(0x400E) && hex.count(0x400F)) << "no configuration word";
  EXPECT_EQ(hex.at(0x400E) | hex.at(0x400F) << 8, expectedConfigWord(p));

  const std::string mainLabel = testing_support::mainLabel(row.language);
  const std::optional<int> main = symbolAddress(*listing, mainLabel);
  ASSERT_TRUE(main) << "no " << mainLabel << " in the listing";
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *main << "\nrun\ntrisa\ntrisb\noption_reg\nintcon\nporta\nportb\n"
           << (chip.comparatorRegister.empty() ? "" : "cmcon\n") << "dump\ndump e\nquit\n";
  const std::string sim = simulate(dir, chip, commands.str());
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  ASSERT_FALSE(has(sim, "***ERROR")) << sim;

  const PortBits a = portBits(p, chip.ports[0]);
  const PortBits b = portBits(p, chip.ports[1]);
  EXPECT_EQ(registerValue(sim, "trisa"), a.inputs);
  EXPECT_EQ(registerValue(sim, "trisb"), b.inputs);
  EXPECT_EQ(registerValue(sim, "option_reg"), expectedOption(p));
  EXPECT_EQ(registerValue(sim, "intcon"), expectedIntcon(p));
  if (!chip.comparatorRegister.empty()) {
    EXPECT_EQ(registerValue(sim, "cmcon"), 0x07);
  }

  // Pins read back as pin states: the output pins only, and not the open-drain RA4.
  const std::optional<int> porta = registerValue(sim, "porta");
  const std::optional<int> portb = registerValue(sim, "portb");
  ASSERT_TRUE(porta && portb) << sim;
  const int drivenA = a.outputs & ~0x10;
  EXPECT_EQ(*porta & drivenA, a.high & drivenA)
      << "RA0 to RA3 follow their levels only with the comparators off";
  EXPECT_EQ(*portb & b.outputs, b.high);

  const Dumps dumps = readDumps(sim);
  for (int r = 0; r < p.nbVariables(); ++r) {
    const GprRow& gpr = p.gpr()[static_cast<std::size_t>(r)];
    if (gpr.value == "XX") continue;
    const int address = hexValue(gpr.address);
    ASSERT_TRUE(dumps.registers.count(address)) << "register " << gpr.address << " not in the dump";
    EXPECT_EQ(dumps.registers.at(address), hexValue(gpr.value)) << gpr.name;
  }
  ASSERT_EQ(dumps.eeprom.size(), static_cast<std::size_t>(chip.eepromBytes)) << sim;
  for (int r = 0; r < chip.eepromBytes; ++r)
    EXPECT_EQ(dumps.eeprom.at(r), hexValue(p.eeprom()[static_cast<std::size_t>(r)].value)) << r;
}

std::vector<RandomRow> randomRows() {
  std::vector<RandomRow> rows;
  for (const Chip& chip : allChips())
    for (unsigned seed = 1; seed <= 6; ++seed)
      rows.push_back({chip.id, seed * 7919u + static_cast<unsigned>(chip.id),
                      seed % 2 ? UiLanguage::French : UiLanguage::English});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Chips, RandomProjectTest, testing::ValuesIn(randomRows()),
                         [](const testing::TestParamInfo<RandomRow>& row) {
                           return "F" + std::string(chipOf(row.param.chip).name.substr(3)) + "Seed" +
                                  std::to_string(row.param.seed);
                         });

// Timer0 interrupts a main loop that holds bank 1 and W = 0x5A; the user's
// interrupt code selects bank 0 and changes W. At the instruction after
// retfie both must be back.
class InterruptInBank1Test : public ChipToolchain, public testing::WithParamInterface<ChipId> {};

TEST_P(InterruptInBank1Test, ReturnsWithWAndTheBankIntact) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  ProjectConfig p = randomProject(GetParam(), 42);
  p.assign(Field::T0CS, 0);  // Timer0 counts instruction cycles
  p.assign(Field::PSA, 1);   // with no prescaler
  p.assign(Field::GIE, 1);
  p.assign(Field::EEIE, 0);
  p.assign(Field::T0IE, 1);
  p.assign(Field::INTE, 0);
  p.assign(Field::RBIE, 0);
  const UiLanguage language = UiLanguage::English;
  const std::string label = testing_support::mainLabel(language);
  const std::string source = testing_support::withUserCode(
      testing_support::sourceOf(p, language), language,
      {"\tbcf STATUS,RP0", "\tbcf INTCON,T0IF", "\tmovlw 0xC3", "\tmovwf PORTB"},
      {"\tbsf STATUS,RP0", "\tmovlw 0x5A", "wait", "\tgoto wait"});

  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, source);
  ASSERT_TRUE(listing);
  const std::optional<int> retfie = listingAddress(*listing, std::regex("^([0-9A-F]{4})\\s+0009\\s.*retfie"));
  ASSERT_TRUE(retfie) << "no retfie in the listing";
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *retfie << "\nrun\nstep 1\nW\nstatus\npc\nquit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << "no interrupt was taken\n" << sim;
  const std::optional<int> w = registerValue(sim, "W");
  const std::optional<int> status = registerValue(sim, "status");
  ASSERT_TRUE(w && status) << sim;
  EXPECT_EQ(*w, 0x5A) << sim;
  EXPECT_EQ(*status & 0x60, 0x20) << "bank 1 selected again\n" << sim;
}

INSTANTIATE_TEST_SUITE_P(Chips, InterruptInBank1Test,
                         testing::Values(ChipId::PIC16F84A, ChipId::PIC16F627A, ChipId::PIC16F628A,
                                         ChipId::PIC16F648A),
                         [](const testing::TestParamInfo<ChipId>& row) {
                           return "F" + std::string(chipOf(row.param).name.substr(3));
                         });

}  // namespace
}  // namespace tavrune
