// The MSSP in the source: SSPSTAT, SSPADD and SSPCON2 written in bank 1
// once TRISC is set, SSPCON with SSPEN last in bank 0, after T2CON, each
// with the values of the mode and the rate and the comment lines that say
// them, in both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "generator/asmsource.h"
#include "support/paramname.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

// Sets up complete projects with an MSSP mode, generates their assembler text and reads it back as
// a list of register writes, so the checks bear on values, banks and order. initialisation() joins
// the two sections that set the registers up, writes() follows the selected bank and W through
// them, and placeOf() turns a name into a position to compare with another. The mode table then
// searches the raw lines for the comments in both languages. The flag test reads the interrupt
// section's lines directly.
constexpr std::size_t kInitSection = 8;
constexpr std::size_t kInitContinuedSection = 9;

// Each register write of the initialisation in order: its name, the value
// moved in W (0 for a clrf) and the bank then selected.
struct Write {
  std::string name;
  int value;
  int bank;
};

// One pass over the lines with two pieces of state, the bank and W. A line that matches none of
// the three patterns, such as a comment or a bit instruction, changes neither and adds no write.
std::vector<Write> writes(const std::vector<std::string>& lines) {
  std::vector<Write> out;
  const std::regex select("^\tbank([0-9])$");
  // Group 1 holds binary digits and group 2 hexadecimal ones, and the group that matched decides
  // the base: B'00010000' gives 16 and 0x28 gives 40. regex_match wants the whole line, so text
  // after the literal would leave the line unseen.
  const std::regex literal("^\tmovlw (?:B'([01]{8})'|0x([0-9A-F]{2}))$");
  const std::regex write("^\t(clrf|movwf) ([A-Za-z_0-9]+)$");
  // No bank is assumed at the start, so a write placed before the first bank macro is reported as
  // -1 and not as bank 0.
  int bank = -1;
  int w = -1;
  for (const std::string& line : lines) {
    std::smatch m;
    if (std::regex_match(line, m, select))
      bank = std::stoi(m[1]);
    else if (std::regex_match(line, m, literal))
      w = m[1].matched ? std::stoi(m[1], nullptr, 2) : std::stoi(m[2], nullptr, 16);
    else if (std::regex_match(line, m, write))
      out.push_back({m[2], m[1] == "clrf" ? 0 : w, bank});
  }
  return out;
}

std::vector<std::string> initialisation(const ProjectConfig& p, UiLanguage language) {
  const AsmSections sections = buildAsmSections(p, language);
  std::vector<std::string> lines = sections[kInitSection];
  // Joined before parsing, so the bank selected at the end of the first section still holds at the
  // start of the next; parsed apart, the second would start at -1.
  lines.insert(lines.end(), sections[kInitContinuedSection].begin(), sections[kInitContinuedSection].end());
  return lines;
}

// Where the register is written, or -1.
long placeOf(const std::vector<Write>& all, const std::string& name) {
  const auto at = std::find_if(all.begin(), all.end(), [&](const Write& w) { return w.name == name; });
  return at == all.end() ? -1 : at - all.begin();
}

struct SourceCase {
  const char* name;
  ChipId chip;
  // The rates the rows expect come from it: at 20 MHz and 400 kHz, 20000000 / (4 x 400000) - 1 =
  // 11.5, written as 12, and SCL is 20000000 / (4 x 13) = 384.6 kHz.
  int frequency;
  // Applied in list order after the frequency, and each must be accepted. The Timer2 row switches
  // the timer on before it picks the mode clocked by it: 20 MHz / 4 / 4 / (9 + 1) = 125 kHz,
  // halved to 62.5 kHz.
  std::vector<std::pair<Setting, int>> settings;
  // A name left out means the register must not be written. SSPCON is SSPEN (0x20) plus CKP (0x10)
  // plus the mode code: 0x31 in the Fosc/16 row has CKP set and code 1, 0x28 in I2C has code 8 and
  // no CKP. SSPSTAT 0xC0 is SMP plus CKE.
  std::map<std::string, int> registers;  // SSP registers written, and their values
  // Given without the leading tab and semicolon, which the test adds. An empty list checks nothing
  // in that language.
  std::vector<std::string> english;      // comment lines that must be there
  std::vector<std::string> french;
};

class MsspSourceTest : public testing::TestWithParam<SourceCase> {};

