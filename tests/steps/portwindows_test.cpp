/*
 * Drives the direction and level windows of ports A and B and checks that they agree through the
 * one project they share. A click on a direction goes into the project, and the pin's level group
 * in the other window is enabled, disabled or cleared to match. Changes that start in the project
 * are followed the same way: another chip, a fuse, a peripheral's setting or an opened file. In
 * the project and in the groups, -1 means nothing chosen; a direction is 0 for output, 1 for
 * input, 2 for X, and a level is 0 or 1.
 */
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>

#include <array>
#include <map>
#include <memory>

#include "projectfile/projectfile.h"
#include "stepharness.h"
#include "steps/form4.h"
#include "steps/form5.h"
#include "steps/form6.h"
#include "steps/form7.h"
#include "steps/portstep.h"

namespace tavrune {

using testing_support::clickButton;
using testing_support::clickItem;
using testing_support::shown;

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows of the
// test it is named after. Windows and project are made anew for each row, so a test may leave any
// chip, fuse or language behind.
class PortWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Declared before the windows because they are built on its context: members are destroyed in
  // reverse order, so the context outlives them even without cleanup.
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
  std::unique_ptr<TForm7> form7_;

  ProjectConfig& project() { return step_->context.project; }

  // Only the window being clicked is on screen, as in the wizard.
  static void showOnly(StepWindow* window, std::initializer_list<StepWindow*> all) {
    // The list includes the window wanted, which is hidden here and shown again just below. The
    // wait for exposure lets the clicks that follow land on a window really on screen.
    for (StepWindow* other : all) other->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  void showOnly(StepWindow* window) {
    showOnly(window, {form4_.get(), form5_.get(), form6_.get(), form7_.get()});
  }

  // Lets data rows name a window by its step number. Any number other than 4, 5 or 6 gives the
  // port B level window, so a mistyped step in a row does not fail here.
  StepWindow* window(int step) const {
    switch (step) {
      case 4:
        return form4_.get();
      case 5:
        return form5_.get();
      case 6:
        return form6_.get();
      default:
        return form7_.get();
    }
  }

 private slots:
  // Runs before each test and each data row. The direction windows (4 and 6) are made before the
  // level windows (5 and 7), all on the same context, which must exist first.
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    form4_ = std::make_unique<TForm4>(step_->context);
    form6_ = std::make_unique<TForm6>(step_->context);
    form5_ = std::make_unique<TForm5>(step_->context);
    form7_ = std::make_unique<TForm7>(step_->context);
  }
  // Takes the windows down in the reverse of the order init made them, and the context last, since
  // they were built on it.
  void cleanup() {
    form7_.reset();
    form5_.reset();
    form6_.reset();
    form4_.reset();
    step_.reset();
  }

  // With no direction chosen, no pin is an output, so no level may be set. The port A groups are
  // clicked as well, to show that a disabled group lets nothing through to itself or to the
  // project.
  void levelGroupsStartDisabledAndIgnoreClicks() {
    showOnly(form5_.get());
    for (RadioGroup* group : form5_->GroupBoxPORTA->findChildren<RadioGroup*>()) {
      QVERIFY(!group->isEnabled());
      clickItem(group, 1);
      QCOMPARE(shown(group), -1);
    }
    showOnly(form7_.get());
    for (RadioGroup* group : form7_->GroupBoxPORTB->findChildren<RadioGroup*>()) QVERIFY(!group->isEnabled());
    // Goes through the level fields of the whole project rather than the groups on screen, so a
    // level stored under a pin without a group here would be caught too.
    for (Field level : allFields())
      if (isLevel(level)) QCOMPARE(project().choice(level), -1);
  }

  // Follows RA2 through output, level 1, input and output again. The level is dropped when the pin
  // becomes an input, and coming back to output must not revive it: the group is enabled but shows
  // -1 until a new choice is made.
  void directionDecidesTheLevelOfPortA() {
    showOnly(form4_.get());
    clickItem(form4_->RadioGroup1RA2, 0);  // sortie
    QVERIFY(form5_->RadioGroup1RA2->isEnabled());
    // RA3 has no direction yet, so its level stays locked: the link is made pin by pin, not for
    // the whole port.
    QVERIFY(!form5_->RadioGroup1RA3->isEnabled());
    QCOMPARE(shown(form5_->RadioGroup1RA2), -1);

    showOnly(form5_.get());
    clickItem(form5_->RadioGroup1RA2, 1);  // 1 (H)
    QCOMPARE(project().choice(Field::PORTA_RA2), 1);

    showOnly(form4_.get());
    clickItem(form4_->RadioGroup1RA2, 1);  // entrée
    QVERIFY(!form5_->RadioGroup1RA2->isEnabled());
    QCOMPARE(shown(form5_->RadioGroup1RA2), -1);
    // The project is checked besides the group, because a group could look empty while the old
    // level was still stored and written out later.
    QCOMPARE(project().choice(Field::PORTA_RA2), -1);

    clickItem(form4_->RadioGroup1RA2, 0);  // sortie again
    QVERIFY(form5_->RadioGroup1RA2->isEnabled());
    QCOMPARE(shown(form5_->RadioGroup1RA2), -1);
  }

