#include "support/testchips.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavrune::testing_support {

namespace {

// The data sheet's pin names (DS39582) and gputils' p16f877a.inc for the
// addresses and the configuration word.

constexpr Field kFuses[] = {Field::CP,  Field::WDT, Field::PWRTE, Field::OSC, Field::BOREN,
                            Field::LVP, Field::CPD, Field::DEBUG, Field::WRT};
constexpr Field kOption[] = {Field::NOT_RBPU, Field::INTEDG,    Field::T0CS,          Field::T0SE,
                             Field::PSA,      Field::PS2PS1PS0, Field::prescalerTmr0, Field::prescalerWDT};
constexpr Field kTrisA[] = {Field::TRISA_RA5, Field::TRISA_RA4, Field::TRISA_RA3,
                            Field::TRISA_RA2, Field::TRISA_RA1, Field::TRISA_RA0};
constexpr Field kPortA[] = {Field::PORTA_RA5, Field::PORTA_RA4, Field::PORTA_RA3,
                            Field::PORTA_RA2, Field::PORTA_RA1, Field::PORTA_RA0};
constexpr Field kTrisB[] = {Field::TRISB_RB7, Field::TRISB_RB6, Field::TRISB_RB5, Field::TRISB_RB4,
                            Field::TRISB_RB3, Field::TRISB_RB2, Field::TRISB_RB1, Field::TRISB_RB0};
constexpr Field kPortB[] = {Field::PORTB_RB7, Field::PORTB_RB6, Field::PORTB_RB5, Field::PORTB_RB4,
                            Field::PORTB_RB3, Field::PORTB_RB2, Field::PORTB_RB1, Field::PORTB_RB0};
constexpr Field kTrisC[] = {Field::TRISC_RC7, Field::TRISC_RC6, Field::TRISC_RC5, Field::TRISC_RC4,
                            Field::TRISC_RC3, Field::TRISC_RC2, Field::TRISC_RC1, Field::TRISC_RC0};
constexpr Field kPortC[] = {Field::PORTC_RC7, Field::PORTC_RC6, Field::PORTC_RC5, Field::PORTC_RC4,
                            Field::PORTC_RC3, Field::PORTC_RC2, Field::PORTC_RC1, Field::PORTC_RC0};
constexpr Field kTrisD[] = {Field::TRISD_RD7, Field::TRISD_RD6, Field::TRISD_RD5, Field::TRISD_RD4,
                            Field::TRISD_RD3, Field::TRISD_RD2, Field::TRISD_RD1, Field::TRISD_RD0};
constexpr Field kPortD[] = {Field::PORTD_RD7, Field::PORTD_RD6, Field::PORTD_RD5, Field::PORTD_RD4,
                            Field::PORTD_RD3, Field::PORTD_RD2, Field::PORTD_RD1, Field::PORTD_RD0};
constexpr Field kTrisE[] = {Field::TRISE_RE2, Field::TRISE_RE1, Field::TRISE_RE0};
constexpr Field kPortE[] = {Field::PORTE_RE2, Field::PORTE_RE1, Field::PORTE_RE0};
// A section's records numbered from 1, as the chip table numbers them.
template <const auto& fields>
struct Numbered {
  static constexpr auto records = [] {
    std::array<FieldRecord, std::size(fields)> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = {static_cast<int>(i) + 1, fields[i]};
    return r;
  }();
};
// Ports C, D and E take sections 14 to 19, after the program's section 13.
constexpr ChoiceSection k28Sections[] = {
    {2, Numbered<kFuses>::records},        {3, Numbered<kOption>::records}, {4, Numbered<kTrisA>::records},
    {5, Numbered<kPortA>::records},        {6, Numbered<kTrisB>::records},  {7, Numbered<kPortB>::records},
    {8, Numbered<kIntconFields>::records}, {14, Numbered<kTrisC>::records}, {15, Numbered<kPortC>::records},
};
constexpr ChoiceSection k40Sections[] = {
    {2, Numbered<kFuses>::records},        {3, Numbered<kOption>::records}, {4, Numbered<kTrisA>::records},
    {5, Numbered<kPortA>::records},        {6, Numbered<kTrisB>::records},  {7, Numbered<kPortB>::records},
    {8, Numbered<kIntconFields>::records}, {14, Numbered<kTrisC>::records}, {15, Numbered<kPortC>::records},
    {16, Numbered<kTrisD>::records},       {17, Numbered<kPortD>::records}, {18, Numbered<kTrisE>::records},
    {19, Numbered<kPortE>::records},
};

constexpr ConfigSetting kCp[] = {{"ON", 0x0000}, {"OFF", 0x2000}};
constexpr ConfigSetting kWdt[] = {{"ON", 0x0004}, {"OFF", 0x0000}};
constexpr ConfigSetting kPwrte[] = {{"ON", 0x0000}, {"OFF", 0x0008}};
constexpr ConfigSetting kOsc[] = {{"RC", 0x3}, {"HS", 0x2}, {"XT", 0x1}, {"LP", 0x0}};
constexpr ConfigSetting kBoren[] = {{"ON", 0x0040}, {"OFF", 0x0000}};
constexpr ConfigSetting kLvp[] = {{"ON", 0x0080}, {"OFF", 0x0000}};
constexpr ConfigSetting kCpd[] = {{"ON", 0x0000}, {"OFF", 0x0100}};
constexpr ConfigSetting kDebug[] = {{"ON", 0x0000}, {"OFF", 0x0800}};
constexpr ConfigSetting kWrt[] = {{"OFF", 0x0600}, {"256", 0x0400}, {"1FOURTH", 0x0200}, {"HALF", 0x0000}};
constexpr ConfigField kConfig[] = {
    {Field::CP, "_CP_", "", 0x2000, kCp},          {Field::WDT, "_WDT_", "", 0x0004, kWdt},
    {Field::PWRTE, "_PWRTE_", "", 0x0008, kPwrte}, {Field::OSC, "_", "_OSC", 0x0003, kOsc},
    {Field::BOREN, "_BOREN_", "", 0x0040, kBoren}, {Field::LVP, "_LVP_", "", 0x0080, kLvp},
    {Field::CPD, "_CPD_", "", 0x0100, kCpd},       {Field::DEBUG, "_DEBUG_", "", 0x0800, kDebug},
    {Field::WRT, "_WRT_", "", 0x0600, kWrt},
};
constexpr ConfigWord kWords[] = {{0x2007, kConfig}};

// LVP takes RB3, the in-circuit debugger RB6 and RB7.
constexpr int kOnItem[] = {0};
constexpr PinTaker kTakers[] = {
    {Field::TRISB_RB3, Field::LVP, kOnItem, "TakenByPgm"},
    {Field::TRISB_RB6, Field::DEBUG, kOnItem, "TakenByDebug"},
    {Field::TRISB_RB7, Field::DEBUG, kOnItem, "TakenByDebug"},
};

constexpr PortBit kPortABits[] = {
    {5, Field::TRISA_RA5, Field::PORTA_RA5, "RA5/AN4/SS/C2OUT"},
    {4, Field::TRISA_RA4, Field::PORTA_RA4, "RA4/T0CKI/C1OUT", false, "OpenDrain", true},
    {3, Field::TRISA_RA3, Field::PORTA_RA3, "RA3/AN3/VREF+"},
    {2, Field::TRISA_RA2, Field::PORTA_RA2, "RA2/AN2/VREF-/CVREF"},
    {1, Field::TRISA_RA1, Field::PORTA_RA1, "RA1/AN1"},
    {0, Field::TRISA_RA0, Field::PORTA_RA0, "RA0/AN0"},
};
constexpr PortBit kPortBBits[] = {
    {7, Field::TRISB_RB7, Field::PORTB_RB7, "RB7/PGD"}, {6, Field::TRISB_RB6, Field::PORTB_RB6, "RB6/PGC"},
    {5, Field::TRISB_RB5, Field::PORTB_RB5, "RB5"},     {4, Field::TRISB_RB4, Field::PORTB_RB4, "RB4"},
    {3, Field::TRISB_RB3, Field::PORTB_RB3, "RB3/PGM"}, {2, Field::TRISB_RB2, Field::PORTB_RB2, "RB2"},
    {1, Field::TRISB_RB1, Field::PORTB_RB1, "RB1"},     {0, Field::TRISB_RB0, Field::PORTB_RB0, "RB0/INT"},
};
constexpr PortBit kPortCBits[] = {
    {7, Field::TRISC_RC7, Field::PORTC_RC7, "RC7/RX/DT"},
    {6, Field::TRISC_RC6, Field::PORTC_RC6, "RC6/TX/CK"},
    {5, Field::TRISC_RC5, Field::PORTC_RC5, "RC5/SDO"},
    {4, Field::TRISC_RC4, Field::PORTC_RC4, "RC4/SDI/SDA"},
    {3, Field::TRISC_RC3, Field::PORTC_RC3, "RC3/SCK/SCL"},
    {2, Field::TRISC_RC2, Field::PORTC_RC2, "RC2/CCP1"},
    {1, Field::TRISC_RC1, Field::PORTC_RC1, "RC1/T1OSI/CCP2"},
    {0, Field::TRISC_RC0, Field::PORTC_RC0, "RC0/T1OSO/T1CKI"},
};
constexpr PortBit kPortDBits[] = {
    {7, Field::TRISD_RD7, Field::PORTD_RD7, "RD7/PSP7"}, {6, Field::TRISD_RD6, Field::PORTD_RD6, "RD6/PSP6"},
    {5, Field::TRISD_RD5, Field::PORTD_RD5, "RD5/PSP5"}, {4, Field::TRISD_RD4, Field::PORTD_RD4, "RD4/PSP4"},
    {3, Field::TRISD_RD3, Field::PORTD_RD3, "RD3/PSP3"}, {2, Field::TRISD_RD2, Field::PORTD_RD2, "RD2/PSP2"},
    {1, Field::TRISD_RD1, Field::PORTD_RD1, "RD1/PSP1"}, {0, Field::TRISD_RD0, Field::PORTD_RD0, "RD0/PSP0"},
};
constexpr PortBit kPortEBits[] = {
    {2, Field::TRISE_RE2, Field::PORTE_RE2, "RE2/CS/AN7"},
    {1, Field::TRISE_RE1, Field::PORTE_RE1, "RE1/WR/AN6"},
    {0, Field::TRISE_RE0, Field::PORTE_RE0, "RE0/RD/AN5"},
};
constexpr Port kPortRowA{"A", "PORTA", "TRISA", kPortABits};
constexpr Port kPortRowB{"B", "PORTB", "TRISB", kPortBBits};
constexpr Port kPortRowC{"C", "PORTC", "TRISC", kPortCBits};
constexpr Port k28Ports[] = {kPortRowA, kPortRowB, kPortRowC};
constexpr Port k40Ports[] = {kPortRowA,
                             kPortRowB,
                             kPortRowC,
                             {"D", "PORTD", "TRISD", kPortDBits},
                             {"E", "PORTE", "TRISE", kPortEBits}};

constexpr ChipPin k28Pins[] = {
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
    {11, "RC0/T1OSO/T1CKI", Field::TRISC_RC0, "", ""},
    {12, "RC1/T1OSI/CCP2", Field::TRISC_RC1, "", ""},
    {13, "RC2/CCP1", Field::TRISC_RC2, "", ""},
    {14, "RC3/SCK/SCL", Field::TRISC_RC3, "", ""},
    {15, "RC4/SDI/SDA", Field::TRISC_RC4, "", ""},
    {16, "RC5/SDO", Field::TRISC_RC5, "", ""},
    {17, "RC6/TX/CK", Field::TRISC_RC6, "", ""},
    {18, "RC7/RX/DT", Field::TRISC_RC7, "", ""},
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
constexpr ChipPin k40Pins[] = {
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
    {15, "RC0/T1OSO/T1CKI", Field::TRISC_RC0, "", ""},
    {16, "RC1/T1OSI/CCP2", Field::TRISC_RC1, "", ""},
    {17, "RC2/CCP1", Field::TRISC_RC2, "", ""},
    {18, "RC3/SCK/SCL", Field::TRISC_RC3, "", ""},
    {19, "RD0/PSP0", Field::TRISD_RD0, "", ""},
    {20, "RD1/PSP1", Field::TRISD_RD1, "", ""},
    {21, "RD2/PSP2", Field::TRISD_RD2, "", ""},
    {22, "RD3/PSP3", Field::TRISD_RD3, "", ""},
    {23, "RC4/SDI/SDA", Field::TRISC_RC4, "", ""},
    {24, "RC5/SDO", Field::TRISC_RC5, "", ""},
    {25, "RC6/TX/CK", Field::TRISC_RC6, "", ""},
    {26, "RC7/RX/DT", Field::TRISC_RC7, "", ""},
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

constexpr ChipRegister k28Registers[] = {
    {"TMR0", 0x01, 0},       {"PORTA", 0x05, 0}, {"PORTB", 0x06, 0}, {"PORTC", 0x07, 0}, {"INTCON", 0x0B, 0},
    {"OPTION_REG", 0x81, 1}, {"TRISA", 0x85, 1}, {"TRISB", 0x86, 1}, {"TRISC", 0x87, 1},
};
constexpr ChipRegister k40Registers[] = {
    {"TMR0", 0x01, 0},  {"PORTA", 0x05, 0},  {"PORTB", 0x06, 0},      {"PORTC", 0x07, 0}, {"PORTD", 0x08, 0},
    {"PORTE", 0x09, 0}, {"INTCON", 0x0B, 0}, {"OPTION_REG", 0x81, 1}, {"TRISA", 0x85, 1}, {"TRISB", 0x86, 1},
    {"TRISC", 0x87, 1}, {"TRISD", 0x88, 1},  {"TRISE", 0x89, 1},
};

// The shared registers first, as on the 16F628A, then one block per bank.
// Bank 1's starts at 0xA1: the interrupt routine keeps PCLATH at 0xA0.
constexpr VariableBlock kVariables[] = {
    {0x70, 16, true, "SharedBlock"}, {0x20, 80, false, "Bank0Block"}, {0xA1, 79, false, ""},
    {0x110, 96, false, ""},          {0x190, 96, false, ""},
};
constexpr int kVariableRows = 16 + 80 + 79 + 96 + 96;

constexpr Chip row(std::string_view name, std::string_view displayName, std::string_view include,
                   std::span<const ChoiceSection> sections, std::span<const Port> ports,
                   std::span<const ChipPin> pins, std::span<const ChipRegister> registers) {
  // No ChipId names these rows yet: they stand in as a chip of four banks other than the 16F84A.
  return Chip{.id = ChipId::PIC16F88,
              .name = name,
              .displayName = displayName,
              .processor = name,
              .include = include,
              .programWords = 8192,
              .banks = 4,
              .sections = sections,
              .configWords = kWords,
              .oscillatorModes = 4,
              .ports = ports,
              .takers = kTakers,
              .pins = pins,
              .registers = registers,
              .variables = kVariables,
              .variableRows = kVariableRows,
              .eepromBytes = 256,
              .supplyMin = 4.0,
              .supplyMax = 5.5,
              .intconBit6 = "PEIE"};
}

constexpr Chip k28 =
    row("16F876A", "PIC 16F876A", "p16F876A.inc", k28Sections, k28Ports, k28Pins, k28Registers);
constexpr Chip k40 =
    row("16F877A", "PIC 16F877A", "p16F877A.inc", k40Sections, k40Ports, k40Pins, k40Registers);

}  // namespace

const Chip& chip28() { return k28; }
const Chip& chip40() { return k40; }

namespace {

// The port's place in the chip and the bit, 0 for port A's bit 0.
int placeOf(const Chip& chip, const PortBit& bit) {
  for (std::size_t n = 0; n < chip.ports.size(); ++n)
    for (const PortBit& b : chip.ports[n].bits)
      if (&b == &bit) return static_cast<int>(n) * 8 + b.bit;
  return 0;
}

}  // namespace

int directionFor(const Chip& chip, const PortBit& bit) { return placeOf(chip, bit) % 3; }
int levelFor(const Chip& chip, const PortBit& bit) { return (placeOf(chip, bit) / 3) % 2; }

ProjectConfig completeProject(const Chip& chip, const std::vector<int>& valuedRows) {
  ProjectConfig p;
  p.setChip(chip);
  p.setText(TextField::ProjectName, "ports");
  p.setText(TextField::Author, "test");
  p.setText(TextField::Date, "31/12/2026");
  // Off, or HS, for every fuse; then the pins; then 0 for what is left.
  for (const FieldRecord& r : chip.sections.front().records) p.assign(r.field, 1);
  for (const Port& port : chip.ports)
    for (const PortBit& b : port.bits) p.assign(b.direction, directionFor(chip, b));
  for (Field f : chip.fields())
    if (p.choice(f) == -1 && !isLevel(f)) p.assign(f, 0);
  for (const Port& port : chip.ports)
    for (const PortBit& b : port.bits)
      if (p.levelEnabled(b.level)) p.assign(b.level, levelFor(chip, b));
  const int last = valuedRows.empty() ? 1 : std::ranges::max(valuedRows);
  p.setNbVariables(std::max(2, last + 1));
  for (int r = 2; r <= last; ++r) {
    p.setGprName(r, "v" + std::to_string(r));
    p.setGprValue(r, "XX");
  }
  for (int r : valuedRows) p.setGprValue(r, hex2((r * 37 + 11) & 0xFF));
  return p;
}

}  // namespace tavrune::testing_support
