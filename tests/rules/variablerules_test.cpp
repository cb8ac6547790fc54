#include "rules/variablerules.h"

#include <gtest/gtest.h>

#include <sstream>

#include <ostream>
#include <string>

#include "support/paramname.h"
#include "support/testchips.h"

namespace tavrune {

// Readable failure messages.
static void PrintTo(const VariableFields& f, std::ostream* os) {
  *os << '{' << f.address << '|' << f.name << '|' << f.value << '}';
}

namespace {

// "v" followed by the number; built with a stream, as GCC 12 at -O3 warns
// wrongly (-Wrestrict) about "v" + std::to_string(i).
std::string numberedName(int i) {
  std::ostringstream name;
  name << 'v' << i;
  return name.str();
}

// A project with `created` user variables after the presets: alpha at 0E,
// beta at 0F, gamma at 10, then v3, v4, ...
ProjectConfig projectWith(int created, ChipId chip = ChipId::PIC16F84A) {
  static const char* const kFirst[] = {"alpha", "beta", "gamma"};
  ProjectConfig p;
  p.setChip(chip);
  for (int i = 0; i < created; ++i) {
    p.setGprName(2 + i, i < 3 ? kFirst[i] : numberedName(i));
    p.setGprValue(2 + i, hex2(i));
  }
  p.setNbVariables(2 + created);
  return p;
}

enum class Op { Create, Modify, Delete };

VariableResult run(Op op, ProjectConfig& p, const VariableFields& typed) {
  switch (op) {
    case Op::Create:
      return createVariable(p, typed, UiLanguage::English);
    case Op::Modify:
      return modifyVariable(p, typed, UiLanguage::English);
    case Op::Delete:
      return deleteVariable(p, typed);
  }
  return {};
}

// --- Every error, with the fields it empties ---------------------------------

struct ErrorCase {
  const char* name;
  Op op;
  int created;
  VariableFields typed;
  const char* number;
  const char* text;
  VariableFields shown;
  ChipId chip = ChipId::PIC16F84A;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class VariableErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(VariableErrorTest, ReportsEmptiesItsFieldsAndLeavesTheProject) {
  const ErrorCase& c = GetParam();
  ProjectConfig p = projectWith(c.created, c.chip);
  const ProjectConfig before = p;
  const VariableResult result = run(c.op, p, c.typed);
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->number, c.number);
  EXPECT_EQ(result.error->text, c.text);
  EXPECT_EQ(result.error->title(), std::string("Error ") + c.number);
  EXPECT_EQ(result.fields, c.shown);
  EXPECT_TRUE(p == before);
}

constexpr const char* kNull = "Null name of string !";
constexpr const char* kChar = "The name contains an unauthorized character !";
constexpr const char* kUsed = "Name already used !";
constexpr const char* kLen = "Nonvalid hexadecimal value (2 digits) !";
constexpr const char* kHex = "Nonvalid hexadecimal value !";
constexpr const char* kAdrLen = "Nonvalid hexadecimal adress (2 digits) !";
constexpr const char* kAdr = "Nonvalid hexadecimal adress !";
constexpr const char* kLimit = "Hexadecimal address except limit !";
#define RESERVED "Name reserved by the assembler !\n"

INSTANTIATE_TEST_SUITE_P(
    Create, VariableErrorTest,
    testing::Values(
        ErrorCase{
            "E9_0_TableFull", Op::Create, 66, {"4F", "x", "00"}, "9.0", "Adress > 4F !", {"", "x", "00"}},
        ErrorCase{"E9_1_EmptyName", Op::Create, 0, {"33", "", "00"}, "9.1", kNull, {"", "", "00"}},
        ErrorCase{"E9_2_LeadingDigit", Op::Create, 0, {"", "1x", "00"}, "9.2", kChar, {"", "", "00"}},
        ErrorCase{
            "E9_2_AccentedLetters", Op::Create, 0, {"", "\xE9t\xE9", "00"}, "9.2", kChar, {"", "", "00"}},
        ErrorCase{"E9_2_LeadingBlank", Op::Create, 0, {"", " x", "00"}, "9.2", kChar, {"", "", "00"}},
        ErrorCase{"E9_3_Hyphen", Op::Create, 0, {"", "x-1", "00"}, "9.3", kChar, {"", "", "00"}},
        ErrorCase{"E9_3_Blank", Op::Create, 0, {"", "x 1", "00"}, "9.3", kChar, {"", "", "00"}},
        ErrorCase{"E9_3_AccentLater", Op::Create, 0, {"", "d\xE9j\xE0", "00"}, "9.3", kChar, {"", "", "00"}},
        ErrorCase{"E9_4_Preset", Op::Create, 0, {"", "W_TEMP", "00"}, "9.4", kUsed, {"", "", "00"}},
        ErrorCase{
            "E9_4_SecondPreset", Op::Create, 0, {"", "STATUS_TEMP", "00"}, "9.4", kUsed, {"", "", "00"}},
        ErrorCase{"E9_4_CreatedName", Op::Create, 3, {"", "gamma", "00"}, "9.4", kUsed, {"", "", "00"}},
        ErrorCase{"E9_5_OneDigit", Op::Create, 0, {"", "n", "F"}, "9.5", kLen, {"", "n", ""}},
        ErrorCase{"E9_5_ThreeDigits", Op::Create, 0, {"", "n", "0FF"}, "9.5", kLen, {"", "n", ""}},
        ErrorCase{"E9_5_Empty", Op::Create, 0, {"", "n", ""}, "9.5", kLen, {"", "n", ""}},
        ErrorCase{"E9_6_LowerCase", Op::Create, 0, {"", "n", "ff"}, "9.6", kHex, {"", "n", ""}},
        ErrorCase{"E9_6_LowerCaseAny", Op::Create, 0, {"", "n", "xx"}, "9.6", kHex, {"", "n", ""}},
        ErrorCase{"E9_6_HalfAny", Op::Create, 0, {"", "n", "XF"}, "9.6", kHex, {"", "n", ""}},
        ErrorCase{"E9_7_SecondDigit", Op::Create, 0, {"", "n", "0G"}, "9.7", kHex, {"", "n", ""}},
        ErrorCase{"E9_7_SecondAny", Op::Create, 0, {"", "n", "FX"}, "9.7", kHex, {"", "n", ""}},
        ErrorCase{"NameBeforeValue", Op::Create, 0, {"", "1x", "ff"}, "9.2", kChar, {"", "", "ff"}},
        ErrorCase{"E9_27_Register",
                  Op::Create,
                  0,
                  {"", "PORTA", "00"},
                  "9.27",
                  RESERVED "PORTA: a register of the PIC 16F84A",
                  {"", "", "00"}},
        ErrorCase{"E9_27_Bit",
                  Op::Create,
                  0,
                  {"", "RP0", "00"},
                  "9.27",
                  RESERVED "RP0: a bit of a register of the PIC 16F84A",
                  {"", "", "00"}},
        ErrorCase{"E9_27_ConfigurationSymbol",
                  Op::Create,
                  0,
                  {"", "_XT_OSC", "00"},
                  "9.27",
                  RESERVED "_XT_OSC: a configuration symbol of the PIC 16F84A",
                  {"", "", "00"}},
        ErrorCase{"E9_27_Destination",
                  Op::Create,
                  0,
                  {"", "F", "00"},
                  "9.27",
                  RESERVED "F: the destination of an instruction (W or F)",
                  {"", "", "00"}},
        ErrorCase{"E9_27_ProcessorSymbol",
                  Op::Create,
                  0,
                  {"", "__16F84A", "00"},
                  "9.27",
                  RESERVED "__16F84A: the symbol the assembler defines for the PIC 16F84A",
                  {"", "", "00"}},
        ErrorCase{"E9_27_InstructionInAnyCase",
                  Op::Create,
                  0,
                  {"", "MovLw", "00"},
                  "9.27",
                  RESERVED "MovLw: an instruction",
                  {"", "", "00"}},
        ErrorCase{"E9_27_SpecialInstruction",
                  Op::Create,
                  0,
                  {"", "skpz", "00"},
                  "9.27",
                  RESERVED "skpz: an instruction",
                  {"", "", "00"}},
        ErrorCase{"E9_27_Directive",
                  Op::Create,
                  0,
                  {"", "cblock", "00"},
                  "9.27",
                  RESERVED "cblock: an assembler directive",
                  {"", "", "00"}},
        ErrorCase{"E9_27_Operator",
                  Op::Create,
                  0,
                  {"", "High", "00"},
                  "9.27",
                  RESERVED "High: an assembler operator",
                  {"", "", "00"}},
        // The French labels too: the project may be generated in French later.
        ErrorCase{"E9_27_LabelOfTheOtherLanguage",
                  Op::Create,
                  0,
                  {"", "debut_programme", "00"},
                  "9.27",
                  RESERVED "debut_programme: a label of the generated source",
                  {"", "", "00"}},
        ErrorCase{"E9_27_Macro",
                  Op::Create,
                  0,
                  {"", "bank1", "00"},
                  "9.27",
                  RESERVED "bank1: a macro of the generated source",
                  {"", "", "00"}},
        ErrorCase{"ReservedBeforeValue",
                  Op::Create,
                  0,
                  {"", "TMR0", "ff"},
                  "9.27",
                  RESERVED "TMR0: a register of the PIC 16F84A",
                  {"", "", "ff"}}),
    testing_support::RowName{});

INSTANTIATE_TEST_SUITE_P(
    Modify, VariableErrorTest,
    testing::Values(
        ErrorCase{"E9_8_OneCharacter", Op::Modify, 3, {"2", "n", "00"}, "9.8", kAdrLen, {"", "n", "00"}},
        ErrorCase{"E9_8_ThreeCharacters", Op::Modify, 3, {"00E", "n", "00"}, "9.8", kAdrLen, {"", "n", "00"}},
        ErrorCase{"E9_9_BeyondBanks", Op::Modify, 3, {"5A", "n", "00"}, "9.9", kAdr, {"", "n", "00"}},
        ErrorCase{"E9_9_Letter", Op::Modify, 3, {"G0", "n", "00"}, "9.9", kAdr, {"", "n", "00"}},
        ErrorCase{"E9_10_FirstPreset", Op::Modify, 3, {"0C", "n", "00"}, "9.10", kAdr, {"", "n", "00"}},
        ErrorCase{"E9_10_SecondPreset", Op::Modify, 3, {"0D", "n", "00"}, "9.10", kAdr, {"", "n", "00"}},
        ErrorCase{"E9_10_LowerCase", Op::Modify, 3, {"0e", "n", "00"}, "9.10", kAdr, {"", "n", "00"}},
        ErrorCase{"E9_11_NotHex", Op::Modify, 3, {"1g", "n", "00"}, "9.11", kAdr, {"", "n", "00"}},
        ErrorCase{"E9_13_NoneCreated", Op::Modify, 0, {"0E", "n", "00"}, "9.13", kLimit, {"", "n", "00"}},
        ErrorCase{"E9_13_AfterLast", Op::Modify, 3, {"11", "n", "00"}, "9.13", kLimit, {"", "n", "00"}},
        ErrorCase{"E9_14_EmptyName", Op::Modify, 3, {"0E", "", "00"}, "9.14", kNull, {"0E", "", "00"}},
        ErrorCase{"E9_15_LeadingDigit", Op::Modify, 3, {"0E", "9a", "00"}, "9.15", kChar, {"0E", "", "00"}},
        ErrorCase{"E9_16_LaterCharacter", Op::Modify, 3, {"0E", "a.b", "00"}, "9.16", kChar, {"", "", "00"}},
        ErrorCase{
            "E9_17_OtherVariable", Op::Modify, 3, {"0E", "beta", "00"}, "9.17", kUsed, {"0E", "", "00"}},
        ErrorCase{"E9_17_Preset", Op::Modify, 3, {"10", "W_TEMP", "00"}, "9.17", kUsed, {"10", "", "00"}},
        ErrorCase{"E9_18_OneDigit", Op::Modify, 3, {"0F", "beta", "F"}, "9.18", kLen, {"0F", "beta", ""}},
        ErrorCase{"E9_19_LowerCase", Op::Modify, 3, {"0F", "beta", "a5"}, "9.19", kHex, {"0F", "beta", ""}},
        ErrorCase{"E9_20_SecondDigit", Op::Modify, 3, {"0F", "beta", "AG"}, "9.20", kHex, {"0F", "beta", ""}},
        ErrorCase{"AddressBeforeName", Op::Modify, 3, {"0C", "", "zz"}, "9.10", kAdr, {"", "", "zz"}},
        ErrorCase{"E9_28_Register",
                  Op::Modify,
                  3,
                  {"0E", "INTCON", "00"},
                  "9.28",
                  RESERVED "INTCON: a register of the PIC 16F84A",
                  {"0E", "", "00"}},
        ErrorCase{"E9_28_Label",
                  Op::Modify,
                  3,
                  {"0F", "main_program", "00"},
                  "9.28",
                  RESERVED "main_program: a label of the generated source",
                  {"0F", "", "00"}},
        ErrorCase{"ReservedBeforeValueOnModify",
                  Op::Modify,
                  3,
                  {"10", "goto", "ff"},
                  "9.28",
                  RESERVED "goto: an instruction",
                  {"10", "", "ff"}}),
    testing_support::RowName{});

// The 16F628A family: W_TEMP and STATUS_TEMP at 70 and 71, then 72 to 7F, then bank 0 from 20.
constexpr ChipId k628 = ChipId::PIC16F628A;
INSTANTIATE_TEST_SUITE_P(
    Family, VariableErrorTest,
    testing::Values(
        ErrorCase{
            "E9_0_TableFull", Op::Create, 94, {"", "x", "00"}, "9.0", "Adress > 7F !", {"", "x", "00"}, k628},
        ErrorCase{"E9_9_BelowBank0", Op::Modify, 20, {"1F", "n", "00"}, "9.9", kAdr, {"", "n", "00"}, k628},
        ErrorCase{"E9_9_BeyondShared", Op::Modify, 20, {"80", "n", "00"}, "9.9", kAdr, {"", "n", "00"}, k628},
        ErrorCase{"E9_10_FirstPreset", Op::Modify, 3, {"70", "n", "00"}, "9.10", kAdr, {"", "n", "00"}, k628},
        ErrorCase{
            "E9_10_SecondPreset", Op::Modify, 3, {"71", "n", "00"}, "9.10", kAdr, {"", "n", "00"}, k628},
        ErrorCase{"E9_13_AfterLast", Op::Modify, 3, {"75", "n", "00"}, "9.13", kLimit, {"", "n", "00"}, k628},
        ErrorCase{"E9_13_Bank0NotReached",
                  Op::Modify,
                  13,
                  {"20", "n", "00"},
                  "9.13",
                  kLimit,
                  {"", "n", "00"},
                  k628},
        ErrorCase{"E9_23_Preset", Op::Delete, 3, {"70", "", ""}, "9.23", kAdr, {"", "", ""}, k628},
        ErrorCase{"E9_27_ComparatorRegister",
                  Op::Create,
                  0,
                  {"", "CMCON", "00"},
                  "9.27",
                  RESERVED "CMCON: a register of the PIC 16F628A",
                  {"", "", "00"},
                  k628},
        ErrorCase{"E9_27_PeripheralBit",
                  Op::Create,
                  0,
                  {"", "PEIE", "00"},
                  "9.27",
                  RESERVED "PEIE: a bit of a register of the PIC 16F628A",
                  {"", "", "00"},
                  k628},
        ErrorCase{"E9_27_ProcessorSymbol648",
                  Op::Create,
                  0,
                  {"", "__16F648A", "00"},
                  "9.27",
                  RESERVED "__16F648A: the symbol the assembler defines for the PIC 16F648A",
                  {"", "", "00"},
                  ChipId::PIC16F648A}),
    testing_support::RowName{});

#undef RESERVED

TEST(FamilyVariableTest, RowsFillTheSharedRegistersThenBank0) {
  ProjectConfig p = projectWith(13, k628);  // 70 to 7E
  VariableResult result = createVariable(p, {"", "last_shared", "01"}, UiLanguage::English);
  ASSERT_FALSE(result.error.has_value());
  EXPECT_EQ(result.fields.address, "7F");
  result = createVariable(p, {"", "first_bank0", "02"}, UiLanguage::English);
  ASSERT_FALSE(result.error.has_value());
  EXPECT_EQ(result.fields.address, "20");
  result = modifyVariable(p, {"20", "renamed", "03"}, UiLanguage::English);
  ASSERT_FALSE(result.error.has_value());
  EXPECT_EQ(p.gpr()[16].name, "renamed");
  // CMCON is no register of the 16F84A: a variable may take the name there.
  ProjectConfig old = projectWith(0);
  EXPECT_FALSE(createVariable(old, {"", "CMCON", "00"}, UiLanguage::English).error.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Delete, VariableErrorTest,
    testing::Values(
        ErrorCase{"E9_21_OneCharacter", Op::Delete, 3, {"2", "n", "00"}, "9.21", kAdr, {"", "", ""}},
        ErrorCase{"E9_22_BeyondBanks", Op::Delete, 3, {"5A", "n", "00"}, "9.22", kAdr, {"", "", ""}},
        ErrorCase{"E9_23_FirstPreset", Op::Delete, 3, {"0C", "n", "00"}, "9.23", kAdr, {"", "", ""}},
        ErrorCase{"E9_23_SecondPreset", Op::Delete, 3, {"0D", "n", "00"}, "9.23", kAdr, {"", "", ""}},
        ErrorCase{"E9_24_NotHex", Op::Delete, 3, {"1g", "n", "00"}, "9.24", kAdr, {"", "", ""}},
        ErrorCase{"E9_26_NoneCreated", Op::Delete, 0, {"0E", "n", "00"}, "9.26", kLimit, {"", "", ""}},
        ErrorCase{"E9_26_AfterLast", Op::Delete, 3, {"11", "", ""}, "9.26", kLimit, {"", "", ""}}),
    testing_support::RowName{});

// --- Create ------------------------------------------------------------------

TEST(CreateVariableTest, StoresInTheNextRowAndShowsItsAddress) {
  ProjectConfig p;
  const VariableResult result = createVariable(p, {"4F", "compteur", "00"}, UiLanguage::English);
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(result.fields, (VariableFields{"0E", "compteur", "00"}));
  EXPECT_EQ(p.nbVariables(), 3);
  EXPECT_EQ(p.gpr()[2].name, "compteur");
  EXPECT_EQ(p.gpr()[2].value, "00");
  EXPECT_EQ(p.gpr()[2].address, "0E");
  EXPECT_EQ(p.gpr()[3].name, "");

  const VariableResult again = createVariable(p, {"0E", "compteur", "00"}, UiLanguage::English);
  ASSERT_TRUE(again.error.has_value());
  EXPECT_EQ(again.error->number, "9.4");
  EXPECT_EQ(again.fields, (VariableFields{"", "", "00"}));
  EXPECT_EQ(p.nbVariables(), 3);
}

struct AcceptCase {
  const char* name;
  const char* variable;
  const char* value;
};

void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class CreateAcceptsTest : public testing::TestWithParam<AcceptCase> {};

TEST_P(CreateAcceptsTest, StoresTheTexts) {
  ProjectConfig p;
  const VariableResult result =
      createVariable(p, {"", GetParam().variable, GetParam().value}, UiLanguage::English);
  ASSERT_FALSE(result.error.has_value()) << result.error->number;
  EXPECT_EQ(p.nbVariables(), 3);
  EXPECT_EQ(p.gpr()[2].name, GetParam().variable);
  EXPECT_EQ(p.gpr()[2].value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, CreateAcceptsTest,
                         testing::Values(AcceptCase{"PresetInLowerCase", "w_temp", "00"},
                                         AcceptCase{"LeadingUnderscore", "_x1", "00"},
                                         AcceptCase{"LoneUnderscore", "_", "00"},
                                         AcceptCase{"SingleLetter", "z", "00"},
                                         // The header's symbols count with case, as the assembler reads them.
                                         AcceptCase{"RegisterNameInLowerCase", "status", "00"},
                                         AcceptCase{"LabelInOtherCase", "Main_Program", "00"},
                                         AcceptCase{"InstructionWithinAName", "movlw1", "00"},
                                         AcceptCase{"HighestValue", "n", "FF"},
                                         AcceptCase{"Digits", "n", "0A"}, AcceptCase{"AnyValue", "n", "XX"}),
                         testing_support::RowName{});

TEST(CreateVariableTest, FillsAllRowsThenRefuses) {
  ProjectConfig p;
  for (int i = 0; i < 66; ++i) {
    const VariableResult result = createVariable(p, {"", numberedName(i), "XX"}, UiLanguage::English);
    ASSERT_FALSE(result.error.has_value()) << i;
    EXPECT_EQ(result.fields.address, hex2(0x0E + i));
  }
  EXPECT_EQ(p.nbVariables(), 68);
  EXPECT_EQ(p.gpr()[67].name, "v65");

  const VariableResult full = createVariable(p, {"4F", "last", "00"}, UiLanguage::English);
  ASSERT_TRUE(full.error.has_value());
  EXPECT_EQ(full.error->number, "9.0");
  EXPECT_EQ(full.fields, (VariableFields{"", "last", "00"}));
  EXPECT_EQ(p.nbVariables(), 68);
}

// --- Reserved names ------------------------------------------------------------

TEST(ReservedNameTest, SaysWhyInTheInterfaceLanguage) {
  ProjectConfig p;
  const VariableResult result = createVariable(p, {"", "PORTA", "00"}, UiLanguage::French);
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->title(), "Error 9.27");
  EXPECT_EQ(result.error->text, "Nom r\xE9serv\xE9 par l'assembleur !\nPORTA : registre du PIC 16F84A");
  EXPECT_EQ(reservedNameReason(p, "movlw", UiLanguage::French), "instruction");
  EXPECT_EQ(reservedNameReason(p, "cblock", UiLanguage::French), "directive de l'assembleur");
  EXPECT_EQ(reservedNameReason(p, "RP0", UiLanguage::French), "bit d'un registre du PIC 16F84A");
  EXPECT_EQ(reservedNameReason(p, "main_program", UiLanguage::French),
            "\xE9tiquette du code g\xE9n\xE9r\xE9");
  EXPECT_EQ(reservedNameReason(p, "compteur", UiLanguage::French), std::nullopt);
}

// A file can hold a reserved name twice; the duplicate check still comes first.
TEST(ReservedNameTest, AlreadyUsedComesFirst) {
  ProjectConfig p = projectWith(1);
  p.setGprName(2, "PORTB");
  EXPECT_EQ(variableNameFault(p, "PORTB", -1), 4);
  EXPECT_EQ(variableNameFault(p, "PORTB", 2), 5);
  EXPECT_EQ(createVariable(p, {"", "PORTB", "00"}, UiLanguage::English).error->number, "9.4");
}

// --- Modify ------------------------------------------------------------------

TEST(ModifyVariableTest, KeepsItsOwnNameWithANewValue) {
  ProjectConfig p = projectWith(3);
  ProjectConfig expected = p;
  expected.setGprValue(3, "7F");
  const VariableResult result = modifyVariable(p, {"0F", "beta", "7F"}, UiLanguage::English);
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(result.fields, (VariableFields{"0F", "beta", "7F"}));
  EXPECT_TRUE(p == expected);
}

TEST(ModifyVariableTest, RenamesTheLastVariable) {
  ProjectConfig p = projectWith(3);
  const VariableResult result = modifyVariable(p, {"10", "delta", "XX"}, UiLanguage::English);
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(p.gpr()[4].name, "delta");
  EXPECT_EQ(p.gpr()[4].value, "XX");
  EXPECT_EQ(p.gpr()[2].name, "alpha");
  EXPECT_EQ(p.nbVariables(), 5);
}

// --- Delete ------------------------------------------------------------------

TEST(DeleteVariableTest, MovesTheLaterVariablesDown) {
  ProjectConfig p = projectWith(3);
  const VariableResult result = deleteVariable(p, {"0E", "alpha", "00"});
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(result.fields, (VariableFields{"0E", "", ""}));
  EXPECT_EQ(p.nbVariables(), 4);
  EXPECT_EQ(p.gpr()[2].name, "beta");
  EXPECT_EQ(p.gpr()[2].value, "01");
  EXPECT_EQ(p.gpr()[3].name, "gamma");
  EXPECT_EQ(p.gpr()[3].value, "02");
  EXPECT_EQ(p.gpr()[4].name, "");
  EXPECT_EQ(p.gpr()[4].value, "");
  EXPECT_EQ(p.gpr()[0].name, "W_TEMP");
  EXPECT_EQ(p.gpr()[1].name, "STATUS_TEMP");
}

TEST(DeleteVariableTest, LastVariableLeavesAnEmptyRow) {
  ProjectConfig p = projectWith(3);
  EXPECT_FALSE(deleteVariable(p, {"10", "", ""}).error.has_value());
  EXPECT_EQ(p.nbVariables(), 4);
  EXPECT_EQ(p.gpr()[3].name, "beta");
  EXPECT_EQ(p.gpr()[4].name, "");
  EXPECT_EQ(p.gpr()[4].value, "");
  // The freed row is the next one created.
  EXPECT_EQ(createVariable(p, {"", "gamma", "00"}, UiLanguage::English).fields.address, "10");
}

TEST(DeleteVariableTest, FullTableFreesTheLastRegister) {
  ProjectConfig p = projectWith(66);
  EXPECT_FALSE(deleteVariable(p, {"4F", "", ""}).error.has_value());
  EXPECT_EQ(p.nbVariables(), 67);
  EXPECT_EQ(p.gpr()[67].name, "");
  EXPECT_EQ(createVariable(p, {"", "again", "00"}, UiLanguage::English).fields.address, "4F");
}

TEST(ClearVariableFieldsTest, EmptiesTheThreeFields) {
  const VariableResult result = clearVariableFields();
  EXPECT_EQ(result.fields, (VariableFields{"", "", ""}));
  EXPECT_FALSE(result.error.has_value());
}

// On a chip with variables past 0xFF (the 40-pin test row, bank 2 from
// 0x110) step 9 shows, takes and refuses addresses of three digits.
TEST(WideAddressVariableTest, CreateModifyAndDeleteTakeThreeDigits) {
  ProjectConfig p;
  p.setChip(testing_support::chip40());
  p.setNbVariables(175);  // the next row is bank 2's first
  for (int r = 2; r < 175; ++r) p.setGprName(r, numberedName(r));
  const VariableResult created = createVariable(p, {"", "far", "12"}, UiLanguage::English);
  ASSERT_FALSE(created.error);
  EXPECT_EQ(created.fields.address, "110");
  EXPECT_EQ(p.gpr()[175].name, "far");
  EXPECT_EQ(p.nbVariables(), 176);

  const VariableResult modified = modifyVariable(p, {"110", "far", "34"}, UiLanguage::English);
  ASSERT_FALSE(modified.error);
  EXPECT_EQ(p.gpr()[175].value, "34");
  // Two digits are too few here, and the high digits must name a block.
  struct Row {
    std::string_view address;
    std::string_view number;
  };
  for (const Row& row :
       {Row{"11", "9.8"}, Row{"1100", "9.8"}, Row{"G10", "9.9"}, Row{"300", "9.9"}, Row{"111", "9.13"}}) {
    const VariableResult refused =
        modifyVariable(p, {std::string(row.address), "far", "56"}, UiLanguage::English);
    ASSERT_TRUE(refused.error) << row.address;
    EXPECT_EQ(refused.error->number, row.number) << row.address;
  }
  EXPECT_EQ(p.gpr()[175].value, "34");

  ASSERT_FALSE(deleteVariable(p, {"110", "", ""}).error);
  EXPECT_EQ(p.nbVariables(), 175);
}

}  // namespace
}  // namespace tavrune
