/*
 * Checks the question put to the user before a project moves to another chip, and that none is put
 * when the move loses nothing. The parameterised test sets the old chip, lets its row fill in
 * choices meant for that chip, and compares the whole text: a heading, a "- " line for each loss,
 * a blank line and the closing question. Two plain tests then cover the moves that ask nothing and
 * go through the peripherals of every chip towards the 16F84A, in both languages.
 */
#include "rules/chipswitch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/exampleproject.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

// Each kind of loss, with the numbers the line must take from the chip
// switched to: its name, the rows it holds, the EEPROM bytes it has. The
// moves are picked so that the chip left has other numbers.
struct QuestionRow {
  const char* name;
  ChipId from;
  // A plain function pointer is enough because the rows' lambdas capture nothing. It runs once the
  // chip `from` is set, so it can choose fields and settings that the target chip lacks.
  void (*prepare)(ProjectConfig&);
  ChipId to;
  UiLanguage language;
  std::string question;
};

class ChipSwitchQuestionTest : public testing::TestWithParam<QuestionRow> {};

TEST_P(ChipSwitchQuestionTest, NamesWhatTheChipSwitchedToHolds) {
  const QuestionRow& row = GetParam();
  ProjectConfig p;
  p.setChip(row.from);
  row.prepare(p);
  // The left side is an optional string. An empty one is unequal to any string, so a question that
  // is not asked fails the row as well.
  EXPECT_EQ(chipSwitchQuestion(p, row.to, row.language), row.question);
}

const std::string kEnglishTail = "\n\nChange the microcontroller ?";
// \xF4 is the Latin-1 byte of an accented o. A hex escape swallows all the hex digits after it:
// the "l" here ends it, but the "\xE9" before "es" further down needs its literal split.
const std::string kFrenchTail = "\n\nChanger de microcontr\xF4leur ?";

