// tavrune-asm --keep-code run as a real program: the user's code survives a
// regeneration, and every refusal leaves the source as it was.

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
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::exampleProject;
using testing_support::ProcessResult;
using testing_support::runProcess;

constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

QByteArray bytesOf(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

std::string sourceOf(const ProjectConfig& p, UiLanguage l) {
  return joinAsmLines(BuildAsmSource(p, l).lines);
}

// The example with RB0 made an output at level 1.
ProjectConfig withRb0Output() {
  ProjectConfig p = exampleProject();
  p.assign(trisB(kPortBPins - 1), 0);
  p.assign(portB(kPortBPins - 1), 1);
  return p;
}

const std::vector<std::string> kInterrupt{"\tbcf INTCON,T0IF\t; the user's"};

std::vector<std::string> userMain(UiLanguage l) {
  return {"\tbsf PORTB,3", "\tgoto " + testing_support::mainLabel(l)};
}

// The example's source in language l with the user's code in both places.
std::string editedSource(const ProjectConfig& p, UiLanguage l) {
  return testing_support::withUserCode(sourceOf(p, l), l, kInterrupt, userMain(l));
}

class KeepCodeCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    project_ = writeFile("blink.mcq", bytesOf(writeProjectFile(withRb0Output())));
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  QString writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }

  QByteArray fileBytes(const QString& name) const {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }

  ProcessResult keepCode(const QStringList& options) const {
    ProcessResult r =
        runProcess(QStringLiteral(TAVRUNE_ASM_PROGRAM),
                   QStringList{"--keep-code"} + options + QStringList{"-o", path("prog.asm"), project_});
    EXPECT_TRUE(r.finished) << "tavrune-asm did not run to its end";
    return r;
  }

  QTemporaryDir dir_;
  QString project_;
};

// --- The code kept, in the file's language -------------------------------------------------------------

struct KeptRow {
  std::string name;
  UiLanguage fileLanguage;
  QStringList options;
};

void PrintTo(const KeptRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeKeptTest : public KeepCodeCommandTest, public testing::WithParamInterface<KeptRow> {};

TEST_P(KeepCodeKeptTest, UserCodeSurvivesInTheFilesLanguage) {
  const KeptRow& row = GetParam();
  const QByteArray before = bytesOf(editedSource(exampleProject(), row.fileLanguage));
  writeFile("prog.asm", before);

  const ProcessResult r = keepCode(row.options);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.err, QByteArray());
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_EQ(fileBytes("prog.asm"), bytesOf(editedSource(withRb0Output(), row.fileLanguage)));
  EXPECT_EQ(fileBytes("prog.BAK"), before);  // the backup rule as always
}

INSTANTIATE_TEST_SUITE_P(Cli, KeepCodeKeptTest,
                         testing::Values(KeptRow{"FrenchStaysFrench", kFr, {}},
                                         KeptRow{"EnglishStaysEnglish", kEn, {}},
                                         KeptRow{"FrenchWithLangFr", kFr, {"--lang", "fr"}},
                                         KeptRow{"EnglishWithLangEn", kEn, {"--lang", "en"}}),
                         testing_support::RowName{});

TEST_F(KeepCodeCommandTest, WithoutAnExistingSourceTheOutputIsTodays) {
  for (const auto& [options, language] :
       {std::pair{QStringList{}, kFr}, std::pair{QStringList{"--lang", "en"}, kEn}}) {
    QFile::remove(path("prog.asm"));
    const ProcessResult r = keepCode(options);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QByteArray());
    EXPECT_EQ(fileBytes("prog.asm"), bytesOf(sourceOf(withRb0Output(), language)));
    EXPECT_FALSE(QFileInfo::exists(path("prog.BAK")));
  }
}

TEST_F(KeepCodeCommandTest, IncompleteProjectKeepsTheCodeAndExitsWithOne) {
  ProjectConfig p = withRb0Output();
  p.setText(TextField::Author, "");
  project_ = writeFile("blink.mcq", bytesOf(writeProjectFile(p)));
  writeFile("prog.asm", bytesOf(editedSource(exampleProject(), kEn)));

  const ProcessResult r = keepCode({});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "incomplete project: missing Author\n");
  EXPECT_EQ(fileBytes("prog.asm"), bytesOf(editedSource(p, kEn)));
}

// --- Refused: exit 2, the source and its backup as they were ---------------------------------------------

struct RefusedRow {
  std::string name;
  QByteArray existing;
  QStringList options;
  QByteArray message;  // the whole of standard error after the file name
};

