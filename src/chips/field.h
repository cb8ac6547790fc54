#pragma once
// The choice fields of every chip, with their item counts and the names used
// in messages. The first 43 are the 16F84A's, in the order of its project
// file; the family of the 16F628A adds four fuses and RA7 to RA5 after them,
// the 16F87 and 16F88 five more fuses, the 28- and 40-pin chips ports C to E.
// Which port and bit a field stands for is a row of field.cpp's pin table,
// not its place in the enum (RA7 to RA5 come after port B).
// Which of them a chip has, and in which order its file stores them, is the
// chip table's business (chips/chiptable.h).

#include <array>
#include <optional>
#include <string_view>

namespace tavrune {

enum class Field : int {
  CP,
  WDT,
  PWRTE,
  OSC,
  NOT_RBPU,
  INTEDG,
  T0CS,
  T0SE,
  PSA,
  PS2PS1PS0,
  prescalerTmr0,
  prescalerWDT,
  TRISA_RA4,
  TRISA_RA3,
  TRISA_RA2,
  TRISA_RA1,
  TRISA_RA0,
  PORTA_RA4,
  PORTA_RA3,
  PORTA_RA2,
  PORTA_RA1,
  PORTA_RA0,
  TRISB_RB7,
  TRISB_RB6,
  TRISB_RB5,
  TRISB_RB4,
  TRISB_RB3,
  TRISB_RB2,
  TRISB_RB1,
  TRISB_RB0,
  PORTB_RB7,
  PORTB_RB6,
  PORTB_RB5,
  PORTB_RB4,
  PORTB_RB3,
  PORTB_RB2,
  PORTB_RB1,
  PORTB_RB0,
  GIE,
  EEIE,
  T0IE,
  INTE,
  RBIE,
  // The 16F627A/628A/648A only. EEIE's bit 6 of INTCON is PEIE there.
  MCLRE,
  BOREN,
  LVP,
  CPD,
  TRISA_RA7,
  TRISA_RA6,
  TRISA_RA5,
  PORTA_RA7,
  PORTA_RA6,
  PORTA_RA5,
  // The 16F87 and 16F88: the rest of CONFIG1, and CONFIG2.
  CCPMX,
  DEBUG,
  WRT,
  IESO,
  FCMEN,
  // Ports C, D and E of the 28- and 40-pin chips: each port's directions, then its levels.
  TRISC_RC7,
  TRISC_RC6,
  TRISC_RC5,
  TRISC_RC4,
  TRISC_RC3,
  TRISC_RC2,
  TRISC_RC1,
  TRISC_RC0,
  PORTC_RC7,
  PORTC_RC6,
  PORTC_RC5,
  PORTC_RC4,
  PORTC_RC3,
  PORTC_RC2,
  PORTC_RC1,
  PORTC_RC0,
  TRISD_RD7,
  TRISD_RD6,
  TRISD_RD5,
  TRISD_RD4,
  TRISD_RD3,
  TRISD_RD2,
  TRISD_RD1,
  TRISD_RD0,
  PORTD_RD7,
  PORTD_RD6,
  PORTD_RD5,
  PORTD_RD4,
  PORTD_RD3,
  PORTD_RD2,
  PORTD_RD1,
  PORTD_RD0,
  TRISE_RE2,
  TRISE_RE1,
  TRISE_RE0,
  PORTE_RE2,
  PORTE_RE1,
  PORTE_RE0,
};

inline constexpr int kChoiceCount = 96;  // every field of every chip
static_assert(static_cast<int>(Field::PORTE_RE0) + 1 == kChoiceCount, "a field added without its count");

constexpr int index(Field f) { return static_cast<int>(f); }
constexpr Field fieldAt(int i) { return static_cast<Field>(i); }

// All fields in file order, for range-for.
constexpr std::array<Field, kChoiceCount> allFields() {
  std::array<Field, kChoiceCount> a{};
  for (int i = 0; i < kChoiceCount; ++i) a[static_cast<std::size_t>(i)] = fieldAt(i);
  return a;
}

// INTCON's enable bits, bit 7 down to bit 3, as every chip stores them.
inline constexpr std::array<Field, 5> kIntconFields{Field::GIE, Field::EEIE, Field::T0IE, Field::INTE,
                                                    Field::RBIE};

// Number of radio items of the field, as the 16F84A has it; a chip may have
// more (Chip::itemCount).
int itemCount(Field f);

// "CP", "prescalerTmr0", "TRISA RA4", "PORTB RB0" ...
std::string_view fieldName(Field f);

// A field of a port pin: its direction (the TRIS bit) or its level (the
// PORT bit), and the other field of the same pin.
struct PortField {
  Field field;
  char port;  // 'A' to 'E'
  int bit;    // 7 to 0
  bool direction;
  Field partner;
};

// The port pin of a field; nullptr for a field of no port.
const PortField* portField(Field f);

// The direction or level field of a port bit; nullopt where no chip has the bit.
std::optional<Field> directionField(char port, int bit);
std::optional<Field> levelField(char port, int bit);

// Pin label of the 16F84A as the port comments use it: "RA4/T0CKI", "RA3",
// ..., "RB0/INT"; for the pins it lacks, their plain names ("RA7", "RC2").
std::string_view pinLabel(Field directionOrLevel);

bool isDirection(Field f);  // a TRIS bit
bool isLevel(Field f);      // a PORT bit

// The level field of a direction pin and back.
Field levelOf(Field direction);
Field directionOf(Field level);

}  // namespace tavrune
