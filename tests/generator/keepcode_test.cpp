/*
 * Checks that keepUserCode carries the user's lines out of an existing generated source into the
 * one generated for a project that may have changed. Most tests build the existing text with
 * sourceOf and withUserCode, some edit it as a user or an editor might, and then compare the
 * joined result with the new project's source holding the same user lines, so a wrong byte in
 * either part fails. Further tests follow code that is set aside after END and brought back, files
 * that are refused with a fault and no lines, the language told by the header, and delay routines
 * that are written anew behind the main program.
 */
#include "generator/keepcode.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "generator/asmsource.h"
#include "support/exampleproject.h"
#include "support/paramname.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::exampleProject;
using testing_support::mainLabel;
using testing_support::replaceOnce;
using testing_support::sourceOf;
using testing_support::withUserCode;

constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

// The example after the user has changed the project: RB0 an output at 1, and
// the prescaler on the watchdog.
ProjectConfig changedProject() {
  ProjectConfig p = testing_support::withRb0Output();
  p.assign(Field::prescalerWDT, 3);
  return p;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty: find would match at every position
  // and the loop would not end.
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
    text.replace(at, what.size(), with);
  return text;
}

// The last line, "\tEND", replaced.
std::string withEndLine(std::string text, const std::string& with) {
  // The generated source ends right after END, without a line end. Text appended before this call
  // would make the check fail and the wrong four characters be replaced.
  EXPECT_TRUE(text.size() >= 4 && text.compare(text.size() - 4, 4, "\tEND") == 0);
  return text.replace(text.size() - 4, 4, with);
}

// The early exit jumps to a label at the end of the user's own lines, from where the routine's
// restore lines follow. The fault rows below overwrite the line with goto isr_end to plant a
// second save or restore, so that line has to stay in here.
std::vector<std::string> userInterrupt() {
  return {"\tbtfss INTCON,T0IF\t; the user's own", "\tgoto isr_end", "\tbcf INTCON,T0IF", "\tincf counter,f",
          "isr_end"};
}

// The loop jumps back to the main label, whose name depends on the language. That goto is no
// second label: a merge that counted mentions of the name would report the label as repeated.
// MainLabelTwice renames the wait label below to get a real repetition.
std::vector<std::string> userMain(UiLanguage l) {
  return {"\tbsf PORTB,3", "\tcall wait", "\tgoto " + mainLabel(l), "", "wait", "\tdecfsz delay,f",
          "\tgoto wait",   "\treturn"};
}

// --- Both places carried, the rest regenerated -----------------------------------------------------

struct MergeRow {
  std::string name;
  UiLanguage language;
  std::vector<std::string> interrupt;
  std::vector<std::string> main;
  std::function<std::string(std::string)> edit;  // what else happened to the existing file
  // Text behind END is carried as well, without the blank lines that close it: in TextAfterEndKept
  // the notes and the goto come back, the two blank lines after them do not.
  std::string afterEnd;                          // expected after the new END
};

