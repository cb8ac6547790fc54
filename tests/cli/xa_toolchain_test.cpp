// Random 16F876A and 16F877A projects with random peripherals, assembled by
// gpasm and run in gpsim's model of the chip: after the initialisation the
// simulated chip holds TRISA to TRISE (PSPMODE with them), the USART's,
// Timer1's, Timer2's, both CCP modules', the comparators' and CVRCON's
// registers, PIE1, PIE2 and ADCON1 as the data sheet's bit tables make of
// the choices. And both PWMs run on Timer2's one period, each with its duty.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/simulation.h"
#include "cli/toolreading.h"
#include "generator/asmsource.h"
#include "model/projectconfig.h"
#include "support/tempfolder.h"
#include "support/testchips.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::Dumps;
using testing_support::has;
using testing_support::readDumps;
using testing_support::symbolAddress;

// --- The data sheet's facts, typed here ---------------------------------------------------------------

// Register addresses (the header's).
constexpr int kTrisA = 0x85, kTrisB = 0x86, kTrisC = 0x87, kTrisD = 0x88, kTrisE = 0x89;
constexpr int kT1con = 0x10, kT2con = 0x12, kCcpr1l = 0x15, kCcpr1h = 0x16, kCcp1con = 0x17;
constexpr int kRcsta = 0x18, kCcpr2l = 0x1B, kCcpr2h = 0x1C, kCcp2con = 0x1D, kAdcon0 = 0x1F;
constexpr int kPie1 = 0x8C, kPie2 = 0x8D, kPr2 = 0x92, kTxsta = 0x98, kSpbrg = 0x99;
constexpr int kCmcon = 0x9C, kCvrcon = 0x9D, kAdcon1 = 0x9F;

// CCPxM3:CCPxM0 by mode: off, capture every falling, rising, 4th, 16th
// rising edge, compare set, clear, interrupt only, special event, PWM.
constexpr int kCcpCodes[] = {0x0, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC};

// A pin by port letter and bit.
struct Pin {
  char port;
  int bit;
  bool operator<(const Pin& o) const { return port != o.port ? port < o.port : bit < o.bit; }
};

// --- Random projects ----------------------------------------------------------------------------------

struct XaRow {
  ChipId chip;
  unsigned seed;
  UiLanguage language;
};

void PrintTo(const XaRow& row, std::ostream* os) { *os << chipOf(row.chip).name << " seed " << row.seed; }

