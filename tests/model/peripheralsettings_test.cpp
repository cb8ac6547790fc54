#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "model/projectconfig.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

ProjectConfig family628() {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F628A);
  return p;
}

TEST(PeripheralSettingsTest, ANewProjectHasEveryPeripheralOff) {
  for (const Chip& chip : allChips()) {
    ProjectConfig p;
    p.setChip(chip.id);
    for (Setting s : allSettings()) EXPECT_EQ(p.setting(s), settingInfo(s).powerOn) << settingInfo(s).name;
    EXPECT_EQ(p.setting(Setting::ComparatorMode), 7);
    for (Field f : allFields()) {
      if (isDirection(f) && p.pinClaim(f)) {
        EXPECT_NE(p.pinClaim(f)->fuse, nullptr) << fieldName(f);
      }
    }
  }
}

struct RefusalCase {
  const char* name;
  ChipId chip;
  std::vector<std::pair<Setting, int>> before;
  Setting setting;
  int value;
};

class SettingRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(SettingRefusalTest, LeavesEverythingAsItWas) {
  const RefusalCase& c = GetParam();
  ProjectConfig p;
  p.setChip(c.chip);
  p.assign(Field::OSC, 2);
  for (const auto& [s, v] : c.before) ASSERT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  const ProjectConfig was = p;
  int told = 0;
  p.subscribe([&](const Change&) { ++told; });
  EXPECT_FALSE(p.setSetting(c.setting, c.value));
  EXPECT_TRUE(p == was);
  EXPECT_EQ(told, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SettingRefusalTest,
    testing::Values(
        RefusalCase{
            "AChipWithoutPeripherals", ChipId::PIC16F84A, {}, Setting::UsartMode, usart::Asynchronous},
        RefusalCase{"AboveTheRange", ChipId::PIC16F628A, {}, Setting::Pr2, 256},
        RefusalCase{"BelowTheRange", ChipId::PIC16F627A, {}, Setting::Frequency, -1},
        RefusalCase{"ReceiveInterruptWithTheUsartOff", ChipId::PIC16F628A, {}, Setting::Rcie, 1},
        RefusalCase{"Timer2InterruptWithTimer2Off",
                    ChipId::PIC16F648A,
                    {{Setting::UsartMode, 1}},
                    Setting::Tmr2ie,
                    1},
        RefusalCase{"ComparatorInterruptInReset",
                    ChipId::PIC16F628A,
                    {{Setting::ComparatorMode, 0}},
                    Setting::Cmie,
                    1},
        RefusalCase{
            "Timer2OffUnderPwm", ChipId::PIC16F628A, {{Setting::Ccp1Mode, ccp1::Pwm}}, Setting::Timer2On, 0},
        RefusalCase{"PwmDutyAbove10Bits",
                    ChipId::PIC16F628A,
                    {{Setting::Ccp1Mode, ccp1::Pwm}},
                    Setting::Ccp1Value,
                    1024},
        RefusalCase{"VrefOutputWithVrefOff", ChipId::PIC16F628A, {}, Setting::VrefOutput, 1}),
    testing_support::RowName{});

TEST(PeripheralSettingsTest, TheUsartTakesRb1AndRb2AndGivesThemBackUnchosen) {
  ProjectConfig p = family628();
  p.assign(Field::TRISB_RB1, 0);
  p.assign(Field::PORTB_RB1, 1);
  p.assign(Field::TRISB_RB0, 0);
  std::vector<Change> told;
  p.subscribe([&](const Change& c) { told.push_back(c); });
  ASSERT_TRUE(p.setSetting(Setting::UsartMode, usart::Asynchronous));
  EXPECT_EQ(p.choice(Field::TRISB_RB1), -1);
  EXPECT_FALSE(p.levelEnabled(Field::PORTB_RB1));
  EXPECT_EQ(p.choice(Field::TRISB_RB0), 0);  // not the USART's
  const std::optional<PinClaim> rx = p.pinClaim(Field::TRISB_RB1);
  ASSERT_TRUE(rx);
  EXPECT_EQ(rx->reason, "RoleUsartRx");
  EXPECT_EQ(rx->holder(), "USART");
  EXPECT_FALSE(rx->drives);
  EXPECT_EQ(p.pinClaim(Field::TRISB_RB2)->reason, "RoleUsartTx");
  auto toldOf = [&](Change::Kind kind, Field f) {
    return std::count_if(told.begin(), told.end(),
                         [&](const Change& c) { return c.kind == kind && c.field == f; });
  };
  EXPECT_EQ(std::count_if(told.begin(), told.end(),
                          [](const Change& c) {
                            return c.kind == Change::Kind::Setting && c.setting == Setting::UsartMode;
                          }),
            1);
  EXPECT_EQ(toldOf(Change::Kind::Enabled, Field::TRISB_RB1), 1);
  EXPECT_EQ(toldOf(Change::Kind::Enabled, Field::TRISB_RB2), 1);
  EXPECT_EQ(toldOf(Change::Kind::Choice, Field::TRISB_RB1), 1);

  // A taken pin refuses a direction, as one a fuse takes.
  p.assign(Field::TRISB_RB2, 1);
  EXPECT_EQ(p.choice(Field::TRISB_RB2), -1);
  // The synchronous modes rename the pins; the interrupts come and go with the USART.
  ASSERT_TRUE(p.setSetting(Setting::UsartMode, usart::SynchronousMaster));
  EXPECT_EQ(p.pinClaim(Field::TRISB_RB2)->reason, "RoleUsartCk");
  ASSERT_TRUE(p.setSetting(Setting::Rcie, 1));
  told.clear();
  ASSERT_TRUE(p.setSetting(Setting::UsartMode, usart::Off));
  EXPECT_EQ(p.setting(Setting::Rcie), 0);
  EXPECT_FALSE(p.pinClaim(Field::TRISB_RB1));
  EXPECT_EQ(p.choice(Field::TRISB_RB1), -1);
  EXPECT_EQ(toldOf(Change::Kind::Enabled, Field::TRISB_RB1), 1);
  p.assign(Field::TRISB_RB1, 1);
  EXPECT_EQ(p.choice(Field::TRISB_RB1), 1);
  // An unchanged value tells nothing.
  told.clear();
  EXPECT_TRUE(p.setSetting(Setting::UsartMode, usart::Off));
  EXPECT_TRUE(told.empty());
}

struct ClaimCase {
  const char* name;
  std::vector<std::pair<Setting, int>> settings;
  std::vector<std::pair<Field, bool>> taken;  // pin, driven by the peripheral
  std::vector<Field> free;
};

class PinClaimTest : public testing::TestWithParam<ClaimCase> {};

TEST_P(PinClaimTest, TakesThePinsOfTheMode) {
  ProjectConfig p = family628();
  for (const auto& [s, v] : GetParam().settings) ASSERT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  for (const auto& [pin, drives] : GetParam().taken) {
    const std::optional<PinClaim> claim = p.pinClaim(pin);
    ASSERT_TRUE(claim) << fieldName(pin);
    EXPECT_NE(claim->peripheral, nullptr) << fieldName(pin);
    EXPECT_EQ(claim->drives, drives) << fieldName(pin);
  }
  for (Field pin : GetParam().free) EXPECT_FALSE(p.pinClaim(pin)) << fieldName(pin);
  EXPECT_TRUE(p.pinConflicts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PinClaimTest,
    testing::Values(ClaimCase{"Timer1External",
                              {{Setting::Timer1Mode, timer1::External}},
                              {{Field::TRISB_RB6, false}},
                              {Field::TRISB_RB7}},
                    ClaimCase{"Timer1Oscillator",
                              {{Setting::Timer1Mode, timer1::Oscillator}},
                              {{Field::TRISB_RB6, false}, {Field::TRISB_RB7, false}},
                              {}},
                    ClaimCase{"Ccp1CaptureIsAnInput",
                              {{Setting::Ccp1Mode, ccp1::Capture4th}},
                              {{Field::TRISB_RB3, false}},
                              {}},
                    ClaimCase{"Ccp1CompareDrivesThePin",
                              {{Setting::Ccp1Mode, ccp1::CompareClear}},
                              {{Field::TRISB_RB3, true}},
                              {}},
                    ClaimCase{"Ccp1SpecialEventLeavesItFree",
                              {{Setting::Ccp1Mode, ccp1::CompareSpecialEvent}},
                              {},
                              {Field::TRISB_RB3}},
                    ClaimCase{"Ccp1Pwm", {{Setting::Ccp1Mode, ccp1::Pwm}}, {{Field::TRISB_RB3, true}}, {}},
                    ClaimCase{"ComparatorsInReset",
                              {{Setting::ComparatorMode, 0}},
                              {{Field::TRISA_RA0, false},
                               {Field::TRISA_RA1, false},
                               {Field::TRISA_RA2, false},
                               {Field::TRISA_RA3, false}},
                              {Field::TRISA_RA4}},
                    ClaimCase{"OneIndependentComparator",
                              {{Setting::ComparatorMode, 5}},
                              {{Field::TRISA_RA1, false}, {Field::TRISA_RA2, false}},
                              {Field::TRISA_RA0, Field::TRISA_RA3}},
                    ClaimCase{"CommonReferenceWithOutputs",
                              {{Setting::ComparatorMode, 6}},
                              {{Field::TRISA_RA0, false},
                               {Field::TRISA_RA1, false},
                               {Field::TRISA_RA2, false},
                               {Field::TRISA_RA3, true},
                               {Field::TRISA_RA4, true}},
                              {}},
                    ClaimCase{"VrefOutputWithComparatorsOff",
                              {{Setting::VrefOn, 1}, {Setting::VrefOutput, 1}},
                              {{Field::TRISA_RA2, false}},
                              {Field::TRISA_RA0, Field::TRISA_RA3}}),
    testing_support::RowName{});

TEST(PeripheralSettingsTest, PwmTurnsTimer2OnAndKeepsItsDutyTo10Bits) {
  ProjectConfig p = family628();
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, ccp1::CompareSet));
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Value, 40000));
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, ccp1::Pwm));
  EXPECT_EQ(p.setting(Setting::Timer2On), 1);
  EXPECT_EQ(p.setting(Setting::Ccp1Value), 1023);
  EXPECT_TRUE(p.interruptAvailable(Setting::Tmr2ie));
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, ccp1::Off));
  EXPECT_TRUE(p.setSetting(Setting::Timer2On, 0));
  EXPECT_TRUE(p.interruptAvailable(Setting::Pie1Eeie));
  EXPECT_FALSE(p.interruptAvailable(Setting::Tmr2ie));
}

