#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "generator/asmsource.h"
#include "generator/asmtexts.h"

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

// A choice of -1 (incomplete project) gives an empty value text or digit, so
// that every line is still written.
template <std::size_t N>
std::string_view textOf(const std::array<std::string_view, N>& texts, int choice) {
  return choice >= 0 && choice < static_cast<int>(N) ? texts[static_cast<std::size_t>(choice)]
                                                     : std::string_view{};
}

// Bit digit of a two- or three-item choice: "X" (2) stands for the default 1.
std::string_view bitDigit(int choice) {
  if (choice < 0) return {};
  return choice == 0 ? "0" : "1";
}

std::string prescalerDigits(int choice) {
  if (choice < 0) return {};
  std::string s;
  for (int bit = 2; bit >= 0; --bit) s += ((choice >> bit) & 1) ? '1' : '0';
  return s;
}

std::string_view digitAt(std::string_view digits, std::size_t i) {
  return i < digits.size() ? digits.substr(i, 1) : std::string_view{};
}

// Fills the {key} places of a fixed text.
std::string fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t open = pattern.find('{', i);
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
  void add(const char* line) { lines_.emplace_back(line); }
  void add(const Phrase& phrase) { add(in(phrase)); }

  // A comment line chosen by a choice; TAB alone for -1.
  template <std::size_t N>
  void addChosen(const std::array<Phrase, N>& phrases, int choice) {
    if (choice >= 0 && choice < static_cast<int>(N))
      add(phrases[static_cast<std::size_t>(choice)]);
    else
      add("\t");
  }

  // Rule, title, rule, empty line.
  void banner(int xCount, const Phrase& title) {
    const std::string rule = bannerRule(xCount);
    add(rule);
    add(title);
    add(rule);
    add("");
  }

  std::string_view in(const Phrase& phrase) const { return asmtext::in(phrase, language_); }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  UiLanguage language_;
  std::vector<std::string> lines_;
};

struct Port {
  std::string_view letter;
  std::string_view name;        // PORTA, PORTB
  std::string_view trisName;    // TRISA, TRISB
  std::string_view unusedBits;  // the bits above the pins, always 0
  int pins;
  Field (*direction)(int);
  Field (*level)(int);
};

constexpr Port kPortA{"A", "PORTA", "TRISA", "000", kPortAPins, trisA, portA};
constexpr Port kPortB{"B", "PORTB", "TRISB", "", kPortBPins, trisB, portB};

std::string bitNumber(const Port& port, int pin) { return std::to_string(port.pins - 1 - pin); }

// Level digit of a pin: its level while it is an output, otherwise 0.
std::string_view levelDigit(const ProjectConfig& p, Field level) {
  return p.levelEnabled(level) ? bitDigit(p.choice(level)) : std::string_view{"0"};
}

void header(const ProjectConfig& p, Lines& out) {
  const std::string rule = bannerRule(39);
  out.add(rule);
  out.add({out.in(asmtext::kProjectName), copied(p.text(TextField::ProjectName))});
  out.add({out.in(asmtext::kAuthor), copied(p.text(TextField::Author))});
  out.add({out.in(asmtext::kDate), copied(p.text(TextField::Date))});
  out.add(asmtext::kController);
  out.add(asmtext::kLanguage);
  out.add("; IDE : Microchip MPLAB");
  out.add(rule);
  out.add("");
}

void processor(Lines& out) {
  out.banner(11, asmtext::kProcessor);
  out.add("\tList p=16F84A");
  out.add("\t#include <p16F84A.inc>");
  out.add("");
}

