// The rules the 16F87 and 16F88 add to the model: IRCF chosen with the
// internal oscillator and fixing the frequency, the settings a chip lacks
// refused, and the pins that LVP, DEBUG, CCPMX, the USART and the ADC take.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/projectconfig.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

ProjectConfig projectOf(ChipId id) {
  ProjectConfig p;
  p.setChip(id);
  return p;
}

std::string_view holderOf(const ProjectConfig& p, Field pin) {
  const std::optional<PinClaim> claim = p.pinClaim(pin);
  return claim ? claim->holder() : std::string_view{"free"};
}

TEST(AnalogChipsTest, IrcfFollowsTheInternalOscillatorAndFixesTheFrequency) {
  for (ChipId id : {ChipId::PIC16F87, ChipId::PIC16F88}) {
    ProjectConfig p = projectOf(id);
    EXPECT_EQ(p.setting(Setting::Ircf), -1);
    EXPECT_FALSE(p.setSetting(Setting::Ircf, 7)) << "no internal oscillator chosen yet";
    p.assign(Field::OSC, 5);  // INTRC, RA6 and RA7 as I/O
    EXPECT_EQ(p.setting(Setting::Ircf), kIrcfChosen);
    EXPECT_EQ(p.setting(Setting::Frequency), 4'000'000);
    EXPECT_EQ(p.internalHz(), 4'000'000);
    const int speeds[] = {31'250, 125'000, 250'000, 500'000, 1'000'000, 2'000'000, 4'000'000, 8'000'000};
    for (int ircf = 0; ircf < 8; ++ircf) {
      ASSERT_TRUE(p.setSetting(Setting::Ircf, ircf));
      EXPECT_EQ(p.setting(Setting::Frequency), speeds[ircf]) << ircf;
    }
    EXPECT_FALSE(p.setSetting(Setting::Frequency, 4'000'000)) << "IRCF gives 8 MHz";
    EXPECT_FALSE(p.setSetting(Setting::Ircf, -1));
    p.assign(Field::OSC, 6);  // the other INTRC mode keeps the speed
    EXPECT_EQ(p.setting(Setting::Ircf), 7);
    p.assign(Field::OSC, 1);  // HS
    EXPECT_EQ(p.setting(Setting::Ircf), -1);
    EXPECT_EQ(p.internalHz(), 0);
    EXPECT_TRUE(p.setSetting(Setting::Frequency, 20'000'000));
  }
  // The family's INTOSC has one speed and no IRCF.
  ProjectConfig family = projectOf(ChipId::PIC16F628A);
  family.assign(Field::OSC, 5);
  EXPECT_EQ(family.internalHz(), 4'000'000);
  EXPECT_FALSE(family.setSetting(Setting::Ircf, 6));
  EXPECT_EQ(family.setting(Setting::Ircf), -1);
}

TEST(AnalogChipsTest, ASettingTheChipLacksIsRefused) {
  struct Row {
    ChipId chip;
    Setting setting;
    bool has;
  };
  const Row rows[] = {
      {ChipId::PIC16F84A, Setting::UsartMode, false}, {ChipId::PIC16F628A, Setting::Tmr1ie, true},
      {ChipId::PIC16F628A, Setting::AdcOn, false},    {ChipId::PIC16F87, Setting::Ircf, true},
      {ChipId::PIC16F87, Setting::AdcOn, false},      {ChipId::PIC16F87, Setting::Adie, false},
      {ChipId::PIC16F88, Setting::AdcOn, true},       {ChipId::PIC16F88, Setting::Adie, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(chipOf(row.chip).name) + " " + std::string(settingInfo(row.setting).name));
    ProjectConfig p = projectOf(row.chip);
    EXPECT_EQ(p.chip().has(row.setting), row.has);
    if (row.setting == Setting::Adie || row.setting == Setting::Tmr1ie) continue;  // need their peripheral
    if (row.setting == Setting::Ircf) p.assign(Field::OSC, 5);                     // INTRC first
    EXPECT_EQ(p.setSetting(row.setting, 1), row.has);
    EXPECT_EQ(p.setting(row.setting), row.has ? 1 : settingInfo(row.setting).powerOn);
  }
  EXPECT_EQ(chipOf(ChipId::PIC16F628A).settings.size(), 32u);
  EXPECT_EQ(chipOf(ChipId::PIC16F87).settings.size(), 33u);
  EXPECT_EQ(chipOf(ChipId::PIC16F88).settings.size(), 40u);
}

