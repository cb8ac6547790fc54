#include "rules/completeness.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "catalogue/textcatalogue.h"
#include "rules/delayrules.h"
#include "rules/eepromrules.h"
#include "rules/pcfgrules.h"
#include "rules/peripheralcalculators.h"
#include "rules/variablerules.h"

namespace tavrune {

namespace {

// The interrupt routine saves W and STATUS in these two.
constexpr std::string_view kPresetNames[] = {"W_TEMP", "STATUS_TEMP"};

// The words of an entry, from the catalogue's window "Missing".
std::string_view word(std::string_view key, UiLanguage language) {
  return TextCatalogue::text("Missing", key, TextKind::Caption, language);
}

void tableCells(const ProjectConfig& project, UiLanguage language, std::vector<std::string>& missing) {
  const auto& gpr = project.gpr();
  const auto variables = gpr.begin() + project.nbVariables();
  for (std::string_view preset : kPresetNames)
    if (std::none_of(gpr.begin(), variables, [&](const GprRow& row) { return row.name == preset; }))
      missing.push_back(formatText(word("Preset", language), {preset}));
  // As "Modifier" would see each row: a variable may keep its own name.
  for (int r = 0; r < project.nbVariables(); ++r) {
    const std::string& name = gpr[static_cast<std::size_t>(r)].name;
    if (!variableNameFault(project, name, r)) continue;
    const std::string row = std::to_string(r + 1);
    // The user renames it in step 9, so say which name and why.
    if (const auto reason = reservedNameReason(project, name, language))
      missing.push_back(formatText(word("ReservedName", language), {row, name, *reason}));
    else
      missing.push_back(formatText(word("VariableName", language), {row}));
  }
  for (int r = 0; r < project.nbVariables(); ++r)
    if (variableValueFault(gpr[static_cast<std::size_t>(r)].value))
      missing.push_back(formatText(word("VariableValue", language), {std::to_string(r + 1)}));
  for (const EepromRow& row : project.eeprom())
    if (eepromValueFault(row.value))
      missing.push_back(formatText(word("EepromValue", language), {row.address}));
}

// A holder as the entries name it: a peripheral in the language's words, a
// fuse (or a peripheral the catalogue does not name yet) by its own name.
std::string holderName(const PinClaim& claim, UiLanguage language) {
  const std::string_view words = claim.peripheral ? word(claim.peripheral->name, language) : "";
  return std::string(words.empty() ? claim.holder() : words);
}

// The MSSP's clocks: an I2C master makes SCL from the frequency with an
// SSPADD of 1 to 127; an SPI master on TMR2/2 needs Timer2 running.
void msspContradictions(const ProjectConfig& project, UiLanguage language,
                        std::vector<std::string>& missing) {
  if (!project.chip().peripheral(Peripheral::Mssp)) return;
  const int mode = project.setting(Setting::SspMode);
  const int frequency = project.setting(Setting::Frequency);
  if (mode == sspmode::I2cMaster) {
    const int wanted = project.setting(Setting::SspBitRate);
    const std::optional<I2cResult> result = i2cRate(frequency, wanted);
    if (frequency == 0)
      missing.emplace_back(word("SspFrequency", language));
    else if (!result || result->clamped)
      missing.push_back(
          formatText(word("SspRate", language), {std::to_string(wanted), std::to_string(frequency)}));
  }
  if (mode == sspmode::SpiMasterTimer2 && project.setting(Setting::Timer2On) == 0)
    missing.emplace_back(word("SspTimer2", language));
  if (const std::optional<SsAnalog> analog = ssMadeAnalog(project))
    missing.push_back(
        formatText(word("SspSsAnalog", language),
                   {project.chip().pinName(analog->pin), analog->pcfg, std::to_string(analog->channel)}));
}

// What the peripherals set up cannot do together.
void peripheralContradictions(const ProjectConfig& project, UiLanguage language,
                              std::vector<std::string>& missing) {
  if (!project.chip().hasPeripherals()) return;
  const int frequency = project.setting(Setting::Frequency);
  const int usartMode = project.setting(Setting::UsartMode);
  // A slave takes its clock from the CK pin (RB2, RB5 on the 16F87/88): no rate to make.
  if (usartMode == usart::Asynchronous || usartMode == usart::SynchronousMaster) {
    const int wanted = project.setting(Setting::BaudWanted);
    if (frequency == 0)
      missing.emplace_back(word("Frequency", language));
    else if (!baudRate(frequency, wanted, usartMode, project.setting(Setting::Brgh)))
      missing.push_back(
          formatText(word("BaudRate", language), {std::to_string(wanted), std::to_string(frequency)}));
  }
  // The mode that compares with the ladder (010, 110 on the 16F87XA), which
  // the data sheet powers down while VREN is 0.
  const Chip& chip = project.chip();
  if (chip.peripheral(Peripheral::Comparators) &&
      project.setting(Setting::ComparatorMode) == chip.referenceMode && project.setting(Setting::VrefOn) == 0) {
    const PeripheralRow* vref = chip.peripheral(Peripheral::Vref);
    const std::string_view reg = vref && !vref->registers.empty() ? vref->registers.front() : "VRCON";
    missing.push_back(
        formatText(word("ComparatorsWithoutVref" + std::string(chip.comparatorTexts), language), {reg}));
  }
  // The parallel slave port reads RE0 to RE2 as digital control inputs: the
  // ADCON1 code the source writes must leave AN5 to AN7 digital.
  if (chip.peripheral(Peripheral::Psp) && project.setting(Setting::PspOn) == 1 && chip.pcfgSelect() &&
      project.setting(Setting::AdcOn) == 1) {
    const PcfgCode& code =
        chip.nearestPcfgCode(project.setting(Setting::Ansel), project.setting(Setting::AdcReferences));
    if ((chip.pcfgInputs(code) & 0xE0) != 0) missing.emplace_back(word("PspAnalog", language));
  }
  for (const CcpModule& m : project.chip().ccpModules) {
    const int mode = project.setting(m.mode);
    if (mode >= ccp1::CaptureFalling && mode <= ccp1::CompareSpecialEvent && !timer1SuitsCcp(project))
      missing.push_back(formatText(word("CcpTimer1", language), {m.name}));
  }
  // The ADC converts an analog input, with a TAD it can reach.
  if (project.chip().has(Setting::AdcOn) && project.setting(Setting::AdcOn)) {
    const int channel = project.setting(Setting::AdcChannel);
    if (chip.pcfgSelect()) {
      // One code of the table picks the inputs and the references together.
      const PcfgCode* code = projectPcfgCode(project);
      switch (pcfgFault(project)) {
        case PcfgFault::NoCode:
          missing.push_back(formatText(
              word("AdcPcfgNoCode", language),
              {analogInputsText(chip, project.setting(Setting::Ansel), language),
               referencesText(chip, project.setting(Setting::AdcReferences))}));
          break;
        case PcfgFault::NotAnInput:
          missing.push_back(formatText(word("AdcPcfgChannel", language),
                                       {std::to_string(channel), pcfgBits(code->code)}));
          break;
        case PcfgFault::None:
          break;
      }
    } else if ((project.setting(Setting::Ansel) >> channel & 1) == 0) {
      missing.push_back(formatText(word("AdcChannel", language), {std::to_string(channel)}));
    }
    const AdcClockResult clock = adcClock(frequency, project.setting(Setting::AdcClock));
    if (!clock.longEnough)
      missing.push_back(frequency == 0 ? std::string(word("AdcFrequency", language))
                                       : formatText(word("AdcTad", language), {std::to_string(frequency)}));
  }
  msspContradictions(project, language, missing);
  for (const PinConflict& c : project.pinConflicts())
    missing.push_back(formatText(word("PinTaken", language), {holderName(c.refused, language),
                                                              project.chip().pinLabel(c.refused.direction),
                                                              holderName(c.holder, language)}));
}

}  // namespace

std::vector<std::string> missingFields(const ProjectConfig& project, UiLanguage language) {
  std::vector<std::string> missing;
  for (const auto& [field, key] :
       {std::pair{TextField::ProjectName, "ProjectName"}, std::pair{TextField::Author, "Author"},
        std::pair{TextField::Date, "Date"}})
    if (project.text(field).empty()) missing.emplace_back(word(key, language));
  const Chip& chip = project.chip();
  for (Field f : chip.fields()) {
    if (project.choice(f) != -1) continue;
    if (isLevel(f)) {
      if (project.levelEnabled(f))
        missing.push_back(formatText(word("Level", language), {chip.fieldName(f)}));
    } else if (!(isDirection(f) && project.pinClaim(f))) {
      // A pin a fuse takes has no direction to choose.
      missing.emplace_back(chip.fieldName(f));
    }
  }
  peripheralContradictions(project, language, missing);
  tableCells(project, language, missing);
  for (int r = 0; r < static_cast<int>(project.delays().size()); ++r)
    if (const DelayFault fault = delayFault(project, r); fault != DelayFault::None)
      missing.push_back(formatText(word("Delay", language),
                                   {std::to_string(r + 1), project.delays()[static_cast<std::size_t>(r)].name,
                                    delayFaultText(fault, language)}));
  return missing;
}

std::vector<std::string> reservedVariableLines(const ProjectConfig& project, UiLanguage language) {
  std::vector<std::string> lines;
  const std::string_view text = TextCatalogue::text("ReservedName", "Variable", TextKind::Caption, language);
  for (int r = 0; r < project.nbVariables(); ++r) {
    const std::string& name = project.gpr()[static_cast<std::size_t>(r)].name;
    if (const auto reason = reservedNameReason(project, name, language))
      lines.push_back(formatText(text, {std::to_string(r + 1), name, *reason}));
  }
  return lines;
}

}  // namespace tavrune
