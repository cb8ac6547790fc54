/*
 * Checks what the user is shown and offered before an existing source is overwritten.
 * planRegeneration takes the existing text, the project and the plain generated source, tries to
 * keep the user's code, and returns the offer, the text to write and a marked diff. diffSource
 * makes such marks for two texts, compares lines without their ends and reports a change of line
 * ends separately. unifiedDiff prints the same kind of comparison as a patch, where line ends do
 * count.
 */
#include "generator/sourcediff.h"

#include <gtest/gtest.h>

#include <set>

#include "generator/asmsource.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::exampleProject;
using testing_support::replaceOnce;
using testing_support::sourceOf;
using testing_support::withRb0Output;
using testing_support::withUserCode;

constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

// Two lines that stand for the user's interrupt code. The RepeatedAnchor row finds the second by
// its exact text.
const std::vector<std::string> kInterrupt{"\tbcf INTCON,T0IF\t; the user's", "\tincf counter,f"};

// Five lines, the empty one included, as each counts as a kept line: with the two of kInterrupt
// that makes seven.
std::vector<std::string> userMain(UiLanguage l) {
  return {"\tbsf PORTB,3", "\tgoto " + testing_support::mainLabel(l), "", "wait", "\treturn"};
}

// Serves both as the file on disk and, with the changed project, as the text a regeneration is
// expected to write.
std::string editedSource(const ProjectConfig& p, UiLanguage l) {
  return withUserCode(sourceOf(p, l), l, kInterrupt, userMain(l));
}

// Keeps the order of the diff, so comparing its result also checks that lines come in the order of
// the files.
std::vector<std::string> textsMarked(const SourceDiff& diff, LineMark mark) {
  std::vector<std::string> texts;
  for (const MarkedLine& line : diff.lines)
    if (line.mark == mark) texts.push_back(line.text);
  return texts;
}

// --- The marks of a regeneration --------------------------------------------------------------------

struct MarksRow {
  std::string name;
  UiLanguage language;
  // In file order; the first one is also where the diff is expected to start.
  std::vector<std::string> removed;
  std::vector<std::string> added;
};

// Lets GoogleTest name the row in a failure; it is found through the type of the row, so it
// belongs in the same namespace.
void PrintTo(const MarksRow& row, std::ostream* os) { *os << row.name; }

class RegenerationMarksTest : public testing::TestWithParam<MarksRow> {};

// RB0 becomes an output at level 1: the TRISB value and the pin's comment
// change, PORTB is loaded instead of cleared, and the level gets its comment.
TEST_P(RegenerationMarksTest, OnePinDirectionChangesExactlyItsLinesAndKeepsTheUsers) {
  const MarksRow& row = GetParam();
  const UiLanguage l = row.language;
  // The old file belongs to the example project and has the user's lines in it, while the third
  // argument below is the plain new source without them. The plan has to bring the two together.
  const std::string existing = editedSource(exampleProject(), l);
  const Regeneration plan = planRegeneration(existing, withRb0Output(), sourceOf(withRb0Output(), l));
  // Without this offer there would be no merged text to look at, and the message says which anchor
  // was the trouble.
  ASSERT_EQ(plan.offer, RegenerationOffer::KeepOrReplace) << plan.kept.message;
  EXPECT_EQ(plan.written, editedSource(withRb0Output(), l));

  EXPECT_EQ(textsMarked(plan.diff, LineMark::Removed), row.removed);
  EXPECT_EQ(textsMarked(plan.diff, LineMark::Added), row.added);
  // The interrupt routine comes before the main program in the source, so the expected kept lines
  // are joined in that order.
  std::vector<std::string> users = kInterrupt;
  for (const std::string& line : userMain(l)) users.push_back(line);
  EXPECT_EQ(textsMarked(plan.diff, LineMark::Kept), users);
  EXPECT_EQ(plan.diff.keptLines, users.size());
  // A rewritten line counts once and not as one removed and one added. Here the TRISB value and
  // the pin comment give 1 + 1, clrf PORTB turning into movlw and movwf gives 2, and the level
  // comment gives 1.
  EXPECT_EQ(plan.diff.changedLines, 5u);  // two rewritten, one becoming two, one added
  // Has to hold before the value is used as an index below.
  ASSERT_TRUE(plan.diff.firstChange);
  // firstChange counts in the lines of the diff, not in those of either file. At a rewritten line
  // the removed text stands before the added one, so it points at the removed one.
  EXPECT_EQ(plan.diff.lines[*plan.diff.firstChange].text, row.removed.front());
  // Every line of either file is there once.
  const std::size_t oldLines =
      BuildAsmSource(exampleProject(), l).lines.size() - 8 + users.size();  // 3 + 5 placeholder lines
  // The old file has the generated lines less 8 placeholders plus 7 of the user's. Removed lines
  // are among them already, so just the 5 added ones come on top.
  EXPECT_EQ(plan.diff.lines.size(), oldLines + row.added.size());
}

