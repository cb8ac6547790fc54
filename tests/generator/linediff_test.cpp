#include "generator/linediff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/paramname.h"

namespace tavrune {
namespace {

// The edit script as one letter a line ('=' kept, '-' removed, '+' added),
// and the count of changed lines; every line of both sides appears once, at its index.
struct LineDiffRow {
  std::string name;
  std::vector<std::string_view> before;
  std::vector<std::string_view> after;
  std::string script;
  std::size_t changed;
};

class LineDiffTest : public testing::TestWithParam<LineDiffRow> {};

TEST_P(LineDiffTest, ScriptAndCount) {
  const LineDiffRow& row = GetParam();
  const std::vector<LineEdit> edits = lineEdits(row.before, row.after);
  std::string script;
  std::size_t oldNext = 0;
  std::size_t newNext = 0;
  for (const LineEdit& e : edits) {
    script += e.kind == LineEdit::Unchanged ? '=' : e.kind == LineEdit::Removed ? '-' : '+';
    if (e.kind != LineEdit::Added) {
      EXPECT_EQ(e.oldIndex, oldNext++);
    }
    if (e.kind != LineEdit::Removed) {
      EXPECT_EQ(e.newIndex, newNext++);
    }
    if (e.kind == LineEdit::Unchanged) {
      EXPECT_EQ(row.before[e.oldIndex], row.after[e.newIndex]);
    }
  }
  EXPECT_EQ(script, row.script);
  EXPECT_EQ(oldNext, row.before.size());
  EXPECT_EQ(newNext, row.after.size());
  EXPECT_EQ(changedLineCount(edits), row.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Generator, LineDiffTest,
    testing::Values(LineDiffRow{"Equal", {"a", "b"}, {"a", "b"}, "==", 0},
                    LineDiffRow{"BothEmpty", {}, {}, "", 0},
                    LineDiffRow{"Rewritten", {"a", "b", "c"}, {"a", "x", "c"}, "=-+=", 1},
                    LineDiffRow{"AddedAtTheEnd", {"a", "b"}, {"a", "b", "c"}, "==+", 1},
                    LineDiffRow{"RemovedAtTheStart", {"a", "b"}, {"b"}, "-=", 1},
                    // Two runs count apart; a run counts its larger side.
                    LineDiffRow{"TwoRuns", {"a", "b", "c", "d"}, {"x", "b", "y", "z", "d"}, "-+=-++=", 3},
                    LineDiffRow{"AllReplaced", {"a", "b"}, {"c"}, "--+", 2},
                    LineDiffRow{"FromNothing", {}, {"a", "b"}, "++", 2}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
