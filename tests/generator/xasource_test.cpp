// What the source says of the 16F876A/877A's own registers: each CMCON mode
// in the chip's meaning (the 16F628A family's codes mean other modes), and
// TRISE's PSPMODE written with the directions of port E.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/asmsource.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

// A complete project on a real chip at 4 MHz.
ProjectConfig projectOn(ChipId id) {
  ProjectConfig p = testing_support::completeProject(chipOf(id), {});
  EXPECT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  return p;
}

std::vector<std::string> sourceOf(const ProjectConfig& p, UiLanguage language) {
  const AsmSource source = BuildAsmSource(p, language);
  EXPECT_FALSE(source.incomplete);
  return source.lines;
}

std::vector<std::string> linesStarting(const std::vector<std::string>& lines, const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) found.push_back(line);
  return found;
}

struct ComparatorRow {
  ChipId chip;
  int mode;
  const char* english;  // words of the data sheet's mode, in the comment line
  const char* french;
};

class ComparatorLineTest : public testing::TestWithParam<ComparatorRow> {};

TEST_P(ComparatorLineTest, NamesTheModeOfTheChip) {
  const ComparatorRow& row = GetParam();
  ProjectConfig p = projectOn(row.chip);
  ASSERT_TRUE(p.setSetting(Setting::ComparatorMode, row.mode));
  if (row.mode == chipOf(row.chip).referenceMode) {
    ASSERT_TRUE(p.setSetting(Setting::VrefOn, 1));
  }
  const std::string code = std::string(1, '0' + (row.mode >> 2 & 1)) + char('0' + (row.mode >> 1 & 1)) +
                           char('0' + (row.mode & 1));
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::French}) {
    const std::vector<std::string> cm = linesStarting(sourceOf(p, language), "\t; CM = " + code + " : ");
    ASSERT_EQ(cm.size(), 1u) << code;
    const std::string words = language == UiLanguage::English ? row.english : row.french;
    EXPECT_NE(cm.front().find(words), std::string::npos) << cm.front();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ComparatorLineTest,
    testing::Values(
        ComparatorRow{ChipId::PIC16F877A, 1, "one independent comparator, C1 compares RA0 with RA3, output C1OUT on RA4",
                      "un comparateur ind\xE9pendant, C1 compare RA0 \xE0 RA3, sortie C1OUT sur RA4"},
        ComparatorRow{ChipId::PIC16F877A, 2, "two independent comparators, C1 compares RA0 with RA3, C2 compares RA1 with RA2",
                      "deux comparateurs ind\xE9pendants"},
        ComparatorRow{ChipId::PIC16F876A, 3, "outputs C1OUT on RA4 (open drain) and C2OUT on RA5",
                      "sorties C1OUT sur RA4 (drain ouvert) et C2OUT sur RA5"},
        ComparatorRow{ChipId::PIC16F877A, 4, "RA3 as common reference", "r\xE9" "f\xE9rence commune RA3"},
        ComparatorRow{ChipId::PIC16F876A, 5, "common reference RA3, C1 on RA0, C2 on RA1, outputs",
                      "r\xE9" "f\xE9rence commune RA3"},
        ComparatorRow{ChipId::PIC16F877A, 6, "four inputs multiplexed, C1 compares RA0 or RA3, C2 compares RA1 or RA2 (CIS) with CVREF",
                      "quatre entr\xE9" "es multiplex\xE9" "es"},
        // The family's codes keep their meanings.
        ComparatorRow{ChipId::PIC16F628A, 1, "three inputs multiplexed", "trois entr\xE9" "es multiplex\xE9" "es"},
        ComparatorRow{ChipId::PIC16F628A, 6, "common reference RA2, outputs C1OUT on RA3", "sorties C1OUT sur RA3"},
        ComparatorRow{ChipId::PIC16F88, 5, "one comparator, C2 compares RA1 with RA2", "un comparateur, C2"}),
    [](const testing::TestParamInfo<ComparatorRow>& row) {
      return "F" + std::string(chipOf(row.param.chip).name.substr(3)) + "Mode" + std::to_string(row.param.mode);
    });

// TRISE's bit 4 is PSPMODE: 1 only with the parallel slave port, and then
// RE0 to RE2 (and port D) inputs whatever was chosen for them before.
TEST(TriseTest, PspModeIsWrittenWithTheDirectionsOfPortE) {
  ProjectConfig p = projectOn(ChipId::PIC16F877A);
  for (Field f : {Field::TRISE_RE2, Field::TRISE_RE1, Field::TRISE_RE0, Field::TRISD_RD5}) {
    p.assign(f, 0);
    p.assign(levelOf(f), 1);
  }
  const auto triseWrite = [](const std::vector<std::string>& lines) {
    const auto at = std::find(lines.begin(), lines.end(), "\tmovwf TRISE");
    EXPECT_NE(at, lines.end());
    EXPECT_NE(at, lines.begin());
    return at == lines.end() || at == lines.begin() ? std::string() : *(at - 1);
  };
  const auto trisd = [](const std::vector<std::string>& lines) {
    const auto at = std::find(lines.begin(), lines.end(), "\tmovwf TRISD");
    return at == lines.end() || at == lines.begin() ? std::string() : *(at - 1);
  };
  std::vector<std::string> lines = sourceOf(p, UiLanguage::English);
  EXPECT_EQ(triseWrite(lines), "\tmovlw B'00000000'");
  EXPECT_EQ(linesStarting(lines, "\t; bit 4 (PSPMODE) = 0 : ").size(), 1u);
  EXPECT_TRUE(linesStarting(lines, "\t; port E bit 4").empty());
  // Bits 7 to 5 are the port's status, bit 3 the one TRISE lacks.
  EXPECT_EQ(linesStarting(lines, "\t; bit 6 (OBF) = 0 : parallel slave port status").size(), 1u);
  EXPECT_TRUE(linesStarting(lines, "\t; port E bit 7").empty());
  EXPECT_EQ(linesStarting(lines, "\t; port E bit 3 : unimplemented").size(), 1u);
  // "\tmovlw B'" then bit 7 first: RD5 is the third digit.
  EXPECT_EQ(trisd(lines).substr(11, 1), "0");

  ASSERT_TRUE(p.setSetting(Setting::PspOn, 1));
  lines = sourceOf(p, UiLanguage::English);
  EXPECT_EQ(triseWrite(lines), "\tmovlw B'00010111'");
  EXPECT_EQ(trisd(lines), "\tmovlw B'11111111'");
  EXPECT_EQ(linesStarting(lines, "\t; bit 4 (PSPMODE) = 1 : port D is the parallel slave port").size(), 1u);
  const std::vector<std::string> re1 = linesStarting(lines, "\t; port E bit 1 (RE1/WR/AN6) = ");
  ASSERT_EQ(re1.size(), 1u);
  EXPECT_NE(re1.front().find("parallel slave port WR input"), std::string::npos) << re1.front();
  lines = sourceOf(p, UiLanguage::French);
  EXPECT_EQ(linesStarting(lines, "\t; bit 4 (PSPMODE) = 1 : port D en port parall\xE8le esclave").size(), 1u);
  // The 16F876A has no port E, and no PSPMODE line.
  EXPECT_TRUE(linesStarting(sourceOf(projectOn(ChipId::PIC16F876A), UiLanguage::English), "\t; bit 4 (PSPMODE)").empty());
}

}  // namespace
}  // namespace tavrune