void configurationBits(const ProjectConfig& p, Lines& out) {
  const std::string_view cp = textOf(asmtext::kOnOff, p.choice(Field::CP));
  const std::string_view wdt = textOf(asmtext::kOnOff, p.choice(Field::WDT));
  const std::string_view pwrte = textOf(asmtext::kOnOff, p.choice(Field::PWRTE));
  const std::string_view osc = textOf(asmtext::kOscillators, p.choice(Field::OSC));
  out.banner(22, asmtext::kConfigBits);
  out.add({"\t__config _CP_", cp, " & _WDT_", wdt, " & _PWRTE_", pwrte, " & _", osc, "_OSC"});
  out.add("");
  out.add({"\t;code protect ", cp});
  out.add({"\t;watchdog timer ", wdt});
  out.add({"\t;power up timer ", pwrte});
  out.add({out.in(asmtext::kOscillator), osc});
  out.add("");
}

void macros(Lines& out) {
  out.banner(6, {"; Macro", "; Macro"});
  out.add(asmtext::kBank1);
  out.add("\tbsf STATUS,RP0");
  out.add("\tendm");
  out.add("");
  out.add(asmtext::kBank0);
  out.add("\tbcf STATUS,RP0");
  out.add("\tendm");
  out.add("");
}

void eepromData(const ProjectConfig& p, Lines& out) {
  out.banner(27, asmtext::kEepromTitle);
  out.add(asmtext::kEepromOrg);
  for (const EepromRow& row : p.eeprom())
    out.add({"\tDE 0x", copied(row.value), out.in(asmtext::kAddress), row.address});
  out.add("\t");
}

void variableDeclarations(const ProjectConfig& p, Lines& out) {
  out.banner(27, asmtext::kVariablesTitle);
  out.add("\tCBLOCK 0x0C");
  out.add("");
  for (int r = 0; r < p.nbVariables(); ++r) {
    const GprRow& row = p.gpr()[static_cast<std::size_t>(r)];
    out.add({"\t", copied(row.name), " : 1 ", out.in(asmtext::kAddress), row.address});
  }
  out.add("\t");
  out.add("\tENDC");
  out.add("");
}

void resetVector(Lines& out) {
  out.banner(20, asmtext::kResetTitle);
  out.add("\torg 0x0000");
  out.add({"\tgoto ", out.in(asmtext::kInitLabel)});
  out.add("");
}

void interruptRoutine(Lines& out) {
  out.banner(23, asmtext::kInterruptTitle);
  out.add(asmtext::kInterruptVector);
  out.add(asmtext::kSave);
  out.add("\tswapf STATUS,W");
  out.add("\tmovwf STATUS_TEMP");
  out.add("");
  out.add(asmtext::kUserInterrupt);
  out.add("");
  out.add(asmtext::kRestore);
  out.add("\tmovwf STATUS");
  out.add("\tswapf W_TEMP,f");
  out.add("\tswapf W_TEMP,W");
  out.add(asmtext::kRetfie);
  out.add("");
}

void directions(const ProjectConfig& p, const Port& port, Lines& out) {
  std::string digits(port.unusedBits);
  for (int i = 0; i < port.pins; ++i) digits.append(bitDigit(p.choice(port.direction(i))));
  out.add({"\tmovlw B'", digits, "'"});
  out.add({"\tmovwf ", port.trisName});
  if (port.unusedBits.size() > 0)
    for (int bit = 7; bit > 7 - static_cast<int>(port.unusedBits.size()); --bit)
      out.add(fill(out.in(asmtext::kUnimplemented), {{"bit", std::to_string(bit)}}));
  for (int i = 0; i < port.pins; ++i) {
    const Field pin = port.direction(i);
    const int choice = p.choice(pin);
    if (choice < 0) {
      out.add("\t");
      continue;
    }
    const std::string head =
        fill(out.in(asmtext::kDirectionHead),
             {{"bit", bitNumber(port, i)}, {"port", port.letter}, {"label", pinLabel(pin)}});
    out.add({head, out.in(asmtext::kDirections[static_cast<std::size_t>(choice)])});
  }
}

