// Step 8 on a chip with peripherals: PIE1's enables beside INTCON, each
// chosen only while its peripheral is on, the note on those GIE or PEIE
// keeps from any effect, in both languages, from the mouse and the keyboard;
// the 16F84A's window shows none of it.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "stepharness.h"
#include "steps/form8.h"

#include <algorithm>

namespace tavrune {

using testing_support::clickItem;
using testing_support::shown;

// Drives the window in a fresh project context for each test function and each data row. A test
// acts on one side, either the widgets or the project's settings, and then checks that the other
// side followed at once, without waiting for events in between. Functions ending in _data fill the
// rows that the function of the same name fetches. Chips and settings travel through those rows,
// often as int, and are converted back before use. Visibility, focus and mouse checks need the
// window shown first, because Qt reports a child of a hidden window as not visible.
class Form8Test : public QObject {
  Q_OBJECT

 private:
  // Declared before form_ because members are destroyed in reverse order: the form goes first,
  // while the context it was built on still exists.
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm8> form_;

  // Returned by reference, so a test changes the very project the form is displaying and not a
  // copy.
  ProjectConfig& project() { return step_->context.project; }
  // Looks a group up by its object name, which lets a data row carry it as a string. findChild
  // gives null for an unknown name, so callers check the result before using it.
  RadioGroup* group(const QString& name) const { return form_->findChild<RadioGroup*>(name); }

 private slots:
  // QtTest calls this before each test function and again before each data row, so no chip,
  // setting or language carries over from one row to the next.
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    form_ = std::make_unique<TForm8>(step_->context);
  }
  void cleanup() {
    // The form is released before the context, the reverse of the order in which init built them.
    form_.reset();
    step_.reset();
  }

