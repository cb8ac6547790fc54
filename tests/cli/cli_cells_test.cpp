// tavrune-asm on hand-edited project files whose table cells would not
// assemble: the source is written, and the exit status and message name the
// table, the row and the cell.

#include <gtest/gtest.h>

#include "cli/process.h"
#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/tempfolder.h"

namespace tavrune {
namespace {

// Each row spoils a complete example project through edit and gives the exact message that must
// result. The lambdas in the table capture nothing, which is what lets a plain function pointer
// hold them.
struct CellFileRow {
  const char* name;
  void (*edit)(ProjectConfig&);
  std::string message;  // standard error
};

// GoogleTest finds this through the namespace of the argument when it prints a parameter; without
// it a failure would show the raw bytes of the row.
void PrintTo(const CellFileRow& row, std::ostream* os) { *os << row.name; }

class AsmCommandCellTest : public testing::TestWithParam<CellFileRow> {};

TEST_P(AsmCommandCellTest, WritesTheSourceAndNamesTheCell) {
  ProjectConfig p = testing_support::exampleProject();
  GetParam().edit(p);
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::string file = (dir / "p.mcq").string();
  ASSERT_TRUE(testing_support::putFile(file, writeProjectFile(p)));

  // The language is given because the command writes French by default, while the source compared
  // below is built in English.
  const auto r = testing_support::runProcess(TAVRUNE_ASM_PROGRAM, {"--lang", "en", file});
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, GetParam().message);
  // The expected text comes from p in memory, not from the file read back, so a bad cell lost or
  // altered on its way through the file fails here too.
  EXPECT_EQ(r.out, joinAsmLines(BuildAsmSource(p, UiLanguage::English).lines));
}

// Variable indexes count from 0 and the messages from 1, so setGprName(2, ...) is reported as
// variable 3. An EEPROM cell is named by its address: 5 gives 05.
INSTANTIATE_TEST_SUITE_P(
    Cells, AsmCommandCellTest,
    testing::Values(CellFileRow{"EmptyEepromValue", [](ProjectConfig& p) { p.setEepromValue(5, ""); },
                                "incomplete project: missing EEPROM address 05 value\n"},
                    CellFileRow{"VariableNameAndValue",
                                [](ProjectConfig& p) {
                                  p.setGprName(2, "1x");
                                  p.setGprValue(3, "0G");
                                },
                                "incomplete project: missing variable 3 name, variable 4 value\n"},
                    CellFileRow{
                        "ReservedNames",
                        [](ProjectConfig& p) {
                          p.setGprName(2, "movlw");
                          p.setGprName(3, "PORTA");
                        },
                        "incomplete project: missing variable 3 name movlw: reserved by the assembler (an "
                        "instruction), variable 4 name PORTA: reserved by the assembler (a register of the "
                        "PIC 16F84A)\n"},
                    CellFileRow{"NoVariables", [](ProjectConfig& p) { p.setNbVariables(0); },
                                "incomplete project: missing variable W_TEMP, variable STATUS_TEMP\n"}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
