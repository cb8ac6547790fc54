/*
 * Checks which entries a project still lacks, or holds in contradiction, before its source can be
 * generated. Each group starts from a helper that builds a project with nothing to report, changes
 * a few choices, and compares the whole list from missingFields, so that extra entries and a
 * changed order fail too. The first groups use the default chip and cover texts, choices and table
 * cells; the later ones set a 16F628A, 16F88 or 16F877A and cover pins taken by fuses and settings
 * of peripherals that do not fit together. Some lists are compared in French as well.
 */
#include "rules/completeness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/paramname.h"

namespace tavrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every field chosen, all pins inputs: a complete project.
ProjectConfig completeProject() {
  ProjectConfig p;
  p.setText(TextField::ProjectName, "blink");
  p.setText(TextField::Author, "student");
  p.setText(TextField::Date, "03/12/2007");
  for (Field f : allFields()) {
    // Levels are left unchosen on purpose: with each direction at 1 every pin is an input, and a
    // level counts only for an output. Tests that turn a pin into an output rely on its level
    // still being open.
    if (!isLevel(f)) p.assign(f, isDirection(f) ? 1 : 0);
  }
  // Comes after the loop, which would otherwise overwrite it with 0.
  p.assign(Field::prescalerTmr0, 8);
  return p;
}

TEST(CompletenessTest, CompleteProjectHasNothingMissing) {
  EXPECT_THAT(missingFields(completeProject()), IsEmpty());
  EXPECT_TRUE(isComplete(completeProject()));
}

TEST(CompletenessTest, FreshProjectMissesTextsAndEveryChoiceButLevels) {
  const auto missing = missingFields(ProjectConfig{});
  // 3 texts and 43 fields, less the 13 levels, make 33 entries. The levels drop out because no pin
  // is an output yet. The total also shows that the variable and EEPROM tables of a new project
  // add nothing.
  EXPECT_EQ(missing.size(), 3u + 43u - 13u);
  EXPECT_EQ(missing.front(), "ProjectName");
}

TEST(CompletenessTest, BlankTextCountsAsFilledEmptyDoesNot) {
  ProjectConfig p = completeProject();
  p.setText(TextField::Author, "  ");
  EXPECT_TRUE(isComplete(p));
  // Only the empty string counts as not filled in; the two blanks above were enough for the
  // author.
  p.setText(TextField::Date, "");
  EXPECT_THAT(missingFields(p), ElementsAre("Date"));
}

TEST(CompletenessTest, LevelCountsOnlyWhileItsPinIsAnOutput) {
  ProjectConfig p = completeProject();
  // -1 takes a choice back. RA3 is an input, so its level may stay open.
  p.assign(Field::PORTA_RA3, -1);
  EXPECT_TRUE(isComplete(p));
  p.assign(Field::TRISA_RA2, 0);
  EXPECT_THAT(missingFields(p), ElementsAre("PORTA RA2 level"));
  // A level of 0 is a choice like any other; only -1 means that nothing is chosen.
  p.assign(Field::PORTA_RA2, 0);
  EXPECT_TRUE(isComplete(p));
}

// --- Table cells that would not assemble ---------------------------------------------------------

// The complete project with two variables of its own: counter (00) and delay (20).
ProjectConfig withVariables() {
  ProjectConfig p = completeProject();
  // Rows count from 0, but the messages count from 1: rows 0 and 1 hold the presets W_TEMP and
  // STATUS_TEMP, and rows 2 and 3 filled below are reported as variables 3 and 4.
  p.setNbVariables(4);
  p.setGprName(2, "counter");
  p.setGprValue(2, "00");
  p.setGprName(3, "delay");
  p.setGprValue(3, "20");
  return p;
}

struct CellCase {
  const char* name;
  void (*edit)(ProjectConfig&);
  std::vector<std::string> missing;
};

class TableCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(TableCellTest, CountsACellTheStepWouldRefuse) {
  ProjectConfig p = withVariables();
  GetParam().edit(p);
  // The helper's project reports nothing by itself, as the Untouched row proves, so each entry
  // here comes from the row's edit.
  EXPECT_EQ(missingFields(p), GetParam().missing);
}

