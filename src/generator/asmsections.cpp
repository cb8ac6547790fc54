#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/textcatalogue.h"
#include "generator/asmsource.h"
#include "generator/asmtexts.h"
#include "generator/delayroutines.h"
#include "generator/interruptsources.h"
#include "rules/delayrules.h"
#include "rules/pcfgrules.h"
#include "rules/peripheralcalculators.h"

namespace tavrune {

namespace {

using asmtext::Phrase;

// Texts copied from the model (identity texts, table cells) go into the file
// unchanged, except for control characters, which only a hand-edited project
// file can put there: a line end would start a new source line, and NUL, ESC,
// DEL and the like have no place in a source. Each becomes a blank; TAB is the
// one control character a source line may hold.
std::string copied(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) c = ' ';
  }
  return s;
}

// Bit digit of a two- or three-item choice: "X" (2) stands for the default 1.
std::string_view bitDigit(int choice) {
  // An unset choice (negative) gives no digit at all, so a binary literal put together from such
  // digits is shorter until the choice is made.
  if (choice < 0) return {};
  return choice == 0 ? "0" : "1";
}

// The three prescaler bits, highest first: choice 5 gives "101". An unset choice gives an empty
// string, which digitAt turns into three empty digits.
std::string prescalerDigits(int choice) {
  if (choice < 0) return {};
  std::string s;
  for (int bit = 2; bit >= 0; --bit) s += ((choice >> bit) & 1) ? '1' : '0';
  return s;
}

// The bounds test matters for an empty string from prescalerDigits, since substr throws when the
// start lies beyond the end. The result points into digits, so the caller's string must outlive
// it.
std::string_view digitAt(std::string_view digits, std::size_t i) {
  return i < digits.size() ? digits.substr(i, 1) : std::string_view{};
}

// Fills the {key} places of a fixed text.
std::string fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  // Text up to a brace is copied, then the value whose key matches. A key that is not in the list
  // disappears together with its braces. Values are not scanned again, so a brace inside a label
  // stays as it is.
  std::string out;
  out.reserve(pattern.size() + 16);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t open = pattern.find('{', i);
    // An opening brace without a closing one ends the search as well; the rest of the pattern,
    // brace included, is then copied unchanged after the loop.
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(pattern.substr(i, open - i));
    const std::string_view key = pattern.substr(open + 1, close - open - 1);
    for (const auto& [k, v] : values)
      if (k == key) out.append(v);
    i = close + 1;
  }
  out.append(pattern.substr(std::min(i, pattern.size())));
  return out;
}

// ";" and xCount letters x.
std::string bannerRule(int xCount) {
  // One character more than asked for, because the first x is overwritten by the semicolon: 6
  // gives ";xxxxxx".
  std::string rule(static_cast<std::size_t>(xCount) + 1, 'x');
  rule[0] = ';';
  return rule;
}

class Lines {
 public:
  explicit Lines(UiLanguage language) : language_(language) {}

  void add(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) s.append(p);
    lines_.push_back(std::move(s));
  }
  void add(std::string_view line) { lines_.emplace_back(line); }
  void add(std::string line) { lines_.push_back(std::move(line)); }
  // A string literal converts equally well to a string_view and to a string, so without this
  // overload a call with a plain literal would be ambiguous.
  void add(const char* line) { lines_.emplace_back(line); }
  void add(const Phrase& phrase) { add(in(phrase)); }

  // A comment line chosen by a choice; TAB alone for -1.
  template <std::size_t N>
  void addChosen(const std::array<Phrase, N>& phrases, int choice) {
    // An unset or out-of-range choice still adds one line, so the number of lines stays the same
    // whatever is chosen.
    if (choice >= 0 && choice < static_cast<int>(N))
      add(phrases[static_cast<std::size_t>(choice)]);
    else
      add("\t");
  }

  // Rule, title, rule, empty line.
  void banner(int xCount, const Phrase& title) { bannerOf(xCount, std::string(in(title))); }
  void bannerOf(int xCount, std::string title) {
    const std::string rule = bannerRule(xCount);
    add(rule);
    add(title);
    add(rule);
    add("");
  }

  std::string_view in(const Phrase& phrase) const { return asmtext::in(phrase, language_); }
  UiLanguage language() const { return language_; }
  // A comment text of the program's own, from the catalogue's window "Source" or "Chip".
  std::string_view own(std::string_view window, std::string_view key) const {
    return TextCatalogue::text(window, key, TextKind::Caption, language_);
  }
  // Empties the collector by moving its lines out, so it is the last call on it; section() makes
  // it once the writer has finished.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  UiLanguage language_;
  std::vector<std::string> lines_;
};

// The bits above a port's highest pin, always 0 ("000" for the 16F84A's port A).
std::string unusedBits(const Port& port) {
  // The first entry of port.bits is taken as the highest pin, so the list must run from high to
  // low. A highest bit of 4 gives 7 - 4 = 3 zeros, bit 7 gives none, and a port without pins gives
  // eight.
  const int highest = port.bits.empty() ? -1 : port.bits.front().bit;
  return std::string(static_cast<std::size_t>(7 - highest), '0');
}

// Level digit of a pin: its level while it is an output, otherwise 0.
std::string_view levelDigit(const ProjectConfig& p, Field level) {
  return p.levelEnabled(level) ? bitDigit(p.choice(level)) : std::string_view{"0"};
}

// The TRIS digit of a pin: a pin a fuse or peripheral takes stays an input,
// as after reset, unless the peripheral drives it.
std::string_view directionDigit(const ProjectConfig& p, Field direction) {
  // A claim on the pin goes before the user's own choice: TRIS 0 makes the pin an output, 1 an
  // input.
  if (const std::optional<PinClaim> claim = p.pinClaim(direction)) return claim->drives ? "0" : "1";
  return bitDigit(p.choice(direction));
}

std::string hexByte(int value) { return "0x" + hex2(value); }
std::string hexAddressOf(int address) { return "0x" + hexAddress(address); }

// --- Banks ---------------------------------------------------------------------------------------

constexpr int kBankCount = 4;  // RP1:RP0

// The bank of a variable row's register, or -1 for a register seen in every bank.
int variableBank(const Chip& chip, int row) {
  for (const VariableBlock& block : chip.variables) {
    if (row < block.count) return block.shared ? -1 : (block.first + row) >> 7;
    row -= block.count;
  }
  return -1;
}

// A variable the initialisation writes: one with a value.
bool written(const GprRow& row) { return row.value != "XX"; }

// The banks of the registers the initialisation writes in a bank of their
// own: the ports, their TRIS and the variables. Banks 0 and 1 always have
// their macro; a bank past them only where a register lies there.
std::array<bool, kBankCount> banksWritten(const ProjectConfig& p) {
  std::array<bool, kBankCount> banks{true, true, false, false};
  const Chip& chip = p.chip();
  const auto mark = [&](int bank) {
    if (bank >= 0 && bank < kBankCount) banks[static_cast<std::size_t>(bank)] = true;
  };
  for (const Port& port : chip.ports) {
    mark(chip.registerBank(port.name));
    mark(chip.registerBank(port.trisName));
  }
  for (int r = 0; r < p.nbVariables(); ++r)
    if (written(p.gpr()[static_cast<std::size_t>(r)])) mark(variableBank(chip, r));
  return banks;
}

// Where the code is: each write selects its register's bank only when the
// code is elsewhere, by the bank macros.
class BankSelect {
 public:
  explicit BankSelect(int bank) : bank_(bank) {}
  void to(Lines& out, int bank) {
    if (bank < 0 || bank == bank_) return;
    out.add("\tbank" + std::to_string(bank));
    bank_ = bank;
  }
  void toRegister(Lines& out, const Chip& chip, std::string_view name) { to(out, chip.registerBank(name)); }

