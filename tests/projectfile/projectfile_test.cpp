/*
 * Drives the project file writer and reader against each other and against literal files, so that
 * both the byte layout and the model that results from it are pinned. Most tests build a
 * ProjectConfig, turn it into text with writeProjectFile, sometimes damage that text, then apply
 * it to a second ProjectConfig and compare models, error codes and bytes. The 16F84A's worked
 * example is the fixed point: the later chip families are checked from their own builders, and
 * some of them return to that example to show nothing of another chip stays behind. Two reading
 * rules run through the cases: the main sections are taken by position, whatever their tags say,
 * while section 13 is taken by record number. An end error leaves the values already read in the
 * model, whereas a wrong mark or an unknown chip is reported before the model is filled.
 */
#include "projectfile/projectfile.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "support/paramname.h"

#include "chips/setting.h"
#include "support/exampleproject.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

using testing_support::exampleProject;

// Joins the record to itself the given number of times; zero gives an empty string. The tests use
// it to reach a wanted item position, such as 43 choices before the variables' count.
std::string repeat(std::string_view record, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += record;
  return s;
}

// The positions in this string are what the tests index by: items 0 to 7 are identity, 8 to 50 the
// 43 choices, 51 the variables' count, then n names, n values, 64 EEPROM bytes and the end mark.
// With n = 4 the names start at 52, the values at 56, the EEPROM at 60, and "end" is item 124. A
// change here moves the cuts made by byte offset further down as well.
const std::string kExampleFile =
    "[0.1]Tavrune[0.2]1[0.3]0[0.4]4[0.5]16F84A"
    "[1.1]blink[1.2]student[1.3]03/12/2007"
    "[2.1]1[2.2]1[2.3]0[2.4]2"
    "[3.1]2[3.2]0[3.3]0[3.4]2[3.5]0[3.6]7[3.7]8[3.8]0"
    "[4.1]2[4.2]1[4.3]0[4.4]0[4.5]0"
    "[5.1]-1[5.2]-1[5.3]1[5.4]0[5.5]0"
    "[6.1]1[6.2]1[6.3]2[6.4]1[6.5]0[6.6]0[6.7]0[6.8]1"
    "[7.1]-1[7.2]-1[7.3]-1[7.4]-1[7.5]0[7.6]0[7.7]0[7.8]-1"
    "[8.1]1[8.2]0[8.3]1[8.4]0[8.5]0"
    "[9.0]4[9.1]W_TEMP[9.1]STATUS_TEMP[9.1]counter[9.1]delay[9.2]XX[9.2]XX[9.2]00[9.2]20"
    "[10.1]12[10.1]34" +
    repeat("[10.1]00", 62) + "[11.0]end";

// Size is compared first, so a length difference shows as a number before the long text mismatch.
// The item total is 8 + 43 + 1 + 64 + 1 = 117 fixed items plus a name and a value for each
// variable, hence 117 + 2 * 4 = 125.
TEST(ProjectFileWriterTest, WorkedExampleByteForByte) {
  const std::string written = writeProjectFile(exampleProject());
  EXPECT_EQ(written.size(), 947u);
  EXPECT_EQ(written, kExampleFile);
  EXPECT_EQ(splitItems(written).size(), 117u + 2 * 4);
}

// A new project holds two preset variables, so it has 117 + 2 * 2 = 121 items. Names take items 52
// and 53 and values 54 and 55, which is why "XX" at 55 is the second row's value and the end mark
// is item 120. Item 8 is CP, still unset and therefore -1. The file is one single line, so no line
// feed may occur in it.
TEST(ProjectFileWriterTest, FreshProjectWritesMinusOneAndPresets) {
  ProjectConfig p;
  p.setText(TextField::ProjectName, "p");
  const std::string written = writeProjectFile(p);
  const auto items = splitItems(written);
  ASSERT_EQ(items.size(), 121u);
  EXPECT_EQ(items[8], "-1");
  EXPECT_EQ(items[51], "2");
  EXPECT_EQ(items[52], "W_TEMP");
  EXPECT_EQ(items[55], "XX");
  EXPECT_EQ(items[120], "end");
  EXPECT_EQ(written.find('\n'), std::string::npos);
}

// One count of variable rows to save and reopen; the table below covers none, the two presets, the
// example's four and the 16F84A's full 68.
struct RoundTripCase {
  const char* name;
  int variables;
};

class RoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// Rows 0 and 1 keep the names and values the example gave them, and rows from 2 on get distinct
// ones, so a swapped or shifted row cannot pass unnoticed. With 0 variables both loops do nothing
// and only the count, the texts and the bytes are checked. Writing the read model again at the end
// also covers fields that are not compared one by one.
TEST_P(RoundTripTest, ReadsBackTheSameProject) {
  ProjectConfig p = exampleProject();
  const int n = GetParam().variables;
  p.setNbVariables(n);
  for (int r = 2; r < n; ++r) {
    p.setGprName(r, "v" + std::to_string(r));
    p.setGprValue(r, hex2(r));
  }
  // A hex escape in C++ takes in as many hex digits as follow it, so these escapes work only
  // because "l", "t" and the closing quote are none; a letter from a to f directly after one would
  // become part of it.
  p.setText(TextField::Author, "\xC9lodie \xE9t\xE9");  // Windows-1252 accents kept byte for byte
  const std::string bytes = writeProjectFile(p);
  EXPECT_EQ(splitItems(bytes).size(), static_cast<std::size_t>(117 + 2 * n));
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, bytes), OpenError::None);
  EXPECT_EQ(read.nbVariables(), n);
  for (int r = 0; r < n; ++r) {
    EXPECT_EQ(read.gpr()[static_cast<std::size_t>(r)].name, p.gpr()[static_cast<std::size_t>(r)].name);
    EXPECT_EQ(read.gpr()[static_cast<std::size_t>(r)].value, p.gpr()[static_cast<std::size_t>(r)].value);
  }
  EXPECT_EQ(read.text(TextField::Author), p.text(TextField::Author));
  EXPECT_EQ(writeProjectFile(read), bytes);
}

INSTANTIATE_TEST_SUITE_P(Counts, RoundTripTest,
                         testing::Values(RoundTripCase{"None", 0}, RoundTripCase{"Presets", 2},
                                         RoundTripCase{"Example", 4}, RoundTripCase{"Full", 68}),
                         testing_support::RowName{});

// Whether a level may be set is no record of its own but follows from the direction. Here [4.3]0
// makes RA2 an output, so its level [5.3]1 counts, while [4.2]1 makes RA3 an input and its level
// is stored as -1.
TEST(ProjectFileReaderTest, WorkedExampleAppliesEveryStoredValue) {
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, kExampleFile), OpenError::None);
  EXPECT_TRUE(read == exampleProject());
  EXPECT_TRUE(read.levelEnabled(Field::PORTA_RA2));
  EXPECT_FALSE(read.levelEnabled(Field::PORTA_RA3));
}