// An EEPROM cell takes exactly two hex digits in upper case. A variable's value follows the same
// rule but may also be "XX", which the EEPROM refuses; "xx" is refused in both. EEPROM addresses
// are reported in hex, so index 63 reads 3F. A name used twice is reported on both rows, even when
// one is a preset, and the comparison minds upper and lower case: w_temp does not clash with
// W_TEMP.
INSTANTIATE_TEST_SUITE_P(
    Cells, TableCellTest,
    testing::Values(
        CellCase{"Untouched", [](ProjectConfig&) {}, {}},
        CellCase{
            "EepromEmpty", [](ProjectConfig& p) { p.setEepromValue(5, ""); }, {"EEPROM address 05 value"}},
        CellCase{
            "EepromXX", [](ProjectConfig& p) { p.setEepromValue(5, "XX"); }, {"EEPROM address 05 value"}},
        CellCase{"EepromLowerCase",
                 [](ProjectConfig& p) { p.setEepromValue(5, "ff"); },
                 {"EEPROM address 05 value"}},
        CellCase{"EepromOneDigit",
                 [](ProjectConfig& p) { p.setEepromValue(5, "F"); },
                 {"EEPROM address 05 value"}},
        CellCase{"EepromSecondDigit",
                 [](ProjectConfig& p) { p.setEepromValue(63, "0G"); },
                 {"EEPROM address 3F value"}},
        CellCase{"EepromFirstRowHighest", [](ProjectConfig& p) { p.setEepromValue(0, "FF"); }, {}},
        CellCase{"ValueEmpty", [](ProjectConfig& p) { p.setGprValue(2, ""); }, {"variable 3 value"}},
        CellCase{"ValueLowerXX", [](ProjectConfig& p) { p.setGprValue(3, "xx"); }, {"variable 4 value"}},
        CellCase{"ValueThreeDigits", [](ProjectConfig& p) { p.setGprValue(3, "020"); }, {"variable 4 value"}},
        CellCase{"ValueXX", [](ProjectConfig& p) { p.setGprValue(3, "XX"); }, {}},
        CellCase{"PresetValueChanged", [](ProjectConfig& p) { p.setGprValue(0, "00"); }, {}},
        CellCase{"NameEmpty", [](ProjectConfig& p) { p.setGprName(2, ""); }, {"variable 3 name"}},
        CellCase{"NameDigitFirst", [](ProjectConfig& p) { p.setGprName(2, "1x"); }, {"variable 3 name"}},
        CellCase{"NameWithBlank", [](ProjectConfig& p) { p.setGprName(2, "x 1"); }, {"variable 3 name"}},
        CellCase{"NameAccented", [](ProjectConfig& p) { p.setGprName(2, "\xE9t\xE9"); }, {"variable 3 name"}},
        CellCase{"NameTwice",
                 [](ProjectConfig& p) { p.setGprName(3, "counter"); },
                 {"variable 3 name", "variable 4 name"}},
        CellCase{"NameOfAPreset",
                 [](ProjectConfig& p) { p.setGprName(2, "W_TEMP"); },
                 {"variable 1 name", "variable 3 name"}},
        CellCase{"NameOfAPresetInOtherCase", [](ProjectConfig& p) { p.setGprName(2, "w_temp"); }, {}},
        CellCase{"NameReservedRegister",
                 [](ProjectConfig& p) { p.setGprName(3, "PORTA"); },
                 {"variable 4 name PORTA: reserved by the assembler (a register of the PIC 16F84A)"}},
        CellCase{
            "NameReservedLabel",
            [](ProjectConfig& p) { p.setGprName(2, "initialisation"); },
            {"variable 3 name initialisation: reserved by the assembler (a label of the generated source)"}},
        CellCase{"NameReservedAndUsedTwice",
                 [](ProjectConfig& p) {
                   // Both rows break two rules, reserved and used twice, but each gets a single
                   // entry, the one that gives the reason for the reserved name.
                   p.setGprName(2, "goto");
                   p.setGprName(3, "goto");
                 },
                 {"variable 3 name goto: reserved by the assembler (an instruction)",
                  "variable 4 name goto: reserved by the assembler (an instruction)"}},
        CellCase{"RowsAfterTheCountAreNoVariables",
                 [](ProjectConfig& p) {
                   // The count is 4, so the variables are rows 0 to 3 and row 4 is not looked at,
                   // whatever it holds.
                   p.setGprName(4, "");
                   p.setGprValue(4, "zz");
                 },
                 {}},
        CellCase{"NoVariables",
                 [](ProjectConfig& p) { p.setNbVariables(0); },
                 {"variable W_TEMP", "variable STATUS_TEMP"}},
        CellCase{
            "OnlyTheFirstPreset", [](ProjectConfig& p) { p.setNbVariables(1); }, {"variable STATUS_TEMP"}},
        CellCase{
            "PresetRenamed", [](ProjectConfig& p) { p.setGprName(1, "status"); }, {"variable STATUS_TEMP"}},
        CellCase{"PresetsSwapped",
                 [](ProjectConfig& p) {
                   // The two presets are looked for by name and not by row, so they may trade
                   // places. Renaming one, or lowering the count until its row drops out, gets it
                   // reported without a row number.
                   p.setGprName(0, "STATUS_TEMP");
                   p.setGprName(1, "W_TEMP");
                 },
                 {}},
        CellCase{"InFileOrder",
                 [](ProjectConfig& p) {
                   // The edits run backwards through the expected order: texts, names, values,
                   // EEPROM. All names come before any value, so variable 4's name precedes
                   // variable 3's value.
                   p.setEepromValue(0, "");
                   p.setGprValue(2, "");
                   p.setGprName(3, "");
                   p.setText(TextField::Date, "");
                 },
                 {"Date", "variable 4 name", "variable 3 value", "EEPROM address 00 value"}}),
    testing_support::RowName{});

