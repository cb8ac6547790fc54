/*
 * Turns delay plans into PIC instruction text whose run time is counted cycle by cycle.
 * delaySectionLines walks the project's delays, skips those that are faulty or have no timing,
 * writes the comments on accuracy and register banks, and appends what delayRoutineLines builds
 * from the plan. All routines share the same counter registers, so one delay must not interrupt
 * another.
 */
#include "generator/delayroutines.h"

#include "catalogue/textcatalogue.h"
#include "rules/delayrules.h"

namespace tavrune {

namespace {

// goto $+1 burns two cycles in one word and nop burns one, so 5 cycles become two gotos and a nop.
// Zero adds nothing.
void addFill(std::vector<std::string>& lines, int cycles) {
  for (int i = 0; i < cycles / 2; ++i) lines.emplace_back("\tgoto $+1");
  if (cycles % 2 != 0) lines.emplace_back("\tnop");
}

// A load of 256 is masked to 0, which is right for decfsz: the first decrement wraps to 255,
// giving 256 passes.
std::string hexByte(int value) { return "0x" + hex2(value & 0xFF); }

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
    // clrwdt takes one cycle out of the padding, so the pass keeps its length: padding 4 gives
    // clrwdt, goto $+1 and nop.
    if (plan.clearsWatchdog && plan.padding > 0) lines.emplace_back("\tclrwdt");
    addFill(lines, plan.padding - (plan.clearsWatchdog && plan.padding > 0 ? 1 : 0));
    for (int k = 0; k < plan.counters; ++k) {
      // While a counter is not yet zero, its goto hops down the chain to the final goto. Every
      // repeated pass thus costs 2 * counters + 1 cycles plus padding, 5 for two counters,
      // whichever counter ran out; the exit costs one less.
      lines.push_back("\tdecfsz " + std::string(counters[static_cast<std::size_t>(k)]) + ",f");
      // Every counter but the last skips over the next one's decrement.
      lines.push_back(k + 1 < plan.counters ? "\tgoto $+2" : "\tgoto " + loop);
    }
  }
  // Runs once, after the loop; with no counters it is the routine's whole body.
  addFill(lines, plan.fill);
  lines.emplace_back("\treturn");
  return lines;
}

std::vector<std::string> delaySectionLines(const ProjectConfig& project, UiLanguage language) {
  auto own = [language](std::string_view key) {
    return TextCatalogue::text("Source", key, TextKind::Caption, language);
  };
  const std::vector<int> addresses = delayCounterAddresses(project);
  const int hz = delayClockHz(project);
  std::vector<std::string> lines;
  for (int row = 0; row < static_cast<int>(project.delays().size()); ++row) {
    if (delayFault(project, row) != DelayFault::None) continue;
    const DelayRow& delay = project.delays()[static_cast<std::size_t>(row)];
    const std::optional<DelayTiming> timing = delayTiming(project, delay.microseconds);
    if (!timing) continue;
    const std::int64_t ns = delay.microseconds * 1000;
    const std::string asked = formatNanoseconds(ns, language);
    const std::string clock = formatHertz(hz, language);
    const std::string cycles = formatExactCycles(ns, hz, language);
    if (timing->cycles.exact)
      lines.push_back("; " + formatText(own("DelayExact"), {delay.name, asked, cycles, clock}));
    else
      lines.push_back("; " +
                      formatText(own("DelayRounded"),
                                 {delay.name, asked, cycles, clock, std::to_string(timing->cycles.cycles),
                                  formatNanoseconds(timing->nanoseconds, language)}));
    lines.push_back("; " + std::string(own("DelayInterrupts")));
    if (timing->plan.clearsWatchdog) lines.push_back("; " + std::string(own("DelayWatchdog")));
    // Counters outside the block every bank sees are reached in bank 0 only.
    std::string unshared;
    for (int k = 0; k < timing->plan.counters; ++k) {
      const int address = addresses[static_cast<std::size_t>(k)];
      // k indexes addresses and kDelayCounterNames alike, so both must keep the same order.
      if (project.chip().variableBlockShared(address)) continue;
      if (!unshared.empty()) unshared += ", ";
      unshared += kDelayCounterNames[k];
    }
    if (!unshared.empty()) lines.push_back("; " + formatText(own("DelayBankZero"), {unshared}));
    for (std::string& line : delayRoutineLines(delay.name, timing->plan, kDelayCounterNames))
      lines.push_back(std::move(line));
    lines.emplace_back("");
  }
  return lines;
}

}  // namespace tavrune
