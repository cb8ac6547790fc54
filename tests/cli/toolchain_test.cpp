// Generated sources assembled by gpasm and run in gpsim: after the
// initialisation the simulated chip must hold what the project says.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/process.h"
#include "cli/toolreading.h"
#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/portfields.h"
#include "support/tempfolder.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::Dumps;
using testing_support::has;
using testing_support::hexValue;
using testing_support::linesOf;
using testing_support::readDumps;
using testing_support::readIntelHex;
using testing_support::registerValue;
using testing_support::registerValues;
using testing_support::runProcess;
using testing_support::symbolAddress;

// --- The projects ---------------------------------------------------------------------------------

ProjectConfig named(const char* name) {
  // Sets the texts alone. The caller has to make the remaining choices, because the test rejects a
  // project whose generated source is incomplete.
  ProjectConfig p;
  p.setText(TextField::ProjectName, name);
  p.setText(TextField::Author, "test");
  p.setText(TextField::Date, "01/01/2024");
  return p;
}

// The values go in the order of kIntconFields, which expectedIntcon walks too, so the first one
// lands in bit 7 of INTCON and the last in bit 3: {1, 0, 0, 1, 1} becomes 10011 shifted left by
// three, 0x98.
void setInterrupts(ProjectConfig& p, std::array<int, 5> enables) {
  for (int i = 0; i < 5; ++i)
    p.assign(kIntconFields[static_cast<std::size_t>(i)], enables[static_cast<std::size_t>(i)]);
}

// Covers choice 2, the "x" of the name: bitOf and isInput take whatever is not 0 as 1, so the chip
// is expected to hold 1 in the four OPTION bits set here and to have every pin as an input.
ProjectConfig allX() {
  ProjectConfig p = named("allx");
  for (int i = 0; i < 4; ++i) p.assign(fieldAt(i), 0);
  for (Field f : {Field::NOT_RBPU, Field::INTEDG, Field::T0CS, Field::T0SE}) p.assign(f, 2);
  // PSA and PS2PS1PS0 are not assigned directly; expectedOption reads both back from the model
  // after this one assignment.
  p.assign(Field::prescalerTmr0, 1);
  for (int i = 0; i < kPortAPins; ++i) p.assign(trisA(i), 2);
  for (int i = 0; i < kPortBPins; ++i) p.assign(trisB(i), 2);
  setInterrupts(p, {0, 0, 0, 0, 0});
  return p;
}

// The opposite of allX at the pins: each one is an output at level 1, so a pin left as an input or
// at 0 shows up in TRISA, TRISB or the ports.
ProjectConfig allOutputsHigh() {
  ProjectConfig p = named("high");
  const int fuses[] = {1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) p.assign(fieldAt(i), fuses[i]);
  p.assign(Field::NOT_RBPU, 0);
  p.assign(Field::INTEDG, 1);
  p.assign(Field::T0CS, 1);
  p.assign(Field::T0SE, 0);
  p.assign(Field::prescalerTmr0, 3);
  for (int i = 0; i < kPortAPins; ++i) {
    p.assign(trisA(i), 0);
    p.assign(portA(i), 1);
  }
  for (int i = 0; i < kPortBPins; ++i) {
    p.assign(trisB(i), 0);
    p.assign(portB(i), 1);
  }
  // GIE is on here, so the second value, EEIE, has to stay 0; with both at 1 the test refuses the
  // project before it runs anything.
  setInterrupts(p, {1, 0, 0, 1, 1});
  p.setNbVariables(5);
  // Rows 0 and 1 are left as the model has them. The values are hexadecimal text, as the
  // comparison with the dump parses them in base 16.
  p.setGprName(2, "a");
  p.setGprValue(2, "FF");
  p.setGprName(3, "d");
  p.setGprValue(3, "00");
  p.setGprName(4, "c");
  p.setGprValue(4, "5A");
  for (int r = 0; r < kEepromRows; ++r) p.setEepromValue(r, "FF");
  return p;
}

