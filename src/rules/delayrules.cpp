/*
 * Applies the delay arithmetic to a project: its clock and watchdog choice, its delay rows, and
 * the room its variables leave on the chip. delayFault checks a row's name, then its duration,
 * then the room for counters, and reports the first fault found. delayTiming computes one
 * routine's plan; delayCounterCount takes the largest need over the rows, and
 * delayCounterAddresses places those counters after the variables. The remaining functions turn
 * faults, times and frequencies into text in the user's language.
 */
#include "rules/delayrules.h"

#include <algorithm>

#include "assembler/reservednames.h"
#include "catalogue/textcatalogue.h"
#include "rules/textchecks.h"

namespace tavrune {

namespace {

using textchecks::isDigit;
using textchecks::isLetter;

// Only the letters a to z are folded; other bytes must match exactly. The sizes are compared first
// because std::equal reads as many characters from b as a has.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
           return upper(x) == upper(y);
         });
}

// A whole and a fraction of units, the fraction's zeros at its end left out.
std::string decimal(std::int64_t value, std::int64_t unit, UiLanguage language) {
  std::string text = std::to_string(value / unit);
  std::int64_t rest = value % unit;
  if (rest == 0) return text;
  std::string digits;
  // unit must be a power of ten, as each turn takes one decimal place. 1050 over 1000 gives "1",
  // then the digits 0, 5, 0, and ends as "1.05".
  for (std::int64_t u = unit / 10; u > 0; u /= 10) {
    digits += static_cast<char>('0' + rest / u);
    rest %= u;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return text + (language == UiLanguage::French ? "," : ".") + digits;
}

// Indexed by the numeric value of DelayFault in delayFaultText, so the order here must follow that
// enumeration.
constexpr std::string_view kFaultKeys[] = {
    "",
    "NameEmpty",
    "NameFirstCharacter",
    "NameCharacter",
    "NameOfVariable",
    "NameOfDelay",
    "NameReserved",
    "OutOfRange",
    "ClockUnknown",
    "TooShort",
    "NoRoomForCounters",
};

}  // namespace

// 0 means the clock is unknown; negative settings are brought to it, too.
int delayClockHz(const ProjectConfig& project) { return std::max(0, project.setting(Setting::Frequency)); }

// Only choice 1 leaves the clrwdt out. A field not chosen yet (-1) counts as a running watchdog,
// which gives each loop pass at least one cycle of padding.
bool delaysClearWatchdog(const ProjectConfig& project) { return project.choice(Field::WDT) != 1; }

std::optional<DelayTiming> delayTiming(const ProjectConfig& project, std::int64_t microseconds) {
  const int hz = delayClockHz(project);
  // The range is checked before microseconds is multiplied by 1000 below.
  if (hz <= 0 || microseconds < 1 || microseconds > kMostDelayMicroseconds) return std::nullopt;
  const DelayCycles cycles = delayCycles(microseconds * 1000, hz);
  const std::optional<DelayPlan> plan = planDelay(cycles.cycles, delaysClearWatchdog(project));
  if (!plan) return std::nullopt;
  // The second value is the time really obtained once the cycles are rounded to a whole number,
  // which can differ from the time asked for.
  return DelayTiming{cycles, nanosecondsOf(cycles.cycles, hz), *plan};
}

// row is the delay that bears or will bear the name; it is skipped in the comparison so that it
// may keep its own. The tests run from the simplest to the widest, and the first fault is
// returned.
DelayFault delayNameFault(const ProjectConfig& project, std::string_view name, int row) {
  if (name.empty()) return DelayFault::NameEmpty;
  if (!isLetter(name[0]) && name[0] != '_') return DelayFault::NameFirstCharacter;
  for (char c : name.substr(1))
    if (!isLetter(c) && !isDigit(c) && c != '_') return DelayFault::NameCharacter;
  // The assembler tells labels apart by case, but a student reading the
  // source would not: the same letters in another case are refused too.
  for (int r = 0; r < project.nbVariables(); ++r)
    if (equalsIgnoringCase(project.gpr()[static_cast<std::size_t>(r)].name, name))
      return DelayFault::NameOfVariable;
  const std::vector<DelayRow>& delays = project.delays();
  for (std::size_t r = 0; r < delays.size(); ++r) {
    if (static_cast<int>(r) == row) continue;
    const std::string& other = delays[r].name;
    // Each delay takes two labels, its name and its loop's, so both are compared both ways: beside
    // a delay "Wait", neither "WAIT" nor "wait_loop" is accepted, and beside "Wait_loop", "Wait"
    // is refused.
    if (equalsIgnoringCase(other, name) || equalsIgnoringCase(other + std::string(kDelayLoopSuffix), name) ||
        equalsIgnoringCase(std::string(name) + std::string(kDelayLoopSuffix), other))
      return DelayFault::NameOfDelay;
  }
  const std::string loop = std::string(name) + std::string(kDelayLoopSuffix);
  if (reservedKind(name, project.chip().processor) || reservedKind(loop, project.chip().processor))
    return DelayFault::NameReserved;
  for (std::string_view counter : kDelayCounterNames)
    if (equalsIgnoringCase(counter, name)) return DelayFault::NameReserved;
  return DelayFault::None;
}

