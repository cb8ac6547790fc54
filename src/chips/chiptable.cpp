#include "chips/chiptable.h"

#include <algorithm>
#include <array>

namespace tavrune {

namespace {

// --- Shared by every chip ---------------------------------------------------------------------------

constexpr Field kOptionFields[] = {Field::NOT_RBPU,      Field::INTEDG,      Field::T0CS,
                                   Field::T0SE,          Field::PSA,         Field::PS2PS1PS0,
                                   Field::prescalerTmr0, Field::prescalerWDT};
constexpr Field kTrisB[] = {Field::TRISB_RB7, Field::TRISB_RB6, Field::TRISB_RB5, Field::TRISB_RB4,
                            Field::TRISB_RB3, Field::TRISB_RB2, Field::TRISB_RB1, Field::TRISB_RB0};
constexpr Field kPortB[] = {Field::PORTB_RB7, Field::PORTB_RB6, Field::PORTB_RB5, Field::PORTB_RB4,
                            Field::PORTB_RB3, Field::PORTB_RB2, Field::PORTB_RB1, Field::PORTB_RB0};

// A section's records numbered from 1 in file order, as every chip's choice tags count up.
template <const auto& fields>
struct Numbered {
  static constexpr auto records = [] {
    std::array<FieldRecord, std::size(fields)> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = {static_cast<int>(i) + 1, fields[i]};
    return r;
  }();
};
// Sections 3 (OPTION_REG) to 8 (INTCON) after the fuses' section 2.
template <const auto& fuses, const auto& trisA, const auto& portA>
constexpr ChoiceSection kChoiceSections[] = {
    {2, Numbered<fuses>::records},   {3, Numbered<kOptionFields>::records}, {4, Numbered<trisA>::records},
    {5, Numbered<portA>::records},   {6, Numbered<kTrisB>::records},        {7, Numbered<kPortB>::records},
    {8, Numbered<kIntconFields>::records},
};

// --- 16F84A -----------------------------------------------------------------------------------------

constexpr Field k84Fuses[] = {Field::CP, Field::WDT, Field::PWRTE, Field::OSC};
constexpr Field k84TrisA[] = {Field::TRISA_RA4, Field::TRISA_RA3, Field::TRISA_RA2, Field::TRISA_RA1,
                              Field::TRISA_RA0};
constexpr Field k84PortA[] = {Field::PORTA_RA4, Field::PORTA_RA3, Field::PORTA_RA2, Field::PORTA_RA1,
                              Field::PORTA_RA0};
constexpr auto& k84Sections = kChoiceSections<k84Fuses, k84TrisA, k84PortA>;

// Code protection clears bits 13 to 4 at once.
constexpr ConfigSetting k84Cp[] = {{"ON", 0x0000}, {"OFF", 0x3FF0}};
constexpr ConfigSetting kWdt[] = {{"ON", 0x0004}, {"OFF", 0x0000}};
constexpr ConfigSetting kPwrte[] = {{"ON", 0x0000}, {"OFF", 0x0008}};
constexpr ConfigSetting k84Osc[] = {{"RC", 0x3}, {"HS", 0x2}, {"XT", 0x1}, {"LP", 0x0}};
constexpr ConfigField k84Config[] = {
    {Field::CP, "_CP_", "", 0x3FF0, k84Cp},
    {Field::WDT, "_WDT_", "", 0x0004, kWdt},
    {Field::PWRTE, "_PWRTE_", "", 0x0008, kPwrte},
    {Field::OSC, "_", "_OSC", 0x0003, k84Osc},
};
constexpr ConfigWord k84Words[] = {{0x2007, k84Config}};

constexpr PortBit k84PortABits[] = {
    {4, Field::TRISA_RA4, Field::PORTA_RA4, "RA4/T0CKI", false, {}, true},
    {3, Field::TRISA_RA3, Field::PORTA_RA3, "RA3"},
    {2, Field::TRISA_RA2, Field::PORTA_RA2, "RA2"},
    {1, Field::TRISA_RA1, Field::PORTA_RA1, "RA1"},
    {0, Field::TRISA_RA0, Field::PORTA_RA0, "RA0"},
};
constexpr PortBit k84PortBBits[] = {
    {7, Field::TRISB_RB7, Field::PORTB_RB7, "RB7"}, {6, Field::TRISB_RB6, Field::PORTB_RB6, "RB6"},
    {5, Field::TRISB_RB5, Field::PORTB_RB5, "RB5"}, {4, Field::TRISB_RB4, Field::PORTB_RB4, "RB4"},
    {3, Field::TRISB_RB3, Field::PORTB_RB3, "RB3"}, {2, Field::TRISB_RB2, Field::PORTB_RB2, "RB2"},
    {1, Field::TRISB_RB1, Field::PORTB_RB1, "RB1"}, {0, Field::TRISB_RB0, Field::PORTB_RB0, "RB0/INT"},
};
constexpr Port k84Ports[] = {{"A", "PORTA", "TRISA", k84PortABits}, {"B", "PORTB", "TRISB", k84PortBBits}};

constexpr ChipPin k84Pins[] = {
    {1, "RA2", Field::TRISA_RA2, "", ""},          {2, "RA3", Field::TRISA_RA3, "", ""},
    {3, "RA4/T0CKI", Field::TRISA_RA4, "", ""},    {4, "MCLR", std::nullopt, "Mclr", ""},
    {5, "VSS", std::nullopt, "Vss", ""},           {6, "RB0/INT", Field::TRISB_RB0, "", ""},
    {7, "RB1", Field::TRISB_RB1, "", ""},          {8, "RB2", Field::TRISB_RB2, "", ""},
    {9, "RB3", Field::TRISB_RB3, "", ""},          {10, "RB4", Field::TRISB_RB4, "", ""},
    {11, "RB5", Field::TRISB_RB5, "", ""},         {12, "RB6", Field::TRISB_RB6, "", ""},
    {13, "RB7", Field::TRISB_RB7, "", ""},         {14, "VDD", std::nullopt, "Vdd", ""},
    {15, "OSC2/CLKOUT", std::nullopt, "Osc2", ""}, {16, "OSC1/CLKIN", std::nullopt, "Osc1", ""},
    {17, "RA0", Field::TRISA_RA0, "", ""},         {18, "RA1", Field::TRISA_RA1, "", ""},
};

constexpr ChipRegister k84Registers[] = {
    {"TMR0", 0x01, 0},       {"PORTA", 0x05, 0}, {"PORTB", 0x06, 0}, {"INTCON", 0x0B, 0},
    {"OPTION_REG", 0x81, 1}, {"TRISA", 0x85, 1}, {"TRISB", 0x86, 1},
};

// 0x0C to 0x4F, seen at 0x8C to 0xCF in bank 1 too.
constexpr VariableBlock k84Variables[] = {{0x0C, 68, true, ""}};

// The oscillator frequency the delays are computed for, in section 13.
constexpr SettingRecord k84ProgramSettings[] = {{2, Setting::Frequency}};

// --- 16F627A, 16F628A, 16F648A --------------------------------------------------------------------------

constexpr Field kFamilyFuses[] = {Field::CP,    Field::WDT,   Field::PWRTE, Field::OSC,
                                  Field::MCLRE, Field::BOREN, Field::LVP,   Field::CPD};
constexpr Field kFamilyTrisA[] = {Field::TRISA_RA7, Field::TRISA_RA6, Field::TRISA_RA5, Field::TRISA_RA4,
                                  Field::TRISA_RA3, Field::TRISA_RA2, Field::TRISA_RA1, Field::TRISA_RA0};
constexpr Field kFamilyPortA[] = {Field::PORTA_RA7, Field::PORTA_RA6, Field::PORTA_RA5, Field::PORTA_RA4,
                                  Field::PORTA_RA3, Field::PORTA_RA2, Field::PORTA_RA1, Field::PORTA_RA0};
constexpr auto& kFamilySections = kChoiceSections<kFamilyFuses, kFamilyTrisA, kFamilyPortA>;

constexpr ConfigSetting kFamilyCp[] = {{"ON", 0x0000}, {"OFF", 0x2000}};
constexpr ConfigSetting kCpd[] = {{"ON", 0x0000}, {"OFF", 0x0100}};
constexpr ConfigSetting kLvp[] = {{"ON", 0x0080}, {"OFF", 0x0000}};
constexpr ConfigSetting kBoren[] = {{"ON", 0x0040}, {"OFF", 0x0000}};
constexpr ConfigSetting kMclre[] = {{"ON", 0x0020}, {"OFF", 0x0000}};
// FOSC2 is bit 4, FOSC1:FOSC0 bits 1 and 0. The 16F84A's four modes first.
constexpr ConfigSetting kFamilyOsc[] = {
    {"RC_OSC_CLKOUT", 0x13},
    {"HS_OSC", 0x02},
    {"XT_OSC", 0x01},
    {"LP_OSC", 0x00},
    {"EXTCLK_OSC", 0x03},
    {"INTOSC_OSC_NOCLKOUT", 0x10, true},
    {"INTOSC_OSC_CLKOUT", 0x11, true},
    {"RC_OSC_NOCLKOUT", 0x12},
};
constexpr ConfigField kFamilyConfig[] = {
    {Field::CP, "_CP_", "", 0x2000, kFamilyCp},    {Field::WDT, "_WDT_", "", 0x0004, kWdt},
    {Field::PWRTE, "_PWRTE_", "", 0x0008, kPwrte}, {Field::OSC, "_", "", 0x0013, kFamilyOsc},
    {Field::MCLRE, "_MCLRE_", "", 0x0020, kMclre}, {Field::BOREN, "_BOREN_", "", 0x0040, kBoren},
    {Field::LVP, "_LVP_", "", 0x0080, kLvp},       {Field::CPD, "_CPD_", "", 0x0100, kCpd},
};
constexpr ConfigWord kFamilyWords[] = {{0x2007, kFamilyConfig}};

constexpr PortBit kFamilyPortABits[] = {
    {7, Field::TRISA_RA7, Field::PORTA_RA7, "RA7/OSC1/CLKIN"},
    {6, Field::TRISA_RA6, Field::PORTA_RA6, "RA6/OSC2/CLKOUT"},
    {5, Field::TRISA_RA5, Field::PORTA_RA5, "RA5/MCLR/VPP", true},
    {4, Field::TRISA_RA4, Field::PORTA_RA4, "RA4/T0CKI/CMP2", false, "OpenDrain", true},
    {3, Field::TRISA_RA3, Field::PORTA_RA3, "RA3/AN3/CMP1"},
    {2, Field::TRISA_RA2, Field::PORTA_RA2, "RA2/AN2/VREF"},
    {1, Field::TRISA_RA1, Field::PORTA_RA1, "RA1/AN1"},
    {0, Field::TRISA_RA0, Field::PORTA_RA0, "RA0/AN0"},
};
constexpr PortBit kFamilyPortBBits[] = {
    {7, Field::TRISB_RB7, Field::PORTB_RB7, "RB7/T1OSI/PGD"},
    {6, Field::TRISB_RB6, Field::PORTB_RB6, "RB6/T1OSO/T1CKI/PGC"},
    {5, Field::TRISB_RB5, Field::PORTB_RB5, "RB5"},
    {4, Field::TRISB_RB4, Field::PORTB_RB4, "RB4/PGM"},
    {3, Field::TRISB_RB3, Field::PORTB_RB3, "RB3/CCP1"},
    {2, Field::TRISB_RB2, Field::PORTB_RB2, "RB2/TX/CK"},
    {1, Field::TRISB_RB1, Field::PORTB_RB1, "RB1/RX/DT"},
    {0, Field::TRISB_RB0, Field::PORTB_RB0, "RB0/INT"},
};
constexpr Port kFamilyPorts[] = {{"A", "PORTA", "TRISA", kFamilyPortABits},
                                 {"B", "PORTB", "TRISB", kFamilyPortBBits}};

constexpr int kMclrOn[] = {0};
constexpr int kLvpOn[] = {0};
constexpr int kClkoutOnRa6[] = {0, 6};
constexpr int kCrystal[] = {1, 2, 3};
constexpr int kClockInOnRa7[] = {4};
constexpr int kResistorOnRa7[] = {0, 7};
constexpr PinTaker kFamilyTakers[] = {
    {Field::TRISA_RA5, Field::MCLRE, kMclrOn, "TakenByMclr"},
    {Field::TRISA_RA6, Field::OSC, kCrystal, "TakenByCrystal"},
    {Field::TRISA_RA6, Field::OSC, kClkoutOnRa6, "TakenByClkout"},
    {Field::TRISA_RA7, Field::OSC, kCrystal, "TakenByCrystal"},
    {Field::TRISA_RA7, Field::OSC, kClockInOnRa7, "TakenByClockIn"},
    {Field::TRISA_RA7, Field::OSC, kResistorOnRa7, "TakenByRc"},
    {Field::TRISB_RB4, Field::LVP, kLvpOn, "TakenByPgm"},
};

constexpr ChipPin kFamilyPins[] = {
    {1, "RA2/AN2/VREF", Field::TRISA_RA2, "", ""},
    {2, "RA3/AN3/CMP1", Field::TRISA_RA3, "", ""},
    {3, "RA4/T0CKI/CMP2", Field::TRISA_RA4, "", ""},
    {4, "RA5/MCLR/VPP", Field::TRISA_RA5, "", ""},
    {5, "VSS", std::nullopt, "Vss", ""},
    {6, "RB0/INT", Field::TRISB_RB0, "", ""},
    {7, "RB1/RX/DT", Field::TRISB_RB1, "", "SharedRx"},
    {8, "RB2/TX/CK", Field::TRISB_RB2, "", "SharedTx"},
    {9, "RB3/CCP1", Field::TRISB_RB3, "", "SharedCcp1"},
    {10, "RB4/PGM", Field::TRISB_RB4, "", ""},
    {11, "RB5", Field::TRISB_RB5, "", ""},
    {12, "RB6/T1OSO/T1CKI/PGC", Field::TRISB_RB6, "", "SharedT1oso"},
    {13, "RB7/T1OSI/PGD", Field::TRISB_RB7, "", "SharedT1osi"},
    {14, "VDD", std::nullopt, "Vdd", ""},
    {15, "RA6/OSC2/CLKOUT", Field::TRISA_RA6, "", ""},
    {16, "RA7/OSC1/CLKIN", Field::TRISA_RA7, "", ""},
    {17, "RA0/AN0", Field::TRISA_RA0, "", ""},
    {18, "RA1/AN1", Field::TRISA_RA1, "", ""},
};

constexpr ChipRegister kFamilyRegisters[] = {
    {"TMR0", 0x01, 0},  {"PORTA", 0x05, 0},  {"PORTB", 0x06, 0},      {"INTCON", 0x0B, 0},
    {"PIR1", 0x0C, 0},  {"TMR1L", 0x0E, 0},  {"TMR1H", 0x0F, 0},      {"T1CON", 0x10, 0},
    {"T2CON", 0x12, 0}, {"CCPR1L", 0x15, 0}, {"CCPR1H", 0x16, 0},     {"CCP1CON", 0x17, 0},
    {"RCSTA", 0x18, 0}, {"CMCON", 0x1F, 0},  {"OPTION_REG", 0x81, 1}, {"TRISA", 0x85, 1},
    {"TRISB", 0x86, 1}, {"PIE1", 0x8C, 1},   {"PR2", 0x92, 1},        {"TXSTA", 0x98, 1},
    {"SPBRG", 0x99, 1}, {"VRCON", 0x9F, 1},
};

// The peripherals, in the order they claim pins: the comparators hold RA2
// before the voltage reference's output asks for it.
constexpr int kCmReset[] = {0};
constexpr int kCmThreeInputs[] = {1};
constexpr int kCmFourInputs[] = {2};
constexpr int kCmCommonReference[] = {3, 6};
constexpr int kCmIndependent[] = {4};
constexpr int kCmOne[] = {5};
constexpr int kCmOutputs[] = {6};
constexpr int kCmUsingRa0[] = {1, 2, 3, 4, 6};
constexpr int kCmUsingRa1[] = {1, 2, 3, 4, 5, 6};
// The flags that what happens on a pin sets: a comparator's input or output
// changing, a byte received or sent, a capture or a match, Timer1 counting
// the pin's clock. PWM sets no CCP1IF.
constexpr Setting kCmif[] = {Setting::Cmie};
constexpr Setting kRcif[] = {Setting::Rcie};
constexpr Setting kTxif[] = {Setting::Txie};
constexpr Setting kRcifTxif[] = {Setting::Rcie, Setting::Txie};
constexpr Setting kCcp1if[] = {Setting::Ccp1ie};
constexpr Setting kTmr1if[] = {Setting::Tmr1ie};
// RA4's driver names C2OUT's role: open drain on the 16F627A/628A/648A,
// a full CMOS output on the 16F87/88 (their data sheets; gpsim drives RA4
// high on its p16f88 and not on its p16f628a).
template <const char* c2OutRole>
struct ComparatorPins {
  static constexpr PeripheralPin rows[] = {
      {Setting::ComparatorMode, kCmReset, Field::TRISA_RA0, false, "RoleAnalogReset"},
      {Setting::ComparatorMode, kCmReset, Field::TRISA_RA1, false, "RoleAnalogReset"},
      {Setting::ComparatorMode, kCmReset, Field::TRISA_RA2, false, "RoleAnalogReset"},
      {Setting::ComparatorMode, kCmReset, Field::TRISA_RA3, false, "RoleAnalogReset"},
      {Setting::ComparatorMode, kCmUsingRa0, Field::TRISA_RA0, false, "RoleC1VinMinus", kCmif},
      {Setting::ComparatorMode, kCmUsingRa1, Field::TRISA_RA1, false, "RoleC2VinMinus", kCmif},
      {Setting::ComparatorMode, kCmThreeInputs, Field::TRISA_RA3, false, "RoleC1VinMinusCis", kCmif},
      {Setting::ComparatorMode, kCmThreeInputs, Field::TRISA_RA2, false, "RoleBothVinPlus", kCmif},
      {Setting::ComparatorMode, kCmFourInputs, Field::TRISA_RA3, false, "RoleC1VinMinusCis", kCmif},
      {Setting::ComparatorMode, kCmFourInputs, Field::TRISA_RA2, false, "RoleC2VinMinusCis", kCmif},
      {Setting::ComparatorMode, kCmCommonReference, Field::TRISA_RA2, false, "RoleBothVinPlus", kCmif},
      {Setting::ComparatorMode, kCmIndependent, Field::TRISA_RA3, false, "RoleC1VinPlus", kCmif},
      {Setting::ComparatorMode, kCmIndependent, Field::TRISA_RA2, false, "RoleC2VinPlus", kCmif},
      {Setting::ComparatorMode, kCmOne, Field::TRISA_RA2, false, "RoleC2VinPlus", kCmif},
      {Setting::ComparatorMode, kCmOutputs, Field::TRISA_RA3, true, "RoleC1Out", kCmif},
      {Setting::ComparatorMode, kCmOutputs, Field::TRISA_RA4, true, c2OutRole, kCmif},
  };
};
constexpr char kRoleC2OutOpenDrain[] = "RoleC2Out";
constexpr char kRoleC2OutPushPull[] = "RoleC2OutPushPull";
constexpr auto& kComparatorPins = ComparatorPins<kRoleC2OutOpenDrain>::rows;
constexpr auto& kF8xComparatorPins = ComparatorPins<kRoleC2OutPushPull>::rows;

constexpr int kOn[] = {1};
constexpr PeripheralPin kVrefPins[] = {{Setting::VrefOutput, kOn, Field::TRISA_RA2, false, "RoleVrefOut"}};
constexpr int kUsartAsynchronous[] = {usart::Asynchronous};
constexpr int kUsartSynchronous[] = {usart::SynchronousMaster, usart::SynchronousSlave};
// The USART drives TX itself: both pins stay inputs, as the data sheet asks.
constexpr PeripheralPin kUsartPins[] = {
    {Setting::UsartMode, kUsartAsynchronous, Field::TRISB_RB1, false, "RoleUsartRx", kRcif},
    {Setting::UsartMode, kUsartAsynchronous, Field::TRISB_RB2, false, "RoleUsartTx", kTxif},
    {Setting::UsartMode, kUsartSynchronous, Field::TRISB_RB1, false, "RoleUsartDt", kRcifTxif},
    {Setting::UsartMode, kUsartSynchronous, Field::TRISB_RB2, false, "RoleUsartCk"},
};
constexpr int kTimer1External[] = {timer1::External};
constexpr int kTimer1Oscillator[] = {timer1::Oscillator};
constexpr PeripheralPin kTimer1Pins[] = {
    {Setting::Timer1Mode, kTimer1External, Field::TRISB_RB6, false, "RoleT1cki", kTmr1if},
    {Setting::Timer1Mode, kTimer1Oscillator, Field::TRISB_RB6, false, "RoleT1oso", kTmr1if},
    {Setting::Timer1Mode, kTimer1Oscillator, Field::TRISB_RB7, false, "RoleT1osi", kTmr1if},
};
constexpr int kCcp1Capture[] = {ccp1::CaptureFalling, ccp1::CaptureRising, ccp1::Capture4th,
                                ccp1::Capture16th};
constexpr int kCcp1CompareOutput[] = {ccp1::CompareSet, ccp1::CompareClear};
constexpr int kCcp1Pwm[] = {ccp1::Pwm};
constexpr PeripheralPin kCcp1Pins[] = {
    {Setting::Ccp1Mode, kCcp1Capture, Field::TRISB_RB3, false, "RoleCapture", kCcp1if},
    {Setting::Ccp1Mode, kCcp1CompareOutput, Field::TRISB_RB3, true, "RoleCompare", kCcp1if},
    {Setting::Ccp1Mode, kCcp1Pwm, Field::TRISB_RB3, true, "RolePwm"},
};

constexpr int kOff[] = {0};
constexpr int kComparatorsOffModes[] = {0, kComparatorsOff};
constexpr std::string_view kComparatorRegisters[] = {"CMCON"};
constexpr std::string_view kVrefRegisters[] = {"VRCON"};
constexpr std::string_view kUsartRegisters[] = {"SPBRG", "TXSTA", "RCSTA"};
constexpr std::string_view kTimer1Registers[] = {"TMR1H", "TMR1L", "T1CON"};
constexpr std::string_view kTimer2Registers[] = {"PR2", "T2CON"};
constexpr std::string_view kCcp1Registers[] = {"CCPR1L", "CCPR1H", "CCP1CON"};
constexpr CcpModule kCcp1[] = {{"CCP1",
                                Peripheral::Ccp1,
                                Setting::Ccp1Mode,
                                Setting::Ccp1Value,
                                Setting::Ccp1ie,
                                "CCP1CON",
                                "CCPR1L",
                                "CCPR1H",
                                {"", "", "CCP1X", "CCP1Y", "CCP1M3", "CCP1M2", "CCP1M1", "CCP1M0"}}};
constexpr PeripheralRow kFamilyPeripherals[] = {
    {Peripheral::Comparators, "Comparators", Setting::ComparatorMode, kComparatorsOffModes,
     kComparatorRegisters, kComparatorPins},
    {Peripheral::Vref, "VREF", Setting::VrefOn, kOff, kVrefRegisters, kVrefPins},
    {Peripheral::Usart, "USART", Setting::UsartMode, kOff, kUsartRegisters, kUsartPins},
    {Peripheral::Timer1, "Timer1", Setting::Timer1Mode, kOff, kTimer1Registers, kTimer1Pins},
    {Peripheral::Timer2, "Timer2", Setting::Timer2On, kOff, kTimer2Registers, {}},
    {Peripheral::Ccp1, "CCP1", Setting::Ccp1Mode, kOff, kCcp1Registers, kCcp1Pins},
};

constexpr PeripheralInterrupt kFamilyInterrupts[] = {
    {Setting::Pie1Eeie, "EEIE", 7, "EEIF", std::nullopt, "ClearsEeif"},
    {Setting::Cmie, "CMIE", 6, "CMIF", Peripheral::Comparators, "ClearsCmif"},
    {Setting::Rcie, "RCIE", 5, "RCIF", Peripheral::Usart, "ClearsRcif"},
    {Setting::Txie, "TXIE", 4, "TXIF", Peripheral::Usart, "ClearsTxif"},
    {Setting::Ccp1ie, "CCP1IE", 2, "CCP1IF", Peripheral::Ccp1, "ClearsCcp1if"},
    {Setting::Tmr2ie, "TMR2IE", 1, "TMR2IF", Peripheral::Timer2, "ClearsTmr2if"},
    {Setting::Tmr1ie, "TMR1IE", 0, "TMR1IF", Peripheral::Timer1, "ClearsTmr1if"},
};

// The shared registers first, so that W_TEMP and STATUS_TEMP, the first two
// rows, are seen whichever bank an interrupt comes in; then bank 0.
constexpr VariableBlock kFamilyVariables[] = {{0x70, 16, true, "SharedBlock"},
                                              {0x20, 80, false, "Bank0Block"}};

// Section 12 of today's chips: the first N settings, record n being the
// setting n - 1, as their files have it. A later chip lists its own
// records, and leaves out those it lacks.
template <std::size_t N>
constexpr std::array<SettingRecord, N> firstSettings() {
  std::array<SettingRecord, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = {static_cast<int>(i) + 1, settingAt(static_cast<int>(i))};
  return a;
}
constexpr auto kFamilySettings = firstSettings<index(Setting::Tmr1ie) + 1>();
constexpr Field kComparatorInputs[] = {Field::TRISA_RA3, Field::TRISA_RA2, Field::TRISA_RA1,
                                       Field::TRISA_RA0};
// INTOSC is 4 MHz while PCON's OSCF keeps its reset value.
constexpr int kFamilyInternal[] = {4'000'000};

constexpr Chip family(ChipId id, std::string_view name, std::string_view displayName,
                      std::string_view include, int programWords, int eepromBytes) {
  return Chip{.id = id,
              .name = name,
              .displayName = displayName,
              .processor = name,
              .include = include,
              .programWords = programWords,
              .banks = 4,
              .sections = kFamilySections,
              .configWords = kFamilyWords,
              .oscillatorModes = 8,
              .ports = kFamilyPorts,
              .takers = kFamilyTakers,
              .pins = kFamilyPins,
              .registers = kFamilyRegisters,
              .comparatorRegister = "CMCON",
              .comparatorsOff = 0x07,
              .variables = kFamilyVariables,
              .variableRows = 96,
              .eepromBytes = eepromBytes,
              .peripherals = kFamilyPeripherals,
              .peripheralInterrupts = kFamilyInterrupts,
              .supplyMin = 3.0,
              .supplyMax = 5.5,
              .intconBit6 = "PEIE",
              .settings = kFamilySettings,
              .internalFrequencies = kFamilyInternal,
              .oscillatorItems = "RadioGroup1OSCFamily",
              .ccpModules = kCcp1,
              .peie = true,
              .vrefBitPrefix = "VR",
              .supplyMinLf = 2.0,
              .comparatorPins = kComparatorInputs};
}

// --- 16F87, 16F88 ---------------------------------------------------------------------------------------

// The family's fuses, then the rest of CONFIG1 and CONFIG2.
constexpr Field k88Fuses[] = {Field::CP,    Field::WDT,  Field::PWRTE, Field::OSC,   Field::MCLRE,
                              Field::BOREN, Field::LVP,  Field::CPD,   Field::CCPMX, Field::DEBUG,
                              Field::WRT,   Field::IESO, Field::FCMEN};
constexpr auto& k88Sections = kChoiceSections<k88Fuses, kFamilyTrisA, kFamilyPortA>;

// The family's eight modes in its order, by the names both the older and
// the newer p16f88.inc define (the newer also has _FOSC_...).
constexpr ConfigSetting k88Osc[] = {
    {"EXTRC_CLKOUT", 0x13},
    {"HS_OSC", 0x02},
    {"XT_OSC", 0x01},
    {"LP_OSC", 0x00},
    {"EXTCLK", 0x03},
    {"INTRC_IO", 0x10, true},
    {"INTRC_CLKOUT", 0x11, true},
    {"EXTRC_IO", 0x12},
};
// CCP1 on RB0 is the erased bit.
constexpr ConfigSetting kCcpmx[] = {{"RB0", 0x1000}, {"RB3", 0x0000}};
constexpr ConfigSetting kDebug[] = {{"ON", 0x0000}, {"OFF", 0x0800}};
// Off, 0x000-0x0FF, 0x000-0x7FF, all protected from self-writes.
constexpr ConfigSetting kWrt[] = {{"OFF", 0x0600}, {"256", 0x0400}, {"2048", 0x0200}, {"ALL", 0x0000}};
constexpr ConfigSetting kIeso[] = {{"ON", 0x0002}, {"OFF", 0x0000}};
constexpr ConfigSetting kFcmen[] = {{"ON", 0x0001}, {"OFF", 0x0000}};
constexpr ConfigField k88Config1[] = {
    {Field::CP, "_CP_", "", 0x2000, kFamilyCp},    {Field::WDT, "_WDT_", "", 0x0004, kWdt},
    {Field::PWRTE, "_PWRTE_", "", 0x0008, kPwrte}, {Field::OSC, "_", "", 0x0013, k88Osc},
    {Field::MCLRE, "_MCLRE_", "", 0x0020, kMclre}, {Field::BOREN, "_BOREN_", "", 0x0040, kBoren},
    {Field::LVP, "_LVP_", "", 0x0080, kLvp},       {Field::CPD, "_CPD_", "", 0x0100, kCpd},
    {Field::CCPMX, "_CCPMX_", "", 0x1000, kCcpmx}, {Field::DEBUG, "_DEBUG_", "", 0x0800, kDebug},
    {Field::WRT, "_WRT_", "", 0x0600, kWrt},
};
constexpr ConfigField k88Config2[] = {
    {Field::IESO, "_IESO_", "", 0x0002, kIeso},
    {Field::FCMEN, "_FCMEN_", "", 0x0001, kFcmen},
};
constexpr ConfigWord k88Words[] = {{0x2007, k88Config1}, {0x2008, k88Config2}};

// The pins' names as the data sheet writes them; the 16F87 lacks AN4 to AN6
// and the ADC's references.
struct PinNames {
  std::string_view ra2, ra3, ra4, rb6, rb7;
};
constexpr PinNames k87Names{"RA2/AN2/CVREF", "RA3/AN3/C1OUT", "RA4/T0CKI/C2OUT", "RB6/PGC/T1OSO/T1CKI",
                            "RB7/PGD/T1OSI"};
constexpr PinNames k88Names{"RA2/AN2/CVREF/VREF-", "RA3/AN3/VREF+/C1OUT", "RA4/AN4/T0CKI/C2OUT",
                            "RB6/AN5/PGC/T1OSO/T1CKI", "RB7/AN6/PGD/T1OSI"};

template <const PinNames& names>
struct F8x {
  static constexpr PortBit portA[] = {
      {7, Field::TRISA_RA7, Field::PORTA_RA7, "RA7/OSC1/CLKI"},
      {6, Field::TRISA_RA6, Field::PORTA_RA6, "RA6/OSC2/CLKO"},
      {5, Field::TRISA_RA5, Field::PORTA_RA5, "RA5/MCLR/VPP", true},
      {4, Field::TRISA_RA4, Field::PORTA_RA4, names.ra4},
      {3, Field::TRISA_RA3, Field::PORTA_RA3, names.ra3},
      {2, Field::TRISA_RA2, Field::PORTA_RA2, names.ra2},
      {1, Field::TRISA_RA1, Field::PORTA_RA1, "RA1/AN1"},
      {0, Field::TRISA_RA0, Field::PORTA_RA0, "RA0/AN0"},
  };
  static constexpr PortBit portB[] = {
      {7, Field::TRISB_RB7, Field::PORTB_RB7, names.rb7},
      {6, Field::TRISB_RB6, Field::PORTB_RB6, names.rb6},
      {5, Field::TRISB_RB5, Field::PORTB_RB5, "RB5/SS/TX/CK"},
      {4, Field::TRISB_RB4, Field::PORTB_RB4, "RB4/SCK/SCL"},
      {3, Field::TRISB_RB3, Field::PORTB_RB3, "RB3/PGM/CCP1"},
      {2, Field::TRISB_RB2, Field::PORTB_RB2, "RB2/SDO/RX/DT"},
      {1, Field::TRISB_RB1, Field::PORTB_RB1, "RB1/SDI/SDA"},
      {0, Field::TRISB_RB0, Field::PORTB_RB0, "RB0/INT/CCP1"},
  };
  static constexpr Port ports[] = {{"A", "PORTA", "TRISA", portA}, {"B", "PORTB", "TRISB", portB}};
  static constexpr ChipPin pins[] = {
      {1, names.ra2, Field::TRISA_RA2, "", ""},
      {2, names.ra3, Field::TRISA_RA3, "", ""},
      {3, names.ra4, Field::TRISA_RA4, "", ""},
      {4, "RA5/MCLR/VPP", Field::TRISA_RA5, "", ""},
      {5, "VSS", std::nullopt, "Vss", ""},
      {6, "RB0/INT/CCP1", Field::TRISB_RB0, "", "SharedCcp1Rb0"},
      {7, "RB1/SDI/SDA", Field::TRISB_RB1, "", "SharedSdi"},
      {8, "RB2/SDO/RX/DT", Field::TRISB_RB2, "", "SharedRx88"},
      {9, "RB3/PGM/CCP1", Field::TRISB_RB3, "", "SharedCcp1Rb3"},
      {10, "RB4/SCK/SCL", Field::TRISB_RB4, "", "SharedSck"},
      {11, "RB5/SS/TX/CK", Field::TRISB_RB5, "", "SharedTx88"},
      {12, names.rb6, Field::TRISB_RB6, "", "SharedT1oso"},
      {13, names.rb7, Field::TRISB_RB7, "", "SharedT1osi"},
      {14, "VDD", std::nullopt, "Vdd", ""},
      {15, "RA6/OSC2/CLKO", Field::TRISA_RA6, "", ""},
      {16, "RA7/OSC1/CLKI", Field::TRISA_RA7, "", ""},
      {17, "RA0/AN0", Field::TRISA_RA0, "", ""},
      {18, "RA1/AN1", Field::TRISA_RA1, "", ""},
  };
};

// LVP takes RB3 here, and the in-circuit debugger RB6 and RB7.
constexpr int kDebugOn[] = {0};
constexpr PinTaker k88Takers[] = {
    {Field::TRISA_RA5, Field::MCLRE, kMclrOn, "TakenByMclr"},
    {Field::TRISA_RA6, Field::OSC, kCrystal, "TakenByCrystal"},
    {Field::TRISA_RA6, Field::OSC, kClkoutOnRa6, "TakenByClkout"},
    {Field::TRISA_RA7, Field::OSC, kCrystal, "TakenByCrystal"},
    {Field::TRISA_RA7, Field::OSC, kClockInOnRa7, "TakenByClockIn"},
    {Field::TRISA_RA7, Field::OSC, kResistorOnRa7, "TakenByRc"},
    {Field::TRISB_RB3, Field::LVP, kLvpOn, "TakenByPgm"},
    {Field::TRISB_RB6, Field::DEBUG, kDebugOn, "TakenByDebug"},
    {Field::TRISB_RB7, Field::DEBUG, kDebugOn, "TakenByDebug"},
};

// CMCON in bank 1 here, CVRCON for VRCON; the ADC's registers on the 16F88 only.
constexpr ChipRegister k87Registers[] = {
    {"TMR0", 0x01, 0},    {"PORTA", 0x05, 0}, {"PORTB", 0x06, 0},      {"INTCON", 0x0B, 0},
    {"PIR1", 0x0C, 0},    {"PIR2", 0x0D, 0},  {"TMR1L", 0x0E, 0},      {"TMR1H", 0x0F, 0},
    {"T1CON", 0x10, 0},   {"T2CON", 0x12, 0}, {"CCPR1L", 0x15, 0},     {"CCPR1H", 0x16, 0},
    {"CCP1CON", 0x17, 0}, {"RCSTA", 0x18, 0}, {"OPTION_REG", 0x81, 1}, {"TRISA", 0x85, 1},
    {"TRISB", 0x86, 1},   {"PIE1", 0x8C, 1},  {"PIE2", 0x8D, 1},       {"OSCCON", 0x8F, 1},
    {"PR2", 0x92, 1},     {"TXSTA", 0x98, 1}, {"SPBRG", 0x99, 1},      {"CMCON", 0x9C, 1},
    {"CVRCON", 0x9D, 1},
};
constexpr ChipRegister k88Registers[] = {
    {"TMR0", 0x01, 0},       {"PORTA", 0x05, 0},  {"PORTB", 0x06, 0},  {"INTCON", 0x0B, 0},
    {"PIR1", 0x0C, 0},       {"PIR2", 0x0D, 0},   {"TMR1L", 0x0E, 0},  {"TMR1H", 0x0F, 0},
    {"T1CON", 0x10, 0},      {"T2CON", 0x12, 0},  {"CCPR1L", 0x15, 0}, {"CCPR1H", 0x16, 0},
    {"CCP1CON", 0x17, 0},    {"RCSTA", 0x18, 0},  {"ADRESH", 0x1E, 0}, {"ADCON0", 0x1F, 0},
    {"OPTION_REG", 0x81, 1}, {"TRISA", 0x85, 1},  {"TRISB", 0x86, 1},  {"PIE1", 0x8C, 1},
    {"PIE2", 0x8D, 1},       {"OSCCON", 0x8F, 1}, {"PR2", 0x92, 1},    {"TXSTA", 0x98, 1},
    {"SPBRG", 0x99, 1},      {"ANSEL", 0x9B, 1},  {"CMCON", 0x9C, 1},  {"CVRCON", 0x9D, 1},
    {"ADRESL", 0x9E, 1},     {"ADCON1", 0x9F, 1},
};

constexpr std::string_view kCvrefRegisters[] = {"CVRCON"};
constexpr PeripheralPin kCvrefPins[] = {{Setting::VrefOutput, kOn, Field::TRISA_RA2, false, "RoleCvrefOut"}};
// The AUSART: RX on RB2, TX on RB5.
constexpr PeripheralPin k88UsartPins[] = {
    {Setting::UsartMode, kUsartAsynchronous, Field::TRISB_RB2, false, "RoleUsartRx", kRcif},
    {Setting::UsartMode, kUsartAsynchronous, Field::TRISB_RB5, false, "RoleUsartTx", kTxif},
    {Setting::UsartMode, kUsartSynchronous, Field::TRISB_RB2, false, "RoleUsartDt", kRcifTxif},
    {Setting::UsartMode, kUsartSynchronous, Field::TRISB_RB5, false, "RoleUsartCk"},
};
// CCP1 on the pin CCPMX chose: RB0 erased (or not chosen), RB3 when programmed.
constexpr int kCcpmxRb0[] = {-1, 0};
constexpr int kCcpmxRb3[] = {1};
constexpr PeripheralPin k88Ccp1Pins[] = {
    {Setting::Ccp1Mode, kCcp1Capture, Field::TRISB_RB0, false, "RoleCapture", kCcp1if, -1, Field::CCPMX,
     kCcpmxRb0},
    {Setting::Ccp1Mode, kCcp1CompareOutput, Field::TRISB_RB0, true, "RoleCompare", kCcp1if, -1, Field::CCPMX,
     kCcpmxRb0},
    {Setting::Ccp1Mode, kCcp1Pwm, Field::TRISB_RB0, true, "RolePwm", {}, -1, Field::CCPMX, kCcpmxRb0},
    {Setting::Ccp1Mode, kCcp1Capture, Field::TRISB_RB3, false, "RoleCapture", kCcp1if, -1, Field::CCPMX,
     kCcpmxRb3},
    {Setting::Ccp1Mode, kCcp1CompareOutput, Field::TRISB_RB3, true, "RoleCompare", kCcp1if, -1, Field::CCPMX,
     kCcpmxRb3},
    {Setting::Ccp1Mode, kCcp1Pwm, Field::TRISB_RB3, true, "RolePwm", {}, -1, Field::CCPMX, kCcpmxRb3},
};
// The references first: a pin that is both VREF+ and AN3 is named for the reference.
constexpr int kVrefPlusOn[] = {vcfg::kVrefPlus, vcfg::kVrefPlus | vcfg::kVrefMinus};
constexpr int kVrefMinusOn[] = {vcfg::kVrefMinus, vcfg::kVrefPlus | vcfg::kVrefMinus};
constexpr PeripheralPin kAdcPins[] = {
    {Setting::AdcReferences, kVrefPlusOn, Field::TRISA_RA3, false, "RoleVrefPlus"},
    {Setting::AdcReferences, kVrefMinusOn, Field::TRISA_RA2, false, "RoleVrefMinus"},
    {Setting::Ansel, {}, Field::TRISA_RA0, false, "RoleAn0", {}, 0},
    {Setting::Ansel, {}, Field::TRISA_RA1, false, "RoleAn1", {}, 1},
    {Setting::Ansel, {}, Field::TRISA_RA2, false, "RoleAn2", {}, 2},
    {Setting::Ansel, {}, Field::TRISA_RA3, false, "RoleAn3", {}, 3},
    {Setting::Ansel, {}, Field::TRISA_RA4, false, "RoleAn4", {}, 4},
    {Setting::Ansel, {}, Field::TRISB_RB6, false, "RoleAn5", {}, 5},
    {Setting::Ansel, {}, Field::TRISB_RB7, false, "RoleAn6", {}, 6},
};
// VREF+ shares RA3 with AN3, VREF- RA2 with AN2 (the data sheet's pin table).
constexpr Field k88AnalogPins[] = {Field::TRISA_RA0, Field::TRISA_RA1, Field::TRISA_RA2, Field::TRISA_RA3,
                                   Field::TRISA_RA4, Field::TRISB_RB6, Field::TRISB_RB7};
constexpr std::string_view kAdcRegisters[] = {"ANSEL", "ADCON1", "ADCON0"};

constexpr PeripheralRow k88Peripherals[] = {
    {Peripheral::Comparators, "Comparators", Setting::ComparatorMode, kComparatorsOffModes,
     kComparatorRegisters, kF8xComparatorPins},
    {Peripheral::Vref, "CVREF", Setting::VrefOn, kOff, kCvrefRegisters, kCvrefPins},
    {Peripheral::Usart, "USART", Setting::UsartMode, kOff, kUsartRegisters, k88UsartPins},
    {Peripheral::Timer1, "Timer1", Setting::Timer1Mode, kOff, kTimer1Registers, kTimer1Pins},
    {Peripheral::Timer2, "Timer2", Setting::Timer2On, kOff, kTimer2Registers, {}},
    {Peripheral::Ccp1, "CCP1", Setting::Ccp1Mode, kOff, kCcp1Registers, k88Ccp1Pins},
    {Peripheral::Adc, "ADC", Setting::AdcOn, kOff, kAdcRegisters, kAdcPins},
};

// PIE1 then PIE2, each highest bit first.
constexpr PeripheralInterrupt k88Interrupts[] = {
    {Setting::Adie, "ADIE", 6, "ADIF", Peripheral::Adc, "ClearsAdif"},
    {Setting::Rcie, "RCIE", 5, "RCIF", Peripheral::Usart, "ClearsRcif"},
    {Setting::Txie, "TXIE", 4, "TXIF", Peripheral::Usart, "ClearsTxif"},
    {Setting::Ccp1ie, "CCP1IE", 2, "CCP1IF", Peripheral::Ccp1, "ClearsCcp1if"},
    {Setting::Tmr2ie, "TMR2IE", 1, "TMR2IF", Peripheral::Timer2, "ClearsTmr2if"},
    {Setting::Tmr1ie, "TMR1IE", 0, "TMR1IF", Peripheral::Timer1, "ClearsTmr1if"},
    {Setting::Cmie, "CMIE", 6, "CMIF", Peripheral::Comparators, "ClearsCmif2", "PIE2", "PIR2"},
    {Setting::Pie1Eeie, "EEIE", 4, "EEIF", std::nullopt, "ClearsEeif2", "PIE2", "PIR2"},
};

// The 16F87 is a 16F88 without the ADC: its rows come last and first.
constexpr std::span<const PeripheralRow> k87Peripherals =
    std::span(k88Peripherals).first(std::size(k88Peripherals) - 1);
constexpr std::span<const PeripheralInterrupt> k87Interrupts = std::span(k88Interrupts).subspan(1);
static_assert(k88Peripherals[std::size(k88Peripherals) - 1].id == Peripheral::Adc);
static_assert(k88Interrupts[0].enable == Setting::Adie);
constexpr auto k87Settings = firstSettings<index(Setting::Ircf) + 1>();
constexpr auto k88Settings = firstSettings<kSettingCount>();
// OSCCON's IRCF2:IRCF0, 000 to 111.
constexpr int k88Internal[] = {31'250, 125'000, 250'000, 500'000, 1'000'000, 2'000'000, 4'000'000, 8'000'000};

template <const PinNames& names>
constexpr Chip f8x(ChipId id, std::string_view name, std::string_view displayName, std::string_view include,
                   std::span<const ChipRegister> registers, std::span<const PeripheralRow> peripherals,
                   std::span<const PeripheralInterrupt> interrupts, std::span<const SettingRecord> settings,
                   std::string_view analogRegister, std::span<const Field> analogPins, int vrefPlusChannel,
                   int vrefMinusChannel) {
  return Chip{.id = id,
              .name = name,
              .displayName = displayName,
              .processor = name,
              .include = include,
              .programWords = 4096,
              .banks = 4,
              .sections = k88Sections,
              .configWords = k88Words,
              .oscillatorModes = 8,
              .ports = F8x<names>::ports,
              .takers = k88Takers,
              .pins = F8x<names>::pins,
              .registers = registers,
              .comparatorRegister = "CMCON",
              .comparatorsOff = 0x07,
              .variables = kFamilyVariables,
              .variableRows = 96,
              .eepromBytes = 256,
              .peripherals = peripherals,
              .peripheralInterrupts = interrupts,
              .supplyMin = 4.0,
              .supplyMax = 5.5,
              .intconBit6 = "PEIE",
              .settings = settings,
              .internalFrequencies = k88Internal,
              .analogRegister = analogRegister,
              .analogPins = analogPins,
              .tmr0Bits = true,
              .oscillatorItems = "RadioGroup1OSCNamed",
              .ccpModules = kCcp1,
              .vrefPlusChannel = vrefPlusChannel,
              .vrefMinusChannel = vrefMinusChannel,
              .peie = true,
              .vrefBitPrefix = "CVR",
              .supplyMinLf = 2.0,
              .comparatorPins = kComparatorInputs};
}

constexpr std::array<Chip, 6> kChips{{
    {.id = ChipId::PIC16F84A,
     .name = "16F84A",
     .displayName = "PIC 16F84A",
     .processor = "16F84A",
     .include = "p16F84A.inc",
     .programWords = 1024,
     .banks = 2,
     .sections = k84Sections,
     .configWords = k84Words,
     .oscillatorModes = 4,
     .ports = k84Ports,
     .pins = k84Pins,
     .registers = k84Registers,
     .variables = k84Variables,
     .variableRows = 68,
     .eepromBytes = 64,
     .supplyMin = 2.0,
     .supplyMax = 5.5,
     .intconBit6 = "EEIE",
     .pinPicture = true,
     .interruptLogicPicture = true,
     .supplyMinLf = 2.0,
     .programSettings = k84ProgramSettings},
    family(ChipId::PIC16F627A, "16F627A", "PIC 16F627A", "p16F627A.inc", 1024, 128),
    family(ChipId::PIC16F628A, "16F628A", "PIC 16F628A", "p16F628A.inc", 2048, 128),
    family(ChipId::PIC16F648A, "16F648A", "PIC 16F648A", "p16F648A.inc", 4096, 256),
    f8x<k87Names>(ChipId::PIC16F87, "16F87", "PIC 16F87", "p16F87.inc", k87Registers, k87Peripherals,
                  k87Interrupts, k87Settings, "", {}, -1, -1),
    f8x<k88Names>(ChipId::PIC16F88, "16F88", "PIC 16F88", "p16F88.inc", k88Registers, k88Peripherals,
                  k88Interrupts, k88Settings, "ANSEL", k88AnalogPins, 3, 2),
}};

}  // namespace

bool Chip::has(Setting s) const {
  const auto is = [s](const SettingRecord& r) { return r.setting == s; };
  return std::any_of(settings.begin(), settings.end(), is) ||
         std::any_of(programSettings.begin(), programSettings.end(), is);
}

int Chip::analogChannel(Field direction) const {
  const auto pin = std::find(analogPins.begin(), analogPins.end(), direction);
  return pin == analogPins.end() ? -1 : static_cast<int>(pin - analogPins.begin());
}

bool Chip::has(Field f) const {
  for (Field field : fields())
    if (field == f) return true;
  return false;
}

int Chip::itemCount(Field f) const { return f == Field::OSC ? oscillatorModes : tavrune::itemCount(f); }

std::string_view Chip::fieldName(Field f) const {
  return f == Field::EEIE ? intconBit6 : tavrune::fieldName(f);
}

int Chip::fieldCount() const {
  int n = 0;
  for (const ChoiceSection& section : sections) n += static_cast<int>(section.records.size());
  return n;
}

bool Chip::openDrain(Field f) const {
  const PortBit* b = portBit(f);
  return b && b->openDrain;
}

const PortBit* Chip::portBit(Field f) const {
  if (isLevel(f)) f = directionOf(f);
  for (const Port& port : ports)
    for (const PortBit& b : port.bits)
      if (b.direction == f) return &b;
  return nullptr;
}

int Chip::variableAddress(int row) const {
  for (const VariableBlock& block : variables) {
    if (row < block.count) return block.first + row;
    row -= block.count;
  }
  return -1;
}

int Chip::variableRow(int address) const {
  int row = 0;
  for (const VariableBlock& block : variables) {
    if (address >= block.first && address < block.first + block.count) return row + address - block.first;
    row += block.count;
  }
  return -1;
}

bool Chip::variableBlockShared(int address) const {
  for (const VariableBlock& block : variables)
    if (address >= block.first && address < block.first + block.count) return block.shared;
  return false;
}

const PeripheralRow* Chip::peripheral(Peripheral which) const {
  for (const PeripheralRow& row : peripherals)
    if (row.id == which) return &row;
  return nullptr;
}

bool Chip::comparatorPin(Field direction) const {
  return std::find(comparatorPins.begin(), comparatorPins.end(), direction) != comparatorPins.end();
}

const CcpModule* Chip::ccpOf(Setting s) const {
  for (const CcpModule& m : ccpModules)
    if (m.mode == s || m.value == s || m.interrupt == s) return &m;
  return nullptr;
}

const PeripheralInterrupt* Chip::interrupt(Setting enable) const {
  for (const PeripheralInterrupt& i : peripheralInterrupts)
    if (i.enable == enable) return &i;
  return nullptr;
}

int Chip::registerBank(std::string_view registerName) const {
  for (const ChipRegister& r : registers)
    if (r.name == registerName) return r.bank;
  return -1;
}

int Chip::registerAddress(std::string_view registerName) const {
  for (const ChipRegister& r : registers)
    if (r.name == registerName) return r.address;
  return -1;
}

std::string_view Chip::pinName(Field f) const {
  const std::string_view label = pinLabel(f);
  return label.substr(0, label.find('/'));
}

std::string_view Chip::pinLabel(Field f) const {
  const PortBit* b = portBit(f);
  return b ? b->label : tavrune::pinLabel(f);
}

const Chip& chipOf(ChipId id) { return kChips[static_cast<std::size_t>(id)]; }

std::span<const Chip> allChips() { return kChips; }

const Chip* findChip(std::string_view chipName) {
  for (const Chip& c : kChips)
    if (c.name == chipName) return &c;
  return nullptr;
}

}  // namespace tavrune
