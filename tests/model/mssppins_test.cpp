// The MSSP's pins and enables on the 16F876A and 16F877A: each mode takes
// the pins the data sheet gives it, driven or not, and gives them back
// when it changes; SS on RA5 is refused while another holds the pin; SSPIE
// waits for the MSSP on, BCLIE for the I2C master.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string_view>

#include "model/projectconfig.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

struct Role {
  std::string_view role;
  bool drives;
};

struct PinsCase {
  const char* name;
  int mode;
  std::map<Field, Role> pins;  // of RC3, RC4, RC5 and RA5; the others stay free
};

class MsspPinsTest : public testing::TestWithParam<PinsCase> {};

TEST_P(MsspPinsTest, EachModeTakesItsPins) {
  for (ChipId chip : {ChipId::PIC16F876A, ChipId::PIC16F877A}) {
    SCOPED_TRACE(std::string(chipOf(chip).name));
    ProjectConfig p;
    p.setChip(chip);
    // Chosen first: a pin the MSSP takes loses its choice.
    for (Field f : {Field::TRISC_RC3, Field::TRISC_RC4, Field::TRISC_RC5, Field::TRISA_RA5}) p.assign(f, 0);
    ASSERT_TRUE(p.setSetting(Setting::SspMode, GetParam().mode));
    for (Field f : {Field::TRISC_RC3, Field::TRISC_RC4, Field::TRISC_RC5, Field::TRISA_RA5}) {
      SCOPED_TRACE(std::string(p.chip().pinName(f)));
      const std::optional<PinClaim> claim = p.pinClaim(f);
      const auto wanted = GetParam().pins.find(f);
      if (wanted == GetParam().pins.end()) {
        EXPECT_FALSE(claim);
        EXPECT_EQ(p.choice(f), 0);
        continue;
      }
      ASSERT_TRUE(claim);
      EXPECT_EQ(claim->holder(), "MSSP");
      EXPECT_EQ(claim->reason, wanted->second.role);
      EXPECT_EQ(claim->drives, wanted->second.drives);
      EXPECT_EQ(p.choice(f), -1);
    }
    // Off: every pin back, unchosen, for steps 4 to 7.
    ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::Off));
    for (const auto& [f, role] : GetParam().pins) {
      EXPECT_FALSE(p.pinClaim(f));
      EXPECT_EQ(p.choice(f), -1);
    }
  }
}

const std::map<Field, Role> kSpiMaster{{Field::TRISC_RC3, {"RoleSckOut", true}},
                                       {Field::TRISC_RC4, {"RoleSdi", false}},
                                       {Field::TRISC_RC5, {"RoleSdo", true}}};
const std::map<Field, Role> kSpiSlave{{Field::TRISC_RC3, {"RoleSckIn", false}},
                                      {Field::TRISC_RC4, {"RoleSdi", false}},
                                      {Field::TRISC_RC5, {"RoleSdo", true}}};
std::map<Field, Role> withSs(std::map<Field, Role> pins) {
  pins[Field::TRISA_RA5] = {"RoleSs", false};
  return pins;
}

INSTANTIATE_TEST_SUITE_P(Modes, MsspPinsTest,
                         testing::Values(PinsCase{"SpiMasterFosc4", sspmode::SpiMaster4, kSpiMaster},
                                         PinsCase{"SpiMasterFosc64", sspmode::SpiMaster64, kSpiMaster},
                                         PinsCase{"SpiMasterTimer2", sspmode::SpiMasterTimer2, kSpiMaster},
                                         PinsCase{"SpiSlaveWithSs", sspmode::SpiSlaveSs, withSs(kSpiSlave)},
                                         PinsCase{"SpiSlaveLeavesRa5", sspmode::SpiSlave, kSpiSlave},
                                         // Both lines inputs: the MSSP drives them open drain.
                                         PinsCase{"I2cMaster",
                                                  sspmode::I2cMaster,
                                                  {{Field::TRISC_RC3, {"RoleScl", false}},
                                                   {Field::TRISC_RC4, {"RoleSda", false}}}}),
                         testing_support::RowName{});

TEST(MsspPinsTest, SsIsRefusedWhereAnotherHoldsRa5AndHoldsItFromTheAdc) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F877A);
  // C2OUT on RA5.
  ASSERT_TRUE(p.setSetting(Setting::ComparatorMode, 3));
  const std::optional<PinClaim> holder = p.claimConflict(Setting::SspMode, sspmode::SpiSlaveSs);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->holder(), "Comparators");
  EXPECT_EQ(holder->direction, Field::TRISA_RA5);
  EXPECT_FALSE(p.claimConflict(Setting::SspMode, sspmode::SpiSlave));
  // SS first: the ADC's AN4 is the one refused.
  ASSERT_TRUE(p.setSetting(Setting::ComparatorMode, kComparatorsOff));
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::SpiSlaveSs));
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  const std::optional<PinClaim> ss = p.claimConflict(Setting::Ansel, 1 << 4);
  ASSERT_TRUE(ss);
  EXPECT_EQ(ss->holder(), "MSSP");
  EXPECT_EQ(ss->reason, "RoleSs");
}

TEST(MsspInterruptsTest, SspieWithTheMsspOnBclieWithTheI2cMasterOnly) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F876A);
  EXPECT_FALSE(p.interruptAvailable(Setting::Sspie));
  EXPECT_FALSE(p.setSetting(Setting::Sspie, 1));
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::SpiMaster4));
  EXPECT_TRUE(p.setSetting(Setting::Sspie, 1));
  EXPECT_FALSE(p.interruptAvailable(Setting::Bclie));
  EXPECT_FALSE(p.setSetting(Setting::Bclie, 1));
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::I2cMaster));
  EXPECT_TRUE(p.setSetting(Setting::Bclie, 1));
  // Back to SPI: no bus to collide on; SSPIE stays.
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::SpiSlave));
  EXPECT_EQ(p.setting(Setting::Bclie), 0);
  EXPECT_EQ(p.setting(Setting::Sspie), 1);
  ASSERT_TRUE(p.setSetting(Setting::SspMode, sspmode::Off));
  EXPECT_EQ(p.setting(Setting::Sspie), 0);
}

}  // namespace
}  // namespace tavrune
