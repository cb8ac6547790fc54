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
#include <tuple>
#include <vector>

#include "cli/process.h"
#include "cli/simulation.h"
#include "cli/toolreading.h"
#include "generator/asmsource.h"
#include "model/projectconfig.h"
#include "rules/peripheralcalculators.h"
#include "support/paramname.h"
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
using testing_support::registerValue;
using testing_support::runProcess;
using testing_support::symbolAddress;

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
  for (Field f : chip.fields()) {
    if (isLevel(f)) continue;
    if (isDirection(f) && p.pinClaim(f)) continue;
    const PortBit* bit = isDirection(f) ? chip.portBit(f) : nullptr;
    p.assign(f, bit && bit->inputOnly ? 1 + pick(2) : pick(chip.itemCount(f)));
  }
  for (Field f : chip.fields())
    if (isLevel(f) && p.levelEnabled(f)) p.assign(f, pick(2));
  // The prescaler fields follow each other: PSA decides which rate counts.
  // gpsim's 16F84 aborts on GIE with EEIE; the text tests cover that one.
  if (id == ChipId::PIC16F84A && p.choice(Field::GIE) == 1) p.assign(Field::EEIE, 0);
  // gpsim's 16F87 and 16F88 time their watchdog out within some 40 cycles
  // at a 1:1 rate (the data sheet: 16 ms and more); the watchdog stays off there.
  if ((id == ChipId::PIC16F87 || id == ChipId::PIC16F88) && p.choice(Field::WDT) == 0)
    p.assign(Field::WDT, 1);
  const int n = 2 + pick(chip.variableRows - 1);
  p.setNbVariables(n);
  for (int r = 2; r < n; ++r) {
    p.setGprName(r, "v" + std::to_string(r));
    p.setGprValue(r, pick(4) == 0 ? std::string("XX") : hex2(pick(256)));
  }
  for (int r = 0; r < chip.eepromBytes; ++r) p.setEepromValue(r, hex2(pick(256)));
  // One block per interrupt source or the one routine: either assembles and initialises alike.
  p.setDispatch(pick(2) == 1);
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

