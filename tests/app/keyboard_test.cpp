// The program without a mouse: the menus from F10 and Alt + letter, the focus
// of each step as it appears, Tab in reading order, Space on buttons, the mark
// on the focused control, and a whole run from new project to saved files.

#include "appfixture.h"

#include "app/recentprojectlist.h"
#include "app/sourcepreviewwindow.h"

#include "projectfile/projectfile.h"
#include "steps/form9bis.h"
#include "ui/aboutwindow.h"
#include "widgets/accessiblenames.h"
#include "widgets/radiogroup.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>

#include <optional>

namespace tavrune {

using testing_support::Program;

namespace {

// A radio button stands for its group: Tab stops at the group once.
QString controlName(const QWidget* widget) {
  // focusWidget() is null while no window of the program has the focus. A readable placeholder
  // lets the comparison in the test fail with a text instead of a crash.
  if (!widget) return QStringLiteral("(none)");
  // Both conditions are needed: only a radio button sitting directly in a RadioGroup takes the
  // name of its group. Every other widget keeps its own object name.
  if (qobject_cast<const QRadioButton*>(widget) && qobject_cast<const RadioGroup*>(widget->parentWidget()))
    return widget->parentWidget()->objectName();
  return widget->objectName();
}

// Asked anew at each call, since a key press may move the focus. The result can be null, so
// callers test it or fall back to a window.
QWidget* focused() { return QApplication::focusWidget(); }

// Sends the key to whatever holds the focus at this moment, so a series of calls follows the focus
// from control to control. A failing QVERIFY leaves only this helper: the test is marked as
// failed, but the caller goes on with its next line.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Before any control has the focus, the key goes to the active window itself.
  QWidget* target = focused() ? focused() : QApplication::activeWindow();
  QVERIFY(target);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// The controls Tab visits from the focused one until it comes back to it.
QStringList tabCycle() {
  // Stays empty when nothing has the focus. An empty list matches no row of the tab order test, so
  // a step that took no keyboard fails there.
  QStringList names;
  const QWidget* start = focused();
  if (!start) return names;
  names.append(controlName(start));
  // The limit stops a focus chain that never leads back to the start, for example one that loops
  // among later controls. The list then ends with the marker below and the comparison fails.
  for (int i = 0; i < 60; ++i) {
    press(Qt::Key_Tab);
    // Widgets are compared, not names, and the start is not added a second time. With three
    // controls A, B, C the third Tab returns to A and the list is A, B, C.
    if (focused() == start) return names;
    names.append(controlName(focused()));
  }
  names.append(QStringLiteral("(no way back)"));
  return names;
}

// Keeps a file that cannot be opened (nullopt) apart from one that is there but empty (an empty
// array).
std::optional<QByteArray> fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private:
  // Step 1 on screen with the keyboard on it, a project started from the menu.
  static void startProject(Program& program) {
    // The window must be active first: QApplication reports no focus widget for a window that is
    // not, and the tests read the focus right after this helper.
    QVERIFY(QTest::qWaitForWindowActive(&program.form1()));
    program.form1().Nouveau1->trigger();
  }

  // The step on screen and holding the keyboard.
  static void goTo(Program& program, int step) {
    program.walkToStep(step);
    QCOMPARE(program.visibleSteps(), std::vector<int>{step});
    QVERIFY(QTest::qWaitForWindowActive(&program.step(step)));
  }

