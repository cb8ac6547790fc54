/*
 * Finds the register values that come nearest to a wanted rate, period, frequency or voltage, and
 * reads and writes such numbers as text. Small forward formulas such as baudOf or timer2PeriodOf
 * say what given register values produce. The searches try candidates, pass them through these
 * formulas and keep the smallest error, so the result shown is the one obtained and not the one
 * wished for. Their comparisons are strict, which makes the loop order decide ties. No state is
 * kept between calls, and unusable input gives nullopt or 0 in the calculators that can refuse.
 */
#include "rules/peripheralcalculators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tavrune {

namespace {

// Signed: negative when the result is below what was wanted. wanted must not be 0, which the
// callers check first.
double percentOff(double obtained, double wanted) { return (obtained - wanted) / wanted * 100.0; }

// x rounded to the nearest integer and held within lo and hi.
long roundedWithin(double x, long lo, long hi) {
  // Written as a negation so that NaN also ends at lo. Both bounds are tested before lround, whose
  // result would be unspecified for a value beyond long.
  if (!(x > static_cast<double>(lo))) return lo;
  if (x > static_cast<double>(hi)) return hi;
  return std::clamp(std::lround(x), lo, hi);
}

// Must stay in ascending order: nearestGoodRates relies on it to find the neighbours.
constexpr std::array<int, 11> kUsualRates{300,   600,   1200,  2400,  4800,  9600,
                                          14400, 19200, 38400, 57600, 115200};

}  // namespace

// --- USART ---

namespace {

// BRGH has no effect on the synchronous divisor.
int baudDivisor(int usartMode, bool brgh) { return usartMode == usart::Asynchronous ? (brgh ? 16 : 64) : 4; }

}  // namespace

double baudOf(double fosc, int usartMode, bool brgh, int spbrg) {
  return fosc / static_cast<double>(baudDivisor(usartMode, brgh) * (spbrg + 1));
}

std::optional<BaudResult> baudRate(double fosc, int wanted, int usartMode, int brghChoice) {
  if (!(fosc > 0) || wanted <= 0) return std::nullopt;
  // BRGH = 1 is tried first, so that it stays on a tie.
  std::array<bool, 2> brghs{true, false};
  // count limits how many entries of brghs are tried; a forced High uses only the first, which is
  // already true.
  std::size_t count = 2;
  if (usartMode != usart::Asynchronous) {
    brghs = {false, false};
    count = 1;
  } else if (brghChoice == brgh::Low) {
    brghs = {false, false};
    count = 1;
  } else if (brghChoice == brgh::High) {
    count = 1;
  }
  std::optional<BaudResult> best;
  for (std::size_t b = 0; b < count; ++b) {
    const bool high = brghs[b];
    // The exact SPBRG, usually not whole. At 4 MHz, 9600 baud and BRGH = 1 it is 25.04, so 25 and
    // 26 are tried: 25 gives 9615 baud (+0.16 %), 26 gives 9259 (-3.55 %), and 25 wins.
    const double x = fosc / (baudDivisor(usartMode, high) * static_cast<double>(wanted)) - 1.0;
    // Both neighbours of the exact value: the rate is not linear in X.
    const long below = std::clamp(static_cast<long>(std::floor(x)), 0L, 255L);
    for (long spbrg : {below, std::min(below + 1, 255L)}) {
      const double rate = baudOf(fosc, usartMode, high, static_cast<int>(spbrg));
      const double error = percentOff(rate, wanted);
      if (!best || std::abs(error) < std::abs(best->error))
        best = BaudResult{static_cast<int>(spbrg), high && usartMode == usart::Asynchronous, rate, error};
    }
  }
  // The limit is applied to the best candidate only after the search, so a rate far out of reach,
  // clamped to 0 or 255 above, is refused here.
  if (!best || std::abs(best->error) > kBaudRefused) return std::nullopt;
  return best;
}

std::span<const int> usualBaudRates() { return kUsualRates; }

