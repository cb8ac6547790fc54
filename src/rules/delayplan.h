#pragma once
// The delay routines' arithmetic: a duration typed with its unit, the
// instruction cycles it lasts at a clock, and the shape of a routine that
// takes exactly those cycles from the first cycle of its call to the first
// cycle of the instruction after it. Pure functions of numbers.
//
// A routine loads up to three counters, runs one loop whose every pass costs
// the same, and ends with a fill of "goto $+1" (2 cycles) and "nop" (1):
//   call 2 + loads 2 per counter + loop (pass × passes − 1) + fill + return 2.
// The loop over k counters is the chain
//   loop: [padding] decfsz C1,f / goto $+2 / decfsz C2,f / goto $+2 /
//         decfsz C3,f / goto loop
// whose every pass but the last costs 2k + 1 cycles plus the padding, and
// whose passes are c1 + 256 (c2 − 1) + 65536 (c3 − 1), a count of 0 in a
// register standing for 256.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrune {

inline constexpr std::int64_t kDelayMinCycles = 4;                    // the call and the return
inline constexpr std::int64_t kDelayMaxNanoseconds = 60'000'000'000;  // 60 s
inline constexpr int kDelayMaxCounters = 3;
// The loop's label in the source: the routine's name and this.
inline constexpr std::string_view kDelayLoopSuffix = "_loop";

// What typing a duration can give.
enum class DurationError { Empty, NotANumber, NoUnit, UnknownUnit, Zero, TooLong };

struct Duration {
  std::int64_t nanoseconds = 0;
  std::optional<DurationError> error;
};

// "500 ms", "37 us", "37 \xB5s" (Windows-1252 micro sign), "1 s", "4.7 us",
// "4,7 \xB5s", "250 ns": a decimal number (point or comma), optional blanks,
// a unit. More digits than the nanosecond are rounded to the nearest.
Duration readDuration(std::string_view text);

// The cycles a duration lasts at an oscillator frequency (Hz): Fosc / 4 per
// second, rounded to the nearest (a half up); exact when no rounding was needed.
struct DelayCycles {
  std::int64_t cycles = 0;
  bool exact = false;
};
DelayCycles delayCycles(std::int64_t nanoseconds, std::int64_t oscillatorHz);

// The nanoseconds that a number of cycles lasts, rounded to the nearest.
std::int64_t nanosecondsOf(std::int64_t cycles, std::int64_t oscillatorHz);

struct DelayPlan {
  std::int64_t cycles = 0;                     // call to the instruction after it
  int counters = 0;                            // 0 to 3
  std::array<int, kDelayMaxCounters> loads{};  // the values loaded, 0 to 255 (0 counts 256)
  int padding = 0;                             // cycles added at the top of every pass
  bool clearsWatchdog = false;                 // the padding's first cycle is a clrwdt
  int fill = 0;                                // cycles after the loop, or the whole body without counters
  bool operator==(const DelayPlan&) const = default;
};

// The plan of fewest counters, then least padding, then least fill, that
// lasts exactly cycles; nullopt below kDelayMinCycles. With the watchdog
// running, every pass of a loop has room for a clrwdt (a padding of at
// least one cycle), so that no delay outlasts the watchdog's period.
std::optional<DelayPlan> planDelay(std::int64_t cycles, bool watchdog = false);

// The passes the loop of a plan makes, from its loads.
std::int64_t loopPasses(const DelayPlan& plan);
// What a plan lasts by the cost of its instructions.
std::int64_t planCycles(const DelayPlan& plan);

}  // namespace tavrune
