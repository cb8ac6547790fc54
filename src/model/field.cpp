/*
 * Answers questions about a field by arithmetic on its enum position: item counts and names come
 * from one table indexed by that position, and port membership, level, direction and pin label
 * come from offsets within a port's run of fields.
 */
#include "model/field.h"

namespace tavrune {

namespace {

struct FieldInfo {
  std::string_view name;
  int items;
};

// Rows follow the order of enum Field, as the lookups index straight into the table. The array
// type fixes the size only: two swapped rows would still compile and give wrong names and counts.
constexpr std::array<FieldInfo, kChoiceCount> kFields{{
    {"CP", 2}, {"WDT", 2}, {"PWRTE", 2}, {"OSC", 4},
    {"NOT_RBPU", 3}, {"INTEDG", 3}, {"T0CS", 3}, {"T0SE", 3},
    {"PSA", 2}, {"PS2PS1PS0", 8}, {"prescalerTmr0", 9}, {"prescalerWDT", 8},
    {"TRISA RA4", 3}, {"TRISA RA3", 3}, {"TRISA RA2", 3}, {"TRISA RA1", 3}, {"TRISA RA0", 3},
    {"PORTA RA4", 2}, {"PORTA RA3", 2}, {"PORTA RA2", 2}, {"PORTA RA1", 2}, {"PORTA RA0", 2},
    {"TRISB RB7", 3}, {"TRISB RB6", 3}, {"TRISB RB5", 3}, {"TRISB RB4", 3},
    {"TRISB RB3", 3}, {"TRISB RB2", 3}, {"TRISB RB1", 3}, {"TRISB RB0", 3},
    {"PORTB RB7", 2}, {"PORTB RB6", 2}, {"PORTB RB5", 2}, {"PORTB RB4", 2},
    {"PORTB RB3", 2}, {"PORTB RB2", 2}, {"PORTB RB1", 2}, {"PORTB RB0", 2},
    {"GIE", 2}, {"EEIE", 2}, {"T0IE", 2}, {"INTE", 2}, {"RBIE", 2},
}};

constexpr std::array<std::string_view, kPortAPins> kPortALabels{"RA4/T0CKI", "RA3", "RA2", "RA1", "RA0"};
constexpr std::array<std::string_view, kPortBPins> kPortBLabels{"RB7", "RB6", "RB5", "RB4",
                                                                "RB3", "RB2", "RB1", "RB0/INT"};

// True for the count fields from first on: first is included, first + count is not.
bool inRange(Field f, Field first, int count) {
  return index(f) >= index(first) && index(f) < index(first) + count;
}

}  // namespace

int itemCount(Field f) { return kFields[static_cast<std::size_t>(index(f))].items; }

std::string_view fieldName(Field f) { return kFields[static_cast<std::size_t>(index(f))].name; }

bool isDirection(Field f) {
  return inRange(f, Field::TRISA_RA4, kPortAPins) || inRange(f, Field::TRISB_RB7, kPortBPins);
}

bool isLevel(Field f) {
  return inRange(f, Field::PORTA_RA4, kPortAPins) || inRange(f, Field::PORTB_RB7, kPortBPins);
}

// TRISA_RA2 is field 14, so its level is 14 + 5 = 19, PORTA_RA2; TRISB_RB0 is 29, and 29 + 8 = 37
// is PORTB_RB0. A field that is not a direction gives a meaningless result.
Field levelOf(Field direction) {
  // Each port stores its levels right after its directions.
  const int width = inRange(direction, Field::TRISA_RA4, kPortAPins) ? kPortAPins : kPortBPins;
  return fieldAt(index(direction) + width);
}

Field directionOf(Field level) {
  const int width = inRange(level, Field::PORTA_RA4, kPortAPins) ? kPortAPins : kPortBPins;
  return fieldAt(index(level) - width);
}

// A level is first turned into its direction, so both share one label table per port.
std::string_view pinLabel(Field f) {
  if (isLevel(f)) f = directionOf(f);
  if (inRange(f, Field::TRISA_RA4, kPortAPins))
    return kPortALabels[static_cast<std::size_t>(index(f) - index(Field::TRISA_RA4))];
  return kPortBLabels[static_cast<std::size_t>(index(f) - index(Field::TRISB_RB7))];
}

}  // namespace tavrune
