/*
 * Answers questions about a configuration field by table lookup: its name, its number of choices
 * and, for a port field, the pin it belongs to and its counterpart field. Two hand-written tables
 * hold the facts, and the compiler derives two more from the pin table: one row per port field,
 * and an index from field to row. Field lookups go through that index, while lookups by port
 * letter and bit scan the pin table. All tables are constant, so calls share no changing state and
 * need no order.
 */
#include "chips/field.h"

namespace tavrune {

namespace {

// A field's name and its number of choices, held by position only: the row does not say which
// field it describes.
struct FieldInfo {
  std::string_view name;
  int items;
};

// Rows are read by index(Field), so their order must be that of the field indexes. A row put in
// the wrong place still compiles but shifts the names and counts of those after it. Too many rows
// fail to compile, while missing ones leave empty names and zero counts at the end.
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
    {"IESO", 2},      {"FCMEN", 2},     {"TRISC RC7", 3},     {"TRISC RC6", 3},
    {"TRISC RC5", 3}, {"TRISC RC4", 3}, {"TRISC RC3", 3},     {"TRISC RC2", 3},
    {"TRISC RC1", 3}, {"TRISC RC0", 3}, {"PORTC RC7", 2},     {"PORTC RC6", 2},
    {"PORTC RC5", 2}, {"PORTC RC4", 2}, {"PORTC RC3", 2},     {"PORTC RC2", 2},
    {"PORTC RC1", 2}, {"PORTC RC0", 2}, {"TRISD RD7", 3},     {"TRISD RD6", 3},
    {"TRISD RD5", 3}, {"TRISD RD4", 3}, {"TRISD RD3", 3},     {"TRISD RD2", 3},
    {"TRISD RD1", 3}, {"TRISD RD0", 3}, {"PORTD RD7", 2},     {"PORTD RD6", 2},
    {"PORTD RD5", 2}, {"PORTD RD4", 2}, {"PORTD RD3", 2},     {"PORTD RD2", 2},
    {"PORTD RD1", 2}, {"PORTD RD0", 2}, {"TRISE RE2", 3},     {"TRISE RE1", 3},
    {"TRISE RE0", 3}, {"PORTE RE2", 2}, {"PORTE RE1", 2},     {"PORTE RE0", 2},
}};

// Every pin of a port that some chip has: its two fields and its label.
struct PortPin {
  char port;
  int bit;
  Field direction;
  Field level;
  std::string_view label;
};

// A field may stand in one row only, since the index built from this table keeps a single row per
// field. The order of the pins is free for the lookups, as the derived tables follow it.
constexpr PortPin kPortPins[] = {
    {'A', 7, Field::TRISA_RA7, Field::PORTA_RA7, "RA7"},
    {'A', 6, Field::TRISA_RA6, Field::PORTA_RA6, "RA6"},
    {'A', 5, Field::TRISA_RA5, Field::PORTA_RA5, "RA5"},
    {'A', 4, Field::TRISA_RA4, Field::PORTA_RA4, "RA4/T0CKI"},
    {'A', 3, Field::TRISA_RA3, Field::PORTA_RA3, "RA3"},
    {'A', 2, Field::TRISA_RA2, Field::PORTA_RA2, "RA2"},
    {'A', 1, Field::TRISA_RA1, Field::PORTA_RA1, "RA1"},
    {'A', 0, Field::TRISA_RA0, Field::PORTA_RA0, "RA0"},
    {'B', 7, Field::TRISB_RB7, Field::PORTB_RB7, "RB7"},
    {'B', 6, Field::TRISB_RB6, Field::PORTB_RB6, "RB6"},
    {'B', 5, Field::TRISB_RB5, Field::PORTB_RB5, "RB5"},
    {'B', 4, Field::TRISB_RB4, Field::PORTB_RB4, "RB4"},
    {'B', 3, Field::TRISB_RB3, Field::PORTB_RB3, "RB3"},
    {'B', 2, Field::TRISB_RB2, Field::PORTB_RB2, "RB2"},
    {'B', 1, Field::TRISB_RB1, Field::PORTB_RB1, "RB1"},
    {'B', 0, Field::TRISB_RB0, Field::PORTB_RB0, "RB0/INT"},
    {'C', 7, Field::TRISC_RC7, Field::PORTC_RC7, "RC7"},
    {'C', 6, Field::TRISC_RC6, Field::PORTC_RC6, "RC6"},
    {'C', 5, Field::TRISC_RC5, Field::PORTC_RC5, "RC5"},
    {'C', 4, Field::TRISC_RC4, Field::PORTC_RC4, "RC4"},
    {'C', 3, Field::TRISC_RC3, Field::PORTC_RC3, "RC3"},
    {'C', 2, Field::TRISC_RC2, Field::PORTC_RC2, "RC2"},
    {'C', 1, Field::TRISC_RC1, Field::PORTC_RC1, "RC1"},
    {'C', 0, Field::TRISC_RC0, Field::PORTC_RC0, "RC0"},
    {'D', 7, Field::TRISD_RD7, Field::PORTD_RD7, "RD7"},
    {'D', 6, Field::TRISD_RD6, Field::PORTD_RD6, "RD6"},
    {'D', 5, Field::TRISD_RD5, Field::PORTD_RD5, "RD5"},
    {'D', 4, Field::TRISD_RD4, Field::PORTD_RD4, "RD4"},
    {'D', 3, Field::TRISD_RD3, Field::PORTD_RD3, "RD3"},
    {'D', 2, Field::TRISD_RD2, Field::PORTD_RD2, "RD2"},
    {'D', 1, Field::TRISD_RD1, Field::PORTD_RD1, "RD1"},
    {'D', 0, Field::TRISD_RD0, Field::PORTD_RD0, "RD0"},
    {'E', 2, Field::TRISE_RE2, Field::PORTE_RE2, "RE2"},
    {'E', 1, Field::TRISE_RE1, Field::PORTE_RE1, "RE1"},
    {'E', 0, Field::TRISE_RE0, Field::PORTE_RE0, "RE0"},
};
constexpr std::size_t kPortPinCount = std::size(kPortPins);

