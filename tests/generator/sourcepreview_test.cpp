/*
 * Checks the live preview of the generated source. buildSourcePreview fills choices not yet made
 * with the chip's power-on values, gives the lines BuildAsmSource makes of that filled project,
 * flags those that rest on such a value, and names what is missing in one line of text.
 * comparePreview then takes the lines before and after a change and tells which to highlight, how
 * many changed and where to scroll. The tests go from complete projects with golden files through
 * unfinished ones to single changes, and end with the commonEnds helper.
 */
#include "generator/sourcepreview.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "rules/completeness.h"
#include "support/exampleproject.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::exampleProject;

constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

std::string readGolden(const std::string& name) {
  // Binary mode keeps CR LF and the single-byte accented letters as they are in the file. The
  // directory is a macro that has to be defined for the build.
  std::ifstream in(std::string(TAVRUNE_GOLDEN_DIR) + "/" + name, std::ios::binary);
  // Cannot be an ASSERT in a function that returns a value. A file that does not open gives an
  // empty string, and the name printed here explains the failure that follows.
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at CR LF only, so a stray LF stays inside its line and shows up as a difference.
std::vector<std::string> splitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(bytes.substr(start, at - start));
  // What is left behind the last CR LF is a line as well: "a", CR LF, "b" gives two lines, and an
  // empty text gives one empty line.
  lines.push_back(bytes.substr(start));
  return lines;
}

// The lines of the preview shown in the second style.
std::vector<std::string> powerOnLines(const SourcePreview& preview) {
  // The flags run parallel to the lines, one for each, so both are read with the same index.
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < preview.lines.size(); ++i)
    if (preview.fromPowerOn[i]) lines.push_back(preview.lines[i]);
  return lines;
}

// The positions are not checked against the size, so they must come from a comparison whose new
// side is this same list.
std::vector<std::string> linesAt(const std::vector<std::string>& lines, const std::vector<std::size_t>& at) {
  std::vector<std::string> picked;
  for (std::size_t i : at) picked.push_back(lines[i]);
  return picked;
}

// --- A complete project: the file the generate command writes ------------------------------------

struct GoldenRow {
  std::string name;
  // Both names are relative to the golden directory.
  std::string project;
  std::string source;
  UiLanguage language;
};

class PreviewGoldenTest : public testing::TestWithParam<GoldenRow> {};

// A finished project must show just what would be written to disk, with nothing flagged and
// nothing named as missing.
TEST_P(PreviewGoldenTest, ShowsTheGoldenSourceLineForLine) {
  const GoldenRow& row = GetParam();
  ProjectConfig project;
  // With a project that did not load, each later check would fail for the wrong reason.
  ASSERT_EQ(applyProjectFile(project, readGolden(row.project)), OpenError::None);
  const SourcePreview preview = buildSourcePreview(project, row.language);
  EXPECT_EQ(preview.lines, splitCrLf(readGolden(row.source)));
  EXPECT_THAT(powerOnLines(preview), IsEmpty());
  EXPECT_EQ(preview.incompleteLine, "");
}

INSTANTIATE_TEST_SUITE_P(
    Golden, PreviewGoldenTest,
    testing::Values(GoldenRow{"BlinkFrench", "blink.mcq", "blink-fr.asm", kFr},
                    GoldenRow{"BlinkEnglish", "blink.mcq", "blink-en.asm", kEn},
                    GoldenRow{"Crystal628French", "crystal628.mcq", "crystal628-fr.asm", kFr},
                    GoldenRow{"Crystal628English", "crystal628.mcq", "crystal628-en.asm", kEn},
                    GoldenRow{"Peripherals628French", "peripherals628.mcq", "peripherals628-fr.asm", kFr},
                    GoldenRow{"Peripherals628English", "peripherals628.mcq", "peripherals628-en.asm", kEn}),
    testing_support::RowName{});

// --- An incomplete project: the chip's power-on values ------------------------------------------

struct PowerOnRow {
  std::string name;
  ChipId chip;
  // The line expected when no fuse has been chosen.
  std::string config;
};

class PowerOnTest : public testing::TestWithParam<PowerOnRow> {};

