#include "generator/delayroutines.h"

#include <cstdio>

namespace tavrune {

namespace {

void addFill(std::vector<std::string>& lines, int cycles) {
  for (int i = 0; i < cycles / 2; ++i) lines.emplace_back("\tgoto $+1");
  if (cycles % 2 != 0) lines.emplace_back("\tnop");
}

std::string hexByte(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
  return text;
}

}  // namespace

std::vector<std::string> delayRoutineLines(std::string_view name, const DelayPlan& plan,
                                           std::span<const std::string_view> counters) {
  std::vector<std::string> lines;
  lines.emplace_back(name);
  const std::string loop = std::string(name) + std::string(kDelayLoopSuffix);
  for (int k = 0; k < plan.counters; ++k) {
    lines.push_back("\tmovlw " + hexByte(plan.loads[static_cast<std::size_t>(k)]));
    lines.push_back("\tmovwf " + std::string(counters[static_cast<std::size_t>(k)]));
  }
  if (plan.counters > 0) {
    lines.push_back(loop);
    if (plan.clearsWatchdog && plan.padding > 0) lines.emplace_back("\tclrwdt");
    addFill(lines, plan.padding - (plan.clearsWatchdog && plan.padding > 0 ? 1 : 0));
    for (int k = 0; k < plan.counters; ++k) {
      lines.push_back("\tdecfsz " + std::string(counters[static_cast<std::size_t>(k)]) + ",f");
      // Every counter but the last skips over the next one's decrement.
      lines.push_back(k + 1 < plan.counters ? "\tgoto $+2" : "\tgoto " + loop);
    }
  }
  addFill(lines, plan.fill);
  lines.emplace_back("\treturn");
  return lines;
}

}  // namespace tavrune
