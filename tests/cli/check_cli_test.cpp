// tavrune-asm --check run as a real program: it writes nothing, tells by its
// exit status whether the source lags behind the project, and prints a diff
// that patch --binary applies to give exactly what the command would write.

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/process.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/tempfolder.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::exampleProject;
using testing_support::ProcessResult;
using testing_support::runProcess;
using testing_support::sourceOf;
using testing_support::withRb0Output;

// Runs tavrune-asm as a separate process on a project file in a temporary folder and judges it by
// exit code, output streams and the files left behind. The table test runs --check first, then the
// same options without it on a copy, and last patches the original with the printed diff; both
// routes must end in the same bytes. The patch has to come last because it overwrites the file
// that --check must leave alone. A second test covers the wording of messages and the incomplete
// project.
constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

// The user's lines are the same for both languages except the goto, whose target must be the main
// label of the language the source is generated in.
std::string editedSource(const ProjectConfig& p, UiLanguage l) {
  return testing_support::withUserCode(sourceOf(p, l), l, {"\tbcf INTCON,T0IF"},
                                       {"\tbsf PORTB,3", "\tgoto " + testing_support::mainLabel(l)});
}

struct CheckRow {
  std::string name;
  std::optional<std::string> existing;  // prog.asm before, nullopt: none
  std::vector<std::string> options;
  // 0: up to date, 1: a diff is printed, 2: refused. Rows with 2 leave written empty, as the test
  // returns before reading it.
  int exitCode;
  std::string written;  // what the same command without --check writes
};

void PrintTo(const CheckRow& row, std::ostream* os) { *os << row.name; }

class CheckTest : public testing::TestWithParam<CheckRow> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    project_ = (dir_ / "blink.mcq").string();
    ASSERT_TRUE(testing_support::putFile(project_, writeProjectFile(withRb0Output())));
  }

  // Takes the options by value, so the arguments added here do not reach the caller's list. EXPECT
  // rather than ASSERT, because a fatal assertion needs a function returning void.
  ProcessResult tavruneAsm(std::vector<std::string> options, const std::string& output) const {
    options.insert(options.end(), {"-o", output, project_});
    ProcessResult r = runProcess(TAVRUNE_ASM_PROGRAM, options);
    EXPECT_TRUE(r.finished);
    return r;
  }

  // Sorted because directory_iterator gives no fixed order, and two listings are compared as a
  // whole.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::TempFolder dir_;
  std::string project_;
};

TEST_P(CheckTest, WritesNothingAndItsDiffGivesWhatTheCommandWrites) {
  const CheckRow& row = GetParam();
  const std::string prog = (dir_ / "prog.asm").string();
  if (row.existing) {
    ASSERT_TRUE(testing_support::putFile(prog, *row.existing));
  }
  const std::vector<std::string> before = files();

  std::vector<std::string> options = row.options;
  options.push_back("--check");
  const ProcessResult checked = tavruneAsm(options, prog);
  EXPECT_EQ(checked.exitCode, row.exitCode) << checked.err;
  EXPECT_EQ(files(), before) << "written, backed up or left a file";
  // The listing compares names only; this compares the bytes, and for a row without a file that
  // there is still none.
  EXPECT_EQ(testing_support::fileBytes(prog), row.existing);

  if (row.exitCode == 2) {
    EXPECT_EQ(checked.out, "");
    return;
  }
  EXPECT_EQ(checked.err, "");
  EXPECT_EQ(checked.out.empty(), row.exitCode == 0);
  if (!checked.out.empty()) {
    const std::string oldName = row.existing ? prog : "/dev/null";
    EXPECT_TRUE(checked.out.starts_with("--- " + oldName + "\n+++ " + prog + "\n@@ -")) << checked.out;
  }
  // The same command without --check, into a copy: what the diff must give.
  const std::string copy = (dir_ / "copy.asm").string();
  // The copy starts as the original did, present or absent, since --keep-code takes the user's
  // lines from the existing file.
  if (row.existing) {
    ASSERT_TRUE(testing_support::putFile(copy, *row.existing));
  }
  // row.options never received --check, which went into a separate list. Writing ends with 0 even
  // where the check gave 1, as in BehindTheProject.
  const ProcessResult wrote = tavruneAsm(row.options, copy);
  ASSERT_EQ(wrote.exitCode, 0) << wrote.err;
  ASSERT_EQ(testing_support::fileBytes(copy), row.written);

  if (checked.out.empty()) return;
  testing_support::ProcessOptions withDiff;
  withDiff.input = checked.out;
  // Naming prog fixes the file to patch, whatever the diff's headers say. --binary keeps the CR LF
  // line ends, which the byte comparison below depends on.
  const ProcessResult patched = runProcess("patch", {"--binary", "--silent", prog}, withDiff);
  ASSERT_TRUE(patched.finished) << "patch is not installed or did not end";
  EXPECT_EQ(patched.exitCode, 0) << patched.out << patched.err;
  EXPECT_EQ(testing_support::fileBytes(prog), row.written);
}