// Mixes inputs, outputs and both levels, so that a swapped or shifted pin changes the result.
// Index 0 is the highest pin: trisa gives 10101, 0x15, and trisb gives 00111010, 0x3A.
ProjectConfig watchdogAt128() {
  ProjectConfig p = named("wdt");
  const int fuses[] = {0, 1, 1, 2};
  for (int i = 0; i < 4; ++i) p.assign(fieldAt(i), fuses[i]);
  p.assign(Field::NOT_RBPU, 1);
  p.assign(Field::INTEDG, 0);
  p.assign(Field::T0CS, 1);
  p.assign(Field::T0SE, 0);
  p.assign(Field::prescalerWDT, 7);
  const int trisa[] = {1, 0, 2, 0, 1};
  // A level of -1 goes with each pin whose direction above is not 0. The two arrays have to be
  // changed together, as do trisb and portb.
  const int porta[] = {-1, 1, -1, 0, -1};
  for (int i = 0; i < kPortAPins; ++i) p.assign(trisA(i), trisa[i]);
  for (int i = 0; i < kPortAPins; ++i) p.assign(portA(i), porta[i]);
  const int trisb[] = {0, 0, 1, 1, 2, 0, 1, 0};
  const int portb[] = {1, 0, -1, -1, -1, 1, -1, 1};
  for (int i = 0; i < kPortBPins; ++i) p.assign(trisB(i), trisb[i]);
  for (int i = 0; i < kPortBPins; ++i) p.assign(portB(i), portb[i]);
  setInterrupts(p, {0, 1, 1, 0, 1});
  return p;
}

// Fills every variable row the model allows, starting from the worked example with its interrupts
// turned off.
ProjectConfig sixtyEightVariables() {
  ProjectConfig p = testing_support::exampleProject();
  setInterrupts(p, {0, 0, 0, 0, 0});
  p.setNbVariables(kGprRows);
  for (int r = 2; r < kGprRows; ++r) {
    p.setGprName(r, "var" + hex2(kFirstGprAddress + r));
    // Cycles through three kinds of row: no initial value, zero, and a value that varies with the
    // row. Row 2 gets (2 * 37 + 11) = 85, "55"; row 3 gets "XX", which the test does not compare;
    // row 4 gets "00".
    p.setGprValue(r, r % 3 == 0 ? "XX" : r % 3 == 1 ? "00" : hex2((r * 37 + 11) & 0xFF));
  }
  // Since 53 is odd, no two of the first 256 rows share a value, so a byte written to the wrong
  // address is noticed. Row 0 holds 07, row 1 holds 3C, and row 5 wraps round from 272 to 10.
  for (int r = 0; r < kEepromRows; ++r) p.setEepromValue(r, hex2((r * 53 + 7) & 0xFF));
  return p;
}

// --- What the chip must hold, from the project's choices -------------------------------------------------

int bitOf(int choice) { return choice == 0 ? 0 : 1; }

// Builds OPTION_REG from bit 7 down, so the order of the list is the order of the bits. Choices 1,
// 0, 1, 0, 1 and a prescaler of 7 give 10101 and 111, 0xAF. The prescaler choice is put in
// unmasked and must be 0 to 7.
int expectedOption(const ProjectConfig& p) {
  int v = 0;
  for (Field f : {Field::NOT_RBPU, Field::INTEDG, Field::T0CS, Field::T0SE, Field::PSA})
    v = v << 1 | bitOf(p.choice(f));
  return v << 3 | p.choice(Field::PS2PS1PS0);
}

// Asks the same question of each pin and packs the answers into a port's bits. Field 0 is shifted
// furthest and ends in the highest bit, RA4 or RB7, so field has to number the pins from the top
// down.
int portBits(const ProjectConfig& p, Field (*field)(int), int pins,
             bool (*bit)(const ProjectConfig&, Field)) {
  int v = 0;
  for (int i = 0; i < pins; ++i) v = v << 1 | (bit(p, field(i)) ? 1 : 0);
  return v;
}