std::vector<int> nearestGoodRates(double fosc, int wanted, int usartMode, int brghChoice) {
  std::optional<int> below;
  std::optional<int> above;
  // As the rates ascend, below is overwritten until the highest one under wanted remains, while
  // above is set once, by the first one over it. wanted itself goes into neither.
  for (int rate : kUsualRates) {
    const std::optional<BaudResult> r = baudRate(fosc, rate, usartMode, brghChoice);
    if (!r || std::abs(r->error) > kBaudFine) continue;
    if (rate < wanted) below = rate;
    if (rate > wanted && !above) above = rate;
  }
  std::vector<int> rates;
  if (below) rates.push_back(*below);
  if (above) rates.push_back(*above);
  return rates;
}

// --- Timer1 ---

bool timer1SuitsCcp(const ProjectConfig& project) {
  const int mode = project.setting(Setting::Timer1Mode);
  return mode == timer1::Internal || ((mode == timer1::External || mode == timer1::Oscillator) &&
                                      project.setting(Setting::Timer1Sync) == 1);
}

// The 0 returned for a stopped or unknown clock is refused by timer1Period, but timer1PeriodOf
// would divide by it.
double timer1Clock(const ProjectConfig& project, double externalHz) {
  switch (project.setting(Setting::Timer1Mode)) {
    case timer1::Internal:
      return project.setting(Setting::Frequency) / 4.0;
    case timer1::Oscillator:
      return 32768.0;
    case timer1::External:
      return externalHz > 0 ? externalHz : 0;
    default:
      return 0;
  }
}

// The timer counts up from start and overflows after 65536 - start counts, so a start of 0 gives
// the longest period.
double timer1PeriodOf(double clock, int prescaler, int start) {
  return static_cast<double>((65536 - start) * (1 << prescaler)) / clock;
}

std::optional<Timer1Result> timer1Period(double clock, double period) {
  if (!(clock > 0) || !(period > 0)) return std::nullopt;
  std::optional<Timer1Result> best;
  for (int prescaler = 0; prescaler < 4; ++prescaler) {
    // At 1 MHz, 10 ms needs 10000 counts at 1:1, hence start 55536; the larger prescalers are
    // exact too but do not replace it. A period too long is held at 65536 counts: 1 s gives 0.524
    // s at 1:8, with an error of about -47.6 %. It is not refused, so the caller must look at
    // error.
    const long counts = roundedWithin(period * clock / (1 << prescaler), 1, 65536);
    const int start = static_cast<int>(65536 - counts);
    const double obtained = timer1PeriodOf(clock, prescaler, start);
    const double error = percentOff(obtained, period);
    if (!best || std::abs(error) < std::abs(best->error))
      best = Timer1Result{prescaler, start, obtained, error};
  }
  return best;
}

// --- Timer2 ---

int timer2Prescale(int prescaler) { return prescaler <= 0 ? 1 : prescaler == 1 ? 4 : 16; }

double timer2PeriodOf(double fosc, int prescaler, int postscaler, int pr2) {
  return static_cast<double>(4 * timer2Prescale(prescaler) * (pr2 + 1) * (postscaler + 1)) / fosc;
}

std::optional<Timer2Result> timer2Period(double fosc, double period) {
  if (!(fosc > 0) || !(period > 0)) return std::nullopt;
  std::optional<Timer2Result> best;
  for (int prescaler = 0; prescaler < 3; ++prescaler)
    for (int postscaler = 0; postscaler < 16; ++postscaler) {
      // The time one step of PR2 + 1 adds to the period. At 4 MHz, 10 ms is out of reach at 1:1;
      // at 1:4 with postscaler 9 (1:10) the step is 40 us, 250 steps fit exactly and PR2 is 249.
      const double step = 4.0 * timer2Prescale(prescaler) * (postscaler + 1) / fosc;
      const int pr2 = static_cast<int>(roundedWithin(period / step, 1, 256) - 1);
      const double obtained = timer2PeriodOf(fosc, prescaler, postscaler, pr2);
      const double error = percentOff(obtained, period);
      if (!best || std::abs(error) < std::abs(best->error))
        best = Timer2Result{prescaler, postscaler, pr2, obtained, error};
    }
  return best;
}

