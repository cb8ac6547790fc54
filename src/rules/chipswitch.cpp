/*
 * Builds the text shown before a chip change, its wording taken from the catalogue.
 * chipSwitchQuestion gets the losses from the project, and lossLine turns each into a sentence
 * placed between a fixed head and tail. The kind of a loss decides how its first and last numbers
 * are read: a range, a setting's index or a set of bits. The project itself is never changed; a
 * copy is switched where the state after the move is needed.
 */
#include "rules/chipswitch.h"

#include <string_view>

#include "catalogue/textcatalogue.h"

namespace tavrune {

namespace {

std::string_view text(std::string_view control, UiLanguage language) {
  return TextCatalogue::text("ChipSwitch", control, TextKind::Caption, language);
}

// The oscillator mode as the chip's header names it: "INTOSC_OSC_NOCLKOUT".
std::string_view oscillatorName(const Chip& chip, int mode) {
  // mode is an index into the OSC field's settings. A negative or too large one names nothing and
  // ends in the empty text below.
  for (const ConfigWord& word : chip.configWords)
    for (const ConfigField& f : word.fields)
      if (f.field == Field::OSC && mode >= 0 && mode < static_cast<int>(f.settings.size()))
        return f.settings[static_cast<std::size_t>(mode)].text;
  return {};
}

std::string lossLine(const ProjectConfig& project, const Chip& to, const SwitchLoss& loss,
                     UiLanguage language) {
  const Chip& from = project.chip();
  switch (loss.kind) {
    case SwitchLoss::Kind::Field:
      return formatText(text("Field", language), {from.fieldName(loss.field), to.name});
    case SwitchLoss::Kind::Oscillator:
      return formatText(text("Oscillator", language), {oscillatorName(from, loss.first), to.name});
    case SwitchLoss::Kind::Variables:
      return formatText(text("Variables", language), {std::to_string(loss.first), std::to_string(loss.last),
                                                      to.name, std::to_string(to.variableRows)});
    case SwitchLoss::Kind::Eeprom:
      return formatText(text("Eeprom", language),
                        {hex2(loss.first), hex2(loss.last), to.name, std::to_string(to.eepromBytes)});
    case SwitchLoss::Kind::Peripheral:
      if (const PeripheralRow* row = from.peripheral(loss.peripheral))
        return formatText(text("Peripheral", language),
                          {text("Peripheral" + std::string(row->name), language), to.name});
      break;
    case SwitchLoss::Kind::AnalogInputs: {
      std::string inputs;
      // loss.first is a bit mask with bit n for ANn: 0x05 gives "AN0, AN2".
      for (int n = 0; n < 8; ++n)
        if (loss.first >> n & 1) inputs += (inputs.empty() ? "AN" : ", AN") + std::to_string(n);
      // Inputs the other chip has, but on other pins (the 16F88's AN4 to AN6 on the 16F877A).
      const bool moved = loss.first >> to.analogPins.size() == 0;
      // The shift drops the inputs the new chip has, so 0 means it has all of them. For AN4 to AN6
      // (0x70), eight analog pins leave 0, the moved wording; five would leave 3, the plain one.
      return formatText(text(moved ? "AnalogInputsMoved" : "AnalogInputs", language), {inputs, to.name});
    }
    case SwitchLoss::Kind::ComparatorMode: {
      // The mode's three bits as binary digits, highest first: 6 gives "110".
      const std::string code = {static_cast<char>('0' + (loss.first >> 2 & 1)),
                                static_cast<char>('0' + (loss.first >> 1 & 1)), static_cast<char>('0' + (loss.first & 1))};
      return formatText(text("ComparatorMode", language), {code, to.name});
    }
    case SwitchLoss::Kind::TakenPin: {
      // The holder of the pin depends on the new chip's claims, so they are read from a copy
      // already switched to it. The field keeps the name it has on the present chip.
      ProjectConfig switched(project);
      switched.setChip(to.id);
      const std::optional<PinClaim> claim = switched.pinClaim(loss.field);
      return formatText(text("TakenPin", language),
                        {from.fieldName(loss.field), claim ? claim->holder() : std::string_view(), to.name});
    }
  }
  return {};
}

}  // namespace

std::optional<std::string> chipSwitchQuestion(const ProjectConfig& project, ChipId next,
                                              UiLanguage language) {
  const std::vector<SwitchLoss> losses = project.switchLosses(next);
  if (losses.empty()) return std::nullopt;
  const Chip& to = chipOf(next);
  std::string question = formatText(text("Head", language), {to.name});
  for (const SwitchLoss& loss : losses) question += "\n" + lossLine(project, to, loss, language);
  question += "\n\n";
  question += text("Tail", language);
  return question;
}

}  // namespace tavrune