 private:
  int bank_;
};

// --- Peripherals ---------------------------------------------------------------------------------

int set(const ProjectConfig& p, Setting s) { return p.setting(s); }

// Looks at bits 7 to 0 and ignores higher ones: 0x25 gives B'00100101'.
std::string binary(int value) {
  std::string s = "B'";
  for (int bit = 7; bit >= 0; --bit) s += ((value >> bit) & 1) ? '1' : '0';
  return s + "'";
}

// The register written with its bits, one comment line per named bit (an
// empty name is a bit the register leaves alone).
void writeRegister(Lines& out, std::string_view name, int value,
                   const std::array<std::string_view, 8>& bits) {
  // The names run from bit 7 down, so bits[0] belongs to bit 7 and bits[7] to bit 0. The two
  // instructions overwrite W and do not select a bank: the caller must already have switched to
  // the register's bank.
  out.add({"	movlw ", binary(value)});
  out.add({"	movwf ", name});
  for (int bit = 7; bit >= 0; --bit) {
    const std::string_view b = bits[static_cast<std::size_t>(7 - bit)];
    if (!b.empty())
      out.add("	; bit " + std::to_string(bit) + " (" + std::string(b) +
              ") = " + std::to_string((value >> bit) & 1));
  }
}

void writeByte(Lines& out, std::string_view name, int value) {
  out.add({"	movlw ", hexByte(value)});
  out.add({"	movwf ", name});
}

bool comparatorsSetUp(const ProjectConfig& p) {
  return set(p, Setting::ComparatorMode) != kComparatorsOff || set(p, Setting::Cis) ||
         set(p, Setting::C1Inv) || set(p, Setting::C2Inv);
}

// In these two modes the chip makes the bit clock itself and needs a baud rate. A synchronous
// slave is clocked from the other side, so SPBRG is not written for it.
bool usartClocked(const ProjectConfig& p) {
  const int mode = set(p, Setting::UsartMode);
  return mode == usart::Asynchronous || mode == usart::SynchronousMaster;
}

// The one place where the rate is worked out. Both txsta and the SPBRG line use it, so BRGH and
// SPBRG belong to the same solution.
std::optional<BaudResult> baudOfProject(const ProjectConfig& p) {
  if (!usartClocked(p)) return std::nullopt;
  return baudRate(set(p, Setting::Frequency), set(p, Setting::BaudWanted), set(p, Setting::UsartMode),
                  set(p, Setting::Brgh));
}

// BRGH comes from the calculated result, not straight from the setting. The test for SYNC relies
// on the synchronous modes being numbered from SynchronousMaster upwards. An asynchronous
// transmitter with eight bits and a result that uses BRGH gives 0x20 | 0x04 = 0x24.
int txsta(const ProjectConfig& p) {
  const int mode = set(p, Setting::UsartMode);
  const std::optional<BaudResult> baud = baudOfProject(p);
  return (mode == usart::SynchronousMaster ? 0x80 : 0) | (set(p, Setting::UsartNineBits) ? 0x40 : 0) |
         (set(p, Setting::UsartTransmit) ? 0x20 : 0) | (mode >= usart::SynchronousMaster ? 0x10 : 0) |
         (baud && baud->brgh ? 0x04 : 0);
}

// SPEN (0x80) is set unconditionally, so this value is meant for a USART that is in use; the
// caller tests for Off first. Nine bits with reception gives 0x80 | 0x40 | 0x10 = 0xD0.
int rcsta(const ProjectConfig& p) {
  return 0x80 | (set(p, Setting::UsartNineBits) ? 0x40 : 0) | (set(p, Setting::UsartReceive) ? 0x10 : 0);
}

// Bit 2 is NOT_T1SYNC, which works the other way round: it is set when synchronisation is off, and
// left at 0 for the internal clock. An external clock with prescaler choice 3 and no
// synchronisation gives 0x30 | 0x04 | 0x02 | 0x01 = 0x37. Bit 0 starts the timer, so its start
// value must be written before this register.
int t1con(const ProjectConfig& p) {
  const int mode = set(p, Setting::Timer1Mode);
  const bool external = mode == timer1::External || mode == timer1::Oscillator;
  return (set(p, Setting::Timer1Prescaler) << 4) | (mode == timer1::Oscillator ? 0x08 : 0) |
         (external && set(p, Setting::Timer1Sync) == 0 ? 0x04 : 0) | (external ? 0x02 : 0) | 0x01;
}

// Both settings go in as the register's own codes, not as division ratios. Postscaler code 9 with
// prescaler code 1 gives 0x48 | 0x04 | 0x01 = 0x4D; 0x04 starts the timer.
int t2con(const ProjectConfig& p) {
  return (set(p, Setting::Timer2Postscaler) << 3) | 0x04 | set(p, Setting::Timer2Prescaler);
}

int ccpcon(const ProjectConfig& p, const CcpModule& m) {
  const int mode = set(p, m.mode);
  if (mode == ccp1::Pwm) return 0x0C | ((set(p, m.value) & 3) << 4);
  if (mode >= ccp1::CompareSet) return 0x08 + mode - ccp1::CompareSet;
  return 0x04 + mode - ccp1::CaptureFalling;
}

int cmcon(const ProjectConfig& p) {
  return (set(p, Setting::C2Inv) << 5) | (set(p, Setting::C1Inv) << 4) | (set(p, Setting::Cis) << 3) |
         set(p, Setting::ComparatorMode);
}

// Bit 7 switches the reference on, so the caller checks VrefOn first. The low range with step 12
// and no output pin gives 0x80 | 0x20 | 0x0C = 0xAC.
int vrcon(const ProjectConfig& p) {
  return 0x80 | (set(p, Setting::VrefOutput) << 6) | (set(p, Setting::VrefLowRange) << 5) |
         set(p, Setting::Vr);
}

// Interrupts of different enable registers share this one value, so what counts is whether it is
// zero. The values that are written come from peripheralInterrupts, which separates the registers.
int pie1(const ProjectConfig& p) {
  int value = 0;
  for (const PeripheralInterrupt& i : p.chip().peripheralInterrupts)
    if (set(p, i.enable)) value |= 1 << i.position;
  return value;
}

bool ccpSetUp(const ProjectConfig& p) {
  const std::span<const CcpModule> modules = p.chip().ccpModules;
  return std::any_of(modules.begin(), modules.end(),
                     [&](const CcpModule& m) { return set(p, m.mode) != ccp1::Off; });
}

// Whether the source says anything of the peripherals beyond CMCON off.
bool peripheralsSetUp(const ProjectConfig& p) {
  return set(p, Setting::UsartMode) != usart::Off || set(p, Setting::Timer1Mode) != timer1::Off ||
         set(p, Setting::Timer2On) || ccpSetUp(p) || set(p, Setting::VrefOn) || comparatorsSetUp(p) ||
         pie1(p) != 0 || set(p, Setting::AdcOn) || set(p, Setting::SspMode) != sspmode::Off;
}

// The USART's two pins in the mode chosen: RX or DT, then TX or CK.
std::array<std::string_view, 2> usartPins(const ProjectConfig& p) {
  std::array<std::string_view, 2> pins{};
  std::size_t n = 0;
  if (const PeripheralRow* row = p.chip().peripheral(Peripheral::Usart))
    for (const PeripheralPin& pin : row->pins)
      if (n < pins.size() &&
          std::find(pin.values.begin(), pin.values.end(), set(p, Setting::UsartMode)) != pin.values.end())
        pins[n++] = p.chip().pinName(pin.direction);
  return pins;
}

