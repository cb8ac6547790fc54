/*
 * Checks the step 3 window, above all how the prescaler rates chosen for Timer0 and the watchdog
 * determine PSA and PS2:PS0, which the user cannot set directly. Clicks or direct model changes go
 * in, and expectPrescaler() compares the four groups concerned with the model after each one.
 * Every test has its own context and form, built by init() and released by cleanup() with the form
 * first. The remaining tests cover the independent option bits, the language switch and the
 * colours.
 */
#include "steps/form3.h"

#include <QLabel>

#include "stepharness.h"

namespace tavrune {

using testing_support::clickItem;
using testing_support::shown;

class Form3Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm3> form_;

  ProjectConfig& project() { return step_->context.project; }

  // What the four prescaler groups show, each checked against the model too.
  void expectPrescaler(int tmr0, int wdt, int psa, int ps) {
    // The arguments are item numbers, with -1 for nothing selected. Each is checked on the form
    // and in the model, so a group that shows a value the project lacks is caught.
    QCOMPARE(shown(form_->RadioGroup1prescalerTmr0), tmr0);
    QCOMPARE(shown(form_->RadioGroup1prescalerWDT), wdt);
    QCOMPARE(shown(form_->RadioGroup1PSA), psa);
    QCOMPARE(shown(form_->RadioGroup1PS2PS1PS0), ps);
    QCOMPARE(project().choice(Field::prescalerTmr0), tmr0);
    QCOMPARE(project().choice(Field::prescalerWDT), wdt);
    QCOMPARE(project().choice(Field::PSA), psa);
    QCOMPARE(project().choice(Field::PS2PS1PS0), ps);
  }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    form_ = std::make_unique<TForm3>(step_->context);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    form_.reset();
    step_.reset();
  }

  void rateSequenceShowsTheDerivedBits() {
    // Item 8 exceeds the rate bits by one because Timer0's item 0 is 1:1: 8 - 1 = 7, shown as 111.
    // The one prescaler goes to Timer0, so PSA is 0 and the watchdog falls to 1:1.
    clickItem(form_->RadioGroup1prescalerTmr0, 8);  // 1:256
    expectPrescaler(8, 0, 0, 7);
    QCOMPARE(form_->RadioGroup1PSA->button(0)->text(), QStringLiteral("0"));
    QCOMPARE(form_->RadioGroup1PS2PS1PS0->button(7)->text(), QStringLiteral("111"));

    // The watchdog's item equals the rate bits, 7 for 1:128. Taking the prescaler sets PSA to 1
    // and puts Timer0 back to 1:1.
    clickItem(form_->RadioGroup1prescalerWDT, 7);  // 1:128
    expectPrescaler(0, 7, 1, 7);

    clickItem(form_->RadioGroup1prescalerTmr0, 2);  // 1:4
    expectPrescaler(2, 0, 0, 1);
    QCOMPARE(form_->RadioGroup1PS2PS1PS0->button(1)->text(), QStringLiteral("001"));

    QVERIFY(!form_->RadioGroup1PSA->isEnabled());
    QVERIFY(!form_->RadioGroup1PS2PS1PS0->isEnabled());
  }

  void oneToOneRatesWithoutTheOther() {
    // 1:1 for the watchdog gives the prescaler to Timer0, whose rate is not chosen yet, so the
    // rate bits stay empty. Choosing 1:1 for Timer0 then hands it to the watchdog, and item 0
    // gives rate bits 0.
    clickItem(form_->RadioGroup1prescalerWDT, 0);
    expectPrescaler(-1, 0, 0, -1);
    clickItem(form_->RadioGroup1prescalerTmr0, 0);
    expectPrescaler(0, 0, 1, 0);
  }

  void timer0OneToOneAloneLeavesTheRateBitsEmpty() {
    // PSA follows from this choice alone, but the rate bits would need a watchdog rate, and none
    // is chosen.
    clickItem(form_->RadioGroup1prescalerTmr0, 0);
    expectPrescaler(0, -1, 1, -1);
  }

  void derivedGroupsIgnoreClicks() {
    clickItem(form_->RadioGroup1prescalerTmr0, 3);
    // A copy of the whole project, so the comparison also catches a click that changed some other
    // field.
    const ProjectConfig before = project();
    clickItem(form_->RadioGroup1PSA, 1);
    clickItem(form_->RadioGroup1PS2PS1PS0, 5);
    QVERIFY(project() == before);
    expectPrescaler(3, 0, 0, 2);
  }

  void optionBitsAreIndependent() {
    clickItem(form_->RadioGroup1prescalerTmr0, 4);
    clickItem(form_->RadioGroup1NOT_RBPU, 1);
    clickItem(form_->RadioGroup1INTEDG, 0);
    clickItem(form_->RadioGroup1T0CS, 2);
    clickItem(form_->RadioGroup1T0SE, 1);
    QCOMPARE(project().choice(Field::NOT_RBPU), 1);
    QCOMPARE(project().choice(Field::INTEDG), 0);
    QCOMPARE(project().choice(Field::T0CS), 2);
    QCOMPARE(project().choice(Field::T0SE), 1);
    expectPrescaler(4, 0, 0, 3);
  }

  void aRateSetByTheModelShowsAtOnce() {
    // The window is hidden to show that the groups follow the model without being visible or
    // clicked.
    form_->hide();
    project().assign(Field::prescalerWDT, 5);
    expectPrescaler(0, 5, 1, 5);
  }

  void startUpItemsEndInABlankUntilASwitch() {
    QCOMPARE(form_->RadioGroup1T0SE->button(0)->text(), QStringLiteral("0 (front montant de RA4/T0CKI) "));
    QCOMPARE(form_->RadioGroup1T0SE->button(1)->text(), QStringLiteral("1 (front descendant de RA4/T0CKI) "));
    QCOMPARE(form_->RadioGroup1T0SE->button(2)->text(), QStringLiteral("X"));
    QCOMPARE(form_->RadioGroup1prescalerTmr0->button(0)->text(), QStringLiteral("1:1 (pas de prescaler) "));
    // Even a switch to the language already shown rewrites the items, and the blank at the end
    // goes.
    form_->retranslate(UiLanguage::French);
    QCOMPARE(form_->RadioGroup1T0SE->items(),
             testing_support::catalogueItems("Form3", "RadioGroup1T0SE", UiLanguage::French));
    QCOMPARE(form_->RadioGroup1prescalerTmr0->button(0)->text(), QStringLiteral("1:1 (pas de prescaler)"));
  }

  void switchKeepsTheRatesAndDerivedBits() {
    clickItem(form_->RadioGroup1prescalerTmr0, 3);  // 1:8
    clickItem(form_->RadioGroup1T0SE, 0);
    form_->retranslate(UiLanguage::English);
    expectPrescaler(3, 0, 0, 2);
    QCOMPARE(shown(form_->RadioGroup1T0SE), 0);
    QCOMPARE(form_->RadioGroup1prescalerWDT->title(), QStringLiteral("Watchdog Prescaler"));
    // The rate keeps its decimal comma in the English text.
    QCOMPARE(form_->RadioGroup1prescalerWDT->button(7)->text(), QStringLiteral("1:128 (2,3 s)"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Step 3 -> OPTION_REG"));
    form_->retranslate(UiLanguage::French);
    expectPrescaler(3, 0, 0, 2);
    QCOMPARE(form_->Label1->text(), QStringLiteral("X = option non utilis\u00E9e (1 par d\u00E9faut)"));
  }

  void colours() {
    for (RadioGroup* group : {form_->RadioGroup1prescalerTmr0, form_->RadioGroup1prescalerWDT}) {
      // The rate items are dark red, which sets them apart from the blue option bits.
      QCOMPARE(group->button(0)->palette().color(QPalette::Active, QPalette::WindowText), QColor(0x80, 0, 0));
      QVERIFY(group->button(0)->font().bold());
    }
    QCOMPARE(form_->RadioGroup1NOT_RBPU->button(0)->palette().color(QPalette::Active, QPalette::WindowText),
             QColor(Qt::blue));
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::Form3Test)
#include "form3_test.moc"
