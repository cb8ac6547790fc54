#include "rules/completeness.h"

#include <algorithm>
#include <string_view>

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
  for (int r = 0; r < project.nbVariables(); ++r)
    if (variableNameFault(project, gpr[static_cast<std::size_t>(r)].name, r))
      missing.push_back("variable " + std::to_string(r + 1) + " name");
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
  for (Field f : allFields()) {
    if (project.choice(f) != -1) continue;
    if (isLevel(f)) {
      if (project.levelEnabled(f)) missing.push_back(std::string(fieldName(f)) + " level");
    } else {
      missing.emplace_back(fieldName(f));
    }
  }
  tableCells(project, missing);
  return missing;
}

}  // namespace tavrune