// A CCP module's pin, where CCPMX puts it on a chip that moves it.
std::string_view ccpPin(const ProjectConfig& p, const CcpModule& m) {
  if (const PeripheralRow* row = p.chip().peripheral(m.peripheral))
    for (const PeripheralPin& pin : row->pins)
      if (!pin.fuse ||
          std::find(pin.fuseItems.begin(), pin.fuseItems.end(), p.choice(*pin.fuse)) != pin.fuseItems.end())
        return p.chip().pinName(pin.direction);
  return {};
}

// ANSEL: the analog inputs the ADC converts and the references it reads.
int ansel(const ProjectConfig& p) {
  if (!set(p, Setting::AdcOn)) return 0;
  const Chip& chip = p.chip();
  const int references = set(p, Setting::AdcReferences);
  int value = set(p, Setting::Ansel);
  if ((references & vcfg::kVrefPlus) && chip.vrefPlusChannel >= 0) value |= 1 << chip.vrefPlusChannel;
  if ((references & vcfg::kVrefMinus) && chip.vrefMinusChannel >= 0) value |= 1 << chip.vrefMinusChannel;
  return value;
}

std::string pieces(std::string_view text, std::initializer_list<std::string_view> values) {
  return "	; " + formatText(text, values);
}

void header(const ProjectConfig& p, Lines& out) {
  const std::string rule = bannerRule(39);
  out.add(rule);
  // The identity texts are typed by the user, so they pass through copied to keep each one on its
  // own comment line.
  out.add({out.in(asmtext::kProjectName), copied(p.text(TextField::ProjectName))});
  out.add({out.in(asmtext::kAuthor), copied(p.text(TextField::Author))});
  out.add({out.in(asmtext::kDate), copied(p.text(TextField::Date))});
  out.add({out.in(asmtext::kController), p.chip().name});
  out.add(asmtext::kLanguage);
  out.add("; IDE : Microchip MPLAB");
  out.add(rule);
  out.add("");
}

void processor(const Chip& chip, Lines& out) {
  out.banner(11, asmtext::kProcessor);
  out.add({"\tList p=", chip.processor});
  out.add({"\t#include <", chip.include, ">"});
  out.add("");
}

// The value text of a configuration field's choice ("ON", "XT"), empty for -1.
std::string_view settingText(const ProjectConfig& p, const ConfigField& f) {
  const int choice = p.choice(f.field);
  return choice >= 0 && choice < static_cast<int>(f.settings.size())
             ? f.settings[static_cast<std::size_t>(choice)].text
             : std::string_view{};
}

// The comment line of a fuse, before its value text.
std::string fuseComment(Field f, const Lines& out) {
  switch (f) {
    case Field::CP:
      return "\t;code protect ";
    case Field::WDT:
      return "\t;watchdog timer ";
    case Field::PWRTE:
      return "\t;power up timer ";
    case Field::OSC:
      return std::string(out.in(asmtext::kOscillator));
    default:
      break;
  }
  // Other fuses take their text from the catalogue under "Config" followed by the field's name, so
  // a new fuse field needs an entry there.
  return "\t;" + std::string(out.own("Source", "Config" + std::string(fieldName(f)))) + " ";
}

void configurationBits(const ProjectConfig& p, Lines& out) {
  const std::span<const ConfigWord> words = p.chip().configWords;
  out.banner(22, asmtext::kConfigBits);
  for (const ConfigWord& word : words) {
    std::string line = "\t__config ";
    // A chip of two words names each one by its header symbol.
    if (words.size() > 1) line += "_CONFIG" + std::to_string(&word - words.data() + 1) + ", ";
    for (const ConfigField& f : word.fields) {
      if (&f != word.fields.data()) line += " & ";
      line.append(f.prefix).append(settingText(p, f)).append(f.suffix);
    }
    out.add(std::move(line));
  }
  out.add("");
  // A second pass, so that the comments follow after the last __config line, in the same order as
  // the fuses within the words.
  for (const ConfigWord& word : words)
    for (const ConfigField& f : word.fields) out.add({fuseComment(f.field, out), settingText(p, f)});
  out.add("");
}

void macros(const ProjectConfig& p, Lines& out) {
  out.banner(6, {"; Macro", "; Macro"});
  // With four banks each macro writes RP1 too, so that it is right whatever bank it comes from.
  const bool fourBanks = p.chip().banks > 2;
  const std::array<bool, kBankCount> used = banksWritten(p);
  static constexpr std::array<const Phrase*, kBankCount> kNames{&asmtext::kBank0, &asmtext::kBank1,
                                                                &asmtext::kBank2, &asmtext::kBank3};
  // Bank 1's macro first, as the source always had it.
  for (int bank : {1, 0, 2, 3}) {
    if (!used[static_cast<std::size_t>(bank)]) continue;
    out.add(*kNames[static_cast<std::size_t>(bank)]);
    out.add(bank & 1 ? "\tbsf STATUS,RP0" : "\tbcf STATUS,RP0");
    if (fourBanks) out.add(bank & 2 ? "\tbsf STATUS,RP1" : "\tbcf STATUS,RP1");
    out.add("\tendm");
    out.add("");
  }
}

void eepromData(const ProjectConfig& p, Lines& out) {
  out.banner(27, asmtext::kEepromTitle);
  out.add(asmtext::kEepromOrg);
  for (const EepromRow& row : p.eeprom())
    out.add({"\tDE 0x", copied(row.value), out.in(asmtext::kAddress), row.address});
  out.add("\t");
}

// The routine's save of PCLATH, outside the table's registers.
void pclathDeclaration(const Chip& chip, Lines& out) {
  if (!savesPclath(chip)) return;
  const int address = chip.pclathTemp;
  out.add({"\tCBLOCK ", hexAddressOf(address), "\t; ",
           out.own("Source", pclathTempShared(chip) ? "PclathTempShared" : "PclathTempBlock")});
  out.add("");
  out.add({"\t", kPclathTemp, " : 1 ", out.in(asmtext::kAddress), hexAddress(address)});
  out.add("\t");
  out.add("\tENDC");
  out.add("");
}

void variableDeclarations(const ProjectConfig& p, Lines& out) {
  out.banner(27, asmtext::kVariablesTitle);
  // The delays' counters take the rows after the user's variables.
  const std::vector<int> counters = delayCounterAddresses(p);
  const int rows = p.nbVariables() + static_cast<int>(counters.size());
  // One block per run of registers; a block no variable reaches is left out,
  // but the first one is always there.
  int row = 0;
  for (const VariableBlock& block : p.chip().variables) {
    if (row > 0 && row >= rows) break;
    std::string head = "\tCBLOCK " + hexAddressOf(block.first);
    if (!block.note.empty()) head.append("\t; ").append(out.own("Source", block.note));
    out.add(std::move(head));
    out.add("");
    for (int r = row; r < std::min(row + block.count, rows); ++r) {
      if (r >= p.nbVariables()) {
        const std::size_t k = static_cast<std::size_t>(r - p.nbVariables());
        out.add({"\t", kDelayCounterNames[k], " : 1 ", out.in(asmtext::kAddress), hexAddress(counters[k]), ", ",
                 out.own("Source", "DelayCounter")});
        continue;
      }
      const GprRow& gpr = p.gpr()[static_cast<std::size_t>(r)];
      out.add({"\t", copied(gpr.name), " : 1 ", out.in(asmtext::kAddress), gpr.address});
    }

    out.add("\t");
    out.add("\tENDC");
    out.add("");
    row += block.count;
  }
  pclathDeclaration(p.chip(), out);
}