bool twoWords(const ProjectConfig& p) {
  return p.chip().id == ChipId::PIC16F87 || p.chip().id == ChipId::PIC16F88;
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
  // The 16F876A/877A: bits 12, 5 and 4 read as 1, DEBUG bit 11, WRT1:WRT0
  // bits 10:9 (11 off, 00 half), FOSC1:FOSC0 as the 16F84A's.
  if (p.chip().id == ChipId::PIC16F876A || p.chip().id == ChipId::PIC16F877A) {
    int word = 0x1030 | !on(Field::DEBUG) << 11 | (3 - p.choice(Field::WRT)) << 9;
    if (!on(Field::CP)) word |= 1 << 13;
    if (!on(Field::CPD)) word |= 1 << 8;
    if (on(Field::LVP)) word |= 1 << 7;
    if (on(Field::BOREN)) word |= 1 << 6;
    if (!on(Field::PWRTE)) word |= 1 << 3;
    if (on(Field::WDT)) word |= 1 << 2;
    const int fosc[] = {3, 2, 1, 0};
    return word | fosc[osc];
  }
  // Bits 12 to 9 unimplemented on the family, read as 1; the 16F87 and
  // 16F88 hold CCPMX (1: RB0), DEBUG (0: on) and WRT1:WRT0 (11: off, 00: all) there.
  int word = 0x1E00;
  if (twoWords(p)) {
    word = (p.choice(Field::CCPMX) == 0) << 12 | !on(Field::DEBUG) << 11 | (3 - p.choice(Field::WRT)) << 9;
  }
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

// CONFIG2 of the 16F87 and 16F88: IESO bit 1, FCMEN bit 0, the rest read as 1.
int expectedConfig2(const ProjectConfig& p) {
  return 0x3FFC | (p.choice(Field::IESO) == 0) << 1 | (p.choice(Field::FCMEN) == 0);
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
  EXPECT_EQ(configWord(dir), expectedConfigWord(p));
  if (twoWords(p)) {
    EXPECT_EQ(configWord(dir, 1), expectedConfig2(p));
  }

  const std::string mainLabel = testing_support::mainLabel(row.language);
  const std::optional<int> main = symbolAddress(*listing, mainLabel);
  ASSERT_TRUE(main) << "no " << mainLabel << " in the listing";
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *main << "\nrun\ntrisa\ntrisb\noption_reg\nintcon\nporta\nportb\n"
           << (chip.comparatorRegister.empty() ? "" : "cmcon\n") << (twoWords(p) ? "osccon\n" : "")
           << (chip.id == ChipId::PIC16F88 ? "ansel\n" : "") << "dump\ndump e\nquit\n";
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
  // The internal oscillator at the chosen speed and stable (IOFS), else
  // OSCCON as after power-on; every analog pin digital.
  if (twoWords(p)) {
    const int ircf[] = {-1, -1, -1, -1, -1, 7, 7, -1};
    const bool internal = ircf[p.choice(Field::OSC)] >= 0;
    EXPECT_EQ(p.setting(Setting::Ircf) >= 0, internal);
    const std::optional<int> osccon = registerValue(sim, "osccon");
    ASSERT_TRUE(osccon) << sim;
    EXPECT_EQ(*osccon & 0x74, internal ? p.setting(Setting::Ircf) << 4 | 0x04 : 0) << sim;
  }
  if (chip.id == ChipId::PIC16F88) {
    EXPECT_EQ(registerValue(sim, "ansel"), 0);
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
  p.setDispatch(false);      // the user's code in the one routine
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

// On the 8K-word chips the main program loops in page 1 with bank 3
// selected: the routine runs in page 0 and bank 0, its PCLATH_TEMP in the
// shared block, and at retfie W, the bank and PCLATH are back.
class InterruptInBank3Page1Test : public ChipToolchain, public testing::WithParamInterface<ChipId> {};

TEST_P(InterruptInBank3Page1Test, ReturnsWithWTheBankAndThePageIntact) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  ProjectConfig p = randomProject(GetParam(), 7);
  p.setDispatch(false);
  p.assign(Field::WDT, 1);   // off: gpsim's watchdog would reset the loop
  p.assign(Field::T0CS, 0);
  p.assign(Field::PSA, 1);
  p.assign(Field::GIE, 1);
  p.assign(Field::EEIE, 0);
  p.assign(Field::T0IE, 1);
  p.assign(Field::INTE, 0);
  p.assign(Field::RBIE, 0);
  const UiLanguage language = UiLanguage::French;
  const std::string source = testing_support::withUserCode(
      testing_support::sourceOf(p, language), language,
      // In the routine: bank 0 and page 0 are the routine's; PORTB is bank 0's.
      {"	bcf INTCON,T0IF", "	movlw 0xC3", "	movwf PORTB", "	goto $+1"},
      {"	movlw 0x08", "	movwf PCLATH", "	goto page1", "	org 0x0800", "page1", "	bsf STATUS,RP0",
       "	bsf STATUS,RP1", "	movlw 0x5A", "wait", "	goto wait"});
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, source);
  ASSERT_TRUE(listing);
  const std::optional<int> retfie = listingAddress(*listing, std::regex("^([0-9A-F]{4})\\s+0009\\s.*retfie"));
  ASSERT_TRUE(retfie) << "no retfie in the listing";
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *retfie << "\nrun\nstep 1\nW\nstatus\npclath\npc\nportb\nquit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << "no interrupt was taken\n" << sim;
  const std::optional<int> w = registerValue(sim, "W");
  const std::optional<int> status = registerValue(sim, "status");
  const std::optional<int> pclath = registerValue(sim, "pclath");
  const std::optional<int> pc = registerValue(sim, "pc");
  ASSERT_TRUE(w && status && pclath && pc) << sim;
  EXPECT_EQ(*w, 0x5A) << sim;
  EXPECT_EQ(*status & 0x60, 0x60) << "bank 3 selected again\n" << sim;
  EXPECT_EQ(*pclath, 0x08) << sim;
  EXPECT_GE(*pc, 0x800) << "back in page 1\n" << sim;
}

INSTANTIATE_TEST_SUITE_P(Chips, InterruptInBank3Page1Test,
                         testing::Values(ChipId::PIC16F876A, ChipId::PIC16F877A),
                         [](const testing::TestParamInfo<ChipId>& row) {
                           return "F" + std::string(chipOf(row.param).name.substr(3));
                         });

// --- Peripherals -------------------------------------------------------------------------------------------

// A random family project with random peripherals, complete: the rate one
// SPBRG reaches, capture and compare on a Timer1 that suits them, no VREF
// output on a comparator's input, and GIE off when a PIE1 enable is on (the
// generated routine clears no flag).
ProjectConfig randomPeripheralProject(ChipId id, unsigned seed) {
  ProjectConfig p = randomProject(id, seed);
  std::mt19937 random(seed * 31u + 7u);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto put = [&](Setting s, int v) {
    EXPECT_TRUE(p.setSetting(s, v)) << settingInfo(s).name << " " << v;
  };
  const int frequencies[] = {4'000'000, 8'000'000, 10'000'000, 16'000'000, 20'000'000};
  if (p.setting(Setting::Ircf) >= 0) put(Setting::Ircf, pick(8));
  if (p.setting(Setting::Frequency) == 0) put(Setting::Frequency, frequencies[pick(5)]);
  const int fosc = p.setting(Setting::Frequency);
  put(Setting::UsartMode, pick(4));
  put(Setting::UsartNineBits, pick(2));
  put(Setting::UsartTransmit, pick(2));
  put(Setting::UsartReceive, pick(2));
  put(Setting::Brgh, pick(3));
  for (int tries = 0; tries < 20; ++tries) {
    const std::span<const int> rates = usualBaudRates();
    const int rate = p.setting(Setting::UsartMode) >= usart::SynchronousMaster
                         ? 10'000 * (1 + pick(100))
                         : rates[static_cast<std::size_t>(pick(static_cast<int>(rates.size())))];
    if (baudRate(fosc, rate, p.setting(Setting::UsartMode), p.setting(Setting::Brgh))) {
      put(Setting::BaudWanted, rate);
      break;
    }
  }
  if (!baudRate(fosc, p.setting(Setting::BaudWanted), p.setting(Setting::UsartMode),
                p.setting(Setting::Brgh)) &&
      p.setting(Setting::UsartMode) != usart::SynchronousSlave)
    put(Setting::UsartMode, usart::Off);
  // A choice whose pins a fuse or an earlier peripheral holds falls back to one without them.
  const auto putFree = [&](Setting s, int v, int fallback) { put(s, p.claimConflict(s, v) ? fallback : v); };
  putFree(Setting::Timer1Mode, pick(4), timer1::Internal);
  put(Setting::Timer1Prescaler, pick(4));
  put(Setting::Timer1Sync, pick(2));
  put(Setting::Timer1Start, pick(65536));
  put(Setting::Timer2On, pick(2));
  put(Setting::Timer2Prescaler, pick(3));
  put(Setting::Timer2Postscaler, pick(16));
  put(Setting::Pr2, pick(256));
  const int ccp = pick(10);
  putFree(Setting::Ccp1Mode, ccp, ccp1::CompareInterrupt);
  put(Setting::Ccp1Value, pick(ccp == ccp1::Pwm ? 1024 : 65536));
  if (p.setting(Setting::Ccp1Mode) >= ccp1::CaptureFalling &&
      p.setting(Setting::Ccp1Mode) <= ccp1::CompareSpecialEvent)
    put(Setting::Timer1Mode, timer1::Internal);
  put(Setting::ComparatorMode, pick(8));
  put(Setting::Cis, pick(2));
  put(Setting::C1Inv, pick(2));
  put(Setting::C2Inv, pick(2));
  put(Setting::VrefOn, pick(2));
  if (p.setting(Setting::ComparatorMode) == 2) put(Setting::VrefOn, 1);  // else nothing to compare with
  if (p.setting(Setting::VrefOn) && !p.claimConflict(Setting::VrefOutput, 1))
    put(Setting::VrefOutput, pick(2));
  put(Setting::VrefLowRange, pick(2));
  put(Setting::Vr, pick(16));
  if (p.chip().has(Setting::AdcOn)) {
    put(Setting::AdcOn, pick(2));
    if (p.setting(Setting::AdcOn)) {
      putFree(Setting::AdcReferences, pick(4), 0);
      for (int n = 0; n < 7; ++n)
        if (pick(2)) putFree(Setting::Ansel, p.setting(Setting::Ansel) | 1 << n, p.setting(Setting::Ansel));
    }
    // A channel among the analog inputs, a clock whose TAD is long enough: else the ADC stays off.
    put(Setting::AdcChannel, pick(7));
    put(Setting::AdcClock, pick(8));
    if (!adcClock(p.setting(Setting::Frequency), p.setting(Setting::AdcClock)).longEnough)
      put(Setting::AdcClock, adcclock::Automatic);
    for (int n = 0; n < 7; ++n)
      if (p.setting(Setting::Ansel) >> n & 1) put(Setting::AdcChannel, n);
    if ((p.setting(Setting::Ansel) >> p.setting(Setting::AdcChannel) & 1) == 0) put(Setting::AdcOn, 0);
    put(Setting::AdcRightJustified, pick(2));
  }
  bool anyEnable = false;
  for (const PeripheralInterrupt& i : p.chip().peripheralInterrupts)
    if (p.interruptAvailable(i.enable) && pick(2)) {
      put(i.enable, 1);
      anyEnable = true;
    }
  if (anyEnable) p.assign(Field::GIE, 0);
  // The pins the peripherals gave back are chosen again.
  const Chip& chip = p.chip();
  for (Field f : chip.fields())
    if (isDirection(f) && p.choice(f) == -1 && !p.pinClaim(f)) {
      const PortBit* bit = chip.portBit(f);
      p.assign(f, bit && bit->inputOnly ? 1 : pick(3));
    }
  for (Field f : chip.fields())
    if (isLevel(f) && p.levelEnabled(f) && p.choice(f) == -1) p.assign(f, pick(2));
  return p;
}

// What the data sheet's pin tables make of TRISA and TRISB: a pin a
// peripheral drives is an output, one it takes otherwise an input.
// The first claim of a pin holds it: the fuses', then the comparators',
// the reference's, the USART's, Timer1's, CCP1's and the ADC's.
std::map<Field, int> expectedTakenTris(const ProjectConfig& p) {
  std::map<Field, int> tris;
  const bool f8x = twoWords(p);
  if (f8x && p.choice(Field::LVP) == 0) tris.emplace(Field::TRISB_RB3, 1);
  if (f8x && p.choice(Field::DEBUG) == 0) {
    tris.emplace(Field::TRISB_RB6, 1);
    tris.emplace(Field::TRISB_RB7, 1);
  }
  // Analog inputs of each CMCON mode, RA0 to RA3 (bit 0 RA0); mode 6 drives RA3 and RA4.
  const int analog[] = {0xF, 0xF, 0xF, 0x7, 0xF, 0x6, 0x7, 0x0};
  const int mode = p.setting(Setting::ComparatorMode);
  if (mode == 6) {
    tris.emplace(Field::TRISA_RA3, 0);
    tris.emplace(Field::TRISA_RA4, 0);
  }
  for (int bit = 0; bit < 4; ++bit)
    if (analog[mode] >> bit & 1) tris.emplace(*directionField('A', bit), 1);
  if (p.setting(Setting::VrefOutput)) tris.emplace(Field::TRISA_RA2, 1);
  const int usartMode = p.setting(Setting::UsartMode);
  if (usartMode != usart::Off) {
    tris.emplace(f8x ? Field::TRISB_RB2 : Field::TRISB_RB1, 1);
    tris.emplace(f8x ? Field::TRISB_RB5 : Field::TRISB_RB2, 1);
  }
  const int t1 = p.setting(Setting::Timer1Mode);
  if (t1 == timer1::External || t1 == timer1::Oscillator) tris.emplace(Field::TRISB_RB6, 1);
  if (t1 == timer1::Oscillator) tris.emplace(Field::TRISB_RB7, 1);
  // CCP1 on RB3, or on the 16F87 and 16F88 where CCPMX puts it: RB0 unless programmed.
  const Field ccpPin = f8x && p.choice(Field::CCPMX) != 1 ? Field::TRISB_RB0 : Field::TRISB_RB3;
  const int ccp = p.setting(Setting::Ccp1Mode);
  if (ccp >= ccp1::CaptureFalling && ccp <= ccp1::Capture16th) tris.emplace(ccpPin, 1);
  if (ccp == ccp1::CompareSet || ccp == ccp1::CompareClear || ccp == ccp1::Pwm) tris.emplace(ccpPin, 0);
  // AN0 to AN6 and the references, inputs.
  const Field an[] = {Field::TRISA_RA0, Field::TRISA_RA1, Field::TRISA_RA2, Field::TRISA_RA3,
                      Field::TRISA_RA4, Field::TRISB_RB6, Field::TRISB_RB7};
  if (p.setting(Setting::AdcReferences) & 2) tris.emplace(Field::TRISA_RA3, 1);  // VCFG1: VREF+
  if (p.setting(Setting::AdcReferences) & 1) tris.emplace(Field::TRISA_RA2, 1);  // VCFG0: VREF-
  for (int n = 0; n < 7; ++n)
    if (p.setting(Setting::Ansel) >> n & 1) tris.emplace(an[n], 1);
  return tris;
}

int expectedTris(const ProjectConfig& p, const Port& port) {
  const std::map<Field, int> taken = expectedTakenTris(p);
  int v = 0;
  for (const PortBit& b : port.bits) {
    const auto t = taken.find(b.direction);
    const int bit = t != taken.end() ? t->second : (p.choice(b.direction) != 0 ? 1 : 0);
    v |= bit << b.bit;
  }
  return v;
}

struct PeripheralRegister {
  const char* name;
  int address;
  int mask;  // the bits the source decides
  int value;
};

std::vector<PeripheralRegister> expectedPeripheralRegisters(const ProjectConfig& p) {
  const auto s = [&](Setting x) { return p.setting(x); };
  std::vector<PeripheralRegister> r;
  const int usartMode = s(Setting::UsartMode);
  if (usartMode != usart::Off) {
    const std::optional<BaudResult> baud =
        usartMode == usart::SynchronousSlave
            ? std::nullopt
            : baudRate(s(Setting::Frequency), s(Setting::BaudWanted), usartMode, s(Setting::Brgh));
    if (baud) r.push_back({"SPBRG", 0x99, 0xFF, baud->spbrg});
    const int txsta = (usartMode == usart::SynchronousMaster) << 7 | s(Setting::UsartNineBits) << 6 |
                      s(Setting::UsartTransmit) << 5 | (usartMode != usart::Asynchronous) << 4 |
                      (baud && baud->brgh) << 2;
    r.push_back({"TXSTA", 0x98, 0xF4, txsta});
    r.push_back({"RCSTA", 0x18, 0xF0, 0x80 | s(Setting::UsartNineBits) << 6 | s(Setting::UsartReceive) << 4});
  } else {
    r.push_back({"RCSTA", 0x18, 0x80, 0});
  }
  const int t1 = s(Setting::Timer1Mode);
  if (t1 != timer1::Off) {
    const bool ext = t1 != timer1::Internal;
    r.push_back({"T1CON", 0x10, 0x3F,
                 s(Setting::Timer1Prescaler) << 4 | (t1 == timer1::Oscillator) << 3 |
                     (ext && !s(Setting::Timer1Sync)) << 2 | ext << 1 | 1});
  } else {
    r.push_back({"T1CON", 0x10, 0x01, 0});
  }
  if (s(Setting::Timer2On)) {
    r.push_back({"PR2", 0x92, 0xFF, s(Setting::Pr2)});
    r.push_back({"T2CON", 0x12, 0x7F, s(Setting::Timer2Postscaler) << 3 | 4 | s(Setting::Timer2Prescaler)});
  }
  const int ccp = s(Setting::Ccp1Mode);
  const int ccpCodes[] = {0x0, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC};
  const int value = s(Setting::Ccp1Value);
  if (ccp == ccp1::Pwm) {
    r.push_back({"CCP1CON", 0x17, 0x3F, (value & 3) << 4 | 0xC});
    r.push_back({"CCPR1L", 0x15, 0xFF, value >> 2});
  } else {
    r.push_back({"CCP1CON", 0x17, 0x3F, ccpCodes[ccp]});
    if (ccp >= ccp1::CompareSet) {
      r.push_back({"CCPR1L", 0x15, 0xFF, value & 0xFF});
      r.push_back({"CCPR1H", 0x16, 0xFF, value >> 8});
    }
  }
  // CMCON and CVRCON lie in bank 1 on the 16F87 and 16F88, whose PIE2 holds CMIE and EEIE.
  const bool f8x = twoWords(p);
  r.push_back(
      {"CMCON", f8x ? 0x9C : 0x1F, 0x3F,
       s(Setting::C2Inv) << 5 | s(Setting::C1Inv) << 4 | s(Setting::Cis) << 3 | s(Setting::ComparatorMode)});
  r.push_back({f8x ? "CVRCON" : "VRCON", f8x ? 0x9D : 0x9F, 0xEF,
               s(Setting::VrefOn)
                   ? 0x80 | s(Setting::VrefOutput) << 6 | s(Setting::VrefLowRange) << 5 | s(Setting::Vr)
                   : 0});
  const int low = s(Setting::Rcie) << 5 | s(Setting::Txie) << 4 | s(Setting::Ccp1ie) << 2 |
                  s(Setting::Tmr2ie) << 1 | s(Setting::Tmr1ie);
  if (!f8x) {
    r.push_back({"PIE1", 0x8C, 0xF7, s(Setting::Pie1Eeie) << 7 | s(Setting::Cmie) << 6 | low});
    return r;
  }
  r.push_back({"PIE1", 0x8C, 0x7F, s(Setting::Adie) << 6 | low});
  r.push_back({"PIE2", 0x8D, 0xD0, s(Setting::Cmie) << 6 | s(Setting::Pie1Eeie) << 4});
  if (p.chip().id != ChipId::PIC16F88) return r;
  // The ADC: ANSEL with the references' pins, ADCS2:ADCS0 from the data sheet's TAD table.
  const bool on = s(Setting::AdcOn) == 1;
  const int refs = s(Setting::AdcReferences);
  r.push_back({"ANSEL", 0x9B, 0x7F, on ? s(Setting::Ansel) | (refs & 2) << 2 | (refs & 1) << 2 : 0});
  if (on) {
    // 2, 4, 8, 16, 32, 64 Tosc at most 1.25, 2.5, 5, 10, 20, 40 MHz; else the RC.
    const int codes[] = {0b000, 0b100, 0b001, 0b101, 0b010, 0b110, 0b011};
    int clock = s(Setting::AdcClock) - 1;
    if (clock < 0) {
      const double limits[] = {1.25e6, 2.5e6, 5e6, 10e6, 20e6, 40e6};
      clock = 6;
      for (int i = 5; i >= 0; --i)
        if (s(Setting::Frequency) > 0 && s(Setting::Frequency) <= limits[i]) clock = i;
    }
    const int adcs = codes[clock];
    r.push_back({"ADCON1", 0x9F, 0xF0, s(Setting::AdcRightJustified) << 7 | (adcs >> 2) << 6 | refs << 4});
    r.push_back({"ADCON0", 0x1F, 0xF9, (adcs & 3) << 6 | s(Setting::AdcChannel) << 3 | 1});
  } else {
    r.push_back({"ADCON0", 0x1F, 0x01, 0});
  }
  return r;
}

class RandomPeripheralTest : public ChipToolchain, public testing::WithParamInterface<RandomRow> {};

TEST_P(RandomPeripheralTest, InitialisedChipHoldsThePeripherals) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const RandomRow& row = GetParam();
  const ProjectConfig p = randomPeripheralProject(row.chip, row.seed);
  const AsmSource source = BuildAsmSource(p, row.language);
  ASSERT_FALSE(source.incomplete);
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, joinAsmLines(source.lines));
  ASSERT_TRUE(listing);
  const std::optional<int> main = symbolAddress(*listing, testing_support::mainLabel(row.language));
  ASSERT_TRUE(main);
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *main << "\nrun\ntrisa\ntrisb\ndump\nquit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  EXPECT_EQ(registerValue(sim, "trisa"), expectedTris(p, p.chip().ports[0]));
  EXPECT_EQ(registerValue(sim, "trisb"), expectedTris(p, p.chip().ports[1]));
  const Dumps dumps = readDumps(sim);
  for (const PeripheralRegister& r : expectedPeripheralRegisters(p)) {
    ASSERT_TRUE(dumps.registers.count(r.address)) << r.name;
    EXPECT_EQ(dumps.registers.at(r.address) & r.mask, r.value & r.mask) << r.name << "\n" << sim;
  }
  // Timer1 has counted a few cycles since it started, or none from a pin
  // without a clock. gpsim's model of the 32.768 kHz oscillator may read one
  // below the value written.
  if (p.setting(Setting::Timer1Mode) != timer1::Off) {
    const int tmr1 = dumps.registers.at(0x0F) << 8 | dumps.registers.at(0x0E);
    EXPECT_LT((tmr1 - p.setting(Setting::Timer1Start) + 1 + 65536) % 65536, 257)
        << tmr1 << " from " << p.setting(Setting::Timer1Start) << " mode " << p.setting(Setting::Timer1Mode)
        << " sync " << p.setting(Setting::Timer1Sync) << " prescaler " << p.setting(Setting::Timer1Prescaler);
  }
}

