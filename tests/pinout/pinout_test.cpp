// The pin table against cases worked out by hand from the chip's behaviour,
// and against the generated source over many random projects: wherever the
// table states a direction, a level or a function, the source's bits agree.

#include "pinout/pinout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "generator/asmsource.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/portfields.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

// "direction|level|function" of one pin, as the table shows it.
std::string shown(const PinRecord& pin) {
  // Both bars are written even around empty parts, so each part keeps its place: a plain input is
  // "input||" and a ground pin "||ground (0 V)".
  return pin.directionText + "|" + pin.levelText + "|" + pin.function;
}

// The project is held as a function and built when the test body calls it, so one recipe can serve
// an English and a French row. The pins are compared by index, hence entry 0 is pin 1.
struct PinoutCase {
  std::string name;
  std::function<ProjectConfig()> project;
  UiLanguage language;
  std::vector<std::string> pins;  // pin 1 to 18
};

// The pin argument turns a bit number into its field, so one loop serves both ports. Each value
// goes through assign and the direction rule runs for each bit: 0 also opens the pin's level, 1 or
// 2 closes it.
void setAll(ProjectConfig& p, Field (*pin)(int), int count, int value) {
  for (int i = 0; i < count; ++i) p.assign(pin(i), value);
}

// Base for three table cases. NOT_RBPU is active low, so 0 turns the pull-ups on, and T0CS 0 keeps
// Timer0 off RA4, whose function therefore stays empty. With GIE at 1, RB0 and RB4 to RB7 name
// their interrupts without the remark that they have no effect.
ProjectConfig allInputsWithPullUpsAndRbInterrupts() {
  ProjectConfig p;
  p.assign(Field::OSC, 1);
  p.assign(Field::NOT_RBPU, 0);
  p.assign(Field::INTEDG, 1);
  p.assign(Field::T0CS, 0);
  setAll(p, trisA, kPortAPins, 1);
  setAll(p, trisB, kPortBPins, 1);
  p.assign(Field::GIE, 1);
  p.assign(Field::INTE, 1);
  p.assign(Field::RBIE, 1);
  return p;
}

// RA4 an open-drain output at 1 that also clocks Timer0 on falling edges, at 1:8.
ProjectConfig timer0FromRa4() {
  ProjectConfig p;
  p.assign(Field::OSC, 3);
  p.assign(Field::T0CS, 1);
  p.assign(Field::T0SE, 1);
  // The direction comes before the level, so the level is open when it is stored. prescalerTmr0 3
  // then derives PSA 0 and PS 2, and 2 << 2 is the 8 of the expected 1:8.
  p.assign(Field::TRISA_RA4, 0);
  p.assign(Field::PORTA_RA4, 1);
  p.assign(Field::prescalerTmr0, 3);
  return p;
}

// "X" for T0CS and T0SE still writes the bits 1 and 0: the clock comes from
// RA4, undivided while the watchdog has the prescaler.
ProjectConfig timer0FromRa4ByDefaultBit() {
  ProjectConfig p;
  p.assign(Field::T0CS, 2);
  p.assign(Field::T0SE, 0);
  p.assign(Field::TRISA_RA4, 1);
  p.assign(Field::prescalerWDT, 7);
  return p;
}

// Pull-ups and the change interrupt leave the outputs out.
ProjectConfig rcOscillatorWithOutputsOnPortB() {
  ProjectConfig p;
  p.assign(Field::OSC, 0);
  p.assign(Field::NOT_RBPU, 0);
  p.assign(Field::INTEDG, 0);
  // All of port B becomes output first and RB5 and RB0 are then put back to "X" and input; the
  // reverse order would lose both. Among RB4 to RB7 just RB5 is no output, so it alone is expected
  // to carry the RBIE phrase. RB7 gets a level, while the other outputs read "output|not chosen|".
  setAll(p, trisB, kPortBPins, 0);
  p.assign(Field::TRISB_RB5, 2);
  p.assign(Field::TRISB_RB0, 1);
  p.assign(Field::PORTB_RB7, 1);
  p.assign(Field::INTE, 1);
  p.assign(Field::RBIE, 1);
  return p;
}

// Enables chosen before the bits and levels they depend on.
ProjectConfig enablesBeforeTheirBits() {
  ProjectConfig p;
  // RA2 has no level, T0CS no T0SE and INTE no INTEDG beside it. The table must say that the edges
  // are not chosen and leave out the Timer0 rate, as no prescaler was picked. GIE is unset rather
  // than 0, so the remark about no effect must be absent too.
  p.assign(Field::TRISA_RA2, 0);
  p.assign(Field::T0CS, 1);
  p.assign(Field::INTE, 1);
  p.assign(Field::RBIE, 1);
  return p;
}

// Both interrupts of the pins enabled, but GIE off: neither is ever taken.
ProjectConfig pinInterruptsWithGieOff() {
  ProjectConfig p = allInputsWithPullUpsAndRbInterrupts();
  // The overrides follow the base project's assigns so that they win. Without pull-ups the GIE
  // remark is the last thing in each expected text.
  p.assign(Field::NOT_RBPU, 1);
  p.assign(Field::INTEDG, 0);
  p.assign(Field::GIE, 0);
  return p;
}

// GIE on, the two enable bits off: nothing to say, as without interrupts.
ProjectConfig gieOnWithPinInterruptsOff() {
  ProjectConfig p = allInputsWithPullUpsAndRbInterrupts();
  // With the pull-ups off as well, RB0 and RB4 to RB7 have nothing left to state, so their
  // functions must come out empty.
  p.assign(Field::NOT_RBPU, 1);
  p.assign(Field::INTE, 0);
  p.assign(Field::RBIE, 0);
  return p;
}

// These pins have neither direction nor level, hence the two leading bars.
const std::string kMclr = "||reset, active low (tied to VDD for the program to run)";
const std::string kVss = "||ground (0 V)";
const std::string kVdd = "||supply (2.0 to 5.5 V)";