// The windows are told of an applied file once, also of one cut short (its
// values stay applied), and not at all of a file that is no project.
TEST(ProjectFileReaderTest, ListenersAreToldOnceOfAWholeFile) {
  // The third row swaps the mark alone: "[0.1]Tavrune" is 5 + 7 = 12 bytes, so substr(12)
  // continues at "[0.2]" and the rest of the file stays valid.
  const struct {
    std::string bytes;
    OpenError error;
    std::size_t told;
  } rows[] = {{kExampleFile, OpenError::None, 1},
              {kExampleFile.substr(0, 120), OpenError::BadEnd, 1},
              {"[0.1]Other" + kExampleFile.substr(12), OpenError::NotProjectFile, 0}};
  // Each row gets its own model, and the listener is attached before the file is applied. The
  // expected list is built as told copies of Whole, so 0 stands for an empty list, and a notice
  // for a single field would fail the comparison just as a second Whole would.
  for (const auto& row : rows) {
    ProjectConfig read;
    std::vector<Change::Kind> heard;
    read.subscribe([&heard](const Change& c) { heard.push_back(c.kind); });
    EXPECT_EQ(applyProjectFile(read, row.bytes), row.error);
    EXPECT_EQ(heard, std::vector<Change::Kind>(row.told, Change::Kind::Whole)) << row.bytes;
  }
}

// Rebuilds the example with "[]" before every item. The same project has to come out, which shows
// that the reader goes by an item's place and not by the number in its tag.
TEST(ProjectFileReaderTest, EmptyTagsReadLikeProperTags) {
  std::string file;
  for (const auto& it : splitItems(kExampleFile)) file += "[]" + std::string(it);
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_TRUE(read == exampleProject());
}

// The value is empty where the text is no integer. Callers turn that into their own fallback: a
// choice becomes unset, the variables' count becomes 2.
struct IntegerCase {
  const char* name;
  const char* text;
  std::optional<int> value;
};

class ReadIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTest, Converts) { EXPECT_EQ(readInteger(GetParam().text), GetParam().value); }

// Blanks are accepted in front but not behind, so a line end after a digit makes the text no
// integer. "$" and "0x" both introduce hex, also after a minus sign: "-$A" is -10. A hex text may
// fill all 32 bits and is then taken as a signed pattern, so "$FFFFFFFF" is -1, while a decimal
// beyond the int range is refused. The lowest int is spelled -2147483647 - 1 because the literal
// 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadIntegerTest,
    testing::Values(IntegerCase{"Plain", "7", 7}, IntegerCase{"Negative", "-1", -1},
                    IntegerCase{"PlusSign", "+3", 3}, IntegerCase{"LeadingBlanks", "  4", 4},
                    IntegerCase{"TrailingBlank", "4 ", std::nullopt}, IntegerCase{"Empty", "", std::nullopt},
                    IntegerCase{"Letters", "abc", std::nullopt}, IntegerCase{"LoneSign", "-", std::nullopt},
                    IntegerCase{"Dollar", "$1F", 31}, IntegerCase{"ZeroX", "0x10", 16},
                    IntegerCase{"NegativeHex", "-$A", -10}, IntegerCase{"BareDollar", "$", std::nullopt},
                    IntegerCase{"TooLarge", "99999999999", std::nullopt},
                    IntegerCase{"IntMin", "-2147483648", -2147483647 - 1},
                    IntegerCase{"HexAllBits", "$FFFFFFFF", -1},
                    IntegerCase{"LineEnd", "2\r\n", std::nullopt}),
    testing_support::RowName{});

// Two fallbacks that must stay apart: a number past the last item is pulled back to that item, so
// 7 becomes 1 for CP, whereas a text that is no integer leaves the choice at -1. Neither makes the
// file fail, since the number of items is unchanged and the end mark is still in place.
TEST(ProjectFileReaderTest, ChoiceItemsAreClampedOrUnset) {
  auto items = splitItems(kExampleFile);
  items[8] = "7";    // CP has two items
  items[9] = "abc";  // WDT
  std::string file;
  for (const auto& it : items) file += "[x]" + std::string(it);
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_EQ(read.choice(Field::CP), 1);
  EXPECT_EQ(read.choice(Field::WDT), -1);
}

// The text "[1.1]bl]ink[1.2]student" yields three items, "bl", "ink" and "student", where the
// layout has two. From there on each item is read into the field after its own: the date goes to
// CP and CP's value to WDT. The count is then taken from [8.5], a 0, so the end mark is not found
// where a file without variables has it. The values read on the way stay applied.
TEST(ProjectFileReaderTest, ClosingBracketInNameShiftsEveryLaterItem) {
  ProjectConfig p = exampleProject();
  p.setText(TextField::ProjectName, "bl]ink");
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, writeProjectFile(p)), OpenError::BadEnd);
  EXPECT_EQ(read.text(TextField::ProjectName), "bl");
  EXPECT_EQ(read.text(TextField::Author), "ink");
  EXPECT_EQ(read.text(TextField::Date), "student");
  EXPECT_EQ(read.choice(Field::CP), -1);  // "03/12/2007" is no integer
  EXPECT_EQ(read.choice(Field::WDT), 1);  // the value written for CP
}

// An item ends at the next "[", and what follows up to "]" counts as tag. In
// "[1.1]bl[ink[1.2]student" the part "[ink[1.2]" is therefore swallowed as one tag: the name loses
// its tail, but the number of items is right and everything later lands in its field.
TEST(ProjectFileReaderTest, OpeningBracketInNameCutsItShort) {
  ProjectConfig p = exampleProject();
  p.setText(TextField::ProjectName, "bl[ink");
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, writeProjectFile(p)), OpenError::None);
  EXPECT_EQ(read.text(TextField::ProjectName), "bl");
  EXPECT_EQ(read.text(TextField::Author), "student");
  EXPECT_EQ(read.choice(Field::OSC), 2);
}

// A damaged file and the error it has to give. The bytes are a std::string because several rows
// are put together from the worked example.
struct BadFileCase {
  const char* name;
  std::string bytes;
  OpenError error;
};

class BadFileTest : public testing::TestWithParam<BadFileCase> {};

// Beyond the error code, the model has to stay usable after a bad file: each choice lies between
// -1 and its last item, and the count lies within the 16F84A's 0 to 68 rows. Code that indexes
// tables by these values relies on that.
TEST_P(BadFileTest, ReportsTheError) {
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, GetParam().bytes), GetParam().error);
  for (Field f : allFields()) {
    EXPECT_GE(read.choice(f), -1);
    EXPECT_LT(read.choice(f), itemCount(f));
  }
  EXPECT_GE(read.nbVariables(), 0);
  EXPECT_LE(read.nbVariables(), 68);
}

// The mark and the end mark are compared exactly, so "Tavrune\r\n" is no mark and "end\r\n" is no
// end. In the two count rows the mark and seven empty tags make items 0 to 7, 43 zeros fill items
// 8 to 50, and the number after them is item 51, the count. The empty item 4 stands for a missing
// chip name and is read as a 16F84A.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    testing::Values(BadFileCase{"Empty", "", OpenError::NotProjectFile},
                    BadFileCase{"NoBracket", "Tavrune", OpenError::NotProjectFile},
                    BadFileCase{"WrongMark", "[0.1]tavrune[11.0]end", OpenError::NotProjectFile},
                    BadFileCase{"LineBreaks", "[0.1]Tavrune\r\n[0.2]1", OpenError::NotProjectFile},
                    BadFileCase{"CutShort", kExampleFile.substr(0, 500), OpenError::BadEnd},
                    BadFileCase{"LineEndAfterEnd", kExampleFile + "\r\n", OpenError::BadEnd},
                    BadFileCase{"CountTooLarge", "[0.1]Tavrune[][][][][][][]" + repeat("[]0", 43) + "[]5000",
                                OpenError::BadEnd},
                    BadFileCase{"CountNegative", "[0.1]Tavrune[][][][][][][]" + repeat("[]0", 43) + "[]-9",
                                OpenError::BadEnd}),
    testing_support::RowName{});