// A complete random project: every field in file order (the fuses first, so
// that they decide their pins), then the peripherals, each choice whose pins
// a fuse or an earlier peripheral holds falling back to one without them.
// The ADC stays off; GIE is off when a PIE enable is on (the routine clears
// no flag) and the watchdog is off (gpsim would reset before the end).
ProjectConfig randomXaProject(ChipId id, unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  ProjectConfig p;
  p.setChip(id);
  const Chip& chip = p.chip();
  p.setText(TextField::ProjectName, "xa" + std::to_string(seed));
  p.setText(TextField::Author, "test");
  p.setText(TextField::Date, "31/12/2026");
  for (Field f : chip.fields()) {
    if (isLevel(f) || (isDirection(f) && p.pinClaim(f))) continue;
    p.assign(f, pick(chip.itemCount(f)));
  }
  p.assign(Field::WDT, 1);
  const auto put = [&](Setting s, int v) { EXPECT_TRUE(p.setSetting(s, v)) << settingInfo(s).name << " " << v; };
  const auto putFree = [&](Setting s, int v, int fallback) { put(s, p.claimConflict(s, v) ? fallback : v); };
  const int frequencies[] = {4'000'000, 8'000'000, 10'000'000, 16'000'000, 20'000'000};
  const int fosc = frequencies[pick(5)];
  put(Setting::Frequency, fosc);

  // The USART at a rate its SPBRG reaches within 2 %, BRGH forced either way.
  put(Setting::UsartMode, pick(4));
  put(Setting::UsartNineBits, pick(2));
  put(Setting::UsartTransmit, pick(2));
  put(Setting::UsartReceive, pick(2));
  put(Setting::Brgh, brgh::Low + pick(2));
  const int rates[] = {1200, 2400, 9600, 19200, 38400, 57600, 100'000, 250'000};
  put(Setting::BaudWanted, rates[pick(8)]);
  const int mode = p.setting(Setting::UsartMode);
  if (mode == usart::Asynchronous || mode == usart::SynchronousMaster) {
    const int divider = mode == usart::SynchronousMaster ? 4 : p.setting(Setting::Brgh) == brgh::High ? 16 : 64;
    const double x = std::round(static_cast<double>(fosc) / divider / p.setting(Setting::BaudWanted)) - 1;
    const double rate = static_cast<double>(fosc) / divider / (x + 1);
    if (x < 0 || x > 255 || std::abs(rate / p.setting(Setting::BaudWanted) - 1) > 0.02)
      put(Setting::UsartMode, usart::Off);
  }

  // The CCP modules first: Timer1's crystal is then refused RC1 while CCP2 holds it.
  for (const auto& [modeSetting, value] :
       {std::pair{Setting::Ccp1Mode, Setting::Ccp1Value}, std::pair{Setting::Ccp2Mode, Setting::Ccp2Value}}) {
    const int ccp = pick(10);
    putFree(modeSetting, ccp, ccp1::CompareInterrupt);
    put(value, pick(p.setting(modeSetting) == ccp1::Pwm ? 1024 : 65536));
  }
  putFree(Setting::Timer1Mode, pick(4), timer1::Internal);
  put(Setting::Timer1Prescaler, pick(4));
  put(Setting::Timer1Sync, pick(2));
  put(Setting::Timer1Start, pick(65536));
  // Capture and compare count with Timer1 on the chip's clock.
  for (Setting s : {Setting::Ccp1Mode, Setting::Ccp2Mode})
    if (p.setting(s) >= ccp1::CaptureFalling && p.setting(s) <= ccp1::CompareSpecialEvent)
      put(Setting::Timer1Mode, timer1::Internal);
  if (!p.pwmOn()) put(Setting::Timer2On, pick(2));  // a PWM keeps it on
  put(Setting::Timer2Prescaler, pick(3));
  put(Setting::Timer2Postscaler, pick(16));
  put(Setting::Pr2, pick(256));

  put(Setting::ComparatorMode, pick(8));
  put(Setting::Cis, pick(2));
  put(Setting::C1Inv, pick(2));
  put(Setting::C2Inv, pick(2));
  put(Setting::VrefOn, pick(2));
  if (p.setting(Setting::ComparatorMode) == 6) put(Setting::VrefOn, 1);  // it compares with CVREF
  if (p.setting(Setting::VrefOn) && !p.claimConflict(Setting::VrefOutput, 1)) put(Setting::VrefOutput, pick(2));
  put(Setting::VrefLowRange, pick(2));
  put(Setting::Vr, pick(16));
  if (chip.has(Setting::PspOn)) put(Setting::PspOn, pick(2));

  bool anyEnable = false;
  for (const PeripheralInterrupt& i : chip.peripheralInterrupts)
    if (p.interruptAvailable(i.enable) && pick(2)) {
      put(i.enable, 1);
      anyEnable = true;
    }
  if (anyEnable) p.assign(Field::GIE, 0);
  // One block per interrupt source or the one routine: either assembles and initialises alike.
  p.setDispatch(pick(2) == 1);
  // The pins the peripherals gave back are chosen again, and the levels of the outputs.
  for (Field f : chip.fields())
    if (isDirection(f) && p.choice(f) == -1 && !p.pinClaim(f)) p.assign(f, pick(3));
  for (Field f : chip.fields())
    if (isLevel(f) && p.levelEnabled(f) && p.choice(f) == -1) p.assign(f, pick(2));
  return p;
}

// --- What the chip must hold --------------------------------------------------------------------------

// The pins the data sheet has the fuses and peripherals take: 1 an input,
// 0 an output. The first to hold a pin keeps it: LVP (RB3) and DEBUG (RB6,
// RB7), the comparators, CVREF's output, the USART, Timer1, CCP1, CCP2, the PSP.
std::map<Pin, int> takenPins(const ProjectConfig& p) {
  std::map<Pin, int> taken;
  if (p.choice(Field::LVP) == 0) taken.emplace(Pin{'B', 3}, 1);
  if (p.choice(Field::DEBUG) == 0) {
    taken.emplace(Pin{'B', 6}, 1);
    taken.emplace(Pin{'B', 7}, 1);
  }
  // The 87xA's CM modes: analog inputs (bit n RAn) and outputs C1OUT on RA4, C2OUT on RA5.
  const int cm = p.setting(Setting::ComparatorMode);
  const int analog[] = {0xF, 0x9, 0xF, 0xF, 0xB, 0xB, 0xF, 0x0};
  for (int bit = 0; bit < 4; ++bit)
    if (analog[cm] >> bit & 1) taken.emplace(Pin{'A', bit}, 1);
  if (cm == 1 || cm == 3 || cm == 5) taken.emplace(Pin{'A', 4}, 0);
  if (cm == 3 || cm == 5) taken.emplace(Pin{'A', 5}, 0);
  if (p.setting(Setting::VrefOutput)) taken.emplace(Pin{'A', 2}, 1);
  if (p.setting(Setting::UsartMode) != usart::Off) {
    taken.emplace(Pin{'C', 6}, 1);
    taken.emplace(Pin{'C', 7}, 1);
  }
  const int t1 = p.setting(Setting::Timer1Mode);
  if (t1 == timer1::External || t1 == timer1::Oscillator) taken.emplace(Pin{'C', 0}, 1);
  if (t1 == timer1::Oscillator) taken.emplace(Pin{'C', 1}, 1);
  const auto ccp = [&](Setting s, Pin pin) {
    const int m = p.setting(s);
    if (m >= ccp1::CaptureFalling && m <= ccp1::Capture16th) taken.emplace(pin, 1);
    if (m == ccp1::CompareSet || m == ccp1::CompareClear || m == ccp1::Pwm) taken.emplace(pin, 0);
  };
  ccp(Setting::Ccp1Mode, Pin{'C', 2});
  ccp(Setting::Ccp2Mode, Pin{'C', 1});
  if (p.setting(Setting::PspOn)) {
    for (int bit = 0; bit < 8; ++bit) taken.emplace(Pin{'D', bit}, 1);
    for (int bit = 0; bit < 3; ++bit) taken.emplace(Pin{'E', bit}, 1);
  }
  return taken;
}

int expectedTris(const ProjectConfig& p, const Port& port) {
  const std::map<Pin, int> taken = takenPins(p);
  int v = 0;
  for (const PortBit& b : port.bits) {
    const auto t = taken.find(Pin{port.letter[0], b.bit});
    v |= (t != taken.end() ? t->second : p.choice(b.direction) == 0 ? 0 : 1) << b.bit;
  }
  // TRISE's bit 4, PSPMODE.
  if (port.letter == "E" && p.setting(Setting::PspOn)) v |= 0x10;
  return v;
}

struct Expected {
  const char* name;
  int address;
  int mask;  // the bits the source decides (not the flags and status bits the chip sets)
  int value;
};

std::vector<Expected> expectedRegisters(const ProjectConfig& p) {
  const auto s = [&](Setting x) { return p.setting(x); };
  std::vector<Expected> r;
  const int fosc = s(Setting::Frequency);
  const int usartMode = s(Setting::UsartMode);
  if (usartMode != usart::Off) {
    const bool high = s(Setting::Brgh) == brgh::High && usartMode == usart::Asynchronous;
    if (usartMode != usart::SynchronousSlave) {
      const int divider = usartMode == usart::SynchronousMaster ? 4 : high ? 16 : 64;
      r.push_back({"SPBRG", kSpbrg, 0xFF,
                   static_cast<int>(std::round(static_cast<double>(fosc) / divider / s(Setting::BaudWanted)) - 1)});
    }
    // BRGH plays no part in the synchronous modes.
    r.push_back({"TXSTA", kTxsta, usartMode == usart::Asynchronous ? 0xF4 : 0xF0,
                 (usartMode == usart::SynchronousMaster) << 7 | s(Setting::UsartNineBits) << 6 |
                     s(Setting::UsartTransmit) << 5 | (usartMode != usart::Asynchronous) << 4 | high << 2});
    r.push_back({"RCSTA", kRcsta, 0xF0, 0x80 | s(Setting::UsartNineBits) << 6 | s(Setting::UsartReceive) << 4});
  } else {
    r.push_back({"RCSTA", kRcsta, 0x80, 0});
  }
  const int t1 = s(Setting::Timer1Mode);
  const bool external = t1 == timer1::External || t1 == timer1::Oscillator;
  r.push_back({"T1CON", kT1con, 0x3F,
               t1 == timer1::Off ? 0
                                 : s(Setting::Timer1Prescaler) << 4 | (t1 == timer1::Oscillator) << 3 |
                                       (external && !s(Setting::Timer1Sync)) << 2 | external << 1 | 1});
  if (s(Setting::Timer2On)) {
    r.push_back({"PR2", kPr2, 0xFF, s(Setting::Pr2)});
    r.push_back({"T2CON", kT2con, 0x7F, s(Setting::Timer2Postscaler) << 3 | 4 | s(Setting::Timer2Prescaler)});
  } else {
    r.push_back({"T2CON", kT2con, 0x04, 0});
  }
  const auto ccp = [&](const char* control, int conAddress, int lowAddress, int highAddress, Setting m, Setting v) {
    const int mode = s(m);
    const int value = s(v);
    if (mode == ccp1::Pwm) {
      r.push_back({control, conAddress, 0x3F, (value & 3) << 4 | 0xC});
      r.push_back({"CCPRxL", lowAddress, 0xFF, value >> 2});
      return;
    }
    r.push_back({control, conAddress, 0x3F, kCcpCodes[mode]});
    if (mode >= ccp1::CompareSet) {
      r.push_back({"CCPRxL", lowAddress, 0xFF, value & 0xFF});
      r.push_back({"CCPRxH", highAddress, 0xFF, value >> 8});
    }
  };
  ccp("CCP1CON", kCcp1con, kCcpr1l, kCcpr1h, Setting::Ccp1Mode, Setting::Ccp1Value);
  ccp("CCP2CON", kCcp2con, kCcpr2l, kCcpr2h, Setting::Ccp2Mode, Setting::Ccp2Value);
  // CMCON: C2INV C1INV CIS CM2:CM0 below the outputs; CVRCON: CVREN CVROE CVRR - CVR3:CVR0.
  r.push_back({"CMCON", kCmcon, 0x3F,
               s(Setting::C2Inv) << 5 | s(Setting::C1Inv) << 4 | s(Setting::Cis) << 3 | s(Setting::ComparatorMode)});
  r.push_back({"CVRCON", kCvrcon, 0xEF,
               s(Setting::VrefOn) ? 0x80 | s(Setting::VrefOutput) << 6 | s(Setting::VrefLowRange) << 5 | s(Setting::Vr)
                                  : 0});
  // PIE1: PSPIE ADIE RCIE TXIE SSPIE CCP1IE TMR2IE TMR1IE; the 16F876A's bit 7 kept clear.
  r.push_back({"PIE1", kPie1, 0xFF,
               s(Setting::Pspie) << 7 | s(Setting::Adie) << 6 | s(Setting::Rcie) << 5 | s(Setting::Txie) << 4 |
                   s(Setting::Sspie) << 3 | s(Setting::Ccp1ie) << 2 | s(Setting::Tmr2ie) << 1 | s(Setting::Tmr1ie)});
  // PIE2: CMIE (6), EEIE (4), BCLIE (3), CCP2IE (0).
  r.push_back({"PIE2", kPie2, 0x59,
               s(Setting::Cmie) << 6 | s(Setting::Pie1Eeie) << 4 | s(Setting::Bclie) << 3 | s(Setting::Ccp2ie)});
  // The ADC off: PCFG 0110, ports A and E digital; ADON 0.
  r.push_back({"ADCON1", kAdcon1, 0xCF, 0x06});
  r.push_back({"ADCON0", kAdcon0, 0x01, 0});
  return r;
}