// clang-format off
const std::vector<PinoutCase>& cases() {
  // The French texts are single-byte Latin-1, where \xE9 is an acute e. A hex escape in C++
  // swallows every hex digit after it, so a following letter from a to f would become part of the
  // escape; the literal is split there to end it, as in the words for input. Keep that split when
  // editing. The static is built at the first call, and the reference returned stays valid
  // afterwards.
  static const std::vector<PinoutCase> rows = {
    {"WorkedExampleEnglish", testing_support::exampleProject, UiLanguage::English, {
      "output|1 (H)|", "input||", "input (not connected)||", kMclr, kVss,
      "input||", "output|0 (L)|", "output|0 (L)|", "output|0 (L)|",
      "input||", "input (not connected)||", "input||", "input||", kVdd,
      "||XT oscillator (< 4 MHz): crystal or resonator",
      "||XT oscillator (< 4 MHz): crystal or resonator, or external clock",
      "output|0 (L)|", "output|0 (L)|"}},
    {"WorkedExampleFrench", testing_support::exampleProject, UiLanguage::French, {
      "sortie|1 (H)|", "entr\xE9" "e||", "entr\xE9" "e (non connect\xE9" "e)||",
      "||reset, actif au niveau bas (reli\xE9 \xE0 VDD pour que le programme tourne)", "||masse (0 V)",
      "entr\xE9" "e||", "sortie|0 (L)|", "sortie|0 (L)|", "sortie|0 (L)|",
      "entr\xE9" "e||", "entr\xE9" "e (non connect\xE9" "e)||", "entr\xE9" "e||", "entr\xE9" "e||",
      "||alimentation (2,0 \xE0 5,5 V)",
      "||oscillateur XT (< 4 MHz) : quartz ou r\xE9" "sonateur",
      "||oscillateur XT (< 4 MHz) : quartz ou r\xE9" "sonateur, ou horloge externe",
      "sortie|0 (L)|", "sortie|0 (L)|"}},
    {"AllInputsWithPullUpsAndRbInterrupts", allInputsWithPullUpsAndRbInterrupts, UiLanguage::English, {
      "input||", "input||", "input||", kMclr, kVss,
      "input||external interrupt INT on rising edge; pull-up enabled",
      "input||pull-up enabled", "input||pull-up enabled", "input||pull-up enabled",
      "input||interrupt on change (RBIE); pull-up enabled", "input||interrupt on change (RBIE); pull-up enabled",
      "input||interrupt on change (RBIE); pull-up enabled", "input||interrupt on change (RBIE); pull-up enabled",
      kVdd,
      "||HS oscillator (> 4 MHz): crystal or resonator",
      "||HS oscillator (> 4 MHz): crystal or resonator, or external clock",
      "input||", "input||"}},
    {"PinInterruptsWithGieOff", pinInterruptsWithGieOff, UiLanguage::English, {
      "input||", "input||", "input||", kMclr, kVss,
      "input||external interrupt INT on falling edge (no effect: GIE disabled)",
      "input||", "input||", "input||",
      "input||interrupt on change (RBIE) (no effect: GIE disabled)",
      "input||interrupt on change (RBIE) (no effect: GIE disabled)",
      "input||interrupt on change (RBIE) (no effect: GIE disabled)",
      "input||interrupt on change (RBIE) (no effect: GIE disabled)",
      kVdd,
      "||HS oscillator (> 4 MHz): crystal or resonator",
      "||HS oscillator (> 4 MHz): crystal or resonator, or external clock",
      "input||", "input||"}},
    {"PinInterruptsWithGieOffFrench", pinInterruptsWithGieOff, UiLanguage::French, {
      "entr\xE9" "e||", "entr\xE9" "e||", "entr\xE9" "e||",
      "||reset, actif au niveau bas (reli\xE9 \xE0 VDD pour que le programme tourne)", "||masse (0 V)",
      "entr\xE9" "e||interruption externe INT sur front descendant (sans effet : GIE d\xE9" "sactiv\xE9)",
      "entr\xE9" "e||", "entr\xE9" "e||", "entr\xE9" "e||",
      "entr\xE9" "e||interruption sur changement d'\xE9tat (RBIE) (sans effet : GIE d\xE9" "sactiv\xE9)",
      "entr\xE9" "e||interruption sur changement d'\xE9tat (RBIE) (sans effet : GIE d\xE9" "sactiv\xE9)",
      "entr\xE9" "e||interruption sur changement d'\xE9tat (RBIE) (sans effet : GIE d\xE9" "sactiv\xE9)",
      "entr\xE9" "e||interruption sur changement d'\xE9tat (RBIE) (sans effet : GIE d\xE9" "sactiv\xE9)",
      "||alimentation (2,0 \xE0 5,5 V)",
      "||oscillateur HS (> 4 MHz) : quartz ou r\xE9" "sonateur",
      "||oscillateur HS (> 4 MHz) : quartz ou r\xE9" "sonateur, ou horloge externe",
      "entr\xE9" "e||", "entr\xE9" "e||"}},
    {"GieOnWithPinInterruptsOff", gieOnWithPinInterruptsOff, UiLanguage::English, {
      "input||", "input||", "input||", kMclr, kVss,
      "input||", "input||", "input||", "input||",
      "input||", "input||", "input||", "input||", kVdd,
      "||HS oscillator (> 4 MHz): crystal or resonator",
      "||HS oscillator (> 4 MHz): crystal or resonator, or external clock",
      "input||", "input||"}},
    {"Timer0FromRa4", timer0FromRa4, UiLanguage::English, {
      "not chosen||", "not chosen||", "output|1 (H)|Timer0 clock input, falling edge; Timer0 rate = 1:8; open-drain output", kMclr, kVss,
      "not chosen||", "not chosen||", "not chosen||", "not chosen||", "not chosen||", "not chosen||",
      "not chosen||", "not chosen||", kVdd,
      "||LP oscillator (< 200 kHz): crystal", "||LP oscillator (< 200 kHz): crystal or external clock",
      "not chosen||", "not chosen||"}},
    {"Timer0FromRa4ByDefaultBit", timer0FromRa4ByDefaultBit, UiLanguage::English, {
      "not chosen||", "not chosen||", "input||Timer0 clock input, rising edge; Timer0 rate = 1:1", kMclr, kVss,
      "not chosen||", "not chosen||", "not chosen||", "not chosen||", "not chosen||", "not chosen||",
      "not chosen||", "not chosen||", kVdd, "||oscillator not chosen", "||oscillator not chosen",
      "not chosen||", "not chosen||"}},
    {"RcOscillatorWithOutputsOnPortB", rcOscillatorWithOutputsOnPortB, UiLanguage::English, {
      "not chosen||", "not chosen||", "not chosen||", kMclr, kVss,
      "input||external interrupt INT on falling edge; pull-up enabled",
      "output|not chosen|", "output|not chosen|", "output|not chosen|", "output|not chosen|",
      "input (not connected)||interrupt on change (RBIE); pull-up enabled",
      "output|not chosen|", "output|1 (H)|", kVdd,
      "||RC oscillator: CLKOUT output = f OSC1 / 4", "||RC oscillator: resistor and capacitor",
      "not chosen||", "not chosen||"}},
    {"EnablesBeforeTheirBits", enablesBeforeTheirBits, UiLanguage::English, {
      "output|not chosen|", "not chosen||", "not chosen||Timer0 clock input (edge not chosen)", kMclr, kVss,
      "not chosen||external interrupt INT (edge not chosen)", "not chosen||", "not chosen||", "not chosen||",
      "not chosen||interrupt on change (RBIE)", "not chosen||interrupt on change (RBIE)",
      "not chosen||interrupt on change (RBIE)", "not chosen||interrupt on change (RBIE)", kVdd,
      "||oscillator not chosen", "||oscillator not chosen", "not chosen||", "not chosen||"}},
    {"NothingChosen", [] { return ProjectConfig(); }, UiLanguage::English, {
      "not chosen||", "not chosen||", "not chosen||", kMclr, kVss,
      "not chosen||", "not chosen||", "not chosen||", "not chosen||", "not chosen||", "not chosen||",
      "not chosen||", "not chosen||", kVdd, "||oscillator not chosen", "||oscillator not chosen",
      "not chosen||", "not chosen||"}},
    {"NothingChosenFrench", [] { return ProjectConfig(); }, UiLanguage::French, {
      "non choisie||", "non choisie||", "non choisie||",
      "||reset, actif au niveau bas (reli\xE9 \xE0 VDD pour que le programme tourne)", "||masse (0 V)",
      "non choisie||", "non choisie||", "non choisie||", "non choisie||", "non choisie||", "non choisie||",
      "non choisie||", "non choisie||", "||alimentation (2,0 \xE0 5,5 V)",
      "||oscillateur non choisi", "||oscillateur non choisi", "non choisie||", "non choisie||"}},
  };
  return rows;
}
// clang-format on