// The lines that step 11 adds to its message, one per reserved name.
TEST(CompletenessTest, ReservedVariableLinesNameEachVariable) {
  ProjectConfig p = withVariables();
  EXPECT_TRUE(reservedVariableLines(p, UiLanguage::French).empty());
  // Row 3 is named before row 2, yet the lines are expected in row order.
  p.setGprName(3, "TMR0");
  p.setGprName(2, "cblock");
  EXPECT_EQ(reservedVariableLines(p, UiLanguage::French),
            (std::vector<std::string>{
                "Variable 3 (cblock) : nom r\xE9serv\xE9 par l'assembleur, directive de l'assembleur",
                "Variable 4 (TMR0) : nom r\xE9serv\xE9 par l'assembleur, registre du PIC 16F84A"}));
  EXPECT_EQ(reservedVariableLines(p, UiLanguage::English)[1],
            "Variable 4 (TMR0): name reserved by the assembler, a register of the PIC 16F84A");
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// A 16F628A project: the fuses first, then every pin a fuse leaves free.
ProjectConfig familyProject(int osc, int mclre, int lvp) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F628A);
  p.setText(TextField::ProjectName, "led");
  p.setText(TextField::Author, "me");
  p.setText(TextField::Date, "24/12/2026");
  // Fuses come first because they decide which pins are free. The chip's first section holds them;
  // each gets 1, then the three arguments replace the values of OSC, MCLRE and LVP. An MCLRE or
  // LVP of 0 takes a pin, and 1 frees it.
  for (const FieldRecord& r : p.chip().sections[0].records) p.assign(r.field, 1);
  p.assign(Field::OSC, osc);
  p.assign(Field::MCLRE, mclre);
  p.assign(Field::LVP, lvp);
  for (Field f : p.chip().fields())
    if (!isLevel(f) && p.choice(f) == -1) p.assign(f, isDirection(f) ? 1 : 0);
  p.assign(Field::prescalerTmr0, 8);
  return p;
}

TEST(FamilyCompletenessTest, PinsTheFusesTakeAreNotMissing) {
  EXPECT_THAT(missingFields(familyProject(1, 0, 0)), IsEmpty());  // HS, MCLR, PGM: four pins taken
  // Freed by the fuses, the pins wait for a choice; RA5 has no level to miss.
  ProjectConfig p = familyProject(1, 0, 0);
  // OSC 1 (HS) took RA7 and RA6, MCLRE 0 took RA5 and LVP 0 took RB4. The new values free all
  // four, and their directions turn up as missing because the helper could not choose them.
  p.assign(Field::OSC, 5);
  p.assign(Field::MCLRE, 1);
  p.assign(Field::LVP, 1);
  EXPECT_THAT(missingFields(p), ElementsAre("TRISA RA7", "TRISA RA6", "TRISA RA5", "TRISB RB4"));
  p.assign(Field::TRISA_RA5, 1);
  // As an output, RA6 now lacks a level. Its entry stands where the direction's was, between RA7
  // and RB4, not at the end of the list.
  p.assign(Field::TRISA_RA6, 0);
  EXPECT_THAT(missingFields(p), ElementsAre("TRISA RA7", "PORTA RA6 level", "TRISB RB4"));
  // Bit 6 of INTCON is PEIE in the names the message lists.
  p = familyProject(5, 1, 1);
  p.assign(Field::EEIE, -1);
  EXPECT_THAT(missingFields(p), ElementsAre("PEIE"));
}

