/*
 * Answers questions about a choice field (item count, message name, pin label, direction or level)
 * from constant tables and from the field's position in the enum. Nothing is searched or stored:
 * the enum value is the table index, and a pin's two fields lie a fixed distance apart. The order
 * of Field, the table rows and the group sizes must therefore change together.
 */
#include "chips/field.h"

namespace tavrune {

namespace {

struct FieldInfo {
  std::string_view name;
  int items;
};

// Rows follow the enumerators of Field one for one. Two swapped rows still compile but exchange
// names and item counts; a missing row leaves an empty name and 0 items at the end.
constexpr std::array<FieldInfo, kChoiceCount> kFields{{
    {"CP", 2},        {"WDT", 2},       {"PWRTE", 2},         {"OSC", 4},
    {"NOT_RBPU", 3},  {"INTEDG", 3},    {"T0CS", 3},          {"T0SE", 3},
    {"PSA", 2},       {"PS2PS1PS0", 8}, {"prescalerTmr0", 9}, {"prescalerWDT", 8},
    {"TRISA RA4", 3}, {"TRISA RA3", 3}, {"TRISA RA2", 3},     {"TRISA RA1", 3},
    {"TRISA RA0", 3}, {"PORTA RA4", 2}, {"PORTA RA3", 2},     {"PORTA RA2", 2},
    {"PORTA RA1", 2}, {"PORTA RA0", 2}, {"TRISB RB7", 3},     {"TRISB RB6", 3},
    {"TRISB RB5", 3}, {"TRISB RB4", 3}, {"TRISB RB3", 3},     {"TRISB RB2", 3},
    {"TRISB RB1", 3}, {"TRISB RB0", 3}, {"PORTB RB7", 2},     {"PORTB RB6", 2},
    {"PORTB RB5", 2}, {"PORTB RB4", 2}, {"PORTB RB3", 2},     {"PORTB RB2", 2},
    {"PORTB RB1", 2}, {"PORTB RB0", 2}, {"GIE", 2},           {"EEIE", 2},
    {"T0IE", 2},      {"INTE", 2},      {"RBIE", 2},          {"MCLRE", 2},
    {"BOREN", 2},     {"LVP", 2},       {"CPD", 2},           {"TRISA RA7", 3},
    {"TRISA RA6", 3}, {"TRISA RA5", 3}, {"PORTA RA7", 2},     {"PORTA RA6", 2},
    {"PORTA RA5", 2}, {"CCPMX", 2},     {"DEBUG", 2},         {"WRT", 4},
    {"IESO", 2},      {"FCMEN", 2},
}};

constexpr int kHighPortAPins = 3;  // RA7 to RA5
constexpr std::array<std::string_view, kHighPortAPins> kHighPortALabels{"RA7", "RA6", "RA5"};

constexpr std::array<std::string_view, kPortAPins> kPortALabels{"RA4/T0CKI", "RA3", "RA2", "RA1", "RA0"};
constexpr std::array<std::string_view, kPortBPins> kPortBLabels{"RB7", "RB6", "RB5", "RB4",
                                                                "RB3", "RB2", "RB1", "RB0/INT"};

// Half-open: with first = TRISA_RA4 (12) and count 5 it accepts 12 to 16, and 17 is already
// PORTA_RA4.
bool inRange(Field f, Field first, int count) {
  return index(f) >= index(first) && index(f) < index(first) + count;
}

}  // namespace

int itemCount(Field f) { return kFields[static_cast<std::size_t>(index(f))].items; }

std::string_view fieldName(Field f) { return kFields[static_cast<std::size_t>(index(f))].name; }

bool isDirection(Field f) {
  return inRange(f, Field::TRISA_RA4, kPortAPins) || inRange(f, Field::TRISB_RB7, kPortBPins) ||
         inRange(f, Field::TRISA_RA7, kHighPortAPins);
}

bool isLevel(Field f) {
  return inRange(f, Field::PORTA_RA4, kPortAPins) || inRange(f, Field::PORTB_RB7, kPortBPins) ||
         inRange(f, Field::PORTA_RA7, kHighPortAPins);
}

namespace {

// Each group of pins stores its levels right after its directions.
int groupWidth(Field f) {
  // Twice the width covers directions and levels alike (12 to 21), so levelOf and directionOf get
  // the same distance.
  if (inRange(f, Field::TRISA_RA4, 2 * kPortAPins)) return kPortAPins;
  if (inRange(f, Field::TRISA_RA7, 2 * kHighPortAPins)) return kHighPortAPins;
  return kPortBPins;
}

}  // namespace

// TRISA_RA3 is 13, its group is 5 wide, and 18 is PORTA_RA3. Pass pin directions only: other
// fields get the width of port B and land on an unrelated field.
Field levelOf(Field direction) { return fieldAt(index(direction) + groupWidth(direction)); }

Field directionOf(Field level) { return fieldAt(index(level) - groupWidth(level)); }

std::string_view pinLabel(Field f) {
  // Levels become directions first, so one lookup per group serves both: PORTA_RA3 (18) becomes
  // 13, and 13 - 12 picks label 1, "RA3".
  if (isLevel(f)) f = directionOf(f);
  if (inRange(f, Field::TRISA_RA7, kHighPortAPins))
    return kHighPortALabels[static_cast<std::size_t>(index(f) - index(Field::TRISA_RA7))];
  if (inRange(f, Field::TRISA_RA4, kPortAPins))
    return kPortALabels[static_cast<std::size_t>(index(f) - index(Field::TRISA_RA4))];
  return kPortBLabels[static_cast<std::size_t>(index(f) - index(Field::TRISB_RB7))];
}

}  // namespace tavrune
