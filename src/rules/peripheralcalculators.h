#pragma once
// The calculators of the peripheral step: from what the user wants (a baud
// rate, a period, a PWM frequency, a voltage) and the oscillator frequency
// to the register values that come closest, with what they give and the
// error. Pure functions of numbers; the model stores their results as
// settings (chips/setting.h). Texts are Windows-1252 bytes.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

// --- USART ---
struct BaudResult {
  int spbrg;
  bool brgh;     // BRGH = 1; false in synchronous mode, where it plays no part
  double rate;   // obtained, bit/s
  double error;  // percent, (obtained - wanted) / wanted
  bool operator==(const BaudResult&) const = default;
};
// The rate of one SPBRG and BRGH: Fosc / (64 (X+1)), / (16 (X+1)) with BRGH,
// / (4 (X+1)) in synchronous mode.
double baudOf(double fosc, int usartMode, bool brgh, int spbrg);
// The SPBRG and BRGH that come closest to wanted (brghChoice: brgh::Automatic
// takes the smaller error, BRGH = 1 on a tie); nullopt when fosc or wanted
// is 0 or the closest is more than kBaudRefused percent off.
std::optional<BaudResult> baudRate(double fosc, int wanted, int usartMode, int brghChoice);
inline constexpr double kBaudFine = 2.0;     // up to this error (percent): fine
inline constexpr double kBaudRefused = 5.0;  // above: refused; between: a warning
// The usual rates, 300 to 115200.
std::span<const int> usualBaudRates();
// The usual rates this fosc reaches within kBaudFine percent that lie
// nearest to wanted: the highest below it and the lowest above, those that exist.
std::vector<int> nearestGoodRates(double fosc, int wanted, int usartMode, int brghChoice);

// --- Timer1 ---
struct Timer1Result {
  int prescaler;  // 0 1:1 .. 3 1:8
  int start;      // TMR1H:TMR1L
  double period;  // seconds to overflow, obtained
  double error;   // percent
};
// clock is what Timer1 counts: Fosc/4, 32768 Hz, or an external clock.
// The prescaler and start value whose overflow comes closest to period,
// the smallest prescaler among equals; nullopt when clock or period is not positive.
std::optional<Timer1Result> timer1Period(double clock, double period);
double timer1PeriodOf(double clock, int prescaler, int start);
// Capture and compare read Timer1 in step with the chip: on Fosc/4, or on
// an external clock or its own oscillator synchronised (T1SYNC = 0).
bool timer1SuitsCcp(const ProjectConfig& project);
// What Timer1 counts in Hz: Fosc/4, its 32.768 kHz crystal, or the external
// clock given (which the project does not keep); 0 when off or unknown.
double timer1Clock(const ProjectConfig& project, double externalHz = 0);

// --- Timer2 ---
struct Timer2Result {
  int prescaler;   // 0 1:1, 1 1:4, 2 1:16
  int postscaler;  // 0 1:1 .. 15 1:16
  int pr2;
  double period;  // seconds between two TMR2IF, obtained
  double error;   // percent
};
int timer2Prescale(int prescaler);  // 1, 4, 16
// 4 / Fosc x prescale x (PR2 + 1) x postscale.
double timer2PeriodOf(double fosc, int prescaler, int postscaler, int pr2);
// The closest combination; among equals the smallest prescaler, then postscaler.
std::optional<Timer2Result> timer2Period(double fosc, double period);

// --- PWM of CCP1 ---
struct PwmResult {
  int prescaler;  // Timer2's, 0 1:1, 1 1:4, 2 1:16
  int pr2;
  int duty;          // 10 bits: CCPR1L:CCP1CON<5:4>
  double frequency;  // Hz, obtained
  double dutyPercent;
  double resolution;  // bits, log2(Fosc / (F x prescale))
};
// The smallest prescaler that reaches frequency, PR2 = round(Fosc / (4 F
// prescale)) - 1, the duty rounded; nullopt when no prescaler reaches it.
std::optional<PwmResult> pwm(double fosc, double frequency, double dutyPercent);
double pwmFrequencyOf(double fosc, int prescaler, int pr2);

// --- Voltage reference ---
struct VrefResult {
  bool lowRange;  // VRR = 1
  int vr;
  double voltage;
};
// VRR = 1: VDD x VR / 24; VRR = 0: VDD / 4 + VDD x VR / 32.
double vrefOf(double vdd, bool lowRange, int vr);
inline constexpr double kDefaultVdd = 5.0;
// The closest of the 32 voltages; the high range on a tie.
VrefResult vref(double wanted, double vdd = kDefaultVdd);

