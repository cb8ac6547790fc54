/*
 * Lets a button click and timer callbacks throw, and checks that the application object turns an
 * escaped exception into a recorded error text while the event loop keeps running. The entry point
 * gives one fake dialog service both to the application and to the test class, so the tests read
 * back what the application reported. Records are emptied before each test, and a test that takes
 * the service away has to put it back.
 */
#include "widgets/guardedapplication.h"

#include "support/fakedialogs.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace tavrune {

class GuardedApplicationTest : public QObject {
  Q_OBJECT

 public:
  explicit GuardedApplicationTest(testing_support::FakeDialogService& dialogs) : dialogs_(dialogs) {}

 private:
  testing_support::FakeDialogService& dialogs_;

 private slots:
  void init() { dialogs_.clearRecords(); }

  void errorFromAClickIsShownAndTheProgramGoesOn() {
    QPushButton button(QStringLiteral("Calculer"));
    int handled = 0;
    connect(&button, &QPushButton::clicked, this, [&handled] {
      ++handled;
      if (handled == 1) throw std::out_of_range("index out of range");
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(handled, 1);
    QCOMPARE(dialogs_.unexpectedErrors, std::vector<QString>{QStringLiteral("index out of range")});

    // The same button and the event loop still work.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(handled, 2);
    QCOMPARE(dialogs_.unexpectedErrors.size(), std::size_t{1});
    QVERIFY(!button.isDown());
  }

  void errorOfAnUnknownTypeIsShownToo() {
    bool later = false;
    // An int carries no message, so a fixed text is expected in its place.
    QTimer::singleShot(0, this, [] { throw 42; });
    // Due after the throwing timer, so its flag also shows that the loop outlived the exception.
    QTimer::singleShot(5, this, [&later] { later = true; });
    QTRY_VERIFY(later);
    QCOMPARE(dialogs_.unexpectedErrors, std::vector<QString>{QStringLiteral("Unexpected error !")});
  }

  void withoutDialogsTheErrorIsOnlyLogged() {
    auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
    app->setDialogService(nullptr);
    bool ran = false;
    // Registered before the throw, because the test also fails if this exact warning never
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, "Unexpected error: lost");
    QTimer::singleShot(0, this, [&ran] {
      ran = true;
      throw std::runtime_error("lost");
    });
    QTRY_VERIFY(ran);
    // Put back before the last check, since a failing check returns at once.
    app->setDialogService(&dialogs_);
    QVERIFY(dialogs_.unexpectedErrors.empty());
  }
};

}  // namespace tavrune

// Written out because QTEST_MAIN would create a plain QApplication.
int main(int argc, char** argv) {
  tavrune::GuardedApplication app(argc, argv);
  tavrune::testing_support::FakeDialogService dialogs;
  app.setDialogService(&dialogs);
  tavrune::GuardedApplicationTest test(dialogs);
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "guardedapplication_test.moc"
