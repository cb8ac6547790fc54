#include "widgets/stepwindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace tavrune {

class StepWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void sizeButtonsAndTitleBar_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("next");      // empty: no ">>"
    QTest::addColumn<QRect>("previous");  // empty: no "<<"
    QTest::addColumn<bool>("closable");
    QTest::newRow("step 1") << 1 << 500 << QRect(600, 400, 75, 25) << QRect() << true;
    QTest::newRow("step 2") << 2 << 480 << QRect(600, 408, 75, 25) << QRect(520, 408, 75, 25) << false;
    QTest::newRow("step 10") << 10 << 480 << QRect(600, 408, 75, 25) << QRect(520, 408, 75, 25) << false;
    QTest::newRow("step 11") << 11 << 480 << QRect() << QRect(520, 408, 75, 25) << false;
  }
  void sizeButtonsAndTitleBar() {
    QFETCH(int, step);
    QFETCH(int, height);
    QFETCH(QRect, next);
    QFETCH(QRect, previous);
    QFETCH(bool, closable);
    StepWindow window(step);
    QCOMPARE(window.step(), step);
    QCOMPARE(window.minimumSize(), QSize(696, height));
    QCOMPARE(window.maximumSize(), QSize(696, height));

    QCOMPARE(window.Button1suivant != nullptr, next.isValid());
    if (window.Button1suivant) {
      QCOMPARE(window.Button1suivant->geometry(), next);
      QCOMPARE(window.Button1suivant->text(), QStringLiteral(">>"));
      QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Button1suivant")), window.Button1suivant);
      QVERIFY(window.Button1suivant->font().bold());
    }
    QCOMPARE(window.Button2precedant != nullptr, previous.isValid());
    if (window.Button2precedant) {
      QCOMPARE(window.Button2precedant->geometry(), previous);
      QCOMPARE(window.Button2precedant->text(), QStringLiteral("<<"));
      QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Button2precedant")), window.Button2precedant);
      QVERIFY(window.Button2precedant->font().bold());
    }

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(window.isWindow());
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closable);
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), closable);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closable);
  }

  void backgroundIsTheTooltipColour() {
    StepWindow window(4);
    QVERIFY(window.body()->autoFillBackground());
    QCOMPARE(window.body()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::ToolTipBase));
  }

  void buttonsSignalTheMove() {
    StepWindow window(5);
    QSignalSpy next(&window, &StepWindow::nextClicked);
    QSignalSpy previous(&window, &StepWindow::previousClicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.Button1suivant, Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(previous.count(), 0);
    QTest::mouseClick(window.Button2precedant, Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(previous.count(), 1);
  }

  void menuBarSitsAboveTheBody() {
    StepWindow window(1);
    auto* menuBar = new QMenuBar;
    menuBar->addMenu(QStringLiteral("Projet"));
    window.setMenuBar(menuBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(menuBar->parentWidget(), &window);
    QCOMPARE(window.size(), QSize(696, 500));
    QCOMPARE(menuBar->geometry().top(), 0);
    QVERIFY(menuBar->height() > 0);
    QCOMPARE(window.body()->geometry().top(), menuBar->geometry().bottom() + 1);
    QCOMPARE(window.body()->geometry().bottom(), 499);
    // The body keeps its own coordinates, so ">>" stays at top 400 of the area under the menu.
    QCOMPARE(window.Button1suivant->geometry(), QRect(600, 400, 75, 25));
    QVERIFY(window.body()->rect().contains(window.Button1suivant->geometry()));
  }

  void centredOnFirstShowThenWhereTheUserLeftIt() {
    StepWindow window(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    const QPoint offset = window.frameGeometry().center() - area.center();
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2, "not centred");

    const QPoint moved = area.topLeft() + QPoint(17, 23);
    window.move(moved);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pos(), moved);
  }

  void closeRequests_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("closes");
    QTest::newRow("step 1") << 1 << true;
    QTest::newRow("step 2") << 2 << false;
    QTest::newRow("step 7") << 7 << false;
    QTest::newRow("step 11") << 11 << false;
  }
  void closeRequests() {
    QFETCH(int, step);
    QFETCH(bool, closes);
    StepWindow window(step);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.close(), closes);
    QCOMPARE(window.isVisible(), !closes);
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::StepWindowTest)
#include "stepwindow_test.moc"