struct ClaimRow {
  std::string name;
  ChipId chip;
  std::vector<std::pair<Field, int>> fuses;
  std::vector<std::pair<Setting, int>> settings;
  std::vector<std::pair<Field, std::string_view>> holders;  // "free" when nobody
};

class AnalogChipPinTest : public testing::TestWithParam<ClaimRow> {};

TEST_P(AnalogChipPinTest, EachPinHasTheHolderTheDataSheetGives) {
  const ClaimRow& row = GetParam();
  ProjectConfig p = projectOf(row.chip);
  for (const auto& [f, v] : row.fuses) p.assign(f, v);
  for (const auto& [s, v] : row.settings) ASSERT_TRUE(p.setSetting(s, v)) << settingInfo(s).name << " " << v;
  for (const auto& [pin, holder] : row.holders) EXPECT_EQ(holderOf(p, pin), holder) << fieldName(pin);
}

INSTANTIATE_TEST_SUITE_P(
    Chips, AnalogChipPinTest,
    testing::Values(
        ClaimRow{"LvpTakesRb3NotRb4",
                 ChipId::PIC16F88,
                 {{Field::LVP, 0}},
                 {},
                 {{Field::TRISB_RB3, "LVP"}, {Field::TRISB_RB4, "free"}}},
        ClaimRow{"LvpOnTheFamilyTakesRb4",
                 ChipId::PIC16F628A,
                 {{Field::LVP, 0}},
                 {},
                 {{Field::TRISB_RB3, "free"}, {Field::TRISB_RB4, "LVP"}}},
        ClaimRow{"DebugTakesRb6AndRb7",
                 ChipId::PIC16F87,
                 {{Field::DEBUG, 0}},
                 {},
                 {{Field::TRISB_RB6, "DEBUG"}, {Field::TRISB_RB7, "DEBUG"}, {Field::TRISB_RB5, "free"}}},
        ClaimRow{"UsartOnRb2AndRb5",
                 ChipId::PIC16F88,
                 {},
                 {{Setting::UsartMode, usart::Asynchronous}},
                 {{Field::TRISB_RB1, "free"}, {Field::TRISB_RB2, "USART"}, {Field::TRISB_RB5, "USART"}}},
        ClaimRow{"Ccp1OnRb0Unprogrammed",
                 ChipId::PIC16F88,
                 {},
                 {{Setting::Ccp1Mode, ccp1::Pwm}},
                 {{Field::TRISB_RB0, "CCP1"}, {Field::TRISB_RB3, "free"}}},
        ClaimRow{"Ccp1OnRb3WithCcpmx",
                 ChipId::PIC16F87,
                 {{Field::CCPMX, 1}},
                 {{Setting::Ccp1Mode, ccp1::CaptureRising}},
                 {{Field::TRISB_RB0, "free"}, {Field::TRISB_RB3, "CCP1"}}},
        ClaimRow{"AnselBitsTakeTheirPins",
                 ChipId::PIC16F88,
                 {},
                 {{Setting::AdcOn, 1}, {Setting::Ansel, 0b1100001}},
                 {{Field::TRISA_RA0, "ADC"},
                  {Field::TRISA_RA1, "free"},
                  {Field::TRISA_RA4, "free"},
                  {Field::TRISB_RB6, "ADC"},
                  {Field::TRISB_RB7, "ADC"}}},
        ClaimRow{"ReferencesTakeRa3AndRa2",
                 ChipId::PIC16F88,
                 {},
                 {{Setting::AdcOn, 1}, {Setting::AdcReferences, 3}},
                 {{Field::TRISA_RA3, "ADC"}, {Field::TRISA_RA2, "ADC"}, {Field::TRISA_RA1, "free"}}},
        ClaimRow{"VrefPlusOnly",
                 ChipId::PIC16F88,
                 {},
                 {{Setting::AdcOn, 1}, {Setting::AdcReferences, vcfg::kVrefPlus}},
                 {{Field::TRISA_RA3, "ADC"}, {Field::TRISA_RA2, "free"}}},
        ClaimRow{"VrefMinusOnly",
                 ChipId::PIC16F88,
                 {},
                 {{Setting::AdcOn, 1}, {Setting::AdcReferences, vcfg::kVrefMinus}},
                 {{Field::TRISA_RA2, "ADC"}, {Field::TRISA_RA3, "free"}}}),
    testing_support::RowName{});

