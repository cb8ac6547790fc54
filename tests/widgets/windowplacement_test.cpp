#include "widgets/windowplacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

namespace tavrune {

// Where a window that accompanies another (the pin view, the source preview)
// is shown the first time: beside it when the screen has room, so that the
// wizard stays in sight.
class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void besideTheAnchor_data() {
    QTest::addColumn<QString>("anchorAt");  // left, right, centre, wide or hidden
    QTest::addColumn<QString>("expected");  // right, left, edge or centred
    QTest::newRow("room on the right") << "left"
                                       << "right";
    QTest::newRow("room on the left only") << "right"
                                           << "left";
    QTest::newRow("no room on either side") << "wide"
                                            << "edge";
    QTest::newRow("too wide, more room on the right") << "centre"
                                                      << "edge";
    QTest::newRow("no anchor on screen") << "hidden"
                                         << "centred";
  }
  void besideTheAnchor() {
    QFETCH(QString, anchorAt);
    QFETCH(QString, expected);
    QWidget anchor;
    const QRect area = anchor.screen()->availableGeometry();
    const int width = area.width() / 3;
    anchor.resize(anchorAt == "wide" ? area.width() - 40 : width, area.height() / 2);
    if (anchorAt == "right")
      anchor.move(area.right() + 1 - anchor.width(), area.top() + 30);
    else if (anchorAt == "centre")
      anchor.move(area.left() + area.width() / 3 - 10, area.top() + 30);
    else
      anchor.move(area.left(), area.top() + 30);
    if (anchorAt != "hidden") {
      anchor.show();
      QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    }

    QWidget companion;
    // As wide as the screen's half: it fits beside a third, not beside a centred one.
    companion.resize(anchorAt == "centre" ? area.width() / 2 : width, area.height() / 2);
    WindowPlacement placement;
    placement.beforeShowBeside(&companion, &anchor);
    companion.show();
    QVERIFY(QTest::qWaitForWindowExposed(&companion));

    const QRect shown = companion.frameGeometry();
    const QRect beside = anchor.frameGeometry();
    QVERIFY2(area.contains(shown), "off the screen");
    if (expected == "right") {
      QVERIFY(shown.left() > beside.right());
      QCOMPARE(shown.top(), beside.top());
    } else if (expected == "left") {
      QVERIFY(shown.right() < beside.left());
      QCOMPARE(shown.top(), beside.top());
    } else if (expected == "edge") {
      QCOMPARE(shown.right(), area.right());
      QCOMPARE(shown.top(), beside.top());
    } else {
      const QPoint offset = shown.center() - area.center();
      QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2, "not centred");
    }
  }

  // A companion taller than the room below the anchor's top moves up, and
  // after the first time it comes back where the user left it.
  void staysOnScreenThenWhereTheUserLeftIt() {
    QWidget anchor;
    const QRect area = anchor.screen()->availableGeometry();
    anchor.resize(area.width() / 3, 100);
    anchor.move(area.left(), area.bottom() - 150);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));

    QWidget companion;
    companion.resize(area.width() / 3, area.height() / 2);
    WindowPlacement placement;
    placement.beforeShowBeside(&companion, &anchor);
    companion.show();
    QVERIFY(QTest::qWaitForWindowExposed(&companion));
    QVERIFY2(area.contains(companion.frameGeometry()), "off the screen");

    const QPoint moved = area.topLeft() + QPoint(17, 23);
    companion.move(moved);
    companion.hide();
    placement.beforeShowBeside(&companion, &anchor);
    companion.show();
    QVERIFY(QTest::qWaitForWindowExposed(&companion));
    QCOMPARE(companion.pos(), moved);
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::WindowPlacementTest)
#include "windowplacement_test.moc"