// --- PWM ---

double pwmFrequencyOf(double fosc, int prescaler, int pr2) {
  return fosc / static_cast<double>(4 * timer2Prescale(prescaler) * (pr2 + 1));
}

std::optional<PwmResult> pwm(double fosc, double frequency, double dutyPercent) {
  if (!(fosc > 0) || !(frequency > 0)) return std::nullopt;
  for (int prescaler = 0; prescaler < 3; ++prescaler) {
    // The exact PR2 + 1. For 1220 Hz at 4 MHz it is 819.7 at 1:1, too large, then 204.9 at 1:4, so
    // PR2 is 204 and the frequency 1219.5 Hz.
    const double x = fosc / (4.0 * frequency * timer2Prescale(prescaler));
    // 256.5 is the first value that lround takes to 257. Skipping it also keeps very large values
    // away from lround.
    if (x >= 256.5) continue;  // PR2 would pass 255: a larger prescaler
    const long pr2 = std::lround(x) - 1;
    // Larger prescalers only make x smaller, so there is no point in going on.
    if (pr2 < 0) return std::nullopt;  // faster than Fosc / 4
    // The duty counts in quarters of a PR2 step, hence four times PR2 + 1: 820 steps for PR2 =
    // 204, where 50 % is a duty of 410.
    const int steps = 4 * static_cast<int>(pr2 + 1);
    const double wantedDuty = std::clamp(dutyPercent, 0.0, 100.0);
    // With PR2 = 255 there are 1024 steps, and 100 % would need 1024, one more than ten bits hold.
    // It becomes 1023, and dutyPercent then reports 99.9.
    const int duty = static_cast<int>(std::min(std::lround(wantedDuty / 100.0 * steps), 1023L));
    PwmResult r{prescaler,
                static_cast<int>(pr2),
                duty,
                pwmFrequencyOf(fosc, prescaler, static_cast<int>(pr2)),
                std::min(100.0, 100.0 * duty / steps),
                std::log2(static_cast<double>(steps))};
    return r;
  }
  return std::nullopt;
}

// --- Voltage reference ---

double vrefOf(double vdd, bool lowRange, int vr) {
  return lowRange ? vdd * vr / 24.0 : vdd / 4.0 + vdd * vr / 32.0;
}

VrefResult vref(double wanted, double vdd) {
  // Starts from a real setting, so there is always a result: a voltage out of reach gets the
  // nearest end. For 2.5 V at a VDD of 5 V, VR 8 in the high range and VR 12 in the low one both
  // fit, and the high range, tried first, stays.
  VrefResult best{false, 0, vrefOf(vdd, false, 0)};
  for (bool low : {false, true})
    for (int vr = 0; vr < 16; ++vr) {
      const double v = vrefOf(vdd, low, vr);
      if (std::abs(v - wanted) < std::abs(best.voltage - wanted)) best = {low, vr, v};
    }
  return best;
}

// --- MSSP ---

double i2cRateOf(double fosc, int sspadd) { return fosc / (4.0 * (sspadd + 1)); }

std::optional<I2cResult> i2cRate(double fosc, int wanted) {
  if (!(fosc > 0) || wanted <= 0) return std::nullopt;
  // std::floor(x + 0.5): 11.5 gives 12, the slower of two equally near clocks.
  const double exact = fosc / (4.0 * wanted) - 1.0;
  const double nearest = std::floor(exact + 0.5);
  // Judged on the rounded value: an exact 0.6 becomes 1 and does not count as clamped.
  const bool clamped = nearest < kSspaddMin || nearest > kSspaddMax;
  // Clamped while still a double, since converting an oversized value to int would be undefined.
  // At 4 MHz and 400 kHz the exact 1.5 rounds to 2, which gives 333.3 kHz.
  const int sspadd = static_cast<int>(std::clamp(nearest, double{kSspaddMin}, double{kSspaddMax}));
  const double rate = i2cRateOf(fosc, sspadd);
  return I2cResult{sspadd, rate, percentOff(rate, wanted), clamped};
}

