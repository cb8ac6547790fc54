// The language switch: every text of the catalogue, selections kept through
// the pass via -1, the shortcuts from every window but the About window.

#include "appfixture.h"

#include "app/filefilters.h"
#include "catalogue/textcatalogue.h"
#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"
#include "support/portfields.h"
#include "ui/aboutwindow.h"
#include "ui/picturewindows.h"
#include "widgets/accessiblenames.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"
#include "widgets/textgrid.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;

namespace {

// Finds a window by object name. The view's length is passed along because a string_view need not
// end in a null. No match gives nullptr, which shownText and pinTextsAmiss turn into a reported
// failure instead of a crash.
QWidget* windowNamed(const Program& program, std::string_view name) {
  for (QWidget* window : program.wizard->windows()) {
    if (window->objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
      return window;
  }
  return nullptr;
}

// A caption without its mnemonic mark and shortcut: "Co&pier\tCtrl+C" -> "Copier".
QString plainWord(QString caption) {
  // Cut at the tab first, so that the shortcut's own letters never reach the result. A caption
  // without a tab comes back whole from section().
  caption = caption.section(QLatin1Char('\t'), 0, 0);
  caption.remove(QLatin1Char('&'));
  return caption;
}

QString nameOf(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// What the control of a catalogue row shows, as one text (items joined by
// "|"); nullopt when the window does not hold exactly one such control.
std::optional<QString> shownText(const Program& program, const CatalogueRow& row) {
  QWidget* window = windowNamed(program, row.window);
  if (!window) return std::nullopt;
  // A title belongs to the window itself, so this row is settled before any control is looked up
  // and row.control is not read.
  if (row.kind == TextKind::Title) return window->windowTitle();
  const QString control = nameOf(row.control);
  // The search is for QObject, not QWidget, because menu rows can name a QAction, which is no
  // widget. It goes through all levels below the window.
  const QList<QObject*> found = window->findChildren<QObject*>(control);
  // Two controls of the same name count as a failure just like none, since the row could not tell
  // which of them it describes.
  if (found.size() != 1) return std::nullopt;
  QObject* object = found.front();
  if (row.kind == TextKind::Items) {
    auto* group = qobject_cast<RadioGroup*>(object);
    // A control of the right name but the wrong class also gives nullopt, so the calling test
    // fails with the name of the row.
    return group ? std::optional(group->items().join(QLatin1Char('|'))) : std::nullopt;
  }
  if (row.kind == TextKind::Header) {
    auto* grid = qobject_cast<TextGrid*>(object);
    return grid ? std::optional(grid->headerText(row.column)) : std::nullopt;
  }
  // From here the class of the object decides, not row.kind: the first cast that fits supplies the
  // text. A class not listed ends in nullopt, so a catalogue row for a new sort of control needs a
  // branch here.
  if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(object)) return box->title();
  // Menu captions carry the "&" of their Alt letter.
  if (auto* menu = qobject_cast<QMenu*>(object)) return withoutMnemonic(menu->title());
  if (auto* action = qobject_cast<QAction*>(object)) return withoutMnemonic(action->text());
  return std::nullopt;
}

// Joins the texts of one language with the same "|" as shownText, so the two results compare
// directly. A row with a single text gives that text unchanged.
QString catalogueText(const CatalogueRow& row, UiLanguage language) {
  QStringList texts;
  for (std::string_view text : language == UiLanguage::French ? row.french : row.english) {
    texts << toQString(text);
  }
  return texts.join(QLatin1Char('|'));
}

// Start-up items that end in a blank, as the windows show them before any switch.
QString startupText(const CatalogueRow& row) {
  // Every row starts from its French text; only two groups of Form3 differ from it before the
  // first switch.
  QString text = catalogueText(row, UiLanguage::French);
  if (row.window == "Form3" && row.control == "RadioGroup1T0SE") {
    return QString::fromUtf8("0 (front montant de RA4/T0CKI) |1 (front descendant de RA4/T0CKI) |X");
  }
  if (row.window == "Form3" && row.control == "RadioGroup1prescalerTmr0") {
    // Only the blank after the closing bracket is added, and the other items stay as the catalogue
    // has them. If the French wording of this item changes in the catalogue, the phrase here must
    // change too, or nothing is replaced.
    return text.replace(QStringLiteral("(pas de prescaler)"), QStringLiteral("(pas de prescaler) "));
  }
  return text;
}

// The pins of steps 4 to 7, whose captions the windows make from one row
// each: the group, then its caption in French and in English.
struct PinText {
  // Object name of the window, as windowNamed expects it.
  const char* window;
  // Object name of the RadioGroup, which must be unique within its window. The same name may occur
  // in another window: RadioGroup1RA7 is in both Form4 and Form5.
  const char* group;
  const char* french;
  const char* english;
};

// clang-format off
constexpr PinText kPinTexts[] = {
    {"Form4", "RadioGroup1RA7", "Broche RA7", "RA7 pin"},
    {"Form4", "RadioGroup1RA6", "Broche RA6", "RA6 pin"},
    {"Form4", "RadioGroup1RA5", "Broche RA5/MCLR", "RA5/MCLR pin"},
    {"Form4", "RadioGroup1RA4", "Broche RA4/T0CKI", "RA4/T0CKI pin"},
    {"Form4", "RadioGroup1RA3", "Broche RA3", "RA3 pin"},
    {"Form4", "RadioGroup1RA2", "Broche RA2", "RA2 pin"},
    {"Form4", "RadioGroup1RA1", "Broche RA1", "RA1 pin"},
    {"Form4", "RadioGroup1RA0", "Broche RA0", "RA0 pin"},
    {"Form5", "RadioGroup1RA7", "Broche RA7", "RA7 pin"},
    {"Form5", "RadioGroup1RA6", "Broche RA6", "RA6 pin"},
    {"Form5", "RadioGroup1RA5", "Broche RA5", "RA5 pin"},
    {"Form5", "RadioGroup1RA4", "Broche RA4", "RA4 pin"},
    {"Form5", "RadioGroup1RA3", "Broche RA3", "RA3 pin"},
    {"Form5", "RadioGroup1RA2", "Broche RA2", "RA2 pin"},
    {"Form5", "RadioGroup1RA1", "Broche RA1", "RA1 pin"},
    {"Form5", "RadioGroup1RA0", "Broche RA0", "RA0 pin"},
    {"Form6", "RadioGroupRB7", "Broche RB7", "RB7 pin"},
    {"Form6", "RadioGroupRB6", "Broche RB6", "RB6 pin"},
    {"Form6", "RadioGroupRB5", "Broche RB5", "RB5 pin"},
    {"Form6", "RadioGroup1RB4", "Broche RB4", "RB4 pin"},
    {"Form6", "RadioGroupRB3", "Broche RB3", "RB3 pin"},
    {"Form6", "RadioGroupRB2", "Broche RB2", "RB2 pin"},
    {"Form6", "RadioGroupRB1", "Broche RB1", "RB1 pin"},
    {"Form6", "RadioGroupRB0", "Broche RB0/INT", "RB0/INT pin"},
    {"Form7", "RadioGroupRB7", "Broche RB7", "RB7 pin"},
    {"Form7", "RadioGroupRB6", "Broche RB6", "RB6 pin"},
    {"Form7", "RadioGroupRB5", "Broche RB5", "RB5 pin"},
    {"Form7", "RadioGroupRB4", "Broche RB4", "RB4 pin"},
    {"Form7", "RadioGroupRB3", "Broche RB3", "RB3 pin"},
    {"Form7", "RadioGroupRB2", "Broche RB2", "RB2 pin"},
    {"Form7", "RadioGroupRB1", "Broche RB1", "RB1 pin"},
    {"Form7", "RadioGroupRB0", "Broche RB0", "RB0 pin"},
};
// clang-format on

// What differs from the table: each pin group shows its caption, and a
// direction its items, in the language.
QStringList pinTextsAmiss(const Program& program, UiLanguage language) {
  // Collects all differences instead of stopping at the first, so one run names every wrong pin.
  // An empty list means that all match. A group not found is listed by window and name, a wrong
  // one also with the title and items it shows.
  const bool french = language == UiLanguage::French;
  const QStringList directions =
      french ? QStringList{QStringLiteral("sortie"), QString::fromUtf8("entr\u00e9e"), QStringLiteral("X")}
             : QStringList{QStringLiteral("output"), QStringLiteral("input"), QStringLiteral("X")};
  // The level items are the same in both languages, so unlike the directions they have one list.
  const QStringList levels{QStringLiteral("0 (L)"), QStringLiteral("1 (H)")};
  QStringList amiss;
  for (const PinText& pin : kPinTexts) {
    const QString where = QString::fromLatin1(pin.window) + QLatin1Char(' ') + QString::fromLatin1(pin.group);
    QWidget* window = windowNamed(program, pin.window);
    // A missing window gives an empty list, so that it takes the same path as a missing group.
    const QList<RadioGroup*> found =
        window ? window->findChildren<RadioGroup*>(QString::fromLatin1(pin.group)) : QList<RadioGroup*>{};
    if (found.size() != 1) {
      amiss << where;
      continue;
    }
    // Form4 and Form6 choose directions, Form5 and Form7 levels. The string_view is needed because
    // == on two char pointers would compare addresses, not text.
    const bool direction = std::string_view(pin.window) == "Form4" || std::string_view(pin.window) == "Form6";
    if (found.front()->title() != QString::fromUtf8(french ? pin.french : pin.english) ||
        found.front()->items() != (direction ? directions : levels))
      amiss << where + QStringLiteral(": ") + found.front()->title() + QLatin1Char('|') +
                   found.front()->items().join(QLatin1Char('|'));
  }
  return amiss;
}

// The selection of every radio group of steps 2 to 8, by step and name.
std::map<QString, int> selections(const Program& program) {
  // The key holds the step number as well, for example "3/RadioGroup1PS2PS1PS0", because steps 4
  // and 5 share group names and would otherwise overwrite each other's entries.
  std::map<QString, int> shown;
  for (int n = 2; n <= 8; ++n) {
    for (RadioGroup* group : program.step(n).findChildren<RadioGroup*>()) {
      shown[QString::number(n) + QLatin1Char('/') + group->objectName()] = group->selection();
    }
  }
  return shown;
}

// A file that cannot be opened gives nullopt, not empty bytes. Two unreadable files would
// therefore compare equal, so a caller comparing two results must first make sure that one of the
// files exists.
std::optional<QByteArray> fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// The worked example with item 3 of the Timer0 prescaler. timerZeroAtOneToEightKeepsTheDerivedBits
// expects this to yield PSA 0 and PS2PS1PS0 2, with prescalerWDT at 0; change the item and those
// numbers change too.
ProjectConfig timerAtOneToEight() {
  ProjectConfig project = exampleProject();
  project.assign(Field::prescalerTmr0, 3);
  return project;
}

// The counterpart of timerAtOneToEight: here the choice is made in the watchdog's prescaler, so
// the survival test covers both sides.
ProjectConfig watchdogRate() {
  ProjectConfig project = exampleProject();
  project.assign(Field::prescalerWDT, 5);
  return project;
}

// As a user could click it: only some of the groups chosen.
ProjectConfig partlyChosen() {
  // Starts from a bare ProjectConfig, not from the example, so the groups not assigned below must
  // come through a switch just as they were.
  ProjectConfig project;
  project.assign(Field::OSC, 3);
  project.assign(Field::T0SE, 1);
  project.assign(trisA(1), 0);
  // RA3 gets a level although its direction is not assigned here. The survival test expects this
  // level to stay, unlike that of a pin set as an input, which
  // aLevelAFileGaveToAnInputPinIsCleared expects to be cleared.
  project.assign(Field::PORTA_RA3, 1);
  project.assign(trisB(7), 0);
  project.assign(Field::RBIE, 1);
  return project;
}

// Accepts the shortcut override of Ctrl+E and Ctrl+F, as a line edit with X11
// key bindings does for its own moves.
class ClaimsLanguageKeys : public QObject {
 public:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Only the override question is answered here; the key press that follows passes through to
    // the field untouched.
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Ctrl alone, so Ctrl+Shift+E, for instance, is not claimed.
    if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_E || key->key() == Qt::Key_F)) {
      // Accepting the override tells Qt that the focused widget wants the key, so no shortcut
      // fires and the key arrives as an ordinary press. Returning true keeps the edit field's own
      // handler from deciding otherwise.
      key->accept();
      return true;
    }
    return false;
  }
};

}  // namespace

