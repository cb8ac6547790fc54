// What a user waits for in the desktop program: the language switch, a step
// change, opening the worked example, saving and generating, opening the pin
// view and its update after a change. Each is timed
// from the command to the end of the repaint it causes, in the program's own
// windows on the offscreen platform, with the file dialogs answered by the
// fake dialog service. The aim is one frame, 16 ms.
//
// QBENCHMARK times the whole of its block, so it serves the commands that can
// run again from the same state. The others need an untimed reset before each
// run (a second open is refused, ">>" leaves the step, generate needs a fresh
// save); they are timed run by run and the median goes to Qt Test's result.

#include "app/appfixture.h"

#include "app/pinviewwindow.h"
#include "app/regeneratewindow.h"
#include "app/sourcepreviewwindow.h"
#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "steps/form2.h"
#include "steps/form3bis.h"
#include "steps/form9bis.h"
#include "support/bigsource.h"
#include "support/exampleproject.h"
#include "support/testchips.h"
#include "support/portfields.h"
#include "ui/pindiagram.h"
#include "widgets/numberedtextview.h"
#include "widgets/radiogroup.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;
using testing_support::writeBytes;

namespace {

constexpr int kRuns = 41;
constexpr int kWarmUps = 3;

// Layout and repaint of what is on screen, as the next frame would do them.
void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Times action alone, after an untimed setup before every run; reports the
// median, in milliseconds, and prints it with the slowest run.
double timeEach(const std::function<void()>& setup, const std::function<void()>& action) {
  std::vector<double> times;
  for (int run = 0; run < kWarmUps + kRuns; ++run) {
    setup();
    settle();
    QElapsedTimer timer;
    timer.start();
    action();
    settle();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (run >= kWarmUps) times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  qInfo("median %.3f ms, slowest %.3f ms of %d runs", median, times.back(), kRuns);
  // In nanoseconds: Qt Test prints milliseconds as whole numbers.
  QTest::setBenchmarkResult(median * 1e6, QTest::WalltimeNanoseconds);
  return median;
}

// Counts the paints of a widget, to be sure a timed run drew the picture.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class UiBench : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  QString example_;

  // A fresh program that has opened the worked example through its menu:
  // every step filled, step 1 on screen.
  std::unique_ptr<Program> programWithExample() {
    auto program = std::make_unique<Program>();
    program->dialogs.fileAnswers = {example_};
    program->form1().Ouvrir1->trigger();
    return program;
  }

  // From step 1 to the given step by ">>", as a user goes.
  static void goTo(Program& program, int step) {
    program.walkToStep(step);
    settle();
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    // The worked example as it stands among the golden files.
    example_ = QStringLiteral(TAVRUNE_GOLDEN_DIR "/blink.mcq");
    QVERIFY(QFile::exists(example_));
  }

  void languageSwitch_data() {
    QTest::addColumn<UiLanguage>("to");
    QTest::addColumn<int>("shownStep");
    QTest::newRow("French to English, on step 1") << UiLanguage::English << 1;
    QTest::newRow("English to French, on step 1") << UiLanguage::French << 1;
    // The step with most radio groups whose items are replaced, and the pin rules.
    QTest::newRow("French to English, on step 6") << UiLanguage::English << 6;
    QTest::newRow("English to French, on step 6") << UiLanguage::French << 6;
  }

  void languageSwitch() {
    QFETCH(UiLanguage, to);
    QFETCH(int, shownStep);
    const std::unique_ptr<Program> program = programWithExample();
    QVERIFY(program->dialogs.messages.empty());
    goTo(*program, shownStep);
    QCOMPARE(program->visibleSteps(), std::vector<int>{shownStep});

    TForm1& form = program->form1();
    QAction* target = to == UiLanguage::English ? form.English : form.Francais;
    QAction* other = to == UiLanguage::English ? form.Francais : form.English;
    timeEach([other] { other->trigger(); }, [target] { target->trigger(); });

    QCOMPARE(program->context.language, to);
    QVERIFY(program->context.project == exampleProject());
  }

  // The chip chosen in step 1's list, to the end of the repaint: every window
  // follows (fuses, pins, tables, the pin view) though only step 1 is shown.
  void chipSwitch_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("16F84A to 16F628A") << 0 << 2;
    QTest::newRow("16F628A to 16F84A") << 2 << 0;
    QTest::newRow("16F628A to 16F648A") << 2 << 3;
  }