int i2cSmp(int wanted) { return wanted > kI2cStandard && wanted < 1'000'000 ? 0 : 1; }

double spiClockOf(double fosc, int sspMode, int timer2Prescaler, int pr2) {
  // Covers the Timer2 mode as well, so an unknown clock reads as 0 in every mode.
  if (!(fosc > 0)) return 0;
  switch (sspMode) {
    case sspmode::SpiMaster4:
      return fosc / 4;
    case sspmode::SpiMaster16:
      return fosc / 16;
    case sspmode::SpiMaster64:
      return fosc / 64;
    case sspmode::SpiMasterTimer2:
      return fosc / (4.0 * timer2Prescale(timer2Prescaler) * (pr2 + 1)) / 2;
    default:
      return 0;
  }
}

std::optional<SsAnalog> ssMadeAnalog(const ProjectConfig& project) {
  const Chip& chip = project.chip();
  const std::optional<Field> ss = project.peripheralPin(Peripheral::Mssp, "RoleSs");
  if (project.setting(Setting::SspMode) != sspmode::SpiSlaveSs || !ss || !chip.pcfgSelect() ||
      project.setting(Setting::AdcOn) == 0)
    return std::nullopt;
  const int channel = chip.analogChannel(*ss);
  // Uses the nearest code, where projectPcfgCode asks for an exact one, because the pin can turn
  // analog through a code that only approximates the inputs asked for.
  const PcfgCode& code =
      chip.nearestPcfgCode(project.setting(Setting::Ansel), project.setting(Setting::AdcReferences));
  // The channel is tested before the shift, as shifting by a negative count is undefined.
  if (channel < 0 || (chip.pcfgInputs(code) >> channel & 1) == 0) return std::nullopt;
  std::string bits;
  for (int bit = 3; bit >= 0; --bit) bits += (code.code >> bit & 1) ? '1' : '0';
  return SsAnalog{*ss, channel, bits};
}

// --- Texts ---

std::optional<double> parsePeriod(std::string_view text) {
  std::size_t i = 0;
  auto blanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  blanks();
  // Collects digits with the separator turned into a point for strtod. A sign is not accepted, and
  // a second separator ends the number and falls into the unit, which then matches nothing: "1.2.3
  // ms" is refused.
  std::string number;
  bool separator = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if ((c == ',' || c == '.') && !separator) {
      number += '.';
      separator = true;
    } else {
      break;
    }
  }
  // Refuses a text without a number, such as "ms" or a lone comma.
  if (!digits) return std::nullopt;
  blanks();
  std::string_view unit = text.substr(i);
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  double scale = 0;
  if (unit == "s")
    scale = 1;
  else if (unit == "ms")
    scale = 1e-3;
  else if (unit == "us" || unit == "\xB5s")
    scale = 1e-6;
  else
    return std::nullopt;
  const double value = std::strtod(number.c_str(), nullptr) * scale;
  // Refuses zero, and a digit string so long that strtod overflows to infinity.
  if (!(value > 0) || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string formatDecimal(double value, int decimals, UiLanguage language) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string s(buffer);
  // A value that rounds to zero loses its minus: -0.001 with two decimals is "0.00", not "-0.00",
  // and formatError then writes "+0.00 %". This must come before the point is replaced, as the
  // search knows only the point.
  if (s.find_first_not_of("-0.") == std::string::npos) s.erase(0, s.front() == '-' ? 1 : 0);
  if (language == UiLanguage::French) std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::string formatError(double error, UiLanguage language) {
  std::string s = formatDecimal(error, 2, language);
  if (s.front() != '-') s.insert(0, "+");
  return s + " %";
}

std::string formatBaud(double rate, double error, UiLanguage language) {
  return formatDecimal(rate, 0, language) + (language == UiLanguage::French ? " bauds, " : " baud, ") +
         formatError(error, language);
}

namespace {

// Four significant digits at most, trailing zeros dropped.
std::string significant(double value, UiLanguage language) {
  // The power of ten of the first digit sets the decimals: 208.33 has magnitude 2 and gets one,
  // "208.3"; 1.2195 has 0 and gets three, "1.220", trimmed below to "1.22". Zero is kept away from
  // log10.
  const int magnitude = value > 0 ? static_cast<int>(std::floor(std::log10(value))) : 0;
  std::string s = formatDecimal(value, std::max(0, 3 - magnitude), language);
  const char separator = language == UiLanguage::French ? ',' : '.';
  // Zeros are dropped only behind a separator; otherwise "250" would turn into "25".
  if (s.find(separator) != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == separator) s.pop_back();
  }
  return s;
}

std::string withUnit(double value, std::span<const std::pair<double, std::string_view>> units,
                     UiLanguage language) {
  // The largest unit that keeps the number at 1 or more, once rounded.
  for (const auto& [scale, name] : units) {
    const std::string s = significant(value / scale, language);
    // The first unit that fits is taken, so the list must run from largest to smallest. The last
    // one is recognised by its address and accepts whatever is smaller still.
    if (value / scale >= 0.9995 || &name == &units.back().second) return s + " " + std::string(name);
  }
  return {};
}

}  // namespace

