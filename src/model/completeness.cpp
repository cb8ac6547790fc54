/*
 * Collects what a project still lacks by testing the three identity texts for emptiness, then
 * walking the choice fields in file order, where -1 means unchosen and a level counts only while
 * it is enabled.
 */
#include "model/completeness.h"

namespace tavrune {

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
  return missing;
}

}  // namespace tavrune