  void directionDecidesTheLevelOfPortB() {
    showOnly(form6_.get());
    clickItem(form6_->RadioGroupRB0, 0);
    showOnly(form7_.get());
    clickItem(form7_->RadioGroupRB0, 0);
    QCOMPARE(shown(form7_->RadioGroupRB0), 0);
    showOnly(form6_.get());
    // X is the third item, index 2. It has to clear the stored level just as index 1 does, so a
    // test for input alone would not be enough in the code that locks the levels.
    clickItem(form6_->RadioGroupRB0, 2);  // X behaves as entrée
    QVERIFY(!form7_->RadioGroupRB0->isEnabled());
    QCOMPARE(shown(form7_->RadioGroupRB0), -1);
    QCOMPARE(project().choice(Field::PORTB_RB0), -1);
  }

  // Choosing the output that is already chosen is no change of direction, so the level 1 set on
  // RB4 stays. Only passing through input or X, as in the two tests above, loses it.
  void outputAgainKeepsTheLevel() {
    showOnly(form6_.get());
    clickItem(form6_->RadioGroup1RB4, 0);
    showOnly(form7_.get());
    clickItem(form7_->RadioGroupRB4, 1);
    showOnly(form6_.get());
    clickItem(form6_->RadioGroup1RB4, 0);
    QCOMPARE(shown(form7_->RadioGroupRB4), 1);
    QVERIFY(form7_->RadioGroupRB4->isEnabled());
    QVERIFY(!form5_->RadioGroup1RA4->isEnabled());  // RB4 is not RA4
  }