void PrintTo(const PinoutCase& c, std::ostream* os) { *os << c.name; }

class PinoutTest : public testing::TestWithParam<PinoutCase> {};

TEST_P(PinoutTest, EveryPinShowsWhatTheProjectMakesOfIt) {
  const PinoutCase& c = GetParam();
  const Pinout pins = BuildPinout(c.project(), c.language);
  // Asserted before the loop, which indexes both lists with the same i and would run past the end
  // of a shorter one.
  ASSERT_EQ(pins.size(), c.pins.size());
  for (std::size_t i = 0; i < pins.size(); ++i)
    EXPECT_EQ(shown(pins[i]), c.pins[i]) << "pin " << pins[i].number << " " << pins[i].name;
}

INSTANTIATE_TEST_SUITE_P(HandWorked, PinoutTest, testing::ValuesIn(cases()), testing_support::RowName{});

TEST(PinoutPlacesTest, PinsStandInThePackageOrder) {
  const std::vector<std::string> names = {"RA2", "RA3", "RA4/T0CKI",   "MCLR",       "VSS", "RB0/INT",
                                          "RB1", "RB2", "RB3",         "RB4",        "RB5", "RB6",
                                          "RB7", "VDD", "OSC2/CLKOUT", "OSC1/CLKIN", "RA0", "RA1"};
  // Nothing is chosen and the language is French, since the names belong to the chip and must
  // depend on neither. Index i holds pin i + 1, the offset behind the later uses of pins[2] for
  // RA4 and pins[5] for RB0.
  const Pinout pins = BuildPinout(ProjectConfig(), UiLanguage::French);
  for (std::size_t i = 0; i < pins.size(); ++i) {
    EXPECT_EQ(pins[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(pins[i].name, names[i]);
  }
}

// A package of 28 or 40 pins has a record for each pin, in its order, and
// the pins of ports C to E show their directions and levels as A and B do.
TEST(PinoutPlacesTest, ALargerPackageHasARecordPerPin) {
  for (const Chip* chip : {&testing_support::chip28(), &testing_support::chip40()}) {
    SCOPED_TRACE(std::string(chip->name));
    const ProjectConfig p = testing_support::completeProject(*chip, {});
    const Pinout pins = BuildPinout(p, UiLanguage::English);
    ASSERT_EQ(pins.size(), chip->pins.size());
    EXPECT_EQ(pins.chip, chip->displayName);
    int portPins = 0;
    for (std::size_t i = 0; i < pins.size(); ++i) {
      const ChipPin& place = chip->pins[i];
      SCOPED_TRACE(std::string(place.name));
      EXPECT_EQ(pins[i].number, static_cast<int>(i) + 1);
      EXPECT_EQ(pins[i].name, place.name);
      // A place without a direction field carries no port bit. Its direction must be None, and its
      // function must say something, because nothing else would describe the pin.
      if (!place.direction) {
        EXPECT_EQ(pins[i].direction, PinDirection::None);
        EXPECT_FALSE(pins[i].function.empty());
        continue;
      }
      ++portPins;
      const PortBit& bit = *chip->portBit(*place.direction);
      const int direction = testing_support::directionFor(*chip, bit);
      // Indexed by the item of the direction field: 0 output, 1 input, 2 not connected. The order
      // has to follow that item list.
      const PinDirection expected[] = {PinDirection::Output, PinDirection::Input, PinDirection::Unconnected};
      EXPECT_EQ(pins[i].direction, expected[direction]);
      const bool high = testing_support::levelFor(*chip, bit) == 1;
      // The direction is tested first, so for an input or an unconnected pin None is expected
      // whatever levelFor returns.
      EXPECT_EQ(pins[i].level, direction != 0 ? PinLevel::None : high ? PinLevel::High : PinLevel::Low);
    }
    // The loop above walks pins and cannot notice a port bit that no pin carries. Counting the
    // bits of each port and comparing the sum with the port pins met catches it.
    int bits = 0;
    for (const Port& port : chip->ports) bits += static_cast<int>(port.bits.size());
    EXPECT_EQ(portPins, bits);
  }
}

// The source, read as the chip reads it.
struct SourceBits {
  std::map<std::string, char> direction;     // pin label -> TRIS digit, from the direction comments
  std::map<std::string, char> level;         // output label -> level digit, from the output comments
  std::string trisa, trisb, option, intcon;  // the movlw patterns
};

SourceBits readSource(const std::vector<std::string>& lines) {
  SourceBits bits;
  // The map points into bits, so a matching store line selects the member to fill without a branch
  // per register. Whole lines are compared, so the store must stand exactly as written here. If a
  // register is stored more than once, the last pattern stays.
  const std::map<std::string, std::string*> patterns = {{"\tmovwf TRISA", &bits.trisa},
                                                        {"\tmovwf TRISB", &bits.trisb},
                                                        {"\tmovwf OPTION_REG", &bits.option},
                                                        {"\tmovwf INTCON", &bits.intcon}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (const auto found = patterns.find(line); found != patterns.end() && i > 0) {
      // The load must stand directly before the store. Its tab, "movlw ", B and opening quote make
      // 9 characters and the closing quote one more, so a line of 18 characters yields 18 - 10 = 8
      // digits. Index 0 of the result is bit 7.
      const std::string& load = lines[i - 1];  // "\tmovlw B'........'"
      *found->second = load.substr(9, load.size() - 10);
    }
    // "\t; port A bit 4 (RA4/T0CKI) = 1 : ..."
    if (line.starts_with("\t; port ") && line.find('(') != std::string::npos) {
      // The label lies between the parenthesis and ") = ". That mark is 4 characters long, so the
      // digit is at close + 4; the sample gives RA4/T0CKI and 1. Port comments without a
      // parenthesis name no pin and are passed over.
      const std::size_t open = line.find('(');
      const std::size_t close = line.find(") = ", open);
      bits.direction[line.substr(open + 1, close - open - 1)] = line[close + 4];
    }
    // "\t; Output : RB0/INT = 0"
    if (line.starts_with("\t; Output : ")) {
      // The prefix is 12 characters long, so the label runs from 12 to the last " = " and the
      // digit follows 3 characters on. The sample gives RB0/INT and 0. Labels are looked up later
      // by the pin's name in the table, so the two spellings must match.
      const std::size_t equals = line.rfind(" = ");
      bits.level[line.substr(12, equals - 12)] = line[equals + 3];
    }
  }
  return bits;
}

// The digit of a pin in a complete port pattern, or 0 when the pattern is short.
char patternDigit(const SourceBits& bits, std::string_view name) {
  // The second character of the name picks the port and the third is the bit number. A letter
  // other than A is taken as port B, so callers must pass RA or RB names.
  const std::string& pattern = name[1] == 'A' ? bits.trisa : bits.trisb;
  if (pattern.size() != 8) return 0;
  // Patterns are written with bit 7 first: RA4 is at index 7 - 4 = 3 and RB0 at index 7.
  return pattern[static_cast<std::size_t>(7 - (name[2] - '0'))];
}

// The chip is set first because the item counts to draw from are its own. Fields are then assigned
// in shuffled order, so the rules run in many sequences and a later pick may overwrite what an
// earlier rule derived. The range starts at -1, which leaves some fields unset.
ProjectConfig randomProject(std::mt19937& random, ChipId chip) {
  ProjectConfig p;
  p.setChip(chip);
  std::array<Field, kChoiceCount> order = allFields();
  std::shuffle(order.begin(), order.end(), random);
  for (Field f : order)
    p.assign(f, std::uniform_int_distribution<int>(-1, p.chip().itemCount(f) - 1)(random));
  return p;
}

class PinoutAgainstSourceTest : public testing::TestWithParam<ChipId> {};

TEST_P(PinoutAgainstSourceTest, DirectionsLevelsAndFunctionsAgreeWithTheGeneratedBits) {
  // The fixed seed makes a failing run repeatable with the same standard library. The shuffle and
  // the distribution may draw differently in another one, so the projects are not the same
  // everywhere.
  std::mt19937 random(19);
  int compared = 0;
  for (int run = 0; run < 3000; ++run) {
    const ProjectConfig project = randomProject(random, GetParam());
    const SourceBits bits = readSource(BuildAsmSource(project, UiLanguage::English).lines);
    const Pinout pins = BuildPinout(project, UiLanguage::English);
    for (const PinRecord& pin : pins) {
      if (!pin.name.starts_with("RA") && !pin.name.starts_with("RB")) continue;
      // A pin a fuse takes has no direction of the port.
      if (pin.direction == PinDirection::None) continue;
      const std::string label(pin.name);
      const auto comment = bits.direction.find(label);
      // A direction not chosen has to be unstated on both sides: NotSet in the table and no
      // direction comment for that pin in the source.
      if (pin.direction == PinDirection::NotSet) {
        EXPECT_EQ(comment, bits.direction.end()) << label;
        continue;
      }
      // Asserted rather than expected, because the iterator is read right after.
      ASSERT_NE(comment, bits.direction.end()) << label;
      // An unconnected pin counts as 1 too, since "X" is written as an input bit.
      const char expected = pin.direction == PinDirection::Output ? '0' : '1';
      EXPECT_EQ(comment->second, expected) << label << " run " << run;
      // The digit is checked a second time in the movlw pattern if that is complete. patternDigit
      // returns the number 0 when it is not, which differs from the character '0' of an output.
      if (const char digit = patternDigit(bits, pin.name); digit != 0) {
        EXPECT_EQ(digit, expected) << label;
      }
      ++compared;

      const auto level = bits.level.find(label);
      // Agreement is asked both ways: a level in the table needs the same digit in the source, and
      // a pin that is no output may have no level comment. An output whose level is not chosen
      // falls under neither check.
      if (pin.level == PinLevel::Low || pin.level == PinLevel::High) {
        ASSERT_NE(level, bits.level.end()) << label;
        EXPECT_EQ(level->second, pin.level == PinLevel::High ? '1' : '0') << label;
      }
      if (pin.direction != PinDirection::Output) {
        EXPECT_EQ(level, bits.level.end()) << label;
      }

      const bool pullUp = pin.function.find("pull-up") != std::string::npos;
      if (bits.option.size() == 8 && pin.name.starts_with("RB")) {
        // Index 0 is bit 7, the active-low pull-up enable, so the phrase must appear exactly when
        // that bit is 0 and the pin is an input.
        EXPECT_EQ(pullUp, bits.option[0] == '0' && expected == '1') << label;
      }
      // The weak pull-ups belong to port B alone.
      if (pin.name.starts_with("RA")) {
        EXPECT_FALSE(pullUp) << label;
      }
    }
    const bool t0cki = pins[2].function.find("Timer0 clock") != std::string::npos;
    if (bits.option.size() == 8) {
      // Index 2 is bit 5, T0CS, where 1 takes the clock from RA4, which is pin 3 and so pins[2].
      EXPECT_EQ(t0cki, bits.option[2] == '1');
      // PSA 1: no division; else 1:2 to 1:256 from PS2 PS1 PS0.
      const int rate = bits.option[4] == '1' ? 1 : 2 << std::stoi(bits.option.substr(5), nullptr, 2);
      const std::string phrase = "Timer0 rate = 1:" + std::to_string(rate);
      const std::string& words = pins[2].function;
      const std::size_t at = words.find(phrase);
      // The whole rate, up to the end or the next phrase: 1:2 is not 1:256.
      const bool rated =
          at != std::string::npos && (at + phrase.size() == words.size() || words[at + phrase.size()] == ';');
      // One equality covers two cases: a clock input must state this very rate, and a pin that is
      // not the clock must not state it.
      EXPECT_EQ(rated, t0cki) << words;
    }
    const bool intPin = pins[5].function.find("external interrupt") != std::string::npos;
    if (bits.intcon.size() == 8) {
      // pins[5] is RB0/INT and index 3 is bit 4, INTE. The phrase follows that bit alone, whatever
      // direction the pin has.
      EXPECT_EQ(intPin, bits.intcon[3] == '1');
      // An interrupt of a pin is without effect exactly when GIE (bit 7) is 0.
      const bool changePin = pins[9].function.find("interrupt on change") != std::string::npos;
      // RB0 and RB4 stand for the two kinds of pin interrupt. A pin whose text does not name its
      // interrupt is skipped, as there is nothing for the remark to qualify.
      for (const auto& [pin, stated] : {std::pair{&pins[5], intPin}, std::pair{&pins[9], changePin}}) {
        if (!stated) continue;
        const bool noEffect = pin->function.find("no effect: GIE disabled") != std::string::npos;
        EXPECT_EQ(noEffect, bits.intcon[0] == '0') << pin->function << " " << bits.intcon;
      }
    }
  }
  // Most pins of most projects have a direction: the check is not empty.
  EXPECT_GT(compared, 3000 * 13 / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryChip, PinoutAgainstSourceTest,
                         testing::Values(ChipId::PIC16F84A, ChipId::PIC16F627A, ChipId::PIC16F628A,
                                         ChipId::PIC16F648A),
                         [](const testing::TestParamInfo<ChipId>& row) {
                           // Test names cannot hold spaces, so this uses name and not displayName,
                           // which has the form "PIC 16F88".
                           return "PIC" + std::string(chipOf(row.param).name);
                         });

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// The family's pins under hand-picked fuses: names from the chip, what the
// fuses take in words, RA0 to RA3 digital, and the pins a peripheral shares.
struct FamilyPinRow {
  std::string name;
  ChipId chip;
  // Item indexes for the three fuses. As the rows show, MCLRE 0 makes RA5 the reset pin, LVP 0
  // gives RB4 to programming, OSC 5 leaves RA6 free and OSC 2 takes RA7 for the crystal.
  int osc, mclre, lvp;
  int pin;                   // 1 to 18
  std::string_view pinName;  // as the chip names it
  PinDirection direction;
  std::string function;  // in English
};

class FamilyPinoutTest : public testing::TestWithParam<FamilyPinRow> {};

TEST_P(FamilyPinoutTest, PinShowsWhatTheChipAndFusesMakeOfIt) {
  const FamilyPinRow& row = GetParam();
  ProjectConfig p;
  p.setChip(row.chip);
  p.assign(Field::OSC, row.osc);
  p.assign(Field::MCLRE, row.mclre);
  p.assign(Field::LVP, row.lvp);
  // The port pins that the rows read are made inputs, so a free one shows Input and not NotSet. A
  // row expecting None on such a pin thereby proves that the fuse wins over a chosen direction.
  for (Field f : {Field::TRISA_RA7, Field::TRISA_RA6, Field::TRISA_RA5, Field::TRISA_RA0, Field::TRISB_RB4,
                  Field::TRISB_RB1})
    p.assign(f, 1);
  const Pinout pins = BuildPinout(p, UiLanguage::English);
  EXPECT_EQ(pins.chip, chipOf(row.chip).displayName);
  const PinRecord& pin = pins[static_cast<std::size_t>(row.pin - 1)];
  EXPECT_EQ(pin.number, row.pin);
  EXPECT_EQ(pin.name, row.pinName);
  EXPECT_EQ(pin.direction, row.direction);
  EXPECT_EQ(pin.function, row.function);
}

// The two RA5 rows differ in MCLRE alone, so the change from reset pin to input comes from that
// fuse. The 16F84A row passes through the same assigns and must still show a plain MCLR pin
// without a port direction.
INSTANTIATE_TEST_SUITE_P(
    Chips, FamilyPinoutTest,
    testing::Values(FamilyPinRow{"Ra5IsTheResetPin", ChipId::PIC16F628A, 5, 0, 1, 4, "RA5/MCLR/VPP",
                                 PinDirection::None, "MCLR reset pin (MCLRE = ON)"},
                    FamilyPinRow{"Ra5AnInputOnly", ChipId::PIC16F628A, 5, 1, 1, 4, "RA5/MCLR/VPP",
                                 PinDirection::Input, "input only: RA5 cannot be an output"},
                    FamilyPinRow{"Rb4IsPgm", ChipId::PIC16F627A, 5, 1, 0, 10, "RB4/PGM", PinDirection::None,
                                 "PGM pin of low-voltage programming (LVP = ON)"},
                    FamilyPinRow{"Ra6FreeOnIntosc", ChipId::PIC16F648A, 5, 1, 1, 15, "RA6/OSC2/CLKOUT",
                                 PinDirection::Input, ""},
                    FamilyPinRow{"Ra7ForTheCrystal", ChipId::PIC16F648A, 2, 1, 1, 16, "RA7/OSC1/CLKIN",
                                 PinDirection::None, "crystal oscillator pin (OSC)"},
                    FamilyPinRow{"Ra0Digital", ChipId::PIC16F628A, 5, 1, 1, 17, "RA0/AN0",
                                 PinDirection::Input, "digital: comparators off (CMCON = 0x07)"},
                    FamilyPinRow{"Rb1SharedWithTheUsart", ChipId::PIC16F628A, 5, 1, 1, 7, "RB1/RX/DT",
                                 PinDirection::Input, "shared with the USART's RX/DT"},
                    FamilyPinRow{"The16F84AKeepsItsMclr", ChipId::PIC16F84A, 2, 1, 1, 4, "MCLR",
                                 PinDirection::None,
                                 "reset, active low (tied to VDD for the program to run)"}),
    testing_support::RowName{});

// Each chip's supply range from the table; a pin a peripheral takes shows its role.
TEST(FamilyPinoutTest, SupplyRangeAndPeripheralRoles) {
  ProjectConfig p;
  // pins[13] is VDD. A new project is a 16F84A, and setting the chip alone has to move the lower
  // limit from 2.0 to 3.0 V. The French text writes the decimals with a comma.
  EXPECT_EQ(BuildPinout(p, UiLanguage::English)[13].function, "supply (2.0 to 5.5 V)");
  p.setChip(ChipId::PIC16F628A);
  EXPECT_EQ(BuildPinout(p, UiLanguage::French)[13].function, "alimentation (3,0 \xE0 5,5 V)");
  ASSERT_TRUE(p.setSetting(Setting::UsartMode, usart::Asynchronous));
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, ccp1::Pwm));
  const Pinout pins = BuildPinout(p, UiLanguage::French);
  EXPECT_TRUE(pins[6].function.starts_with("RX de l'USART")) << pins[6].function;
  EXPECT_TRUE(pins[8].function.starts_with("sortie PWM de CCP1")) << pins[8].function;
  // A pin taken by a peripheral has no port direction in the table, just like one taken by a fuse.
  // claimText states the same role after the short pin name, with a space before the colon in
  // French and none in English.
  EXPECT_EQ(pins[6].direction, PinDirection::None);
  EXPECT_EQ(claimText(p, *p.pinClaim(Field::TRISB_RB1), UiLanguage::French), "RB1 : RX de l'USART");
  EXPECT_EQ(claimText(p, *p.pinClaim(Field::TRISB_RB3), UiLanguage::English), "RB3: CCP1's PWM output");
}

// RA4 drives only 0 on the 16F84A and the 16F627A/628A/648A, both levels on
// the 16F87/88: the pin view, the comparators' C2OUT role and the source's
// comment of mode 110 say open drain only where the data sheet does.
TEST(Ra4DriverTest, OpenDrainOnlyWhereTheChipHasIt) {
  for (const auto& [id, openDrain] : {std::pair{ChipId::PIC16F84A, true}, std::pair{ChipId::PIC16F628A, true},
                                      std::pair{ChipId::PIC16F87, false}, std::pair{ChipId::PIC16F88, false}}) {
    const std::string chip(chipOf(id).name);
    ProjectConfig p;
    p.setChip(id);
    p.assign(Field::TRISA_RA4, 0);
    p.assign(Field::PORTA_RA4, 1);
    const Pinout pins = BuildPinout(p, UiLanguage::English);
    // The search result is compared with the flag, so one line tests that the phrase is there on
    // one chip and absent on another.
    EXPECT_EQ(pins[2].function.find("open-drain output") != std::string::npos, openDrain)
        << chip << ": " << pins[2].function;
    // The 16F84A has no comparator mode to set, so it takes part in the pin check alone.
    if (!chipOf(id).hasPeripherals()) continue;
    // Mode 6 is 110 in binary, the digits looked for in the source's comment below. The pin view
    // is built before this call, because afterwards the comparator claims RA4 and its port
    // function would no longer be what is tested.
    ASSERT_TRUE(p.setSetting(Setting::ComparatorMode, 6)) << chip;
    const std::string role = claimText(p, *p.pinClaim(Field::TRISA_RA4), UiLanguage::French);
    EXPECT_EQ(role.find("drain ouvert") != std::string::npos, openDrain) << chip << ": " << role;
    const std::vector<std::string> lines = BuildAsmSource(p, UiLanguage::English).lines;
    const auto mode = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.starts_with("\t; CM = 110"); });
    ASSERT_NE(mode, lines.end()) << chip;
    EXPECT_EQ(mode->find("open drain") != std::string::npos, openDrain) << chip << ": " << *mode;
  }
}

