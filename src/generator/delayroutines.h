#pragma once
// A delay routine's instructions, from its plan (rules/delayplan.h): its
// label, the counters' loads, the loop and the fill, and its return. The
// counters are the routines' shared registers, named by the caller.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/projectconfig.h"
#include "rules/delayplan.h"

namespace tavrune {

// The lines of the routine, label first; counters has at least plan.counters names.
std::vector<std::string> delayRoutineLines(std::string_view name, const DelayPlan& plan,
                                           std::span<const std::string_view> counters);

// Every delay of the project that can be written, each with its comment
// lines and a blank line after it; a delay with a fault is left out (the
// project is incomplete while it has one).
std::vector<std::string> delaySectionLines(const ProjectConfig& project, UiLanguage language);

}  // namespace tavrune