// Nothing chosen: the erased word, OPTION_REG 0xFF, every pin an input, INTCON 0.
TEST_P(PowerOnTest, ANewProjectShowsTheErasedChip) {
  ProjectConfig project;
  // Sets the chip and nothing more, so each value in the source has to come from the power-on
  // state.
  project.setChip(GetParam().chip);
  const SourcePreview preview = buildSourcePreview(project, kEn);
  const std::vector<std::string>& lines = preview.lines;
  // Gives the line behind the one asked for, which checks that two comments are neighbours. An
  // absent line or one at the very end gives (none) and so a readable mismatch, not a read past
  // the end.
  const auto after = [&lines](std::string_view line) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    return at == lines.end() || at + 1 == lines.end() ? std::string("(none)") : *(at + 1);
  };
  EXPECT_THAT(lines, testing::Contains(GetParam().config));
  // The value is loaded by the movlw just before the movwf that stores it, so the line in front of
  // the match is the one to look at.
  EXPECT_EQ(*(std::find(lines.begin(), lines.end(), "\tmovwf OPTION_REG") - 1), "\tmovlw B'11111111'");
  EXPECT_EQ(*(std::find(lines.begin(), lines.end(), "\tmovwf TRISB") - 1), "\tmovlw B'11111111'");
  EXPECT_EQ(*(std::find(lines.begin(), lines.end(), "\tmovwf INTCON") - 1), "\tmovlw B'00000000'");
  // OPTION_REG at 0xFF has PSA at 1 and PS2 to PS0 at 111. The prescaler then belongs to the
  // watchdog, which gives 1:1 for Timer0 and 1:128 for the watchdog.
  EXPECT_EQ(after("\t; bit 0 (PS0) = 1"), "\t; Timer0 Rate = 1:1");
  EXPECT_EQ(after("\t; Timer0 Rate = 1:1"), "\t; Watchdog Rate = 1:128");
  EXPECT_THAT(lines, testing::Contains("; Project name : ")) << "the empty name stays empty";
  // Every choice has a value: the lines of a complete project, one for one.
  const ProjectConfig filled = withPowerOnValues(project);
  // Texts have no power-on value on the chip, so these three stay missing after the filling.
  EXPECT_THAT(missingFields(filled), ElementsAre("ProjectName", "Author", "Date"));
  EXPECT_EQ(lines, BuildAsmSource(filled, kEn).lines);
}

INSTANTIATE_TEST_SUITE_P(
    Chips, PowerOnTest,
    testing::Values(PowerOnRow{"PIC16F84A", ChipId::PIC16F84A,
                               "\t__config _CP_OFF & _WDT_ON & _PWRTE_OFF & _RC_OSC"},
                    PowerOnRow{"PIC16F628A", ChipId::PIC16F628A,
                               "\t__config _CP_OFF & _WDT_ON & _PWRTE_OFF & _RC_OSC_CLKOUT & _MCLRE_ON & "
                               "_BOREN_ON & _LVP_ON & _CPD_OFF"}),
    testing_support::RowName{});

// What the user chose stays, whatever the rules of the values filled in.
struct KeptRow {
  std::string name;
  // Makes its choices on a new project, in the order in which a user might.
  std::function<void(ProjectConfig&)> choose;
};

class KeptChoiceTest : public testing::TestWithParam<KeptRow> {};

// Filling in a value can set off rules that change other fields. This goes through the fields of
// the chip to see that no rule overrode a choice made by the user.
TEST_P(KeptChoiceTest, EveryChoiceMadeKeepsItsValue) {
  ProjectConfig project;
  GetParam().choose(project);
  const ProjectConfig filled = withPowerOnValues(project);
  for (Field f : allFields()) {
    // A field the chip does not have can hold no choice worth checking.
    if (!project.chip().has(f)) continue;
    SCOPED_TRACE(std::string(fieldName(f)));
    // -1 stands for no choice. A field without one must have a value after the filling, with two
    // exceptions: the direction of a pin that something else claims, and a level that is not
    // enabled.
    if (project.choice(f) != -1) {
      EXPECT_EQ(filled.choice(f), project.choice(f));
    } else if (!(isDirection(f) && filled.pinClaim(f)) && !(isLevel(f) && !filled.levelEnabled(f))) {
      // Only the texts and the cells of the tables may still be missing.
      EXPECT_NE(filled.choice(f), -1);
    }
  }
}

