// Start-up: step 1 comes on screen alone, and the user's first keys and
// clicks, however early they come, are handled only once every window exists.
// The input goes through the window system's queue, as a real key press or
// click does, not straight to a widget as QTest's helpers send it.

#include "appfixture.h"

#include "projectfile/projectfile.h"
#include "support/exampleproject.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>

#include <vector>

namespace tavrune {

using testing_support::FakeDialogService;
using testing_support::Program;

namespace {

enum class Input { None, KeysOnly, KeysThenClick };

using Async = QWindowSystemInterface::AsynchronousDelivery;

void queueKey(QWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {}) {
  QWindowSystemInterface::handleKeyEvent<Async>(window, QEvent::KeyPress, key, modifiers, text);
  QWindowSystemInterface::handleKeyEvent<Async>(window, QEvent::KeyRelease, key, modifiers, text);
}

void queueClick(QWindow* window, const QWidget& target) {
  const QPointF local = target.mapTo(target.window(), QPointF(target.rect().center()));
  const QPointF global = target.window()->mapToGlobal(local);
  QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                  QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                  QEvent::MouseButtonRelease);
}

// Watches the start: the windows that exist when step 1 is first exposed,
// when a step window is shown and when an input event is handled. At the
// first exposure it queues a new project and ">>".
class StartWatch : public QObject {
 public:
  StartWatch(const Wizard& wizard, Input input) : wizard_(wizard), input_(input) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~StartWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  StartWatch(const StartWatch&) = delete;
  StartWatch& operator=(const StartWatch&) = delete;

  int windowsAtFirstFrame = -1;
  QString nameAtFirstFrame;
  std::vector<std::size_t> windowsAtInput;
  std::vector<std::size_t> windowsAtStepShown;  // steps 2 to 11

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const TForm1* form1 = wizard_.form1();
    switch (event->type()) {
      case QEvent::Expose:
        if (form1 && watched == form1->windowHandle() && windowsAtFirstFrame < 0 &&
            form1->windowHandle()->isExposed()) {
          windowsAtFirstFrame = static_cast<int>(wizard_.windows().size());
          nameAtFirstFrame = form1->EditNom->text();
          queueInput(*form1);
        }
        break;
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        // Once per event: the first receiver is the window it was queued to.
        if (event->spontaneous() && qobject_cast<QWindow*>(watched))
          windowsAtInput.push_back(wizard_.windows().size());
        break;
      case QEvent::Show:
        if (auto* step = qobject_cast<StepWindow*>(watched); step && step != form1 && step->isWindow())
          windowsAtStepShown.push_back(wizard_.windows().size());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void queueInput(const TForm1& form1) {
    QWindow* window = form1.windowHandle();
    if (input_ == Input::KeysOnly) {
      // F10 and Return start the project, four Tabs reach ">>" past the
      // three fields and the chip list, Space presses it.
      queueKey(window, Qt::Key_F10);
      queueKey(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      for (int i = 0; i < 4; ++i) queueKey(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
      queueKey(window, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    } else if (input_ == Input::KeysThenClick) {
      queueKey(window, Qt::Key_P, Qt::AltModifier, QStringLiteral("p"));
      queueKey(window, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
      queueClick(window, *form1.Button1suivant);
    }
  }

  const Wizard& wizard_;
  const Input input_;
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void inputAsSoonAsStepOneIsOnScreenReachesStepTwo_data() {
    QTest::addColumn<int>("input");
    QTest::newRow("F10 Return, Tab to >>, Space") << int(Input::KeysOnly);
    QTest::newRow("Alt+P N, a click on >>") << int(Input::KeysThenClick);
  }
  void inputAsSoonAsStepOneIsOnScreenReachesStepTwo() {
    QFETCH(int, input);
    FakeDialogService dialogs;
    AppContext context;
    context.dialogs = &dialogs;
    Program::application().setDialogService(&dialogs);
    {
      Wizard wizard(context);
      StartWatch watch(wizard, static_cast<Input>(input));
      wizard.start();
      QCOMPARE(wizard.windows().size(), std::size_t{25});

      QTRY_VERIFY(wizard.step(2)->isVisible());
      QVERIFY(!wizard.form1()->isVisible());
      QVERIFY(wizard.form1()->EditNom->isEnabled());

      // Step 1 was painted before the other sixteen windows were made...
      QCOMPARE(watch.windowsAtFirstFrame, 1);
      // ... and nothing the user did was handled, no other step shown, before they all were.
      QVERIFY(!watch.windowsAtInput.empty());
      for (std::size_t count : watch.windowsAtInput) QCOMPARE(count, std::size_t{25});
      QCOMPARE(watch.windowsAtStepShown, std::vector<std::size_t>{25});
    }
    Program::application().setDialogService(nullptr);
  }

  // A project named on the command line is already in step 1 when it is
  // first painted: every window exists by then and holds the project too.
  void aProjectToOpenIsInTheFirstFrame() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("example.mcq"));
    QVERIFY(testing_support::writeBytes(path, writeProjectFile(testing_support::exampleProject())));
    FakeDialogService dialogs;
    AppContext context;
    context.dialogs = &dialogs;
    Program::application().setDialogService(&dialogs);
    {
      Wizard wizard(context);
      StartWatch watch(wizard, Input::None);
      startWizard(wizard, path);
      QVERIFY(QTest::qWaitForWindowExposed(wizard.form1()));
      QVERIFY(dialogs.messages.empty());
      QCOMPARE(watch.windowsAtFirstFrame, 25);
      QVERIFY(!watch.nameAtFirstFrame.isEmpty());
      QCOMPARE(watch.nameAtFirstFrame, wizard.form1()->EditNom->text());
    }
    Program::application().setDialogService(nullptr);
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::StartupTest)
#include "startup_test.moc"