// Every pin of the family that a peripheral shares, and each of RA0 to RA3,
// which the comparators would take: its phrase in both languages, on every
// chip of the family. The pins with nothing chosen say nothing else.
struct SharedPinRow {
  std::string name;
  // Counted from 1. The rows leave out pins 4, 5 and 14 to 16, whose text on the 16F84A is not
  // empty even with nothing chosen; a row for one of them would fail the last check of the test.
  int pin;
  std::string_view pinName;
  std::string english;
  std::string french;
};

class SharedPinTest : public testing::TestWithParam<SharedPinRow> {};

TEST_P(SharedPinTest, NamesWhatSharesThePinOnEveryChipOfTheFamily) {
  const SharedPinRow& row = GetParam();
  for (ChipId chip : {ChipId::PIC16F627A, ChipId::PIC16F628A, ChipId::PIC16F648A}) {
    // No peripheral mode is set, so these pins are shared and not taken: RB1 says "shared with"
    // here, whereas an asynchronous USART turns it into the RX pin.
    ProjectConfig p;
    p.setChip(chip);
    const Pinout pins = BuildPinout(p, UiLanguage::English);
    const PinRecord& english = pins[static_cast<std::size_t>(row.pin - 1)];
    EXPECT_EQ(english.name, row.pinName) << chipOf(chip).name;
    EXPECT_EQ(english.function, row.english) << chipOf(chip).name;
    EXPECT_EQ(BuildPinout(p, UiLanguage::French)[static_cast<std::size_t>(row.pin - 1)].function, row.french)
        << chipOf(chip).name;
  }
  // The 16F84A has no such peripheral: its pin of the same place says nothing.
  EXPECT_EQ(BuildPinout(ProjectConfig(), UiLanguage::English)[static_cast<std::size_t>(row.pin - 1)].function,
            "");
}

