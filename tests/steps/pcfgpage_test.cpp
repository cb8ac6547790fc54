// Step 3 bis's ADC page on the 16F876A and 16F877A: the list of PCFG codes
// in both languages, a code picked by a click, the keyboard or an assistive
// tool setting the inputs and references together in the model, the
// channels following the code, the model's changes shown, everything
// readable in full; and the 16F88's page kept as it was.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include "rules/pcfgrules.h"
#include "stepharness.h"
#include "steps/form3bis.h"

Q_DECLARE_METATYPE(tavrune::ChipId)
Q_DECLARE_METATYPE(tavrune::UiLanguage)

namespace tavrune {

namespace {

QString latin(const char* text) { return toQString(text); }

QStringList itemsOf(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

QStringList itemsOf(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

// The row of a code in the list, -1 when it has none.
int rowOf(const QListWidget* list, const QString& bits) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().startsWith(bits)) return i;
  return -1;
}

}  // namespace

class PcfgPageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm3bis> form_;

  ProjectConfig& project() { return step_->context.project; }

  void setLanguage(UiLanguage language) {
    step_->context.language = language;
    form_->retranslate(language);
  }

  // The chip with a frequency and the ADC on, its page shown.
  void adcOn(ChipId chip) {
    project().setChip(chip);
    QVERIFY(project().setSetting(Setting::Frequency, 4'000'000));
    QVERIFY(project().setSetting(Setting::AdcOn, 1));
    form_->TabControlPeripheriques->setCurrentWidget(form_->TabSheetADC);
    QVERIFY(form_->ListPcfg->isVisible());
    QVERIFY(form_->ListPcfg->isEnabled());
  }

