/*
 * Checks the assembler source generated from a project: the lines of its eleven sections, the
 * joined bytes and the flag for an incomplete project. The tests build a project in code, change
 * some choices, then take the whole source from BuildAsmSource or single sections from
 * buildAsmSections and compare them with golden files or literal lines. Expected lines are found
 * by fixed index within a section, so a line added to or removed from the generator shifts the
 * indexes used here. The saved project files are checked as well, because the golden sources and
 * the .mcq files have to describe the same projects.
 */
#include "generator/asmsource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "projectfile/projectfile.h"
#include "rules/completeness.h"
#include "support/boardproject.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/portfields.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::exampleProject;

// Short names that keep the parameter tables readable. The expected French texts hold one byte per
// accented character, \xE9 for an e with an acute accent, and are compared as bytes.
constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

// Section indexes, file order.
enum Section : std::size_t {
  // These values index the result of buildAsmSections, so their order has to follow the
  // generator's. The enum is unscoped on purpose of use: its names convert to std::size_t without
  // a cast in expressions such as s[kInit][12].
  kHeader,
  kProcessor,
  kConfig,
  kMacros,
  kEeprom,
  kVariables,
  kReset,
  kInterrupt,
  kInit,
  kInitContinued,
  kMain
};

// Returns a copy, since the sections are a temporary that ends with this statement. A test that
// reads several sections calls buildAsmSections itself and keeps the result, which also avoids
// generating the source again for each section.
std::vector<std::string> sectionOf(const ProjectConfig& p, UiLanguage l, Section s) {
  return buildAsmSections(p, l)[s];
}

// Reduces a source to its shape: two projects with equal counts have the same number of lines in
// each section, whatever the lines say. The tests on incomplete projects compare these counts.
std::array<std::size_t, kAsmSectionCount> lineCounts(const ProjectConfig& p, UiLanguage l) {
  std::array<std::size_t, kAsmSectionCount> counts{};
  const AsmSections sections = buildAsmSections(p, l);
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = sections[i].size();
  return counts;
}

