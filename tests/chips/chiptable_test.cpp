// Each chip's table against hand-worked projects: the configuration word the
// data sheet gives for the fuses, the same word as the AND of the installed
// gputils header's symbols that the generated __config line names, CMCON,
// and which of RA5, RA6, RA7 and RB4 the fuses take.

#include "chips/chiptable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generator/asmsource.h"
#include "model/projectconfig.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

// "NAME EQU H'3FFF'" of the chip's installed header, by name.
std::map<std::string, int> headerValues(std::string_view processor) {
  std::string name(processor);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  std::ifstream in(std::string(TAVRUNE_GPUTILS_HEADERS) + "/p" + name + ".inc");
  std::map<std::string, int> values;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string symbol, equ, value;
    if (words >> symbol >> equ >> value && equ == "EQU" && value.starts_with("H'"))
      values[symbol] = std::stoi(value.substr(2), nullptr, 16);
  }
  return values;
}

std::vector<std::string> sourceLines(const ProjectConfig& p) {
  return BuildAsmSource(p, UiLanguage::English).lines;
}

struct FuseRow {
  std::string name;
  ChipId chip;
  std::vector<int> fuses;  // section 2 in file order
  int word;                // worked out by hand from the data sheet's bits
  std::set<Field> taken;   // of RA5, RA6, RA7, RB4
};

class ChipFuseTest : public testing::TestWithParam<FuseRow> {
 protected:
  static ProjectConfig projectOf(const FuseRow& row) {
    ProjectConfig p;
    p.setChip(row.chip);
    const std::span<const FieldRecord> fuses = p.chip().sections[0].records;
    EXPECT_EQ(fuses.size(), row.fuses.size());
    for (std::size_t i = 0; i < fuses.size() && i < row.fuses.size(); ++i)
      p.assign(fuses[i].field, row.fuses[i]);
    return p;
  }
};

TEST_P(ChipFuseTest, ConfigWordMatchesTheHeaderSymbols) {
  const FuseRow& row = GetParam();
  const ProjectConfig p = projectOf(row);
  ASSERT_EQ(p.chip().configWords.size(), 1u);
  EXPECT_EQ(configWordValue(p.chip().configWords[0], [&](Field f) { return p.choice(f); }), row.word);

  // The generated line, symbol by symbol, in the chip's own header.
  const std::vector<std::string> lines = sourceLines(p);
  const auto config = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.starts_with("\t__config "); });
  ASSERT_NE(config, lines.end());
  const std::map<std::string, int> header = headerValues(p.chip().processor);
  ASSERT_FALSE(header.empty()) << "no gputils header for " << p.chip().processor;
  std::istringstream symbols(config->substr(10));
  int word = 0x3FFF;
  int count = 0;
  for (std::string symbol; symbols >> symbol;) {
    if (symbol == "&") continue;
    ASSERT_TRUE(header.count(symbol)) << symbol << " is not in the header";
    word &= header.at(symbol);
    ++count;
  }
  EXPECT_EQ(count, static_cast<int>(row.fuses.size())) << *config;
  EXPECT_EQ(word, row.word) << *config;
}

TEST_P(ChipFuseTest, FusesTakeTheirPins) {
  const FuseRow& row = GetParam();
  ProjectConfig p = projectOf(row);
  for (Field pin : {Field::TRISA_RA5, Field::TRISA_RA6, Field::TRISA_RA7, Field::TRISB_RB4}) {
    SCOPED_TRACE(std::string(fieldName(pin)));
    if (!p.chip().has(pin)) continue;
    const bool taken = row.taken.count(pin) > 0;
    EXPECT_EQ(p.pinClaim(pin).has_value(), taken);
    // A taken pin takes no direction; a free RA5 is an input at most.
    p.assign(pin, 1);
    EXPECT_EQ(p.choice(pin), taken ? -1 : 1);
    p.assign(pin, 0);
    const bool inputOnly = pin == Field::TRISA_RA5;
    EXPECT_EQ(p.choice(pin), taken ? -1 : inputOnly ? 1 : 0);
    EXPECT_EQ(p.levelEnabled(levelOf(pin)), !taken && !inputOnly);
  }
}

TEST_P(ChipFuseTest, ComparatorsAreTurnedOffWhereTheChipHasThem) {
  const FuseRow& row = GetParam();
  const std::vector<std::string> lines = sourceLines(projectOf(row));
  const auto cmcon = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("\tmovwf CMCON"); });
  if (row.chip == ChipId::PIC16F84A) {
    EXPECT_EQ(cmcon, lines.end());
    return;
  }
  ASSERT_NE(cmcon, lines.end());
  ASSERT_NE(cmcon, lines.begin());
  EXPECT_EQ(*(cmcon - 1), "\tmovlw 0x07");
  EXPECT_NE(cmcon->find("RA0 to RA3 are digital"), std::string::npos) << *cmcon;
  // Before bank 1 is selected: CMCON lies in bank 0.
  const auto bank1 = std::find(lines.begin(), lines.end(), "\tbank1");
  EXPECT_LT(cmcon, bank1);
}