const std::string kDigitalEn = "digital: comparators off (CMCON = 0x07)";
const std::string kDigitalFr = "num\xE9rique : comparateurs arr\xEAt\xE9s (CMCON = 0x07)";

INSTANTIATE_TEST_SUITE_P(
    Pins, SharedPinTest,
    testing::Values(SharedPinRow{"Ra2", 1, "RA2/AN2/VREF", kDigitalEn, kDigitalFr},
                    SharedPinRow{"Ra3", 2, "RA3/AN3/CMP1", kDigitalEn, kDigitalFr},
                    SharedPinRow{"Rb1WithTheUsartsRx", 7, "RB1/RX/DT", "shared with the USART's RX/DT",
                                 "partag\xE9"
                                 "e avec RX/DT de l'USART"},
                    SharedPinRow{"Rb2WithTheUsartsTx", 8, "RB2/TX/CK", "shared with the USART's TX/CK",
                                 "partag\xE9"
                                 "e avec TX/CK de l'USART"},
                    SharedPinRow{"Rb3WithCcp1", 9, "RB3/CCP1", "shared with CCP1 (capture, compare, PWM)",
                                 "partag\xE9"
                                 "e avec CCP1 (capture, comparaison, MLI)"},
                    SharedPinRow{"Rb6WithTimer1", 12, "RB6/T1OSO/T1CKI/PGC",
                                 "shared with Timer1's T1OSO/T1CKI and programming's PGC",
                                 "partag\xE9"
                                 "e avec T1OSO/T1CKI du Timer1 et PGC de la programmation"},
                    SharedPinRow{"Rb7WithTimer1", 13, "RB7/T1OSI/PGD",
                                 "shared with Timer1's T1OSI and programming's PGD",
                                 "partag\xE9"
                                 "e avec T1OSI du Timer1 et PGD de la programmation"},
                    SharedPinRow{"Ra0", 17, "RA0/AN0", kDigitalEn, kDigitalFr},
                    SharedPinRow{"Ra1", 18, "RA1/AN1", kDigitalEn, kDigitalFr},
                    // Beside them, pins that nothing shares say nothing.
                    SharedPinRow{"Ra4SaysNothing", 3, "RA4/T0CKI/CMP2", "", ""},
                    SharedPinRow{"Rb0SaysNothing", 6, "RB0/INT", "", ""},
                    SharedPinRow{"Rb5SaysNothing", 11, "RB5", "", ""}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// The 16F88's pins by their data-sheet names; an analog-capable pin the ADC
// does not use says ANSEL makes it digital, one it uses names its channel,
// and what LVP, DEBUG and CCPMX take shows where the 16F88 puts it.
TEST(F88PinoutTest, AnalogPinsAndTheFusesThatMovePins) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F88);
  // Item 0 is the setting that takes a pin for each of these fuses: LVP takes RB3 at pin 9, DEBUG
  // takes RB6 at pin 12, and CCPMX puts CCP1 on RB0 at pin 6. The PWM mode set below is what makes
  // the last one visible.
  p.assign(Field::LVP, 0);
  p.assign(Field::DEBUG, 0);
  p.assign(Field::CCPMX, 0);
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  // Only bit 0 is set, so RA0 is an analog input while RA1 and RA4 stay digital and must name
  // ANSEL as the reason.
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 0b0000001));
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, ccp1::Pwm));
  const Pinout pins = BuildPinout(p, UiLanguage::English);
  EXPECT_EQ(pins.chip, "PIC 16F88");
  EXPECT_EQ(pins[0].name, "RA2/AN2/CVREF/VREF-");
  EXPECT_EQ(pins[11].name, "RB6/AN5/PGC/T1OSO/T1CKI");
  EXPECT_EQ(pins[13].function, "supply (4.0 to 5.5 V)");
  EXPECT_TRUE(pins[16].function.starts_with("analog input AN0")) << pins[16].function;
  // RA1 is left digital by the comparators and by ANSEL: one phrase says both.
  EXPECT_EQ(pins[17].function, "digital: comparators off (CMCON = 0x07) and ANSEL = 0");
  EXPECT_EQ(BuildPinout(p, UiLanguage::French)[17].function,
            "num\xE9rique : comparateurs arr\xEAt\xE9s (CMCON = 0x07) et ANSEL = 0");
  // RA4 is no comparator input: ANSEL alone.
  EXPECT_NE(pins[2].function.find("digital: ANSEL = 0"), std::string::npos) << pins[2].function;
  EXPECT_EQ(pins[2].function.find("comparators"), std::string::npos) << pins[2].function;
  EXPECT_TRUE(pins[8].function.starts_with("PGM pin of low-voltage programming")) << pins[8].function;
  EXPECT_TRUE(pins[11].function.starts_with("in-circuit debugger pin")) << pins[11].function;
  EXPECT_TRUE(pins[5].function.starts_with("CCP1's PWM output")) << pins[5].function;
  // The 16F87 has no ANSEL: its RA0 says nothing of it.
  p.setChip(ChipId::PIC16F87);
  // The chip was switched with the settings already made, so the ANSEL value chosen for the 16F88
  // must not leak into this text.
  EXPECT_EQ(BuildPinout(p, UiLanguage::English)[16].function.find("ANSEL"), std::string::npos);
}

