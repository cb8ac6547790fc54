#pragma once
// The completeness check shared by the save command and the generator.

#include <string>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

// Names of what is missing, in file order: "Date", "PSA", "PORTA RA2 level".
// A level counts only while its pin is an output; tables are never checked.
std::vector<std::string> missingFields(const ProjectConfig& project);

inline bool isComplete(const ProjectConfig& project) { return missingFields(project).empty(); }

}  // namespace tavrune
