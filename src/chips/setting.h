#pragma once
// The peripheral settings of a chip that has peripherals: one integer each,
// in the order of section 12 of the project file; a chip has those its row
// lists (Chip::settings). The model keeps them
// (ProjectConfig::setting), the chip table says which pins they take, the
// calculators of rules/peripheralcalculators.h fill them.

#include <array>
#include <string_view>

namespace tavrune {

enum class Setting : int {
  Frequency,  // Hz, 0 while unknown
  UsartMode,  // usart::
  UsartNineBits,
  UsartTransmit,
  UsartReceive,
  BaudWanted,       // bit/s
  Brgh,             // brgh::
  Timer1Mode,       // timer1::
  Timer1Prescaler,  // 0 1:1 .. 3 1:8
  Timer1Sync,       // an external clock synchronised (1) or not
  Timer1Start,      // TMR1H:TMR1L
  Timer2On,
  Timer2Prescaler,   // 0 1:1, 1 1:4, 2 1:16
  Timer2Postscaler,  // 0 1:1 .. 15 1:16
  Pr2,
  Ccp1Mode,        // ccp1::
  Ccp1Value,       // the compare value, or the 10-bit PWM duty
  ComparatorMode,  // CM2:CM0, 7 off
  Cis,
  C1Inv,
  C2Inv,
  VrefOn,
  VrefOutput,    // on RA2
  VrefLowRange,  // VRR: 1 low, 0 high
  Vr,
  Pie1Eeie,
  Cmie,
  Rcie,
  Txie,
  Ccp1ie,
  Tmr2ie,
  Tmr1ie,
  // The 16F87 and 16F88: the internal oscillator's speed.
  Ircf,  // OSCCON's IRCF2:IRCF0, -1 while the internal oscillator is not used
  // The 16F88's ADC.
  AdcOn,
  Ansel,              // bit n: ANn an analog input
  AdcChannel,         // CHS2:CHS0, the channel converted first
  AdcClock,           // adcclock::
  AdcRightJustified,  // ADFM
  AdcReferences,      // VCFG1:VCFG0; VCFG1 takes RA3 as VREF+, VCFG0 RA2 as VREF-
  Adie,
  // The 16F876A and 16F877A: the second CCP module, the MSSP, the parallel
  // slave port and the enables of PIE1 and PIE2 these bring.
  Ccp2Mode,   // ccp1:: codes
  Ccp2Value,  // as Ccp1Value
  Ccp2ie,
  SspMode,     // sspmode::
  SspBitRate,  // I2C master: the SCL rate wanted, Hz
  SspCke,      // SSPSTAT's CKE
  SspCkp,      // SSPCON's CKP
  SspSmp,      // SSPSTAT's SMP
  Sspie,
  Bclie,
  PspOn,  // TRISE's PSPMODE
  Pspie,
};

inline constexpr int kSettingCount = 52;

namespace usart {
enum : int { Off, Asynchronous, SynchronousMaster, SynchronousSlave };
}
namespace brgh {
enum : int { Automatic, Low, High };
}
namespace timer1 {
enum : int { Off, Internal, External, Oscillator };
}
namespace ccp1 {
enum : int {
  Off,
  CaptureFalling,
  CaptureRising,
  Capture4th,
  Capture16th,
  CompareSet,
  CompareClear,
  CompareInterrupt,
  CompareSpecialEvent,
  Pwm,
};
}
namespace sspmode {
// SSPCON's SSPM3:SSPM0 for each: 0000, 0001, 0010, 0011, 0100, 0101, 1000.
enum : int { Off, SpiMaster4, SpiMaster16, SpiMaster64, SpiMasterTimer2, SpiSlaveSs, SpiSlave, I2cMaster };
}
inline constexpr int kComparatorsOff = 7;
namespace adcclock {
// 1 to 6: 2, 4, 8, 16, 32, 64 Tosc.
enum : int { Automatic, Tosc2, Tosc4, Tosc8, Tosc16, Tosc32, Tosc64, InternalRc };
}  // namespace adcclock
// The speed an internal oscillator starts with when it is chosen: 4 MHz, as
// the family's INTOSC, rather than OSCCON's 31.25 kHz after power-on.
inline constexpr int kIrcfChosen = 6;
namespace vcfg {
// The data sheet's VCFG<1:0> table, which gpsim follows: 01 AVDD/VREF-,
// 10 VREF+/AVSS.
inline constexpr int kVrefMinus = 1;  // VCFG0: VREF- on RA2
inline constexpr int kVrefPlus = 2;   // VCFG1: VREF+ on RA3
}  // namespace vcfg

struct SettingInfo {
  std::string_view name;  // for messages: "USART mode", "PR2"
  int min;
  int max;
  int powerOn;  // the value of a new project, as the chip is after power-on
};

const SettingInfo& settingInfo(Setting s);

constexpr int index(Setting s) { return static_cast<int>(s); }
constexpr Setting settingAt(int i) { return static_cast<Setting>(i); }

constexpr std::array<Setting, kSettingCount> allSettings() {
  std::array<Setting, kSettingCount> a{};
  for (int i = 0; i < kSettingCount; ++i) a[static_cast<std::size_t>(i)] = settingAt(i);
  return a;
}

}  // namespace tavrune
