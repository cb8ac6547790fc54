#include "rules/completeness.h"

#include <algorithm>
#include <string_view>

#include "catalogue/textcatalogue.h"
#include "rules/eepromrules.h"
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