// Lines [first, first + count) of a section.
std::vector<std::string> slice(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
  // There is no range check: first + count must not pass the end of the lines, or the iterators
  // are invalid. Callers therefore assert the size beforehand or use a section whose length is
  // already fixed.
  return {lines.begin() + static_cast<std::ptrdiff_t>(first),
          lines.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

// Reads in binary mode, so that CR LF and the accented bytes arrive unchanged on each platform. A
// file that can't be opened is reported with its name and gives an empty string; the check is an
// EXPECT because a gtest ASSERT can't be used in a function that returns a value.
std::string readGolden(const std::string& name) {
  std::ifstream in(std::string(TAVRUNE_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Undoes joinAsmLines for a source with at least one line. Text after the last CR LF counts as a
// line, so "a\r\n\r\n\tEND" gives "a", "" and "\tEND". An empty text gives one empty line, not an
// empty list.
std::vector<std::string> splitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The search result is assigned in the condition; each round then continues two bytes further,
  // past the CR LF. A lone CR or LF is no line end here and stays in the line, where the
  // comparison shows it.
  for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(bytes.substr(start, at - start));
  // The last line has no CR LF after it, so the loop has not stored it.
  lines.push_back(bytes.substr(start));
  return lines;
}

// Every choice made, every pin an input, nothing special: the plain shape.
ProjectConfig allInputsProject() {
  // Direction 1 is an input. With no outputs each port block shrinks to its clrf line and a tab
  // line, which puts the variables' loading at a known index of section 10.
  ProjectConfig p = exampleProject();
  for (int i = 0; i < kPortAPins; ++i) p.assign(trisA(i), 1);
  for (int i = 0; i < kPortBPins; ++i) p.assign(trisB(i), 1);
  return p;
}

// --- The worked example, byte for byte -----------------------------------------------------------

struct GoldenRow {
  // The name becomes part of the test's name, where gtest accepts letters, digits and underscores
  // and requires names to be unique within the suite. The same holds for the name in the other row
  // types.
  std::string name;
  UiLanguage language;
  std::string file;
  // Expected size of the golden file, kept beside its name so that a changed file is noticed
  // before the generator is blamed. Converting the English file's 236 CR LF pairs to LF, for
  // instance, would leave 5386 - 236 = 5150 bytes.
  std::size_t bytes;
};

class GoldenTest : public testing::TestWithParam<GoldenRow> {};

// Compares three times, from the most helpful message to the strictest check: the number of lines,
// the single lines, then the joined bytes, which also cover the line ends that splitting has
// removed.
TEST_P(GoldenTest, ExampleProjectGivesTheWorkedExample) {
  const GoldenRow& row = GetParam();
  const std::string golden = readGolden(row.file);
  // Fatal, because each later difference would be the file's and not the generator's. A golden
  // file that could not be read ends the test here too, with size 0.
  ASSERT_EQ(golden.size(), row.bytes) << "golden file damaged";

  const AsmSource source = BuildAsmSource(exampleProject(), row.language);
  EXPECT_FALSE(source.incomplete);
  // 237 is the sum of the section counts, 9 + 7 + 11 + 12 + 70 + 13 + 7 + 17 + 48 + 32 + 11. It is
  // asserted because the loop below indexes source.lines.
  ASSERT_EQ(source.lines.size(), 237u);
  // Line by line first, so that a difference names its line.
  const std::vector<std::string> expected = splitCrLf(golden);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(source.lines[i], expected[i]) << "line " << i + 1;

  const std::string bytes = joinAsmLines(source.lines);
  EXPECT_EQ(bytes.size(), row.bytes);
  EXPECT_EQ(bytes, golden);
  // The file ends with END itself, with no line end after it.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\tEND");
}

// The two languages give the same 237 lines but different byte counts, so each row carries its own
// size.
INSTANTIATE_TEST_SUITE_P(Generator, GoldenTest,
                         testing::Values(GoldenRow{"English", kEn, "blink-en.asm", 5386},
                                         GoldenRow{"French", kFr, "blink-fr.asm", 5834}),
                         testing_support::RowName{});

// The installed command is checked on this file against the golden sources,
// so it has to be the worked example as the program saves it.
TEST(GoldenProjectTest, IsTheWorkedExampleAsSaved) {
  // Compares the saved bytes, so a change of the example project or of the project file's format
  // needs a new blink.mcq as well as new golden sources.
  EXPECT_EQ(readGolden("blink.mcq"), writeProjectFile(exampleProject()));
}

// The worked example moved to a 16F628A on its crystal, with MCLRE and LVP
// on: RA7, RA6, RA5 and RB4 are the fuses', and the source says so.
ProjectConfig crystal628() {
  // The chip is set before its fuses are assigned: the example's config line knows just CP, WDT,
  // PWRTE and OSC, and a field that the chip lacks stays unchosen. For these fuses choice 0 is ON,
  // as it is for CP, WDT and PWRTE.
  ProjectConfig p = exampleProject();
  p.setChip(ChipId::PIC16F628A);
  p.assign(Field::MCLRE, 0);
  p.assign(Field::BOREN, 0);
  p.assign(Field::LVP, 0);
  p.assign(Field::CPD, 1);
  return p;
}

// A serial link with its peripherals around it, on the internal 4 MHz
// oscillator: 9600 baud both ways, Timer1 overflowing every 100 ms, a 1 kHz
// PWM at 50 % on RB3, both comparators against a 2.5 V VREF, and the
// receive and Timer1 interrupts let through by PEIE and GIE.
ProjectConfig peripherals628() {
  // The values fit together at 4 MHz, where an instruction takes 1 us. PWM period: (249 + 1)
  // counts of 4 us = 1000 us, so 1 kHz. Duty: 500 of the 4 * (249 + 1) = 1000 steps, so 50 %. VREF
  // in the low range: 12/24 of a 5 V supply = 2.5 V. Changing the oscillator, a prescaler or PR2
  // changes these results.
  ProjectConfig p = exampleProject();
  p.setText(TextField::ProjectName, "serial");
  p.setChip(ChipId::PIC16F628A);
  p.assign(Field::OSC, 5);  // INTOSC, RA6 and RA7 free
  p.assign(Field::MCLRE, 0);
  p.assign(Field::BOREN, 0);
  p.assign(Field::LVP, 1);
  p.assign(Field::CPD, 1);
  p.assign(Field::TRISA_RA7, 0);
  p.assign(Field::PORTA_RA7, 1);
  p.assign(Field::TRISA_RA6, 1);
  // Applied in this order. Timer1 counts from 53036 up to its overflow at 65536, which is 12500
  // counts; at 1:8 each takes 8 us, together 100 ms.
  const std::pair<Setting, int> settings[] = {
      {Setting::UsartMode, usart::Asynchronous},
      {Setting::UsartTransmit, 1},
      {Setting::UsartReceive, 1},
      {Setting::BaudWanted, 9600},
      {Setting::Timer1Mode, timer1::Internal},
      {Setting::Timer1Prescaler, 3},  // 1:8
      {Setting::Timer1Start, 53036},  // 12500 counts of 8 us
      {Setting::Ccp1Mode, ccp1::Pwm},
      {Setting::Timer2Prescaler, 1},  // 1:4
      {Setting::Pr2, 249},
      {Setting::Ccp1Value, 500},
      {Setting::ComparatorMode, 2},  // four inputs multiplexed against VREF
      {Setting::VrefOn, 1},
      {Setting::VrefLowRange, 1},
      {Setting::Vr, 12},
      {Setting::Rcie, 1},
      {Setting::Tmr1ie, 1},
  };
  // setSetting returns whether it accepted the value. A refused one is reported under its name,
  // since the project would otherwise be built without it and differ from the golden file in a way
  // that is harder to trace.
  for (const auto& [setting, value] : settings)
    EXPECT_TRUE(p.setSetting(setting, value)) << settingInfo(setting).name;
  // INTCON's bit 6 is EEIE on the example's chip and PEIE here, and one field serves both. The
  // receive and Timer1 interrupts need it as well as GIE, which the example already has at 1.
  p.assign(Field::EEIE, 1);  // PEIE in bit 6
  return p;
}

// Holds a function instead of a finished project, so that the project is built while the test
// runs. The EXPECT_TRUE calls inside peripherals628 then count for that test.
struct FamilyGoldenRow {
  std::string name;
  ProjectConfig (*project)();
  UiLanguage language;
  std::string file;
};

class FamilyGoldenTest : public testing::TestWithParam<FamilyGoldenRow> {};

// The line count is taken from the golden file and asserted first, because the loop indexes both
// lists together. The last comparison adds the line ends, which the split lines no longer hold.
TEST_P(FamilyGoldenTest, TheFamilysWorkedExampleGivesItsSource) {
  const FamilyGoldenRow& row = GetParam();
  const std::string golden = readGolden(row.file);
  const AsmSource source = BuildAsmSource(row.project(), row.language);
  EXPECT_FALSE(source.incomplete);
  const std::vector<std::string> expected = splitCrLf(golden);
  ASSERT_EQ(source.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(source.lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(joinAsmLines(source.lines), golden);
}

// Three projects in both languages. Within a project the two rows use the same function, so a
// difference in just one of them points to a text and not to a register value.
INSTANTIATE_TEST_SUITE_P(
    Generator, FamilyGoldenTest,
    testing::Values(FamilyGoldenRow{"English", crystal628, kEn, "crystal628-en.asm"},
                    FamilyGoldenRow{"French", crystal628, kFr, "crystal628-fr.asm"},
                    FamilyGoldenRow{"PeripheralsEnglish", peripherals628, kEn, "peripherals628-en.asm"},
                    FamilyGoldenRow{"PeripheralsFrench", peripherals628, kFr, "peripherals628-fr.asm"},
                    FamilyGoldenRow{"BoardEnglish", testing_support::boardProject, kEn, "board877-en.asm"},
                    FamilyGoldenRow{"BoardFrench", testing_support::boardProject, kFr, "board877-fr.asm"}),
    testing_support::RowName{});

// Carries no language: a project file is the same whichever language the source is generated in.
struct FamilyFileRow {
  std::string name;
  ProjectConfig (*project)();
  std::string file;
};

class FamilyFileTest : public testing::TestWithParam<FamilyFileRow> {};

// The family's file as the program saves it, and read back whole.
TEST_P(FamilyFileTest, TheFamilysExampleIsSavedAndReadBack) {
  // Goes both ways with one file: the project has to save to exactly these bytes, and the bytes
  // have to give back an equal project. The completeness check then makes sure that nothing needed
  // for a full source is left unchosen after reading.
  const FamilyFileRow& row = GetParam();
  const std::string file = readGolden(row.file);
  EXPECT_EQ(file, writeProjectFile(row.project()));
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_TRUE(read == row.project());
  EXPECT_TRUE(isComplete(read));
}

INSTANTIATE_TEST_SUITE_P(GoldenProjectTest, FamilyFileTest,
                         testing::Values(FamilyFileRow{"Crystal", crystal628, "crystal628.mcq"},
                                         FamilyFileRow{"Peripherals", peripherals628, "peripherals628.mcq"},
                                         FamilyFileRow{"Board", testing_support::boardProject, "board877.mcq"}),
                         testing_support::RowName{});

// The same project saved before the peripherals had records: it opens with
// every peripheral off, even over a project that had some on, and saves with them.
TEST(GoldenProjectTest, TheFamilysFileWithoutPeripheralsOpensWithThemOff) {
  // Starts from a project that differs in chip, USART mode and frequency, so a reader that kept
  // any of these instead of resetting them would fail the comparison with crystal628. Saving then
  // has to give the newer file, which holds the peripherals' records.
  ProjectConfig read;
  read.setChip(ChipId::PIC16F648A);
  ASSERT_TRUE(read.setSetting(Setting::UsartMode, usart::Asynchronous));
  ASSERT_TRUE(read.setSetting(Setting::Frequency, 20'000'000));
  EXPECT_EQ(applyProjectFile(read, readGolden("crystal628-before12.mcq")), OpenError::None);
  EXPECT_TRUE(read == crystal628());
  EXPECT_EQ(writeProjectFile(read), readGolden("crystal628.mcq"));
}

// Every CCP1 mode names the module and its pin in the source's comment, and
// loads CCPR1 where the mode compares. On the 16F88 CCPMX erased puts it on RB0.
struct CcpModeRow {
  // One case per capture, compare and PWM mode, in English and French. The mode decides both the
  // comment's wording and which halves of CCPR1 are loaded.
  std::string name;
  ChipId chip;
  int mode;
  UiLanguage language;
  std::string comment;
  // Empty for the capture modes, where the hardware writes CCPR1 itself. A compare loads both
  // halves; PWM loads CCPR1L alone, because the two low bits of its 10-bit duty are in CCP1CON.
  std::vector<std::string> ccpr;  // the movwf lines before T2CON and CCP1CON
};

class CcpModeTest : public testing::TestWithParam<CcpModeRow> {};

// Filters the whole source by prefix instead of using fixed indexes, so the test doesn't depend on
// where the CCP1 lines stand. The order of the matches is kept, so CCPR1L has to come before
// CCPR1H.
TEST_P(CcpModeTest, CommentNamesTheModuleAndItsPin) {
  const CcpModeRow& row = GetParam();
  ProjectConfig p;
  p.setChip(row.chip);
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Mode, row.mode));
  // The value is set in the capture modes too, and must still lead to no CCPR1 line there.
  ASSERT_TRUE(p.setSetting(Setting::Ccp1Value, 500));
  const std::vector<std::string> lines = BuildAsmSource(p, row.language).lines;
  std::vector<std::string> comments;
  // The prefix stops before the colon so that it finds both "CCP1:" and the French "CCP1 :".
  // ElementsAre then requires exactly one such comment.
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(comments),
               [](const std::string& l) { return l.starts_with("\t; CCP1"); });
  EXPECT_THAT(comments, ElementsAre(row.comment));
  std::vector<std::string> ccpr;
  // "CCPR1" matches CCPR1L and CCPR1H but not CCP1CON, which is counted by itself below and has to
  // be written exactly once.
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(ccpr),
               [](const std::string& l) { return l.starts_with("\tmovwf CCPR1"); });
  EXPECT_THAT(ccpr, ElementsAreArray(row.ccpr));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\tmovwf CCP1CON"), 1);
}

// The two halves of a compare value, low byte first: 500 is 0x01F4, so F4 belongs in CCPR1L and 01
// in CCPR1H. The test compares the registers' names, not the bytes loaded into them.
const std::vector<std::string> kCompared{"\tmovwf CCPR1L", "\tmovwf CCPR1H"};

// In the interrupt and special event modes the comment says that the pin is free, as the module
// doesn't drive it. Literals are split after an escape such as \xE9 when a letter from a to f
// follows, since a hex escape would take that letter in. The 16F88 row expects RB0 though the test
// assigns no CCPMX.
INSTANTIATE_TEST_SUITE_P(
    Generator, CcpModeTest,
    testing::Values(
        CcpModeRow{"FallingEn",
                   ChipId::PIC16F628A,
                   ccp1::CaptureFalling,
                   kEn,
                   "\t; CCP1: capture on every falling edge on RB3",
                   {}},
        CcpModeRow{"FallingFr",
                   ChipId::PIC16F628A,
                   ccp1::CaptureFalling,
                   kFr,
                   "\t; CCP1 : capture \xE0 chaque front descendant sur RB3",
                   {}},
        CcpModeRow{"RisingEn",
                   ChipId::PIC16F628A,
                   ccp1::CaptureRising,
                   kEn,
                   "\t; CCP1: capture on every rising edge on RB3",
                   {}},
        CcpModeRow{"RisingFr",
                   ChipId::PIC16F628A,
                   ccp1::CaptureRising,
                   kFr,
                   "\t; CCP1 : capture \xE0 chaque front montant sur RB3",
                   {}},
        CcpModeRow{"FourthEn",
                   ChipId::PIC16F628A,
                   ccp1::Capture4th,
                   kEn,
                   "\t; CCP1: capture on every 4th rising edge on RB3",
                   {}},
        CcpModeRow{"FourthFr",
                   ChipId::PIC16F628A,
                   ccp1::Capture4th,
                   kFr,
                   "\t; CCP1 : capture tous les 4 fronts montants sur RB3",
                   {}},
        CcpModeRow{"SixteenthEn",
                   ChipId::PIC16F628A,
                   ccp1::Capture16th,
                   kEn,
                   "\t; CCP1: capture on every 16th rising edge on RB3",
                   {}},
        CcpModeRow{"SixteenthFr",
                   ChipId::PIC16F628A,
                   ccp1::Capture16th,
                   kFr,
                   "\t; CCP1 : capture tous les 16 fronts montants sur RB3",
                   {}},
        CcpModeRow{"SetEn", ChipId::PIC16F628A, ccp1::CompareSet, kEn, "\t; CCP1: compare, RB3 set on match",
                   kCompared},
        CcpModeRow{"SetFr", ChipId::PIC16F628A, ccp1::CompareSet, kFr,
                   "\t; CCP1 : comparaison, RB3 mis \xE0 1 \xE0 l'\xE9galit\xE9", kCompared},
        CcpModeRow{"ClearEn", ChipId::PIC16F628A, ccp1::CompareClear, kEn,
                   "\t; CCP1: compare, RB3 cleared on match", kCompared},
        CcpModeRow{"ClearFr", ChipId::PIC16F628A, ccp1::CompareClear, kFr,
                   "\t; CCP1 : comparaison, RB3 mis \xE0 0 \xE0 l'\xE9galit\xE9", kCompared},
        CcpModeRow{"InterruptEn", ChipId::PIC16F628A, ccp1::CompareInterrupt, kEn,
                   "\t; CCP1: compare, interrupt only (RB3 free)", kCompared},
        CcpModeRow{"InterruptFr", ChipId::PIC16F628A, ccp1::CompareInterrupt, kFr,
                   "\t; CCP1 : comparaison, interruption seulement (RB3 libre)", kCompared},
        CcpModeRow{"SpecialEn", ChipId::PIC16F628A, ccp1::CompareSpecialEvent, kEn,
                   "\t; CCP1: compare, special event: resets Timer1 (RB3 free)", kCompared},
        CcpModeRow{"SpecialFr", ChipId::PIC16F628A, ccp1::CompareSpecialEvent, kFr,
                   "\t; CCP1 : comparaison, \xE9v\xE9nement sp\xE9"
                   "cial : remise \xE0 z\xE9ro du Timer1 (RB3 libre)",
                   kCompared},
        CcpModeRow{"PwmEn", ChipId::PIC16F628A, ccp1::Pwm, kEn, "\t; CCP1: PWM on RB3", {"\tmovwf CCPR1L"}},
        CcpModeRow{"PwmFr", ChipId::PIC16F628A, ccp1::Pwm, kFr, "\t; CCP1 : PWM sur RB3", {"\tmovwf CCPR1L"}},
        CcpModeRow{"F88Rb0", ChipId::PIC16F88, ccp1::CompareSet, kEn, "\t; CCP1: compare, RB0 set on match",
                   kCompared}),
    testing_support::RowName{});

// Fixes the shape on which the indexes in the other tests rest. If a count changes here, look at
// the tests that read the same section; both languages have to give equal counts.
TEST(AsmSourceTest, ExampleSectionsHaveTheirLineCounts) {
  const std::array<std::size_t, kAsmSectionCount> expected{9, 7, 11, 12, 70, 13, 7, 17, 48, 32, 11};
  EXPECT_EQ(lineCounts(exampleProject(), kEn), expected);
  EXPECT_EQ(lineCounts(exampleProject(), kFr), expected);
}

// Three lines give two CR LF pairs, the empty line in the middle lying between them. No lines at
// all give an empty text.
TEST(AsmSourceTest, JoinEndsEveryLineButTheLast) {
  EXPECT_EQ(joinAsmLines({"a", "", "\tEND"}), "a\r\n\r\n\tEND");
  EXPECT_EQ(joinAsmLines({}), "");
}

// The project is compared with a copy made beforehand. The generator replaces characters in the
// texts it copies and looks at completeness, and neither may write back into the project.
TEST(AsmSourceTest, GenerationDoesNotChangeTheProject) {
  const ProjectConfig before = exampleProject();
  ProjectConfig p = before;
  (void)BuildAsmSource(p, kFr);
  EXPECT_TRUE(p == before);
}

// --- Sections 1 to 4 --------------------------------------------------------------------------------

struct FuseRow {
  // The numbers are choices, not fuse bits: 0 and 1 are ON and OFF for the first three, and OSC
  // runs RC, HS, XT, LP from 0 to 3. The config line names symbols, so the assembler supplies the
  // bits.
  std::string name;
  std::array<int, 4> fuses;  // CP, WDT, PWRTE, OSC
  std::string config;
  std::vector<std::string> comments;  // French lines 7 to 10
};

class ConfigLineTest : public testing::TestWithParam<FuseRow> {};

TEST_P(ConfigLineTest, FusesGiveConfigWordAndComments) {
  const FuseRow& row = GetParam();
  ProjectConfig p = exampleProject();
  // fieldAt(i) takes the fields by their place in the Field order, so this relies on CP, WDT,
  // PWRTE and OSC being its first four, in that order.
  for (int i = 0; i < 4; ++i) p.assign(fieldAt(i), row.fuses[static_cast<std::size_t>(i)]);
  const auto lines = sectionOf(p, kFr, kConfig);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[4], row.config);
  EXPECT_EQ(slice(lines, 6, 4), row.comments);
}

INSTANTIATE_TEST_SUITE_P(Generator, ConfigLineTest,
                         testing::Values(FuseRow{"AllFirst",
                                                 {0, 0, 0, 0},
                                                 "\t__config _CP_ON & _WDT_ON & _PWRTE_ON & _RC_OSC",
                                                 {"\t;code protect ON", "\t;watchdog timer ON",
                                                  "\t;power up timer ON", "\t;oscillateur RC"}},
                                         FuseRow{"AllLast",
                                                 {1, 1, 1, 3},
                                                 "\t__config _CP_OFF & _WDT_OFF & _PWRTE_OFF & _LP_OSC",
                                                 {"\t;code protect OFF", "\t;watchdog timer OFF",
                                                  "\t;power up timer OFF", "\t;oscillateur LP"}},
                                         FuseRow{"Mixed",
                                                 {0, 1, 0, 1},
                                                 "\t__config _CP_ON & _WDT_OFF & _PWRTE_ON & _HS_OSC",
                                                 {"\t;code protect ON", "\t;watchdog timer OFF",
                                                  "\t;power up timer ON", "\t;oscillateur HS"}},
                                         FuseRow{"MixedOther",
                                                 {1, 0, 1, 2},
                                                 "\t__config _CP_OFF & _WDT_ON & _PWRTE_OFF & _XT_OSC",
                                                 {"\t;code protect OFF", "\t;watchdog timer ON",
                                                  "\t;power up timer OFF", "\t;oscillateur XT"}}),
                         testing_support::RowName{});

// Blanks at both ends and accented bytes have to survive, so no trimming or conversion may happen
// on the way. An empty date still gives its line, ending in the blank after the colon, and the
// section keeps its nine lines.
TEST(HeaderSectionTest, IdentityTextsAreCopiedByteForByte) {
  ProjectConfig p = exampleProject();
  // The literal is broken after \xE9 because the following e is a hex digit and would be read as
  // part of the escape.
  p.setText(TextField::ProjectName,
            "  Clignot\xE9"
            "e \xC0 la main ");
  p.setText(TextField::Author, "\xC9l\xE8ve");
  p.setText(TextField::Date, "");
  const auto lines = sectionOf(p, kFr, kHeader);
  EXPECT_EQ(lines[1],
            "; Nom du projet :   Clignot\xE9"
            "e \xC0 la main ");
  EXPECT_EQ(lines[2], "; Auteur : \xC9l\xE8ve");
  EXPECT_EQ(lines[3], "; Date : ");
  EXPECT_EQ(lines.size(), 9u);
}

// --- Sections 5 and 6 --------------------------------------------------------------------------------

TEST(EepromSectionTest, UntouchedTableWritesSixtyFourZeroLines) {
  // Five lines of heading up to the org, 64 cells and a tab line make 70. The cell at address a is
  // therefore at index 5 + a: 0x0A at 15 and 0x3F at 68.
  const auto lines = sectionOf(ProjectConfig{}, kFr, kEeprom);
  ASSERT_EQ(lines.size(), 70u);
  EXPECT_EQ(lines[4],
            "\torg 0x2100\t; adresse absolue du d\xE9"
            "but de l'EEPROM");
  EXPECT_EQ(lines[5], "\tDE 0x00\t; adresse 0x00");
  EXPECT_EQ(lines[15], "\tDE 0x00\t; adresse 0x0A");
  EXPECT_EQ(lines[68], "\tDE 0x00\t; adresse 0x3F");
  EXPECT_EQ(lines[69], "\t");
}

// The cell's text is copied behind "0x" without padding or a default, so an empty cell gives a
// bare "0x". It is not the same as an untouched cell, which is written as 00.
TEST(EepromSectionTest, EmptyCellLeavesTheTabRightAfterThePrefix) {
  ProjectConfig p = exampleProject();
  p.setEepromValue(5, "");
  p.setEepromValue(63, "FF");
  const auto lines = sectionOf(p, kEn, kEeprom);
  EXPECT_EQ(lines[10], "\tDE 0x\t; adress 0x05");
  EXPECT_EQ(lines[68], "\tDE 0xFF\t; adress 0x3F");
}

// The initLines are the loads expected after the port blocks. For the names and values, entry 0
// goes to row 2 of the table, as rows 0 and 1 are the presets.
struct VariableRow {
  std::string name;
  std::vector<std::pair<std::string, std::string>> variables;  // after W_TEMP and STATUS_TEMP
  int count;                                                   // NbVariables
  std::vector<std::string> initLines;                          // section 10, between port B and TMR0
};

class VariablesTest : public testing::TestWithParam<VariableRow> {};

// Declaring and loading are checked apart: a row within the count gets its CBLOCK line whatever
// its value, while its load depends on the exact text of the value.
TEST_P(VariablesTest, DeclaresEveryVariableAndLoadsOnlyKnownValues) {
  const VariableRow& row = GetParam();
  ProjectConfig p = allInputsProject();
  // Rows are filled before the count is set and may lie beyond it. In RowsAfterCountIgnored the
  // entries go to rows 2 and 3 with a count of 3, so row 3 holds "dropped" but must not appear.
  for (std::size_t i = 0; i < row.variables.size(); ++i) {
    p.setGprName(static_cast<int>(i) + 2, row.variables[i].first);
    p.setGprValue(static_cast<int>(i) + 2, row.variables[i].second);
  }
  p.setNbVariables(row.count);

  const auto decl = sectionOf(p, kEn, kVariables);
  // Six lines up to the blank after CBLOCK, one for each variable, then a tab line, ENDC and an
  // empty line: 9 + count. The example's 13 lines thus mean four variables.
  ASSERT_EQ(decl.size(), 9u + static_cast<std::size_t>(row.count));
  EXPECT_EQ(decl[4], "\tCBLOCK 0x0C");
  for (int r = 0; r < row.count; ++r) {
    const GprRow& gpr = p.gpr()[static_cast<std::size_t>(r)];
    // The address printed is the one the row itself holds, so the declaration and the project's
    // table can't disagree unnoticed.
    EXPECT_EQ(decl[static_cast<std::size_t>(6 + r)], "\t" + gpr.name + " : 1 \t; adress 0x" + gpr.address);
  }
  EXPECT_THAT(slice(decl, decl.size() - 3, 3), ElementsAre("\t", "\tENDC", ""));

  // With all pins inputs the port blocks take four lines after "\tbank0", "".
  const auto init = sectionOf(p, kEn, kInitContinued);
  // The tab line and "clrf TMR0" are added to the expected lines to prove that the loads end
  // there: one load too many would push them down and fail the comparison.
  std::vector<std::string> expected = row.initLines;
  expected.push_back("\t");
  expected.push_back("\tclrf TMR0");
  // Index 6 is the first line after "\tbank0", the empty line and the four lines of the two port
  // blocks.
  EXPECT_EQ(slice(init, 6, expected.size()), expected);
}

// Fills the table completely: 66 entries after the two presets, with values from 02 to 43 in hex.
// None is 00 or XX, so each gives a movlw and a movwf, 132 lines in all.
VariableRow sixtyEight() {
  VariableRow row{"SixtyEight", {}, 68, {}};
  for (int i = 2; i < 68; ++i) {
    row.variables.emplace_back(std::string("v").append(std::to_string(i)), hex2(i));
    row.initLines.push_back("\tmovlw 0x" + hex2(i));
    row.initLines.push_back("\tmovwf v" + std::to_string(i));
  }
  return row;
}

// The special texts are matched exactly. "00" becomes a clrf and "XX" loads nothing, but "xx", "0"
// and the empty text are copied behind "0x" like any other value. The presets give no loads, as
// the OnlyPresets row shows.
INSTANTIATE_TEST_SUITE_P(
    Generator, VariablesTest,
    testing::Values(VariableRow{"NoVariables", {}, 0, {}}, VariableRow{"OnlyPresets", {}, 2, {}},
                    VariableRow{"SpecialTextsOnlyExact",
                                {{"a", "00"}, {"b", "0A"}, {"c", "XX"}, {"d", "xx"}, {"e", "0"}, {"f", ""}},
                                8,
                                {"\tclrf a", "\tmovlw 0x0A", "\tmovwf b", "\tmovlw 0xxx", "\tmovwf d",
                                 "\tmovlw 0x0", "\tmovwf e", "\tmovlw 0x", "\tmovwf f"}},
                    VariableRow{"RowsAfterCountIgnored",
                                {{"kept", "01"}, {"dropped", "02"}},
                                3,
                                {"\tmovlw 0x01", "\tmovwf kept"}},
                    sixtyEight()),
    testing_support::RowName{});

// A plain TEST may share the fixture's name, since gtest registers the parameterized tests under
// "Generator/VariablesTest". With a count of 0 the nine frame lines remain, CBLOCK and ENDC
// included.
TEST(VariablesTest, NoVariablesGivesTheBareBlock) {
  ProjectConfig p = exampleProject();
  p.setNbVariables(0);
  EXPECT_THAT(sectionOf(p, kFr, kVariables),
              ElementsAre(";xxxxxxxxxxxxxxxxxxxxxxxxxxx",
                          "; D\xE9"
                          "claration des variables",
                          ";xxxxxxxxxxxxxxxxxxxxxxxxxxx", "", "\tCBLOCK 0x0C", "", "\t", "\tENDC", ""));
}

// Row r is at index 6 + r and at address 0x0C + r, so row 67 lies at 0x0C + 0x43 = 0x4F. Rows 0 to
// 3 keep the example's names.
TEST(VariablesTest, LastOfSixtyEightIsAtFourF) {
  ProjectConfig p = exampleProject();
  for (int r = 4; r < 68; ++r) p.setGprName(r, std::string("n").append(std::to_string(r)));
  p.setNbVariables(68);
  const auto decl = sectionOf(p, kEn, kVariables);
  EXPECT_EQ(decl[6 + 67], "\tn67 : 1 \t; adress 0x4F");
}

// --- Sections 7 and 8 --------------------------------------------------------------------------------

TEST(VectorSectionsTest, FixedWhateverTheProject) {
  // An empty project has to give the same two sections as the complete example, so nothing chosen
  // may reach them. The languages are not compared with each other, since their comments differ.
  ProjectConfig other;  // nothing chosen, not even interrupts
  for (Section s : {kReset, kInterrupt})
    for (UiLanguage l : {kFr, kEn}) EXPECT_EQ(sectionOf(exampleProject(), l, s), sectionOf(other, l, s));
  EXPECT_EQ(sectionOf(other, kEn, kInterrupt).size(), 17u);
}

// Takes the label from the line that defines it instead of from a literal, so a label renamed or
// translated in one place and not in the other fails here. The last check is the main loop jumping
// back to its own label.
TEST(VectorSectionsTest, JumpTargetsMatchTheirLabels) {
  for (UiLanguage l : {kFr, kEn}) {
    const AsmSections s = buildAsmSections(exampleProject(), l);
    EXPECT_EQ(s[kReset][5], "\tgoto " + s[kInit][4]);
    EXPECT_EQ(s[kInitContinued][s[kInitContinued].size() - 2], "\tgoto " + s[kMain][4]);
    EXPECT_EQ(s[kMain][8], "\tgoto " + s[kMain][4]);
  }
}

// --- Section 9 ---------------------------------------------------------------------------------------

struct OptionRow {
  // The options are 0, 1 or 2, with 2 being "X". The eleven comments are the four option bits, an
  // empty line, PSA, PS2 to PS0 and the two rate lines.
  std::string name;
  std::array<int, 4> options;  // NOT_RBPU, INTEDG, T0CS, T0SE
  // Choice 0 is 1:1 and k from 1 to 8 is 1:2 to 1:256. The register holds k - 1 with PSA at 0:
  // choice 5 gives PS2 to PS0 = 100, which is 1:32.
  int prescalerTmr0;
  // Choice 0 is 1:1 and k from 1 to 7 is 1:2 to 1:128. Here PS2 to PS0 hold k itself, with PSA at
  // 1: choice 7 gives 111. Timer0 and the watchdog share one prescaler, so in these rows at most
  // one of the two choices is above 0.
  int prescalerWDT;
  UiLanguage language;
  std::string movlw;
  std::vector<std::string> comments;  // lines 15 to 25
};

class OptionTest : public testing::TestWithParam<OptionRow> {};

// PSA and PS2PS1PS0 are not assigned here. The expected bits show that they have to follow from
// the two prescaler choices, made in this order on an example that starts with Timer0 at 1:256.
TEST_P(OptionTest, OptionRegisterPatternAndComments) {
  const OptionRow& row = GetParam();
  ProjectConfig p = exampleProject();
  p.assign(Field::NOT_RBPU, row.options[0]);
  p.assign(Field::INTEDG, row.options[1]);
  p.assign(Field::T0CS, row.options[2]);
  p.assign(Field::T0SE, row.options[3]);
  p.assign(Field::prescalerTmr0, row.prescalerTmr0);
  p.assign(Field::prescalerWDT, row.prescalerWDT);
  const auto lines = sectionOf(p, row.language, kInit);
  ASSERT_EQ(lines.size(), 48u);
  // The digits run from bit 7 to bit 0: /RBPU, INTEDG, T0CS, T0SE, PSA, PS2, PS1, PS0. OnesFrench
  // is 1111, then 0, then 100.
  EXPECT_EQ(lines[12], row.movlw);
  EXPECT_EQ(lines[13], "\tmovwf OPTION_REG");
  EXPECT_EQ(slice(lines, 14, 11), row.comments);
}

// The rows cover the three choices of the four options in both languages, and the prescaler with
// either user. An "X" writes the digit 1, as a chosen 1 does, so the pattern alone can't tell them
// apart and the comment has to.
INSTANTIATE_TEST_SUITE_P(
    Generator, OptionTest,
    testing::Values(
        OptionRow{"AllZero",
                  {0, 0, 0, 0},
                  1,
                  0,
                  kEn,
                  "\tmovlw B'00000000'",
                  {"\t; bit 7 (/RBPU) = 0 : PORTB pull-ups are enabled",
                   "\t; bit 6 (INTEDG) = 0 : Interrupt on falling edge of RB0/INT pin",
                   "\t; bit 5 (T0CS) = 0 : Internal instruction cycle clock",
                   "\t; bit 4 (T0SE) = 0 : low-to-high transition on RA4/T0CKI pin", "",
                   "\t; bit 3 (PSA) = 0", "\t; bit 2 (PS2) = 0", "\t; bit 1 (PS1) = 0", "\t; bit 0 (PS0) = 0",
                   "\t; Timer0 Rate = 1:2", "\t; Watchdog Rate = 1:1"}},
        OptionRow{"OnesFrench",
                  {1, 1, 1, 1},
                  5,
                  0,
                  kFr,
                  "\tmovlw B'11110100'",
                  {"\t; bit 7 (/RBPU) = 1 : d\xE9"
                   "sactivation des r\xE9"
                   "sistances de pull-up du port B",
                   "\t; bit 6 (INTEDG) = 1 : interruption RB0/INT sur front montant",
                   "\t; bit 5 (T0CS) = 1 : RA4/T0CKI est l'horloge du timer0",
                   "\t; bit 4 (T0SE) = 1 : horloge RA4/T0CKI du timer0 active sur front descendant", "",
                   "\t; bit 3 (PSA) = 0", "\t; bit 2 (PS2) = 1", "\t; bit 1 (PS1) = 0", "\t; bit 0 (PS0) = 0",
                   "\t; Prescaler du Timer0 = 1:32", "\t; Watchdog sans prescaler (1:1)"}},
        OptionRow{"ZerosFrench",
                  {0, 0, 0, 0},
                  2,
                  0,
                  kFr,
                  "\tmovlw B'00000001'",
                  {"\t; bit 7 (/RBPU) = 0 : activation des r\xE9"
                   "sistances de pull-up du port B",
                   "\t; bit 6 (INTEDG) = 0 : interruption RB0/INT sur front descendant",
                   "\t; bit 5 (T0CS) = 0 : l'horloge interne est l'horloge du timer0",
                   "\t; bit 4 (T0SE) = 0 : horloge RA4/T0CKI du timer 0 active sur front montant", "",
                   "\t; bit 3 (PSA) = 0", "\t; bit 2 (PS2) = 0", "\t; bit 1 (PS1) = 0", "\t; bit 0 (PS0) = 1",
                   "\t; Prescaler du Timer0 = 1:4", "\t; Watchdog sans prescaler (1:1)"}},
        // "X" gives the digit of choice 1 with its own comment.
        OptionRow{"AllXEnglish",
                  {2, 2, 2, 2},
                  4,
                  0,
                  kEn,
                  "\tmovlw B'11110011'",
                  {"\t; bit 7 (/RBPU) = 1 : option not used (1 by default)",
                   "\t; bit 6 (INTEDG) = 1 : option not used (1 by default)",
                   "\t; bit 5 (T0CS) = 1 : option not used (1 by default)",
                   "\t; bit 4 (T0SE) = 1 : option not used (1 by default)", "", "\t; bit 3 (PSA) = 0",
                   "\t; bit 2 (PS2) = 0", "\t; bit 1 (PS1) = 1", "\t; bit 0 (PS0) = 1",
                   "\t; Timer0 Rate = 1:16", "\t; Watchdog Rate = 1:1"}},
        OptionRow{"WatchdogAt128French",
                  {1, 0, 1, 0},
                  0,
                  7,
                  kFr,
                  "\tmovlw B'10101111'",
                  {"\t; bit 7 (/RBPU) = 1 : d\xE9"
                   "sactivation des r\xE9"
                   "sistances de pull-up du port B",
                   "\t; bit 6 (INTEDG) = 0 : interruption RB0/INT sur front descendant",
                   "\t; bit 5 (T0CS) = 1 : RA4/T0CKI est l'horloge du timer0",
                   "\t; bit 4 (T0SE) = 0 : horloge RA4/T0CKI du timer 0 active sur front montant", "",
                   "\t; bit 3 (PSA) = 1", "\t; bit 2 (PS2) = 1", "\t; bit 1 (PS1) = 1", "\t; bit 0 (PS0) = 1",
                   "\t; Timer0 sans prescaler (1:1)", "\t; Prescaler du Watchdog = 1:128"}},
        OptionRow{"WatchdogAt2English",
                  {0, 1, 0, 1},
                  0,
                  1,
                  kEn,
                  "\tmovlw B'01011001'",
                  {"\t; bit 7 (/RBPU) = 0 : PORTB pull-ups are enabled",
                   "\t; bit 6 (INTEDG) = 1 : Interrupt on rising edge of RB0/INT pin",
                   "\t; bit 5 (T0CS) = 0 : Internal instruction cycle clock",
                   "\t; bit 4 (T0SE) = 1 : high-to-low transition on RA4/T0CKI pin", "",
                   "\t; bit 3 (PSA) = 1", "\t; bit 2 (PS2) = 0", "\t; bit 1 (PS1) = 0", "\t; bit 0 (PS0) = 1",
                   "\t; Timer0 Rate = 1:1", "\t; Watchdog Rate = 1:2"}},
        OptionRow{"OnesEnglish",
                  {1, 1, 1, 1},
                  8,
                  0,
                  kEn,
                  "\tmovlw B'11110111'",
                  {"\t; bit 7 (/RBPU) = 1 : PORTB pull-ups are disabled",
                   "\t; bit 6 (INTEDG) = 1 : Interrupt on rising edge of RB0/INT pin",
                   "\t; bit 5 (T0CS) = 1 : Transition on RA4/T0CKI pin",
                   "\t; bit 4 (T0SE) = 1 : high-to-low transition on RA4/T0CKI pin", "",
                   "\t; bit 3 (PSA) = 0", "\t; bit 2 (PS2) = 1", "\t; bit 1 (PS1) = 1", "\t; bit 0 (PS0) = 1",
                   "\t; Timer0 Rate = 1:256", "\t; Watchdog Rate = 1:1"}},
        OptionRow{
            "AllXFrench",
            {2, 2, 2, 2},
            0,
            3,
            kFr,
            "\tmovlw B'11111011'",
            {"\t; bit 7 (/RBPU) = 1 : valeur par d\xE9"
             "faut (option non utilis\xE9"
             "e)",
             "\t; bit 6 (INTEDG) = 1 : valeur par d\xE9"
             "faut (option non utilis\xE9"
             "e)",
             "\t; bit 5 (T0CS) = 1 : valeur par d\xE9"
             "faut (option non utilis\xE9"
             "e)",
             "\t; bit 4 (T0SE) = 1 : valeur par d\xE9"
             "faut (option non utilis\xE9"
             "e)",
             "", "\t; bit 3 (PSA) = 1", "\t; bit 2 (PS2) = 0", "\t; bit 1 (PS1) = 1", "\t; bit 0 (PS0) = 1",
             "\t; Timer0 sans prescaler (1:1)", "\t; Prescaler du Watchdog = 1:8"}}),
    testing_support::RowName{});

// Lines 24 and 25 for every rate of each of the prescaler's two users.
struct RateRow {
  std::string name;
  Field field;  // prescalerTmr0 (line 24) or prescalerWDT (line 25)
  int choice;
  std::string french;
  std::string english;
};

class RateCommentTest : public testing::TestWithParam<RateRow> {};

// Assigns just the row's own field and leaves the other user of the prescaler to the project's
// rules. The choice is read back first, so that a refused assignment isn't mistaken for a wrong
// text.
TEST_P(RateCommentTest, NamesTheRateInBothLanguages) {
  const RateRow& row = GetParam();
  ProjectConfig p = exampleProject();
  p.assign(row.field, row.choice);
  ASSERT_EQ(p.choice(row.field), row.choice);
  const std::size_t line = row.field == Field::prescalerTmr0 ? 23 : 24;
  EXPECT_EQ(sectionOf(p, kFr, kInit)[line], row.french);
  EXPECT_EQ(sectionOf(p, kEn, kInit)[line], row.english);
}

// Gives 17 rows: the two at 1:1, whose French text has a different wording, eight rates for Timer0
// and seven for the watchdog.
std::vector<RateRow> everyRate() {
  std::vector<RateRow> rows{
      {"Timer0_1", Field::prescalerTmr0, 0, "\t; Timer0 sans prescaler (1:1)", "\t; Timer0 Rate = 1:1"},
      {"Watchdog_1", Field::prescalerWDT, 0, "\t; Watchdog sans prescaler (1:1)", "\t; Watchdog Rate = 1:1"}};
  const char* const kRates[] = {"1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "1:256"};
  for (int k = 1; k <= 8; ++k) {
    const std::string rate = kRates[k - 1];
    // substr(2) drops the "1:", since a colon is not allowed in a test's name: "1:64" gives
    // Timer0_64.
    rows.push_back({"Timer0_" + rate.substr(2), Field::prescalerTmr0, k, "\t; Prescaler du Timer0 = " + rate,
                    "\t; Timer0 Rate = " + rate});
    // The watchdog's last rate is 1:128, at index 6. The same three prescaler bits mean twice the
    // rate for Timer0, which is why just that one reaches 1:256.
    if (k <= 7)
      rows.push_back({"Watchdog_" + rate.substr(2), Field::prescalerWDT, k,
                      "\t; Prescaler du Watchdog = " + rate, "\t; Watchdog Rate = " + rate});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Generator, RateCommentTest, testing::ValuesIn(everyRate()),
                         testing_support::RowName{});

// Sets the stored bits directly so that they no longer match the Timer0 choice. The register gets
// 1 and 010 as stored, while the rate comment still comes from prescalerTmr0 and says 1:256; the
// generator doesn't reconcile them.
TEST(OptionTest, PsaAndPrescalerBitsAreWrittenAsStoredNotDerived) {
  ProjectConfig p = exampleProject();  // Timer0 at 1:256
  p.assign(Field::PSA, 1);
  p.assign(Field::PS2PS1PS0, 2);
  const auto lines = sectionOf(p, kEn, kInit);
  EXPECT_EQ(lines[12], "\tmovlw B'10011010'");
  EXPECT_EQ(lines[23], "\t; Timer0 Rate = 1:256");
}

struct DirectionRow {
  std::string name;
  // 0 is an output, 1 an input and 2 "X", a pin that is not connected. "X" writes the same TRIS
  // bit as an input and differs in its comment.
  int direction;  // for every pin
  UiLanguage language;
  std::string trisa;
  std::string trisb;
  std::string ra4Comment;
  std::string rb0Comment;
};

class DirectionTest : public testing::TestWithParam<DirectionRow> {};

// Port A's movlw is at index 26 and its pins run from RA4 at 31 down to RA0 at 35. Port B's movlw
// is at 37 and its pins run from RB7 at 39 to RB0 at 46. The first and last pins with special
// names are the ones checked.
TEST_P(DirectionTest, EveryPinTheSame) {
  const DirectionRow& row = GetParam();
  ProjectConfig p = exampleProject();
  for (int i = 0; i < kPortAPins; ++i) p.assign(trisA(i), row.direction);
  for (int i = 0; i < kPortBPins; ++i) p.assign(trisB(i), row.direction);
  const auto lines = sectionOf(p, row.language, kInit);
  EXPECT_EQ(lines[26], row.trisa);
  EXPECT_EQ(lines[31], row.ra4Comment);
  EXPECT_EQ(lines[37], row.trisb);
  EXPECT_EQ(lines[46], row.rb0Comment);
}

// TRISA keeps three leading zeros in each row, because port A has five pins and bits 7 to 5 don't
// follow any choice. All inputs therefore give B'00011111' there but B'11111111' for port B.
INSTANTIATE_TEST_SUITE_P(
    Generator, DirectionTest,
    testing::Values(
        DirectionRow{
            "AllXEnglish", 2, kEn, "\tmovlw B'00011111'", "\tmovlw B'11111111'",
            "\t; port A bit 4 (RA4/T0CKI) = 1 : not connected (by default, pin is configured as an input)",
            "\t; port B bit 0 (RB0/INT) = 1 : not connected (by default, pin is configured as an input)"},
        DirectionRow{"AllInputsFrench", 1, kFr, "\tmovlw B'00011111'", "\tmovlw B'11111111'",
                     "\t; bit 4 du port A (RA4/T0CKI) = 1 : configuration en entr\xE9"
                     "e",
                     "\t; bit 0 du port B (RB0/INT) = 1 : configuration en entr\xE9"
                     "e"},
        DirectionRow{"AllOutputsFrench", 0, kFr, "\tmovlw B'00000000'", "\tmovlw B'00000000'",
                     "\t; bit 4 du port A (RA4/T0CKI) = 0 : configuration en sortie",
                     "\t; bit 0 du port B (RB0/INT) = 0 : configuration en sortie"},
        DirectionRow{"AllXFrench", 2, kFr, "\tmovlw B'00011111'", "\tmovlw B'11111111'",
                     "\t; bit 4 du port A (RA4/T0CKI) = 1 : broche non connect\xE9"
                     "e (par d\xE9"
                     "faut, "
                     "configuration en entr\xE9"
                     "e)",
                     "\t; bit 0 du port B (RB0/INT) = 1 : broche non connect\xE9"
                     "e (par d\xE9"
                     "faut, "
                     "configuration en entr\xE9"
                     "e)"}),
    testing_support::RowName{});

// Indexes 28 to 30 lie between the write of TRISA and the comment for RA4. The three lines stand
// for bits without a pin, whatever the directions are.
TEST(DirectionTest, UnimplementedBitsOfPortA) {
  EXPECT_THAT(slice(sectionOf(exampleProject(), kFr, kInit), 28, 3),
              ElementsAre("\t; bit 7 du port A : non impl\xE9"
                          "ment\xE9",
                          "\t; bit 6 du port A : non impl\xE9"
                          "ment\xE9",
                          "\t; bit 5 du port A : non impl\xE9"
                          "ment\xE9"));
}

// --- Section 10 --------------------------------------------------------------------------------------

struct PortRow {
  // In the port B arrays the first entry is RB7 and the last RB0: the leading 1 of
  // OnlyRb7HighEnglish gives B'10000000'. A level of -1 means that none is chosen.
  std::string name;
  std::array<int, 5> trisa;
  std::array<int, 5> porta;  // assigned after the directions
  std::array<int, 8> trisb;
  std::array<int, 8> portb;
  UiLanguage language;
  std::vector<std::string> lines;  // section 10 from its first line through the "\t" after port B
};

class PortLevelTest : public testing::TestWithParam<PortRow> {};

// All directions are assigned before any level, so each level meets the pin's final direction.
// Levels are also assigned to input pins, which the row InputWithStoredLevel relies on.
TEST_P(PortLevelTest, PortBlocks) {
  const PortRow& row = GetParam();
  ProjectConfig p = exampleProject();
  for (int i = 0; i < kPortAPins; ++i) p.assign(trisA(i), row.trisa[static_cast<std::size_t>(i)]);
  for (int i = 0; i < kPortBPins; ++i) p.assign(trisB(i), row.trisb[static_cast<std::size_t>(i)]);
  for (int i = 0; i < kPortAPins; ++i) p.assign(portA(i), row.porta[static_cast<std::size_t>(i)]);
  for (int i = 0; i < kPortBPins; ++i) p.assign(portB(i), row.portb[static_cast<std::size_t>(i)]);
  const auto lines = sectionOf(p, row.language, kInitContinued);
  // The port blocks vary in length and the rest of the section follows them, so just a prefix is
  // compared. The size is asserted because slice doesn't check its range.
  ASSERT_GE(lines.size(), row.lines.size());
  EXPECT_EQ(slice(lines, 0, row.lines.size()), row.lines);
}

// A port with at least one output at 1 is written with movlw and movwf, otherwise with a single
// clrf. The comment lines depend on the directions instead: each output has one, also at level 0,
// so AllLowStillCommented has a clrf followed by comments.
INSTANTIATE_TEST_SUITE_P(
    Generator, PortLevelTest,
    testing::Values(
        PortRow{"NoOutputs",
                {1, 1, 2, 1, 2},
                {-1, -1, -1, -1, -1},
                {1, 1, 1, 1, 2, 2, 2, 2},
                {-1, -1, -1, -1, -1, -1, -1, -1},
                kEn,
                {"\tbank0", "", "\tclrf PORTA", "\t", "\tclrf PORTB", "\t"}},
        PortRow{"OnlyRb7HighEnglish",
                {1, 1, 1, 1, 1},
                {-1, -1, -1, -1, -1},
                {0, 1, 1, 1, 1, 1, 1, 1},
                {1, -1, -1, -1, -1, -1, -1, -1},
                kEn,
                {"\tbank0", "", "\tclrf PORTA", "\t", "\tmovlw B'10000000'", "\tmovwf PORTB",
                 "\t; Output : RB7 = 1", "\t"}},
        PortRow{"AllLowStillCommented",
                {0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0},
                {0, 1, 1, 1, 1, 1, 1, 0},
                {0, -1, -1, -1, -1, -1, -1, 0},
                kFr,
                {"\tbank0", "", "\tclrf PORTA", "\t; sortie RA4/T0CKI du port A au niveau 0",
                 "\t; sortie RA3 du port A au niveau 0", "\t; sortie RA2 du port A au niveau 0",
                 "\t; sortie RA1 du port A au niveau 0", "\t; sortie RA0 du port A au niveau 0", "\t",
                 "\tclrf PORTB", "\t; sortie RB7 du port B au niveau 0",
                 "\t; sortie RB0/INT du port B au niveau 0", "\t"}},
        PortRow{"AllHighEnglish",
                {0, 0, 0, 0, 0},
                {1, 1, 1, 1, 1},
                {0, 0, 0, 0, 0, 0, 0, 0},
                {1, 1, 1, 1, 1, 1, 1, 1},
                kEn,
                {"\tbank0",
                 "",
                 "\tmovlw B'00011111'",
                 "\tmovwf PORTA",
                 "\t; Output : RA4/T0CKI = 1",
                 "\t; Output : RA3 = 1",
                 "\t; Output : RA2 = 1",
                 "\t; Output : RA1 = 1",
                 "\t; Output : RA0 = 1",
                 "\t",
                 "\tmovlw B'11111111'",
                 "\tmovwf PORTB",
                 "\t; Output : RB7 = 1",
                 "\t; Output : RB6 = 1",
                 "\t; Output : RB5 = 1",
                 "\t; Output : RB4 = 1",
                 "\t; Output : RB3 = 1",
                 "\t; Output : RB2 = 1",
                 "\t; Output : RB1 = 1",
                 "\t; Output : RB0/INT = 1",
                 "\t"}},
        // A level stored for an input pin (a program step may assign it) counts as 0 and is not described.
        PortRow{"InputWithStoredLevel",
                {1, 1, 0, 1, 1},
                {1, 1, 0, 1, 1},
                {1, 1, 1, 1, 1, 1, 1, 0},
                {1, 1, 1, 1, 1, 1, 1, 1},
                kFr,
                {"\tbank0", "", "\tclrf PORTA", "\t; sortie RA2 du port A au niveau 0", "\t",
                 "\tmovlw B'00000001'", "\tmovwf PORTB", "\t; sortie RB0/INT du port B au niveau 1", "\t"}}),
    testing_support::RowName{});

// Proves the premise of the row InputWithStoredLevel: the model keeps the level although the pin
// is no output. The one digit that is 1 belongs to RA2, the example's output at level 1; RA4's
// place, bit 4, stays 0.
TEST(PortLevelTest, StoredLevelOfInputPinIsReallyStored) {
  ProjectConfig p = exampleProject();
  p.assign(Field::PORTA_RA4, 1);  // RA4 is "X"
  ASSERT_EQ(p.choice(Field::PORTA_RA4), 1);
  ASSERT_FALSE(p.levelEnabled(Field::PORTA_RA4));
  EXPECT_EQ(sectionOf(p, kEn, kInitContinued)[2], "\tmovlw B'00000100'");
}

// Five enables, but eight bits: the flags in bits 2 to 0 are written as 0. The lists may stop
// early, as AlternateFrench does after RBIE, because the test compares as many lines as the row
// has.
struct InterruptRow {
  std::string name;
  std::array<int, 5> enables;  // GIE, EEIE, T0IE, INTE, RBIE
  UiLanguage language;
  std::vector<std::string> lines;  // "\tmovlw ..." through the last flag comment
};

class InterruptTest : public testing::TestWithParam<InterruptRow> {};

TEST_P(InterruptTest, IntconPatternAndComments) {
  const InterruptRow& row = GetParam();
  ProjectConfig p = exampleProject();
  // The order of kIntconFields has to match that of the enables, which run from bit 7 down to bit
  // 3. The row 0, 1, 0, 1, 1 thus gives B'01011000'.
  for (int i = 0; i < 5; ++i)
    p.assign(kIntconFields[static_cast<std::size_t>(i)], row.enables[static_cast<std::size_t>(i)]);
  const auto lines = sectionOf(p, row.language, kInitContinued);
  // The example's section 10 has INTCON at line 20 of 32.
  EXPECT_EQ(slice(lines, 19, row.lines.size()), row.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Generator, InterruptTest,
    testing::Values(InterruptRow{"AllEnabledEnglish",
                                 {1, 1, 1, 1, 1},
                                 kEn,
                                 {"\tmovlw B'11111000'", "\tmovwf INTCON",
                                  "\t; bit 7 (GIE) = 1 : Enables all unmasked interrupts",
                                  "\t; bit 6 (EEIE) = 1 : Enables the EE Write Complete interrupt",
                                  "\t; bit 5 (T0IE) = 1 : Enables the TMR0 interrupt",
                                  "\t; bit 4 (INTE) = 1 : Enables the RB0/INT external interrupt",
                                  "\t; bit 3 (RBIE) = 1 : Enables the RB port change interrupt",
                                  "\t; bit 2 (T0IF) = 0 : clear TMR0 Overflow Interrupt Flag bit",
                                  "\t; bit 1 (INTF) = 0 : clear RB0/INT External Interrupt Flag bit",
                                  "\t; bit 0 (RBIF) = 0 : clear RB Port Change Interrupt Flag bit"}},
                    InterruptRow{"AllDisabledFrench",
                                 {0, 0, 0, 0, 0},
                                 kFr,
                                 {"\tmovlw B'00000000'", "\tmovwf INTCON",
                                  "\t; bit 7 (GIE) = 0 : interdiction globale des interruptions",
                                  "\t; bit 6 (EEIE) = 0 : interdiction de l'interruption de fin d'\xE9"
                                  "criture de l'EEPROM",
                                  "\t; bit 5 (T0IE) = 0 : interdiction de l'interruption de d\xE9"
                                  "bordement de TMR0",
                                  "\t; bit 4 (INTE) = 0 : interdiction de l'interruption RB0/INT",
                                  "\t; bit 3 (RBIE) = 0 : interdiction de l'interruption RB",
                                  "\t; bit 2 (T0IF) = 0 : effacement du drapeau de l'interruption TMR0",
                                  "\t; bit 1 (INTF) = 0 : effacement du drapeau de l'interruption RB0/INT",
                                  "\t; bit 0 (RBIF) = 0 : effacement du drapeau de l'interruption RB"}},
                    InterruptRow{"AlternateFrench",
                                 {0, 1, 0, 1, 1},
                                 kFr,
                                 {"\tmovlw B'01011000'", "\tmovwf INTCON",
                                  "\t; bit 7 (GIE) = 0 : interdiction globale des interruptions",
                                  "\t; bit 6 (EEIE) = 1 : autorisation de l'interruption de fin d'\xE9"
                                  "criture de l'EEPROM",
                                  "\t; bit 5 (T0IE) = 0 : interdiction de l'interruption de d\xE9"
                                  "bordement de TMR0",
                                  "\t; bit 4 (INTE) = 1 : autorisation de l'interruption RB0/INT",
                                  "\t; bit 3 (RBIE) = 1 : autorisation de l'interruption RB"}},
                    InterruptRow{"AllDisabledEnglish",
                                 {0, 0, 0, 0, 0},
                                 kEn,
                                 {"\tmovlw B'00000000'", "\tmovwf INTCON",
                                  "\t; bit 7 (GIE) = 0 : Disables all interrupts",
                                  "\t; bit 6 (EEIE) = 0 : Disables the EE Write Complete interrupt",
                                  "\t; bit 5 (T0IE) = 0 : Disables the TMR0 interrupt",
                                  "\t; bit 4 (INTE) = 0 : Disables the RB0/INT external interrupt",
                                  "\t; bit 3 (RBIE) = 0 : Disables the RB port change interrupt"}}),
    testing_support::RowName{});

// Uses an empty project, so the closing section can't depend on any choice. The French label is
// plain ASCII, unlike the comments, since it is an identifier for the assembler.
TEST(MainSectionTest, ElevenLinesEndingInEnd) {
  for (UiLanguage l : {kFr, kEn}) {
    const auto lines = sectionOf(ProjectConfig{}, l, kMain);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.back(), "\tEND");
  }
  EXPECT_EQ(sectionOf(ProjectConfig{}, kFr, kMain)[4], "debut_programme");
}

// --- Incomplete projects -------------------------------------------------------------------------------

struct ClearedRow {
  std::string name;
  Field field;
};

// Makes one case for each field, so a field added to allFields() is covered without a change here.
// Blanks in a field's name become underscores, as gtest refuses blanks in a test's name.
std::vector<ClearedRow> everyChoice() {
  std::vector<ClearedRow> rows;
  for (Field f : allFields()) {
    std::string name(fieldName(f));
    std::replace(name.begin(), name.end(), ' ', '_');
    rows.push_back({name, f});
  }
  return rows;
}

class ClearedChoiceTest : public testing::TestWithParam<ClearedRow> {};

// A choice at -1 leaves every section as long as it is with a value; a level
// is compared with its value 0 because its value decides between clrf and
// movlw/movwf.
TEST_P(ClearedChoiceTest, KeepsEverySectionLength) {
  const Field f = GetParam().field;
  // The example has outputs with level lines and the other project has none, so each choice is
  // cleared in both shapes of the port blocks.
  for (const ProjectConfig& base : {exampleProject(), allInputsProject()}) {
    ProjectConfig reference = base;
    // Without this, clearing RA2's level in the example would compare different shapes: at 1 it
    // needs movlw and movwf, while without a level no 1 is left and one clrf does, so section 10
    // would lose a line.
    if (isLevel(f)) reference.assign(f, 0);
    ProjectConfig cleared = base;
    cleared.assign(f, -1);
    // Makes sure that the model accepted the -1; otherwise the test would compare the unchanged
    // project with itself.
    ASSERT_EQ(cleared.choice(f), -1);
    for (UiLanguage l : {kFr, kEn}) {
      EXPECT_EQ(lineCounts(cleared, l), lineCounts(reference, l));
      const AsmSource source = BuildAsmSource(cleared, l);
      // The flag is compared with isComplete instead of being expected true, since some fields may
      // be empty in a complete project, such as the level of an input pin.
      EXPECT_EQ(source.incomplete, !isComplete(cleared));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Generator, ClearedChoiceTest, testing::ValuesIn(everyChoice()),
                         testing_support::RowName{});

// Each step after the first works on a fresh example or one still complete, so a single missing
// item decides the flag. The texts count as well as the choices: an empty author is enough.
TEST(IncompleteTest, FlagFollowsTheCompletenessCheck) {
  ProjectConfig p = exampleProject();
  EXPECT_FALSE(BuildAsmSource(p, kFr).incomplete);
  p.setText(TextField::Author, "");
  EXPECT_TRUE(BuildAsmSource(p, kFr).incomplete);
  p = exampleProject();
  p.assign(Field::PORTB_RB3, -1);  // an output without a level
  EXPECT_TRUE(BuildAsmSource(p, kEn).incomplete);
  p = exampleProject();
  p.assign(Field::PORTA_RA4, -1);  // a level of a pin that is not an output does not count
  EXPECT_FALSE(BuildAsmSource(p, kEn).incomplete);
}

// Lets a project be generated from the start, before anything is chosen. The comparison project is
// cut to two variables because a new project has just its two presets, while the example has four.
TEST(IncompleteTest, FreshProjectKeepsTheShapeOfAnInputOnlyProject) {
  const AsmSource fresh = BuildAsmSource(ProjectConfig{}, kEn);
  EXPECT_TRUE(fresh.incomplete);
  ProjectConfig shaped = allInputsProject();
  shaped.setNbVariables(2);
  EXPECT_EQ(lineCounts(ProjectConfig{}, kEn), lineCounts(shaped, kEn));
  EXPECT_EQ(fresh.lines.back(), "\tEND");
}

// An unset choice leaves no digit at all, not a 0, so the patterns get shorter. The lines
// themselves remain, with a lone tab where the comment depended on the choice.
TEST(IncompleteTest, UnsetChoicesGiveEmptyValuesAndTabOnlyComments) {
  ProjectConfig p = exampleProject();
  p.assign(Field::CP, -1);
  p.assign(Field::OSC, -1);
  p.assign(Field::NOT_RBPU, -1);
  p.assign(Field::PS2PS1PS0, -1);
  p.assign(Field::prescalerWDT, -1);
  p.assign(Field::TRISA_RA3, -1);
  p.assign(Field::PORTA_RA2, -1);
  p.assign(Field::EEIE, -1);
  const AsmSections s = buildAsmSections(p, kEn);
  EXPECT_EQ(s[kConfig][4], "\t__config _CP_ & _WDT_OFF & _PWRTE_ON & __OSC");
  EXPECT_EQ(s[kConfig][6], "\t;code protect ");
  EXPECT_EQ(s[kConfig][9], "\t;oscillator ");
  // Eight digits lose one for /RBPU and three for PS2 to PS0. What is left is INTEDG 0, T0CS 0,
  // T0SE 1 and PSA 0.
  EXPECT_EQ(s[kInit][12], "\tmovlw B'0010'");
  EXPECT_EQ(s[kInit][14], "\t");
  EXPECT_EQ(s[kInit][21], "\t; bit 1 (PS1) = ");
  EXPECT_EQ(s[kInit][24], "\t");
  // Seven digits: the three zeros above port A, RA4 as "X" with 1, nothing for RA3, then 0 for RA2
  // to RA0.
  EXPECT_EQ(s[kInit][26], "\tmovlw B'0001000'");
  EXPECT_EQ(s[kInit][32], "\t");
  EXPECT_EQ(s[kInitContinued][2], "\tclrf PORTA");  // no 1 left in the pattern
  // RA2 is still an output, so its comment stays, ending after the equals sign.
  EXPECT_EQ(s[kInitContinued][3], "\t; Output : RA2 = ");
  // Port A took one line less than in the example.
  EXPECT_EQ(s[kInitContinued][18], "\tmovlw B'1100000'");
  // EEIE's comment, three lines after the movlw: movwf, GIE, then EEIE. The pattern above has
  // seven digits because bit 6 is the missing one.
  EXPECT_EQ(s[kInitContinued][21], "\t");
}

// --- Line ends inside copied texts -----------------------------------------------------------------------

TEST(LineEndTest, CrAndLfInCopiedTextsBecomeBlanks) {
  // The author's text would put "\tgoto 0" on a line of its own if the LF were copied, and the
  // assembler would read it as an instruction instead of a comment. Texts, variable names,
  // variable values and EEPROM cells are all given line ends here.
  ProjectConfig p = exampleProject();
  p.setText(TextField::ProjectName, "bl\r\nink");
  p.setText(TextField::Author, "\n\tgoto 0");
  p.setText(TextField::Date, "03/12\r");
  p.setGprName(2, "count\ner");
  p.setGprValue(3, "2\r");
  p.setEepromValue(1, "3\n4");
  for (UiLanguage l : {kFr, kEn}) {
    const AsmSource source = BuildAsmSource(p, l);
    ASSERT_EQ(source.lines.size(), 237u);
    for (const std::string& line : source.lines)
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    // Exactly 236 line ends in the file: no line was injected.
    const std::string bytes = joinAsmLines(source.lines);
    // 237 lines have 236 ends between them. Counting CR and LF apart also shows that neither
    // occurs without the other.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 236);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 236);
  }
  const AsmSections s = buildAsmSections(p, kEn);
  // Each character is replaced by itself, so CR LF becomes two blanks and not one. The length of
  // the text doesn't change.
  EXPECT_EQ(s[kHeader][1], "; Project name : bl  ink");
  EXPECT_EQ(s[kHeader][2], "; Author :  \tgoto 0");
  EXPECT_EQ(s[kHeader][3], "; Date : 03/12 ");
  EXPECT_EQ(s[kEeprom][6], "\tDE 0x3 4\t; adress 0x01");
  EXPECT_EQ(s[kVariables][8], "\tcount er : 1 \t; adress 0x0E");
  // The name is cleaned in each place where it is used, so the clrf still names the same variable
  // as the CBLOCK line. In the example the variables' loads start at index 13.
  EXPECT_THAT(slice(s[kInitContinued], 13, 3),
              ElementsAre("\tclrf count er", "\tmovlw 0x2 ", "\tmovwf delay"));
}

// --- Control characters inside copied texts -----------------------------------------------------------

// Where a copied text goes, and the line it lands on (English).
struct CopyPlace {
  const char* name;
  // A plain function pointer, which the lambdas in the table convert to because they capture
  // nothing.
  void (*put)(ProjectConfig&, const std::string&);
  Section section;
  // Index within the section, counted from 0. The same text can land in two places, so a
  // variable's name has one row for its declaration and others for the lines that clear or load
  // it.
  std::size_t line;
  std::string before;  // the line is before + text + after
  std::string after;
};

class ControlCharacterTest : public testing::TestWithParam<CopyPlace> {};

// Every byte between two letters: a control character other than TAB comes
// out as a blank, any other byte as it is.
TEST_P(ControlCharacterTest, BecomesABlankExceptTab) {
  const CopyPlace& place = GetParam();
  // Counts in int and converts for each byte: a char can't reach 256, and where char is signed a
  // byte such as 0xE9 would be negative and pass the test for less than 0x20.
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const bool control = (b < 0x20 && b != '\t') || b == 0x7F;
    ProjectConfig p = exampleProject();
    // Built as a std::string so that byte 0 stays inside the text; a C string would end there.
    place.put(p, std::string("a") + byte + "z");
    const AsmSections s = buildAsmSections(p, kEn);
    EXPECT_EQ(s[place.section][place.line], place.before + "a" + (control ? ' ' : byte) + "z" + place.after)
        << "byte " << b;
  }
}

// Row 2 of the variables is cleared and row 3 is loaded in the example, so the name has to be put
// in row 2 for the clrf line and in row 3 for the movwf line.
INSTANTIATE_TEST_SUITE_P(
    Places, ControlCharacterTest,
    testing::Values(
        CopyPlace{"ProjectName",
                  [](ProjectConfig& p, const std::string& text) { p.setText(TextField::ProjectName, text); },
                  kHeader, 1, "; Project name : ", ""},
        CopyPlace{"Author",
                  [](ProjectConfig& p, const std::string& text) { p.setText(TextField::Author, text); },
                  kHeader, 2, "; Author : ", ""},
        CopyPlace{"Date", [](ProjectConfig& p, const std::string& text) { p.setText(TextField::Date, text); },
                  kHeader, 3, "; Date : ", ""},
        CopyPlace{"EepromValue", [](ProjectConfig& p, const std::string& text) { p.setEepromValue(1, text); },
                  kEeprom, 6, "\tDE 0x", "\t; adress 0x01"},
        CopyPlace{"VariableName", [](ProjectConfig& p, const std::string& text) { p.setGprName(2, text); },
                  kVariables, 8, "\t", " : 1 \t; adress 0x0E"},
        CopyPlace{"VariableNameWhereItIsCleared",
                  [](ProjectConfig& p, const std::string& text) { p.setGprName(2, text); }, kInitContinued,
                  13, "\tclrf ", ""},
        CopyPlace{"VariableValue", [](ProjectConfig& p, const std::string& text) { p.setGprValue(3, text); },
                  kInitContinued, 14, "\tmovlw 0x", ""},
        CopyPlace{"VariableNameWhereItIsLoaded",
                  [](ProjectConfig& p, const std::string& text) { p.setGprName(3, text); }, kInitContinued,
                  15, "\tmovwf ", ""}),
    testing_support::RowName{});

// ANSEL makes analog the ADC's inputs and the references in use, and only
// those: VREF+ is RA3 (AN3), VREF- RA2 (AN2). ADCON1 holds VCFG1:VCFG0.
TEST(AnalogChipSourceTest, AnselTakesTheReferencesInUse) {
  // ansel is the expected pattern for AN0 as the one input chosen, plus the references. VREF+ adds
  // bit 3 and VREF- bit 2, so both together turn B'00000001' into B'00001101'.
  struct Row {
    int references;
    const char* ansel;  // AN6..AN0
    const char* vcfg;   // ADCON1's bits 5 and 4
  };
  for (const Row& row : {Row{0, "B'00000001'", "00"}, Row{vcfg::kVrefPlus, "B'00001001'", "10"},
                         Row{vcfg::kVrefMinus, "B'00000101'", "01"},
                         Row{vcfg::kVrefPlus | vcfg::kVrefMinus, "B'00001101'", "11"}}) {
    ProjectConfig p = exampleProject();
    p.setChip(ChipId::PIC16F88);
    p.assign(Field::OSC, 5);
    // Each setting is asserted, because a refused one would leave a different converter setup and
    // make the patterns below meaningless.
    ASSERT_TRUE(p.setSetting(Setting::Ircf, 6));
    ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
    ASSERT_TRUE(p.setSetting(Setting::Ansel, 1));
    ASSERT_TRUE(p.setSetting(Setting::AdcReferences, row.references));
    const std::vector<std::string> lines = BuildAsmSource(p, UiLanguage::English).lines;
    // Finds the first write of a register and returns the line before it, which holds the loaded
    // value. A register that isn't written, or one written on the very first line, gives an empty
    // string instead of reading before the start of the list.
    const auto written = [&](const std::string& reg) {
      const auto at = std::find(lines.begin(), lines.end(), "\tmovwf " + reg);
      return at == lines.begin() || at == lines.end() ? std::string() : at[-1];
    };
    EXPECT_EQ(written("ANSEL"), std::string("\tmovlw ") + row.ansel) << row.references;
    const std::string adcon1 = written("ADCON1");  // "\tmovlw B'76543210'"
    // A tab, "movlw ", "B'", eight digits and a quote make 18 characters. Bit 7 is at position 9,
    // so bits 5 and 4 are at 11 and 12; the length is asserted since substr throws when it starts
    // beyond the end.
    ASSERT_EQ(adcon1.size(), 18u) << adcon1;
    EXPECT_EQ(adcon1.substr(11, 2), row.vcfg) << row.references;
  }
}

// On its internal oscillator the 16F88 waits for IOFS after writing IRCF,
// except at 31.25 kHz, which runs from INTRC itself: IOFS speaks of the
// 8 MHz INTOSC, off at that speed, and the wait would never end. The
// comment says when the speed is reached: from reset at 31.25 kHz.
TEST(AnalogChipSourceTest, WaitsForIofsOnlyWhenIntoscRuns) {
  // Three speeds: the one that runs without INTOSC, the slowest derived from it and the fastest.
  struct Row {
    int ircf;
    bool waits;
    const char* comment;
  };
  for (const Row& row :
       {Row{0, false,
            "OSCCON is 0 after power-on: the internal oscillator already runs at 31.25 kHz from reset"},
        Row{1, true, "the internal oscillator runs at 125 kHz only once IRCF is written"},
        Row{7, true, "the internal oscillator runs at 8 MHz only once IRCF is written"}}) {
    ProjectConfig p = exampleProject();
    p.setChip(ChipId::PIC16F88);
    p.assign(Field::OSC, 5);  // INTRC, RA6 and RA7 as I/O
    ASSERT_TRUE(p.setSetting(Setting::Ircf, row.ircf));
    const std::vector<std::string> lines = BuildAsmSource(p, UiLanguage::English).lines;
    const auto osccon = std::find(lines.begin(), lines.end(), "\tmovwf OSCCON");
    ASSERT_NE(osccon, lines.end()) << row.ircf;
    // Starts at the write of OSCCON, so the comment has to stand after it. The fixed beginning of
    // the sentence finds the line, then the row's text is looked for in it.
    const auto said = std::find_if(osccon, lines.end(), [](const std::string& l) {
      return l.find("OSCCON is 0 after power-on") != std::string::npos;
    });
    ASSERT_NE(said, lines.end()) << row.ircf;
    EXPECT_NE(said->find(row.comment), std::string::npos) << *said;
    // Searches the whole source, so at 31.25 kHz the wait may not stand anywhere, not just after
    // the write.
    const bool wait = std::any_of(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("\tbtfss OSCCON,IOFS"); });
    EXPECT_EQ(wait, row.waits) << "IRCF " << row.ircf;
  }
}

// Where PCFG picks the analog pins, ADCON1 is written once, whether the ADC
// is on or not: ADFM, ADCS2 and the code, the comment naming the code's
// analog pins; the 16F88's VCFG write is not there.
struct PcfgSourceRow {
  // The inputs are a mask with bit n for ANn: 0xF3 is AN0, AN1 and AN4 to AN7. In the references,
  // 2 is VREF+ on RA3, 1 is VREF- on RA2 and 3 is both.
  std::string name;
  ChipId chip;
  int inputs;  // -1: the ADC off
  int references;
  int clock;  // adcclock::
  bool right;
  // Bit 7 is ADFM, bit 6 ADCS2 and bits 3 to 0 the PCFG code. Right justified with code 1000 gives
  // B'10001000'; 64 Tosc, left justified, with code 0100 gives B'01000100'.
  std::string adcon1;  // the movlw before movwf ADCON1
  std::string english;
  std::string french;
};

class PcfgSourceTest : public testing::TestWithParam<PcfgSourceRow> {};

TEST_P(PcfgSourceTest, WritesTheCodeAndNamesItsPins) {
  const PcfgSourceRow& row = GetParam();
  // Starts from a project of the row's chip with a 20 MHz clock, which the automatic choice of the
  // converter's clock depends on: 32 Tosc are then 1.6 us.
  ProjectConfig p = testing_support::completeProject(chipOf(row.chip), {});
  ASSERT_TRUE(p.setSetting(Setting::Frequency, 20'000'000));
  // With inputs at -1 the converter's settings are left as they were, and ADCON1 still has to be
  // written. The other members of such a row are not used.
  if (row.inputs >= 0) {
    ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
    ASSERT_TRUE(p.setSetting(Setting::Ansel, row.inputs));
    ASSERT_TRUE(p.setSetting(Setting::AdcReferences, row.references));
    ASSERT_TRUE(p.setSetting(Setting::AdcClock, row.clock));
    ASSERT_TRUE(p.setSetting(Setting::AdcRightJustified, row.right ? 1 : 0));
  }
  // The value written may not depend on the language, so both are compared with the same adcon1
  // and just the comment has two texts.
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::French}) {
    const std::vector<std::string> lines = BuildAsmSource(p, language).lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\tmovwf ADCON1"), 1);
    const auto at = std::find(lines.begin(), lines.end(), "\tmovwf ADCON1");
    ASSERT_NE(at, lines.end());
    // Guards at[-1] below, which needs a line before the match.
    ASSERT_NE(at, lines.begin());
    EXPECT_EQ(at[-1], "\tmovlw " + row.adcon1);
    // After the bits' lines, the code's.
    const auto said = std::find_if(at, lines.end(), [](const std::string& l) { return l.starts_with("\t; PCFG"); });
    ASSERT_NE(said, lines.end());
    // The French text puts a blank before the colon and the semicolon and has accented bytes, so
    // it is a full literal of its own in the row.
    EXPECT_EQ(*said, "\t; " + (language == UiLanguage::English ? row.english : row.french));
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("VCFG") != std::string::npos; }));
  }
}