// The literals are split after \xE9 because a hex escape takes in each hex digit that follows, and
// the next letter, e, is one. Clearing bit 0 turns the TRISB value 11110001 into 11110000, and the
// level 1 needs a value loaded into PORTB where clrf was enough before.
INSTANTIATE_TEST_SUITE_P(
    SourceDiff, RegenerationMarksTest,
    testing::Values(
        MarksRow{"French",
                 kFr,
                 {"\tmovlw B'11110001'",
                  "\t; bit 0 du port B (RB0/INT) = 1 : configuration en entr\xE9"
                  "e",
                  "\tclrf PORTB"},
                 {"\tmovlw B'11110000'", "\t; bit 0 du port B (RB0/INT) = 0 : configuration en sortie",
                  "\tmovlw B'00000001'", "\tmovwf PORTB", "\t; sortie RB0/INT du port B au niveau 1"}},
        MarksRow{"English",
                 kEn,
                 {"\tmovlw B'11110001'", "\t; port B bit 0 (RB0/INT) = 1 : configured as an input",
                  "\tclrf PORTB"},
                 {"\tmovlw B'11110000'", "\t; port B bit 0 (RB0/INT) = 0 : configured as an output",
                  "\tmovlw B'00000001'", "\tmovwf PORTB", "\t; Output : RB0/INT = 1"}}),
    testing_support::RowName{});

// --- What the generate command offers for an existing file ---------------------------------------------

struct OfferRow {
  std::string name;
  // A function, so the source is generated when the test runs and not while the table is set up.
  std::function<std::string()> existing;
  RegenerationOffer offer;
  // Tells apart rows with the same offer: Replace is right both for a foreign file and for a
  // generated one without user code.
  KeepCodeFault fault;
};

void PrintTo(const OfferRow& row, std::ostream* os) { *os << row.name; }

class RegenerationOfferTest : public testing::TestWithParam<OfferRow> {};

// The offer depends on two things: whether the file is a generated source, and whether there is
// something of the user's in it that can be found again.
TEST_P(RegenerationOfferTest, FollowsTheFileAndTheCodeInIt) {
  const OfferRow& row = GetParam();
  // French for each row, even where the existing file is English, so the offer must not depend on
  // the two languages being the same.
  const std::string plain = sourceOf(withRb0Output(), kFr);
  const std::string existing = row.existing();
  const Regeneration plan = planRegeneration(existing, withRb0Output(), plain);
  EXPECT_EQ(plan.offer, row.offer);
  EXPECT_EQ(plan.kept.fault, row.fault);
  // The user's code is there but cannot be placed, so there is no merged text to offer. The diff
  // is still filled, to show what a plain overwrite would take away.
  if (row.offer == RegenerationOffer::ReplaceOnly) {
    // What the only write offered changes: no line is kept.
    EXPECT_EQ(plan.diff.keptLines, 0u);
    EXPECT_GT(plan.diff.changedLines, 0u);
    EXPECT_TRUE(plan.written.empty());
  }
  // Nothing of the user's is at stake, so there is no diff to look at.
  if (row.offer == RegenerationOffer::Replace) {
    EXPECT_TRUE(plan.diff.lines.empty());
  }
}

