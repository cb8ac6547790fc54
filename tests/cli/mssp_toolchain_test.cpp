// The MSSP's set-up as gpsim's 16F876A and 16F877A run it: an SPI master
// whose SDO is wired to its SDI gets back the byte it sent, with SSPIF set,
// at each of its clocks; an I2C master's registers hold the SSPADD, SSPCON
// and SSPSTAT the data sheet's formula gives. gpsim's own SCL runs at about
// 1.5 (SSPADD + 1) cycles, so its timing is not what judges SSPADD here;
// a START on pulled-up lines shows the set-up is one the bus can use.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/simulation.h"
#include "cli/toolreading.h"
#include "generator/asmsource.h"
#include "model/projectconfig.h"
#include "support/tempfolder.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

constexpr int kSspbuf = 0x13;
constexpr int kSspcon = 0x14;
constexpr int kPir1 = 0x0C;
constexpr int kTrisc = 0x87;
constexpr int kSspcon2 = 0x91;
constexpr int kSspadd = 0x93;
constexpr int kSspstat = 0x94;

// A complete project on an HS crystal, every pin an input, no interrupt,
// the MSSP in mode.
ProjectConfig msspProject(ChipId id, int frequency, int mode) {
  ProjectConfig p;
  p.setChip(id);
  p.setText(TextField::ProjectName, "mssp");
  p.setText(TextField::Author, "test");
  p.setText(TextField::Date, "31/12/2026");
  for (Field f : p.chip().fields())
    if (!isLevel(f)) p.assign(f, 1);
  for (const ConfigWord& word : p.chip().configWords)
    for (const ConfigField& f : word.fields) {
      const std::string_view wanted = f.field == Field::OSC ? "HS" : "OFF";
      for (std::size_t i = 0; i < f.settings.size(); ++i)
        if (f.settings[i].text.starts_with(wanted)) p.assign(f.field, static_cast<int>(i));
    }
  for (Field f : {Field::GIE, Field::EEIE, Field::T0IE, Field::INTE, Field::RBIE}) p.assign(f, 0);
  EXPECT_TRUE(p.setSetting(Setting::Frequency, frequency));
  EXPECT_TRUE(p.setSetting(Setting::SspMode, mode));
  return p;
}

class MsspToolchain : public ChipToolchain {
 protected:
  // Assembles p's source with main as the main program and runs it to the
  // label "done"; the dump of the registers then.
  // With sspifBlock, those lines stand in SSPIF's block.
  std::optional<testing_support::Dumps> runToDone(const ProjectConfig& p,
                                                  const std::vector<std::string>& main,
                                                  const std::string& wiring,
                                                  const std::vector<std::string>& sspifBlock = {}) {
    const AsmSource generated = BuildAsmSource(p, UiLanguage::English);
    EXPECT_FALSE(generated.incomplete);
    std::string text = joinAsmLines(generated.lines);
    if (!sspifBlock.empty())
      text = testing_support::withBlockCode(text, UiLanguage::English, "SSPIF", sspifBlock);
    text = testing_support::withUserCode(text, UiLanguage::English, {}, main);
    testing_support::TempFolder dir;
    EXPECT_TRUE(dir.isValid());
    const std::optional<std::string> listing = assemble(dir, text);
    if (!listing) return std::nullopt;
    const std::optional<int> done = testing_support::symbolAddress(*listing, "done");
    EXPECT_TRUE(done);
    if (!done) return std::nullopt;
    std::ostringstream commands;
    commands << wiring << "break e 0x" << std::hex << *done << "\nrun\ndump\nquit\n";
    const std::string sim = simulate(dir, p.chip(), commands.str());
    EXPECT_TRUE(testing_support::has(sim, "Hit a Breakpoint!")) << sim.substr(0, 3000);
    testing_support::Dumps dumps = testing_support::readDumps(sim);
    EXPECT_TRUE(dumps.registers.count(kSspcon)) << sim.substr(0, 3000);
    return dumps;
  }
};

struct SpiRow {
  const char* name;
  ChipId chip;
  int mode;
  int sspm;
};

class SpiLoopTest : public MsspToolchain, public testing::WithParamInterface<SpiRow> {};

TEST_P(SpiLoopTest, TheByteSentComesBackThroughTheLoop) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const SpiRow& row = GetParam();
  const ProjectConfig p = msspProject(row.chip, 4'000'000, row.mode);
  // SSPBUF written in bank 0, then SSPIF awaited.
  const std::vector<std::string> main{"\tbank0", "\tmovlw 0xA5",       "\tmovwf SSPBUF",
                                      "wait",    "\tbtfss PIR1,SSPIF", "\tgoto wait",
                                      "done",    "\tgoto done"};
  const std::optional<testing_support::Dumps> dumps =
      runToDone(p, main, "node loop\nattach loop portc5 portc4\n");
  ASSERT_TRUE(dumps);
  const std::map<int, int>& r = dumps->registers;
  EXPECT_EQ(r.at(kSspbuf), 0xA5);
  EXPECT_EQ(r.at(kPir1) & 0x08, 0x08) << "SSPIF";
  EXPECT_EQ(r.at(kSspcon), 0x20 | row.sspm);
  // SCK and SDO driven, SDI an input.
  EXPECT_EQ(r.at(kTrisc) & 0x38, 0x10);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, SpiLoopTest,
    testing::Values(SpiRow{"F877A_Fosc4", ChipId::PIC16F877A, sspmode::SpiMaster4, 0x0},
                    SpiRow{"F877A_Fosc16", ChipId::PIC16F877A, sspmode::SpiMaster16, 0x1},
                    SpiRow{"F876A_Fosc64", ChipId::PIC16F876A, sspmode::SpiMaster64, 0x2}),
    [](const testing::TestParamInfo<SpiRow>& row) { return std::string(row.param.name); });

// Without the loop SDI reads what nothing drives: the byte does not come back.
TEST_F(MsspToolchain, WithoutTheLoopTheByteIsNotReadBack) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const ProjectConfig p = msspProject(ChipId::PIC16F877A, 4'000'000, sspmode::SpiMaster4);
  const std::vector<std::string> main{"\tbank0", "\tmovlw 0xA5",       "\tmovwf SSPBUF",
                                      "wait",    "\tbtfss PIR1,SSPIF", "\tgoto wait",
                                      "done",    "\tgoto done"};
  const std::optional<testing_support::Dumps> dumps = runToDone(p, main, "");
  ASSERT_TRUE(dumps);
  EXPECT_NE(dumps->registers.at(kSspbuf), 0xA5);
}

// SSPIE with PEIE and GIE: the transfer's end is served by SSPIF's block,
// which finds the byte back and clears the flag.
TEST_F(MsspToolchain, TheTransfersEndIsServedBySspifsBlock) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  ProjectConfig p = msspProject(ChipId::PIC16F876A, 4'000'000, sspmode::SpiMaster16);
  p.setDispatch(true);
  p.assign(Field::GIE, 1);
  p.assign(Field::EEIE, 1);  // PEIE
  ASSERT_TRUE(p.setSetting(Setting::Sspie, 1));
  const std::vector<std::string> main{"\tbank0", "\tmovlw 0x3C", "\tmovwf SSPBUF", "wait", "\tgoto wait"};
  const std::optional<testing_support::Dumps> dumps =
      runToDone(p, main, "node loop\nattach loop portc5 portc4\n", {"\tmovf SSPBUF,W", "done"});
  ASSERT_TRUE(dumps);
  EXPECT_EQ(dumps->registers.at(kSspbuf), 0x3C);
  EXPECT_EQ(dumps->registers.at(kPir1) & 0x08, 0x00) << "SSPIF cleared by the block";
  EXPECT_EQ(dumps->registers.at(0x8C) & 0x08, 0x08) << "SSPIE";
}

struct SetUpRow {
  const char* name;
  ChipId chip;
  int mode;
  int sspcon;
  int trisc;  // bits 5 to 3: SDO, SDI, SCK
  int trisa;  // bit 5: SS
};

class SpiSetUpTest : public MsspToolchain, public testing::WithParamInterface<SetUpRow> {};

