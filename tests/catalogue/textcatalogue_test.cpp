/*
 * Checks the form of the text catalogue, its lookups and the filling of numbered places by
 * formatText(). The first tests walk the catalogue's rows and check counts, order, unique keys and
 * the bytes of each text; the parameterised ones after them look single texts, lists and windows
 * up by key and compare them with typed-in values. The tests share only small helpers and read the
 * catalogue without changing it, so they can run in any order. Several expected numbers belong
 * together: a row added to a switched window changes both the totals and that window's line in the
 * table of counts.
 */
#include "catalogue/textcatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/paramname.h"

namespace tavrune {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

// Counts the single entries inside the lists, not the rows that hold them. Only the French side is
// added up; another test requires both languages to have equally many items.
std::size_t itemCount(std::span<const CatalogueRow> rows) {
  std::size_t n = 0;
  for (const CatalogueRow& row : rows)
    if (row.kind == TextKind::Items) n += row.french.size();
  return n;
}

// The count comes back as a signed number. The cast makes it comparable with the unsigned sizes
// and literals in the checks.
std::size_t countKind(std::span<const CatalogueRow> rows, TextKind kind) {
  return static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [kind](const CatalogueRow& row) { return row.kind == kind; }));
}

// Totals over the switched rows. They are the column sums of the per-window table further down
// plus the menu: 17 titles, 47 captions, 12 lists with 43 items and 5 headers, and 6 menu
// captions. A mismatch here says that something was added or lost, and the window table says
// where.
TEST(TextCatalogueTest, HoldsEveryTextOfEachKind) {
  const auto rows = TextCatalogue::rows();
  const auto menu = TextCatalogue::menuRows();
  EXPECT_EQ(countKind(rows, TextKind::Title), 17u);
  EXPECT_EQ(countKind(menu, TextKind::Caption), 6u);
  // Together with the line before, this shows that the menu rows are captions and nothing else.
  EXPECT_EQ(menu.size(), 6u);
  // The menu is a part of rows(), so its captions are taken off to leave those of the windows.
  EXPECT_EQ(countKind(rows, TextKind::Caption) - menu.size(), 47u);
  EXPECT_EQ(countKind(rows, TextKind::Items), 12u);
  // 4 oscillator items in Form2, 29 in the six lists of Form3 and 5 times 2 in Form8.
  EXPECT_EQ(itemCount(rows), 43u);
  EXPECT_EQ(countKind(rows, TextKind::Header), 5u);
}

// Notes a window each time it differs from the one before, so a run of rows gives one entry. If a
// window's rows were split by another window, its name would appear twice and the comparison would
// fail. Form1 shows up once although it has menu rows and window rows, because the two stand next
// to each other.
TEST(TextCatalogueTest, WindowsComeInSwitchingOrder) {
  std::vector<std::string_view> order;
  for (const CatalogueRow& row : TextCatalogue::rows())
    if (order.empty() || order.back() != row.window) order.push_back(row.window);
  EXPECT_THAT(order, ElementsAre("FormBrochage", "FormLogicInterrupt", "FormOscExt", "FormOscQuartz",
                                 "FormOscRC", "FormAPropos", "Form1", "Form2", "Form3", "Form4", "Form5",
                                 "Form6", "Form7", "Form8", "Form9", "Form10", "Form11"));
}

// Finds the menu's position inside the full list and looks at the neighbours on both sides. With
// the expected counts, the five titles and the eight rows of FormAPropos come first, so the menu
// starts at index 13 and Form1's title stands at 19.
TEST(TextCatalogueTest, MenuStandsBetweenAboutWindowAndStepOne) {
  const auto rows = TextCatalogue::rows();
  const auto menu = TextCatalogue::menuRows();
  std::vector<std::string_view> controls;
  for (const CatalogueRow& row : menu) {
    EXPECT_EQ(row.window, "Form1");
    controls.push_back(row.control);
  }
  EXPECT_THAT(controls,
              ElementsAre("Langue1", "Projet1", "Nouveau1", "Ouvrir1", "Quitter1", "AproposdeTavrune1"));
  // An empty menu has no place in the list, so the position worked out below would mean nothing.
  ASSERT_FALSE(menu.empty());
  // Subtracting the pointers is valid only because the menu is a stretch of the same array as
  // rows(). A menu kept in an array of its own would make this line undefined.
  const auto first = static_cast<std::size_t>(menu.data() - rows.data());
  // Guards the next line: with a position of 0, first - 1 would wrap round to a huge index.
  ASSERT_GT(first, 0u);
  EXPECT_EQ(rows[first - 1].window, "FormAPropos");
  // The same guard at the other end, for a menu that closes the list.
  ASSERT_LT(first + menu.size(), rows.size());
  EXPECT_EQ(rows[first + menu.size()].kind, TextKind::Title);
  EXPECT_EQ(rows[first + menu.size()].control, "Form1");
}

