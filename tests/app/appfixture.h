#pragma once
// The desktop program as the window tests drive it: the one project, the
// language, the eighteen windows and fake dialogs that answer from queues.

#include "app/application.h"
#include "app/form1.h"
#include "app/form11.h"
#include "app/wizard.h"
#include "steps/appcontext.h"
#include "support/fakedialogs.h"
#include "widgets/guardedapplication.h"
#include "widgets/stepwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace tavrune::testing_support {

struct Program {
  FakeDialogService dialogs;
  AppContext context;
  std::unique_ptr<Wizard> wizard;

  // Started: step 1 on screen.
  Program() {
    context.dialogs = &dialogs;
    application().setDialogService(&dialogs);
    wizard = std::make_unique<Wizard>(context);
    wizard->start();
  }
  ~Program() {
    wizard.reset();
    application().setDialogService(nullptr);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  static GuardedApplication& application() {
    return *static_cast<GuardedApplication*>(QCoreApplication::instance());
  }

  TForm1& form1() const { return *wizard->form1(); }
  TForm11& form11() const { return *wizard->form11(); }
  StepWindow& step(int number) const { return *wizard->step(number); }

  // From the step on screen to step number by its ">>", through the steps
  // between (3 bis, 9 bis) that the chip has, as a person goes.
  void walkToStep(int number) const {
    for (int moves = 0; moves < 20 && !step(number).isVisible(); ++moves) {
      const QWidget* shown = wizard->visibleStep();
      if (!shown) return;
      QTest::mouseClick(static_cast<const StepWindow*>(shown)->Button1suivant, Qt::LeftButton);
    }
  }

  // The numbers of the step windows on screen.
  std::vector<int> visibleSteps() const {
    std::vector<int> shown;
    for (int n = 1; n <= Wizard::kStepCount; ++n) {
      if (wizard->step(n)->isVisible()) shown.push_back(n);
    }
    return shown;
  }
};

// Types text as key presses. QTest::keyClicks knows ASCII only, so other
// characters go as key events that carry just their text, as an input
// method delivers them.
inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(widget, QString(c));
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// Puts bytes into a file, as a hand-edited or another program's file; false
// unless every byte was written.
inline bool writeBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace tavrune::testing_support

// main() of a window test of the program: the program's own application
// object, configured as the program configures it. The user's configuration
// folder is a temporary one for the whole run, also for the programs a test
// starts, so that no test reads or leaves a list of recent projects in the
// user's home.
#define TAVRUNE_APP_TEST_MAIN(TestClass)                          \
  int main(int argc, char** argv) {                               \
    QTemporaryDir config;                                         \
    if (!config.isValid()) return 1;                              \
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())); \
    tavrune::GuardedApplication app(argc, argv);                  \
    tavrune::testing_support::FakeDialogService startupDialogs;   \
    tavrune::configureApplication(app, startupDialogs);           \
    app.setDialogService(nullptr);                                \
    TestClass test;                                               \
    QTEST_SET_MAIN_SOURCE_PATH                                    \
    return QTest::qExec(&test, argc, argv);                       \
  }