// The 16F877A: analog pins chosen by ADCON1's PCFG, the fuses that take
// RB3, RB6 and RB7, and port C's roles; the 16F876A's 28 pins.
TEST(F877aPinoutTest, PcfgPinsFusesAndPortC) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F877A);
  // In this package LVP takes RB3 at pin 36 and DEBUG takes RB6 and RB7 at pins 39 and 40, so the
  // fuse checks below use other indexes than on the 18-pin chips.
  p.assign(Field::LVP, 0);
  p.assign(Field::DEBUG, 0);
  ASSERT_TRUE(p.setSetting(Setting::UsartMode, usart::Asynchronous));
  ASSERT_TRUE(p.setSetting(Setting::Ccp2Mode, ccp1::Pwm));
  const Pinout pins = BuildPinout(p, UiLanguage::English);
  ASSERT_EQ(pins.size(), 40u);
  EXPECT_EQ(pins.chip, "PIC 16F877A");
  EXPECT_EQ(pins[0].function.find("reset"), 0u) << pins[0].function;
  // RA1 is a comparator input and an ANn pin; RE0 only the latter.
  EXPECT_EQ(pins[2].function, "digital: comparators off (CMCON = 0x07) and ADCON1 (PCFG)");
  EXPECT_EQ(pins[7].function, "digital: ADCON1 (PCFG) takes it off the analog inputs");
  EXPECT_EQ(BuildPinout(p, UiLanguage::French)[7].function,
            "num\xE9rique : ADCON1 (PCFG) l'\xF4te des entr\xE9" "es analogiques");
  // RA4 is neither: nothing of ADCON1.
  EXPECT_EQ(pins[5].function.find("ADCON1"), std::string::npos) << pins[5].function;
  EXPECT_TRUE(pins[35].function.starts_with("PGM pin of low-voltage programming")) << pins[35].function;
  EXPECT_TRUE(pins[38].function.starts_with("in-circuit debugger pin")) << pins[38].function;
  EXPECT_TRUE(pins[39].function.starts_with("in-circuit debugger pin")) << pins[39].function;
  EXPECT_TRUE(pins[15].function.starts_with("CCP2's PWM output")) << pins[15].function;
  EXPECT_TRUE(pins[24].function.starts_with("the USART's TX")) << pins[24].function;
  EXPECT_TRUE(pins[25].function.starts_with("the USART's RX")) << pins[25].function;
  EXPECT_EQ(pins[10].function, "supply (4.0 to 5.5 V)");
  EXPECT_EQ(pins[30].function, pins[11].function);
  // Timer1's crystal holds RC1 first: CCP2 has no pin then.
  ASSERT_TRUE(p.setSetting(Setting::Timer1Mode, timer1::Oscillator));
  EXPECT_TRUE(BuildPinout(p, UiLanguage::English)[15].function.starts_with("Timer1's crystal (T1OSI)"));
  // The smaller package has its own order, so the same roles move to other indexes: RC7 goes from
  // pin 26 to pin 18.
  p.setChip(ChipId::PIC16F876A);
  const Pinout small = BuildPinout(p, UiLanguage::English);
  ASSERT_EQ(small.size(), 28u);
  EXPECT_EQ(small[7].name, "VSS");
  EXPECT_EQ(small[17].name, "RC7/RX/DT");
}

