/*
 * Takes a delay from typed text to nanoseconds, from nanoseconds to instruction cycles, and from
 * cycles to the counter loads, padding and fill of a routine that lasts exactly that long.
 * readDuration, delayCycles and planDelay do these steps, each working on the kind of value the
 * one before gives. nanosecondsOf goes back from cycles to time, while loopPasses and planCycles
 * recompute a finished plan's cost from its parts. Everything is integer arithmetic without shared
 * state, so the limits are there to keep products within 64 bits.
 */
#include "rules/delayplan.h"

#include <cctype>

namespace tavrune {

namespace {

// Below this body a fill alone is as short as any loop.
constexpr std::int64_t kFillOnlyBody = 8;
// Padding beyond this makes one counter more worth its two words.
constexpr int kMostPaddingBeforeAnotherCounter = 4;
constexpr std::int64_t kBase = 256;

// The most passes that many counters can make: 256, 65536 or 16777216.
constexpr std::int64_t passesReach(int counters) {
  std::int64_t n = 1;
  for (int i = 0; i < counters; ++i) n *= kBase;
  return n;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Duration readDuration(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i == text.size()) return {0, DurationError::Empty};

  std::int64_t whole = 0;
  bool tooLong = false;
  std::string_view fraction;
  bool anyDigit = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    anyDigit = true;
    // Tested before multiplying, so whole stays below about 6e11 however many digits follow. A
    // number that passes the limit on its last digit leaves tooLong false and is caught by the
    // division test further down.
    if (whole > kDelayMaxNanoseconds)
      tooLong = true;
    else
      whole = whole * 10 + (text[i] - '0');
  }
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    const std::size_t first = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    fraction = text.substr(first, i - first);
    // Digits on one side of the separator are enough: "5." and ".5" are numbers, a lone "." is
    // not.
    anyDigit = anyDigit || !fraction.empty();
  }
  if (!anyDigit) return {0, DurationError::NotANumber};
  while (i < text.size() && isBlank(text[i])) ++i;
  std::string_view unit = text.substr(i);
  while (!unit.empty() && isBlank(unit.back())) unit.remove_suffix(1);
  if (unit.empty()) return {0, DurationError::NoUnit};

  int exponent = 0;  // of ten, from the unit to nanoseconds
  // Units are case-sensitive. The micro sign is taken both as the single Windows-1252 byte and as
  // the two bytes of UTF-8.
  if (unit == "s")
    exponent = 9;
  else if (unit == "ms")
    exponent = 6;
  else if (unit == "us" || unit == "\xB5s" || unit == "\xC2\xB5s")
    exponent = 3;
  else if (unit != "ns")
    return {0, DurationError::UnknownUnit};

  std::int64_t scale = 1;
  for (int e = 0; e < exponent; ++e) scale *= 10;
  // Dividing the limit instead of multiplying whole keeps the test itself from overflowing.
  if (tooLong || whole > kDelayMaxNanoseconds / scale) return {0, DurationError::TooLong};
  std::int64_t ns = whole * scale;
  // The fraction's digits down to the nanosecond, and the next one to round by.
  std::int64_t part = 0;
  // Reads exponent + 1 digits, with zeros for those not typed; the extra one only serves the
  // rounding. "4.7 us" gives part 7000, so 700 ns on top of 4000. Digits beyond that are ignored.
  for (int e = 0; e <= exponent; ++e) {
    const std::size_t k = static_cast<std::size_t>(e);
    part = part * 10 + (k < fraction.size() ? fraction[k] - '0' : 0);
  }
  ns += (part + 5) / 10;
  if (ns == 0) return {0, DurationError::Zero};
  // The fraction can still pass the limit: "60.5 s" gets through the test on its whole part and is
  // refused here.
  if (ns > kDelayMaxNanoseconds) return {0, DurationError::TooLong};
  return {ns, std::nullopt};
}

namespace {

constexpr std::int64_t kNanosecondsPerCycleClock = 4'000'000'000;  // four clock periods a cycle, in ns·Hz
// Above this the products below could overflow; no PIC runs near it.
constexpr std::int64_t kFastestClock = 2'000'000'000;

// n × f / 4e9 rounded half up, without overflow for f up to kFastestClock.
std::int64_t scaleRounded(std::int64_t n, std::int64_t f, std::int64_t d, bool* exact) {
  // Splitting n keeps the product small: with one factor 4e9 and the other at most 2e9, rest × f
  // stays below 8e18, which fits in 64 bits. The last term compares the remainder with what is
  // missing to d, so a half rounds up without doubling anything.
  const std::int64_t whole = n / d;
  const std::int64_t rest = n % d;
  const std::int64_t product = rest * f;  // below d × f
  if (exact) *exact = product % d == 0;
  return whole * f + product / d + (product % d >= d - product % d ? 1 : 0);
}

}  // namespace