void resetVector(Lines& out) {
  out.banner(20, asmtext::kResetTitle);
  out.add("\torg 0x0000");
  out.add({"\tgoto ", out.in(asmtext::kInitLabel)});
  out.add("");
}

// The bank of a register the routine reads: INTCON is seen in every bank,
// and the 16F84A's table lists no EECON1.
int bankOf(const Chip& chip, std::string_view name) {
  if (name == "INTCON") return 0;
  const int bank = chip.registerBank(name);
  return bank >= 0 ? bank : name == "EECON1" ? 1 : 0;
}

// The test of one source, entered and left in bank 0: its enable, then its
// flag, each in its bank; both set go to its block.
void sourceTest(const ProjectConfig& p, const InterruptSource& s, Lines& out) {
  const Chip& chip = p.chip();
  const int enableBank = bankOf(chip, s.enableRegister);
  const int flagBank = bankOf(chip, s.flagRegister);
  std::vector<std::string> lines;
  std::vector<std::size_t> skips;  // the gotos that pass the block by
  lines.push_back("\t; " + formatText(out.own("Source", "DispatchTest"),
                                      {s.enable, s.flag, blockLabel(s.flag, out.language())}));
  if (enableBank == 1) lines.emplace_back("\tbsf STATUS,RP0");
  lines.push_back("\tbtfss " + std::string(s.enableRegister) + "," + std::string(s.enable));
  skips.push_back(lines.size());
  lines.emplace_back();
  if (flagBank != enableBank) lines.emplace_back(flagBank == 1 ? "\tbsf STATUS,RP0" : "\tbcf STATUS,RP0");
  lines.push_back("\tbtfss " + std::string(s.flagRegister) + "," + std::string(s.flag));
  skips.push_back(lines.size());
  lines.emplace_back();
  if (flagBank == 1) lines.emplace_back("\tbcf STATUS,RP0");
  lines.push_back("\tgoto " + blockLabel(s.flag, out.language()));
  const bool bank1 = enableBank == 1 || flagBank == 1;
  const std::size_t after = lines.size();
  if (bank1) lines.emplace_back("\tbcf STATUS,RP0");
  // Instructions only count: the comment line is the first one.
  for (std::size_t at : skips) lines[at] = "\tgoto $+" + std::to_string(after - at);
  for (std::string& line : lines) out.add(std::move(line));
}

// What the block does before the user's code: Timer1's reload, the read
// that ends a mismatch, the flag cleared where software must.
void blockHead(const ProjectConfig& p, const InterruptSource& s, Lines& out) {
  const Chip& chip = p.chip();
  const auto clear = [&] {
    const int bank = bankOf(chip, s.flagRegister);
    if (bank == 1) out.add("\tbsf STATUS,RP0");
    out.add({"\tbcf ", s.flagRegister, ",", s.flag, "\t; ", out.own("Source", "ClearedBySoftware")});
    if (bank == 1) out.add("\tbcf STATUS,RP0");
  };
  if (s.flag == "TMR1IF") {
    if (const std::optional<Timer1Reload> reload = timer1Reload(p)) {
      const bool internal = set(p, Setting::Timer1Mode) == timer1::Internal;
      out.add({"\tbcf T1CON,TMR1ON\t; ",
               formatText(out.own("Source", "Timer1Stop"), {std::to_string(reload->stopped)})});
      for (int i = 0; i < reload->nops; ++i) out.add({"\tnop\t; ", out.own("Source", "Timer1Pad")});
      const std::string added = hex2(reload->add >> 8) + hex2(reload->add & 0xFF);
      const int ticks = (reload->add - set(p, Setting::Timer1Start) + 65536) % 65536;
      out.add({"\tmovlw ", hexByte(reload->add & 0xFF), "\t; ",
               internal ? formatText(out.own("Source", "Timer1Add"), {added, std::to_string(ticks)})
                        : formatText(out.own("Source", "Timer1AddExternal"), {added})});
      out.add("\taddwf TMR1L,f");
      out.add("\tbtfsc STATUS,C");
      out.add("\tincf TMR1H,f");
      out.add({"\tmovlw ", hexByte(reload->add >> 8)});
      out.add("\taddwf TMR1H,f");
      const double clock = timer1Clock(p);
      if (internal && clock > 0)
        out.add({"\tbsf T1CON,TMR1ON\t; ",
                 formatText(out.own("Source", "Timer1Restart"),
                            {formatPeriod(timer1PeriodOf(clock, set(p, Setting::Timer1Prescaler),
                                                         set(p, Setting::Timer1Start)),
                                          out.language())})});
      else
        out.add({"\tbsf T1CON,TMR1ON\t; ", out.own("Source", "Timer1RestartExternal")});
    }
    clear();
  } else if (s.flag == "RCIF") {
    out.add({"\t; ", out.own("Source", "ClearedByRcreg")});
  } else if (s.flag == "TXIF") {
    out.add({"\t; ", out.own("Source", "ClearedByTxreg")});
  } else if (s.flag == "RBIF" || s.flag == "CMIF") {
    const std::string_view reg = s.flag == "RBIF" ? std::string_view("PORTB") : chip.comparatorRegister;
    const int bank = bankOf(chip, reg);
    if (bank == 1) out.add("\tbsf STATUS,RP0");
    out.add({"\tmovf ", reg, ",W\t; ", out.own("Source", s.flag == "RBIF" ? "ReadPortb" : "ReadCmcon")});
    if (bank == 1) out.add("\tbcf STATUS,RP0");
    clear();
  } else {
    clear();
  }
}

// Without blocks, the lines that would make Timer1 repeat, as comments: the
// reload of its block, right after the save.
void timer1ReloadComment(const ProjectConfig& p, Lines& out) {
  if (set(p, Setting::Timer1Mode) != timer1::Internal || set(p, Setting::Frequency) <= 0) return;
  ProjectConfig blocks = p;
  blocks.setDispatch(true);
  Lines reload(out.language());
  blockHead(blocks, enabledInterruptSources(blocks).front(), reload);
  const double clock = timer1Clock(p);
  out.add(pieces(
      out.own("Source", "Timer1ReloadLines"),
      {formatPeriod(timer1PeriodOf(clock, set(p, Setting::Timer1Prescaler), set(p, Setting::Timer1Start)),
                    out.language())}));
  for (const std::string& line : reload.take()) out.add("	;" + line.substr(0, line.find("	;")));
}

// One block per source: the tests, then each block with its place for the
// user's code, every block ending at the restore. A goto rather than a call:
// the routine takes no level of the eight of the stack from the user's code.
void dispatchRoutine(const ProjectConfig& p, Lines& out) {
  const std::vector<InterruptSource> sources = enabledInterruptSources(p);
  const std::string_view end = interruptEndLabel(out.language());
  out.add({"\t; ", out.own("Source", "Dispatch")});
  for (const InterruptSource& s : sources) sourceTest(p, s, out);
  out.add({"\tgoto ", end, "\t; ", out.own("Source", "DispatchNone")});
  out.add("");
  for (const InterruptSource& s : sources) {
    out.add({blockLabel(s.flag, out.language()), "\t; ", out.own("Source", "Block" + std::string(s.flag))});
    blockHead(p, s, out);
    for (std::string& line : blockPlaceLines(s.flag, out.language())) out.add(std::move(line));
  }
  out.add(end);
}

