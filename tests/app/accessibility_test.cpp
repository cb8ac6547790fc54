// The program as an assistive tool sees and drives it, through the same
// accessibility interfaces a screen reader or voice control uses: the names
// of the group boxes, menus and fields, choices made by the toggle and press
// actions, and texts set through the text interfaces.

#include "appfixture.h"

#include "catalogue/textcatalogue.h"
#include "widgets/accessiblenames.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

#include <string>

namespace tavrune {

using testing_support::Program;

namespace {

QString accessibleName(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

QString nameOf(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The name of a menu entry as the interface of its menu bar or menu gives it.
QString entryName(QWidget* container, QAction* action) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(container);
  if (!face) return QStringLiteral("(no interface)");
  for (int i = 0; i < face->childCount(); ++i) {
    QAccessibleInterface* child = face->child(i);
    if (child && child->object() == action) return child->text(QAccessible::Name);
  }
  return QStringLiteral("(no entry)");
}

}  // namespace
}  // namespace tavrune

enum class Route { Click, Space, Arrow, ToggleAction, PressAction };
enum class TextRoute { Value, Insert, Replace, Delete };
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(TextRoute)

namespace tavrune {
namespace {

// A text change as an assistive tool makes it; start and end count characters.
void setThroughInterface(QLineEdit* edit, TextRoute route, int start, int end, const QString& text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
  QVERIFY(face);
  if (route == TextRoute::Value) {
    face->setText(QAccessible::Value, text);
    return;
  }
  QAccessibleEditableTextInterface* editable = face->editableTextInterface();
  QVERIFY(editable);
  if (route == TextRoute::Insert) editable->insertText(start, text);
  if (route == TextRoute::Replace) editable->replaceText(start, end, text);
  if (route == TextRoute::Delete) editable->deleteText(start, end);
}

QByteArray modelText(const Program& program, TextField field) {
  return QByteArray::fromStdString(program.context.project.text(field));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  static void switchTo(Program& program, const QString& languages) {
    for (const QChar language : languages) {
      if (language == QLatin1Char('E')) program.form1().English->trigger();
      if (language == QLatin1Char('F')) program.form1().Francais->trigger();
    }
  }

  static void switches_data() {
    QTest::addColumn<QString>("switches");  // E: English, F: French, in order
    QTest::newRow("at start") << "";
    QTest::newRow("English") << "E";
    QTest::newRow("English and back") << "EF";
    QTest::newRow("English twice") << "EE";
    QTest::newRow("French while French") << "F";
  }

 private slots:
  // Each box is named by its own caption as shown, not by the box around it.
  void everyGroupBoxIsNamedByItsOwnCaption_data() { switches_data(); }
  void everyGroupBoxIsNamedByItsOwnCaption() {
    QFETCH(QString, switches);
    Program program;
    switchTo(program, switches);
    const UiLanguage language = program.context.language;
    for (int step = 1; step <= Wizard::kStepCount; ++step) {
      StepWindow& window = program.step(step);
      for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        const std::string where = "step " + std::to_string(step) + " " + box->objectName().toStdString();
        QVERIFY2(!box->title().contains(QLatin1Char('&')), where.c_str());
        QCOMPARE(accessibleName(box), box->title());
      }
      // The captions the catalogue gives, in the language in force.
      const QString windowName = window.objectName();
      int captioned = 0;
      for (const CatalogueRow& row : TextCatalogue::windowRows(windowName.toStdString())) {
        if (row.kind != TextKind::Caption) continue;
        auto* box = window.findChild<QGroupBox*>(nameOf(row.control));
        if (!box) continue;
        const auto& texts = language == UiLanguage::French ? row.french : row.english;
        QCOMPARE(box->title(), toQString(texts.front()));
        QCOMPARE(accessibleName(box), toQString(texts.front()));
        ++captioned;
      }
      if (step >= 2 && step <= 9) QVERIFY2(captioned > 0, qPrintable(windowName));
    }
  }