void initialisation(const ProjectConfig& p, Lines& out) {
  out.banner(15, asmtext::kInitTitle);
  out.add(asmtext::kInitLabel);
  out.add("");
  out.add("\tbank0");
  out.add("\tclrf PORTA");
  out.add("\tclrf PORTB");
  out.add("");
  out.add("\tbank1");
  out.add("");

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

  directions(p, kPortA, out);
  out.add("\t");
  directions(p, kPortB, out);
  out.add("");
}

void portLevels(const ProjectConfig& p, const Port& port, Lines& out) {
  std::string pattern(port.unusedBits);
  for (int i = 0; i < port.pins; ++i) pattern.append(levelDigit(p, port.level(i)));
  // A level still unset counts as 0, so the block keeps the shape of a cleared port.
  if (pattern.find('1') == std::string::npos) {
    out.add({"\tclrf ", port.name});
  } else {
    out.add({"\tmovlw B'", pattern, "'"});
    out.add({"\tmovwf ", port.name});
  }
  for (int i = 0; i < port.pins; ++i) {
    const Field level = port.level(i);
    if (!p.levelEnabled(level)) continue;
    out.add(fill(out.in(asmtext::kOutputLevel),
                 {{"label", pinLabel(level)}, {"port", port.letter}, {"level", levelDigit(p, level)}}));
  }
  out.add("\t");
}

void initialisationContinued(const ProjectConfig& p, Lines& out) {
  out.add("\tbank0");
  out.add("");
  portLevels(p, kPortA, out);
  portLevels(p, kPortB, out);

  for (int r = 0; r < p.nbVariables(); ++r) {
    const GprRow& row = p.gpr()[static_cast<std::size_t>(r)];
    if (row.value == "XX") continue;
    const std::string name = copied(row.name);
    if (row.value == "00") {
      out.add({"\tclrf ", name});
    } else {
      out.add({"\tmovlw 0x", copied(row.value)});
      out.add({"\tmovwf ", name});
    }
  }
  out.add("\t");

  out.add("\tclrf TMR0");
  out.add("");
  constexpr std::array<Field, 5> kEnables{Field::GIE, Field::EEIE, Field::T0IE, Field::INTE, Field::RBIE};
  std::string intcon;
  for (Field f : kEnables) intcon.append(bitDigit(p.choice(f)));
  out.add({"\tmovlw B'", intcon, "000'"});
  out.add("\tmovwf INTCON");
  for (std::size_t i = 0; i < kEnables.size(); ++i)
    out.addChosen(asmtext::kInterruptEnables[i], p.choice(kEnables[i]));
  for (const Phrase& flag : asmtext::kInterruptFlags) out.add(flag);
  out.add("");
  out.add({"\tgoto ", out.in(asmtext::kMainLabel)});
  out.add("");
}

void mainProgram(Lines& out) {
  out.banner(20, asmtext::kMainTitle);
  out.add(asmtext::kMainLabel);
  out.add("");
  out.add(asmtext::kMainComment);
  out.add("");
  out.add({"\tgoto ", out.in(asmtext::kMainLabel)});
  out.add("");
  out.add("\tEND");
}

template <typename Build>
std::vector<std::string> section(UiLanguage language, Build build) {
  Lines out(language);
  build(out);
  return out.take();
}

}  // namespace

AsmSections buildAsmSections(const ProjectConfig& p, UiLanguage language) {
  return {
      section(language, [&](Lines& o) { header(p, o); }),
      section(language, [](Lines& o) { processor(o); }),
      section(language, [&](Lines& o) { configurationBits(p, o); }),
      section(language, [](Lines& o) { macros(o); }),
      section(language, [&](Lines& o) { eepromData(p, o); }),
      section(language, [&](Lines& o) { variableDeclarations(p, o); }),
      section(language, [](Lines& o) { resetVector(o); }),
      section(language, [](Lines& o) { interruptRoutine(o); }),
      section(language, [&](Lines& o) { initialisation(p, o); }),
      section(language, [&](Lines& o) { initialisationContinued(p, o); }),
      section(language, [](Lines& o) { mainProgram(o); }),
  };
}

}  // namespace tavrune
