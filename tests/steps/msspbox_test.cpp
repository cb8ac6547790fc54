// The MSSP in the windows of the 16F876A and 16F877A: step 3 bis's page,
// its mode, SPI's options, the I2C calculator and the pins, through the
// mouse, the keyboard and an assistive tool, in both languages and without
// a clipped text; step 8's SSPIE and BCLIE, offered as the MSSP allows.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>

#include "stepharness.h"
#include "steps/form3bis.h"
#include "steps/form8.h"
#include "steps/msspbox.h"

Q_DECLARE_METATYPE(tavrune::ChipId)
Q_DECLARE_METATYPE(tavrune::UiLanguage)

namespace tavrune {

using testing_support::clickItem;
using testing_support::shown;
using testing_support::type;

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

class MsspBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm3bis> form_;

  ProjectConfig& project() { return step_->context.project; }
  MsspBox& box() { return *form_->msspBox(); }

  void setLanguage(UiLanguage language) {
    step_->context.language = language;
    form_->retranslate(language);
  }
  void showPage() {
    form_->TabControlPeripheriques->setCurrentWidget(box().TabSheetMSSP);
    QVERIFY(box().TabSheetMSSP->isVisible());
  }
  // A mode chosen from the keyboard: the list's first item, then Down to it.
  void chooseMode(int mode) {
    box().ComboSspMode->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box().ComboSspMode, Qt::Key_Home);
    for (int i = 0; i < mode; ++i) QTest::keyClick(box().ComboSspMode, Qt::Key_Down);
  }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    // The 16F876A: its last page is the MSSP's (the 16F877A's PSP comes after it).
    step_->context.project.setChip(ChipId::PIC16F876A);
    form_ = std::make_unique<TForm3bis>(step_->context);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    form_.reset();
    step_.reset();
  }

  // The page comes and goes with the chip; the others keep theirs.
  void thePageIsThereOnTheChipsWithAnMssp() {
    QTabWidget* tabs = form_->TabControlPeripheriques;
    QVERIFY(form_->msspBox());
    QCOMPARE(tabs->tabText(tabs->indexOf(box().TabSheetMSSP)), QStringLiteral("MSSP"));
    QCOMPARE(tabs->indexOf(box().TabSheetMSSP), tabs->count() - 1);
    const int withMssp = tabs->count();
    project().setChip(ChipId::PIC16F628A);
    QVERIFY(!form_->msspBox());
    QVERIFY(!form_->findChild<QWidget*>(QStringLiteral("TabSheetMSSP")));
    QCOMPARE(tabs->count(), withMssp - 2);  // no CCP2 page either
    project().setChip(ChipId::PIC16F877A);
    QVERIFY(form_->msspBox());
    QCOMPARE(tabs->count(), withMssp + 1);  // and the parallel slave port's
    QCOMPARE(tabs->indexOf(box().TabSheetMSSP), tabs->count() - 2);
  }

  void theModesAndCaptionsInBothLanguages_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("captions");  // I2C's box, CKP's, the mode's label, the last item
    QTest::newRow("French") << UiLanguage::French
                            << QStringList{utf8("I2C maître (SSPADD)"),
                                           utf8("CKP = 1 : horloge au repos à l'état haut"),
                                           QStringLiteral("Mode (SSPM3:SSPM0) :"), utf8("I2C maître")};
    QTest::newRow("English") << UiLanguage::English
                             << QStringList{QStringLiteral("I2C master (SSPADD)"),
                                            QStringLiteral("CKP = 1: clock idle high"),
                                            QStringLiteral("Mode (SSPM3:SSPM0) :"),
                                            QStringLiteral("I2C master")};
  }
  void theModesAndCaptionsInBothLanguages() {
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, captions);
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::SpiMaster64));
    setLanguage(language);
    QCOMPARE(box().GroupBoxI2c->title(), captions[0]);
    QCOMPARE(box().CheckBoxCkp->text(), captions[1]);
    QCOMPARE(box().LabelSspMode->text(), captions[2]);
    QCOMPARE(box().ComboSspMode->count(), 8);
    QCOMPARE(box().ComboSspMode->itemText(7), captions[3]);
    // The words change, the mode stays.
    QCOMPARE(box().ComboSspMode->currentIndex(), int(sspmode::SpiMaster64));
    QCOMPARE(project().setting(Setting::SspMode), int(sspmode::SpiMaster64));
  }

  // The rate typed or picked goes into the model; the page gives SSPADD,
  // the rate obtained, its error and SMP as the data sheet's formula does.
  void theI2cCalculator() {
    showPage();
    QVERIFY(project().setSetting(Setting::Frequency, 20'000'000));
    chooseMode(sspmode::I2cMaster);
    QCOMPARE(project().setting(Setting::SspMode), int(sspmode::I2cMaster));
    QVERIFY(box().GroupBoxI2c->isEnabled());
    QVERIFY(!box().GroupBoxSpi->isEnabled());
    // 100 kHz, the power-on rate.
    QVERIFY2(box().LabelI2cResult->text().startsWith(utf8("SSPADD = 49 : SCL à 100 kHz, +0,00 % ; SMP = 1")),
             qPrintable(box().LabelI2cResult->text()));
    type(box().ComboI2cRate->lineEdit(), QStringLiteral("400000"));
    QCOMPARE(project().setting(Setting::SspBitRate), 400'000);
    QCOMPARE(box().LabelI2cResult->text(),
             utf8("SSPADD = 12 : SCL à 384,6 kHz, -3,85 % ; SMP = 0 (pente contrôlée, 400 kHz)"));
    // A preset from the list.
    box().ComboI2cRate->setCurrentIndex(0);
    emit box().ComboI2cRate->activated(0);
    QCOMPARE(project().setting(Setting::SspBitRate), 100'000);
    // Out of SSPADD's reach: the nearest, and what the register reaches.
    QVERIFY(project().setSetting(Setting::Frequency, 4'000'000));
    type(box().ComboI2cRate->lineEdit(), QStringLiteral("1000000"));
    QVERIFY(box().LabelI2cResult->text().startsWith(utf8("SSPADD = 1 : SCL à 500 kHz, -50,00 %")));
    QVERIFY2(box().LabelI2cNote->text().startsWith(
                 utf8("Hors de portée : SSPADD va de 1 à 127, soit de 7,812 kHz à 500 kHz")),
             qPrintable(box().LabelI2cNote->text()));
    // A rate of 0 is refused; the model keeps the last one it took.
    type(box().ComboI2cRate->lineEdit(), QStringLiteral("0"));
    QCOMPARE(project().setting(Setting::SspBitRate), 1'000'000);
    QCOMPARE(box().LabelI2cNote->text(), utf8("Donnez un débit de 1 à 1000000 Hz."));
    QVERIFY(box().LabelI2cResult->text().isEmpty());
    // Without the frequency there is nothing to compute.
    type(box().ComboI2cRate->lineEdit(), QStringLiteral("100000"));
    QVERIFY(project().setSetting(Setting::Frequency, 0));
    QCOMPARE(box().LabelI2cResult->text(), utf8("Ce calcul demande f OSC1 : voir l'étape 2."));
  }

  void theSpiBitRate_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("timer2");
    QTest::addColumn<QString>("said");
    QTest::newRow("Fosc/16") << int(sspmode::SpiMaster16) << false
                             << QStringLiteral("SPI bit rate: 250000 bit/s, SCK at 250 kHz (Fosc/16)");
    QTest::newRow("TMR2/2 on") << int(sspmode::SpiMasterTimer2) << true
                               << QStringLiteral("SPI bit rate: 1953.1 bit/s, SCK at 1.953 kHz (TMR2/2)");
    QTest::newRow("TMR2/2 off") << int(sspmode::SpiMasterTimer2) << false
                                << QStringLiteral("The TMR2/2 clock needs Timer2 on (Timer2 page).");
    QTest::newRow("slave") << int(sspmode::SpiSlave) << false
                           << QStringLiteral("Slave: the clock comes from the master on RC3.");
  }
  void theSpiBitRate() {
    QFETCH(int, mode);
    QFETCH(bool, timer2);
    QFETCH(QString, said);
    setLanguage(UiLanguage::English);
    QVERIFY(project().setSetting(Setting::Frequency, 4'000'000));
    // Timer2 at power-on: 1:1, PR2 255.
    if (timer2) QVERIFY(project().setSetting(Setting::Timer2On, 1));
    QVERIFY(project().setSetting(Setting::SspMode, mode));
    QCOMPARE(box().LabelSpiRate->text(), said);
    QVERIFY(box().GroupBoxSpi->isEnabled());
    QVERIFY(!box().GroupBoxI2c->isEnabled());
    // A slave keeps SMP at 0.
    QCOMPARE(box().CheckBoxSmp->isEnabled(), mode != sspmode::SpiSlave);
  }

  // The pins of the mode as the chip table places them; a mode whose pin
  // another holds cannot be picked, and the one chosen says who holds it.
  void thePinsOfTheMode() {
    setLanguage(UiLanguage::English);
    QCOMPARE(box().LabelSspPins->text(), QStringLiteral("MSSP off: its pins stay I/O."));
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::SpiSlaveSs));
    QCOMPARE(box().LabelSspPins->text(), QStringLiteral("Pins taken:\nRC3: the MSSP's SCK (SPI clock in)\n"
                                                        "RC4: the MSSP's SDI (SPI data in)\n"
                                                        "RC5: the MSSP's SDO (SPI data out)\n"
                                                        "RA5: the MSSP's SS (SPI slave select)"));
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::I2cMaster));
    QCOMPARE(box().LabelSspPins->text(),
             QStringLiteral("Pins taken:\nRC3: the MSSP's SCL (I2C clock, open drain)\n"
                            "RC4: the MSSP's SDA (I2C data, open drain)"));
    // AN0 to AN3 have no PCFG code without AN4: SS would read analog. On the
    // 16F876A 0000 and 0010 make the same pins analog; the first is written.
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::SpiSlaveSs));
    QVERIFY(project().setSetting(Setting::AdcOn, 1));
    QVERIFY(project().setSetting(Setting::Ansel, 0x0F));
    QVERIFY2(box().LabelSspPins->text().endsWith(QStringLiteral(
                 "\nPCFG 0000, which the ADC needs, makes AN4 (SS on RA5) analog: SS must be digital.")),
             qPrintable(box().LabelSspPins->text()));
    QVERIFY(project().setSetting(Setting::Ansel, 0x0B));
    QVERIFY(!box().LabelSspPins->text().contains(QStringLiteral("PCFG")));
    QVERIFY(project().setSetting(Setting::AdcOn, 0));
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::I2cMaster));
    // C2OUT on RA5: SS cannot be had, the mode without it can.
    QVERIFY(project().setSetting(Setting::ComparatorMode, 3));
    auto* items = qobject_cast<QStandardItemModel*>(box().ComboSspMode->model());
    QVERIFY(items);
    QVERIFY(!items->item(sspmode::SpiSlaveSs)->isEnabled());
    QVERIFY(items->item(sspmode::SpiSlave)->isEnabled());
    QVERIFY(items->item(sspmode::I2cMaster)->isEnabled());
  }

  // CKP, CKE and SMP toggled by an assistive tool reach the model as a click does.
  void theSpiOptionsTakeAnAssistiveToolsToggle_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("setting");
    QTest::newRow("CKP") << "CheckBoxCkp" << index(Setting::SspCkp);
    QTest::newRow("CKE") << "CheckBoxCke" << index(Setting::SspCke);
    QTest::newRow("SMP") << "CheckBoxSmp" << index(Setting::SspSmp);
  }
  void theSpiOptionsTakeAnAssistiveToolsToggle() {
    QFETCH(QString, box);
    QFETCH(int, setting);
    showPage();
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::SpiMaster4));
    auto* control = form_->findChild<QCheckBox*>(box);
    QVERIFY(control && control->isEnabled());
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(control)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(project().setting(settingAt(setting)), 1);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(project().setting(settingAt(setting)), 0);
    QTest::keyClick(control, Qt::Key_Space);
    QCOMPARE(project().setting(settingAt(setting)), 1);
  }

  // Tab reaches every control of the page, each named as it reads; the
  // mode's list and the rate's field are named by their labels.
  void keyboardAndAssistiveTools_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("French") << UiLanguage::French;
    QTest::newRow("English") << UiLanguage::English;
  }
  void keyboardAndAssistiveTools() {
    QFETCH(UiLanguage, language);
    setLanguage(language);
    showPage();
    for (const int mode : {int(sspmode::SpiMaster4), int(sspmode::I2cMaster)}) {
      QVERIFY(project().setSetting(Setting::SspMode, mode));
      QList<QWidget*> wanted;
      for (QWidget* control : box().TabSheetMSSP->findChildren<QWidget*>())
        if ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->isEnabled() &&
            control->isVisible() && !qobject_cast<QComboBox*>(control->parentWidget()))
          wanted.append(control);
      QVERIFY(wanted.contains(box().ComboSspMode));
      QSet<QWidget*> reached;
      box().ComboSspMode->setFocus(Qt::TabFocusReason);
      for (int key = 0; key < 30 && reached.size() < wanted.size(); ++key) {
        QWidget* focus = QApplication::focusWidget();
        if (qobject_cast<QComboBox*>(focus->parentWidget())) focus = focus->parentWidget();
        if (wanted.contains(focus)) reached.insert(focus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(reached.size(), wanted.size());
      for (QWidget* control : wanted) {
        const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
      }
    }
    QCOMPARE(box().ComboSspMode->accessibleName(), box().LabelSspMode->text());
    QCOMPARE(QAccessible::queryAccessibleInterface(box().ComboI2cRate->lineEdit())->text(QAccessible::Name),
             box().LabelI2cRate->text());
    QCOMPARE(box().LabelSspMode->buddy(), box().ComboSspMode);
    QCOMPARE(box().LabelI2cRate->buddy(), box().ComboI2cRate);
    // Ctrl+Tab turns from the page, the last, to the first; Ctrl+Shift+Tab back.
    QTabWidget* tabs = form_->TabControlPeripheriques;
    box().ComboI2cRate->lineEdit()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box().ComboI2cRate->lineEdit(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentWidget(), box().TabSheetMSSP);
    // The mode picked from the keyboard is the model's.
    chooseMode(sspmode::SpiSlave);
    QCOMPARE(project().setting(Setting::SspMode), int(sspmode::SpiSlave));
  }

  // Every caption and item readable in full, nothing overlapping, in each
  // mode's longest texts.
  void everythingFits_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("mode");
    for (const int mode : {int(sspmode::Off), int(sspmode::SpiMasterTimer2), int(sspmode::SpiSlaveSs),
                           int(sspmode::I2cMaster)}) {
      QTest::addRow("French %d", mode) << UiLanguage::French << mode;
      QTest::addRow("English %d", mode) << UiLanguage::English << mode;
    }
  }
  void everythingFits() {
    QFETCH(UiLanguage, language);
    QFETCH(int, mode);
    setLanguage(language);
    showPage();
    QVERIFY(project().setSetting(Setting::Frequency, 4'000'000));
    QVERIFY(project().setSetting(Setting::Timer2On, 1));
    // A slave's longest note: SMP left at 1.
    QVERIFY(project().setSetting(Setting::SspSmp, 1));
    if (mode == sspmode::SpiSlaveSs) {
      // AN0 to AN3 first: the ADC's AN4 would hold RA5.
      QVERIFY(project().setSetting(Setting::AdcOn, 1));
      QVERIFY(project().setSetting(Setting::Ansel, 0x0F));
    }
    QVERIFY(project().setSetting(Setting::SspMode, mode));
    // The longest I2C note: out of reach; the longest pins' note: SS made analog.
    QVERIFY(project().setSetting(Setting::SspBitRate, 1'000'000));
    QVERIFY(project().setSetting(Setting::AdcOn, 1));
    if (mode != sspmode::SpiSlaveSs) QVERIFY(project().setSetting(Setting::Ansel, 0x0F));
    QWidget* sheet = box().TabSheetMSSP;
    for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
      QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
    for (QComboBox* list : sheet->findChildren<QComboBox*>())
      for (int i = 0; i < list->count(); ++i)
        QVERIFY2(QFontMetrics(list->font()).horizontalAdvance(list->itemText(i)) + 30 <= list->width(),
                 qPrintable(list->itemText(i)));
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      QVERIFY2(fits, qPrintable(label->objectName() + ": " + label->text()));
    }
    for (QGroupBox* group : sheet->findChildren<QGroupBox*>())
      QVERIFY2(QFontMetrics(group->font()).horizontalAdvance(group->title()) + 12 <= group->width(),
               qPrintable(group->title()));
    QList<QWidget*> containers{sheet};
    for (QGroupBox* group : sheet->findChildren<QGroupBox*>()) containers.append(group);
    for (QWidget* container : containers) {
      const QList<QWidget*> controls = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(container->rect().contains(controls[i]->geometry()), qPrintable(controls[i]->objectName()));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
          QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                   qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
      }
    }
    QVERIFY(sheet->rect().contains(sheet->childrenRect()));
  }
};