// The first 120 bytes end exactly behind "[3.3]0", so the identity, the four fuses and three
// option choices are there and nothing else. Those values are applied although the missing end
// mark is reported.
TEST(ProjectFileReaderTest, CutShortFileStillFillsTheModel) {
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, kExampleFile.substr(0, 120)), OpenError::BadEnd);
  EXPECT_EQ(read.text(TextField::Date), "03/12/2007");
  EXPECT_EQ(read.choice(Field::OSC), 2);
}

// The 200 "n" items begin at 52, so row 67 reads item 119, well inside the file; the count of 500
// must not lead beyond the 68 rows. In the second file -5 is held to 0, and with no names read,
// row 0 keeps its preset W_TEMP.
TEST(ProjectFileReaderTest, CountOutsideTheTableIsHeldToIt) {
  std::string file = "[0.1]Tavrune[][][][][a][b][c]" + repeat("[]-1", 43) + "[]500" + repeat("[]n", 200);
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, file), OpenError::BadEnd);
  EXPECT_EQ(read.nbVariables(), 68);
  EXPECT_EQ(read.gpr()[67].name, "n");
  ProjectConfig negative;
  applyProjectFile(negative, "[0.1]Tavrune[][][][][a][b][c]" + repeat("[]-1", 43) + "[]-5");
  EXPECT_EQ(negative.nbVariables(), 0);
  EXPECT_EQ(negative.gpr()[0].name, "W_TEMP");
}

// A file whose records agree with the count they carry: rows name and value
// records after it, then the 64 EEPROM records and the end mark.
std::string fileWithCount(const std::string& count, int rows) {
  // The 43 choices are those of a 16F84A. Variable values run upward from 00 while EEPROM bytes
  // run from 80 to BF, so a read that starts at the wrong offset brings up a recognisably wrong
  // cell. The count is passed as text and separately from rows, which lets a caller write "-1"
  // with no rows behind it.
  std::string file = "[0.1]Tavrune[0.2]1[0.3]0[0.4]4[0.5]16F84A[1.1]p[1.2]a[1.3]d" + repeat("[]1", 43);
  file += "[9.0]" + count;
  for (int r = 0; r < rows; ++r) file += "[9.1]v" + std::to_string(r);
  for (int r = 0; r < rows; ++r) file += "[9.2]" + hex2(r);
  for (int r = 0; r < kEepromRows; ++r) file += "[10.1]" + hex2(0x80 + r);
  return file + "[11.0]end";
}

// Separates the count as written from what the file holds and from what the model must end up
// with, because the reader may hold the written count to a smaller or larger one.
struct CountCase {
  const char* name;
  std::string count;
  int rows;  // the records the file holds for that count
  OpenError error;
  int nbVariables;
  const char* firstValue;  // the value cell of row 1, read from item 52 + held count
};

class CountRangeTest : public testing::TestWithParam<CountCase> {};

// The count is held to 0..68 before any position is taken from it.
TEST_P(CountRangeTest, ReadsWithTheCountHeldToTheTable) {
  const CountCase& c = GetParam();
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, fileWithCount(c.count, c.rows)), c.error);
  EXPECT_EQ(read.nbVariables(), c.nbVariables);
  const int n = read.nbVariables();
  // With no variables there is no last row: n - 1 would be -1 and become a huge index after the
  // cast. The "" given as firstValue in those rows is therefore not looked at.
  if (n > 0) {
    EXPECT_EQ(read.gpr()[static_cast<std::size_t>(n - 1)].name, "v" + std::to_string(n - 1));
    EXPECT_EQ(read.gpr()[0].value, c.firstValue);
  }
  // The EEPROM follows the names and values of the held count.
  if (c.error == OpenError::None) {
    EXPECT_EQ(read.eeprom()[0].value, "80");
    EXPECT_EQ(read.eeprom()[63].value, "BF");
  }
}

// For 69 the file has names at items 52 to 120, but the held count of 68 makes the reader expect
// the values from 52 + 68 = 120, where the name "v68" stands. The end mark is off by two items for
// 69 and by four for 70, hence BadEnd. A written -1 without rows is held to 0 and fits its file,
// so it gives no error.
INSTANTIATE_TEST_SUITE_P(Counts, CountRangeTest,
                         testing::Values(CountCase{"Zero", "0", 0, OpenError::None, 0, ""},
                                         CountCase{"MinusOneReadsAsZero", "-1", 0, OpenError::None, 0, ""},
                                         CountCase{"SixtyEight", "68", 68, OpenError::None, 68, "00"},
                                         // Items 120 and on hold names 69 and 70, not values.
                                         CountCase{"SixtyNine", "69", 69, OpenError::BadEnd, 68, "v68"},
                                         CountCase{"Seventy", "70", 70, OpenError::BadEnd, 68, "v68"}),
                         testing_support::RowName{});

// The fallback for an unreadable count is 2, the number of preset rows. The end mark would then be
// item 117 + 2 * 2 - 1 = 120, but the file's four rows put it at 124, so the file is reported as
// badly ended even though its structure is otherwise whole.
TEST(ProjectFileReaderTest, CountThatIsNoIntegerReadsAsTwo) {
  auto items = splitItems(kExampleFile);
  items[51] = "four";
  std::string file;
  for (const auto& it : items) file += "[]" + std::string(it);
  ProjectConfig read;
  EXPECT_EQ(applyProjectFile(read, file), OpenError::BadEnd);
  EXPECT_EQ(read.nbVariables(), 2);
}