TEST(AnalogChipsTest, CcpmxMovesTheTakenPinAndGivesTheOtherBack) {
  ProjectConfig p = projectOf(ChipId::PIC16F88);
  p.assign(Field::TRISB_RB3, 0);
  p.assign(Field::PORTB_RB3, 1);
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, ccp1::CompareSet));
  EXPECT_TRUE(p.pinClaim(Field::TRISB_RB0)->drives);
  p.assign(Field::CCPMX, 1);
  EXPECT_EQ(holderOf(p, Field::TRISB_RB3), "CCP1");
  EXPECT_EQ(p.choice(Field::TRISB_RB3), -1) << "the pin CCP1 moved to loses its choice";
  EXPECT_FALSE(p.levelEnabled(Field::PORTB_RB3));
  EXPECT_EQ(holderOf(p, Field::TRISB_RB0), "free");
  p.assign(Field::TRISB_RB0, 1);
  EXPECT_EQ(p.choice(Field::TRISB_RB0), 1);
}

TEST(AnalogChipsTest, TheAdcOffGivesItsPinsBack) {
  ProjectConfig p = projectOf(ChipId::PIC16F88);
  EXPECT_FALSE(p.setSetting(Setting::Ansel, 1)) << "ANSEL while the ADC is off";
  EXPECT_FALSE(p.setSetting(Setting::AdcReferences, 1));
  EXPECT_FALSE(p.setSetting(Setting::Adie, 1));
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 0x7F));
  ASSERT_TRUE(p.setSetting(Setting::AdcReferences, 2));
  ASSERT_TRUE(p.setSetting(Setting::Adie, 1));
  EXPECT_FALSE(p.setSetting(Setting::Ansel, 128));
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 0));
  EXPECT_EQ(p.setting(Setting::Ansel), 0);
  EXPECT_EQ(p.setting(Setting::AdcReferences), 0);
  EXPECT_EQ(p.setting(Setting::Adie), 0);
  for (Field pin : chipOf(ChipId::PIC16F88).analogPins) EXPECT_FALSE(p.pinClaim(pin)) << fieldName(pin);
}

TEST(AnalogChipsTest, TheChipSwitchDropsWhatTheOtherChipLacks) {
  ProjectConfig p = projectOf(ChipId::PIC16F88);
  p.assign(Field::OSC, 5);
  ASSERT_TRUE(p.setSetting(Setting::Ircf, 7));
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 1));
  p.assign(Field::DEBUG, 1);
  p.setChip(ChipId::PIC16F628A);
  EXPECT_EQ(p.choice(Field::OSC), 5);
  EXPECT_EQ(p.setting(Setting::Ircf), -1);
  EXPECT_EQ(p.setting(Setting::Frequency), 4'000'000) << "the family's INTOSC";
  EXPECT_EQ(p.setting(Setting::AdcOn), 0);
  EXPECT_EQ(p.setting(Setting::Ansel), 0);
  EXPECT_EQ(p.choice(Field::DEBUG), -1);
  p.setChip(ChipId::PIC16F87);
  EXPECT_EQ(p.setting(Setting::Ircf), kIrcfChosen) << "INTRC chosen again: IRCF with it";
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// ANSEL and the channel hold the chip's own channels only: seven on the
// 16F88, eight on the 16F877A, five on the 16F876A.
TEST(AnalogChipsTest, TheChannelsAreTheChipsOwn) {
  struct Row {
    ChipId chip;
    int channels;
  };
  for (const Row& row : {Row{ChipId::PIC16F88, 7}, Row{ChipId::PIC16F876A, 5}, Row{ChipId::PIC16F877A, 8}}) {
    SCOPED_TRACE(std::string(chipOf(row.chip).name));
    ProjectConfig p = projectOf(row.chip);
    ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
    EXPECT_TRUE(p.setSetting(Setting::Ansel, (1 << row.channels) - 1));
    EXPECT_FALSE(p.setSetting(Setting::Ansel, 1 << row.channels));
    EXPECT_EQ(p.setting(Setting::Ansel), (1 << row.channels) - 1);
    EXPECT_TRUE(p.setSetting(Setting::AdcChannel, row.channels - 1));
    EXPECT_FALSE(p.setSetting(Setting::AdcChannel, row.channels));
    EXPECT_EQ(p.setting(Setting::AdcChannel), row.channels - 1);
  }
}

