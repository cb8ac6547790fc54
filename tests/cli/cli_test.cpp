// tavrune-asm run as a real program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cli/process.h"
#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

using testing_support::exampleProject;
using testing_support::ProcessOptions;
using testing_support::ProcessResult;
using testing_support::runProcess;

QByteArray bytesOf(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

QByteArray sourceOf(const ProjectConfig& p, UiLanguage l) {
  return bytesOf(joinAsmLines(BuildAsmSource(p, l).lines));
}

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

class AsmCommandTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString path(const QString& name) const { return dir_.filePath(name); }

  QString writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }

  QString writeProject(const QString& name, const ProjectConfig& p) const {
    return writeFile(name, bytesOf(writeProjectFile(p)));
  }

  static ProcessResult asm_(const QStringList& arguments, const ProcessOptions& options = {}) {
    ProcessResult r = runProcess(QStringLiteral(TAVRUNE_ASM_PROGRAM), arguments, options);
    EXPECT_TRUE(r.finished) << "tavrune-asm did not run to its end";
    return r;
  }

  QTemporaryDir dir_;
};

struct LanguageRow {
  std::string name;
  QStringList options;
  UiLanguage language;
};

class AsmCommandLanguageTest : public AsmCommandTest, public testing::WithParamInterface<LanguageRow> {};

TEST_P(AsmCommandLanguageTest, CompleteProjectGoesToStandardOutputUnchanged) {
  const LanguageRow& row = GetParam();
  const QString project = writeProject("blink.mcq", exampleProject());
  const ProcessResult r = asm_(row.options + QStringList{project});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, QByteArray());
  EXPECT_EQ(r.out, sourceOf(exampleProject(), row.language));
  EXPECT_TRUE(r.out.endsWith("\r\n\tEND"));
}

INSTANTIATE_TEST_SUITE_P(Cli, AsmCommandLanguageTest,
                         testing::Values(LanguageRow{"DefaultFrench", {}, UiLanguage::French},
                                         LanguageRow{"French", {"--lang", "fr"}, UiLanguage::French},
                                         LanguageRow{"English", {"--lang", "en"}, UiLanguage::English}),
                         testing_support::RowName{});

TEST_F(AsmCommandTest, OptionsMayFollowTheProject) {
  const QString project = writeProject("blink.mcq", exampleProject());
  const ProcessResult r = asm_({project, "--lang", "en"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, sourceOf(exampleProject(), UiLanguage::English));
}

TEST_F(AsmCommandTest, OutputFileGetsItsBackupOnTheSecondRunOnly) {
  ProjectConfig first = exampleProject();
  ProjectConfig second = exampleProject();
  second.setText(TextField::ProjectName, "second");
  ProjectConfig third = exampleProject();
  third.setText(TextField::ProjectName, "third");
  const QString out = path("p.asm");
  const QString bak = path("p.BAK");

  ASSERT_EQ(asm_({"-o", out, writeProject("1.mcq", first)}).exitCode, 0);
  EXPECT_EQ(fileBytes(out), sourceOf(first, UiLanguage::French));
  EXPECT_FALSE(QFileInfo::exists(bak));

  const ProcessResult r = asm_({"--lang", "en", "-o", out, writeProject("2.mcq", second)});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_EQ(fileBytes(out), sourceOf(second, UiLanguage::English));
  EXPECT_EQ(fileBytes(bak), sourceOf(first, UiLanguage::French));

  // An existing backup is kept as it is.
  ASSERT_EQ(asm_({"-o", out, writeProject("3.mcq", third)}).exitCode, 0);
  EXPECT_EQ(fileBytes(out), sourceOf(third, UiLanguage::French));
  EXPECT_EQ(fileBytes(bak), sourceOf(first, UiLanguage::French));
}

TEST_F(AsmCommandTest, IncompleteProjectIsWrittenAndNamesWhatIsMissing) {
  ProjectConfig p = exampleProject();
  p.setText(TextField::Date, "");
  for (Field f : {Field::prescalerTmr0, Field::prescalerWDT, Field::PSA, Field::PS2PS1PS0, Field::PORTA_RA2})
    p.assign(f, -1);
  const QString project = writeProject("p.mcq", p);

  const ProcessResult r = asm_({project});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(
      r.err,
      "incomplete project: missing Date, PSA, PS2PS1PS0, prescalerTmr0, prescalerWDT, PORTA RA2 level\n");
  EXPECT_EQ(r.out, sourceOf(p, UiLanguage::French));
  EXPECT_TRUE(r.out.endsWith("\r\n\tEND"));

  const ProcessResult toFile = asm_({"-o", path("p.asm"), project});
  EXPECT_EQ(toFile.exitCode, 1);
  EXPECT_EQ(fileBytes(path("p.asm")), sourceOf(p, UiLanguage::French));
}

TEST_F(AsmCommandTest, LineEndsInAHandEditedProjectInjectNoLine) {
  QByteArray file = bytesOf(writeProjectFile(exampleProject()));
  file.replace("[1.1]blink", "[1.1]bl\r\n\tgoto 0\r\nink");
  const ProcessResult r = asm_({"--lang", "en", writeFile("p.mcq", file)});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.count("\r\n"), 236);
  EXPECT_TRUE(r.out.contains("; Project name : bl  \tgoto 0  ink\r\n"));
}