// The rows go from a file with nothing to keep to one whose code cannot be placed.
// LinesAfterEndOnly has both places untouched, and still the text behind END is enough to offer
// keeping it.
INSTANTIATE_TEST_SUITE_P(
    SourceDiff, RegenerationOfferTest,
    testing::Values(OfferRow{"ForeignSource", [] { return std::string("\tlist p=16F84A\r\n\tEND"); },
                             RegenerationOffer::Replace, KeepCodeFault::NotGenerated},
                    OfferRow{"EmptyFile", [] { return std::string(); }, RegenerationOffer::Replace,
                             KeepCodeFault::NotGenerated},
                    OfferRow{"UntouchedFrench", [] { return sourceOf(exampleProject(), kFr); },
                             RegenerationOffer::Replace, KeepCodeFault::None},
                    // In the other language, with LF line ends: still no code of the user's.
                    OfferRow{"UntouchedEnglishWithLf",
                             [] {
                               std::string s = sourceOf(exampleProject(), kEn);
                               // Erasing one character at the match drops the CR and leaves the
                               // position on the LF, so the loop needs no step of its own.
                               for (std::size_t at = 0; (at = s.find("\r\n", at)) != std::string::npos;)
                                 s.erase(at, 1);
                               return s;
                             },
                             RegenerationOffer::Replace, KeepCodeFault::None},
                    OfferRow{"CodeInBothPlaces", [] { return editedSource(exampleProject(), kFr); },
                             RegenerationOffer::KeepOrReplace, KeepCodeFault::None},
                    OfferRow{"CodeInTheMainProgramOnly",
                             [] {
                               // The three interrupt lines are the generator's own placeholder,
                               // which must not count as user code; the main program alone leads
                               // to the offer.
                               return withUserCode(sourceOf(exampleProject(), kEn), kEn,
                                                   {"", "\t; Interrupt routine", ""}, userMain(kEn));
                             },
                             RegenerationOffer::KeepOrReplace, KeepCodeFault::None},
                    OfferRow{"LinesAfterEndOnly",
                             [] { return sourceOf(exampleProject(), kFr) + "\r\n; notes"; },
                             RegenerationOffer::KeepOrReplace, KeepCodeFault::None},
                    OfferRow{"RenamedLabel",
                             [] {
                               // The file is still known as a generated one by its header, so the
                               // result is ReplaceOnly and not Replace.
                               return replaceOnce(editedSource(exampleProject(), kFr),
                                                  "\r\ndebut_programme\r\n", "\r\ndebut\r\n");
                             },
                             RegenerationOffer::ReplaceOnly, KeepCodeFault::AnchorMissing},
                    OfferRow{"RepeatedAnchor",
                             [] {
                               // A user line becomes a second save line, and with two of them the
                               // start of the routine cannot be told.
                               return replaceOnce(editedSource(exampleProject(), kEn), "\tincf counter,f\r\n",
                                                  "\tmovwf STATUS_TEMP\r\n");
                             },
                             RegenerationOffer::ReplaceOnly, KeepCodeFault::AnchorRepeated}),
    testing_support::RowName{});

TEST(RegenerationTest, KeptLinesAreOnlyThoseOfAPlaceTheUserWroteIn) {
  // The interrupt routine still holds the generator's placeholder: not the user's code.
  const std::string existing =
      withUserCode(sourceOf(exampleProject(), kEn), kEn, {"", "\t; Interrupt routine", ""}, userMain(kEn));
  // The project changes as well, so kept lines have to be told from unchanged and rewritten ones
  // in the same diff.
  const Regeneration plan = planRegeneration(existing, withRb0Output(), sourceOf(withRb0Output(), kEn));
  // The placeholder lines are in both files and could pass for carried code; they must not get the
  // Kept mark.
  EXPECT_EQ(textsMarked(plan.diff, LineMark::Kept), userMain(kEn));
}

// --- The unified diff ---------------------------------------------------------------------------------

struct UnifiedRow {
  std::string name;
  std::string existing;
  std::string written;
  // The new name is p.asm in each row, and /dev/null stands for a file that is not there yet.
  std::string oldName;
  std::string expected;  // after the two header lines; empty: no diff at all
};

void PrintTo(const UnifiedRow& row, std::ostream* os) { *os << row.name; }

class UnifiedDiffTest : public testing::TestWithParam<UnifiedRow> {};

// Compares the whole text, as a patch tool needs the header, the hunk ranges and the end-of-file
// notes to be exact.
TEST_P(UnifiedDiffTest, IsWhatDiffUPrints) {
  const UnifiedRow& row = GetParam();
  const std::string diff = unifiedDiff(row.existing, row.written, row.oldName, "p.asm");
  // Equal texts give an empty string, without even the two header lines.
  if (row.expected.empty()) {
    EXPECT_EQ(diff, "");
  } else {
    EXPECT_EQ(diff, "--- " + row.oldName + "\n+++ p.asm\n" + row.expected);
  }
}