  void chipSwitch() {
    QFETCH(int, from);
    QFETCH(int, to);
    const std::unique_ptr<Program> program = programWithExample();
    program->form1().VuedesBroches1->trigger();
    program->form1().activateWindow();
    QComboBox* list = program->form1().ComboMicro;
    // Nothing is lost either way here: no question is asked.
    timeEach([list, from] { list->setCurrentIndex(from); }, [list, to] { list->setCurrentIndex(to); });
    QCOMPARE(static_cast<int>(program->context.project.chip().id), to);
    QVERIFY(program->dialogs.questions.empty());
  }

  // To and from the 16F877A (ports A to E, 40 pins in the pin view, eight
  // pages in step 3 bis) and a 16F628A, with the pin view open, to the end
  // of the repaint.
  void chipSwitchForty_data() {
    QTest::addColumn<bool>("toForty");
    QTest::newRow("16F628A to the 16F877A") << true;
    QTest::newRow("the 16F877A to 16F628A") << false;
  }

  void chipSwitchForty() {
    QFETCH(bool, toForty);
    const std::unique_ptr<Program> program = programWithExample();
    program->form1().VuedesBroches1->trigger();
    ProjectConfig& project = program->context.project;
    const Chip& forty = testing_support::chip40();
    const Chip& family = chipOf(ChipId::PIC16F628A);
    const double median = timeEach(
        [&] {
          project.setChip(toForty ? family : forty);
          settle();
        },
        [&] {
          project.setChip(toForty ? forty : family);
          settle();
        });
    QCOMPARE(project.chip().pins.size(), toForty ? std::size_t{40} : std::size_t{18});
    QVERIFY2(median <= 16.0, qPrintable(QStringLiteral("median %1 ms").arg(median)));
  }

  void nextStep_data() {
    QTest::addColumn<int>("from");
    for (int n = 1; n < Wizard::kStepCount; ++n) QTest::addRow("step %d to %d", n, n + 1) << n;
  }

  void nextStep() {
    QFETCH(int, from);
    const std::unique_ptr<Program> program = programWithExample();
    goTo(*program, from);
    Program& shown = *program;
    timeEach(
        [&shown, from] {
          if (shown.step(from + 1).isVisible())
            QTest::mouseClick(shown.step(from + 1).Button2precedant, Qt::LeftButton);
        },
        [&shown, from] { QTest::mouseClick(shown.step(from).Button1suivant, Qt::LeftButton); });
    QCOMPARE(program->visibleSteps(), std::vector<int>{from + 1});
  }

  // A click in the peripheral step, to the end of the repaint of every
  // window it reaches: the pins the USART takes in steps 6 and 7 and the
  // pin view, the live results of the step itself. One frame at most.
  void peripheralStepChange() {
    const std::unique_ptr<Program> program = std::make_unique<Program>();
    program->form1().Nouveau1->trigger();
    program->form1().ComboMicro->setCurrentIndex(2);  // 16F628A
    ProjectConfig& project = program->context.project;
    project.setSetting(Setting::Frequency, 4'000'000);
    program->form1().VuedesBroches1->trigger();
    goTo(*program, 3);
    QTest::mouseClick(program->step(3).Button1suivant, Qt::LeftButton);
    TForm3bis& step = *program->wizard->peripheralStep();
    QVERIFY(step.isVisible());
    RadioGroup* usart = step.RadioGroupUsart;
    const double median = timeEach(
        [usart] {
          QTest::mouseClick(usart->button(0), Qt::LeftButton, {}, QPoint(6, usart->button(0)->height() / 2));
        },
        [usart] {
          QTest::mouseClick(usart->button(1), Qt::LeftButton, {}, QPoint(6, usart->button(1)->height() / 2));
        });
    QCOMPARE(project.setting(Setting::UsartMode), usart::Asynchronous);
    QVERIFY(project.pinClaim(Field::TRISB_RB1).has_value());
    QVERIFY(step.LabelUsartResult->text().startsWith(QStringLiteral("SPBRG = 25")));
    QVERIFY2(median <= 16.0, qPrintable(QStringLiteral("median %1 ms").arg(median)));
  }

  // The file's some 200 values reach the windows as one update.
  void openWorkedExample() {
    std::unique_ptr<Program> program;
    const double median = timeEach(
        [&] {
          program.reset();
          program = std::make_unique<Program>();
          program->dialogs.fileAnswers = {example_};
        },
        [&] { program->form1().Ouvrir1->trigger(); });
    QVERIFY(program->dialogs.messages.empty());
    QVERIFY(!program->form1().Ouvrir1->isEnabled());
    QVERIFY(program->context.project == exampleProject());
    QVERIFY2(median <= 3.0, qPrintable(QStringLiteral("median %1 ms").arg(median)));
  }