// The wording is compared whole, spacing and line breaks included, so a change to a message has to
// be made here too.
TEST(OpenErrorMessageTest, TitlesAndTexts) {
  EXPECT_EQ(openErrorMessage(OpenError::NotProjectFile).title, "Error 1.0");
  EXPECT_EQ(openErrorMessage(OpenError::BadEnd).text, "Nonvalid end of file !");
  EXPECT_EQ(openErrorMessage(OpenError::Unreadable).text,
            "Impossible to do one of the following operations  :\nOpen, Seek, Read, Close.");
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// A 16F628A project as a student makes it: internal oscillator, RA5 a plain
// input, LVP off; RA6 an output at 1, RA7 not connected.
ProjectConfig familyProject(ChipId chip) {
  // The chip has to be set first: the fuse records, the number of EEPROM bytes and the meaning of
  // the fields are taken from p.chip() afterwards.
  ProjectConfig p;
  p.setChip(chip);
  p.setText(TextField::ProjectName, "led");
  p.setText(TextField::Author, "me");
  p.setText(TextField::Date, "24/12/2026");
  // The values follow the order of the records in the chip's first section, so fuses[3] = 5 is
  // written as [2.4]5. Another order in the chip table would give these numbers to other fuses.
  const int fuses[] = {1, 1, 0, 5, 1, 0, 1, 1};
  for (int i = 0; i < 8; ++i)
    p.assign(p.chip().sections[0].records[static_cast<std::size_t>(i)].field, fuses[i]);
  p.assign(Field::TRISA_RA7, 2);
  p.assign(Field::TRISA_RA6, 0);
  p.assign(Field::PORTA_RA6, 1);
  p.assign(Field::TRISA_RA5, 1);
  p.assign(Field::EEIE, 1);  // PEIE here
  // The last EEPROM byte is marked because it is the one lost when a reader or writer uses a
  // smaller chip's size.
  p.setEepromValue(p.chip().eepromBytes - 1, "A5");
  return p;
}

// Compares fragments that together cover the places where this chip differs from the 16F84A. The
// 53 choices are the 43 of that chip plus four more fuses, three more port A directions and three
// more port A levels. Section 12 stands between the EEPROM and the end mark although its number is
// higher than the end's.
TEST(FamilyProjectFileTest, LayoutFollowsTheChip) {
  const std::string written = writeProjectFile(familyProject(ChipId::PIC16F628A));
  EXPECT_TRUE(
      written.starts_with("[0.1]Tavrune[0.2]1[0.3]0[0.4]4[0.5]16F628A[1.1]led[1.2]me[1.3]24/12/2026"
                          "[2.1]1[2.2]1[2.3]0[2.4]5[2.5]1[2.6]0[2.7]1[2.8]1[3.1]"))
      << written;
  // RA7 to RA0, RA5's level -1; INTCON with PEIE in bit 6's place.
  EXPECT_NE(written.find("[4.1]2[4.2]0[4.3]1[4.4]-1"), std::string::npos) << written;
  // RA7 is not connected and RA5 is an input, so both levels are -1; only RA6, the output, has
  // one.
  EXPECT_NE(written.find("[5.1]-1[5.2]1[5.3]-1[5.4]-1"), std::string::npos) << written;
  EXPECT_NE(written.find("[8.1]-1[8.2]1[8.3]-1[8.4]-1[8.5]-1[9.0]2"), std::string::npos) << written;
  // Section 12 after the EEPROM: INTOSC's 4 MHz, every peripheral off.
  EXPECT_TRUE(
      written.ends_with("[10.1]A5[12.1]4000000[12.2]0[12.3]0[12.4]0[12.5]0[12.6]9600[12.7]0[12.8]0"
                        "[12.9]0[12.10]1[12.11]0[12.12]0[12.13]0[12.14]0[12.15]255[12.16]0[12.17]0"
                        "[12.18]7[12.19]0[12.20]0[12.21]0[12.22]0[12.23]0[12.24]0[12.25]0[12.26]0"
                        "[12.27]0[12.28]0[12.29]0[12.30]0[12.31]0[12.32]0[11.0]end"))
      << written;
  // 8 + 53 choices + count + 2 names + 2 values + 128 bytes + 32 settings + end.
  EXPECT_EQ(splitItems(written).size(), 8u + 53 + 1 + 4 + 128 + 32 + 1);
}

// A pin taken by a fuse is written as -1 whatever was chosen for it before: RA6 had been made an
// output at 1 by familyProject. Port records count down from bit 7, so [4.1] to [4.3] are RA7 to
// RA5 and [6.4] is RB4.
TEST(FamilyProjectFileTest, TakenPinsAreWrittenMinusOne) {
  ProjectConfig p = familyProject(ChipId::PIC16F627A);
  p.assign(Field::OSC, 1);    // HS takes RA6 and RA7
  p.assign(Field::MCLRE, 0);  // RA5 is the reset pin
  p.assign(Field::LVP, 0);    // RB4 is PGM
  const std::string written = writeProjectFile(p);
  EXPECT_NE(written.find("[4.1]-1[4.2]-1[4.3]-1"), std::string::npos) << written;
  EXPECT_NE(written.find("[6.4]-1"), std::string::npos) << written;
}

// Shared by two tests, this round trip and ReadsBackEveryPeripheralSetting further down.
// GoogleTest expands an instantiation over all tests of the suite, also those defined after it, so
// the chips listed below serve both.
class ChipRoundTripTest : public testing::TestWithParam<ChipId> {};

TEST_P(ChipRoundTripTest, ReadsBackTheSameProject) {
  const ProjectConfig written = familyProject(GetParam());
  ProjectConfig read;  // a 16F84A project until the file says otherwise
  ASSERT_EQ(applyProjectFile(read, writeProjectFile(written)), OpenError::None);
  // Compares addresses, not contents: both models have to refer to the same chip record.
  EXPECT_EQ(&read.chip(), &written.chip());
  EXPECT_TRUE(read == written);
  EXPECT_EQ(read.eeprom().size(), static_cast<std::size_t>(written.chip().eepromBytes));
  EXPECT_EQ(read.eeprom().back().value, "A5");
  // And back to a 16F84A file, byte for byte the worked example.
  ASSERT_EQ(applyProjectFile(read, kExampleFile), OpenError::None);
  // The model now comes from a larger chip. If a fuse, an EEPROM byte or a section 12 setting
  // survived the second file, the bytes written here would differ from the example.
  EXPECT_EQ(writeProjectFile(read), kExampleFile);
}

INSTANTIATE_TEST_SUITE_P(Chips, ChipRoundTripTest,
                         testing::Values(ChipId::PIC16F627A, ChipId::PIC16F628A, ChipId::PIC16F648A),
                         [](const testing::TestParamInfo<ChipId>& row) {
                           // A name such as 16F628A loses its first three characters and becomes
                           // "F628A", which has only letters and digits as GoogleTest requires of
                           // a test name.
                           return "F" + std::string(chipOf(row.param).name.substr(3));
                         });

// The family's 96 variable rows, beyond the 16F84A's 68, save and open again
// unchanged, names and values in their places and the EEPROM after them.
struct FamilyVariablesRow {
  // The name shown for the row; it must be unique within the instantiation.
  const char* name;
  ChipId chip;
  int variables;
};

class FamilyVariablesRoundTripTest : public testing::TestWithParam<FamilyVariablesRow> {};

// Repeats the variable round trip where each position after the count depends on the chip's own
// limits. With 96 rows on the 16F628A the total is 8 + 53 + 1 + 192 + 128 + 32 + 1 = 415 items.
// The last row and the last EEPROM byte are checked by themselves, since a limit left at 68 or an
// offset taken from it would show there first.
TEST_P(FamilyVariablesRoundTripTest, EveryRowComesBack) {
  const FamilyVariablesRow& row = GetParam();
  ProjectConfig written = familyProject(row.chip);
  written.setNbVariables(row.variables);
  // Stops the test if the model held the count to a smaller number; the loop below and the
  // expected totals assume that many rows.
  ASSERT_EQ(written.nbVariables(), row.variables);
  for (int r = 2; r < row.variables; ++r) {
    written.setGprName(r, "v" + std::to_string(r));
    written.setGprValue(r, hex2(r));
  }
  const std::string bytes = writeProjectFile(written);
  const std::size_t eeprom = static_cast<std::size_t>(written.chip().eepromBytes);
  // Identity, the choices, the count, the variables, EEPROM, the 32 peripheral settings, the end.
  EXPECT_EQ(splitItems(bytes).size(),
            8u + 53 + 1 + 2 * static_cast<std::size_t>(row.variables) + eeprom + 32 + 1);
  EXPECT_NE(bytes.find("[9.0]" + std::to_string(row.variables) + "[9.1]W_TEMP"), std::string::npos);

  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, bytes), OpenError::None);
  EXPECT_EQ(read.nbVariables(), row.variables);
  const std::size_t last = static_cast<std::size_t>(row.variables - 1);
  EXPECT_EQ(read.gpr()[last].name, "v" + std::to_string(row.variables - 1));
  EXPECT_EQ(read.gpr()[last].value, hex2(row.variables - 1));
  EXPECT_EQ(read.eeprom().back().value, "A5");
  EXPECT_TRUE(read == written);
  EXPECT_EQ(writeProjectFile(read), bytes);
}

// 96 fills the table on each of the three chips, and 69 is the first count the 16F84A cannot hold.
INSTANTIATE_TEST_SUITE_P(Counts, FamilyVariablesRoundTripTest,
                         testing::Values(FamilyVariablesRow{"F627aAllRows", ChipId::PIC16F627A, 96},
                                         FamilyVariablesRow{"F628aOneBeyondThe16F84A", ChipId::PIC16F628A,
                                                            69},
                                         FamilyVariablesRow{"F628aAllRows", ChipId::PIC16F628A, 96},
                                         FamilyVariablesRow{"F648aAllRows", ChipId::PIC16F648A, 96}),
                         testing_support::RowName{});

