#include "projectfile/projectfile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/exampleproject.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

constexpr std::size_t kNever = std::string::npos;

struct WatchCase {
  std::string name;
  std::string bytes;
  std::size_t refusedAt;   // the byte on which the watch gives up, or kNever
  std::string completion;  // for kNever: bytes after which the mark check passes
};

// The byte whose piece first gets a refusal, fed in pieces of the given size.
std::size_t refusalFedBy(const std::string& bytes, std::size_t pieceSize) {
  FileMarkWatch watch;
  for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
    if (!watch.stillPossible(std::string_view(bytes).substr(at, pieceSize))) return at;
  }
  return kNever;
}

class FileMarkWatchTest : public testing::TestWithParam<WatchCase> {};

TEST_P(FileMarkWatchTest, GivesUpOnTheFirstByteThatRulesOutTheMark) {
  const WatchCase& row = GetParam();
  EXPECT_EQ(refusalFedBy(row.bytes, 1), row.refusedAt);
  // However the read cuts it into pieces, the verdict is the same.
  EXPECT_EQ(refusalFedBy(row.bytes, row.bytes.size()) == kNever, row.refusedAt == kNever);
  EXPECT_EQ(refusalFedBy(row.bytes, 3) == kNever, row.refusedAt == kNever);
}

TEST_P(FileMarkWatchTest, AgreesWithTheReader) {
  const WatchCase& row = GetParam();
  ProjectConfig project;
  if (row.refusedAt == kNever) {
    // Not refused: some continuation passes the file-mark check.
    EXPECT_NE(applyProjectFile(project, row.bytes + row.completion), OpenError::NotProjectFile);
    return;
  }
  // Refused: no continuation can pass it.
  for (const std::string tail : {"", "[0.2]1", "]Tavrune[", "[0.1]Tavrune[11.0]end"})
    EXPECT_EQ(applyProjectFile(project, row.bytes + tail), OpenError::NotProjectFile) << tail;
}

std::string example() { return writeProjectFile(testing_support::exampleProject()); }

INSTANTIATE_TEST_SUITE_P(Inputs, FileMarkWatchTest,
                         testing::Values(WatchCase{"WorkedExample", example(), kNever, ""},
                                         WatchCase{"ByteOrderMark", "\xEF\xBB\xBF" + example(), kNever, ""},
                                         WatchCase{"TextBeforeTheFirstTag", "notes: " + example(), kNever,
                                                   ""},
                                         WatchCase{"EmptyTag", "[]Tavrune[0.2]1", kNever, ""},
                                         WatchCase{"MarkAlone", "[0.1]Tavrune", kNever, ""},
                                         WatchCase{"MarkCutShort", "[0.1]Tavr", kNever, "une"},
                                         // No "]" yet: whatever came so far belongs to no item.
                                         WatchCase{"Zeros", std::string(4096, '\0'), kNever, "]Tavrune"},
                                         WatchCase{"Lines", "y\ny\ny\ny\n", kNever, "]Tavrune"},
                                         WatchCase{"OtherMark", "[0.1]Tavrunx[0.2]1", 11, ""},
                                         WatchCase{"LowerCase", "[0.1]tavrune", 5, ""},
                                         WatchCase{"MarkTooLong", "[0.1]Tavrunes[0.2]1", 12, ""},
                                         WatchCase{"EmptyFirstItem", "[0.1][0.2]1", 5, ""},
                                         WatchCase{"MarkEndedByAClosingBracket", "[0.1]Tav]rune", 8, ""},
                                         WatchCase{"LineEndAfterTheMark", "[0.1]Tavrune\n[0.2]1", 12, ""},
                                         WatchCase{"LinesOfBrackets", "]\n]\n]\n", 1, ""},
                                         WatchCase{"TextWithABracket", "hello ] world", 7, ""}),
                         testing_support::RowName{});

}  // namespace
}  // namespace tavrune