std::string formatPeriod(double seconds, UiLanguage language) {
  static constexpr std::pair<double, std::string_view> kUnits[] = {{1.0, "s"}, {1e-3, "ms"}, {1e-6, "\xB5s"}};
  return withUnit(seconds, kUnits, language);
}

std::string formatFrequency(double hertz, UiLanguage language) {
  static constexpr std::pair<double, std::string_view> kUnits[] = {{1e6, "MHz"}, {1e3, "kHz"}, {1.0, "Hz"}};
  return withUnit(hertz, kUnits, language);
}

// --- ADC conversion clock ---------------------------------------------------------------------

int adcDivider(int clock) { return clock >= adcclock::Tosc2 && clock <= adcclock::Tosc64 ? 1 << clock : 0; }

AdcClockResult adcClock(double fosc, int choice) {
  // ADCS2:ADCS0 of 2, 4, 8, 16, 32, 64 Tosc and the RC: ADCS2 doubles the divider.
  static constexpr std::array<int, 8> kAdcs{0, 0b000, 0b100, 0b001, 0b101, 0b010, 0b110, 0b011};
  // Builds the result for one clock, whose value is also the index into kAdcs. The internal RC has
  // divider 0 and takes its fixed TAD, so fosc is divided by only for the Tosc choices and must
  // then be positive.
  const auto result = [&](int clock) {
    const int divider = adcDivider(clock);
    const double tad = divider == 0 ? kRcTad : divider / fosc;
    // A relative margin, so that 2 Tosc at exactly 1.25 MHz counts as 1.6 us.
    return AdcClockResult{clock, kAdcs[static_cast<std::size_t>(clock)], tad, tad >= kMinTad * (1 - 1e-9)};
  };
  // A forced choice is kept even when its TAD is too short; longEnough tells the caller. Without a
  // known fosc a Tosc choice keeps its ADCS bits but reports a TAD of 0.
  if (choice >= adcclock::Tosc2 && choice <= adcclock::InternalRc)
    return fosc > 0 || choice == adcclock::InternalRc
               ? result(choice)
               : AdcClockResult{choice, kAdcs[static_cast<std::size_t>(choice)], 0, false};
  // The dividers grow, so the first that is long enough is the fastest allowed. At 4 MHz, 2 and 4
  // Tosc give 0.5 and 1 us, and 8 Tosc is taken with 2 us. Above 40 MHz even 64 Tosc is too short
  // and the RC follows.
  if (fosc > 0)
    for (int clock = adcclock::Tosc2; clock <= adcclock::Tosc64; ++clock)
      if (const AdcClockResult r = result(clock); r.longEnough) return r;
  return result(adcclock::InternalRc);
}

}  // namespace tavrune