// Adds up the rows of each window and expects the total of the list, so no row is left out or
// handed to two windows. The sum begins with the menu because windowRows("Form1") does not include
// it: that window gives one title and three captions.
TEST(TextCatalogueTest, WindowRowsCoverTheCatalogueOnceAndStartWithTheTitle) {
  std::size_t covered = TextCatalogue::menuRows().size();
  // A set, so that each window is asked for once. Going through the rows directly would add a
  // window's rows again for every row it has.
  std::set<std::string_view> windows;
  for (const CatalogueRow& row : TextCatalogue::rows()) windows.insert(row.window);
  for (std::string_view window : windows) {
    const auto rows = TextCatalogue::windowRows(window);
    // Stops here on an empty result, since front() below needs at least one row.
    ASSERT_FALSE(rows.empty()) << window;
    EXPECT_EQ(rows.front().kind, TextKind::Title) << window;
    EXPECT_EQ(rows.front().control, window);
    EXPECT_EQ(countKind(rows, TextKind::Title), 1u) << window;
    for (const CatalogueRow& row : rows) EXPECT_EQ(row.window, window);
    covered += rows.size();
  }
  EXPECT_EQ(covered, TextCatalogue::rows().size());
  // An unknown window gives an empty result and not an error.
  EXPECT_TRUE(TextCatalogue::windowRows("Form12").empty());
}

// The rows the switch walks, then the program's own texts, which text() looks
// up after them: a key in both would hide the own text.
std::vector<CatalogueRow> everyRow() {
  // Returned by value; a loop written directly over everyRow() keeps the temporary vector alive
  // until the loop ends.
  std::vector<CatalogueRow> all(TextCatalogue::rows().begin(), TextCatalogue::rows().end());
  all.insert(all.end(), TextCatalogue::ownRows().begin(), TextCatalogue::ownRows().end());
  return all;
}

// Looks each own text up in both languages and compares it with the row it came from. If a
// switched row had the same key but another wording, that one would come back and the comparison
// would fail.
TEST(TextCatalogueTest, OwnTextsAreFoundAndStayOutOfTheSwitchedRows) {
  const auto own = TextCatalogue::ownRows();
  ASSERT_FALSE(own.empty());
  for (const CatalogueRow& row : own) {
    // text() gives a single text, so lists are skipped here. PinsOfStep6English in the list table
    // looks one of them up through items().
    if (row.kind == TextKind::Items) continue;
    EXPECT_EQ(TextCatalogue::text(row.window, row.control, row.kind, kFr, row.column), row.french.front());
    EXPECT_EQ(TextCatalogue::text(row.window, row.control, row.kind, kEn, row.column), row.english.front());
  }
  // The opposite direction: windows named here must not turn up among the switched rows.
  for (const CatalogueRow& row : TextCatalogue::rows()) {
    EXPECT_NE(row.window, "FormPinView");
    EXPECT_NE(row.window, "FormRegenerer");
  }
}

// A lookup gives the first row of its key: a second one would never be seen.
TEST(TextCatalogueTest, EveryKeyStandsOnce) {
  // The same four fields as a lookup uses. The wording is left out, so two rows with one key count
  // as a repeat even if their texts differ.
  std::set<std::tuple<std::string_view, std::string_view, TextKind, int>> keys;
  for (const CatalogueRow& row : everyRow())
    EXPECT_TRUE(keys.emplace(row.window, row.control, row.kind, row.column).second)
        << row.window << " " << row.control;
  // Repeats the result as a total: every repeated key makes the set one smaller than the two lists
  // together.
  EXPECT_EQ(keys.size(), TextCatalogue::rows().size() + TextCatalogue::ownRows().size());
}