bool isInput(const ProjectConfig& p, Field direction) { return p.choice(direction) != 0; }
bool isOutput(const ProjectConfig& p, Field direction) { return p.choice(direction) == 0; }
// A level counts only where the model enables it; a pin without one is expected as 0 here.
bool isHigh(const ProjectConfig& p, Field level) { return p.levelEnabled(level) && p.choice(level) == 1; }

// The choices are shifted in as they are, without bitOf, so each must be 0 or 1: a 2 would spill
// into the neighbouring bit. The last shift leaves the three flag bits expected at 0.
int expectedIntcon(const ProjectConfig& p) {
  int v = 0;
  for (int i = 0; i < 5; ++i) v = v << 1 | p.choice(kIntconFields[static_cast<std::size_t>(i)]);
  return v << 3;
}

// The 14-bit configuration word of the 16F84A for the four fuses.
int expectedConfigWord(const ProjectConfig& p) {
  // Starts from all ones and clears bits, as the fuses are programmed to 0. With CP 1, WDT 0,
  // PWRTE 0 and OSC 1 the word goes from 0x3FFF to 0x3FF7, and the oscillator bits 10 make it
  // 0x3FF6.
  int word = 0x3FFF;
  if (p.choice(Field::CP) == 0) word &= 0x000F;      // code protection on: bits 13 to 4 cleared
  if (p.choice(Field::WDT) == 1) word &= ~0x0004;    // WDTE
  if (p.choice(Field::PWRTE) == 0) word &= ~0x0008;  // /PWRTE
  const int fosc[] = {3, 2, 1, 0};                   // RC, HS, XT, LP
  return (word & ~0x0003) | fosc[p.choice(Field::OSC)];
}

// --- The test ---------------------------------------------------------------------------------------------

struct ChipRow {
  std::string name;
  // A function rather than a finished project, so that the model is built when the test runs and
  // not while the parameters are being registered.
  ProjectConfig (*project)();
  UiLanguage language;
};

// Looks the two tools up once for all the rows. A missing tool does not stop the set-up; each test
// asserts on the paths first and so fails, rather than being skipped.
class ToolchainTest : public testing::TestWithParam<ChipRow> {
 protected:
  static void SetUpTestSuite() {
    gpasm_ = testing_support::findExecutable("gpasm").value_or("").string();
    gpsim_ = testing_support::findExecutable("gpsim").value_or("").string();
  }
  static inline std::string gpasm_;
  static inline std::string gpsim_;
};