// Each test builds its own Program, which starts in French, so no language or project carries over
// from one test to the next. A slot ending in _data supplies the rows, and Qt Test runs the slot
// of the same name once for each row.
class LanguageSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void atStartEveryWindowShowsTheFrenchColumn() {
    Program program;
    int checked = 0;
    for (const CatalogueRow& row : TextCatalogue::rows()) {
      const std::string where = std::string(row.window) + " " + std::string(row.control);
      const std::optional<QString> shown = shownText(program, row);
      // This check must stay before the dereference: on failure it leaves the test and prints the
      // window and control, while reading an empty optional would be undefined.
      QVERIFY2(shown, where.c_str());
      QCOMPARE(*shown, startupText(row));
      ++checked;
    }
    QCOMPARE(checked, static_cast<int>(TextCatalogue::rows().size()));
    const QStringList pinsAmiss = pinTextsAmiss(program, UiLanguage::French);
    QVERIFY2(pinsAmiss.isEmpty(), qPrintable(pinsAmiss.join(QLatin1Char('\n'))));
    checked += static_cast<int>(std::size(kPinTexts));
    // Guards against a catalogue that has shrunk, in which case the loop would pass with little
    // checked. The pin table gives 32, so at least 69 catalogue rows are needed to get past 100.
    QVERIFY(checked > 100);
  }

  void everyTextFollowsTheSwitch_data() {
    QTest::addColumn<QList<UiLanguage>>("switches");
    QTest::newRow("to English") << QList<UiLanguage>{UiLanguage::English};
    QTest::newRow("to English and back") << QList<UiLanguage>{UiLanguage::English, UiLanguage::French};
    // Runs in full: the start-up items lose their trailing blanks.
    QTest::newRow("French again") << QList<UiLanguage>{UiLanguage::French};
  }

  void everyTextFollowsTheSwitch() {
    QFETCH(QList<UiLanguage>, switches);
    Program program;
    for (UiLanguage language : switches) {
      (language == UiLanguage::French ? program.form1().Francais : program.form1().English)->trigger();
    }
    // Only the last switch decides what must be shown, so each row of the data needs at least one
    // language.
    const UiLanguage language = switches.back();
    QCOMPARE(program.context.language, language);
    for (const CatalogueRow& row : TextCatalogue::rows()) {
      const std::string where = std::string(row.window) + " " + std::string(row.control);
      const std::optional<QString> shown = shownText(program, row);
      QVERIFY2(shown, where.c_str());
      // Compared with the catalogue itself, not with startupText: after any switch, even to French
      // while French, the special start-up items are gone.
      QCOMPARE(*shown, catalogueText(row, language));
    }
    const QStringList pinsAmiss = pinTextsAmiss(program, language);
    QVERIFY2(pinsAmiss.isEmpty(), qPrintable(pinsAmiss.join(QLatin1Char('\n'))));
    // Exactly one mark; the texts outside the catalogue stay.
    QCOMPARE(program.form1().Francais->isChecked(), language == UiLanguage::French);
    QCOMPARE(program.form1().English->isChecked(), language == UiLanguage::English);
    QCOMPARE(withoutMnemonic(program.form1().Francais->text()), QString::fromUtf8("Fran\u00e7ais"));
    QCOMPARE(withoutMnemonic(program.form1().English->text()), QStringLiteral("English"));
    QCOMPARE(withoutMnemonic(program.form1().Apropos1->title()), QStringLiteral("?"));
    QCOMPARE(program.step(2).Button1suivant->text(), QStringLiteral(">>"));
    // The application name is not translated and must read the same after every switch.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Initialisation PIC 16F84A"));
  }

  // What the menu draws for each language item: a check mark, set on the
  // language in force only, however often the items are chosen.
  void theLanguageItemsCarryCheckMarks_data() {
    QTest::addColumn<QList<UiLanguage>>("choices");
    QTest::newRow("at start") << QList<UiLanguage>{};
    QTest::newRow("English") << QList<UiLanguage>{UiLanguage::English};
    QTest::newRow("French while French") << QList<UiLanguage>{UiLanguage::French};
    QTest::newRow("English twice") << QList<UiLanguage>{UiLanguage::English, UiLanguage::English};
    QTest::newRow("English, then French twice")
        << QList<UiLanguage>{UiLanguage::English, UiLanguage::French, UiLanguage::French};
  }

  void theLanguageItemsCarryCheckMarks() {
    QFETCH(QList<UiLanguage>, choices);
    Program program;
    TForm1& form = program.form1();
    for (UiLanguage language : choices)
      (language == UiLanguage::French ? form.Francais : form.English)->trigger();
    // With no choice made, the start language French is expected.
    const UiLanguage expected = choices.isEmpty() ? UiLanguage::French : choices.back();
    QCOMPARE(program.context.language, expected);

    // initStyleOption is protected in QMenu, and the using declaration makes it reachable. No
    // MenuProbe is ever created: the name still refers to QMenu's own member, so the pointer taken
    // below can be called on the real menu.
    struct MenuProbe : QMenu {
      using QMenu::initStyleOption;
    };
    const auto describe = &MenuProbe::initStyleOption;
    for (QAction* item : {form.Francais, form.English}) {
      QStyleOptionMenuItem option;
      (form.Langue1->*describe)(&option, item);
      // QMenu reports Exclusive for checkable items in an exclusive action group and NotCheckable
      // for items that cannot be checked, so this fails if the actions are set up in either way.
      QCOMPARE(option.checkType, QStyleOptionMenuItem::NonExclusive);
      // True for exactly one of the two items. With English expected, the French item gives true
      // == false, so unchecked, and the English item false == false, so checked.
      QCOMPARE(option.checked, (item == form.Francais) == (expected == UiLanguage::French));
    }
  }

  void theEnglishMenu() {
    Program program;
    program.form1().English->trigger();
    // The title of the language menu reads the same in both languages. The expected texts here are
    // written out, so a wrong English text in the catalogue is noticed, which a comparison with
    // the catalogue could not do.
    QCOMPARE(withoutMnemonic(program.form1().Langue1->title()), QStringLiteral("Langue"));
    QCOMPARE(withoutMnemonic(program.form1().Projet1->title()), QStringLiteral("Project"));
    QCOMPARE(withoutMnemonic(program.form1().Nouveau1->text()), QStringLiteral("New project (.mcq)"));
    QCOMPARE(withoutMnemonic(program.form1().Ouvrir1->text()), QStringLiteral("Open project (.mcq)"));
    QCOMPARE(withoutMnemonic(program.form1().Quitter1->text()), QStringLiteral("Exit"));
    QCOMPARE(withoutMnemonic(program.form1().AproposdeTavrune1->text()), QStringLiteral("About Tavrune"));
  }

  void selectionsAndTheProjectSurviveASwitch_data() {
    QTest::addColumn<ProjectConfig>("project");
    QTest::newRow("nothing chosen") << ProjectConfig();
    QTest::newRow("worked example") << exampleProject();
    QTest::newRow("Timer0 at 1:8") << timerAtOneToEight();
    QTest::newRow("watchdog rate chosen") << watchdogRate();
    QTest::newRow("partly chosen") << partlyChosen();
  }

  void selectionsAndTheProjectSurviveASwitch() {
    QFETCH(ProjectConfig, project);
    Program program;
    program.context.project = project;
    // Both snapshots are taken before the first switch and serve for both directions, so a change
    // made on the way to English cannot become the new standard for the way back.
    const std::map<QString, int> before = selections(program);
    const std::string file = writeProjectFile(program.context.project);

    program.form1().English->trigger();
    QCOMPARE(selections(program), before);
    QCOMPARE(writeProjectFile(program.context.project), file);
    program.form1().Francais->trigger();
    QCOMPARE(selections(program), before);
    QCOMPARE(writeProjectFile(program.context.project), file);
    // Compares with the row's own copy, which no switch has touched, in addition to the written
    // file.
    QVERIFY(program.context.project == project);
  }

  void timerZeroAtOneToEightKeepsTheDerivedBits() {
    Program program;
    program.context.project = timerAtOneToEight();
    // These checks before the switch pin down the starting point. Without them, a wrong derivation
    // that merely stayed the same would pass.
    QCOMPARE(program.context.project.choice(Field::prescalerWDT), 0);
    const int psa = program.context.project.choice(Field::PSA);
    const int rate = program.context.project.choice(Field::PS2PS1PS0);
    QCOMPARE(psa, 0);
    QCOMPARE(rate, 2);
    program.form1().English->trigger();
    QCOMPARE(program.context.project.choice(Field::prescalerTmr0), 3);
    QCOMPARE(program.context.project.choice(Field::prescalerWDT), 0);
    QCOMPARE(program.context.project.choice(Field::PSA), psa);
    QCOMPARE(program.context.project.choice(Field::PS2PS1PS0), rate);
    auto* shown = program.step(3).findChild<RadioGroup*>(QStringLiteral("RadioGroup1PS2PS1PS0"));
    QVERIFY(shown);
    // The window must agree with the project: a switch that kept the bits but lost the selection
    // shown in step 3 would fail here.
    QCOMPARE(shown->selection(), rate);
  }

  void aLevelAFileGaveToAnInputPinIsCleared_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("English") << UiLanguage::English;
    QTest::newRow("French while French") << UiLanguage::French;
  }

  void aLevelAFileGaveToAnInputPinIsCleared() {
    QFETCH(UiLanguage, language);
    // RA3 is an input in the example; the file gives it a level all the same.
    ProjectConfig saved = exampleProject();
    saved.assign(Field::PORTA_RA3, 1);
    // Makes sure the case is the intended one: if the example ever made RA3 an output, its level
    // would be legitimate and the test would prove nothing.
    QVERIFY(!saved.levelEnabled(Field::PORTA_RA3));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("levels.mcq"));
    {
      // The inner scope closes the file, and so writes it out, before the program opens it below.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(writeProjectFile(saved)));
    }

    Program program;
    // The answer the file dialog will give, which must be set before the command runs.
    program.dialogs.fileAnswers = {path};
    program.form1().Ouvrir1->trigger();
    QVERIFY(program.dialogs.messages.empty());
    // Opening the file keeps the level as it was saved; only the switch below clears it.
    QCOMPARE(program.context.project.choice(Field::PORTA_RA3), 1);

    (language == UiLanguage::French ? program.form1().Francais : program.form1().English)->trigger();
    // -1 stands for no selection. As the level of RA3 was the only thing added to the example, the
    // whole project must then equal the example again.
    QCOMPARE(program.context.project.choice(Field::PORTA_RA3), -1);
    QVERIFY(program.context.project == exampleProject());
  }

  void ctrlEOnStepFourSwitchesEveryWindow() {
    Program program;
    program.form1().Nouveau1->trigger();
    // Clicks through steps 1 to 3, which leaves step 4 as the visible window.
    for (int n = 1; n < 4; ++n) QTest::mouseClick(program.step(n).Button1suivant, Qt::LeftButton);
    StepWindow& form4 = program.step(4);
    form4.activateWindow();
    // Qt delivers shortcuts only in the active window, so the key must wait until step 4 is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&form4));

    QTest::keyClick(&form4, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(program.context.language, UiLanguage::English);
    QCOMPARE(form4.windowTitle(), QStringLiteral("Step 4 -> TRISA"));
    QCOMPARE(withoutMnemonic(program.form1().Langue1->title()), QStringLiteral("Langue"));
    QCOMPARE(program.form1().Label1->text(), QStringLiteral("Project name :"));
    QVERIFY(program.form1().English->isChecked());
    // The switch reaches the hidden windows too, as step 1 shows above, but must not bring any of
    // them into view.
    QCOMPARE(program.visibleSteps(), std::vector<int>{4});

    QTest::keyClick(&form4, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(program.context.language, UiLanguage::French);
    QCOMPARE(form4.windowTitle(), QStringLiteral("Etape 4 -> TRISA"));
    QVERIFY(program.form1().Francais->isChecked());
    QVERIFY(!program.form1().English->isChecked());
  }

  void ctrlEOnStepOne() {
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form1()));
    QTest::keyClick(&program.form1(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(program.context.language, UiLanguage::English);
  }

  // With X11 key bindings a line edit claims Ctrl+E (end of line) and Ctrl+F
  // (next character) for itself; the claim is made here as it is there, so
  // that the test holds whatever bindings the test platform has.
  void theShortcutsActWhileAnEditFieldHasTheFocus_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("field");
    QTest::newRow("step 1 name") << 1 << "EditNom";
    QTest::newRow("step 1 date") << 1 << "EditDate";
    QTest::newRow("step 2 frequency") << 2 << "Edit1";
    QTest::newRow("step 9 name") << 9 << "EditNom";
    QTest::newRow("step 10 value") << 10 << "EditValeur";
  }

  void theShortcutsActWhileAnEditFieldHasTheFocus() {
    QFETCH(int, step);
    QFETCH(QString, field);
    Program program;
    program.form1().Nouveau1->trigger();
    program.walkToStep(step);
    StepWindow& window = program.step(step);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* edit = window.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    edit->setFocus();
    // Without the focus in the field, the test would pass without trying the case it is about.
    QVERIFY(edit->hasFocus());
    ClaimsLanguageKeys claim;
    // The last filter installed is asked first, so the claim comes before any filter already on
    // the field. It is declared after the Program and therefore goes first at the end of the test.
    edit->installEventFilter(&claim);

    QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(program.context.language, UiLanguage::English);
    QVERIFY(program.form1().English->isChecked());
    QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(program.context.language, UiLanguage::French);
    QVERIFY(program.form1().Francais->isChecked());
    // Other keys still reach the field, and the switch changed no edit text.
    QTest::keyClicks(edit, QStringLiteral("AB"));
    QVERIFY(edit->text().endsWith(QStringLiteral("AB")));
  }

  void ctrlEInAPictureWindowWhileItIsModal() {
    Program program;
    TFormBrochage* picture = nullptr;
    for (QWidget* window : program.wizard->windows()) {
      if (auto* found = qobject_cast<TFormBrochage*>(window)) picture = found;
    }
    QVERIFY(picture);
    bool pressed = false;
    // exec() does not return until the window closes, so the key press is queued beforehand and
    // runs inside its event loop.
    QTimer::singleShot(0, picture, [&] {
      if (QTest::qWaitForWindowActive(picture)) {
        QTest::keyClick(picture, Qt::Key_E, Qt::ControlModifier);
        pressed = true;
      }
      // Closes the window even if it never became active. Otherwise exec() would not return; this
      // way the test fails on pressed instead.
      picture->close();
    });
    picture->exec();
    QVERIFY(pressed);
    QCOMPARE(program.context.language, UiLanguage::English);
    QCOMPARE(picture->windowTitle(), QStringLiteral("PIC 16F84A - Pin diagrams"));
  }

  void theAboutWindowBlocksTheShortcuts() {
    Program program;
    TFormAPropos* about = program.wizard->about();
    bool pressed = false;
    QTimer::singleShot(0, about, [&] {
      if (QTest::qWaitForWindowActive(about)) {
        QTest::keyClick(about, Qt::Key_E, Qt::ControlModifier);
        // Step 1 lies behind the modal window.
        QTest::keyClick(&program.form1(), Qt::Key_E, Qt::ControlModifier);
        pressed = true;
      }
      // Outside the condition, so that exec() ends in any case; pressed then tells whether the
      // keys were really sent.
      QTest::mouseClick(about->Button1, Qt::LeftButton);
    });
    about->exec();
    QVERIFY(pressed);
    QCOMPARE(program.context.language, UiLanguage::French);
    QCOMPARE(about->windowTitle(), QStringLiteral("A Propos de Tavrune"));
    QVERIFY(program.form1().Francais->isChecked());
  }

  // Qt's own words follow the interface language: the real save and open
  // dialogs, and the context menu of a text field.
  void qtsOwnWordsFollowTheSwitch_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("saveWords");  // look in, file name, accept, cancel
    QTest::addColumn<QString>("openButton");
    QTest::addColumn<QStringList>("menuWords");
    QTest::newRow("French") << UiLanguage::French
                            << QStringList{"Voir dans :", "Nom de fichier :", "Enregistrer", "Annuler"}
                            << "Ouvrir" << QStringList{"Copier", "Coller"};
    QTest::newRow("English") << UiLanguage::English << QStringList{"Look in:", "File name:", "Save", "Cancel"}
                             << "Open" << QStringList{"Copy", "Paste"};
  }

  void qtsOwnWordsFollowTheSwitch() {
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, saveWords);
    QFETCH(QString, openButton);
    QFETCH(QStringList, menuWords);
    Program program;
    // Back and forth, so that the words come from the last switch, not from the start.
    const UiLanguage other = language == UiLanguage::French ? UiLanguage::English : UiLanguage::French;
    program.wizard->ApplyLanguage(other);
    program.wizard->ApplyLanguage(language);

    // The real service, not the one in Program that gives prepared answers, because the words of
    // Qt's own dialog are what is tested.
    QtDialogService real;
    for (FileDialog::Kind kind : {FileDialog::Kind::Save, FileDialog::Kind::Open}) {
      QStringList words;
      // Runs once the modal dialog has its event loop, reads the words and rejects the dialog,
      // which lets chooseFile return.
      QTimer::singleShot(0, this, [&words] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // These are object names inside Qt's own file dialog. Their order here, followed by the
        // buttons, must match the order of saveWords.
        for (const char* label : {"lookInLabel", "fileNameLabel"})
          if (auto* shown = dialog->findChild<QLabel*>(QLatin1String(label)))
            words << plainWord(shown->text());
        if (auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
          for (QAbstractButton* button : box->buttons()) words << plainWord(button->text());
        dialog->reject();
      });
      FileDialog dialog{kind, projectFileFilter(language), QStringLiteral("mcq"), {}};
      // The dialog was rejected, so no file may come back.
      QCOMPARE(real.chooseFile(&program.form1(), dialog), std::nullopt);
      QStringList expected = saveWords;
      // Only the accept button differs between the two kinds, and it is the third word, index 2.
      if (kind == FileDialog::Kind::Open) expected[2] = openButton;
      QCOMPARE(words, expected);
    }

    program.form1().Nouveau1->trigger();
    // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(program.form1().EditNom->createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) items << plainWord(action->text());
    // Only asks that the words occur, since the menu holds other entries as well.
    for (const QString& word : menuWords) QVERIFY2(items.contains(word), qPrintable(items.join(u',')));
  }

  void theCommandsReadTheLanguageWhenTheyRun() {
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("blink.mcq"));
    const QString source = folder.filePath(QStringLiteral("blink.asm"));
    Program program;
    program.context.project = exampleProject();
    program.form1().English->trigger();
    // The answers are used in order: the first goes to saving the project, the second to
    // generating the source, so they must follow the order of the clicks.
    program.dialogs.fileAnswers = {project, source};
    QTest::mouseClick(program.form11().ButtonSauvegardeConfig, Qt::LeftButton);
    QTest::mouseClick(program.form11().ButtonGenererCode, Qt::LeftButton);
    QVERIFY(program.dialogs.messages.empty());
    QCOMPARE(program.dialogs.fileRequests[0].filter,
             QStringLiteral("Configuration file (*.mcq)|*.mcq|All files (*.*)|*.*"));
    QCOMPARE(program.dialogs.fileRequests[1].filter,
             QStringLiteral("Source code (*.asm)|*.asm|All files (*.*)|*.*"));
    const QString golden = QFINDTESTDATA("../generator/golden/blink-en.asm");
    // QFINDTESTDATA gives an empty path when the file is not found. This must be ruled out first,
    // because fileBytes would return nullopt for it, and two nullopts compare equal.
    QVERIFY(!golden.isEmpty());
    QCOMPARE(fileBytes(source), fileBytes(golden));

    program.form1().Quitter1->trigger();
    // The question may come only after trigger() has returned, so the check is repeated until it
    // appears or the time runs out.
    QTRY_COMPARE(program.dialogs.questions,
                 std::vector<QString>{QStringLiteral("Do you really want to quit Tavrune ?")});
    program.form1().Francais->trigger();
    program.form1().Quitter1->trigger();
    // The questions add up, so this waits for the second one before back() is read; otherwise
    // back() could still be the English question.
    QTRY_COMPARE(program.dialogs.questions.size(), std::size_t{2});
    QCOMPARE(program.dialogs.questions.back(), QStringLiteral("Voulez-vous vraiment quitter Tavrune ?"));
  }
};

}  // namespace tavrune

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below, or
// its meta-object would be undefined when linking.
TAVRUNE_APP_TEST_MAIN(tavrune::LanguageSwitchTest)
#include "languageswitch_test.moc"