// One call of formatText(): the pattern, the values for its places and the expected result.
struct FormatRow {
  std::string name;
  std::string text;
  // The first value belongs to %1, the second to %2. The test passes on three at most.
  std::vector<std::string> values;
  std::string filled;
};

// GoogleTest picks this up by argument lookup and shows the row's name in a failure instead of its
// raw bytes. The other case types below do the same.
void PrintTo(const FormatRow& row, std::ostream* os) { *os << row.name; }

class FormatTextTest : public testing::TestWithParam<FormatRow> {};

TEST_P(FormatTextTest, FillsTheNumberedPlaces) {
  const FormatRow& row = GetParam();
  // The views point into the parameter's own strings, which outlive the test body.
  std::vector<std::string_view> views(row.values.begin(), row.values.end());
  std::string filled;
  // The length of a braced list is fixed where it is written, so a number of values known only at
  // run time needs one call per length.
  switch (views.size()) {
    case 0:
      filled = formatText(row.text, {});
      break;
    case 1:
      filled = formatText(row.text, {views[0]});
      break;
    case 2:
      filled = formatText(row.text, {views[0], views[1]});
      break;
    // Meant for three values. A row with four would lose the last one here without notice and
    // needs a case of its own.
    default:
      filled = formatText(row.text, {views[0], views[1], views[2]});
      break;
  }
  EXPECT_EQ(filled, row.filled);
}

// A place counts by its number, not by where it stands: "%2 before %1" with x and y gives "y
// before x". What cannot be filled stays as written: "%1 %3" with two values gives "a %3", and a %
// without a number is kept, so "%1%" with a gives "a%". The last argument names the tests, so row
// names may hold only letters and digits or underscores and must differ.
INSTANTIATE_TEST_SUITE_P(TextCatalogue, FormatTextTest,
                         testing::Values(FormatRow{"InOrder", "%1 ; %2", {"a", "b"}, "a ; b"},
                                         FormatRow{"OutOfOrder", "%2 before %1", {"x", "y"}, "y before x"},
                                         // A value holding a place marker is not filled again.
                                         FormatRow{"ValueWithAMarker", "%1 and %2", {"%2", "b"}, "%2 and b"},
                                         FormatRow{"PlaceWithoutAValue", "%1 %3", {"a", "b"}, "a %3"},
                                         FormatRow{"PercentAlone", "100% %", {}, "100% %"},
                                         FormatRow{"PercentAtTheEnd", "%1%", {"a"}, "a%"}),
                         [](const testing::TestParamInfo<FormatRow>& row) { return row.param.name; });

TEST(TextCatalogueTest, NoRowIsDuplicated) {
  std::set<std::tuple<std::string_view, std::string_view, TextKind, int>> keys;
  for (const CatalogueRow& row : everyRow()) {
    EXPECT_TRUE(keys.emplace(row.window, row.control, row.kind, row.column).second)
        << row.window << " " << row.control;
    // Only grids have columns. A caption given column 1 by mistake would count as a different key
    // from the same caption with column 0, and the check for repeats above would let both through.
    if (row.kind != TextKind::Header) {
      EXPECT_EQ(row.column, 0) << row.window << " " << row.control;
    }
  }
}

// The item at one position stands for the same choice in both languages, which works only if the
// lists are equally long. For the other kinds exactly one text is required, and other tests rely
// on that when they take front().
TEST(TextCatalogueTest, ListsHaveAsManyItemsInBothLanguagesAndOtherRowsOneText) {
  for (const CatalogueRow& row : everyRow()) {
    if (row.kind == TextKind::Items) {
      // A list with fewer than two items offers no choice.
      EXPECT_GE(row.french.size(), 2u) << row.window << " " << row.control;
      EXPECT_EQ(row.french.size(), row.english.size()) << row.window << " " << row.control;
    } else {
      EXPECT_EQ(row.french.size(), 1u) << row.window << " " << row.control;
      EXPECT_EQ(row.english.size(), 1u) << row.window << " " << row.control;
    }
  }
}

