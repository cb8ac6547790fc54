#include "pinout/pinout.h"

#include <algorithm>
#include <optional>

#include "catalogue/textcatalogue.h"
#include "rules/peripheralcalculators.h"

namespace tavrune {

namespace {

class Words {
 public:
  explicit Words(UiLanguage language) : language_(language) {}
  std::string_view operator()(std::string_view key) const {
    return TextCatalogue::text("Pinout", key, TextKind::Caption, language_);
  }

 private:
  UiLanguage language_;
};

// The phrases said of one pin, joined as the language writes a list.
void addPhrase(const Words& words, std::string& function, std::string_view phrase) {
  function = function.empty() ? std::string(phrase) : formatText(words("Joined"), {function, phrase});
}

// The direction as the TRIS bit of the source has it: "X" is an input too.
PinDirection directionOf(int choice) {
  switch (choice) {
    case 0:
      return PinDirection::Output;
    case 1:
      return PinDirection::Input;
    case 2:
      return PinDirection::Unconnected;
    default:
      return PinDirection::NotSet;
  }
}

// The level digit of the source: the chosen level while the pin is an
// output, 0 for a level the rules left disabled.
PinLevel levelOf(const ProjectConfig& p, Field direction) {
  const Field level = tavrune::levelOf(direction);
  if (!p.levelEnabled(level)) return PinLevel::Low;
  switch (p.choice(level)) {
    case 0:
      return PinLevel::Low;
    case 1:
      return PinLevel::High;
    default:
      return PinLevel::NotSet;
  }
}

bool isInput(PinDirection d) { return d == PinDirection::Input || d == PinDirection::Unconnected; }

// The OPTION_REG bit of a choice: "X" is the default 1.
std::optional<int> bitOf(int choice) {
  if (choice < 0) return std::nullopt;
  return choice == 0 ? 0 : 1;
}

// An interrupt that GIE keeps from ever being taken: its phrase says so. GIE
// not chosen says nothing, and neither does an enable bit that is off.
std::string interruptPhrase(const ProjectConfig& p, const Words& words, std::string_view phrase) {
  std::string text(phrase);
  if (p.choice(Field::GIE) == 0) text += " (" + std::string(words("GieOff")) + ")";
  return text;
}

// A PIE1 interrupt also needs PEIE (bit 6 of the family's INTCON).
std::string peripheralInterruptPhrase(const ProjectConfig& p, const Words& words, std::string_view bit) {
  std::string text = formatText(words("PeripheralInterrupt"), {bit});
  const bool gieOff = p.choice(Field::GIE) == 0;
  const bool peieOff = p.choice(Field::EEIE) == 0;
  if (gieOff || peieOff)
    text += " (" + std::string(words(gieOff && peieOff ? "GiePeieOff" : gieOff ? "GieOff" : "PeieOff")) + ")";
  return text;
}

// The row of the chip table that makes the claim: its role and its interrupts.
const PeripheralPin* claimingPin(const ProjectConfig& p, const PinClaim& claim) {
  if (!claim.peripheral) return nullptr;
  for (const PeripheralPin& pin : claim.peripheral->pins)
    if (pin.direction == claim.direction && pin.role == claim.reason &&
        std::ranges::find(pin.values, p.setting(pin.setting)) != pin.values.end())
      return &pin;
  return nullptr;
}

void portFunction(const ProjectConfig& p, const Words& words, Field direction, PinRecord& pin) {
  const PortField* place = portField(direction);
  const bool portB = place && place->port == 'B';
  if (direction == Field::TRISA_RA4) {
    if (bitOf(p.choice(Field::T0CS)) == 1) {
      const std::optional<int> edge = bitOf(p.choice(Field::T0SE));
      addPhrase(words, pin.function,
                words(!edge        ? "T0ckiNoEdge"
                      : *edge == 0 ? "T0ckiRising"
                                   : "T0ckiFalling"));
      // The rate the chip divides RA4's edges by, from PSA and PS2PS1PS0 as written.
      const int psa = p.choice(Field::PSA);
      const int rate = p.choice(Field::PS2PS1PS0);
      if (psa == 1) addPhrase(words, pin.function, words("Timer0NoPrescaler"));
      if (psa == 0 && rate >= 0)
        addPhrase(words, pin.function, std::string(words("Timer0Rate")) + std::to_string(2 << rate));
    }
    if (pin.direction == PinDirection::Output && p.chip().openDrain(direction))
      addPhrase(words, pin.function, words("OpenDrain"));
  }
  if (direction == Field::TRISB_RB0 && p.choice(Field::INTE) == 1) {
    const std::optional<int> edge = bitOf(p.choice(Field::INTEDG));
    addPhrase(words, pin.function,
              interruptPhrase(p, words,
                              words(!edge        ? "IntNoEdge"
                                    : *edge == 0 ? "IntFalling"
                                                 : "IntRising")));
  }
  // Only RB7 to RB4 take part, and an output is left out of the comparison.
  const bool changePin = portB && place->bit >= 4;
  if (changePin && p.choice(Field::RBIE) == 1 && pin.direction != PinDirection::Output)
    addPhrase(words, pin.function, interruptPhrase(p, words, words("ChangeInterrupt")));
  // The weak pull-ups act on the inputs of port B only.
  if (portB && isInput(pin.direction) && bitOf(p.choice(Field::NOT_RBPU)) == 0)
    addPhrase(words, pin.function, words("PullUp"));
}

void oscillatorFunction(const ProjectConfig& p, const Words& words, bool osc1, PinRecord& pin) {
  static constexpr std::array<std::string_view, 4> kModes{"OscRC", "OscHS", "OscXT", "OscLP"};
  const int osc = p.choice(Field::OSC);
  if (osc < 0) {
    pin.function = words("OscNotSet");
    return;
  }
  std::string_view role;
  if (osc == 0)
    role = osc1 ? "RcOsc1" : "RcOsc2";
  else if (osc == 3)
    role = osc1 ? "LpOsc1" : "LpOsc2";
  else
    role = osc1 ? "CrystalOsc1" : "CrystalOsc2";
  pin.function = formatText(words("OscRole"), {words(kModes[static_cast<std::size_t>(osc)]), words(role)});
}

std::string_view directionKey(PinDirection d) {
  switch (d) {
    case PinDirection::Output:
      return "Output";
    case PinDirection::Input:
      return "Input";
    case PinDirection::Unconnected:
      return "Unconnected";
    case PinDirection::NotSet:
      return "DirectionNotSet";
    case PinDirection::None:
      break;
  }
  return {};
}

std::string_view levelKey(PinLevel l) {
  switch (l) {
    case PinLevel::Low:
      return "LevelLow";
    case PinLevel::High:
      return "LevelHigh";
    case PinLevel::NotSet:
      return "LevelNotSet";
    case PinLevel::None:
      break;
  }
  return {};
}

}  // namespace

std::string claimText(const ProjectConfig& project, const PinClaim& claim, UiLanguage language) {
  const std::string_view reason = TextCatalogue::text("Chip", claim.reason, TextKind::Caption, language);
  if (!claim.peripheral) return std::string(reason);
  return formatText(TextCatalogue::text("Chip", "ClaimReason", TextKind::Caption, language),
                    {project.chip().pinName(claim.direction), reason});
}

Pinout BuildPinout(const ProjectConfig& project, UiLanguage language) {
  const Words words(language);
  const Chip& chip = project.chip();
  const auto chipWord = [language](std::string_view key) {
    return TextCatalogue::text("Chip", key, TextKind::Caption, language);
  };
  Pinout pins;
  pins.chip = chip.displayName;
  pins.resize(chip.pins.size());
  for (std::size_t i = 0; i < pins.size(); ++i) {
    const ChipPin& place = chip.pins[i];
    PinRecord& pin = pins[i];
    pin.number = place.number;
    pin.name = place.name;
    if (place.direction) {
      const Field direction = *place.direction;
      if (const std::optional<PinClaim> claim = project.pinClaim(direction)) {
        // A fuse or a peripheral has the pin: no direction of the port.
        pin.function = chipWord(claim->reason);
        if (const PeripheralPin* row = claimingPin(project, *claim))
          for (Setting enable : row->interrupts)
            if (project.setting(enable) == 1)
              if (const PeripheralInterrupt* pie = chip.interrupt(enable))
                addPhrase(words, pin.function, peripheralInterruptPhrase(project, words, pie->bit));
      } else {
        pin.direction = directionOf(project.choice(direction));
        if (pin.direction == PinDirection::Output) pin.level = levelOf(project, direction);
        portFunction(project, words, direction, pin);
        const PortBit* bit = chip.portBit(direction);
        if (bit && bit->inputOnly) addPhrase(words, pin.function, chipWord("InputOnly"));
      }
      // RA0 to RA3 are digital with the comparators off, or where their mode
      // leaves them free; a pin they or another take says its role instead.
      const bool comparatorPin = chip.comparatorPin(direction) && !project.pinClaim(direction);
      // ANSEL makes a pin analog after power-on; the source clears the bits the ADC does not use.
      // ADCON1's PCFG does so where it picks the analog pins by a code.
      const bool anselPin = (!chip.analogRegister.empty() || chip.pcfgSelect()) &&
                            chip.analogChannel(direction) >= 0 && !project.pinClaim(direction);
      const std::string select = chip.pcfgSelect() ? "Pcfg" : "Ansel";
      const bool comparatorsOff = project.setting(Setting::ComparatorMode) == kComparatorsOff;
      if (comparatorPin && anselPin)
        addPhrase(words, pin.function,
                  chipWord((comparatorsOff ? "DigitalAnd" : "DigitalInModeAnd") + select));
      else if (comparatorPin)
        addPhrase(words, pin.function, chipWord(comparatorsOff ? "Digital" : "DigitalInMode"));
      else if (anselPin)
        addPhrase(words, pin.function, chipWord("Digital" + select));
      // What the pin is shared with, unless a peripheral has it: its role says more.
      const std::optional<PinClaim> holder = project.pinClaim(direction);
      if (!place.shared.empty() && !(holder && holder->peripheral))
        addPhrase(words, pin.function, chipWord(place.shared));
    } else if (place.role == "Mclr") {
      pin.function = words("Mclr");
    } else if (place.role == "Vss") {
      pin.function = words("Vss");
    } else if (place.role == "Vdd") {
      // The chip's own range, from the table.
      pin.function = formatText(words("Vdd"), {formatDecimal(chip.supplyMin, 1, language),
                                               formatDecimal(chip.supplyMax, 1, language)});
    } else {
      oscillatorFunction(project, words, place.role == "Osc1", pin);
    }
    if (const std::string_view key = directionKey(pin.direction); !key.empty())
      pin.directionText = words(key);
    if (const std::string_view key = levelKey(pin.level); !key.empty()) pin.levelText = words(key);
  }
  return pins;
}

}  // namespace tavrune
