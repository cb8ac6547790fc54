// Step 9 bis: delays typed with their units, stored when a field is left,
// what each lasts at the project's clock or why it is refused, in both
// languages and by the keyboard.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLabel>

#include "rules/completeness.h"
#include "stepharness.h"
#include "steps/form9.h"
#include "steps/form9bis.h"
#include "widgets/textgrid.h"

namespace tavrune {

using testing_support::type;

// Drives a live TForm9bis window and checks both ends of its link with the ProjectConfig in the
// shared step context. Input goes in through typeRow, or through accessibility interfaces, and
// comes out as stored DelayRow values in whole microseconds and as the sentence beside each row.
// Model changes made directly by a test must reach the window by themselves. Each test gets a new
// context and form from init, so no row or clock setting carries over, and expected cycle counts
// rest on the 4 MHz set there unless a test changes it.
class Form9bisTest : public QObject {
  Q_OBJECT

 private:
  // Declared before form_ because the form is built on this context: members are destroyed in
  // reverse order, so the form goes first even without cleanup.
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm9bis> form_;

  ProjectConfig& project() { return step_->context.project; }

  // Types a row as a person does: the name, Tab, the duration, Tab.
  void typeRow(int k, const QString& name, const QString& duration) {
    // Focus has to be in the name field first, so that the Tab below really leaves it; the last
    // Tab likewise leaves the duration, and a test can read the model straight after the call.
    form_->EditNom[k]->setFocus();
    type(form_->EditNom[k], name);
    QTest::keyClick(form_->EditNom[k], Qt::Key_Tab);
    type(form_->EditDuree[k], duration);
    QTest::keyClick(form_->EditDuree[k], Qt::Key_Tab);
  }
  QString result(int k) const { return form_->LabelResultatRow[k]->text(); }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    project().setChip(ChipId::PIC16F628A);
    // An instruction cycle is four oscillator periods, so 4 MHz makes one cycle last 1 µs and a
    // duration in microseconds equals its cycle count.
    QVERIFY(project().setSetting(Setting::Frequency, 4'000'000));
    form_ = std::make_unique<TForm9bis>(step_->context);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    // The form goes before the context it was constructed with; the other order would leave it
    // holding a reference to a destroyed object.
    form_.reset();
    step_.reset();
  }