TEST(PeripheralSettingsTest, TheVrefOutputOnAComparatorInputIsAConflict) {
  ProjectConfig p = family628();
  ASSERT_TRUE(p.setSetting(Setting::VrefOn, 1));
  EXPECT_FALSE(p.claimConflict(Setting::VrefOutput, 1));
  ASSERT_TRUE(p.setSetting(Setting::ComparatorMode, 3));
  const std::optional<PinClaim> holder = p.claimConflict(Setting::VrefOutput, 1);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->holder(), "Comparators");
  EXPECT_EQ(holder->direction, Field::TRISA_RA2);
  // The model holds what a file brings; the comparators keep the pin, and the conflict is named.
  ASSERT_TRUE(p.setSetting(Setting::VrefOutput, 1));
  EXPECT_EQ(p.pinClaim(Field::TRISA_RA2)->holder(), "Comparators");
  const std::vector<PinConflict> conflicts = p.pinConflicts();
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0].refused.holder(), "VREF");
  EXPECT_EQ(conflicts[0].refused.reason, "RoleVrefOut");
  ASSERT_TRUE(p.setSetting(Setting::ComparatorMode, 7));
  EXPECT_TRUE(p.pinConflicts().empty());
  EXPECT_EQ(p.pinClaim(Field::TRISA_RA2)->holder(), "VREF");
  // Mode 010 uses RA2 as well (C2's VIN- when CIS = 1); mode 111 leaves it free.
  EXPECT_EQ(p.claimConflict(Setting::ComparatorMode, 2)->holder(), "VREF");
  EXPECT_FALSE(p.claimConflict(Setting::ComparatorMode, 7));
  // VREF off takes its output with it.
  ASSERT_TRUE(p.setSetting(Setting::VrefOn, 0));
  EXPECT_EQ(p.setting(Setting::VrefOutput), 0);
  EXPECT_FALSE(p.pinClaim(Field::TRISA_RA2));
}