// --- The random projects in gpsim ---------------------------------------------------------------------

class XaPeripheralTest : public ChipToolchain, public testing::WithParamInterface<XaRow> {};

TEST_P(XaPeripheralTest, InitialisedChipHoldsThePeripherals) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const XaRow& row = GetParam();
  const ProjectConfig p = randomXaProject(row.chip, row.seed);
  const AsmSource source = BuildAsmSource(p, row.language);
  ASSERT_FALSE(source.incomplete);
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> run =
      runToMain(dir, joinAsmLines(source.lines), p.chip(), row.language, "dump\nquit\n");
  ASSERT_TRUE(run);
  const std::string& sim = *run;
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  const Dumps dumps = readDumps(sim);
  const std::map<std::string_view, int> trisAddress{
      {"A", kTrisA}, {"B", kTrisB}, {"C", kTrisC}, {"D", kTrisD}, {"E", kTrisE}};
  for (const Port& port : p.chip().ports) {
    const int address = trisAddress.at(port.letter);
    ASSERT_TRUE(dumps.registers.count(address)) << port.trisName;
    // TRISE's IBF, OBF and IBOV are the port's status (a write to PORTD sets OBF).
    const int mask = port.letter == "E" ? 0x17 : (1 << port.bits.size()) - 1;
    EXPECT_EQ(dumps.registers.at(address) & mask, expectedTris(p, port) & mask) << port.trisName;
  }
  for (const Expected& r : expectedRegisters(p)) {
    ASSERT_TRUE(dumps.registers.count(r.address)) << r.name;
    EXPECT_EQ(dumps.registers.at(r.address) & r.mask, r.value & r.mask)
        << r.name << " at 0x" << std::hex << r.address;
  }
}

std::vector<XaRow> xaRows() {
  std::vector<XaRow> rows;
  for (ChipId id : {ChipId::PIC16F876A, ChipId::PIC16F877A})
    for (unsigned seed = 1; seed <= 24; ++seed)
      rows.push_back({id, seed * 7919u + static_cast<unsigned>(id), seed % 2 ? UiLanguage::French : UiLanguage::English});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Chips, XaPeripheralTest, testing::ValuesIn(xaRows()),
                         [](const testing::TestParamInfo<XaRow>& row) {
                           return "F" + std::string(chipOf(row.param.chip).name.substr(3)) + "Seed" +
                                  std::to_string(row.param.seed);
                         });