// The first four rows choose one of the linked prescaler fields each, as those affect one another.
// OutputWithoutLevel leaves the level of an output open, so that it is filled in while the
// direction stays 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, KeptChoiceTest,
    testing::Values(
        // Picking 1:1 for the watchdog alone leaves PSA at 0: the rates follow it.
        KeptRow{"WatchdogOneToOne", [](ProjectConfig& p) { p.assign(Field::prescalerWDT, 0); }},
        KeptRow{"TimerOneToOne", [](ProjectConfig& p) { p.assign(Field::prescalerTmr0, 0); }},
        KeptRow{"TimerRate", [](ProjectConfig& p) { p.assign(Field::prescalerTmr0, 4); }},
        KeptRow{"PsaAlone", [](ProjectConfig& p) { p.assign(Field::PSA, 0); }},
        KeptRow{"OutputWithoutLevel", [](ProjectConfig& p) { p.assign(Field::TRISB_RB2, 0); }},
        KeptRow{"OutputsAndLevels",
                [](ProjectConfig& p) {
                  p.assign(Field::TRISA_RA0, 0);
                  p.assign(Field::PORTA_RA0, 1);
                  p.assign(Field::TRISB_RB7, 2);
                  p.assign(Field::GIE, 1);
                }},
        // The family: the oscillator's pins chosen before the oscillator is.
        KeptRow{"FamilyPinsOfAFreeOscillator",
                [](ProjectConfig& p) {
                  // The chip goes first, since MCLRE and LVP are fuses that the PIC16F84A's config
                  // line does not have. The oscillator is left open on purpose: its erased value
                  // takes pins of its own when it is filled in, and that must not disturb the
                  // choices below.
                  p.setChip(ChipId::PIC16F628A);
                  p.assign(Field::MCLRE, 0);
                  p.assign(Field::TRISA_RA5, 1);
                  p.assign(Field::LVP, 0);
                  p.assign(Field::TRISB_RB4, 0);
                }}),
    testing_support::RowName{});

// The worked example with one thing left undone: the lines it makes, and no other, in the second style.
struct MarkRow {
  std::string name;
  std::function<void(ProjectConfig&)> undo;
  // In the order of the source, and complete: a flagged line that is not listed fails the row as
  // well.
  std::vector<std::string> marked;
};

class PowerOnMarkTest : public testing::TestWithParam<MarkRow> {};

// Starting from a finished project keeps the expected list short, as the one thing undone is the
// sole source of flags.
TEST_P(PowerOnMarkTest, MarksTheLinesOfThePowerOnValuesOnly) {
  ProjectConfig project = exampleProject();
  GetParam().undo(project);
  const SourcePreview preview = buildSourcePreview(project, kFr);
  // powerOnLines reads the flags by the index of the lines, so a shorter list must stop the test
  // here.
  ASSERT_EQ(preview.fromPowerOn.size(), preview.lines.size());
  EXPECT_THAT(powerOnLines(preview), ElementsAreArray(GetParam().marked));
  EXPECT_EQ(preview.lines, BuildAsmSource(withPowerOnValues(project), kFr).lines);
}

