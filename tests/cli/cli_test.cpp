// tavrune-asm run as a real program.

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/process.h"
#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/tempfolder.h"

namespace tavrune {
namespace {

using testing_support::exampleProject;
using testing_support::ProcessOptions;
using testing_support::ProcessResult;
using testing_support::runProcess;
using Arguments = std::vector<std::string>;
namespace fs = std::filesystem;

// The expected text comes from calling the generator directly and joining its lines, not from a
// stored copy. The tests therefore check that the command passes the library's result on byte for
// byte, and a change to the generator needs no edit here, apart from the literal texts and the
// line count further down.
std::string sourceOf(const ProjectConfig& p, UiLanguage l) {
  return joinAsmLines(BuildAsmSource(p, l).lines);
}

// A file that cannot be read gives the same empty string as an empty one. Comparing with a
// generated source still fails in that case, since a source is not empty. The call is qualified
// because the plain name would mean this function itself.
std::string fileBytes(const fs::path& path) { return testing_support::fileBytes(path).value_or(""); }

// The left side is taken by value, so appending changes a copy and a row's option list stays as it
// was. {"--lang", "en"} + {"blink.mcq"} gives {"--lang", "en", "blink.mcq"}.
Arguments operator+(Arguments a, const Arguments& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Matches do not overlap, since the search goes on behind the last one: "\r\n" in "a\r\nb\r\n"
// counts 2. The part must not be empty, or the search would find the same place for ever.
std::size_t count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class AsmCommandTest : public testing::Test {
 protected:
  // A fatal failure here makes googletest skip the test body, so no test goes on to write files
  // without a valid folder.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Gives back the full path, so that a caller can write a file and name it as an argument in one
  // expression. The check is EXPECT because googletest's ASSERT macros need a function that
  // returns void; after a failed write the test goes on and fails again further down.
  std::string writeFile(const std::string& name, const std::string& bytes) const {
    EXPECT_TRUE(testing_support::putFile(path(name), bytes));
    return path(name);
  }

  std::string writeProject(const std::string& name, const ProjectConfig& p) const {
    return writeFile(name, writeProjectFile(p));
  }

  // The underscore is needed because asm is a C++ keyword. A run that did not finish is recorded
  // as a failure here, but the result is still returned, so callers need to check only the exit
  // code and the texts.
  static ProcessResult asm_(const Arguments& arguments, const ProcessOptions& options = {}) {
    ProcessResult r = runProcess(TAVRUNE_ASM_PROGRAM, arguments, options);
    EXPECT_TRUE(r.finished) << "tavrune-asm did not run to its end";
    return r;
  }

  // Googletest builds a new fixture object for each test, and so for each row of a table. Names
  // such as p.mcq or out.asm can be used again without one test seeing the other's files.
  testing_support::TempFolder dir_;
};

struct LanguageRow {
  std::string name;
  Arguments options;
  UiLanguage language;
};

// Joins the helpers of the base fixture with GetParam, which TEST_P needs. The other table-driven
// suites in this file are built the same way.
class AsmCommandLanguageTest : public AsmCommandTest, public testing::WithParamInterface<LanguageRow> {};

// Standard output must hold the source and nothing else, so a stray message there would break the
// comparison, and one on standard error fails too. The last check fixes the form of the end: END
// is the last line and no line end follows it.
TEST_P(AsmCommandLanguageTest, CompleteProjectGoesToStandardOutputUnchanged) {
  const LanguageRow& row = GetParam();
  const std::string project = writeProject("blink.mcq", exampleProject());
  const ProcessResult r = asm_(row.options + Arguments{project});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, sourceOf(exampleProject(), row.language));
  EXPECT_TRUE(r.out.ends_with("\r\n\tEND"));
}

// The row without options pins French as the default; it must give the same text as an explicit
// "fr". Googletest wants row names that are unique within the suite and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cli, AsmCommandLanguageTest,
                         testing::Values(LanguageRow{"DefaultFrench", {}, UiLanguage::French},
                                         LanguageRow{"French", {"--lang", "fr"}, UiLanguage::French},
                                         LanguageRow{"English", {"--lang", "en"}, UiLanguage::English}),
                         testing_support::RowName{});

// The language tests put the options first; here the project comes first, so the parser must not
// stop reading options at the first plain argument.
TEST_F(AsmCommandTest, OptionsMayFollowTheProject) {
  const std::string project = writeProject("blink.mcq", exampleProject());
  const ProcessResult r = asm_({project, "--lang", "en"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, sourceOf(exampleProject(), UiLanguage::English));
}

// Three projects with different names give three different sources, so each comparison shows which
// run a file came from. Over the runs p.asm goes from first to second to third, while p.BAK goes
// from absent to first and then stays first. The backup replaces the extension: p.asm gives p.BAK,
// not p.asm.BAK.
TEST_F(AsmCommandTest, OutputFileGetsItsBackupOnTheSecondRunOnly) {
  ProjectConfig first = exampleProject();
  ProjectConfig second = exampleProject();
  second.setText(TextField::ProjectName, "second");
  ProjectConfig third = exampleProject();
  third.setText(TextField::ProjectName, "third");
  const std::string out = path("p.asm");
  const std::string bak = path("p.BAK");

  ASSERT_EQ(asm_({"-o", out, writeProject("1.mcq", first)}).exitCode, 0);
  EXPECT_EQ(fileBytes(out), sourceOf(first, UiLanguage::French));
  EXPECT_FALSE(fs::exists(bak));

  // The second run also changes the language. A backup generated anew instead of taken from the
  // old file's bytes would show up as English text or the wrong name.
  const ProcessResult r = asm_({"--lang", "en", "-o", out, writeProject("2.mcq", second)});
  ASSERT_EQ(r.exitCode, 0);
  // With -o the source goes to the file alone, and standard output stays empty.
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(fileBytes(out), sourceOf(second, UiLanguage::English));
  EXPECT_EQ(fileBytes(bak), sourceOf(first, UiLanguage::French));

  // An existing backup is kept as it is.
  ASSERT_EQ(asm_({"-o", out, writeProject("3.mcq", third)}).exitCode, 0);
  EXPECT_EQ(fileBytes(out), sourceOf(third, UiLanguage::French));
  EXPECT_EQ(fileBytes(bak), sourceOf(first, UiLanguage::French));
}

// Status 1 stands apart from the 2 of a failure: the source is still written in full, to standard
// output or to the file, and only the message tells what is missing. Build scripts can thus tell
// an unfinished project from a refused one.
TEST_F(AsmCommandTest, IncompleteProjectIsWrittenAndNamesWhatIsMissing) {
  ProjectConfig p = exampleProject();
  p.setText(TextField::Date, "");
  // The value -1 marks a field as not set. The fields are cleared in another order than the
  // message lists them, with prescalerTmr0 first here but PSA before it in the message, so the
  // order of the message does not follow the order of the assignments.
  for (Field f : {Field::prescalerTmr0, Field::prescalerWDT, Field::PSA, Field::PS2PS1PS0, Field::PORTA_RA2})
    p.assign(f, -1);
  const std::string project = writeProject("p.mcq", p);

  const ProcessResult r = asm_({project});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(
      r.err,
      "incomplete project: missing Date, PSA, PS2PS1PS0, prescalerTmr0, prescalerWDT, PORTA RA2 level\n");
  // The expected source is built from the same incomplete project, so the gaps must look as the
  // generator leaves them.
  EXPECT_EQ(r.out, sourceOf(p, UiLanguage::French));
  EXPECT_TRUE(r.out.ends_with("\r\n\tEND"));

  const ProcessResult toFile = asm_({"-o", path("p.asm"), project});
  EXPECT_EQ(toFile.exitCode, 1);
  EXPECT_EQ(fileBytes(path("p.asm")), sourceOf(p, UiLanguage::French));
}

// A project name with line ends in it could otherwise break out of its comment line and put a
// "goto 0" into the program. The file must still open, with the name kept on one line.
TEST_F(AsmCommandTest, LineEndsInAHandEditedProjectInjectNoLine) {
  std::string file = writeProjectFile(exampleProject());
  // "[1.1]blink" is 10 characters, 5 for the mark and 5 for the start of the name. This relies on
  // the example project's name starting with "blink"; if the text were not found, replace would
  // throw std::out_of_range.
  file.replace(file.find("[1.1]blink"), 10, "[1.1]bl\r\n\tgoto 0\r\nink");
  const ProcessResult r = asm_({"--lang", "en", writeFile("p.mcq", file)});
  EXPECT_EQ(r.exitCode, 0);
  // The worked example in English has 236 line ends, so 237 lines, as none follows END. The two
  // pairs put into the name would make it 238 if they got through. The number must be adapted when
  // the generator writes more or fewer lines.
  EXPECT_EQ(count(r.out, "\r\n"), 236u);
  // Each carriage return and each line feed turns into one space, so a pair leaves two, while the
  // tab is kept.
  EXPECT_TRUE(has(r.out, "; Project name : bl  \tgoto 0  ink\r\n"));
}

// Help and version are results, not errors, so they go to standard output with status 0. Only the
// start of the help is fixed, but the version is compared whole and must be changed here together
// with the program's.
TEST_F(AsmCommandTest, HelpAndVersion) {
  const ProcessResult help = asm_({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: tavrune-asm [--lang fr|en] [-o OUT.asm] PROJECT.mcq\n"));
  const ProcessResult version = asm_({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "tavrune-asm 1.0.4\n");
}

// Failures: exit 2, a message on standard error, nothing on standard output
// and no output file.
struct FailureRow {
  std::string name;
  Arguments arguments;  // "@name" is a file in the test folder
  // Only the start is compared, because a message may go on with a path, the system's own error
  // text or the usage.
  std::string stderrStart;
  std::string projectFile;  // written as project.mcq when not empty
};

class AsmCommandFailureTest : public AsmCommandTest, public testing::WithParamInterface<FailureRow> {};

TEST_P(AsmCommandFailureTest, ExitsWithTwoAndWritesNothing) {
  const FailureRow& row = GetParam();
  // Rows that leave projectFile empty get no project.mcq. A good project is written for every row,
  // so that a row about wrong arguments fails because of them and not because its project is
  // missing.
  if (!row.projectFile.empty()) writeFile("project.mcq", row.projectFile);
  writeProject("good.mcq", exampleProject());
  Arguments arguments;
  // "@out.asm" turns into the full path of out.asm in the test folder and a lone "@" into the
  // folder itself. "-o" and the empty string pass as they are, which the row with an empty output
  // name needs.
  for (const std::string& a : row.arguments) arguments.push_back(a.starts_with('@') ? path(a.substr(1)) : a);

  const ProcessResult r = asm_(arguments);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.starts_with(row.stderrStart)) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_FALSE(fs::exists(path("out.asm")));
  // The name with a dot in front is looked for as well, so that an unfinished file left beside the
  // output is noticed.
  EXPECT_FALSE(fs::exists(path(".out.asm")));
}

// Cuts the 9 characters of "[11.0]end" off a good file, so that the end mark is the only thing
// wrong with it. This holds only as long as the writer puts nothing behind that mark.
std::string cutBeforeEnd() {
  std::string file = writeProjectFile(exampleProject());
  file.resize(file.size() - std::string_view("[11.0]end").size());
  return file;
}

const char* const kUsage = "Usage: tavrune-asm";

// Some rows fix an order of checks. HelpWithBadOption shows that --help does not hide a wrong
// option beside it. The unknown chip comes in a file with proper start and end marks, so that the
// error is about the chip. A repeated option is refused even when both values are the same, as in
// OutputTwice, and so is a project named twice. OutputWithoutValue and LanguageWithoutValue put
// the option last, where no argument is left to serve as its value.
INSTANTIATE_TEST_SUITE_P(
    Cli, AsmCommandFailureTest,
    testing::Values(
        FailureRow{
            "NotAProjectFile", {"-o", "@out.asm", "@project.mcq"}, "Error 1.0: Nonvalid file !\n", "hello"},
        FailureRow{"EndMarkMissing",
                   {"-o", "@out.asm", "@project.mcq"},
                   "Error 1.1: Nonvalid end of file !\n",
                   cutBeforeEnd()},
        FailureRow{"UnknownChip",
                   {"-o", "@out.asm", "@project.mcq"},
                   "Error 1.4: 16F690: Unknown microcontroller !\n",
                   "[0.1]Tavrune[0.2]1[0.3]0[0.4]4[0.5]16F690[1.1]x[11.0]end"},
        FailureRow{
            "MissingFile",
            {"-o", "@out.asm", "@absent.mcq"},
            "Error 1.2: Impossible to do one of the following operations  : Open, Seek, Read, Close. (",
            {}},
        FailureRow{"FolderAsProject", {"@"}, "Error 1.2: ", {}},
        FailureRow{"NoArguments", {}, "tavrune-asm: no project file\nUsage: tavrune-asm", {}},
        FailureRow{"UnknownOption", {"--bogus", "@good.mcq"}, "tavrune-asm: unknown option '--bogus'\n", {}},
        FailureRow{"UnknownShortOption", {"-x", "@good.mcq"}, "tavrune-asm: unknown option '-x'\n", {}},
        FailureRow{"OutputWithoutValue", {"@good.mcq", "-o"}, "tavrune-asm: -o needs a value\n", {}},
        FailureRow{"EmptyOutputName", {"-o", "", "@good.mcq"}, "tavrune-asm: -o needs a file name\n", {}},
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

// The table above compares only the start of standard error, so this test looks for the usage
// behind the message.
TEST_F(AsmCommandTest, UsageFollowsAnArgumentError) {
  const ProcessResult r = asm_({"--bogus"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(has(r.err, kUsage));
}

// The project's name must itself start with a dash to show that "--" matters. It is given relative
// to the working directory, because a full path would start with the folder and never look like an
// option.
TEST_F(AsmCommandTest, DashDashEndsTheOptions) {
  writeProject("-blink.mcq", exampleProject());
  ProcessOptions inDir;
  inDir.workingDirectory = dir_.path();
  const ProcessResult r = asm_({"--", "-blink.mcq"}, inDir);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, sourceOf(exampleProject(), UiLanguage::French));
}

// On Linux each write to /dev/full fails with "No space left on device". The command must notice
// this and not end with 0 after losing its output, even if the error shows only when buffered text
// is flushed.
TEST_F(AsmCommandTest, FullStandardOutputIsAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  ProcessOptions toFull;
  toFull.standardOutputFile = "/dev/full";
  const ProcessResult r = asm_({writeProject("blink.mcq", exampleProject())}, toFull);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "tavrune-asm: cannot write to standard output: No space left on device\n");
}

TEST_F(AsmCommandTest, FailedWriteKeepsTheOldFile) {
  // A folder in the place of the output: nothing can replace it.
  ASSERT_TRUE(fs::create_directory(path("out.asm")));
  // Renaming a file onto a folder is refused by the system, which gives the "Is a directory" in
  // the message. The name in the message is the one given on the command line.
  const ProcessResult r = asm_({"-o", path("out.asm"), writeProject("blink.mcq", exampleProject())});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "tavrune-asm: cannot write " + path("out.asm") + ": Is a directory\n");
  EXPECT_TRUE(fs::is_directory(path("out.asm")));
}

// --- Where the files are: links, devices, pipes, permissions, a crash
// ---------------------------------------

// The tests and the command are built alike.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature. That question
// stands in an #if of its own, because a preprocessor without __has_feature could not parse it,
// even behind a defined() test on the same line.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A shell line run in the test folder, which holds p.mcq, the worked example.
// $ASM is the command; $AS_USER runs what follows as the user nobody when the
// test runs as root, so that permissions count; $FAIL_RENAME is a library
// that refuses the rename onto $TAVRUNE_FAIL_RENAME_ONTO, as a crash at that
// moment would leave the files; $SIZE is the size of the source; $SANITIZED
// is set when the command is built with AddressSanitizer. A script that exits
// with 77 could not set up its case and says why on standard error.
struct FileRow {
  std::string name;
  // Where a script runs something after the command, it first keeps the status in s and exits with
  // it, or the status of the later step would be reported. The fifo row also waits for its
  // background cat, so that got.txt is complete before the test reads it.
  std::string script;
  // A shell reports a command ended by a signal as 128 plus the signal's number, so SIGPIPE, which
  // is 13 on Linux, gives 141.
  int exitCode;
  // Compared whole, so scripts can report a finding of their own by writing to it: "changed" from
  // a failed cmp breaks the comparison although the exit status is right.
  std::string err;      // all of standard error
  bool sourceOnOutput;  // standard output is the source, or else empty
  // What names hold afterwards: "NEW" the source, "old+NEW" both, "->x" a
  // link to x, "<fifo>" or "<device>", "" nothing.
  std::vector<std::pair<std::string, std::string>> after;
};

class AsmCommandFileTest : public AsmCommandTest, public testing::WithParamInterface<FileRow> {};

TEST_P(AsmCommandFileTest, WritesAndReadsWhereTheNamesLead) {
  const FileRow& row = GetParam();
  const std::string source = sourceOf(exampleProject(), UiLanguage::French);
  writeProject("p.mcq", exampleProject());
  // Others may enter and read the folder but not write in it. Rows that run as nobody and need an
  // output file therefore create it beforehand with mode 666.
  fs::permissions(dir_.path(), fs::perms(0755));  // for nobody
  ProcessOptions options;
  options.workingDirectory = dir_.path();
  // For a normal user AS_USER is empty, and the unquoted $AS_USER in a script then vanishes,
  // leaving the plain command. For root it splits into setpriv and its options; the supplementary
  // groups are dropped too, as they could still grant access. SIZE lets a script set a file size
  // limit of SIZE - 1, so that exactly the last byte does not fit.
  options.environment = {
      std::string("ASM=") + TAVRUNE_ASM_PROGRAM, std::string("FAIL_RENAME=") + FAIL_RENAME_LIBRARY,
      "SIZE=" + std::to_string(source.size()),
      ::geteuid() == 0 ? "AS_USER=setpriv --reuid=65534 --regid=65534 --clear-groups" : "AS_USER=",
      kSanitized ? "SANITIZED=1" : "SANITIZED="};
  const ProcessResult r = runProcess("bash", {"-c", row.script}, options);
  ASSERT_TRUE(r.finished);
  // This must come before the check of the exit code, since 77 means that the case was never
  // tried.
  if (r.exitCode == 77) GTEST_SKIP() << r.err;
  EXPECT_EQ(r.exitCode, row.exitCode);
  EXPECT_EQ(r.err, row.err);
  EXPECT_EQ(r.out, row.sourceOnOutput ? source : "");
  for (const auto& [name, holds] : row.after) {
    const fs::path file = dir_ / name;
    // Looks at the name itself without following a link. With fs::status a kept link could not be
    // told from a file put in its place, and a dangling link would pass as absent.
    const fs::file_status status = fs::symlink_status(file);
    if (holds.empty()) {
      EXPECT_FALSE(fs::exists(status)) << name;
    } else if (holds.starts_with("->")) {
      // Fatal, because read_symlink throws when the name is not a link.
      ASSERT_TRUE(fs::is_symlink(status)) << name << " is no longer a link";
      EXPECT_EQ(fs::read_symlink(file), holds.substr(2));
    } else if (holds == "<fifo>" || holds == "<device>") {
      EXPECT_TRUE(holds == "<fifo>" ? fs::is_fifo(status) : fs::is_character_file(status)) << name;
    } else {
      // Anything but the two patterns is taken as the literal content, such as "old" or "older".
      // NEW is the French source, so a row that expects it must not pass --lang en.
      const std::string expected = holds == "NEW" ? source : holds == "old+NEW" ? "old" + source : holds;
      EXPECT_TRUE(fs::is_regular_file(status)) << name;
      EXPECT_EQ(fileBytes(file), expected) << name;
    }
  }
}

// Stops before the bracket, so that rows add the name and the system's reason, as in "(absent.mcq:
// No such file or directory)".
const char* const kUnreadable =
    "Error 1.2: Impossible to do one of the following operations  : Open, Seek, Read, Close. ";

// The expected files also fix the order of steps. A write cut short leaves no backup, while a
// refused rename leaves x.BAK with "old": the backup is made after the new text is complete and
// before it takes its place. With a link the backup goes beside the link's name, not its target's.
// In the rows with a vanished reader, descriptor 3 opens the fifo both ways so that opening 4 for
// writing does not block; closing 3 then leaves 4 without a reader.
INSTANTIATE_TEST_SUITE_P(
    Files, AsmCommandFileTest,
    testing::Values(
        FileRow{"LinkWrittenThroughAndKept",
                "printf old > real.asm; ln -s real.asm x.asm; \"$ASM\" -o x.asm p.mcq",
                0,
                "",
                false,
                {{"x.asm", "->real.asm"}, {"real.asm", "NEW"}, {"x.BAK", "old"}, {"real.BAK", ""}}},
        // As root the command writes only a device node of the test's own, and
        // names in /dev only as nobody: a fault must not replace the system's.
        FileRow{"NullDeviceStaysADevice",
                "mknod null c 1 3 || exit 77; \"$ASM\" -o null p.mcq",
                0,
                "",
                false,
                {{"null", "<device>"}, {"null.BAK", ""}}},
        FileRow{"DevNullForAnyUser", "$AS_USER \"$ASM\" -o /dev/null p.mcq", 0, "", false, {}},
        // A pipe made by root cannot be opened again by nobody; /dev/fd cannot be written into.
        FileRow{"DescriptorNameOfAPipe", "\"$ASM\" -o /dev/fd/1 p.mcq", 0, "", true, {}},
        FileRow{"DevStdoutRedirectedToAFile",
                "touch out.txt; chmod 666 out.txt; $AS_USER \"$ASM\" -o /dev/stdout p.mcq > out.txt",
                0,
                "",
                false,
                {{"out.txt", "NEW"}, {"out.BAK", ""}}},
        FileRow{"DevStdoutAppended",
                "printf old > out.txt; chmod 666 out.txt; $AS_USER \"$ASM\" -o /dev/stdout p.mcq >> out.txt",
                0,
                "",
                false,
                {{"out.txt", "old+NEW"}, {"out.BAK", ""}}},
        FileRow{"FifoAsOutput",
                "mkfifo f.asm; cat f.asm > got.txt & \"$ASM\" -o f.asm p.mcq; s=$?; wait; exit $s",
                0,
                "",
                false,
                {{"f.asm", "<fifo>"}, {"got.txt", "NEW"}, {"f.BAK", ""}}},
        FileRow{"StandardInputByName", "cat p.mcq | \"$ASM\" /dev/stdin", 0, "", true, {}},
        FileRow{"DashIsStandardInput", "\"$ASM\" - < p.mcq", 0, "", true, {}},
        FileRow{"ProcessSubstitution", "\"$ASM\" <(cat p.mcq)", 0, "", true, {}},
        FileRow{"FifoAsProject", "mkfifo f.mcq; cat p.mcq > f.mcq & \"$ASM\" f.mcq", 0, "", true, {}},
        FileRow{"MissingProjectNamed",
                "\"$ASM\" absent.mcq",
                2,
                std::string(kUnreadable) + "(absent.mcq: No such file or directory)\n",
                false,
                {}},
        // A file that says it holds 8 TB is refused by its size, unread.
        FileRow{"ProjectTooLargeForMemory",
                "truncate -s 8T big.mcq || exit 77; \"$ASM\" big.mcq",
                2,
                std::string(kUnreadable) + "(big.mcq: File too large)\n",
                false,
                {}},
        FileRow{"EmptyStandardInput", "\"$ASM\" - < /dev/null", 2, "Error 1.0: Nonvalid file !\n", false, {}},
        FileRow{"UnreadableProject",
                "chmod 600 p.mcq; $AS_USER \"$ASM\" p.mcq",
                2,
                std::string(kUnreadable) + "(p.mcq: Permission denied)\n",
                false,
                {}},
        FileRow{"UnwritableFolder",
                "mkdir ro; printf old > ro/out.asm; chmod 555 ro; $AS_USER \"$ASM\" -o ro/out.asm p.mcq",
                2,
                "tavrune-asm: cannot write ro/out.asm: Permission denied\n",
                false,
                {{"ro/out.asm", "old"}, {"ro/out.BAK", ""}}},
        FileRow{"ReadOnlyOutput",
                "printf old > out.asm; chmod 444 out.asm; $AS_USER \"$ASM\" -o out.asm p.mcq",
                2,
                "tavrune-asm: cannot write out.asm: Permission denied\n",
                false,
                {{"out.asm", "old"}, {"out.BAK", ""}}},
        FileRow{"CrashBeforeTheNewFileIsIn",
                "printf old > x.asm; LD_PRELOAD=$FAIL_RENAME TAVRUNE_FAIL_RENAME_ONTO=x.asm \"$ASM\" -o "
                "x.asm p.mcq",
                2,
                "tavrune-asm: cannot write x.asm: Input/output error\n",
                false,
                {{"x.asm", "old"}, {"x.BAK", "old"}}},
        // A slip in a build script: the project would be replaced by its
        // source, and with a backup already there it would be gone.
        FileRow{
            "OutputOntoTheProjectItself",
            "printf older > p.BAK; cp p.mcq kept; \"$ASM\" -o p.mcq p.mcq; s=$?; cmp -s p.mcq kept || echo "
            "changed >&2; exit $s",
            2,
            "tavrune-asm: cannot write p.mcq: it is the project file; nothing written\n",
            false,
            {{"p.BAK", "older"}}},
        FileRow{"OutputOntoTheProjectOnStandardInput",
                "cp p.mcq kept; \"$ASM\" -o p.mcq - < p.mcq; s=$?; cmp -s p.mcq kept || echo changed >&2; "
                "exit $s",
                2,
                "tavrune-asm: cannot write p.mcq: it is the project file; nothing written\n",
                false,
                {{"p.BAK", ""}}},
        FileRow{
            "OutputLinkedToTheProject",
            "cp p.mcq kept; ln -s p.mcq l.mcq; \"$ASM\" --lang en -o l.mcq p.mcq; s=$?; cmp -s p.mcq kept || "
            "echo changed >&2; exit $s",
            2,
            "tavrune-asm: cannot write l.mcq: it is the project file; nothing written\n",
            false,
            {{"l.mcq", "->p.mcq"}, {"p.BAK", ""}}},
        // Standard output is a pipe whose reader has gone, as after `| head -1`:
        // ended by SIGPIPE without a word, as other Unix tools are; where the
        // caller ignores SIGPIPE, a failed write with status 2.
        FileRow{"ReaderOfStandardOutputGone",
                "mkfifo g; exec 3<>g 4>g; exec 3<&-; \"$ASM\" p.mcq >&4",
                128 + SIGPIPE,
                "",
                false,
                {}},
        FileRow{"ReaderGoneWithSigpipeIgnored",
                "mkfifo g; exec 3<>g 4>g; exec 3<&-; trap '' PIPE; \"$ASM\" p.mcq >&4",
                2,
                "tavrune-asm: cannot write to standard output: Broken pipe\n",
                false,
                {}},
        FileRow{"SizeLimitOnStandardOutput",
                "trap '' XFSZ; prlimit --fsize=$((SIZE - 1)) \"$ASM\" p.mcq > out.asm",
                2,
                "tavrune-asm: cannot write to standard output: File too large\n",
                false,
                {}},
        // The signal as a user's shell leaves it: the write fails, the
        // temporary file goes, and ls names nothing but the two files.
        FileRow{"SizeLimitWithTheDefaultSignal",
                "printf old > out.asm; prlimit --fsize=$((SIZE - 1)) \"$ASM\" -o out.asm p.mcq; s=$?; "
                "ls -A | grep -vx -e p.mcq -e out.asm; exit $s",
                2,
                "tavrune-asm: cannot write out.asm: File too large\n",
                false,
                {{"out.asm", "old"}, {"out.BAK", ""}}},
        FileRow{"SizeLimitOnTheOutputFile",
                "printf old > out.asm; trap '' XFSZ; prlimit --fsize=$((SIZE - 1)) \"$ASM\" -o out.asm p.mcq",
                2,
                "tavrune-asm: cannot write out.asm: File too large\n",
                false,
                {{"out.asm", "old"}, {"out.BAK", ""}}}),
    testing_support::RowName{});

// --- Endless and oversized inputs
// ---------------------------------------------------------------------------------

// Each ends within a second, in bounded memory, with nothing written unless
// it is a project. The scripts run in the test folder, which holds p.mcq, the
// worked example; $LIMIT is the largest project file read.
struct EndlessRow {
  std::string name;
  std::string script;
  int exitCode;
  std::string err;
  bool readToTheLimit;  // the memory of a whole limit's worth, or next to none
  // Has a default because only the row exactly at the limit succeeds; the others must leave no
  // out.asm.
  bool writesTheSource = false;
};

class AsmCommandEndlessInputTest : public AsmCommandTest, public testing::WithParamInterface<EndlessRow> {};

TEST_P(AsmCommandEndlessInputTest, EndsAtOnceInBoundedMemory) {
  const EndlessRow& row = GetParam();
  writeProject("p.mcq", exampleProject());
  ProcessOptions options;
  options.workingDirectory = dir_.path();
  options.environment = {std::string("ASM=") + TAVRUNE_ASM_PROGRAM,
                         "LIMIT=" + std::to_string(kMaxProjectFileSize)};
  // The run may take ten times the one second allowed below. A run of 3 seconds thus ends and
  // fails with its measured time, while only a run beyond 10 seconds counts as endless.
  options.timeoutMs = 10000;  // long enough to tell a slow end from none
  const ProcessResult r = runProcess("bash", {"-c", row.script}, options);
  // In KiB, like the measured peak. In a plain build the bound is the limit plus 48 MiB for rows
  // that read up to it, and 16 MiB for the rest; a limit of 10 MiB would allow 10240 + 49152 =
  // 59392 KiB. The small bound is what shows that an input was refused without being read whole.
  const long limitKiB = static_cast<long>(kMaxProjectFileSize / 1024);
  // AddressSanitizer keeps freed buffers aside and adds its own shadow memory.
  const long peakKiB = row.readToTheLimit ? (kSanitized ? 3 * limitKiB : limitKiB + 48 * 1024)
                                          : (kSanitized ? 96 * 1024 : 16 * 1024);
  // Printed before the checks, so the figures are there even when the run did not finish.
  std::printf("  %-32s exit %d, %.3f s, peak %ld KiB\n", row.name.c_str(), r.exitCode, r.seconds,
              r.peakResidentKiB);
  ASSERT_TRUE(r.finished) << "still running after " << r.seconds << " s";
  EXPECT_EQ(r.exitCode, row.exitCode);
  EXPECT_EQ(r.err, row.err);
  // Holds for the row that succeeds as well, since the rows all write with -o.
  EXPECT_EQ(r.out, "");
  EXPECT_LT(r.seconds, 1.0);
  EXPECT_LT(r.peakResidentKiB, peakKiB);
  if (row.writesTheSource) {
    EXPECT_EQ(fileBytes(dir_ / "out.asm"), sourceOf(exampleProject(), UiLanguage::French));
  } else {
    EXPECT_FALSE(fs::exists(dir_ / "out.asm"));
  }
}

// A project padded in front to a given size: bytes before the first "]" belong
// to no item, so it opens as the worked example does. The padding is a hole.
std::string paddedProject(const std::string& name, const std::string& size) {
  // The hole is made first and the project appended, so the sizes add up: for a size of 1000 and a
  // p.mcq of 300 bytes, 700 zero bytes come before the 300. The size is pasted into shell
  // arithmetic, where LIMIT needs no dollar sign and "LIMIT + 1" works too. The name is not
  // quoted, so it must be a plain word. The closing "; " lets the caller add the command directly.
  return "truncate -s $((" + size + " - $(stat -c %s p.mcq))) " + name + "; cat p.mcq >> " + name + "; ";
}

// Zeros and the lines of yes contain no "]", so nothing proves them wrong before the limit. A
// whole project followed by an endless pipe must not be accepted at its end mark either. In the
// wrong-mark row the first "y" stands where "Tavrune" has its "e", so one letter decides. The
// sparse files give their size beforehand and must be refused from it, hence the small memory
// bound. The last two rows fix the edge: exactly the limit opens, one byte more does not.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AsmCommandEndlessInputTest,
    testing::Values(
        EndlessRow{"DevZero", "\"$ASM\" -o out.asm /dev/zero", 2,
                   std::string(kUnreadable) + "(/dev/zero: File too large)\n", true},
        EndlessRow{"PipeThatNeverEnds", "yes | \"$ASM\" -o out.asm -", 2,
                   std::string(kUnreadable) + "(standard input: File too large)\n", true},
        EndlessRow{"ProjectFollowedByAnEndlessPipe", "{ cat p.mcq; yes; } | \"$ASM\" -o out.asm -", 2,
                   std::string(kUnreadable) + "(standard input: File too large)\n", true},
        // Given up as soon as the mark goes wrong, however much would follow.
        EndlessRow{"EndlessPipeWithAWrongMark", "{ printf '[0.1]Tavrun'; yes; } | \"$ASM\" -o out.asm -", 2,
                   "Error 1.0: Nonvalid file !\n", false},
        EndlessRow{"RandomBytes", "\"$ASM\" -o out.asm /dev/urandom", 2, "Error 1.0: Nonvalid file !\n",
                   false},
        EndlessRow{"SparseGibibyteFile", "truncate -s 1G big.mcq; \"$ASM\" -o out.asm big.mcq", 2,
                   std::string(kUnreadable) + "(big.mcq: File too large)\n", false},
        EndlessRow{"SparseGibibyteOnStandardInput", "truncate -s 1G big.mcq; \"$ASM\" -o out.asm - < big.mcq",
                   2, std::string(kUnreadable) + "(standard input: File too large)\n", false},
        EndlessRow{"FileAtTheLimit", paddedProject("at.mcq", "LIMIT") + "\"$ASM\" -o out.asm at.mcq", 0, "",
                   true, true},
        EndlessRow{"FileOneByteOver", paddedProject("over.mcq", "LIMIT + 1") + "\"$ASM\" -o out.asm over.mcq",
                   2, std::string(kUnreadable) + "(over.mcq: File too large)\n", false}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
