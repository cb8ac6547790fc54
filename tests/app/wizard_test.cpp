// Start-up and the moves between the steps.

#include "appfixture.h"

#include "catalogue/textcatalogue.h"
#include "widgets/text1252.h"

#include "projectfile/projectfile.h"
#include "steps/form3bis.h"
#include "steps/form9bis.h"
#include "support/exampleproject.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;
using testing_support::writeBytes;

namespace {

// Builds what a file manager would put on a drag. An entry containing "://" is kept as the URL it
// already is, and other entries are taken as local paths and become file URLs. The caller owns the
// result and must keep it alive while events are sent, because Qt's drag and drop events hold only
// a pointer to it.
std::unique_ptr<QMimeData> filesDragged(const QStringList& files) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& file : files)
    urls << (file.contains(QLatin1String("://")) ? QUrl(file) : QUrl::fromLocalFile(file));
  data->setUrls(urls);
  return data;
}

// Move is among the actions on purpose: a widget that settled for it would be caught by the last
// check in offersDrop.
constexpr Qt::DropActions kAnyAction = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// What the cursor offers over the widget: the drag enter and move events,
// both accepted or both not, and never to move the file.
bool offersDrop(QWidget* widget, const QMimeData* data, Qt::DropActions possible = kAnyAction) {
  // The events go straight to the widget with sendEvent, so the answer can be read from them as
  // soon as each call returns. Enter comes before move, as in a real drag, where a widget gets
  // moves only after it has been entered.
  const QPoint at = widget->rect().center();
  QDragEnterEvent enter(at, possible, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &enter);
  QDragMoveEvent move(at, possible, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
  // When only one of the two is accepted the result is false, just as for a plain refusal, so this
  // warning is what tells the two cases apart in the log.
  if (enter.isAccepted() != move.isAccepted()) qWarning("enter and move disagree");
  // An event can be accepted with move as its action; that counts as no offer, since the source of
  // a moved file would then remove it.
  const bool moves = enter.dropAction() == Qt::MoveAction || move.dropAction() == Qt::MoveAction;
  return enter.isAccepted() && move.isAccepted() && !moves;
}

// Sends the drop whether or not the widget offered to take it, which lets the refusal tests check
// that a forced drop changes nothing. Events posted while the drop is handled are run before
// returning, so callers can check the outcome at once.
void drop(QWidget* widget, const QMimeData* data) {
  QDropEvent event(QPointF(widget->rect().center()), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
  QCoreApplication::processEvents();
}

}  // namespace

// A test that needs the windows makes its own Program, so no project, text or visible step is
// carried over from one test or data row to the next. Moves are made by clicking the steps' own
// buttons, and the outcome is read from which windows are visible.
class WizardTest : public QObject {
  Q_OBJECT

 private slots:
  void theApplicationCarriesTheProgramTitle() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Initialisation PIC 16F84A"));
    // A display name would be appended to every window title.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // With Qt's default of true, closing the last visible window would end the event loop.
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
  }

  // The whole list is compared, so a window added, removed or moved in the creation order fails
  // here. The order is not that of the steps: Form6 comes before Form5, with FormBrochage between
  // them. The start-up tests compare with the count of 25 as well.
  void twentyFiveWindowsInTheOrderOfCreation() {
    Program program;
    QStringList names;
    for (QWidget* window : program.wizard->windows()) names << window->objectName();
    const QStringList expected = {"Form1",
                                  "Form2",
                                  "Form3",
                                  "Form3bis",
                                  "Form4",
                                  "Form6",
                                  "FormBrochage",
                                  "Form5",
                                  "Form7",
                                  "FormTRISC",
                                  "FormPORTC",
                                  "FormTRISD",
                                  "FormPORTD",
                                  "FormTRISE",
                                  "FormPORTE",
                                  "Form8",
                                  "FormLogicInterrupt",
                                  "FormOscExt",
                                  "FormOscRC",
                                  "FormOscQuartz",
                                  "Form9",
                                  "Form9bis",
                                  "Form10",
                                  "Form11",
                                  "FormAPropos"};
    QCOMPARE(names, expected);
  }

  void onlyStepOneIsShownAtStart() {
    Program program;
    for (QWidget* window : program.wizard->windows()) {
      QVERIFY2(window->isWindow(), qPrintable(window->objectName()));
      // Compares two truth values, so a hidden Form1 fails just as a second visible window does.
      QCOMPARE(window->isVisible(), window == program.wizard->form1());
    }
    // isVisible() is already true once show() has been called; this waits until the window system
    // has really put the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&program.form1()));
  }

  // The first column is the object name the test searches for, not a title. Titles are compared
  // exactly, including the run of spaces inside that of Form1.
  void windowTitles_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("Form1") << "Form1"
                           << QString::fromUtf8(
                                  "Tavrune 1.0.4 pour PIC 16F84A                      "
                                  "Etape 1 -> D\u00e9finition du projet");
    QTest::newRow("Form2") << "Form2"
                           << "Etape 2 -> Fusibles";
    QTest::newRow("Form3") << "Form3"
                           << "Etape 3 -> OPTION_REG";
    QTest::newRow("Form3bis") << "Form3bis" << QString::fromUtf8("Etape 3 bis -> P\u00e9riph\u00e9riques");
    QTest::newRow("Form4") << "Form4"
                           << "Etape 4 -> TRISA";
    QTest::newRow("Form5") << "Form5"
                           << "Etape 5 -> Niveaux des sorties du port A";
    QTest::newRow("Form6") << "Form6"
                           << "Etape 6 -> TRISB";
    QTest::newRow("Form7") << "Form7"
                           << "Etape 7 -> Niveaux des sorties du port B";
    QTest::newRow("Form8") << "Form8"
                           << "Etape 8 -> Interruptions";
    QTest::newRow("Form9") << "Form9" << QString::fromUtf8("Etape 9 -> Registres d'usage g\u00e9n\u00e9ral");
    QTest::newRow("Form10") << "Form10"
                            << "Etape 10 -> Initialisation de l'EEPROM";
    QTest::newRow("Form11") << "Form11"
                            << "Etape 11";
    QTest::newRow("FormBrochage") << "FormBrochage"
                                  << "Brochage du PIC 16F84A";
    QTest::newRow("FormLogicInterrupt") << "FormLogicInterrupt"
                                        << "Logique des interruptions";
    QTest::newRow("FormOscExt") << "FormOscExt"
                                << "Horloge externe";
    QTest::newRow("FormOscQuartz") << "FormOscQuartz"
                                   << QString::fromUtf8("Oscillateur \u00e0 quartz / R\u00e9sonateur");
    QTest::newRow("FormOscRC") << "FormOscRC"
                               << "Oscillateur RC";
    QTest::newRow("FormAPropos") << "FormAPropos"
                                 << "A Propos de Tavrune";
  }

  void windowTitles() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    Program program;
    QWidget* found = nullptr;
    for (QWidget* w : program.wizard->windows()) {
      if (w->objectName() == window) found = w;
    }
    // A row whose name matches no window stops here, before the null pointer is used.
    QVERIFY(found);
    QCOMPARE(found->windowTitle(), title);
  }

  void stepWindowsHaveTheirSizes() {
    Program program;
    QCOMPARE(program.step(1).size(), QSize(696, 500));
    // The loop reaches the numbered steps only; step 3 bis has no number and is checked on its own
    // below.
    for (int n = 2; n <= Wizard::kStepCount; ++n) QCOMPARE(program.step(n).size(), QSize(696, 480));
    QCOMPARE(program.wizard->peripheralStep()->size(), QSize(696, 480));
  }

  // Step 3 bis stands between steps 3 and 4 for the chips with peripherals
  // only, both ways; the 16F84A's wizard goes from 3 to 4 as ever.
  void thePeripheralStepsPlaceForEachChip_data() {
    // The value is an index into ComboMicro, so the rows must keep the order of that list.
    QTest::addColumn<int>("chip");  // in step 1's list
    QTest::addColumn<bool>("peripherals");
    QTest::newRow("16F84A") << 0 << false;
    QTest::newRow("16F627A") << 1 << true;
    QTest::newRow("16F628A") << 2 << true;
    QTest::newRow("16F648A") << 3 << true;
    QTest::newRow("16F87") << 4 << true;
    QTest::newRow("16F88") << 5 << true;
  }
  // Writes down the expected path, then walks it with the next buttons and again with the previous
  // buttons, recording the window shown after each click. Both records must equal the same list.
  void thePeripheralStepsPlaceForEachChip() {
    QFETCH(int, chip);
    QFETCH(bool, peripherals);
    Program program;
    program.form1().Nouveau1->trigger();
    program.form1().ComboMicro->setCurrentIndex(chip);
    QWidget* extra = program.wizard->peripheralStep();
    // Looks at all the windows, not just the steps, so a move that leaves two windows open, or
    // none, shows up in the number of names.
    auto shownNames = [&] {
      QStringList names;
      for (QWidget* window : program.wizard->windows())
        if (window->isVisible()) names << window->objectName();
      return names;
    };
    // For the 16F84A this gives 12 names, Form1 to Form11 plus Form9bis; for a chip with
    // peripherals Form3bis makes it 13.
    QStringList forward;
    for (int n = 1; n <= Wizard::kStepCount; ++n) {
      forward << QStringLiteral("Form%1").arg(n);
      if (n == 3 && peripherals) forward << QStringLiteral("Form3bis");
      if (n == 9) forward << QStringLiteral("Form9bis");
    }
    QStringList visited{shownNames()};
    // The longest path, 13 windows, takes 12 clicks. The limit of 20 ends the walk if the steps go
    // round in circles, and the comparison with the expected path then fails.
    for (int moves = 0; moves < 20 && !program.step(Wizard::kStepCount).isVisible(); ++moves) {
      QWidget* shown = nullptr;
      for (QWidget* window : program.wizard->windows())
        if (window->isVisible()) shown = window;
      // The cast relies on the visible window being a step. Step 11 has no next button, so the
      // loop has to stop as soon as that step is visible.
      QTest::mouseClick(static_cast<StepWindow*>(shown)->Button1suivant, Qt::LeftButton);
      // Exactly one window must be visible after each click; the search at the top of the loop
      // depends on it to find the right one.
      QCOMPARE(shownNames().size(), 1);
      visited << shownNames();
    }
    QCOMPARE(visited, forward);
    QStringList backward;
    while (!program.form1().isVisible()) {
      StepWindow* shown = nullptr;
      for (QWidget* window : program.wizard->windows())
        if (window->isVisible()) shown = static_cast<StepWindow*>(window);
      QTest::mouseClick(shown->Button2precedant, Qt::LeftButton);
      // Prepending turns the backward walk into forward order: the first click, from step 11,
      // records Form10, and the last puts Form1 at the front.
      backward.prepend(shownNames().front());
    }
    // The walk begins on step 11 and records only where each click leads, so its starting point is
    // added by hand.
    backward << QStringLiteral("Form11");
    QCOMPARE(backward, forward);
    QVERIFY(!extra->isVisible());
  }

  // A file dropped on step 3 bis may open a chip without peripherals: the
  // step, still shown, leads to its neighbours all the same.
  void thePeripheralStepLeadsOnAfterItsChipWent_data() {
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("step");
    QTest::newRow(">>") << true << 4;
    QTest::newRow("<<") << false << 3;
  }
  void thePeripheralStepLeadsOnAfterItsChipWent() {
    QFETCH(bool, next);
    QFETCH(int, step);
    Program program;
    program.form1().Nouveau1->trigger();
    program.form1().ComboMicro->setCurrentIndex(2);  // 16F628A
    // Three clicks: from step 1 to 2, from 2 to 3, and from 3 to step 3 bis, which is there
    // because the 16F628A has peripherals.
    for (int n = 1; n <= 3; ++n) QTest::mouseClick(program.step(n).Button1suivant, Qt::LeftButton);
    StepWindow* peripherals = program.wizard->peripheralStep();
    QVERIFY(peripherals->isVisible());
    // Changes the chip in the project directly, leaving the windows alone, to get a visible step 3
    // bis for a chip that has none.
    program.context.project.setChip(ChipId::PIC16F84A);
    QTest::mouseClick(next ? peripherals->Button1suivant : peripherals->Button2precedant, Qt::LeftButton);
    QVERIFY(!peripherals->isVisible());
    QCOMPARE(program.visibleSteps(), std::vector<int>{step});
  }

  // Each next button must be enabled on arrival, which shows that no step demands a choice before
  // it lets the user go on.
  void forwardToStepElevenAndBackWithoutChoosingAnything() {
    Program program;
    program.form1().Nouveau1->trigger();
    // Step 9 bis, the delays, comes between steps 9 and 10 for every chip.
    QWidget* delays = program.wizard->delayStep();
    for (int n = 1; n < Wizard::kStepCount; ++n) {
      QPushButton* next = program.step(n).Button1suivant;
      QVERIFY(next->isEnabled());
      QTest::mouseClick(next, Qt::LeftButton);
      if (n == 9) {
        QVERIFY(delays->isVisible());
        // visibleSteps() gives the numbered steps only, so it is empty while step 9 bis is shown.
        // One more click then leads to step 10, which the check after this block expects.
        QVERIFY(program.visibleSteps().empty());
        QTest::mouseClick(program.wizard->delayStep()->Button1suivant, Qt::LeftButton);
      }
      QCOMPARE(program.visibleSteps(), std::vector<int>{n + 1});
    }
    // The last step's next button is a null pointer, not a disabled button, which is why the loop
    // above stops one step short.
    QVERIFY(!program.step(Wizard::kStepCount).Button1suivant);
    // Mirrors the way forward: going back from step 10 stops at step 9 bis first and needs a
    // second click to reach step 9.
    for (int n = Wizard::kStepCount; n > 1; --n) {
      QTest::mouseClick(program.step(n).Button2precedant, Qt::LeftButton);
      if (n == 10) {
        QVERIFY(delays->isVisible());
        QTest::mouseClick(program.wizard->delayStep()->Button2precedant, Qt::LeftButton);
      }
      QCOMPARE(program.visibleSteps(), std::vector<int>{n - 1});
    }
    // Leaving a step neither checks nor stores anything.
    QVERIFY(program.context.project == ProjectConfig());
    QVERIFY(program.dialogs.messages.empty());
  }

  // The name is typed after Nouveau1, then step 1 is left and shown again. Both the text and the
  // enabled field must survive, so coming back must not return the step to its state at start-up.
  void goingBackShowsTheEarlierWindowAsItWas() {
    Program program;
    program.form1().Nouveau1->trigger();
    QTest::keyClicks(program.form1().EditNom, QStringLiteral("blink"));
    QTest::mouseClick(program.form1().Button1suivant, Qt::LeftButton);
    QTest::mouseClick(program.step(2).Button2precedant, Qt::LeftButton);
    QCOMPARE(program.visibleSteps(), std::vector<int>{1});
    QCOMPARE(program.form1().EditNom->text(), QStringLiteral("blink"));
    QVERIFY(program.form1().EditNom->isEnabled());
  }

  // A project file dropped on a step opens as the open command opens it;
  // on a field too, which would otherwise take the file's name as text.
  void aProjectFileDroppedOpens_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("name");
    QTest::newRow("on the window") << "window"
                                   << "blink.mcq";
    QTest::newRow("on a field") << "field"
                                << "blink.mcq";
    QTest::newRow("extension in capitals") << "window"
                                           << "BLINK.MCQ";
  }

  void aProjectFileDroppedOpens() {
    QFETCH(QString, target);
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QVERIFY(writeBytes(path, writeProjectFile(exampleProject())));
    Program program;
    TForm1& form = program.form1();
    // The cast gives both branches of the conditional the same pointer type.
    QWidget* widget = target == QLatin1String("field") ? static_cast<QWidget*>(form.EditNom) : &form;
    const std::unique_ptr<QMimeData> data = filesDragged({path});
    // A drag that can only move the file is not taken: the source would delete it.
    QVERIFY(!offersDrop(widget, data.get(), Qt::MoveAction));
    // Passes only if the widget settles on link, because offersDrop counts a move as no offer.
    QVERIFY(offersDrop(widget, data.get(), Qt::MoveAction | Qt::LinkAction));
    QVERIFY(offersDrop(widget, data.get()));
    drop(widget, data.get());
    QVERIFY(program.dialogs.messages.empty());
    QVERIFY(program.context.project == exampleProject());
    // The open command is disabled once a project is open, so this tells a real opening from a
    // mere change of the project data.
    QVERIFY(!form.Ouvrir1->isEnabled());
    // The same text is expected for BLINK.MCQ, and when the drop lands on this very field, so it
    // cannot be the file's name or address inserted as dropped text.
    QCOMPARE(form.EditNom->text(), QStringLiteral("blink"));
    // The open dialog must hold the path as if the file had been chosen there.
    QCOMPARE(form.OpenDialog1.fileName, path);
  }

  // The same checks and errors as the open command.
  void aDroppedFileThatIsNoProjectGivesTheOpenCommandsError() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("other.mcq"));
    QVERIFY(writeBytes(path, "[0.1]Other[]"));
    Program program;
    const std::unique_ptr<QMimeData> data = filesDragged({path});
    // The offer is made although the content is wrong: it goes by the name, and the content is
    // judged only after the drop.
    QVERIFY(offersDrop(&program.form1(), data.get()));
    drop(&program.form1(), data.get());
    QCOMPARE(program.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(program.dialogs.messages.front().title, QStringLiteral("Error 1.0"));
    // Still enabled, so the failed opening has not left a project under way.
    QVERIFY(program.form1().Ouvrir1->isEnabled());
  }

  // Anything else is not offered, and dropped all the same it does nothing.
  void otherDropsAreRefused_data() {
    // The rows without a project under way vary the files; those with one use a single .mcq file,
    // which would otherwise be taken, so that the project alone is the reason for the refusal.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("projectUnderWay");
    QTest::addColumn<int>("step");
    QTest::newRow("a source file") << QStringList{"blink.asm"} << false << 1;
    QTest::newRow("no extension") << QStringList{"blink"} << false << 1;
    QTest::newRow("two project files") << QStringList{"blink.mcq", "copy.mcq"} << false << 1;
    QTest::newRow("a web address") << QStringList{"https://example.org/blink.mcq"} << false << 1;
    QTest::newRow("a project under way, step 1") << QStringList{"blink.mcq"} << true << 1;
    QTest::newRow("a project under way, step 6") << QStringList{"blink.mcq"} << true << 6;
  }

  void otherDropsAreRefused() {
    QFETCH(QStringList, files);
    QFETCH(bool, projectUnderWay);
    QFETCH(int, step);
    QTemporaryDir folder;
    QStringList paths;
    for (const QString& file : files) {
      // A web address goes into the drag as it stands, with no file written for it.
      if (file.contains(QLatin1String("://"))) {
        paths << file;
        continue;
      }
      paths << folder.filePath(file);
      // Every local file gets valid project content, whatever its name, so a refusal cannot come
      // from what is in it.
      QVERIFY(writeBytes(paths.back(), writeProjectFile(exampleProject())));
    }
    Program program;
    if (projectUnderWay) program.form1().Nouveau1->trigger();
    const ProjectConfig before = program.context.project;
    const std::unique_ptr<QMimeData> data = filesDragged(paths);
    // Tries the step window and the child that has its focus, if there is one. The step is not
    // navigated to first: events sent directly reach a hidden window too.
    for (QWidget* widget : {static_cast<QWidget*>(&program.step(step)), program.step(step).focusWidget()}) {
      if (!widget) continue;
      QVERIFY(!offersDrop(widget, data.get()));
      drop(widget, data.get());
    }
    // The name field is tried in every row because a line edit takes dropped text by itself, and
    // would show the address if the refusal did not cover it.
    QVERIFY(!offersDrop(program.form1().EditNom, data.get()));
    drop(program.form1().EditNom, data.get());
    QVERIFY(program.dialogs.messages.empty());
    QVERIFY(program.context.project == before);
    QCOMPARE(program.form1().EditNom->text(), QString());
    // The refused drop leaves the open command as it was: enabled with no project, disabled with
    // one under way.
    QCOMPARE(program.form1().Ouvrir1->isEnabled(), !projectUnderWay);
  }

  void stepWindowsOtherThanTheFirstCannotBeClosed() {
    Program program;
    program.form1().Nouveau1->trigger();
    QTest::mouseClick(program.form1().Button1suivant, Qt::LeftButton);
    // close() returns false when the window ignores the close event. Step 2 must refuse in
    // silence, staying visible and asking no question.
    QVERIFY(!program.step(2).close());
    QCOMPARE(program.visibleSteps(), std::vector<int>{2});
    QVERIFY(program.dialogs.questions.empty());
  }
};

}  // namespace tavrune

// The class name is qualified because the macro stands outside the namespace. The .moc file is
// included after it because a class with Q_OBJECT defined in a .cpp file needs its generated code
// in the same translation unit.
TAVRUNE_APP_TEST_MAIN(tavrune::WizardTest)
#include "wizard_test.moc"
