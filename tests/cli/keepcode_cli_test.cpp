// tavrune-asm --keep-code run as a real program: the user's code survives a
// regeneration, and every refusal leaves the source as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "cli/process.h"
#include "generator/keepcode.h"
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

constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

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
    project_ = writeFile("blink.mcq", writeProjectFile(withRb0Output()));
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::string writeFile(const std::string& name, const std::string& bytes) const {
    EXPECT_TRUE(testing_support::putFile(path(name), bytes));
    return path(name);
  }

  std::string fileBytes(const std::string& name) const {
    return testing_support::fileBytes(path(name)).value_or("");
  }

  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

  ProcessResult keepCode(const std::vector<std::string>& options) const {
    std::vector<std::string> arguments{"--keep-code"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"-o", path("prog.asm"), project_});
    ProcessResult r = runProcess(TAVRUNE_ASM_PROGRAM, arguments);
    EXPECT_TRUE(r.finished) << "tavrune-asm did not run to its end";
    return r;
  }

  testing_support::TempFolder dir_;
  std::string project_;
};

// --- The code kept, in the file's language -------------------------------------------------------------

struct KeptRow {
  std::string name;
  UiLanguage fileLanguage;
  std::vector<std::string> options;
};

void PrintTo(const KeptRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeKeptTest : public KeepCodeCommandTest, public testing::WithParamInterface<KeptRow> {};

TEST_P(KeepCodeKeptTest, UserCodeSurvivesInTheFilesLanguage) {
  const KeptRow& row = GetParam();
  const std::string before = editedSource(exampleProject(), row.fileLanguage);
  writeFile("prog.asm", before);

  const ProcessResult r = keepCode(row.options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(fileBytes("prog.asm"), editedSource(withRb0Output(), row.fileLanguage));
  EXPECT_EQ(fileBytes("prog.BAK"), before);  // the backup rule as always
}

INSTANTIATE_TEST_SUITE_P(Cli, KeepCodeKeptTest,
                         testing::Values(KeptRow{"FrenchStaysFrench", kFr, {}},
                                         KeptRow{"EnglishStaysEnglish", kEn, {}},
                                         KeptRow{"FrenchWithLangFr", kFr, {"--lang", "fr"}},
                                         KeptRow{"EnglishWithLangEn", kEn, {"--lang", "en"}}),
                         testing_support::RowName{});

TEST_F(KeepCodeCommandTest, WithoutAnExistingSourceTheOutputIsTodays) {
  for (const auto& [options, language] : {std::pair{std::vector<std::string>{}, kFr},
                                          std::pair{std::vector<std::string>{"--lang", "en"}, kEn}}) {
    std::filesystem::remove(path("prog.asm"));
    const ProcessResult r = keepCode(options);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(fileBytes("prog.asm"), sourceOf(withRb0Output(), language));
    EXPECT_FALSE(exists("prog.BAK"));
  }
}

TEST_F(KeepCodeCommandTest, IncompleteProjectKeepsTheCodeAndExitsWithOne) {
  ProjectConfig p = withRb0Output();
  p.setText(TextField::Author, "");
  project_ = writeFile("blink.mcq", writeProjectFile(p));
  writeFile("prog.asm", editedSource(exampleProject(), kEn));

  const ProcessResult r = keepCode({});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "incomplete project: missing Author\n");
  EXPECT_EQ(fileBytes("prog.asm"), editedSource(p, kEn));
}

// A project of one block per source whose Timer0 interrupt is turned off:
// that block's code goes after END, and the command says so.
TEST_F(KeepCodeCommandTest, TheCodeOfABlockSwitchedOffIsSetAsideAndNamed) {
  ProjectConfig blocks = exampleProject();  // T0IE on
  blocks.setDispatch(true);
  const std::string before = testing_support::withBlockCode(sourceOf(blocks, kEn), kEn, "T0IF", {"\tincf ticks,f"});
  writeFile("prog.asm", before);
  ProjectConfig off = blocks;
  off.assign(Field::T0IE, 0);
  project_ = writeFile("blink.mcq", writeProjectFile(off));

  const ProcessResult r = keepCode({});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "tavrune-asm: " + path("prog.asm") +
                       ": The code of T0IF, whose source is off, is set aside after END.\n");
  const std::string after = fileBytes("prog.asm");
  const std::size_t end = after.find("\r\n\tEND\r\n");
  ASSERT_NE(end, std::string::npos);
  EXPECT_NE(after.find("\tincf ticks,f", end), std::string::npos) << after.substr(end);

  // Back on, the block has its code again and nothing is said.
  project_ = writeFile("blink.mcq", writeProjectFile(blocks));
  const ProcessResult again = keepCode({});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(fileBytes("prog.asm"), before);
}