// Gives one number to a line, so numbered(1, 3) is 1, 2 and 3 with an LF behind each, and line
// numbers can be read off the text in the hunks.
std::string numbered(int from, int to, const std::string& end = "\n") {
  std::string s;
  for (int i = from; i <= to; ++i) s += std::to_string(i) + end;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    SourceDiff, UnifiedDiffTest,
    testing::Values(
        UnifiedRow{"Equal", "a\r\nb", "a\r\nb", "p.asm", ""},
        UnifiedRow{"BothEmpty", "", "", "/dev/null", ""},
        UnifiedRow{"OneLineInTheMiddle", numbered(1, 9), numbered(1, 4) + "five\n" + numbered(6, 9), "p.asm",
                   "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n"},
        UnifiedRow{"ContextAtTheStart", numbered(1, 5), "one\n" + numbered(2, 5), "p.asm",
                   "@@ -1,4 +1,4 @@\n-1\n+one\n 2\n 3\n 4\n"},
        // Six unchanged lines between two changes: one hunk; seven: two.
        UnifiedRow{"ChangesSixApartShareAHunk", numbered(1, 8), "x\n" + numbered(2, 7) + "y\n", "p.asm",
                   "@@ -1,8 +1,8 @@\n-1\n+x\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+y\n"},
        UnifiedRow{"ChangesSevenApartMakeTwoHunks", numbered(1, 9), "x\n" + numbered(2, 8) + "y\n", "p.asm",
                   "@@ -1,4 +1,4 @@\n-1\n+x\n 2\n 3\n 4\n@@ -6,4 +6,4 @@\n 6\n 7\n 8\n-9\n+y\n"},
        UnifiedRow{"LinesAddedOnly", "a\nb\n", "a\nnew\nb\n", "p.asm", "@@ -1,2 +1,3 @@\n a\n+new\n b\n"},
        UnifiedRow{"LineRemovedLeavesOne", "a\nb\n", "a\n", "p.asm", "@@ -1,2 +1 @@\n a\n-b\n"},
        UnifiedRow{"NewFile", "", "a\r\n\tEND", "/dev/null",
                   "@@ -0,0 +1,2 @@\n+a\r\n+\tEND\n\\ No newline at end of file\n"},
        UnifiedRow{"EmptiedFile", "a\nb\n", "", "p.asm", "@@ -1,2 +0,0 @@\n-a\n-b\n"},
        // The last line without a line end on both sides, changed and unchanged.
        UnifiedRow{"LastLineWithoutLineEnd", "a\r\nb\r\n\tEND", "a\r\nc\r\n\tEND", "p.asm",
                   "@@ -1,3 +1,3 @@\n a\r\n-b\r\n+c\r\n \tEND\n\\ No newline at end of file\n"},
        UnifiedRow{"LineEndAddedAtTheEnd", "a\n\tEND", "a\n\tEND\n", "p.asm",
                   "@@ -1,2 +1,2 @@\n a\n-\tEND\n\\ No newline at end of file\n+\tEND\n"},
        // A change of line ends changes every line.
        UnifiedRow{"LfToCrLf", "a\nb", "a\r\nb", "p.asm",
                   "@@ -1,2 +1,2 @@\n-a\n+a\r\n b\n\\ No newline at end of file\n"},
        UnifiedRow{"EqualButForTheName", "a\n", "a\n", "/dev/null", ""}),
    testing_support::RowName{});

TEST(UnifiedDiffNameTest, NamesThatWouldBreakTheHeaderAreQuoted) {
  // A tab would read as the end of the name in the header and a backslash as the start of an
  // escape, so such names are put in quotes with both escaped.
  EXPECT_EQ(unifiedDiff("a\n", "b\n", "my\tp.asm", "c:\\p.asm"),
            "--- \"my\\tp.asm\"\n+++ \"c:\\\\p.asm\"\n@@ -1 +1 @@\n-a\n+b\n");
  // A blank by itself does not need the quotes.
  EXPECT_EQ(unifiedDiff("a\n", "b\n", "my p.asm", "my p.asm"),
            "--- my p.asm\n+++ my p.asm\n@@ -1 +1 @@\n-a\n+b\n");
}

TEST(SourceDiffTest, MarksBothFilesLinesInOrderWithoutLineEnds) {
  // The range counts lines from 0 and leaves out its end, so {2, 3} is line c alone, which has
  // index 2 in both texts.
  const SourceDiff diff =
      diffSource("a\r\nb\r\nc\r\nd", "a\r\nB\r\nc\r\nx\r\nd", std::vector<LineRange>{{2, 3}});
  std::vector<std::pair<LineMark, std::string>> marks;
  for (const MarkedLine& line : diff.lines) marks.emplace_back(line.mark, line.text);
  const std::vector<std::pair<LineMark, std::string>> expected{
      {LineMark::Unchanged, "a"}, {LineMark::Removed, "b"}, {LineMark::Added, "B"},
      {LineMark::Kept, "c"},      {LineMark::Added, "x"},   {LineMark::Unchanged, "d"}};
  EXPECT_EQ(marks, expected);
  EXPECT_EQ(diff.keptLines, 1u);
  // b turning into B counts as one, and the added x as the other.
  EXPECT_EQ(diff.changedLines, 2u);
  // Index 0 is the unchanged a, so the removed b at index 1 comes first.
  EXPECT_EQ(diff.firstChange, std::optional<std::size_t>(1));
  EXPECT_FALSE(diffSource("a", "a").firstChange);
}

