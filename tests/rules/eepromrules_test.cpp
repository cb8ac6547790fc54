/*
 * Checks how a typed address and value are stored in the EEPROM table of a project. A valid pair
 * changes one row and leaves both fields as typed; a bad one gives a numbered error, empties the
 * field at fault and leaves the project as it was. The tests compare whole projects, before and
 * after or against one edited directly, so a change in any other compared part fails too. The last
 * test repeats the limit check for chips with tables of different sizes.
 */
#include "rules/eepromrules.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/paramname.h"

namespace tavrune {

// Readable failure messages.
static void PrintTo(const EepromFields& f, std::ostream* os) {
  *os << '{' << f.address << '|' << f.value << '}';
}

namespace {

// A bad pair of fields, the error expected for it, and the fields as they should be shown
// afterwards.
struct StoreErrorCase {
  const char* name;
  EepromFields typed;
  const char* number;
  const char* text;
  // The field at fault is empty here and the other one keeps its text, even if that text is bad as
  // well.
  EepromFields shown;
};

void PrintTo(const StoreErrorCase& c, std::ostream* os) { *os << c.name; }

class EepromErrorTest : public testing::TestWithParam<StoreErrorCase> {};

TEST_P(EepromErrorTest, ReportsEmptiesOnlyItsFieldAndLeavesTheTable) {
  const StoreErrorCase& c = GetParam();
  ProjectConfig p;
  // A copy taken before the call, since storeEepromValue works on the project it is given.
  const ProjectConfig before = p;
  const EepromResult result = storeEepromValue(p, c.typed);
  // Stops the test here when there is no error, because the lines below read through it.
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->number, c.number);
  EXPECT_EQ(result.error->text, c.text);
  EXPECT_EQ(result.error->title(), std::string("Error ") + c.number);
  EXPECT_EQ(result.fields, c.shown);
  EXPECT_TRUE(p == before);
}

// Length errors and digit errors have separate texts, and the digit texts serve two error numbers
// each: 10.1 and 10.2 for the address, 10.5 and 10.6 for the value.
constexpr const char* kAdrLen = "Nonvalid hexadecimal adress (2 digits) !";
constexpr const char* kAdr = "Nonvalid hexadecimal adress !";
constexpr const char* kLen = "Nonvalid hexadecimal value (2 digits) !";
constexpr const char* kHex = "Nonvalid hexadecimal value !";

// The checks run in the order of the numbers: address length, its first digit, its second digit,
// then the same three for the value. The first failure ends them. So 40 fails on its first digit
// with 10.1, 3G on its second with 10.2, and the pair 40 and zz reports the address alone and
// keeps zz. Lower-case digits are refused in both fields, and XX is no value for the EEPROM.
INSTANTIATE_TEST_SUITE_P(
    Cases, EepromErrorTest,
    testing::Values(StoreErrorCase{"E10_0_OneCharacter", {"5", "A5"}, "10.0", kAdrLen, {"", "A5"}},
                    StoreErrorCase{"E10_0_ThreeCharacters", {"005", "A5"}, "10.0", kAdrLen, {"", "A5"}},
                    StoreErrorCase{"E10_0_Empty", {"", "A5"}, "10.0", kAdrLen, {"", "A5"}},
                    StoreErrorCase{"E10_1_BeyondTable", {"40", "A5"}, "10.1", kAdr, {"", "A5"}},
                    StoreErrorCase{"E10_1_Letter", {"A0", "A5"}, "10.1", kAdr, {"", "A5"}},
                    StoreErrorCase{"E10_2_NotHex", {"3G", "A5"}, "10.2", kAdr, {"", "A5"}},
                    StoreErrorCase{"E10_2_LowerCase", {"3f", "A5"}, "10.2", kAdr, {"", "A5"}},
                    StoreErrorCase{"E10_4_OneDigit", {"10", "F"}, "10.4", kLen, {"10", ""}},
                    StoreErrorCase{"E10_4_ThreeDigits", {"10", "0FF"}, "10.4", kLen, {"10", ""}},
                    StoreErrorCase{"E10_5_LowerCase", {"10", "a5"}, "10.5", kHex, {"10", ""}},
                    StoreErrorCase{"E10_5_NoAnyValue", {"10", "XX"}, "10.5", kHex, {"10", ""}},
                    StoreErrorCase{"E10_6_SecondDigit", {"10", "AG"}, "10.6", kHex, {"10", ""}},
                    StoreErrorCase{"AddressBeforeValue", {"40", "zz"}, "10.1", kAdr, {"", "zz"}}),
    testing_support::RowName{});

struct StoreCase {
  const char* name;
  EepromFields typed;
  // The decimal index of the row that the hexadecimal address should reach.
  int row;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class EepromStoreTest : public testing::TestWithParam<StoreCase> {};

TEST_P(EepromStoreTest, SetsOnlyThatRowAndKeepsBothFields) {
  const StoreCase& c = GetParam();
  ProjectConfig p;
  ProjectConfig expected = p;
  // The expected project is made by setting the row directly, so the final comparison shows that
  // nothing else changed.
  expected.setEepromValue(c.row, c.typed.value);
  const EepromResult result = storeEepromValue(p, c.typed);
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(result.fields, c.typed);
  EXPECT_EQ(p.eeprom()[static_cast<std::size_t>(c.row)].value, c.typed.value);
  EXPECT_TRUE(p == expected);
}

// The address is read as two hexadecimal digits: 3F is 3 x 16 + 15 = 63, 1A is 16 + 10 = 26 and 20
// is 32.
INSTANTIATE_TEST_SUITE_P(Cases, EepromStoreTest,
                         testing::Values(StoreCase{"LastRow", {"3F", "A5"}, 63},
                                         StoreCase{"FirstRow", {"00", "FF"}, 0},
                                         StoreCase{"LetterDigit", {"1A", "7E"}, 26},
                                         StoreCase{"SecondBlock", {"20", "01"}, 32}),
                         testing_support::RowName{});

// An unused cell holds 00, and the project keeps no trace of a cell having been written, so
// storing 00 again makes it equal to a new project.
TEST(EepromStoreTest, StoringZeroAgainRestoresTheInitialValue) {
  ProjectConfig p;
  const ProjectConfig initial = p;
  ASSERT_FALSE(storeEepromValue(p, {"12", "C3"}).error.has_value());
  EXPECT_FALSE(p == initial);
  ASSERT_FALSE(storeEepromValue(p, {"12", "00"}).error.has_value());
  EXPECT_TRUE(p == initial);
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// The address reaches as far as the chip's EEPROM: 3F, 7F or FF.
TEST(EepromChipTest, AddressesStopAtTheChipsSize) {
  struct Row {
    ChipId chip;
    const char* lastAddress;
    const char* firstBeyond;  // nullptr when every two-digit address exists
  };
  // The limit depends on the number of rows: 64 rows end at 3F, 128 at 7F and 256 at FF. With 256
  // rows no two-digit address lies beyond the table, so that chip has nothing to refuse.
  const Row rows[] = {{ChipId::PIC16F84A, "3F", "40"},
                      {ChipId::PIC16F628A, "7F", "80"},
                      {ChipId::PIC16F627A, "7F", "F0"},
                      {ChipId::PIC16F648A, "FF", nullptr}};
  for (const Row& row : rows) {
    // Adds the chip's name to failure messages, as the loop runs the same checks for several
    // chips.
    SCOPED_TRACE(std::string(chipOf(row.chip).name));
    ProjectConfig p;
    p.setChip(row.chip);
    const EepromResult stored = storeEepromValue(p, {row.lastAddress, "5A"});
    ASSERT_FALSE(stored.error.has_value());
    // Reading the last row shows that the address reaches exactly the end of the table.
    EXPECT_EQ(p.eeprom().back().value, "5A");
    if (!row.firstBeyond) continue;
    // Copied after the first store, so the comparison below covers the refused call alone.
    const ProjectConfig before = p;
    const EepromResult refused = storeEepromValue(p, {row.firstBeyond, "5A"});
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.error->number, "10.1");
    EXPECT_TRUE(p == before);
  }
}

}  // namespace
}  // namespace tavrune
