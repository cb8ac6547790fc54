#include "rules/peripheralcalculators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "support/paramname.h"

namespace tavrune {
namespace {

// --- The data sheet's figures ---

struct BaudCase {
  const char* name;
  double fosc;
  int wanted;
  int mode;
  int brghChoice;
  std::optional<BaudResult> expected;  // rate and error to two decimals
};

class BaudFigureTest : public testing::TestWithParam<BaudCase> {};

TEST_P(BaudFigureTest, MatchesTheDataSheet) {
  const BaudCase& c = GetParam();
  const std::optional<BaudResult> r = baudRate(c.fosc, c.wanted, c.mode, c.brghChoice);
  ASSERT_EQ(r.has_value(), c.expected.has_value());
  if (!r) return;
  EXPECT_EQ(r->spbrg, c.expected->spbrg);
  EXPECT_EQ(r->brgh, c.expected->brgh);
  EXPECT_NEAR(r->rate, c.expected->rate, 0.01);
  EXPECT_NEAR(r->error, c.expected->error, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    DataSheet, BaudFigureTest,
    testing::Values(BaudCase{"At16MHzBrghLow", 16e6, 9600, usart::Asynchronous, brgh::Low,
                             BaudResult{25, false, 9615.38, 0.16}},
                    BaudCase{"At4MHzAutomaticTakesBrghHigh", 4e6, 9600, usart::Asynchronous, brgh::Automatic,
                             BaudResult{25, true, 9615.38, 0.16}},
                    // X = 6 gives -6.99 %: beyond 5 %, refused.
                    BaudCase{"At4MHzBrghLowRefused", 4e6, 9600, usart::Asynchronous, brgh::Low, std::nullopt},
                    BaudCase{"At20MHz115200Automatic", 20e6, 115200, usart::Asynchronous, brgh::Automatic,
                             BaudResult{10, true, 113636.36, -1.36}},
                    BaudCase{"SynchronousIgnoresBrgh", 4e6, 250000, usart::SynchronousMaster, brgh::High,
                             BaudResult{3, false, 250000, 0}},
                    BaudCase{"UnknownFrequency", 0, 9600, usart::Asynchronous, brgh::Automatic,
                             std::nullopt}),
    testing_support::RowName{});

TEST(BaudRateTest, ATieKeepsBrghHigh) {
  // 16 (X+1) = 64 (k+1): X = 103 with BRGH = 1 and k = 25 with BRGH = 0 give the same 2403.8 baud.
  const std::optional<BaudResult> r = baudRate(4e6, 2400, usart::Asynchronous, brgh::Automatic);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->brgh);
  EXPECT_EQ(r->spbrg, 103);
}

TEST(BaudRateTest, TheRefusalNamesTheNearestRatesReachedWell) {
  // At 4 MHz with BRGH = 0, 9600 is refused; 4800 is the nearest good rate, none above.
  EXPECT_EQ(nearestGoodRates(4e6, 9600, usart::Asynchronous, brgh::Low), (std::vector<int>{4800}));
  EXPECT_EQ(nearestGoodRates(4e6, 100000, usart::Asynchronous, brgh::Automatic), (std::vector<int>{19200}));
  EXPECT_EQ(nearestGoodRates(20e6, 10000, usart::Asynchronous, brgh::Automatic),
            (std::vector<int>{9600, 14400}));
  // A rate that is only warned about (115200 at 16 MHz: -3.55 %, 57600: +2.12 %) is no advice.
  EXPECT_EQ(nearestGoodRates(16e6, 180000, usart::Asynchronous, brgh::High), (std::vector<int>{38400}));
  for (double fosc : {4e6, 16e6, 20e6})
    for (int wanted : {300, 7000, 50000, 180000, 400000})
      for (int rate : nearestGoodRates(fosc, wanted, usart::Asynchronous, brgh::Automatic))
        EXPECT_LE(std::abs(baudRate(fosc, rate, usart::Asynchronous, brgh::Automatic)->error), kBaudFine)
            << fosc << " " << wanted << " " << rate;
}

TEST(PwmTest, MatchesTheDataSheetTableAt20MHz) {
  struct Row {
    double frequency;
    int prescaler;
    int pr2;
    double bits;
  };
  const Row rows[] = {{1220, 2, 0xFF, 10}, {4880, 1, 0xFF, 10},  {19530, 0, 0xFF, 10},
                      {78120, 0, 0x3F, 8}, {156300, 0, 0x1F, 7}, {208300, 0, 0x17, 6.58}};
  for (const Row& row : rows) {
    const std::optional<PwmResult> r = pwm(20e6, row.frequency, 50);
    ASSERT_TRUE(r) << row.frequency;
    EXPECT_EQ(r->prescaler, row.prescaler) << row.frequency;
    EXPECT_EQ(r->pr2, row.pr2) << row.frequency;
    EXPECT_NEAR(r->resolution, row.bits, 0.01) << row.frequency;
    EXPECT_NEAR(r->frequency, row.frequency, row.frequency * 0.005) << row.frequency;
    EXPECT_EQ(r->duty, 2 * (r->pr2 + 1)) << row.frequency;  // half of 4 (PR2 + 1)
  }
}

// The duty is the step nearest the percentage asked for: 30 % of the 256
// steps of 78.125 kHz at 20 MHz is 76.8, so 77 (30.08 %), not 76 (29.69 %).
TEST(PwmTest, TheDutyIsTheNearestStep) {
  struct Row {
    double fosc, frequency, percent;
    int duty;
  };
  for (const Row& row : {Row{20e6, 78125, 30, 77}, Row{20e6, 78125, 29.8, 76}, Row{4e6, 1000, 33.3, 333},
                         Row{20e6, 19531.25, 100, 1023}, Row{20e6, 19531.25, 99.95, 1023}}) {
    const std::optional<PwmResult> r = pwm(row.fosc, row.frequency, row.percent);
    ASSERT_TRUE(r) << row.frequency;
    EXPECT_EQ(r->duty, row.duty) << row.fosc << " " << row.frequency << " " << row.percent;
  }
  for (double percent = 0; percent <= 100; percent += 0.37) {
    const std::optional<PwmResult> r = pwm(20e6, 78125, percent);
    ASSERT_TRUE(r);
    const double steps = 4.0 * (r->pr2 + 1);
    EXPECT_LE(std::abs(r->duty - percent / 100 * steps), 0.5 + 1e-9) << percent;
  }
}

TEST(PwmTest, DutyEndsAndFrequenciesOutOfReach) {
  // 1 kHz at 4 MHz: prescale 4, PR2 249; 100 % keeps the pin high with the largest duty.
  const std::optional<PwmResult> full = pwm(4e6, 1000, 100);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->prescaler, 1);
  EXPECT_EQ(full->pr2, 249);
  EXPECT_EQ(full->duty, 1000);
  EXPECT_DOUBLE_EQ(full->dutyPercent, 100);
  EXPECT_EQ(pwm(4e6, 1000, 0)->duty, 0);
  EXPECT_FALSE(pwm(4e6, 200, 50));  // below Fosc / (4 x 16 x 256)
  EXPECT_FALSE(pwm(4e6, 3e6, 50));  // above Fosc / 4
  EXPECT_FALSE(pwm(0, 1000, 50));
}

TEST(Timer1Test, TheCrystalGivesOneAndTwoSeconds) {
  const std::optional<Timer1Result> second = timer1Period(32768, 1.0);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->prescaler, 0);  // 1:2 from 0xC000 is as good: the smaller one
  EXPECT_EQ(second->start, 0x8000);
  EXPECT_DOUBLE_EQ(second->error, 0);
  const std::optional<Timer1Result> two = timer1Period(32768, 2.0);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->prescaler, 0);
  EXPECT_EQ(two->start, 0);
  // Beyond the longest count: the largest prescaler from 0.
  const std::optional<Timer1Result> ten = timer1Period(1e6, 10.0);
  ASSERT_TRUE(ten);
  EXPECT_EQ(ten->prescaler, 3);
  EXPECT_EQ(ten->start, 0);
  EXPECT_NEAR(ten->period, 0.524288, 1e-9);
}