// Takes a project through the generator, gpasm and gpsim, then compares the configuration word,
// the registers, the pins, the variables and the EEPROM with values worked out from the project's
// choices alone. Each stage reads files the one before left in the temporary folder, so a failed
// stage ends the test.
TEST_P(ToolchainTest, InitialisedChipHoldsTheProject) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const ChipRow& row = GetParam();
  const ProjectConfig p = row.project();
  ASSERT_FALSE(p.choice(Field::GIE) == 1 && p.choice(Field::EEIE) == 1)
      << "gpsim's p16f84 aborts on GIE with EEIE";

  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const AsmSource source = BuildAsmSource(p, row.language);
  ASSERT_FALSE(source.incomplete);
  ASSERT_TRUE(testing_support::putFile(dir / "t.asm", joinAsmLines(source.lines)));

  // gpasm: no error, and only the warning and message the generated lines are known to cause.
  testing_support::ProcessOptions inDir;
  inDir.workingDirectory = dir.path();
  const auto assembled = runProcess(gpasm_, {"t.asm"}, inDir);
  ASSERT_TRUE(assembled.finished);
  const std::string asmOutput = assembled.out + assembled.err;
  ASSERT_EQ(assembled.exitCode, 0) << asmOutput;
  for (const std::string& line : linesOf(asmOutput)) {
    EXPECT_FALSE(has(line, "Error")) << line;
    if (has(line, "Warning[")) {
      EXPECT_TRUE(has(line, "Warning[231]")) << line;
    }
    if (has(line, "Message[")) {
      EXPECT_TRUE(has(line, "Message[302]")) << line;
    }
  }

  const std::optional<std::string> hexFile = testing_support::fileBytes(dir / "t.hex");
  ASSERT_TRUE(hexFile) << "no hex file";
  const std::map<int, int> hex = readIntelHex(*hexFile);
  // The hex file counts bytes, so word 0x2007 sits at 2 * 0x2007 = 0x400E, low byte first: 0x3FF6
  // is F6 followed by 3F. Presence is checked beforehand because at() throws on a missing key.
  ASSERT_TRUE(hex.count(0x400E) && hex.count(0x400F)) << "no configuration word in the hex file";
  EXPECT_EQ(hex.at(0x400E) | hex.at(0x400F) << 8, expectedConfigWord(p));

  const std::optional<std::string> listing = testing_support::fileBytes(dir / "t.lst");
  ASSERT_TRUE(listing) << "no listing";
  const std::string mainLabel = row.language == UiLanguage::French ? "debut_programme" : "main_program";
  // The address is read from the listing because it moves with the length of the initialisation,
  // which depends on the project.
  const std::optional<int> main = symbolAddress(*listing, mainLabel);
  ASSERT_TRUE(main) << "no " << mainLabel << " in the listing";

  // Run to the main program: the whole initialisation has been executed there.
  std::ostringstream breakAt;
  breakAt << std::hex << *main;
  // The breakpoint has to be set before the run, and the registers asked for after it. The final
  // quit makes gpsim end by itself within the time limit.
  const std::string commands = "break e 0x" + breakAt.str() +
                               "\nrun\ntrisa\ntrisb\noption_reg\nintcon\nporta\nportb\n"
                               "dump\ndump e\nquit\n";
  testing_support::ProcessOptions withCommands = inDir;
  withCommands.input = commands;
  const auto simulated = runProcess(gpsim_, {"-i", "-p", "p16f84", "t.hex"}, withCommands);
  ASSERT_TRUE(simulated.finished) << "gpsim did not end";
  const std::string sim = simulated.out + simulated.err;
  // Without the breakpoint, the values printed could come from an initialisation that had not
  // reached its end.
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  ASSERT_FALSE(has(sim, "***ERROR")) << sim;

  // registerValue gives an optional, and an empty one never equals a number, so a register gpsim
  // did not print fails here without being dereferenced.
  EXPECT_EQ(registerValue(sim, "trisa"), portBits(p, trisA, kPortAPins, isInput));
  EXPECT_EQ(registerValue(sim, "trisb"), portBits(p, trisB, kPortBPins, isInput));
  EXPECT_EQ(registerValue(sim, "option_reg"), expectedOption(p));
  EXPECT_EQ(registerValue(sim, "intcon"), expectedIntcon(p));

  // Pins read back as pin states: compare the output pins only, and not the open-drain RA4.
  const int outputsA = portBits(p, trisA, kPortAPins, isOutput) & ~0x10;
  const int outputsB = portBits(p, trisB, kPortBPins, isOutput);
  const std::optional<int> porta = registerValue(sim, "porta");
  const std::optional<int> portb = registerValue(sim, "portb");
  ASSERT_TRUE(porta && portb) << sim;
  // The expected side is masked as well: a project with RA4 at level 1 would otherwise put 0x10
  // into it, a bit already removed from the measured side.
  EXPECT_EQ(*porta & outputsA, portBits(p, portA, kPortAPins, isHigh) & outputsA);
  EXPECT_EQ(*portb & outputsB, portBits(p, portB, kPortBPins, isHigh));

  const Dumps dumps = readDumps(sim);
  for (int r = 0; r < p.nbVariables(); ++r) {
    const GprRow& gpr = p.gpr()[static_cast<std::size_t>(r)];
    // The project promises no content for such a variable, so there is nothing to compare.
    if (gpr.value == "XX") continue;
    const int address = kFirstGprAddress + r;
    ASSERT_TRUE(dumps.registers.count(address)) << "register " << gpr.address << " not in the dump";
    EXPECT_EQ(dumps.registers.at(address), std::stoi(gpr.value, nullptr, 16)) << gpr.name;
  }
  // The size is checked first, so that a dump cut short ends the test here instead of making at()
  // throw in the loop.
  ASSERT_EQ(dumps.eeprom.size(), static_cast<std::size_t>(kEepromRows)) << sim;
  for (int r = 0; r < kEepromRows; ++r)
    EXPECT_EQ(dumps.eeprom.at(r), std::stoi(p.eeprom()[static_cast<std::size_t>(r)].value, nullptr, 16)) << r;
}