// A flag tells where a value came from, not that the text changed. In the Direction row RB7 is
// filled in as 1 and gives B'11110001', the value the example has anyway, and the line is flagged
// all the same. A line made of several choices is flagged when one of them is filled in, as the
// config line in the Watchdog row.
INSTANTIATE_TEST_SUITE_P(
    Example, PowerOnMarkTest,
    testing::Values(
        MarkRow{"EmptyAuthor", [](ProjectConfig& p) { p.setText(TextField::Author, ""); }, {"; Auteur : "}},
        MarkRow{"Watchdog",
                [](ProjectConfig& p) { p.assign(Field::WDT, -1); },
                {"\t__config _CP_OFF & _WDT_ON & _PWRTE_ON & _XT_OSC", "\t;watchdog timer ON"}},
        // Both rates come from OPTION_REG's power-on PSA and PS2PS1PS0 (1, 111).
        MarkRow{
            "Prescaler",
            [](ProjectConfig& p) {
              // All four are cleared, because PSA and PS2PS1PS0 would otherwise go on deciding the
              // rates, as in the row below. Their power-on values 1 and 111 make up the low four
              // bits of B'10011111'.
              for (Field f : {Field::prescalerTmr0, Field::prescalerWDT, Field::PSA, Field::PS2PS1PS0})
                p.assign(f, -1);
            },
            {"\tmovlw B'10011111'", "\t; bit 3 (PSA) = 1", "\t; bit 2 (PS2) = 1", "\t; bit 1 (PS1) = 1",
             "\t; bit 0 (PS0) = 1", "\t; Timer0 sans prescaler (1:1)", "\t; Prescaler du Watchdog = 1:128"}},
        // PSA and PS2PS1PS0 chosen: the rates follow them, and they stay the user's.
        MarkRow{"RatesOnly",
                [](ProjectConfig& p) {
                  // PSA stays at 0 and PS2PS1PS0 at 111, so the prescaler belongs to Timer0 at
                  // 1:256 and the watchdog has none. The register value is the user's and is not
                  // flagged, while the two rate lines are.
                  p.assign(Field::prescalerTmr0, -1);
                  p.assign(Field::prescalerWDT, -1);
                },
                {"\t; Prescaler du Timer0 = 1:256", "\t; Watchdog sans prescaler (1:1)"}},
        // An output's level is 0 at power-on: the pattern of PORTA and the pin's line.
        MarkRow{"Level",
                [](ProjectConfig& p) { p.assign(Field::PORTA_RA2, -1); },
                {"\tclrf PORTA", "\t; sortie RA2 du port A au niveau 0"}},
        MarkRow{"Direction",
                [](ProjectConfig& p) { p.assign(Field::TRISB_RB7, -1); },
                {"\tmovlw B'11110001'",
                 "\t; bit 7 du port B (RB7) = 1 : configuration en entr\xE9"
                 "e"}},
        MarkRow{"InterruptEnable",
                [](ProjectConfig& p) { p.assign(Field::T0IE, -1); },
                {"\tmovlw B'10000000'",
                 "\t; bit 5 (T0IE) = 0 : interdiction de l'interruption de d\xE9"
                 "bordement de TMR0"}}),
    testing_support::RowName{});

// A fuse at its erased value takes the pins it takes on the chip: their lines
// come from it too, and a choice made for another pin stays the user's.
TEST(PowerOnMarkTest, TheFamilysErasedOscillatorTakesItsPins) {
  ProjectConfig project;
  project.setChip(ChipId::PIC16F628A);
  // The single choice made by the user; its level is left open so that the pin has one line of
  // each kind.
  project.assign(Field::TRISA_RA0, 0);
  const SourcePreview preview = buildSourcePreview(project, kEn);
  const std::vector<std::string> marked = powerOnLines(preview);
  // Compares the beginning of a line, so the checks below may stop before the part that does not
  // matter to them.
  const auto markedLine = [&](std::string_view head) {
    return std::any_of(marked.begin(), marked.end(),
                       [head](const std::string& l) { return l.starts_with(head); });
  };
  EXPECT_TRUE(
      markedLine("\t; port A bit 7 (RA7/OSC1/CLKIN) = 1 : RC oscillator's resistor and capacitor (OSC)"));
  EXPECT_TRUE(markedLine("\t; port A bit 6 (RA6/OSC2/CLKOUT) = 1 : oscillator's CLKOUT output (OSC)"));
  EXPECT_TRUE(markedLine("\t; port A bit 5 (RA5/MCLR/VPP) = 1 : MCLR reset pin (MCLRE = ON)"));
  EXPECT_TRUE(markedLine("\t; port B bit 4 (RB4/PGM) = 1 : PGM pin of low-voltage programming (LVP = ON)"));
  // The direction was chosen, so its line is the user's, while the level in the next check was not
  // and is filled in as 0.
  EXPECT_FALSE(markedLine("\t; port A bit 0 (RA0/AN0) = 0 : "));
  EXPECT_TRUE(markedLine("\t; Output : RA0/AN0 = 0"));
  // The store instruction has no value in it, so it is not flagged even though the value loaded
  // before it is.
  EXPECT_FALSE(markedLine("\tmovwf TRISA"));
}