DelayCycles delayCycles(std::int64_t nanoseconds, std::int64_t oscillatorHz) {
  // Zero cycles stand for input that cannot be used; planDelay refuses them as too short.
  if (nanoseconds <= 0 || oscillatorHz <= 0 || oscillatorHz > kFastestClock) return {};
  bool exact = false;
  const std::int64_t cycles = scaleRounded(nanoseconds, oscillatorHz, kNanosecondsPerCycleClock, &exact);
  return {cycles, exact};
}

std::int64_t nanosecondsOf(std::int64_t cycles, std::int64_t oscillatorHz) {
  if (cycles <= 0 || oscillatorHz <= 0 || oscillatorHz > kFastestClock) return 0;
  return scaleRounded(cycles, kNanosecondsPerCycleClock, oscillatorHz, nullptr);
}

std::int64_t loopPasses(const DelayPlan& plan) {
  std::int64_t passes = 0;
  std::int64_t weight = 1;
  for (int k = 0; k < plan.counters; ++k) {
    const int load =
        plan.loads[static_cast<std::size_t>(k)] == 0 ? 256 : plan.loads[static_cast<std::size_t>(k)];
    // The first counter gives its full load, each further one a full turn of 256 per count after
    // its first. Loads 232 and 4 make 232 + 3 × 256 = 1000 passes.
    passes += (k == 0 ? load : load - 1) * weight;
    weight *= kBase;
  }
  return passes;
}

std::int64_t planCycles(const DelayPlan& plan) {
  std::int64_t total = 2 + 2;  // call, return
  if (plan.counters > 0) {
    const std::int64_t pass = 2 * plan.counters + 1 + plan.padding;
    total += 2 * plan.counters + pass * loopPasses(plan) - 1;
  }
  return total + plan.fill;
}

// For 1000 cycles without the watchdog, body is 996 and one counter leaves afterLoads 995. Padding
// 0 would need 331 passes, too many for one counter; padding 1 makes a pass of 4 cycles, so 248
// passes and a fill of 3.
std::optional<DelayPlan> planDelay(std::int64_t cycles, bool watchdog) {
  if (cycles < kDelayMinCycles) return std::nullopt;
  const std::int64_t body = cycles - kDelayMinCycles;
  DelayPlan plan;
  plan.cycles = cycles;
  if (body <= kFillOnlyBody) {
    plan.fill = static_cast<int>(body);
    return plan;
  }
  for (int counters = 1; counters <= kDelayMaxCounters; ++counters) {
    // body = loads + pass × passes − 1 + fill, with fill below one pass.
    const std::int64_t afterLoads = body - 2 * counters + 1;
    if (afterLoads < 1) continue;
    const bool last = counters == kDelayMaxCounters;
    const int leastPadding = watchdog ? 1 : 0;
    // With the last counter there is nothing left to add, so padding grows until the passes fit.
    // Fewer counters give up after a few cycles of padding.
    for (int padding = leastPadding; last || padding <= kMostPaddingBeforeAnotherCounter + leastPadding;
         ++padding) {
      const std::int64_t pass = 2 * counters + 1 + padding;
      const std::int64_t passes = afterLoads / pass;
      if (passes < 1) break;
      // More padding makes each pass longer and so lowers the count; the next turn may fit.
      if (passes > passesReach(counters)) continue;
      plan.counters = counters;
      plan.padding = padding;
      plan.clearsWatchdog = watchdog;
      plan.fill = static_cast<int>(afterLoads - pass * passes);
      // passes = c1 + 256 (c2 − 1) + 65536 (c3 − 1), each c from 1 to 256.
      std::int64_t rest = passes;
      for (int k = 0; k < counters; ++k) {
        // Taking 1 off before dividing keeps each load within 1 to 256 rather than 0 to 255. With
        // two counters, 257 passes give loads 1 and 2, and 256 passes give 256, stored as 0, and
        // 1.
        const std::int64_t high = k + 1 < counters ? (rest - 1) / kBase : 0;
        const std::int64_t load = rest - high * kBase;
        plan.loads[static_cast<std::size_t>(k)] = static_cast<int>(load % kBase);
        rest = high + 1;
      }
      return plan;
    }
  }
  return std::nullopt;
}

}  // namespace tavrune