TEST(VrefTest, TheRangeEndsAtFiveVolts) {
  struct Row {
    double wanted;
    bool low;
    int vr;
    double voltage;
  };
  // The ends: low 0 to 3.125 V, high 1.25 to 3.59 V.
  EXPECT_DOUBLE_EQ(vrefOf(5, true, 0), 0);
  EXPECT_DOUBLE_EQ(vrefOf(5, true, 15), 3.125);
  EXPECT_DOUBLE_EQ(vrefOf(5, false, 0), 1.25);
  EXPECT_DOUBLE_EQ(vrefOf(5, false, 15), 3.59375);
  // Where both ranges reach a voltage (3.125 V: low 15, high 12) the high one is taken.
  const Row rows[] = {{0.0, true, 0, 0.0},         {0.2, true, 1, 5.0 / 24},  {3.59, false, 15, 3.59375},
                      {5.0, false, 15, 3.59375},   {3.125, false, 12, 3.125}, {1.25, false, 0, 1.25},
                      {0.9, true, 4, 5.0 * 4 / 24}};
  for (const Row& row : rows) {
    const VrefResult r = vref(row.wanted);
    EXPECT_EQ(r.lowRange, row.low) << row.wanted;
    EXPECT_EQ(r.vr, row.vr) << row.wanted;
    EXPECT_DOUBLE_EQ(r.voltage, row.voltage) << row.wanted;
  }
  EXPECT_DOUBLE_EQ(vref(0.95, 3.3).voltage, 3.3 * 7 / 24);
}

