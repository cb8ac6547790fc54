#pragma once
// The 43 choice fields of a project, in the order of the project file, with
// their item counts and the names used in messages. Everything that walks
// "every choice" (file writer and reader, completeness check) walks this list.

#include <array>
#include <optional>
#include <string_view>

namespace tavrune {

enum class Field : int {
  CP, WDT, PWRTE, OSC,
  NOT_RBPU, INTEDG, T0CS, T0SE, PSA, PS2PS1PS0, prescalerTmr0, prescalerWDT,
  TRISA_RA4, TRISA_RA3, TRISA_RA2, TRISA_RA1, TRISA_RA0,
  PORTA_RA4, PORTA_RA3, PORTA_RA2, PORTA_RA1, PORTA_RA0,
  TRISB_RB7, TRISB_RB6, TRISB_RB5, TRISB_RB4, TRISB_RB3, TRISB_RB2, TRISB_RB1, TRISB_RB0,
  PORTB_RB7, PORTB_RB6, PORTB_RB5, PORTB_RB4, PORTB_RB3, PORTB_RB2, PORTB_RB1, PORTB_RB0,
  GIE, EEIE, T0IE, INTE, RBIE,
};

inline constexpr int kChoiceCount = 43;
inline constexpr int kPortAPins = 5;
inline constexpr int kPortBPins = 8;

constexpr int index(Field f) { return static_cast<int>(f); }
constexpr Field fieldAt(int i) { return static_cast<Field>(i); }

// All fields in file order, for range-for.
constexpr std::array<Field, kChoiceCount> allFields() {
  std::array<Field, kChoiceCount> a{};
  for (int i = 0; i < kChoiceCount; ++i) a[static_cast<std::size_t>(i)] = fieldAt(i);
  return a;
}

// Number of radio items of the field.
int itemCount(Field f);

// "CP", "prescalerTmr0", "TRISA RA4", "PORTB RB0" ...
std::string_view fieldName(Field f);

// Pin label as the port comments use it: "RA4/T0CKI", "RA3", ..., "RB0/INT".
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

}  // namespace tavrune
