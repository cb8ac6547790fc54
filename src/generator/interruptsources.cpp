#include "generator/interruptsources.h"

#include <algorithm>
#include <array>

#include "catalogue/textcatalogue.h"

namespace tavrune {

namespace {

struct IntconSource {
  Field field;
  InterruptSource source;
};

constexpr IntconSource kIntconSources[] = {
    {Field::T0IE, {"T0IF", "T0IE", "INTCON", "INTCON", "ClearsT0if"}},
    {Field::T0IE, {"TMR0IF", "TMR0IE", "INTCON", "INTCON", "ClearsTmr0if"}},
    {Field::INTE, {"INTF", "INTE", "INTCON", "INTCON", "ClearsIntf"}},
    {Field::RBIE, {"RBIF", "RBIE", "INTCON", "INTCON", "ClearsRbif"}},
};
// Bit 6 of the 16F84A's INTCON: its flag lies in EECON1, in bank 1.
constexpr InterruptSource kEepromOf84A{"EEIF", "EEIE", "INTCON", "EECON1", "ClearsEeif84"};

constexpr std::array<std::string_view, 16> kAllFlags{"T0IF",  "TMR0IF", "INTF",   "RBIF",   "EEIF",   "CMIF",
                                                     "RCIF",  "TXIF",   "CCP1IF", "TMR2IF", "TMR1IF", "ADIF",
                                                     "PSPIF", "SSPIF",  "BCLIF",  "CCP2IF"};

// The prescaler's cycles from the overflow to the first instruction of the
// routine, and those of the routine up to the stop of Timer1: the save, its
// PCLATH, and the test of Timer1, which comes first (bsf, btfss skipping,
// bcf, btfss skipping, goto). Two, as gpsim counts them, whose periods are
// then exact at every prescaler; the data sheet gives a latency of three
// to four cycles, of which the overflow's own cycle and the fetch make one.
constexpr int kLatency = 2;
constexpr int kSaveCycles = 4;
constexpr int kPclathCycles = 5;
constexpr int kSharedPclathCycles = 3;
constexpr int kTimer1TestCycles = 8;
// From the stop of Timer1 to its restart: movlw, addwf, btfsc with incf or
// its skip, movlw, addwf, and the bsf itself, which counts as the clock
// comes back at its end.
constexpr int kStoppedCycles = 7;

bool enabled(const ProjectConfig& p, const PeripheralInterrupt& i) {
  if (p.setting(i.enable) != 1) return false;
  // PWM sets no CCPxIF.
  const CcpModule* ccp = p.chip().ccpOf(i.enable);
  return !(ccp && ccp->interrupt == i.enable && p.setting(ccp->mode) == ccp1::Pwm);
}

InterruptSource peripheralSource(const PeripheralInterrupt& i) {
  return {i.flag, i.bit, i.enableRegister, i.flagRegister, i.clears};
}

}  // namespace

std::vector<InterruptSource> enabledInterruptSources(const ProjectConfig& p) {
  std::vector<InterruptSource> sources;
  const Chip& chip = p.chip();
  for (const PeripheralInterrupt& i : chip.peripheralInterrupts)
    if (i.enable == Setting::Tmr1ie && enabled(p, i)) sources.push_back(peripheralSource(i));
  for (const IntconSource& s : kIntconSources) {
    if (p.choice(s.field) != 1) continue;
    // Timer0's row of the names the chip's header has.
    if (s.field == Field::T0IE && (s.source.flag == "TMR0IF") != chip.tmr0Bits) continue;
    sources.push_back(s.source);
  }
  if (!chip.peie && p.choice(Field::EEIE) == 1) sources.push_back(kEepromOf84A);
  for (const PeripheralInterrupt& i : chip.peripheralInterrupts)
    if (i.enable != Setting::Tmr1ie && enabled(p, i)) sources.push_back(peripheralSource(i));
  return sources;
}

std::span<const std::string_view> allInterruptFlags() { return kAllFlags; }

std::string blockLabel(std::string_view flag, UiLanguage language) {
  return (language == UiLanguage::French ? "interruption_" : "interrupt_") + std::string(flag);
}

std::string_view interruptEndLabel(UiLanguage language) {
  return language == UiLanguage::French ? "fin_interruption" : "end_interrupt";
}

std::vector<std::string> blockPlaceLines(std::string_view flag, UiLanguage language) {
  const std::string_view code = TextCatalogue::text("Source", "BlockCode", TextKind::Caption, language);
  return {"", "\t; " + formatText(code, {flag}), "", "\tgoto " + std::string(interruptEndLabel(language)),
          ""};
}

bool savesPclath(const Chip& chip) { return chip.programPages() > 1; }

// 0x70 to 0x7F are seen in every bank of a four-bank chip.
bool pclathTempShared(const Chip& chip) { return (chip.pclathTemp & 0x7F) >= 0x70; }

namespace {
int pclathSaveCycles(const Chip& chip) {
  if (!savesPclath(chip)) return 0;
  return pclathTempShared(chip) ? kSharedPclathCycles : kPclathCycles;
}
}  // namespace

std::vector<std::string> saveContinuedLines(const Chip& chip, UiLanguage language) {
  const auto own = [language](std::string_view key) {
    return std::string(TextCatalogue::text("Source", key, TextKind::Caption, language));
  };
  std::vector<std::string> lines{"\tclrf STATUS\t; " + own("BankZero")};
  if (!savesPclath(chip)) return lines;
  const std::string temp(kPclathTemp);
  // In the shared block PCLATH_TEMP is seen from bank 0.
  if (pclathTempShared(chip)) {
    lines.insert(lines.end(), {"\tmovf PCLATH,W\t; " + own("SavePclath"), "\tmovwf " + temp,
                               "\tclrf PCLATH\t; " + own("PageZero")});
    return lines;
  }
  lines.insert(lines.end(),
               {"\tmovf PCLATH,W\t; " + own("SavePclath"), "\tbsf STATUS,RP0\t; " + own("PclathTempBank"),
                "\tmovwf " + temp, "\tbcf STATUS,RP0", "\tclrf PCLATH\t; " + own("PageZero")});
  return lines;
}

std::vector<std::string> restorePclathLines(const Chip& chip, UiLanguage language) {
  if (!savesPclath(chip)) return {};
  const auto own = [language](std::string_view key) {
    return std::string(TextCatalogue::text("Source", key, TextKind::Caption, language));
  };
  const std::string restore = "\tmovf " + std::string(kPclathTemp) + ",W\t; " + own("RestorePclath");
  if (pclathTempShared(chip)) return {restore, "\tmovwf PCLATH"};
  return {"\tclrf STATUS", "\tbsf STATUS,RP0\t; " + own("PclathTempBank"), restore, "\tmovwf PCLATH"};
}

std::optional<Timer1Reload> timer1Reload(const ProjectConfig& p) {
  if (!p.dispatch() || p.setting(Setting::Timer1Mode) == timer1::Off || p.setting(Setting::Tmr1ie) != 1)
    return std::nullopt;
  const int start = p.setting(Setting::Timer1Start);
  const int mode = p.setting(Setting::Timer1Mode);
  // An external clock or Timer1's own crystal runs apart from the chip's
  // cycles: the count is set back by the start value only.
  if (mode != timer1::Internal) return Timer1Reload{start, 0, kStoppedCycles};
  const int prescale = 1 << p.setting(Setting::Timer1Prescaler);
  const int toStop = kLatency + kSaveCycles + pclathSaveCycles(p.chip()) + kTimer1TestCycles;
  // The prescaler's count at the stop is lost with the write; with the
  // cycles stopped it must make whole ticks, which the added value gives back.
  const int lost = toStop % prescale + kStoppedCycles;
  const int nops = (prescale - lost % prescale) % prescale;
  const int ticks = (lost + nops) / prescale;
  return Timer1Reload{(start + ticks) % 65536, nops, kStoppedCycles + nops};
}

}  // namespace tavrune