TEST_F(AsmCommandTest, HelpAndVersion) {
  const ProcessResult help = asm_({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("Usage: tavrune-asm [--lang fr|en] [-o OUT.asm] PROJECT.mcq\n"));
  const ProcessResult version = asm_({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "tavrune-asm 1.0.4\n");
}

// Failures: exit 2, a message on standard error, nothing on standard output
// and no output file.
struct FailureRow {
  std::string name;
  QStringList arguments;  // "@name" is a file in the test folder
  QByteArray stderrStart;
  QByteArray projectFile;  // written as project.mcq when not empty
};

class AsmCommandFailureTest : public AsmCommandTest, public testing::WithParamInterface<FailureRow> {};

TEST_P(AsmCommandFailureTest, ExitsWithTwoAndWritesNothing) {
  const FailureRow& row = GetParam();
  if (!row.projectFile.isEmpty()) writeFile("project.mcq", row.projectFile);
  writeProject("good.mcq", exampleProject());
  QStringList arguments;
  for (const QString& a : row.arguments) arguments << (a.startsWith('@') ? path(a.mid(1)) : a);

  const ProcessResult r = asm_(arguments);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.startsWith(row.stderrStart)) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path("out.asm")));
}

QByteArray cutBeforeEnd() {
  QByteArray file = bytesOf(writeProjectFile(exampleProject()));
  file.chop(static_cast<qsizetype>(std::string_view("[11.0]end").size()));
  return file;
}

const char* const kUsage = "Usage: tavrune-asm";

INSTANTIATE_TEST_SUITE_P(
    Cli, AsmCommandFailureTest,
    testing::Values(
        FailureRow{
            "NotAProjectFile", {"-o", "@out.asm", "@project.mcq"}, "Error 1.0: Nonvalid file !\n", "hello"},
        FailureRow{"EndMarkMissing",
                   {"-o", "@out.asm", "@project.mcq"},
                   "Error 1.1: Nonvalid end of file !\n",
                   cutBeforeEnd()},
        FailureRow{
            "MissingFile",
            {"-o", "@out.asm", "@absent.mcq"},
            "Error 1.2: Impossible to do one of the following operations  : Open, Seek, Read, Close.\n",
            {}},
        FailureRow{"FolderAsProject", {"@"}, "Error 1.2: ", {}},
        FailureRow{"NoArguments", {}, "tavrune-asm: no project file\nUsage: tavrune-asm", {}},
        FailureRow{"UnknownOption", {"--bogus", "@good.mcq"}, "tavrune-asm: unknown option '--bogus'\n", {}},
        FailureRow{"UnknownShortOption", {"-x", "@good.mcq"}, "tavrune-asm: unknown option '-x'\n", {}},
        FailureRow{"OutputWithoutValue", {"@good.mcq", "-o"}, "tavrune-asm: -o needs a value\n", {}},
        FailureRow{
            "LanguageWithoutValue", {"@good.mcq", "--lang"}, "tavrune-asm: --lang needs a value\n", {}},
        FailureRow{
            "UnknownLanguage", {"--lang", "de", "@good.mcq"}, "tavrune-asm: unknown language 'de'", {}},
        FailureRow{"LanguageTwice",
                   {"--lang", "fr", "--lang", "en", "@good.mcq"},
                   "tavrune-asm: --lang given twice",
                   {}},
        FailureRow{"OutputTwice",
                   {"-o", "@out.asm", "-o", "@out.asm", "@good.mcq"},
                   "tavrune-asm: -o given twice",
                   {}},
        FailureRow{"TwoProjects",
                   {"-o", "@out.asm", "@good.mcq", "@good.mcq"},
                   "tavrune-asm: more than one project file\n",
                   {}},
        FailureRow{"HelpWithBadOption", {"--help", "--bogus"}, "tavrune-asm: unknown option", {}},
        FailureRow{"OutputInMissingFolder",
                   {"-o", "@no/such/folder/x.asm", "@good.mcq"},
                   "tavrune-asm: cannot write ",
                   {}}),
    testing_support::RowName{});

TEST_F(AsmCommandTest, UsageFollowsAnArgumentError) {
  const ProcessResult r = asm_({"--bogus"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains(kUsage));
}

TEST_F(AsmCommandTest, DashDashEndsTheOptions) {
  const QString project = writeProject("-blink.mcq", exampleProject());
  ProcessOptions inDir;
  inDir.workingDirectory = dir_.path();
  const ProcessResult r = asm_({"--", QFileInfo(project).fileName()}, inDir);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, sourceOf(exampleProject(), UiLanguage::French));
}

TEST_F(AsmCommandTest, FullStandardOutputIsAFailure) {
  if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  ProcessOptions toFull;
  toFull.standardOutputFile = "/dev/full";
  const ProcessResult r = asm_({writeProject("blink.mcq", exampleProject())}, toFull);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "tavrune-asm: cannot write to standard output\n");
}

TEST_F(AsmCommandTest, FailedWriteKeepsTheOldFile) {
  // A folder in the place of the output: nothing can replace it.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("out.asm"));
  const ProcessResult r = asm_({"-o", path("out.asm"), writeProject("blink.mcq", exampleProject())});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(QFileInfo(path("out.asm")).isDir());
}

}  // namespace
}  // namespace tavrune