void PrintTo(const RefusedRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeRefusedTest : public KeepCodeCommandTest, public testing::WithParamInterface<RefusedRow> {};

TEST_P(KeepCodeRefusedTest, LeavesTheSourceUntouched) {
  const RefusedRow& row = GetParam();
  writeFile("prog.asm", row.existing);

  const ProcessResult r = keepCode(row.options);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            ("tavrune-asm: " + path("prog.asm")).toLocal8Bit() + ": " + row.message + "; nothing written\n");
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_EQ(fileBytes("prog.asm"), row.existing);
  EXPECT_FALSE(QFileInfo::exists(path("prog.BAK")));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2) << "a file left beside the source";
}

QByteArray renamedLabel() {
  return bytesOf(testing_support::replaceOnce(editedSource(exampleProject(), kFr), "\r\ndebut_programme\r\n",
                                              "\r\ndebut\r\n"));
}

const char* const kUnrelated =
    "\tlist p=16F84A\n\t#include <p16F84A.inc>\n\torg 0x0004\n\tmovwf STATUS_TEMP\n\tswapf STATUS_TEMP,W\n"
    "\tretfie\nmain_program\n\tgoto main_program\n\tEND\n";

INSTANTIATE_TEST_SUITE_P(
    Cli, KeepCodeRefusedTest,
    testing::Values(RefusedRow{"FrenchFileWithLangEn",
                               bytesOf(editedSource(exampleProject(), kFr)),
                               {"--lang", "en"},
                               "the source is in French, English was asked for"},
                    RefusedRow{"EnglishFileWithLangFr",
                               bytesOf(editedSource(exampleProject(), kEn)),
                               {"--lang", "fr"},
                               "the source is in English, French was asked for"},
                    RefusedRow{"MainLabelRenamed",
                               renamedLabel(),
                               {},
                               "cannot find the main program: no label \"debut_programme\""},
                    RefusedRow{"UnrelatedSource",
                               kUnrelated,
                               {},
                               "not a source that Tavrune wrote (no header of one in French or English)"},
                    RefusedRow{"EmptyFile",
                               "",
                               {},
                               "not a source that Tavrune wrote (no header of one in French or English)"}),
    testing_support::RowName{});

TEST_F(KeepCodeCommandTest, UnreadableSourceIsRefused) {
  // A folder where the source should be: it exists but cannot be read.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("prog.asm"));
  const ProcessResult r = keepCode({});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            ("tavrune-asm: " + path("prog.asm")).toLocal8Bit() + ": cannot read it; nothing written\n");
  EXPECT_TRUE(QFileInfo(path("prog.asm")).isDir());
}

// --- Arguments
// ----------------------------------------------------------------------------------------------

struct UsageRow {
  std::string name;
  QStringList arguments;
  QByteArray firstLine;
};

void PrintTo(const UsageRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeUsageTest : public KeepCodeCommandTest, public testing::WithParamInterface<UsageRow> {};

TEST_P(KeepCodeUsageTest, IsAUsageError) {
  const UsageRow& row = GetParam();
  QStringList arguments = row.arguments;
  arguments << project_;
  const ProcessResult r = runProcess(QStringLiteral(TAVRUNE_ASM_PROGRAM), arguments);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.startsWith(row.firstLine + "\nUsage: tavrune-asm")) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cli, KeepCodeUsageTest,
    testing::Values(UsageRow{"WithoutOutput",
                             {"--keep-code"},
                             "tavrune-asm: --keep-code needs -o OUT.asm, the source whose code it keeps"},
                    UsageRow{"WithoutOutputButLang",
                             {"--lang", "en", "--keep-code"},
                             "tavrune-asm: --keep-code needs -o OUT.asm, the source whose code it keeps"},
                    UsageRow{"Twice",
                             {"--keep-code", "-o", "x.asm", "--keep-code"},
                             "tavrune-asm: --keep-code given twice"}),
    testing_support::RowName{});

TEST_F(KeepCodeCommandTest, HelpShowsTheOption) {
  const ProcessResult r = runProcess(QStringLiteral(TAVRUNE_ASM_PROGRAM), {"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.contains("\n       tavrune-asm --keep-code [--lang fr|en] -o OUT.asm PROJECT.mcq\n"));
  EXPECT_TRUE(r.out.contains("\n  --keep-code   keep the code written in OUT.asm"));
}

}  // namespace
}  // namespace tavrune
