#pragma once
// The choice fields of every chip, with their item counts and the names used
// in messages. The first 43 are the 16F84A's, in the order of its project
// file; the family of the 16F628A adds four fuses and RA7 to RA5 after them,
// the 16F87 and 16F88 five more fuses.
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
};

inline constexpr int kChoiceCount = 58;  // every field of every chip
inline constexpr int kPortAPins = 5;     // RA4 to RA0, the pins of every chip
inline constexpr int kPortBPins = 8;

constexpr int index(Field f) { return static_cast<int>(f); }
constexpr Field fieldAt(int i) { return static_cast<Field>(i); }

// All fields in file order, for range-for.
constexpr std::array<Field, kChoiceCount> allFields() {
  std::array<Field, kChoiceCount> a{};
  for (int i = 0; i < kChoiceCount; ++i) a[static_cast<std::size_t>(i)] = fieldAt(i);
  return a;
}

// Number of radio items of the field, as the 16F84A has it; a chip may have
// more (Chip::itemCount).
int itemCount(Field f);

// "CP", "prescalerTmr0", "TRISA RA4", "PORTB RB0" ...
std::string_view fieldName(Field f);

// Pin label of the 16F84A as the port comments use it: "RA4/T0CKI", "RA3",
// ..., "RB0/INT"; for RA7 to RA5, which it lacks, their plain names.
std::string_view pinLabel(Field directionOrLevel);

bool isDirection(Field f);  // a TRISA or TRISB pin
bool isLevel(Field f);      // a PORTA or PORTB pin

// The level field of a direction pin and back.
Field levelOf(Field direction);
Field directionOf(Field level);

// Fields of one port, highest bit first.
constexpr Field trisA(int i) { return fieldAt(index(Field::TRISA_RA4) + i); }  // i = 0 is RA4
constexpr Field portA(int i) { return fieldAt(index(Field::PORTA_RA4) + i); }
constexpr Field trisB(int i) { return fieldAt(index(Field::TRISB_RB7) + i); }  // i = 0 is RB7
constexpr Field portB(int i) { return fieldAt(index(Field::PORTB_RB7) + i); }

// The direction and level fields of a port bit (7 to 0), whichever chip.
constexpr Field trisABit(int bit) {
  return bit >= 5 ? fieldAt(index(Field::TRISA_RA7) + 7 - bit) : trisA(4 - bit);
}
constexpr Field portABit(int bit) {
  return bit >= 5 ? fieldAt(index(Field::PORTA_RA7) + 7 - bit) : portA(4 - bit);
}
constexpr Field trisBBit(int bit) { return trisB(7 - bit); }
constexpr Field portBBit(int bit) { return portB(7 - bit); }

}  // namespace tavrune