struct ContradictionCase {
  const char* name;
  int osc;
  // Applied one by one in this order on top of a complete project; what a row does not set keeps
  // the value the project starts with.
  std::vector<std::pair<Setting, int>> settings;
  std::vector<std::string> missing;
  std::vector<std::string> french;  // the same entries as the source preview lists them
};

class ContradictionTest : public testing::TestWithParam<ContradictionCase> {};

TEST_P(ContradictionTest, CountsAsIncomplete) {
  ProjectConfig p = familyProject(GetParam().osc, 1, 1);
  // setSetting returns false when it refuses a value. Stopping here keeps a row from passing or
  // failing on a combination that was never set up.
  for (const auto& [s, v] : GetParam().settings) ASSERT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  // The pins the peripherals took back wait for no choice.
  EXPECT_EQ(missingFields(p), GetParam().missing);
  EXPECT_EQ(missingFields(p, UiLanguage::French), GetParam().french);
}

// OSC 5 implies 4 MHz, while OSC 1 gives no frequency, so a baud rate cannot be worked out there;
// a synchronous slave gets its clock from outside and needs none. With BRGH low, 4000000 / (64 *
// 9600) - 1 is about 5.5: SPBRG 5 gives 10417 baud, 8.5 % too fast, and 6 gives 8929, 7 % too
// slow. The first row leaves BRGH unset and finds a rate that fits. Capture and compare refuse a
// Timer1 that is off or not synchronised, whereas PWM does not use Timer1.
INSTANTIATE_TEST_SUITE_P(
    Peripherals, ContradictionTest,
    testing::Values(
        ContradictionCase{"UsartAt9600OnIntosc", 5, {{Setting::UsartMode, usart::Asynchronous}}, {}, {}},
        ContradictionCase{"UsartWithoutFrequency",
                          1,
                          {{Setting::UsartMode, usart::SynchronousMaster}},
                          {"Frequency (for the USART's baud rate)"},
                          {"fr\xE9quence (pour le d\xE9"
                           "bit de l'USART)"}},
        ContradictionCase{
            "SlaveNeedsNoFrequency", 1, {{Setting::UsartMode, usart::SynchronousSlave}}, {}, {}},
        ContradictionCase{"RateBeyondFivePercent",
                          5,
                          {{Setting::UsartMode, usart::Asynchronous}, {Setting::Brgh, brgh::Low}},
                          {"Baud rate 9600: no SPBRG within 5 % at 4000000 Hz"},
                          {"d\xE9"
                           "bit 9600 bauds : aucun SPBRG \xE0 5 % pr\xE8s \xE0 4000000 Hz"}},
        ContradictionCase{
            "CaptureWithTimer1Off",
            5,
            {{Setting::Ccp1Mode, ccp1::CaptureRising}},
            {"CCP1 mode: capture and compare need Timer1 on its internal clock or a synchronised "
             "external clock"},
            {"mode de CCP1 : la capture et la comparaison demandent le Timer1 sur son horloge interne ou "
             "sur une horloge externe synchronis\xE9"
             "e"}},
        ContradictionCase{
            "CompareWithAnUnsynchronisedClock",
            5,
            {{Setting::Timer1Mode, timer1::External},
             {Setting::Timer1Sync, 0},
             {Setting::Ccp1Mode, ccp1::CompareSpecialEvent}},
            {"CCP1 mode: capture and compare need Timer1 on its internal clock or a synchronised "
             "external clock"},
            {"mode de CCP1 : la capture et la comparaison demandent le Timer1 sur son horloge interne ou "
             "sur une horloge externe synchronis\xE9"
             "e"}},
        ContradictionCase{"CaptureWithASynchronisedClock",
                          5,
                          {{Setting::Timer1Mode, timer1::External}, {Setting::Ccp1Mode, ccp1::Capture16th}},
                          {},
                          {}},
        ContradictionCase{"CaptureWithItsOwnCrystalSynchronised",
                          5,
                          {{Setting::Timer1Mode, timer1::Oscillator},
                           {Setting::Timer1Sync, 1},
                           {Setting::Ccp1Mode, ccp1::CaptureRising}},
                          {},
                          {}},
        ContradictionCase{
            "CompareWithItsOwnCrystalUnsynchronised",
            5,
            {{Setting::Timer1Mode, timer1::Oscillator},
             {Setting::Timer1Sync, 0},
             {Setting::Ccp1Mode, ccp1::CompareInterrupt}},
            {"CCP1 mode: capture and compare need Timer1 on its internal clock or a synchronised "
             "external clock"},
            {"mode de CCP1 : la capture et la comparaison demandent le Timer1 sur son horloge interne ou "
             "sur une horloge externe synchronis\xE9"
             "e"}},
        ContradictionCase{"PwmNeedsNoTimer1", 5, {{Setting::Ccp1Mode, ccp1::Pwm}}, {}, {}},
        ContradictionCase{
            "ComparatorsAgainstAReferenceOff",
            5,
            {{Setting::ComparatorMode, 2}},
            {"comparator mode 010: it compares with the internal reference, which VRCON leaves off"},
            {"mode 010 des comparateurs : il compare \xE0 la r\xE9"
             "f\xE9rence interne, que VRCON laisse arr\xEA"
             "t\xE9"
             "e"}},
        ContradictionCase{"ComparatorsAgainstTheReference",
                          5,
                          {{Setting::VrefOn, 1}, {Setting::ComparatorMode, 2}},
                          {},
                          {}},
        ContradictionCase{"VrefOutputOnAComparatorInput",
                          5,
                          {{Setting::VrefOn, 1}, {Setting::VrefOutput, 1}, {Setting::ComparatorMode, 4}},
                          {"VREF: RA2/AN2/VREF is taken by Comparators"},
                          {"VREF : la broche RA2/AN2/VREF est d\xE9j\xE0 prise (comparateurs)"}}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// A complete 16F88 project: every fuse OFF or its second item, INTRC, every pin an input.
ProjectConfig complete88() {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F88);
  p.setText(TextField::ProjectName, "n");
  p.setText(TextField::Author, "a");
  p.setText(TextField::Date, "d");
  for (Field f : p.chip().fields())
    if (!isLevel(f)) p.assign(f, f == Field::OSC ? 5 : 1);
  return p;
}

struct AdcContradiction {
  const char* name;
  std::vector<std::pair<Setting, int>> settings;
  std::vector<std::string> missing;
  // Left out, it stays empty and the French list is not compared at all.
  std::vector<std::string> french = {};  // when it differs from the English
};

class AdcContradictionTest : public testing::TestWithParam<AdcContradiction> {};

TEST_P(AdcContradictionTest, NamesWhatTheAdcCannotDo) {
  ProjectConfig p = complete88();
  // Proves that the project starts with nothing to report, so that whatever is listed after the
  // settings comes from them.
  ASSERT_EQ(missingFields(p), std::vector<std::string>{});
  for (const auto& [s, v] : GetParam().settings) ASSERT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  EXPECT_EQ(missingFields(p), GetParam().missing);
  if (!GetParam().french.empty()) {
    EXPECT_EQ(missingFields(p, UiLanguage::French), GetParam().french);
  }
}

// Ansel has one bit per input: 1 << 4 makes AN4 analog, which suits channel 4, while 1 makes only
// AN0 analog and leaves channel 6 digital. At 8 MHz a clock of Tosc8 gives a TAD of 8 / 8 MHz = 1
// us, under the 1.6 us limit; the next row sets no ADC clock and passes at the same speed. In the
// last row, comparator mode 4 and the analog input AN0 both claim RA0, and the entry is listed
// under the ADC.
INSTANTIATE_TEST_SUITE_P(
    F88, AdcContradictionTest,
    testing::Values(
        AdcContradiction{
            "ChannelAnalog", {{Setting::AdcOn, 1}, {Setting::Ansel, 1 << 4}, {Setting::AdcChannel, 4}}, {}},
        AdcContradiction{"ChannelLeftDigital",
                         {{Setting::AdcOn, 1}, {Setting::Ansel, 1}, {Setting::AdcChannel, 6}},
                         {"ADC channel AN6: not an analog input in ANSEL"},
                         {"canal AN6 du convertisseur : pas une entr\xE9"
                          "e analogique dans ANSEL"}},
        AdcContradiction{"ForcedClockTooFastAt8MHz",
                         {{Setting::Ircf, 7},
                          {Setting::AdcOn, 1},
                          {Setting::Ansel, 1},
                          {Setting::AdcClock, adcclock::Tosc8}},
                         {"ADC clock: TAD below 1.6 us at 8000000 Hz"},
                         {"horloge du convertisseur : TAD sous 1,6 us \xE0 8000000 Hz"}},
        AdcContradiction{
            "AutomaticAt8MHz", {{Setting::Ircf, 7}, {Setting::AdcOn, 1}, {Setting::Ansel, 1}}, {}},
        AdcContradiction{
            "ComparatorsAgainstCvrefOff",
            {{Setting::ComparatorMode, 2}},
            {"comparator mode 010: it compares with the internal reference, which CVRCON leaves off"}},
        AdcContradiction{"AnselOnAComparatorInput",
                         {{Setting::ComparatorMode, 4}, {Setting::AdcOn, 1}, {Setting::Ansel, 1}},
                         {"ADC: RA0/AN0 is taken by Comparators"}}),
    testing_support::RowName{});


// A complete 16F877A project at 4 MHz: every fuse OFF or its second item, HS, every pin an input.
ProjectConfig complete877() {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F877A);
  p.setText(TextField::ProjectName, "n");
  p.setText(TextField::Author, "a");
  p.setText(TextField::Date, "d");
  for (Field f : p.chip().fields())
    if (!isLevel(f)) p.assign(f, 1);
  // OSC 1 is HS, which does not tell the frequency, so it is given here. The check is an EXPECT
  // because a fatal ASSERT returns without a value and cannot stand in a function that returns
  // one.
  EXPECT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  return p;
}

