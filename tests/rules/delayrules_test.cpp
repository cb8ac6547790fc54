/*
 * Checks the rules a project's delays must meet: names that clash with nothing, durations the
 * clock can produce, and file registers left for the loop counters. Each test builds a
 * ProjectConfig, gives it delays and variables, then asks the rule functions for a fault, an
 * address list or a message. Delays and variables share one pool of names and one pool of rows, so
 * several tests change one side and look at the other. The last test covers how durations, clocks
 * and cycle counts are written in each language.
 */
#include "rules/delayrules.h"

#include <gtest/gtest.h>

#include "rules/completeness.h"
#include "rules/variablerules.h"

namespace tavrune {
namespace {

ProjectConfig projectAt(ChipId chip, int hz) {
  ProjectConfig p;
  p.setChip(chip);
  // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and cannot compile
  // in a function that returns one.
  EXPECT_TRUE(p.setSetting(Setting::Frequency, hz));
  return p;
}

TEST(DelayNames, AreCheckedLikeLabelsTheSourceDoesNotHaveYet) {
  ProjectConfig p = projectAt(ChipId::PIC16F628A, 4'000'000);
  p.setNbVariables(3);
  p.setGprName(2, "counter");
  p.setDelays({{"wait", 1000}, {"lcd", 37}});
  struct Case {
    const char* name;
    // The index of the delay that is being renamed, or -1 for a new one. A delay may keep its own
    // name, so "lcd" is free for row 1 but taken for row -1.
    int row;
    DelayFault fault;
  };
  // Names are compared without regard to case, as "COUNTER" shows. A delay also holds the label
  // derived from its name: "wait" keeps "wait_loop" from being used.
  const Case cases[] = {
      {"wait_500ms", -1, DelayFault::None},
      {"_x", -1, DelayFault::None},
      {"", -1, DelayFault::NameEmpty},
      {"5ms", -1, DelayFault::NameFirstCharacter},
      {"wait-1", -1, DelayFault::NameCharacter},
      {"d\xE9lai", -1, DelayFault::NameCharacter},
      {"counter", -1, DelayFault::NameOfVariable},
      {"COUNTER", -1, DelayFault::NameOfVariable},
      {"lcd", -1, DelayFault::NameOfDelay},
      {"lcd", 1, DelayFault::None},  // its own name
      {"wait_loop", -1, DelayFault::NameOfDelay},
      {"PORTB", -1, DelayFault::NameReserved},
      {"movlw", -1, DelayFault::NameReserved},
      {"main_program", -1, DelayFault::NameReserved},
      {"DELAY_C2", -1, DelayFault::NameReserved},
      {"CMCON", -1, DelayFault::NameReserved},
  };
  for (const Case& c : cases) EXPECT_EQ(delayNameFault(p, c.name, c.row), c.fault) << c.name;
  // Not a register of the 16F84A.
  ProjectConfig f84;
  EXPECT_EQ(delayNameFault(f84, "CMCON", -1), DelayFault::None);
}

TEST(DelayNames, AreTakenFromTheVariables) {
  ProjectConfig p = projectAt(ChipId::PIC16F628A, 4'000'000);
  p.setDelays({{"wait", 1000}});
  p.setNbVariables(3);
  p.setGprName(2, "wait");
  EXPECT_EQ(variableNameFault(p, "wait", -1), 4);
  // No variable has this name, so the 4 comes from the loop label of the delay "wait".
  EXPECT_EQ(variableNameFault(p, "wait_loop", -1), 4);
  EXPECT_EQ(variableNameFault(p, "DELAY_C1", -1), 5);
}

// Cycles are us * hz / 4,000,000, rounded before the comparison with 4: 500 us at 32,768 Hz is
// 4.096 and passes, 400 us is 3.28 and does not. A duration of 0 is reported as out of range, not
// as too short.
TEST(DelayDurations, NeedAClockAndTheCallsFourCycles) {
  struct Case {
    ChipId chip;
    int hz;
    std::int64_t us;
    DelayFault fault;
  };
  const Case cases[] = {
      {ChipId::PIC16F628A, 4'000'000, 4, DelayFault::None},
      {ChipId::PIC16F628A, 4'000'000, 3, DelayFault::TooShort},
      {ChipId::PIC16F628A, 32'768, 500, DelayFault::None},      // 4.096 cycles: 4
      {ChipId::PIC16F628A, 32'768, 400, DelayFault::TooShort},  // 3.2768 cycles
      {ChipId::PIC16F628A, 20'000'000, 60'000'000, DelayFault::None},
      {ChipId::PIC16F628A, 20'000'000, 60'000'001, DelayFault::OutOfRange},
      {ChipId::PIC16F628A, 20'000'000, 0, DelayFault::OutOfRange},
      {ChipId::PIC16F628A, 0, 1000, DelayFault::ClockUnknown},
      {ChipId::PIC16F88, 0, 1000, DelayFault::ClockUnknown},
  };
  for (const Case& c : cases) {
    ProjectConfig p;
    p.setChip(c.chip);
    // With 0 in the row the frequency is left unset, which is how a project has no known clock.
    if (c.hz > 0) {
      ASSERT_TRUE(p.setSetting(Setting::Frequency, c.hz));
    }
    EXPECT_EQ(delayDurationFault(p, c.us), c.fault) << c.hz << " Hz, " << c.us << " us";
  }
}

TEST(DelayCounters, TakeTheRowsAfterTheUserVariables) {
  // The 16F628A's rows fill the shared block first, W_TEMP and STATUS_TEMP its first two.
  ProjectConfig p = projectAt(ChipId::PIC16F628A, 20'000'000);
  p.setDelays({{"lcd", 37}});
  EXPECT_EQ(delayCounterCount(p), 1);
  EXPECT_EQ(delayCounterAddresses(p), std::vector<int>({0x72}));
  // The delays share their counters, so the count is the largest need and not the sum: 1 for "lcd"
  // and 3 for "minute" give three addresses.
  p.setDelays({{"lcd", 37}, {"minute", 60'000'000}});
  EXPECT_EQ(delayCounterAddresses(p), std::vector<int>({0x72, 0x73, 0x74}));
  // The 16 rows from 0x70 to 0x7F come first, then those from 0x20. With 15 rows used, one shared
  // row is left and the other two counters go to 0x20 and 0x21.
  p.setNbVariables(15);
  EXPECT_EQ(delayCounterAddresses(p), std::vector<int>({0x7F, 0x20, 0x21}));
  // There are 96 rows in all, so 94 variables and 3 counters are one too many, while 93 just fit.
  p.setNbVariables(94);
  EXPECT_TRUE(delayCounterAddresses(p).empty());
  EXPECT_EQ(delayFault(p, 1), DelayFault::NoRoomForCounters);
  p.setNbVariables(93);
  EXPECT_EQ(delayFault(p, 1), DelayFault::None);
}

TEST(DelayCounters, CountAgainstTheRowsOfTheVariables) {
  ProjectConfig p = projectAt(ChipId::PIC16F628A, 20'000'000);
  p.setNbVariables(93);
  p.setDelays({{"minute", 60'000'000}});  // three counters: rows 94 to 96
  const VariableResult full = createVariable(p, {"", "x", "00"}, UiLanguage::English);
  ASSERT_TRUE(full.error);
  EXPECT_EQ(full.error->number, "9.0");
  p.setDelays({{"lcd", 37}});  // one counter: room for two more variables
  // Each successful call adds its variable to the project, so the order matters: 93 + 1 counter
  // leaves two rows, "x" and "y" take them and "z" finds none. The refused call above must have
  // added nothing, since "x" is used again here.
  EXPECT_FALSE(createVariable(p, {"", "x", "00"}, UiLanguage::English).error);
  EXPECT_FALSE(createVariable(p, {"", "y", "00"}, UiLanguage::English).error);
  EXPECT_TRUE(createVariable(p, {"", "z", "00"}, UiLanguage::English).error);
}

TEST(DelayCompleteness, NamesEachDelayThatCannotBeWritten) {
  ProjectConfig p = projectAt(ChipId::PIC16F628A, 4'000'000);
  p.setDelays({{"ok", 1000}, {"PORTB", 1000}, {"quick", 2}});
  // The messages are searched for rather than compared as a whole list, since this project may
  // lack other things too. Delays are numbered from 1 in them.
  const std::vector<std::string> missing = missingFields(p);
  EXPECT_NE(std::find(missing.begin(), missing.end(), "delay 2 (PORTB): the assembler reserves this name"),
            missing.end());
  EXPECT_NE(std::find(missing.begin(), missing.end(),
                      "delay 3 (quick): under 4 cycles, what the call and the return last"),
            missing.end());
  // The space after the 1 keeps the search from matching a number such as 10.
  for (const std::string& m : missing) EXPECT_EQ(m.find("delay 1 "), std::string::npos) << m;
  const std::vector<std::string> french = missingFields(p, UiLanguage::French);
  EXPECT_NE(std::find(french.begin(), french.end(),
                      "temporisation 2 (PORTB) : ce nom est r\xE9serv\xE9 par l'assembleur"),
            french.end());
}

// The unit is the largest one that leaves at least 1 before the decimal mark, and trailing zeros
// are dropped. French uses a decimal comma, so "32,768 kHz" is 32.768 kHz.
TEST(DelayTexts, WriteNumbersInTheLanguage) {
  EXPECT_EQ(formatNanoseconds(500'000'000, UiLanguage::English), "500 ms");
  EXPECT_EQ(formatNanoseconds(4'800, UiLanguage::French), "4,8 \xB5s");
  EXPECT_EQ(formatNanoseconds(1'000'016'000, UiLanguage::English), "1.000016 s");
  EXPECT_EQ(formatNanoseconds(250, UiLanguage::English), "250 ns");
  EXPECT_EQ(formatHertz(32'768, UiLanguage::French), "32,768 kHz");
  EXPECT_EQ(formatHertz(4'000'000, UiLanguage::English), "4 MHz");
  EXPECT_EQ(formatHertz(31'250, UiLanguage::English), "31.25 kHz");
  // The unrounded count, where delayCycles gives 24 for the same duration and clock.
  EXPECT_EQ(formatExactCycles(4'700, 20'000'000, UiLanguage::French), "23,5");
  EXPECT_EQ(formatExactCycles(1'000'000'000, 31'250, UiLanguage::English), "7812.5");
  EXPECT_EQ(formatExactCycles(37'000, 4'000'000, UiLanguage::English), "37");
}

}  // namespace
}  // namespace tavrune
