/*
 * Describes eight PIC16 chips as compile-time tables and answers questions about them. Small
 * arrays of fields, fuse values, port bits, pins, registers and peripherals are tied together by
 * spans into one Chip row each, and chipOf, allChips and findChip hand out those rows by reference
 * or pointer. Chips that are nearly alike share arrays through templates, or take part of a longer
 * array, with static_asserts watching the row that is cut off. The Chip methods are linear
 * searches over the spans and report a miss as -1, nullptr, false or a general text. Order carries
 * meaning in many tables: a position can be a record number, a choice index, an analog channel or
 * a ChipId.
 */
#include "chips/chiptable.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tavrune {

namespace {

// --- Shared by every chip ---------------------------------------------------------------------------

constexpr Field kOptionFields[] = {Field::NOT_RBPU,      Field::INTEDG,      Field::T0CS,
                                   Field::T0SE,          Field::PSA,         Field::PS2PS1PS0,
                                   Field::prescalerTmr0, Field::prescalerWDT};
// Bit 7 stands first, so Numbered makes RB7 record 1 and RB0 record 8 of section 6. Reordering the
// list would renumber those records.
constexpr Field kTrisB[] = {Field::TRISB_RB7, Field::TRISB_RB6, Field::TRISB_RB5, Field::TRISB_RB4,
                            Field::TRISB_RB3, Field::TRISB_RB2, Field::TRISB_RB1, Field::TRISB_RB0};
// Same order as the directions above, so a pin has the same record number in section 7 as in
// section 6.
constexpr Field kPortB[] = {Field::PORTB_RB7, Field::PORTB_RB6, Field::PORTB_RB5, Field::PORTB_RB4,
                            Field::PORTB_RB3, Field::PORTB_RB2, Field::PORTB_RB1, Field::PORTB_RB0};

// A section's records numbered from 1 in file order, as every chip's choice tags count up.
template <const auto& fields>
struct Numbered {
  // The lambda runs once per field list at compile time and leaves a static array that spans can
  // point into. The list is a reference parameter of the template, so it has to be an object with
  // static storage, not a local array. With k84Fuses the result is {1, CP}, {2, WDT}, {3, PWRTE},
  // {4, OSC}.
  static constexpr auto records = [] {
    std::array<FieldRecord, std::size(fields)> r{};
    // The array counts from 0 and the records from 1, hence the + 1.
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
// The number of a record depends on how many bits the port has: RA4 is record 1 here, but record 4
// in the eight-bit list of the 16F62xA. A record number therefore means nothing without its chip.
constexpr Field k84TrisA[] = {Field::TRISA_RA4, Field::TRISA_RA3, Field::TRISA_RA2, Field::TRISA_RA1,
                              Field::TRISA_RA0};
constexpr Field k84PortA[] = {Field::PORTA_RA4, Field::PORTA_RA3, Field::PORTA_RA2, Field::PORTA_RA1,
                              Field::PORTA_RA0};
// A reference to the instantiated array, not a copy. Its length stays part of the type, so it
// converts to the span in Chip without a separate count.
constexpr auto& k84Sections = kChoiceSections<k84Fuses, k84TrisA, k84PortA>;

// Code protection clears bits 13 to 4 at once.
constexpr ConfigSetting k84Cp[] = {{"ON", 0x0000}, {"OFF", 0x3FF0}};
// The watchdog bit is set for ON, while the power-up timer's bit below is cleared for ON. The
// values are the bits a choice puts in the word, not a yes or no. The 16F84A and all later chips
// here use this list.
constexpr ConfigSetting kWdt[] = {{"ON", 0x0004}, {"OFF", 0x0000}};
// Active low: ON adds nothing to the word and OFF sets bit 3.
constexpr ConfigSetting kPwrte[] = {{"ON", 0x0000}, {"OFF", 0x0008}};
// The order is that of the choices, not of the bit values: choice 0 is RC with both bits set,
// choice 3 is LP with both clear. The 16F87xA configuration uses the same list.
constexpr ConfigSetting k84Osc[] = {{"RC", 0x3}, {"HS", 0x2}, {"XT", 0x1}, {"LP", 0x0}};
// A symbol is the text before, the setting's name and the text after: "_CP_" with "OFF" gives
// _CP_OFF, and "_" with "XT" and "_OSC" gives _XT_OSC. The masks do not overlap and together fill
// the 14 bits, 0x3FFF. Protection off, watchdog off, power-up timer on and XT make 0x3FF0 + 0 + 0
// + 0x0001 = 0x3FF1.
constexpr ConfigField k84Config[] = {
    {Field::CP, "_CP_", "", 0x3FF0, k84Cp},
    {Field::WDT, "_WDT_", "", 0x0004, kWdt},
    {Field::PWRTE, "_PWRTE_", "", 0x0008, kPwrte},
    {Field::OSC, "_", "_OSC", 0x0003, k84Osc},
};
// 0x2007 is the program memory address of the configuration word. The table is an array although
// it has one row, because the 16F87 and 16F88 have two words.
constexpr ConfigWord k84Words[] = {{0x2007, k84Config}};

// Each row ties a bit number to its direction field, its level field and its label. Chip::portBit
// searches by the direction field, so that field must be unique among the ports of a chip. The
// last value of the RA4 row is the open drain flag that Chip::openDrain returns; the other rows
// leave it at its default.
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

// One row per pin of the package, in pin order. A pin with a port bit carries its direction field;
// a supply, reset or oscillator pin has no field and carries a word such as "Vss" instead. The
// labels repeat those of the port bit tables, so a label must be changed in both places.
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

// Addresses are complete, with the bank in them: TRISA at 0x85 is offset 0x05 in bank 1, since a
// bank has 0x80 addresses. The bank column has to agree with the address, because registerBank and
// registerAddress read the two columns separately.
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
// Port A has eight bits here, so RA7 is record 1 and RA0 record 8. The 16F87 and 16F88 use this
// list and the next one too.
constexpr Field kFamilyTrisA[] = {Field::TRISA_RA7, Field::TRISA_RA6, Field::TRISA_RA5, Field::TRISA_RA4,
                                  Field::TRISA_RA3, Field::TRISA_RA2, Field::TRISA_RA1, Field::TRISA_RA0};
constexpr Field kFamilyPortA[] = {Field::PORTA_RA7, Field::PORTA_RA6, Field::PORTA_RA5, Field::PORTA_RA4,
                                  Field::PORTA_RA3, Field::PORTA_RA2, Field::PORTA_RA1, Field::PORTA_RA0};
constexpr auto& kFamilySections = kChoiceSections<kFamilyFuses, kFamilyTrisA, kFamilyPortA>;

// One bit, 13, stands for protection here, where the 16F84A clears ten bits. The 16F87, 16F88 and
// 16F87xA use this list as well.
constexpr ConfigSetting kFamilyCp[] = {{"ON", 0x0000}, {"OFF", 0x2000}};
// Active low like code protection: ON leaves bit 8 clear and OFF sets it.
constexpr ConfigSetting kCpd[] = {{"ON", 0x0000}, {"OFF", 0x0100}};
// ON is the set bit, which is also the state of an erased word. ON must stay at position 0, since
// kLvpOn names it by that index.
constexpr ConfigSetting kLvp[] = {{"ON", 0x0080}, {"OFF", 0x0000}};
constexpr ConfigSetting kBoren[] = {{"ON", 0x0040}, {"OFF", 0x0000}};
// ON stays at position 0 because kMclrOn refers to it by index when it decides whether RA5 is lost
// to the reset input.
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
// The oscillator's mask 0x0013 has a gap, as its bits are 4, 1 and 0; the reset, brown-out and
// other fuses fill the bits around them. No suffix follows the oscillator's name, since the
// settings already end as they should: "_" with "HS_OSC" gives _HS_OSC. All masks together make
// 0x21FF, so bits 12 to 9 belong to no field. With INTOSC_OSC_NOCLKOUT and each other fuse OFF the
// value is 0x2000 + 0x0100 + 0x0010 + 0x0008 = 0x2118.
constexpr ConfigField kFamilyConfig[] = {
    {Field::CP, "_CP_", "", 0x2000, kFamilyCp},    {Field::WDT, "_WDT_", "", 0x0004, kWdt},
    {Field::PWRTE, "_PWRTE_", "", 0x0008, kPwrte}, {Field::OSC, "_", "", 0x0013, kFamilyOsc},
    {Field::MCLRE, "_MCLRE_", "", 0x0020, kMclre}, {Field::BOREN, "_BOREN_", "", 0x0040, kBoren},
    {Field::LVP, "_LVP_", "", 0x0080, kLvp},       {Field::CPD, "_CPD_", "", 0x0100, kCpd},
};
constexpr ConfigWord kFamilyWords[] = {{0x2007, kFamilyConfig}};

// RA5 has the flag after its label set: on these chips that pin can be read but not driven. RA4
// skips that flag with false so that the note "OpenDrain" and the open drain flag can follow. Both
// are positional, so a value left out in the middle would shift the meaning of the rest.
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

// This list and those that follow hold choice indexes, that is positions in a fuse's list of
// settings, not bit values. Here 0 is ON in kMclre. Reordering a settings list without these would
// make the wrong choice take a pin.
constexpr int kMclrOn[] = {0};
constexpr int kLvpOn[] = {0};
// Choice 0 is RC_OSC_CLKOUT and choice 6 INTOSC_OSC_CLKOUT, the two modes that put the clock out
// on RA6.
constexpr int kClkoutOnRa6[] = {0, 6};
// HS, XT and LP, the modes with a crystal or resonator, which needs both RA6 and RA7.
constexpr int kCrystal[] = {1, 2, 3};
constexpr int kClockInOnRa7[] = {4};
// Both RC modes, with and without clock output, since the resistor and capacitor sit on RA7 in
// either case.
constexpr int kResistorOnRa7[] = {0, 7};
// Which fuse choice takes a pin away from its port. The lists of a pin that appears more than once
// do not overlap, so a mode matches at most one of its rows and gives one reason. RA6 is taken in
// modes 0 to 3 and 6 and free in 4, 5 and 7; RA7 is taken in modes 0 to 4 and 7 and free in 5 and
// 6. With the internal oscillator and no clock output, mode 5, both are ports.
constexpr PinTaker kFamilyTakers[] = {
    {Field::TRISA_RA5, Field::MCLRE, kMclrOn, "TakenByMclr"},
    {Field::TRISA_RA6, Field::OSC, kCrystal, "TakenByCrystal"},
    {Field::TRISA_RA6, Field::OSC, kClkoutOnRa6, "TakenByClkout"},
    {Field::TRISA_RA7, Field::OSC, kCrystal, "TakenByCrystal"},
    {Field::TRISA_RA7, Field::OSC, kClockInOnRa7, "TakenByClockIn"},
    {Field::TRISA_RA7, Field::OSC, kResistorOnRa7, "TakenByRc"},
    {Field::TRISB_RB4, Field::LVP, kLvpOn, "TakenByPgm"},
};

// Pins 4, 15 and 16 have direction fields here, where the 16F84A has none for them: whether they
// are ports depends on the fuses, which kFamilyTakers decides. The last column is filled for pins
// on port B that a serial port, timer or capture module can share.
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

// The register names listed by the peripherals below must appear here with the same spelling, or
// registerBank and registerAddress answer -1 for them.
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
// Values of the comparator mode, grouped by how they wire the pins. A mode may stand in more than
// one list: 6 is in the common reference list for its inputs and in the output list for C1OUT and
// C2OUT.
constexpr int kCmThreeInputs[] = {1};
constexpr int kCmFourInputs[] = {2};
constexpr int kCmCommonReference[] = {3, 6};
constexpr int kCmIndependent[] = {4};
constexpr int kCmOne[] = {5};
constexpr int kCmOutputs[] = {6};
// Mode 5 is absent because only the second comparator works in it, and that one reads RA1 and RA2.
// RA0 is then free for the port.
constexpr int kCmUsingRa0[] = {1, 2, 3, 4, 6};
constexpr int kCmUsingRa1[] = {1, 2, 3, 4, 5, 6};
// The flags that what happens on a pin sets: a comparator's input or output
// changing, a byte received or sent, a capture or a match, Timer1 counting
// the pin's clock. PWM sets no CCP1IF.
constexpr Setting kCmif[] = {Setting::Cmie};
constexpr Setting kRcif[] = {Setting::Rcie};
constexpr Setting kTxif[] = {Setting::Txie};
// In synchronous mode one data line serves both directions, so its pin can set the receive flag or
// the transmit flag.
constexpr Setting kRcifTxif[] = {Setting::Rcie, Setting::Txie};
constexpr Setting kCcp1if[] = {Setting::Ccp1ie};
constexpr Setting kTmr1if[] = {Setting::Tmr1ie};
// RA4's driver names C2OUT's role: open drain on the 16F627A/628A/648A,
// a full CMOS output on the 16F87/88 (their data sheets; gpsim drives RA4
// high on its p16f88 and not on its p16f628a).
template <const char* c2OutRole>
struct ComparatorPins {
  // One row per pin and group of modes; the flag after the pin is true where its TRIS bit has to
  // make it an output. For a given mode a pin occurs at most once. Mode 6 gives RA0 and RA1 as the
  // inverting inputs, RA2 as the shared reference, RA3 as C1OUT and RA4 as C2OUT, the last two as
  // outputs. Mode 5 gives RA1 and RA2 alone, and mode 7 matches no row. The reset mode names no
  // interrupt flag.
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
// Named arrays and not literals, because a string literal cannot be a template argument and
// ComparatorPins needs an object with static storage.
constexpr char kRoleC2OutOpenDrain[] = "RoleC2Out";
constexpr char kRoleC2OutPushPull[] = "RoleC2OutPushPull";
constexpr auto& kComparatorPins = ComparatorPins<kRoleC2OutOpenDrain>::rows;
constexpr auto& kF8xComparatorPins = ComparatorPins<kRoleC2OutPushPull>::rows;

// The value of a setting that is simply on, for peripherals with no modes to tell apart. The
// voltage reference output and the parallel slave port use it.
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
// An external clock needs RB6 alone, while the oscillator's crystal lies between RB6 and RB7 and
// holds both. A mode that stands in neither list holds no pin. The pins stay inputs in each row.
constexpr PeripheralPin kTimer1Pins[] = {
    {Setting::Timer1Mode, kTimer1External, Field::TRISB_RB6, false, "RoleT1cki", kTmr1if},
    {Setting::Timer1Mode, kTimer1Oscillator, Field::TRISB_RB6, false, "RoleT1oso", kTmr1if},
    {Setting::Timer1Mode, kTimer1Oscillator, Field::TRISB_RB7, false, "RoleT1osi", kTmr1if},
};
// The four capture modes differ in edge and prescaler but use the pin alike, so one list serves
// them. The rows of CCP2 reuse these lists, so the mode values must mean the same for both
// modules.
constexpr int kCcp1Capture[] = {ccp1::CaptureFalling, ccp1::CaptureRising, ccp1::Capture4th,
                                ccp1::Capture16th};
// The two compare modes that drive the pin. The rows ask for an output in these, unlike in
// capture, where the pin brings the signal in.
constexpr int kCcp1CompareOutput[] = {ccp1::CompareSet, ccp1::CompareClear};
constexpr int kCcp1Pwm[] = {ccp1::Pwm};
constexpr PeripheralPin kCcp1Pins[] = {
    {Setting::Ccp1Mode, kCcp1Capture, Field::TRISB_RB3, false, "RoleCapture", kCcp1if},
    {Setting::Ccp1Mode, kCcp1CompareOutput, Field::TRISB_RB3, true, "RoleCompare", kCcp1if},
    {Setting::Ccp1Mode, kCcp1Pwm, Field::TRISB_RB3, true, "RolePwm"},
};

// The values at which a peripheral counts as off. Most peripherals have the single value 0.
constexpr int kOff[] = {0};
// The comparators have two off values, 0 and kComparatorsOff. Value 0 still matches the reset rows
// of the pin tables, so RA0 to RA3 can be analog although the peripheral counts as off.
constexpr int kComparatorsOffModes[] = {0, kComparatorsOff};
constexpr std::string_view kComparatorRegisters[] = {"CMCON"};
constexpr std::string_view kVrefRegisters[] = {"VRCON"};
// Here and in the other lists of several registers, the one with the module's enable or mode bits
// stands last, after those that hold its period, value or baud rate: RCSTA, T1CON, T2CON and
// CCP1CON.
constexpr std::string_view kUsartRegisters[] = {"SPBRG", "TXSTA", "RCSTA"};
constexpr std::string_view kTimer1Registers[] = {"TMR1H", "TMR1L", "T1CON"};
constexpr std::string_view kTimer2Registers[] = {"PR2", "T2CON"};
constexpr std::string_view kCcp1Registers[] = {"CCPR1L", "CCPR1H", "CCP1CON"};
// The bit names run from bit 7 to bit 0. Bits 7 and 6 of CCP1CON have no function on these chips,
// so their names are empty but must stay, or the names after them would move to the wrong bits.
// The array has one row so that it can serve as a span and as the first row of k87xCcp.
constexpr CcpModule kCcp1[] = {{"CCP1",
                                Peripheral::Ccp1,
                                Setting::Ccp1Mode,
                                Setting::Ccp1Value,
                                Setting::Ccp1ie,
                                "CCP1CON",
                                "CCPR1L",
                                "CCPR1H",
                                {"", "", "CCP1X", "CCP1Y", "CCP1M3", "CCP1M2", "CCP1M1", "CCP1M0"}}};
// A row ties a peripheral to the setting that holds its mode, the values that mean off, its
// registers and its pins. Timer2 has no pin of its own, hence the empty list; the PWM output it
// times belongs to CCP1.
constexpr PeripheralRow kFamilyPeripherals[] = {
    {Peripheral::Comparators, "Comparators", Setting::ComparatorMode, kComparatorsOffModes,
     kComparatorRegisters, kComparatorPins},
    {Peripheral::Vref, "VREF", Setting::VrefOn, kOff, kVrefRegisters, kVrefPins},
    {Peripheral::Usart, "USART", Setting::UsartMode, kOff, kUsartRegisters, kUsartPins},
    {Peripheral::Timer1, "Timer1", Setting::Timer1Mode, kOff, kTimer1Registers, kTimer1Pins},
    {Peripheral::Timer2, "Timer2", Setting::Timer2On, kOff, kTimer2Registers, {}},
    {Peripheral::Ccp1, "CCP1", Setting::Ccp1Mode, kOff, kCcp1Registers, kCcp1Pins},
};

// The number is the bit of the enable in PIE1 and equally of the flag in PIR1, as the two
// registers are laid out alike. EEIE has no peripheral because the EEPROM is not in the peripheral
// table. Bit 3 is missing, as no source uses it on these chips.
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
  // N is known at compile time, so the array has exactly as many records as settings and no unused
  // end. The numbers come from the order of the Setting values, so inserting a Setting in the
  // middle would renumber the later records of each chip that uses this.
  std::array<SettingRecord, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = {static_cast<int>(i) + 1, settingAt(static_cast<int>(i))};
  return a;
}
// The + 1 counts Tmr1ie itself, since index starts at 0. Settings after it do not exist for these
// three chips, and Chip::has then answers false for them.
constexpr auto kFamilySettings = firstSettings<index(Setting::Tmr1ie) + 1>();
// The inputs that Chip::comparatorPin knows. RA4 is left out, as it can carry a comparator's
// output but not an input. The 16F87, 16F88 and 16F87xA use this list too.
constexpr Field kComparatorInputs[] = {Field::TRISA_RA3, Field::TRISA_RA2, Field::TRISA_RA1,
                                       Field::TRISA_RA0};
// INTOSC is 4 MHz while PCON's OSCF keeps its reset value.
constexpr int kFamilyInternal[] = {4'000'000};

// Builds the row for one of three chips that differ in names, program size and EEPROM size; the
// rest is common. A table changed for one of them changes for the other two.
constexpr Chip family(ChipId id, std::string_view name, std::string_view displayName,
                      std::string_view include, int programWords, int eepromBytes) {
  // The members must be named in the order in which Chip declares them, and those left out keep
  // their defaults. The 96 variable rows are the 16 + 80 registers of kFamilyVariables and must
  // follow a change there. PCLATH needs a place in the interrupt routine only when the program can
  // pass a page of 2048 words: the 16F648A with 4096 words gets 0xA0, the other two get 0. Address
  // 0xA0 lies outside both variable blocks, so no variable can land on it.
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
              .comparatorPins = kComparatorInputs,
              .pclathTemp = programWords > 2048 ? 0xA0 : 0};
}

// --- 16F87, 16F88 ---------------------------------------------------------------------------------------

// The family's fuses, then the rest of CONFIG1 and CONFIG2.
constexpr Field k88Fuses[] = {Field::CP,    Field::WDT,  Field::PWRTE, Field::OSC,   Field::MCLRE,
                              Field::BOREN, Field::LVP,  Field::CPD,   Field::CCPMX, Field::DEBUG,
                              Field::WRT,   Field::IESO, Field::FCMEN};
// The first eight fuses keep the numbers they have on the 16F62xA, 1 to 8, and the new ones follow
// as 9 to 13. The 16F87xA's hand-numbered records match these numbers, DEBUG being 10 and WRT 11.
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
// ON comes first, at index 0, which is what kDebugOn tests for RB6 and RB7. The bit is active low.
constexpr ConfigSetting kDebug[] = {{"ON", 0x0000}, {"OFF", 0x0800}};
// Off, 0x000-0x0FF, 0x000-0x7FF, all protected from self-writes.
constexpr ConfigSetting kWrt[] = {{"OFF", 0x0600}, {"256", 0x0400}, {"2048", 0x0200}, {"ALL", 0x0000}};
constexpr ConfigSetting kIeso[] = {{"ON", 0x0002}, {"OFF", 0x0000}};
constexpr ConfigSetting kFcmen[] = {{"ON", 0x0001}, {"OFF", 0x0000}};
// The oscillator has the mask of the 16F62xA but its own symbol names. Write protection takes two
// bits, 10 and 9, so its mask is 0x0600. With CCPMX and DEBUG added, the masks fill the whole
// word, 0x3FFF.
constexpr ConfigField k88Config1[] = {
    {Field::CP, "_CP_", "", 0x2000, kFamilyCp},    {Field::WDT, "_WDT_", "", 0x0004, kWdt},
    {Field::PWRTE, "_PWRTE_", "", 0x0008, kPwrte}, {Field::OSC, "_", "", 0x0013, k88Osc},
    {Field::MCLRE, "_MCLRE_", "", 0x0020, kMclre}, {Field::BOREN, "_BOREN_", "", 0x0040, kBoren},
    {Field::LVP, "_LVP_", "", 0x0080, kLvp},       {Field::CPD, "_CPD_", "", 0x0100, kCpd},
    {Field::CCPMX, "_CCPMX_", "", 0x1000, kCcpmx}, {Field::DEBUG, "_DEBUG_", "", 0x0800, kDebug},
    {Field::WRT, "_WRT_", "", 0x0600, kWrt},
};
// The second word has two bits in use, 1 and 0. Both are set for ON, unlike the protection fuses
// of the first word.
constexpr ConfigField k88Config2[] = {
    {Field::IESO, "_IESO_", "", 0x0002, kIeso},
    {Field::FCMEN, "_FCMEN_", "", 0x0001, kFcmen},
};
// Each word keeps its own address, so the same mask may occur in both: 0x0002 belongs to the
// oscillator in the first word and to IESO in the second.
constexpr ConfigWord k88Words[] = {{0x2007, k88Config1}, {0x2008, k88Config2}};

// The pins' names as the data sheet writes them; the 16F87 lacks AN4 to AN6
// and the ADC's references.
struct PinNames {
  // The five labels that differ between the two chips. The other labels are the same on both and
  // are written out in F8x.
  std::string_view ra2, ra3, ra4, rb6, rb7;
};
constexpr PinNames k87Names{"RA2/AN2/CVREF", "RA3/AN3/C1OUT", "RA4/T0CKI/C2OUT", "RB6/PGC/T1OSO/T1CKI",
                            "RB7/PGD/T1OSI"};
constexpr PinNames k88Names{"RA2/AN2/CVREF/VREF-", "RA3/AN3/VREF+/C1OUT", "RA4/AN4/T0CKI/C2OUT",
                            "RB6/AN5/PGC/T1OSO/T1CKI", "RB7/AN6/PGD/T1OSI"};

template <const PinNames& names>
struct F8x {
  // One set of tables per PinNames object, so that two chips can share the layout and differ in
  // five labels. RA4 has neither the open drain flag nor its note here, so Chip::openDrain answers
  // false for it, unlike on the 16F84A and the 16F62xA.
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
  // CCP1 is in two labels, RB0 and RB3, because a fuse chooses between those pins; k88Ccp1Pins has
  // the rows for both.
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
  // Labels and direction fields must match those of portA and portB above, since the pin picture
  // and the port look-ups read different tables.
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
// The oscillator rows reuse the index lists of the 16F62xA. That holds because k88Osc keeps the
// same order of modes: index 6, for instance, is INTRC_CLKOUT here and INTOSC_OSC_CLKOUT there,
// and both put the clock on RA6.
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
// The five registers beyond the 16F87's stand in address order among the others, so the shorter
// list cannot be cut from this one and is written out separately. A register common to both chips
// has to be changed twice.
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
// Index 1 is "RB3" in kCcpmx. Between this list and the one above, each state of the fuse, chosen
// or not, has exactly one pin.
constexpr int kCcpmxRb3[] = {1};
// Three uses of the module times two pins. A row applies when both its mode and its fuse condition
// hold, so capture with no CCPMX choice finds RB0, while choice 1 finds RB3. The -1 fills the
// place where the analog rows have a channel number, and the empty list says that PWM has no flag,
// so that the fuse condition can follow.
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
// The value with both references is in this list and in the one above, so choosing both holds RA3
// and RA2 at once.
constexpr int kVrefMinusOn[] = {vcfg::kVrefMinus, vcfg::kVrefPlus | vcfg::kVrefMinus};
// The rows for analog inputs have no list of values; they carry a channel number instead, 0 for
// AN0 up to 6 for AN6. The channel does not follow the port bit throughout: AN5 and AN6 are on RB6
// and RB7.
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
// ADCON0 comes last because it holds the bit that switches the converter on; the choice of inputs
// and references stands before it.
constexpr std::string_view kAdcRegisters[] = {"ANSEL", "ADCON1", "ADCON0"};

// Most rows match the 16F62xA's and differ in the pin lists. Comparators stay before the
// reference, whose output also wants RA2. A new peripheral has to go in before the ADC, as the
// 16F87 takes all rows but the last.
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
// A view that starts at the second row, so it shares the 16F88's storage and drops ADIE.
constexpr std::span<const PeripheralInterrupt> k87Interrupts = std::span(k88Interrupts).subspan(1);
// These two checks stop the build when a row is added at the wrong end. Without them the 16F87
// would silently lose another peripheral or interrupt and keep the ADC's.
static_assert(k88Peripherals[std::size(k88Peripherals) - 1].id == Peripheral::Adc);
static_assert(k88Interrupts[0].enable == Setting::Adie);
// Both lists start at the first setting and differ in where they stop. The 16F87 ends with the
// internal oscillator's frequency choice, the 16F88 goes on to the ADC's interrupt enable, so the
// shared records have equal numbers.
constexpr auto k87Settings = firstSettings<index(Setting::Ircf) + 1>();
constexpr auto k88Settings = firstSettings<index(Setting::Adie) + 1>();
// OSCCON's IRCF2:IRCF0, 000 to 111.
constexpr int k88Internal[] = {31'250, 125'000, 250'000, 500'000, 1'000'000, 2'000'000, 4'000'000, 8'000'000};

// The names are a template argument because they select a set of static tables; what differs
// otherwise comes as ordinary arguments. The 16F87 passes an empty register name, no analog pins
// and -1 for both reference channels, so analogChannel gives -1 for each of its pins.
template <const PinNames& names>
constexpr Chip f8x(ChipId id, std::string_view name, std::string_view displayName, std::string_view include,
                   std::span<const ChipRegister> registers, std::span<const PeripheralRow> peripherals,
                   std::span<const PeripheralInterrupt> interrupts, std::span<const SettingRecord> settings,
                   std::string_view analogRegister, std::span<const Field> analogPins, int vrefPlusChannel,
                   int vrefMinusChannel) {
  // Both chips have 4096 words, two pages, so the register that keeps PCLATH is set without the
  // size test that family() makes. Its address 0xA0 is outside kFamilyVariables, and the 96 rows
  // are again 16 + 80.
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
              .comparatorPins = kComparatorInputs,
              .pclathTemp = 0xA0};
}


// --- 16F876A, 16F877A -----------------------------------------------------------------------------------

// gputils' p16f876a.inc and p16f877a.inc, the data sheet (DS39582) for the
// pins; the two chips differ by ports D and E, the parallel slave port and
// AN5 to AN7.

// The family's record numbers: no MCLRE ([2.5]) and no CCPMX ([2.9]).
constexpr FieldRecord k87xFuses[] = {{1, Field::CP},    {2, Field::WDT},   {3, Field::PWRTE},
                                     {4, Field::OSC},   {6, Field::BOREN}, {7, Field::LVP},
                                     {8, Field::CPD},   {10, Field::DEBUG}, {11, Field::WRT}};
// Six bits: RA6 and RA7 are not ports on these chips, where the oscillator has pins of its own.
// RA5 is therefore record 1.
constexpr Field k87xTrisA[] = {Field::TRISA_RA5, Field::TRISA_RA4, Field::TRISA_RA3,
                               Field::TRISA_RA2, Field::TRISA_RA1, Field::TRISA_RA0};
constexpr Field k87xPortA[] = {Field::PORTA_RA5, Field::PORTA_RA4, Field::PORTA_RA3,
                               Field::PORTA_RA2, Field::PORTA_RA1, Field::PORTA_RA0};
constexpr Field kTrisC[] = {Field::TRISC_RC7, Field::TRISC_RC6, Field::TRISC_RC5, Field::TRISC_RC4,
                            Field::TRISC_RC3, Field::TRISC_RC2, Field::TRISC_RC1, Field::TRISC_RC0};
constexpr Field kPortC[] = {Field::PORTC_RC7, Field::PORTC_RC6, Field::PORTC_RC5, Field::PORTC_RC4,
                            Field::PORTC_RC3, Field::PORTC_RC2, Field::PORTC_RC1, Field::PORTC_RC0};
constexpr Field kTrisD[] = {Field::TRISD_RD7, Field::TRISD_RD6, Field::TRISD_RD5, Field::TRISD_RD4,
                            Field::TRISD_RD3, Field::TRISD_RD2, Field::TRISD_RD1, Field::TRISD_RD0};
constexpr Field kPortD[] = {Field::PORTD_RD7, Field::PORTD_RD6, Field::PORTD_RD5, Field::PORTD_RD4,
                            Field::PORTD_RD3, Field::PORTD_RD2, Field::PORTD_RD1, Field::PORTD_RD0};
// Port E has three pins, so its records go from 1 for RE2 to 3 for RE0.
constexpr Field kTrisE[] = {Field::TRISE_RE2, Field::TRISE_RE1, Field::TRISE_RE0};
constexpr Field kPortE[] = {Field::PORTE_RE2, Field::PORTE_RE1, Field::PORTE_RE0};
// Ports C, D and E take sections 14 to 19, after the program's section 13.
constexpr ChoiceSection k876Sections[] = {
    {2, k87xFuses},
    {3, Numbered<kOptionFields>::records},
    {4, Numbered<k87xTrisA>::records},
    {5, Numbered<k87xPortA>::records},
    {6, Numbered<kTrisB>::records},
    {7, Numbered<kPortB>::records},
    {8, Numbered<kIntconFields>::records},
    {14, Numbered<kTrisC>::records},
    {15, Numbered<kPortC>::records},
};
// The first nine sections repeat those of the 16F876A and must be kept equal by hand. Ports C, D
// and E take an even section for directions and the next odd one for levels, and D and E add 8 + 8
// + 3 + 3 = 22 fields.
constexpr ChoiceSection k877Sections[] = {
    {2, k87xFuses},
    {3, Numbered<kOptionFields>::records},
    {4, Numbered<k87xTrisA>::records},
    {5, Numbered<k87xPortA>::records},
    {6, Numbered<kTrisB>::records},
    {7, Numbered<kPortB>::records},
    {8, Numbered<kIntconFields>::records},
    {14, Numbered<kTrisC>::records},
    {15, Numbered<kPortC>::records},
    {16, Numbered<kTrisD>::records},
    {17, Numbered<kPortD>::records},
    {18, Numbered<kTrisE>::records},
    {19, Numbered<kPortE>::records},
};

// The header's WRT1:WRT0 symbols name the part protected: 256 words, a
// quarter, half of the 8K words.
constexpr ConfigSetting k87xWrt[] = {{"OFF", 0x0600, false, "OFF"},
                                     {"256", 0x0400, false, "0x0000-0x00FF"},
                                     {"1FOURTH", 0x0200, false, "0x0000-0x07FF"},
                                     {"HALF", 0x0000, false, "0x0000-0x0FFF"}};
// In the order of the word's bits, as the header lists them.
constexpr ConfigField k87xConfig[] = {
    {Field::CP, "_CP_", "", 0x2000, kFamilyCp},       {Field::DEBUG, "_DEBUG_", "", 0x0800, kDebug},
    {Field::WRT, "_WRT_", "", 0x0600, k87xWrt},       {Field::CPD, "_CPD_", "", 0x0100, kCpd},
    {Field::LVP, "_LVP_", "", 0x0080, kLvp},          {Field::BOREN, "_BOREN_", "", 0x0040, kBoren},
    {Field::PWRTE, "_PWRTE_", "", 0x0008, kPwrte},    {Field::WDT, "_WDTE_", "", 0x0004, kWdt},
    {Field::OSC, "_", "_OSC", 0x0003, k84Osc},
};
// The masks of the rows above leave out bits 12, 5 and 4, which no fuse of these chips uses, so
// the fields cover 0x2FCF.
constexpr ConfigWord k87xWords[] = {{0x2007, k87xConfig}};

// LVP takes RB3, the in-circuit debugger RB6 and RB7; OSC1, OSC2 and MCLR are never port pins.
constexpr PinTaker k87xTakers[] = {
    {Field::TRISB_RB3, Field::LVP, kLvpOn, "TakenByPgm"},
    {Field::TRISB_RB6, Field::DEBUG, kDebugOn, "TakenByDebug"},
    {Field::TRISB_RB7, Field::DEBUG, kDebugOn, "TakenByDebug"},
};

// RA5 is an ordinary pin here without the input flag, because MCLR has its own pin. RA4 keeps the
// open drain flag, which also applies when it carries C1OUT.
constexpr PortBit k87xPortABits[] = {
    {5, Field::TRISA_RA5, Field::PORTA_RA5, "RA5/AN4/SS/C2OUT"},
    {4, Field::TRISA_RA4, Field::PORTA_RA4, "RA4/T0CKI/C1OUT", false, "OpenDrain", true},
    {3, Field::TRISA_RA3, Field::PORTA_RA3, "RA3/AN3/VREF+"},
    {2, Field::TRISA_RA2, Field::PORTA_RA2, "RA2/AN2/VREF-/CVREF"},
    {1, Field::TRISA_RA1, Field::PORTA_RA1, "RA1/AN1"},
    {0, Field::TRISA_RA0, Field::PORTA_RA0, "RA0/AN0"},
};
constexpr PortBit k87xPortBBits[] = {
    {7, Field::TRISB_RB7, Field::PORTB_RB7, "RB7/PGD"}, {6, Field::TRISB_RB6, Field::PORTB_RB6, "RB6/PGC"},
    {5, Field::TRISB_RB5, Field::PORTB_RB5, "RB5"},     {4, Field::TRISB_RB4, Field::PORTB_RB4, "RB4"},
    {3, Field::TRISB_RB3, Field::PORTB_RB3, "RB3/PGM"}, {2, Field::TRISB_RB2, Field::PORTB_RB2, "RB2"},
    {1, Field::TRISB_RB1, Field::PORTB_RB1, "RB1"},     {0, Field::TRISB_RB0, Field::PORTB_RB0, "RB0/INT"},
};
constexpr PortBit k87xPortCBits[] = {
    {7, Field::TRISC_RC7, Field::PORTC_RC7, "RC7/RX/DT"},
    {6, Field::TRISC_RC6, Field::PORTC_RC6, "RC6/TX/CK"},
    {5, Field::TRISC_RC5, Field::PORTC_RC5, "RC5/SDO"},
    {4, Field::TRISC_RC4, Field::PORTC_RC4, "RC4/SDI/SDA"},
    {3, Field::TRISC_RC3, Field::PORTC_RC3, "RC3/SCK/SCL"},
    {2, Field::TRISC_RC2, Field::PORTC_RC2, "RC2/CCP1"},
    {1, Field::TRISC_RC1, Field::PORTC_RC1, "RC1/T1OSI/CCP2"},
    {0, Field::TRISC_RC0, Field::PORTC_RC0, "RC0/T1OSO/T1CKI"},
};
constexpr PortBit k877PortDBits[] = {
    {7, Field::TRISD_RD7, Field::PORTD_RD7, "RD7/PSP7"}, {6, Field::TRISD_RD6, Field::PORTD_RD6, "RD6/PSP6"},
    {5, Field::TRISD_RD5, Field::PORTD_RD5, "RD5/PSP5"}, {4, Field::TRISD_RD4, Field::PORTD_RD4, "RD4/PSP4"},
    {3, Field::TRISD_RD3, Field::PORTD_RD3, "RD3/PSP3"}, {2, Field::TRISD_RD2, Field::PORTD_RD2, "RD2/PSP2"},
    {1, Field::TRISD_RD1, Field::PORTD_RD1, "RD1/PSP1"}, {0, Field::TRISD_RD0, Field::PORTD_RD0, "RD0/PSP0"},
};
// These labels name both uses that can take the pins from port E: the control lines of the
// parallel slave port and the analog inputs AN5 to AN7.
constexpr PortBit k877PortEBits[] = {
    {2, Field::TRISE_RE2, Field::PORTE_RE2, "RE2/CS/AN7"},
    {1, Field::TRISE_RE1, Field::PORTE_RE1, "RE1/WR/AN6"},
    {0, Field::TRISE_RE0, Field::PORTE_RE0, "RE0/RD/AN5"},
};
// TRISE's bits 7 to 5: input buffer full, output buffer full, input overflow.
constexpr std::string_view kTriseStatus[] = {"IBF", "OBF", "IBOV"};
// The rows of ports A to C are single objects so that both chips copy the same ones. The copies
// hold spans, so they still point at one set of bit tables.
constexpr Port k87xPortRowA{"A", "PORTA", "TRISA", k87xPortABits};
constexpr Port k87xPortRowB{"B", "PORTB", "TRISB", k87xPortBBits};
constexpr Port k87xPortRowC{"C", "PORTC", "TRISC", k87xPortCBits};
constexpr Port k876Ports[] = {k87xPortRowA, k87xPortRowB, k87xPortRowC};
// TRISE is more than a direction register. The port E row says that its bit 4 is PSPMODE, governed
// by the setting PspOn, and gives names for bits 7 to 5, so code that writes the register must not
// treat it as three direction bits alone.
constexpr Port k877Ports[] = {k87xPortRowA,
                              k87xPortRowB,
                              k87xPortRowC,
                              {"D", "PORTD", "TRISD", k877PortDBits},
                              {"E", "PORTE", "TRISE", k877PortEBits, 4, Setting::PspOn, "PSPMODE", kTriseStatus}};

// The 28-pin package. VSS appears twice, on pins 8 and 19, so a pin cannot be found by its name
// alone; the pin number is what tells the rows apart.
constexpr ChipPin k876Pins[] = {
    {1, "MCLR/VPP", std::nullopt, "Mclr", ""},
    {2, "RA0/AN0", Field::TRISA_RA0, "", ""},
    {3, "RA1/AN1", Field::TRISA_RA1, "", ""},
    {4, "RA2/AN2/VREF-/CVREF", Field::TRISA_RA2, "", ""},
    {5, "RA3/AN3/VREF+", Field::TRISA_RA3, "", ""},
    {6, "RA4/T0CKI/C1OUT", Field::TRISA_RA4, "", ""},
    {7, "RA5/AN4/SS/C2OUT", Field::TRISA_RA5, "", ""},
    {8, "VSS", std::nullopt, "Vss", ""},
    {9, "OSC1/CLKI", std::nullopt, "Osc1", ""},
    {10, "OSC2/CLKO", std::nullopt, "Osc2", ""},
    {11, "RC0/T1OSO/T1CKI", Field::TRISC_RC0, "", "SharedRc0"},
    {12, "RC1/T1OSI/CCP2", Field::TRISC_RC1, "", "SharedRc1"},
    {13, "RC2/CCP1", Field::TRISC_RC2, "", "SharedRc2"},
    {14, "RC3/SCK/SCL", Field::TRISC_RC3, "", "SharedRc3"},
    {15, "RC4/SDI/SDA", Field::TRISC_RC4, "", "SharedRc4"},
    {16, "RC5/SDO", Field::TRISC_RC5, "", "SharedRc5"},
    {17, "RC6/TX/CK", Field::TRISC_RC6, "", "SharedTx"},
    {18, "RC7/RX/DT", Field::TRISC_RC7, "", "SharedRx"},
    {19, "VSS", std::nullopt, "Vss", ""},
    {20, "VDD", std::nullopt, "Vdd", ""},
    {21, "RB0/INT", Field::TRISB_RB0, "", ""},
    {22, "RB1", Field::TRISB_RB1, "", ""},
    {23, "RB2", Field::TRISB_RB2, "", ""},
    {24, "RB3/PGM", Field::TRISB_RB3, "", ""},
    {25, "RB4", Field::TRISB_RB4, "", ""},
    {26, "RB5", Field::TRISB_RB5, "", ""},
    {27, "RB6/PGC", Field::TRISB_RB6, "", ""},
    {28, "RB7/PGD", Field::TRISB_RB7, "", ""},
};
// The 40-pin package, with ports D and E between the others. From pin 8 on the numbers differ from
// the 28-pin list: RC0 is pin 15 here and pin 11 there. Both VDD and VSS occur twice.
constexpr ChipPin k877Pins[] = {
    {1, "MCLR/VPP", std::nullopt, "Mclr", ""},
    {2, "RA0/AN0", Field::TRISA_RA0, "", ""},
    {3, "RA1/AN1", Field::TRISA_RA1, "", ""},
    {4, "RA2/AN2/VREF-/CVREF", Field::TRISA_RA2, "", ""},
    {5, "RA3/AN3/VREF+", Field::TRISA_RA3, "", ""},
    {6, "RA4/T0CKI/C1OUT", Field::TRISA_RA4, "", ""},
    {7, "RA5/AN4/SS/C2OUT", Field::TRISA_RA5, "", ""},
    {8, "RE0/RD/AN5", Field::TRISE_RE0, "", ""},
    {9, "RE1/WR/AN6", Field::TRISE_RE1, "", ""},
    {10, "RE2/CS/AN7", Field::TRISE_RE2, "", ""},
    {11, "VDD", std::nullopt, "Vdd", ""},
    {12, "VSS", std::nullopt, "Vss", ""},
    {13, "OSC1/CLKI", std::nullopt, "Osc1", ""},
    {14, "OSC2/CLKO", std::nullopt, "Osc2", ""},
    {15, "RC0/T1OSO/T1CKI", Field::TRISC_RC0, "", "SharedRc0"},
    {16, "RC1/T1OSI/CCP2", Field::TRISC_RC1, "", "SharedRc1"},
    {17, "RC2/CCP1", Field::TRISC_RC2, "", "SharedRc2"},
    {18, "RC3/SCK/SCL", Field::TRISC_RC3, "", "SharedRc3"},
    {19, "RD0/PSP0", Field::TRISD_RD0, "", ""},
    {20, "RD1/PSP1", Field::TRISD_RD1, "", ""},
    {21, "RD2/PSP2", Field::TRISD_RD2, "", ""},
    {22, "RD3/PSP3", Field::TRISD_RD3, "", ""},
    {23, "RC4/SDI/SDA", Field::TRISC_RC4, "", "SharedRc4"},
    {24, "RC5/SDO", Field::TRISC_RC5, "", "SharedRc5"},
    {25, "RC6/TX/CK", Field::TRISC_RC6, "", "SharedTx"},
    {26, "RC7/RX/DT", Field::TRISC_RC7, "", "SharedRx"},
    {27, "RD4/PSP4", Field::TRISD_RD4, "", ""},
    {28, "RD5/PSP5", Field::TRISD_RD5, "", ""},
    {29, "RD6/PSP6", Field::TRISD_RD6, "", ""},
    {30, "RD7/PSP7", Field::TRISD_RD7, "", ""},
    {31, "VSS", std::nullopt, "Vss", ""},
    {32, "VDD", std::nullopt, "Vdd", ""},
    {33, "RB0/INT", Field::TRISB_RB0, "", ""},
    {34, "RB1", Field::TRISB_RB1, "", ""},
    {35, "RB2", Field::TRISB_RB2, "", ""},
    {36, "RB3/PGM", Field::TRISB_RB3, "", ""},
    {37, "RB4", Field::TRISB_RB4, "", ""},
    {38, "RB5", Field::TRISB_RB5, "", ""},
    {39, "RB6/PGC", Field::TRISB_RB6, "", ""},
    {40, "RB7/PGD", Field::TRISB_RB7, "", ""},
};

// Every register the source may write, at the header's address; ports D
// and E's come last, as the 16F876A lacks them.
constexpr ChipRegister k877Registers[] = {
    {"TMR0", 0x01, 0},       {"PORTA", 0x05, 0},   {"PORTB", 0x06, 0},   {"PORTC", 0x07, 0},
    {"INTCON", 0x0B, 0},     {"PIR1", 0x0C, 0},    {"PIR2", 0x0D, 0},    {"TMR1L", 0x0E, 0},
    {"TMR1H", 0x0F, 0},      {"T1CON", 0x10, 0},   {"T2CON", 0x12, 0},   {"SSPBUF", 0x13, 0},
    {"SSPCON", 0x14, 0},     {"CCPR1L", 0x15, 0},  {"CCPR1H", 0x16, 0},  {"CCP1CON", 0x17, 0},
    {"RCSTA", 0x18, 0},      {"CCPR2L", 0x1B, 0},  {"CCPR2H", 0x1C, 0},  {"CCP2CON", 0x1D, 0},
    {"ADRESH", 0x1E, 0},     {"ADCON0", 0x1F, 0},  {"OPTION_REG", 0x81, 1}, {"TRISA", 0x85, 1},
    {"TRISB", 0x86, 1},      {"TRISC", 0x87, 1},   {"PIE1", 0x8C, 1},    {"PIE2", 0x8D, 1},
    {"SSPCON2", 0x91, 1},    {"PR2", 0x92, 1},     {"SSPADD", 0x93, 1},  {"SSPSTAT", 0x94, 1},
    {"TXSTA", 0x98, 1},      {"SPBRG", 0x99, 1},   {"CMCON", 0x9C, 1},   {"CVRCON", 0x9D, 1},
    {"ADRESL", 0x9E, 1},     {"ADCON1", 0x9F, 1},  {"EEDATA", 0x10C, 2}, {"EEADR", 0x10D, 2},
    {"EEDATH", 0x10E, 2},    {"EEADRH", 0x10F, 2}, {"EECON1", 0x18C, 3}, {"EECON2", 0x18D, 3},
    {"PORTD", 0x08, 0},      {"PORTE", 0x09, 0},   {"TRISD", 0x88, 1},   {"TRISE", 0x89, 1},
};
// Leaves out the last four rows, PORTD, PORTE, TRISD and TRISE. This is why those rows stand out
// of address order at the end of the table.
constexpr std::span<const ChipRegister> k876Registers = std::span(k877Registers).first(std::size(k877Registers) - 4);
// Looks at the first row that is cut off. Appending a register after TRISE would move the cut to
// PORTE and stop the build, so a register for both chips has to go in before PORTD.
static_assert(k877Registers[std::size(k877Registers) - 4].name == "PORTD");

// The comparator modes of the 16F87XA, not the family's: C1 reads RA0 (VIN-)
// against RA3 (VIN+), C2 RA1 against RA2, or RA3 in the common reference
// modes; the output modes put C1OUT on RA4 (open drain) and C2OUT on RA5.
constexpr int kXaCmReset[] = {0};
// The first comparator uses the same two inputs in modes 1 to 5. Mode 6 is kept apart because
// there each comparator switches between two inputs, and mode 7, off, is in no list.
constexpr int kXaCmC1[] = {1, 2, 3, 4, 5};
constexpr int kXaCmC2[] = {2, 3, 4, 5};
// In these modes the second comparator has its own reference on RA2; in modes 4 and 5 it shares
// RA3, which leaves RA2 free.
constexpr int kXaCmIndependent[] = {2, 3};
constexpr int kXaCmCommon[] = {4, 5};
// The odd modes from 1 to 5 bring outputs to pins. Mode 1 has the first comparator's output alone,
// so the list for C2OUT starts at 3.
constexpr int kXaCmC1Out[] = {1, 3, 5};
constexpr int kXaCmC2Out[] = {3, 5};
constexpr int kXaCmMultiplexed[] = {6};
// Mode 5 shows how the lists combine: RA0 and RA3 for the first comparator, RA1 for the second,
// RA4 as C1OUT and RA5 as C2OUT, while RA2 matches no row. RA3 needs no second row in modes 4 and
// 5, as the first comparator's row already holds it.
constexpr PeripheralPin k87xComparatorPins[] = {
    {Setting::ComparatorMode, kXaCmReset, Field::TRISA_RA0, false, "RoleAnalogReset"},
    {Setting::ComparatorMode, kXaCmReset, Field::TRISA_RA1, false, "RoleAnalogReset"},
    {Setting::ComparatorMode, kXaCmReset, Field::TRISA_RA2, false, "RoleAnalogReset"},
    {Setting::ComparatorMode, kXaCmReset, Field::TRISA_RA3, false, "RoleAnalogReset"},
    {Setting::ComparatorMode, kXaCmC1, Field::TRISA_RA0, false, "RoleC1VinMinus", kCmif},
    {Setting::ComparatorMode, kXaCmC1, Field::TRISA_RA3, false, "RoleC1VinPlus", kCmif},
    {Setting::ComparatorMode, kXaCmIndependent, Field::TRISA_RA1, false, "RoleC2VinMinus", kCmif},
    {Setting::ComparatorMode, kXaCmIndependent, Field::TRISA_RA2, false, "RoleC2VinPlus", kCmif},
    {Setting::ComparatorMode, kXaCmCommon, Field::TRISA_RA1, false, "RoleC2VinMinus", kCmif},
    {Setting::ComparatorMode, kXaCmMultiplexed, Field::TRISA_RA0, false, "RoleC1VinMinusCis0", kCmif},
    {Setting::ComparatorMode, kXaCmMultiplexed, Field::TRISA_RA3, false, "RoleC1VinMinusCis", kCmif},
    {Setting::ComparatorMode, kXaCmMultiplexed, Field::TRISA_RA1, false, "RoleC2VinMinusCis0", kCmif},
    {Setting::ComparatorMode, kXaCmMultiplexed, Field::TRISA_RA2, false, "RoleC2VinMinusCis", kCmif},
    {Setting::ComparatorMode, kXaCmC1Out, Field::TRISA_RA4, true, "RoleC1OutOpenDrain", kCmif},
    {Setting::ComparatorMode, kXaCmC2Out, Field::TRISA_RA5, true, "RoleC2OutPushPull", kCmif},
};
static_assert(std::size(kXaCmC2) == 4);

// The same roles as on the smaller chips, but on port C. TX stays marked as an input here as well,
// because the serial port takes over the driver.
constexpr PeripheralPin k87xUsartPins[] = {
    {Setting::UsartMode, kUsartAsynchronous, Field::TRISC_RC7, false, "RoleUsartRx", kRcif},
    {Setting::UsartMode, kUsartAsynchronous, Field::TRISC_RC6, false, "RoleUsartTx", kTxif},
    {Setting::UsartMode, kUsartSynchronous, Field::TRISC_RC7, false, "RoleUsartDt", kRcifTxif},
    {Setting::UsartMode, kUsartSynchronous, Field::TRISC_RC6, false, "RoleUsartCk"},
};
// The crystal needs RC0 and RC1, and RC1 is also the pin of CCP2, so the two cannot be used
// together.
constexpr PeripheralPin k87xTimer1Pins[] = {
    {Setting::Timer1Mode, kTimer1External, Field::TRISC_RC0, false, "RoleT1cki", kTmr1if},
    {Setting::Timer1Mode, kTimer1Oscillator, Field::TRISC_RC0, false, "RoleT1oso", kTmr1if},
    {Setting::Timer1Mode, kTimer1Oscillator, Field::TRISC_RC1, false, "RoleT1osi", kTmr1if},
};
constexpr PeripheralPin k87xCcp1Pins[] = {
    {Setting::Ccp1Mode, kCcp1Capture, Field::TRISC_RC2, false, "RoleCapture", kCcp1if},
    {Setting::Ccp1Mode, kCcp1CompareOutput, Field::TRISC_RC2, true, "RoleCompare", kCcp1if},
    {Setting::Ccp1Mode, kCcp1Pwm, Field::TRISC_RC2, true, "RolePwm"},
};
constexpr Setting kCcp2if[] = {Setting::Ccp2ie};
// After Timer1: its crystal holds RC1 before CCP2 asks for it.
constexpr PeripheralPin k87xCcp2Pins[] = {
    {Setting::Ccp2Mode, kCcp1Capture, Field::TRISC_RC1, false, "RoleCapture2", kCcp2if},
    {Setting::Ccp2Mode, kCcp1CompareOutput, Field::TRISC_RC1, true, "RoleCompare2", kCcp2if},
    {Setting::Ccp2Mode, kCcp1Pwm, Field::TRISC_RC1, true, "RolePwm2"},
};
constexpr std::string_view kCcp2Registers[] = {"CCPR2L", "CCPR2H", "CCP2CON"};
// The first row is a copy of the one the smaller chips use, so a change to kCcp1 reaches these
// chips too. The settings of the two rows must stay distinct, since Chip::ccpOf returns the first
// row that matches.
constexpr CcpModule k87xCcp[] = {
    kCcp1[0],
    {"CCP2",
     Peripheral::Ccp2,
     Setting::Ccp2Mode,
     Setting::Ccp2Value,
     Setting::Ccp2ie,
     "CCP2CON",
     "CCPR2L",
     "CCPR2H",
     {"", "", "CCP2X", "CCP2Y", "CCP2M3", "CCP2M2", "CCP2M1", "CCP2M0"}},
};

// The analog inputs, AN0 to AN7, and where the references come in.
constexpr PeripheralPin k87xAdcPins[] = {
    {Setting::AdcReferences, kVrefPlusOn, Field::TRISA_RA3, false, "RoleVrefPlus"},
    {Setting::AdcReferences, kVrefMinusOn, Field::TRISA_RA2, false, "RoleVrefMinus"},
    {Setting::Ansel, {}, Field::TRISA_RA0, false, "RoleAn0", {}, 0},
    {Setting::Ansel, {}, Field::TRISA_RA1, false, "RoleAn1", {}, 1},
    {Setting::Ansel, {}, Field::TRISA_RA2, false, "RoleAn2", {}, 2},
    {Setting::Ansel, {}, Field::TRISA_RA3, false, "RoleAn3", {}, 3},
    {Setting::Ansel, {}, Field::TRISA_RA5, false, "RoleAn4", {}, 4},
    {Setting::Ansel, {}, Field::TRISE_RE0, false, "RoleAn5", {}, 5},
    {Setting::Ansel, {}, Field::TRISE_RE1, false, "RoleAn6", {}, 6},
    {Setting::Ansel, {}, Field::TRISE_RE2, false, "RoleAn7", {}, 7},
};
// The position is the channel number that Chip::analogChannel returns. RA5 is fifth and so channel
// 4; RA4 has no analog input on these chips and is left out.
constexpr Field k876AnalogPins[] = {Field::TRISA_RA0, Field::TRISA_RA1, Field::TRISA_RA2, Field::TRISA_RA3,
                                    Field::TRISA_RA5};
// Starts with the same five pins as the 16F876A, so channels 0 to 4 agree on both chips, and port
// E adds channels 5 to 7.
constexpr Field k877AnalogPins[] = {Field::TRISA_RA0, Field::TRISA_RA1, Field::TRISA_RA2, Field::TRISA_RA3,
                                    Field::TRISA_RA5, Field::TRISE_RE0, Field::TRISE_RE1, Field::TRISE_RE2};
// ADCON1 is written anyway, first: the ADC's row writes ADCON0.
constexpr std::string_view k87xAdcRegisters[] = {"ADCON0"};

// The data sheet's table of PCFG3:PCFG0 (DS39582, register 11-2); 0111 is
// 0110 again. gpsim makes AN5 analog at 1100 and AN4 at 1101 as well; the
// table's own count of channels (3/2, 2/2) is the data sheet's.
constexpr PcfgCode k877Pcfg[] = {
    {0x0, 0xFF},       {0x1, 0xF7, true},       {0x2, 0x1F},       {0x3, 0x17, true},
    {0x4, 0x0B},       {0x5, 0x03, true},       {0x6, 0x00},       {0x8, 0xF3, true, true},
    {0x9, 0x3F},       {0xA, 0x37, true},       {0xB, 0x33, true, true}, {0xC, 0x13, true, true},
    {0xD, 0x03, true, true}, {0xE, 0x01},       {0xF, 0x01, true, true},
};

// SSPCON stands last because it holds the mode and the enable bit; address, status and the second
// control register come before it.
constexpr std::string_view kSspRegisters[] = {"SSPADD", "SSPSTAT", "SSPCON2", "SSPCON"};
// The MSSP's pins by mode. A master drives SCK and SDO; a slave takes its
// clock (and SS, in the mode with it) in. In I2C both lines stay inputs:
// the MSSP pulls them low itself, open drain, as the data sheet asks.
constexpr int kSspSpiMaster[] = {sspmode::SpiMaster4, sspmode::SpiMaster16, sspmode::SpiMaster64,
                                 sspmode::SpiMasterTimer2};
// Both slave modes, with and without the select input. The mode with it is also in the next list,
// so it matches four rows of the pin table: clock, data in, data out and SS on RA5.
constexpr int kSspSpiSlave[] = {sspmode::SpiSlaveSs, sspmode::SpiSlave};
constexpr int kSspSpiSlaveSs[] = {sspmode::SpiSlaveSs};
constexpr int kSspI2cMaster[] = {sspmode::I2cMaster};
constexpr Setting kSspif[] = {Setting::Sspie};
// The bus collision flag can be set in I2C master mode, so its two lines name two interrupt
// enables where the SPI pins name one.
constexpr Setting kSspifBclif[] = {Setting::Sspie, Setting::Bclie};
// The flag after the pin follows who drives the line: RC3 is an output for an SPI master and an
// input for a slave, while RC5 is an output in both. I2C has no row for RC5, which stays free for
// the port.
constexpr PeripheralPin k87xMsspPins[] = {
    {Setting::SspMode, kSspSpiMaster, Field::TRISC_RC3, true, "RoleSckOut", kSspif},
    {Setting::SspMode, kSspSpiMaster, Field::TRISC_RC4, false, "RoleSdi", kSspif},
    {Setting::SspMode, kSspSpiMaster, Field::TRISC_RC5, true, "RoleSdo", kSspif},
    {Setting::SspMode, kSspSpiSlave, Field::TRISC_RC3, false, "RoleSckIn", kSspif},
    {Setting::SspMode, kSspSpiSlave, Field::TRISC_RC4, false, "RoleSdi", kSspif},
    {Setting::SspMode, kSspSpiSlave, Field::TRISC_RC5, true, "RoleSdo", kSspif},
    {Setting::SspMode, kSspSpiSlaveSs, Field::TRISA_RA5, false, "RoleSs", kSspif},
    {Setting::SspMode, kSspI2cMaster, Field::TRISC_RC3, false, "RoleScl", kSspifBclif},
    {Setting::SspMode, kSspI2cMaster, Field::TRISC_RC4, false, "RoleSda", kSspifBclif},
};
// TRISE is listed because the bit that switches the slave port on lies there, beside port E's
// directions.
constexpr std::string_view kPspRegisters[] = {"TRISE"};
// PSPMODE makes port D the bus and RE0 to RE2 its RD, WR and CS inputs; the
// data sheet wants TRISE<2:0> at 1 and the pins digital.
constexpr Setting kPspif[] = {Setting::Pspie};
// The port takes eleven pins at once, eight for data and three for control. Each is marked as an
// input, the data lines included, since the module drives the bus itself when it is read.
constexpr PeripheralPin k877PspPins[] = {
    {Setting::PspOn, kOn, Field::TRISD_RD7, false, "RolePspData", kPspif},
    {Setting::PspOn, kOn, Field::TRISD_RD6, false, "RolePspData", kPspif},
    {Setting::PspOn, kOn, Field::TRISD_RD5, false, "RolePspData", kPspif},
    {Setting::PspOn, kOn, Field::TRISD_RD4, false, "RolePspData", kPspif},
    {Setting::PspOn, kOn, Field::TRISD_RD3, false, "RolePspData", kPspif},
    {Setting::PspOn, kOn, Field::TRISD_RD2, false, "RolePspData", kPspif},
    {Setting::PspOn, kOn, Field::TRISD_RD1, false, "RolePspData", kPspif},
    {Setting::PspOn, kOn, Field::TRISD_RD0, false, "RolePspData", kPspif},
    {Setting::PspOn, kOn, Field::TRISE_RE2, false, "RolePspCs", kPspif},
    {Setting::PspOn, kOn, Field::TRISE_RE1, false, "RolePspWr", kPspif},
    {Setting::PspOn, kOn, Field::TRISE_RE0, false, "RolePspRd", kPspif},
};

// The 16F876A's are the 16F877A's but the parallel slave port, the last.
constexpr PeripheralRow k877Peripherals[] = {
    {Peripheral::Comparators, "Comparators", Setting::ComparatorMode, kComparatorsOffModes,
     kComparatorRegisters, k87xComparatorPins},
    {Peripheral::Vref, "CVREF", Setting::VrefOn, kOff, kCvrefRegisters, kCvrefPins},
    {Peripheral::Usart, "USART", Setting::UsartMode, kOff, kUsartRegisters, k87xUsartPins},
    {Peripheral::Timer1, "Timer1", Setting::Timer1Mode, kOff, kTimer1Registers, k87xTimer1Pins},
    {Peripheral::Timer2, "Timer2", Setting::Timer2On, kOff, kTimer2Registers, {}},
    {Peripheral::Ccp1, "CCP1", Setting::Ccp1Mode, kOff, kCcp1Registers, k87xCcp1Pins},
    {Peripheral::Ccp2, "CCP2", Setting::Ccp2Mode, kOff, kCcp2Registers, k87xCcp2Pins},
    {Peripheral::Mssp, "MSSP", Setting::SspMode, kOff, kSspRegisters, k87xMsspPins},
    {Peripheral::Adc, "ADC", Setting::AdcOn, kOff, k87xAdcRegisters, k87xAdcPins},
    {Peripheral::Psp, "PSP", Setting::PspOn, kOff, kPspRegisters, k877PspPins},
};
// Drops the last row, the parallel slave port, by length and not by name.
constexpr std::span<const PeripheralRow> k876Peripherals =
    std::span(k877Peripherals).first(std::size(k877Peripherals) - 1);
// Guards that cut: a peripheral added after the slave port would stop the build here. It has to go
// in before that row.
static_assert(k877Peripherals[std::size(k877Peripherals) - 1].id == Peripheral::Psp);

// PIE1 then PIE2, each highest bit first; PSPIE on the 16F877A only.
constexpr PeripheralInterrupt k877Interrupts[] = {
    {Setting::Pspie, "PSPIE", 7, "PSPIF", Peripheral::Psp, "ClearsPspif"},
    {Setting::Adie, "ADIE", 6, "ADIF", Peripheral::Adc, "ClearsAdif"},
    {Setting::Rcie, "RCIE", 5, "RCIF", Peripheral::Usart, "ClearsRcif"},
    {Setting::Txie, "TXIE", 4, "TXIF", Peripheral::Usart, "ClearsTxif"},
    {Setting::Sspie, "SSPIE", 3, "SSPIF", Peripheral::Mssp, "ClearsSspif"},
    {Setting::Ccp1ie, "CCP1IE", 2, "CCP1IF", Peripheral::Ccp1, "ClearsCcp1if"},
    {Setting::Tmr2ie, "TMR2IE", 1, "TMR2IF", Peripheral::Timer2, "ClearsTmr2if"},
    {Setting::Tmr1ie, "TMR1IE", 0, "TMR1IF", Peripheral::Timer1, "ClearsTmr1if"},
    {Setting::Cmie, "CMIE", 6, "CMIF", Peripheral::Comparators, "ClearsCmif2", "PIE2", "PIR2"},
    {Setting::Pie1Eeie, "EEIE", 4, "EEIF", std::nullopt, "ClearsEeif2", "PIE2", "PIR2"},
    {Setting::Bclie, "BCLIE", 3, "BCLIF", Peripheral::Mssp, "ClearsBclif", "PIE2", "PIR2"},
    {Setting::Ccp2ie, "CCP2IE", 0, "CCP2IF", Peripheral::Ccp2, "ClearsCcp2if", "PIE2", "PIR2"},
};
// Starts at the second row, as PSPIE is bit 7 of PIE1 and so comes first in the order by bits.
constexpr std::span<const PeripheralInterrupt> k876Interrupts = std::span(k877Interrupts).subspan(1);
// Makes sure that the row skipped for the 16F876A is the slave port's and not an interrupt it has.
static_assert(k877Interrupts[0].enable == Setting::Pspie);

// Section 12: the family's records at the family's numbers (no IRCF, [12.33]),
// then theirs from [12.41] on; PSP's two on the 16F877A only.
template <bool psp>
constexpr auto k87xSettingRecords = [] {
  // The number of settings up to and including Adie, the last that the 16F88 has.
  constexpr int family = index(Setting::Adie) + 1;
  // The settings after Adie up to Pspie are those of CCP2, the synchronous port and the slave
  // port. The last two belong to the slave port, so the 16F876A stops two earlier.
  constexpr int own = index(Setting::Pspie) - index(Setting::Adie) - (psp ? 0 : 2);
  // One less than the range the loop covers, because Ircf is skipped. If Ircf were not within that
  // range, n would run past the end, which a constant expression does not allow, and the build
  // would stop.
  std::array<SettingRecord, family - 1 + own> a{};
  std::size_t n = 0;
  // i counts settings and n counts records kept; they part after Ircf.
  for (int i = 0; i < family + own; ++i) {
    if (settingAt(i) == Setting::Ircf) continue;
    // The number comes from i, not from n, so leaving out Ircf makes a gap and the later records
    // keep their numbers. With Ircf as record 33, the next one is still 34 although it is the 33rd
    // in the array.
    a[n++] = {i + 1, settingAt(i)};
  }
  return a;
}();

// The shared block but its last register, which keeps PCLATH in the
// interrupt routine; then banks 0 to 3 (bank 2 from 0x110, as gpsim shows).
constexpr VariableBlock k87xVariables[] = {{0x70, 15, true, "SharedBlock"},
                                           {0x20, 80, false, "Bank0Block"},
                                           {0xA0, 80, false, "Bank1Block"},
                                           {0x110, 96, false, "Bank2Block"},
                                           {0x190, 96, false, "Bank3Block"}};

// One template for both chips: where forty is true it picks the tables of the 40-pin 16F877A,
// otherwise the cut or shorter ones of the 28-pin 16F876A.
template <bool forty>
constexpr Chip f87x() {
  // The explicit span on one side of a choice is needed because arrays of different lengths have
  // no common type; the other side then converts to it. The 367 variable rows are 15 + 80 + 80 +
  // 96 + 96 from k87xVariables. PCLATH is kept at 0x7F, the register left out of the shared block
  // of 15, so it is reached from any bank. cisModes has one bit per comparator mode, here bit 6
  // for mode 6.
  return Chip{.id = forty ? ChipId::PIC16F877A : ChipId::PIC16F876A,
              .name = forty ? "16F877A" : "16F876A",
              .displayName = forty ? "PIC 16F877A" : "PIC 16F876A",
              .processor = forty ? "16F877A" : "16F876A",
              .include = forty ? "p16F877A.inc" : "p16F876A.inc",
              .programWords = 8192,
              .banks = 4,
              .sections = forty ? std::span<const ChoiceSection>(k877Sections) : k876Sections,
              .configWords = k87xWords,
              .oscillatorModes = 4,
              .ports = forty ? std::span<const Port>(k877Ports) : k876Ports,
              .takers = k87xTakers,
              .pins = forty ? std::span<const ChipPin>(k877Pins) : k876Pins,
              .registers = forty ? std::span<const ChipRegister>(k877Registers) : k876Registers,
              .comparatorRegister = "CMCON",
              .comparatorsOff = 0x07,
              .variables = k87xVariables,
              .variableRows = 367,
              .eepromBytes = 256,
              .peripherals = forty ? std::span<const PeripheralRow>(k877Peripherals) : k876Peripherals,
              .peripheralInterrupts = forty ? std::span<const PeripheralInterrupt>(k877Interrupts) : k876Interrupts,
              .supplyMin = 4.0,
              .supplyMax = 5.5,
              .intconBit6 = "PEIE",
              .settings = forty ? std::span<const SettingRecord>(k87xSettingRecords<true>)
                                : k87xSettingRecords<false>,
              .analogPins = forty ? std::span<const Field>(k877AnalogPins) : k876AnalogPins,
              .oscillatorItems = "RadioGroup1OSC",
              .ccpModules = k87xCcp,
              .vrefPlusChannel = 3,
              .vrefMinusChannel = 2,
              .pcfgCodes = k877Pcfg,
              .peie = true,
              .vrefBitPrefix = "CVR",
              .supplyMinLf = 2.0,
              .comparatorPins = kComparatorInputs,
              .comparatorTexts = "Xa",
              .referenceMode = 6,
              .cisModes = 1 << 6,
              .pclathTemp = 0x7F};
}

// chipOf uses the ChipId as the index, so the rows have to stand in the order of that enumeration
// and a new chip needs the same place in both. The 16F84A is written out in full; it names no pin
// takers, peripherals or section 12 settings, and has its one setting, the frequency, among the
// program settings instead.
constexpr std::array<Chip, 8> kChips{{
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
    f87x<false>(),
    f87x<true>(),
}};

}  // namespace

// Looks in both lists because the same Setting can be stored in different sections: the 16F84A has
// Frequency in section 13 and nothing in section 12.
bool Chip::has(Setting s) const {
  const auto is = [s](const SettingRecord& r) { return r.setting == s; };
  return std::any_of(settings.begin(), settings.end(), is) ||
         std::any_of(programSettings.begin(), programSettings.end(), is);
}

// The channel is the pin's position in analogPins. On the 16F877A RA5 gives 4 and RE0 gives 5,
// while RA4 gives -1, as does each pin of a chip without analog inputs. It expects the direction
// field, not the level field.
int Chip::analogChannel(Field direction) const {
  const auto pin = std::find(analogPins.begin(), analogPins.end(), direction);
  return pin == analogPins.end() ? -1 : static_cast<int>(pin - analogPins.begin());
}

// Tells whether the field occurs in one of the chip's sections. TRISA_RA7, for instance, exists on
// the 16F628A but not on the 16F84A.
bool Chip::has(Field f) const {
  for (Field field : fields())
    if (field == f) return true;
  return false;
}

// The oscillator list is 4 or 8 long depending on the chip; the other fields have the same choices
// everywhere. The namespace in front is needed, since the plain name would find this method again
// and never end.
int Chip::itemCount(Field f) const { return f == Field::OSC ? oscillatorModes : tavrune::itemCount(f); }

// The field EEIE stands for bit 6 of INTCON, whose meaning changes: it is EEIE on the 16F84A and
// PEIE on the later chips here. Names shown or written should come from this method and not from
// the general function.
std::string_view Chip::fieldName(Field f) const {
  return f == Field::EEIE ? intconBit6 : tavrune::fieldName(f);
}

// Adds up the records that exist, not their highest numbers. The fuse section of the 16F87xA
// counts 9 although its last record is number 11.
int Chip::fieldCount() const {
  int n = 0;
  for (const ChoiceSection& section : sections) n += static_cast<int>(section.records.size());
  return n;
}

// A field that is not a port bit of this chip gives no row and so the answer false.
bool Chip::openDrain(Field f) const {
  const PortBit* b = portBit(f);
  return b && b->openDrain;
}

// Finds the row of a pin from either of its fields. The pointer leads into the constant tables and
// stays valid for the whole run; nullptr means that the chip has no such port bit.
const PortBit* Chip::portBit(Field f) const {
  // The rows are compared by direction, so a level such as PORTB_RB0 is first turned into
  // TRISB_RB0.
  if (isLevel(f)) f = directionOf(f);
  for (const Port& port : ports)
    for (const PortBit& b : port.bits)
      if (b.direction == f) return &b;
  return nullptr;
}

// Rows count through the blocks in table order, not by address. On the 16F628A row 0 is 0x70, row
// 15 is 0x7F, row 16 is 0x20 and row 95 is 0x6F; row 96 gives -1. The row must not be negative, as
// only the upper end is tested.
int Chip::variableAddress(int row) const {
  for (const VariableBlock& block : variables) {
    if (row < block.count) return block.first + row;
    // Makes the row relative to the next block. Row 16 less the 16 of the shared block becomes 0,
    // the first register of bank 0.
    row -= block.count;
  }
  return -1;
}

// The inverse of variableAddress: row counts the registers of the blocks already passed. On the
// 16F877A 0x20 is row 15 and 0xA0 is row 95, while 0x7F gives -1 because the shared block stops
// before it. Mirrored addresses are not recognised: 0x8C on the 16F84A gives -1, although it is
// the same register as 0x0C.
int Chip::variableRow(int address) const {
  int row = 0;
  for (const VariableBlock& block : variables) {
    if (address >= block.first && address < block.first + block.count) return row + address - block.first;
    row += block.count;
  }
  return -1;
}

// True when the register at this address is seen from the other banks too, as 0x70 is on the
// 16F628A and 0x20 is not. An address outside the blocks also gives false, so false alone does not
// prove that it is a variable.
bool Chip::variableBlockShared(int address) const {
  for (const VariableBlock& block : variables)
    if (address >= block.first && address < block.first + block.count) return block.shared;
  return false;
}

// Both the set of analog inputs and the references must match exactly. The inputs are a mask with
// bit n for ANn. nullptr means that the chip's table has no such combination; nearestPcfgCode
// deals with that case.
const PcfgCode* Chip::pcfgCode(int inputs, int references) const {
  for (const PcfgCode& c : pcfgCodes)
    if (pcfgInputs(c) == inputs && c.references() == references) return &c;
  return nullptr;
}

// The closest code the chip can really take. Inputs 0x03, AN0 and AN1, without references have no
// code of their own; code 0x4 with mask 0x0B is chosen, which makes AN3 analog too. The table must
// not be empty, as the last line takes its first row, so this is for chips with pcfgCodes, here
// the 16F87xA.
const PcfgCode& Chip::nearestPcfgCode(int inputs, int references) const {
  if (const PcfgCode* exact = pcfgCode(inputs, references)) return *exact;
  const PcfgCode* best = nullptr;
  // Larger than any possible count, so the first code that fits is accepted.
  int fewest = 99;
  for (const PcfgCode& c : pcfgCodes) {
    const int analog = pcfgInputs(c);
    // The references must be equal and the code must include each wanted input. Extra analog
    // inputs are tolerated, a missing one is not.
    if (c.references() != references || (analog & inputs) != inputs) continue;
    // Counts the pins that would become analog without being asked for. The cast is needed because
    // std::popcount takes unsigned types only.
    const int others = std::popcount(static_cast<unsigned>(analog & ~inputs));
    // Strictly less, so of two codes with equally many extra inputs the earlier one in the table
    // wins.
    if (others < fewest) {
      fewest = others;
      best = &c;
    }
  }
  // Nothing may fit: AN2 together with both references has no code, since RA2 is then the negative
  // reference. The search then falls back to the code with no analog input and no reference, 0x6,
  // which meets neither wish, so a caller has to compare the result with what it asked for.
  if (best) return *best;
  for (const PcfgCode& c : pcfgCodes)
    if (c.analog == 0 && c.references() == 0) return c;
  return pcfgCodes.front();
}

// nullptr when the chip lacks the peripheral, as with the parallel slave port on the 16F876A.
const PeripheralRow* Chip::peripheral(Peripheral which) const {
  for (const PeripheralRow& row : peripherals)
    if (row.id == which) return &row;
  return nullptr;
}

// Concerns inputs: RA0 to RA3 on chips with comparators. A pin that carries just a comparator's
// output, such as RA4, gives false.
bool Chip::comparatorPin(Field direction) const {
  return std::find(comparatorPins.begin(), comparatorPins.end(), direction) != comparatorPins.end();
}

// Leads from any of a module's three settings, mode, value or interrupt enable, to its row, so
// code can treat CCP1 and CCP2 alike. Ccp2Mode on a chip with one module gives nullptr.
const CcpModule* Chip::ccpOf(Setting s) const {
  for (const CcpModule& m : ccpModules)
    if (m.mode == s || m.value == s || m.interrupt == s) return &m;
  return nullptr;
}

// The enable setting is the key, and the row then gives the register, the bit and the flag. Adie
// on the 16F87 gives nullptr, because that chip's view leaves the row out.
const PeripheralInterrupt* Chip::interrupt(Setting enable) const {
  for (const PeripheralInterrupt& i : peripheralInterrupts)
    if (i.enable == enable) return &i;
  return nullptr;
}

// -1 when the chip does not have the register, as for ANSEL on the 16F87. Names are compared
// exactly, with case. Bank 0 is a valid answer, so the result must be compared with -1 and not
// used as a truth value.
int Chip::registerBank(std::string_view registerName) const {
  for (const ChipRegister& r : registers)
    if (r.name == registerName) return r.bank;
  return -1;
}

// The full address with the bank in it, such as 0x10C for EEDATA on the 16F877A, or -1 when the
// register is not listed.
int Chip::registerAddress(std::string_view registerName) const {
  for (const ChipRegister& r : registers)
    if (r.name == registerName) return r.address;
  return -1;
}

// Cuts the label at its first slash: "RA4/T0CKI/CMP2" gives "RA4". A label without a slash, such
// as "RB5", comes back whole, since find then returns npos and substr stops at the end. The result
// is a view into the label, not a copy.
std::string_view Chip::pinName(Field f) const {
  const std::string_view label = pinLabel(f);
  return label.substr(0, label.find('/'));
}

// The chip's own label comes first, as the same pin has other functions on other chips: RB3 is
// "RB3/CCP1" on the 16F628A and "RB3/PGM" on the 16F877A. A field without a port bit on this chip
// gets the general label.
std::string_view Chip::pinLabel(Field f) const {
  const PortBit* b = portBit(f);
  return b ? b->label : tavrune::pinLabel(f);
}

// The id is used as an index without a check, so it must be one of the ChipId values that have a
// row in kChips. The reference stays valid for the whole run.
const Chip& chipOf(ChipId id) { return kChips[static_cast<std::size_t>(id)]; }

std::span<const Chip> allChips() { return kChips; }

// Compares the short name exactly: "16F88" is found, "PIC 16F88" and "16f88" are not. An unknown
// name gives nullptr, which makes this the look-up for names that come from outside, where chipOf
// needs a known id.
const Chip* findChip(std::string_view chipName) {
  for (const Chip& c : kChips)
    if (c.name == chipName) return &c;
  return nullptr;
}

}  // namespace tavrune