// googletest finds this by argument-dependent lookup and prints the row's name in a failure, not
// the bytes of the struct.
void PrintTo(const MergeRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeMergeTest : public testing::TestWithParam<MergeRow> {};

TEST_P(KeepCodeMergeTest, UserCodeReplacesThePlaceholdersOfTheNewSource) {
  const MergeRow& row = GetParam();
  const std::string existing =
      row.edit(withUserCode(sourceOf(exampleProject(), row.language), row.language, row.interrupt, row.main));

  // No language is passed, so it has to be read from the existing file's header; the check of
  // kept.language below depends on that.
  const KeptCode kept = keepUserCode(existing, changedProject());
  ASSERT_EQ(kept.fault, KeepCodeFault::None) << kept.message;
  EXPECT_EQ(kept.message, "");
  EXPECT_EQ(kept.language, row.language);
  // The expected text starts from the changed project's own source, so a generated line left over
  // from the old project fails here just as a lost user line does.
  EXPECT_EQ(joinAsmLines(kept.lines),
            withUserCode(sourceOf(changedProject(), row.language), row.language, row.interrupt, row.main) +
                row.afterEnd);
}

std::string unchanged(std::string s) { return s; }

const std::vector<std::string> kNone;

// The expected text has CRLF line ends in every row, so a file stored with bare LF or CR comes
// back with CRLF. Edits to the anchors do not survive either: the new source has the generated
// anchor lines, whatever blanks, case or comments the old ones had.
INSTANTIATE_TEST_SUITE_P(
    KeepCode, KeepCodeMergeTest,
    testing::Values(
        MergeRow{"French", kFr, userInterrupt(), userMain(kFr), unchanged, ""},
        MergeRow{"English", kEn, userInterrupt(), userMain(kEn), unchanged, ""},
        // The placeholder comments are no anchors: both places may be emptied.
        MergeRow{"PlaceholdersRemoved", kEn, kNone, kNone, unchanged, ""},
        MergeRow{"LfLineEnds", kFr, userInterrupt(), userMain(kFr),
                 [](std::string s) { return replaceAll(s, "\r\n", "\n"); }, ""},
        MergeRow{"CrLineEnds", kEn, userInterrupt(), userMain(kEn),
                 [](std::string s) { return replaceAll(s, "\r\n", "\r"); }, ""},
        MergeRow{"LineEndAfterEnd", kFr, userInterrupt(), userMain(kFr),
                 [](std::string s) { return s + "\n"; }, ""},
        MergeRow{"TrailingBlanksOnAnchors", kEn, userInterrupt(), userMain(kEn),
                 [](std::string s) {
                   s = replaceOnce(s, "\tmovwf STATUS_TEMP\r\n", "\tmovwf STATUS_TEMP \t \r\n");
                   // The line end in front ties the match to the label's own line; the user's goto
                   // main_program has a tab and the mnemonic before the name and stays as it is.
                   s = replaceOnce(s, "\r\nmain_program\r\n", "\r\nmain_program  \r\n");
                   return withEndLine(s, "\tEND\t  ");
                 },
                 ""},
        // What an editor that turns tabs into spaces, or a tidy user, does to the anchors.
        MergeRow{"AnchorsRespaced", kEn, userInterrupt(), userMain(kEn),
                 [](std::string s) {
                   // Here the instruction's case, its blanks and its comment all change, and the
                   // line must still be found as the save anchor. Labels are stricter:
                   // MainLabelInOtherCase below is a fault.
                   s = replaceOnce(s, "\tmovwf STATUS_TEMP\r\n", "        MOVWF   STATUS_TEMP   ; saved\r\n");
                   s = replaceOnce(s, "\tswapf STATUS_TEMP,W\t; restores STATUS and W",
                                   "        swapf   STATUS_TEMP, W        ; restore");
                   s = replaceOnce(s, "\r\nmain_program\r\n", "\r\nmain_program ; loop\r\n");
                   return withEndLine(s, "        end");
                 },
                 ""},
        // The assembler takes the label with a colon; the new source has the generated one.
        MergeRow{"LabelWithColon", kFr, userInterrupt(), userMain(kFr),
                 [](std::string s) {
                   return replaceOnce(s, "\r\ndebut_programme\r\n", "\r\ndebut_programme:\r\n");
                 },
                 ""},
        // Carried lines keep their bytes: trailing blanks, Windows-1252 letters, a stray END in a comment.
        MergeRow{"CarriedBytesUnchanged",
                 kFr,
                 {"\t; l'\xE9tat   ", "\t"},
                 {"\tnop  ", "\t; END", "\tgoto debut_programme"},
                 unchanged,
                 ""},
        MergeRow{"SaveInTheMainProgramIsTheUsers",
                 kFr,
                 userInterrupt(),
                 {"\tmovwf STATUS_TEMP", "\tswapf STATUS_TEMP,W", "\tgoto debut_programme"},
                 unchanged,
                 ""},
        MergeRow{"NoEndLine", kEn, userInterrupt(), userMain(kEn),
                 [](std::string s) { return withEndLine(s, ""); }, ""},
        MergeRow{"TextAfterEndKept", kEn, userInterrupt(), userMain(kEn),
                 [](std::string s) { return s + "\r\n; notes\r\n\tgoto nowhere\r\n\r\n  \r\n"; },
                 "\r\n; notes\r\n\tgoto nowhere"}),
    testing_support::RowName{});

// --- Regenerating an untouched source ----------------------------------------------------------------

struct UntouchedRow {
  std::string name;
  UiLanguage language;
  // Pointers to functions, so a project is built when its test runs and not when the table is
  // made.
  ProjectConfig (*before)();
  ProjectConfig (*after)();
};

void PrintTo(const UntouchedRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeUntouchedTest : public testing::TestWithParam<UntouchedRow> {};

// The existing file holds the placeholders and no user code. They must not be taken for the user's
// lines, or the old project's text would show up in the new source.
TEST_P(KeepCodeUntouchedTest, GivesThePlainGeneratedSourceByteForByte) {
  const UntouchedRow& row = GetParam();
  const KeptCode kept = keepUserCode(sourceOf(row.before(), row.language), row.after(), row.language);
  ASSERT_EQ(kept.fault, KeepCodeFault::None) << kept.message;
  EXPECT_EQ(joinAsmLines(kept.lines), sourceOf(row.after(), row.language));
}

INSTANTIATE_TEST_SUITE_P(
    KeepCode, KeepCodeUntouchedTest,
    testing::Values(UntouchedRow{"SameProjectFrench", kFr, exampleProject, exampleProject},
                    UntouchedRow{"SameProjectEnglish", kEn, exampleProject, exampleProject},
                    UntouchedRow{"ChangedProjectFrench", kFr, exampleProject, changedProject},
                    UntouchedRow{"ChangedProjectEnglish", kEn, changedProject, exampleProject}),
    testing_support::RowName{});

// --- One block per interrupt source ---------------------------------------------------------------------

// A 16F628A with a block for Timer1, Timer0 and the USART's reception.
ProjectConfig blocksProject() {
  // Nothing here switches Timer0's interrupt on, yet the tests expect a T0IF block, so that block
  // rests on what exampleProject sets. Changing the example can therefore break the block tests.
  ProjectConfig p = exampleProject();
  p.setChip(ChipId::PIC16F628A);
  p.assign(Field::OSC, 5);  // INTOSC, RA6 and RA7 free
  p.assign(Field::MCLRE, 0);
  p.assign(Field::LVP, 1);
  for (Field f : {Field::TRISA_RA7, Field::TRISA_RA6, Field::TRISA_RA5}) p.assign(f, 1);
  p.assign(Field::EEIE, 1);  // PEIE
  // A setting the project refuses is reported here, where the cause is plain, and not just later
  // as a missing block.
  EXPECT_TRUE(p.setSetting(Setting::Timer1Mode, timer1::Internal));
  EXPECT_TRUE(p.setSetting(Setting::Tmr1ie, 1));
  EXPECT_TRUE(p.setSetting(Setting::UsartMode, usart::Asynchronous));
  EXPECT_TRUE(p.setSetting(Setting::UsartReceive, 1));
  EXPECT_TRUE(p.setSetting(Setting::Rcie, 1));
  // This is what splits the routine into blocks: withoutBlocks changes nothing else and gets one
  // single place for the interrupt code.
  p.setDispatch(true);
  return p;
}

ProjectConfig withoutReception() {
  ProjectConfig p = blocksProject();
  // Reception itself stays on; its interrupt alone goes, and with it the RCIF block.
  EXPECT_TRUE(p.setSetting(Setting::Rcie, 0));
  return p;
}

ProjectConfig withoutBlocks() {
  ProjectConfig p = blocksProject();
  p.setDispatch(false);
  return p;
}

// The jump to end_interrupt in the middle leaves the block early. It is the same instruction that
// closes a block, so a merge that ended the block at the first such line would lose the bsf after
// it.
const std::vector<std::string> kTimer1Code{"	incf ticks,f	; the user's", "	btfsc STATUS,Z",
                                           "	goto end_interrupt", "	bsf PORTB,0"};
const std::vector<std::string> kReceptionCode{"	movf RCREG,W", "	movwf received"};

std::string blocksSource(const ProjectConfig& p) {
  std::string s = sourceOf(p, kEn);
  s = testing_support::withBlockCode(s, kEn, "TMR1IF", kTimer1Code);
  // Without Rcie the source has no RCIF block to put the code into. The T0IF block is left with
  // its placeholder on purpose of the checks on written below: it must be reported as a block
  // without user code.
  if (p.setting(Setting::Rcie)) s = testing_support::withBlockCode(s, kEn, "RCIF", kReceptionCode);
  return withUserCode(s, kEn, {}, userMain(kEn));
}

// The range is half-open, first included and last not, and both count lines in kept.lines, so it
// must come from the same KeptCode.
std::vector<std::string> linesOf(const KeptCode& kept, LineRange range) {
  return {kept.lines.begin() + static_cast<std::ptrdiff_t>(range.first),
          kept.lines.begin() + static_cast<std::ptrdiff_t>(range.last)};
}

// The pointer leads into kept.blocks and is valid as long as kept is; null means the new source
// has no block for that flag.
const KeptCode::Block* blockOf(const KeptCode& kept, std::string_view flag) {
  for (const KeptCode::Block& block : kept.blocks)
    if (block.flag == flag) return &block;
  return nullptr;
}

TEST(KeepCodeBlocksTest, EachBlockKeepsItsCode) {
  ProjectConfig changed = blocksProject();
  // Changes the port set-up outside the interrupt routine, so the comparison also shows that the
  // rest of the source is regenerated around the carried blocks.
  changed.assign(Field::TRISB_RB0, 0);
  changed.assign(Field::PORTB_RB0, 1);
  const KeptCode kept = keepUserCode(blocksSource(blocksProject()), changed);
  ASSERT_EQ(kept.fault, KeepCodeFault::None) << kept.message;
  EXPECT_EQ(joinAsmLines(kept.lines), blocksSource(changed));
  ASSERT_EQ(kept.blocks.size(), 3u);
  // The pointer is tested first in the same expression because EXPECT_TRUE does not end the test:
  // a missing block then fails the check without a null being read.
  EXPECT_TRUE(blockOf(kept, "TMR1IF") && blockOf(kept, "TMR1IF")->written);
  EXPECT_TRUE(blockOf(kept, "T0IF") && !blockOf(kept, "T0IF")->written);
  EXPECT_TRUE(blockOf(kept, "RCIF") && blockOf(kept, "RCIF")->written);
  // Code in a block counts as written interrupt code, although interruptLines stays empty: that
  // range belongs to the routine without blocks.
  EXPECT_TRUE(kept.interruptWritten);
  EXPECT_EQ(kept.interruptLines.size(), 0u);
  EXPECT_TRUE(kept.setAside.empty());
  // T0IF is a block of this source too, but it holds no user code and so is not named.
  EXPECT_EQ(keptPlacesSummary(kept, kEn), "Your code is kept in the blocks TMR1IF, RCIF.");
}

TEST(KeepCodeBlocksTest, ABlockWhoseSourceIsOffWaitsAfterEndAndComesBack) {
  const std::string before = blocksSource(blocksProject());
  const KeptCode off = keepUserCode(before, withoutReception());
  ASSERT_EQ(off.fault, KeepCodeFault::None) << off.message;
  // newlySetAside tells what this run moved, setAside what waits behind END afterwards. A second
  // run with the source still off moves nothing, and its newlySetAside is empty.
  EXPECT_EQ(off.newlySetAside, (std::vector<std::string>{"RCIF"}));
  EXPECT_EQ(off.setAside, (std::vector<std::string>{"RCIF"}));
  EXPECT_FALSE(blockOf(off, "RCIF"));
  // The whole place, between the line that names it and the one that ends it.
  std::vector<std::string> aside{setAsideLine("RCIF", kEn), ""};
  aside.insert(aside.end(), kReceptionCode.begin(), kReceptionCode.end());
  // The block's closing jump goes along with the user's lines and the blank lines around them,
  // because the whole place is moved, not just the code typed into it.
  aside.insert(aside.end(), {"", "\tgoto end_interrupt", "", setAsideEndLine(kEn)});
  EXPECT_EQ(linesOf(off, off.trailingLines), aside);
  // The set-aside text starts on the line right after END, where the assembler no longer reads, so
  // code for a source that is off does not end up in the program.
  EXPECT_EQ(off.lines[off.trailingLines.first - 1], "	END");
  EXPECT_EQ(keptPlacesSummary(off, kEn),
            "Your code is kept in the blocks TMR1IF. The code of RCIF, whose source is off, is set aside "
            "after END.");

  // Regenerated again without it, the code stays where it waits.
  const KeptCode still = keepUserCode(joinAsmLines(off.lines), withoutReception());
  EXPECT_EQ(still.lines, off.lines);
  EXPECT_TRUE(still.newlySetAside.empty());

  const KeptCode on = keepUserCode(joinAsmLines(off.lines), blocksProject());
  ASSERT_EQ(on.fault, KeepCodeFault::None) << on.message;
  // Equality with the first source means that the marker lines are gone too, and that the code
  // stands in its block once more with nothing left behind END.
  EXPECT_EQ(joinAsmLines(on.lines), before);
  EXPECT_EQ(on.broughtBack, (std::vector<std::string>{"RCIF"}));
  EXPECT_TRUE(on.setAside.empty());
}

TEST(KeepCodeBlocksTest, TheRoutineWithoutBlocksAndTheBlocksSetEachOtherAside) {
  const std::string single =
      withUserCode(sourceOf(withoutBlocks(), kEn), kEn, userInterrupt(), userMain(kEn));
  // The user's single routine is not shared out among the blocks: it is set aside as one piece
  // behind END, under its own marker line.
  const KeptCode blocks = keepUserCode(single, blocksProject());
  ASSERT_EQ(blocks.fault, KeepCodeFault::None) << blocks.message;
  EXPECT_EQ(blocks.newlySetAside, (std::vector<std::string>{""}));
  EXPECT_EQ(blocks.lines[blocks.trailingLines.first], setAsideLine("", kEn));
  const KeptCode back = keepUserCode(joinAsmLines(blocks.lines), withoutBlocks());
  ASSERT_EQ(back.fault, KeepCodeFault::None) << back.message;
  // Going to blocks and back loses nothing: the user's lines, label included, return to the single
  // place byte for byte.
  EXPECT_EQ(joinAsmLines(back.lines), single);
  EXPECT_EQ(back.broughtBack, (std::vector<std::string>{""}));
}

// A source of the family written before the routine selected bank 0 keeps
// its code after the new lines, which come once.
TEST(KeepCodeBlocksTest, AnEarlierRoutineGetsTheBankLineOnce) {
  for (UiLanguage l : {kFr, kEn}) {
    const std::string now = withUserCode(sourceOf(withoutBlocks(), l), l, userInterrupt(), userMain(l));
    // Must match the generated line byte for byte, comment and line end included, since it is cut
    // out of the source below to imitate the earlier routine.
    const std::string bankLine =
        l == kFr ? "\tclrf STATUS\t; banque 0, quelle que soit celle du programme principal\r\n"
                 : "\tclrf STATUS\t; bank 0, whatever bank the main program had selected\r\n";
    const std::string earlier = replaceOnce(now, bankLine, "");
    const KeptCode kept = keepUserCode(earlier, withoutBlocks());
    ASSERT_EQ(kept.fault, KeepCodeFault::None) << kept.message;
    // The bank line has to stand once and before the user's code. Taking the place to start too
    // early would carry a routine line as the user's, too late would drop the user's first line.
    EXPECT_EQ(joinAsmLines(kept.lines), now);
  }
}

// The routine's own lines are a prefix: the user's first line, even one the
// routine writes on another chip, stays the user's.
TEST(KeepCodeBlocksTest, TheUsersFirstLineIsNeverTakenForTheRoutines) {
  // The first two lines look like part of the routine's own saving of registers, which is what
  // tempts a merge to skip them.
  const std::vector<std::string> code{"\tbcf STATUS,RP0", "\tmovwf PCLATH_TEMP", "\tincf counter,f"};
  const std::string source = withUserCode(sourceOf(withoutBlocks(), kEn), kEn, code, userMain(kEn));
  const KeptCode kept = keepUserCode(source, withoutBlocks());
  ASSERT_EQ(kept.fault, KeepCodeFault::None) << kept.message;
  EXPECT_EQ(joinAsmLines(kept.lines), source);
  // Equal text is not enough: had the first lines been counted as the routine's and written out
  // again, the source could look the same. The range shows whose lines they are.
  EXPECT_EQ(linesOf(kept, kept.interruptLines), code);
}

TEST(KeepCodeBlocksTest, AnUntouchedSourceOfBlocksComesBackByteForByte) {
  for (UiLanguage l : {kFr, kEn}) {
    // The RCIF block disappears here while it holds just its placeholder. Nothing is set aside
    // then: the result equals the plain source, with no marker lines after END.
    const KeptCode kept = keepUserCode(sourceOf(blocksProject(), l), withoutReception());
    ASSERT_EQ(kept.fault, KeepCodeFault::None) << kept.message;
    EXPECT_EQ(joinAsmLines(kept.lines), sourceOf(withoutReception(), l));
    EXPECT_FALSE(kept.holdsUserCode());
  }
}

// --- Files whose places cannot be told: nothing comes back ------------------------------------------------

// A hand-written source with every anchor, but not one this program wrote.
const char* const kUnrelatedSource =
    "\tlist p=16F84A\r\n\t#include <p16F84A.inc>\r\n\torg 0x0000\r\n\tgoto main_program\r\n"
    "\torg 0x0004\r\n\tmovwf W_TEMP\r\n\tswapf STATUS,W\r\n\tmovwf STATUS_TEMP\r\n\tswapf STATUS_TEMP,W\r\n"
    "\tmovwf STATUS\r\n\tswapf W_TEMP,f\r\n\tswapf W_TEMP,W\r\n\tretfie\r\nmain_program\r\n"
    "\tgoto main_program\r\n\tEND";

// One way of spoiling a generated source that holds user code, and the fault that must come of it.
// Where asked is left out, the header alone decides the language.
struct FaultRow {
  std::string name;
  UiLanguage language;  // of the generated source the edit starts from
  std::function<std::string(std::string)> edit;
  KeepCodeFault fault;
  CodePlace place;  // checked for the anchor faults
  std::string inMessage;
  std::optional<UiLanguage> asked;
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeFaultTest : public testing::TestWithParam<FaultRow> {};

TEST_P(KeepCodeFaultTest, NamesWhatItCouldNotFind) {
  const FaultRow& row = GetParam();
  const std::string existing = row.edit(withUserCode(sourceOf(exampleProject(), row.language), row.language,
                                                     userInterrupt(), userMain(row.language)));
  const KeptCode kept = keepUserCode(existing, changedProject(), row.asked);
  EXPECT_EQ(kept.fault, row.fault);
  // These two faults concern the file as a whole, so the place in their rows is a filler and is
  // not compared.
  if (row.fault != KeepCodeFault::NotGenerated && row.fault != KeepCodeFault::OtherLanguage) {
    EXPECT_EQ(kept.place, row.place);
  }
  EXPECT_NE(kept.message.find(row.inMessage), std::string::npos) << kept.message;
  // A fault gives no lines at all, not a partly merged source that a caller could write over the
  // user's file.
  EXPECT_TRUE(kept.lines.empty());
}

constexpr CodePlace kIsr = CodePlace::InterruptRoutine;
constexpr CodePlace kMain = CodePlace::MainProgram;

// The header is judged before the anchors: UnrelatedSource has all of them and is still refused,
// and a source with the header lines of both languages is as good as unknown. After that an anchor
// must occur exactly once in its part of the file; none, two, or a wrong order are separate
// faults, and the message names the anchor.
INSTANTIATE_TEST_SUITE_P(
    KeepCode, KeepCodeFaultTest,
    testing::Values(
        FaultRow{"UnrelatedSource",
                 kEn,
                 [](std::string) { return std::string(kUnrelatedSource); },
                 KeepCodeFault::NotGenerated,
                 kIsr,
                 "not a source that Tavrune wrote",
                 {}},
        FaultRow{"EmptyFile",
                 kEn,
                 [](std::string) { return std::string(); },
                 KeepCodeFault::NotGenerated,
                 kIsr,
                 "not a source",
                 {}},
        FaultRow{"HeadersOfBothLanguages",
                 kFr,
                 [](std::string s) { return "; Language : Assembler\r\n" + s; },
                 KeepCodeFault::NotGenerated,
                 kIsr,
                 "not a source",
                 {}},
        FaultRow{"OtherLanguageAsked", kFr, unchanged, KeepCodeFault::OtherLanguage, kIsr,
                 "the source is in French, English was asked for", kEn},
        FaultRow{"MainLabelRenamedFrench",
                 kFr,
                 [](std::string s) { return replaceOnce(s, "\r\ndebut_programme\r\n", "\r\ndebut\r\n"); },
                 KeepCodeFault::AnchorMissing,
                 kMain,
                 "cannot find the main program: no label \"debut_programme\"",
                 {}},
        FaultRow{"MainLabelRenamedEnglish",
                 kEn,
                 [](std::string s) { return replaceOnce(s, "\r\nmain_program\r\n", "\r\nmain:\r\n"); },
                 KeepCodeFault::AnchorMissing,
                 kMain,
                 "no label \"main_program\"",
                 {}},
        // The assembler keeps the case of symbols: this is another label.
        FaultRow{"MainLabelInOtherCase",
                 kEn,
                 [](std::string s) { return replaceOnce(s, "\r\nmain_program\r\n", "\r\nMAIN_PROGRAM\r\n"); },
                 KeepCodeFault::AnchorMissing,
                 kMain,
                 "no label \"main_program\"",
                 {}},
        FaultRow{"MainLabelTwice",
                 kEn,
                 [](std::string s) { return replaceOnce(s, "\r\nwait\r\n", "\r\nmain_program\r\n"); },
                 KeepCodeFault::AnchorRepeated,
                 kMain,
                 "\"main_program\" occurs 2 times",
                 {}},
        FaultRow{
            "SaveLineMissing",
            kFr,
            [](std::string s) { return replaceOnce(s, "\tmovwf STATUS_TEMP\r\n", "\tmovwf STATUS_TMP\r\n"); },
            KeepCodeFault::AnchorMissing,
            kIsr,
            "cannot find the interrupt routine: no line \"movwf STATUS_TEMP\"",
            {}},
        FaultRow{
            "SaveLineTwice",
            kEn,
            [](std::string s) { return replaceOnce(s, "\tgoto isr_end\r\n", "\tmovwf STATUS_TEMP\r\n"); },
            KeepCodeFault::AnchorRepeated,
            kIsr,
            "occurs 2 times",
            {}},
        // A second way out of the routine: taking the first restore would drop the lines after it.
        FaultRow{"RestoreTwice",
                 kEn,
                 [](std::string s) {
                   return replaceOnce(s, "\tgoto isr_end\r\n", "\tswapf STATUS_TEMP,W\r\n\tretfie\r\n");
                 },
                 KeepCodeFault::AnchorRepeated,
                 kIsr,
                 "\"swapf STATUS_TEMP,W\" occurs 2 times",
                 {}},
        FaultRow{
            "RestoreMissing",
            kFr,
            [](std::string s) { return replaceAll(s, "\tswapf STATUS_TEMP,W", "\tswapf STATUS_TEMP,F"); },
            KeepCodeFault::AnchorMissing,
            kIsr,
            "no line \"swapf STATUS_TEMP,W\"",
            {}},
        FaultRow{"RestoreBeforeSave",
                 kEn,
                 [](std::string s) {
                   s = replaceOnce(s, "\tmovwf STATUS_TEMP\r\n", "\tSAVE\r\n");
                   s = replaceOnce(s, "\tswapf STATUS_TEMP,W\t", "\tmovwf STATUS_TEMP\t");
                   return replaceOnce(s, "\tSAVE\r\n", "\tswapf STATUS_TEMP,W\r\n");
                 },
                 KeepCodeFault::AnchorsOutOfOrder,
                 kIsr,
                 "interrupt routine",
                 {}},
        // The save line of the interrupt routine is looked for before the main program only.
        FaultRow{"InterruptRoutineMovedBelowTheMainLabel",
                 kFr,
                 [](std::string s) {
                   const std::string label = "\r\ndebut_programme\r\n";
                   // Cuts the whole routine, from its org line up to the banner of the
                   // initialisation. The cut must be made before the insertion, as both positions
                   // count in the uncut text.
                   const std::size_t from = s.find("\torg 0x0004");
                   const std::size_t to = s.find(";xxxxxxxxxxxxxxx\r\n; Initialisation");
                   const std::string routine = s.substr(from, to - from);
                   s.erase(from, to - from);
                   // The label text ends with its line end, so the routine starts on a line of its
                   // own below it. All its lines are still in the file, but below the main label
                   // they count as the main program.
                   return replaceOnce(s, label, label + routine);
                 },
                 KeepCodeFault::AnchorMissing,
                 kIsr,
                 "no line \"movwf STATUS_TEMP\"",
                 {}}),
    testing_support::RowName{});

// --- The language of an existing source ---------------------------------------------------------------

struct LanguageRow {
  std::string name;
  std::string source;
  // No value means that the text is not taken for a generated source.
  std::optional<UiLanguage> language;
};

void PrintTo(const LanguageRow& row, std::ostream* os) { *os << row.name; }

class GeneratedLanguageTest : public testing::TestWithParam<LanguageRow> {};

TEST_P(GeneratedLanguageTest, IsToldByTheHeader) {
  EXPECT_EQ(generatedSourceLanguage(GetParam().source), GetParam().language);
}

// The language line alone does not make a generated source, as LanguageLineOnly shows; the header
// must hold more than that. Blanks added at the end of the header lines and another kind of line
// end do not hide the language.
INSTANTIATE_TEST_SUITE_P(
    KeepCode, GeneratedLanguageTest,
    testing::Values(
        LanguageRow{"French", sourceOf(exampleProject(), kFr), kFr},
        LanguageRow{"English", sourceOf(exampleProject(), kEn), kEn},
        LanguageRow{"FrenchWithLfAndTrailingBlanks",
                    replaceAll(sourceOf(exampleProject(), kFr), "\r\n", " \t\n"), kFr},
        // An editor that stored it as UTF-8 changes "Microcontrôleur", not the lines that tell.
        LanguageRow{"FrenchAsUtf8",
                    replaceOnce(sourceOf(exampleProject(), kFr), "contr\xF4leur", "contr\xC3\xB4leur"), kFr},
        LanguageRow{"Unrelated", kUnrelatedSource, std::nullopt},
        LanguageRow{"LanguageLineOnly", "; Language : Assembler\r\n", std::nullopt},
        LanguageRow{"Empty", "", std::nullopt}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// --- The delay routines: the generator's, after the user's main program -----------------------------

ProjectConfig delaysProject(int hz, std::vector<DelayRow> delays) {
  ProjectConfig p = testing_support::exampleProject();
  p.chooseChip(ChipId::PIC16F628A);
  EXPECT_TRUE(p.setSetting(Setting::Frequency, hz));
  p.setDelays(std::move(delays));
  return p;
}

struct DelayKeepRow {
  std::string name;
  UiLanguage language;
  // Held by value, unlike the function pointers of UntouchedRow, because these projects are made
  // with arguments.
  ProjectConfig before;
  ProjectConfig after;
};

void PrintTo(const DelayKeepRow& row, std::ostream* os) { *os << row.name; }

class KeepCodeDelaysTest : public testing::TestWithParam<DelayKeepRow> {};

// The old routines stand behind the user's main program in the existing file. Carried along as
// part of it, they would appear a second time beside the new ones, or survive after the delay was
// removed.
TEST_P(KeepCodeDelaysTest, RoutinesAreWrittenAnewAndTheMainProgramKept) {
  const DelayKeepRow& row = GetParam();
  const std::string existing =
      withUserCode(sourceOf(row.before, row.language), row.language, {}, userMain(row.language));
  const KeptCode kept = keepUserCode(existing, row.after, row.language);
  ASSERT_EQ(kept.fault, KeepCodeFault::None) << kept.message;
  EXPECT_EQ(joinAsmLines(kept.lines),
            withUserCode(sourceOf(row.after, row.language), row.language, {}, userMain(row.language)));
  EXPECT_TRUE(kept.mainWritten);
  // The old routines are dropped, not kept as set-aside code: nothing may wait after END.
  EXPECT_TRUE(kept.setAside.empty());
  EXPECT_EQ(kept.trailingLines.size(), 0u);
}

// ClockChanged keeps the delays and changes the frequency, so the routines differ although no
// duration does. DelaysAdded and DelaysRemoved have routines on one side alone: the end of the
// user's code must be found with and without them behind it.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeepCodeDelaysTest,
    testing::Values(DelayKeepRow{"ClockChanged", kEn,
                                 delaysProject(4'000'000, {{"lcd", 37}, {"wait", 500'000}}),
                                 delaysProject(20'000'000, {{"lcd", 37}, {"wait", 500'000}})},
                    DelayKeepRow{"DurationChangedInFrench", kFr, delaysProject(4'000'000, {{"lcd", 37}}),
                                 delaysProject(4'000'000, {{"lcd", 1'500}})},
                    DelayKeepRow{"DelaysAdded", kEn, delaysProject(4'000'000, {}),
                                 delaysProject(4'000'000, {{"minute", 60'000'000}})},
                    DelayKeepRow{"DelaysRemoved", kFr, delaysProject(4'000'000, {{"minute", 60'000'000}}),
                                 delaysProject(4'000'000, {})}),
    testing_support::RowName{});

TEST(KeepCodeDelaysAlone, AnUntouchedSourceWithDelaysComesBackByteForByte) {
  const ProjectConfig p = delaysProject(8'000'000, {{"lcd", 37}, {"wait", 500'000}});
  const KeptCode kept = keepUserCode(sourceOf(p, kEn), p, kEn);
  ASSERT_EQ(kept.fault, KeepCodeFault::None) << kept.message;
  EXPECT_EQ(joinAsmLines(kept.lines), sourceOf(p, kEn));
  // The routines behind the placeholder are generated, so they must not make the main program
  // count as written by the user.
  EXPECT_FALSE(kept.mainWritten);
}

}  // namespace
}  // namespace tavrune
