#pragma once
// The delay routines of a project: which names and durations they may have,
// what each lasts at the project's clock, the counters they share and the
// texts that say so. The windows, completeness and the generator ask here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/projectconfig.h"
#include "rules/delayplan.h"

namespace tavrune {

enum class DelayFault {
  None,
  NameEmpty,
  NameFirstCharacter,
  NameCharacter,
  NameOfVariable,
  NameOfDelay,
  NameReserved,
  OutOfRange,
  ClockUnknown,
  TooShort,
  NoRoomForCounters,
};

// The clock the delays are computed for, in Hz: step 2's frequency, which
// IRCF gives on the 16F87/88's internal oscillator; 0 while unknown.
int delayClockHz(const ProjectConfig& project);

// Whether the routines clear the watchdog: it runs unless WDT is chosen off.
bool delaysClearWatchdog(const ProjectConfig& project);

// What the routine of a duration lasts at the project's clock.
struct DelayTiming {
  DelayCycles cycles;        // as asked, rounded to the cycle
  std::int64_t nanoseconds;  // what the routine really lasts
  DelayPlan plan;
};
std::optional<DelayTiming> delayTiming(const ProjectConfig& project, std::int64_t microseconds);

// The name's fault as the delay of 0-based row would have it among the
// project's variables and other delays (-1: a new delay).
DelayFault delayNameFault(const ProjectConfig& project, std::string_view name, int row);
// The duration's fault at the project's clock.
DelayFault delayDurationFault(const ProjectConfig& project, std::int64_t microseconds);
// The first fault of a delay of the project: its name, then its duration,
// then the room for the counters.
DelayFault delayFault(const ProjectConfig& project, int row);

// The counters the routines share: as many as the longest routine needs,
// in the variable table's rows after the user's variables. The names are
// the generated source's own, which no variable may take.
inline constexpr std::string_view kDelayCounterNames[] = {"DELAY_C1", "DELAY_C2", "DELAY_C3"};
int delayCounterCount(const ProjectConfig& project);
// The register of each counter; empty when the table has no room for them.
std::vector<int> delayCounterAddresses(const ProjectConfig& project);

// The reason of a fault in language, from the catalogue.
std::string_view delayFaultText(DelayFault fault, UiLanguage language);

// Numbers as the texts write them, with the language's decimal separator:
// "500 ms", "4,8 \xB5s", "1,000016 s"; "4 MHz", "32,768 kHz"; "23,5".
std::string formatNanoseconds(std::int64_t nanoseconds, UiLanguage language);
std::string formatHertz(std::int64_t hertz, UiLanguage language);
// The cycles a duration asks for, to three decimals at most.
std::string formatExactCycles(std::int64_t nanoseconds, std::int64_t oscillatorHz, UiLanguage language);

}  // namespace tavrune