TEST_P(MsspSourceTest, WritesTheRegistersInTheirBanksAfterTheTris) {
  const SourceCase& c = GetParam();
  ProjectConfig p = testing_support::completeProject(chipOf(c.chip), {});
  ASSERT_TRUE(p.setSetting(Setting::Frequency, c.frequency));
  for (const auto& [s, v] : c.settings) ASSERT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  ASSERT_FALSE(BuildAsmSource(p, UiLanguage::English).incomplete);

  const std::vector<Write> all = writes(initialisation(p, UiLanguage::English));
  for (const char* name : {"SSPSTAT", "SSPADD", "SSPCON2", "SSPCON"}) {
    SCOPED_TRACE(name);
    const long at = placeOf(all, name);
    const auto wanted = c.registers.find(name);
    if (wanted == c.registers.end()) {
      EXPECT_EQ(at, -1);
      continue;
    }
    // An ASSERT, since -1 cast to size_t would index far outside the vector.
    ASSERT_GE(at, 0);
    const Write& w = all[static_cast<std::size_t>(at)];
    EXPECT_EQ(w.value, wanted->second);
    EXPECT_EQ(w.bank, p.chip().registerBank(name));
    // placeOf() stops at the first write, so a second one, even with another value, has to be
    // caught by counting.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](const Write& x) { return x.name == name; }), 1);
    // The pins are the MSSP's before it takes them.
    EXPECT_GT(at, placeOf(all, "TRISC"));
  }
  // SSPEN last: after the other SSP registers and Timer2, which may clock it.
  const long sspcon = placeOf(all, "SSPCON");
  // Registers the mode does not write are skipped. In the Off row sspcon is -1, so that row passes
  // only if T2CON, too, is not written.
  for (const char* before : {"SSPSTAT", "SSPADD", "SSPCON2", "T2CON"})
    if (placeOf(all, before) >= 0) {
      EXPECT_LT(placeOf(all, before), sspcon) << before;
    }

  for (const auto& [language, expected] :
       {std::pair{UiLanguage::English, &c.english}, std::pair{UiLanguage::French, &c.french}}) {
    const std::vector<std::string> lines = initialisation(p, language);
    for (const std::string& line : *expected)
      EXPECT_NE(std::find(lines.begin(), lines.end(), "\t; " + line), lines.end()) << line;
  }
}

// Some French literals are cut in two after \xE9 because a hex escape takes in every hex digit
// that follows: in \xE9es the e would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Modes, MsspSourceTest,
    testing::Values(SourceCase{"I2cAt20MHz400kHz",
                               ChipId::PIC16F877A,
                               20'000'000,
                               {{Setting::SspMode, sspmode::I2cMaster},
                                {Setting::SspBitRate, 400'000},
                                {Setting::SspCke, 1},
                                {Setting::SspCkp, 1}},
                               // SMP 0 for 400 kHz; CKE and CKP are SPI's, kept 0.
                               {{"SSPSTAT", 0x00}, {"SSPADD", 12}, {"SSPCON2", 0}, {"SSPCON", 0x28}},
                               {"SMP = 0: slew rate control on (400 kHz)",
                                "SSPADD = Fosc / (4 x 400000 Hz) - 1 = 12: SCL at 384.6 kHz, -3.85 %",
                                "SSPCON2 = 0: no START, STOP or ACK under way",
                                "I2C master: SCL on RC3, SDA on RC4, pulled up to VDD by resistors"},
                               {"SMP = 0 : contr\xF4le de pente en marche (400 kHz)",
                                "SSPADD = Fosc / (4 x 400000 Hz) - 1 = 12 : SCL \xE0 384,6 kHz, -3,85 %",
                                "I2C ma\xEEtre : SCL sur RC3, SDA sur RC4, tir\xE9"
                                "es vers VDD par des r\xE9sistances"}},
                    SourceCase{"I2cAt4MHz100kHz",
                               ChipId::PIC16F876A,
                               4'000'000,
                               {{Setting::SspMode, sspmode::I2cMaster}},
                               {{"SSPSTAT", 0x80}, {"SSPADD", 9}, {"SSPCON2", 0}, {"SSPCON", 0x28}},
                               {"SMP = 1: slew rate control off (100 kHz, 1 MHz)",
                                "SSPADD = Fosc / (4 x 100000 Hz) - 1 = 9: SCL at 100 kHz, +0.00 %"},
                               {"SMP = 1 : contr\xF4le de pente arr\xEAt\xE9 (100 kHz, 1 MHz)"}},
                    SourceCase{
                        "SpiMasterFosc16",
                        ChipId::PIC16F877A,
                        4'000'000,
                        {{Setting::SspMode, sspmode::SpiMaster16},
                         {Setting::SspCke, 1},
                         {Setting::SspSmp, 1},
                         {Setting::SspCkp, 1}},
                        {{"SSPSTAT", 0xC0}, {"SSPCON", 0x31}},
                        {"SMP = 1: input sampled at the end of the bit",
                         "CKE = 1: data out as the clock returns to idle", "CKP = 1: clock idle high",
                         "SPI master: SCK on RC3 at 250 kHz (Fosc/16), SDO on RC5, SDI on RC4"},
                        {"SPI ma\xEEtre : SCK sur RC3 \xE0 250 kHz (Fosc/16), SDO sur RC5, SDI sur RC4"}},
                    SourceCase{"SpiMasterOnTimer2",
                               ChipId::PIC16F876A,
                               20'000'000,
                               {{Setting::Timer2On, 1},
                                {Setting::Timer2Prescaler, 1},
                                {Setting::Pr2, 9},
                                {Setting::SspMode, sspmode::SpiMasterTimer2}},
                               {{"SSPSTAT", 0x00}, {"SSPCON", 0x23}},
                               {"SMP = 0: input sampled in the middle of the bit",
                                "CKE = 0: data out as the clock leaves idle",
                                "SPI master: SCK on RC3 at 62.5 kHz (TMR2/2), SDO on RC5, SDI on RC4"},
                               {}},
                    // A slave must keep SMP at 0, whatever the setting says.
                    SourceCase{"SpiSlaveWithSs",
                               ChipId::PIC16F877A,
                               4'000'000,
                               {{Setting::SspSmp, 1}, {Setting::SspMode, sspmode::SpiSlaveSs}},
                               {{"SSPSTAT", 0x00}, {"SSPCON", 0x24}},
                               {"SPI slave: SCK in on RC3, SDI on RC4, SDO on RC5, SS on RA5"},
                               {"SPI esclave : SCK re\xE7ue sur RC3, SDI sur RC4, SDO sur RC5, SS sur RA5"}},
                    SourceCase{"SpiSlaveWithoutSs",
                               ChipId::PIC16F876A,
                               4'000'000,
                               {{Setting::SspMode, sspmode::SpiSlave}},
                               {{"SSPSTAT", 0x00}, {"SSPCON", 0x25}},
                               {"SPI slave without SS: SCK in on RC3, SDI on RC4, SDO on RC5"},
                               {}},
                    SourceCase{"Off", ChipId::PIC16F877A, 4'000'000, {}, {}, {}, {}}),
    testing_support::RowName{});