// Where one PCFG code picks the inputs, the channel follows them; the
// 16F88's ANSEL boxes leave it where it is, as they always did.
TEST(AnalogChipsTest, TheChannelFollowsThePcfgInputs) {
  ProjectConfig p = projectOf(ChipId::PIC16F877A);
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 0xFF));
  ASSERT_TRUE(p.setSetting(Setting::AdcChannel, 6));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 0x3F));  // 1001: AN0 to AN5
  EXPECT_EQ(p.setting(Setting::AdcChannel), 0);
  ASSERT_TRUE(p.setSetting(Setting::AdcChannel, 5));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 0x33));  // 1011: AN4 and AN5 still in
  EXPECT_EQ(p.setting(Setting::AdcChannel), 5);
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 0));
  EXPECT_EQ(p.setting(Setting::AdcChannel), 5) << "no input to move to";

  ProjectConfig f88 = projectOf(ChipId::PIC16F88);
  ASSERT_TRUE(f88.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(f88.setSetting(Setting::AdcChannel, 6));
  ASSERT_TRUE(f88.setSetting(Setting::Ansel, 1));
  EXPECT_EQ(f88.setting(Setting::AdcChannel), 6);
}

TEST(AnalogChipsTest, TheSwitchTo876ADropsAn5ToAn7) {
  ProjectConfig p = projectOf(ChipId::PIC16F877A);
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 0xFF));
  ASSERT_TRUE(p.setSetting(Setting::AdcChannel, 7));
  p.setChip(ChipId::PIC16F876A);
  EXPECT_EQ(p.setting(Setting::Ansel), 0x1F);
  EXPECT_EQ(p.setting(Setting::AdcChannel), 0);
  EXPECT_FALSE(p.pinClaim(Field::TRISA_RA4)) << "RA4 is no analog pin";
  EXPECT_TRUE(p.pinClaim(Field::TRISA_RA5));
}

// The 16F88's AN4 is RA4, the 16F877A's RA5: an input on a pin the other
// chip calls by another channel is dropped, not moved onto that pin.
TEST(AnalogChipsTest, TheSwitchFrom88KeepsOnlyTheInputsOnTheSamePins) {
  ProjectConfig p = projectOf(ChipId::PIC16F88);
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, 0x13));  // AN0, AN1, AN4 (RA4)
  ASSERT_TRUE(p.setSetting(Setting::AdcChannel, 4));
  p.setChip(ChipId::PIC16F877A);
  EXPECT_EQ(p.setting(Setting::Ansel), 0x03);
  EXPECT_NE(p.setting(Setting::AdcChannel), 4);
  EXPECT_FALSE(p.pinClaim(Field::TRISA_RA5)) << "RA5 was no analog pin";
  EXPECT_FALSE(p.pinClaim(Field::TRISA_RA4));
  EXPECT_TRUE(p.pinClaim(Field::TRISA_RA1));
}

}  // namespace
}  // namespace tavrune
