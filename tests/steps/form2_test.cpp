#include "steps/form2.h"

#include <QGroupBox>
#include <QLabel>

#include "rules/cyclecalculator.h"
#include "stepharness.h"
#include "steps/stepcontrols.h"

namespace tavrune {

using testing_support::clickButton;
using testing_support::clickItem;
using testing_support::shown;
using testing_support::type;

class Form2Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm2> form_;

  // The typed texts use "#" for the regional separator and "~" for the other one.
  static QString withSeparators(QString text) {
    const QChar regional = QLatin1Char(TForm2::regionalSeparator());
    const QChar other = regional == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    return text.replace(QLatin1Char('#'), regional).replace(QLatin1Char('~'), other);
  }
  static QString formatted(double value) {
    return toQString(formatGeneral(value, TForm2::regionalSeparator()));
  }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    form_ = std::make_unique<TForm2>(step_->context);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    form_.reset();
    step_.reset();
  }

  void separatorOfALocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << ',';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
    // U+066B, which Windows-1252 cannot hold: the fallback applies.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
  }
  void separatorOfALocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(decimalSeparator(locale), separator);
  }

  void startsWithTheFixedCalculatorTexts() {
    QCOMPARE(form_->Edit1->text(), QStringLiteral("20"));
    QCOMPARE(form_->Edit2->text(), QStringLiteral("5"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("0,2"));
    QVERIFY(!form_->Edit1->isReadOnly());
    QVERIFY(form_->Edit2->isReadOnly());
    QVERIFY(form_->Edit3->isReadOnly());
    QCOMPARE(form_->Label3->text(), QString::fromUtf8("cycle (\xC2\xB5s)"));
  }

  void calculatorThroughTheWindow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("frequency");  // 0: an error is expected
    QTest::addColumn<QString>("error");
    QTest::newRow("3") << "3" << 3.0 << "";
    QTest::newRow("20 accepted") << "20" << 20.0 << "";
    QTest::newRow("4") << "4" << 4.0 << "";
    QTest::newRow("blanks around 8") << " 8 " << 8.0 << "";
    QTest::newRow("exponent") << "1E1" << 10.0 << "";
    QTest::newRow("tiny frequency") << "1E-20" << 1e-20 << "";
    QTest::newRow("regional separator") << "2#5" << 2.5 << "";
    QTest::newRow("zero") << "0" << 0.0 << "Error 2.0";
    QTest::newRow("negative") << "-1" << 0.0 << "Error 2.0";
    QTest::newRow("above 20") << "20#5" << 0.0 << "Error 2.0";
    QTest::newRow("lone separator") << "#" << 0.0 << "Error 2.0";
    QTest::newRow("empty") << "" << 0.0 << "Error 2.1";
    QTest::newRow("letters") << "abc" << 0.0 << "Error 2.1";
    QTest::newRow("trailing letter") << "4x" << 0.0 << "Error 2.1";
    QTest::newRow("other separator") << "2~5" << 0.0 << "Error 2.1";
  }
  void calculatorThroughTheWindow() {
    QFETCH(QString, typed);
    QFETCH(double, frequency);
    QFETCH(QString, error);
    form_->RadioGroup1CP->setFocus();
    type(form_->Edit1, withSeparators(typed));
    QCOMPARE(form_->Edit1->text(), withSeparators(typed));
    clickButton(form_->Button1);

    if (error.isEmpty()) {
      QVERIFY(step_->dialogs.messages.empty());
      QCOMPARE(form_->Edit1->text(), withSeparators(typed));
      QCOMPARE(form_->Edit2->text(), formatted(frequency * 0.25));
      QCOMPARE(form_->Edit3->text(), formatted(4.0 / frequency));
      return;
    }
    QCOMPARE(step_->dialogs.messages.size(), 1u);
    QCOMPARE(step_->dialogs.messages[0].parent, form_.get());
    QCOMPARE(step_->dialogs.messages[0].title, error);
    QCOMPARE(step_->dialogs.messages[0].text, error == "Error 2.0" ? QStringLiteral("Value except limit !")
                                                                   : QStringLiteral("Nonvalid value !"));
    // The reset texts keep their comma whatever the regional separator.
    QCOMPARE(form_->Edit1->text(), QStringLiteral("20"));
    QCOMPARE(form_->Edit2->text(), QStringLiteral("5"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("0,2"));
  }

  void resultsUseTheRegionalSeparator() {
    type(form_->Edit1, QStringLiteral("3"));
    clickButton(form_->Button1);
    const QChar separator = QLatin1Char(TForm2::regionalSeparator());
    QCOMPARE(form_->Edit2->text(), QStringLiteral("0") + separator + QStringLiteral("75"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("1") + separator + QStringLiteral("33333333333333"));
  }

  void calculatorLeavesTheFusesAlone() {
    clickItem(form_->RadioGroup1OSC, 2);
    type(form_->Edit1, QStringLiteral("abc"));
    clickButton(form_->Button1);
    type(form_->Edit1, QStringLiteral("4"));
    clickButton(form_->Button1);
    QCOMPARE(step_->context.project.choice(Field::OSC), 2);
    for (Field fuse : {Field::CP, Field::WDT, Field::PWRTE})
      QCOMPARE(step_->context.project.choice(fuse), -1);
  }

  // Both modes on the internal oscillator give the calculator its 4 MHz, on
  // each chip that has them; every other mode leaves the typed frequency be.
  void internalOscillatorModesGiveTheCalculatorTheirFrequency_data() {
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("internal");
    const char* family[] = {
        "RC_OSC_CLKOUT",     "HS_OSC",         "XT_OSC", "LP_OSC", "EXTCLK_OSC", "INTOSC_OSC_NOCLKOUT",
        "INTOSC_OSC_CLKOUT", "RC_OSC_NOCLKOUT"};
    for (ChipId chip : {ChipId::PIC16F627A, ChipId::PIC16F628A, ChipId::PIC16F648A})
      for (int mode = 0; mode < 8; ++mode)
        QTest::addRow("%s %s", chipOf(chip).name.data(), family[mode])
            << int(chip) << mode << (mode == 5 || mode == 6);
    for (int mode = 0; mode < 4; ++mode)
      QTest::addRow("16F84A mode %d", mode) << int(ChipId::PIC16F84A) << mode << false;
  }
  void internalOscillatorModesGiveTheCalculatorTheirFrequency() {
    QFETCH(int, chip);
    QFETCH(int, mode);
    QFETCH(bool, internal);
    step_->context.project.setChip(static_cast<ChipId>(chip));
    type(form_->Edit1, QStringLiteral("3"));
    clickButton(form_->Button1);
    clickItem(form_->RadioGroup1OSC, mode);
    QCOMPARE(step_->context.project.choice(Field::OSC), mode);
    QVERIFY(step_->dialogs.messages.empty());
    QCOMPARE(form_->Edit1->text(), internal ? QStringLiteral("4") : QStringLiteral("3"));
    QCOMPARE(form_->Edit2->text(), internal ? QStringLiteral("1") : formatted(0.75));
    QCOMPARE(form_->Edit3->text(), internal ? QStringLiteral("1") : formatted(4.0 / 3));
  }

  void aCharacterWindows1252CannotHoldIsRefused() {
    type(form_->Edit1, QString::fromUtf8("1\xCE\xA9"
                                         "2"));  // omega between the digits
    QCOMPARE(form_->Edit1->text(), QStringLiteral("12"));
  }

  void fuseClicksGoToTheModel_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("item");
    QTest::newRow("CP OFF") << "RadioGroup1CP" << index(Field::CP) << 1;
    QTest::newRow("WDT ON") << "RadioGroup1WDT" << index(Field::WDT) << 0;
    QTest::newRow("PWRTE OFF") << "RadioGroup1PWRTE" << index(Field::PWRTE) << 1;
    QTest::newRow("OSC LP") << "RadioGroup1OSC" << index(Field::OSC) << 3;
  }
  void fuseClicksGoToTheModel() {
    QFETCH(QString, group);
    QFETCH(int, field);
    QFETCH(int, item);
    auto* radio = form_->findChild<RadioGroup*>(group);
    QVERIFY(radio);
    QCOMPARE(shown(radio), -1);
    clickItem(radio, item);
    QCOMPARE(step_->context.project.choice(fieldAt(field)), item);
    QCOMPARE(shown(radio), item);
    for (Field other : {Field::CP, Field::WDT, Field::PWRTE, Field::OSC})
      if (other != fieldAt(field)) QCOMPARE(step_->context.project.choice(other), -1);
  }

  void fuseItemsAreBlueAndBold() {
    for (RadioGroup* group :
         {form_->RadioGroup1CP, form_->RadioGroup1WDT, form_->RadioGroup1PWRTE, form_->RadioGroup1OSC}) {
      for (int i = 0; i < group->count(); ++i) {
        QCOMPARE(group->button(i)->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(group->button(i)->font().bold());
      }
    }
  }

  void helpButtonsOpenTheirPictures() {
    QDialog rc, ext, quartz;
    form_->setOscillatorPictures(&rc, &ext, &quartz);
    clickButton(form_->Button2quartz);
    clickButton(form_->Button1RC);
    clickButton(form_->Button1ext);
    const std::vector<QDialog*> expected{&quartz, &rc, &ext};
    QCOMPARE(step_->dialogs.modalWindows, expected);
  }

  void helpButtonsTopToBottomRcExtQuartz() {
    QVERIFY(form_->Button1RC->y() < form_->Button1ext->y());
    QVERIFY(form_->Button1ext->y() < form_->Button2quartz->y());
    QCOMPARE(form_->Button1RC->parentWidget(), form_->GroupBoxschemaOSC);
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::Form2Test)
#include "form2_test.moc"
