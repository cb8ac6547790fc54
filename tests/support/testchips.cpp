/*
 * Builds project configurations whose pin choices and variable values follow from position, so a
 * test can recompute them. completeProject works in stages, and the later ones read what the
 * earlier ones chose. The pin helpers share one numbering, eight places per port.
 */
#include "support/testchips.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavrune::testing_support {

const Chip& chip28() { return chipOf(ChipId::PIC16F876A); }
const Chip& chip40() { return chipOf(ChipId::PIC16F877A); }

namespace {

// The port's place in the chip and the bit, 0 for port A's bit 0.
int placeOf(const Chip& chip, const PortBit& bit) {
  // Matches by address: a copy of the bit is not found and gives 0.
  for (std::size_t n = 0; n < chip.ports.size(); ++n)
    for (const PortBit& b : chip.ports[n].bits)
      if (&b == &bit) return static_cast<int>(n) * 8 + b.bit;
  return 0;
}

}  // namespace

// Place 8 gets direction 8 % 3 = 2 and level (8 / 3) % 2 = 0.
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
  // Only fields still at -1, which keeps the choices made above.
  for (Field f : chip.fields())
    if (p.choice(f) == -1 && !isLevel(f)) p.assign(f, 0);
  for (const Port& port : chip.ports)
    for (const PortBit& b : port.bits)
      if (p.levelEnabled(b.level)) p.assign(b.level, levelFor(chip, b));
  // {5} names rows 2 to 5 and sets 6 variables; an empty list names none and sets 2.
  const int last = valuedRows.empty() ? 1 : std::ranges::max(valuedRows);
  p.setNbVariables(std::max(2, last + 1));
  for (int r = 2; r <= last; ++r) {
    p.setGprName(r, "v" + std::to_string(r));
    p.setGprValue(r, "XX");
  }
  // Replaces XX: row 5 gets 196, 0xC4.
  for (int r : valuedRows) p.setGprValue(r, hex2((r * 37 + 11) & 0xFF));
  return p;
}

}  // namespace tavrune::testing_support