// --- Line ends -------------------------------------------------------------------------------------

struct LineEndRow {
  std::string name;
  std::string existing;
  std::string written;
  // Counts changes of text; a line whose end alone differs does not add to it.
  std::size_t changed;
  bool becomeCrLf;
};

void PrintTo(const LineEndRow& row, std::ostream* os) { *os << row.name; }

class SourceDiffLineEndTest : public testing::TestWithParam<LineEndRow> {};

// Lines that differ only by their end are the same line; that the ends
// change is said once, apart from the count.
TEST_P(SourceDiffLineEndTest, CountsRealChangesAndTellsOfTheEnds) {
  const LineEndRow& row = GetParam();
  // No kept ranges are passed, so this is the plain comparison of two texts.
  const SourceDiff diff = diffSource(row.existing, row.written);
  EXPECT_EQ(diff.changedLines, row.changed);
  EXPECT_EQ(diff.lineEndsBecomeCrLf, row.becomeCrLf);
  // A file in which just the ends change has no first change to jump to, even though the flag
  // above may be set.
  EXPECT_EQ(diff.firstChange.has_value(), row.changed > 0);
  // The texts shown never carry an end.
  for (const MarkedLine& line : diff.lines) EXPECT_EQ(line.text.find_first_of("\r\n"), std::string::npos);
}

// One LF among CR LF ends is enough to set the flag, as MixedEnds shows, provided its line is
// otherwise unchanged. A lone CR, as in OldMacCr, ends a line too.
INSTANTIATE_TEST_SUITE_P(
    SourceDiff, SourceDiffLineEndTest,
    testing::Values(LineEndRow{"SameEnds", "a\r\nb\r\nc", "a\r\nb\r\nc", 0, false},
                    LineEndRow{"LfOnly", "a\nb\nc", "a\r\nb\r\nc", 0, true},
                    LineEndRow{"LfWithOneRealChange", "a\nb\nc\n", "a\r\nB\r\nc\r\n", 1, true},
                    LineEndRow{"MixedEnds", "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n", 0, true},
                    LineEndRow{"OldMacCr", "a\rb\rc", "a\r\nb\r\nc", 0, true},
                    // Only the changed line had LF: it is rewritten anyway, nothing to tell.
                    LineEndRow{"LfOnAChangedLineOnly", "a\r\nb\nc", "a\r\nB\r\nc", 1, false},
                    // A last line that gains its end is a change of end, not of text.
                    LineEndRow{"LastLineGainsItsEnd", "a\r\nb", "a\r\nb\r\n", 0, true},
                    // The other way round is no concern of the generator, which writes CR LF.
                    LineEndRow{"CrLfToLf", "a\r\nb\r\n", "a\nb\n", 0, false}),
    testing_support::RowName{});

// An edited source that an editor saved with LF: the same kept and changed
// lines as with its CR LF, not every line changed.
TEST(RegenerationTest, SourceSavedWithLfShowsItsRealChanges) {
  const std::string crLf = editedSource(exampleProject(), kEn);
  std::string lf = crLf;
  // Drops the CR of each pair and leaves the LF.
  for (std::size_t at = 0; (at = lf.find("\r\n", at)) != std::string::npos;) lf.erase(at, 1);
  const Regeneration withCrLf = planRegeneration(crLf, withRb0Output(), sourceOf(withRb0Output(), kEn));
  const Regeneration withLf = planRegeneration(lf, withRb0Output(), sourceOf(withRb0Output(), kEn));
  ASSERT_EQ(withLf.offer, RegenerationOffer::KeepOrReplace);
  // The CR LF run is the measure, so this test need not repeat the numbers of the marks test.
  EXPECT_EQ(withLf.diff.changedLines, withCrLf.diff.changedLines);
  EXPECT_EQ(withLf.diff.keptLines, withCrLf.diff.keptLines);
  EXPECT_GT(withLf.diff.changedLines, 0u);
  // A loose bound: the change of RB0 makes 5 changed lines, while taking each line with another
  // end for a change would give far more.
  EXPECT_LT(withLf.diff.changedLines, 10u);
  EXPECT_TRUE(withLf.diff.lineEndsBecomeCrLf);
  EXPECT_FALSE(withCrLf.diff.lineEndsBecomeCrLf);
  // The write itself has CR LF throughout.
  EXPECT_EQ(withLf.written, withCrLf.written);
}

}  // namespace
}  // namespace tavrune
