/*
 * Follows a delay from typed text to a loop plan: the text becomes nanoseconds, these and a clock
 * become instruction cycles, and a cycle count becomes counter loads, padding and fill. The plan
 * tests feed what planDelay returns back through planCycles, so the two have to agree on the
 * counts tried. One test builds its own table of cheapest plans by brute force and holds planDelay
 * to it.
 */
#include "rules/delayplan.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace tavrune {
namespace {

struct DurationCase {
  const char* text;
  std::int64_t nanoseconds;
  // When this is set, the row's nanoseconds are not compared.
  std::optional<DurationError> error;
};

// The micro sign is taken both as the single byte B5 and as the UTF-8 pair C2 B5. Zero is judged
// after rounding: 0.4 ns becomes 0 and is refused, 0.6 ns becomes 1.
TEST(ReadDuration, ReadsNumberAndUnit) {
  const DurationCase cases[] = {
      {"500 ms", 500'000'000, std::nullopt},
      {"37 us", 37'000, std::nullopt},
      {"37 \xB5s", 37'000, std::nullopt},
      {"37\xC2\xB5s", 37'000, std::nullopt},
      {" 1 s ", 1'000'000'000, std::nullopt},
      {"4.7 us", 4'700, std::nullopt},
      {"4,7 \xB5s", 4'700, std::nullopt},
      {"250 ns", 250, std::nullopt},
      {"0.0004 us", 0, DurationError::Zero},
      {"0.0006 us", 1, std::nullopt},  // rounded to the nearest nanosecond
      {"60 s", 60'000'000'000, std::nullopt},
      {"60000.001 ms", 0, DurationError::TooLong},
      {"99999999999999999999999999999999999 s", 0, DurationError::TooLong},
      {"", 0, DurationError::Empty},
      {"   ", 0, DurationError::Empty},
      {"ms", 0, DurationError::NotANumber},
      {"12", 0, DurationError::NoUnit},
      {"12 min", 0, DurationError::UnknownUnit},
      {"1.2.3 ms", 0, DurationError::UnknownUnit},
      {"0 ms", 0, DurationError::Zero},
      {"-5 ms", 0, DurationError::NotANumber},
  };
  for (const DurationCase& c : cases) {
    const Duration d = readDuration(c.text);
    EXPECT_EQ(d.error, c.error) << c.text;
    if (!c.error) {
      EXPECT_EQ(d.nanoseconds, c.nanoseconds) << c.text;
    }
  }
}

// A cycle lasts four clock periods, so cycles = ns * hz / 4,000,000,000. The 60 s row multiplies
// out to 1.2e18, which still fits in 64 bits.
TEST(DelayCycles, RoundsToTheNearestCycleAndSaysWhenExact) {
  struct Case {
    std::int64_t ns, hz, cycles;
    bool exact;
  };
  const Case cases[] = {
      {37'000, 4'000'000, 37, true},
      {4'700, 20'000'000, 24, false},  // 23.5 cycles, a half up
      {500'000'000, 32'768, 4'096, true},
      {1'000'000'000, 31'250, 7'813, false},  // 7812.5
      {60'000'000'000, 20'000'000, 300'000'000, true},
      {1'000, 8'000'000, 2, true},
      {100, 4'000'000, 0, false},
  };
  for (const Case& c : cases) {
    const DelayCycles d = delayCycles(c.ns, c.hz);
    EXPECT_EQ(d.cycles, c.cycles) << c.ns << " ns at " << c.hz;
    EXPECT_EQ(d.exact, c.exact) << c.ns << " ns at " << c.hz;
  }
  EXPECT_EQ(delayCycles(1000, 0).cycles, 0);  // an unknown clock gives nothing
  EXPECT_EQ(nanosecondsOf(24, 20'000'000), 4'800);
  // 3 * 4,000,000,000 / 32,768 is 366,210.94, so the way back rounds to nearest too.
  EXPECT_EQ(nanosecondsOf(3, 32'768), 366'211);
}

TEST(PlanDelay, RefusesWhatIsShorterThanTheCallAndReturn) {
  EXPECT_FALSE(planDelay(3));
  EXPECT_FALSE(planDelay(0));
  ASSERT_TRUE(planDelay(4));
  EXPECT_EQ(planDelay(4)->fill, 0);
  EXPECT_EQ(planDelay(4)->counters, 0);
}

TEST(PlanDelay, LastsExactlyEveryCountUpToTwoCounters) {
  for (std::int64_t cycles = 4; cycles <= 70'000; ++cycles) {
    const auto plan = planDelay(cycles);
    ASSERT_TRUE(plan) << cycles;
    ASSERT_EQ(planCycles(*plan), cycles);
    // A fill as long as a whole pass would mean that one more pass could have replaced it.
    if (plan->counters == 0)
      ASSERT_LE(plan->fill, 8) << cycles;
    else
      ASSERT_LT(plan->fill, 2 * plan->counters + 1 + plan->padding) << cycles;
  }
}

// A pass takes 2 * counters + 1 + padding cycles. Around the passes come 4 cycles for the call and
// return, plus 1 with one counter or 3 with two. One counter thus ends at 7 * 256 + 5 + 6 = 1,803
// cycles.
TEST(PlanDelay, TakesAnotherCounterOnlyWhereTheFewerCannotReach) {
  struct Case {
    std::int64_t cycles;
    int counters;
  };
  const Case cases[] = {
      {12, 0},
      {13, 1},
      {3 * 256 + 4 + 1, 1},      // one counter with no padding at its end
      {7 * 256 + 4 + 1 + 6, 1},  // the most padding one counter takes
      {7 * 256 + 4 + 1 + 7, 2},
      {9 * 65'536 + 4 + 3 + 8, 2},
      {9 * 65'536 + 4 + 3 + 9, 3},
      {120'000'000, 3},  // 60 s at 8 MHz
      {300'000'000, 3},  // 60 s at 20 MHz
      {600'000'000, 3},  // a 40 MHz clock typed by hand
  };
  for (const Case& c : cases) {
    const auto plan = planDelay(c.cycles);
    ASSERT_TRUE(plan) << c.cycles;
    EXPECT_EQ(planCycles(*plan), c.cycles);
    EXPECT_EQ(plan->counters, c.counters) << c.cycles;
  }
}

// Every plan of at most two counters and a small padding, by its cost: the
// fewest counters, then the least padding, that some plan needs for a count.
TEST(PlanDelay, UsesTheFewestCountersAnExhaustiveSearchFinds) {
  constexpr std::int64_t kMost = 6'000;
  std::map<std::int64_t, std::tuple<int, int>> best;  // cycles -> (counters, padding)
  auto offer = [&](std::int64_t cycles, int counters, int padding) {
    // Keeps the map small: two counters reach far beyond the range compared below.
    if (cycles > kMost) return;
    const auto key = std::make_tuple(counters, padding);
    const auto it = best.find(cycles);
    if (it == best.end() || key < it->second) best[cycles] = key;
  };
  for (int fill = 0; fill <= 8; ++fill) offer(4 + fill, 0, 0);
  for (int counters = 1; counters <= 2; ++counters)
    for (int padding = 0; padding <= 4; ++padding)
      for (int a = 0; a < 256; ++a)
        for (int b = 0; b < (counters == 2 ? 256 : 1); ++b) {
          DelayPlan p;
          p.counters = counters;
          // A load of 0 stands for 256, so 0 to 255 covers every possible load.
          p.loads = {a, b, 0};
          p.padding = padding;
          const int pass = 2 * counters + 1 + padding;
          for (int fill = 0; fill < pass; ++fill) {
            p.fill = fill;
            offer(planCycles(p), counters, padding);
          }
        }
  for (std::int64_t cycles = 4; cycles <= kMost; ++cycles) {
    const auto plan = planDelay(cycles);
    ASSERT_TRUE(plan);
    const auto it = best.find(cycles);
    ASSERT_NE(it, best.end()) << cycles;
    // Tuples compare counters first, so padding only decides between plans with equally many
    // counters.
    EXPECT_EQ(std::make_tuple(plan->counters, plan->padding), it->second) << cycles;
  }
}

TEST(LoopPasses, ReadsAZeroLoadAsTwoHundredFiftySix) {
  DelayPlan p;
  p.counters = 3;
  p.loads = {0, 1, 1};
  EXPECT_EQ(loopPasses(p), 256);
  // The first counter runs 1 pass, then wraps for a full 256 while the second goes from 2 to 0: 1
  // + 256 = 257.
  p.loads = {1, 2, 1};
  EXPECT_EQ(loopPasses(p), 257);
  p.loads = {0, 0, 0};
  EXPECT_EQ(loopPasses(p), 256LL * 256 * 256);
}

}  // namespace
}  // namespace tavrune