// The MSSP's pins say what the mode makes of them and which of its
// enables fire there: BCLIE on the I2C lines only.
TEST(MsspPinoutTest, EachLineNamesItsRoleAndEnables) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F877A);
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::I2cMaster));
  ASSERT_TRUE(p.setSetting(Setting::Sspie, 1));
  ASSERT_TRUE(p.setSetting(Setting::Bclie, 1));
  const Pinout i2c = BuildPinout(p, UiLanguage::English);
  // Pins 18 and 23 of the 40-pin package.
  EXPECT_EQ(i2c[17].function,
            "the MSSP's SCL (I2C clock, open drain); SSPIE interrupt enabled; BCLIE interrupt enabled");
  EXPECT_EQ(i2c[22].function,
            "the MSSP's SDA (I2C data, open drain); SSPIE interrupt enabled; BCLIE interrupt enabled");
  // I2C does not use SDO, so pin 24 falls back to the phrase for a shared pin and lists no
  // interrupt, although both enables are on.
  EXPECT_EQ(i2c[23].function, "shared with the MSSP's SDO");
  // Only the mode changes here; BCLIE is not reset by the test, and the SPI texts must leave it
  // out all the same. This mode takes pin 7 as slave select and turns pin 24 from a shared pin
  // into the SDO output, each with SSPIE.
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::SpiSlaveSs));
  const Pinout spi = BuildPinout(p, UiLanguage::French);
  EXPECT_EQ(spi[6].function,
            "SS du MSSP (s\xE9lection de l'esclave SPI) ; interruption SSPIE autoris\xE9"
            "e");
  EXPECT_EQ(spi[23].function,
            "SDO du MSSP (donn\xE9"
            "es SPI \xE9mises) ; interruption SSPIE autoris\xE9"
            "e");
}

}  // namespace
}  // namespace tavrune