INSTANTIATE_TEST_SUITE_P(
    Losses, ChipSwitchQuestionTest,
    testing::Values(
        QuestionRow{"VariablesBeyondThe16F84A", ChipId::PIC16F628A,
                    [](ProjectConfig& p) { p.setNbVariables(96); }, ChipId::PIC16F84A, UiLanguage::English,
                    "Switching to the PIC 16F84A will clear:\n"
                    "- variables 69 to 96 (the PIC 16F84A holds 68)" +
                        kEnglishTail},
        QuestionRow{"VariablesBeyondThe16F84AFrench", ChipId::PIC16F627A,
                    [](ProjectConfig& p) { p.setNbVariables(70); }, ChipId::PIC16F84A, UiLanguage::French,
                    "Passer au PIC 16F84A effacera :\n"
                    "- les variables 69 \xE0 70 (le PIC 16F84A en a 68)" +
                        kFrenchTail},
        QuestionRow{"EepromBeyondThe16F627A", ChipId::PIC16F648A,
                    [](ProjectConfig& p) {
                      // 128 bytes are addresses 0x00 to 0x7F, so 0x80 is the first one lost. The
                      // range runs from the lowest to the highest filled byte that goes, not over
                      // the whole area: the next row fills 0x7F alone and expects 0x7F at both
                      // ends, although the 16F84A's 64 bytes stop at 0x3F.
                      p.setEepromValue(0x80, "11");
                      p.setEepromValue(0xFF, "22");
                    },
                    ChipId::PIC16F627A, UiLanguage::English,
                    "Switching to the PIC 16F627A will clear:\n"
                    "- EEPROM bytes 0x80 to 0xFF (the PIC 16F627A has 128)" +
                        kEnglishTail},
        QuestionRow{"EepromBeyondThe16F84AFrench", ChipId::PIC16F628A,
                    [](ProjectConfig& p) { p.setEepromValue(0x7F, "01"); }, ChipId::PIC16F84A,
                    UiLanguage::French,
                    "Passer au PIC 16F84A effacera :\n"
                    "- les octets de l'EEPROM 0x7F \xE0 0x7F (le PIC 16F84A en a 64)" +
                        kFrenchTail},
        QuestionRow{"FusesThe16F84ALacks", ChipId::PIC16F648A,
                    [](ProjectConfig& p) {
                      // BOREN is chosen first but expected second, so the list does not follow the
                      // order of the choices. Its value 0 is a choice too, and losing it has to be
                      // reported.
                      p.assign(Field::BOREN, 0);
                      p.assign(Field::MCLRE, 1);
                    },
                    ChipId::PIC16F84A, UiLanguage::English,
                    "Switching to the PIC 16F84A will clear:\n"
                    "- MCLRE (the PIC 16F84A has none)\n"
                    "- BOREN (the PIC 16F84A has none)" +
                        kEnglishTail},
        QuestionRow{"OscillatorModeThe16F84ALacks", ChipId::PIC16F627A,
                    [](ProjectConfig& p) { p.assign(Field::OSC, 7); }, ChipId::PIC16F84A, UiLanguage::English,
                    "Switching to the PIC 16F84A will clear:\n"
                    "- OSC = RC_OSC_NOCLKOUT (a mode the PIC 16F84A lacks)" +
                        kEnglishTail},
        QuestionRow{"EveryKindAtOnceFrench", ChipId::PIC16F648A,
                    [](ProjectConfig& p) {
                      // Four kinds of loss fix the order of the lines: oscillator mode, pin,
                      // variables, EEPROM. The bytes between 0x40 and 0xC0 are not filled here,
                      // yet the range spans them.
                      p.assign(Field::OSC, 6);
                      p.assign(Field::TRISA_RA7, 1);
                      p.setNbVariables(90);
                      p.setEepromValue(0x40, "A5");
                      p.setEepromValue(0xC0, "5A");
                    },
                    ChipId::PIC16F84A, UiLanguage::French,
                    "Passer au PIC 16F84A effacera :\n"
                    "- OSC = INTOSC_OSC_CLKOUT (mode absent du PIC 16F84A)\n"
                    "- TRISA RA7 (absent du PIC 16F84A)\n"
                    "- les variables 69 \xE0 90 (le PIC 16F84A en a 68)\n"
                    "- les octets de l'EEPROM 0x40 \xE0 0xC0 (le PIC 16F84A en a 64)" +
                        kFrenchTail},
        // The 16F88's USART moves TX to RB5, and its LVP takes RB3, not RB4:
        // the directions chosen there would go.
        QuestionRow{"PinsTheUsartTakesOnThe16F88", ChipId::PIC16F628A,
                    [](ProjectConfig& p) {
                      p.assign(Field::TRISB_RB5, 0);
                      // The control: the USART leaves RB0 alone on the 16F88, so this direction
                      // survives and must not be listed.
                      p.assign(Field::TRISB_RB0, 0);
                      p.setSetting(Setting::UsartMode, usart::Asynchronous);
                    },
                    ChipId::PIC16F88, UiLanguage::English,
                    "Switching to the PIC 16F88 will clear:\n"
                    "- TRISB RB5 (taken by USART on the PIC 16F88)" +
                        kEnglishTail},
        QuestionRow{"PinLvpTakesOnThe16F87French", ChipId::PIC16F628A,
                    [](ProjectConfig& p) {
                      // 0 turns LVP on, and that is what claims a pin; with 1 it would take none.
                      p.assign(Field::LVP, 0);
                      p.assign(Field::TRISB_RB3, 1);
                    },
                    ChipId::PIC16F87, UiLanguage::French,
                    "Passer au PIC 16F87 effacera :\n"
                    "- TRISB RB3 (pris par LVP sur le PIC 16F87)" +
                        kFrenchTail},
        // The 16F876A has AN0 to AN4 only.
        QuestionRow{"AnalogInputsThe16F876ALacks", ChipId::PIC16F877A,
                    [](ProjectConfig& p) {
                      p.setSetting(Setting::AdcOn, 1);
                      // 0x3F sets bits 0 to 5, one for each of AN0 to AN5, so only AN5 goes.
                      // Channel 4 exists on both chips and adds no line.
                      p.setSetting(Setting::Ansel, 0x3F);
                      p.setSetting(Setting::AdcChannel, 4);
                    },
                    ChipId::PIC16F876A, UiLanguage::English,
                    "Switching to the PIC 16F876A will clear:\n"
                    "- the ADC's analog inputs AN5 (the PIC 16F876A has none)" +
                        kEnglishTail},
        QuestionRow{"AnalogChannelThe16F876ALacksFrench", ChipId::PIC16F877A,
                    [](ProjectConfig& p) {
                      p.setSetting(Setting::AdcOn, 1);
                      p.setSetting(Setting::Ansel, 0xFF);
                      p.setSetting(Setting::AdcChannel, 6);
                    },
                    ChipId::PIC16F876A, UiLanguage::French,
                    "Passer au PIC 16F876A effacera :\n"
                    "- les entr\xE9" "es analogiques AN5, AN6, AN7 du convertisseur (absentes du PIC 16F876A)" +
                        kFrenchTail},
        // The 16F88's AN4 to AN6 are RA4, RB6 and RB7; the 16F877A's RA5, RE0 and RE1.
        QuestionRow{"AnalogInputsOnOtherPins", ChipId::PIC16F88,
                    [](ProjectConfig& p) {
                      p.setSetting(Setting::AdcOn, 1);
                      // 0x31 is binary 0011 0001: AN0, AN4 and AN5. AN0 is RA0 on both chips and
                      // is not listed; AN4 would move from RA4 to RA5, and AN5 from RB6 to RE0.
                      p.setSetting(Setting::Ansel, 0x31);
                      p.setSetting(Setting::AdcChannel, 0);
                    },
                    ChipId::PIC16F877A, UiLanguage::English,
                    "Switching to the PIC 16F877A will clear:\n"
                    "- the ADC's analog inputs AN4, AN5 (on other pins of the PIC 16F877A)" +
                        kEnglishTail},
        // The parallel slave port and CCP2 are named as the 16F628A lacks them.
        QuestionRow{"ThePspTheSmallerChipsLack", ChipId::PIC16F877A,
                    [](ProjectConfig& p) { p.setSetting(Setting::PspOn, 1); }, ChipId::PIC16F876A,
                    UiLanguage::English,
                    "Switching to the PIC 16F876A will clear:\n"
                    "- the parallel slave port (the PIC 16F876A has none)" +
                        kEnglishTail},
        QuestionRow{"PspAndCcp2French", ChipId::PIC16F877A,
                    [](ProjectConfig& p) {
                      p.setSetting(Setting::PspOn, 1);
                      p.setSetting(Setting::Ccp2Mode, ccp1::CompareInterrupt);
                    },
                    ChipId::PIC16F628A, UiLanguage::French,
                    "Passer au PIC 16F628A effacera :\n"
                    "- le module CCP2 (absent du PIC 16F628A)\n"
                    "- le port parall\xE8le esclave (absent du PIC 16F628A)" +
                        kFrenchTail},
        QuestionRow{"AComparatorModeThe877AReadsOtherwise", ChipId::PIC16F628A,
                    [](ProjectConfig& p) { p.setSetting(Setting::ComparatorMode, 2); }, ChipId::PIC16F877A,
                    UiLanguage::English,
                    "Switching to the PIC 16F877A will clear:\n"
                    "- comparator mode CM = 010 (another mode on the PIC 16F877A)" +
                        kEnglishTail}),
    testing_support::RowName{});