TEST(PeripheralSettingsTest, TheInternalOscillatorFixesFourMegahertz) {
  ProjectConfig p = family628();
  ASSERT_TRUE(p.setSetting(Setting::Frequency, 20'000'000));
  p.assign(Field::OSC, 5);  // INTOSC
  EXPECT_EQ(p.setting(Setting::Frequency), 4'000'000);
  EXPECT_FALSE(p.setSetting(Setting::Frequency, 8'000'000));
  p.assign(Field::OSC, 1);  // HS: the user says
  EXPECT_TRUE(p.setSetting(Setting::Frequency, 8'000'000));
}

TEST(PeripheralSettingsTest, TheSwitchKeepsThemInTheFamilyAndListsThemForThe16F84A) {
  ProjectConfig p = family628();
  p.assign(Field::TRISB_RB3, 1);
  ASSERT_TRUE(p.setSetting(Setting::UsartMode, usart::Asynchronous));
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, ccp1::Pwm));
  ASSERT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  const std::vector<SwitchLoss> losses = p.switchLosses(ChipId::PIC16F84A);
  std::vector<Peripheral> lost;
  for (const SwitchLoss& l : losses)
    if (l.kind == SwitchLoss::Kind::Peripheral) lost.push_back(l.peripheral);
  EXPECT_EQ(lost, (std::vector<Peripheral>{Peripheral::Usart, Peripheral::Timer2, Peripheral::Ccp1}));
  EXPECT_TRUE(p.switchLosses(ChipId::PIC16F648A).empty());

  p.setChip(ChipId::PIC16F648A);
  EXPECT_EQ(p.setting(Setting::UsartMode), usart::Asynchronous);
  EXPECT_EQ(p.setting(Setting::Frequency), 4'000'000);
  EXPECT_EQ(p.pinClaim(Field::TRISB_RB3)->reason, "RolePwm");
  EXPECT_EQ(p.choice(Field::TRISB_RB3), -1);

  // The 16F84A keeps the frequency alone, for its delays.
  p.setChip(ChipId::PIC16F84A);
  EXPECT_EQ(p.setting(Setting::Frequency), 4'000'000);
  for (Setting s : allSettings())
    if (s != Setting::Frequency) {
      EXPECT_EQ(p.setting(s), settingInfo(s).powerOn) << settingInfo(s).name;
    }
  EXPECT_FALSE(p.pinClaim(Field::TRISB_RB1));
  p.assign(Field::TRISB_RB1, 0);
  EXPECT_EQ(p.choice(Field::TRISB_RB1), 0);
}

}  // namespace
}  // namespace tavrune