// --- No better combination exists, on a grid of wanted values ---

constexpr double kFrequencies[] = {32768, 1e6, 3.6864e6, 4e6, 8e6, 10e6, 16e6, 20e6};

TEST(BaudRateTest, NoBetterCombinationExists) {
  const int wanted[] = {110, 300, 1200, 2400, 9600, 19200, 31250, 38400, 57600, 115200, 250000, 1000000};
  for (double fosc : kFrequencies)
    for (int rate : wanted)
      for (int mode : {usart::Asynchronous, usart::SynchronousMaster})
        for (int choice : {brgh::Automatic, brgh::Low, brgh::High}) {
          double bestError = 1e300;
          bool highReachesBest = false;
          for (bool high : {false, true}) {
            if (mode == usart::Asynchronous &&
                ((choice == brgh::Low && high) || (choice == brgh::High && !high)))
              continue;
            if (mode != usart::Asynchronous && high) continue;
            for (int x = 0; x < 256; ++x) {
              const double e =
                  std::abs(fosc / ((mode == usart::Asynchronous ? (high ? 16 : 64) : 4) * (x + 1.0)) - rate) /
                  rate * 100;
              if (e < bestError - 1e-12) highReachesBest = false;
              if (e <= bestError + 1e-12) {
                bestError = std::min(bestError, e);
                highReachesBest = highReachesBest || high;
              }
            }
          }
          const std::string where = std::to_string(fosc) + " " + std::to_string(rate) + " mode " +
                                    std::to_string(mode) + " brgh " + std::to_string(choice);
          const std::optional<BaudResult> r = baudRate(fosc, rate, mode, choice);
          if (bestError > kBaudRefused) {
            EXPECT_FALSE(r) << where;
            continue;
          }
          ASSERT_TRUE(r) << where;
          EXPECT_NEAR(std::abs(r->error), bestError, 1e-9) << where;
          EXPECT_DOUBLE_EQ(r->rate, baudOf(fosc, mode, r->brgh, r->spbrg)) << where;
          if (mode == usart::Asynchronous && choice == brgh::Automatic) {
            EXPECT_EQ(r->brgh, highReachesBest) << where;
          }
        }
}

TEST(Timer1Test, NoBetterCombinationExists) {
  const double periods[] = {1e-6, 5e-5, 1e-3, 0.01, 0.0655, 0.1, 0.25, 0.5, 1.0, 2.0};
  for (double clock : {32768.0, 250e3, 1e6, 5e6})
    for (double period : periods) {
      const std::optional<Timer1Result> r = timer1Period(clock, period);
      ASSERT_TRUE(r);
      EXPECT_DOUBLE_EQ(r->period, timer1PeriodOf(clock, r->prescaler, r->start));
      for (int ps = 0; ps < 4; ++ps)
        for (int start = 0; start < 65536; ++start) {
          const double e = std::abs(timer1PeriodOf(clock, ps, start) - period) / period * 100;
          ASSERT_GE(e, std::abs(r->error) - 1e-9)
              << clock << " " << period << " ps " << ps << " start " << start;
          // The smallest prescaler among equals.
          if (ps < r->prescaler) {
            ASSERT_GT(e, std::abs(r->error) + 1e-12) << clock << " " << period;
          }
        }
    }
}

TEST(Timer2Test, NoBetterCombinationExists) {
  const double periods[] = {1e-6, 1e-5, 1e-4, 1e-3, 2.5e-3, 0.01, 0.0163, 0.1};
  for (double fosc : kFrequencies)
    for (double period : periods) {
      const std::optional<Timer2Result> r = timer2Period(fosc, period);
      ASSERT_TRUE(r);
      EXPECT_DOUBLE_EQ(r->period, timer2PeriodOf(fosc, r->prescaler, r->postscaler, r->pr2));
      for (int pre = 0; pre < 3; ++pre)
        for (int post = 0; post < 16; ++post)
          for (int pr2 = 0; pr2 < 256; ++pr2) {
            const double e = std::abs(timer2PeriodOf(fosc, pre, post, pr2) - period) / period * 100;
            ASSERT_GE(e, std::abs(r->error) - 1e-9) << fosc << " " << period;
          }
    }
}

TEST(PwmTest, TheSmallestPrescalerAndTheClosestPeriod) {
  for (double fosc : kFrequencies)
    for (double f = 50; f < fosc / 4; f *= 1.37) {
      const std::optional<PwmResult> r = pwm(fosc, f, 30);
      // The slowest PWM: prescale 16 and PR2 255; the fastest: PR2 0.
      const double slowest = pwmFrequencyOf(fosc, 2, 255);
      if (f < slowest * 256 / 256.5) {
        EXPECT_FALSE(r) << fosc << " " << f;
        continue;
      }
      if (!r) {
        EXPECT_GT(f, fosc / 4 / 0.5 / 4) << fosc << " " << f;  // only PR2 below 0 is refused
        continue;
      }
      const double wantedPeriod = 1 / f;
      for (int pre = 0; pre < r->prescaler; ++pre)
        EXPECT_GE(std::lround(fosc / (4 * f * timer2Prescale(pre))) - 1, 256) << fosc << " " << f;
      const double period = 1 / r->frequency;
      for (int pr2 = 0; pr2 < 256; ++pr2)
        EXPECT_GE(std::abs(1 / pwmFrequencyOf(fosc, r->prescaler, pr2) - wantedPeriod),
                  std::abs(period - wantedPeriod) - 1e-15)
            << fosc << " " << f << " pr2 " << pr2;
      EXPECT_NEAR(r->dutyPercent, 30, 100.0 / (4 * (r->pr2 + 1)));
    }
}

TEST(VrefTest, NoCloserVoltageExists) {
  for (double vdd : {3.0, 3.3, 5.0, 5.5})
    for (double wanted = 0; wanted < vdd; wanted += 0.037) {
      const VrefResult r = vref(wanted, vdd);
      EXPECT_DOUBLE_EQ(r.voltage, vrefOf(vdd, r.lowRange, r.vr));
      for (bool low : {false, true})
        for (int vr = 0; vr < 16; ++vr)
          EXPECT_GE(std::abs(vrefOf(vdd, low, vr) - wanted), std::abs(r.voltage - wanted) - 1e-12);
    }
}

