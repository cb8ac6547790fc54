// tavrune-asm on hand-edited project files whose table cells would not
// assemble: the source is written, and the exit status and message name the
// table, the row and the cell.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli/process.h"
#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

QByteArray bytesOf(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

struct CellFileRow {
  const char* name;
  void (*edit)(ProjectConfig&);
  QByteArray message;  // standard error
};

class AsmCommandCellTest : public testing::TestWithParam<CellFileRow> {};

TEST_P(AsmCommandCellTest, WritesTheSourceAndNamesTheCell) {
  ProjectConfig p = testing_support::exampleProject();
  GetParam().edit(p);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("p.mcq"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytesOf(writeProjectFile(p)));
  file.close();

  const auto r =
      testing_support::runProcess(QStringLiteral(TAVRUNE_ASM_PROGRAM), {"--lang", "en", file.fileName()});
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, GetParam().message);
  EXPECT_EQ(r.out, bytesOf(joinAsmLines(BuildAsmSource(p, UiLanguage::English).lines)));
}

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
                    CellFileRow{"NoVariables", [](ProjectConfig& p) { p.setNbVariables(0); },
                                "incomplete project: missing variable W_TEMP, variable STATUS_TEMP\n"}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