// A move that clears nothing asks nothing: the worked example onto the
// family, zero bytes beyond the smaller EEPROM, the chip the project has.
TEST(ChipSwitchQuestionTest, NothingToAskWhenNothingIsLost) {
  const ProjectConfig example = testing_support::exampleProject();
  EXPECT_EQ(chipSwitchQuestion(example, ChipId::PIC16F628A, UiLanguage::French), std::nullopt);
  ProjectConfig family;
  family.setChip(ChipId::PIC16F648A);
  family.setNbVariables(96);
  // 0x7F is the last of the 16F628A's 128 bytes, so this value survives although it is not zero.
  family.setEepromValue(0x7F, "FF");
  family.setEepromValue(0x80, "00");
  EXPECT_EQ(chipSwitchQuestion(family, ChipId::PIC16F628A, UiLanguage::English), std::nullopt);
  EXPECT_EQ(chipSwitchQuestion(family, ChipId::PIC16F648A, UiLanguage::English), std::nullopt);
}

// Every peripheral of every chip is named when a switch to the 16F84A loses
// it, in both languages: a row with no name would list "-  (...)".
TEST(ChipSwitchQuestionTest, EveryPeripheralLostIsNamed) {
  for (const Chip& chip : allChips())
    for (const PeripheralRow& row : chip.peripherals) {
      ProjectConfig p;
      p.setChip(chip.id);
      // The comparators are set by a mode code, not by an on/off value, so they get mode 2 where
      // the other rows get 1.
      const int on = row.mode == Setting::ComparatorMode ? 2 : 1;
      // A refused setting would leave nothing to lose and make the checks below fail for another
      // reason, so the test stops here and names the chip and the peripheral.
      ASSERT_TRUE(p.setSetting(row.mode, on)) << chip.name << " " << row.name;
      for (UiLanguage language : {UiLanguage::French, UiLanguage::English}) {
        const std::optional<std::string> question = chipSwitchQuestion(p, ChipId::PIC16F84A, language);
        ASSERT_TRUE(question) << chip.name << " " << row.name;
        EXPECT_EQ(question->find("-  ("), std::string::npos) << *question;
        // The search starts after the newline that ends the heading. The first blank line found
        // from there must also be the last one, the one before the closing question; an extra
        // empty line among the losses would make the two positions differ.
        EXPECT_EQ(question->find("\n\n", question->find('\n') + 1), question->rfind("\n\n")) << *question;
      }
    }
}

}  // namespace
}  // namespace tavrune