std::vector<RandomRow> peripheralRows() {
  std::vector<RandomRow> rows;
  // The expectations above are the 18-pin chips' pin and register tables.
  for (const Chip& chip : allChips())
    if (chip.hasPeripherals() && chip.pins.size() == 18)
      for (unsigned seed = 1; seed <= 12; ++seed)
        rows.push_back({chip.id, seed * 104729u + static_cast<unsigned>(chip.id),
                        seed % 2 ? UiLanguage::French : UiLanguage::English});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Chips, RandomPeripheralTest, testing::ValuesIn(peripheralRows()),
                         [](const testing::TestParamInfo<RandomRow>& row) {
                           return "F" + std::string(chipOf(row.param.chip).name.substr(3)) + "Seed" +
                                  std::to_string(row.param.seed);
                         });

// The golden source with peripherals, as a student would load it: after the
// initialisation every register holds what the data sheet's bit tables make
// of the choices (4 MHz, 9600 baud with BRGH = 1, Timer1 1:8 from 0xCF2C,
// PWM 1:4 with PR2 = 249 and a duty of 500, mode 010 against 2.5 V).
struct GoldenPeripheralRow {
  const char* name;
  const char* file;
  UiLanguage language;
};

class GoldenPeripheralTest : public ChipToolchain, public testing::WithParamInterface<GoldenPeripheralRow> {};