// Bytes that Windows-1252 leaves undefined, and control characters, would show
// as garbage or break a caption.
bool isPrintable1252(std::string_view text) {
  // The cast matters where char is signed: "é" (0xE9) would be negative there and fail the test
  // against 0x20. The five codes from 0x81 to 0x9D in the condition are the undefined ones, and
  // 0x7F is the DEL control character. An empty text passes, so the caller checks for that itself.
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
  });
}

TEST(TextCatalogueTest, EveryTextIsPrintableWindows1252WithoutOuterBlanks) {
  for (const CatalogueRow& row : everyRow()) {
    // Goes through pointers to the two lists, so both languages get the same checks without
    // copying a list.
    for (const auto* texts : {&row.french, &row.english}) {
      for (std::string_view text : *texts) {
        // Ends the test on an empty text, because front() and back() below need a character. It
        // also lets the lookup tests take an empty result as "not found".
        ASSERT_FALSE(text.empty()) << row.window << " " << row.control;
        EXPECT_TRUE(isPrintable1252(text)) << row.window << " " << row.control << ": " << text;
        EXPECT_NE(text.front(), ' ') << row.window << " " << row.control << ": " << text;
        EXPECT_NE(text.back(), ' ') << row.window << " " << row.control << ": " << text;
      }
    }
  }
}

// Steps 4 to 7 and the windows of the further ports have one caption and, where a direction is
// chosen, one list that serve all pins; %1 takes the pin's name. The test gathers the windows that
// have such rows and compares them in the order of the own rows, so moving a row there also fails.
TEST(TextCatalogueTest, PinRowsServeEveryPinOfTheirWindow) {
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, the last "e" would become part of the number. The accented literals in the tables
  // below are split for the same reason.
  const std::string kInput =
      "entr\xE9"
      "e";
  std::vector<std::string_view> lists;
  std::vector<std::string_view> captions;
  for (const CatalogueRow& row : TextCatalogue::ownRows()) {
    if (row.control == "PinItems") {
      lists.push_back(row.window);
      EXPECT_THAT(row.french, ElementsAre("sortie", kInput, "X")) << row.window;
      EXPECT_THAT(row.english, ElementsAre("output", "input", "X")) << row.window;
    }
    if (row.control == "PinCaption") {
      captions.push_back(row.window);
      EXPECT_THAT(row.french, ElementsAre("Broche %1")) << row.window;
      EXPECT_THAT(row.english, ElementsAre("%1 pin")) << row.window;
    }
  }
  // Levels have their fixed items; the switched rows name no pin.
  EXPECT_THAT(lists, ElementsAre("Form4", "Form6", "FormTRISC", "FormTRISD", "FormTRISE"));
  // Longer than the list above: the windows for output levels, Form5, Form7 and the FormPORT ones,
  // have a caption for their pins but no PinItems row.
  EXPECT_THAT(captions, ElementsAre("Form4", "Form5", "Form6", "Form7", "FormTRISC", "FormPORTC", "FormTRISD",
                                    "FormPORTD", "FormTRISE", "FormPORTE"));
  // A row for a single pin's radio group among the switched rows would bring back a separate text
  // beside the shared one.
  for (std::string_view window : {"Form4", "Form5", "Form6", "Form7"})
    for (const CatalogueRow& row : TextCatalogue::windowRows(window))
      EXPECT_FALSE(row.control.starts_with("RadioGroup")) << row.window << " " << row.control;
}