  // From the menu item to the end of the first paint, the window made then.
  void openPinView() {
    std::unique_ptr<Program> program;
    PaintCounter counter;
    int runs = 0;
    timeEach(
        [&] {
          program.reset();
          program = programWithExample();
        },
        [&] {
          program->form1().VuedesBroches1->trigger();
          program->wizard->pinView()->PinPicture->installEventFilter(&counter);
          ++runs;
        });
    settle();
    QVERIFY(program->wizard->pinView()->isVisible());
    QVERIFY(counter.paints >= runs);
  }

  // One pin's direction changed in the model, to the end of the repaint; with
  // the view closed the same change costs only the step windows' share.
  void pinViewUpdate_data() {
    QTest::addColumn<bool>("viewOpen");
    QTest::newRow("view open") << true;
    QTest::newRow("view closed") << false;
  }

  void pinViewUpdate() {
    QFETCH(bool, viewOpen);
    const std::unique_ptr<Program> program = programWithExample();
    program->form1().VuedesBroches1->trigger();
    TFormPinView& view = *program->wizard->pinView();
    if (!viewOpen) view.close();
    settle();
    PaintCounter counter;
    view.PinPicture->installEventFilter(&counter);
    ProjectConfig& project = program->context.project;
    int runs = 0;
    timeEach([] {},
             [&] {
               project.assign(Field::TRISB_RB7, project.choice(Field::TRISB_RB7) == 0 ? 1 : 0);
               ++runs;
             });
    QCOMPARE(counter.paints >= runs, viewOpen);
  }

  // A choice clicked in step 2, to the end of the repaint of the open
  // preview: generated, compared, highlighted, scrolled. Closed, the preview
  // generates nothing: its text stays as it was.
  void sourcePreviewUpdate_data() {
    QTest::addColumn<bool>("previewOpen");
    QTest::addColumn<bool>("complete");
    QTest::newRow("preview open") << true << true;
    QTest::newRow("preview closed") << false << true;
    // Every choice missing: each power-on value is generated once more to find its lines.
    QTest::newRow("preview open, new project") << true << false;
  }

  void sourcePreviewUpdate() {
    QFETCH(bool, previewOpen);
    QFETCH(bool, complete);
    std::unique_ptr<Program> program;
    if (complete) {
      program = programWithExample();
    } else {
      program = std::make_unique<Program>();
      program->form1().Nouveau1->trigger();
    }
    program->form1().ApercuduSource1->trigger();
    TFormSourcePreview& preview = *program->wizard->sourcePreview();
    if (!previewOpen) preview.close();
    goTo(*program, 2);
    PaintCounter counter;
    preview.SourceText->viewport()->installEventFilter(&counter);
    const int revision = preview.SourceText->document()->revision();
    RadioGroup* watchdog = static_cast<TForm2&>(program->step(2)).RadioGroup1WDT;
    int runs = 0;
    const double median =
        timeEach([] {},
                 [&] {
                   QRadioButton* item = watchdog->button(runs % 2);
                   QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
                   ++runs;
                 });
    QCOMPARE(program->context.project.choice(Field::WDT), (runs - 1) % 2);
    if (previewOpen) {
      QVERIFY(counter.paints >= runs);
      QCOMPARE(preview.SourceText->highlightedLines().size(), std::size_t{2});
      if (complete) QVERIFY2(median <= 4.0, qPrintable(QStringLiteral("median %1 ms").arg(median)));
    } else {
      QCOMPARE(counter.paints, 0);
      QCOMPARE(preview.SourceText->document()->revision(), revision);
    }
  }