void interruptRoutine(const ProjectConfig& p, Lines& out) {
  out.banner(23, asmtext::kInterruptTitle);
  out.add(asmtext::kInterruptVector);
  out.add(asmtext::kSave);
  out.add("\tswapf STATUS,W");
  out.add("\tmovwf STATUS_TEMP");
  // The 16F84A keeps the routine it always had, unless its blocks are asked for.
  const bool own84 = p.chip().id == ChipId::PIC16F84A && !p.dispatch();
  if (!own84)
    for (std::string& line : saveContinuedLines(p.chip(), out.language())) out.add(std::move(line));
  out.add("");
  if (p.dispatch()) {
    dispatchRoutine(p, out);
  } else {
    out.add(asmtext::kUserInterrupt);
    // The interrupts enabled, and how each flag is cleared.
    if (!own84)
      for (const InterruptSource& s : enabledInterruptSources(p)) {
        out.add(pieces(out.own("Source", s.clears), {s.flag}));
        if (s.flag == "TMR1IF") timer1ReloadComment(p, out);
      }
    out.add("");
  }
  for (std::string& line : restorePclathLines(p.chip(), out.language())) out.add(std::move(line));
  out.add(asmtext::kRestore);
  out.add("\tmovwf STATUS");
  out.add("\tswapf W_TEMP,f");
  out.add("\tswapf W_TEMP,W");
  out.add(asmtext::kRetfie);
  out.add("");
}

void directions(const ProjectConfig& p, const Port& port, Lines& out) {
  std::string digits = unusedBits(port);
  const std::size_t unused = digits.size();
  for (const PortBit& b : port.bits) digits.append(directionDigit(p, b.direction));
  // TRISE's PSPMODE: written with the directions, so it is 1 only while the PSP is wanted.
  const bool mode = port.modeBit >= 0 && set(p, port.modeSetting) == 1;
  if (mode && port.modeBit < 8) digits[static_cast<std::size_t>(7 - port.modeBit)] = '1';
  out.add({"\tmovlw B'", digits, "'"});
  out.add({"\tmovwf ", port.trisName});
  for (int bit = 7; bit > 7 - static_cast<int>(unused); --bit) {
    const std::size_t high = static_cast<std::size_t>(7 - bit);
    if (high < port.statusBits.size())
      out.add({"\t; bit ", std::to_string(bit), " (", port.statusBits[high], ") = 0 : ",
               out.own("Source", "PortStatusBit")});
    else if (bit == port.modeBit)
      out.add({"\t; bit ", std::to_string(bit), " (", port.modeName, ") = ", mode ? "1 : " : "0 : ",
               out.own("Source", mode ? "PspModeOn" : "PspModeOff")});
    else
      out.add(fill(out.in(asmtext::kUnimplemented), {{"bit", std::to_string(bit)}, {"port", port.letter}}));
  }
  for (const PortBit& b : port.bits) {
    const int choice = p.choice(b.direction);
    const std::optional<PinClaim> claim = p.pinClaim(b.direction);
    if (choice < 0 && !claim) {
      out.add("\t");
      continue;
    }
    const std::string head =
        fill(out.in(asmtext::kDirectionHead),
             {{"bit", std::to_string(b.bit)}, {"port", port.letter}, {"label", b.label}});
    if (claim)
      out.add(head + formatText(out.own("Source", claim->drives ? "TakenPinOutput" : "TakenPin"),
                                {out.own("Chip", claim->reason)}));
    else
      out.add({head, out.in(asmtext::kDirections[static_cast<std::size_t>(choice)])});
  }
}

// --- MSSP ----------------------------------------------------------------------------------------

// SSPCON's SSPM3:SSPM0 for each sspmode:: value.
constexpr std::array<int, 8> kSspm{0x0, 0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x8};

bool msspI2c(const ProjectConfig& p) { return set(p, Setting::SspMode) == sspmode::I2cMaster; }
bool msspSlave(const ProjectConfig& p) {
  const int mode = set(p, Setting::SspMode);
  return mode == sspmode::SpiSlaveSs || mode == sspmode::SpiSlave;
}

// SMP follows the rate in I2C and must stay 0 in a slave; CKE is the SMBus
// select in I2C, kept 0.
int sspstat(const ProjectConfig& p) {
  if (msspI2c(p)) return i2cSmp(set(p, Setting::SspBitRate)) << 7;
  return (msspSlave(p) ? 0 : set(p, Setting::SspSmp) << 7) | set(p, Setting::SspCke) << 6;
}

int sspcon(const ProjectConfig& p) {
  const int mode = std::clamp(set(p, Setting::SspMode), 0, static_cast<int>(kSspm.size()) - 1);
  return 0x20 | (msspI2c(p) ? 0 : set(p, Setting::SspCkp) << 4) | kSspm[static_cast<std::size_t>(mode)];
}

// The pin the MSSP takes in a role in the mode chosen, as the comments name it.
std::string_view msspPin(const ProjectConfig& p, std::string_view role) {
  const std::optional<Field> pin = p.peripheralPin(Peripheral::Mssp, role);
  return pin ? p.chip().pinName(*pin) : std::string_view{};
}

// SSPSTAT, and for the I2C master SSPADD and SSPCON2: bank 1, after the TRIS.
void msspBank1(const ProjectConfig& p, Lines& out) {
  if (set(p, Setting::SspMode) == sspmode::Off) return;
  const int status = sspstat(p);
  writeRegister(out, "SSPSTAT", status, {"SMP", "CKE", "", "", "", "", "", ""});
  if (msspI2c(p)) {
    out.add(pieces(out.own("Source", status ? "SspSmpI2c1" : "SspSmpI2c0"), {}));
    const int wanted = set(p, Setting::SspBitRate);
    const std::optional<I2cResult> rate = i2cRate(set(p, Setting::Frequency), wanted);
    writeByte(out, "SSPADD", rate ? rate->sspadd : kSspaddMin);
    if (rate) {
      out.add(pieces(out.own("Source", "Sspadd"), {std::to_string(wanted), std::to_string(rate->sspadd),
                                                   formatFrequency(rate->rate, out.language()),
                                                   formatError(rate->error, out.language())}));
      if (rate->clamped) out.add(pieces(out.own("Source", "SspaddClamped"), {}));
    }
    out.add("\tclrf SSPCON2");
    out.add(pieces(out.own("Source", "Sspcon2"), {}));
  } else {
    out.add(pieces(out.own("Source", status >> 7 ? "SspSmpSpi1" : "SspSmpSpi0"), {}));
    out.add(pieces(out.own("Source", status >> 6 & 1 ? "SspCke1" : "SspCke0"), {}));
  }
  out.add("");
}

// SSPCON with SSPEN: bank 0, the last of the peripherals, once the TRIS
// have given the MSSP its pins.
void msspBank0(const ProjectConfig& p, Lines& out) {
  const int mode = set(p, Setting::SspMode);
  if (mode == sspmode::Off) return;
  const int control = sspcon(p);
  writeRegister(out, "SSPCON", control, {"", "", "SSPEN", "CKP", "SSPM3", "SSPM2", "SSPM1", "SSPM0"});
  const std::string_view sck = msspPin(p, mode == sspmode::I2cMaster ? "RoleScl"
                                          : msspSlave(p)             ? "RoleSckIn"
                                                                     : "RoleSckOut");
  const std::string_view sdi = msspPin(p, mode == sspmode::I2cMaster ? "RoleSda" : "RoleSdi");
  const std::string_view sdo = msspPin(p, "RoleSdo");
  if (mode == sspmode::I2cMaster) {
    out.add(pieces(out.own("Source", "SspI2cMaster"), {sck, sdi}));
  } else {
    out.add(pieces(out.own("Source", control >> 4 & 1 ? "SspCkp1" : "SspCkp0"), {}));
    if (mode == sspmode::SpiSlaveSs) {
      out.add(pieces(out.own("Source", "SspSpiSlaveSs"), {sck, sdi, sdo, msspPin(p, "RoleSs")}));
    } else if (mode == sspmode::SpiSlave) {
      out.add(pieces(out.own("Source", "SspSpiSlave"), {sck, sdi, sdo}));
    } else {
      static constexpr std::array<std::string_view, 5> kClocks{"", "Fosc/4", "Fosc/16", "Fosc/64", "TMR2/2"};
      const double rate = spiClockOf(set(p, Setting::Frequency), mode, set(p, Setting::Timer2Prescaler),
                                     set(p, Setting::Pr2));
      const std::string bits = rate > 0 ? formatFrequency(rate, out.language()) : "?";
      out.add(pieces(out.own("Source", "SspSpiMaster"),
                     {sck, bits, kClocks[static_cast<std::size_t>(mode)], sdo, sdi}));
    }
  }
  out.add("");
}

