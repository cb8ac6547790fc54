/*
 * Checks a calculation that takes a typed frequency and gives back a quarter of it and the inverse
 * of that quarter as texts. The tests follow the data: first reading the number with a given
 * decimal separator, then writing a double with fifteen significant digits, then the whole
 * calculation with its two errors. The cases fix the accepted grammar, the switch between fixed
 * and scientific notation and the texts shown after an error. The calculation cases rest on the
 * first two groups, so a failure there often explains one further down.
 */
#include "rules/cyclecalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "support/paramname.h"

namespace tavrune {
namespace {

// --- Number reading ---------------------------------------------------------

struct ReadCase {
  const char* name;
  const char* text;
  char separator;
  // Without a value, the text must be refused, which is not the same as reading it as 0.
  std::optional<double> expected;
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadDecimalTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalTest, ReadsTheTypedNumber) {
  const ReadCase& c = GetParam();
  const std::optional<double> read = readDecimal(c.text, c.separator);
  // Must be an ASSERT: when one side is empty and the other is not, going on would dereference an
  // empty optional.
  ASSERT_EQ(read.has_value(), c.expected.has_value()) << '"' << c.text << '"';
  if (c.expected) {
    EXPECT_DOUBLE_EQ(*read, *c.expected);
  }
}

// Expected result for a text that is not a number.
constexpr std::optional<double> kNone = std::nullopt;

// Blanks around the number are dropped, but tabs are not. A separator without digits reads as 0,
// even after a sign, while a sign alone is refused. An exponent needs a mantissa before it, though
// not digits after it: 7E and 7E- both count as power zero and give 7. The exponent is a whole
// number, so 1E1,5 is refused.
INSTANTIATE_TEST_SUITE_P(
    Comma, ReadDecimalTest,
    testing::Values(
        ReadCase{"Integer", "5", ',', 5}, ReadCase{"TrailingSeparator", "5,", ',', 5},
        ReadCase{"LeadingSeparator", ",5", ',', 0.5}, ReadCase{"LoneSeparatorIsZero", ",", ',', 0},
        ReadCase{"Empty", "", ',', kNone}, ReadCase{"OnlyBlanks", "   ", ',', kNone},
        ReadCase{"LoneMinus", "-", ',', kNone}, ReadCase{"LonePlus", "+", ',', kNone},
        ReadCase{"SignAndSeparator", "-,", ',', 0}, ReadCase{"OtherSeparatorRefused", "2.5", ',', kNone},
        ReadCase{"Fraction", "2,5", ',', 2.5}, ReadCase{"Negative", "-1", ',', -1},
        ReadCase{"ExplicitPlus", "+3,25", ',', 3.25}, ReadCase{"Exponent", "1E1", ',', 10},
        ReadCase{"LowerCaseExponent", "1e1", ',', 10}, ReadCase{"NegativeExponent", "25E-6", ',', 0.000025},
        ReadCase{"PlusExponent", "4E+20", ',', 4e20},
        ReadCase{"ExponentWithoutDigitsIsPowerZero", "7E", ',', 7},
        ReadCase{"ExponentSignWithoutDigits", "7E-", ',', 7},
        ReadCase{"SeparatorThenExponent", ",E5", ',', 0},
        ReadCase{"ExponentWithoutMantissa", "E5", ',', kNone}, ReadCase{"BlanksAround", "  8  ", ',', 8},
        ReadCase{"LeadingTab", "\t8", ',', kNone}, ReadCase{"TrailingTab", "8\t", ',', kNone},
        ReadCase{"TrailingLetter", "4x", ',', kNone}, ReadCase{"Word", "abc", ',', kNone},
        ReadCase{"BlankInside", "1 5", ',', kNone}, ReadCase{"BlankAfterSign", "- 5", ',', kNone},
        ReadCase{"TwoSeparators", "1,2,3", ',', kNone}, ReadCase{"TwoSigns", "+-5", ',', kNone},
        ReadCase{"FractionalExponent", "1E1,5", ',', kNone},
        ReadCase{"ManyLeadingZeros", "0000000000000000000000000000020", ',', 20}),
    testing_support::RowName{});

// Only the separator passed in is accepted, so the comma fails here just as the point fails above.
// A null character as separator falls back to the point.
INSTANTIATE_TEST_SUITE_P(Point, ReadDecimalTest,
                         testing::Values(ReadCase{"Fraction", "2.5", '.', 2.5},
                                         ReadCase{"CommaRefused", "2,5", '.', kNone},
                                         ReadCase{"LoneSeparator", ".", '.', 0},
                                         ReadCase{"LeadingSeparator", ".25", '.', 0.25},
                                         ReadCase{"UnusableSeparatorMeansPoint", "2.5", '\0', 2.5}),
                         testing_support::RowName{});

// A number outside the range of a double is still read as a number, so the caller has to handle
// infinity and zero itself.
TEST(ReadDecimalTest, BeyondTheDoubleRangeReadsAsInfinityOrZero) {
  EXPECT_EQ(readDecimal("1E400", ','), std::numeric_limits<double>::infinity());
  EXPECT_EQ(readDecimal("-1E400", ','), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(readDecimal("1E-400", ','), 0.0);
  // The exponent has too many digits for a built-in integer type, so it has to be limited while it
  // is read, without wrapping round.
  EXPECT_EQ(readDecimal("123456,789E99999999999999999999", ','), std::numeric_limits<double>::infinity());
  EXPECT_EQ(readDecimal("0,000001E-99999999999999999999", ','), 0.0);
  // A zero mantissa stays zero whatever the exponent, where a plain multiplication of 0 by
  // infinity would give NaN.
  EXPECT_EQ(readDecimal("0E99999999999999999999", ','), 0.0);
}

// --- Number formatting ------------------------------------------------------

struct FormatCase {
  const char* name;
  double value;
  char separator;
  const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatGeneralTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, WritesFifteenSignificantDigits) {
  EXPECT_EQ(formatGeneral(GetParam().value, GetParam().separator), GetParam().expected);
}

// Fixed notation runs from 0.0001 up to fifteen integer digits; 0.00001 and 1e15 are already
// scientific. The rounding to fifteen digits comes before that choice: 999999999999999.9 rounds up
// to 1E15 and is written so. Trailing zeros are dropped, the exponent has no plus sign or padding,
// and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    testing::Values(
        FormatCase{"Integer", 5, ',', "5"}, FormatCase{"Fraction", 0.2, ',', "0,2"},
        FormatCase{"FourThirds", 4.0 / 3.0, ',', "1,33333333333333"},
        FormatCase{"TwoThirdsRoundsUp", 2.0 / 3.0, ',', "0,666666666666667"},
        FormatCase{"SmallScientific", 0.000025, ',', "2,5E-5"},
        FormatCase{"LargeScientific", 4e20, ',', "4E20"}, FormatCase{"Zero", 0, ',', "0"},
        FormatCase{"NegativeZero", -0.0, ',', "0"}, FormatCase{"ThousandthFixed", 0.001, ',', "0,001"},
        FormatCase{"TenThousandthStillFixed", 0.0001, ',', "0,0001"},
        FormatCase{"HundredThousandthScientific", 0.00001, ',', "1E-5"},
        FormatCase{"FifteenDigitsFixed", 999999999999999.0, ',', "999999999999999"},
        FormatCase{"PowerFourteenFixed", 1e14, ',', "100000000000000"},
        FormatCase{"PowerFifteenScientific", 1e15, ',', "1E15"},
        FormatCase{"PowerSixteenScientific", 1e16, ',', "1E16"},
        FormatCase{"RoundsUpIntoScientific", 999999999999999.9, ',', "1E15"},
        FormatCase{"ZerosFillTheIntegerPart", 1.5e10, ',', "15000000000"},
        FormatCase{"MixedFixed", 123.456, ',', "123,456"},
        FormatCase{"ManyDigitsScientific", 1.2345678901234567e17, ',', "1,23456789012346E17"},
        FormatCase{"NegativeFixed", -0.75, ',', "-0,75"},
        FormatCase{"NegativeScientific", -2.5e-21, ',', "-2,5E-21"},
        FormatCase{"NegativeInteger", -1, ',', "-1"}, FormatCase{"ThreeDigitExponent", 1e-300, ',', "1E-300"},
        FormatCase{"PointSeparator", 0.2, '.', "0.2"}, FormatCase{"PointScientific", 0.000025, '.', "2.5E-5"},
        FormatCase{"Infinity", std::numeric_limits<double>::infinity(), ',', "INF"}),
    testing_support::RowName{});

// --- The whole calculation --------------------------------------------------

struct CycleCase {
  // One typed text and what the three edit fields should hold afterwards. Error rows leave edit2
  // and edit3 empty because the test compares with fixed reset texts instead.
  const char* name;
  const char* edit1;
  char separator;
  const char* edit2;  // on success; the reset texts apply on an error
  const char* edit3;
  const char* error;  // "" for success
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class CalculateCycleTest : public testing::TestWithParam<CycleCase> {};

TEST_P(CalculateCycleTest, GivesTheResultsOrResetsAfterTheError) {
  const CycleCase& c = GetParam();
  const CycleResult result = calculateCycle(c.edit1, c.separator);
  // The view makes this a comparison of characters; comparing the pointers themselves would say
  // nothing about the text.
  if (std::string_view(c.error).empty()) {
    // The streamed part is evaluated just when the check fails, that is when an error exists, so
    // the dereference is valid there.
    EXPECT_FALSE(result.error.has_value()) << result.error->number;
    // The typed text comes back unchanged, blanks included, as the case with " 8 " shows.
    EXPECT_EQ(result.edit1, c.edit1);
    EXPECT_EQ(result.edit2, c.edit2);
    EXPECT_EQ(result.edit3, c.edit3);
  } else {
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->number, c.error);
    // Number 2.0 is a value outside the limits; the other number used in the table, 2.1, is a text
    // or a result that is not usable.
    EXPECT_EQ(result.error->text,
              std::string_view(c.error) == "2.0" ? "Value except limit !" : "Nonvalid value !");
    // The reset texts are fixed and keep the decimal comma, even when the separator passed in is a
    // point.
    EXPECT_EQ(result.edit1, "20");
    EXPECT_EQ(result.edit2, "5");
    EXPECT_EQ(result.edit3, "0,2");
  }
}

// edit2 is the value divided by 4 and edit3 is 4 divided by the value: 20 gives 5 and 0,2, and 3
// gives 0,75 and 1,33333333333333. Accepted values lie above 0 and go up to 20 inclusive. 1E400
// reads as infinity and 1E-400 as 0, so both break the limits with 2.0. 1E-310 is within them, but
// 4 / 1E-310 is too large for a double, hence 2.1.
INSTANTIATE_TEST_SUITE_P(Cases, CalculateCycleTest,
                         testing::Values(CycleCase{"Initial", "20", ',', "5", "0,2", ""},
                                         CycleCase{"Four", "4", ',', "1", "1", ""},
                                         CycleCase{"Three", "3", ',', "0,75", "1,33333333333333", ""},
                                         CycleCase{"EightWithBlanks", " 8 ", ',', "2", "0,5", ""},
                                         CycleCase{"Exponent", "1E1", ',', "2,5", "0,4", ""},
                                         CycleCase{"VerySmall", "1E-20", ',', "2,5E-21", "4E20", ""},
                                         CycleCase{"PointResult", "20", '.', "5", "0.2", ""},
                                         CycleCase{"PointFraction", "2.5", '.', "0.625", "1.6", ""},
                                         CycleCase{"Zero", "0", ',', "", "", "2.0"},
                                         CycleCase{"Negative", "-1", ',', "", "", "2.0"},
                                         CycleCase{"AboveTwenty", "20,5", ',', "", "", "2.0"},
                                         CycleCase{"LoneComma", ",", ',', "", "", "2.0"},
                                         CycleCase{"TooLargeForADouble", "1E400", ',', "", "", "2.0"},
                                         CycleCase{"BelowTheDoubleRange", "1E-400", ',', "", "", "2.0"},
                                         CycleCase{"PeriodTooLargeForADouble", "1E-310", ',', "", "", "2.1"},
                                         CycleCase{"Empty", "", ',', "", "", "2.1"},
                                         CycleCase{"Word", "abc", ',', "", "", "2.1"},
                                         CycleCase{"TrailingLetter", "4x", ',', "", "", "2.1"},
                                         CycleCase{"PointOnFrenchSystem", "2.5", ',', "", "", "2.1"},
                                         CycleCase{"PointSystemResetKeepsComma", "abc", '.', "", "", "2.1"}),
                         testing_support::RowName{});

// The title joins a fixed word and the error number.
TEST(StepErrorTest, TitleCarriesTheNumber) {
  EXPECT_EQ(calculateCycle("0", ',').error->title(), "Error 2.0");
}

}  // namespace
}  // namespace tavrune
