// The typical run from start to end, as a user clicks it: a new project, the
// eleven steps, save, generate, and quit, first cancelled, then confirmed.

#include "appfixture.h"

#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"
#include "widgets/radiogroup.h"

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <utility>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;

namespace {

using Clicks = std::vector<std::pair<const char*, int>>;

// A file that cannot be opened gives nullopt, so a missing file differs from an empty one. The
// mode has no Text flag, so "\r\n" comes back unchanged; the line-end count in saveThenGenerate
// relies on that.
std::optional<QByteArray> fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace

// Qt Test runs the slots in the order they are declared, and here each one starts from the step
// and project the one before it left behind. No slot can be moved, or run alone, without first
// bringing the program to that state.
class TypicalRunTest : public QObject {
  Q_OBJECT

 private:
  // A member, not a local of each slot, so that the windows, the project and the recorded dialogs
  // last through the whole run.
  Program program_;

  // Clicks items of the radio groups of the step on screen, then ">>".
  void clickAndGoOn(int step, const Clicks& clicks) {
    // A failed check in here returns from this helper only. The failure is recorded, but the
    // calling slot goes on with its next line.
    StepWindow& window = program_.step(step);
    QVERIFY(window.isVisible());
    // The groups lay their buttons out once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto& [name, item] : clicks) {
      // The search stays inside this step's window because names repeat between steps:
      // RadioGroup1RA2 exists in both step 4 and step 5.
      auto* group = window.findChild<RadioGroup*>(QString::fromLatin1(name));
      QVERIFY2(group, name);
      // Asked just before each click, so it sees the effect of the clicks before it. A disabled
      // group would not take the click.
      QVERIFY2(group->isEnabled(), name);
      // On the round indicator, where a person clicks.
      QRadioButton* button = group->button(item);
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
      QCOMPARE(group->selection(), item);
    }
    QTest::mouseClick(window.Button1suivant, Qt::LeftButton);
  }

