/*
 * Checks the window used for the numbered wizard steps: its fixed size, its two navigation
 * buttons, its title bar, its placement and its keyboard order. The step number given to the
 * constructor decides most of this: step 1 is taller, has no way back and can be closed, step 11
 * has no way forward, and those tested between them have both buttons. Controls live in the
 * window's body, which has its own coordinates and moves down when a menu bar is set. Each test
 * builds its own window, since position and focus depend on the first show.
 */
#include "widgets/stepwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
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
    // Steps 2 and 10 are the neighbours of the two ends, where a wrong limit would show first. The
    // buttons are 75 wide and 80 apart, which leaves a gap of 5: 520 + 75 = 595.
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
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window.maximumSize(), QSize(696, height));

    // A default QRect is not valid, so an empty expected rectangle demands a null pointer; the
    // checks inside the if then run only for a button that exists.
    QCOMPARE(window.Button1suivant != nullptr, next.isValid());
    if (window.Button1suivant) {
      QCOMPARE(window.Button1suivant->geometry(), next);
      QCOMPARE(window.Button1suivant->text(), QStringLiteral(">>"));
      // The object name has to match the member name, so that a lookup by name finds the same
      // button.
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
    // Without this hint Qt may add default title bar buttons, and leaving out the close button
    // would have no dependable effect.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closable);
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), closable);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closable);
  }

  void backgroundIsTheTooltipColour() {
    StepWindow window(4);
    // A child widget does not paint its palette's window colour unless this is on, so the colour
    // check alone would not prove a visible background.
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
    // A middle step has both buttons, so neither pointer needs a null check here.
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
    // The menu bar was made without a parent; once set, it belongs to the window, which deletes
    // it.
    QCOMPARE(menuBar->parentWidget(), &window);
    // The menu bar takes its height from the body and does not add to the window. If it is 22
    // high, the body runs from 22 to 499 and is 478 high, which still holds a button ending at
    // 424.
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
    // Two pixels of tolerance allow for rounding when sizes are halved.
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2, "not centred");

    // A spot near the corner, far from the centre, so that centring again on the second show would
    // be noticed.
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
    // close() returns whether the request was accepted; a refused one has to leave the window on
    // screen as well.
    QCOMPARE(window.close(), closes);
    QCOMPARE(window.isVisible(), !closes);
  }

  // A column of boxes beside another is read box by box, each box top to
  // bottom and left to right, whatever order the controls were made in; the
  // window takes the keyboard on the first control that can have it.
  void tabReadsTheWindowAndTheFocusStartsAtTheTop_data() {
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QString>("first");
    QTest::newRow("all open") << QStringList{} << "a";
    QTest::newRow("first one closed") << QStringList{"a"} << "b";
    QTest::newRow("left column closed") << QStringList{"a", "b"} << "c";
  }
  void tabReadsTheWindowAndTheFocusStartsAtTheTop() {
    QFETCH(QStringList, disabled);
    QFETCH(QString, first);
    StepWindow window(2);
    // Made bottom right first: the order of making must not matter.
    auto* lower = new QGroupBox(QStringLiteral("lower"), window.body());
    lower->setGeometry(220, 120, 200, 100);
    auto* upper = new QGroupBox(QStringLiteral("upper"), window.body());
    upper->setGeometry(220, 8, 200, 100);
    auto* left = new QGroupBox(QStringLiteral("left"), window.body());
    left->setGeometry(8, 8, 200, 300);
    // The object name serves twice: to find the controls to disable, and to record the order in
    // which Tab reaches them.
    auto place = [](QWidget* control, const char* name, QRect geometry) {
      control->setObjectName(QString::fromLatin1(name));
      control->setGeometry(geometry);
    };
    place(new QLineEdit(lower), "e", QRect(10, 30, 100, 22));
    // This button is two pixels higher than "c" but further right. "c" is still expected first, so
    // small differences in top must count as one row, read left to right; sorting by top alone
    // would swap them.
    place(new QPushButton(upper), "d", QRect(110, 30, 80, 25));
    place(new QPushButton(upper), "c", QRect(10, 32, 80, 25));
    place(new QLineEdit(left), "b", QRect(10, 200, 100, 22));
    place(new QLineEdit(left), "a", QRect(10, 30, 100, 22));
    // Done before the first show, so that a disabled control is already ruled out when the window
    // picks its first focus.
    for (const QString& name : disabled) window.findChild<QWidget*>(name)->setEnabled(false);

    window.show();
    // Being exposed is not enough here: focusWidget() stays null until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), first);
    QStringList order{first};
    // A full round has at most seven stops, so ten presses suffice, and the limit ends the loop if
    // Tab never gets back to the first control.
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget()->objectName() == first) break;
      order.append(QApplication::focusWidget()->objectName());
    }
    QStringList expected{"a", "b", "c", "d", "e", "Button2precedant", "Button1suivant"};
    // With "a" and "b" disabled the round is c, d, e, then the two buttons, "<<" before ">>"
    // because it lies further left.
    for (const QString& name : disabled) expected.removeOne(name);
    QCOMPARE(order, expected);
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::StepWindowTest)
#include "stepwindow_test.moc"
