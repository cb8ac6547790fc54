// The quit question against repeated close requests: whichever way and however
// often the user asks to close while the question is open, one question is
// asked; "Annuler" leaves the step on screen and "OK" ends the program once.
// Each case runs in the program's own event loop, as main() runs it.

#include "appfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <stdexcept>

namespace tavrune {

using testing_support::Program;

namespace {

enum class Route {
  Menu,            // Projet > Quitter
  Close,           // QWidget::close(), as the toolkit closes a window
  CloseBoxSent,    // the window system's close event, delivered at once
  CloseBoxPosted,  // the same, queued until the event loop next runs
  EventToWidget,   // a close event sent straight to the widget
  Step11Quitter,   // "Quitter" of step 11
};

// A close request of the main window by one route.
void requestClose(Program& program, Route route) {
  TForm1& form = program.form1();
  switch (route) {
    case Route::Menu:
      form.Quitter1->trigger();
      return;
    case Route::Close:
      form.close();
      return;
    case Route::CloseBoxSent: {
      // The close box and Alt+F4 reach the program as a close event of the
      // platform window; a window never shown has none.
      QWindow* window = form.windowHandle();
      QVERIFY(window);
      QCloseEvent event;
      QCoreApplication::sendEvent(window, &event);
      return;
    }
    case Route::CloseBoxPosted: {
      QWindow* window = form.windowHandle();
      QVERIFY(window);
      QCoreApplication::postEvent(window, new QCloseEvent);
      return;
    }
    case Route::EventToWidget: {
      QCloseEvent event;
      QCoreApplication::sendEvent(&form, &event);
      return;
    }
    case Route::Step11Quitter:
      program.form11().ButtonQuitter->click();
      return;
  }
}

constexpr int kStillRunning = 99;

// Runs the event loop with `scenario` as its first event, for a while after
// it, and returns how many times the program ended the loop. A loop that the
// program ends is started again, so that a second end is counted too.
int timesEnded(Program& program, const std::function<void()>& scenario) {
  QTimer idle;
  idle.setSingleShot(true);
  QObject::connect(&idle, &QTimer::timeout, &program.form1(), [&idle] {
    // Not while a real box is still up on a slow machine: ending its loop
    // would answer the question in the test's place.
    if (QApplication::activeModalWidget()) {
      idle.start();
      return;
    }
    QCoreApplication::exit(kStillRunning);
  });
  QTimer::singleShot(0, &program.form1(), [&] {
    scenario();
    idle.start(200);
  });
  int ended = 0;
  // Bounded, so that a program that ends the loop at every turn fails rather than hangs.
  while (ended < 5 && QCoreApplication::exec() != kStillRunning) ++ended;
  return ended;
}

QString questionIn(UiLanguage language) {
  return language == UiLanguage::French ? QStringLiteral("Voulez-vous vraiment quitter Tavrune ?")
                                        : QStringLiteral("Do you really want to quit Tavrune ?");
}

// Fake dialogs, except that the quit question is Qt's own box with its own
// event loop.
class RealQuestion : public testing_support::FakeDialogService {
 public:
  bool confirm(QWidget* parent, const QString& question) override {
    questions.push_back(question);
    return real_.confirm(parent, question);
  }

 private:
  QtDialogService real_;
};

}  // namespace

class QuitTest : public QObject {
  Q_OBJECT

 private slots:
  void oneQuestionHoweverOftenTheUserAsks_data() {
    QTest::addColumn<Route>("first");
    QTest::addColumn<Route>("again");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<UiLanguage>("language");

    struct Ways {
      const char* name;
      Route first;
      Route again;
      int step;  // the step on screen when the user asks
    };
    const Ways ways[] = {
        {"menu", Route::Menu, Route::Menu, 1},
        {"close", Route::Close, Route::Close, 1},
        {"close box", Route::CloseBoxSent, Route::CloseBoxSent, 1},
        {"queued close box", Route::CloseBoxPosted, Route::CloseBoxPosted, 1},
        {"close event to the widget", Route::EventToWidget, Route::EventToWidget, 1},
        {"menu, then close box", Route::Menu, Route::CloseBoxSent, 1},
        {"close box, then menu", Route::CloseBoxPosted, Route::Menu, 1},
        {"step 11 Quitter", Route::Step11Quitter, Route::Step11Quitter, 11},
        {"step 11 Quitter, then close", Route::Step11Quitter, Route::Close, 11},
        {"step 11 Quitter, then close box", Route::Step11Quitter, Route::CloseBoxSent, 11},
        {"step 11 Quitter, then close event to the widget", Route::Step11Quitter, Route::EventToWidget, 11},
    };
    for (const Ways& way : ways) {
      for (const bool answer : {false, true}) {
        for (const UiLanguage language : {UiLanguage::French, UiLanguage::English}) {
          const QByteArray name = QByteArray(way.name) + (answer ? " / OK" : " / Annuler") +
                                  (language == UiLanguage::French ? " / fr" : " / en");
          QTest::newRow(name.constData()) << way.first << way.again << way.step << answer << language;
        }
      }
    }
  }

