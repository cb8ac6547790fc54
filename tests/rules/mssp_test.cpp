// The MSSP's calculators against the data sheet's formulas, and what makes
// an MSSP project incomplete, in both languages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/chipswitch.h"
#include "rules/completeness.h"
#include "rules/peripheralcalculators.h"
#include "support/paramname.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

using testing::IsEmpty;

// One request and the result it must give. The expected I2cResult is filled by position: SSPADD,
// rate in Hz, error in percent, then whether the register's limits changed the answer.
struct I2cCase {
  const char* name;
  double fosc;
  int wanted;
  I2cResult expected;  // rate to 0.1 Hz, error to 0.01 %
};

class I2cRateTest : public testing::TestWithParam<I2cCase> {};

// The register value is Fosc / (4 * wanted) - 1, rounded, and the error is the signed difference
// between the rate reached and the rate wanted. At 20 MHz and 400 kHz this is 12.5 - 1 = 11.5,
// rounded to 12. The rate is then 20,000,000 / (4 * 13) = 384,615.4 Hz, 3.85 % below the request.
TEST_P(I2cRateTest, GivesSspaddTheRateAndTheError) {
  const I2cCase& c = GetParam();
  const std::optional<I2cResult> r = i2cRate(c.fosc, c.wanted);
  // Stops the test here when there is no result, since the lines below dereference it.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sspadd, c.expected.sspadd);
  EXPECT_NEAR(r->rate, c.expected.rate, 0.1);
  EXPECT_NEAR(r->error, c.expected.error, 0.01);
  EXPECT_EQ(r->clamped, c.expected.clamped);
  // The rate is what the register gives, whatever was wanted.
  EXPECT_DOUBLE_EQ(r->rate, i2cRateOf(c.fosc, r->sspadd));
}

INSTANTIATE_TEST_SUITE_P(
    DataSheet, I2cRateTest,
    testing::Values(I2cCase{"At4MHz100kHz", 4e6, 100'000, {9, 100'000, 0, false}},
                    I2cCase{"At20MHz100kHz", 20e6, 100'000, {49, 100'000, 0, false}},
                    // 11.5: the half goes up, to the slower clock.
                    I2cCase{"At20MHz400kHzTheHalfGoesUp", 20e6, 400'000, {12, 384'615.4, -3.85, false}},
                    // 9.53 is nearer 10 than 9: rounded, not cut.
                    I2cCase{"At4MHz95kHzRoundsToNearest", 4e6, 95'000, {10, 90'909.1, -4.31, false}},
                    I2cCase{"At4MHz7813HzTheTopOfTheRange", 4e6, 7'813, {127, 7'812.5, -0.01, false}},
                    // Beyond the register: held at its ends, the rate reached said.
                    I2cCase{"At4MHz1MHzHeldAt1", 4e6, 1'000'000, {1, 500'000, -50, true}},
                    I2cCase{"At20MHz10kHzHeldAt127", 20e6, 10'000, {127, 39'062.5, 290.63, true}}),
    testing_support::RowName{});

// Against every SSPADD the register holds: the one chosen makes the divider
// 4 (SSPADD + 1) nearest Fosc / F, a tie going to the slower clock, for
// every rate wanted from 5 kHz to 1 MHz at the usual clocks.
TEST(I2cRateTest, IsTheNearestOfEverySspadd) {
  for (double fosc : {1e6, 4e6, 8e6, 10e6, 20e6})
    for (int wanted = 5'000; wanted <= 1'000'000; wanted += 997) {
      const double divider = fosc / (4.0 * wanted);
      // Starting from the lowest value also covers requests beyond the register. When the divider
      // is too small no later n comes nearer and the minimum stays; when it is too large each n
      // comes nearer and the maximum wins.
      int best = kSspaddMin;
      for (int n = kSspaddMin; n <= kSspaddMax; ++n) {
        const double gap = std::abs(n + 1 - divider);
        const double bestGap = std::abs(best + 1 - divider);
        // The tolerance of 1e-9 makes two gaps equal when they differ only by floating-point
        // error. As n rises, an equal gap moves the choice to the larger value, which is the
        // slower clock.
        if (gap < bestGap - 1e-9 || (std::abs(gap - bestGap) <= 1e-9 && n > best)) best = n;
      }
      const std::optional<I2cResult> r = i2cRate(fosc, wanted);
      ASSERT_TRUE(r);
      EXPECT_EQ(r->sspadd, best) << fosc << " Hz, " << wanted << " Hz wanted";
    }
}