DelayFault delayDurationFault(const ProjectConfig& project, std::int64_t microseconds) {
  if (microseconds < 1 || microseconds > kMostDelayMicroseconds) return DelayFault::OutOfRange;
  const int hz = delayClockHz(project);
  if (hz <= 0) return DelayFault::ClockUnknown;
  // At 4 MHz a cycle lasts 1 microsecond, so 3 microseconds are refused and 4 are the shortest
  // delay.
  if (delayCycles(microseconds * 1000, hz).cycles < kDelayMinCycles) return DelayFault::TooShort;
  return DelayFault::None;
}

int delayCounterCount(const ProjectConfig& project) {
  int counters = 0;
  for (const DelayRow& delay : project.delays())
    if (const auto timing = delayTiming(project, delay.microseconds))
      counters = std::max(counters, timing->plan.counters);
  // The largest need, not the sum, since the routines share one set of counters. A row without a
  // valid timing adds nothing.
  return counters;
}

std::vector<int> delayCounterAddresses(const ProjectConfig& project) {
  const int counters = delayCounterCount(project);
  // An empty result has two meanings: no counter is needed, or the counters do not fit after the
  // variables.
  if (project.nbVariables() + counters > project.chip().variableRows) return {};
  std::vector<int> addresses;
  for (int k = 0; k < counters; ++k)
    addresses.push_back(project.chip().variableAddress(project.nbVariables() + k));
  return addresses;
}

DelayFault delayFault(const ProjectConfig& project, int row) {
  // at() throws std::out_of_range for a row that does not exist.
  const DelayRow& delay = project.delays().at(static_cast<std::size_t>(row));
  if (const DelayFault name = delayNameFault(project, delay.name, row); name != DelayFault::None) return name;
  if (const DelayFault duration = delayDurationFault(project, delay.microseconds);
      duration != DelayFault::None)
    return duration;
  // This looks at the whole project, so when the counters do not fit, a row with no other fault
  // reports it even if its own plan uses no counter.
  if (project.nbVariables() + delayCounterCount(project) > project.chip().variableRows)
    return DelayFault::NoRoomForCounters;
  return DelayFault::None;
}

std::string_view delayFaultText(DelayFault fault, UiLanguage language) {
  return TextCatalogue::text("Delays", kFaultKeys[static_cast<std::size_t>(fault)], TextKind::Caption,
                             language);
}

// The unit is the largest one that gives at least 1, and no digit is lost: 4700 gives "4.7"
// microseconds. The micro sign is a single Windows-1252 byte.
std::string formatNanoseconds(std::int64_t ns, UiLanguage language) {
  if (ns >= 1'000'000'000) return decimal(ns, 1'000'000'000, language) + " s";
  if (ns >= 1'000'000) return decimal(ns, 1'000'000, language) + " ms";
  if (ns >= 1'000) return decimal(ns, 1'000, language) + " \xB5s";
  return std::to_string(ns) + " ns";
}

std::string formatHertz(std::int64_t hz, UiLanguage language) {
  if (hz >= 1'000'000) return decimal(hz, 1'000'000, language) + " MHz";
  if (hz >= 1'000) return decimal(hz, 1'000, language) + " kHz";
  return std::to_string(hz) + " Hz";
}

// Multiplying the time by 1000 makes delayCycles count thousandths of a cycle: 4700 ns at 20 MHz
// gives 23500, shown as "23.5".
std::string formatExactCycles(std::int64_t ns, std::int64_t hz, UiLanguage language) {
  // ns × f / 4e9 in thousandths, rounded half up; ns is at most 6e10 and f a PIC's.
  const std::int64_t thousandths = delayCycles(ns * 1000, hz).cycles;
  return decimal(thousandths, 1000, language);
}

}  // namespace tavrune
