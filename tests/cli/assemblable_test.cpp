// Table cells as a hand-edited project file can hold them, assembled by gpasm:
// a project reported complete must assemble, and a cell that breaks the
// assembly must be reported missing.

#include <gtest/gtest.h>

#include "cli/process.h"
#include "generator/asmsource.h"
#include "rules/completeness.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/tempfolder.h"

namespace tavrune {
namespace {

// Feeds gpasm the source generated from the example project after one edit and holds its verdict
// against isComplete on that same edited project. A table row carries the edit with the two
// verdicts expected, and the one parameterised test does the rest: apply the edit, write the
// source to a temporary folder, run gpasm there and compare. The path of gpasm is the only state
// the rows share, looked up once before the first of them.
struct CellRow {
  const char* name;
  void (*edit)(ProjectConfig&);
  bool reported;   // the completeness check counts something missing
  bool assembles;  // gpasm ends without an error
};

void PrintTo(const CellRow& row, std::ostream* os) { *os << row.name; }

class AssemblableTest : public testing::TestWithParam<CellRow> {
 protected:
  // Static because GoogleTest calls it once for the suite, before a fixture object exists. A
  // failed lookup leaves the path empty, and each row then fails at its first assertion instead of
  // being skipped.
  static void SetUpTestSuite() { gpasm_ = testing_support::findExecutable("gpasm").value_or("").string(); }
  static inline std::string gpasm_;
};

TEST_P(AssemblableTest, CompleteProjectsAssemble) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  const CellRow& row = GetParam();
  ProjectConfig p = testing_support::exampleProject();
  row.edit(p);

  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  // Generated whatever isComplete would say: the rows expected to be reported need gpasm's verdict
  // too.
  ASSERT_TRUE(
      testing_support::putFile(dir / "t.asm", joinAsmLines(BuildAsmSource(p, UiLanguage::English).lines)));
  testing_support::ProcessOptions inDir;
  inDir.workingDirectory = dir.path();
  const auto assembled = testing_support::runProcess(gpasm_, {"-q", "t.asm"}, inDir);
  // Checked before the exit code is read, so that a gpasm that did not end is not taken for a
  // source it rejects.
  ASSERT_TRUE(assembled.finished);
  const bool assembles = assembled.exitCode == 0;
  const bool reported = !isComplete(p);

  // Only one combination breaks this rule: not reported and not assembling. EepromLowerCase,
  // reported although it assembles, passes here; the two checks below then pin both verdicts to
  // the row.
  EXPECT_TRUE(assembles || reported) << "reported complete, but gpasm says:\n"
                                     << assembled.out + assembled.err;
  EXPECT_EQ(reported, row.reported);
  EXPECT_EQ(assembles, row.assembles) << assembled.out + assembled.err;
}

// Rows reported although they assemble hold what steps 9 and 10 never let in
// (lower-case digits, one digit, accented letters); the user mends them there.
INSTANTIATE_TEST_SUITE_P(
    Cells, AssemblableTest,
    testing::Values(
        CellRow{"Example", [](ProjectConfig&) {}, false, true},
        CellRow{"ControlBytesInTheTexts",
                [](ProjectConfig& p) {
                  // The length 10 counts the NUL and the escape byte; built from the literal
                  // alone, the string would end at the NUL and hold just "bl".
                  p.setText(TextField::ProjectName, std::string("bl\0ink\x1b[2J", 10));
                  // Copied raw, the line break would put END on a source line of its own.
                  p.setText(TextField::Author, "\r\nEND\x7f");
                },
                false, true},
        CellRow{"EepromEmpty", [](ProjectConfig& p) { p.setEepromValue(5, ""); }, true, false},
        CellRow{"EepromXX", [](ProjectConfig& p) { p.setEepromValue(5, "XX"); }, true, false},
        CellRow{"EepromBadSecondDigit", [](ProjectConfig& p) { p.setEepromValue(63, "0G"); }, true, false},
        CellRow{"EepromLowerCase", [](ProjectConfig& p) { p.setEepromValue(5, "ff"); }, true, true},
        CellRow{"EepromOneDigit", [](ProjectConfig& p) { p.setEepromValue(5, "F"); }, true, true},
        CellRow{"ValueEmpty", [](ProjectConfig& p) { p.setGprValue(3, ""); }, true, false},
        CellRow{"ValueBadDigit", [](ProjectConfig& p) { p.setGprValue(3, "2G"); }, true, false},
        CellRow{"ValueLowerCase", [](ProjectConfig& p) { p.setGprValue(3, "2f"); }, true, true},
        CellRow{"NameEmpty", [](ProjectConfig& p) { p.setGprName(2, ""); }, true, false},
        CellRow{"NameDigitFirst", [](ProjectConfig& p) { p.setGprName(2, "1x"); }, true, false},
        CellRow{"NameWithBlank", [](ProjectConfig& p) { p.setGprName(2, "x 1"); }, true, false},
        CellRow{"NameAccented", [](ProjectConfig& p) { p.setGprName(2, "\xE9t\xE9"); }, true, true},
        CellRow{"NameWithControlByte", [](ProjectConfig& p) { p.setGprName(2, "x\x01y"); }, true, false},
        CellRow{"NameTwice", [](ProjectConfig& p) { p.setGprName(3, "counter"); }, true, false},
        CellRow{"NameOfAPresetInOtherCase", [](ProjectConfig& p) { p.setGprName(2, "w_temp"); }, false, true},
        CellRow{"NoVariables", [](ProjectConfig& p) { p.setNbVariables(0); }, true, false},
        CellRow{"OnlyTheFirstPreset", [](ProjectConfig& p) { p.setNbVariables(1); }, true, false},
        CellRow{"PresetsSwapped",
                [](ProjectConfig& p) {
                  p.setGprName(0, "STATUS_TEMP");
                  p.setGprName(1, "W_TEMP");
                },
                false, true}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