// --- Refused: exit 2, the source and its backup as they were ---------------------------------------------

struct RefusedRow {
  std::string name;
  std::string existing;
  std::vector<std::string> options;
  std::string message;  // the whole of standard error after the file name
};

void PrintTo(const RefusedRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeRefusedTest : public KeepCodeCommandTest, public testing::WithParamInterface<RefusedRow> {};

TEST_P(KeepCodeRefusedTest, LeavesTheSourceUntouched) {
  const RefusedRow& row = GetParam();
  writeFile("prog.asm", row.existing);

  const ProcessResult r = keepCode(row.options);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "tavrune-asm: " + path("prog.asm") + ": " + row.message + "; nothing written\n");
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(fileBytes("prog.asm"), row.existing);
  EXPECT_FALSE(exists("prog.BAK"));
  const auto entries = std::distance(std::filesystem::directory_iterator(dir_.path()), {});
  EXPECT_EQ(entries, 2) << "a file left beside the source";
}

std::string renamedLabel() {
  return testing_support::replaceOnce(editedSource(exampleProject(), kFr), "\r\ndebut_programme\r\n",
                                      "\r\ndebut\r\n");
}

const char* const kUnrelated =
    "\tlist p=16F84A\n\t#include <p16F84A.inc>\n\torg 0x0004\n\tmovwf STATUS_TEMP\n\tswapf STATUS_TEMP,W\n"
    "\tretfie\nmain_program\n\tgoto main_program\n\tEND\n";

INSTANTIATE_TEST_SUITE_P(
    Cli, KeepCodeRefusedTest,
    testing::Values(RefusedRow{"FrenchFileWithLangEn",
                               editedSource(exampleProject(), kFr),
                               {"--lang", "en"},
                               "the source is in French, English was asked for"},
                    RefusedRow{"EnglishFileWithLangFr",
                               editedSource(exampleProject(), kEn),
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

// An existing source that cannot be read for the code it holds is refused and left as it is.
struct UnreadableRow {
  std::string name;
  std::function<void(const std::filesystem::path&)> make;
  std::string reason;
};

void PrintTo(const UnreadableRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeUnreadableTest : public KeepCodeCommandTest,
                               public testing::WithParamInterface<UnreadableRow> {};

TEST_P(KeepCodeUnreadableTest, IsRefusedAndLeftAsItIs) {
  const UnreadableRow& row = GetParam();
  row.make(path("prog.asm"));
  const auto before = std::filesystem::status(path("prog.asm")).type();
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, std::vector<std::string>{"--check"}}) {
    const ProcessResult r = keepCode(options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err,
              "tavrune-asm: " + path("prog.asm") + ": cannot read it: " + row.reason + "; nothing written\n");
    EXPECT_EQ(std::filesystem::status(path("prog.asm")).type(), before);
    EXPECT_FALSE(std::filesystem::exists(path("prog.BAK")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, KeepCodeUnreadableTest,
    testing::Values(
        // A folder where the source should be: it exists but cannot be read.
        UnreadableRow{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
                      "Not a regular file"},
        // One byte over the limit, sparse: refused by its size, never read.
        UnreadableRow{"OverTheSizeLimit",
                      [](const std::filesystem::path& p) {
                        std::ofstream(p).close();
                        std::filesystem::resize_file(p, kMaxSourceFileSize + 1);
                      },
                      "File too large"}),
    testing_support::RowName{});

// --- Arguments
// ----------------------------------------------------------------------------------------------

struct UsageRow {
  std::string name;
  std::vector<std::string> arguments;
  std::string firstLine;
};

void PrintTo(const UsageRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeUsageTest : public KeepCodeCommandTest, public testing::WithParamInterface<UsageRow> {};

TEST_P(KeepCodeUsageTest, IsAUsageError) {
  const UsageRow& row = GetParam();
  std::vector<std::string> arguments = row.arguments;
  arguments.push_back(project_);
  const ProcessResult r = runProcess(TAVRUNE_ASM_PROGRAM, arguments);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.starts_with(row.firstLine + "\nUsage: tavrune-asm")) << r.err;
  EXPECT_TRUE(r.out.empty());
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
  const ProcessResult r = runProcess(TAVRUNE_ASM_PROGRAM, {"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.find("\n       tavrune-asm --keep-code [--lang fr|en] -o OUT.asm PROJECT.mcq\n") !=
              std::string::npos);
  EXPECT_NE(r.out.find("\n  --keep-code   keep the code written in OUT.asm"), std::string::npos);
}

}  // namespace
}  // namespace tavrune