  // Clears the field first because step 9 and step 10 each fill the same fields twice; "delay"
  // would otherwise be added to what was left there. The text goes in as key events, so the field
  // reacts as it does to a user.
  void typeInto(int step, const char* name, const QString& text) {
    auto* edit = program_.step(step).findChild<QLineEdit*>(QString::fromLatin1(name));
    QVERIFY2(edit, name);
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  void click(int step, const char* name) {
    auto* button = program_.step(step).findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }

 private slots:
  void startsInFrenchWithStepOneLocked() {
    QCOMPARE(program_.visibleSteps(), std::vector<int>{1});
    QCOMPARE(program_.context.language, UiLanguage::French);
    QVERIFY(!program_.form1().EditNom->isEnabled());
    QVERIFY(!program_.form1().Button1suivant->isEnabled());
  }

  void newProjectAndIdentity() {
    TForm1& form = program_.form1();
    form.Nouveau1->trigger();
    QVERIFY(form.EditNom->isEnabled() && form.EditAuteur->isEnabled() && form.EditDate->isEnabled());
    QVERIFY(!form.Nouveau1->isEnabled());
    QVERIFY(!form.Ouvrir1->isEnabled());
    QTest::keyClicks(form.EditNom, QStringLiteral("blink"));
    QTest::keyClicks(form.EditAuteur, QStringLiteral("student"));
    QTest::keyClicks(form.EditDate, QStringLiteral("03/12/2007"));
    // Read before ">>" is clicked: the typed text must reach the project while step 1 is still on
    // screen.
    const ProjectConfig& project = program_.context.project;
    QCOMPARE(project.text(TextField::ProjectName), std::string("blink"));
    QCOMPARE(project.text(TextField::Author), std::string("student"));
    QCOMPARE(project.text(TextField::Date), std::string("03/12/2007"));
    QTest::mouseClick(form.Button1suivant, Qt::LeftButton);
    QCOMPARE(program_.visibleSteps(), std::vector<int>{2});
  }

  void fusesAndOptionRegister() {
    clickAndGoOn(
        2, {{"RadioGroup1CP", 1}, {"RadioGroup1WDT", 1}, {"RadioGroup1PWRTE", 0}, {"RadioGroup1OSC", 2}});
    clickAndGoOn(3, {{"RadioGroup1NOT_RBPU", 2},
                     {"RadioGroup1INTEDG", 0},
                     {"RadioGroup1T0CS", 0},
                     {"RadioGroup1T0SE", 2},
                     {"RadioGroup1prescalerTmr0", 8}});
    // The last click, item 8 of the prescaler group, has no field of its own name here. It is
    // checked through three fields, with 7 expected in PS2PS1PS0 and 0 in the other two.
    const ProjectConfig& project = program_.context.project;
    QCOMPARE(project.choice(Field::prescalerWDT), 0);
    QCOMPARE(project.choice(Field::PSA), 0);
    QCOMPARE(project.choice(Field::PS2PS1PS0), 7);
  }

  void portsAndInterrupts() {
    clickAndGoOn(4, {{"RadioGroup1RA4", 2},
                     {"RadioGroup1RA3", 1},
                     {"RadioGroup1RA2", 0},
                     {"RadioGroup1RA1", 0},
                     {"RadioGroup1RA0", 0}});
    // RA4 got item 2 in step 4, which must lock its group in step 5. The clicks in steps 5 and 7
    // name just the pins that got item 0 one step earlier: RA2 to RA0, then RB3 to RB1.
    QVERIFY(!program_.step(5).findChild<RadioGroup*>(QStringLiteral("RadioGroup1RA4"))->isEnabled());
    clickAndGoOn(5, {{"RadioGroup1RA2", 1}, {"RadioGroup1RA1", 0}, {"RadioGroup1RA0", 0}});
    clickAndGoOn(6, {{"RadioGroupRB7", 1},
                     {"RadioGroupRB6", 1},
                     {"RadioGroupRB5", 2},
                     {"RadioGroup1RB4", 1},
                     {"RadioGroupRB3", 0},
                     {"RadioGroupRB2", 0},
                     {"RadioGroupRB1", 0},
                     {"RadioGroupRB0", 1}});
    clickAndGoOn(7, {{"RadioGroupRB3", 0}, {"RadioGroupRB2", 0}, {"RadioGroupRB1", 0}});
    clickAndGoOn(8, {{"RadioGroupGIE", 1},
                     {"RadioGroupEEIE", 0},
                     {"RadioGroupT0IE", 1},
                     {"RadioGroupINTE", 0},
                     {"RadioGroupRBIE", 0}});
  }

  void variablesAndEeprom() {
    typeInto(9, "EditNom", QStringLiteral("counter"));
    typeInto(9, "EditValeur", QStringLiteral("00"));
    click(9, "ButtonNew");
    typeInto(9, "EditNom", QStringLiteral("delay"));
    typeInto(9, "EditValeur", QStringLiteral("20"));
    click(9, "ButtonNew");
    QTest::mouseClick(program_.step(9).Button1suivant, Qt::LeftButton);

    typeInto(10, "EditAdresse", QStringLiteral("00"));
    typeInto(10, "EditValeur", QStringLiteral("12"));
    click(10, "ButtonModif");
    typeInto(10, "EditAdresse", QStringLiteral("01"));
    typeInto(10, "EditValeur", QStringLiteral("34"));
    click(10, "ButtonModif");
    QTest::mouseClick(program_.step(10).Button1suivant, Qt::LeftButton);

    QVERIFY(program_.dialogs.messages.empty());
    QCOMPARE(program_.visibleSteps(), std::vector<int>{11});
    // Compares everything entered since step 1 with the shared example. Changing a click or a
    // typed value in an earlier slot means changing exampleProject() too, and the later slots
    // compare against it as well.
    QVERIFY(program_.context.project == exampleProject());
  }

  void backToTheStartAndForwardLosesNothing() {
    // Ten clicks each way: step 11 down to step 2 going back, then step 1 up to step 10 going
    // forward.
    for (int n = Wizard::kStepCount; n > 1; --n)
      QTest::mouseClick(program_.step(n).Button2precedant, Qt::LeftButton);
    QCOMPARE(program_.visibleSteps(), std::vector<int>{1});
    QCOMPARE(program_.form1().EditAuteur->text(), QStringLiteral("student"));
    for (int n = 1; n < Wizard::kStepCount; ++n)
      QTest::mouseClick(program_.step(n).Button1suivant, Qt::LeftButton);
    QCOMPARE(program_.visibleSteps(), std::vector<int>{11});
    QCOMPARE(program_.step(4).findChild<RadioGroup*>(QStringLiteral("RadioGroup1RA3"))->selection(), 1);
    QVERIFY(program_.context.project == exampleProject());
  }

  void saveThenGenerate() {
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("blink.mcq"));
    const QString source = folder.filePath(QStringLiteral("blink.asm"));
    TForm11& form = program_.form11();
    // The answers are used in order: the save takes the first path, the generation the second.
    program_.dialogs.fileAnswers = {project, source};

    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QVERIFY(program_.dialogs.messages.empty());
    QVERIFY(form.ButtonGenererCode->isEnabled());
    QCOMPARE(fileBytes(project), QByteArray::fromStdString(writeProjectFile(exampleProject())));

    QTest::mouseClick(form.ButtonGenererCode, Qt::LeftButton);
    QVERIFY(program_.dialogs.messages.empty());
    QVERIFY(!form.ButtonGenererCode->isEnabled());
    const std::optional<QByteArray> generated = fileBytes(source);
    // Must come before the comparison with the golden file: two unreadable files would both be
    // nullopt and compare equal, and the next line dereferences the value.
    QVERIFY(generated);
    // The worked example's French file, 237 lines.
    const QString golden = QFINDTESTDATA("../generator/golden/blink-fr.asm");
    QVERIFY(!golden.isEmpty());
    QCOMPARE(generated, fileBytes(golden));
    // 236 separators join 237 lines, so nothing follows the final END.
    QCOMPARE(generated->count("\r\n"), 236);
    QVERIFY(generated->endsWith("\tEND"));
    QCOMPARE(*generated, QByteArray::fromStdString(
                             joinAsmLines(BuildAsmSource(exampleProject(), UiLanguage::French).lines)));
  }