// --- Two PWMs on one Timer2 ---------------------------------------------------------------------------

// CCP1 at 25 % and CCP2 at 50 % of PR2 = 0x3F, 1:1: one period of 64
// cycles for both, rising together; RC2 high 16 cycles of each, RC1 32.
class XaPwmTest : public ChipToolchain, public testing::WithParamInterface<ChipId> {};

TEST_P(XaPwmTest, BothPwmsShareTimer2sPeriodWithTheirOwnDuty) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  // Every fuse off but HS, every pin as the test rows have it; the PWMs take RC1 and RC2.
  ProjectConfig p = testing_support::completeProject(chipOf(GetParam()), {});
  ASSERT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, ccp1::Pwm));
  ASSERT_TRUE(p.setSetting(Setting::Ccp2Mode, ccp1::Pwm));
  ASSERT_TRUE(p.setSetting(Setting::Timer2Prescaler, 0));
  ASSERT_TRUE(p.setSetting(Setting::Timer2Postscaler, 0));
  ASSERT_TRUE(p.setSetting(Setting::Pr2, 0x3F));
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Value, 64));   // CCPR1L 0x10: 64 Tosc, 16 cycles
  ASSERT_TRUE(p.setSetting(Setting::Ccp2Value, 128));  // CCPR2L 0x20: 32 cycles
  const AsmSource source = BuildAsmSource(p, UiLanguage::English);
  ASSERT_FALSE(source.incomplete);
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  // From the main program on, the cycle count and PORTC after each
  // instruction (a goto takes two cycles), over some four periods and a half.
  constexpr int kSamples = 150;
  std::ostringstream commands;
  for (int i = 0; i < kSamples; ++i) commands << "step\ncycles\nportc\n";
  commands << "quit\n";
  const std::optional<std::string> run =
      runToMain(dir, joinAsmLines(source.lines), p.chip(), UiLanguage::English, commands.str());
  ASSERT_TRUE(run);
  const std::string& sim = *run;
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!")) << sim;
  const std::vector<int> portc = testing_support::registerValues(sim, "portc");
  const std::vector<long> cycles = cyclesOf(sim);
  ASSERT_EQ(portc.size(), static_cast<std::size_t>(kSamples)) << sim;
  ASSERT_EQ(cycles.size(), portc.size()) << sim;

  // The samples where each pin rose, and its cycles high between two rises of RC2.
  const auto rises = [&](int bit) {
    std::vector<std::size_t> at;
    for (std::size_t i = 1; i < portc.size(); ++i)
      if ((portc[i] >> bit & 1) && !(portc[i - 1] >> bit & 1)) at.push_back(i);
    return at;
  };
  const std::vector<std::size_t> rc2 = rises(2);
  const std::vector<std::size_t> rc1 = rises(1);
  ASSERT_GE(rc2.size(), 4u) << sim;
  EXPECT_EQ(rc1, rc2) << "the two PWMs start each period together";
  // (PR2 + 1) x 4 Tosc: 64 cycles, to the two of a sample.
  const auto cycle = [&](std::size_t sample) { return static_cast<int>(cycles[sample]); };
  for (std::size_t i = 1; i < rc2.size(); ++i) EXPECT_NEAR(cycle(rc2[i]) - cycle(rc2[i - 1]), 64, 2) << i;
  EXPECT_NEAR((cycle(rc2.back()) - cycle(rc2.front())) / static_cast<double>(rc2.size() - 1), 64.0, 0.7);
  // Duty = CCPRxL:CCPxCON<5:4> x Tosc: 64 Tosc for RC2, 128 for RC1.
  for (const auto& [bit, high] : {std::pair{2, 16}, std::pair{1, 32}}) {
    for (std::size_t i = 1; i < rc2.size(); ++i) {
      int count = 0;
      for (std::size_t c = rc2[i - 1]; c < rc2[i]; ++c)
        if (portc[c] >> bit & 1) count += cycle(c + 1) - cycle(c);
      EXPECT_NEAR(count, high, 2) << "RC" << bit << " period " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Chips, XaPwmTest, testing::Values(ChipId::PIC16F876A, ChipId::PIC16F877A),
                         [](const testing::TestParamInfo<ChipId>& row) {
                           return "F" + std::string(chipOf(row.param).name.substr(3));
                         });

}  // namespace
}  // namespace tavrune