// VRCON, the USART's SPBRG and TXSTA, Timer2's PR2: bank 1, after TRISA and TRISB.
void bank1Peripherals(const ProjectConfig& p, Lines& out) {
  if (set(p, Setting::VrefOn)) {
    // VRCON, or the 16F88's CVRCON with the same bits named CVR...
    const PeripheralRow* row = p.chip().peripheral(Peripheral::Vref);
    const std::string_view name = row && !row->registers.empty() ? row->registers.front() : "VRCON";
    const std::string prefix(p.chip().vrefBitPrefix);
    const std::array<std::string, 8> names{prefix + "EN", prefix + "OE", prefix + "R", "",
                                           prefix + "3",  prefix + "2",  prefix + "1", prefix + "0"};
    std::array<std::string_view, 8> bits{};
    std::copy(names.begin(), names.end(), bits.begin());
    writeRegister(out, name, vrcon(p), bits);
    const bool low = set(p, Setting::VrefLowRange) == 1;
    const double volts = vrefOf(kDefaultVdd, low, set(p, Setting::Vr));
    out.add(
        pieces(out.own("Source", low ? "VrefLow" : "VrefHigh"), {formatDecimal(volts, 3, out.language())}));
    out.add("");
  }
  if (set(p, Setting::UsartMode) != usart::Off) {
    if (usartClocked(p)) {
      const std::optional<BaudResult> baud = baudOfProject(p);
      writeByte(out, "SPBRG", baud ? baud->spbrg : 0);
      if (baud) {
        out.add(
            pieces(out.own("Source", "Spbrg"),
                   {std::to_string(baud->spbrg), formatDecimal(baud->rate, 0, out.language()),
                    std::to_string(set(p, Setting::BaudWanted)), formatError(baud->error, out.language())}));
        if (std::abs(baud->error) > kBaudFine)
          out.add(pieces(out.own("Source", "BaudWarning"), {formatError(baud->error, out.language())}));
      }
    }
    writeRegister(out, "TXSTA", txsta(p), {"CSRC", "TX9", "TXEN", "SYNC", "", "BRGH", "", ""});
    const std::array<std::string_view, 2> pins = usartPins(p);
    out.add(
        pieces(out.own("Source", "Usart" + std::to_string(set(p, Setting::UsartMode))), {pins[0], pins[1]}));
    out.add("");
  }
  if (set(p, Setting::Timer2On)) {
    writeByte(out, "PR2", set(p, Setting::Pr2));
    out.add("");
  }
  if (set(p, Setting::AdcOn) && !p.chip().pcfgSelect()) {
    const AdcClockResult clock = adcClock(set(p, Setting::Frequency), set(p, Setting::AdcClock));
    const int adcon1 = (set(p, Setting::AdcRightJustified) << 7) | ((clock.adcs >> 2) << 6) |
                       (set(p, Setting::AdcReferences) << 4);
    writeRegister(out, "ADCON1", adcon1, {"ADFM", "ADCS2", "VCFG1", "VCFG0", "", "", "", ""});
    out.add(pieces(out.own("Source", "AdcReferences" + std::to_string(set(p, Setting::AdcReferences))), {}));
    out.add("");
  }
  msspBank1(p, out);
}

// ADCON0: the clock's ADCS1:ADCS0, the first channel, the ADC on.
void adcon0(const ProjectConfig& p, Lines& out) {
  const AdcClockResult clock = adcClock(set(p, Setting::Frequency), set(p, Setting::AdcClock));
  // Clock code 5 with channel 2 gives 0x40 | 0x10 | 0x01 = 0x51. GO_DONE stays 0, so the ADC is
  // switched on without starting a conversion.
  const int value = ((clock.adcs & 3) << 6) | (set(p, Setting::AdcChannel) << 3) | 1;
  writeRegister(out, "ADCON0", value, {"ADCS1", "ADCS0", "CHS2", "CHS1", "CHS0", "GO_DONE", "", "ADON"});
  const std::string tad = formatPeriod(clock.tad, out.language());
  if (clock.clock == adcclock::InternalRc)
    out.add(pieces(out.own("Source", "AdcClockRc"), {tad}));
  else
    out.add(pieces(out.own("Source", "AdcClock"), {std::to_string(adcDivider(clock.clock)), tad}));
  if (!clock.longEnough && clock.tad > 0) out.add(pieces(out.own("Source", "AdcTadShort"), {tad}));
  out.add(pieces(out.own("Source", "AdcChannel"), {std::to_string(set(p, Setting::AdcChannel))}));
  out.add("");
}

// RCSTA, Timer1, the CCP modules and Timer2's T2CON: bank 0, after the ports and variables.
void bank0Peripherals(const ProjectConfig& p, Lines& out) {
  const int fosc = set(p, Setting::Frequency);
  if (set(p, Setting::UsartMode) != usart::Off) {
    writeRegister(out, "RCSTA", rcsta(p), {"SPEN", "RX9", "", "CREN", "", "", "", ""});
    out.add("");
  }
  if (set(p, Setting::Timer1Mode) != timer1::Off) {
    const int start = set(p, Setting::Timer1Start);
    writeByte(out, "TMR1H", start >> 8);
    writeByte(out, "TMR1L", start & 0xFF);
    writeRegister(out, "T1CON", t1con(p),
                  {"", "", "T1CKPS1", "T1CKPS0", "T1OSCEN", "NOT_T1SYNC", "TMR1CS", "TMR1ON"});
    const double clock = timer1Clock(p);
    if (clock > 0) {
      const int prescaler = set(p, Setting::Timer1Prescaler);
      const std::string period = formatPeriod(timer1PeriodOf(clock, prescaler, start), out.language());
      const std::string full = formatPeriod(timer1PeriodOf(clock, prescaler, 0), out.language());
      // Nothing reloads Timer1 but the block of one block per source.
      if (set(p, Setting::Tmr1ie) == 1 && p.dispatch())
        out.add(
            pieces(out.own("Source", "Timer1OverflowBlock"), {period, blockLabel("TMR1IF", out.language())}));
      else if (set(p, Setting::Tmr1ie) == 1)
        out.add(pieces(out.own("Source", "Timer1OverflowOnce"), {period, full}));
      else if (start != 0)
        out.add(pieces(out.own("Source", "Timer1OverflowFirst"), {period, full}));
      else
        out.add(pieces(out.own("Source", "Timer1Overflow"), {period}));
    }
    out.add("");
  }
  for (const CcpModule& m : p.chip().ccpModules) {
    const int ccp = set(p, m.mode);
    const int value = set(p, m.value);
    if (ccp == ccp1::Pwm) {
      writeByte(out, m.low, value >> 2);
      if (fosc > 0) {
        const int prescaler = set(p, Setting::Timer2Prescaler);
        const int pr2 = set(p, Setting::Pr2);
        const double steps = 4.0 * (pr2 + 1);
        out.add(pieces(out.own("Source", "Pwm"),
                       {formatFrequency(pwmFrequencyOf(fosc, prescaler, pr2), out.language()),
                        formatDecimal(std::min(100.0, 100.0 * value / steps), 1, out.language()),
                        formatDecimal(std::log2(steps), 1, out.language())}));
      }
    } else if (ccp >= ccp1::CompareSet) {
      writeByte(out, m.low, value & 0xFF);
      writeByte(out, m.high, value >> 8);
    }
  }
  if (set(p, Setting::Timer2On)) {
    writeRegister(out, "T2CON", t2con(p),
                  {"", "TOUTPS3", "TOUTPS2", "TOUTPS1", "TOUTPS0", "TMR2ON", "T2CKPS1", "T2CKPS0"});
    if (fosc > 0)
      out.add(pieces(out.own("Source", "Timer2Period"),
                     {formatPeriod(timer2PeriodOf(fosc, set(p, Setting::Timer2Prescaler),
                                                  set(p, Setting::Timer2Postscaler), set(p, Setting::Pr2)),
                                   out.language())}));
    out.add("");
  }
  for (const CcpModule& m : p.chip().ccpModules) {
    const int ccp = set(p, m.mode);
    if (ccp == ccp1::Off) continue;
    writeRegister(out, m.control, ccpcon(p, m), m.controlBits);
    out.add(pieces(out.own("Source", "CcpMode" + std::to_string(ccp)), {m.name, ccpPin(p, m)}));
    out.add("");
  }
  if (set(p, Setting::AdcOn)) adcon0(p, out);
  msspBank0(p, out);
}