// Each of these would divide by zero or give a meaningless negative divider, so the answer is an
// empty optional and not a clamped result.
TEST(I2cRateTest, NeedsAFrequencyAndARate) {
  EXPECT_FALSE(i2cRate(0, 100'000));
  EXPECT_FALSE(i2cRate(4e6, 0));
  EXPECT_FALSE(i2cRate(4e6, -100));
}

TEST(I2cRateTest, SlewRateControlOnlyForTheFastMode) {
  // The pairs sit on both sides of the two edges. SMP is 0, slew rate control on, from just above
  // 100 kHz to just below 1 MHz, and 1 at 100 kHz and under as well as at 1 MHz itself.
  const std::pair<int, int> cases[] = {{10'000, 1},  {100'000, 1}, {100'001, 0},
                                       {400'000, 0}, {999'999, 0}, {1'000'000, 1}};
  for (const auto& [rate, smp] : cases) EXPECT_EQ(i2cSmp(rate), smp) << rate;
}

struct SpiCase {
  const char* name;
  int mode;
  // The code of the Timer2 prescaler, not its ratio: 1 divides by 4 and 2 divides by 16. It counts
  // only in the Timer2 mode, as does pr2.
  int prescaler;
  int pr2;
  double clock;
};

class SpiClockTest : public testing::TestWithParam<SpiCase> {};

// The fixed modes divide the 20 MHz by 4, 16 or 64 alone. The Fosc/16 row carries a prescaler and
// a PR2 to show that neither changes its 1.25 MHz. In the Timer2 mode the period is PR2 + 1
// counts, so 255 with a prescaler of 16 gives 5,000,000 / 16 / 256 / 2 = 610.3515625 Hz. Modes in
// which the chip makes no SPI clock give 0.
TEST_P(SpiClockTest, FollowsTheModesDivider) {
  const SpiCase& c = GetParam();
  EXPECT_DOUBLE_EQ(spiClockOf(20e6, c.mode, c.prescaler, c.pr2), c.clock);
}

INSTANTIATE_TEST_SUITE_P(
    At20MHz, SpiClockTest,
    testing::Values(SpiCase{"Fosc4", sspmode::SpiMaster4, 0, 0, 5e6},
                    SpiCase{"Fosc16", sspmode::SpiMaster16, 2, 9, 1.25e6},
                    SpiCase{"Fosc64", sspmode::SpiMaster64, 0, 0, 312'500},
                    // 20 MHz / 4 / 4 / 10 = 125 kHz of matches, halved.
                    SpiCase{"Timer2Prescale4Pr2Of9", sspmode::SpiMasterTimer2, 1, 9, 62'500},
                    SpiCase{"Timer2Prescale16Pr2Of255", sspmode::SpiMasterTimer2, 2, 255, 610.3515625},
                    SpiCase{"SlaveMakesNoClock", sspmode::SpiSlave, 0, 0, 0},
                    SpiCase{"I2cIsNotSpi", sspmode::I2cMaster, 0, 0, 0}),
    testing_support::RowName{});

// An unknown frequency gives 0 here, where i2cRate gives an empty optional.
TEST(SpiClockTest, UnknownWithoutTheFrequency) { EXPECT_EQ(spiClockOf(0, sspmode::SpiMaster4, 0, 0), 0); }

// --- Completeness ---

struct MsspMissingCase {
  const char* name;
  ChipId chip;
  // Applied in this order on top of a complete project. A row that leaves out SspBitRate uses the
  // project's default rate, which is within reach at 4 MHz.
  std::vector<std::pair<Setting, int>> settings;
  std::vector<std::string> english;
  // These strings are Latin-1. A hexadecimal escape takes in every hex digit that follows it, so a
  // literal is split where the next letter is one: "d\xE9" "bit" would otherwise be read as a
  // single, longer escape.
  std::vector<std::string> french;
};

class MsspMissingTest : public testing::TestWithParam<MsspMissingCase> {};

TEST_P(MsspMissingTest, NamesWhatTheMsspCannotDo) {
  const MsspMissingCase& c = GetParam();
  ProjectConfig p = testing_support::completeProject(chipOf(c.chip), {});
  // Makes sure the starting project misses nothing, so that whatever is reported below comes from
  // the row's own settings.
  ASSERT_THAT(missingFields(p), IsEmpty());
  for (const auto& [s, v] : c.settings) ASSERT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  // The whole list is compared, so an extra message or another order fails as well. The row with
  // 1,000,000 Hz at 4 MHz shows how a rate gets out of reach: 4,000,000 / (4 * 1,000,000) - 1 is
  // 0, below the lowest SSPADD of 1. A rate of 0 is reported with the same message.
  EXPECT_EQ(missingFields(p), c.english);
  EXPECT_EQ(missingFields(p, UiLanguage::French), c.french);
}

INSTANTIATE_TEST_SUITE_P(
    Mssp, MsspMissingTest,
    testing::Values(
        MsspMissingCase{"I2cAt100kHz",
                        ChipId::PIC16F877A,
                        {{Setting::Frequency, 4'000'000}, {Setting::SspMode, sspmode::I2cMaster}},
                        {},
                        {}},
        MsspMissingCase{"I2cWithoutFrequency",
                        ChipId::PIC16F876A,
                        {{Setting::SspMode, sspmode::I2cMaster}},
                        {"Frequency (for the MSSP's I2C clock)"},
                        {"fr\xE9quence (pour l'horloge I2C du MSSP)"}},
        MsspMissingCase{"I2cOutOfSspaddsReach",
                        ChipId::PIC16F877A,
                        {{Setting::Frequency, 4'000'000},
                         {Setting::SspMode, sspmode::I2cMaster},
                         {Setting::SspBitRate, 1'000'000}},
                        {"I2C rate 1000000 Hz: out of SSPADD's reach (1 to 127) at 4000000 Hz"},
                        {"d\xE9"
                         "bit I2C 1000000 Hz : hors de port\xE9"
                         "e de SSPADD (1 \xE0 127) \xE0 4000000 Hz"}},
        MsspMissingCase{"I2cWithoutARate",
                        ChipId::PIC16F877A,
                        {{Setting::Frequency, 4'000'000},
                         {Setting::SspMode, sspmode::I2cMaster},
                         {Setting::SspBitRate, 0}},
                        {"I2C rate 0 Hz: out of SSPADD's reach (1 to 127) at 4000000 Hz"},
                        {"d\xE9"
                         "bit I2C 0 Hz : hors de port\xE9"
                         "e de SSPADD (1 \xE0 127) \xE0 4000000 Hz"}},
        // An SPI master's clock is the chip's divided: no frequency needed to set it up.
        MsspMissingCase{"SpiMasterWithoutFrequency",
                        ChipId::PIC16F877A,
                        {{Setting::SspMode, sspmode::SpiMaster16}},
                        {},
                        {}},
        MsspMissingCase{"SpiOnTimer2Off",
                        ChipId::PIC16F877A,
                        {{Setting::SspMode, sspmode::SpiMasterTimer2}},
                        {"MSSP: the TMR2/2 SPI clock needs Timer2, which is off"},
                        {"MSSP : l'horloge SPI TMR2/2 demande le Timer2, qui est arr\xEAt\xE9"}},
        MsspMissingCase{"SpiOnTimer2On",
                        ChipId::PIC16F876A,
                        {{Setting::SspMode, sspmode::SpiMasterTimer2}, {Setting::Timer2On, 1}},
                        {},
                        {}},
        // The comparators' C2OUT holds RA5, which SS then wants.
        MsspMissingCase{"SsOnAPinTheComparatorsHold",
                        ChipId::PIC16F877A,
                        {{Setting::ComparatorMode, 3}, {Setting::SspMode, sspmode::SpiSlaveSs}},
                        {"MSSP: RA5/AN4/SS/C2OUT is taken by Comparators"},
                        {"MSSP : la broche RA5/AN4/SS/C2OUT est d\xE9j\xE0 prise (comparateurs)"}},
        // AN0 to AN3 have no code of their own: the ADC says so, and 0010, the
        // nearest, would take AN4 with them, and SS's pin.
        MsspMissingCase{
            "SsMadeAnalogByPcfg",
            ChipId::PIC16F877A,
            {{Setting::Frequency, 4'000'000},
             {Setting::SspMode, sspmode::SpiSlaveSs},
             {Setting::AdcOn, 1},
             {Setting::Ansel, 0x0F}},
            {"ADC: no PCFG code makes exactly AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 (RA3) analog with VREF = VDD/VSS",
             "MSSP: SS (RA5) must be digital, but PCFG 0010, which the ADC needs, makes AN4 analog"},
            {"convertisseur : aucun code PCFG ne rend analogiques exactement AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 "
             "(RA3) avec VREF = VDD/VSS",
             "MSSP : SS (RA5) doit \xEAtre num\xE9rique, mais le code PCFG 0010 que demande le "
             "convertisseur A/N rend AN4 analogique"}},
        // AN0, AN1 and AN3 have 0100, which leaves AN4 digital.
        MsspMissingCase{"SsBesideAPcfgThatLeavesItDigital",
                        ChipId::PIC16F877A,
                        {{Setting::Frequency, 4'000'000},
                         {Setting::SspMode, sspmode::SpiSlaveSs},
                         {Setting::AdcOn, 1},
                         {Setting::Ansel, 0x0B}},
                        {},
                        {}}),
    testing_support::RowName{});

// Switching to a chip without an MSSP names it among what is lost.
TEST(MsspChipSwitchTest, TheQuestionNamesTheMssp) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F876A);
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::SpiMaster4));
  const std::optional<std::string> english = chipSwitchQuestion(p, ChipId::PIC16F628A, UiLanguage::English);
  ASSERT_TRUE(english);
  // The line breaks and the dash are part of the search, so the MSSP must have a line of its own
  // in the question.
  EXPECT_NE(english->find("\n- the MSSP (SPI, I2C) (the PIC 16F628A has none)\n"), std::string::npos)
      << *english;
  const std::optional<std::string> french = chipSwitchQuestion(p, ChipId::PIC16F628A, UiLanguage::French);
  ASSERT_TRUE(french);
  EXPECT_NE(french->find("\n- le MSSP (SPI, I2C) (absent du PIC 16F628A)\n"), std::string::npos) << *french;
  // The other chip of the family keeps it: nothing to ask.
  EXPECT_FALSE(chipSwitchQuestion(p, ChipId::PIC16F877A, UiLanguage::English));
}

}  // namespace
}  // namespace tavrune
