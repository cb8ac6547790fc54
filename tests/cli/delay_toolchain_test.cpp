// The delay routines as gpsim runs them: from the first cycle of the call to
// the first cycle of the instruction after it, to the exact cycle.

#include <sstream>

#include "cli/simulation.h"
#include "generator/delayroutines.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

struct DelayRow {
  const char* name;
  ChipId chip;
  const char* duration;
  std::int64_t oscillatorHz;
  std::int64_t cycles;  // as the data sheet counts them: Fosc / 4 per second
  bool watchdog = false;
};

// The watchdog as the row has it, every other bit erased: a reset would end
// the delay early.
std::string configLines(const Chip& chip, bool watchdog) {
  std::ostringstream lines;
  for (const ConfigWord& word : chip.configWords)
    lines << "\t__config 0x" << std::hex << word.address << ", 0x"
          << configWordValue(word, [watchdog](Field f) { return f == Field::WDT ? (watchdog ? 0 : 1) : -1; })
          << "\n";
  return lines.str();
}

class DelayTimingTest : public ChipToolchain, public testing::WithParamInterface<DelayRow> {};

TEST_P(DelayTimingTest, LastsItsCyclesToTheCycle) {
  const DelayRow& row = GetParam();
  const Chip& chip = chipOf(row.chip);
  const Duration duration = readDuration(row.duration);
  ASSERT_FALSE(duration.error);
  const DelayCycles cycles = delayCycles(duration.nanoseconds, row.oscillatorHz);
  ASSERT_EQ(cycles.cycles, row.cycles);
  const std::optional<DelayPlan> plan = planDelay(cycles.cycles, row.watchdog);
  ASSERT_TRUE(plan);

  constexpr std::string_view kCounters[] = {"DELAY_1", "DELAY_2", "DELAY_3"};
  std::ostringstream source;
  source << "\tlist p=" << chip.processor << "\n\t#include <" << chip.include << ">\n"
         << configLines(chip, row.watchdog) << "\tcblock 0x" << std::hex << chip.variableAddress(0)
         << "\nDELAY_1\nDELAY_2\nDELAY_3\n\tendc\n"
         << "\torg 0\n\tgoto start\nstart\n\tnop\ncalling\n\tcall wait\nafter\n\tnop\ndone\n\tgoto done\n";
  for (const std::string& line : delayRoutineLines("wait", *plan, kCounters)) source << line << "\n";
  source << "\tend\n";

  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, source.str());
  ASSERT_TRUE(listing);
  const std::optional<int> calling = testing_support::symbolAddress(*listing, "calling");
  const std::optional<int> after = testing_support::symbolAddress(*listing, "after");
  ASSERT_TRUE(calling && after);
  std::ostringstream commands;
  commands << std::hex << "break e 0x" << *calling << "\nbreak e 0x" << *after
           << "\nrun\ncycles\nrun\ncycles\nquit\n";
  const std::string sim = simulate(dir, chip, commands.str());
  const std::vector<long> seen = cyclesOf(sim);
  ASSERT_EQ(seen.size(), 2u) << sim;
  EXPECT_EQ(seen[1] - seen[0], row.cycles) << sim;
}

INSTANTIATE_TEST_SUITE_P(
    Durations, DelayTimingTest,
    testing::Values(
        DelayRow{"FourCyclesOn84A", ChipId::PIC16F84A, "4 us", 4'000'000, 4},
        DelayRow{"ThirtySevenMicrosecondsAt4MHz", ChipId::PIC16F84A, "37 us", 4'000'000, 37},
        DelayRow{"I2cBitAt20MHz", ChipId::PIC16F628A, "4.7 us", 20'000'000, 24},
        DelayRow{"LcdStartAt4MHz", ChipId::PIC16F628A, "15 ms", 4'000'000, 15'000},
        DelayRow{"HalfSecondOnAWatchCrystal", ChipId::PIC16F627A, "500 ms", 32'768, 4'096},
        DelayRow{"OneSecondAt31kHz", ChipId::PIC16F88, "1 s", 31'250, 7'813},
        DelayRow{"HalfSecondAt8MHz", ChipId::PIC16F88, "500 ms", 8'000'000, 1'000'000},
        DelayRow{"TwoCountersAtTheirEnd", ChipId::PIC16F87, "589851 us", 4'000'000, 589'851},
        DelayRow{"SixtySecondsOnAWatchCrystal", ChipId::PIC16F648A, "60 s", 32'768, 491'520},
        DelayRow{"SixtySecondsAt4MHz", ChipId::PIC16F84A, "60 s", 4'000'000, 60'000'000},
        DelayRow{"SixtySecondsAt20MHz", ChipId::PIC16F628A, "60 s", 20'000'000, 300'000'000},
        // gpsim's watchdog would reset the chip some 18 ms in, but for the clrwdt.
        DelayRow{"TwoSecondsWithTheWatchdog", ChipId::PIC16F84A, "2 s", 4'000'000, 2'000'000, true},
        DelayRow{"HalfSecondWithTheWatchdog", ChipId::PIC16F88, "500 ms", 8'000'000, 1'000'000, true}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