// After power-on the ANn pins of these chips are analog and read as 0 through the port, so AdcOff
// needs code 0110 to make them digital. The other rows cover both references, ADCS2, two codes
// that mean the same on the smaller chip, and VREF+ alone.
INSTANTIATE_TEST_SUITE_P(
    Codes, PcfgSourceTest,
    testing::Values(
        PcfgSourceRow{"AdcOff", ChipId::PIC16F877A, -1, 0, 0, false, "B'00000110'",
                      "PCFG = 0110: every ANn pin digital (analog after power-on)",
                      "PCFG = 0110 : toutes les broches ANn num\xE9riques (analogiques apr\xE8s la mise sous "
                      "tension)"},
        // 32 Tosc at 20 MHz: ADCS2 = 0.
        PcfgSourceRow{"BothReferencesRightJustified", ChipId::PIC16F877A, 0xF3, 3, adcclock::Automatic, true,
                      "B'10001000'",
                      "PCFG = 1000: AN0 (RA0), AN1 (RA1), AN4 (RA5), AN5 (RE0), AN6 (RE1), AN7 (RE2) analog, VREF = "
                      "RA3/RA2; the other pins digital",
                      "PCFG = 1000 : AN0 (RA0), AN1 (RA1), AN4 (RA5), AN5 (RE0), AN6 (RE1), AN7 (RE2) analogiques, "
                      "VREF = RA3/RA2 ; les autres broches num\xE9riques"},
        PcfgSourceRow{"SixtyFourToscSetsAdcs2", ChipId::PIC16F877A, 0x0B, 0, adcclock::Tosc64, false,
                      "B'01000100'",
                      "PCFG = 0100: AN0 (RA0), AN1 (RA1), AN3 (RA3) analog, VREF = VDD/VSS; the other pins digital",
                      "PCFG = 0100 : AN0 (RA0), AN1 (RA1), AN3 (RA3) analogiques, VREF = VDD/VSS ; les autres "
                      "broches num\xE9riques"},
        // Without AN5 to AN7, 0000 and 0010 make the same pins: the first is written.
        PcfgSourceRow{"EveryInputOfThe876A", ChipId::PIC16F876A, 0x1F, 0, adcclock::Automatic, false,
                      "B'00000000'",
                      "PCFG = 0000: AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 (RA3), AN4 (RA5) analog, VREF = VDD/VSS; "
                      "the other pins digital",
                      "PCFG = 0000 : AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 (RA3), AN4 (RA5) analogiques, VREF = "
                      "VDD/VSS ; les autres broches num\xE9riques"},
        PcfgSourceRow{"VrefPlusOnThe876A", ChipId::PIC16F876A, 0x03, 2, adcclock::Automatic, true, "B'10000101'",
                      "PCFG = 0101: AN0 (RA0), AN1 (RA1) analog, VREF = RA3/VSS; the other pins digital",
                      "PCFG = 0101 : AN0 (RA0), AN1 (RA1) analogiques, VREF = RA3/VSS ; les autres broches "
                      "num\xE9riques"}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