// PIR1 (and PIR2) cleared, then PIE1 (and PIE2), before INTCON lets them through.
void peripheralInterrupts(const ProjectConfig& p, Lines& out) {
  const std::span<const PeripheralInterrupt> all = p.chip().peripheralInterrupts;
  std::vector<std::string_view> flags;
  std::vector<std::string_view> enables;
  for (const PeripheralInterrupt& i : all) {
    // Several interrupts share a register, so each register name is kept once, in the order in
    // which it first appears.
    if (std::find(flags.begin(), flags.end(), i.flagRegister) == flags.end()) flags.push_back(i.flagRegister);
    if (std::find(enables.begin(), enables.end(), i.enableRegister) == enables.end())
      enables.push_back(i.enableRegister);
  }
  // Setting up the peripherals may already have raised a flag; clearing them before the enables
  // keeps an old event from causing an interrupt at once. The flags are cleared from bank 0, and
  // the enable registers need bank 1.
  for (std::string_view flag : flags) out.add({"\tclrf ", flag});
  out.add("\tbank1");
  for (std::string_view enable : enables) {
    std::array<std::string_view, 8> bits{};
    int value = 0;
    // Bits are named for interrupts that stay off too, so the comments show the whole register and
    // not just what is enabled.
    for (const PeripheralInterrupt& i : all) {
      if (i.enableRegister != enable) continue;
      bits[static_cast<std::size_t>(7 - i.position)] = i.bit;
      if (set(p, i.enable)) value |= 1 << i.position;
    }
    writeRegister(out, enable, value, bits);
  }
  out.add("\tbank0");
  out.add("");
}

// The internal oscillator's speed, which OSCCON sets on the 16F87 and 16F88.
void oscillatorControl(const ProjectConfig& p, Lines& out) {
  const int ircf = set(p, Setting::Ircf);
  if (!p.chip().has(Setting::Ircf) || ircf < 0) return;
  writeRegister(out, "OSCCON", ircf << 4, {"", "IRCF2", "IRCF1", "IRCF0", "", "", "SCS1", "SCS0"});
  out.add(pieces(out.own("Source", ircf == 0 ? "OscconAtReset" : "Osccon"),
                 {formatFrequency(p.internalHz(), out.language())}));
  // At 31.25 kHz the chip runs from INTRC itself: the 8 MHz INTOSC that
  // IOFS speaks of stays off, and waiting for it would never end.
  if (ircf > 0) {
    out.add({"\tbtfss OSCCON,IOFS\t; ", out.own("Source", "IofsWait")});
    out.add("\tgoto $-1");
  }
  out.add("");
}

// ADCON1 where its PCFG picks the analog pins: written whatever the project
// asks, since its power-on value makes ports A and E analog. The ADC's
// justification and ADCS2 come with it.
void pcfgSelect(const ProjectConfig& p, Lines& out) {
  const Chip& chip = p.chip();
  const bool on = set(p, Setting::AdcOn) == 1;
  const PcfgCode& code =
      on ? chip.nearestPcfgCode(set(p, Setting::Ansel), set(p, Setting::AdcReferences)) : chip.nearestPcfgCode(0, 0);
  int value = code.code;
  if (on) {
    const AdcClockResult clock = adcClock(set(p, Setting::Frequency), set(p, Setting::AdcClock));
    value |= set(p, Setting::AdcRightJustified) << 7 | (clock.adcs >> 2) << 6;
  }
  writeRegister(out, "ADCON1", value, {"ADFM", "ADCS2", "", "", "PCFG3", "PCFG2", "PCFG1", "PCFG0"});
  // The comment names the pins, so that a reader need not look the code up.
  out.add(pieces(out.own("Source", chip.pcfgInputs(code) == 0 ? "PcfgDigital" : "PcfgAnalog"),
                 {pcfgBits(code.code), analogInputsText(chip, chip.pcfgInputs(code), out.language()),
                  referencesText(chip, code.references())}));
  out.add("");
}

// ANSEL: every pin digital but those the ADC uses, analog after power-on.
void analogSelect(const ProjectConfig& p, Lines& out) {
  const Chip& chip = p.chip();
  if (chip.pcfgSelect()) {
    pcfgSelect(p, out);
    return;
  }
  if (chip.analogRegister.empty()) return;
  std::array<std::string_view, 8> bits{};
  static constexpr std::array<std::string_view, 7> kNames{"ANS0", "ANS1", "ANS2", "ANS3",
                                                          "ANS4", "ANS5", "ANS6"};
  for (std::size_t n = 0; n < chip.analogPins.size() && n < kNames.size(); ++n) bits[7 - n] = kNames[n];
  const int value = ansel(p);
  writeRegister(out, chip.analogRegister, value, bits);
  out.add(pieces(out.own("Source", value == 0 ? "AnselDigital" : "AnselAnalog"), {}));
  out.add("");
}

// CMCON: the comparators' mode, or off so that port A is digital.
void comparators(const ProjectConfig& p, Lines& out) {
  const Chip& chip = p.chip();
  if (chip.hasPeripherals() && comparatorsSetUp(p)) {
    // CMIE is still off here, as the data sheet asks while the mode changes.
    writeRegister(out, chip.comparatorRegister, cmcon(p),
                  {"", "", "C2INV", "C1INV", "CIS", "CM2", "CM1", "CM0"});
    const int mode = set(p, Setting::ComparatorMode);
    out.add("\t; " + std::string(out.own("Source", "ComparatorMode" + std::string(chip.comparatorTexts) +
                                                        std::to_string(mode) +
                                                        (mode == 6 && chip.comparatorTexts.empty() &&
                                                                 !chip.openDrain(Field::TRISA_RA4)
                                                             ? "PushPull"
                                                             : ""))));
  } else if (!chip.comparatorRegister.empty()) {
    out.add({"\tmovlw ", hexByte(chip.comparatorsOff)});
    out.add({"\tmovwf ", chip.comparatorRegister, "\t; ", out.own("Source", "Comparators")});
  }
}