// Family fuses: CP WDT PWRTE OSC MCLRE BOREN LVP CPD; ON is 0 (WDT: 0 is ON too).
// OSC: 0 RC CLKOUT, 1 HS, 2 XT, 3 LP, 4 EC, 5 INTOSC I/O, 6 INTOSC CLKOUT, 7 RC I/O.
INSTANTIATE_TEST_SUITE_P(
    Chips, ChipFuseTest,
    testing::Values(
        FuseRow{"F84aXtPowerUp", ChipId::PIC16F84A, {1, 1, 0, 2}, 0x3FF1, {}},
        FuseRow{"F84aProtectedRc", ChipId::PIC16F84A, {0, 0, 1, 0}, 0x000F, {}},
        FuseRow{"F628aIntoscEverythingFree", ChipId::PIC16F628A, {1, 1, 1, 5, 1, 0, 1, 1}, 0x3F58, {}},
        FuseRow{"F627aHsAllTaken",
                ChipId::PIC16F627A,
                {0, 0, 0, 1, 0, 1, 0, 0},
                0x1EA6,
                {Field::TRISA_RA5, Field::TRISA_RA6, Field::TRISA_RA7, Field::TRISB_RB4}},
        FuseRow{"F648aRcNoClkout",
                ChipId::PIC16F648A,
                {1, 1, 1, 7, 0, 0, 0, 1},
                0x3FFA,
                {Field::TRISA_RA5, Field::TRISA_RA7, Field::TRISB_RB4}},
        FuseRow{
            "F628aExternalClock", ChipId::PIC16F628A, {1, 0, 0, 4, 1, 1, 1, 0}, 0x3E07, {Field::TRISA_RA7}},
        FuseRow{
            "F627aIntoscClkout", ChipId::PIC16F627A, {1, 1, 1, 6, 1, 1, 1, 1}, 0x3F19, {Field::TRISA_RA6}},
        FuseRow{"F648aRcClkout",
                ChipId::PIC16F648A,
                {1, 1, 1, 0, 1, 1, 1, 1},
                0x3F1B,
                {Field::TRISA_RA6, Field::TRISA_RA7}},
        FuseRow{"F628aLpCrystal",
                ChipId::PIC16F628A,
                {1, 1, 1, 3, 1, 1, 1, 1},
                0x3F08,
                {Field::TRISA_RA6, Field::TRISA_RA7}}),
    testing_support::RowName{});

TEST(ChipTableTest, APinTakenLaterLosesItsDirectionAndLevel) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F628A);
  p.assign(Field::OSC, 5);  // INTOSC, RA6 and RA7 free
  p.assign(Field::TRISA_RA6, 0);
  p.assign(Field::PORTA_RA6, 1);
  ASSERT_TRUE(p.levelEnabled(Field::PORTA_RA6));
  p.assign(Field::OSC, 2);  // XT takes both
  EXPECT_EQ(p.choice(Field::TRISA_RA6), -1);
  EXPECT_EQ(p.choice(Field::PORTA_RA6), -1);
  EXPECT_FALSE(p.levelEnabled(Field::PORTA_RA6));
  // The generated TRISA keeps it an input, as after reset, and names why.
  const std::vector<std::string> lines = sourceLines(p);
  EXPECT_NE(
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string& l) {
                     return l.starts_with("\t; port A bit 6 (RA6/OSC2/CLKOUT) = 1 : crystal oscillator pin");
                   }),
      lines.end());
}