// Each pin as its two fields, direction rows first.
constexpr std::array<PortField, 2 * kPortPinCount> portFields() {
  // With 35 pins, directions fill rows 0 to 34 and levels rows 35 to 69. RB0 is pin row 15, so its
  // direction is row 15 and its level row 50. Each row names the other as partner, which lets one
  // lookup go either way.
  std::array<PortField, 2 * kPortPinCount> rows{};
  for (std::size_t i = 0; i < kPortPinCount; ++i) {
    const PortPin& pin = kPortPins[i];
    rows[i] = {pin.direction, pin.port, pin.bit, true, pin.level};
    rows[kPortPinCount + i] = {pin.level, pin.port, pin.bit, false, pin.direction};
  }
  return rows;
}
constexpr auto kPortFields = portFields();

// The row of each field in kPortFields, -1 for a field of no port.
constexpr std::array<int, kChoiceCount> portFieldRows() {
  std::array<int, kChoiceCount> rows{};
  // Row 0 is a real one (RA7's direction), so zero cannot mean "no port" and the fill must come
  // before the loop.
  rows.fill(-1);
  for (std::size_t i = 0; i < kPortFields.size(); ++i)
    rows[static_cast<std::size_t>(index(kPortFields[i].field))] = static_cast<int>(i);
  return rows;
}
constexpr auto kPortFieldRows = portFieldRows();

// The letter must be upper case, as in the table. A bit that no row has, such as E3, gives
// nullopt.
std::optional<Field> fieldOfBit(char port, int bit, bool direction) {
  for (const PortPin& pin : kPortPins)
    if (pin.port == port && pin.bit == bit) return direction ? pin.direction : pin.level;
  return std::nullopt;
}

}  // namespace

// The count is the general one and may differ from a chip's: OSC has 4 here, but 8 on some chips
// through Chip::itemCount.
int itemCount(Field f) { return kFields[static_cast<std::size_t>(index(f))].items; }

std::string_view fieldName(Field f) { return kFields[static_cast<std::size_t>(index(f))].name; }

// The pointer leads into a constant table, so it stays valid for the whole run and the caller must
// not free it. The index is not range-checked: f must be a real field.
const PortField* portField(Field f) {
  const int row = kPortFieldRows[static_cast<std::size_t>(index(f))];
  return row < 0 ? nullptr : &kPortFields[static_cast<std::size_t>(row)];
}

std::optional<Field> directionField(char port, int bit) { return fieldOfBit(port, bit, true); }

std::optional<Field> levelField(char port, int bit) { return fieldOfBit(port, bit, false); }

// Both this and isLevel are false for a field of no port, such as GIE, so one is not the negation
// of the other.
bool isDirection(Field f) {
  const PortField* p = portField(f);
  return p && p->direction;
}

bool isLevel(Field f) {
  const PortField* p = portField(f);
  return p && !p->direction;
}

// A field of no port is its own partner, so that a stray call changes nothing.
Field levelOf(Field direction) {
  // The partner is taken without checking which kind came in: a level field passed here gives back
  // its direction.
  const PortField* p = portField(direction);
  return p ? p->partner : direction;
}

Field directionOf(Field level) {
  const PortField* p = portField(level);
  return p ? p->partner : level;
}

std::string_view pinLabel(Field f) {
  // A pin's direction row and level row lie kPortPinCount apart.
  const int row = kPortFieldRows[static_cast<std::size_t>(index(f))];
  // The remainder brings both halves back to the pin: RB0's rows 15 and 50 both give 15,
  // "RB0/INT". The test for -1 must come first, because the cast would turn it into a huge number
  // whose remainder picks an unrelated pin.
  return row < 0 ? std::string_view{} : kPortPins[static_cast<std::size_t>(row) % kPortPinCount].label;
}

}  // namespace tavrune