TEST_P(GoldenPeripheralTest, TheChipEndsAsChosen) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const GoldenPeripheralRow& row = GetParam();
  const std::optional<std::string> source =
      testing_support::fileBytes(std::string(TAVRUNE_GOLDEN_DIR) + "/" + row.file);
  ASSERT_TRUE(source) << row.file;
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> run = runToMain(dir, *source, chipOf(ChipId::PIC16F628A), row.language, "dump\nquit\n");
  ASSERT_TRUE(run);
  const std::string& sim = *run;
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  const Dumps dumps = readDumps(sim);
  const PeripheralRegister expected[] = {
      {"TRISA", 0x85, 0xFF, 0x7F},    // RA0 to RA3 the comparators' inputs, RA7 an output
      {"TRISB", 0x86, 0xFF, 0xF7},    // RB1 and RB2 inputs for the USART, RB3 the PWM output
      {"PORTA", 0x05, 0x80, 0x80},    // RA7 high
      {"SPBRG", 0x99, 0xFF, 25},      // 4 MHz / (16 x 26) = 9615 baud
      {"TXSTA", 0x98, 0xF4, 0x24},    // TXEN, asynchronous, BRGH
      {"RCSTA", 0x18, 0xF0, 0x90},    // SPEN, CREN
      {"T1CON", 0x10, 0x3F, 0x31},    // 1:8, internal clock, on
      {"PR2", 0x92, 0xFF, 249},       // 4 MHz / (4 x 1 kHz x 4) - 1
      {"T2CON", 0x12, 0x7F, 0x05},    // on, 1:4
      {"CCPR1L", 0x15, 0xFF, 0x7D},   // 500 >> 2
      {"CCP1CON", 0x17, 0x3F, 0x0C},  // PWM, duty's low bits 00
      // C1OUT and C2OUT high: the inputs, at 0 V, are below VREF.
      {"CMCON", 0x1F, 0xFF, 0xC2},
      {"VRCON", 0x9F, 0xEF, 0xAC},   // on, low range, VR = 12: 2.5 V
      {"PIR1", 0x0C, 0xFF, 0x10},    // cleared; TXIF is the empty TXREG's
      {"PIE1", 0x8C, 0xF7, 0x21},    // RCIE, TMR1IE
      {"INTCON", 0x0B, 0xFF, 0xE0},  // GIE, PEIE, T0IE
  };
  for (const PeripheralRegister& r : expected) {
    ASSERT_TRUE(dumps.registers.count(r.address)) << r.name;
    EXPECT_EQ(dumps.registers.at(r.address) & r.mask, r.value) << r.name << "\n" << sim;
  }
  // Timer1 started from 0xCF2C and has counted a few steps of eight cycles.
  const int tmr1 = dumps.registers.at(0x0F) << 8 | dumps.registers.at(0x0E);
  EXPECT_GE(tmr1, 0xCF2C);
  EXPECT_LT(tmr1, 0xCF2C + 16);
}

