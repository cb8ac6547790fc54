// Step 3 bis on its own and beside step 2: every control bound to its
// setting both ways, the live results of each page against the data sheet's
// figures, the calculators writing into the model, both languages.

#include "steps/form3bis.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>

#include <QTabWidget>
#include <map>
#include <vector>

#include "stepharness.h"
#include "steps/form2.h"

// The macro has to stand outside the namespace because it specialises a Qt template. QTest keeps
// table values in a QVariant, so the three types need it before addColumn() and QFETCH can name
// them.
Q_DECLARE_METATYPE(tavrune::ChipId)
Q_DECLARE_METATYPE(tavrune::Setting)
Q_DECLARE_METATYPE(tavrune::UiLanguage)

namespace tavrune {

using testing_support::clickButton;
using testing_support::clickItem;
using testing_support::shown;
using testing_support::type;

namespace {

// A string_view need not end in a zero byte, so the length goes along with the pointer. The result
// is read as Latin-1, which suits the ASCII control and module names passed here; captions with
// accents go through toQString() instead.
QString nameOf(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Gives the one text a control shows, whatever its kind, so that the catalogue test can compare
// them all the same way. When it finds no usable text it returns a marker in angle brackets, which
// then shows up in the failed comparison instead of an empty string.
QString captionOf(const QWidget* control) {
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  // A word joiner that keeps "RX/DT" on one line is not seen; what assistive
  // tools hear must hold none.
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    if (!label->accessibleName().isEmpty() && label->accessibleName() != label->text()) {
      // A copy, because remove() edits the string in place and the label's own text must stay as
      // it is for the return below.
      QString seen = label->text();
      // Once the word joiners are gone, what is seen and what is heard must be equal. A difference
      // of even one letter returns the marker, so the caller's comparison with the catalogue fails
      // and says why.
      if (seen.remove(QChar(0x2060)) != label->accessibleName()) return QStringLiteral("<heard differs>");
      return label->accessibleName();
    }
    return label->text();
  }
  // Reached by a widget that is neither a group box, a button nor a label, such as a plain field.
  return QStringLiteral("<no caption>");
}

// The expected texts are UTF-8 literals with accents and the micro sign; reading them as Latin-1
// would turn each accented letter into two characters and break the comparisons.
QString french(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// Drives the real step 3 bis window, with step 2's beside it, over one shared project. Tests act
// on a control and read the setting, or write the setting and read the control. QTest runs init()
// and cleanup() around each row of a _data table, so no state passes from one row to the next,
// while the steps inside one test build on each other and their order matters.
class Form3bisTest : public QObject {
  Q_OBJECT

 private:
  // Owns the context that both windows are built on. It is declared before them so that it also
  // outlives them if cleanup() has not run: members are destroyed in reverse order.
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3bis> form_;

  // A reference to the project inside the context, not a copy: what a test writes here is what the
  // windows show, and a click in a window can be read back here at once.
  ProjectConfig& project() { return step_->context.project; }

  // The context holds the language and retranslate() takes it as an argument, so both have to be
  // given the same value. Step 2 is switched as well, since giveFrequency() and
  // theFrequencyComesFromStep2() use it alongside the page under test.
  void setLanguage(UiLanguage language) {
    step_->context.language = language;
    form2_->retranslate(language);
    form_->retranslate(language);
  }

  // Controls on a tab that is not current are hidden, so a test calls this before it clicks or
  // types there. A QVERIFY that fails here records the failure but returns from this helper alone;
  // the calling test goes on to its next line.
  void showPage(QWidget* page) {
    form_->TabControlPeripheriques->setCurrentWidget(page);
    QVERIFY(page->isVisible());
  }

  // The frequency as a user gives it: typed in step 2's calculator with the
  // regional separator, then "Calculer".
  void giveFrequency(QString mhz) {
    // Step 2 is shown just long enough to be typed in and is hidden again afterwards, which leaves
    // the step 3 bis window alone on screen for the clicks and focus checks that follow.
    form2_->show();
    // Callers write the decimal comma, and it is replaced by the separator step 2 expects on this
    // machine, so "3,6864" is read as the same number under any regional setting. The argument is
    // taken by value because replace() changes it.
    type(form2_->Edit1, mhz.replace(QLatin1Char(','), QLatin1Char(TForm2::regionalSeparator())));
    clickButton(form2_->Button1);
    form2_->hide();
  }

 private slots:
  // Tests start from a 16F628A with nothing else set; a test about another chip switches it first.
  // The chip is put in the project before the windows are built, so they open on it without a
  // change of chip in between.
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    step_->context.project.setChip(ChipId::PIC16F628A);
    form2_ = std::make_unique<TForm2>(step_->context);
    form_ = std::make_unique<TForm3bis>(step_->context);
    form_->show();
    // The tests send mouse and key events and ask isVisible(), so the window has to be on screen
    // before a test body starts.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  // The windows go before the context they were built on; the other order would leave them with a
  // reference to a destroyed project.
  void cleanup() {
    form_.reset();
    form2_.reset();
    step_.reset();
  }

  // A table for another test to borrow: keyboardAndAssistiveTools_data() calls it. QTest does not
  // run slots whose names end in _data as tests, so it needs no test of the same name.
  void languages_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("French") << UiLanguage::French;
    QTest::newRow("English") << UiLanguage::English;
  }

  // The ADC page of the 16F88: nothing to choose while it is off; its TAD
  // at the project's frequency, the fastest of at least 1.6 us or the one
  // forced; analog inputs and references take their pins, and a pin another
  // peripheral holds cannot be an input.
  void adcPage_data() {
    // ircf is the value of the internal oscillator's frequency setting, 7 for 8 MHz, 6 for 4 MHz
    // and 4 for 1 MHz. clock is both the index in the list and the value stored: 0 lets the page
    // choose, 2 forces 4 Tosc and 7 the RC clock.
    QTest::addColumn<int>("ircf");
    QTest::addColumn<int>("clock");
    QTest::addColumn<QString>("tad");
    // At 8 MHz a period is 0.125 µs: 8 Tosc would give 1 µs, under the 1.6 µs minimum, so the
    // automatic choice moves on to 16 Tosc, 2 µs. At 4 MHz 8 Tosc and at 1 MHz 2 Tosc reach the
    // same 2 µs.
    QTest::newRow("8 MHz automatic") << 7 << 0 << french("TAD = 2 \u00B5s (16 Tosc), au moins 1,6 \u00B5s.");
    QTest::newRow("4 MHz automatic") << 6 << 0 << french("TAD = 2 \u00B5s (8 Tosc), au moins 1,6 \u00B5s.");
    QTest::newRow("1 MHz automatic") << 4 << 0 << french("TAD = 2 \u00B5s (2 Tosc), au moins 1,6 \u00B5s.");
    // A forced clock is kept even when it is too short: 4 x 0.125 = 0.5 µs. The page says so
    // instead of choosing another.
    QTest::newRow("8 MHz 4 Tosc") << 7 << 2
                                  << french("TAD = 0,5 \u00B5s (4 Tosc) : moins de 1,6 \u00B5s, trop court.");
    QTest::newRow("8 MHz RC") << 7 << 7 << french("TAD = 4 \u00B5s (RC interne), au moins 1,6 \u00B5s.");
  }
  // One long scenario whose steps depend on each other: ADC off, on, two inputs, clock,
  // references, a conflict with Timer1, then off again. The expected ANSEL follows from the boxes
  // ticked so far, so moving a click changes the values checked after it.
  void adcPage() {
    QFETCH(int, ircf);
    QFETCH(int, clock);
    QFETCH(QString, tad);
    project().setChip(ChipId::PIC16F88);
    // With the internal oscillator the frequency follows from Ircf, so this test needs nothing
    // typed in step 2.
    project().assign(Field::OSC, 5);  // INTRC_IO
    QVERIFY(project().setSetting(Setting::Ircf, ircf));
    showPage(form_->TabSheetADC);
    // While the ADC is off its list and its boxes are greyed, and the register shown is 0x00.
    QVERIFY(!form_->ComboAdcClock->isEnabled());
    QVERIFY(!form_->CheckBoxAn[0]->isEnabled());
    QVERIFY(form_->LabelAnselValue->text().contains(QStringLiteral("ANSEL = 0x00")));
    QTest::mouseClick(form_->CheckBoxAdon, Qt::LeftButton);
    QCOMPARE(project().setting(Setting::AdcOn), 1);
    QCOMPARE(form_->CheckBoxAn[5]->text(), QStringLiteral("AN5 (RB6)"));
    QTest::mouseClick(form_->CheckBoxAn[0], Qt::LeftButton);
    QTest::mouseClick(form_->CheckBoxAn[6], Qt::LeftButton);
    // Bit n stands for ANn: AN0 gives 0x01 and AN6 gives 0x40, together 0x41.
    QCOMPARE(project().setting(Setting::Ansel), 0x41);
    // AN6 sits on RB7, so ticking it must also claim that pin in the project; this is what lets
    // other peripherals see that it is taken.
    QVERIFY(project().pinClaim(Field::TRISB_RB7).has_value());
    QVERIFY(form_->LabelAnselValue->text().startsWith(QStringLiteral("ANSEL = 0x41 : AN0, AN6 ")));
    form_->ComboAdcClock->setCurrentIndex(clock);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it by hand. The comparison below then checks that the choice reached the
    // setting.
    emit form_->ComboAdcClock->activated(clock);
    QCOMPARE(project().setting(Setting::AdcClock), clock);
    QCOMPARE(form_->LabelAdcTad->text(), tad);
    // Both references: RA3 and RA2 are the ADC's.
    clickItem(form_->RadioGroupVcfg, 3);
    // Item 3 is both references at once, one bit for each of VREF+ and VREF-.
    QCOMPARE(project().setting(Setting::AdcReferences), 3);
    QCOMPARE(form_->RadioGroupVcfg->button(3)->text(), QStringLiteral("VREF+ sur RA3, VREF- sur RA2"));
    QVERIFY(project().pinClaim(Field::TRISA_RA3).has_value());
    QTest::mouseClick(form_->CheckBoxAn[0], Qt::LeftButton);
    // Unticking AN0 clears its bit alone: 0x41 becomes 0x40, and AN6 is still chosen.
    QCOMPARE(project().setting(Setting::Ansel), 0x40);
    // The channel left digital is named.
    QVERIFY(form_->LabelAnselValue->text().contains(QStringLiteral("AN0 n'est pas une entr")));
    clickItem(form_->RadioGroupAdfm, 1);
    QCOMPARE(project().setting(Setting::AdcRightJustified), 1);
    // Timer1's oscillator holds RB6 and RB7: AN5 cannot be chosen, AN6 stays to be taken back.
    QTest::mouseClick(form_->CheckBoxAn[6], Qt::LeftButton);
    // Timer1's oscillator needs RB6 and RB7. AN6 holds RB7, so it is unticked on the line above
    // before the mode is asked for, and the QVERIFY checks that the project accepts it.
    QVERIFY(project().setSetting(Setting::Timer1Mode, timer1::Oscillator));
    QVERIFY(!form_->CheckBoxAn[5]->isEnabled());
    // A greyed box has to say why, so its tooltip must not be empty.
    QVERIFY(!form_->CheckBoxAn[5]->toolTip().isEmpty());
    // Off, it gives everything back.
    QTest::mouseClick(form_->CheckBoxAdon, Qt::LeftButton);
    // The references were still set to 3 before this click, so RA3 really was claimed. Switching
    // the ADC off has to release it as well as leave ANSEL at 0.
    QCOMPARE(project().setting(Setting::Ansel), 0);
    QVERIFY(!project().pinClaim(Field::TRISA_RA3).has_value());
    QVERIFY(!form_->RadioGroupVcfg->isEnabled());
  }

  // An analog input is ticked and unticked beside those already chosen,
  // by a click, Space or an assistive tool's action, the other bits kept.
  void anAnalogInputBesideOthersComesAndGoes_data() {
    // input is the n of ANn and ansel the register before the box is touched; route names the way
    // the box is operated.
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("ansel");  // before
    QTest::addColumn<QString>("route");
    // In each case the input's own bit is clear beforehand: 0x40 becomes 0x41 with AN0, 0x01
    // becomes 0x41 with AN6, 0x40 becomes 0x60 with AN5. The last starts from 0x7B, every input
    // but AN2, and reaches 0x7F.
    const struct {
      int input;
      int ansel;
    } cases[] = {{0, 0x40}, {6, 0x01}, {5, 0x40}, {2, 0x7B}};
    for (const auto& c : cases)
      for (const char* route : {"click", "Space", "toggle", "press"})
        QTest::addRow("AN%d beside ANSEL 0x%02X, %s", c.input, c.ansel, route)
            << c.input << c.ansel << QString::fromLatin1(route);
  }
  // Sets up the register, operates the box twice by the same route, and checks box, setting and
  // pin claim after each. The second pass must bring back exactly the value before the first,
  // which fails if the page writes the whole register from one box.
  void anAnalogInputBesideOthersComesAndGoes() {
    QFETCH(int, input);
    QFETCH(int, ansel);
    QFETCH(QString, route);
    project().setChip(ChipId::PIC16F88);
    // The ADC is switched on before the inputs are set, since with the ADC off ANSEL is 0, as
    // adcPage() shows. A QVERIFY inside the lambda returns from the lambda, not from the test.
    project().changeTogether([&] {
      QVERIFY(project().setSetting(Setting::AdcOn, 1));
      QVERIFY(project().setSetting(Setting::Ansel, ansel));
    });
    showPage(form_->TabSheetADC);
    QCheckBox* box = form_->CheckBoxAn[static_cast<std::size_t>(input)];
    // Captures route and box, so the same action can be run once to tick and once to untick.
    auto act = [&] {
      if (route == QLatin1String("click")) {
        // A check box reacts on its indicator and text, not on the empty space to their right. Six
        // pixels from the left edge lands on the indicator, however wide the box is laid out.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      } else if (route == QLatin1String("Space")) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
      } else {
        // The interface an assistive tool would use. Toggle flips the state directly, while press
        // runs an animated click that ends a moment later.
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(box)->actionInterface();
        QVERIFY(actions);
        actions->doAction(route == QLatin1String("toggle") ? QAccessibleActionInterface::toggleAction()
                                                           : QAccessibleActionInterface::pressAction());
      }
    };
    QVERIFY(!box->isChecked());
    QVERIFY(box->isEnabled());
    act();
    // QTRY, because the press route comes to its end through a timer: checked at once, the box
    // could still be unticked.
    QTRY_VERIFY(box->isChecked());
    // The shift binds tighter than the or: 0x40 | 1 << 5 is 0x40 | 0x20 = 0x60.
    QCOMPARE(project().setting(Setting::Ansel), ansel | 1 << input);
    // analogPins is indexed by the input's number and gives the direction bit of its pin, so the
    // claim is looked up where this chip places the input.
    QVERIFY(project().pinClaim(project().chip().analogPins[static_cast<std::size_t>(input)]).has_value());
    // The pin is now claimed by the box itself. If the page treated that like another peripheral's
    // claim, the box would be greyed and could not be unticked again.
    QVERIFY(box->isEnabled());
    act();
    QTRY_VERIFY(!box->isChecked());
    QCOMPARE(project().setting(Setting::Ansel), ansel);
    QVERIFY(!project().pinClaim(project().chip().analogPins[static_cast<std::size_t>(input)]).has_value());
  }

  // Every check box takes an assistive tool's toggle into the model, as a
  // click: checked and unchecked, its setting follows.
  void everyCheckBoxTakesAnAssistiveToolsToggle_data() {
    // box is the control's object name, looked up with findChild(), so a renamed control makes its
    // row fail at the QVERIFY below instead of being skipped.
    QTest::addColumn<QString>("box");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<int>("on");  // the setting's value while checked, from 0
    QTest::newRow("TXEN") << "CheckBoxTxen" << Setting::UsartTransmit << 1;
    QTest::newRow("CREN") << "CheckBoxCren" << Setting::UsartReceive << 1;
    QTest::newRow("T1SYNC") << "CheckBoxT1sync" << Setting::Timer1Sync << 1;
    QTest::newRow("TMR2ON") << "CheckBoxTmr2on" << Setting::Timer2On << 1;
    QTest::newRow("CIS") << "CheckBoxCis" << Setting::Cis << 1;
    QTest::newRow("C1INV") << "CheckBoxC1inv" << Setting::C1Inv << 1;
    QTest::newRow("C2INV") << "CheckBoxC2inv" << Setting::C2Inv << 1;
    QTest::newRow("VROE") << "CheckBoxVroe" << Setting::VrefOutput << 1;
    // An input's box carries one bit of a shared register, so its checked value is that bit, 1 <<
    // 3 = 0x08, where the other rows have 1.
    QTest::newRow("AN3") << "CheckBoxAn3" << Setting::Ansel << 0x08;
  }
  void everyCheckBoxTakesAnAssistiveToolsToggle() {
    QFETCH(QString, box);
    QFETCH(Setting, setting);
    QFETCH(int, on);
    project().setChip(ChipId::PIC16F88);
    // Every box usable, each setting at 0.
    project().changeTogether([&] {
      // Each box depends on a choice made elsewhere: TXEN and CREN on a USART mode, T1SYNC on an
      // external Timer1 clock, VROE on the reference being on.
      QVERIFY(project().setSetting(Setting::UsartMode, usart::Asynchronous));
      QVERIFY(project().setSetting(Setting::Timer1Mode, timer1::External));
      // A new project has this at 1, and the test starts from settings at 0.
      QVERIFY(project().setSetting(Setting::Timer1Sync, 0));
      // Mode 001 is one of the two in which CIS can be chosen.
      QVERIFY(project().setSetting(Setting::ComparatorMode, 1));
      QVERIFY(project().setSetting(Setting::VrefOn, 1));
      QVERIFY(project().setSetting(Setting::AdcOn, 1));
    });
    // Mode 001 keeps comparator inputs on port A, RA2 among them. VROE needs RA2 and AN3 needs a
    // pin the comparators do not hold, so these two rows switch the comparators off once the
    // common setup is done.
    if (setting == Setting::VrefOutput || setting == Setting::Ansel)
      QVERIFY(project().setSetting(Setting::ComparatorMode, kComparatorsOff));
    auto* control = form_->findChild<QCheckBox*>(box);
    QVERIFY(control);
    QTabWidget* tabs = form_->TabControlPeripheriques;
    // Looks for the page that holds the control and turns to it, so the table does not have to
    // name the tab of each box.
    for (int page = 0; page < tabs->count(); ++page)
      if (tabs->widget(page)->isAncestorOf(control)) tabs->setCurrentIndex(page);
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());
    // Confirms the starting point: without it a setting already at its checked value would make
    // the next comparison pass for nothing.
    QCOMPARE(project().setting(setting), 0);
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(control)->actionInterface();
    QVERIFY(actions);
    // Toggling a button changes its state without emitting clicked(). A box tied to clicked()
    // alone would look ticked while its setting stayed at 0, and the comparison below would catch
    // it.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    // No QTRY is needed here: toggle takes effect before doAction() returns, unlike press.
    QVERIFY(control->isChecked());
    QCOMPARE(project().setting(setting), on);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!control->isChecked());
    QCOMPARE(project().setting(setting), 0);
  }