// How many rows of each kind a window has.
struct WindowCase {
  std::string name;
  std::string_view window;
  std::size_t titles;
  std::size_t captions;
  // Rows of kind Items, one for each radio group.
  std::size_t lists;
  // The entries in all those lists together. Form3 has 6 lists with 3, 3, 3, 3, 9 and 8 entries,
  // which makes 29.
  std::size_t items;
  std::size_t headers;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowSplitTest : public testing::TestWithParam<WindowCase> {};

// Compares all five counts even if one is wrong, so a row filed under the wrong kind shows as one
// count too low and another too high.
TEST_P(WindowSplitTest, HasItsRowsOfEachKind) {
  const WindowCase& c = GetParam();
  const auto rows = TextCatalogue::windowRows(c.window);
  EXPECT_EQ(countKind(rows, TextKind::Title), c.titles);
  EXPECT_EQ(countKind(rows, TextKind::Caption), c.captions);
  EXPECT_EQ(countKind(rows, TextKind::Items), c.lists);
  EXPECT_EQ(itemCount(rows), c.items);
  EXPECT_EQ(countKind(rows, TextKind::Header), c.headers);
}

// One line for each of the 17 windows in switching order. Its numbers have to add up to the totals
// checked at the start.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowSplitTest,
    testing::Values(WindowCase{"FormBrochage", "FormBrochage", 1, 0, 0, 0, 0},
                    WindowCase{"FormLogicInterrupt", "FormLogicInterrupt", 1, 0, 0, 0, 0},
                    WindowCase{"FormOscExt", "FormOscExt", 1, 0, 0, 0, 0},
                    WindowCase{"FormOscQuartz", "FormOscQuartz", 1, 0, 0, 0, 0},
                    WindowCase{"FormOscRC", "FormOscRC", 1, 0, 0, 0, 0},
                    WindowCase{"FormAPropos", "FormAPropos", 1, 7, 0, 0, 0},
                    WindowCase{"Form1", "Form1", 1, 3, 0, 0, 0}, WindowCase{"Form2", "Form2", 1, 7, 1, 4, 0},
                    WindowCase{"Form3", "Form3", 1, 4, 6, 29, 0}, WindowCase{"Form4", "Form4", 1, 3, 0, 0, 0},
                    WindowCase{"Form5", "Form5", 1, 2, 0, 0, 0}, WindowCase{"Form6", "Form6", 1, 3, 0, 0, 0},
                    WindowCase{"Form7", "Form7", 1, 1, 0, 0, 0}, WindowCase{"Form8", "Form8", 1, 2, 5, 10, 0},
                    WindowCase{"Form9", "Form9", 1, 9, 0, 0, 3},
                    WindowCase{"Form10", "Form10", 1, 3, 0, 0, 2},
                    WindowCase{"Form11", "Form11", 1, 3, 0, 0, 0}),
    testing_support::RowName{});