  void oneQuestionHoweverOftenTheUserAsks() {
    QFETCH(Route, first);
    QFETCH(Route, again);
    QFETCH(int, step);
    QFETCH(bool, answer);
    QFETCH(UiLanguage, language);

    Program program;
    QVERIFY(QTest::qWaitForWindowExposed(&program.form1()));
    program.wizard->ApplyLanguage(language);
    program.form1().Nouveau1->trigger();
    QTest::keyClicks(program.form1().EditNom, QStringLiteral("unsaved"));
    program.walkToStep(step);
    QCOMPARE(program.visibleSteps(), std::vector<int>{step});

    // Every question the program might ask gets the same answer, so that a
    // second question would end the program a second time.
    program.dialogs.confirmAnswers = {answer, answer, answer};
    std::vector<int> whileAsked;
    bool repeated = false;
    program.dialogs.whileQuestionShown = [&] {
      // Only while the first question is open: a second one is a fault the
      // count below shows.
      if (repeated) return;
      repeated = true;
      // A second request, then a third, each given the time to arrive, as
      // the event loop of a real box would.
      for (int request = 0; request < 2; ++request) {
        requestClose(program, again);
        QCoreApplication::processEvents();
      }
      whileAsked = program.visibleSteps();
    };

    const int ended = timesEnded(program, [&] { requestClose(program, first); });

    QCOMPARE(program.dialogs.questions, std::vector<QString>{questionIn(language)});
    QCOMPARE(whileAsked, std::vector<int>{step});
    if (answer) {
      QCOMPARE(ended, 1);
      return;
    }
    QCOMPARE(ended, 0);
    QCOMPARE(program.visibleSteps(), std::vector<int>{step});
    QCOMPARE(program.form1().EditNom->text(), QStringLiteral("unsaved"));

    // Refused, the close is over: the next request asks again and can end the program.
    program.dialogs.whileQuestionShown = nullptr;
    program.dialogs.confirmAnswers = {true};
    QCOMPARE(timesEnded(program, [&] { requestClose(program, first); }), 1);
    QCOMPARE(program.dialogs.questions.size(), std::size_t{2});
  }

  // An error that escapes the question is reported like any other, and the
  // program can still be ended: the next request asks again.
  void aQuestionThatFailsLeavesTheWayOut() {
    Program program;
    QVERIFY(QTest::qWaitForWindowExposed(&program.form1()));
    program.dialogs.whileQuestionShown = [] { throw std::runtime_error("no box"); };
    QCOMPARE(timesEnded(program, [&] { requestClose(program, Route::Menu); }), 0);
    QCOMPARE(program.dialogs.unexpectedErrors, std::vector<QString>{QStringLiteral("no box")});
    QCOMPARE(program.visibleSteps(), std::vector<int>{1});

    program.dialogs.whileQuestionShown = nullptr;
    program.dialogs.confirmAnswers = {true};
    QCOMPARE(timesEnded(program, [&] { requestClose(program, Route::CloseBoxSent); }), 1);
    QCOMPARE(program.dialogs.questions.size(), std::size_t{2});
  }

  void theRealBoxHoldsToo_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Annuler") << QStringLiteral("Annuler");
    QTest::newRow("OK") << QStringLiteral("OK");
  }

  // The close box clicked twice while Qt's box is open, as in the report.
  void theRealBoxHoldsToo() {
    QFETCH(QString, answer);
    Program program;
    RealQuestion boxes;
    program.context.dialogs = &boxes;
    QVERIFY(QTest::qWaitForWindowExposed(&program.form1()));

    int boxesSeen = 0;
    std::vector<int> whileAsked;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &program.form1(), [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      ++boxesSeen;
      requestClose(program, Route::CloseBoxSent);
      requestClose(program, Route::CloseBoxPosted);
      QCoreApplication::processEvents();
      whileAsked = program.visibleSteps();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == answer) button->click();
      }
    });
    watcher.start(5);

    const int ended = timesEnded(program, [&] { requestClose(program, Route::Menu); });

    QCOMPARE(boxesSeen, 1);
    QCOMPARE(boxes.questions.size(), std::size_t{1});
    QCOMPARE(whileAsked, std::vector<int>{1});
    QCOMPARE(ended, answer == QLatin1String("OK") ? 1 : 0);
    if (ended == 0) QCOMPARE(program.visibleSteps(), std::vector<int>{1});
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::QuitTest)
#include "quit_test.moc"