// --- Texts ---

struct PeriodCase {
  const char* name;
  const char* text;
  std::optional<double> seconds;
};

class ParsePeriodTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(ParsePeriodTest, ReadsNumberAndUnit) {
  const std::optional<double> s = parsePeriod(GetParam().text);
  ASSERT_EQ(s.has_value(), GetParam().seconds.has_value());
  if (s) {
    EXPECT_DOUBLE_EQ(*s, *GetParam().seconds);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePeriodTest,
    testing::Values(PeriodCase{"OneSecond", "1 s", 1.0}, PeriodCase{"TenMilliseconds", "10 ms", 0.01},
                    PeriodCase{"MicroSign", "250 \xB5s", 250e-6}, PeriodCase{"MicroAsU", "250 us", 250e-6},
                    PeriodCase{"DecimalComma", " 1,5 ms ", 1.5e-3}, PeriodCase{"DecimalPoint", "0.5s", 0.5},
                    PeriodCase{"NoUnit", "10", std::nullopt},
                    PeriodCase{"UnknownUnit", "10 min", std::nullopt},
                    PeriodCase{"TwoSeparators", "1,5.2 s", std::nullopt},
                    PeriodCase{"Zero", "0 ms", std::nullopt}, PeriodCase{"Empty", "", std::nullopt},
                    PeriodCase{"Negative", "-1 s", std::nullopt}),
    testing_support::RowName{});

TEST(FormatTest, ResultsInEachLanguage) {
  const BaudResult r = *baudRate(4e6, 9600, usart::Asynchronous, brgh::Automatic);
  EXPECT_EQ(formatBaud(r.rate, r.error, UiLanguage::French), "9615 bauds, +0,16 %");
  EXPECT_EQ(formatBaud(r.rate, r.error, UiLanguage::English), "9615 baud, +0.16 %");
  EXPECT_EQ(formatError(-6.99, UiLanguage::French), "-6,99 %");
  EXPECT_EQ(formatError(-0.001, UiLanguage::English), "+0.00 %");
  EXPECT_EQ(formatPeriod(1.0, UiLanguage::French), "1 s");
  EXPECT_EQ(formatPeriod(0.01, UiLanguage::English), "10 ms");
  EXPECT_EQ(formatPeriod(1.048576, UiLanguage::French), "1,049 s");
  EXPECT_EQ(formatPeriod(250e-6, UiLanguage::English), "250 \xB5s");
  EXPECT_EQ(formatPeriod(0.99999, UiLanguage::English), "1 s");
  EXPECT_EQ(formatFrequency(1220.7, UiLanguage::French), "1,221 kHz");
  EXPECT_EQ(formatFrequency(208333.3, UiLanguage::English), "208.3 kHz");
  EXPECT_EQ(formatFrequency(50, UiLanguage::English), "50 Hz");
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// --- ADC conversion clock ---

// The data sheet's TAD table: each divider serves up to a maximum device
// frequency (TAD at least 1.6 us): 2 Tosc 1.25 MHz, 4 Tosc 2.5 MHz, 8 Tosc
// 5 MHz, 16 Tosc 10 MHz, 32 Tosc 20 MHz; the automatic choice takes the
// fastest that serves. ADCS2:ADCS0 as ADCON1<6> and ADCON0<7:6> lay them.
struct AdcClockCase {
  const char* name;
  double fosc;
  int expectedClock;
  int adcs;
  double tadMicroseconds;
};

class AdcClockTableTest : public testing::TestWithParam<AdcClockCase> {};

TEST_P(AdcClockTableTest, AutomaticTakesTheFastestTheTableAllows) {
  const AdcClockCase& c = GetParam();
  const AdcClockResult r = adcClock(c.fosc, adcclock::Automatic);
  EXPECT_EQ(r.clock, c.expectedClock);
  EXPECT_EQ(r.adcs, c.adcs);
  EXPECT_NEAR(r.tad * 1e6, c.tadMicroseconds, 1e-9);
  EXPECT_TRUE(r.longEnough);
  // Forcing what automatic chose gives the same; forcing the next faster is too short.
  EXPECT_EQ(adcClock(c.fosc, r.clock), r);
  if (r.clock > adcclock::Tosc2 && r.clock <= adcclock::Tosc64) {
    EXPECT_FALSE(adcClock(c.fosc, r.clock - 1).longEnough);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DataSheet, AdcClockTableTest,
    testing::Values(AdcClockCase{"At31kHz", 31'250, adcclock::Tosc2, 0b000, 64},
                    AdcClockCase{"At1MHz", 1'000'000, adcclock::Tosc2, 0b000, 2},
                    AdcClockCase{"At1_25MHzEdge", 1'250'000, adcclock::Tosc2, 0b000, 1.6},
                    AdcClockCase{"AboveEdgeTakes4", 1'260'000, adcclock::Tosc4, 0b100, 4 / 1.26},
                    AdcClockCase{"At2MHz", 2'000'000, adcclock::Tosc4, 0b100, 2},
                    AdcClockCase{"At2_5MHzEdge", 2'500'000, adcclock::Tosc4, 0b100, 1.6},
                    AdcClockCase{"At4MHz", 4'000'000, adcclock::Tosc8, 0b001, 2},
                    AdcClockCase{"At8MHz", 8'000'000, adcclock::Tosc16, 0b101, 2},
                    AdcClockCase{"At10MHzEdge", 10'000'000, adcclock::Tosc16, 0b101, 1.6},
                    AdcClockCase{"At16MHz", 16'000'000, adcclock::Tosc32, 0b010, 2},
                    AdcClockCase{"At20MHz", 20'000'000, adcclock::Tosc32, 0b010, 1.6},
                    AdcClockCase{"UnknownTakesTheRc", 0, adcclock::InternalRc, 0b011, 4}),
    testing_support::RowName{});

TEST(AdcClockTest, AForcedClockKeepsItsCodeAndSaysWhenTadIsTooShort) {
  const AdcClockResult fast = adcClock(20'000'000, adcclock::Tosc2);
  EXPECT_EQ(fast.adcs, 0b000);
  EXPECT_NEAR(fast.tad, 100e-9, 1e-15);
  EXPECT_FALSE(fast.longEnough);
  const AdcClockResult slow = adcClock(20'000'000, adcclock::Tosc64);
  EXPECT_EQ(slow.adcs, 0b110);
  EXPECT_NEAR(slow.tad, 3.2e-6, 1e-15);
  EXPECT_TRUE(slow.longEnough);
  const AdcClockResult rc = adcClock(20'000'000, adcclock::InternalRc);
  EXPECT_EQ(rc.adcs, 0b011);
  EXPECT_TRUE(rc.longEnough);
  EXPECT_EQ(adcDivider(adcclock::Tosc16), 16);
  EXPECT_EQ(adcDivider(adcclock::InternalRc), 0);
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// What Timer1 counts in each mode; the external clock only as the window gives it.
TEST(Timer1ClockTest, EachModeItsClock) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F628A);
  p.assign(Field::OSC, 1);  // HS
  ASSERT_TRUE(p.setSetting(Setting::Frequency, 20'000'000));
  EXPECT_EQ(timer1Clock(p), 0);
  ASSERT_TRUE(p.setSetting(Setting::Timer1Mode, timer1::Internal));
  EXPECT_EQ(timer1Clock(p, 1000), 5e6);
  ASSERT_TRUE(p.setSetting(Setting::Timer1Mode, timer1::Oscillator));
  EXPECT_EQ(timer1Clock(p), 32768);
  ASSERT_TRUE(p.setSetting(Setting::Timer1Mode, timer1::External));
  EXPECT_EQ(timer1Clock(p), 0);
  EXPECT_EQ(timer1Clock(p, 1e6), 1e6);
  EXPECT_EQ(timer1Clock(p, -3), 0);
}

}  // namespace
}  // namespace tavrune