 private slots:
  // Qt Test calls the function with the _data suffix first, then runs the test of the same name
  // once for each row.
  void menusOpenFromTheKeyboard_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("key");
    // Key and modifiers travel as int and are cast back in the test. A value streamed into a row
    // must have the type of its column, hence the int(...) around each key.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("inField");    // pressed in the name field of a started project
    QTest::addColumn<QString>("active");  // the item highlighted as the menu opens
    const int alt = Qt::AltModifier;
    QTest::newRow("F10") << false << int(Qt::Key_F10) << 0 << "Projet1" << false << "Nouveau1";
    QTest::newRow("Alt+P Projet") << false << int(Qt::Key_P) << alt << "Projet1" << false << "Nouveau1";
    QTest::newRow("Alt+L Language") << false << int(Qt::Key_L) << alt << "Langue1" << false << "Francais";
    // The pin view stands first in the "?" menu.
    QTest::newRow("Alt+? help") << false << int(Qt::Key_Question) << alt << "Apropos1" << false
                                << "VuedesBroches1";
    // The rows in English expect the same object names as those in French: the language changes
    // the titles, not the names.
    QTest::newRow("F10 in English") << true << int(Qt::Key_F10) << 0 << "Projet1" << false << "Nouveau1";
    QTest::newRow("Alt+P Project") << true << int(Qt::Key_P) << alt << "Projet1" << false << "Nouveau1";
    QTest::newRow("Alt+L Langue") << true << int(Qt::Key_L) << alt << "Langue1" << false << "Francais";
    // New and open are closed once a project is under way: the first enabled item is quit.
    QTest::newRow("F10 from the name field")
        << false << int(Qt::Key_F10) << 0 << "Projet1" << true << "Quitter1";
    // Here the letter goes to a text field that could take it as typing. The menu must win, and
    // the test checks that the field stays empty.
    QTest::newRow("Alt+P from the name field")
        << false << int(Qt::Key_P) << alt << "Projet1" << true << "Quitter1";
    QTest::newRow("Alt+L from the name field")
        << false << int(Qt::Key_L) << alt << "Langue1" << true << "Francais";
  }
  void menusOpenFromTheKeyboard() {
    QFETCH(bool, english);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, menu);
    QFETCH(bool, inField);
    QFETCH(QString, active);
    Program program;
    // The language is set before the menu key is sent, so the letter is tried against the
    // translated titles.
    if (english) program.form1().English->trigger();
    TForm1& form = program.form1();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (inField) {
      form.Nouveau1->trigger();
      QTRY_COMPARE(focused(), form.EditNom);
    }
    // Without a started project the focus may be nowhere, and the key is then sent to the form.
    QTest::keyClick(focused() ? focused() : &form, static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), menu);
    // A menu can be open with nothing highlighted. This guards the next line, which reads the name
    // of the highlighted item.
    QVERIFY(opened->activeAction());
    QCOMPARE(opened->activeAction()->objectName(), active);
    // The key that opened the menu must not also have been typed into the name field.
    QCOMPARE(form.EditNom->text(), QString());
    // An open popup takes the keyboard for the whole application, so it is closed before this row
    // ends and its Program goes away.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }

  // Alt+P opens the Project menu as F10 does: its first item highlighted
  // for Return, and the field keeping the keyboard behind it. Qt's own
  // Alt+P gives the keyboard to the menu bar as the menu opens, and with
  // Orca running that menu closed at once; the other menus keep Qt's way.
  void altPOpensTheProjectMenuAsF10Does_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F10") << false << int(Qt::Key_F10) << 0;
    QTest::newRow("Alt+P Projet") << false << int(Qt::Key_P) << int(Qt::AltModifier);
    QTest::newRow("Alt+P Project") << true << int(Qt::Key_P) << int(Qt::AltModifier);
  }
  void altPOpensTheProjectMenuAsF10Does() {
    QFETCH(bool, english);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Program program;
    TForm1& form = program.form1();
    if (english) form.English->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Nouveau1->trigger();
    QTRY_COMPARE(focused(), form.EditNom);
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget(), form.Projet1);
    QVERIFY(form.Projet1->activeAction());
    QCOMPARE(form.Projet1->activeAction()->objectName(), QStringLiteral("Quitter1"));
    QCOMPARE(form.MainMenu1->activeAction(), form.Projet1->menuAction());
    QCOMPARE(focused(), form.EditNom);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }

  // The first enabled item may hold a submenu ("Projets récents" once a
  // project is under way and the list has one): the menu opens with that
  // item highlighted, its submenu closed, as Qt's own Alt+P left it, so that
  // Down and Up still move in the Project menu.
  void aSubmenuFirstIsHighlightedNotOpened_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F10") << int(Qt::Key_F10) << 0;
    QTest::newRow("Alt+P") << int(Qt::Key_P) << int(Qt::AltModifier);
  }
  void aSubmenuFirstIsHighlightedNotOpened() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Program program;
    TForm1& form = program.form1();
    program.wizard->recentProjects()->add(QStringLiteral("/projects/led.mcq"));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Nouveau1->trigger();
    QTRY_COMPARE(focused(), form.EditNom);
    QVERIFY(form.ProjetsRecents1->menuAction()->isEnabled());
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activePopupWidget(), form.Projet1);
    QCOMPARE(form.Projet1->activeAction(), form.ProjetsRecents1->menuAction());
    QVERIFY(!form.ProjetsRecents1->isVisible());
    QTest::keyClick(form.Projet1, Qt::Key_Down);
    QCOMPARE(form.Projet1->activeAction(), form.Quitter1);
    QTest::keyClick(form.Projet1, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }

  // With a screen reader running, Qt's bridge to it hands each key back to
  // the program only once the reader has seen it, while Alt+P is matched at
  // once: the Alt of Alt+P can reach the program after the menu opened,
  // before or after the Alt's release, posted to the window it was pressed
  // in, and an Alt pressed in a menu closes it. That late Alt leaves the
  // menu open, so Return runs its first item; an Alt pressed in the open
  // menu, whose window then has the keys, still closes it.
  void theLateAltOfAltPLeavesTheMenuOpen_data() {
    QTest::addColumn<bool>("releasedFirst");
    QTest::addColumn<bool>("late");
    QTest::newRow("the Alt of Alt+P, late") << false << true;
    QTest::newRow("the Alt of Alt+P, later than its release") << true << true;
    QTest::newRow("Alt pressed in the open menu") << true << false;
  }
  void theLateAltOfAltPLeavesTheMenuOpen() {
    QFETCH(bool, releasedFirst);
    QFETCH(bool, late);
    Program program;
    TForm1& form = program.form1();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyPress(&form, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.Projet1);
    if (releasedFirst) QTest::keyRelease(form.Projet1, Qt::Key_P, Qt::AltModifier);
    QWindow* window = late ? form.windowHandle() : form.Projet1->windowHandle();
    QVERIFY(window);
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier));
    QCoreApplication::processEvents();
    if (!late) {
      QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
      return;
    }
    QCOMPARE(QApplication::activePopupWidget(), form.Projet1);
    if (!releasedFirst) QTest::keyRelease(form.Projet1, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), form.Projet1);
    QTest::keyClick(form.Projet1, Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(form.EditNom->isEnabled());
    QTRY_COMPARE(focused(), form.EditNom);
  }

  // In an open menu the underlined letter alone picks the item.
  // Return runs the highlighted item: the first one, as the menu opens.
  void aLetterPicksTheItemOfAnOpenMenu_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<int>("itemKey");
    // Names the group of checks the test runs for the row. A text without a branch of its own ends
    // in the last one, which expects the About window, so a new effect needs a new branch.
    QTest::addColumn<QString>("effect");
    QTest::newRow("Alt+P N: new project") << false << int(Qt::Key_P) << int(Qt::Key_N) << "new project";
    QTest::newRow("F10 N: new project") << false << int(Qt::Key_F10) << int(Qt::Key_N) << "new project";
    QTest::newRow("Alt+L E: English") << false << int(Qt::Key_L) << int(Qt::Key_E) << "English";
    QTest::newRow("Alt+? A: About") << false << int(Qt::Key_Question) << int(Qt::Key_A) << "About";
    QTest::newRow("Alt+? S: source preview")
        << false << int(Qt::Key_Question) << int(Qt::Key_S) << "source preview";
    QTest::newRow("Alt+? S in English: source preview")
        << true << int(Qt::Key_Question) << int(Qt::Key_S) << "source preview";
    QTest::newRow("F10 Return: new project")
        << false << int(Qt::Key_F10) << int(Qt::Key_Return) << "new project";
    QTest::newRow("Alt+P Return: new project")
        << false << int(Qt::Key_P) << int(Qt::Key_Return) << "new project";
    QTest::newRow("F10 Return in English: new project")
        << true << int(Qt::Key_F10) << int(Qt::Key_Return) << "new project";
    QTest::newRow("Alt+P Return in English: new project")
        << true << int(Qt::Key_P) << int(Qt::Key_Return) << "new project";
    QTest::newRow("F10 N in English: new project")
        << true << int(Qt::Key_F10) << int(Qt::Key_N) << "new project";
  }
  void aLetterPicksTheItemOfAnOpenMenu() {
    QFETCH(bool, english);
    QFETCH(int, menuKey);
    QFETCH(int, itemKey);
    QFETCH(QString, effect);
    Program program;
    TForm1& form = program.form1();
    if (english) form.English->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // F10 opens the menu bar alone; the letters need Alt.
    QTest::keyClick(&form, static_cast<Qt::Key>(menuKey),
                    menuKey == Qt::Key_F10 ? Qt::NoModifier : Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    // Sent to the popup and without Alt: inside an open menu the plain letter or Return is enough.
    QTest::keyClick(QApplication::activePopupWidget(), static_cast<Qt::Key>(itemKey));
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    if (effect == QLatin1String("new project")) {
      QVERIFY(form.EditNom->isEnabled());
      // The item closes once a project is under way, which shows that the action really ran.
      QVERIFY(!form.Nouveau1->isEnabled());
      // The keyboard is on the first field, ready for the name.
      QCOMPARE(focused(), form.EditNom);
      // Typed without a click or Tab first, then read from the model, so the focus and the path
      // from the field to the project are checked together.
      QTest::keyClicks(focused(), QStringLiteral("led"));
      QCOMPARE(program.context.project.text(TextField::ProjectName), std::string("led"));
    } else if (effect == QLatin1String("English")) {
      QCOMPARE(program.context.language, UiLanguage::English);
      // The title carries the mark of its underlined letter, which is taken out before the
      // comparison.
      QCOMPARE(withoutMnemonic(form.Projet1->title()), QStringLiteral("Project"));
    } else if (effect == QLatin1String("source preview")) {
      QVERIFY(program.wizard->sourcePreview());
      QVERIFY(program.wizard->sourcePreview()->isVisible());
    } else {
      // The whole list is compared, so a second modal window fails the test as much as a missing
      // one.
      QCOMPARE(program.dialogs.modalWindows, std::vector<QDialog*>{program.wizard->about()});
    }
  }

  void eachStepTakesTheKeyboardOnItsFirstControl_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("first");
    // A new project: no pin is an output yet, so no level group of steps 5 and 7 is open.
    QTest::newRow("step 1") << 1 << "EditNom";
    QTest::newRow("step 2") << 2 << "RadioGroup1CP";
    QTest::newRow("step 3") << 3 << "RadioGroup1NOT_RBPU";
    QTest::newRow("step 4") << 4 << "RadioGroup1RA4";
    QTest::newRow("step 5") << 5 << "Button2precedant";
    QTest::newRow("step 6") << 6 << "RadioGroupRB7";
    QTest::newRow("step 7") << 7 << "Button2precedant";
    QTest::newRow("step 8") << 8 << "RadioGroupGIE";
    QTest::newRow("step 9") << 9 << "StringGrid1";
    QTest::newRow("step 10") << 10 << "StringGrid1";
    QTest::newRow("step 11") << 11 << "ButtonSauvegardeConfig";
  }
  void eachStepTakesTheKeyboardOnItsFirstControl() {
    QFETCH(int, step);
    QFETCH(QString, first);
    Program program;
    startProject(program);
    goTo(program, step);
    QTRY_COMPARE(QApplication::activeWindow(), &program.step(step));
    QCOMPARE(controlName(focused()), first);
    // Back and forth: the step takes the keyboard again each time it appears.
    if (step > 1) {
      QTest::mouseClick(program.step(step).Button2precedant, Qt::LeftButton);
      // Before step 10 comes step 9 bis, the delays.
      StepWindow* before =
          step == 10 ? static_cast<StepWindow*>(program.wizard->delayStep()) : &program.step(step - 1);
      QTRY_COMPARE(QApplication::activeWindow(), before);
      QTest::mouseClick(before->Button1suivant, Qt::LeftButton);
      QTRY_COMPARE(QApplication::activeWindow(), &program.step(step));
      QCOMPARE(controlName(focused()), first);
    }
  }

  void tabFollowsTheReadingOrder_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("order");
    const QString back = QStringLiteral("Button2precedant");
    const QString next = QStringLiteral("Button1suivant");
    QTest::newRow("step 1") << 1 << QStringList{"EditNom", "EditAuteur", "EditDate", "ComboMicro", next};
    // The fuse column, then the pictures and the calculator beside it.
    QTest::newRow("step 2") << 2
                            << QStringList{"RadioGroup1CP",
                                           "RadioGroup1WDT",
                                           "RadioGroup1PWRTE",
                                           "RadioGroup1OSC",
                                           "Button1RC",
                                           "Button1ext",
                                           "Button2quartz",
                                           "Edit1",
                                           "Edit2",
                                           "Edit3",
                                           "Button1",
                                           back,
                                           next};
    // The option column, then the prescaler box; its derived groups take no focus.
    QTest::newRow("step 3") << 3
                            << QStringList{"RadioGroup1NOT_RBPU",
                                           "RadioGroup1INTEDG",
                                           "RadioGroup1T0CS",
                                           "RadioGroup1T0SE",
                                           "RadioGroup1prescalerTmr0",
                                           "RadioGroup1prescalerWDT",
                                           back,
                                           next};
    // Pins as in the register: RA4 alone on the top row, RA3 to RA0 below.
    QTest::newRow("step 4") << 4
                            << QStringList{"RadioGroup1RA4",
                                           "RadioGroup1RA3",
                                           "RadioGroup1RA2",
                                           "RadioGroup1RA1",
                                           "RadioGroup1RA0",
                                           "Button1brochage",
                                           back,
                                           next};
    QTest::newRow("step 6") << 6
                            << QStringList{"RadioGroupRB7",
                                           "RadioGroupRB6",
                                           "RadioGroupRB5",
                                           "RadioGroup1RB4",
                                           "RadioGroupRB3",
                                           "RadioGroupRB2",
                                           "RadioGroupRB1",
                                           "RadioGroupRB0",
                                           "Button1brochage",
                                           back,
                                           next};
    QTest::newRow("step 8") << 8
                            << QStringList{"RadioGroupGIE",
                                           "RadioGroupEEIE",
                                           "RadioGroupT0IE",
                                           "RadioGroupINTE",
                                           "RadioGroupRBIE",
                                           "CheckBoxDispatch",
                                           "ButtonLogicinterrupt",
                                           back,
                                           next};
    // The grid, then the box beside it line by line.
    QTest::newRow("step 9") << 9 << QStringList{"StringGrid1", "ButtonNew", "ButtonModif", "ButtonSup",
                                                "EditAdresse", "EditNom",   "EditValeur",  "ButtonEffacer",
                                                back,          next};
    QTest::newRow("step 10") << 10 << QStringList{"StringGrid1", "EditAdresse", "EditValeur",
                                                  "ButtonModif", back,          next};
    // "Générer" stays closed until a complete project is saved.
    QTest::newRow("step 11") << 11 << QStringList{"ButtonSauvegardeConfig", "ButtonQuitter", back};
  }
  void tabFollowsTheReadingOrder() {
    QFETCH(int, step);
    QFETCH(QStringList, order);
    Program program;
    startProject(program);
    goTo(program, step);
    QCOMPARE(tabCycle(), order);
  }

  void spacePressesTheFocusedButton_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    // Equal to the starting step for buttons that open a picture, since these leave the step on
    // screen.
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<int>("pictures");  // modal windows opened
    QTest::newRow("step 1 >>") << 1 << "Button1suivant" << 2 << 0;
    QTest::newRow("step 2 >>") << 2 << "Button1suivant" << 3 << 0;
    QTest::newRow("step 3 <<") << 3 << "Button2precedant" << 2 << 0;
    QTest::newRow("step 2 RC oscillator") << 2 << "Button1RC" << 2 << 1;
    QTest::newRow("step 8 interrupt logic") << 8 << "ButtonLogicinterrupt" << 8 << 1;
    QTest::newRow("step 11 <<") << 11 << "Button2precedant" << 10 << 0;
  }
  void spacePressesTheFocusedButton() {
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(int, stepAfter);
    QFETCH(int, pictures);
    Program program;
    startProject(program);
    goTo(program, step);
    // The search is limited to the window of the step, because names such as Button1suivant occur
    // in many steps.
    auto* target = program.step(step).findChild<QPushButton*>(button);
    QVERIFY(target);
    // Reached by Tab, as a keyboard user reaches it.
    for (int i = 0; i < 30 && focused() != target; ++i) press(Qt::Key_Tab);
    // The loop above also ends after 30 presses without success. This line tells the two endings
    // apart before Space is pressed on the wrong control.
    QCOMPARE(focused(), target);
    press(Qt::Key_Space);
    QCOMPARE(program.visibleSteps(), std::vector<int>{stepAfter});
    QCOMPARE(program.dialogs.modalWindows.size(), std::size_t(pictures));
  }

  // The focused control looks different from the same control without the
  // focus, also when the focus did not come from a key, so a keyboard user
  // always sees where the keys go.
  void theFocusedControlIsMarked_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("control");
    QTest::newRow("step 1 name field") << 1 << "EditNom";
    QTest::newRow("step 1 >>") << 1 << "Button1suivant";
    QTest::newRow("step 2 fuse item") << 2 << "RadioGroup1CP";
    QTest::newRow("step 2 picture button") << 2 << "Button1RC";
    QTest::newRow("step 2 frequency field") << 2 << "Edit1";
    QTest::newRow("step 3 Timer0 item") << 3 << "RadioGroup1prescalerTmr0";
    QTest::newRow("step 9 grid") << 9 << "StringGrid1";
    QTest::newRow("step 9 Créer") << 9 << "ButtonNew";
    QTest::newRow("step 9 name field") << 9 << "EditNom";
    QTest::newRow("step 11 save") << 11 << "ButtonSauvegardeConfig";
  }
  void theFocusedControlIsMarked() {
    QFETCH(int, step);
    QFETCH(QString, control);
    Program program;
    startProject(program);
    goTo(program, step);
    StepWindow& window = program.step(step);
    QWidget* target = window.findChild<QWidget*>(control);
    QVERIFY(target);
    // The focus rests on a button of the group, not on the group box, so the first button is the
    // one to compare.
    if (auto* group = qobject_cast<RadioGroup*>(target)) target = group->button(0);
    // The other control must differ from the one under test, or both pictures would show it
    // focused and come out equal. No row may therefore name the date field of step 1 or the back
    // button of a later step.
    QWidget* elsewhere = step == 1 ? static_cast<QWidget*>(program.form1().EditDate)
                                   : static_cast<QWidget*>(window.Button2precedant);
    elsewhere->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(focused(), elsewhere);
    // Taken only once the focus has settled elsewhere. Both pictures show the same widget in the
    // same state, so the focus is meant to be their only difference.
    const QImage without = target->grab().toImage();
    target->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(focused(), target);
    const QImage with = target->grab().toImage();
    QVERIFY(with != without);
  }

  // The whole run by keys: F10, new project, the name typed, Tab and Space
  // through every step, one choice of every open group, Timer0 1:256 by the
  // arrow keys with its rule following, then save and generate through the
  // file dialogs.
  void aWholeRunWithTheKeyboardAlone() {
    Program program;
    QTemporaryDir folder;
    const QString projectPath = folder.filePath(QStringLiteral("keys.mcq"));
    const QString sourcePath = folder.filePath(QStringLiteral("keys.asm"));
    program.dialogs.fileAnswers = {projectPath, sourcePath};
    const ProjectConfig& project = program.context.project;

    TForm1& form1 = program.form1();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    press(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), form1.Projet1);
    QTest::keyClick(form1.Projet1, Qt::Key_N);
    QTRY_COMPARE(focused(), form1.EditNom);
    QTest::keyClicks(focused(), QStringLiteral("keys"));
    press(Qt::Key_Tab);
    QTest::keyClicks(focused(), QStringLiteral("nobody"));
    press(Qt::Key_Tab);
    QTest::keyClicks(focused(), QStringLiteral("24/12/2026"));
    press(Qt::Key_Tab);
    QCOMPARE(focused(), form1.ComboMicro);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), form1.Button1suivant);
    press(Qt::Key_Space);

    std::vector<StepWindow*> route;
    for (int step = 2; step <= 10; ++step) {
      route.push_back(&program.step(step));
      if (step == 9) route.push_back(program.wizard->delayStep());
    }
    for (StepWindow* shown : route) {
      StepWindow& window = *shown;
      QTRY_COMPARE(QApplication::activeWindow(), &window);
      for (int i = 0; i < 40 && focused() != window.Button1suivant; ++i) {
        auto* group = qobject_cast<RadioGroup*>(focused()->parentWidget());
        if (group && group->objectName() == QLatin1String("RadioGroup1prescalerTmr0")) {
          // Space picks 1:1; each arrow then picks the next rate, as Qt does
          // once an item of the group is checked.
          press(Qt::Key_Space);
          QCOMPARE(project.choice(Field::PSA), 1);
          for (int k = 0; k < 8; ++k) press(Qt::Key_Down);
          QCOMPARE(group->selection(), 8);
          QCOMPARE(project.choice(Field::prescalerTmr0), 8);
          QCOMPARE(project.choice(Field::prescalerWDT), 0);
          QCOMPARE(project.choice(Field::PSA), 0);
          QCOMPARE(project.choice(Field::PS2PS1PS0), 7);
        } else if (group && group->selection() < 0) {
          press(Qt::Key_Space);
          QCOMPARE(group->selection(), 0);
        }
        press(Qt::Key_Tab);
      }
      QCOMPARE(focused(), window.Button1suivant);
      press(Qt::Key_Space);
    }

    TForm11& form11 = program.form11();
    QTRY_COMPARE(QApplication::activeWindow(), &form11);
    QCOMPARE(focused(), form11.ButtonSauvegardeConfig);
    press(Qt::Key_Space);
    QCOMPARE(program.dialogs.lastMessage(), QString());
    QCOMPARE(fileBytes(projectPath), QByteArray::fromStdString(writeProjectFile(project)));
    QCOMPARE(project.text(TextField::ProjectName), std::string("keys"));
    QCOMPARE(project.text(TextField::Author), std::string("nobody"));
    QCOMPARE(project.choice(Field::prescalerTmr0), 8);
    QCOMPARE(project.choice(Field::TRISA_RA4), 0);
    QCOMPARE(project.choice(Field::PORTA_RA4), 0);
    QVERIFY(form11.ButtonGenererCode->isEnabled());

    press(Qt::Key_Tab);
    QCOMPARE(focused(), form11.ButtonGenererCode);
    press(Qt::Key_Space);
    QCOMPARE(program.dialogs.lastMessage(), QString());
    const std::optional<QByteArray> source = fileBytes(sourcePath);
    QVERIFY(source);
    QVERIFY(source->contains("keys"));
    QCOMPARE(program.dialogs.fileRequests.size(), std::size_t{2});
  }
};

}  // namespace tavrune

// Stands outside the namespace, hence the full class name. The class has Q_OBJECT and is defined
// in a .cpp file, so the moc output is included after it.
TAVRUNE_APP_TEST_MAIN(tavrune::KeyboardTest)
#include "keyboard_test.moc"