INSTANTIATE_TEST_SUITE_P(
    Golden, GoldenPeripheralTest,
    testing::Values(GoldenPeripheralRow{"English", "peripherals628-en.asm", UiLanguage::English},
                    GoldenPeripheralRow{"French", "peripherals628-fr.asm", UiLanguage::French}),
    testing_support::RowName{});

// The school board's golden source on its 16F877A at 20 MHz: after the
// initialisation every register holds what the data sheet's bit tables make
// of the choices, and port E, analog after power-on, reads its levels.
class GoldenBoardTest : public ChipToolchain, public testing::WithParamInterface<GoldenPeripheralRow> {};

TEST_P(GoldenBoardTest, TheChipEndsAsChosen) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const GoldenPeripheralRow& row = GetParam();
  const std::optional<std::string> source =
      testing_support::fileBytes(std::string(TAVRUNE_GOLDEN_DIR) + "/" + row.file);
  ASSERT_TRUE(source) << row.file;
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> run = runToMain(dir, *source, chipOf(ChipId::PIC16F877A), row.language, "dump\nquit\n");
  ASSERT_TRUE(run);
  const std::string& sim = *run;
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  const Dumps dumps = readDumps(sim);
  const PeripheralRegister expected[] = {
      {"PORTD", 0x08, 0xFF, 0x01},    // the first LED lit
      {"PORTE", 0x09, 0x07, 0x07},    // RE0 to RE2 high: ADCON1 made them digital
      {"PORTA", 0x05, 0x3E, 0x00},    // RA1 to RA5 low
      {"TRISA", 0x85, 0x3F, 0x01},    // AN0 an input
      {"TRISB", 0x86, 0xFF, 0x01},    // the button on RB0
      {"TRISC", 0x87, 0xFF, 0xD8},    // RX, TX, SDA, SCL inputs; the PWMs, RC5 and RC0 outputs
      {"TRISD", 0x88, 0xFF, 0x00},
      {"TRISE", 0x89, 0x17, 0x00},    // no PSPMODE, RE0 to RE2 outputs
      {"ADCON1", 0x9F, 0xCF, 0x8E},   // right-justified, PCFG 1110: AN0 alone
      {"ADCON0", 0x1F, 0xFB, 0x81},   // 32 Tosc, AN0, on
      {"SPBRG", 0x99, 0xFF, 129},     // 20 MHz / (16 x 130) = 9615 baud
      {"TXSTA", 0x98, 0xF4, 0x24},    // TXEN, asynchronous, BRGH
      {"RCSTA", 0x18, 0xF0, 0x90},    // SPEN, CREN
      {"PR2", 0x92, 0xFF, 249},       // 20 MHz / (4 x 4 x 250) = 5 kHz
      {"T2CON", 0x12, 0x7F, 0x05},    // on, 1:4
      {"CCPR1L", 0x15, 0xFF, 0x3E},   // 250 >> 2: 25 %
      {"CCP1CON", 0x17, 0x3F, 0x2C},  // PWM, the duty's low bits 10
      {"CCPR2L", 0x1B, 0xFF, 0xBB},   // 750 >> 2: 75 %
      {"CCP2CON", 0x1D, 0x3F, 0x2C},
      {"SSPADD", 0x93, 0xFF, 49},     // 20 MHz / (4 x 100 kHz) - 1
      {"SSPSTAT", 0x94, 0xC0, 0x80},  // SMP: slew rate control off
      {"SSPCON", 0x14, 0x3F, 0x28},   // SSPEN, I2C master
      {"CMCON", 0x9C, 0x07, 0x07},    // comparators off
      {"PIE1", 0x8C, 0xFF, 0x60},     // ADIE, RCIE
      {"PIE2", 0x8D, 0x59, 0x00},
      {"INTCON", 0x0B, 0xF8, 0xD0},   // GIE, PEIE, INTE
      {"count", 0x72, 0xFF, 0x00},
      {"leds", 0x73, 0xFF, 0x01},
  };
  for (const PeripheralRegister& r : expected) {
    ASSERT_TRUE(dumps.registers.count(r.address)) << r.name;
    EXPECT_EQ(dumps.registers.at(r.address) & r.mask, r.value) << r.name << "\n" << sim;
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenBoardTest,
                         testing::Values(GoldenPeripheralRow{"English", "board877-en.asm", UiLanguage::English},
                                         GoldenPeripheralRow{"French", "board877-fr.asm", UiLanguage::French}),
                         testing_support::RowName{});

