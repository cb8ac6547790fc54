// The 16F877A's parallel slave port in the model: PSPMODE takes port D and
// RE0 to RE2 as inputs and gives them back unchosen, PSPIE follows it, and
// the ADC's AN5 to AN7 and the port cannot hold the same pins. And what a
// switch to or from the 87xA keeps of the comparators and analog inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {
namespace {

constexpr Field kPspPins[] = {Field::TRISD_RD7, Field::TRISD_RD6, Field::TRISD_RD5, Field::TRISD_RD4,
                              Field::TRISD_RD3, Field::TRISD_RD2, Field::TRISD_RD1, Field::TRISD_RD0,
                              Field::TRISE_RE2, Field::TRISE_RE1, Field::TRISE_RE0};

TEST(ParallelPortTest, TakesPortDAndTheControlPinsAsInputsAndGivesThemBackUnchosen) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F877A);
  for (Field f : kPspPins) p.assign(f, 0);
  ASSERT_TRUE(p.setSetting(Setting::PspOn, 1));
  for (Field f : kPspPins) {
    const std::optional<PinClaim> claim = p.pinClaim(f);
    ASSERT_TRUE(claim) << fieldName(f);
    EXPECT_FALSE(claim->drives) << fieldName(f);
    EXPECT_EQ(claim->holder(), "PSP");
    EXPECT_EQ(p.choice(f), -1) << fieldName(f);
  }
  EXPECT_EQ(p.pinClaim(Field::TRISE_RE0)->reason, "RolePspRd");
  EXPECT_EQ(p.pinClaim(Field::TRISE_RE1)->reason, "RolePspWr");
  EXPECT_EQ(p.pinClaim(Field::TRISE_RE2)->reason, "RolePspCs");
  EXPECT_EQ(p.pinClaim(Field::TRISD_RD4)->reason, "RolePspData");
  // Nothing else: port C is no part of it.
  EXPECT_FALSE(p.pinClaim(Field::TRISC_RC0));
  ASSERT_TRUE(p.setSetting(Setting::PspOn, 0));
  for (Field f : kPspPins) {
    EXPECT_FALSE(p.pinClaim(f)) << fieldName(f);
    EXPECT_EQ(p.choice(f), -1) << fieldName(f);
  }
}

TEST(ParallelPortTest, PspieOnlyWhileThePortIsOn) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F877A);
  EXPECT_FALSE(p.interruptAvailable(Setting::Pspie));
  EXPECT_FALSE(p.setSetting(Setting::Pspie, 1));
  ASSERT_TRUE(p.setSetting(Setting::PspOn, 1));
  EXPECT_TRUE(p.setSetting(Setting::Pspie, 1));
  ASSERT_TRUE(p.setSetting(Setting::PspOn, 0));
  EXPECT_EQ(p.setting(Setting::Pspie), 0);
  // The 16F876A has no port D: neither setting.
  p.setChip(ChipId::PIC16F876A);
  EXPECT_FALSE(p.setSetting(Setting::PspOn, 1));
  EXPECT_FALSE(p.chip().interrupt(Setting::Pspie));
}

// Either one holds RE0 to RE2 first; the other is refused with the holder named.
TEST(ParallelPortTest, TheAdcsAn5ToAn7AndThePortExcludeEachOther) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F877A);
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  EXPECT_FALSE(p.claimConflict(Setting::PspOn, 1));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 1 << 6));
  const std::optional<PinClaim> adc = p.claimConflict(Setting::PspOn, 1);
  ASSERT_TRUE(adc);
  EXPECT_EQ(adc->direction, Field::TRISE_RE1);
  EXPECT_EQ(adc->holder(), "ADC");

  ASSERT_TRUE(p.setSetting(Setting::Ansel, 1));
  ASSERT_TRUE(p.setSetting(Setting::PspOn, 1));
  EXPECT_FALSE(p.claimConflict(Setting::Ansel, 1 | 1 << 4));  // AN4 is RA5
  const std::optional<PinClaim> psp = p.claimConflict(Setting::Ansel, 1 | 1 << 7);
  ASSERT_TRUE(psp);
  EXPECT_EQ(psp->direction, Field::TRISE_RE2);
  EXPECT_EQ(psp->holder(), "PSP");
}

// AN7 (RE2) exists on the 16F877A only; a switch keeps the inputs the next chip has.
TEST(ParallelPortTest, AnalogInputsAndChannelAreTheChipsOwn) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F877A);
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  EXPECT_TRUE(p.setSetting(Setting::Ansel, 0x81));
  EXPECT_TRUE(p.setSetting(Setting::AdcChannel, 7));
  EXPECT_EQ(p.pinClaim(Field::TRISE_RE2)->reason, "RoleAn7");
  p.setChip(ChipId::PIC16F88);
  EXPECT_EQ(p.setting(Setting::Ansel), 0x01);
  EXPECT_EQ(p.setting(Setting::AdcChannel), 0);
  EXPECT_FALSE(p.setSetting(Setting::Ansel, 0x80));
  EXPECT_FALSE(p.setSetting(Setting::AdcChannel, 7));
  p.setChip(ChipId::PIC16F876A);  // AN0 to AN4
  EXPECT_FALSE(p.setSetting(Setting::Ansel, 1 << 5));
  EXPECT_TRUE(p.setSetting(Setting::Ansel, 1 << 4));
}

struct ComparatorSwitch {
  const char* name;
  ChipId from;
  int mode;
  ChipId to;
  int kept;  // the mode after the switch
};

class ComparatorSwitchTest : public testing::TestWithParam<ComparatorSwitch> {};

// The family's CM codes mean other modes on the 87xA: a mode between reset
// and off goes off across, and is named among the losses; the same codes stay.
TEST_P(ComparatorSwitchTest, KeepsAModeOnlyWhereItMeansTheSame) {
  const ComparatorSwitch& row = GetParam();
  ProjectConfig p;
  p.setChip(row.from);
  ASSERT_TRUE(p.setSetting(Setting::ComparatorMode, row.mode));
  ASSERT_TRUE(p.setSetting(Setting::Cis, 1));
  const std::vector<SwitchLoss> losses = p.switchLosses(row.to);
  const bool lost = row.kept != row.mode;
  const SwitchLoss named{SwitchLoss::Kind::ComparatorMode, Field::CP, row.mode};
  EXPECT_EQ(std::count(losses.begin(), losses.end(), named), lost ? 1 : 0);
  p.setChip(row.to);
  EXPECT_EQ(p.setting(Setting::ComparatorMode), row.kept);
  EXPECT_EQ(p.setting(Setting::Cis), lost ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ComparatorSwitchTest,
    testing::Values(ComparatorSwitch{"FourInputsOffOnThe877A", ChipId::PIC16F628A, 2, ChipId::PIC16F877A, 7},
                    ComparatorSwitch{"MultiplexedOffOnThe88", ChipId::PIC16F876A, 6, ChipId::PIC16F88, 7},
                    ComparatorSwitch{"ResetKept", ChipId::PIC16F628A, 0, ChipId::PIC16F876A, 0},
                    ComparatorSwitch{"BetweenThe87xA", ChipId::PIC16F876A, 5, ChipId::PIC16F877A, 5},
                    ComparatorSwitch{"BetweenTheFamilyAndThe88", ChipId::PIC16F628A, 4, ChipId::PIC16F88, 4}),
    [](const testing::TestParamInfo<ComparatorSwitch>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavrune
