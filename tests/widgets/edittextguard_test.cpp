/*
 * Checks that a guarded line edit treats text from the keyboard and from the accessibility
 * interface alike: a valid text is shown and reported, a refused one leaves the field as it was.
 * init() builds field, validator and guard anew for each row, change() sends a text by one route,
 * and the test then compares the field with the signals the guard sent. Text from the program
 * enters through the guard's show() instead.
 */
#include "widgets/textvalidator.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tavrune {

// A field that refuses brackets and whatever Windows-1252 cannot hold, as the
// step-1 fields do, holding "abc" from the program when each case starts.
class EditTextGuardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QLineEdit> edit_;
  // Built on the current field and not deleted by this class; use it only between init() and
  // cleanup().
  EditTextGuard* guard_ = nullptr;

  // Positions count only where the route has a use for them: "value" ignores both, "typed" and
  // "insert" use start, "replace" uses both with end exclusive, so 0 to 1 covers just the "a" of
  // "abc".
  void change(const QString& route, int start, int end, const QString& text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit_.get());
    QVERIFY(face && face->editableTextInterface());
    if (route == QLatin1String("typed")) {
      edit_->setCursorPosition(start);
      // Keys pass through QLineEdit's own input handling; the other routes enter as assistive
      // software would.
      QTest::keyClicks(edit_.get(), text);
    } else if (route == QLatin1String("value")) {
      face->setText(QAccessible::Value, text);
    } else if (route == QLatin1String("insert")) {
      face->editableTextInterface()->insertText(start, text);
    } else if (route == QLatin1String("replace")) {
      face->editableTextInterface()->replaceText(start, end, text);
    } else {
      QFAIL("unknown route");
    }
  }

 private slots:
  void init() {
    edit_ = std::make_unique<QLineEdit>();
    // The field is the validator's parent and deletes it. The string lists the characters to
    // refuse.
    edit_->setValidator(new Windows1252Validator(edit_.get(), QStringLiteral("[]")));
    guard_ = new EditTextGuard(edit_.get());
    guard_->show(QStringLiteral("abc"));
    edit_->show();
    // Activation comes from the window system with a delay, so the case waits for it before
    // sending input.
    QVERIFY(QTest::qWaitForWindowActive(edit_.get()));
  }
  void cleanup() { edit_.reset(); }

  void everyRouteIsCheckedAsTyping_data() {
    QTest::addColumn<QString>("state");  // open, disabled or read-only
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("taken");
    QTest::newRow("typed") << "open"
                           << "typed" << 3 << 3 << "d"
                           << "abcd" << true;
    QTest::newRow("typed [") << "open"
                             << "typed" << 1 << 1 << "["
                             << "abc" << false;
    QTest::newRow("value") << "open"
                           << "value" << 0 << 0 << "xyz"
                           << "xyz" << true;
    QTest::newRow("value with ]") << "open"
                                  << "value" << 0 << 0 << "x]"
                                  << "abc" << false;
    // U+00E9 exists in Windows-1252, so it is taken and put in front; the Greek U+03A9 further
    // down does not, and is refused although it is no bracket.
    QTest::newRow("inserted accent") << "open"
                                     << "insert" << 0 << 0 << "\u00e9"
                                     << "\u00e9abc" << true;
    QTest::newRow("inserted [") << "open"
                                << "insert" << 1 << 1 << "["
                                << "abc" << false;
    QTest::newRow("inserted Greek letter") << "open"
                                           << "insert" << 3 << 3 << "\u03a9"
                                           << "abc" << false;
    // The change is refused as a whole: "]bc" is not taken, and the "a" is not lost either.
    QTest::newRow("replaced by ]") << "open"
                                   << "replace" << 0 << 1 << "]"
                                   << "abc" << false;
    // An empty text is valid and is reported like any other change.
    QTest::newRow("replaced to empty") << "open"
                                       << "replace" << 0 << 3 << ""
                                       << "" << true;
    // "xyz" would be valid in an open field, so only the state can be the reason for refusing it
    // here and in the rows below.
    QTest::newRow("disabled, value") << "disabled"
                                     << "value" << 0 << 0 << "xyz"
                                     << "abc" << false;
    QTest::newRow("disabled, insert") << "disabled"
                                      << "insert" << 0 << 0 << "x"
                                      << "abc" << false;
    QTest::newRow("read-only, insert") << "read-only"
                                       << "insert" << 0 << 0 << "x"
                                       << "abc" << false;
    QTest::newRow("read-only, value") << "read-only"
                                      << "value" << 0 << 0 << "xyz"
                                      << "abc" << false;
  }
  void everyRouteIsCheckedAsTyping() {
    QFETCH(QString, state);
    QFETCH(QString, route);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, taken);
    edit_->setEnabled(state != QLatin1String("disabled"));
    edit_->setReadOnly(state == QLatin1String("read-only"));
    // Created after init(), so the initial "abc" cannot be counted.
    QSignalSpy spy(guard_, &EditTextGuard::textTaken);
    change(route, start, end, text);
    QCOMPARE(edit_->text(), shown);
    QCOMPARE(spy.isEmpty(), !taken);
    // Looks at the last signal only: a route may report more than once, as long as the final
    // report matches the field.
    if (taken) QCOMPARE(spy.last().at(0).toString(), shown);
  }

  // The program's own text goes in whatever the field's state and is not
  // reported; a refused text afterwards falls back to it.
  void theProgramsTextIsShownAndKept() {
    edit_->setEnabled(false);
    QSignalSpy spy(guard_, &EditTextGuard::textTaken);
    guard_->show(QStringLiteral("from file"));
    QCOMPARE(edit_->text(), QStringLiteral("from file"));
    // The field must return to "from file", the latest text from the program, and not to the "abc"
    // of init().
    change(QStringLiteral("value"), 0, 0, QStringLiteral("xyz"));
    QCOMPARE(edit_->text(), QStringLiteral("from file"));
    // Enabled again so that the next refusal is due to the bracket and not to the field's state.
    edit_->setEnabled(true);
    change(QStringLiteral("insert"), 0, 0, QStringLiteral("["));
    QCOMPARE(edit_->text(), QStringLiteral("from file"));
    // Covers all three steps: neither the program's text nor the two refused ones may be reported.
    QVERIFY(spy.isEmpty());
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::EditTextGuardTest)
#include "edittextguard_test.moc"