// TRISC as the mode needs it: SCK and SDO driven by a master, SDO by a
// slave, SCL and SDA inputs; the pins the MSSP leaves keep their choices.
TEST(MsspSourceTest, TriscGivesTheMsspItsDirections) {
  // The second number is RC5, RC4 and RC3 as they stand in TRISC, 1 for an input: 0x10 is RC4
  // alone, 0x18 is RC4 and RC3 with RC5 an output.
  const std::pair<int, int> cases[] = {
      {sspmode::SpiMaster4, 0x10}, {sspmode::SpiSlaveSs, 0x18}, {sspmode::I2cMaster, 0x18}};
  for (const auto& [mode, tris] : cases) {
    ProjectConfig p = testing_support::completeProject(chipOf(ChipId::PIC16F877A), {});
    // Outputs chosen: only a pin the MSSP does not take stays one (RC5 in I2C).
    for (Field f : {Field::TRISC_RC3, Field::TRISC_RC4, Field::TRISC_RC5}) p.assign(f, 0);
    // Chosen after the three zeros, so the inputs expected below have to come from the mode.
    ASSERT_TRUE(p.setSetting(Setting::SspMode, mode));
    const std::vector<Write> all = writes(initialisation(p, UiLanguage::English));
    const long at = placeOf(all, "TRISC");
    ASSERT_GE(at, 0);
    // The mask keeps bits 5 to 3; the other pins of port C are not compared here.
    EXPECT_EQ(all[static_cast<std::size_t>(at)].value & 0x38, tris) << mode;
  }
}

// With one block per source, each of the MSSP's flags has its block, named.
TEST(MsspSourceTest, EachFlagHasItsBlock) {
  ProjectConfig p = testing_support::completeProject(chipOf(ChipId::PIC16F876A), {});
  p.setDispatch(true);
  ASSERT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::I2cMaster));
  ASSERT_TRUE(p.setSetting(Setting::Sspie, 1));
  ASSERT_TRUE(p.setSetting(Setting::Bclie, 1));
  constexpr std::size_t kInterruptSection = 7;
  // The label is translated as well as its comment, and the whole line is compared, tab included.
  for (const auto& [language, lines] :
       {std::pair{UiLanguage::English,
                  std::vector<std::string>{"interrupt_SSPIF\t; SSPIF: MSSP transfer done",
                                           "interrupt_BCLIF\t; BCLIF: I2C bus collision"}},
        std::pair{UiLanguage::French,
                  std::vector<std::string>{"interruption_SSPIF\t; SSPIF : transfert du MSSP termin\xE9",
                                           "interruption_BCLIF\t; BCLIF : collision sur le bus I2C"}}}) {
    const std::vector<std::string> routine = buildAsmSections(p, language)[kInterruptSection];
    for (const std::string& line : lines)
      EXPECT_NE(std::find(routine.begin(), routine.end(), line), routine.end()) << line;
  }
}

}  // namespace
}  // namespace tavrune