  // Last: this runs the program's own event loop until the program ends.
  void quitCancelledThenConfirmed() {
    // The first question is answered no, the second yes.
    program_.dialogs.confirmAnswers = {false, true};
    std::vector<int> afterCancel;
    // The zero timer fires only once exec() below is running, so both clicks happen inside the
    // program's own loop. The steps on screen are stored between them and compared after the loop
    // has ended.
    QTimer::singleShot(0, &program_.form11(), [this, &afterCancel] {
      QTest::mouseClick(program_.form11().ButtonQuitter, Qt::LeftButton);
      // The question comes once the close request has been refused.
      QCoreApplication::processEvents();
      afterCancel = program_.visibleSteps();
      QTest::mouseClick(program_.form11().ButtonQuitter, Qt::LeftButton);
    });
    // Ends the loop with another code if the program does not end.
    QTimer::singleShot(10000, &program_.form11(), [] { QCoreApplication::exit(99); });
    // An exit code of 99 from the ten-second timer fails here instead of leaving the test hanging.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(afterCancel, std::vector<int>{11});
    // Both clicks must have asked. This check also guards the index on the next line.
    QCOMPARE(program_.dialogs.questions.size(), std::size_t{2});
    QCOMPARE(program_.dialogs.questions[1], QStringLiteral("Voulez-vous vraiment quitter Tavrune ?"));
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::TypicalRunTest)
#include "typicalrun_test.moc"