// One text looked up by window, control, kind and column.
struct TextCase {
  std::string name;
  std::string_view window;
  std::string_view control;
  TextKind kind;
  int column;
  UiLanguage language;
  std::string expected;  // empty: not in the catalogue
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextLookupTest : public testing::TestWithParam<TextCase> {};

// A key that is not in the catalogue has to give an empty text. Several rows rely on this, such as
// column 2 of the Form10 grid, which has only columns 0 and 1.
TEST_P(TextLookupTest, GivesTheExactBytes) {
  const TextCase& c = GetParam();
  EXPECT_EQ(std::string(TextCatalogue::text(c.window, c.control, c.kind, c.language, c.column)), c.expected);
}

// The gap in the title of step 1, given as a number because a run of blanks is hard to count by
// eye. The parentheses matter: with braces the string would hold two characters, one with code 22
// and a blank. Being a std::string, it also lets the literals around it be joined with +.
const std::string k22Blanks(22, ' ');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, TextLookupTest,
    testing::Values(
        TextCase{"Step1TitleFrench", "Form1", "Form1", TextKind::Title, 0, kFr,
                 "Tavrune 1.0.4 pour PIC 16F84A" + k22Blanks + "Etape 1 -> D\xE9" "finition du projet"},
        TextCase{"Step1TitleEnglish", "Form1", "Form1", TextKind::Title, 0, kEn,
                 "Tavrune 1.0.4 for PIC 16F84A" + k22Blanks + "Step 1 -> Project definition"},
        TextCase{"Step9GridAddressFrenchHasNoBlank", "Form9", "StringGrid1", TextKind::Header, 0, kFr,
                 "Adresse(Hex)"},
        TextCase{"Step9GridAddressEnglish", "Form9", "StringGrid1", TextKind::Header, 0, kEn, "Adress (Hex)"},
        TextCase{"Step9GridName", "Form9", "StringGrid1", TextKind::Header, 1, kFr, "Nom de la variable"},
        TextCase{"Step9GridValue", "Form9", "StringGrid1", TextKind::Header, 2, kEn, "Value (Hex)"},
        TextCase{"Step9AddressLabel", "Form9", "Label1", TextKind::Caption, 0, kFr, "Adresse (Hex)"},
        TextCase{"Step9NameLabel", "Form9", "Label2", TextKind::Caption, 0, kFr, "Nom"},
        TextCase{"Step10GridAddressFrench", "Form10", "StringGrid1", TextKind::Header, 0, kFr, "Adresse (Hex)"},
        TextCase{"Step10GridAddressEnglish", "Form10", "StringGrid1", TextKind::Header, 0, kEn, "Adress (Hex)"},
        TextCase{"Step10GridHasNoThirdColumn", "Form10", "StringGrid1", TextKind::Header, 2, kFr, ""},
        TextCase{"LanguageMenuFrench", "Form1", "Langue1", TextKind::Caption, 0, kFr, "Language"},
        TextCase{"LanguageMenuEnglish", "Form1", "Langue1", TextKind::Caption, 0, kEn, "Langue"},
        TextCase{"ExitMenuEnglish", "Form1", "Quitter1", TextKind::Caption, 0, kEn, "Exit"},
        TextCase{"GenerateButtonFrench", "Form11", "ButtonGenererCode", TextKind::Caption, 0, kFr,
                 "G\xE9" "n\xE9" "rer le code source (.asm)"},
        TextCase{"GenerateButtonEnglish", "Form11", "ButtonGenererCode", TextKind::Caption, 0, kEn,
                 "Create the source code (.asm)"},
        TextCase{"QuartzTitleFrench", "FormOscQuartz", "FormOscQuartz", TextKind::Title, 0, kFr,
                 "Oscillateur \xE0" " quartz / R\xE9" "sonateur"},
        TextCase{"AboutDescriptionFrench", "FormAPropos", "LabelDescription", TextKind::Caption, 0, kFr,
                 "Description : Tavrune d\xE9" "finit la configuration initiale d'un microcontr\xF4" "leur PIC 16F84A."},
        TextCase{"AboutAuthorFrench", "FormAPropos", "Label2", TextKind::Caption, 0, kFr,
                 "Les d\xE9" "veloppeurs de Tavrune"},
        TextCase{"AboutVersionEnglish", "FormAPropos", "Label1", TextKind::Caption, 0, kEn,
                 "Tavrune 1.0.4 for PIC 16F84A"},
        TextCase{"Step4PinCaptionFrench", "Form4", "PinCaption", TextKind::Caption, 0, kFr, "Broche %1"},
        TextCase{"Step5PinCaptionEnglish", "Form5", "PinCaption", TextKind::Caption, 0, kEn, "%1 pin"},
        TextCase{"Step6PinHasNoRowOfItsOwn", "Form6", "RadioGroup1RB4", TextKind::Caption, 0, kEn, ""},
        TextCase{"Step7PinHasNoRowOfItsOwn", "Form7", "RadioGroupRB4", TextKind::Caption, 0, kFr, ""},
        TextCase{"PrescalerCaption", "Form3", "RadioGroup1prescalerTmr0", TextKind::Caption, 0, kEn,
                 "Timer0 Prescaler"},
        TextCase{"CalculateButtonEnglish", "Form2", "Button1", TextKind::Caption, 0, kEn, "Done"},
        TextCase{"Step10ValidateEnglish", "Form10", "ButtonModif", TextKind::Caption, 0, kEn, "Done"},
        TextCase{"Step9ModifyEnglish", "Form9", "ButtonModif", TextKind::Caption, 0, kEn, "Update"},
        TextCase{"Step11TitleEnglish", "Form11", "Form11", TextKind::Title, 0, kEn, "Step 11"},
        TextCase{"LanguageItemIsNotSwitched", "Form1", "Francais", TextKind::Caption, 0, kFr, ""},
        TextCase{"HelpMenuIsNotSwitched", "Form1", "Apropos1", TextKind::Caption, 0, kEn, ""},
        TextCase{"FuseCaptionIsNotSwitched", "Form2", "RadioGroup1CP", TextKind::Caption, 0, kEn, ""},
        TextCase{"InterruptCaptionIsNotSwitched", "Form8", "RadioGroupGIE", TextKind::Caption, 0, kEn, ""},
        TextCase{"HiddenCountLabelIsNotSwitched", "Form9", "Label5", TextKind::Caption, 0, kEn, ""}),
    testing_support::RowName{});