  void aTypedRowIsStoredWithItsCycles() {
    typeRow(0, "tempo", "500 ms");
    typeRow(1, "lcd", QString::fromUtf8("37 \u00B5s"));
    QCOMPARE(project().delays(), (std::vector<DelayRow>{{"tempo", 500'000}, {"lcd", 37}}));
    QCOMPARE(result(0), QString::fromUtf8("500 ms = 500000 cycles \u00E0 4 MHz, exacte"));
    QCOMPARE(result(1), QString::fromUtf8("37 \u00B5s = 37 cycles \u00E0 4 MHz, exacte"));
    QCOMPARE(form_->LabelHorloge->text(), QString::fromUtf8("Horloge : 4 MHz, de l'\u00E9tape 2"));
    // A clock changed elsewhere changes what the rows say.
    QVERIFY(project().setSetting(Setting::Frequency, 1'000'000));
    // At 1 MHz a cycle lasts 4 µs: 37 / 4 = 9.25, kept as 9 cycles, which is 36 µs. Nothing is
    // retyped, so the row must have followed the model's change.
    QCOMPARE(result(1), QString::fromUtf8("37 \u00B5s = 9,25 cycles \u00E0 1 MHz : 9 cycles, 36 \u00B5s"));
  }

  void aDurationFinerThanTheMicrosecondIsRoundedAndSaidSo() {
    QVERIFY(project().setSetting(Setting::Frequency, 20'000'000));
    typeRow(0, "i2c", "4.7 us");
    QCOMPARE(project().delays(), (std::vector<DelayRow>{{"i2c", 5}}));
    // The field keeps the text as typed while the model holds 5; only the result line tells of the
    // rounding. At 20 MHz a cycle is 0.2 µs, hence 5 / 0.2 = 25.
    QCOMPARE(form_->EditDuree[0]->text(), QStringLiteral("4.7 us"));
    QCOMPARE(result(0),
             QString::fromUtf8("5 \u00B5s = 25 cycles \u00E0 20 MHz, exacte (arrondie \u00E0 5 \u00B5s)"));
  }

  void wrongInputIsRefusedWithItsReason() {
    typeRow(0, "tempo", "abc");
    QCOMPARE(result(0), QString::fromUtf8("la dur\u00E9e commence par un nombre"));
    QCOMPARE(form_->EditDuree[0]->text(), QStringLiteral("abc"));  // kept for the user to mend
    typeRow(1, "PORTB", "1 ms");
    QCOMPARE(result(1), QString::fromUtf8("ce nom est r\u00E9serv\u00E9 par l'assembleur"));
    // 1 µs is a single cycle at 4 MHz, under the floor of 4.
    typeRow(2, "vite", "1 us");
    QCOMPARE(result(2), QStringLiteral("moins de 4 cycles, ce que durent l'appel et le retour"));
    typeRow(3, "long", "61 s");
    QCOMPARE(result(3), QStringLiteral("60 s au plus"));
    typeRow(4, "sans", "12");
    QCOMPARE(result(4), QString::fromUtf8("donnez l'unit\u00E9 : s, ms, \u00B5s ou us"));
    typeRow(5, "court", "100 ns");  // under the microsecond the project keeps
    QCOMPARE(result(5), QString::fromUtf8("la dur\u00E9e doit aller de 1 \u00B5s \u00E0 60 s"));

    QVERIFY(!isComplete(project()));
    QVERIFY(project().setSetting(Setting::Frequency, 0));
    // With the clock unknown as well, a duration that cannot be read still gives its own reason;
    // the missing frequency is named only once the row holds a valid one, as the retyped row 0
    // shows.
    QCOMPARE(result(0), QString::fromUtf8("la dur\u00E9e commence par un nombre"));
    typeRow(0, "tempo", "1 ms");
    QCOMPARE(result(0),
             QString::fromUtf8("la fr\u00E9quence de l'oscillateur n'est pas connue (\u00E9tape 2)"));
    QCOMPARE(form_->LabelHorloge->text(),
             QString::fromUtf8(
                 "Horloge inconnue : donnez la fr\u00E9quence de l'oscillateur \u00E0 l'\u00E9tape 2"));
  }

  void anEmptiedRowIsRemovedAndTheLaterOnesMoveUp() {
    typeRow(0, "a", "1 ms");
    typeRow(1, "b", "2 ms");
    typeRow(2, "c", "3 ms");
    // The name is emptied and left first, so for a moment the row has a duration and no name. It
    // must not be removed yet: c would move up into row 1 and the second half of the call would
    // wipe its 3 ms.
    typeRow(1, "", "");
    QCOMPARE(project().delays(), (std::vector<DelayRow>{{"a", 1'000}, {"c", 3'000}}));
    QCOMPARE(form_->EditNom[1]->text(), QStringLiteral("c"));
    QCOMPARE(form_->EditDuree[1]->text(), QStringLiteral("3 ms"));
    QVERIFY(form_->EditNom[2]->text().isEmpty());
    QVERIFY(result(2).isEmpty());
  }

  void aProjectOpenedShowsItsDelays() {
    // Values are in microseconds, and the fields show them in a fitting unit: 60'000'000 reads as
    // 60 s, 5 stays in µs.
    project().setDelays({{"minute", 60'000'000}, {"bit", 5}});
    QCOMPARE(form_->EditNom[0]->text(), QStringLiteral("minute"));
    QCOMPARE(form_->EditDuree[0]->text(), QStringLiteral("60 s"));
    QCOMPARE(form_->EditDuree[1]->text(), QString::fromUtf8("5 \u00B5s"));
    QCOMPARE(result(0), QString::fromUtf8("60 s = 60000000 cycles \u00E0 4 MHz, exacte"));
  }

  void englishAndTheAssistiveNames() {
    step_->context.language = UiLanguage::English;
    form_->retranslate(UiLanguage::English);
    typeRow(0, "tempo", "1 s");
    QCOMPARE(form_->windowTitle(), QStringLiteral("Step 9 bis -> Delays"));
    QCOMPARE(form_->LabelNom->text(), QStringLiteral("Name"));
    QCOMPARE(result(0), QStringLiteral("1 s = 1000000 cycles at 4 MHz, exact"));
    QAccessibleInterface* name = QAccessible::queryAccessibleInterface(form_->EditNom[2]);
    QVERIFY(name);
    // Spoken numbers start at 1, so index 2 is delay 3.
    QCOMPARE(name->text(QAccessible::Name), QStringLiteral("Name of delay 3"));
    QAccessibleInterface* duration = QAccessible::queryAccessibleInterface(form_->EditDuree[7]);
    QVERIFY(duration);
    QCOMPARE(duration->text(QAccessible::Name), QStringLiteral("Duration of delay 8"));
  }

  // A text an assistive tool puts in a field, then leaving it, counts as typed.
  void aTextSetByAnAssistiveToolCounts() {
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(form_->EditNom[0]);
    QVERIFY(edit && edit->editableTextInterface());
    form_->EditNom[0]->setFocus();
    // Replacing the empty range 0 to 0 inserts the text without any key event; moving the focus to
    // the next field is then what gets it stored.
    edit->editableTextInterface()->replaceText(0, 0, QStringLiteral("tempo"));
    form_->EditDuree[0]->setFocus();
    QAccessibleInterface* duration = QAccessible::queryAccessibleInterface(form_->EditDuree[0]);
    duration->editableTextInterface()->replaceText(0, 0, QStringLiteral("2 ms"));
    form_->EditNom[1]->setFocus();
    QCOMPARE(project().delays(), (std::vector<DelayRow>{{"tempo", 2'000}}));
  }

  // Step 9 lists the counters in the rows they take, after the variables.
  void stepNineShowsTheCountersAsTaken() {
    TForm9 nine(step_->context);
    // Rows count from 0, so the number of variables is also the index of the first row after them.
    const int first = project().nbVariables();
    QVERIFY(nine.StringGrid1->cell(first, 1).isEmpty());
    typeRow(0, "minute", "60 s");
    // The second window shares the context and is not told to refresh: it has to follow the model.
    // 60 s is 60 million cycles and takes three counters; the 30 cycles typed later need one, and
    // the rows given up must go blank.
    QCOMPARE(nine.StringGrid1->cell(first, 1), QStringLiteral("DELAY_C1"));
    QCOMPARE(nine.StringGrid1->cell(first + 2, 1), QStringLiteral("DELAY_C3"));
    QCOMPARE(nine.StringGrid1->cell(first + 2, 2), QStringLiteral("(tempo.)"));
    step_->context.language = UiLanguage::English;
    nine.retranslate(UiLanguage::English);
    QCOMPARE(nine.StringGrid1->cell(first + 2, 2), QStringLiteral("(delays)"));
    typeRow(0, "minute", "30 us");
    QCOMPARE(nine.StringGrid1->cell(first, 1), QStringLiteral("DELAY_C1"));
    QVERIFY(nine.StringGrid1->cell(first + 1, 1).isEmpty());
  }

  void textsFitInBothLanguages() {
    project().setDelays({{"a", 4}, {"b", 1}});
    // A cycle lasts about 122 µs at this clock, so both delays fall far below 4 cycles and the
    // labels are measured with refusals in them.
    QVERIFY(project().setSetting(Setting::Frequency, 32'768));
    for (UiLanguage language : {UiLanguage::French, UiLanguage::English}) {
      step_->context.language = language;
      form_->retranslate(language);
      for (QLabel* label : form_->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        // The rectangle has the label's real width but a generous height, so wrapped text breaks
        // where it does on screen and its full height can be compared with the label's. Text that
        // does not wrap shows up as too wide instead.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 1000),
            (label->wordWrap() ? Qt::TextWordWrap : 0) | label->alignment(), label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->objectName() + ": " + label->text()));
      }
    }
  }
};

}  // namespace tavrune

// Supplies main with the application object that widgets need and runs the private slots. The moc
// output is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tavrune::Form9bisTest)
#include "form9bis_test.moc"