// Step 8 on the 16F877A: SSPIE waits for the MSSP, BCLIE for its I2C
// master; eleven enables two a row, each inside the box, named in full.
class MsspStep8Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm8> form_;

  ProjectConfig& project() { return step_->context.project; }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    step_->context.project.setChip(ChipId::PIC16F877A);
    form_ = std::make_unique<TForm8>(step_->context);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    form_.reset();
    step_.reset();
  }

  void sspieAndBclieFollowTheMssp() {
    RadioGroup* sspie = form_->RadioGroupSSPIE;
    RadioGroup* bclie = form_->RadioGroupBCLIE;
    QVERIFY(sspie->isVisible() && bclie->isVisible());
    QVERIFY(!sspie->isEnabled());
    QCOMPARE(sspie->toolTip(), utf8("Disponible quand le MSSP est en marche (étape 3 bis)"));
    clickItem(sspie, 1);
    QCOMPARE(project().setting(Setting::Sspie), 0);
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::SpiMaster4));
    QVERIFY(sspie->isEnabled());
    QVERIFY(!bclie->isEnabled());
    QCOMPARE(bclie->accessibleDescription(),
             utf8("Disponible quand le MSSP est en I2C maître (étape 3 bis)"));
    clickItem(sspie, 1);
    QCOMPARE(project().setting(Setting::Sspie), 1);
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::I2cMaster));
    QVERIFY(bclie->isEnabled());
    clickItem(bclie, 1);
    QCOMPARE(project().setting(Setting::Bclie), 1);
    QCOMPARE(shown(bclie), 1);
    // Off: both enables go with it.
    QVERIFY(project().setSetting(Setting::SspMode, sspmode::Off));
    QCOMPARE(shown(sspie), 0);
    QCOMPARE(shown(bclie), 0);
    QVERIFY(!sspie->isEnabled());
  }

  // The 16F877A's twelve (PSPIE with them), two a row.
  void twelveEnablesFitTwoARow() {
    QList<RadioGroup*> groups;
    for (RadioGroup* g : form_->GroupBoxPIE1->findChildren<RadioGroup*>(Qt::FindDirectChildrenOnly))
      if (!g->isHidden()) groups.append(g);
    QCOMPARE(groups.size(), 12);
    for (qsizetype i = 0; i < groups.size(); ++i) {
      RadioGroup* g = groups[i];
      QVERIFY2(form_->GroupBoxPIE1->rect().contains(g->geometry()), qPrintable(g->objectName()));
      QVERIFY2(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 12 <= g->width(),
               qPrintable(g->title()));
      for (int item = 0; item < g->count(); ++item)
        QVERIFY2(g->rect().contains(g->button(item)->geometry()) &&
                     g->button(item)->sizeHint().width() <= g->button(item)->width(),
                 qPrintable(g->objectName()));
      for (qsizetype j = i + 1; j < groups.size(); ++j)
        QVERIFY2(!g->geometry().intersects(groups[j]->geometry()),
                 qPrintable(g->objectName() + " / " + groups[j]->objectName()));
    }
    // Named by the bit on screen, in full for assistive tools.
    QCOMPARE(form_->RadioGroupSSPIE->title(), QStringLiteral("SSPIE"));
    QCOMPARE(form_->RadioGroupBCLIE->title(), QStringLiteral("PIE2 : BCLIE"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form_->RadioGroupBCLIE)->text(QAccessible::Name),
             QStringLiteral("PIE2 : BCLIE (collision I2C)"));
    // The family keeps its one a row.
    project().setChip(ChipId::PIC16F628A);
    QCOMPARE(form_->RadioGroupRCIE->title(), utf8("RCIE (réception de l'USART)"));
    QCOMPARE(form_->RadioGroupRCIE->width(), 256);
  }
};

}  // namespace tavrune

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tavrune::MsspBoxTest page;
  tavrune::MsspStep8Test step8;
  return QTest::qExec(&page, argc, argv) | QTest::qExec(&step8, argc, argv);
}
#include "msspbox_test.moc"