// clang-format on

// One radio-group item list looked up by window and control.
struct ItemsCase {
  std::string name;
  std::string_view window;
  std::string_view control;
  UiLanguage language;
  std::vector<std::string> expected;  // empty: no such list
};

void PrintTo(const ItemsCase& c, std::ostream* os) { *os << c.name; }

class ItemsLookupTest : public testing::TestWithParam<ItemsCase> {};

// Compares length, order and bytes of the list. An empty expectation matches only an empty result,
// so the last three rows check that an unknown window and control pair gives no items.
TEST_P(ItemsLookupTest, GivesTheWholeList) {
  const ItemsCase& c = GetParam();
  const auto items = TextCatalogue::items(c.window, c.control, c.language);
  // Copied into strings so that the values compared have the same type as the expected ones.
  const std::vector<std::string> got(items.begin(), items.end());
  EXPECT_THAT(got, ElementsAreArray(c.expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lists, ItemsLookupTest,
    testing::Values(
        ItemsCase{"InterruptEnglish", "Form8", "RadioGroupINTE", kEn, {"Disable", "Enable"}},
        ItemsCase{"InterruptFrench", "Form8", "RadioGroupRBIE", kFr, {"Interdiction", "Autorisation"}},
        ItemsCase{"WatchdogEnglishKeepsDecimalComma", "Form3", "RadioGroup1prescalerWDT", kEn,
                  {"1:1 no prescaler (18 ms)", "1:2 (36 ms)", "1:4 (72 ms)", "1:8 (144 ms)", "1:16 (288 ms)",
                   "1:32 (576 ms)", "1:64 (1,15 s)", "1:128 (2,3 s)"}},
        ItemsCase{"WatchdogFrench", "Form3", "RadioGroup1prescalerWDT", kFr,
                  {"1:1 pas de prescaler (18 ms)", "1:2 (36 ms)", "1:4 (72 ms)", "1:8 (144 ms)", "1:16 (288 ms)",
                   "1:32 (576 ms)", "1:64 (1,15 s)", "1:128 (2,3 secondes)"}},
        ItemsCase{"Timer0FrenchWithoutTrailingBlank", "Form3", "RadioGroup1prescalerTmr0", kFr,
                  {"1:1 (pas de prescaler)", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "1:256"}},
        ItemsCase{"EdgeFrenchWithoutTrailingBlanks", "Form3", "RadioGroup1T0SE", kFr,
                  {"0 (front montant de RA4/T0CKI)", "1 (front descendant de RA4/T0CKI)", "X"}},
        ItemsCase{"PullUpsFrench", "Form3", "RadioGroup1NOT_RBPU", kFr,
                  {"0 (activation des r\xE9" "sistances de pull-up)",
                   "1 (d\xE9" "sactivation des r\xE9" "sistances de pull-up)", "X"}},
        ItemsCase{"OscillatorEnglish", "Form2", "RadioGroup1OSC", kEn,
                  {"RC Resistor/Capacitor", "HS High Speed Crystal/Resonator", "XT Crystal/Resonator",
                   "LP Low Power Crystal"}},
        ItemsCase{"PinsOfStep6English", "Form6", "PinItems", kEn, {"output", "input", "X"}},
        ItemsCase{"LevelItemsAreNotSwitched", "Form5", "PinItems", kFr, {}},
        ItemsCase{"FuseItemsAreNotSwitched", "Form2", "RadioGroup1WDT", kEn, {}},
        ItemsCase{"WrongWindow", "Form4", "RadioGroupRB0", kFr, {}}),
    testing_support::RowName{});
// clang-format on

}  // namespace
}  // namespace tavrune
