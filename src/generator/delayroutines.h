#pragma once
// A delay routine's instructions, from its plan (rules/delayplan.h): its
// label, the counters' loads, the loop and the fill, and its return. The
// counters are the routines' shared registers, named by the caller.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/delayplan.h"

namespace tavrune {

// The loop's label: the routine's name and this.
inline constexpr std::string_view kDelayLoopSuffix = "_loop";

// The lines of the routine, label first; counters has at least plan.counters names.
std::vector<std::string> delayRoutineLines(std::string_view name, const DelayPlan& plan,
                                           std::span<const std::string_view> counters);

}  // namespace tavrune