// --- ADC conversion clock ---
struct AdcClockResult {
  int clock;        // adcclock::Tosc2 .. adcclock::InternalRc, the one used
  int adcs;         // ADCS2:ADCS0: ADCS2 is ADCON1<6>, ADCS1:ADCS0 ADCON0<7:6>
  double tad;       // seconds; the internal RC's typical value for it
  bool longEnough;  // TAD at least kMinTad
  bool operator==(const AdcClockResult&) const = default;
};
inline constexpr double kMinTad = 1.6e-6;  // the data sheet's shortest TAD
inline constexpr double kRcTad = 4e-6;     // the internal RC's typical TAD (2 to 6 us)
// 2, 4, 8, 16, 32 or 64 for adcclock::Tosc2 .. Tosc64; 0 for the internal RC.
int adcDivider(int clock);
// The clock choice (adcclock::) at fosc: Automatic takes the fastest of 2
// to 64 Tosc whose TAD is at least kMinTad, the internal RC when none is or
// fosc is unknown (0); a forced one is taken as it is.
AdcClockResult adcClock(double fosc, int choice);

// --- MSSP ---
// I2C master: SCL = Fosc / (4 (SSPADD + 1)). The baud rate generator
// reloads from SSPADD's low 7 bits, and an SSPADD of 0 would divide by 4
// only, faster than the bus takes at any clock the chip runs at: 1 to 127.
inline constexpr int kSspaddMin = 1;
inline constexpr int kSspaddMax = 127;
struct I2cResult {
  int sspadd;
  double rate;   // SCL obtained, Hz
  double error;  // percent, (obtained - wanted) / wanted
  bool clamped;  // the exact SSPADD lies outside 1 to 127: the rate is the nearest reached
  bool operator==(const I2cResult&) const = default;
};
double i2cRateOf(double fosc, int sspadd);
// SSPADD = round(Fosc / (4 F)) - 1, a half rounded up (the slower clock),
// held within kSspaddMin and kSspaddMax; nullopt when fosc or wanted is not positive.
std::optional<I2cResult> i2cRate(double fosc, int wanted);
// SSPSTAT's SMP in I2C: 0 (slew rate control on) for the 400 kHz mode,
// above 100 kHz and below 1 MHz; 1 (off) at 100 kHz and below, and at 1 MHz.
int i2cSmp(int wanted);
// The presets of the rate wanted, Hz.
inline constexpr int kI2cStandard = 100'000;
inline constexpr int kI2cFast = 400'000;
// SPI master: the bit rate of the SSPM mode (sspmode::SpiMaster4 to
// SpiMasterTimer2), Fosc / 4, / 16, / 64 or Timer2's match rate / 2
// (Fosc / (4 prescale (PR2 + 1)) / 2, the postscaler playing no part);
// 0 in another mode or while fosc is unknown.
double spiClockOf(double fosc, int sspMode, int timer2Prescaler, int pr2);

// SS must read as a digital pin, and ADCON1's PCFG, having no code for
// every set of inputs, may make it analog with those the ADC asks for: the
// pin, its channel and the code ("0010") when it does in the slave mode with SS.
struct SsAnalog {
  Field pin;
  int channel;
  std::string pcfg;
};
std::optional<SsAnalog> ssMadeAnalog(const ProjectConfig& project);

// --- Texts ---
// A period as typed: a number with a decimal comma or point, blanks, and a
// unit: "s", "ms", "us" or "µs" (Windows-1252 0xB5); seconds; nullopt when it
// is not one, or not positive.
std::optional<double> parsePeriod(std::string_view text);
// "9615 bauds, +0,16 %" / "9615 baud, +0.16 %".
std::string formatBaud(double rate, double error, UiLanguage language);
// "+0,16 %" / "-6.99 %": the sign always, two decimals.
std::string formatError(double error, UiLanguage language);
// A number with so many decimals and the language's decimal separator.
std::string formatDecimal(double value, int decimals, UiLanguage language);
// "1 s", "10 ms", "1,049 s", "250 µs": four significant digits at most, in
// the unit that keeps the number from 1 to below 1000.
std::string formatPeriod(double seconds, UiLanguage language);
// "1,22 kHz", "208,3 kHz", "50 Hz": four significant digits at most.
std::string formatFrequency(double hertz, UiLanguage language);

}  // namespace tavrune
