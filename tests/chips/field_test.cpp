// The pin table of the fields against the names of the fields and the port
// rows of every chip: a field's port, bit and partner come from one row, and
// the rows of a chip's ports agree with it.

#include "chips/field.h"

#include <gtest/gtest.h>

#include <string>

#include "chips/chiptable.h"

namespace tavrune {
namespace {

// "TRISC RC2" is the direction of port C's bit 2, "PORTE RE0" the level of port E's bit 0.
TEST(PortFieldTest, EveryPortFieldIsTheBitItsNameSays) {
  int directions = 0;
  for (Field f : allFields()) {
    SCOPED_TRACE(std::string(fieldName(f)));
    const PortField* pin = portField(f);
    EXPECT_NE(isDirection(f) || isLevel(f), pin == nullptr);
    if (!pin) continue;
    EXPECT_EQ(pin->field, f);
    EXPECT_EQ(isDirection(f), pin->direction);
    EXPECT_NE(isDirection(f), isLevel(f));
    const std::string port(1, pin->port);
    const std::string name =
        (pin->direction ? "TRIS" : "PORT") + port + " R" + port + std::to_string(pin->bit);
    EXPECT_EQ(fieldName(f), name);
    // Partners go both ways and share their port bit.
    const PortField* partner = portField(pin->partner);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->partner, f);
    EXPECT_EQ(partner->port, pin->port);
    EXPECT_EQ(partner->bit, pin->bit);
    EXPECT_NE(partner->direction, pin->direction);
    EXPECT_EQ(pin->direction ? levelOf(f) : directionOf(f), pin->partner);
    EXPECT_EQ(pinLabel(f), pinLabel(pin->partner));
    EXPECT_EQ(pin->direction ? directionField(pin->port, pin->bit) : levelField(pin->port, pin->bit), f);
    directions += pin->direction;
  }
  // A 8, B 8, C 8, D 8 and E 3 pins.
  EXPECT_EQ(directions, 35);
}

TEST(PortFieldTest, BitsNoChipHasHaveNoField) {
  struct Row {
    char port;
    int bit;
  };
  for (const Row row : {Row{'E', 3}, Row{'E', 7}, Row{'F', 0}, Row{'A', 8}, Row{'B', -1}}) {
    EXPECT_EQ(directionField(row.port, row.bit), std::nullopt) << row.port << row.bit;
    EXPECT_EQ(levelField(row.port, row.bit), std::nullopt) << row.port << row.bit;
  }
  for (Field f : {Field::OSC, Field::GIE, Field::RBIE, Field::FCMEN, Field::prescalerWDT}) {
    EXPECT_EQ(portField(f), nullptr) << fieldName(f);
    EXPECT_EQ(levelOf(f), f);
  }
}

TEST(PortFieldTest, LabelsAreThe16F84AsOrThePlainNames) {
  struct Row {
    Field field;
    std::string_view label;
  };
  for (const Row& row :
       {Row{Field::TRISA_RA4, "RA4/T0CKI"}, Row{Field::PORTB_RB0, "RB0/INT"}, Row{Field::TRISA_RA3, "RA3"},
        Row{Field::PORTA_RA7, "RA7"}, Row{Field::TRISC_RC2, "RC2"}, Row{Field::PORTD_RD7, "RD7"},
        Row{Field::TRISE_RE0, "RE0"}})
    EXPECT_EQ(pinLabel(row.field), row.label) << fieldName(row.field);
}

// What a chip's port rows say of a pin is what the field table says.
TEST(PortFieldTest, EveryChipsPortRowsAgreeWithTheFieldTable) {
  for (const Chip& chip : allChips()) {
    SCOPED_TRACE(std::string(chip.name));
    for (const Port& port : chip.ports) {
      ASSERT_EQ(port.letter.size(), 1u);
      EXPECT_EQ(port.name, "PORT" + std::string(port.letter));
      EXPECT_EQ(port.trisName, "TRIS" + std::string(port.letter));
      EXPECT_GE(chip.registerAddress(port.name), 0);
      EXPECT_GE(chip.registerAddress(port.trisName), 0);
      for (const PortBit& b : port.bits) {
        const PortField* direction = portField(b.direction);
        ASSERT_NE(direction, nullptr) << b.label;
        EXPECT_TRUE(direction->direction) << b.label;
        EXPECT_EQ(direction->port, port.letter.front()) << b.label;
        EXPECT_EQ(direction->bit, b.bit) << b.label;
        EXPECT_EQ(direction->partner, b.level) << b.label;
        EXPECT_EQ(chip.portBit(b.level), &b) << b.label;
        EXPECT_EQ(chip.pinName(b.direction), pinLabel(b.direction).substr(0, 3)) << b.label;
      }
    }
  }
}

}  // namespace
}  // namespace tavrune