// The 16F88 converts 1.00 V on AN0 against the references the project
// names, with 2.50 V on RA3 and 0.50 V on RA2: each item of the references
// must take the pin its words say, whatever VCFG bit encodes it.
struct AdcReferenceRow {
  const char* name;
  int references;
  int conversion;  // the data sheet's 1023 (VIN - VREF-) / (VREF+ - VREF-)
};

class AdcReferenceTest : public ChipToolchain, public testing::WithParamInterface<AdcReferenceRow> {};

TEST_P(AdcReferenceTest, AConversionUsesThePinsChosen) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const AdcReferenceRow& row = GetParam();
  ProjectConfig p = randomProject(ChipId::PIC16F88, 11);
  p.assign(Field::GIE, 0);
  if (p.setting(Setting::Frequency) == 0) {
    ASSERT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  }
  ASSERT_TRUE(p.setSetting(Setting::ComparatorMode, 7));
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 1));
  ASSERT_TRUE(p.setSetting(Setting::AdcChannel, 0));
  ASSERT_TRUE(p.setSetting(Setting::AdcRightJustified, 1));
  ASSERT_TRUE(p.setSetting(Setting::AdcReferences, row.references));
  // What the windows and the pin view show of the choice.
  const auto role = [&](Field pin) { return p.pinClaim(pin) ? std::string(p.pinClaim(pin)->reason) : ""; };
  EXPECT_EQ(role(Field::TRISA_RA3), row.references & vcfg::kVrefPlus ? "RoleVrefPlus" : "");
  EXPECT_EQ(role(Field::TRISA_RA2), row.references & vcfg::kVrefMinus ? "RoleVrefMinus" : "");
  const UiLanguage language = UiLanguage::English;
  const AsmSource generated = BuildAsmSource(p, language);
  ASSERT_FALSE(generated.incomplete);
  const std::string source =
      testing_support::withUserCode(joinAsmLines(generated.lines), language, {},
                                    {"\tbcf STATUS,RP0", "\tbcf STATUS,RP1", "\tbsf ADCON0,GO", "wait",
                                     "\tbtfsc ADCON0,GO", "\tgoto wait", "done", "\tgoto done"});
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, source);
  ASSERT_TRUE(listing);
  const std::optional<int> done = symbolAddress(*listing, "done");
  ASSERT_TRUE(done);
  // gpsim reads a stimulus only from a command file.
  std::ostringstream stimuli;
  for (const auto& [name, volts, pin] :
       {std::tuple{"an0", "1.0", "porta0"}, std::tuple{"ra3", "2.5", "porta3"},
        std::tuple{"ra2", "0.5", "porta2"}})
    stimuli << "stimulus asynchronous_stimulus\ninitial_state " << volts << "\nstart_cycle 0\nanalog\n{ 10, "
            << volts << " }\nname s_" << name << "\nend\nnode n_" << name << "\nattach n_" << name << " s_"
            << name << " " << pin << "\n";
  ASSERT_TRUE(testing_support::putFile(dir / "stimuli.stc", stimuli.str()));
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *done << "\nrun\nadresh\nadresl\nquit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str(), "stimuli.stc");
  const std::optional<int> high = registerValue(sim, "adresh");
  const std::optional<int> low = registerValue(sim, "adresl");
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!") && high && low) << sim;
  EXPECT_NEAR(*high << 8 | *low, row.conversion, 1) << sim;
}

