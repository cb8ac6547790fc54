// The delay routines as gpsim runs them: from the first cycle of the call to
// the first cycle of the instruction after it, to the exact cycle.

#include <array>
#include <sstream>

#include "cli/simulation.h"
#include "generator/delayroutines.h"
#include "rules/completeness.h"
#include "rules/delayrules.h"
#include "support/paramname.h"
#include "support/usercode.h"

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

namespace tavrune {
namespace {

struct ProjectDelayRow {
  const char* name;
  ChipId chip;
  int oscillatorHz;
  int variables;  // the user's, W_TEMP and STATUS_TEMP among them
  std::array<std::int64_t, 4> microseconds = {37, 500'000, 5, 3'000'000};
  // The main program in bank 1 when it calls them: counters in the shared
  // block (or the 16F84A's mirrored one) serve it as well.
  bool bankOne = false;
};

// What the worked example leaves unchosen on another chip chosen: the
// second item (off, an input), a crystal, levels 0, the EEPROM erased.
void complete(ProjectConfig& p) {
  for (Field f : p.chip().fields())
    if (!isLevel(f) && p.choice(f) == -1 && !(isDirection(f) && p.pinClaim(f)))
      p.assign(f, f == Field::OSC ? 2 : 1);
  for (Field f : p.chip().fields())
    if (isLevel(f) && p.levelEnabled(f) && p.choice(f) == -1) p.assign(f, 0);
  for (int r = 0; r < p.chip().eepromBytes; ++r) p.setEepromValue(r, "FF");
}

class GeneratedDelayTest : public ChipToolchain, public testing::WithParamInterface<ProjectDelayRow> {};

// The routines of a generated source, called from the user's main program.
TEST_P(GeneratedDelayTest, RoutinesLastTheirCyclesInTheProjectsSource) {
  const ProjectDelayRow& row = GetParam();
  ProjectConfig p = testing_support::exampleProject();
  p.chooseChip(row.chip);
  complete(p);
  ASSERT_TRUE(p.setSetting(Setting::Frequency, row.oscillatorHz));
  p.setNbVariables(row.variables);
  for (int r = 2; r < row.variables; ++r) {
    p.setGprName(r, "v" + std::to_string(r));
    p.setGprValue(r, "00");
  }
  // Neither an interrupt nor the watchdog's reset in the middle of a delay.
  p.assign(Field::GIE, 0);
  p.assign(Field::WDT, 1);
  p.setDelays({{"lcd", row.microseconds[0]},
               {"wait_500ms", row.microseconds[1]},
               {"i2c_bit", row.microseconds[2]},
               {"long_one", row.microseconds[3]}});
  ASSERT_TRUE(isComplete(p)) << testing::PrintToString(missingFields(p));
  const UiLanguage language = UiLanguage::English;
  std::vector<std::string> main = {
      "c0", "\tcall lcd",      "a0", "\tnop",          "c1",         "\tcall wait_500ms",
      "a1", "\tnop",           "c2", "\tcall i2c_bit", "a2",         "\tnop",
      "c3", "\tcall long_one", "a3", "done",           "\tgoto done"};
  if (row.bankOne) main.insert(main.begin(), "\tbsf STATUS,RP0");
  const std::string source =
      testing_support::withUserCode(testing_support::sourceOf(p, language), language, {}, main);
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, source);
  ASSERT_TRUE(listing);
  std::ostringstream commands;
  commands << std::hex;
  for (const char* label : {"c0", "a0", "c1", "a1", "c2", "a2", "c3", "a3"}) {
    const std::optional<int> at = testing_support::symbolAddress(*listing, label);
    ASSERT_TRUE(at) << label;
    commands << "break e 0x" << *at << "\n";
  }
  for (int i = 0; i < 8; ++i) commands << "run\ncycles\n";
  commands << "quit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  const std::vector<long> seen = cyclesOf(sim);
  ASSERT_EQ(seen.size(), 8u) << sim;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::optional<DelayTiming> timing = delayTiming(p, p.delays()[k].microseconds);
    ASSERT_TRUE(timing);
    EXPECT_EQ(seen[2 * k + 1] - seen[2 * k], timing->cycles.cycles) << p.delays()[k].name << "\n" << sim;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chips, GeneratedDelayTest,
    testing::Values(
        ProjectDelayRow{"F84AAt4MHz", ChipId::PIC16F84A, 4'000'000, 2},
        ProjectDelayRow{"F84AAt20MHzManyVariables", ChipId::PIC16F84A, 20'000'000, 60},
        ProjectDelayRow{"F627AAt4MHz", ChipId::PIC16F627A, 4'000'000, 2},
        ProjectDelayRow{"F628AAt20MHzCountersInBank0", ChipId::PIC16F628A, 20'000'000, 40},
        ProjectDelayRow{
            "F648AOnAWatchCrystal", ChipId::PIC16F648A, 32'768, 15, {1'000, 500'000, 1'000'000, 60'000'000}},
        ProjectDelayRow{"F87At10MHz", ChipId::PIC16F87, 10'000'000, 5},
        ProjectDelayRow{"F88At8MHz", ChipId::PIC16F88, 8'000'000, 2},
        ProjectDelayRow{
            "F84ACalledFromBank1", ChipId::PIC16F84A, 4'000'000, 2, {37, 500'000, 5, 3'000'000}, true},
        ProjectDelayRow{
            "F628ACalledFromBank1", ChipId::PIC16F628A, 20'000'000, 2, {37, 500'000, 5, 3'000'000}, true},
        ProjectDelayRow{
            "F88CalledFromBank1", ChipId::PIC16F88, 8'000'000, 5, {37, 500'000, 5, 3'000'000}, true}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
