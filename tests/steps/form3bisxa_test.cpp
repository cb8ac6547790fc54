// Step 3 bis on the 16F876A and 16F877A: the comparator list in the
// 87xA's own modes, the parallel slave port's page on the 16F877A only, and
// CCP2's page, whose PWM shares Timer2's one period with CCP1's.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QListWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

#include <memory>

#include "stepharness.h"
#include "steps/form3bis.h"

Q_DECLARE_METATYPE(tavrune::ChipId)
Q_DECLARE_METATYPE(tavrune::UiLanguage)

namespace tavrune {

using testing_support::clickButton;
using testing_support::type;

class Form3bisXaTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm3bis> form_;

  ProjectConfig& project() { return step_->context.project; }

  void setLanguage(UiLanguage language) {
    step_->context.language = language;
    form_->retranslate(language);
  }

  void showPage(QWidget* page) {
    form_->TabControlPeripheriques->setCurrentWidget(page);
    QVERIFY(page->isVisible());
  }

  // The tab of a page by its object name, -1 when the tabs hold none.
  int tabOf(const char* name) {
    QTabWidget* tabs = form_->TabControlPeripheriques;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->objectName() == QLatin1String(name)) return i;
    return -1;
  }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    step_->context.project.setChip(ChipId::PIC16F628A);
    form_ = std::make_unique<TForm3bis>(step_->context);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    form_.reset();
    step_.reset();
  }

  // The list says the 87xA's modes, the chip once switched to: CIS is for
  // mode 110 alone, whose reference is CVREF; the family gets its own back.
  void theComparatorModesAreTheChipsOwn_data() {
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("16F876A English") << ChipId::PIC16F876A << UiLanguage::English;
    QTest::newRow("16F877A French") << ChipId::PIC16F877A << UiLanguage::French;
  }
  void theComparatorModesAreTheChipsOwn() {
    QFETCH(ChipId, chip);
    QFETCH(UiLanguage, language);
    setLanguage(language);
    project().setChip(chip);
    showPage(form_->TabSheetComparateurs);
    QComboBox* list = form_->ComboCm;
    QCOMPARE(list->count(), 8);
    const bool english = language == UiLanguage::English;
    QCOMPARE(list->itemText(1), english ? QStringLiteral("001: one independent, output on RA4")
                                        : QString::fromUtf8("001 : un indépendant, sortie sur RA4"));
    QCOMPARE(list->itemText(6), english ? QStringLiteral("110: four inputs multiplexed, CVREF")
                                        : QString::fromUtf8("110 : quatre entrées multiplexées, CVREF"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int mode = 0; mode < 8; ++mode) {
      QCOMPARE(project().setting(Setting::ComparatorMode), mode);
      QCOMPARE(list->currentIndex(), mode);
      QCOMPARE(form_->CheckBoxCis->isEnabled(), mode == 6);
      if (mode == 1)
        QVERIFY2(form_->LabelCmDescription->text().contains(QStringLiteral("RA4")),
                 qPrintable(form_->LabelCmDescription->text()));
      if (mode == 4)
        QVERIFY2(form_->LabelCmDescription->text().contains(english ? QStringLiteral("RA2 digital")
                                                                     : QString::fromUtf8("RA2 numérique")),
                 qPrintable(form_->LabelCmDescription->text()));
      if (mode == 6) {
        QVERIFY(form_->LabelCmDescription->text().endsWith(QStringLiteral("CVREF.")));
        QVERIFY2(form_->LabelVrefResult->text().contains(QStringLiteral("110")),
                 qPrintable(form_->LabelVrefResult->text()));
      }
      QTest::keyClick(list, Qt::Key_Down);
    }
    // The list is named by its label, the chip's list as the family's.
    QCOMPARE(list->accessibleName(), form_->LabelCm->text());
    project().setChip(ChipId::PIC16F628A);
    QCOMPARE(list->itemText(1), english ? QStringLiteral("001: three inputs multiplexed")
                                        : QString::fromUtf8("001 : trois entrées multiplexées"));
    QCOMPARE(list->count(), 8);
  }

  // The PSP's page on the 16F877A alone; its box goes through the model
  // from a click and from an assistive tool, and is refused, with the pin
  // named, while the ADC holds one of RE0 to RE2.
  void theParallelSlavePortHasItsPageOnThe877A() {
    QCOMPARE(tabOf("TabSheetPSP"), -1);
    QVERIFY(!form_->findChild<QCheckBox*>(QStringLiteral("CheckBoxPspmode")));
    project().setChip(ChipId::PIC16F876A);
    QCOMPARE(tabOf("TabSheetPSP"), -1);
    project().setChip(ChipId::PIC16F877A);
    const int tab = tabOf("TabSheetPSP");
    QVERIFY(tab >= 0);
    QCOMPARE(form_->TabControlPeripheriques->tabText(tab), QStringLiteral("PSP"));
    showPage(form_->TabSheetPSP);
    QCheckBox* box = form_->CheckBoxPspmode;
    QCOMPARE(box->text(), QString::fromUtf8("Port D en port parallèle esclave (PSPMODE)"));
    QVERIFY(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(project().setting(Setting::PspOn), 1);
    QVERIFY(form_->LabelPspNote->text().startsWith(QString::fromUtf8("RD0 à RD7 : bus de données")));
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(box)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), box->text());
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(project().setting(Setting::PspOn), 0);
    QVERIFY(!box->isChecked());
    // The keyboard: Tab from the tab bar reaches the box, Space checks it.
    form_->TabControlPeripheriques->tabBar()->setFocus(Qt::TabFocusReason);
    for (int key = 0; key < 10 && form_->focusWidget() != box; ++key)
      QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
    QCOMPARE(form_->focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(project().setting(Setting::PspOn), 1);
    QVERIFY(project().setSetting(Setting::PspOn, 0));

    QVERIFY(project().setSetting(Setting::AdcOn, 1));
    QVERIFY(project().setSetting(Setting::Ansel, 1 << 6));
    QVERIFY(!box->isEnabled());
    QVERIFY2(box->toolTip().contains(QStringLiteral("RE1")), qPrintable(box->toolTip()));
    QCOMPARE(box->accessibleDescription(), box->toolTip());
    QCOMPARE(form_->LabelPspNote->text(), box->toolTip());
    setLanguage(UiLanguage::English);
    QCOMPARE(box->text(), QStringLiteral("Port D as parallel slave port (PSPMODE)"));
    QVERIFY(box->toolTip().startsWith(QStringLiteral("Not possible now, pin taken: ")));
    QVERIFY(project().setSetting(Setting::AdcOn, 0));
    QVERIFY(box->isEnabled());
    QVERIFY(box->toolTip().isEmpty());
    // Off the 16F877A, the page leaves the window.
    project().setChip(ChipId::PIC16F88);
    QCOMPARE(tabOf("TabSheetPSP"), -1);
    QVERIFY(!form_->findChild<QCheckBox*>(QStringLiteral("CheckBoxPspmode")));
  }

  // Timer1's clock comes in on RC0 and RC1 here, on RB6 and RB7 on the 18-pin chips.
  void timer1sClockNamesItsPins() {
    const std::pair<ChipId, QStringList> rows[] = {
        {ChipId::PIC16F628A,
         {QStringLiteral("External clock on RB6/T1CKI"), QStringLiteral("32.768 kHz oscillator on RB6/RB7")}},
        {ChipId::PIC16F877A,
         {QStringLiteral("External clock on RC0/T1CKI"), QStringLiteral("32.768 kHz oscillator on RC0/RC1")}},
    };
    setLanguage(UiLanguage::English);
    for (const auto& [chip, items] : rows) {
      project().setChip(chip);
      QCOMPARE(form_->RadioGroupTimer1->items().mid(2), items);
    }
    setLanguage(UiLanguage::French);
    QCOMPARE(form_->RadioGroupTimer1->items().at(3), QString::fromUtf8("Oscillateur 32,768 kHz sur RC0/RC1"));
  }

  // The USART's pins are port C's here: the note names RC7, RC6 and TRISC.
  void theUsartsNoteNamesPortC() {
    project().setChip(ChipId::PIC16F877A);
    QVERIFY(project().setSetting(Setting::UsartMode, usart::Asynchronous));
    showPage(form_->TabSheetUSART);
    const QString note = form_->LabelUsartPins->text();
    QVERIFY2(note.contains(QStringLiteral("RC7")) && note.contains(QStringLiteral("RC6")), qPrintable(note));
    QVERIFY2(note.contains(QStringLiteral("TRISC<7:6>")), qPrintable(note));
    QVERIFY2(!note.contains(QStringLiteral("TRISB")), qPrintable(note));
  }

  // The 16F877A's eight analog inputs, AN7 on RE2, by its PCFG codes; the
  // codes with AN5 to AN7 refused while the parallel slave port holds RE0
  // to RE2. The 16F88 has seven ANSEL boxes.
  void theAdcOfThe877AHasEightInputs() {
    project().setChip(ChipId::PIC16F88);
    QCOMPARE(form_->CheckBoxAn.size(), std::size_t{8});
    showPage(form_->TabSheetADC);
    QVERIFY(form_->CheckBoxAn[6]->isVisible());
    QVERIFY(!form_->CheckBoxAn[7]->isVisible());
    project().setChip(ChipId::PIC16F877A);
    QVERIFY(project().setSetting(Setting::AdcOn, 1));
    showPage(form_->TabSheetADC);
    QListWidget* codes = form_->ListPcfg;
    QVERIFY(codes->isVisible());
    QListWidgetItem* all = nullptr;
    for (int i = 0; i < codes->count(); ++i)
      if (codes->item(i)->text().startsWith(QStringLiteral("0000"))) all = codes->item(i);
    QVERIFY(all);
    QVERIFY(all->text().contains(QStringLiteral("AN7 (RE2)")));
    codes->setCurrentItem(all);
    QCOMPARE(project().setting(Setting::Ansel), 0xFF);
    QCOMPARE(form_->ComboAdcChannel->count(), 8);
    QCOMPARE(form_->ComboAdcChannel->itemText(7), QStringLiteral("AN7 (RE2)"));
    // Back to AN0 alone (1110), then the port: every code with AN5 to AN7 is refused.
    for (int i = 0; i < codes->count(); ++i)
      if (codes->item(i)->text().startsWith(QStringLiteral("1110"))) codes->setCurrentRow(i);
    QCOMPARE(project().setting(Setting::Ansel), 0x01);
    QVERIFY(project().setSetting(Setting::PspOn, 1));
    QVERIFY(!(all->flags() & Qt::ItemIsEnabled));
    project().setChip(ChipId::PIC16F876A);
    QVERIFY(project().setSetting(Setting::AdcOn, 1));
    QVERIFY(!codes->item(0)->text().contains(QStringLiteral("AN5")));
  }

  // CCP2's page, made when the chip switches: its controls named by their
  // labels, its mode reaching the model by the keyboard; PWM there turns
  // Timer2 on and says so, and its calculator sets the one period (PR2)
  // both PWMs run at, keeping CCP1's duty cycle.
  void ccp2sPwmSharesTimer2sPeriod() {
    project().setChip(ChipId::PIC16F877A);
    QVERIFY(project().setSetting(Setting::Frequency, 20'000'000));
    const int tab = tabOf("TabSheetCcp2");
    QVERIFY(tab >= 0);
    QCOMPARE(tab, form_->TabControlPeripheriques->indexOf(form_->TabSheetTimer2) + 1);
    QCOMPARE(form_->TabControlPeripheriques->tabText(tab), QStringLiteral("CCP2"));
    // Every tab in sight, French's longest captions and the PSP's beside.
    QVERIFY(form_->TabControlPeripheriques->tabBar()->sizeHint().width() <= form_->TabControlPeripheriques->width());
    QWidget* page = form_->TabControlPeripheriques->widget(tab);
    showPage(page);
    auto* group = page->findChild<QGroupBox*>(QStringLiteral("GroupBoxCcp2"));
    auto* list = page->findChild<QComboBox*>(QStringLiteral("ComboCcp2"));
    auto* frequency = page->findChild<QLineEdit*>(QStringLiteral("EditPwm2Frequency"));
    auto* duty = page->findChild<QLineEdit*>(QStringLiteral("EditPwm2Duty"));
    auto* calculate = page->findChild<QPushButton*>(QStringLiteral("ButtonPwm2Calc"));
    auto* result = page->findChild<QLabel*>(QStringLiteral("LabelPwm2Result"));
    QVERIFY(group && list && frequency && duty && calculate && result);
    QCOMPARE(group->title(), QStringLiteral("CCP2 (CCP2CON, CCPR2)"));
    // Every field is named by its label, as the first page's are.
    for (QLabel* label : page->findChildren<QLabel*>())
      if (QWidget* field = label->buddy()) {
        QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
        // Qt gives a list's text as its name: the list carries the label's, as the first page's does.
        if (auto* combo = qobject_cast<QComboBox*>(field))
          QCOMPARE(combo->accessibleName(), label->text());
        else
          QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), label->text());
      }
    QVERIFY(list->itemText(ccp1::Pwm).contains(QStringLiteral("RC1")));
    // Tab from the tab bar reaches the page's mode list first.
    form_->TabControlPeripheriques->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
    QCOMPARE(form_->focusWidget(), list);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(project().setting(Setting::Ccp2Mode), ccp1::Pwm);
    QCOMPARE(project().setting(Setting::Ccp1Mode), ccp1::Off);
    QCOMPARE(project().setting(Setting::Timer2On), 1);
    QVERIFY2(form_->LabelTimer2Match->text().endsWith(
                 QString::fromUtf8("suivent la MLI de CCP2.")),
             qPrintable(form_->LabelTimer2Match->text()));

    // CCP1 at 1.22 kHz, 50 %; then CCP2 asks for 78.12 kHz, 25 %.
    QVERIFY(project().setSetting(Setting::Ccp1Mode, ccp1::Pwm));
    QVERIFY(project().setSetting(Setting::Timer2Prescaler, 2));
    QVERIFY(project().setSetting(Setting::Pr2, 0xFF));
    QVERIFY(project().setSetting(Setting::Ccp1Value, 512));
    type(frequency, QStringLiteral("78125"));
    type(duty, QStringLiteral("25"));
    clickButton(calculate);
    QCOMPARE(project().setting(Setting::Timer2Prescaler), 0);
    QCOMPARE(project().setting(Setting::Pr2), 0x3F);
    QCOMPARE(project().setting(Setting::Ccp2Value), 64);
    QCOMPARE(project().setting(Setting::Ccp1Value), 128);
    QCOMPARE(result->text(),
             QString::fromUtf8("MLI : 78,12 kHz, rapport cyclique 25,0 % (CCPR2L:CCP2CON<5:4> = 64), "
                               "résolution 8,0 bits\nUne seule période (PR2) pour les deux MLI : CCP1 a la "
                               "même fréquence, rapport cyclique 50,0 %."));
    QVERIFY(form_->LabelPwmResult->text().contains(QStringLiteral("CCP2")));
    setLanguage(UiLanguage::English);
    QVERIFY2(result->text().endsWith(
                 QStringLiteral("One period (PR2) for both PWMs: CCP1 runs at the same frequency, duty cycle 50.0 %.")),
             qPrintable(result->text()));
    QVERIFY(form_->LabelTimer2Match->text().endsWith(QStringLiteral("follow CCP1's PWM.")));
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::Form3bisXaTest)
#include "form3bisxa_test.moc"