  // The faults as they were heard: a fuse group of step 2 named after the
  // box around it, and the uncaptioned box of step 9 after the grid's box.
  void nestedBoxesAreNotNamedAfterTheirParent_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("step 2 CP") << 2 << "RadioGroup1CP"
                               << "CP (Code Protection bit)";
    QTest::newRow("step 2 OSC") << 2 << "RadioGroup1OSC"
                                << "OSC (Oscillator Selection bits) ";
    QTest::newRow("step 3 Prescaler box") << 3 << "GroupBox1prescaler"
                                          << "Prescaler";
    QTest::newRow("step 3 Timer0 rates") << 3 << "RadioGroup1prescalerTmr0"
                                         << "Prescaler du Timer0";
    QTest::newRow("step 4 RA4") << 4 << "RadioGroup1RA4"
                                << "Broche RA4/T0CKI";
    QTest::newRow("step 7 RB0") << 7 << "RadioGroupRB0"
                                << "Broche RB0";
    QTest::newRow("step 8 GIE") << 8 << "RadioGroupGIE"
                                << "GIE (Global Interrupt Enable bit)";
    QTest::newRow("step 9 uncaptioned") << 9 << "GroupBox2"
                                        << "";
  }
  void nestedBoxesAreNotNamedAfterTheirParent() {
    QFETCH(int, step);
    QFETCH(QString, box);
    QFETCH(QString, name);
    Program program;
    auto* group = program.step(step).findChild<QGroupBox*>(box);
    QVERIFY(group);
    auto* parentBox = qobject_cast<QGroupBox*>(group->parentWidget());
    QVERIFY(parentBox && !parentBox->title().isEmpty());
    QCOMPARE(accessibleName(group), name);
  }

  // Every field is named by the label in front of it, in both languages.
  void editFieldsAreNamedByTheirLabels_data() { switches_data(); }
  void editFieldsAreNamedByTheirLabels() {
    QFETCH(QString, switches);
    Program program;
    switchTo(program, switches);
    int fields = 0;
    for (int step = 1; step <= Wizard::kStepCount; ++step) {
      for (QLabel* label : program.step(step).findChildren<QLabel*>()) {
        if (!label->buddy()) continue;
        ++fields;
        if (qobject_cast<QComboBox*>(label->buddy())) {
          // A list's name is the item it shows; its label is its relation.
          QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label->buddy());
          QVERIFY(face);
          const auto labels = face->relations(QAccessible::Label);
          QCOMPARE(labels.size(), 1);
          QCOMPARE(labels.front().first->text(QAccessible::Name), label->text());
          continue;
        }
        QCOMPARE(accessibleName(label->buddy()), label->text());
      }
    }
    QVERIFY(fields > 0);
    QCOMPARE(accessibleName(program.form1().EditNom), program.form1().Label1->text());
  }

  // The names of the menus and their items are the captions as shown: the
  // "&" of the Alt letter is no part of them.
  void menuNamesAreTheCaptionsWithoutTheirMark_data() { switches_data(); }
  void menuNamesAreTheCaptionsWithoutTheirMark() {
    QFETCH(QString, switches);
    Program program;
    switchTo(program, switches);
    TForm1& form = program.form1();
    const UiLanguage language = program.context.language;
    for (const CatalogueRow& row : TextCatalogue::menuRows()) {
      const QString control = nameOf(row.control);
      const QString caption = toQString((language == UiLanguage::French ? row.french : row.english).front());
      if (auto* menu = form.findChild<QMenu*>(control)) {
        QCOMPARE(entryName(form.MainMenu1, menu->menuAction()), caption);
        continue;
      }
      auto* action = form.findChild<QAction*>(control);
      QVERIFY2(action, qPrintable(control));
      QCOMPARE(entryName(qobject_cast<QWidget*>(action->parent()), action), caption);
    }
    QCOMPARE(entryName(form.MainMenu1, form.Apropos1->menuAction()), QStringLiteral("?"));
    QCOMPARE(entryName(form.Langue1, form.Francais), QString::fromUtf8("Fran\u00e7ais"));
    QCOMPARE(entryName(form.Langue1, form.English), QStringLiteral("English"));
  }