// Removes one CR per line end and keeps a CR that no LF follows. After an erase, at points to the
// LF, so "a\r\nb" becomes "a\nb" in one step, and "\r\r\n" keeps its first CR because the search
// never goes back.
std::string withLf(std::string s) {
  for (std::size_t at = 0; (at = s.find("\r\n", at)) != std::string::npos;) s.erase(at, 1);
  return s;
}

// Without --lang or --keep-code the rows expect French. With --keep-code alone the existing source
// sets the language: the English UpToDateWithTheUsersCode stays English. Asking for English over a
// French source with kept code is refused with 2.
INSTANTIATE_TEST_SUITE_P(
    Cli, CheckTest,
    testing::Values(
        CheckRow{"MissingFileAddsEveryLine", std::nullopt, {}, 1, sourceOf(withRb0Output(), kFr)},
        CheckRow{"MissingFileWithKeepCode",
                 std::nullopt,
                 {"--keep-code", "--lang", "en"},
                 1,
                 sourceOf(withRb0Output(), kEn)},
        CheckRow{"UpToDate", sourceOf(withRb0Output(), kFr), {}, 0, sourceOf(withRb0Output(), kFr)},
        CheckRow{"UpToDateWithTheUsersCode",
                 editedSource(withRb0Output(), kEn),
                 {"--keep-code"},
                 0,
                 editedSource(withRb0Output(), kEn)},
        CheckRow{"BehindTheProject", sourceOf(exampleProject(), kFr), {}, 1, sourceOf(withRb0Output(), kFr)},
        // Without --keep-code the comparison is with the plain source, code or not.
        CheckRow{"BehindTheProjectDroppingTheCode",
                 editedSource(exampleProject(), kFr),
                 {},
                 1,
                 sourceOf(withRb0Output(), kFr)},
        CheckRow{"BehindTheProjectKeepingTheCode",
                 editedSource(exampleProject(), kFr),
                 {"--keep-code"},
                 1,
                 editedSource(withRb0Output(), kFr)},
        CheckRow{"OtherLanguage",
                 sourceOf(withRb0Output(), kEn),
                 {"--lang", "en"},
                 0,
                 sourceOf(withRb0Output(), kEn)},
        CheckRow{"LfLineEndsChangeEveryLine",
                 withLf(editedSource(withRb0Output(), kFr)),
                 {"--keep-code"},
                 1,
                 editedSource(withRb0Output(), kFr)},
        CheckRow{"RenamedLabel",
                 testing_support::replaceOnce(editedSource(exampleProject(), kFr), "\r\ndebut_programme\r\n",
                                              "\r\ndebut\r\n"),
                 {"--keep-code"},
                 2,
                 {}},
        CheckRow{"OtherLanguageAsked",
                 editedSource(exampleProject(), kFr),
                 {"--keep-code", "--lang", "en"},
                 2,
                 {}}),
    testing_support::RowName{});

TEST(CheckCommandTest, KeepCodeMessagesAndUsage) {
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::string project = (dir / "blink.mcq").string();
  const std::string prog = (dir / "prog.asm").string();
  ASSERT_TRUE(testing_support::putFile(project, writeProjectFile(exampleProject())));
  // The line breaks in the search text limit the change to the label's own line; the user's goto,
  // which follows a tab, still names the old label.
  ASSERT_TRUE(testing_support::putFile(
      prog, testing_support::replaceOnce(editedSource(exampleProject(), kFr), "\r\ndebut_programme\r\n",
                                         "\r\ndebut\r\n")));
  const ProcessResult refused =
      runProcess(TAVRUNE_ASM_PROGRAM, {"--keep-code", "--check", "-o", prog, project});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err,
            "tavrune-asm: " + prog +
                ": cannot find the main program: no label \"debut_programme\"; nothing written\n");

  const ProcessResult noOutput = runProcess(TAVRUNE_ASM_PROGRAM, {"--check", project});
  EXPECT_EQ(noOutput.exitCode, 2);
  EXPECT_TRUE(noOutput.err.starts_with("tavrune-asm: --check needs -o OUT.asm")) << noOutput.err;
  EXPECT_EQ(noOutput.out, "");

  // An incomplete project is said on standard error; the status tells the change.
  ProjectConfig incomplete = exampleProject();
  incomplete.setText(TextField::Author, "");
  // Both files are rewritten from the same incomplete project: prog still holds the renamed label
  // from above, and status 0 needs the two to agree.
  ASSERT_TRUE(testing_support::putFile(project, writeProjectFile(incomplete)));
  ASSERT_TRUE(testing_support::putFile(prog, sourceOf(incomplete, kFr)));
  const ProcessResult upToDate = runProcess(TAVRUNE_ASM_PROGRAM, {"--check", "-o", prog, project});
  EXPECT_EQ(upToDate.exitCode, 0);
  EXPECT_EQ(upToDate.err, "incomplete project: missing Author\n");
  EXPECT_EQ(upToDate.out, "");
}

}  // namespace
}  // namespace tavrune