  int selectedRow() const {
    const QList<QListWidgetItem*> selected = form_->ListPcfg->selectedItems();
    return selected.size() == 1 ? form_->ListPcfg->row(selected.front()) : -static_cast<int>(selected.size());
  }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    step_->context.project.setChip(ChipId::PIC16F877A);
    form_ = std::make_unique<TForm3bis>(step_->context);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    form_.reset();
    step_.reset();
  }

  void theListInBothLanguages_data() {
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("code0100");
    QTest::addColumn<QString>("caption");
    QTest::newRow("877A French")
        << ChipId::PIC16F877A << UiLanguage::French << 15
        << "0000 : AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 (RA3), AN4 (RA5), AN5 (RE0), "
           "AN6 (RE1), AN7 (RE2) ; VREF = VDD/VSS"
        << "0100 : AN0 (RA0), AN1 (RA1), AN3 (RA3) ; VREF = VDD/VSS"
        << latin(
               "Broches analogiques et r\xE9"
               "f\xE9"
               "rences (PCFG3:PCFG0) :");
    QTest::newRow("877A English")
        << ChipId::PIC16F877A << UiLanguage::English << 15
        << "0000: AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 (RA3), AN4 (RA5), AN5 (RE0), "
           "AN6 (RE1), AN7 (RE2); VREF = VDD/VSS"
        << "0100: AN0 (RA0), AN1 (RA1), AN3 (RA3); VREF = VDD/VSS"
        << "Analog pins and references (PCFG3:PCFG0):";
    // Without AN5 to AN7, 0000, 0010 and 1001 make the same pins: one item.
    QTest::newRow("876A French")
        << ChipId::PIC16F876A << UiLanguage::French << 9
        << "0000, 0010, 1001 : AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 (RA3), AN4 (RA5) ; "
           "VREF = VDD/VSS"
        << "0100 : AN0 (RA0), AN1 (RA1), AN3 (RA3) ; VREF = VDD/VSS"
        << latin(
               "Broches analogiques et r\xE9"
               "f\xE9"
               "rences (PCFG3:PCFG0) :");
    QTest::newRow("876A English")
        << ChipId::PIC16F876A << UiLanguage::English << 9
        << "0000, 0010, 1001: AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 (RA3), AN4 (RA5); "
           "VREF = VDD/VSS"
        << "0100: AN0 (RA0), AN1 (RA1), AN3 (RA3); VREF = VDD/VSS"
        << "Analog pins and references (PCFG3:PCFG0):";
  }
  void theListInBothLanguages() {
    QFETCH(ChipId, chip);
    QFETCH(UiLanguage, language);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, code0100);
    QFETCH(QString, caption);
    adcOn(chip);
    setLanguage(language);
    QListWidget* list = form_->ListPcfg;
    QCOMPARE(list->count(), count);
    QCOMPARE(list->item(0)->text(), first);
    QVERIFY(itemsOf(list).contains(code0100));
    QCOMPARE(form_->LabelPcfg->text(), caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), caption);
    // ANSEL's boxes and the VCFG references are the 16F88's.
    for (QCheckBox* box : form_->CheckBoxAn) QVERIFY(!box->isVisible());
    QVERIFY(!form_->LabelAnsel->isVisible());
    QVERIFY(!form_->RadioGroupVcfg->isVisible());
    // Where items were merged, the list says why.
    QCOMPARE(list->toolTip().contains(QStringLiteral("AN5")), chip == ChipId::PIC16F876A);
    QCOMPARE(list->accessibleDescription(), list->toolTip());
    // The switch keeps the code chosen.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(selectedRow(), 1);
    setLanguage(language == UiLanguage::French ? UiLanguage::English : UiLanguage::French);
    QCOMPARE(selectedRow(), 1);
    QCOMPARE(project().setting(Setting::Ansel), chip == ChipId::PIC16F876A ? 0x17 : 0xF7);
  }

  // Up and down the list: each code's inputs and references go into the
  // model together, the channels offered are the code's inputs, and a
  // channel is then picked from the keyboard.
  void aCodeIsPickedWithTheKeyboard_data() {
    QTest::addColumn<ChipId>("chip");
    QTest::newRow("877A") << ChipId::PIC16F877A;
    QTest::newRow("876A") << ChipId::PIC16F876A;
  }
  void aCodeIsPickedWithTheKeyboard() {
    QFETCH(ChipId, chip);
    adcOn(chip);
    const Chip& c = project().chip();
    QListWidget* list = form_->ListPcfg;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    const std::vector<const PcfgCode*> codes = distinctPcfgCodes(c);
    for (std::size_t row = 0; row < codes.size(); ++row) {
      if (row > 0) QTest::keyClick(list, Qt::Key_Down);
      QCOMPARE(selectedRow(), static_cast<int>(row));
      QCOMPARE(project().setting(Setting::Ansel), c.pcfgInputs(*codes[row]));
      QCOMPARE(project().setting(Setting::AdcReferences), codes[row]->references());
      QStringList channels;
      for (int n = 0; n < 8; ++n)
        if (c.pcfgInputs(*codes[row]) >> n & 1)
          channels << QStringLiteral("AN%1 (%2)").arg(n).arg(toQString(c.pinName(c.analogPins[n])));
      QCOMPARE(itemsOf(form_->ComboAdcChannel), channels);
    }
    // Up to 0100: AN0, AN1, AN3; VREF+ and VREF- stay VDD and VSS.
    const int row0100 = rowOf(list, QStringLiteral("0100"));
    while (selectedRow() > row0100) QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(project().setting(Setting::Ansel), 0x0B);
    QCOMPARE(project().setting(Setting::AdcReferences), 0);
    QVERIFY(project().pinClaim(Field::TRISA_RA3).has_value());
    QVERIFY(!project().pinClaim(Field::TRISA_RA2).has_value());
    QCOMPARE(
        itemsOf(form_->ComboAdcChannel),
        QStringList({QStringLiteral("AN0 (RA0)"), QStringLiteral("AN1 (RA1)"), QStringLiteral("AN3 (RA3)")}));
    form_->ComboAdcChannel->setFocus();
    QTest::keyClick(form_->ComboAdcChannel, Qt::Key_End);
    QCOMPARE(project().setting(Setting::AdcChannel), 3);
    QCOMPARE(form_->ComboAdcChannel->currentText(), QStringLiteral("AN3 (RA3)"));
    // A code without AN3 takes the channel to its lowest input.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // 0101: AN0, AN1, VREF+ on RA3
    QCOMPARE(project().setting(Setting::AdcReferences), vcfg::kVrefPlus);
    QCOMPARE(project().setting(Setting::AdcChannel), 0);
    QCOMPARE(form_->ComboAdcChannel->currentText(), QStringLiteral("AN0 (RA0)"));
  }

  // A screen reader selects an item of the list through its table, or
  // toggles a cell: the model takes the code as from a click; unselecting
  // the code chosen leaves it chosen.
  void aCodeIsPickedByAnAssistiveTool() {
    adcOn(ChipId::PIC16F877A);
    QListWidget* list = form_->ListPcfg;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QVERIFY(face && face->tableInterface());
    const int row1000 = rowOf(list, QStringLiteral("1000"));
    QVERIFY(face->tableInterface()->selectRow(row1000));
    QCOMPARE(project().setting(Setting::Ansel), 0xF3);
    QCOMPARE(project().setting(Setting::AdcReferences), vcfg::kVrefPlus | vcfg::kVrefMinus);
    QCOMPARE(selectedRow(), row1000);
    QVERIFY(project().pinClaim(Field::TRISA_RA2).has_value());

    const int row1110 = rowOf(list, QStringLiteral("1110"));
    QAccessibleInterface* cell = face->tableInterface()->cellAt(row1110, 0);
    QVERIFY(cell && cell->actionInterface());
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(project().setting(Setting::Ansel), 0x01);
    QCOMPARE(project().setting(Setting::AdcReferences), 0);
    QCOMPARE(itemsOf(form_->ComboAdcChannel), QStringList{QStringLiteral("AN0 (RA0)")});
    // Toggled again it would leave nothing selected: the code stays.
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(selectedRow(), row1110);
    QCOMPARE(project().setting(Setting::Ansel), 0x01);
  }

  // What the model holds comes back to the list: a file's code, inputs no
  // code makes, and the ADC off, which makes every pin digital.
  void theModelsChangesShow() {
    adcOn(ChipId::PIC16F877A);
    QListWidget* list = form_->ListPcfg;
    project().changeTogether([&] {
      QVERIFY(project().setSetting(Setting::Ansel, 0x3F));
      QVERIFY(project().setSetting(Setting::AdcChannel, 5));
    });
    QCOMPARE(selectedRow(), rowOf(list, QStringLiteral("1001")));
    QCOMPARE(form_->ComboAdcChannel->currentText(), QStringLiteral("AN5 (RE0)"));
    QCOMPARE(
        form_->LabelAnselValue->text(),
        latin("PCFG = 1001 : AN0, AN1, AN2, AN3, AN4, AN5 analogiques ; les autres broches restent num\xE9"
              "riques."));
    QVERIFY(project().setSetting(Setting::AdcReferences, vcfg::kVrefMinus));
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(form_->LabelAnselValue->text(), latin("Aucun code PCFG ne donne ces entr\xE9"
                                                   "es et r\xE9"
                                                   "f\xE9"
                                                   "rences : choisissez-en un dans la liste."));
    QVERIFY(project().setSetting(Setting::AdcReferences, 0));
    QVERIFY(project().setSetting(Setting::AdcChannel, 7));
    QVERIFY(
        form_->LabelAnselValue->text().endsWith(latin("Le canal AN7 n'est pas une entr\xE9"
                                                      "e analogique de ce code.")));
    QCOMPARE(form_->ComboAdcChannel->currentIndex(), -1);
    QVERIFY(project().setSetting(Setting::AdcOn, 0));
    QVERIFY(!list->isEnabled());
    QCOMPARE(selectedRow(), rowOf(list, QStringLiteral("0110")));
    QCOMPARE(form_->LabelAnselValue->text(), latin("Convertisseur arr\xEA"
                                                   "t\xE9"
                                                   " : PCFG = 0110, toutes les broches ANn num\xE9"
                                                   "riques."));
  }

  // A code whose pin another peripheral holds cannot be picked, and says who holds it.
  void aCodeOnAHeldPinIsRefused() {
    adcOn(ChipId::PIC16F877A);
    QVERIFY(project().setSetting(Setting::ComparatorMode, 4));  // RA0, RA1, RA3
    QListWidget* list = form_->ListPcfg;
    QListWidgetItem* all = list->item(rowOf(list, QStringLiteral("0000")));
    QVERIFY(!(all->flags() & Qt::ItemIsEnabled));
    QVERIFY(!all->toolTip().isEmpty());
    QVERIFY(list->item(rowOf(list, QStringLiteral("0110")))->flags() & Qt::ItemIsEnabled);
    // Neither a click nor an assistive tool's selection takes it: the item is not selectable.
    const int before = project().setting(Setting::Ansel);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(all).center());
    QCOMPARE(project().setting(Setting::Ansel), before);
    QAccessible::queryAccessibleInterface(list)->tableInterface()->selectRow(list->row(all));
    QTRY_VERIFY(!all->isSelected());
    QCOMPARE(project().setting(Setting::Ansel), before);
  }

  // The 16F88 keeps its ANSEL boxes, references and channels, also after a 16F877A.
  void theSixteenF88KeepsItsPage() {
    adcOn(ChipId::PIC16F877A);
    QListWidget* list = form_->ListPcfg;
    list->setCurrentRow(rowOf(list, QStringLiteral("0001")));  // seven inputs, as the 16F88 has channels
    QCOMPARE(form_->ComboAdcChannel->count(), 7);
    project().setChip(ChipId::PIC16F88);
    QVERIFY(!list->isVisible());
    QVERIFY(!form_->LabelPcfg->isVisible());
    // AN0 to AN6; the eighth box is the 16F877A's AN7.
    for (std::size_t n = 0; n < form_->CheckBoxAn.size(); ++n) QCOMPARE(form_->CheckBoxAn[n]->isVisible(), n < 7);
    QVERIFY(form_->RadioGroupVcfg->isVisible());
    QCOMPARE(form_->GroupBoxAdcInputs->geometry(), QRect(8, 4, 330, 348));
    QCOMPARE(form_->GroupBoxAdcInputs->title(), QStringLiteral("ADCON0, ANSEL"));
    QCOMPARE(form_->GroupBoxAdcConversion->geometry(), QRect(346, 4, 318, 348));
    QCOMPARE(
        itemsOf(form_->ComboAdcChannel),
        QStringList({QStringLiteral("AN0 (RA0)"), QStringLiteral("AN1 (RA1)"), QStringLiteral("AN2 (RA2)"),
                     QStringLiteral("AN3 (RA3)"), QStringLiteral("AN4 (RA4)"), QStringLiteral("AN5 (RB6)"),
                     QStringLiteral("AN6 (RB7)")}));
    form_->ComboAdcChannel->setFocus();
    QTest::keyClick(form_->ComboAdcChannel, Qt::Key_End);
    QCOMPARE(project().setting(Setting::AdcChannel), 6);
  }

  // Every caption and item of the page readable in full, nothing overlapping.
  void everythingFits_data() {
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<UiLanguage>("language");
    for (ChipId chip : {ChipId::PIC16F876A, ChipId::PIC16F877A})
      for (UiLanguage language : {UiLanguage::French, UiLanguage::English})
        QTest::addRow("%s %s", chip == ChipId::PIC16F876A ? "876A" : "877A",
                      language == UiLanguage::French ? "French" : "English")
            << chip << language;
  }
  void everythingFits() {
    QFETCH(ChipId, chip);
    QFETCH(UiLanguage, language);
    adcOn(chip);
    setLanguage(language);
    // The longest notes: six inputs and a channel outside them, a TAD too short.
    QVERIFY(project().setSetting(Setting::Frequency, 20'000'000));
    QVERIFY(project().setSetting(Setting::AdcClock, adcclock::Tosc2));
    QListWidget* list = form_->ListPcfg;
    list->setCurrentRow(rowOf(list, QStringLiteral("1001")));
    QVERIFY(project().setSetting(Setting::AdcChannel, 0));
    QVERIFY(project().setSetting(Setting::Ansel, chip == ChipId::PIC16F876A ? 0x13 : 0xF3));
    QVERIFY(project().setSetting(Setting::AdcReferences, 3));
    QVERIFY(project().setSetting(Setting::AdcChannel, 2));
    QVERIFY(form_->LabelAnselValue->text().contains(QLatin1Char('\n')));
    QWidget* sheet = form_->TabSheetADC;
    // Each item whole within the list's width, wrapped where it must be.
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
      const QRect place = list->visualItemRect(list->item(i));
      const QRect needed =
          metrics.boundingRect(QRect(0, 0, place.width() - 8, 1000), Qt::TextWordWrap, list->item(i)->text());
      QVERIFY2(place.right() < list->viewport()->width() && needed.height() <= place.height(),
               qPrintable(list->item(i)->text()));
    }
    for (RadioGroup* group : sheet->findChildren<RadioGroup*>()) {
      if (group->isHidden()) continue;
      for (int i = 0; i < group->count(); ++i) {
        QRadioButton* button = group->button(i);
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        QVERIFY2(group->rect().contains(button->geometry()), qPrintable(button->text()));
      }
    }
    QVERIFY2(form_->CheckBoxAdon->sizeHint().width() <= form_->CheckBoxAdon->width(),
             qPrintable(form_->CheckBoxAdon->text()));
    for (QComboBox* combo : sheet->findChildren<QComboBox*>())
      for (int i = 0; i < combo->count(); ++i)
        QVERIFY2(QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(i)) + 30 <= combo->width(),
                 qPrintable(combo->itemText(i)));
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
      if (label->isHidden()) continue;
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      QVERIFY2(fits, qPrintable(label->objectName() + ": " + label->text()));
    }
    for (QGroupBox* box : {form_->GroupBoxAdcInputs, form_->GroupBoxAdcConversion}) {
      QVERIFY2(QFontMetrics(box->font()).horizontalAdvance(box->title()) + 12 <= box->width(),
               qPrintable(box->title()));
      QList<QWidget*> controls;
      for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) controls.append(child);
      for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(box->rect().contains(controls[i]->geometry()), qPrintable(controls[i]->objectName()));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
          QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                   qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
      }
    }
    QVERIFY(!form_->GroupBoxAdcInputs->geometry().intersects(form_->GroupBoxAdcConversion->geometry()));
    QVERIFY(sheet->rect().contains(sheet->childrenRect()));
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::PcfgPageTest)
#include "pcfgpage_test.moc"