  // CCPR1 is entered, typed in hexadecimal or stepped, in every compare
  // mode, the special event trigger that resets Timer1 included, and only
  // in those.
  void theCompareValueIsEnteredInTheCompareModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("compare");
    QTest::newRow("off") << int(ccp1::Off) << false;
    QTest::newRow("capture every 16th") << int(ccp1::Capture16th) << false;
    QTest::newRow("compare set") << int(ccp1::CompareSet) << true;
    QTest::newRow("compare cleared") << int(ccp1::CompareClear) << true;
    QTest::newRow("compare interrupt") << int(ccp1::CompareInterrupt) << true;
    QTest::newRow("special event") << int(ccp1::CompareSpecialEvent) << true;
    QTest::newRow("PWM") << int(ccp1::Pwm) << false;
  }
  // Chooses the mode with the keyboard, checks whether the value and its label are open to entry,
  // and for the compare modes goes on to type and step a value.
  void theCompareValueIsEnteredInTheCompareModes() {
    QFETCH(int, mode);
    QFETCH(bool, compare);
    showPage(form_->TabSheetTimer2);
    form_->ComboCcp1->setFocus();
    // Home goes to item 0 and each Down moves one item on. The items stand in the order of the
    // setting's values, so mode steps down give that mode, which the comparison after the loop
    // confirms.
    QTest::keyClick(form_->ComboCcp1, Qt::Key_Home);
    for (int n = 0; n < mode; ++n) QTest::keyClick(form_->ComboCcp1, Qt::Key_Down);
    QCOMPARE(project().setting(Setting::Ccp1Mode), mode);
    QCOMPARE(form_->SpinCcpr1->isEnabled(), compare);
    QCOMPARE(form_->LabelCcpr1->isEnabled(), compare);
    // Outside the compare modes the field is greyed, so there is nothing to type into.
    if (!compare) return;
    form_->SpinCcpr1->setFocus();
    // Selected first, so that the typed digits replace the value instead of joining it.
    form_->SpinCcpr1->selectAll();
    // Four hexadecimal digits without the 0x. The setting is read just after, with no Return
    // pressed: it has to follow the typing itself.
    QTest::keyClicks(form_->SpinCcpr1, QStringLiteral("C34F"));
    QCOMPARE(project().setting(Setting::Ccp1Value), 0xC34F);
    QCOMPARE(form_->SpinCcpr1->text(), QStringLiteral("0xC34F"));
    QTest::keyClick(form_->SpinCcpr1, Qt::Key_Up);
    // One step up from 0xC34F (49999) is 0xC350 (50000), so the arrow counts in ones although the
    // display is hexadecimal.
    QCOMPARE(project().setting(Setting::Ccp1Value), 0xC350);
  }

  // CIS chooses between two inputs in the multiplexed modes only, 001 and
  // 010, on either kind of chip.
  void cisIsChosenInTheMultiplexedModes_data() {
    // Crosses both chips with the eight comparator modes. The row name spells the mode in binary:
    // for mode 2 the shifts give 0, 1, 0, hence "CM 010".
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<int>("mode");
    for (const ChipId chip : {ChipId::PIC16F628A, ChipId::PIC16F88})
      for (int mode = 0; mode < 8; ++mode)
        QTest::addRow("%s CM %d%d%d", chip == ChipId::PIC16F88 ? "16F88" : "16F628A", mode >> 2 & 1,
                      mode >> 1 & 1, mode & 1)
            << chip << mode;
  }
  // Walks the list to the mode by keyboard, then clicks CIS whether or not it is enabled: the
  // click must count in modes 1 and 2 and leave the setting at 0 in the others.
  void cisIsChosenInTheMultiplexedModes() {
    QFETCH(ChipId, chip);
    QFETCH(int, mode);
    project().setChip(chip);
    showPage(form_->TabSheetComparateurs);
    form_->ComboCm->setFocus();
    QTest::keyClick(form_->ComboCm, Qt::Key_Home);
    for (int n = 0; n < mode; ++n) QTest::keyClick(form_->ComboCm, Qt::Key_Down);
    QCOMPARE(project().setting(Setting::ComparatorMode), mode);
    const bool multiplexed = mode == 1 || mode == 2;
    QCOMPARE(form_->CheckBoxCis->isEnabled(), multiplexed);
    // Aimed at the indicator on purpose. In the other modes a click that missed the box would also
    // leave CIS at 0 and prove nothing.
    QTest::mouseClick(form_->CheckBoxCis, Qt::LeftButton, {}, QPoint(6, form_->CheckBoxCis->height() / 2));
    QCOMPARE(project().setting(Setting::Cis), multiplexed ? 1 : 0);
    QCOMPARE(form_->CheckBoxCis->isChecked(), multiplexed);
    if (!multiplexed) return;
    // The second click goes back to 0, so the box is tied to its setting in both directions.
    QTest::mouseClick(form_->CheckBoxCis, Qt::LeftButton, {}, QPoint(6, form_->CheckBoxCis->height() / 2));
    QCOMPARE(project().setting(Setting::Cis), 0);
  }

  // Every row that names a control shows its text there, its pins filled
  // in as the chip table places them; a tab page's is its tab's.
  void everyCatalogueRowShowsItsText_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<ChipId>("chip");
    QTest::newRow("French") << UiLanguage::French << ChipId::PIC16F628A;
    QTest::newRow("English") << UiLanguage::English << ChipId::PIC16F628A;
    QTest::newRow("French 16F88") << UiLanguage::French << ChipId::PIC16F88;
    QTest::newRow("English 16F88") << UiLanguage::English << ChipId::PIC16F88;
  }
  // Goes through the catalogue instead of a list written here: for each row it finds the control
  // of that name, fills in the pins, and compares with what the control shows. A text added to the
  // catalogue for an existing control is thus covered without touching this test.
  void everyCatalogueRowShowsItsText() {
    QFETCH(UiLanguage, language);
    QFETCH(ChipId, chip);
    project().setChip(chip);
    setLanguage(language);
    // The chip decides three things below: which pins the texts name, what the voltage reference
    // is called, and whether the ADC page counts.
    const bool f88 = chip == ChipId::PIC16F88;
    // The pins the texts name: the USART's, CCP1's (CCPMX not chosen: RB0), the ADC's references.
    std::map<std::string_view, std::vector<std::string>> pins{
        {"LabelUsartPins", f88 ? std::vector<std::string>{"RB2", "RB5", "TRISB<5> = TRISB<2>"}
                               : std::vector<std::string>{"RB1", "RB2", "TRISB<2:1>"}},
        {"ComboCcp1", {f88 ? "RB0" : "RB3"}},
        {"TabSheetTimer2", {"CCP1", "CCP1CON", "CCPR1"}},
        {"LabelCcp1Mode", {"CCP1", "CCP1CON", "CCPR1"}},
        {"LabelCcpr1", {"CCP1", "CCP1CON", "CCPR1"}},
        {"RadioGroupVcfg", {"RA3", "RA2"}},
        {"RadioGroupTimer1", {"RB6", "RB7"}},
    };
    // The voltage reference's names, the 16F88's CVRCON or the family's VRCON.
    const std::vector<std::string> reference = f88 ? std::vector<std::string>{"CVREF", "CVRCON", "CVR", "RA2"}
                                                   : std::vector<std::string>{"VREF", "VRCON", "VR", "RA2"};
    // These controls take the same names, so one list serves them all. They have four values each:
    // the reference, its register, the prefix of its bits and the output pin.
    for (const char* control :
         {"TabSheetComparateurs", "GroupBoxVrcon", "CheckBoxVren", "CheckBoxVroe", "RadioGroupVrr"})
      pins[control] = reference;
    // Gives the text a row should show. A control without an entry in the map has no pins to fill
    // in, and its text is expected word for word.
    auto fill = [&pins](std::string_view control, std::string_view text) {
      const auto found = pins.find(control);
      if (found == pins.end()) return toQString(text);
      // A copy, so that padding it does not lengthen the list kept in the map.
      std::vector<std::string> v = found->second;
      // formatText() is given four values whatever the text uses. A list of two such as RA3, RA2
      // is padded with empty strings, and without that v[2] and v[3] would read past its end.
      v.resize(4);
      return toQString(formatText(text, {v[0], v[1], v[2], v[3]}));
    };
    QTabWidget* tabs = form_->TabControlPeripheriques;
    // The ADC's page stays in the tab widget on every chip and is merely hidden where there is no
    // ADC, which is why count() is 5 for both chips further down.
    QCOMPARE(tabs->isTabVisible(tabs->indexOf(form_->TabSheetADC)), f88);
    const auto rows = TextCatalogue::peripheralStepRows();
    QCOMPARE(rows.front().kind, TextKind::Title);
    int shownRows = 0;
    for (const CatalogueRow& row : rows) {
      const auto& texts = language == UiLanguage::French ? row.french : row.english;
      QCOMPARE(row.window, std::string_view("Form3bis"));
      // The title belongs to the window itself, which findChild() would not return, so it is
      // compared apart and is not counted in shownRows.
      if (row.kind == TextKind::Title) {
        QCOMPARE(form_->windowTitle(), toQString(texts.front()));
        continue;
      }
      QWidget* widget = form_->findChild<QWidget*>(nameOf(row.control));
      // Rows without a control of their name are passed over, so a mistyped name would go
      // unnoticed here; the count after the loop guards against that happening on a large scale.
      if (!widget) continue;  // a text the page puts together
      // The ADC's page is another chip's.
      if (!f88 && (widget == form_->TabSheetADC || form_->TabSheetADC->isAncestorOf(widget))) continue;
      ++shownRows;
      QStringList expected;
      for (std::string_view text : texts) expected.append(fill(row.control, text));
      // Rows of items are compared as whole lists, so a missing, extra or misplaced item fails
      // too. Other rows have a single caption, their first text.
      if (row.kind == TextKind::Items) {
        QStringList items;
        // A row's control is a radio group or a list. If it were neither, items would stay empty
        // and the comparison would fail.
        if (auto* group = qobject_cast<RadioGroup*>(widget)) items = group->items();
        if (auto* list = qobject_cast<QComboBox*>(widget))
          for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        // Order counts as well as wording, because the index of an item is the value stored in its
        // setting.
        QCOMPARE(items, expected);
      } else if (const int tab = tabs->indexOf(widget); tab >= 0) {
        // indexOf() gives -1 for a widget that is not a page, so a page takes this branch and the
        // rest go to captionOf(), which has no case for a page.
        QCOMPARE(tabs->tabText(tab), expected.front());
      } else {
        QCOMPARE(captionOf(widget), expected.front());
      }
    }
    // If the names in the catalogue and in the window stopped matching, the loop would skip its
    // rows and pass without comparing anything. Asking for more than 40 compared rows prevents
    // that; the number found is printed on failure.
    QVERIFY2(shownRows > 40, qPrintable(QString::number(shownRows)));
    QCOMPARE(form_->TabControlPeripheriques->count(), 5);
    // The window keeps the same size in both languages and for both chips, so neither longer texts
    // nor the ADC's page may stretch it.
    QCOMPARE(form_->size(), QSize(696, 480));
    QCOMPARE(form_->Button1suivant->text(), QStringLiteral(">>"));
    QCOMPARE(form_->Button2precedant->text(), QStringLiteral("<<"));
  }

  void titleAndTabsInBothLanguages() {
    // No language has been set at this point: the windows open in French.
    QCOMPARE(form_->windowTitle(), french("Etape 3 bis -> Périphériques"));
    QCOMPARE(form_->TabControlPeripheriques->tabText(3), french("Comparateurs / VREF"));
    QCOMPARE(form_->RadioGroupUsart->items(), (QStringList{french("Désactivé"), "Asynchrone",
                                                           french("Synchrone maître"), "Synchrone esclave"}));
    setLanguage(UiLanguage::English);
    QCOMPARE(form_->windowTitle(), QStringLiteral("Step 3b -> Peripherals"));
    QCOMPARE(form_->TabControlPeripheriques->tabText(2), QStringLiteral("Timer2 / CCP1"));
    QCOMPARE(form_->TabControlPeripheriques->tabText(3), QStringLiteral("Comparators / VREF"));
    QCOMPARE(form_->LabelBaud->text(), QStringLiteral("Baud rate :"));
  }

  // A click, a key or an arrow on each kind of control reaches its setting.
  void userActionsReachTheSettings() {
    // Each page is brought up before its controls are used. The index clicked in a radio group is
    // compared with the setting's constant, so this also checks that the items stand in the order
    // of the values.
    showPage(form_->TabSheetUSART);
    clickItem(form_->RadioGroupUsart, 1);
    QCOMPARE(project().setting(Setting::UsartMode), usart::Asynchronous);
    clickItem(form_->RadioGroupUsartBits, 1);
    QCOMPARE(project().setting(Setting::UsartNineBits), 1);
    QTest::mouseClick(form_->CheckBoxTxen, Qt::LeftButton);
    QCOMPARE(project().setting(Setting::UsartTransmit), 1);
    form_->CheckBoxCren->setFocus();
    // CREN is operated by Space where TXEN is clicked, so both the keyboard and the mouse are
    // covered on this page.
    QTest::keyClick(form_->CheckBoxCren, Qt::Key_Space);
    QCOMPARE(project().setting(Setting::UsartReceive), 1);
    clickItem(form_->RadioGroupBrgh, 2);
    QCOMPARE(project().setting(Setting::Brgh), brgh::High);
    // The rate can be typed freely, so the text goes to the list's inner field instead of being
    // picked from its items.
    type(form_->ComboBaud->lineEdit(), QStringLiteral("19200"));
    QCOMPARE(project().setting(Setting::BaudWanted), 19200);

    showPage(form_->TabSheetTimer1);
    clickItem(form_->RadioGroupTimer1, 2);
    QCOMPARE(project().setting(Setting::Timer1Mode), timer1::External);
    clickItem(form_->RadioGroupT1ckps, 3);
    QCOMPARE(project().setting(Setting::Timer1Prescaler), 3);
    // A new project's external clock is synchronised: the click takes it out of step.
    QTest::mouseClick(form_->CheckBoxT1sync, Qt::LeftButton);
    QCOMPARE(project().setting(Setting::Timer1Sync), 0);
    form_->SpinTmr1->setFocus();
    QTest::keyClick(form_->SpinTmr1, Qt::Key_Up);
    // A new project starts Timer1 from 0, so one step up gives 1.
    QCOMPARE(project().setting(Setting::Timer1Start), 1);

    showPage(form_->TabSheetTimer2);
    form_->ComboCcp1->setFocus();
    QTest::keyClick(form_->ComboCcp1, Qt::Key_Down);
    // A new project has CCP1 off, item 0; one Down reaches the first capture mode.
    QCOMPARE(project().setting(Setting::Ccp1Mode), ccp1::CaptureFalling);
    form_->ComboToutps->setFocus();
    QTest::keyClick(form_->ComboToutps, Qt::Key_End);
    // The sixteen postscaler ratios, 1:1 to 1:16, are stored as 0 to 15, so the last item is 15.
    QCOMPARE(project().setting(Setting::Timer2Postscaler), 15);

    showPage(form_->TabSheetComparateurs);
    form_->ComboCm->setFocus();
    // The comparators are off in a new project, so going to item 0 is a real change that the
    // setting must follow.
    QTest::keyClick(form_->ComboCm, Qt::Key_Home);
    QCOMPARE(project().setting(Setting::ComparatorMode), 0);
    QTest::mouseClick(form_->CheckBoxVren, Qt::LeftButton);
    QCOMPARE(project().setting(Setting::VrefOn), 1);
    clickItem(form_->RadioGroupVrr, 1);
    QCOMPARE(project().setting(Setting::VrefLowRange), 1);
  }

  // A setting changed elsewhere (a rule, a file) shows without running a seam.
  void settingsChangedInTheModelShow() {
    // Settings are written straight to the project, in one group, and no page is asked to refresh:
    // the controls have to follow by themselves. The results of setSetting() are not looked at,
    // since a refused value would fail the comparisons below.
    project().changeTogether([&] {
      project().setSetting(Setting::UsartMode, usart::SynchronousMaster);
      project().setSetting(Setting::Timer1Mode, timer1::Internal);
      project().setSetting(Setting::Timer1Start, 0x8000);
      project().setSetting(Setting::ComparatorMode, 2);
      project().setSetting(Setting::BaudWanted, 2400);
    });
    QCOMPARE(shown(form_->RadioGroupUsart), usart::SynchronousMaster);
    QCOMPARE(shown(form_->RadioGroupTimer1), timer1::Internal);
    // 32768 shows in hexadecimal, as a register value.
    QCOMPARE(form_->SpinTmr1->text(), QStringLiteral("0x8000"));
    QCOMPARE(form_->ComboCm->currentIndex(), 2);
    QCOMPARE(form_->ComboBaud->currentText(), QStringLiteral("2400"));
    // Hexadecimal as the source writes it: upper case, every digit of the register.
    project().setSetting(Setting::Timer1Start, 0xCF2C);
    QCOMPARE(form_->SpinTmr1->text(), QStringLiteral("0xCF2C"));
    project().setSetting(Setting::Timer1Start, 0x2C);
    // Leading zeros are kept: Timer1's register is 16 bits wide and shows four digits, while PR2
    // below has 8 bits and shows two.
    QCOMPARE(form_->SpinTmr1->text(), QStringLiteral("0x002C"));
    project().setSetting(Setting::Pr2, 0xF9);
    QCOMPARE(form_->SpinPr2->text(), QStringLiteral("0xF9"));
    // Typed in lower case, it is taken all the same.
    showPage(form_->TabSheetTimer2);
    form_->SpinPr2->setFocus();
    form_->SpinPr2->selectAll();
    QTest::keyClicks(form_->SpinPr2, QStringLiteral("c8"));
    // Return ends the entry, after which the field rewrites "c8" in its own form, 0xC8.
    QTest::keyClick(form_->SpinPr2, Qt::Key_Return);
    QCOMPARE(project().setting(Setting::Pr2), 0xC8);
    QCOMPARE(form_->SpinPr2->text(), QStringLiteral("0xC8"));
    project().setSetting(Setting::Ccp1Mode, ccp1::Pwm);
    // PWM turns Timer2 on; Timer2's own controls only show it.
    QVERIFY(form_->CheckBoxTmr2on->isChecked());
    // With the PWM choosing prescaler, PR2 and TMR2ON, leaving these controls open would let the
    // user contradict it. They are greyed, and the note checked last says where the values come
    // from.
    QVERIFY(!form_->CheckBoxTmr2on->isEnabled());
    QVERIFY(!form_->SpinPr2->isEnabled());
    QVERIFY(!form_->RadioGroupT2ckps->isEnabled());
    QVERIFY(form_->LabelTimer2Match->text().contains(french("MLI choisie")));
  }

  // The live result of the USART page, with its warning or refusal.
  void usartResults_data() {
    // brghChoice is the item clicked: high, low, or automatic, where the page decides. An empty
    // result goes with a refusal, and an empty note means that nothing may be said.
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("mhz");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("brghChoice");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("note");
    const auto fr = UiLanguage::French;
    const auto en = UiLanguage::English;
    // The data sheet's two worked examples.
    QTest::newRow("16 MHz 9600") << fr << "16" << 9600 << int(brgh::Low)
                                 << "SPBRG = 25, BRGH = 0 : 9615 bauds, +0,16 %"
                                 << "";
    // With BRGH = 1 the divider is 16: 4 MHz / (16 x 26) = 9615. The automatic choice has to find
    // it, as BRGH = 0 at this frequency is the refused case further down.
    QTest::newRow("4 MHz 9600 automatic")
        << fr << "4" << 9600 << int(brgh::Automatic) << "SPBRG = 25, BRGH = 1 : 9615 bauds, +0,16 %"
        << "";
    // Same figures as the row above. In English the decimal sign is a point, the colon has no
    // space before it and the unit loses its s.
    QTest::newRow("4 MHz 9600 English")
        << en << "4" << 9600 << int(brgh::Automatic) << "SPBRG = 25, BRGH = 1: 9615 baud, +0.16 %"
        << "";
    // 16 MHz / 16 / 9 = 111111 for 115200: -3.55 %, accepted with a warning.
    QTest::newRow("warning") << fr << "16" << 115200 << int(brgh::High)
                             << "SPBRG = 8, BRGH = 1 : 111111 bauds, -3,55 %"
                             << "Erreur de plus de 2 %";
    // BRGH = 0 at 4 MHz: 4e6 / 64 / 7 = 8929, -6.99 %: refused.
    QTest::newRow("refused") << fr << "4" << 9600 << int(brgh::Low) << "" << french("Refusé : aucun SPBRG");
    QTest::newRow("refused English") << en << "4" << 9600 << int(brgh::Low) << ""
                                     << "Refused: no SPBRG";
  }
  // Language, frequency, mode, BRGH and rate are given in the way a user would, and then the
  // page's two labels are read. No button is pressed on the USART page: the result has to keep up
  // by itself.
  void usartResults() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, mhz);
    QFETCH(int, rate);
    QFETCH(int, brghChoice);
    QFETCH(QString, result);
    QFETCH(QString, note);
    setLanguage(language);
    giveFrequency(mhz);
    showPage(form_->TabSheetUSART);
    clickItem(form_->RadioGroupUsart, usart::Asynchronous);
    clickItem(form_->RadioGroupBrgh, brghChoice);
    type(form_->ComboBaud->lineEdit(), QString::number(rate));
    QCOMPARE(form_->LabelUsartResult->text(), result);
    // An expected empty note is compared in full, so that a stray warning fails. Otherwise the
    // start of the text is enough, as the row gives just its opening words.
    if (note.isEmpty())
      QCOMPARE(form_->LabelUsartNote->text(), QString());
    else
      QVERIFY2(form_->LabelUsartNote->text().startsWith(note), qPrintable(form_->LabelUsartNote->text()));
  }

  // Without a frequency the pages say so and point to step 2; step 2 gives it.
  void theFrequencyComesFromStep2() {
    showPage(form_->TabSheetUSART);
    clickItem(form_->RadioGroupUsart, usart::Asynchronous);
    // 0 stands for a frequency not given yet. The page must then ask for it instead of calculating
    // with zero.
    QCOMPARE(project().setting(Setting::Frequency), 0);
    QCOMPARE(form_->LabelUsartResult->text(), french("Ce calcul demande f OSC1 : voir l'étape 2."));
    QVERIFY(form_->LabelFrequence->text().contains(french("l'étape 2")));

    giveFrequency(QStringLiteral("3,6864"));
    // The project keeps whole hertz: 3.6864 MHz is stored as 3686400, without rounding.
    QCOMPARE(project().setting(Setting::Frequency), 3686400);
    QCOMPARE(form_->LabelFrequence->text(), french("f OSC1 = 3,6864 MHz (étape 2)"));
    type(form_->ComboBaud->lineEdit(), QStringLiteral("115200"));
    // 3686400 / (16 x 2) = 115200 exactly. A zero error is still written with its sign and two
    // decimals.
    QCOMPARE(form_->LabelUsartResult->text(), QStringLiteral("SPBRG = 1, BRGH = 1 : 115200 bauds, +0,00 %"));

    // The internal oscillator fixes 4 MHz, in step 2's calculator too.
    form2_->show();
    // Item 5 is the internal oscillator. Choosing it must replace the 3.6864 MHz typed before,
    // both in the project and in the field it was typed in.
    clickItem(form2_->RadioGroup1OSC, 5);
    QCOMPARE(project().setting(Setting::Frequency), 4000000);
    QCOMPARE(form2_->Edit1->text(), QStringLiteral("4"));
    setLanguage(UiLanguage::English);
    QCOMPARE(form_->LabelFrequence->text(), QStringLiteral("f OSC1 = 4 MHz (step 2)"));
  }

  // The 16F84A keeps the frequency too, for its delays, and nothing else of step 3 bis.
  void aSixteenF84AProjectKeepsOnlyTheFrequency() {
    project().setChip(ChipId::PIC16F84A);
    giveFrequency(QStringLiteral("4"));
    QCOMPARE(form2_->Edit2->text(), QStringLiteral("1"));
    QCOMPARE(project().setting(Setting::Frequency), 4'000'000);
    // Compares the whole project with a new one that differs by its frequency alone, so a setting
    // of step 3 bis left over from the 16F628A chosen in init() would make the two unequal.
    QVERIFY(project() == [] {
      ProjectConfig fresh;
      fresh.setSetting(Setting::Frequency, 4'000'000);
      return fresh;
    }());
  }

  // Timer1's calculator: the data sheet's second from the crystal, 10 ms at 4 MHz.
  void timer1Calculator_data() {
    // start is the value loaded into Timer1, which overflows at 65536; prescaler is the item's
    // index, 0 for 1:1 up to 3 for 1:8.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("prescaler");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("obtained");
    // The watch crystal gives 32768 ticks a second. Starting at 0x8000 leaves 65536 - 32768 =
    // 32768 ticks, hence 1 s with no prescaler.
    QTest::newRow("crystal 1 s") << int(timer1::Oscillator) << "1 s" << 0 << 0x8000
                                 << "Débordement (TMR1IF) toutes les 1 s";
    // At 4 MHz a tick lasts 1 µs, so 10 ms takes 10000 ticks: 65536 - 10000 = 55536.
    QTest::newRow("internal 10 ms") << int(timer1::Internal) << "10 ms" << 0 << 55536
                                    << "Débordement (TMR1IF) toutes les 10 ms";
    // 500000 µs is too long for 16 bits until the prescaler divides by 8: 62500 ticks, and 65536 -
    // 62500 = 3036. The period comes back as 500 ms although it was typed as 0,5 s.
    QTest::newRow("internal 0,5 s") << int(timer1::Internal) << "0,5 s" << 3 << 3036
                                    << "Débordement (TMR1IF) toutes les 500 ms";
  }
  // Types a period, presses the button, and checks that the values went into the project and came
  // back to the controls, so that a calculator filling the controls alone would not pass.
  void timer1Calculator() {
    QFETCH(int, mode);
    QFETCH(QString, period);
    QFETCH(int, prescaler);
    QFETCH(int, start);
    QFETCH(QString, obtained);
    // The internal rows count from this frequency. The crystal row is given it as well, and its
    // result must depend on the crystal and not on it.
    giveFrequency(QStringLiteral("4"));
    showPage(form_->TabSheetTimer1);
    clickItem(form_->RadioGroupTimer1, mode);
    type(form_->EditTimer1Period, period);
    clickButton(form_->ButtonTimer1Calc);
    QCOMPARE(project().setting(Setting::Timer1Prescaler), prescaler);
    QCOMPARE(project().setting(Setting::Timer1Start), start);
    QCOMPARE(shown(form_->RadioGroupT1ckps), prescaler);
    QCOMPARE(form_->SpinTmr1->value(), start);
    // The round trip through UTF-8 leaves the text as it is: a literal streamed into a QString
    // column has already been read as UTF-8.
    QCOMPARE(form_->LabelTimer1Overflow->text(), french(obtained.toUtf8().constData()));
    QVERIFY2(form_->LabelTimer1Result->text().contains(QStringLiteral("obtenu pour")),
             qPrintable(form_->LabelTimer1Result->text()));
  }

  void calculatorsRefuseWhatTheyCannotRead() {
    giveFrequency(QStringLiteral("4"));
    showPage(form_->TabSheetTimer1);
    clickItem(form_->RadioGroupTimer1, timer1::Internal);
    // Kept to compare with after the refusal: a period that cannot be read must leave the start
    // value untouched, not set it to 0.
    const int start = project().setting(Setting::Timer1Start);
    type(form_->EditTimer1Period, QStringLiteral("ten ms"));
    clickButton(form_->ButtonTimer1Calc);
    QVERIFY(form_->LabelTimer1Result->text().startsWith(french("Période non valide")));
    QCOMPARE(project().setting(Setting::Timer1Start), start);
    showPage(form_->TabSheetTimer2);
    // A number with a unit this calculator does not take is refused in the same words as a text
    // without a number.
    type(form_->EditTimer2Period, QStringLiteral("1 h"));
    clickButton(form_->ButtonTimer2Calc);
    QVERIFY(form_->LabelTimer2Result->text().startsWith(french("Période non valide")));
    // A rate beyond any field: the field keeps it, the page says why, the model keeps its own.
    showPage(form_->TabSheetUSART);
    type(form_->ComboBaud->lineEdit(), QStringLiteral("4800"));
    // Clears the field after a valid 4800. Having a valid rate first is what makes the check
    // meaningful: the project must still hold 4800 while the field stays empty and the note
    // explains.
    type(form_->ComboBaud->lineEdit(), QString());
    QCOMPARE(project().setting(Setting::BaudWanted), 4800);
    QCOMPARE(form_->ComboBaud->currentText(), QString());
    QVERIFY(form_->LabelUsartNote->text().startsWith(french("Débit non valide")));
  }

  // PWM at 20 MHz, the data sheet's table: the calculator sets Timer2 and the duty.
  // The duty's ends: 100 % is the 10 bits' largest value, 1023, at PR2 = 0xFF.
  void pwmCalculator_data() {
    // frequency is in hertz and duty in percent. prescaler is an index, 0 for 1:1 and 2 for 1:16,
    // and value is the 10-bit duty, in quarters of a Timer2 count.
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("duty");
    QTest::addColumn<int>("prescaler");
    QTest::addColumn<int>("pr2");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("result");
    // 20 MHz / (4 x 256 x 16) = 1221 Hz, with PR2 + 1 = 256. A whole period is 4 x 256 = 1024 duty
    // steps, so 50 % is 512 and the resolution is 10 bits.
    QTest::newRow("1.22 kHz")
        << "1220"
        << "50" << 2 << 0xFF << 512
        << "MLI : 1,221 kHz, rapport cyclique 50,0 % (CCPR1L:CCP1CON<5:4> = 512), résolution 10,0 bits";
    // PR2 + 1 = 64 gives 20 MHz / (4 x 64) = 78125 Hz. The period is then 256 steps, so half is
    // 128 and the resolution falls to 8 bits.
    QTest::newRow("78.12 kHz")
        << "78125"
        << "50" << 0 << 0x3F << 128
        << "MLI : 78,12 kHz, rapport cyclique 50,0 % (CCPR1L:CCP1CON<5:4> = 128), résolution 8,0 bits";
    // A full period would be 1024, one more than 10 bits can hold. It is capped at 1023, and the
    // page reports what that gives, 1023 / 1024 = 99.9 %, not the 100 % typed.
    QTest::newRow("1.22 kHz 100 %")
        << "1220"
        << "100" << 2 << 0xFF << 1023
        << "MLI : 1,221 kHz, rapport cyclique 99,9 % (CCPR1L:CCP1CON<5:4> = 1023), résolution 10,0 bits";
    QTest::newRow("19.53 kHz 100 %")
        << "19531"
        << "100" << 0 << 0xFF << 1023
        << "MLI : 19,53 kHz, rapport cyclique 99,9 % (CCPR1L:CCP1CON<5:4> = 1023), résolution 10,0 bits";
    // Here the full period is 256 steps, which fits, so 100 % is reached and no cap applies.
    QTest::newRow("78.12 kHz 100 %")
        << "78125"
        << "100" << 0 << 0x3F << 256
        << "MLI : 78,12 kHz, rapport cyclique 100,0 % (CCPR1L:CCP1CON<5:4> = 256), résolution 8,0 bits";
    QTest::newRow("1.22 kHz 0 %")
        << "1220"
        << "0" << 2 << 0xFF << 0
        << "MLI : 1,221 kHz, rapport cyclique 0,0 % (CCPR1L:CCP1CON<5:4> = 0), résolution 10,0 bits";
  }
  // Chooses PWM first, since the calculator is closed without it, then gives frequency and duty
  // and follows the result into the project, the controls and the label.
  void pwmCalculator() {
    QFETCH(QString, frequency);
    QFETCH(QString, duty);
    QFETCH(int, prescaler);
    QFETCH(int, pr2);
    QFETCH(int, value);
    QFETCH(QString, result);
    giveFrequency(QStringLiteral("20"));
    showPage(form_->TabSheetTimer2);
    QVERIFY(!form_->ButtonPwmCalc->isEnabled());
    form_->ComboCcp1->setFocus();
    // PWM is the last item of the list, so End chooses it.
    QTest::keyClick(form_->ComboCcp1, Qt::Key_End);
    QCOMPARE(project().setting(Setting::Ccp1Mode), ccp1::Pwm);
    type(form_->EditPwmFrequency, frequency);
    type(form_->EditPwmDuty, duty);
    clickButton(form_->ButtonPwmCalc);
    QCOMPARE(project().setting(Setting::Timer2Prescaler), prescaler);
    QCOMPARE(project().setting(Setting::Pr2), pr2);
    QCOMPARE(project().setting(Setting::Ccp1Value), value);
    // The box for Timer2 is not clicked in this test: without Timer2 running there would be no
    // PWM, so it has to come on with it.
    QCOMPARE(project().setting(Setting::Timer2On), 1);
    QCOMPARE(shown(form_->RadioGroupT2ckps), prescaler);
    QCOMPARE(form_->SpinPr2->value(), pr2);
    QCOMPARE(form_->LabelPwmResult->text(), french(result.toUtf8().constData()));
  }

  // The CCP box and Timer2's note name the module and its registers, on
  // screen and to assistive tools, in both languages.
  void theCcpBoxNamesItsModule() {
    showPage(form_->TabSheetTimer2);
    QCOMPARE(form_->GroupBoxCcp1->title(), QStringLiteral("CCP1 (CCP1CON, CCPR1)"));
    QCOMPARE(form_->LabelCcp1Mode->text(), QStringLiteral("Mode (CCP1M3:CCP1M0) :"));
    QCOMPARE(form_->LabelCcpr1->text(), french("Valeur comparée (CCPR1) :"));
    // A spin box has no caption of its own, so it must carry the label's text for assistive tools,
    // and carry it in the current language.
    QCOMPARE(form_->SpinCcpr1->accessibleName(), form_->LabelCcpr1->text());
    QVERIFY(project().setSetting(Setting::Ccp1Mode, ccp1::Pwm));
    // The remark about PWM is a second line added to Timer2's usual note, so only the end of the
    // text is compared.
    QVERIFY(form_->LabelTimer2Match->text().endsWith(
        french("\nMLI choisie : le prescaler, PR2 et TMR2ON suivent la MLI de CCP1.")));
    setLanguage(UiLanguage::English);
    QCOMPARE(form_->LabelCcpr1->text(), QStringLiteral("Compare value (CCPR1) :"));
    QCOMPARE(form_->ComboCcp1->accessibleName(), QStringLiteral("Mode (CCP1M3:CCP1M0) :"));
    QVERIFY(form_->LabelTimer2Match->text().endsWith(
        QStringLiteral("\nPWM chosen: the prescaler, PR2 and TMR2ON follow CCP1's PWM.")));
  }

  // One CCP box shown per module of the chip, the module's number in its
  // controls' names, bound to that module's mode; none on a chip without
  // one, and the box back when the chip switches to one that has it.
  void oneCcpBoxPerModule_data() {
    // modules holds the first word of each box title expected on screen, in sorted order; the
    // empty list is the chip without a CCP module.
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<QStringList>("modules");
    QTest::newRow("16F84A") << ChipId::PIC16F84A << QStringList{};
    QTest::newRow("16F627A") << ChipId::PIC16F627A << QStringList{QStringLiteral("CCP1")};
    QTest::newRow("16F628A") << ChipId::PIC16F628A << QStringList{QStringLiteral("CCP1")};
    QTest::newRow("16F648A") << ChipId::PIC16F648A << QStringList{QStringLiteral("CCP1")};
    QTest::newRow("16F87") << ChipId::PIC16F87 << QStringList{QStringLiteral("CCP1")};
    QTest::newRow("16F88") << ChipId::PIC16F88 << QStringList{QStringLiteral("CCP1")};
  }
  void oneCcpBoxPerModule() {
    QFETCH(ChipId, chip);
    QFETCH(QStringList, modules);
    // Run twice, after the switch to the row's chip and after the return to the 16F628A.
    auto shownBoxes = [this] {
      QStringList names;
      // Anchored at both ends so that the digits must finish the name: other group boxes whose
      // names merely begin alike are left out.
      const QRegularExpression box(QStringLiteral("^GroupBoxCcp\\d+$"));
      // isHidden() tells whether the box itself was hidden. isVisible() would be false for all of
      // them here, because Timer2's page is not the current tab. The part of the title before the
      // first space is the module's name, as in "CCP1 (CCP1CON, CCPR1)".
      for (QGroupBox* group : form_->findChildren<QGroupBox*>(box))
        if (!group->isHidden()) names.append(group->title().section(QLatin1Char(' '), 0, 0));
      // Sorted so that the comparison does not depend on the order in which the boxes were
      // created.
      names.sort();
      return names;
    };
    project().setChip(chip);
    QCOMPARE(shownBoxes(), modules);
    for (const CcpModule& module : chipOf(chip).ccpModules) {
      // Drops the three letters of "CCP1" and keeps the number, from which the name of the list,
      // ComboCcp1, is built. On a chip without a module the loop has nothing to do.
      const QString n = nameOf(module.name).mid(3);
      auto* combo = form_->findChild<QComboBox*>(QStringLiteral("ComboCcp") + n);
      QVERIFY2(combo, qPrintable(n));
      QVERIFY(project().setSetting(module.mode, ccp1::Pwm));
      QCOMPARE(combo->currentIndex(), ccp1::Pwm);
      // Switched off again, so that no PWM is left over when the chip changes below.
      QVERIFY(project().setSetting(module.mode, ccp1::Off));
    }
    // For the 16F84A row this is the important step: the box that was hidden has to come back, and
    // on Timer2's page.
    project().setChip(ChipId::PIC16F628A);
    QCOMPARE(shownBoxes(), QStringList{QStringLiteral("CCP1")});
    QCOMPARE(form_->GroupBoxCcp1->parentWidget(), form_->TabSheetTimer2);
  }

  void captureWithoutASuitableTimer1IsSaid() {
    showPage(form_->TabSheetTimer2);
    form_->ComboCcp1->setFocus();
    // One Down from off is a capture mode. Timer1 is still off, so there is nothing to capture and
    // the note must say it.
    QTest::keyClick(form_->ComboCcp1, Qt::Key_Down);
    QVERIFY(form_->LabelCcp1Note->text().startsWith(QStringLiteral("Capture et comparaison")));
    project().setSetting(Setting::Timer1Mode, timer1::Internal);
    // Timer1 on the internal clock suits capture, so the note goes as soon as the project changes,
    // although the CCP box itself was not touched.
    QCOMPARE(form_->LabelCcp1Note->text(), QString());
    project().setSetting(Setting::Timer1Mode, timer1::External);
    // The external clock is accepted too, because it is synchronised in a new project. Taking that
    // away two lines below brings the note back.
    QCOMPARE(form_->LabelCcp1Note->text(), QString());
    project().setSetting(Setting::Timer1Sync, 0);
    QVERIFY(!form_->LabelCcp1Note->text().isEmpty());
  }

  // The voltage reference: its calculator, and no output on RA2 with a mode using RA2.
  void vrefAndRa2() {
    showPage(form_->TabSheetComparateurs);
    // VDD is not typed here, so the calculation uses the 5 V already in its field, as the result
    // shows.
    type(form_->EditVref, QStringLiteral("2,5"));
    clickButton(form_->ButtonVrefCalc);
    QCOMPARE(project().setting(Setting::VrefOn), 1);
    QCOMPARE(form_->LabelVrefResult->text(), QStringLiteral("VREF = 2,500 V pour VDD = 5,00 V"));
    // 2.5 V can be had exactly in both ranges, 5/4 + 5 x 8/32 or 5 x 12/24. The test therefore
    // does not fix the value and checks only that the box agrees with the project.
    QCOMPARE(form_->SpinVr->value(), project().setting(Setting::Vr));
    // With the comparators off nothing holds RA2, so the output can be ticked; this is the state
    // the second half of the test takes away.
    QVERIFY(form_->CheckBoxVroe->isEnabled());
    QCOMPARE(form_->LabelCmDescription->text(),
             french("Comparateurs arrêtés : RA0 à RA3 sont des entrées/sorties numériques."));

    form_->ComboCm->setFocus();
    QTest::keyClick(form_->ComboCm, Qt::Key_Home);
    QTest::keyClick(form_->ComboCm, Qt::Key_Down);  // 001: RA2 is C1's and C2's VIN+
    QCOMPARE(project().setting(Setting::ComparatorMode), 1);
    QVERIFY(!form_->CheckBoxVroe->isEnabled());
    QVERIFY(form_->LabelVroeNote->text().contains(QStringLiteral("RA2")));
    QVERIFY(form_->CheckBoxCis->isEnabled());
    setLanguage(UiLanguage::English);
    QVERIFY(form_->LabelCmDescription->text().startsWith(QStringLiteral("Analog inputs RA0 to RA3.")));
  }

  // The calculator takes VDD within the chip's range with its LF parts, and
  // says that range; a VREF is computed only for a VDD it takes.
  void vddOutsideTheSupplyIsRefused_data() {
    // taken tells whether the reference is switched on by the calculation, which is how a refusal
    // is told apart from a result in the project itself.
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("vdd");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("taken");
    const QString frenchRefusal = french("Tension non valide : un nombre de volts, VDD de 2 à 5,5 V.");
    const QString englishRefusal = QStringLiteral("Not a valid voltage: a number of volts, VDD 2 to 5.5 V.");
    QTest::newRow("628A below") << ChipId::PIC16F628A << UiLanguage::French << "1,9" << frenchRefusal
                                << false;
    // The lower limit itself is accepted. 1.25 V from 2 V is exact: 2 x 15/24, or 2/4 + 2 x 12/32.
    QTest::newRow("628A lowest") << ChipId::PIC16F628A << UiLanguage::French << "2"
                                 << QStringLiteral("VREF = 1,250 V pour VDD = 2,00 V") << true;
    QTest::newRow("628A above") << ChipId::PIC16F628A << UiLanguage::English << "5.6" << englishRefusal
                                << false;
    // The upper limit is accepted as well. For the 2.4 V asked, 5.5/4 + 5.5 x 6/32 = 2.406 V is
    // the nearest step, and the result shows the voltage obtained, not the one typed.
    QTest::newRow("88 highest") << ChipId::PIC16F88 << UiLanguage::English << "5.5"
                                << QStringLiteral("CVREF = 2.406 V at VDD = 5.50 V") << true;
    QTest::newRow("88 below") << ChipId::PIC16F88 << UiLanguage::English << "1.5" << englishRefusal << false;
  }

  void vddOutsideTheSupplyIsRefused() {
    QFETCH(ChipId, chip);
    QFETCH(UiLanguage, language);
    QFETCH(QString, vdd);
    QFETCH(QString, result);
    QFETCH(bool, taken);
    project().setChip(chip);
    setLanguage(language);
    showPage(form_->TabSheetComparateurs);
    type(form_->EditVdd, vdd);
    // The decimal sign follows the language of the window. It must be right here so that a refusal
    // can come from VDD alone.
    type(form_->EditVref, language == UiLanguage::French ? QStringLiteral("1,25") : QStringLiteral("2.4"));
    clickButton(form_->ButtonVrefCalc);
    QCOMPARE(form_->LabelVrefResult->text(), result);
    // After a refusal the reference is still off: a bad VDD leaves the project as it was.
    QCOMPARE(project().setting(Setting::VrefOn), taken ? 1 : 0);
  }

  // The voltage reference's controls name the chip's own register and bits,
  // as its header and the generated source do, on screen and to assistive
  // tools, and follow a change of chip.
  void theReferenceIsNamedAsTheChipNamesIt_data() {
    // The captions are listed in one fixed order, that of the seen list in the test, which the
    // checks by index also rely on. A caption added in the middle shifts those indexes.
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("captions");  // tab, box, VREN, VROE, VRR, its items, VR3:VR0, off
    const QStringList vrconFrench{french("Comparateurs / VREF"),
                                  french("Tension de référence (VRCON)"),
                                  "VREF en marche (VREN)",
                                  "Sortie sur RA2 (VROE)",
                                  "Gamme (VRR)",
                                  "haute : VDD/4 + VDD x VR/32",
                                  "basse : VDD x VR/24",
                                  "VR3:VR0 :",
                                  french("VREF arrêtée.")};
    // The same texts with a C before the register, the voltage and the bits; the pin RA2 is the
    // same on both kinds of chip.
    const QStringList cvrconFrench{french("Comparateurs / CVREF"),
                                   french("Tension de référence (CVRCON)"),
                                   "CVREF en marche (CVREN)",
                                   "Sortie sur RA2 (CVROE)",
                                   "Gamme (CVRR)",
                                   "haute : VDD/4 + VDD x CVR/32",
                                   "basse : VDD x CVR/24",
                                   "CVR3:CVR0 :",
                                   french("CVREF arrêtée.")};
    const QStringList cvrconEnglish{
        "Comparators / CVREF", "Voltage reference (CVRCON)", "CVREF on (CVREN)",  "Output on RA2 (CVROE)",
        "Range (CVRR)",        "high: VDD/4 + VDD x CVR/32", "low: VDD x CVR/24", "CVR3:CVR0 :",
        "CVREF off."};
    QTest::newRow("16F628A French") << ChipId::PIC16F628A << UiLanguage::French << vrconFrench;
    QTest::newRow("16F648A English") << ChipId::PIC16F648A << UiLanguage::English
                                     << QStringList{"Comparators / VREF", "Voltage reference (VRCON)",
                                                    "VREF on (VREN)",     "Output on RA2 (VROE)",
                                                    "Range (VRR)",        "high: VDD/4 + VDD x VR/32",
                                                    "low: VDD x VR/24",   "VR3:VR0 :",
                                                    "VREF off."};
    QTest::newRow("16F88 French") << ChipId::PIC16F88 << UiLanguage::French << cvrconFrench;
    QTest::newRow("16F88 English") << ChipId::PIC16F88 << UiLanguage::English << cvrconEnglish;
    // The 16F87 shares the list of the 16F88: both name the reference alike.
    QTest::newRow("16F87 English") << ChipId::PIC16F87 << UiLanguage::English << cvrconEnglish;
  }
  void theReferenceIsNamedAsTheChipNamesIt() {
    QFETCH(ChipId, chip);
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, captions);
    // From the other kind of chip, so that the names must follow the switch.
    project().setChip(chip == ChipId::PIC16F88 || chip == ChipId::PIC16F87 ? ChipId::PIC16F628A
                                                                           : ChipId::PIC16F88);
    // The language is set while the other chip is still chosen. The switch of chip that follows
    // must therefore rename everything by itself, with no retranslate() after it to hide a caption
    // left behind.
    setLanguage(language);
    project().setChip(chip);
    showPage(form_->TabSheetComparateurs);
    QTabWidget* tabs = form_->TabControlPeripheriques;
    // Gathered in the order of the captions column and compared in one go, so a failure names the
    // first index that differs. The last entry is the result label, which says that the reference
    // is off.
    const QStringList seen{tabs->tabText(tabs->indexOf(form_->TabSheetComparateurs)),
                           form_->GroupBoxVrcon->title(),
                           form_->CheckBoxVren->text(),
                           form_->CheckBoxVroe->text(),
                           form_->RadioGroupVrr->title(),
                           form_->RadioGroupVrr->button(0)->text(),
                           form_->RadioGroupVrr->button(1)->text(),
                           form_->LabelVr->text(),
                           form_->LabelVrefResult->text()};
    QCOMPARE(seen, captions);
    // What assistive tools hear: the same names.
    auto heard = [](QObject* control) {
      return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    // A tab is not a widget, so it is reached as a child of the tab bar, at the index of its page.
    QCOMPARE(QAccessible::queryAccessibleInterface(tabs->tabBar())
                 ->child(tabs->indexOf(form_->TabSheetComparateurs))
                 ->text(QAccessible::Name),
             captions[0]);
    QCOMPARE(heard(form_->GroupBoxVrcon), captions[1]);
    QCOMPARE(heard(form_->CheckBoxVren), captions[2]);
    QCOMPARE(heard(form_->CheckBoxVroe), captions[3]);
    QCOMPARE(heard(form_->RadioGroupVrr), captions[4]);
    // The box for the value has no text of its own and must be heard as the label beside it.
    QCOMPARE(heard(form_->SpinVr), captions[7]);
    // Switched on, the result names the reference too.
    QTest::mouseClick(form_->CheckBoxVren, Qt::LeftButton, {}, QPoint(6, form_->CheckBoxVren->height() / 2));
    QCOMPARE(project().setting(Setting::VrefOn), 1);
    // The first word of the switch's caption is the reference's name, so "CVREF on (CVREN)" leads
    // to a result beginning with "CVREF = ".
    QVERIFY2(form_->LabelVrefResult->text().startsWith(captions[2].section(QLatin1Char(' '), 0, 0) +
                                                       QStringLiteral(" = ")),
             qPrintable(form_->LabelVrefResult->text()));
  }

  // VROE cannot put the reference on RA2 while something else holds the
  // pin, and the page, the box's tooltip and what assistive tools hear name
  // that holder in both languages: a comparator mode, the ADC's VREF- or
  // an analog input.
  void theVrefOutputNamesWhatHoldsRa2_data() {
    // The last two text columns hold the explanation in each language. A pair of empty texts marks
    // a row where RA2 is free.
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<int>("mode");        // CM2:CM0
    QTest::addColumn<int>("references");  // VCFG1:VCFG0, -1: the ADC off
    QTest::addColumn<int>("ansel");
    QTest::addColumn<QString>("french");  // empty: RA2 free, the box can be ticked
    QTest::addColumn<QString>("english");
    QTest::newRow("16F628A three inputs")
        << ChipId::PIC16F628A << 1 << -1 << 0
        << french("RA2 déjà prise : entrée analogique commune des comparateurs 1 et 2 (VIN+).")
        << "RA2 already taken: analog input shared by comparators 1 and 2 (VIN+).";
    QTest::newRow("16F628A reset")
        << ChipId::PIC16F628A << 0 << -1 << 0
        << french("RA2 déjà prise : entrée analogique, comparateurs en reset (CM = 000).")
        << "RA2 already taken: analog input, comparators in reset (CM = 000).";
    QTest::newRow("16F628A four inputs")
        << ChipId::PIC16F628A << 2 << -1 << 0
        << french("RA2 déjà prise : entrée analogique du comparateur 2 (VIN- si CIS = 1).")
        << "RA2 already taken: comparator 2's analog input (VIN- when CIS = 1).";
    QTest::newRow("16F628A comparators off") << ChipId::PIC16F628A << kComparatorsOff << -1 << 0 << ""
                                             << "";
    QTest::newRow("16F87 one independent")
        << ChipId::PIC16F87 << 5 << -1 << 0
        << french("RA2 déjà prise : entrée analogique du comparateur 2 (VIN+).")
        << "RA2 already taken: comparator 2's analog input (VIN+).";
    QTest::newRow("16F88 VREF-") << ChipId::PIC16F88 << kComparatorsOff << vcfg::kVrefMinus << 0
                                 << french("RA2 déjà prise : référence VREF- du convertisseur A/N.")
                                 << "RA2 already taken: the ADC's VREF- reference.";
    // 0x04 is the bit of AN2, the input that sits on RA2.
    QTest::newRow("16F88 AN2") << ChipId::PIC16F88 << kComparatorsOff << 0 << 0x04
                               << french("RA2 déjà prise : entrée analogique AN2.")
                               << "RA2 already taken: analog input AN2.";
    // The counterpart of the VREF- row: the ADC is on, but with its reference on RA3 and its input
    // on AN0 it leaves RA2 alone, so the output must stay available.
    QTest::newRow("16F88 VREF+ on RA3")
        << ChipId::PIC16F88 << kComparatorsOff << vcfg::kVrefPlus << 0x01 << ""
        << "";
  }
  void theVrefOutputNamesWhatHoldsRa2() {
    QFETCH(ChipId, chip);
    QFETCH(int, mode);
    QFETCH(int, references);
    QFETCH(int, ansel);
    // From here on the name french is this text and hides the helper function of the same name,
    // which cannot be called in this test.
    QFETCH(QString, french);
    QFETCH(QString, english);
    project().setChip(chip);
    project().changeTogether([&] {
      QVERIFY(project().setSetting(Setting::ComparatorMode, mode));
      QVERIFY(project().setSetting(Setting::VrefOn, 1));
      // -1 leaves the ADC untouched, for the chips and rows that do not use it. Otherwise it is
      // switched on first, and its references and inputs follow.
      if (references >= 0) {
        QVERIFY(project().setSetting(Setting::AdcOn, 1));
        QVERIFY(project().setSetting(Setting::AdcReferences, references));
        QVERIFY(project().setSetting(Setting::Ansel, ansel));
      }
    });
    showPage(form_->TabSheetComparateurs);
    // Both languages are checked in turn on the same project, so the second pass also shows that
    // the explanation is translated while it is on screen.
    for (const UiLanguage language : {UiLanguage::French, UiLanguage::English}) {
      setLanguage(language);
      const QString why = language == UiLanguage::French ? french : english;
      QCOMPARE(form_->LabelVroeNote->text(), why);
      QCOMPARE(form_->CheckBoxVroe->toolTip(), why);
      QCOMPARE(form_->CheckBoxVroe->accessibleDescription(), why);
      // The box is enabled exactly when there is nothing to explain, so a greyed box without a
      // reason fails, and so does a reason beside a usable box.
      QCOMPARE(form_->CheckBoxVroe->isEnabled(), why.isEmpty());
    }
    // The rows where RA2 is taken stop here; on the others the box is really ticked, to show that
    // being enabled is enough for the setting to follow.
    if (!french.isEmpty()) return;
    QTest::mouseClick(form_->CheckBoxVroe, Qt::LeftButton);
    QCOMPARE(project().setting(Setting::VrefOutput), 1);
  }

  // The settings are integers: a language switch changes words, never values.
  void aLanguageSwitchKeepsEverySetting() {
    // The settings chosen are away from their defaults, so that a switch that reset a control
    // would be noticed.
    giveFrequency(QStringLiteral("20"));
    project().changeTogether([&] {
      project().setSetting(Setting::UsartMode, usart::Asynchronous);
      project().setSetting(Setting::BaudWanted, 9600);
      project().setSetting(Setting::Ccp1Mode, ccp1::CompareClear);
      project().setSetting(Setting::ComparatorMode, 4);
      project().setSetting(Setting::VrefLowRange, 1);
    });
    // A copy of the whole project. Comparing it after each switch covers settings the test does
    // not name, including one that a list being refilled with translated items might write.
    const ProjectConfig before = project();
    setLanguage(UiLanguage::English);
    QVERIFY(project() == before);
    QCOMPARE(form_->ComboCcp1->currentText(), QStringLiteral("Compare: RB3 cleared"));
    QCOMPARE(shown(form_->RadioGroupVrr), 1);
    // BRGH was left automatic: 20 MHz / (16 x 130) = 9615, 0.16 % off, is closer than 20 MHz / (64
    // x 33) = 9470, so BRGH = 1 is kept.
    QCOMPARE(form_->LabelUsartResult->text(), QStringLiteral("SPBRG = 129, BRGH = 1: 9615 baud, +0.16 %"));
    setLanguage(UiLanguage::French);
    QVERIFY(project() == before);
    QCOMPARE(form_->ComboCm->currentIndex(), 4);
  }

  // Ctrl+Tab and Ctrl+Shift+Tab turn the pages the chip shows from any
  // control; Tab then reaches every control of the page shown, each named
  // for assistive tools.
  void keyboardAndAssistiveTools_data() { languages_data(); }
  // For each page it first lists the controls that should be Tab stops and checks their names,
  // then presses Tab until all have been met, then turns to the next page with Ctrl+Tab.
  void keyboardAndAssistiveTools() {
    QFETCH(UiLanguage, language);
    setLanguage(language);
    // Every control usable, so that Tab stops at each.
    project().changeTogether([&] {
      project().setSetting(Setting::UsartMode, usart::Asynchronous);
      project().setSetting(Setting::Timer1Mode, timer1::External);
      project().setSetting(Setting::Ccp1Mode, ccp1::CompareSet);
      project().setSetting(Setting::ComparatorMode, 2);
      project().setSetting(Setting::VrefOn, 1);
    });
    form_->hide();
    form_->show();
    // The keys below are sent to focusWidget(), so the window, once shown again, must have given
    // the focus to a control.
    QVERIFY(form_->focusWidget());
    QTabWidget* tabs = form_->TabControlPeripheriques;
    // The pages this chip shows (not the ADC's on the 16F628A), in their order.
    std::vector<int> pages;
    for (int page = 0; page < tabs->count(); ++page)
      if (tabs->isTabVisible(page)) pages.push_back(page);
    QCOMPARE(pages.size(), std::size_t{4});
    for (const int page : pages) {
      // The page is reached by the Ctrl+Tab at the end of the round before, so this checks that
      // the key went one page on, in order.
      QCOMPARE(tabs->currentIndex(), page);
      QWidget* sheet = tabs->currentWidget();
      // The controls that must be reached. A set, because the order in which Tab visits them is
      // not checked here.
      QSet<QWidget*> wanted;
      for (QWidget* control : sheet->findChildren<QWidget*>()) {
        // A focus policy combines several bits, so the Tab bit is masked out: controls that also
        // take a click or the wheel count as well.
        if ((control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !control->isEnabled() ||
            !control->isVisible())
          continue;
        if (auto* item = qobject_cast<QRadioButton*>(control)) {
          // A radio group is one Tab stop: its selected item, or its first.
          auto* group = static_cast<RadioGroup*>(item->parentWidget());
          // When nothing is selected, selection() is negative and the first item stands for the
          // group.
          if (item != group->button(group->selection() >= 0 ? group->selection() : 0)) continue;
        }
        // The field inside a list or a spin box is the list's or the box's.
        if (qobject_cast<QComboBox*>(control->parentWidget()) ||
            qobject_cast<QSpinBox*>(control->parentWidget()))
          continue;
        wanted.insert(control);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face);
        // A radio button alone says "High" without saying of what, so it is its group that must
        // have a name.
        const QString name =
            qobject_cast<QRadioButton*>(control)
                ? QAccessible::queryAccessibleInterface(control->parentWidget())->text(QAccessible::Name)
                : face->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
        // A field, a list or a spin box is named by the label before it.
        if (!qobject_cast<QAbstractButton*>(control)) {
          // The label whose buddy is this control, found by going through the labels of the page,
          // as a control does not know which label points to it.
          QLabel* caption = nullptr;
          for (QLabel* label : sheet->findChildren<QLabel*>())
            if (label->buddy() == control) caption = label;
          QVERIFY2(caption, qPrintable(control->objectName()));
          // Qt's interface of a list gives its text as its name on X11: the
          // list carries the label's name as step 1's does, and an editable
          // list's field, which holds the focus, is named by it.
          if (auto* list = qobject_cast<QComboBox*>(control)) {
            QCOMPARE(list->accessibleName(), caption->text());
            if (list->isEditable())
              QCOMPARE(QAccessible::queryAccessibleInterface(list->lineEdit())->text(QAccessible::Name),
                       caption->text());
          } else {
            QCOMPARE(name, caption->text());
          }
        }
      }
      QSet<QWidget*> reached;
      // Stops once everything has been met. The limit of 60 keys ends the loop when a control
      // cannot be reached, and the sizes compared below then differ.
      for (int key = 0; key < 60 && reached.size() < wanted.size(); ++key) {
        QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
        QWidget* focus = form_->focusWidget();
        // The focus may lie in the inner field of a list or a spin box; it is counted for the
        // control around it, as in the wanted set.
        if (qobject_cast<QComboBox*>(focus->parentWidget()) || qobject_cast<QSpinBox*>(focus->parentWidget()))
          focus = focus->parentWidget();
        if (wanted.contains(focus)) reached.insert(focus);
      }
      QCOMPARE(reached.size(), wanted.size());
      QTest::keyClick(form_->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }
    // After the last visible page Ctrl+Tab has gone round to the first.
    QCOMPARE(tabs->currentIndex(), 0);
    // Qt delivers Shift+Tab as the key Backtab, so that is what is sent. From the first page it
    // goes round backwards to the last one visible, passing over the hidden ADC page.
    QTest::keyClick(form_->focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), pages.back());
    // The pages are named by their tabs' captions.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QVERIFY(bar);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("USART"));
    QCOMPARE(bar->child(3)->text(QAccessible::Name), tabs->tabText(3));
  }

  // Ctrl+Tab and Ctrl+Shift+Tab turn the page from every kind of control,
  // a list whose popup is open and an editable list's field included, to
  // the next page shown; the control's value stays, and Tab goes on from
  // the page turned to.
  void ctrlTabTurnsThePageFromEveryControl_data() {
    // control is an object name; popup asks for the list to be open when the key comes.
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<bool>("backwards");
    const struct {
      const char* control;
      bool popup;
      ChipId chip;
    } controls[] = {
        {"ComboToutps", false, ChipId::PIC16F628A},
        {"ComboToutps", true, ChipId::PIC16F628A},
        {"ComboCm", false, ChipId::PIC16F628A},
        {"ComboCm", true, ChipId::PIC16F628A},
        {"ComboCcp1", false, ChipId::PIC16F628A},
        {"ComboBaud", false, ChipId::PIC16F628A},
        {"ComboBaud", true, ChipId::PIC16F628A},
        {"SpinPr2", false, ChipId::PIC16F628A},
        {"SpinTmr1", false, ChipId::PIC16F628A},
        {"SpinVr", false, ChipId::PIC16F628A},
        {"EditTimer1Period", false, ChipId::PIC16F628A},
        {"EditVdd", false, ChipId::PIC16F628A},
        {"CheckBoxCis", false, ChipId::PIC16F628A},
        {"RadioGroupUsart", false, ChipId::PIC16F628A},
        {"ButtonTimer2Calc", false, ChipId::PIC16F628A},
        {"ComboAdcClock", false, ChipId::PIC16F88},
        {"ComboAdcClock", true, ChipId::PIC16F88},
        {"CheckBoxAn0", false, ChipId::PIC16F88},
        {"ComboCm", false, ChipId::PIC16F88},
    };
    // Each line of the array gives two rows, one for either direction.
    for (const auto& row : controls)
      for (const bool backwards : {false, true})
        QTest::addRow("%s%s%s%s", row.control, row.popup ? " open" : "",
                      row.chip == ChipId::PIC16F88 ? " 16F88" : "", backwards ? " back" : "")
            << QString::fromLatin1(row.control) << row.popup << row.chip << backwards;
  }
  // Works out the page to expect from the tab widget, puts the focus on the control, opens its
  // list if asked, and sends the key to where a real key press would go.
  void ctrlTabTurnsThePageFromEveryControl() {
    QFETCH(QString, control);
    QFETCH(bool, popup);
    QFETCH(ChipId, chip);
    QFETCH(bool, backwards);
    project().setChip(chip);
    // Every control usable: on the 16F88 the comparators off leave RA0 to the ADC.
    project().changeTogether([&] {
      // The results are not checked one by one; the isEnabled() check further down tells whether
      // the control under test became usable.
      project().setSetting(Setting::UsartMode, usart::Asynchronous);
      project().setSetting(Setting::Timer1Mode, timer1::External);
      project().setSetting(Setting::Ccp1Mode, ccp1::CompareSet);
      project().setSetting(Setting::ComparatorMode, chip == ChipId::PIC16F88 ? kComparatorsOff : 2);
      project().setSetting(Setting::VrefOn, 1);
      project().setSetting(Setting::AdcOn, 1);
    });
    QWidget* widget = form_->findChild<QWidget*>(control);
    QVERIFY(widget);
    // A radio group is a frame around its buttons, so the focus goes to the first of them.
    if (auto* group = qobject_cast<RadioGroup*>(widget)) widget = group->button(0);
    QTabWidget* tabs = form_->TabControlPeripheriques;
    int page = 0;
    while (!tabs->widget(page)->isAncestorOf(widget)) ++page;
    // The page before or after, among those the chip shows.
    int expected = page;
    // Going back adds count - 1, which avoids a negative remainder. On the 16F628A, whose fifth
    // page is hidden, forwards from page 3 gives 4, then 0, and backwards from 0 gives 4, then 3.
    do expected = (expected + (backwards ? tabs->count() - 1 : 1)) % tabs->count();
    while (!tabs->isTabVisible(expected));
    tabs->setCurrentIndex(page);
    form_->activateWindow();
    // A control has the keyboard focus only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->isEnabled());
    // For an editable list or a spin box the focus may end up in the field inside, so a descendant
    // with the focus counts too.
    QTRY_VERIFY(widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()));
    if (popup) {
      // The cast is unchecked: rows with popup set must name a list.
      static_cast<QComboBox*>(widget)->showPopup();
      QTRY_VERIFY(QApplication::activePopupWidget());
    }
    // Taken after the list is opened and just before the key, so the comparison below concerns the
    // key alone.
    const ProjectConfig before = project();
    QWidget* target = QApplication::focusWidget();
    // An open popup receives the keyboard in place of the window. QTest sends the event to the
    // widget it is given, so the popup, or the part of it with the focus, has to be picked here.
    if (QWidget* opened = QApplication::activePopupWidget())
      target = opened->focusWidget() ? opened->focusWidget() : opened;
    if (backwards)
      QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
      QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), expected);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // In a list Tab could also confirm the item under the cursor; turning the page must not change
    // a setting.
    QVERIFY(project() == before);
    QVERIFY(QApplication::focusWidget());
    // The focus must have moved to the new page. Left on the page now hidden, the next Tab would
    // start from a control nobody sees.
    QVERIFY2(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->objectName()));
  }

  // Every caption and item readable in full, nothing overlapping, on every page.
  void everythingFits_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<ChipId>("chip");
    // Four pages for the 16F628A and, below, five for the 16F88, whose last page is the ADC's: a
    // hidden page could not pass the isVisible() check.
    for (int page = 0; page < 4; ++page) {
      QTest::addRow("page %d French", page) << page << UiLanguage::French << ChipId::PIC16F628A;
      QTest::addRow("page %d English", page) << page << UiLanguage::English << ChipId::PIC16F628A;
    }
    for (int page = 0; page < 5; ++page) {
      QTest::addRow("page %d French 16F88", page) << page << UiLanguage::French << ChipId::PIC16F88;
      QTest::addRow("page %d English 16F88", page) << page << UiLanguage::English << ChipId::PIC16F88;
    }
  }
  // Measures rather than looks: each text is compared with the room its control has, then each
  // container is checked for children that stick out or overlap.
  void everythingFits() {
    QFETCH(int, page);
    QFETCH(UiLanguage, language);
    QFETCH(ChipId, chip);
    project().setChip(chip);
    setLanguage(language);
    // The longest notes each page can show.
    project().setSetting(Setting::Ccp1Mode, ccp1::Pwm);
    // On the 16F88 the comparators are switched off to leave their pins to the ADC, which is given
    // six inputs below.
    project().setSetting(Setting::ComparatorMode, chip == ChipId::PIC16F88 ? kComparatorsOff : 6);
    if (chip == ChipId::PIC16F88) {
      giveFrequency(QStringLiteral("20"));
      QVERIFY(project().setSetting(Setting::AdcOn, 1));
      // 0x7E is AN1 to AN6. That makes the list of inputs long and still leaves AN0 digital, which
      // adds the remark about the channel.
      QVERIFY(project().setSetting(Setting::Ansel, 0x7E));
      // At 20 MHz, 2 Tosc is 0.1 µs, far under the 1.6 µs minimum, so the longer message about a
      // clock that is too short is shown.
      QVERIFY(project().setSetting(Setting::AdcClock, adcclock::Tosc2));
    }
    QWidget* sheet = form_->TabControlPeripheriques->widget(page);
    form_->TabControlPeripheriques->setCurrentIndex(page);
    QVERIFY(sheet->isVisible());
    for (RadioGroup* group : sheet->findChildren<RadioGroup*>()) {
      const QString name = group->objectName();
      // The 12 pixels leave room for the frame on either side of the title.
      QVERIFY2(QFontMetrics(group->font()).horizontalAdvance(group->title()) + 12 <= group->width(),
               qPrintable(name));
      for (int i = 0; i < group->count(); ++i) {
        QRadioButton* button = group->button(i);
        // A button narrower than its size hint would cut its text. The second check is on
        // position: the item must lie inside the group's frame.
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name + ": " + button->text()));
        QVERIFY2(group->rect().contains(button->geometry()), qPrintable(name + ": " + button->text()));
      }
    }
    for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>()) {
      // Radio buttons have been checked with their groups.
      if (qobject_cast<QRadioButton*>(button)) continue;
      QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
    }
    // The longest item has to fit, not just the one shown. The 30 pixels allow for the frame and
    // the arrow.
    for (QComboBox* list : sheet->findChildren<QComboBox*>())
      for (int i = 0; i < list->count(); ++i)
        QVERIFY2(QFontMetrics(list->font()).horizontalAdvance(list->itemText(i)) + 30 <= list->width(),
                 qPrintable(list->itemText(i)));
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
      // A label that wraps keeps its width and grows downwards, so its height is what can run out;
      // one that does not wrap is limited by its width.
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      QVERIFY2(fits, qPrintable(label->objectName() + ": " + label->text()));
    }
    // The page and its plain group boxes. Radio groups are left out because their items were
    // checked above.
    QList<QWidget*> containers{sheet};
    for (QGroupBox* box : sheet->findChildren<QGroupBox*>())
      if (!qobject_cast<RadioGroup*>(box)) containers.append(box);
    for (QWidget* container : containers) {
      QList<QWidget*> controls;
      // Direct children only, because geometry() is relative to the parent: rectangles from two
      // levels could not be compared. Hidden ones take no room and may lie under others.
      for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) controls.append(child);
      for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(container->rect().contains(controls[i]->geometry()), qPrintable(controls[i]->objectName()));
        // Starts after i, so each pair is compared once and no control is compared with itself.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
          QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                   qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
      }
    }
    QVERIFY(sheet->rect().contains(sheet->childrenRect()));
    // The frequency line is checked with every row, since its text changes with the language and
    // with whether a frequency was given.
    QVERIFY(form_->LabelFrequence->heightForWidth(form_->LabelFrequence->width()) <=
            form_->LabelFrequence->height());
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::Form3bisTest)
#include "form3bis_test.moc"