void initialisation(const ProjectConfig& p, Lines& out) {
  const Chip& chip = p.chip();
  out.banner(15, asmtext::kInitTitle);
  out.add(asmtext::kInitLabel);
  out.add("");
  out.add("\tbank0");
  BankSelect bank(0);
  for (const Port& port : chip.ports) {
    bank.toRegister(out, chip, port.name);
    out.add({"\tclrf ", port.name});
  }
  // CMCON lies in bank 0 on the family, in bank 1 on the 16F87 and 16F88.
  const bool comparatorsInBank1 = chip.registerBank(chip.comparatorRegister) == 1;
  if (!comparatorsInBank1) {
    bank.toRegister(out, chip, chip.comparatorRegister);
    comparators(p, out);
  }
  out.add("");
  out.add("\tbank1");
  bank = BankSelect(1);
  out.add("");
  oscillatorControl(p, out);
  analogSelect(p, out);
  if (comparatorsInBank1) {
    comparators(p, out);
    out.add("");
  }

  constexpr std::array<Field, 4> kOptionFields{Field::NOT_RBPU, Field::INTEDG, Field::T0CS, Field::T0SE};
  const std::string_view psa = bitDigit(p.choice(Field::PSA));
  const std::string ps = prescalerDigits(p.choice(Field::PS2PS1PS0));
  std::string option;
  for (Field f : kOptionFields) option.append(bitDigit(p.choice(f)));
  option.append(psa);
  option.append(ps);
  out.add({"\tmovlw B'", option, "'"});
  out.add("\tmovwf OPTION_REG");
  for (std::size_t i = 0; i < kOptionFields.size(); ++i)
    out.addChosen(asmtext::kOptionBits[i], p.choice(kOptionFields[i]));
  out.add("");
  out.add({"\t; bit 3 (PSA) = ", psa});
  out.add({"\t; bit 2 (PS2) = ", digitAt(ps, 0)});
  out.add({"\t; bit 1 (PS1) = ", digitAt(ps, 1)});
  out.add({"\t; bit 0 (PS0) = ", digitAt(ps, 2)});
  out.addChosen(asmtext::kTimer0Rates, p.choice(Field::prescalerTmr0));
  out.addChosen(asmtext::kWatchdogRates, p.choice(Field::prescalerWDT));
  out.add("");

  for (const Port& port : chip.ports) {
    if (&port != chip.ports.data()) out.add("\t");
    bank.toRegister(out, chip, port.trisName);
    directions(p, port, out);
  }
  // The peripherals' registers there lie in bank 1.
  if (chip.hasPeripherals()) bank.to(out, 1);
  out.add("");
  if (chip.hasPeripherals()) bank1Peripherals(p, out);
}

void portLevels(const ProjectConfig& p, const Port& port, Lines& out) {
  // The zeros for missing pins come first, then the pins from high to low. If no digit is 1, a
  // single clrf does the work and W is not needed.
  std::string pattern = unusedBits(port);
  for (const PortBit& b : port.bits) pattern.append(levelDigit(p, b.level));
  // A level still unset counts as 0, so the block keeps the shape of a cleared port.
  if (pattern.find('1') == std::string::npos) {
    out.add({"\tclrf ", port.name});
  } else {
    out.add({"\tmovlw B'", pattern, "'"});
    out.add({"\tmovwf ", port.name});
  }
  for (const PortBit& b : port.bits) {
    if (!p.levelEnabled(b.level)) continue;
    out.add(fill(out.in(asmtext::kOutputLevel),
                 {{"label", b.label}, {"port", port.letter}, {"level", levelDigit(p, b.level)}}));
  }
  out.add("\t");
}

void initialisationContinued(const ProjectConfig& p, Lines& out) {
  const Chip& chip = p.chip();
  out.add("\tbank0");
  out.add("");
  BankSelect bank(0);
  for (const Port& port : chip.ports) {
    bank.toRegister(out, chip, port.name);
    portLevels(p, port, out);
  }

  for (int r = 0; r < p.nbVariables(); ++r) {
    const GprRow& row = p.gpr()[static_cast<std::size_t>(r)];
    if (!written(row)) continue;
    bank.to(out, variableBank(chip, r));
    const std::string name = copied(row.name);
    if (row.value == "00") {
      out.add({"\tclrf ", name});
    } else {
      out.add({"\tmovlw 0x", copied(row.value)});
      out.add({"\tmovwf ", name});
    }
  }
  // TMR0, INTCON and the peripherals after: bank 0.
  bank.to(out, 0);
  out.add("\t");

  if (p.chip().hasPeripherals() && peripheralsSetUp(p)) bank0Peripherals(p, out);
  out.add("\tclrf TMR0");
  out.add("");
  if (p.chip().hasPeripherals() && peripheralsSetUp(p)) peripheralInterrupts(p, out);
  constexpr std::array<Field, 5> kEnables = kIntconFields;
  std::string intcon;
  for (Field f : kEnables) intcon.append(bitDigit(p.choice(f)));
  out.add({"\tmovlw B'", intcon, "000'"});
  out.add("\tmovwf INTCON");
  for (std::size_t i = 0; i < kEnables.size(); ++i) {
    const int choice = p.choice(kEnables[i]);
    // Bit 6 is PEIE where the chip says so.
    if (kEnables[i] == Field::EEIE && p.chip().peie)
      out.add(choice < 0 ? std::string("\t")
                         : "\t; " + std::string(out.own("Source", choice == 0 ? "Peie0" : "Peie1")));
    else
      out.addChosen(asmtext::kInterruptEnables[i], choice);
  }
  for (const Phrase& flag : asmtext::kInterruptFlags) out.add(flag);
  out.add("");
  out.add({"\tgoto ", out.in(asmtext::kMainLabel)});
  out.add("");
}

void mainProgram(const ProjectConfig& p, Lines& out) {
  out.banner(20, asmtext::kMainTitle);
  out.add(asmtext::kMainLabel);
  out.add("");
  out.add(asmtext::kMainComment);
  out.add("");
  out.add({"\tgoto ", out.in(asmtext::kMainLabel)});
  out.add("");
  // After the user's main program, outside it: keep-code writes them anew.
  if (!p.delays().empty()) {
    out.bannerOf(20, "; " + std::string(out.own("Source", "DelaysTitle")));
    for (std::string& line : delaySectionLines(p, out.language())) out.add(std::move(line));
  }
  out.add("\tEND");
}

template <typename Build>
std::vector<std::string> section(UiLanguage language, Build build) {
  // Each section starts with a fresh collector, so nothing carries over from one writer to the
  // next except what the project itself holds.
  Lines out(language);
  build(out);
  return out.take();
}

}  // namespace

AsmSections buildAsmSections(const ProjectConfig& p, UiLanguage language) {
  return {
      section(language, [&](Lines& o) { header(p, o); }),
      section(language, [&](Lines& o) { processor(p.chip(), o); }),
      section(language, [&](Lines& o) { configurationBits(p, o); }),
      section(language, [&](Lines& o) { macros(p, o); }),
      section(language, [&](Lines& o) { eepromData(p, o); }),
      section(language, [&](Lines& o) { variableDeclarations(p, o); }),
      section(language, [](Lines& o) { resetVector(o); }),
      section(language, [&](Lines& o) { interruptRoutine(p, o); }),
      section(language, [&](Lines& o) { initialisation(p, o); }),
      section(language, [&](Lines& o) { initialisationContinued(p, o); }),
      section(language, [&](Lines& o) { mainProgram(p, o); }),
  };
}

}  // namespace tavrune