INSTANTIATE_TEST_SUITE_P(
    Toolchain, ToolchainTest,
    testing::Values(ChipRow{"ExampleFrench", testing_support::exampleProject, UiLanguage::French},
                    ChipRow{"ExampleEnglish", testing_support::exampleProject, UiLanguage::English},
                    ChipRow{"AllX", allX, UiLanguage::English},
                    ChipRow{"AllOutputsHigh", allOutputsHigh, UiLanguage::French},
                    ChipRow{"PrescalerOnWatchdog128", watchdogAt128, UiLanguage::English},
                    ChipRow{"SixtyEightVariables", sixtyEightVariables, UiLanguage::French}),
    testing_support::RowName{});

// --- Regenerating with the user's code -------------------------------------------------------------------

struct RoundTripRow {
  std::string name;
  // Must be the language that firstOptions leads to, as the labels and the expected text are taken
  // from it. The regeneration passes no language, so an English source is expected to stay
  // English.
  UiLanguage language;
  std::vector<std::string> firstOptions;  // of the first generation; the second one gives none
};

class KeepCodeRoundTripTest : public testing::TestWithParam<RoundTripRow> {};

// Runs the command line program itself, not the generator's functions: generate, insert code,
// change the project, regenerate, then assemble and simulate the outcome.
TEST_P(KeepCodeRoundTripTest, UserCodeRunsWithTheChangedConfiguration) {
  const std::optional<std::filesystem::path> gpasm = testing_support::findExecutable("gpasm");
  const std::optional<std::filesystem::path> gpsim = testing_support::findExecutable("gpsim");
  ASSERT_TRUE(gpasm) << "gpasm (gputils) is not installed";
  ASSERT_TRUE(gpsim) << "gpsim is not installed";
  const RoundTripRow& row = GetParam();
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::string project = (dir / "blink.mcq").string();
  const std::string source = (dir / "prog.asm").string();
  const std::string tavruneAsm = TAVRUNE_ASM_PROGRAM;
  // Reads the file afresh at each call, since it is rewritten between the two uses.
  const auto readBytes = [&] { return testing_support::fileBytes(source).value_or(""); };

  // 1. The worked example generated.
  ASSERT_TRUE(testing_support::putFile(project, writeProjectFile(testing_support::exampleProject())));
  std::vector<std::string> first = row.firstOptions;
  first.insert(first.end(), {"-o", source, project});
  ASSERT_EQ(runProcess(tavruneAsm, first).exitCode, 0);

  // 2. The user's code in both places: the loop sets RB3 (bank 0 after the
  // initialisation), the interrupt routine clears the Timer0 flag.
  const std::string label = testing_support::mainLabel(row.language);
  const std::vector<std::string> interrupt{"\tbcf INTCON,T0IF\t; the user's interrupt code"};
  // The jump back to the label closes the loop, so the two simulated steps are exactly the bsf and
  // the goto.
  const std::vector<std::string> main{"\tbsf PORTB,3\t; the user's loop", "\tgoto " + label};
  ASSERT_TRUE(testing_support::putFile(
      source, testing_support::withUserCode(readBytes(), row.language, interrupt, main)));

  // 3. RB0 becomes an output at level 1, and the source is regenerated keeping the code.
  const ProjectConfig changed = testing_support::withRb0Output();
  ASSERT_TRUE(testing_support::putFile(project, writeProjectFile(changed)));
  // The same file is the source of the user's code and the output, so the code has to be read
  // before the file is overwritten.
  const auto regenerated = runProcess(tavruneAsm, {"--keep-code", "-o", source, project});
  ASSERT_EQ(regenerated.exitCode, 0) << regenerated.err;

  const std::string text = readBytes();
  // Checks that the interrupt code lies between the saving and the restoring of STATUS, and that
  // the lines end in CR LF.
  EXPECT_NE(
      text.find(
          "\tmovwf STATUS_TEMP\r\n\tbcf INTCON,T0IF\t; the user's interrupt code\r\n\tswapf STATUS_TEMP,W"),
      std::string::npos);
  // The whole text has to equal a fresh source of the changed project with the same code put in,
  // so neither leftovers of the old configuration nor duplicated user code can pass.
  EXPECT_EQ(text, testing_support::withUserCode(testing_support::sourceOf(changed, row.language),
                                                row.language, interrupt, main));

  // 4. It assembles.
  testing_support::ProcessOptions inDir;
  inDir.workingDirectory = dir.path();
  const auto assembled = runProcess(gpasm->string(), {"prog.asm"}, inDir);
  ASSERT_TRUE(assembled.finished);
  const std::string asmOutput = assembled.out + assembled.err;
  ASSERT_EQ(assembled.exitCode, 0) << asmOutput;
  EXPECT_FALSE(has(asmOutput, "Error")) << asmOutput;

  const std::optional<std::string> listing = testing_support::fileBytes(dir / "prog.lst");
  ASSERT_TRUE(listing);
  const std::optional<int> mainAddress = symbolAddress(*listing, label);
  ASSERT_TRUE(mainAddress) << "no " << label << " in the listing";

  // 5. At the main label RB3 is still at its level 0; two steps later the user's loop has set it.
  std::ostringstream breakAt;
  breakAt << std::hex << *mainAddress;
  testing_support::ProcessOptions withCommands = inDir;
  // PORTB is asked for twice, before and after the steps, which is why two readings are required
  // below.
  withCommands.input = "break e 0x" + breakAt.str() + "\nrun\nportb\nstep 2\ntrisb\nportb\nquit\n";
  const auto simulated = runProcess(gpsim->string(), {"-i", "-p", "p16f84", "prog.hex"}, withCommands);
  ASSERT_TRUE(simulated.finished) << "gpsim did not end";
  const std::string sim = simulated.out + simulated.err;
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  ASSERT_FALSE(has(sim, "***ERROR")) << sim;

  EXPECT_EQ(registerValue(sim, "trisb"), 0xF0) << "RB3 to RB1 and now RB0 outputs";
  const std::vector<int> portb = registerValues(sim, "portb");
  ASSERT_EQ(portb.size(), 2u) << sim;
  // Only the low four bits are compared, since RB7 to RB4 are inputs and read whatever is on the
  // pins. Setting bit 3 then turns 0x01 into 0x09.
  EXPECT_EQ(portb[0] & 0x0F, 0x01) << "the project's levels: RB3 to RB1 at 0, RB0 at 1";
  EXPECT_EQ(portb[1] & 0x0F, 0x09) << "RB3 set by the user's loop";
}

INSTANTIATE_TEST_SUITE_P(Toolchain, KeepCodeRoundTripTest,
                         testing::Values(RoundTripRow{"French", UiLanguage::French, {}},
                                         RoundTripRow{"English", UiLanguage::English, {"--lang", "en"}}),
                         testing_support::RowName{});

}  // namespace
}  // namespace tavrune
