/*
 * Drives a group of exclusive radio buttons through mouse, keyboard, accessibility and direct
 * calls, and checks when it reports a choice. The rule behind most tests is that a user's change
 * of item emits itemChosen once with the new index, while a selection set from code emits nothing.
 * Each test gets a fresh, shown group of four items, and -1 stands for no selection. A signal spy
 * is usually created after the starting selection is set, so that it counts only the step under
 * test.
 */
#include "widgets/radiogroup.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tavrune {

class RadioGroupTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt before each test and destroyed after it, so no selection or item list carries over.
  std::unique_ptr<RadioGroup> group_;

  // A click where a person would put it: on the round indicator.
  static void userClick(QRadioButton* button) {
    // A null button fails the test and skips the click, but the return leaves only this helper:
    // the calling test goes on with its next line.
    QVERIFY(button);
    // Six pixels from the left edge at half height: a button 20 high is hit at (6, 10). The centre
    // of a wide button could lie beyond its indicator and text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

 private slots:
  void init() {
    group_ = std::make_unique<RadioGroup>(QStringLiteral("Prescaler du Timer0"),
                                          QStringList{"1:1", "1:2", "1:4", "1:8"});
    group_->resize(200, 160);
    group_->show();
    QVERIFY(QTest::qWaitForWindowExposed(group_.get()));
  }
  void cleanup() { group_.reset(); }

  void startsWithoutSelection() {
    QCOMPARE(group_->selection(), -1);
    QCOMPARE(group_->count(), 4);
    QCOMPARE(group_->title(), QStringLiteral("Prescaler du Timer0"));
    for (int i = 0; i < group_->count(); ++i) QVERIFY(!group_->button(i)->isChecked());
  }

  void userClickReportsTheItemOnce() {
    QSignalSpy clicked(group_.get(), &RadioGroup::itemChosen);
    userClick(group_->button(2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);
    QCOMPARE(group_->selection(), 2);
    QVERIFY(group_->button(2)->isChecked());

    // A second choice has to add one report, not two: unchecking item 2 is a consequence of the
    // click and not a choice of its own.
    userClick(group_->button(0));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toInt(), 0);
    QVERIFY(!group_->button(2)->isChecked());
  }

  void clickOnTheSelectedItemReportsNothing() {
    group_->setSelection(1);
    QSignalSpy clicked(group_.get(), &RadioGroup::itemChosen);
    userClick(group_->button(1));
    // The same click again without mouse events, so both ways of clicking a checked button are
    // covered.
    group_->button(1)->click();
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(group_->selection(), 1);
  }

  void selectionFromCodeEmitsNothing() {
    QSignalSpy clicked(group_.get(), &RadioGroup::itemChosen);
    group_->setSelection(3);
    group_->setSelection(0);
    // Clearing the selection is a change from code as well, so it has to stay as silent as the two
    // before it.
    group_->setSelection(-1);
    QCOMPARE(clicked.count(), 0);
  }

  void selectionFromCodeThenUserClickOnAnotherItem() {
    group_->setSelection(3);
    QSignalSpy clicked(group_.get(), &RadioGroup::itemChosen);
    group_->button(1)->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(group_->selection(), 1);
  }

  void noSelectionUnchecksEveryButton_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("minus one") << -1;
    // Four items have the indexes 0 to 3, so 4 is the first one past the end.
    QTest::newRow("past the last item") << 4;
    QTest::newRow("far below") << -7;
  }
  void noSelectionUnchecksEveryButton() {
    QFETCH(int, index);
    // Begins with a checked button, otherwise the loop below would pass without anything having
    // been unchecked.
    group_->setSelection(2);
    group_->setSelection(index);
    QCOMPARE(group_->selection(), -1);
    for (int i = 0; i < group_->count(); ++i)
      QVERIFY2(!group_->button(i)->isChecked(), qPrintable(QString::number(i)));
  }

  void afterNoSelectionAClickOnTheFormerItemIsReported() {
    group_->setSelection(2);
    group_->setSelection(-1);
    QSignalSpy clicked(group_.get(), &RadioGroup::itemChosen);
    // Item 2 was selected before the clearing. If the group still took it for the current one,
    // this click would be dropped as a repeat.
    userClick(group_->button(2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(group_->selection(), 2);
  }

  void replacingItemsLeavesNoSelection_data() {
    QTest::addColumn<QStringList>("items");
    QTest::newRow("same length") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("shorter") << QStringList{"0", "1"};
    QTest::newRow("longer") << QStringList{"0", "1", "2", "3", "4", "5"};
    QTest::newRow("empty") << QStringList{};
  }
  void replacingItemsLeavesNoSelection() {
    QFETCH(QStringList, items);
    // Index 3 still exists in the lists of four and six items but not in those of two and none, so
    // an old selection is tested both as a valid index and as a stale one.
    group_->setSelection(3);
    QSignalSpy clicked(group_.get(), &RadioGroup::itemChosen);
    group_->setItems(items);
    QCOMPARE(group_->items(), items);
    QCOMPARE(group_->selection(), -1);
    // The old buttons have to be gone as soon as setItems returns. If they only waited for a
    // deferred deletion, the shorter list would give 4 + 2 = 6 children instead of 2.
    QCOMPARE(group_->findChildren<QRadioButton*>().size(), items.size());
    for (int i = 0; i < group_->count(); ++i) QVERIFY(!group_->button(i)->isChecked());
    QCOMPARE(clicked.count(), 0);
    // The index equal to the item count is one past the end and gives null; for the empty list
    // that is already index 0.
    QCOMPARE(group_->button(static_cast<int>(items.size())), nullptr);
  }

  void newItemsReportTheirOwnIndex() {
    group_->setItems({"0", "1", "2", "3", "4", "5"});
    QSignalSpy clicked(group_.get(), &RadioGroup::itemChosen);
    // Index 5 did not exist in the first four items, so the report can only come from a button
    // made by setItems.
    userClick(group_->button(5));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 5);
  }

  void disabledGroupIgnoresClicks() {
    group_->setSelection(0);
    group_->setEnabled(false);
    QSignalSpy clicked(group_.get(), &RadioGroup::itemChosen);
    userClick(group_->button(2));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(group_->selection(), 0);
    QVERIFY(group_->button(0)->isChecked());
    // Only the group was disabled; its buttons take that state from their parent.
    QVERIFY(!group_->button(2)->isEnabled());
  }

  // However the user picks item 2 after item 1, it is reported once, as a
  // choice, and item 1 is no longer checked.
  void everyRouteReportsTheChoiceOnce_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("click") << "click";
    QTest::newRow("Space") << "Space";
    QTest::newRow("arrow down") << "arrow";
    QTest::newRow("toggle action") << "toggle";
    QTest::newRow("press action") << "press";
  }
  void everyRouteReportsTheChoiceOnce() {
    QFETCH(QString, route);
    group_->setSelection(1);
    QSignalSpy chosen(group_.get(), &RadioGroup::itemChosen);
    QRadioButton* target = group_->button(2);
    if (route == QLatin1String("click")) {
      userClick(target);
    } else if (route == QLatin1String("Space")) {
      target->setFocus();
      QTest::keyClick(target, Qt::Key_Space);
    } else if (route == QLatin1String("arrow")) {
      // The arrow key goes to the selected neighbour, not to the target: Down moves from item 1 to
      // item 2, and the move itself is the choice.
      group_->button(1)->setFocus();
      QTest::keyClick(group_->button(1), Qt::Key_Down);
    } else {
      // The two remaining routes act as assistive software would, through the button's accessible
      // actions, with no mouse or key event.
      QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(target)->actionInterface();
      QVERIFY(actions);
      actions->doAction(route == QLatin1String("toggle") ? QAccessibleActionInterface::toggleAction()
                                                         : QAccessibleActionInterface::pressAction());
    }
    // An animated press finishes later in the event loop, so the count is waited for rather than
    // read at once.
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);
    QCOMPARE(group_->selection(), 2);
    QVERIFY(!group_->button(1)->isChecked());
    QTest::qWait(150);  // an animated press must not report twice
    QCOMPARE(chosen.count(), 1);
  }

  // Tab stops once in a group: at its selected item, or at the first.
  void theGroupIsOneTabStop_data() {
    QTest::addColumn<int>("selected");  // from code first, -1: none
    QTest::addColumn<int>("clicked");   // then by the user, -1: none
    QTest::addColumn<bool>("cleared");  // then none from code
    QTest::addColumn<int>("stop");
    QTest::newRow("nothing selected") << -1 << -1 << false << 0;
    QTest::newRow("selected from code") << 2 << -1 << false << 2;
    QTest::newRow("chosen by the user") << -1 << 3 << false << 3;
    // The click makes item 3 the tab stop; clearing the selection from code then has to bring the
    // stop back to item 0, not leave it at 3.
    QTest::newRow("chosen, then none from code") << -1 << 3 << true << 0;
  }
  void theGroupIsOneTabStop() {
    QFETCH(int, selected);
    QFETCH(int, clicked);
    QFETCH(bool, cleared);
    QFETCH(int, stop);
    group_->setSelection(selected);
    // Runs after the selection from code, and the clearing runs last, because each row describes
    // the steps in that order.
    if (clicked >= 0) userClick(group_->button(clicked));
    if (cleared) group_->setSelection(-1);
    for (int i = 0; i < group_->count(); ++i) {
      // Only the tab bit is tested, so a button that takes focus by click alone does not count as
      // a stop.
      const bool tabStop = (group_->button(i)->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
      QCOMPARE(tabStop, i == stop);
    }
  }

  void itemStyleKeepsTheGreyOfADisabledGroup() {
    const QColor maroon(128, 0, 0);
    group_->setItemStyle(maroon, true);
    group_->setItems({"entr\u00e9e", "sortie", "X"});  // new buttons get the style too
    for (int i = 0; i < group_->count(); ++i) {
      const QRadioButton* button = group_->button(i);
      QVERIFY(button->font().bold());
      QCOMPARE(button->palette().color(QPalette::Active, QPalette::WindowText), maroon);
      // Setting one colour for all palette groups would also paint disabled items maroon, and a
      // disabled group would look usable.
      QVERIFY(button->palette().color(QPalette::Disabled, QPalette::WindowText) != maroon);
    }
  }

  void buttonsStackTopToBottomInsideTheGroup() {
    // Lets pending layout events run, so that the geometries read below are final.
    QTest::qWait(0);
    // Starts at -1 so that a first button at top 0 passes. QRect::bottom() is top + height - 1, so
    // a button of height 20 at 0 ends at 19 and the next may start at 20.
    int previousBottom = -1;
    for (int i = 0; i < group_->count(); ++i) {
      const QRect r = group_->button(i)->geometry();
      QVERIFY(r.top() > previousBottom);
      QVERIFY(group_->rect().contains(r));
      previousBottom = r.bottom();
    }
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::RadioGroupTest)
#include "radiogroup_test.moc"