// The unknown name has six characters like the one it replaces, so nothing else in the file
// changes. The model starts as a filled 16F648A project, not a fresh one, because only then does
// the comparison show that no item was applied before the refusal. chipNameOf takes the name from
// the bytes themselves, as the model cannot supply it.
TEST(FamilyProjectFileTest, UnknownChipIsRefusedWithItsNameAndNothingChanges) {
  std::string file = kExampleFile;
  file.replace(file.find("16F84A"), 6, "16F690");
  const ProjectConfig before = familyProject(ChipId::PIC16F648A);
  ProjectConfig p = before;
  EXPECT_EQ(applyProjectFile(p, file), OpenError::UnknownChip);
  EXPECT_TRUE(p == before);
  EXPECT_EQ(chipNameOf(file), "16F690");
  const OpenMessage message = openErrorMessage(OpenError::UnknownChip, chipNameOf(file));
  EXPECT_EQ(message.title, "Error 1.4");
  EXPECT_TRUE(message.text.starts_with("16F690: ")) << message.text;
}

// The model is a 16F628A beforehand, so the 16F84A at the end can only come from the reader's rule
// for an empty name and not from what the model held. Writing puts the name back, which makes the
// bytes equal to the full example.
TEST(FamilyProjectFileTest, AFileWithoutChipNameIsA16F84AProject) {
  std::string file = kExampleFile;
  file.replace(file.find("16F84A"), 6, "");
  ProjectConfig p;
  p.setChip(ChipId::PIC16F628A);
  EXPECT_EQ(applyProjectFile(p, file), OpenError::None);
  EXPECT_EQ(p.chip().id, ChipId::PIC16F84A);
  EXPECT_EQ(writeProjectFile(p), kExampleFile);
}

// A project with every peripheral set up, each setting away from power-on
// where the rules let it.
ProjectConfig peripheralProject(ChipId chip) {
  ProjectConfig p = familyProject(chip);
  p.assign(Field::OSC, 1);        // HS: the frequency is the user's
  p.assign(Field::TRISB_RB1, 0);  // the USART takes it back
  // The pairs are applied from top to bottom, so a mode comes before the values and interrupt
  // enables that belong to it: UsartMode before Rcie and Txie, Ccp1Mode before Ccp1Value and
  // Ccp1ie. Keep that order when adding a setting. Numbers written here in hex appear in the file
  // in decimal: 0xFEDC as 65244 and 0x7F as 127.
  const std::pair<Setting, int> settings[] = {
      {Setting::Frequency, 20'000'000},
      {Setting::UsartMode, usart::Asynchronous},
      {Setting::UsartNineBits, 1},
      {Setting::UsartTransmit, 1},
      {Setting::UsartReceive, 1},
      {Setting::BaudWanted, 19200},
      {Setting::Brgh, brgh::High},
      {Setting::Timer1Mode, timer1::External},
      {Setting::Timer1Prescaler, 3},
      {Setting::Timer1Sync, 0},
      {Setting::Timer1Start, 0xFEDC},
      {Setting::Timer2Prescaler, 2},
      {Setting::Timer2Postscaler, 15},
      {Setting::Pr2, 0x7F},
      {Setting::Ccp1Mode, ccp1::Pwm},
      {Setting::Ccp1Value, 1000},
      {Setting::ComparatorMode, 2},
      {Setting::Cis, 1},
      {Setting::C1Inv, 1},
      {Setting::C2Inv, 1},
      {Setting::VrefOn, 1},
      {Setting::VrefLowRange, 1},
      {Setting::Vr, 15},
      {Setting::Pie1Eeie, 1},
      {Setting::Cmie, 1},
      {Setting::Rcie, 1},
      {Setting::Txie, 1},
      {Setting::Ccp1ie, 1},
      {Setting::Tmr2ie, 1},
      {Setting::Tmr1ie, 1},
  };
  // A refused setting is named in the failure; otherwise it would only surface as a difference in
  // some later record.
  for (const auto& [s, v] : settings) EXPECT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  return p;
}

