// Any bytes read as a project file and generated as source in both
// languages: no line holds a control character but TAB, the file has exactly
// one CR LF between lines and no other line end, and, on the 18-pin chips,
// the number of lines is the one the project calls for, its peripherals'
// included. The 28- and 40-pin chips' sources are judged line by line by
// their own tests and in gpsim; here they must hold the rest.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "generator/asmsource.h"
#include "generator/delayroutines.h"
#include "rules/delayrules.h"
#include "generator/interruptsources.h"
#include "projectfile/projectfile.h"
#include "rules/peripheralcalculators.h"

namespace tavrune {
namespace {

// Lines every source has, whatever the project: the worked example's 237,
// less its 4 variable declarations, its two port-level blocks (5 and 4 lines)
// and its 3 lines loading variables.
constexpr std::size_t kFixedLines = 237 - 4 - 5 - 4 - 3;

// A port's levels: "clrf" alone when no output is high, otherwise "movlw" and
// "movwf"; then one comment per output pin.
std::size_t portLevelLines(const ProjectConfig& p, const Port& port) {
  std::size_t lines = 0;
  bool high = false;
  for (const PortBit& bit : port.bits) {
    if (!p.levelEnabled(bit.level)) continue;
    ++lines;
    high = high || p.choice(bit.level) == 1;
  }
  return lines + (high ? 2 : 1);
}

// What the peripherals add: a register written takes two lines, one more
// per named bit; a calculator's result one line where the frequency gives it.
std::size_t peripheralLines(const ProjectConfig& p) {
  if (!p.chip().hasPeripherals()) return 0;
  const auto s = [&](Setting x) { return p.setting(x); };
  const int fosc = s(Setting::Frequency);
  std::size_t lines = 0;
  const bool comparators = s(Setting::ComparatorMode) != kComparatorsOff || s(Setting::Cis) ||
                           s(Setting::C1Inv) || s(Setting::C2Inv);
  if (comparators) lines += 7;  // six bits and the mode, beyond the two lines of "off"
  if (s(Setting::VrefOn)) lines += 2 + 7 + 1 + 1;
  const int usartMode = s(Setting::UsartMode);
  if (usartMode != usart::Off) {
    if (usartMode == usart::Asynchronous || usartMode == usart::SynchronousMaster) {
      lines += 2;
      if (const std::optional<BaudResult> baud =
              baudRate(fosc, s(Setting::BaudWanted), usartMode, s(Setting::Brgh)))
        lines += std::abs(baud->error) > kBaudFine ? 2 : 1;
    }
    lines += (2 + 5 + 1 + 1) + (2 + 3 + 1);  // TXSTA, RCSTA
  }
  if (s(Setting::Timer2On)) lines += 3 + (2 + 7 + (fosc > 0 ? 1 : 0) + 1);  // PR2, T2CON
  const int timer1Mode = s(Setting::Timer1Mode);
  if (timer1Mode != timer1::Off) {
    const bool clocked = timer1Mode == timer1::Oscillator || (timer1Mode == timer1::Internal && fosc > 0);
    lines += 4 + 2 + 6 + (clocked ? 1 : 0) + 1;
  }
  const int ccp = s(Setting::Ccp1Mode);
  if (ccp != ccp1::Off) {
    if (ccp == ccp1::Pwm)
      lines += 2 + (fosc > 0 ? 1 : 0);
    else if (ccp >= ccp1::CompareSet)
      lines += 4;
    lines += 2 + 6 + 1 + 1;
  }
  const bool adc = p.chip().has(Setting::AdcOn) && s(Setting::AdcOn);
  if (adc) {
    lines += 2 + 4 + 1 + 1;  // ADCON1: four bits, the references
    const AdcClockResult clock = adcClock(fosc, s(Setting::AdcClock));
    // ADCON0: seven bits, the clock, a TAD too short, the channel.
    lines += 2 + 7 + 1 + (!clock.longEnough && clock.tad > 0 ? 1 : 0) + 1 + 1;
  }
  bool interrupts = false;
  const std::span<const PeripheralInterrupt> all = p.chip().peripheralInterrupts;
  std::vector<std::string_view> flags;
  std::vector<std::string_view> enables;
  for (const PeripheralInterrupt& i : all) {
    if (s(i.enable)) interrupts = true;  // named in the routine, counted with it
    if (std::find(flags.begin(), flags.end(), i.flagRegister) == flags.end()) flags.push_back(i.flagRegister);
    if (std::find(enables.begin(), enables.end(), i.enableRegister) == enables.end())
      enables.push_back(i.enableRegister);
  }
  const bool setUp = comparators || s(Setting::VrefOn) || usartMode != usart::Off || s(Setting::Timer2On) ||
                     timer1Mode != timer1::Off || ccp != ccp1::Off || interrupts || adc;
  // Each PIR cleared, bank 1, each PIE with a line per bit, bank 0, a blank.
  if (setUp) lines += flags.size() + 1 + 2 * enables.size() + all.size() + 2;
  return lines;
}

std::size_t expectedLines(const ProjectConfig& p) {
  const Chip& chip = p.chip();
  std::size_t lines = kFixedLines + portLevelLines(p, chip.ports[0]) + portLevelLines(p, chip.ports[1]);
  // Beyond the 16F84A's: a comment per further fuse, CMCON's two lines, RP1
  // cleared in both macros, the further EEPROM bytes, and five lines for
  // each further CBLOCK that the variables reach.
  for (const ConfigWord& word : chip.configWords) lines += word.fields.size();
  lines -= 4;
  lines += chip.configWords.size() - 1;  // a __config line per word
  if (!chip.comparatorRegister.empty()) lines += 2;
  // CMCON in bank 1 (the 16F87 and 16F88) stands apart, with a blank line.
  if (!chip.comparatorRegister.empty() && chip.registerBank(chip.comparatorRegister) == 1) lines += 1;
  // OSCCON's three IRCF and two SCS bits, why, the wait for IOFS but at 31.25 kHz.
  if (chip.has(Setting::Ircf) && p.setting(Setting::Ircf) >= 0)
    lines += 2 + 5 + 1 + (p.setting(Setting::Ircf) > 0 ? 2 : 0) + 1;
  // ANSEL with a line per analog pin, what it makes of them.
  if (!chip.analogRegister.empty()) lines += 2 + std::min<std::size_t>(chip.analogPins.size(), 7) + 1 + 1;
  if (chip.banks > 2) lines += 2;
  lines += static_cast<std::size_t>(chip.eepromBytes - 64);
  // The delays' counters are rows after the variables; the routines, their
  // banner of four lines, each with its comments and a blank line.
  const int counters = static_cast<int>(delayCounterAddresses(p).size());
  const int rows = p.nbVariables() + counters;
  int row = 0;
  for (const VariableBlock& block : chip.variables) {
    if (row > 0 && row >= rows) break;
    if (row > 0) lines += 5;
    row += block.count;
  }
  lines += static_cast<std::size_t>(counters);
  if (!p.delays().empty()) lines += 4 + delaySectionLines(p, UiLanguage::English).size();
  for (int r = 0; r < p.nbVariables(); ++r) {
    const std::string& value = p.gpr()[static_cast<std::size_t>(r)].value;
    // Declared once; loaded by nothing (XX), "clrf" (00) or "movlw" and "movwf".
    lines += 1 + (value == "XX" ? 0 : value == "00" ? 1 : 2);
  }
  return lines + peripheralLines(p);
}

// The interrupt routine, counted apart from the rest: its own tests judge
// its code in gpsim. Here it must stay the 16F84A's 17 lines where it is,
// select bank 0 everywhere else, save PCLATH where there are pages (with
// PCLATH_TEMP's block of six lines among the variables), and name each
// source that can interrupt.
bool routineHolds(const ProjectConfig& p, const std::vector<std::string>& routine) {
  const auto has = [&](std::string_view text) {
    return std::any_of(routine.begin(), routine.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  const bool own84 = p.chip().id == ChipId::PIC16F84A && !p.dispatch();
  if (own84) return routine.size() == 17;
  if (!has("\tclrf STATUS\t")) return false;
  if (has("PCLATH_TEMP") != savesPclath(p.chip())) return false;
  for (const InterruptSource& source : enabledInterruptSources(p))
    if (!has(source.flag)) return false;
  return true;
}

bool isControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

}  // namespace
}  // namespace tavrune

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrune;
  ProjectConfig project;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (applyProjectFile(project, bytes) == OpenError::NotProjectFile) return 0;
  for (UiLanguage language : {UiLanguage::French, UiLanguage::English}) {
    const AsmSource source = BuildAsmSource(project, language);
    const std::vector<std::string> routine = buildAsmSections(project, language)[7];
    if (!routineHolds(project, routine)) std::abort();
    const std::size_t pclathBlock = savesPclath(project.chip()) ? 6 : 0;
    if (project.chip().pins.size() == 18 &&
        source.lines.size() != expectedLines(project) - 17 + routine.size() + pclathBlock)
      std::abort();
    for (const std::string& line : source.lines)
      for (char c : line)
        if (isControl(c)) std::abort();
    const std::string file = joinAsmLines(source.lines);
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
      if (file[i] == '\n' && (i == 0 || file[i - 1] != '\r')) std::abort();
      if (file[i] == '\r' && (i + 1 == file.size() || file[i + 1] != '\n')) std::abort();
      if (file[i] == '\n') ++lineEnds;
    }
    if (lineEnds + 1 != source.lines.size()) std::abort();
  }
  return 0;
}