TEST(IncompleteLineTest, NamesWhatIsMissingInTheLanguage) {
  ProjectConfig project = exampleProject();
  project.setText(TextField::Date, "");
  project.assign(Field::PORTA_RA2, -1);
  // Cells count from 0 and are shown from 1, so this is variable 4. A single hex digit counts as
  // an incomplete value.
  project.setGprValue(3, "2");
  EXPECT_EQ(buildSourcePreview(project, kFr).incompleteLine,
            "Projet incomplet : date, niveau de PORTA RA2, valeur de la variable 4");
  EXPECT_EQ(buildSourcePreview(project, kEn).incompleteLine,
            "Incomplete project: Date, PORTA RA2 level, variable 4 value");
  // A cell only a project file brings has no power-on value: it shows as it is.
  EXPECT_THAT(buildSourcePreview(project, kEn).lines, testing::Contains("\tmovlw 0x2"));

  // Just the beginning is compared, to pin the order in which texts, fuses and options are listed
  // without repeating the rest.
  EXPECT_THAT(
      buildSourcePreview(ProjectConfig{}, kFr).incompleteLine,
      testing::StartsWith("Projet incomplet : nom du projet, auteur, date, CP, WDT, PWRTE, OSC, NOT_RBPU"));
}

// --- What a change altered -----------------------------------------------------------------------

struct ChangeRow {
  std::string name;
  std::function<void(ProjectConfig&)> change;
  // Lines of the new text alone, since a removed line has no place in the preview to be
  // highlighted.
  std::vector<std::string> highlighted;
  // May be larger than the number of highlighted lines, because removed ones are counted too.
  std::size_t count;
  std::string firstChange;
};

class PreviewChangeTest : public testing::TestWithParam<ChangeRow> {};

TEST_P(PreviewChangeTest, HighlightsTheLinesTheChoiceAltered) {
  const ChangeRow& row = GetParam();
  ProjectConfig project = exampleProject();
  // Taken before the change is applied, as the same project object is changed below.
  const std::vector<std::string> before = buildSourcePreview(project, kFr).lines;
  row.change(project);
  const std::vector<std::string> after = buildSourcePreview(project, kFr).lines;
  const PreviewChange change = comparePreview(before, after);
  // The positions refer to the new lines, so they are looked up in after.
  EXPECT_THAT(linesAt(after, change.changedLines), ElementsAreArray(row.highlighted));
  EXPECT_EQ(change.count, row.count);
  // Must hold before the value is used as an index.
  ASSERT_TRUE(change.firstChange);
  EXPECT_EQ(after[*change.firstChange], row.firstChange);
}