// The slaves and Timer2's clock, as the chip holds them once set up.
TEST_P(SpiSetUpTest, TheChipHoldsTheMode) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const SetUpRow& row = GetParam();
  ProjectConfig p = msspProject(row.chip, 4'000'000, sspmode::Off);
  ASSERT_TRUE(p.setSetting(Setting::Timer2On, 1));
  ASSERT_TRUE(p.setSetting(Setting::SspMode, row.mode));
  ASSERT_TRUE(p.setSetting(Setting::SspCkp, 1));
  ASSERT_TRUE(p.setSetting(Setting::SspCke, 1));
  // Every pin an output where the MSSP leaves the choice.
  for (Field f : {Field::TRISC_RC3, Field::TRISC_RC4, Field::TRISC_RC5, Field::TRISA_RA5})
    if (!p.pinClaim(f)) p.assign(f, 0);
  for (Field f : {Field::PORTC_RC5, Field::PORTA_RA5})
    if (p.levelEnabled(f)) p.assign(f, 0);
  const std::optional<testing_support::Dumps> dumps = runToDone(p, {"done", "\tgoto done"}, "");
  ASSERT_TRUE(dumps);
  const std::map<int, int>& r = dumps->registers;
  EXPECT_EQ(r.at(kSspcon), row.sspcon);
  EXPECT_EQ(r.at(kSspstat) & 0xC0, 0x40) << "CKE, SMP 0";
  EXPECT_EQ(r.at(kTrisc) & 0x38, row.trisc);
  EXPECT_EQ(r.at(0x85) & 0x20, row.trisa);
  EXPECT_EQ(r.at(0x12) & 0x04, 0x04) << "TMR2ON";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SpiSetUpTest,
    testing::Values(
        SetUpRow{"F877A_MasterOnTimer2", ChipId::PIC16F877A, sspmode::SpiMasterTimer2, 0x33, 0x10, 0x00},
        SetUpRow{"F877A_SlaveWithSs", ChipId::PIC16F877A, sspmode::SpiSlaveSs, 0x34, 0x18, 0x20},
        SetUpRow{"F876A_SlaveWithoutSs", ChipId::PIC16F876A, sspmode::SpiSlave, 0x35, 0x18, 0x00}),
    [](const testing::TestParamInfo<SetUpRow>& row) { return std::string(row.param.name); });

struct I2cRow {
  const char* name;
  ChipId chip;
  int frequency;
  int rate;
  int sspadd;   // Fosc / (4 F) - 1, rounded
  int sspstat;  // SMP: 1 at 100 kHz, 0 at 400 kHz
};

class I2cSetUpTest : public MsspToolchain, public testing::WithParamInterface<I2cRow> {};

TEST_P(I2cSetUpTest, TheRegistersHoldTheRateOfTheFormula) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const I2cRow& row = GetParam();
  ProjectConfig p = msspProject(row.chip, row.frequency, sspmode::I2cMaster);
  ASSERT_TRUE(p.setSetting(Setting::SspBitRate, row.rate));
  const std::optional<testing_support::Dumps> dumps = runToDone(p, {"done", "\tgoto done"}, "");
  ASSERT_TRUE(dumps);
  const std::map<int, int>& r = dumps->registers;
  EXPECT_EQ(r.at(kSspadd), row.sspadd);
  EXPECT_EQ(r.at(kSspcon), 0x28) << "SSPEN, I2C master";
  EXPECT_EQ(r.at(kSspstat), row.sspstat);
  EXPECT_EQ(r.at(kSspcon2), 0x00);
  // SCL and SDA inputs: the MSSP pulls them low itself.
  EXPECT_EQ(r.at(kTrisc) & 0x18, 0x18);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, I2cSetUpTest,
    testing::Values(I2cRow{"F877A_4MHz_100kHz", ChipId::PIC16F877A, 4'000'000, 100'000, 9, 0x80},
                    I2cRow{"F876A_20MHz_100kHz", ChipId::PIC16F876A, 20'000'000, 100'000, 49, 0x80},
                    I2cRow{"F877A_20MHz_400kHz", ChipId::PIC16F877A, 20'000'000, 400'000, 12, 0x00}),
    [](const testing::TestParamInfo<I2cRow>& row) { return std::string(row.param.name); });

// The set-up is one a START can follow: with pull-ups on both lines, SEN
// ends and sets SSPIF (without them the master waits for SCL forever).
TEST_F(MsspToolchain, AStartFollowsTheI2cSetUp) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  ProjectConfig p = msspProject(ChipId::PIC16F877A, 4'000'000, sspmode::I2cMaster);
  const std::vector<std::string> main{"\tbank1", "\tbsf SSPCON2,SEN",  "\tbank0",
                                      "wait",    "\tbtfss PIR1,SSPIF", "\tgoto wait",
                                      "done",    "\tgoto done"};
  const std::optional<testing_support::Dumps> dumps =
      runToDone(p, main,
                "module library libgpsim_modules\nmodule load pullup p1\nmodule load pullup p2\n"
                "node scl\nnode sda\nattach scl portc3 p1.pin\nattach sda portc4 p2.pin\n");
  ASSERT_TRUE(dumps);
  EXPECT_EQ(dumps->registers.at(kPir1) & 0x08, 0x08) << "SSPIF";
  EXPECT_EQ(dumps->registers.at(kSspcon2) & 0x01, 0x00) << "SEN done";
  EXPECT_EQ(dumps->registers.at(kSspstat) & 0x08, 0x08) << "S: a START seen";
}

}  // namespace
}  // namespace tavrune
