#include "rules/completeness.h"

#include <algorithm>
#include <string_view>

#include "catalogue/textcatalogue.h"
#include "rules/eepromrules.h"
#include "rules/peripheralcalculators.h"
#include "rules/variablerules.h"

namespace tavrune {

namespace {

// The interrupt routine saves W and STATUS in these two.
constexpr std::string_view kPresetNames[] = {"W_TEMP", "STATUS_TEMP"};

void tableCells(const ProjectConfig& project, std::vector<std::string>& missing) {
  const auto& gpr = project.gpr();
  const auto variables = gpr.begin() + project.nbVariables();
  for (std::string_view preset : kPresetNames)
    if (std::none_of(gpr.begin(), variables, [&](const GprRow& row) { return row.name == preset; }))
      missing.push_back("variable " + std::string(preset));
  // As "Modifier" would see each row: a variable may keep its own name.
  for (int r = 0; r < project.nbVariables(); ++r) {
    const std::string& name = gpr[static_cast<std::size_t>(r)].name;
    if (!variableNameFault(project, name, r)) continue;
    std::string entry = "variable " + std::to_string(r + 1) + " name";
    // The user renames it in step 9, so say which name and why.
    if (const auto reason = reservedNameReason(project, name, UiLanguage::English))
      entry += " " + name + ": reserved by the assembler (" + *reason + ")";
    missing.push_back(std::move(entry));
  }
  for (int r = 0; r < project.nbVariables(); ++r)
    if (variableValueFault(gpr[static_cast<std::size_t>(r)].value))
      missing.push_back("variable " + std::to_string(r + 1) + " value");
  for (const EepromRow& row : project.eeprom())
    if (eepromValueFault(row.value)) missing.push_back("EEPROM address " + row.address + " value");
}

// What the peripherals set up cannot do together.
void peripheralContradictions(const ProjectConfig& project, std::vector<std::string>& missing) {
  if (!project.chip().hasPeripherals()) return;
  const int frequency = project.setting(Setting::Frequency);
  const int usartMode = project.setting(Setting::UsartMode);
  // A slave takes its clock from RB2: no rate to make.
  if (usartMode == usart::Asynchronous || usartMode == usart::SynchronousMaster) {
    const int wanted = project.setting(Setting::BaudWanted);
    if (frequency == 0)
      missing.emplace_back("Frequency (for the USART's baud rate)");
    else if (!baudRate(frequency, wanted, usartMode, project.setting(Setting::Brgh)))
      missing.push_back("Baud rate " + std::to_string(wanted) + ": no SPBRG within 5 % at " +
                        std::to_string(frequency) + " Hz");
  }
  const int ccp = project.setting(Setting::Ccp1Mode);
  const int timer1Mode = project.setting(Setting::Timer1Mode);
  const bool timer1Suits = timer1Mode == timer1::Internal ||
                           (timer1Mode == timer1::External && project.setting(Setting::Timer1Sync) == 1);
  if (ccp >= ccp1::CaptureFalling && ccp <= ccp1::CompareSpecialEvent && !timer1Suits)
    missing.emplace_back(
        "CCP1 mode: capture and compare need Timer1 on its internal clock or a synchronised "
        "external clock");
  for (const PinConflict& c : project.pinConflicts())
    missing.push_back(std::string(c.refused.holder()) + ": " +
                      std::string(project.chip().pinLabel(c.refused.direction)) + " is taken by " +
                      std::string(c.holder.holder()));
}

}  // namespace

std::vector<std::string> missingFields(const ProjectConfig& project) {
  std::vector<std::string> missing;
  if (project.text(TextField::ProjectName).empty()) missing.emplace_back("ProjectName");
  if (project.text(TextField::Author).empty()) missing.emplace_back("Author");
  if (project.text(TextField::Date).empty()) missing.emplace_back("Date");
  const Chip& chip = project.chip();
  for (std::span<const Field> section : chip.sections)
    for (Field f : section) {
      if (project.choice(f) != -1) continue;
      if (isLevel(f)) {
        if (project.levelEnabled(f)) missing.push_back(std::string(chip.fieldName(f)) + " level");
      } else if (!(isDirection(f) && project.pinClaim(f))) {
        // A pin a fuse takes has no direction to choose.
        missing.emplace_back(chip.fieldName(f));
      }
    }
  peripheralContradictions(project, missing);
  tableCells(project, missing);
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
