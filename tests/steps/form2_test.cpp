/*
 * Drives the fuse and oscillator form through its real widgets with Qt Test and checks three
 * results: the widgets' texts and states, the choices stored in the project, and the messages or
 * windows recorded by the test context. Before every test function and data row, Qt Test calls
 * init(), which builds a fresh context and a shown form on it, so no row inherits choices from
 * another. A slot ending in _data fills the table whose rows the slot of the same base name
 * fetches. Clicks and typing go through the harness helpers, while chips are set directly on the
 * project, and the form has to follow both. Throughout, -1 from a choice, a setting or a shown
 * group means that nothing is chosen.
 */
#include "steps/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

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
  // Owns the context that the form is built on, so it has to outlive form_. Declared first, it is
  // also destroyed last if cleanup() has not already emptied both.
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm2> form_;

  // The typed texts use "#" for the regional separator and "~" for the other one.
  static QString withSeparators(QString text) {
    const QChar regional = QLatin1Char(TForm2::regionalSeparator());
    const QChar other = regional == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // The order of the two replacements is harmless because neither separator is itself a
    // placeholder. With a comma as regional separator, "2#5" becomes "2,5" and "2~5" becomes
    // "2.5"; with a point the two results swap. This lets the same rows hold on a machine of
    // either regional setting.
    return text.replace(QLatin1Char('#'), regional).replace(QLatin1Char('~'), other);
  }
  // Builds expected texts with formatGeneral and the form's own separator, so comparisons don't
  // depend on the machine's locale. The digits themselves are pinned as literals in
  // resultsUseTheRegionalSeparator().
  static QString formatted(double value) {
    return toQString(formatGeneral(value, TForm2::regionalSeparator()));
  }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    form_ = std::make_unique<TForm2>(step_->context);
    form_->show();
    // Visibility and focus checks further on need a window that is really on screen. If this
    // fails, Qt Test skips the test function instead of running it on a half-ready form.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    // The form goes before the context it was constructed with; the reverse order would leave a
    // live form on a destroyed context.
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
  // Passes the locale explicitly, so the result doesn't depend on the machine's settings, unlike
  // the tests that go through regionalSeparator().
  void separatorOfALocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(decimalSeparator(locale), separator);
  }

  void startsWithTheFixedCalculatorTexts() {
    QCOMPARE(form_->Edit1->text(), QStringLiteral("20"));
    QCOMPARE(form_->Edit2->text(), QStringLiteral("5"));
    // The starting texts agree with the formulas tested below: 20 * 0.25 = 5 and 4 / 20 = 0.2.
    // They are fixed strings, so the comma is expected even where the regional separator is a
    // point.
    QCOMPARE(form_->Edit3->text(), QStringLiteral("0,2"));
    QVERIFY(!form_->Edit1->isReadOnly());
    QVERIFY(form_->Edit2->isReadOnly());
    QVERIFY(form_->Edit3->isReadOnly());
    QCOMPARE(form_->Label3->text(), QString::fromUtf8("cycle (\xC2\xB5s)"));
  }

  // The accepted range is above 0 and up to 20 inclusive. "Error 2.0" stands for a number outside
  // it and "Error 2.1" for text that can't be read as a number. A lone separator belongs to the
  // first kind, together with zero, while an empty field belongs to the second.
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
    // Confirms that the field took the text unchanged, blanks included, before the click.
    // Otherwise a filtered character would show up later as a wrong calculation.
    QCOMPARE(form_->Edit1->text(), withSeparators(typed));
    clickButton(form_->Button1);

    // An accepted entry keeps the text as typed, so " 8 " is not trimmed, and fills the two
    // results from it: 8 * 0.25 = 2 and 4 / 8 = 0.5. The tiny row, 1E-20, checks that a very small
    // divisor still gives a result, 4e20, and no message.
    if (error.isEmpty()) {
      QVERIFY(step_->dialogs.messages.empty());
      QCOMPARE(form_->Edit1->text(), withSeparators(typed));
      QCOMPARE(form_->Edit2->text(), formatted(frequency * 0.25));
      QCOMPARE(form_->Edit3->text(), formatted(4.0 / frequency));
      return;
    }
    // Exactly one message is expected. QCOMPARE leaves the function when it fails, so the accesses
    // to messages[0] below are reached only when that element exists.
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

  // Spells out the digits instead of calling formatted(), so a change in the formatter can't slip
  // through on both sides of the comparison. For 3, the results are 0.75 and 4 / 3 cut to fifteen
  // significant digits, one before the separator and fourteen after.
  void resultsUseTheRegionalSeparator() {
    type(form_->Edit1, QStringLiteral("3"));
    clickButton(form_->Button1);
    const QChar separator = QLatin1Char(TForm2::regionalSeparator());
    QCOMPARE(form_->Edit2->text(), QStringLiteral("0") + separator + QStringLiteral("75"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("1") + separator + QStringLiteral("33333333333333"));
  }

  // Runs a refused and then an accepted calculation after a mode was clicked. Neither the reset on
  // error nor the new results may alter that mode or choose one of the other fuses, which have to
  // stay at -1.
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
    // Three chips with eight modes each give 24 rows, of which only modes 5 and 6 count as
    // internal. The chip travels as an int and is cast back in the test.
    for (ChipId chip : {ChipId::PIC16F627A, ChipId::PIC16F628A, ChipId::PIC16F648A})
      for (int mode = 0; mode < 8; ++mode)
        QTest::addRow("%s %s", chipOf(chip).name.data(), family[mode])
            << int(chip) << mode << (mode == 5 || mode == 6);
    // This chip has just four modes and none is internal, so its rows check that the typed
    // frequency survives each of them.
    for (int mode = 0; mode < 4; ++mode)
      QTest::addRow("16F84A mode %d", mode) << int(ChipId::PIC16F84A) << mode << false;
  }
  void internalOscillatorModesGiveTheCalculatorTheirFrequency() {
    QFETCH(int, chip);
    QFETCH(int, mode);
    QFETCH(bool, internal);
    step_->context.project.setChip(static_cast<ChipId>(chip));
    // Calculating with 3 first makes both outcomes distinguishable: 3 is neither the starting 20
    // nor the internal 4. After an internal mode the fields must read 4, 1 and 1, from 4 * 0.25
    // and 4 / 4; after another mode they must still show 3, 0.75 and 4 / 3.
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
    // The literal is split after the omega's two UTF-8 bytes because a hexadecimal escape takes
    // every hex digit that follows: written in one piece, the 2 would be read as part of \xA9.
    // Only the refused character is dropped; the digits on both sides stay.
    type(form_->Edit1, QString::fromUtf8("1\xCE\xA9"
                                         "2"));  // omega between the digits
    QCOMPARE(form_->Edit1->text(), QStringLiteral("12"));
  }

  // Groups are given by object name and fuses by their index, which fieldAt() turns back into a
  // Field in the test.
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
    // The other fuses must still be unchosen, which catches a group wired to the wrong field or to
    // more than one.
    for (Field other : {Field::CP, Field::WDT, Field::PWRTE, Field::OSC})
      if (other != fieldAt(field)) QCOMPARE(step_->context.project.choice(other), -1);
  }

  // Each fuse and choice of the 16F87 and 16F88 on its page, shown when
  // that page is, and a click on it chosen in the model.
  void fusesOfTwoWordsOnTheirPages_data() {
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("field");  // -1: IRCF, a setting
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("item");
    // One expected placement: the group's object name, its fuse index or -1, the tab page holding
    // it and the item to click. The same rows serve both chips.
    struct Row {
      const char* group;
      int field;
      int page;
      int item;
    };
    const Row rows[] = {
        {"RadioGroup1CP", index(Field::CP), 0, 1},       {"RadioGroup1WDT", index(Field::WDT), 0, 0},
        {"RadioGroup1PWRTE", index(Field::PWRTE), 0, 0}, {"RadioGroup1CPD", index(Field::CPD), 0, 1},
        {"RadioGroup1LVP", index(Field::LVP), 0, 1},     {"RadioGroup1BOREN", index(Field::BOREN), 0, 0},
        {"RadioGroup1MCLRE", index(Field::MCLRE), 0, 1}, {"RadioGroup1CCPMX", index(Field::CCPMX), 0, 1},
        {"RadioGroup1WRT", index(Field::WRT), 0, 2},     {"RadioGroup1OSC", index(Field::OSC), 1, 5},
        {"RadioGroup1IESO", index(Field::IESO), 1, 1},   {"RadioGroup1FCMEN", index(Field::FCMEN), 1, 0},
        {"RadioGroup1DEBUG", index(Field::DEBUG), 1, 0}, {"RadioGroup1IRCF", -1, 1, 7},
    };
    for (ChipId chip : {ChipId::PIC16F87, ChipId::PIC16F88})
      for (const Row& row : rows)
        QTest::addRow("%s %s", chipOf(chip).name.data(), row.group)
            << int(chip) << QString::fromLatin1(row.group) << row.field << row.page << row.item;
  }
  void fusesOfTwoWordsOnTheirPages() {
    QFETCH(int, chip);
    QFETCH(QString, group);
    QFETCH(int, field);
    QFETCH(int, page);
    QFETCH(int, item);
    ProjectConfig& project = step_->context.project;
    project.setChip(static_cast<ChipId>(chip));
    auto* radio = form_->findChild<RadioGroup*>(group);
    QVERIFY(radio);
    QTabWidget* pages = form_->TabControlFusibles;
    QVERIFY(pages->isVisible());
    QCOMPARE(radio->parentWidget(), pages->widget(page));
    // There are two pages, so 1 - page is the other one. Turning away first proves that the group
    // is hidden there, and turning back that the page alone makes it visible.
    pages->setCurrentIndex(1 - page);
    QVERIFY(!radio->isVisible());
    pages->setCurrentIndex(page);
    QVERIFY(radio->isVisible());
    if (field < 0) {
      // The speed waits for the internal oscillator.
      QVERIFY(!radio->isEnabled());
      // Item 5 of the oscillator group enables the speed. Only the IRCF row gets here; the group
      // stays disabled until that click, and a click on it before then could not choose anything.
      pages->setCurrentIndex(1);
      clickItem(form_->RadioGroup1OSC, 5);
      QVERIFY(radio->isEnabled());
    }
    clickItem(radio, item);
    // The speed is read from the project's settings and the fuses from its choices, as IRCF has no
    // Field of its own in this table.
    QCOMPARE(field < 0 ? project.setting(Setting::Ircf) : project.choice(fieldAt(field)), item);
    QCOMPARE(shown(radio), item);
  }

  // Ctrl+Tab and Ctrl+Shift+Tab (or Ctrl+PageDown and Ctrl+PageUp) turn the
  // pages as in step 3 bis, from a fuse on either page and from the
  // calculator's field and buttons beside them, leaving every choice as it was.
  void ctrlTabTurnsThePages_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");  // shown first
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<bool>("pageKeys");
    QTest::newRow("CP") << "RadioGroup1CP" << 0 << false << false;
    QTest::newRow("CP back") << "RadioGroup1CP" << 0 << true << false;
    QTest::newRow("IRCF") << "RadioGroup1IRCF" << 1 << false << false;
    QTest::newRow("OSC back") << "RadioGroup1OSC" << 1 << true << false;
    QTest::newRow("frequency field") << "Edit1" << 0 << false << false;
    QTest::newRow("frequency field back") << "Edit1" << 1 << true << false;
    QTest::newRow("calculate") << "Button1" << 1 << false << false;
    QTest::newRow("picture") << "Button1RC" << 0 << true << false;
    QTest::newRow("CP, Ctrl+PageDown") << "RadioGroup1CP" << 0 << false << true;
    QTest::newRow("OSC, Ctrl+PageUp") << "RadioGroup1OSC" << 1 << true << true;
    QTest::newRow("frequency field, Ctrl+PageDown") << "Edit1" << 0 << false << true;
    QTest::newRow("picture, Ctrl+PageUp") << "Button1RC" << 1 << true << true;
  }
  void ctrlTabTurnsThePages() {
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(bool, backwards);
    QFETCH(bool, pageKeys);
    ProjectConfig& project = step_->context.project;
    project.setChip(ChipId::PIC16F88);
    // Assigned through the model, not by a click, so that the speed's buttons are enabled: Qt
    // gives no keyboard focus to a disabled widget, and the IRCF row needs it.
    project.assign(Field::OSC, 5);  // INTRC_IO: the speed can be chosen
    QTabWidget* pages = form_->TabControlFusibles;
    pages->setCurrentIndex(page);
    QWidget* widget = form_->findChild<QWidget*>(control);
    QVERIFY(widget);
    // For a group, the key has to go to one of its radio buttons, as it would for a user who is on
    // a fuse; the field and the plain buttons receive it themselves.
    if (auto* group = qobject_cast<RadioGroup*>(widget)) widget = group->button(0);
    form_->activateWindow();
    // hasFocus() is true only inside the active window, so activation is awaited before the focus
    // is set and checked.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    // A copy taken just before the key press. Comparing the whole project afterwards shows whether
    // the shortcut also reached the radio button and changed a choice.
    const ProjectConfig before = project;
    if (pageKeys)
      QTest::keyClick(widget, backwards ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::ControlModifier);
    else if (backwards)
      QTest::keyClick(widget, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
      QTest::keyClick(widget, Qt::Key_Tab, Qt::ControlModifier);
    // With two pages, turning either way ends on the other one. The rows that go back from page 0
    // or forward from page 1 therefore expect the turn to wrap round.
    QCOMPARE(pages->currentIndex(), 1 - page);
    QVERIFY(project == before);
    QVERIFY(page == 0 ? form_->RadioGroup1IRCF->isVisible() : form_->RadioGroup1CP->isVisible());
  }

  // The family's and the 16F84A's fuses keep their places in the one box,
  // also after a project of two words.
  void oneBoxChipsKeepTheirPlaces_data() {
    QTest::addColumn<int>("chip");
    QTest::addColumn<QRect>("cp");
    QTest::addColumn<QRect>("osc");
    QTest::newRow("16F84A") << int(ChipId::PIC16F84A) << QRect(8, 24, 376, 64) << QRect(8, 240, 376, 140);
    QTest::newRow("16F628A") << int(ChipId::PIC16F628A) << QRect(8, 24, 376, 44) << QRect(8, 346, 376, 110);
  }
  void oneBoxChipsKeepTheirPlaces() {
    QFETCH(int, chip);
    QFETCH(QRect, cp);
    QFETCH(QRect, osc);
    // Passing through the 16F88 first moves the fuses onto the tab pages. The second setChip()
    // then has to bring them back, so a place or parent left over from the pages shows up here.
    step_->context.project.setChip(ChipId::PIC16F88);
    step_->context.project.setChip(static_cast<ChipId>(chip));
    QVERIFY(!form_->TabControlFusibles->isVisible());
    QVERIFY(!form_->RadioGroup1IRCF->isVisible());
    for (RadioGroup* group : {form_->RadioGroup1CCPMX, form_->RadioGroup1WRT, form_->RadioGroup1DEBUG,
                              form_->RadioGroup1IESO, form_->RadioGroup1FCMEN})
      QVERIFY(!group->isVisible());
    // Geometry is relative to the parent widget, so the rectangles mean something only once the
    // parent is known to be the one box again.
    QCOMPARE(form_->RadioGroup1CP->parentWidget(), form_->GroupBox1bitconfiguration);
    QCOMPARE(form_->RadioGroup1CP->geometry(), cp);
    QCOMPARE(form_->RadioGroup1OSC->parentWidget(), form_->GroupBox1bitconfiguration);
    QCOMPARE(form_->RadioGroup1OSC->geometry(), osc);
    if (chip == int(ChipId::PIC16F84A))
      QCOMPARE(form_->RadioGroup1OSC->count(), 4);
    else
      QCOMPARE(form_->RadioGroup1OSC->button(5)->text(), QStringLiteral("INTOSC 4 MHz"));
  }

  // The 16F88's modes by its header's names, in the order of its table, in
  // both languages; the speed's items are OSCCON's, the calculator takes them.
  void modesAndSpeedsOfTheInternalOscillator_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("hz");
    QTest::addColumn<QString>("item");
    const int hz[] = {31'250, 125'000, 250'000, 500'000, 1'000'000, 2'000'000, 4'000'000, 8'000'000};
    const char* french[] = {"31,25 kHz", "125 kHz", "250 kHz", "500 kHz", "1 MHz", "2 MHz", "4 MHz", "8 MHz"};
    for (int speed = 0; speed < 8; ++speed) {
      QTest::addRow("French %s", french[speed])
          << false << speed << hz[speed] << QString::fromLatin1(french[speed]);
      // Only "31,25 kHz" contains a comma, so it alone changes, to "31.25 kHz"; the other labels
      // are the same in both languages.
      QString english = QString::fromLatin1(french[speed]).replace(QLatin1Char(','), QLatin1Char('.'));
      QTest::addRow("English %s", qPrintable(english)) << true << speed << hz[speed] << english;
    }
  }
  void modesAndSpeedsOfTheInternalOscillator() {
    QFETCH(bool, english);
    QFETCH(int, speed);
    QFETCH(int, hz);
    QFETCH(QString, item);
    ProjectConfig& project = step_->context.project;
    project.setChip(ChipId::PIC16F88);
    // The French rows use the form as constructed, so they also check that French is its starting
    // language.
    if (english) form_->retranslate(UiLanguage::English);
    form_->TabControlFusibles->setCurrentIndex(1);
    // Looks for the oscillator field in whichever configuration word holds it. Button number and
    // table position must match, because the number clicked is what the project stores; each label
    // starts with the table's name followed by an opening bracket.
    for (const ConfigWord& word : project.chip().configWords)
      for (const ConfigField& f : word.fields)
        if (f.field == Field::OSC)
          for (std::size_t mode = 0; mode < f.settings.size(); ++mode)
            QVERIFY(form_->RadioGroup1OSC->button(static_cast<int>(mode))
                        ->text()
                        .startsWith(toQString(f.settings[mode].text) + QStringLiteral(" (")));
    QCOMPARE(form_->RadioGroup1IRCF->button(speed)->text(), item);

    clickItem(form_->RadioGroup1OSC, 6);  // INTRC_CLKOUT: 4 MHz until chosen otherwise
    QCOMPARE(shown(form_->RadioGroup1IRCF), 6);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("4"));
    clickItem(form_->RadioGroup1IRCF, speed);
    // The project holds the frequency in hertz and the field shows megahertz. For speed 0, 31250
    // Hz gives 0.03125 in Edit1 and 4e6 / 31250 = 128 in Edit3. In the row for speed 6 the click
    // lands on the item already chosen and must give the same agreement.
    QCOMPARE(project.setting(Setting::Frequency), hz);
    QCOMPARE(form_->Edit1->text(), formatted(hz / 1e6));
    QCOMPARE(form_->Edit3->text(), formatted(4e6 / hz));
    QVERIFY(step_->dialogs.messages.empty());
    // A crystal: no speed of OSCCON's, the calculator's frequency is typed.
    clickItem(form_->RadioGroup1OSC, 1);
    // Leaving the internal oscillator has to clear the stored speed as well as disable the group;
    // otherwise a stale speed would remain in the project behind a disabled control.
    QCOMPARE(project.setting(Setting::Ircf), -1);
    QCOMPARE(shown(form_->RadioGroup1IRCF), -1);
    QVERIFY(!form_->RadioGroup1IRCF->isEnabled());
  }

  void fuseItemsAreBlueAndBold() {
    for (RadioGroup* group :
         {form_->RadioGroup1CP, form_->RadioGroup1WDT, form_->RadioGroup1PWRTE, form_->RadioGroup1OSC}) {
      for (int i = 0; i < group->count(); ++i) {
        // A palette keeps separate colours for active, inactive and disabled widgets, so the
        // active one is asked for by name and the check doesn't depend on the window's current
        // state.
        QCOMPARE(group->button(i)->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(group->button(i)->font().bold());
      }
    }
  }

  void helpButtonsOpenTheirPictures() {
    QDialog rc, ext, quartz;
    form_->setOscillatorPictures(&rc, &ext, &quartz);
    // The buttons are clicked in a different order from the arguments above. The recorded list
    // must follow the clicks, so two pictures swapped in the wiring would not go unnoticed.
    clickButton(form_->Button2quartz);
    clickButton(form_->Button1RC);
    clickButton(form_->Button1ext);
    const std::vector<QDialog*> expected{&quartz, &rc, &ext};
    QCOMPARE(step_->dialogs.modalWindows, expected);
  }

  void helpButtonsTopToBottomRcExtQuartz() {
    // Qt's y coordinate grows downwards, so the smaller value is the higher button.
    QVERIFY(form_->Button1RC->y() < form_->Button1ext->y());
    QVERIFY(form_->Button1ext->y() < form_->Button2quartz->y());
    QCOMPARE(form_->Button1RC->parentWidget(), form_->GroupBoxschemaOSC);
  }
};

}  // namespace tavrune

// Supplies main() with an application object and runs the slots. The test class is defined in a
// source file, so moc's output for its Q_OBJECT has to be included after it.
QTEST_MAIN(tavrune::Form2Test)
#include "form2_test.moc"