  // The first checks run before any setChip, so they rely on a new context starting on a chip for
  // which the PIE1 box stays hidden.
  void the16F84AHasNoPie1() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QVERIFY(!form_->GroupBoxPIE1->isVisible());
    QVERIFY(!form_->LabelPIE1note->isVisible());
    QVERIFY(form_->ButtonLogicinterrupt->isVisible());
    // And back from the family.
    project().setChip(ChipId::PIC16F628A);
    // Nothing waits between setChip and this check, so the form has to rearrange itself before
    // setChip returns.
    QVERIFY(form_->GroupBoxPIE1->isVisible());
    QVERIFY(!form_->ButtonLogicinterrupt->isVisible());
    project().setChip(ChipId::PIC16F84A);
    QVERIFY(!form_->GroupBoxPIE1->isVisible());
    // This group changes meaning with the chip: on one with peripherals it stands for PEIE. Coming
    // back to the 16F84A must therefore restore the EEIE title as well as hide the box.
    QCOMPARE(form_->RadioGroupEEIE->title(),
             QStringLiteral("EEIE (eeprom write complete interrupt enable bit)"));
  }

  // Each enable with the peripheral it waits for; EEIE waits for none.
  void anEnableIsChosenOnlyWhileItsPeripheralIsOn_data() {
    QTest::addColumn<QString>("name");
    // The Setting to be changed by the group, stored as int and turned back by settingAt.
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("mode");  // the peripheral's setting, -1 for none
    // The value that puts the peripheral on; it is unused when mode is -1.
    QTest::addColumn<int>("on");
    QTest::addColumn<QString>("why");
    QTest::addColumn<ChipId>("chip");
    // No peripheral, so the expected reason is empty and the function skips both the part before
    // the peripheral is on and the part after it is off again.
    QTest::newRow("EEIE") << "RadioGroupPIE1EEIE" << int(Setting::Pie1Eeie) << -1 << 0 << QString()
                          << ChipId::PIC16F628A;
    QTest::newRow("CMIE") << "RadioGroupCMIE" << int(Setting::Cmie) << int(Setting::ComparatorMode) << 2
                          << QString::fromUtf8(
                                 "Disponible quand les comparateurs sont en marche (étape 3 bis)")
                          << ChipId::PIC16F628A;
    QTest::newRow("RCIE") << "RadioGroupRCIE" << int(Setting::Rcie) << int(Setting::UsartMode)
                          << int(usart::Asynchronous)
                          << QString::fromUtf8("Disponible quand l'USART est en marche (étape 3 bis)")
                          << ChipId::PIC16F628A;
    // RCIE and TXIE wait for the same UsartMode but are tried with different values, so
    // asynchronous and synchronous slave must both count as the USART being on.
    QTest::newRow("TXIE") << "RadioGroupTXIE" << int(Setting::Txie) << int(Setting::UsartMode)
                          << int(usart::SynchronousSlave)
                          << QString::fromUtf8("Disponible quand l'USART est en marche (étape 3 bis)")
                          << ChipId::PIC16F628A;
    QTest::newRow("CCP1IE") << "RadioGroupCCP1IE" << int(Setting::Ccp1ie) << int(Setting::Ccp1Mode)
                            << int(ccp1::CompareInterrupt)
                            << QString::fromUtf8("Disponible quand CCP1 est en marche (étape 3 bis)")
                            << ChipId::PIC16F628A;
    QTest::newRow("TMR2IE") << "RadioGroupTMR2IE" << int(Setting::Tmr2ie) << int(Setting::Timer2On) << 1
                            << QString::fromUtf8("Disponible quand le Timer2 est en marche (étape 3 bis)")
                            << ChipId::PIC16F628A;
    QTest::newRow("TMR1IE") << "RadioGroupTMR1IE" << int(Setting::Tmr1ie) << int(Setting::Timer1Mode)
                            << int(timer1::Internal)
                            << QString::fromUtf8("Disponible quand le Timer1 est en marche (étape 3 bis)")
                            << ChipId::PIC16F628A;
    QTest::newRow("16F88 ADIE") << "RadioGroupADIE" << int(Setting::Adie) << int(Setting::AdcOn) << 1
                                << QString::fromUtf8(
                                       "Disponible quand le convertisseur A/N est en marche (étape 3 bis)")
                                << ChipId::PIC16F88;
    // The same group and the same setting serve here as in the first row, although on this chip
    // the bit belongs to PIE2.
    QTest::newRow("16F88 PIE2 EEIE") << "RadioGroupPIE1EEIE" << int(Setting::Pie1Eeie) << -1 << 0 << QString()
                                     << ChipId::PIC16F88;
    QTest::newRow("16F87 TMR1IE") << "RadioGroupTMR1IE" << int(Setting::Tmr1ie) << int(Setting::Timer1Mode)
                                  << int(timer1::Internal)
                                  << QString::fromUtf8(
                                         "Disponible quand le Timer1 est en marche (étape 3 bis)")
                                  << ChipId::PIC16F87;
  }
  // Walks one enable through its whole cycle: refused while the peripheral is off, chosen and
  // cleared while it is on, then cleared by the peripheral going off. For TMR2IE the setting reads
  // 0 after the first click, 1 after Timer2On becomes 1 and a second click, 0 after a click on
  // item 0, 1 again, and 0 once Timer2On goes back.
  void anEnableIsChosenOnlyWhileItsPeripheralIsOn() {
    QFETCH(QString, name);
    QFETCH(int, enable);
    QFETCH(int, mode);
    QFETCH(int, on);
    QFETCH(QString, why);
    QFETCH(ChipId, chip);
    const Setting setting = settingAt(enable);
    project().setChip(chip);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    RadioGroup* pie = group(name);
    // The null test comes first, so a misspelt name in a row fails here and is not dereferenced.
    QVERIFY(pie && pie->isVisible());
    QCOMPARE(shown(pie), 0);
    if (mode >= 0) {
      QVERIFY(!pie->isEnabled());
      QCOMPARE(pie->toolTip(), why);
      QCOMPARE(pie->accessibleDescription(), why);
      // A click on a disabled group must leave the project untouched, not merely the display.
      clickItem(pie, 1);
      QCOMPARE(project().setting(setting), 0);
      // The peripheral is turned on through the project and not through its own window; the open
      // form has to notice by itself.
      QVERIFY(project().setSetting(settingAt(mode), on));
    }
    QVERIFY(pie->isEnabled());
    // The tooltip holds the reason the group is unavailable, so it must vanish as soon as the
    // group can be used.
    QVERIFY(pie->toolTip().isEmpty());
    clickItem(pie, 1);
    QCOMPARE(project().setting(setting), 1);
    QCOMPARE(shown(pie), 1);
    clickItem(pie, 0);
    QCOMPARE(project().setting(setting), 0);
    // An enable with no peripheral has nothing that could turn it off, so its row ends here.
    if (mode < 0) return;
    // Turned off, the peripheral takes its enable with it.
    clickItem(pie, 1);
    // The setting's powerOn value serves as the off state, which avoids assuming one number for
    // each kind of peripheral.
    QVERIFY(project().setSetting(settingAt(mode), settingInfo(settingAt(mode)).powerOn));
    // The stored bit itself must fall to 0. If only the group were greyed, the project would keep
    // an enable the user can no longer reach.
    QCOMPARE(project().setting(setting), 0);
    QCOMPARE(shown(pie), 0);
    QVERIFY(!pie->isEnabled());
    QCOMPARE(pie->toolTip(), why);
  }

  // The 16F88's enables in the chip's order, PIE1's then PIE2's named so;
  // the 16F87 has no ADIE.
  void pie2EnablesOfTheF8x_data() {
    QTest::addColumn<ChipId>("chip");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("16F88") << ChipId::PIC16F88
                           << QStringList{QString::fromUtf8("ADIE (conversion A/N terminée)"),
                                          QString::fromUtf8("RCIE (réception de l'USART)"),
                                          QString::fromUtf8("TXIE (émission de l'USART)"),
                                          QStringLiteral("CCP1IE (capture ou comparaison)"),
                                          QString::fromUtf8("TMR2IE (TMR2 égal à PR2)"),
                                          QString::fromUtf8("TMR1IE (débordement du Timer1)"),
                                          QStringLiteral("PIE2 : CMIE (comparateurs)"),
                                          QString::fromUtf8("PIE2 : EEIE (EEPROM écrite)")};
    QTest::newRow("16F87") << ChipId::PIC16F87
                           << QStringList{QString::fromUtf8("RCIE (réception de l'USART)"),
                                          QString::fromUtf8("TXIE (émission de l'USART)"),
                                          QStringLiteral("CCP1IE (capture ou comparaison)"),
                                          QString::fromUtf8("TMR2IE (TMR2 égal à PR2)"),
                                          QString::fromUtf8("TMR1IE (débordement du Timer1)"),
                                          QStringLiteral("PIE2 : CMIE (comparateurs)"),
                                          QString::fromUtf8("PIE2 : EEIE (EEPROM écrite)")};
  }
  void pie2EnablesOfTheF8x() {
    QFETCH(ChipId, chip);
    QFETCH(QStringList, titles);
    project().setChip(chip);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->GroupBoxPIE1->title(), QStringLiteral("Registres PIE1 et PIE2 (banque 1)"));
    // findChildren also returns hidden groups, and in an order unrelated to the screen. The list
    // is therefore filtered by visibility and then sorted by position before titles are compared.
    QList<RadioGroup*> shownGroups;
    for (RadioGroup* g : form_->GroupBoxPIE1->findChildren<RadioGroup*>())
      if (g->isVisible()) shownGroups.append(g);
    // Sorting by y alone is enough for this layout, where the expected order runs from top to
    // bottom.
    std::sort(shownGroups.begin(), shownGroups.end(),
              [](const RadioGroup* a, const RadioGroup* b) { return a->y() < b->y(); });
    QStringList seen;
    for (const RadioGroup* g : shownGroups) seen << g->title();
    QCOMPARE(seen, titles);
    QCOMPARE(form_->RadioGroupADIE->isVisible(), chip == ChipId::PIC16F88);
    // Back on the family: its box as before.
    project().setChip(ChipId::PIC16F628A);
    // The form is reused for another chip, so the plural title, the PIE2 prefixes and the moved
    // groups must all be undone.
    QCOMPARE(form_->GroupBoxPIE1->title(), QStringLiteral("Registre PIE1 (banque 1)"));
    QCOMPARE(form_->RadioGroupCMIE->title(), QStringLiteral("CMIE (changement d'un comparateur)"));
    // Exact numbers catch a layout that was not put back: the group must again span x 8 to 263 and
    // y 22 to 65 within its parent.
    QCOMPARE(form_->RadioGroupPIE1EEIE->geometry(), QRect(8, 22, 256, 44));
    QVERIFY(!form_->RadioGroupADIE->isVisible());
  }

  // The 16F877A's PSPIE and both chips' CCP2IE (PIE2 bit 0): each offered
  // only while its peripheral is on, named in the chip's order; the twelve
  // enables of the 16F877A, the eleven of the 16F876A fit in their box, each
  // tall enough for its title and items and none over the next.
  void theEnablesOfThe87xA_data() {
    QTest::addColumn<int>("chip");
    QTest::newRow("16F876A") << int(ChipId::PIC16F876A);
    QTest::newRow("16F877A") << int(ChipId::PIC16F877A);
  }
  void theEnablesOfThe87xA() {
    QFETCH(int, chip);
    // The one difference between the two rows: it decides the expected count, the first group and
    // whether the slave port is tested.
    const bool psp = static_cast<ChipId>(chip) == ChipId::PIC16F877A;
    project().setChip(static_cast<ChipId>(chip));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QList<RadioGroup*> shownGroups;
    for (RadioGroup* g : form_->GroupBoxPIE1->findChildren<RadioGroup*>())
      if (g->isVisible()) shownGroups.append(g);
    std::sort(shownGroups.begin(), shownGroups.end(), [](const RadioGroup* a, const RadioGroup* b) {
      // These groups stand two to a row, so equal y values are settled by x; the result reads left
      // to right, then down.
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QCOMPARE(shownGroups.size(), psp ? 12 : 11);
    // Compares two truth values, so it checks both chips: PSPIE must come first on the 16F877A and
    // must not on the 16F876A.
    QCOMPARE(shownGroups.front() == form_->RadioGroupPSPIE, psp);
    // Two a row, named by their bits; in full for assistive tools.
    QCOMPARE(shownGroups.back()->title(), QStringLiteral("PIE2 : CCP2IE"));
    // The title is cut to the bit's name to fit half a row; the accessible name keeps the
    // explanation that was dropped.
    QCOMPARE(shownGroups.back()->accessibleName(), QStringLiteral("PIE2 : CCP2IE (capture ou comparaison)"));
    for (int i = 0; i < shownGroups.size(); ++i) {
      RadioGroup* g = shownGroups[i];
      QVERIFY2(!g->title().isEmpty(), qPrintable(g->objectName()));
      // A widget's geometry is in its parent's coordinates, the same ones the parent's rect uses,
      // so the two can be compared directly.
      QVERIFY2(g->parentWidget()->rect().contains(g->geometry()), qPrintable(g->objectName()));
      // Each item whole inside its group.
      for (int item = 0; item < g->count(); ++item)
        QVERIFY2(g->rect().contains(g->button(item)->geometry()), qPrintable(g->objectName()));
      if (i > 0) QVERIFY2(!shownGroups[i - 1]->geometry().intersects(g->geometry()), qPrintable(g->objectName()));
    }
    // One enable with the peripheral setting it depends on, the value that turns that on, and the
    // reason shown while it is off.
    struct Offered {
      RadioGroup* group;
      Setting mode;
      int on;
      const char* why;
    };
    // CCP2IE is tested on both chips and PSPIE is added only for the 16F877A. CCP2's mode takes
    // its values from the ccp1 names.
    std::vector<Offered> offered{{group(QStringLiteral("RadioGroupCCP2IE")), Setting::Ccp2Mode,
                                  ccp1::CompareInterrupt, "Disponible quand CCP2 est en marche (étape 3 bis)"}};
    if (psp)
      offered.push_back({form_->RadioGroupPSPIE, Setting::PspOn, 1,
                         "Disponible quand le port parallèle esclave est en marche (étape 3 bis)"});
    for (const Offered& o : offered) {
      QVERIFY(o.group);
      QVERIFY(!o.group->isEnabled());
      QCOMPARE(o.group->toolTip(), QString::fromUtf8(o.why));
      clickItem(o.group, 1);
      // The struct does not hold the enable's own setting, so it is derived from which group is
      // being tested.
      QCOMPARE(project().setting(o.group == form_->RadioGroupPSPIE ? Setting::Pspie : Setting::Ccp2ie), 0);
      QVERIFY(project().setSetting(o.mode, o.on));
      QVERIFY(o.group->isEnabled());
      clickItem(o.group, 1);
      QCOMPARE(project().setting(o.group == form_->RadioGroupPSPIE ? Setting::Pspie : Setting::Ccp2ie), 1);
      // Turning the peripheral off must clear the chosen enable on screen and grey its group
      // again.
      QVERIFY(project().setSetting(o.mode, 0));
      QCOMPARE(shown(o.group), 0);
      QVERIFY(!o.group->isEnabled());
    }
    // Every peripheral on: Tab reaches each enable in turn, each in sight.
    project().changeTogether([&] {
      // Tab skips disabled widgets, so a peripheral left off here would leave its enable unvisited
      // and the final count short.
      QVERIFY(project().setSetting(Setting::UsartMode, usart::Asynchronous));
      QVERIFY(project().setSetting(Setting::Timer1Mode, timer1::Internal));
      QVERIFY(project().setSetting(Setting::Timer2On, 1));
      QVERIFY(project().setSetting(Setting::Ccp1Mode, ccp1::CompareInterrupt));
      QVERIFY(project().setSetting(Setting::Ccp2Mode, ccp1::CompareInterrupt));
      QVERIFY(project().setSetting(Setting::ComparatorMode, 2));
      QVERIFY(project().setSetting(Setting::AdcOn, 1));
      QVERIFY(project().setSetting(Setting::SspMode, sspmode::I2cMaster));
      if (psp) QVERIFY(project().setSetting(Setting::PspOn, 1));
    });
    // A set, so a group visited more than once still counts once.
    QSet<RadioGroup*> reached;
    // Starts from a known place outside the box, so the walk has to enter it by Tab as a user
    // would.
    form_->RadioGroupGIE->button(0)->setFocus(Qt::TabFocusReason);
    // The limit of 40 presses makes an unreachable enable fail the count below and not loop for
    // ever.
    for (int key = 0; key < 40 && reached.size() < shownGroups.size(); ++key) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      // In the box, only the enables' items take the focus, not the area they scroll in.
      QWidget* focus = QApplication::focusWidget();
      QVERIFY2(!form_->GroupBoxPIE1->isAncestorOf(focus) || qobject_cast<QRadioButton*>(focus),
               qPrintable(focus->objectName()));
      // A radio button's parent is its group. For focus elsewhere the cast gives null or a group
      // outside the list, and the press is skipped.
      auto* g = qobject_cast<RadioGroup*>(QApplication::focusWidget()->parentWidget());
      if (!shownGroups.contains(g)) continue;
      reached.insert(g);
      // Mapping to the box's own coordinates takes scrolling into account. A group that received
      // the focus but was not scrolled into view would lie outside the box's rect and fail.
      const QRect seen(g->mapTo(form_->GroupBoxPIE1, QPoint(0, 0)), g->size());
      QVERIFY2(form_->GroupBoxPIE1->rect().contains(seen), qPrintable(g->objectName()));
    }
    QCOMPARE(reached.size(), shownGroups.size());
  }

  // An enabled PIE1 bit goes nowhere while GIE or PEIE is chosen off; one
  // not chosen yet says nothing, as the pin view does for INT.
  void theNoteNamesTheEnablesWithoutEffect_data() {
    // Item index to click in the group, 0 for off and 1 for on; -1 leaves the bit unchosen.
    QTest::addColumn<int>("gie");
    QTest::addColumn<int>("peie");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("both on") << 1 << 1 << QString() << QString();
    QTest::newRow("neither chosen") << -1 << -1 << QString() << QString();
    QTest::newRow("PEIE off") << 1 << 0
                              << QString::fromUtf8("EEIE, RCIE : sans effet, PEIE est à Interdiction.")
                              << QStringLiteral("EEIE, RCIE: no effect, PEIE is disabled.");
    QTest::newRow("GIE off") << 0 << 1
                             << QString::fromUtf8("EEIE, RCIE : sans effet, GIE est à Interdiction.")
                             << QStringLiteral("EEIE, RCIE: no effect, GIE is disabled.");
    // With both off the note names both bits and the sentence turns plural, so it cannot be made
    // by repeating the single-bit wording.
    QTest::newRow("both off") << 0 << 0
                              << QString::fromUtf8(
                                     "EEIE, RCIE : sans effet, GIE et PEIE sont à Interdiction.")
                              << QStringLiteral("EEIE, RCIE: no effect, GIE and PEIE are disabled.");
  }
  void theNoteNamesTheEnablesWithoutEffect() {
    QFETCH(int, gie);
    QFETCH(int, peie);
    QFETCH(QString, french);
    QFETCH(QString, english);
    project().setChip(ChipId::PIC16F648A);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // RCIE can be clicked only once the USART is on; EEIE needs no such step.
    QVERIFY(project().setSetting(Setting::UsartMode, usart::Asynchronous));
    clickItem(form_->RadioGroupPIE1EEIE, 1);
    clickItem(form_->RadioGroupRCIE, 1);
    if (gie >= 0) clickItem(form_->RadioGroupGIE, gie);
    if (peie >= 0) clickItem(form_->RadioGroupEEIE, peie);  // PEIE in bit 6's place
    QCOMPARE(form_->LabelPIE1note->text(), french);
    // An empty note must be hidden, not shown as a blank label.
    QCOMPARE(form_->LabelPIE1note->isVisible(), !french.isEmpty());
    // Assistive tools hear it with each enable it concerns, and only there.
    QCOMPARE(form_->RadioGroupRCIE->accessibleDescription(), french);
    // TXIE is available, since the USART is on, but it was not enabled, so the note does not
    // concern it.
    QVERIFY(form_->RadioGroupTXIE->accessibleDescription().isEmpty());
    // No setting changes here, so the note has to be rebuilt by the language switch itself.
    form_->retranslate(UiLanguage::English);
    QCOMPARE(form_->LabelPIE1note->text(), english);
    // A change that gives the enable effect clears the note.
    if (!french.isEmpty()) {
      // Both bits are clicked on whichever was off, so the same two steps serve the three rows
      // that have a note.
      clickItem(form_->RadioGroupGIE, 1);
      clickItem(form_->RadioGroupEEIE, 1);
      QVERIFY(form_->LabelPIE1note->text().isEmpty());
      QVERIFY(!form_->LabelPIE1note->isVisible());
    }
  }

  // Works on a form that is never shown, so it checks titles, items, tooltips and choices but not
  // visibility.
  void theLanguageSwitchKeepsTheEnables() {
    project().setChip(ChipId::PIC16F627A);
    // Timer1 goes on before its enable is set, the same order the window imposes.
    QVERIFY(project().setSetting(Setting::Timer1Mode, timer1::Internal));
    QVERIFY(project().setSetting(Setting::Tmr1ie, 1));
    QCOMPARE(form_->GroupBoxPIE1->title(), QStringLiteral("Registre PIE1 (banque 1)"));
    QCOMPARE(form_->RadioGroupTMR1IE->title(), QString::fromUtf8("TMR1IE (débordement du Timer1)"));
    QCOMPARE(form_->RadioGroupTMR1IE->items(), (QStringList{"Interdiction", "Autorisation"}));
    form_->retranslate(UiLanguage::English);
    QCOMPARE(form_->GroupBoxPIE1->title(), QStringLiteral("PIE1 register (bank 1)"));
    QCOMPARE(form_->RadioGroupTMR1IE->title(), QStringLiteral("TMR1IE (Timer1 overflow)"));
    QCOMPARE(form_->RadioGroupTMR1IE->items(), (QStringList{"Disable", "Enable"}));
    // The USART was never turned on here, so RCIE still carries its reason, which must follow the
    // language too.
    QCOMPARE(form_->RadioGroupRCIE->toolTip(), QStringLiteral("Available while the USART is on (step 3b)"));
    // Replacing the item texts must not lose the chosen index or write a new value to the project;
    // the next line checks the latter.
    QCOMPARE(shown(form_->RadioGroupTMR1IE), 1);
    QCOMPARE(project().setting(Setting::Tmr1ie), 1);
    form_->retranslate(UiLanguage::French);
    QCOMPARE(form_->RadioGroupTMR2IE->title(), QString::fromUtf8("TMR2IE (TMR2 égal à PR2)"));
    QCOMPARE(shown(form_->RadioGroupTMR1IE), 1);
  }

  // Tab reaches the PIE1 groups after INTCON's; an arrow key chooses through
  // the same seam as a click; a group its peripheral keeps off is skipped.
  void theKeyboardReachesAndChoosesThePie1Enables() {
    project().setChip(ChipId::PIC16F628A);
    // Only CCP1 is turned on. The USART and the comparators stay off, which is what makes RCIE and
    // CMIE groups that Tab must pass over.
    QVERIFY(project().setSetting(Setting::Ccp1Mode, ccp1::CaptureRising));
    form_->show();
    // The keys are sent to the application's focus widget, which is null unless one of its windows
    // is active.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QStringList reached;
    // Stops as soon as CCP1IE is reached, leaving the focus there for the arrow key below; 20
    // presses is the limit if it never is.
    for (int i = 0; i < 20 && !reached.contains(QStringLiteral("RadioGroupCCP1IE")); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      // The focus sits on a radio button, so the loop climbs to the group around it. Focus outside
      // any group adds nothing to the list.
      for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (qobject_cast<RadioGroup*>(w)) {
          reached << w->objectName();
          break;
        }
    }
    // On failure the message lists the groups that were visited, in order.
    QVERIFY2(reached.contains(QStringLiteral("RadioGroupCCP1IE")), qPrintable(reached.join(' ')));
    QVERIFY(reached.indexOf(QStringLiteral("RadioGroupRBIE")) <
            reached.indexOf(QStringLiteral("RadioGroupPIE1EEIE")));
    QVERIFY(!reached.contains(QStringLiteral("RadioGroupRCIE")));
    QVERIFY(!reached.contains(QStringLiteral("RadioGroupCMIE")));
    // The group stands at item 0, so one press of Right moves to item 1 and the project must read
    // 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(project().setting(Setting::Ccp1ie), 1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(form_->RadioGroupCCP1IE);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), form_->RadioGroupCCP1IE->title());
  }

  // One block per source: the box shows the model, and a click, the
  // keyboard and an assistive tool's toggle all change it, on every chip.
  void theBlocksChoiceFollowsTheProject_data() {
    QTest::addColumn<int>("chip");
    QTest::newRow("16F84A") << int(ChipId::PIC16F84A);
    QTest::newRow("16F628A") << int(ChipId::PIC16F628A);
    QTest::newRow("16F88") << int(ChipId::PIC16F88);
  }
  void theBlocksChoiceFollowsTheProject() {
    QFETCH(int, chip);
    project().setChip(static_cast<ChipId>(chip));
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCheckBox* box = form_->CheckBoxDispatch;
    QVERIFY(box->isVisible());
    // Compares with the project's own value, so the test does not depend on which choice is the
    // default.
    QCOMPARE(box->isChecked(), project().dispatch());
    // Sets a known start for the toggles that follow: the click gives false, Space gives true, and
    // the accessible action gives false again.
    project().setDispatch(true);
    QVERIFY(box->isChecked());
    // Aims near the left edge at mid height, where the indicator is drawn, because the widget's
    // centre may fall on empty space beside the text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(!project().dispatch());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(project().dispatch());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    // The action interface is what an assistive tool uses to toggle the box; it is checked before
    // being called below.
    QVERIFY(face && face->actionInterface());
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Un bloc par source d'interruption"));
    QVERIFY(!face->text(QAccessible::Description).isEmpty());
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!project().dispatch());
    form_->retranslate(UiLanguage::English);
    QCOMPARE(box->text(), QStringLiteral("One block per interrupt source"));
    // The language switch may change the words but not the choice.
    QCOMPARE(box->isChecked(), project().dispatch());
  }

  // The box and its words lie within the window, clear of the other controls.
  void theBlocksChoiceFitsBesideTheEnables_data() {
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("language");
    // Three chips by two languages give six rows, since both the room left and the length of the
    // text vary.
    for (ChipId id : {ChipId::PIC16F84A, ChipId::PIC16F628A, ChipId::PIC16F88})
      for (UiLanguage l : {UiLanguage::French, UiLanguage::English})
        QTest::addRow("%s %s", chipOf(id).name.data(), l == UiLanguage::French ? "fr" : "en") << int(id) << int(l);
  }
  void theBlocksChoiceFitsBesideTheEnables() {
    QFETCH(int, chip);
    QFETCH(int, language);
    project().setChip(static_cast<ChipId>(chip));
    // GIE off together with an enabled TMR1IE is what brings up the note, giving the most crowded
    // layout to test.
    project().assign(Field::GIE, 0);
    // The 16F84A has no Timer1 setting to offer here, so its rows run without the note.
    if (project().chip().hasPeripherals()) {
      QVERIFY(project().setSetting(Setting::Timer1Mode, timer1::Internal));
      QVERIFY(project().setSetting(Setting::Tmr1ie, 1));  // the note under the box is shown
    }
    form_->retranslate(static_cast<UiLanguage>(language));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCheckBox* box = form_->CheckBoxDispatch;
    QStyleOptionButton option;
    option.initFrom(box);
    // Adds the width of the indicator and the gap before the text, both asked of the running
    // style. A check box cuts off text that is too long without reporting it, so the sum is
    // compared with the widget's width.
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                          box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) + indicator <= box->width(), qPrintable(box->text()));
    const QRect place = box->geometry();
    QVERIFY(box->parentWidget()->rect().contains(place));
    // Only direct children of the same parent share its coordinates; the geometry of deeper
    // widgets could not be compared with this one.
    for (QWidget* other : box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (other != box && other->isVisible())
        QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
  }
};

}  // namespace tavrune

// Supplies main with an application object and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tavrune::Form8Test)
#include "form8_test.moc"