  // A pick is the same user choice whichever way it is made: the project
  // takes it and the prescaler rules run.
  void aChoiceFromEveryRouteRunsTheRule_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<int>>("expected");  // prescalerTmr0, prescalerWDT, PSA, PS2PS1PS0
    const QString timer0 = QStringLiteral("RadioGroup1prescalerTmr0");
    const QString watchdog = QStringLiteral("RadioGroup1prescalerWDT");
    const QList<int> timer0At256{8, 0, 0, 7};
    const QList<int> watchdogAt128{0, 7, 1, 7};
    QTest::newRow("toggle action, Timer0 1:256") << Route::ToggleAction << timer0 << 8 << timer0At256;
    QTest::newRow("press action, Timer0 1:256") << Route::PressAction << timer0 << 8 << timer0At256;
    QTest::newRow("click, Timer0 1:256") << Route::Click << timer0 << 8 << timer0At256;
    QTest::newRow("Space, Timer0 1:256") << Route::Space << timer0 << 8 << timer0At256;
    QTest::newRow("arrow key, Timer0 1:256") << Route::Arrow << timer0 << 8 << timer0At256;
    QTest::newRow("toggle action, watchdog 1:128") << Route::ToggleAction << watchdog << 7 << watchdogAt128;
    QTest::newRow("press action, watchdog 1:128") << Route::PressAction << watchdog << 7 << watchdogAt128;
    QTest::newRow("toggle action, Timer0 1:1")
        << Route::ToggleAction << timer0 << 0 << QList<int>{0, -1, 1, -1};
  }
  void aChoiceFromEveryRouteRunsTheRule() {
    QFETCH(Route, route);
    QFETCH(QString, group);
    QFETCH(int, item);
    QFETCH(QList<int>, expected);
    Program program;
    program.form1().Nouveau1->trigger();
    QTest::mouseClick(program.step(1).Button1suivant, Qt::LeftButton);
    QTest::mouseClick(program.step(2).Button1suivant, Qt::LeftButton);
    StepWindow& window = program.step(3);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* radios = window.findChild<RadioGroup*>(group);
    QVERIFY(radios);
    QRadioButton* button = radios->button(item);
    switch (route) {
      case Route::Click:
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        break;
      case Route::Space:
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        break;
      case Route::Arrow:
        // Qt's arrow keys move the choice once an item is checked.
        radios->button(item - 1)->setFocus();
        QTest::keyClick(radios->button(item - 1), Qt::Key_Space);
        QTest::keyClick(radios->button(item - 1), Qt::Key_Down);
        break;
      case Route::ToggleAction:
      case Route::PressAction: {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(actions);
        const QString action = route == Route::ToggleAction ? QAccessibleActionInterface::toggleAction()
                                                            : QAccessibleActionInterface::pressAction();
        actions->doAction(action);
        break;
      }
    }
    // A press is an animated click and lands a moment later.
    QTRY_COMPARE(radios->selection(), item);
    const ProjectConfig& project = program.context.project;
    const QList<int> got{project.choice(Field::prescalerTmr0), project.choice(Field::prescalerWDT),
                         project.choice(Field::PSA), project.choice(Field::PS2PS1PS0)};
    QCOMPARE(got, expected);
    // The window shows what the rules set.
    QCOMPARE(window.findChild<RadioGroup*>(QStringLiteral("RadioGroup1PSA"))->selection(), expected[2]);
    QCOMPARE(window.findChild<RadioGroup*>(QStringLiteral("RadioGroup1PS2PS1PS0"))->selection(), expected[3]);
  }

  // A group the user cannot click offers no action either.
  void aDisabledGroupTakesNoChoiceFromAnAction_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("field");
    QTest::newRow("step 3 PSA") << 3 << "RadioGroup1PSA" << int(index(Field::PSA));
    QTest::newRow("step 3 PS2PS1PS0") << 3 << "RadioGroup1PS2PS1PS0" << int(index(Field::PS2PS1PS0));
    QTest::newRow("step 5 RA0 level, pin not an output")
        << 5 << "RadioGroup1RA0" << int(index(Field::PORTA_RA0));
  }
  void aDisabledGroupTakesNoChoiceFromAnAction() {
    QFETCH(int, step);
    QFETCH(QString, group);
    QFETCH(int, field);
    Program program;
    auto* radios = program.step(step).findChild<RadioGroup*>(group);
    QVERIFY(radios && !radios->isEnabled());
    for (const QString& action :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
      QAccessible::queryAccessibleInterface(radios->button(1))->actionInterface()->doAction(action);
    }
    QTest::qWait(300);  // longer than an animated click
    QCOMPARE(radios->selection(), -1);
    QCOMPARE(program.context.project.choice(fieldAt(field)), -1);
    QVERIFY(program.context.project == ProjectConfig());
  }

  // Text from an assistive tool counts as typing: the same characters are
  // refused, and a refused text leaves the project's text in the field.
  void stepOneTextsThroughTheInterface_data() {
    QTest::addColumn<TextRoute>("route");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    // The name field holds "abc", typed, when each row starts.
    QTest::newRow("value set") << TextRoute::Value << 0 << 0 << "blink"
                               << "blink" << QByteArray("blink");
    QTest::newRow("value with an accent") << TextRoute::Value << 0 << 0 << "\u00e9t\u00e9"
                                          << "\u00e9t\u00e9" << QByteArray("\xE9t\xE9");
    QTest::newRow("inserted letters") << TextRoute::Insert << 3 << 3 << "de"
                                      << "abcde" << QByteArray("abcde");
    QTest::newRow("replaced letter") << TextRoute::Replace << 0 << 1 << "x"
                                     << "xbc" << QByteArray("xbc");
    QTest::newRow("deleted letter") << TextRoute::Delete << 0 << 1 << ""
                                    << "bc" << QByteArray("bc");
    QTest::newRow("refused: value with [") << TextRoute::Value << 0 << 0 << "a[b"
                                           << "abc" << QByteArray("abc");
    QTest::newRow("refused: inserted [") << TextRoute::Insert << 1 << 1 << "["
                                         << "abc" << QByteArray("abc");
    QTest::newRow("refused: inserted ]") << TextRoute::Insert << 3 << 3 << "]"
                                         << "abc" << QByteArray("abc");
    QTest::newRow("refused: replaced by a Greek letter") << TextRoute::Replace << 0 << 1 << "\u03a9"
                                                         << "abc" << QByteArray("abc");
    QTest::newRow("refused: value outside Windows-1252") << TextRoute::Value << 0 << 0 << "\u4e2d"
                                                         << "abc" << QByteArray("abc");
  }
  void stepOneTextsThroughTheInterface() {
    QFETCH(TextRoute, route);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    Program program;
    TForm1& form = program.form1();
    form.Nouveau1->trigger();
    for (auto [edit, field] :
         {std::pair{form.EditNom, TextField::ProjectName}, std::pair{form.EditAuteur, TextField::Author},
          std::pair{form.EditDate, TextField::Date}}) {
      QTest::keyClicks(edit, QStringLiteral("abc"));
      setThroughInterface(edit, route, start, end, text);
      QCOMPARE(edit->text(), shown);
      QCOMPARE(modelText(program, field), stored);
    }
  }

  // Before a project is started the fields are closed to every route: the
  // field stays empty and the project as it was.
  void aDisabledFieldTakesNoText_data() {
    QTest::addColumn<TextRoute>("route");
    QTest::addColumn<int>("end");
    QTest::newRow("value") << TextRoute::Value << 0;
    QTest::newRow("insert") << TextRoute::Insert << 0;
    QTest::newRow("replace") << TextRoute::Replace << 0;
  }
  void aDisabledFieldTakesNoText() {
    QFETCH(TextRoute, route);
    QFETCH(int, end);
    Program program;
    TForm1& form = program.form1();
    for (QLineEdit* edit : {form.EditNom, form.EditAuteur, form.EditDate}) {
      QVERIFY(!edit->isEnabled());
      setThroughInterface(edit, route, 0, end, QStringLiteral("blink"));
      QCOMPARE(edit->text(), QString());
    }
    QVERIFY(program.context.project == ProjectConfig());
    // Opened later, the field shows the project's text, not the refused one.
    form.Nouveau1->trigger();
    QCOMPARE(form.EditNom->text(), QString());
  }

  // The fields of steps 2, 9 and 10 refuse through the interface what they
  // refuse from the keyboard, and keep their text.
  void stepFieldsRefuseWhatTheKeyboardCannotType_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("field");
    QTest::newRow("step 2 frequency") << 2 << "Edit1";
    QTest::newRow("step 9 name") << 9 << "EditNom";
    QTest::newRow("step 9 value") << 9 << "EditValeur";
    QTest::newRow("step 10 address") << 10 << "EditAdresse";
  }
  void stepFieldsRefuseWhatTheKeyboardCannotType() {
    QFETCH(int, step);
    QFETCH(QString, field);
    Program program;
    auto* edit = program.step(step).findChild<QLineEdit*>(field);
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("12"));
    setThroughInterface(edit, TextRoute::Insert, 1, 1, QStringLiteral("\u03a9"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    setThroughInterface(edit, TextRoute::Insert, 2, 2, QStringLiteral("3"));
    QCOMPARE(edit->text(), QStringLiteral("123"));
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::AccessibilityTest)
#include "accessibility_test.moc"