TEST(ChipTableTest, EveryRowIsConsistent) {
  for (const Chip& chip : allChips()) {
    SCOPED_TRACE(std::string(chip.name));
    EXPECT_EQ(&chipOf(chip.id), &chip);
    EXPECT_EQ(findChip(chip.name), &chip);
    // A DIP of 18, 28 or 40 pins, numbered from 1, each port pin once.
    EXPECT_TRUE(chip.pins.size() == 18u || chip.pins.size() == 28u || chip.pins.size() == 40u);
    std::set<Field> portPins;
    for (std::size_t i = 0; i < chip.pins.size(); ++i) {
      EXPECT_EQ(chip.pins[i].number, static_cast<int>(i) + 1);
      if (chip.pins[i].direction) {
        EXPECT_TRUE(portPins.insert(*chip.pins[i].direction).second) << chip.pins[i].name;
        EXPECT_NE(chip.portBit(*chip.pins[i].direction), nullptr) << chip.pins[i].name;
      }
    }
    // Rows and registers agree both ways, and W_TEMP and STATUS_TEMP come first.
    for (int r = 0; r < chip.variableRows; ++r) EXPECT_EQ(chip.variableRow(chip.variableAddress(r)), r);
    EXPECT_EQ(chip.variableAddress(chip.variableRows), -1);
    EXPECT_TRUE(chip.variables.front().shared);
    // Bit 6's name and what it does agree.
    EXPECT_EQ(chip.intconBit6, chip.peie ? "PEIE" : "EEIE");
    EXPECT_EQ(chip.peie, !chip.peripheralInterrupts.empty());
    EXPECT_EQ(chip.comparatorPins.empty(), chip.comparatorRegister.empty());
    // Tags are never written twice: sections, and records within a section, count up.
    for (std::size_t i = 0; i < chip.sections.size(); ++i) {
      if (i > 0) {
        EXPECT_GT(chip.sections[i].number, chip.sections[i - 1].number);
      }
      const std::span<const FieldRecord> records = chip.sections[i].records;
      for (std::size_t k = 1; k < records.size(); ++k) EXPECT_GT(records[k].number, records[k - 1].number);
    }
    for (std::size_t k = 1; k < chip.settings.size(); ++k) {
      EXPECT_GT(chip.settings[k].number, chip.settings[k - 1].number);
      EXPECT_EQ(std::count_if(chip.settings.begin(), chip.settings.end(),
                              [&](const SettingRecord& r) { return r.setting == chip.settings[k].setting; }),
                1);
    }
    // The project file is read no further than the largest tables reach (projectfile.h's kMostRead).
    EXPECT_LE(chip.variableRows, kMostGprRows);
    EXPECT_LE(chip.eepromBytes, kMostEepromRows);
    // Every option of every fuse has a header symbol.
    const std::map<std::string, int> header = headerValues(chip.processor);
    for (const ConfigWord& word : chip.configWords)
      for (const ConfigField& f : word.fields) {
        EXPECT_EQ(static_cast<int>(f.settings.size()), chip.itemCount(f.field));
        for (const ConfigSetting& s : f.settings) {
          const std::string symbol = std::string(f.prefix) + std::string(s.text) + std::string(f.suffix);
          EXPECT_TRUE(header.count(symbol)) << symbol;
          if (header.count(symbol)) {
            EXPECT_EQ(header.at(symbol) & f.mask, s.bits) << symbol;
          }
        }
      }
    for (const ChipRegister& r : chip.registers) {
      // A register's bank is its address's bits 8 and 7 (RP1:RP0).
      EXPECT_EQ(r.bank, r.address >> 7) << r.name;
      if (header.count(std::string(r.name))) {
        EXPECT_EQ(header.at(std::string(r.name)), r.address) << r.name;
      }
    }
  }
  EXPECT_EQ(findChip("16F690"), nullptr);
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// The references' channels name the pins the ADC's rows give VREF+ and VREF-.
TEST(ChipTableTest, ReferenceChannelsAreTheReferencePins) {
  for (const Chip& chip : allChips()) {
    SCOPED_TRACE(std::string(chip.name));
    const PeripheralRow* adc = chip.peripheral(Peripheral::Adc);
    if (!adc) {
      EXPECT_EQ(chip.vrefPlusChannel, -1);
      EXPECT_EQ(chip.vrefMinusChannel, -1);
      continue;
    }
    for (const auto& reference : {std::pair{"RoleVrefPlus", chip.vrefPlusChannel},
                                  std::pair{"RoleVrefMinus", chip.vrefMinusChannel}}) {
      const std::string_view role = reference.first;
      const int channel = reference.second;
      const auto pin = std::find_if(adc->pins.begin(), adc->pins.end(),
                                    [role](const PeripheralPin& p) { return p.role == role; });
      ASSERT_NE(pin, adc->pins.end()) << role;
      ASSERT_GE(channel, 0) << role;
      ASSERT_LT(channel, static_cast<int>(chip.analogPins.size())) << role;
      EXPECT_EQ(chip.analogPins[static_cast<std::size_t>(channel)], pin->direction) << role;
    }
  }
}

// A pin's own name is its label's first part, on every chip that has the pin.
TEST(ChipTableTest, APinsNameIsItsLabelsFirstPart) {
  struct Row {
    ChipId chip;
    Field pin;
    std::string_view name;
  };
  for (const Row& row :
       {Row{ChipId::PIC16F84A, Field::TRISA_RA4, "RA4"}, Row{ChipId::PIC16F628A, Field::TRISB_RB3, "RB3"},
        Row{ChipId::PIC16F88, Field::TRISA_RA2, "RA2"}, Row{ChipId::PIC16F88, Field::PORTB_RB6, "RB6"},
        Row{ChipId::PIC16F84A, Field::TRISB_RB5, "RB5"}})
    EXPECT_EQ(chipOf(row.chip).pinName(row.pin), row.name) << chipOf(row.chip).pinLabel(row.pin);
}

}  // namespace
}  // namespace tavrune
