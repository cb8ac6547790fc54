// A project on the test rows of 28 and 40 pins: the directions and levels of
// ports C, D and E are kept and read back like those of ports A and B, the
// variables' addresses reach past 0xFF, and a switch to an 18-pin chip loses
// exactly the pins it lacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/projectconfig.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

using testing_support::chip28;
using testing_support::chip40;

using testing_support::directionFor;
using testing_support::levelFor;

void chooseEveryPin(ProjectConfig& p) {
  for (const Port& port : p.chip().ports)
    for (const PortBit& b : port.bits) {
      p.assign(b.direction, directionFor(p.chip(), b));
      if (p.levelEnabled(b.level)) p.assign(b.level, levelFor(p.chip(), b));
    }
}

TEST(ManyPortsTest, EveryPortKeepsItsDirectionsAndLevels) {
  for (const Chip* chip : {&chip28(), &chip40()}) {
    SCOPED_TRACE(std::string(chip->name));
    ProjectConfig p;
    p.setChip(*chip);
    ASSERT_EQ(&p.chip(), chip);
    chooseEveryPin(p);
    int pins = 0;
    for (const Port& port : chip->ports)
      for (const PortBit& b : port.bits) {
        SCOPED_TRACE(std::string(b.label));
        const bool output = directionFor(*chip, b) == 0;
        EXPECT_EQ(p.choice(b.direction), directionFor(*chip, b));
        EXPECT_EQ(p.levelEnabled(b.level), output);
        EXPECT_EQ(p.choice(b.level), output ? levelFor(*chip, b) : -1);
        ++pins;
      }
    EXPECT_EQ(pins, chip == &chip28() ? 6 + 8 + 8 : 6 + 8 + 8 + 8 + 3);
    // Copies and comparisons carry the new ports too.
    const ProjectConfig copy = p;
    EXPECT_EQ(copy, p);
    ProjectConfig other = p;
    const Field last = chip->ports.back().bits.back().direction;
    other.assign(last, (p.choice(last) + 1) % 3);
    EXPECT_FALSE(other == p);
  }
}

TEST(ManyPortsTest, PinsTheChipLacksStayUnchosen) {
  ProjectConfig p;
  p.setChip(chip28());
  for (Field f : {Field::TRISD_RD0, Field::PORTD_RD0, Field::TRISE_RE2, Field::TRISA_RA7, Field::MCLRE}) {
    p.assign(f, 0);
    EXPECT_EQ(p.choice(f), -1) << fieldName(f);
  }
}

TEST(ManyPortsTest, VariableAddressesPastFFHaveThreeDigits) {
  ProjectConfig p;
  p.setChip(chip40());
  struct Row {
    int row;
    std::string_view address;
  };
  // The shared block but 0x7F, PCLATH_TEMP's, then banks 0 to 3.
  for (const Row& row : {Row{0, "70"}, Row{14, "7E"}, Row{15, "20"}, Row{94, "6F"}, Row{95, "A0"},
                         Row{174, "EF"}, Row{175, "110"}, Row{270, "16F"}, Row{271, "190"}, Row{366, "1EF"}})
    EXPECT_EQ(p.gpr()[static_cast<std::size_t>(row.row)].address, row.address) << row.row;
  EXPECT_EQ(p.gpr().size(), static_cast<std::size_t>(chip40().variableRows));
  EXPECT_EQ(hexAddress(0x0C), "0C");
  EXPECT_EQ(hexAddress(0x110), "110");
  // Back on an 18-pin chip the table is the 16F628A's again.
  p.setChip(ChipId::PIC16F628A);
  EXPECT_EQ(p.gpr().size(), 96u);
  EXPECT_EQ(p.gpr()[16].address, "20");
}

TEST(ManyPortsTest, ASwitchToAnEighteenPinChipLosesPortsCToE) {
  ProjectConfig p;
  p.setChip(chip40());
  chooseEveryPin(p);
  const std::vector<SwitchLoss> losses = p.switchLosses(ChipId::PIC16F628A);
  std::vector<Field> lost;
  for (const SwitchLoss& loss : losses)
    if (loss.kind == SwitchLoss::Kind::Field) lost.push_back(loss.field);
  // Every direction of C, D and E is named; no pin of A or B is, and no level.
  for (const Port& port : chip40().ports)
    for (const PortBit& b : port.bits) {
      const bool onBoth = chipOf(ChipId::PIC16F628A).has(b.direction);
      EXPECT_EQ(std::ranges::count(lost, b.direction), onBoth ? 0 : 1) << b.label;
      EXPECT_EQ(std::ranges::count(lost, b.level), 0) << b.label;
    }
  p.setChip(ChipId::PIC16F628A);
  const PortBit& rb0 = *chip40().portBit(Field::TRISB_RB0);
  EXPECT_EQ(p.choice(Field::TRISC_RC0), -1);
  EXPECT_EQ(p.choice(Field::TRISB_RB0), directionFor(chip40(), rb0));
  // And back: the 40-pin chip starts its ports C to E unchosen.
  p.setChip(chip40());
  EXPECT_EQ(p.choice(Field::TRISD_RD7), -1);
  EXPECT_EQ(p.choice(Field::TRISB_RB0), directionFor(chip40(), rb0));
}

}  // namespace
}  // namespace tavrune