// Shares the row type with the 16F88 tests but needs a class of its own: rows are bound to a suite
// by its class, and these must run only on the 16F877A project.
class XaContradictionTest : public testing::TestWithParam<AdcContradiction> {};

// The 16F87XA compare with CVREF in mode 110, not 010; and the parallel
// slave port needs RE0 to RE2 digital, which ADCON1's code decides.
TEST_P(XaContradictionTest, NamesWhatThePeripheralsCannotDoTogether) {
  ProjectConfig p = complete877();
  ASSERT_EQ(missingFields(p), std::vector<std::string>{});
  for (const auto& [s, v] : GetParam().settings) ASSERT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  EXPECT_EQ(missingFields(p), GetParam().missing);
  if (!GetParam().french.empty()) {
    EXPECT_EQ(missingFields(p, UiLanguage::French), GetParam().french);
  }
}

// Comparator mode 6 needs VrefOn, mode 2 does not. With only AN0 analog, RE0 to RE2 stay digital
// and the parallel port can work beside the ADC. 0x3F reaches AN5, which is RE0, and gives two
// entries: one for the PCFG code that makes port pins analog, one for the pin that both sides
// claim. The last row repeats 0x3F without the port and reports nothing, so an analog RE0 is a
// problem only when the port is on.
INSTANTIATE_TEST_SUITE_P(
    F877A, XaContradictionTest,
    testing::Values(
        AdcContradiction{"MultiplexedAgainstCvrefOff",
                         {{Setting::ComparatorMode, 6}},
                         {"comparator mode 110: it compares with the internal reference, which CVRCON leaves off"},
                         {"mode 110 des comparateurs : il compare \xE0 la r\xE9"
                          "f\xE9rence interne, que CVRCON laisse arr\xEA"
                          "t\xE9"
                          "e"}},
        AdcContradiction{"MultiplexedAgainstCvref", {{Setting::VrefOn, 1}, {Setting::ComparatorMode, 6}}, {}},
        AdcContradiction{"TwoIndependentNeedNoReference", {{Setting::ComparatorMode, 2}}, {}},
        AdcContradiction{"PspBesideAn0",
                         {{Setting::PspOn, 1}, {Setting::AdcOn, 1}, {Setting::Ansel, 1}, {Setting::AdcChannel, 0}},
                         {}},
        AdcContradiction{
            "PspWithAn5",
            // AN0 to AN5, PCFG 1001: RE0 is analog.
            {{Setting::AdcOn, 1}, {Setting::Ansel, 0x3F}, {Setting::AdcChannel, 0}, {Setting::PspOn, 1}},
            {"parallel slave port: RE0 to RE2 must be digital, but the analog inputs chosen need a PCFG code "
             "that makes AN5 to AN7 analog",
             "parallel slave port: RE0/RD/AN5 is taken by ADC"},
            {"port parall\xE8le esclave : RE0 \xE0 RE2 doivent \xEAtre num\xE9riques, mais les entr\xE9"
             "es analogiques choisies demandent un code PCFG qui rend AN5 \xE0 AN7 analogiques",
             "port parall\xE8le esclave : la broche RE0/RD/AN5 est d\xE9j\xE0 prise (ADC)"}},
        AdcContradiction{"AdcAn5WithoutPsp",
                         {{Setting::AdcOn, 1}, {Setting::Ansel, 0x3F}, {Setting::AdcChannel, 5}},
                         {}}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