// WatchdogRate goes from PS2 to PS0 at 111 to 011, so PS2 is highlighted while PS1 and PS0 keep
// their lines. OutputToInput counts 3: two lines rewritten and the level line removed.
// VariableRemoved has three lines less and none to highlight, so firstChange is the position in
// the new text where they were.
INSTANTIATE_TEST_SUITE_P(
    Example, PreviewChangeTest,
    testing::Values(ChangeRow{"Watchdog",
                              [](ProjectConfig& p) { p.assign(Field::WDT, 0); },
                              {"\t__config _CP_OFF & _WDT_ON & _PWRTE_ON & _XT_OSC", "\t;watchdog timer ON"},
                              2,
                              "\t__config _CP_OFF & _WDT_ON & _PWRTE_ON & _XT_OSC"},
                    ChangeRow{"ProjectName",
                              [](ProjectConfig& p) { p.setText(TextField::ProjectName, "blink2"); },
                              {"; Nom du projet : blink2"},
                              1,
                              "; Nom du projet : blink2"},
                    // The rule moves the prescaler to the watchdog: PSA, PS2 to PS0 and both rates.
                    ChangeRow{"WatchdogRate",
                              [](ProjectConfig& p) { p.assign(Field::prescalerWDT, 3); },
                              {"\tmovlw B'10011011'", "\t; bit 3 (PSA) = 1", "\t; bit 2 (PS2) = 0",
                               "\t; Timer0 sans prescaler (1:1)", "\t; Prescaler du Watchdog = 1:8"},
                              5,
                              "\tmovlw B'10011011'"},
                    // An output made an input: its level line goes, and is counted.
                    ChangeRow{"OutputToInput",
                              [](ProjectConfig& p) { p.assign(Field::TRISA_RA0, 1); },
                              {"\tmovlw B'00011001'",
                               "\t; bit 0 du port A (RA0) = 1 : configuration en entr\xE9"
                               "e"},
                              3,
                              "\tmovlw B'00011001'"},
                    // A line removed alone points at the line that took its place.
                    ChangeRow{"VariableRemoved", [](ProjectConfig& p) { p.setNbVariables(3); }, {}, 3, "\t"},
                    ChangeRow{"EepromByte",
                              [](ProjectConfig& p) { p.setEepromValue(5, "AB"); },
                              {"\tDE 0xAB\t; adresse 0x05"},
                              1,
                              "\tDE 0xAB\t; adresse 0x05"}),
    testing_support::RowName{});

// The usual case when a choice is set to the value it had: no highlight, and no position to scroll
// to.
TEST(PreviewChangeTest, TheSameTextChangesNothing) {
  const std::vector<std::string> lines = buildSourcePreview(exampleProject(), kFr).lines;
  const PreviewChange change = comparePreview(lines, lines);
  EXPECT_THAT(change.changedLines, IsEmpty());
  EXPECT_EQ(change.count, 0u);
  EXPECT_FALSE(change.firstChange);
}

TEST(ChangedLinesTextTest, CountsInBothLanguages) {
  // The number decides between singular and plural, in French for the noun and the participle
  // alike. The literal is split because the e behind \xE9 would be read as part of the hex escape.
  EXPECT_EQ(changedLinesText(1, kFr),
            "1 ligne modifi\xE9"
            "e");
  EXPECT_EQ(changedLinesText(1, kEn), "1 line changed");
  EXPECT_EQ(changedLinesText(3, kFr),
            "3 lignes modifi\xE9"
            "es");
  EXPECT_EQ(changedLinesText(3, kEn), "3 lines changed");
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// The shared first and last lines never overlap: a line counts for the head
// or the tail, not both, whatever repeats.
TEST(CommonEndsTest, SharedEndsCountEachLineOnce) {
  struct Row {
    std::vector<std::string> before, after;
    // How many lines the two lists share at the start and, of what is then left, at the end.
    std::size_t head, tail;
  };
  // The head is counted first and the tail gets what remains. Equal lists thus give 3 and 0, and
  // for a, a against a the single line of the shorter list goes to the head, though it would match
  // the end as well. In the last row x stops the head at once, so both lines go to the tail.
  const std::vector<Row> rows = {
      {{"a", "b", "c"}, {"a", "b", "c"}, 3, 0},
      {{"a", "b", "c"}, {"a", "c"}, 1, 1},
      {{"a", "b", "c"}, {"a", "x", "c"}, 1, 1},
      {{}, {"a"}, 0, 0},
      {{"a", "a"}, {"a"}, 1, 0},
      {{"a", "b"}, {"b"}, 0, 1},
      {{"x", "a", "a"}, {"a", "a"}, 0, 2},
  };
  for (const Row& row : rows) {
    const CommonEnds ends = commonEnds(row.before, row.after);
    // Prints both lists, since the rows share one test and have no names to tell them apart.
    EXPECT_EQ(ends.head, row.head) << testing::PrintToString(row.before) << testing::PrintToString(row.after);
    EXPECT_EQ(ends.tail, row.tail) << testing::PrintToString(row.before) << testing::PrintToString(row.after);
  }
}

}  // namespace
}  // namespace tavrune