// Checks the text as well as the round trip, because a writer and a reader that swapped the same
// two records would still agree with each other. RB1 was made an output in the builder, yet its
// record is -1 since the USART claims the pin.
TEST_P(ChipRoundTripTest, ReadsBackEveryPeripheralSetting) {
  const ProjectConfig written = peripheralProject(GetParam());
  const std::string file = writeProjectFile(written);
  EXPECT_NE(file.find("[12.1]20000000[12.2]1[12.3]1[12.4]1[12.5]1[12.6]19200[12.7]2[12.8]2[12.9]3[12.10]0"
                      "[12.11]65244[12.12]1[12.13]2[12.14]15[12.15]127[12.16]9[12.17]1000[12.18]2[12.19]1"
                      "[12.20]1[12.21]1[12.22]1[12.23]0[12.24]1[12.25]15[12.26]1[12.27]1[12.28]1[12.29]1"
                      "[12.30]1[12.31]1[12.32]1[11.0]end"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("[6.7]-1"), std::string::npos) << file;  // RB1, the USART's
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_TRUE(read == written);
  EXPECT_EQ(writeProjectFile(read), file);
}

// Section 12's records: the 16F628A's file with one record replaced.
struct BadSettingCase {
  // The row's name in the test output; setting picks the record to replace and value is the text
  // put into it, which need not be a number.
  const char* name;
  Setting setting;
  const char* value;
};

class BadSettingTest : public testing::TestWithParam<BadSettingCase> {};

// Shows that a bad record costs only itself: the file still opens without error and the setting
// holds its power-on value. A record's number is the setting's index plus one. The closing bracket
// in the tag matters for the search, as "[12.1" alone would also match "[12.11]". The text from
// there to the next "[" is replaced, so the number of items, and with it the end mark's place, is
// kept even for an empty value.
TEST_P(BadSettingTest, IsRefusedAndLeftAtPowerOn) {
  const ProjectConfig written = peripheralProject(ChipId::PIC16F628A);
  std::string file = writeProjectFile(written);
  const std::string tag = "[12." + std::to_string(index(GetParam().setting) + 1) + "]";
  const std::size_t at = file.find(tag) + tag.size();
  file.replace(at, file.find('[', at) - at, GetParam().value);
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_EQ(read.setting(GetParam().setting), settingInfo(GetParam().setting).powerOn);
  // The others as written, but for the interrupt enables of a peripheral left off.
  for (Setting s : allSettings())
    if (s != GetParam().setting && !read.chip().interrupt(s)) {
      EXPECT_EQ(read.setting(s), written.setting(s)) << settingInfo(s).name;
    }
}

// The numeric rows lie just outside their ranges: 65536 is one above sixteen bits, and 1024 is one
// above the ten bits of a PWM duty. That last limit applies because the project being damaged has
// CCP1 in PWM. The two last rows hold texts that are no integer.
INSTANTIATE_TEST_SUITE_P(
    Records, BadSettingTest,
    testing::Values(BadSettingCase{"FrequencyAbove20MHz", Setting::Frequency, "20000001"},
                    BadSettingCase{"UsartModeFour", Setting::UsartMode, "4"},
                    BadSettingCase{"PrescalerNegative", Setting::Timer1Prescaler, "-1"},
                    BadSettingCase{"StartValueAbove16Bits", Setting::Timer1Start, "65536"},
                    BadSettingCase{"PwmDutyAbove10Bits", Setting::Ccp1Value, "1024"},
                    BadSettingCase{"ComparatorModeEight", Setting::ComparatorMode, "8"},
                    BadSettingCase{"VrNotANumber", Setting::Vr, "high"},
                    BadSettingCase{"EmptyRecord", Setting::Timer2Postscaler, ""}),
    testing_support::RowName{});

// A 16F84A has no section 12, so the two inserted items stand where its end mark belongs and the
// file is reported as badly ended. They must not reach the model either: the USART stays off and
// RB1 stays free.
TEST(FamilyProjectFileTest, PeripheralRecordsOnA16F84AAreRefused) {
  std::string file = kExampleFile;
  file.insert(file.find("[11.0]end"), "[12.1]4000000[12.2]1");
  ProjectConfig p;
  EXPECT_EQ(applyProjectFile(p, file), OpenError::BadEnd);
  EXPECT_EQ(p.setting(Setting::UsartMode), usart::Off);
  EXPECT_FALSE(p.pinClaim(Field::TRISB_RB1));
}

// Erases records [12.30] to [12.32] but keeps the end mark, which then comes three items early.
// The records in front of the gap stay applied, as in any file with a bad end.
TEST(FamilyProjectFileTest, ASectionCutShortIsABadEnd) {
  std::string file = writeProjectFile(peripheralProject(ChipId::PIC16F627A));
  file.erase(file.find("[12.30]"), file.find("[11.0]") - file.find("[12.30]"));
  ProjectConfig p;
  EXPECT_EQ(applyProjectFile(p, file), OpenError::BadEnd);
  EXPECT_EQ(p.setting(Setting::UsartMode), usart::Asynchronous);
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// A 16F88 project on its internal oscillator at 8 MHz with the ADC on.
ProjectConfig adcProject() {
  // Sets the chip before the fuses, since the loop takes the thirteen records from the chip's own
  // first section.
  ProjectConfig p;
  p.setChip(ChipId::PIC16F88);
  p.setText(TextField::ProjectName, "adc");
  const int fuses[] = {1, 1, 0, 5, 0, 0, 1, 1, 1, 1, 0, 1, 0};  // INTRC, CCP1 on RB3, WRT off
  for (std::size_t i = 0; i < std::size(fuses); ++i)
    p.assign(p.chip().sections[0].records[i].field, fuses[i]);
  // Ircf 7 is what makes the frequency 8 MHz. Ansel has bits 0, 1 and 6 set, 1 + 2 + 64 = 67, and
  // the channel 6 is one of those three inputs. The ADC is switched on before its inputs, channel
  // and interrupt are chosen.
  const std::pair<Setting, int> settings[] = {
      {Setting::Ircf, 7},          {Setting::AdcOn, 1},    {Setting::Ansel, 0b1000011},
      {Setting::AdcChannel, 6},    {Setting::AdcClock, 5}, {Setting::AdcRightJustified, 1},
      {Setting::AdcReferences, 1}, {Setting::Adie, 1},     {Setting::Ccp1Mode, ccp1::Pwm},
      {Setting::Ccp1Value, 512},
  };
  for (const auto& [s, v] : settings) EXPECT_TRUE(p.setSetting(s, v)) << settingInfo(s).name;
  return p;
}

// Checks literal records first, then the round trip. Port records count down from bit 7, so [6.5]
// is RB3, taken by CCP1, and [4.8] is RA0, taken as an analog input. The frequency record is
// 8000000 although the builder never sets it; it follows from the oscillator fuse and IRCF.
TEST(F88ProjectFileTest, ThirteenFusesAndFortySettingsComeBack) {
  const ProjectConfig written = adcProject();
  const std::string file = writeProjectFile(written);
  EXPECT_NE(file.find("[0.5]16F88[1.1]adc"), std::string::npos) << file;
  EXPECT_NE(file.find("[2.8]1[2.9]1[2.10]1[2.11]0[2.12]1[2.13]0[3.1]"), std::string::npos) << file;
  EXPECT_NE(file.find("[12.1]8000000["), std::string::npos) << file;
  EXPECT_NE(file.find("[12.33]7[12.34]1[12.35]67[12.36]6[12.37]5[12.38]1[12.39]1[12.40]1[11.0]end"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("[6.5]-1"), std::string::npos) << "RB3, CCP1's\n" << file;
  EXPECT_NE(file.find("[4.8]-1"), std::string::npos) << "RA0, AN0\n" << file;
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_TRUE(read == written);
  EXPECT_EQ(writeProjectFile(read), file);
  // The 16F87 stops after IRCF.
  ProjectConfig f87 = written;
  // Changing the chip on a copy that has ADC settings shows that they are left out for a chip
  // without an ADC: [12.33] is followed directly by the end mark.
  f87.setChip(ChipId::PIC16F87);
  const std::string file87 = writeProjectFile(f87);
  EXPECT_NE(file87.find("[12.33]7[11.0]end"), std::string::npos) << file87;
}

struct BadF88Record {
  const char* name;
  Setting setting;
  const char* value;
  // Given per row instead of taken from the setting's power-on value, because a refused IRCF on
  // the internal oscillator falls back to kIrcfChosen.
  int kept;  // what the setting holds after the file is read
};

class BadF88RecordTest : public testing::TestWithParam<BadF88Record> {};

TEST_P(BadF88RecordTest, IsRefusedLikeAnyBadRecord) {
  std::string file = writeProjectFile(adcProject());
  const std::string tag = "[12." + std::to_string(index(GetParam().setting) + 1) + "]";
  const std::size_t at = file.find(tag) + tag.size();
  file.replace(at, file.find('[', at) - at, GetParam().value);
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_EQ(read.setting(GetParam().setting), GetParam().kept);
}

// Ansel has seven inputs here, so 127 is its highest value and 128 is refused whole, leaving 0.
// IRCF is refused at -1 too, since the internal oscillator needs a chosen frequency. The last row
// differs from the others: 0 is an allowed value for AdcOn and is kept as read.
INSTANTIATE_TEST_SUITE_P(
    Records, BadF88RecordTest,
    testing::Values(BadF88Record{"IrcfEight", Setting::Ircf, "8", kIrcfChosen},
                    BadF88Record{"IrcfUnsetOnTheInternalOscillator", Setting::Ircf, "-1", kIrcfChosen},
                    BadF88Record{"AnselAbove127", Setting::Ansel, "128", 0},
                    BadF88Record{"ChannelSeven", Setting::AdcChannel, "7", 0},
                    BadF88Record{"ClockEight", Setting::AdcClock, "8", adcclock::Automatic},
                    BadF88Record{"ReferencesFour", Setting::AdcReferences, "4", 0},
                    BadF88Record{"AdcOffDropsItsPins", Setting::AdcOn, "0", 0}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// --- Section 13: the 16F84A's frequency and the delay routines --------------------------------------

TEST(ProjectFileDelaysTest, WritesSectionThirteenOnlyWhenItHoldsSomething) {
  // Section 13 appears only once a frequency or a delay is set, which is what keeps the worked
  // example's bytes unchanged. The first delay has its name at [13.4] and its duration at [13.5],
  // and each further one takes the next two numbers, so "lcd" is at [13.6] and [13.7]. [13.3]
  // holds how many there are.
  ProjectConfig p = testing_support::exampleProject();
  const std::string plain = writeProjectFile(p);
  EXPECT_EQ(plain.find("[13."), std::string::npos);
  ASSERT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  p.setDelays({{"tempo", 500'000}, {"lcd", 37}});
  const std::string bytes = writeProjectFile(p);
  // After section 10 on the 16F84A, before the end.
  EXPECT_TRUE(
      bytes.ends_with("[10.1]00[13.2]4000000[13.3]2[13.4]tempo[13.5]500000[13.6]lcd[13.7]37[11.0]end"))
      << bytes;
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, bytes), OpenError::None);
  EXPECT_EQ(read, p);
}

// On this chip the frequency is already record [12.1], so [13.2] must not be written as well. The
// duration of 60000000 is the highest that is still read back; DamagedDelaysTest has the value one
// above it.
TEST(ProjectFileDelaysTest, TheFamilyKeepsItsFrequencyInSectionTwelveAndItsDelaysAfterTheDispatch) {
  ProjectConfig p;
  p.chooseChip(ChipId::PIC16F88);
  ASSERT_TRUE(p.setSetting(Setting::Frequency, 20'000'000));
  p.setDelays({{"minute", 60'000'000}});
  const std::string bytes = writeProjectFile(p);
  EXPECT_NE(bytes.find("[12.1]20000000"), std::string::npos);
  EXPECT_EQ(bytes.find("[13.2]"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("[13.1]1[13.3]1[13.4]minute[13.5]60000000[11.0]end")) << bytes;
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, bytes), OpenError::None);
  EXPECT_EQ(read, p);
}

// The section is inserted as text, and the two last members are what the model must hold
// afterwards.
struct DamagedDelaysRow {
  const char* name;
  const char* section;  // in place of the written section 13
  std::vector<DelayRow> delays;
  int frequency;
};

class DamagedDelaysTest : public testing::TestWithParam<DamagedDelaysRow> {};

// The section goes directly in front of the nine bytes of "[11.0]end", since the example itself
// has no section 13. Whatever the damage, the result is None: section 13 is optional and is not
// counted in the positions that decide where the end mark belongs.
TEST_P(DamagedDelaysTest, ReadsWhatItCanAndRefusesNothing) {
  const DamagedDelaysRow& row = GetParam();
  std::string bytes = writeProjectFile(testing_support::exampleProject());
  bytes.insert(bytes.size() - std::string("[11.0]end").size(), row.section);
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, bytes), OpenError::None);
  EXPECT_EQ(read.delays(), row.delays);
  EXPECT_EQ(read.setting(Setting::Frequency), row.frequency);
}

// These rows fix how the section is read. Records are found by number, so [13.5] may come before
// [13.3], and an unknown [13.40] is passed over. A count outside 0 to 8 gives no delays at all,
// even when records follow. Within a valid count a bad duration becomes 0 and a missing name
// becomes empty, but the row itself is kept. A frequency out of range leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDelaysTest,
    testing::Values(
        DamagedDelaysRow{"MoreThanEight", "[13.3]9", {}, 0},
        DamagedDelaysRow{"NegativeCount", "[13.3]-1[13.4]a[13.5]5", {}, 0},
        DamagedDelaysRow{
            "DurationOutOfRange", "[13.3]2[13.4]a[13.5]60000001[13.6]b[13.7]x", {{"a", 0}, {"b", 0}}, 0},
        DamagedDelaysRow{"NameMissing", "[13.3]1[13.5]100", {{"", 100}}, 0},
        DamagedDelaysRow{"RecordsInAnyOrder", "[13.5]100[13.2]32768[13.4]t[13.3]1", {{"t", 100}}, 32'768},
        DamagedDelaysRow{"LaterVersionsRecord", "[13.40]x[13.3]1[13.4]t[13.5]7", {{"t", 7}}, 0},
        DamagedDelaysRow{"FrequencyOutOfRange", "[13.2]-5", {}, 0}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune

#include "support/testchips.h"

namespace tavrune {
namespace {

// Ports C, D and E: sections 14 to 19, after the program's section 13 and
// before the end, so that today's files keep their positions.
TEST(ProjectFileManyPortsTest, PortsCToEComeAfterSectionThirteen) {
  // Looks up one tag from each part and checks that their offsets rise in the order INTCON, count,
  // delays, port C, port E, end. The second search for "[14.1]" starts behind the first, to show
  // the port is written once only.
  ProjectConfig p = testing_support::completeProject(testing_support::chip40(), {});
  p.setDelays({{"wait", 1'000}});
  const std::string bytes = writeProjectFile(p);
  const std::size_t intcon = bytes.find("[8.5]");
  const std::size_t count = bytes.find("[9.0]");
  const std::size_t delays = bytes.find("[13.3]1");
  const std::size_t portC = bytes.find("[14.1]");
  const std::size_t portE = bytes.find("[19.3]");
  const std::size_t end = bytes.find("[11.0]end");
  ASSERT_NE(portE, std::string::npos) << bytes;
  EXPECT_LT(intcon, count);
  EXPECT_LT(count, delays);
  EXPECT_LT(delays, portC);
  EXPECT_LT(portC, portE);
  EXPECT_LT(portE, end);
  EXPECT_EQ(bytes.find("[14.1]", portC + 1), std::string::npos);
  // The reader finds the variables' count where the writer put it, after INTCON's last record.
  const std::vector<std::string_view> items = splitItems(bytes, kMostRead);
  // The items are views into bytes, so comparing data pointers proves that the layout's count
  // position is the very place behind the five characters of "[9.0]", and not some other item with
  // the same text. The bound is asserted before the item is used.
  const int at = itemLayout(testing_support::chip40()).count;
  ASSERT_LT(static_cast<std::size_t>(at), items.size());
  EXPECT_EQ(items[static_cast<std::size_t>(at)].data(), bytes.data() + count + 5);
}

// The 16F876A and 16F877A: their fuses at the family's record numbers (no
// MCLRE, [2.5], nor CCPMX, [2.9]), section 12 with the family's records but
// IRCF ([12.33]) and their own from [12.41], ports C to E in sections 14 to 19.
TEST(F87xProjectFileTest, FusesSettingsAndPortsComeBack) {
  ProjectConfig written;
  written.setChip(ChipId::PIC16F877A);
  written.setText(TextField::ProjectName, "board");
  // Gives each direction and fuse that no peripheral has claimed its item 1, so the file has few
  // unset records. Levels are skipped because they count only for outputs; RD0 and RE2 get theirs
  // below, after being made outputs.
  for (Field f : written.chip().fields())
    if (!isLevel(f) && !written.pinClaim(f)) written.assign(f, 1);
  written.assign(Field::OSC, 1);  // HS
  written.assign(Field::WRT, 2);
  written.assign(Field::TRISD_RD0, 0);
  written.assign(Field::PORTD_RD0, 1);
  written.assign(Field::TRISE_RE2, 0);
  written.assign(Field::PORTE_RE2, 1);
  const std::pair<Setting, int> settings[] = {
      {Setting::Frequency, 20'000'000}, {Setting::Timer2On, 1},   {Setting::Pr2, 0x3F},
      {Setting::Ccp1Mode, ccp1::Pwm},   {Setting::Ccp1Value, 64}, {Setting::Ccp2Mode, ccp1::Pwm},
      {Setting::Ccp2Value, 128},        {Setting::Ccp2ie, 0},     {Setting::SspBitRate, 400'000},
  };
  for (const auto& [s, v] : settings) ASSERT_TRUE(written.setSetting(s, v)) << settingInfo(s).name;
  const std::string file = writeProjectFile(written);
  // Record numbers belong to the setting or fuse and are not closed up when a chip lacks one, so
  // the gaps at [2.5], [2.9] and [12.33] have to remain. The bit rate is stored as [12.45]400000
  // even though [12.44] says the port is off.
  EXPECT_NE(file.find("[0.5]16F877A[1.1]board"), std::string::npos) << file;
  EXPECT_NE(file.find("[2.1]1[2.2]1[2.3]1[2.4]1[2.6]1[2.7]1[2.8]1[2.10]1[2.11]2[3.1]"), std::string::npos) << file;
  EXPECT_NE(file.find("[12.32]0[12.34]0"), std::string::npos) << file;
  EXPECT_EQ(file.find("[12.33]"), std::string::npos) << file;
  EXPECT_NE(file.find("[12.40]0[12.41]9[12.42]128[12.43]0[12.44]0[12.45]400000"), std::string::npos) << file;
  const std::size_t last = file.find("[12.52]0");
  const std::size_t portC = file.find("[14.1]1");
  // [19.1] is RE2, the output at 1, and the two inputs RE1 and RE0 have -1. Likewise [16.8] is
  // RD0, because directions count down from bit 7.
  const std::size_t portE = file.find("[19.1]1[19.2]-1[19.3]-1");
  const std::size_t end = file.find("[11.0]end");
  ASSERT_NE(last, std::string::npos) << file;
  ASSERT_NE(portE, std::string::npos) << file;
  EXPECT_LT(last, portC);
  EXPECT_LT(portC, portE);
  EXPECT_LT(portE, end);
  EXPECT_NE(file.find("[16.8]0"), std::string::npos) << "RD0 an output\n" << file;
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_EQ(&read.chip(), &chipOf(ChipId::PIC16F877A));
  EXPECT_TRUE(read == written);
  EXPECT_EQ(writeProjectFile(read), file);

  // The 16F876A: no port D or E, no PSP records.
  ProjectConfig small = written;
  // The smaller chip's section 12 ends at [12.50], directly followed by port C, and port D's
  // section is absent. Its own round trip shows that the reader skips the same records as the
  // writer.
  small.setChip(ChipId::PIC16F876A);
  const std::string file876 = writeProjectFile(small);
  EXPECT_NE(file876.find("[0.5]16F876A"), std::string::npos);
  EXPECT_NE(file876.find("[12.50]0[14.1]"), std::string::npos) << file876;
  EXPECT_EQ(file876.find("[16.1]"), std::string::npos) << file876;
  ProjectConfig read876;
  ASSERT_EQ(applyProjectFile(read876, file876), OpenError::None);
  EXPECT_TRUE(read876 == small);
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// Every PCFG code of the 16F876A and 16F877A, its highest input the
// channel, saves and opens again as it was: the channel read after ANSEL
// is not moved by it. ANSEL bits or a channel the chip lacks are refused.
TEST(PcfgProjectFileTest, EveryCodeComesBackWithItsChannel) {
  for (ChipId id : {ChipId::PIC16F876A, ChipId::PIC16F877A}) {
    const Chip& chip = chipOf(id);
    for (const PcfgCode& code : chip.pcfgCodes) {
      const int inputs = chip.pcfgInputs(code);
      // A code without analog inputs has no channel to choose, and the highest-bit calculation
      // below would give -1 for it.
      if (inputs == 0) continue;
      SCOPED_TRACE(std::string(chip.name) + " PCFG " + std::to_string(code.code));
      ProjectConfig written = testing_support::completeProject(chip, {});
      ASSERT_TRUE(written.setSetting(Setting::AdcOn, 1));
      ASSERT_TRUE(written.setSetting(Setting::Ansel, inputs));
      ASSERT_TRUE(written.setSetting(Setting::AdcReferences, code.references()));
      // bit_width less one is the number of the highest set bit: inputs 0x1F gives 5 - 1 = 4, so
      // AN4. It takes unsigned types only, hence the cast. Using the highest input makes a channel
      // that falls back to 0 visible for each code with more than AN0.
      ASSERT_TRUE(written.setSetting(Setting::AdcChannel, std::bit_width(static_cast<unsigned>(inputs)) - 1));
      ProjectConfig read;
      ASSERT_EQ(applyProjectFile(read, writeProjectFile(written)), OpenError::None);
      EXPECT_TRUE(read == written);
    }
  }
  // A 16F876A file whose ANSEL and channel name AN5 to AN7, as a 16F877A's would.
  ProjectConfig written = testing_support::completeProject(chipOf(ChipId::PIC16F876A), {});
  ASSERT_TRUE(written.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(written.setSetting(Setting::Ansel, 0x01));
  std::string file = writeProjectFile(written);
  // Both records are damaged in the same file. The tag is looked up anew in each round because the
  // first replacement changes the length of the text and with it later offsets.
  for (const auto& [setting, value] : {std::pair{Setting::Ansel, "255"}, std::pair{Setting::AdcChannel, "7"}}) {
    const std::string tag = "[12." + std::to_string(index(setting) + 1) + "]";
    const std::size_t at = file.find(tag) + tag.size();
    file.replace(at, file.find('[', at) - at, value);
  }
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_EQ(read.chip().id, ChipId::PIC16F876A);
  EXPECT_EQ(read.setting(Setting::AdcOn), 1);
  // A mask with bits the chip lacks is refused as a whole. It is not cut down to the five inputs
  // that exist, which would have given 31.
  EXPECT_EQ(read.setting(Setting::Ansel), 0);
  EXPECT_EQ(read.setting(Setting::AdcChannel), 0);
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// The 16F877A's own settings come back from its file: the parallel slave
// port with PSPIE ([12.51], [12.52]), CCP2 in PWM with its duty, AN7 as the
// channel converted, comparator mode 110 against CVREF.
TEST(ProjectFileXaTest, The877AsPeripheralsComeBack) {
  // The slave port is switched on before its interrupt enable, and the reference before the
  // comparator mode that uses it.
  ProjectConfig psp = testing_support::completeProject(chipOf(ChipId::PIC16F877A), {});
  ASSERT_TRUE(psp.setSetting(Setting::PspOn, 1));
  ASSERT_TRUE(psp.setSetting(Setting::Pspie, 1));
  ASSERT_TRUE(psp.setSetting(Setting::Ccp2Mode, ccp1::Pwm));
  ASSERT_TRUE(psp.setSetting(Setting::Ccp2Value, 700));
  ASSERT_TRUE(psp.setSetting(Setting::VrefOn, 1));
  ASSERT_TRUE(psp.setSetting(Setting::ComparatorMode, 6));
  const std::string bytes = writeProjectFile(psp);
  EXPECT_NE(bytes.find("[12.51]1[12.52]1"), std::string::npos) << bytes;
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, bytes), OpenError::None);
  EXPECT_EQ(read, psp);

  ProjectConfig adc = testing_support::completeProject(chipOf(ChipId::PIC16F877A), {});
  ASSERT_TRUE(adc.setSetting(Setting::AdcOn, 1));
  // 0x81 selects AN0 and AN7. The channel is set afterwards, as 7 is only an input once its bit is
  // chosen, and it is a channel the 16F876A does not have.
  ASSERT_TRUE(adc.setSetting(Setting::Ansel, 0x81));
  ASSERT_TRUE(adc.setSetting(Setting::AdcChannel, 7));
  ProjectConfig readAdc;
  ASSERT_EQ(applyProjectFile(readAdc, writeProjectFile(adc)), OpenError::None);
  EXPECT_EQ(readAdc, adc);
  EXPECT_EQ(readAdc.setting(Setting::AdcChannel), 7);
}

}  // namespace
}  // namespace tavrune