INSTANTIATE_TEST_SUITE_P(References, AdcReferenceTest,
                         testing::Values(AdcReferenceRow{"VddAndVss", 0, 205},
                                         AdcReferenceRow{"VrefPlusOnRa3", vcfg::kVrefPlus, 409},
                                         AdcReferenceRow{"VrefMinusOnRa2", vcfg::kVrefMinus, 114},
                                         AdcReferenceRow{"Both", vcfg::kVrefPlus | vcfg::kVrefMinus, 256}),
                         testing_support::RowName{});

// A byte sent at the chosen rate takes ten bit times, start and stop bits
// included. Three bytes are written back to back: TXIF rises as each one
// moves into the shift register, so from the second byte's move to the
// third's, one byte went out (gpsim's TRMT rises within the stop bit).
struct BaudTimingRow {
  const char* name;
  int frequency;
  int rate;
  int brghChoice;
};

class BaudTimingTest : public ChipToolchain, public testing::WithParamInterface<BaudTimingRow> {};

TEST_P(BaudTimingTest, AByteTakesTenBitTimes) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const BaudTimingRow& row = GetParam();
  ProjectConfig p = randomProject(ChipId::PIC16F628A, 5);
  p.assign(Field::OSC, 1);  // HS
  ASSERT_TRUE(p.setSetting(Setting::Frequency, row.frequency));
  ASSERT_TRUE(p.setSetting(Setting::UsartMode, usart::Asynchronous));
  ASSERT_TRUE(p.setSetting(Setting::UsartTransmit, 1));
  ASSERT_TRUE(p.setSetting(Setting::BaudWanted, row.rate));
  ASSERT_TRUE(p.setSetting(Setting::Brgh, row.brghChoice));
  const std::optional<BaudResult> baud =
      baudRate(row.frequency, row.rate, usart::Asynchronous, row.brghChoice);
  ASSERT_TRUE(baud);
  const UiLanguage language = UiLanguage::English;
  const std::string source = testing_support::withUserCode(
      testing_support::sourceOf(p, language), language, {},
      // TXIF is valid from the second cycle after a write of TXREG: hence the nops.
      {"\tmovlw 0x55", "\tmovwf TXREG", "\tnop", "wait1", "\tbtfss PIR1,TXIF", "\tgoto wait1",
       "\tmovwf TXREG", "\tnop", "wait2", "\tbtfss PIR1,TXIF", "\tgoto wait2", "sent", "\tmovwf TXREG",
       "\tnop", "wait3", "\tbtfss PIR1,TXIF", "\tgoto wait3", "done", "\tgoto done"});
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, source);
  ASSERT_TRUE(listing);
  const std::optional<int> sent = symbolAddress(*listing, "sent");
  const std::optional<int> done = symbolAddress(*listing, "done");
  ASSERT_TRUE(sent && done);
  std::ostringstream commands;
  commands << std::hex << "break e 0x" << *sent << "\nbreak e 0x" << *done
           << "\nrun\ncycles\nrun\ncycles\nquit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  const std::vector<long> cycles = cyclesOf(sim);
  ASSERT_EQ(cycles.size(), 2u) << sim;
  // A bit lasts Fosc / rate oscillator periods, a quarter as many cycles;
  // the polling loop takes three, the write and nop two.
  const double bit = row.frequency / baud->rate / 4.0;
  const double elapsed = static_cast<double>(cycles[1] - cycles[0]);
  EXPECT_NEAR(elapsed, 10 * bit, 4.5) << "bit time " << bit << "\n" << sim;
}

INSTANTIATE_TEST_SUITE_P(Rates, BaudTimingTest,
                         testing::Values(BaudTimingRow{"At4MHz9600", 4'000'000, 9600, brgh::Automatic},
                                         BaudTimingRow{"At16MHz9600BrghLow", 16'000'000, 9600, brgh::Low},
                                         BaudTimingRow{"At20MHz115200", 20'000'000, 115200, brgh::Automatic},
                                         BaudTimingRow{"At10MHz2400BrghLow", 10'000'000, 2400, brgh::Low}),
                         testing_support::RowName{});

}  // namespace
}  // namespace tavrune
