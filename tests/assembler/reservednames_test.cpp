/*
 * Checks which words are refused as names, and as what kind. A table of words is tried against the
 * 16F84A, a second test shows that the chip changes the answer, and a third builds the example's
 * source in both languages and requires every symbol it defines to be reserved. The last one ties
 * reservedKind to the generator: a label added there must be reserved too.
 */
#include "assembler/reservednames.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "generator/asmsource.h"
#include "support/exampleproject.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

// One case: name becomes the test's suffix, word is looked up, and an empty kind means the word is
// free to use.
struct KindRow {
  const char* name;
  const char* word;
  std::optional<ReservedKind> kind;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }

class ReservedKindTest : public testing::TestWithParam<KindRow> {};

TEST_P(ReservedKindTest, AsTheAssemblerReadsIt) {
  EXPECT_EQ(reservedKind(GetParam().word, "16F84A"), GetParam().kind);
}

using enum ReservedKind;

// Case decides by kind: header symbols, labels and macros match only as written (PORTA but not
// porta), while instructions and directives match in capitals too.
INSTANTIATE_TEST_SUITE_P(
    Words, ReservedKindTest,
    testing::Values(
        KindRow{"Register", "PORTA", Register}, KindRow{"RegisterInLowerCase", "porta", std::nullopt},
        KindRow{"Bit", "GIE", Bit}, KindRow{"OneLetterBit", "Z", Bit},
        KindRow{"OneLetterBitLowerCase", "z", std::nullopt}, KindRow{"Destination", "W", Destination},
        KindRow{"Configuration", "_PWRTE_ON", Configuration},
        KindRow{"ProcessorSymbol", "__16F84A", ProcessorSymbol},
        KindRow{"ProcessorSymbolInLowerCase", "__16f84a", std::nullopt},
        KindRow{"OtherChipsRegister", "CMCON", std::nullopt}, KindRow{"Instruction", "movlw", Instruction},
        KindRow{"InstructionUpperCase", "GOTO", Instruction},
        KindRow{"InstructionMixedCase", "RetFie", Instruction},
        KindRow{"SpecialInstruction", "skpnz", Instruction}, KindRow{"Directive", "list", Directive},
        KindRow{"DirectiveUpperCase", "ERRORLEVEL", Directive},
        KindRow{"DirectiveWithUnderscores", "__config", Directive}, KindRow{"Operator", "low", Operator},
        KindRow{"FrenchLabel", "initialisation", Label}, KindRow{"EnglishLabel", "main_program", Label},
        KindRow{"LabelInOtherCase", "MAIN_PROGRAM", std::nullopt}, KindRow{"Macro", "bank0", Macro},
        KindRow{"MacroInOtherCase", "Bank0", std::nullopt}, KindRow{"PresetVariable", "W_TEMP", std::nullopt},
        KindRow{"PlainName", "compteur", std::nullopt}, KindRow{"InstructionPrefix", "movlw_x", std::nullopt},
        KindRow{"Empty", "", std::nullopt}),
    testing_support::RowName{});

TEST(ReservedKindTest, ChipDecidesTheHeaderSymbols) {
  EXPECT_EQ(reservedKind("CMCON", "16F628A"), Register);
  EXPECT_EQ(reservedKind("__16F628A", "16F628A"), ProcessorSymbol);
  // Another chip's processor symbol is an ordinary word here.
  EXPECT_EQ(reservedKind("__16F84A", "16F628A"), std::nullopt);
  EXPECT_EQ(reservedKind("EEIE", "16F628A"), Bit);
}

// Whatever the generated source defines at the start of a line, in either
// language, is among the labels and macros refused as names.
TEST(ReservedKindTest, CoversEverySymbolTheSourceDefines) {
  std::set<std::string> defined;
  for (UiLanguage language : {UiLanguage::French, UiLanguage::English}) {
    for (const std::string& line : BuildAsmSource(testing_support::exampleProject(), language).lines) {
      // Keeps lines whose first column holds a symbol. The test for an empty line comes first, as
      // line[0] is read after it.
      if (line.empty() || line[0] == ';' || line[0] == '\t' || line[0] == ' ') continue;
      std::istringstream words(line);
      std::string symbol;
      words >> symbol;
      defined.insert(symbol);
    }
  }
  // The set merges both languages, so a symbol found in both counts once. A new label must be
  // added here.
  EXPECT_EQ(defined, (std::set<std::string>{"bank0", "bank1", "debut_programme", "initialisation",
                                            "initialization", "main_program"}));
  for (const std::string& symbol : defined) {
    const auto kind = reservedKind(symbol, "16F84A");
    EXPECT_TRUE(kind == Label || kind == Macro) << symbol;
  }
}

}  // namespace
}  // namespace tavrune