  // A duration changed in step 9 bis with eight delays: every routine
  // planned again, the results, step 9's counters and the open preview's
  // source regenerated, to the repaint.
  void delayChangedWithThePreviewOpen() {
    const std::unique_ptr<Program> program = std::make_unique<Program>();
    program->form1().Nouveau1->trigger();
    ProjectConfig& project = program->context.project;
    project.chooseChip(ChipId::PIC16F628A);
    QVERIFY(project.setSetting(Setting::Frequency, 20'000'000));
    project.setDelays({{"d1", 37},
                       {"d2", 500'000},
                       {"d3", 5},
                       {"d4", 60'000'000},
                       {"d5", 15'000},
                       {"d6", 1'000'000},
                       {"d7", 100},
                       {"d8", 2'500}});
    program->form1().ApercuduSource1->trigger();
    goTo(*program, 9);
    QTest::mouseClick(program->step(9).Button1suivant, Qt::LeftButton);
    TForm9bis& delays = *program->wizard->delayStep();
    QVERIFY(delays.isVisible());
    settle();
    int runs = 0;
    const double median = timeEach(
        [] {},
        [&] {
          delays.EditDuree[1]->setText(runs % 2 ? QStringLiteral("500 ms") : QStringLiteral("250 ms"));
          emit delays.EditDuree[1]->editingFinished();
          settle();
          ++runs;
        });
    QCOMPARE(project.delays()[1].microseconds, (runs - 1) % 2 ? 500'000 : 250'000);
    QVERIFY2(median <= 16.0, qPrintable(QStringLiteral("median %1 ms").arg(median)));
  }

  void saveProject() {
    const std::unique_ptr<Program> program = programWithExample();
    goTo(*program, Wizard::kStepCount);
    const QString path = folder_.filePath(QStringLiteral("saved.mcq"));
    TForm11& form = program->form11();
    QBENCHMARK {
      program->dialogs.fileAnswers = {path};
      QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
      settle();
    }
    QVERIFY(program->dialogs.messages.empty());
    QVERIFY(form.ButtonGenererCode->isEnabled());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(writeProjectFile(exampleProject())));
  }

  void generateSource() {
    const std::unique_ptr<Program> program = programWithExample();
    goTo(*program, Wizard::kStepCount);
    const QString project = folder_.filePath(QStringLiteral("generated.mcq"));
    const QString source = folder_.filePath(QStringLiteral("generated.asm"));
    TForm11& form = program->form11();
    timeEach(
        [&] {
          program->dialogs.fileAnswers = {project, source};
          QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
        },
        [&] { QTest::mouseClick(form.ButtonGenererCode, Qt::LeftButton); });
    QVERIFY(program->dialogs.messages.empty());
    QVERIFY(!form.ButtonGenererCode->isEnabled());
    QFile generated(source);
    QVERIFY(generated.open(QIODevice::ReadOnly));
    QCOMPARE(
        generated.readAll(),
        QByteArray::fromStdString(joinAsmLines(BuildAsmSource(exampleProject(), UiLanguage::French).lines)));
  }

  // From the click on generate to the window "Regenerate the source" painted,
  // over the 68-variable project's source holding 2000 lines of user code,
  // after RB0 became an output. The window is cancelled, which leaves the
  // file and the enabled button as they were for the next run.
  void regenerateWindowOnScreen() {
    Program program;
    program.context.project = testing_support::sixtyEightVariables();
    const QString source = folder_.filePath(QStringLiteral("regenerate.asm"));
    QVERIFY(writeBytes(source, testing_support::sourceWithUserCode(program.context.project)));
    program.context.project.assign(trisB(kPortBPins - 1), 0);
    program.context.project.assign(portB(kPortBPins - 1), 1);
    goTo(program, Wizard::kStepCount);
    TForm11& form = program.form11();
    program.dialogs.fileAnswers = {folder_.filePath(QStringLiteral("regenerate.mcq"))};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QVERIFY(form.ButtonGenererCode->isEnabled());

    QElapsedTimer timer;
    double shownAfter = 0;
    program.dialogs.whileModalShown = [&](QDialog* window) {
      window->show();
      settle();
      shownAfter = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      window->findChild<QPushButton*>(QStringLiteral("ButtonAnnuler"))->click();
    };
    std::vector<double> times;
    for (int run = 0; run < kWarmUps + kRuns; ++run) {
      program.dialogs.fileAnswers = {source};
      settle();
      timer.start();
      QTest::mouseClick(form.ButtonGenererCode, Qt::LeftButton);
      if (run >= kWarmUps) times.push_back(shownAfter);
    }
    QCOMPARE(program.dialogs.modalWindows.size(), std::size_t{kWarmUps + kRuns});
    QVERIFY(form.ButtonGenererCode->isEnabled());
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    qInfo("median %.3f ms, slowest %.3f ms of %d runs", median, times.back(), kRuns);
    QTest::setBenchmarkResult(median * 1e6, QTest::WalltimeNanoseconds);
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::UiBench)
#include "ui_bench.moc"