  // Each row gives a window, its register box, a group and the group's place. Places follow the
  // bits of a register, bit 7 at the top left: columns are 128 pixels apart from x = 8, bits 7 to
  // 4 stand at y = 24 and bits 3 to 0 at y = 104. RB5 is thus in the third column of the upper
  // row, at 8 + 2 * 128 = 264. The group names are not uniform, RadioGroup1RB4 in step 6 but
  // RadioGroupRB4 in step 7, and the rows depend on them exactly.
  void pinGroupsStandLikeRegisterBits_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QRect>("place");
    QTest::newRow("4 RA4") << 4 << "GroupBox1TRISA"
                           << "RadioGroup1RA4" << QRect(392, 24, 121, 73);
    QTest::newRow("4 RA3") << 4 << "GroupBox1TRISA"
                           << "RadioGroup1RA3" << QRect(8, 104, 121, 73);
    QTest::newRow("4 RA0") << 4 << "GroupBox1TRISA"
                           << "RadioGroup1RA0" << QRect(392, 104, 121, 73);
    QTest::newRow("5 RA4") << 5 << "GroupBoxPORTA"
                           << "RadioGroup1RA4" << QRect(392, 24, 121, 73);
    QTest::newRow("5 RA1") << 5 << "GroupBoxPORTA"
                           << "RadioGroup1RA1" << QRect(264, 104, 121, 73);
    QTest::newRow("6 RB7") << 6 << "GroupBox1TRISB"
                           << "RadioGroupRB7" << QRect(8, 24, 121, 73);
    QTest::newRow("6 RB5") << 6 << "GroupBox1TRISB"
                           << "RadioGroupRB5" << QRect(264, 24, 121, 73);
    QTest::newRow("6 RB4") << 6 << "GroupBox1TRISB"
                           << "RadioGroup1RB4" << QRect(392, 24, 121, 73);
    QTest::newRow("6 RB2") << 6 << "GroupBox1TRISB"
                           << "RadioGroupRB2" << QRect(136, 104, 121, 73);
    QTest::newRow("7 RB6") << 7 << "GroupBoxPORTB"
                           << "RadioGroupRB6" << QRect(136, 24, 121, 73);
    QTest::newRow("7 RB4") << 7 << "GroupBoxPORTB"
                           << "RadioGroupRB4" << QRect(392, 24, 121, 73);
    QTest::newRow("7 RB0") << 7 << "GroupBoxPORTB"
                           << "RadioGroupRB0" << QRect(392, 104, 121, 73);
  }
  void pinGroupsStandLikeRegisterBits() {
    QFETCH(int, step);
    QFETCH(QString, box);
    QFETCH(QString, group);
    QFETCH(QRect, place);
    // Both lookups go by object name, and the group is sought inside the box, so a renamed group
    // or one placed outside its register box fails before any geometry is compared.
    auto* registerBox = window(step)->findChild<QGroupBox*>(box);
    QVERIFY(registerBox);
    QCOMPARE(registerBox->geometry(), QRect(8, 8, 521, 241));
    auto* pin = registerBox->findChild<RadioGroup*>(group);
    QVERIFY(pin);
    QCOMPARE(pin->geometry(), place);
  }

  // The windows are made once for every chip: each chip's pins have their
  // group, at the place of their bit, shown exactly on the chip.
  void everyChipsPinsHaveTheirGroups() {
    // Ports C to E have their windows as the wizard makes them.
    std::map<std::string_view, std::array<std::unique_ptr<PortStep>, 2>> later;
    // For each letter, element 0 is the direction window and element 1 the level window, the same
    // order as in the pairs built below. They are made before the chip loop, so they must adapt to
    // each chip instead of being built for it.
    for (std::string_view letter : {"C", "D", "E"})
      later[letter] = {std::make_unique<PortStep>(step_->context, *portOfEveryChip(letter), PortRegister::Tris),
                       std::make_unique<PortStep>(step_->context, *portOfEveryChip(letter), PortRegister::Port)};
    QCOMPARE(later["C"][0]->objectName(), QStringLiteral("FormTRISC"));
    QCOMPARE(later["E"][1]->objectName(), QStringLiteral("FormPORTE"));
    for (const Chip& chip : allChips()) {
      // All the windows share this project, so changing its chip is enough to make them lay out
      // again; nothing is rebuilt between chips.
      project().setChip(chip.id);
      for (const Port& port : chip.ports) {
        const std::array<PortStep*, 2> forms =
            port.letter == "A"   ? std::array<PortStep*, 2>{form4_.get(), form5_.get()}
            : port.letter == "B" ? std::array<PortStep*, 2>{form6_.get(), form7_.get()}
                                 : std::array<PortStep*, 2>{later[port.letter][0].get(), later[port.letter][1].get()};
        // Counts groups, not pins: each pin adds two, its direction and its level.
        int shownPins = 0;
        for (const PortBit& bit : port.bits) {
          const std::pair<PortStep*, Field> places[] = {{forms[0], bit.direction}, {forms[1], bit.level}};
          for (auto [form, field] : places) {
            RadioGroup* group = form->groupOf(field);
            QVERIFY2(group, chip.name.data());
            // These windows are never shown in this test, so isVisible would be false throughout.
            // isVisibleTo tells whether the group would appear if its window did.
            QVERIFY(group->isVisibleTo(form));
            // The column counted from bit 7, four to a row: bit 2 gives (7 - 2) % 4 = 1, so x = 8
            // + 128 = 136, and bits 7 and 3 both give x = 8. The row is not checked here.
            QCOMPARE(group->x(), 8 + 128 * ((7 - bit.bit) % 4));
            ++shownPins;
          }
        }
        // The loop above proves that the chip's own pins are shown. Counting the visible groups of
        // both windows and finding no more than that proves that pins the chip lacks are hidden.
        int visible = 0;
        for (PortStep* form : forms)
          for (RadioGroup* group : form->pinGroups()) visible += group->isVisibleTo(form) ? 1 : 0;
        QCOMPARE(visible, shownPins);
      }
    }
  }

  void portAHasNothingLeftOfRa4() {
    for (StepWindow* form :
         {static_cast<StepWindow*>(form4_.get()), static_cast<StepWindow*>(form5_.get())}) {
      // RA7 to RA5 are there, hidden, for the chips that have them.
      QList<RadioGroup*> pins = form->findChildren<RadioGroup*>();
      // The hidden groups go first, since findChildren returns them as well; five pins, RA4 to
      // RA0, must remain on the starting chip.
      pins.removeIf([form](const RadioGroup* pin) { return !pin->isVisibleTo(form); });
      QCOMPARE(pins.size(), 5);
      // A pin is either in the lower row, at y = 104, or in the last column, at x = 392. In the
      // upper row that leaves room for RA4 alone.
      for (RadioGroup* pin : pins) QVERIFY(pin->y() == 104 || pin->x() == 392);
    }
  }

  void pinDiagramButtons_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("step 4") << 4;
    QTest::newRow("step 6") << 6;
  }
  // The button does nothing until a diagram has been set, then opens that one. The dialog belongs
  // to the test and is gone before cleanup destroys the windows, so a window must not take
  // ownership of it.
  void pinDiagramButtons() {
    QFETCH(int, step);
    QDialog diagram;
    StepWindow* form = window(step);
    showOnly(form);
    auto* button = form->findChild<QPushButton*>(QStringLiteral("Button1brochage"));
    clickButton(button);  // nothing to open yet
    QVERIFY(step_->dialogs.modalWindows.empty());
    if (step == 4) form4_->setPinDiagram(&diagram);
    if (step == 6) form6_->setPinDiagram(&diagram);
    clickButton(button);
    // The whole list is compared, so the click must have opened the diagram exactly once and the
    // earlier click must have left no entry.
    QCOMPARE(step_->dialogs.modalWindows, std::vector<QDialog*>{&diagram});
    // At the bottom of the window, left of "<<".
    QCOMPARE(button->y(), 408);
    QVERIFY(button->geometry().right() < form->Button2precedant->x());
  }

  void levelsOfANonOutputPinAreClearedBySwitch() {
    // A program step may store a level under a pin that is not an output.
    project().assign(Field::TRISA_RA3, 1);
    // The direction is 1, an input, so no click could store this level; assign puts it in all the
    // same, and the level window shows it in a disabled group.
    project().assign(Field::PORTA_RA3, 1);
    QCOMPARE(shown(form5_->RadioGroup1RA3), 1);
    QVERIFY(!form5_->RadioGroup1RA3->isEnabled());
    // Switching the language of the direction window alone clears the stray level in the project,
    // and the level window follows from there without being switched itself. The direction, which
    // is a valid choice, must survive the switch.
    form4_->retranslate(UiLanguage::English);
    QCOMPARE(project().choice(Field::PORTA_RA3), -1);
    QCOMPARE(shown(form5_->RadioGroup1RA3), -1);
    QCOMPARE(shown(form4_->RadioGroup1RA3), 1);
    QCOMPARE(form4_->RadioGroup1RA3->items(), (QStringList{"output", "input", "X"}));
  }

  // The family: what the fuses take is disabled and says why, as a tooltip
  // and to assistive tools; RA5 never offers "sortie".
  void pinsTheFusesTake_data() {
    // The three fuse columns are indexes of choices. MCLRE at 0 makes RA5 the reset pin and LVP at
    // 0 gives RB4 to PGM, while 1 leaves the pin free. Of the oscillators used, HS (1) and RC with
    // CLKOUT (0) take RA7 and RA6, EC (4) takes RA7 only, and INTOSC (5) takes neither.
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("osc");
    QTest::addColumn<int>("mclre");
    QTest::addColumn<int>("lvp");
    QTest::addColumn<QStringList>("taken");  // of RA7, RA6, RA5, RB4, with the reason's start
    QTest::newRow("16F628A HS, MCLR, PGM")
        << int(ChipId::PIC16F628A) << 1 << 0 << 0
        << QStringList{"RA7 broche de l'oscillateur", "RA6 broche de l'oscillateur", "RA5 broche de reset",
                       "RB4 broche PGM"};
    QTest::newRow("16F627A INTOSC, all free") << int(ChipId::PIC16F627A) << 5 << 1 << 1 << QStringList{};
    QTest::newRow("16F648A EC") << int(ChipId::PIC16F648A) << 4 << 1 << 1
                                << QStringList{"RA7 entr\u00E9e de l'horloge externe"};
    QTest::newRow("16F628A RC with CLKOUT")
        << int(ChipId::PIC16F628A) << 0 << 1 << 1 << QStringList{"RA7 r\u00E9sistance", "RA6 sortie CLKOUT"};
  }
  // Sets the fuses through the project, then looks at each of the four pins in both windows. A pin
  // named in the row must be disabled with its reason; one not named must be free and still answer
  // a click. RA5 is a case apart, since even when free it is an input only.
  void pinsTheFusesTake() {
    QFETCH(int, chip);
    QFETCH(int, osc);
    QFETCH(int, mclre);
    QFETCH(int, lvp);
    QFETCH(QStringList, taken);
    project().setChip(static_cast<ChipId>(chip));
    project().assign(Field::OSC, osc);
    project().assign(Field::MCLRE, mclre);
    project().assign(Field::LVP, lvp);
    struct Pin {
      QString name;
      RadioGroup* direction;
      RadioGroup* level;
    };
    const Pin pins[] = {{"RA7", form4_->RadioGroup1RA7, form5_->RadioGroup1RA7},
                        {"RA6", form4_->RadioGroup1RA6, form5_->RadioGroup1RA6},
                        {"RA5", form4_->RadioGroup1RA5, form5_->RadioGroup1RA5},
                        {"RB4", form6_->RadioGroup1RB4, form7_->RadioGroupRB4}};
    for (const Pin& pin : pins) {
      QVERIFY2(pin.direction->isVisibleTo(pin.direction->window()), qPrintable(pin.name));
      QString reason;
      // An entry is the pin's name, a space and the start of the reason: "RA5 broche de reset"
      // gives "broche de reset" once 3 + 1 characters are skipped. A pin without an entry keeps an
      // empty reason, which stands for free.
      for (const QString& t : taken)
        if (t.startsWith(pin.name + QLatin1Char(' '))) reason = t.mid(pin.name.size() + 1);
      const bool isTaken = !reason.isEmpty();
      QCOMPARE(pin.direction->isEnabled(), !isTaken);
      // Holds for both cases: a taken pin has no level to choose, and a free one has no direction
      // yet.
      QVERIFY(!pin.level->isEnabled());
      if (isTaken) {
        // The row holds only the beginning of the reason, so the text may go on after it. The
        // accessible description and the level group's tooltip are then compared whole with this
        // one.
        QVERIFY2(pin.direction->toolTip().startsWith(reason), qPrintable(pin.direction->toolTip()));
        QCOMPARE(pin.direction->accessibleDescription(), pin.direction->toolTip());
        QCOMPARE(pin.level->toolTip(), pin.direction->toolTip());
        continue;
      }
      if (pin.name == QLatin1String("RA5")) {
        // An input at most, and it says so.
        QVERIFY(!pin.direction->button(0)->isEnabled());
        QVERIFY(pin.direction->button(1)->isEnabled());
        QVERIFY(pin.direction->toolTip().startsWith(QStringLiteral("entr\u00E9e seulement")));
        // The group as a whole is enabled, so the click has to be stopped by the disabled button
        // itself; the input beside it must still be accepted.
        clickItem(pin.direction, 0);
        QCOMPARE(project().choice(Field::TRISA_RA5), -1);
        clickItem(pin.direction, 1);
        QCOMPARE(project().choice(Field::TRISA_RA5), 1);
        continue;
      }
      QVERIFY(pin.direction->toolTip().isEmpty());
      QVERIFY(pin.direction->accessibleDescription().isEmpty());
      clickItem(pin.direction, 0);
      QVERIFY(pin.level->isEnabled());
    }
    // A fuse that takes a chosen pin later clears it and disables both groups.
    if (taken.isEmpty()) {
      // Only the INTOSC row gets here, the one that takes no pin. RA6 is made an output, then the
      // XT oscillator claims it: the choice must go, not just be greyed, and the level group must
      // explain itself too.
      project().assign(Field::TRISA_RA6, 0);
      project().assign(Field::OSC, 2);  // XT
      QVERIFY(!form4_->RadioGroup1RA6->isEnabled());
      QCOMPARE(shown(form4_->RadioGroup1RA6), -1);
      QVERIFY(!form5_->RadioGroup1RA6->isEnabled());
      QVERIFY(!form5_->RadioGroup1RA6->toolTip().isEmpty());
    }
    QVERIFY(form4_->LabelRA4note->isVisibleTo(form4_.get()));
  }

  // A pin a peripheral takes is a pin a fuse takes: its choices go, both its
  // groups are disabled and say why, as a tooltip and to assistive tools, in
  // the language shown; turned off, the peripheral gives it back unchosen.
  void pinsThePeripheralsTake_data() {
    using Settings = QList<QPair<int, int>>;
    // Pairs of a setting and its value, applied in the order listed and undone in reverse. The
    // VREF row has two: the reference is turned on, then sent to its pin.
    QTest::addColumn<Settings>("settings");
    // "RB1 : RX de l'USART|RB1: the USART's RX", pin first.
    QTest::addColumn<QStringList>("taken");
    QTest::newRow("USART asynchronous")
        << Settings{{int(Setting::UsartMode), usart::Asynchronous}}
        << QStringList{"RB1 : RX de l'USART|RB1: the USART's RX", "RB2 : TX de l'USART|RB2: the USART's TX"};
    QTest::newRow("USART synchronous")
        << Settings{{int(Setting::UsartMode), usart::SynchronousMaster}}
        << QStringList{QString::fromUtf8(
                           "RB1 : DT (données) de l'USART synchrone|RB1: the synchronous USART's DT (data)"),
                       "RB2 : CK (horloge) de l'USART synchrone|RB2: the synchronous USART's CK (clock)"};
    QTest::newRow("CCP1 PWM") << Settings{{int(Setting::Ccp1Mode), ccp1::Pwm}}
                              << QStringList{"RB3 : sortie PWM de CCP1|RB3: CCP1's PWM output"};
    QTest::newRow("CCP1 capture") << Settings{{int(Setting::Ccp1Mode), ccp1::Capture4th}}
                                  << QStringList{QString::fromUtf8(
                                         "RB3 : entrée de capture de CCP1|RB3: CCP1's capture input")};
    QTest::newRow("Timer1 oscillator")
        << Settings{{int(Setting::Timer1Mode), timer1::Oscillator}}
        << QStringList{"RB6 : quartz du Timer1 (T1OSO)|RB6: Timer1's crystal (T1OSO)",
                       "RB7 : quartz du Timer1 (T1OSI)|RB7: Timer1's crystal (T1OSI)"};
    QTest::newRow("comparators, four inputs")
        << Settings{{int(Setting::ComparatorMode), 2}}
        << QStringList{
               QString::fromUtf8(
                   "RA0 : entrée analogique du comparateur 1 (VIN-)|RA0: comparator 1's analog input (VIN-)"),
               QString::fromUtf8(
                   "RA1 : entrée analogique du comparateur 2 (VIN-)|RA1: comparator 2's analog input (VIN-)"),
               QString::fromUtf8(
                   "RA2 : entrée analogique du comparateur 2 (VIN- si CIS = 1)|RA2: comparator 2's analog "
                   "input (VIN- when CIS = 1)"),
               QString::fromUtf8(
                   "RA3 : entrée analogique du comparateur 1 (VIN- si CIS = 1)|RA3: comparator 1's analog "
                   "input (VIN- when CIS = 1)")};
    // This mode takes five pins, one more than the row above: RA3 changes from an input to an
    // output of the comparators, and RA4 is taken as well. The same pin thus needs a different
    // reason from one mode to another.
    QTest::newRow("comparator outputs")
        << Settings{{int(Setting::ComparatorMode), 6}}
        << QStringList{
               QString::fromUtf8(
                   "RA0 : entrée analogique du comparateur 1 (VIN-)|RA0: comparator 1's analog input (VIN-)"),
               QString::fromUtf8(
                   "RA1 : entrée analogique du comparateur 2 (VIN-)|RA1: comparator 2's analog input (VIN-)"),
               QString::fromUtf8(
                   "RA2 : entrée analogique commune des comparateurs 1 et 2 (VIN+)|RA2: analog input shared "
                   "by comparators 1 and 2 (VIN+)"),
               "RA3 : sortie C1OUT du comparateur 1|RA3: comparator 1's C1OUT output",
               "RA4 : sortie C2OUT du comparateur 2 (drain ouvert)|RA4: comparator 2's C2OUT output "
               "(open drain)"};
    QTest::newRow("VREF output") << Settings{{int(Setting::VrefOn), 1}, {int(Setting::VrefOutput), 1}}
                                 << QStringList{"RA2 : sortie de VREF|RA2: VREF output"};
  }
  // First makes the listed pins outputs at 1, so that there are choices to lose, then turns the
  // peripheral on. The pins it takes must be cleared, disabled and explained in French and in
  // English, and the others must keep their choices. Turned off, it must free its pins without
  // bringing the old choices back.
  void pinsThePeripheralsTake() {
    using Settings = QList<QPair<int, int>>;
    QFETCH(Settings, settings);
    QFETCH(QStringList, taken);
    project().setChip(ChipId::PIC16F628A);
    // The crystal holds RA6 and RA7 from the start, so those two are left out of the table below.
    project().assign(Field::OSC, 2);  // XT: RA6 and RA7 stay the crystal's
    struct Pin {
      QString name;
      Field field;
      RadioGroup* direction;
      RadioGroup* level;
    };
    // Exactly the pins that the rows take between them, so each row also checks that the pins of
    // the other rows are left alone. A new row that takes another pin needs an entry here, or its
    // reason would never be looked at.
    const Pin all[] = {
        {"RA0", Field::TRISA_RA0, form4_->RadioGroup1RA0, form5_->RadioGroup1RA0},
        {"RA1", Field::TRISA_RA1, form4_->RadioGroup1RA1, form5_->RadioGroup1RA1},
        {"RA2", Field::TRISA_RA2, form4_->RadioGroup1RA2, form5_->RadioGroup1RA2},
        {"RA3", Field::TRISA_RA3, form4_->RadioGroup1RA3, form5_->RadioGroup1RA3},
        {"RA4", Field::TRISA_RA4, form4_->RadioGroup1RA4, form5_->RadioGroup1RA4},
        {"RB1", Field::TRISB_RB1, form6_->RadioGroupRB1, form7_->RadioGroupRB1},
        {"RB2", Field::TRISB_RB2, form6_->RadioGroupRB2, form7_->RadioGroupRB2},
        {"RB3", Field::TRISB_RB3, form6_->RadioGroupRB3, form7_->RadioGroupRB3},
        {"RB6", Field::TRISB_RB6, form6_->RadioGroupRB6, form7_->RadioGroupRB6},
        {"RB7", Field::TRISB_RB7, form6_->RadioGroupRB7, form7_->RadioGroupRB7},
    };
    // Every pin an output at 1 first, chosen as a person would.
    for (const Pin& pin : all) {
      // A click needs its window on screen, so the pin's own window is brought up each time. The
      // direction comes before the level, whose group is locked until the pin is an output.
      showOnly(pin.direction->window() == form4_.get() ? static_cast<StepWindow*>(form4_.get())
                                                       : form6_.get());
      clickItem(pin.direction, 0);
      showOnly(pin.level->window() == form5_.get() ? static_cast<StepWindow*>(form5_.get()) : form7_.get());
      clickItem(pin.level, 1);
      QCOMPARE(shown(pin.level), 1);
    }
    // The project must accept each setting although the pins it needs are already chosen as
    // outputs: the peripheral wins over the earlier choice.
    for (const auto& [setting, value] : settings) QVERIFY(project().setSetting(settingAt(setting), value));
    // Finds the pin's entry and returns one half of it, 0 for French and 1 for English: for RB1,
    // "RB1 : RX de l'USART|RB1: the USART's RX" gives "RB1: the USART's RX" with 1. The match
    // relies on the space that French puts before the colon, at the start of the entry. Without an
    // entry the result is empty and the pin counts as free.
    const auto reasonOf = [&](const QString& name, int language) {
      for (const QString& t : taken)
        if (t.startsWith(name + QLatin1Char(' '))) return t.section(QLatin1Char('|'), language, language);
      return QString();
    };
    // Run once per language on the same state, so it also shows that a switch of language neither
    // loses a choice nor frees a pin.
    const auto check = [&](int language) {
      for (const Pin& pin : all) {
        const QString reason = reasonOf(pin.name, language);
        QCOMPARE(pin.direction->isEnabled(), reason.isEmpty());
        if (reason.isEmpty()) {
          QCOMPARE(shown(pin.direction), 0);
          QCOMPARE(shown(pin.level), 1);
          continue;
        }
        QCOMPARE(shown(pin.direction), -1);
        QCOMPARE(shown(pin.level), -1);
        QVERIFY(!pin.level->isEnabled());
        for (RadioGroup* group : {pin.direction, pin.level}) {
          // Compared whole, pin name included, unlike the fuse reasons above, of which only the
          // start is checked.
          QCOMPARE(group->toolTip(), reason);
          QCOMPARE(group->accessibleDescription(), reason);
        }
      }
    };
    check(0);
    // The context's language is set before the windows are switched, so that both agree whichever
    // of the two a text is taken from.
    step_->context.language = UiLanguage::English;
    form4_->retranslate(UiLanguage::English);
    form5_->retranslate(UiLanguage::English);
    form6_->retranslate(UiLanguage::English);
    form7_->retranslate(UiLanguage::English);
    check(1);

    // Off again, in reverse order: the pins are free and wait for a choice.
    for (auto it = settings.crbegin(); it != settings.crend(); ++it)
      QVERIFY(project().setSetting(settingAt(it->first), settingInfo(settingAt(it->first)).powerOn));
    for (const Pin& pin : all) {
      // Pins the peripheral never held kept their choices, so only those given back are checked
      // here.
      if (reasonOf(pin.name, 0).isEmpty()) continue;
      QVERIFY2(pin.direction->isEnabled(), qPrintable(pin.name));
      QCOMPARE(shown(pin.direction), -1);
      // The output chosen at the beginning is not restored: the pin is free but waits for a new
      // direction, and its level stays locked until the click below.
      QCOMPARE(project().choice(pin.field), -1);
      QVERIFY(pin.direction->toolTip().isEmpty());
      QVERIFY(pin.direction->accessibleDescription().isEmpty());
      QVERIFY(!pin.level->isEnabled());
      QVERIFY(pin.level->toolTip().isEmpty());
      showOnly(pin.direction->window() == form4_.get() ? static_cast<StepWindow*>(form4_.get())
                                                       : form6_.get());
      clickItem(pin.direction, 0);
      QVERIFY(pin.level->isEnabled());
    }
  }

  // A family file opened into a 16F84A project reaches the windows as one
  // change: they lay out for the chip, then show the file's pins as chosen.
  void anOpenedFamilyFileShowsItsPins() {
    // A separate project, tied to no window, so that filling it in changes nothing on screen; the
    // windows hear of it only when the file is applied.
    ProjectConfig stored;
    stored.setChip(ChipId::PIC16F628A);
    stored.assign(Field::OSC, 1);    // HS takes RA6 and RA7
    stored.assign(Field::MCLRE, 1);  // RA5 an input
    stored.assign(Field::LVP, 0);    // RB4 is PGM
    stored.assign(Field::TRISA_RA5, 1);
    stored.assign(Field::TRISA_RA0, 0);
    stored.assign(Field::PORTA_RA0, 1);
    QCOMPARE(applyProjectFile(project(), writeProjectFile(stored)), OpenError::None);
    // The project read back must equal the one written, fuses and pins alike, before the windows
    // are examined.
    QVERIFY(project() == stored);
    // Shown because the chip has the pin, disabled because the HS oscillator holds it: the two
    // states are separate and both must be right after one opening.
    QVERIFY(form4_->RadioGroup1RA7->isVisibleTo(form4_.get()));
    QVERIFY(!form4_->RadioGroup1RA7->isEnabled());
    QVERIFY(!form4_->RadioGroup1RA6->toolTip().isEmpty());
    QVERIFY(form4_->RadioGroup1RA5->isEnabled());
    QCOMPARE(shown(form4_->RadioGroup1RA5), 1);
    QCOMPARE(shown(form4_->RadioGroup1RA0), 0);
    QVERIFY(form5_->RadioGroup1RA0->isEnabled());
    QCOMPARE(shown(form5_->RadioGroup1RA0), 1);
    QVERIFY(!form6_->RadioGroup1RB4->isEnabled());
    QVERIFY(form6_->RadioGroup1RB4->toolTip().startsWith(QStringLiteral("broche PGM")));
    QVERIFY(form4_->LabelRA4note->isVisibleTo(form4_.get()));

    // And back: a 16F84A file hides the family's pins again.
    QCOMPARE(applyProjectFile(project(), writeProjectFile(ProjectConfig())), OpenError::None);
    QVERIFY(!form4_->RadioGroup1RA7->isVisibleTo(form4_.get()));
    QVERIFY(form6_->RadioGroup1RB4->isEnabled());
    QVERIFY(form6_->RadioGroup1RB4->toolTip().isEmpty());
  }

  // The pin diagram shows the 16F84A; for another chip the button asks for the pin view.
  void pinDiagramButtonOpensThePinViewForTheFamily() {
    // The diagram is set in both windows on purpose: the choice between it and the pin view must
    // depend on the chip, not on whether a diagram is there.
    QDialog diagram;
    form4_->setPinDiagram(&diagram);
    form6_->setPinDiagram(&diagram);
    project().setChip(ChipId::PIC16F627A);
    // The spies have to be in place before the clicks, as they record only signals sent after they
    // are made. Each window must ask once, and no dialog may open.
    QSignalSpy fromStep4(form4_.get(), &TForm4::pinViewRequested);
    QSignalSpy fromStep6(form6_.get(), &TForm6::pinViewRequested);
    showOnly(form4_.get());
    clickButton(form4_->Button1brochage);
    showOnly(form6_.get());
    clickButton(form6_->Button1brochage);
    QCOMPARE(fromStep4.size(), 1);
    QCOMPARE(fromStep6.size(), 1);
    QVERIFY(step_->dialogs.modalWindows.empty());
  }

  // Goes through the 16F628A first, so that the pins have been shown once. Hidden groups then
  // prove that the change back hides them, not merely that they started hidden.
  void the16F84AHasNoneOfTheFamilysPins() {
    project().setChip(ChipId::PIC16F628A);
    project().setChip(ChipId::PIC16F84A);
    for (RadioGroup* group : {form4_->RadioGroup1RA7, form4_->RadioGroup1RA6, form4_->RadioGroup1RA5,
                              form5_->RadioGroup1RA7, form5_->RadioGroup1RA6, form5_->RadioGroup1RA5})
      QVERIFY(!group->isVisibleTo(group->window()));
    QVERIFY(!form4_->LabelRA4note->isVisibleTo(form4_.get()));
    QVERIFY(form6_->RadioGroup1RB4->isEnabled());
    QVERIFY(form6_->RadioGroup1RB4->toolTip().isEmpty());
  }

  // A port no chip has yet is only data: its window names its groups and
  // captions after its pins, with no class of its own.
  void aLaterPortNeedsNoWindowClass() {
    // The fields are borrowed from port B while the names say port C, so a group or caption named
    // after its field instead of its pin would show up as RB0 or RB1.
    static constexpr PortBit kBits[] = {
        {1, Field::TRISB_RB1, Field::PORTB_RB1, "RC1/T1OSI/CCP2"},
        {0, Field::TRISB_RB0, Field::PORTB_RB0, "RC0/T1OSO/T1CKI"},
    };
    const Port portC{"C", "PORTC", "TRISC", kBits};
    PortStep tris(6, step_->context, portC, PortRegister::Tris);
    PortStep levels(7, step_->context, portC, PortRegister::Port);
    // The box names are built from the register names given in the port: TRISC gives
    // GroupBox1TRISC, with a 1, and PORTC gives GroupBoxPORTC, without.
    QVERIFY(tris.findChild<QGroupBox*>(QStringLiteral("GroupBox1TRISC")));
    QVERIFY(levels.findChild<QGroupBox*>(QStringLiteral("GroupBoxPORTC")));
    QCOMPARE(tris.pinGroups().size(), std::size_t{2});
    // The name of the group is the part of the pin's name before the first slash:
    // "RC0/T1OSO/T1CKI" becomes RC0, in the object name, in the title and in the key for pinGroup.
    RadioGroup* rc0 = tris.findChild<RadioGroup*>(QStringLiteral("RadioGroupRC0"));
    QVERIFY(rc0);
    QCOMPARE(rc0, tris.pinGroup("RC0"));
    QCOMPARE(rc0->title(), QStringLiteral("Broche RC0"));
    QCOMPARE(rc0->items(),
             (QStringList{QStringLiteral("sortie"), QStringLiteral("entr\u00E9e"), QStringLiteral("X")}));
    // Bit 0 keeps the last place of the lower row although the port has just two pins: places go
    // by bit number and do not close up.
    QCOMPARE(rc0->geometry(), QRect(392, 104, 121, 73));
    RadioGroup* rc1 = levels.findChild<RadioGroup*>(QStringLiteral("RadioGroupRC1"));
    QVERIFY(rc1);
    QCOMPARE(rc1->items(), (QStringList{QStringLiteral("0 (L)"), QStringLiteral("1 (H)")}));
    tris.retranslate(UiLanguage::English);
    QCOMPARE(rc0->title(), QStringLiteral("RC0 pin"));
  }

  // Checks the French notes at startup and who has them: both direction windows carry the same
  // note about X, and the port A level window the one about RA4. The port B level window must have
  // no label at all, and the port A level window no button for the pin diagram.
  void noteLabels() {
    QCOMPARE(form4_->Label1->text(),
             QStringLiteral("X = broche non connect\u00E9e (par d\u00E9faut, configuration en entr\u00E9e)"));
    QCOMPARE(form6_->Label1->text(), form4_->Label1->text());
    QCOMPARE(form5_->LabelRA4drainouvert->text(),
             QStringLiteral("N.B. La sortie RA4 est \u00E0 drain ouvert."));
    QVERIFY(!form7_->findChild<QLabel*>());
    QVERIFY(!form5_->findChild<QPushButton*>(QStringLiteral("Button1brochage")));
  }
};

}  // namespace tavrune

// Supplies the main function that runs the test slots. The include after it is needed because a
// class with Q_OBJECT is defined in a source file here, so its generated code must be compiled
// along with it.
QTEST_MAIN(tavrune::PortWindowsTest)
#include "portwindows_test.moc"
