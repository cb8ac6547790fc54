// The nine step windows together, as the program holds them: one project
// behind all of them, whatever changes it shows in every window at once.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "projectfile/projectfile.h"
#include "rules/completeness.h"
#include "stepharness.h"
#include "steps/form10.h"
#include "steps/form2.h"
#include "steps/form3.h"
#include "steps/form4.h"
#include "steps/form5.h"
#include "steps/form6.h"
#include "steps/form7.h"
#include "steps/form8.h"
#include "steps/form9.h"
#include "support/exampleproject.h"
#include "widgets/textgrid.h"

// The chip column of everythingFits_data stores ChipId in a QVariant, which needs the type known
// to Qt's meta-type system. The macro has to stand outside any namespace, hence the qualified
// name.
Q_DECLARE_METATYPE(tavrune::ChipId)

namespace tavrune {

using testing_support::clickButton;
using testing_support::clickItem;
using testing_support::shown;

namespace {

// Step and control name belong together as the key: RadioGroup1RA4 exists in step 4 for the
// direction and again in step 5 for the level. The step is the window number, 2 to 10, and the
// control is the Qt object name that groupOf() searches for.
struct FieldControl {
  int step;
  const char* control;
  Field field;
};

// Every choice with the window and group that show it, in file order.
constexpr FieldControl kFieldControls[] = {
    {2, "RadioGroup1CP", Field::CP},
    {2, "RadioGroup1WDT", Field::WDT},
    {2, "RadioGroup1PWRTE", Field::PWRTE},
    {2, "RadioGroup1OSC", Field::OSC},
    {3, "RadioGroup1NOT_RBPU", Field::NOT_RBPU},
    {3, "RadioGroup1INTEDG", Field::INTEDG},
    {3, "RadioGroup1T0CS", Field::T0CS},
    {3, "RadioGroup1T0SE", Field::T0SE},
    {3, "RadioGroup1PSA", Field::PSA},
    {3, "RadioGroup1PS2PS1PS0", Field::PS2PS1PS0},
    {3, "RadioGroup1prescalerTmr0", Field::prescalerTmr0},
    {3, "RadioGroup1prescalerWDT", Field::prescalerWDT},
    {4, "RadioGroup1RA4", Field::TRISA_RA4},
    {4, "RadioGroup1RA3", Field::TRISA_RA3},
    {4, "RadioGroup1RA2", Field::TRISA_RA2},
    {4, "RadioGroup1RA1", Field::TRISA_RA1},
    {4, "RadioGroup1RA0", Field::TRISA_RA0},
    {5, "RadioGroup1RA4", Field::PORTA_RA4},
    {5, "RadioGroup1RA3", Field::PORTA_RA3},
    {5, "RadioGroup1RA2", Field::PORTA_RA2},
    {5, "RadioGroup1RA1", Field::PORTA_RA1},
    {5, "RadioGroup1RA0", Field::PORTA_RA0},
    {6, "RadioGroupRB7", Field::TRISB_RB7},
    {6, "RadioGroupRB6", Field::TRISB_RB6},
    {6, "RadioGroupRB5", Field::TRISB_RB5},
    {6, "RadioGroup1RB4", Field::TRISB_RB4},
    {6, "RadioGroupRB3", Field::TRISB_RB3},
    {6, "RadioGroupRB2", Field::TRISB_RB2},
    {6, "RadioGroupRB1", Field::TRISB_RB1},
    {6, "RadioGroupRB0", Field::TRISB_RB0},
    {7, "RadioGroupRB7", Field::PORTB_RB7},
    {7, "RadioGroupRB6", Field::PORTB_RB6},
    {7, "RadioGroupRB5", Field::PORTB_RB5},
    {7, "RadioGroupRB4", Field::PORTB_RB4},
    {7, "RadioGroupRB3", Field::PORTB_RB3},
    {7, "RadioGroupRB2", Field::PORTB_RB2},
    {7, "RadioGroupRB1", Field::PORTB_RB1},
    {7, "RadioGroupRB0", Field::PORTB_RB0},
    {8, "RadioGroupGIE", Field::GIE},
    {8, "RadioGroupEEIE", Field::EEIE},
    {8, "RadioGroupT0IE", Field::T0IE},
    {8, "RadioGroupINTE", Field::INTE},
    {8, "RadioGroupRBIE", Field::RBIE},
};
// The helpers loop over this table, so a dropped row would quietly shrink what they check; the
// count stops the build instead.
static_assert(std::size(kFieldControls) == 43);  // every field of the 16F84A

// The fields only the family has.
constexpr FieldControl kFamilyControls[] = {
    {2, "RadioGroup1MCLRE", Field::MCLRE},   {2, "RadioGroup1BOREN", Field::BOREN},
    {2, "RadioGroup1LVP", Field::LVP},       {2, "RadioGroup1CPD", Field::CPD},
    {4, "RadioGroup1RA7", Field::TRISA_RA7}, {4, "RadioGroup1RA6", Field::TRISA_RA6},
    {4, "RadioGroup1RA5", Field::TRISA_RA5}, {5, "RadioGroup1RA7", Field::PORTA_RA7},
    {5, "RadioGroup1RA6", Field::PORTA_RA6}, {5, "RadioGroup1RA5", Field::PORTA_RA5},
};
// The five fuses of the 16F87 and 16F88 (CCPMX to FCMEN) have no control in step 2 yet.
static_assert(std::size(kFieldControls) + std::size(kFamilyControls) == index(Field::CCPMX));

// A string_view need not end in a zero byte, so the length is passed along with the pointer.
QString nameOf(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The text a control shows for a catalogue caption.
QString captionOf(const QWidget* control) {
  // Qt keeps the visible text under a different property for each kind of control. A RadioGroup is
  // a QGroupBox as well, so its title is read here.
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  // A control of another kind yields this marker, so the comparison in the caller fails with a
  // readable text.
  return QStringLiteral("<no caption>");
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one; the
// helpers stay under plain private so that they are not run as tests. A test changes the project
// by clicks or directly through project(), then compares windows and model. A failed QVERIFY or
// QCOMPARE returns only from the function it stands in, so a failure inside a helper does not by
// itself stop the test that called it.
class StepWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Owns the project and the fake dialogs that the nine windows are built on, so it is created
  // before them and released after them.
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
  std::unique_ptr<TForm7> form7_;
  std::unique_ptr<TForm8> form8_;
  std::unique_ptr<TForm9> form9_;
  std::unique_ptr<TForm10> form10_;

  // The one project behind all the windows, not a copy: a change made through this reference is
  // what they have to show. Valid only between init() and cleanup().
  ProjectConfig& project() { return step_->context.project; }

  // Takes steps 2 to 10 and does not check the range.
  StepWindow* window(int step) const {
    // Built anew on each call, because init() replaces the windows for every test. The order here
    // is by step number, not by construction.
    const std::array<StepWindow*, 9> windows{form2_.get(), form3_.get(), form4_.get(),
                                             form5_.get(), form6_.get(), form7_.get(),
                                             form8_.get(), form9_.get(), form10_.get()};
    // Step 2 is at index 0 and step 10 at index 8.
    return windows[static_cast<std::size_t>(step - 2)];
  }
  // The search goes down through nested boxes and gives null when no group in that window has the
  // name.
  RadioGroup* groupOf(const FieldControl& row) const {
    return window(row.step)->findChild<RadioGroup*>(QString::fromLatin1(row.control));
  }

  // Each window is told separately. A window left out here would keep its old texts and fail the
  // language tests.
  void retranslateAll(UiLanguage language) {
    form2_->retranslate(language);
    form3_->retranslate(language);
    form4_->retranslate(language);
    form5_->retranslate(language);
    form6_->retranslate(language);
    form7_->retranslate(language);
    form8_->retranslate(language);
    form9_->retranslate(language);
    form10_->retranslate(language);
  }

  void showOnly(int step) {
    // The wanted window is hidden along with the rest and then shown, so exactly one of the nine
    // is up whatever was visible before.
    for (int n = 2; n <= 10; ++n) window(n)->hide();
    window(step)->show();
    // Showing a window is asynchronous on many platforms; clicks and measurements wait until it is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window(step)));
  }

  // Every group shows its field, and a level group is enabled exactly by its flag.
  void expectEveryFieldShown() {
    for (const FieldControl& row : kFieldControls) {
      RadioGroup* group = groupOf(row);
      QVERIFY2(group, row.control);
      // No selection is -1 on both sides, so an unset field must show no checked button. shown()
      // gives -2 for two checked buttons, which matches no choice.
      QCOMPARE(shown(group), project().choice(row.field));
      if (isLevel(row.field)) QCOMPARE(group->isEnabled(), project().levelEnabled(row.field));
    }
  }

  // The example project, clicked in file order where a person can click.
  void clickTheExample() {
    const ProjectConfig example = testing_support::exampleProject();
    for (const FieldControl& row : kFieldControls) {
      const int wanted = example.choice(row.field);
      // A field the example leaves unset has nothing to click. One that already holds the wanted
      // value is skipped too, so an earlier click may settle several fields.
      if (wanted < 0 || project().choice(row.field) == wanted) continue;
      showOnly(row.step);
      clickItem(groupOf(row), wanted);
    }
    // Compares the skipped fields as well: one that is unset in the example must still be unset
    // after all the clicks.
    for (const FieldControl& row : kFieldControls)
      QCOMPARE(project().choice(row.field), example.choice(row.field));
  }

 private slots:
  // Runs before every test and also before every data row of everythingFits, so each starts with a
  // new project and newly built windows.
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    // The start-up order of the program.
    form2_ = std::make_unique<TForm2>(step_->context);
    form3_ = std::make_unique<TForm3>(step_->context);
    form4_ = std::make_unique<TForm4>(step_->context);
    // Step 6 comes before step 5 in this order; cleanup() mirrors it.
    form6_ = std::make_unique<TForm6>(step_->context);
    form5_ = std::make_unique<TForm5>(step_->context);
    form7_ = std::make_unique<TForm7>(step_->context);
    form8_ = std::make_unique<TForm8>(step_->context);
    form9_ = std::make_unique<TForm9>(step_->context);
    form10_ = std::make_unique<TForm10>(step_->context);
  }
  // Exact reverse of init(). The context goes last, since the windows were built on it.
  void cleanup() {
    form10_.reset();
    form9_.reset();
    form8_.reset();
    form7_.reset();
    form5_.reset();
    form6_.reset();
    form4_.reset();
    form3_.reset();
    form2_.reset();
    step_.reset();
  }

  void windowsCarryTheirNamesAndSteps() {
    for (int n = 2; n <= 10; ++n) {
      // Also proves the table in window(): a form in the wrong place there would give, for
      // instance, Form6 for step 5.
      QCOMPARE(window(n)->objectName(), QStringLiteral("Form%1").arg(n));
      QCOMPARE(window(n)->step(), n);
    }
  }

  // Walks the catalogue: every row names a control that shows its French text.
  void everyCatalogueRowShowsItsFrenchText() {
    for (int n = 2; n <= 10; ++n) {
      const std::string name = "Form" + std::to_string(n);
      const auto rows = TextCatalogue::windowRows(name);
      // Without this check a window name unknown to the catalogue would pass with no row compared.
      QVERIFY(!rows.empty());
      for (const CatalogueRow& row : rows) {
        const QString control = nameOf(row.control);
        const QString context = QStringLiteral("%1.%2").arg(nameOf(name), control);
        // A title row is about the window itself, so there is no child control to look for.
        if (row.kind == TextKind::Title) {
          QCOMPARE(window(n)->windowTitle(), toQString(row.french.front()));
          continue;
        }
        // Searched as a plain QWidget, because rows name groups, grids, buttons and labels alike;
        // the row's kind then decides which cast must succeed.
        QWidget* widget = window(n)->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable(context));
        if (row.kind == TextKind::Items) {
          auto* group = qobject_cast<RadioGroup*>(widget);
          QVERIFY2(group, qPrintable(context));
          QStringList expected;
          for (std::string_view item : row.french) expected.append(toQString(item));
          // The three start-up items that end in a blank.
          if (control == "RadioGroup1T0SE") expected[0] += ' ', expected[1] += ' ';
          if (control == "RadioGroup1prescalerTmr0") expected[0] += ' ';
          // The whole list is compared, so the number and order of the items count as well as
          // their texts.
          QCOMPARE(group->items(), expected);
        } else if (row.kind == TextKind::Header) {
          auto* grid = qobject_cast<TextGrid*>(widget);
          QVERIFY2(grid, qPrintable(context));
          // Header rows of one grid share its control name and differ by their column.
          QCOMPARE(grid->headerText(row.column), toQString(row.french.front()));
        } else {
          QCOMPARE(captionOf(widget), toQString(row.french.front()));
        }
      }
    }
  }

  void textsThatDoNotDependOnTheLanguage() {
    retranslateAll(UiLanguage::English);
    // The blank at the end of the title is part of the expected text.
    QCOMPARE(form2_->RadioGroup1OSC->title(), QStringLiteral("OSC (Oscillator Selection bits) "));
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    QCOMPARE(form2_->RadioGroup1CP->items(), (QStringList{"ON", "OFF"}));
    QCOMPARE(form2_->Label2->text(), QStringLiteral("f OSC1 / 4 (MHz)"));
    QCOMPARE(form3_->GroupBox1prescaler->title(), QStringLiteral("Prescaler"));
    QCOMPARE(form3_->RadioGroup1PS2PS1PS0->title(),
             QStringLiteral("PS2 PS1 PS0 (Prescaler rate select bits)"));
    QCOMPARE(form3_->RadioGroup1PS2PS1PS0->items().last(), QStringLiteral("111"));
    QCOMPARE(form3_->RadioGroup1T0CS->title(), QStringLiteral("T0CS (TMR0 Clock Source select bit)"));
    QCOMPARE(form5_->RadioGroup1RA0->items(), (QStringList{"0 (L)", "1 (H)"}));
    QCOMPARE(form8_->RadioGroupRBIE->title(),
             QStringLiteral("RBIE (RB<7:4> port change interrupt enable bit)"));
    for (int n = 2; n <= 10; ++n) {
      QCOMPARE(window(n)->Button1suivant->text(), QStringLiteral(">>"));
      QCOMPARE(window(n)->Button2precedant->text(), QStringLiteral("<<"));
    }
  }

  void startsWithNothingSelected() { expectEveryFieldShown(); }

  void clicksReachTheModelAndEveryWindowShowsIt() {
    clickTheExample();
    expectEveryFieldShown();
    // A fixed number beside the comparison with the model: item 7 is the last of the rate groups,
    // "111".
    QCOMPARE(shown(form3_->RadioGroup1PS2PS1PS0), 7);
  }

  void aProjectAppliedFromOutsideShowsEverywhere() {
    // Some state of our own first, so that the file has to change it.
    project().assign(Field::TRISA_RA4, 0);
    project().assign(Field::PORTA_RA4, 1);
    project().assign(Field::prescalerWDT, 6);
    // Goes through the bytes of a project file, so writing, reading and the refresh of the windows
    // are tested in one pass.
    const std::string bytes = writeProjectFile(testing_support::exampleProject());
    QCOMPARE(applyProjectFile(project(), bytes), OpenError::None);
    expectEveryFieldShown();
    // RA4 was made an output above, so its level group can be disabled here only if the direction
    // from the file has reached step 5.
    QVERIFY(!form5_->RadioGroup1RA4->isEnabled());  // the file makes RA4 "X"
    QVERIFY(form5_->RadioGroup1RA2->isEnabled());
    QCOMPARE(shown(form5_->RadioGroup1RA2), 1);
    QCOMPARE(form9_->StringGrid1->cell(2, 1), QStringLiteral("counter"));
    QCOMPARE(form9_->StringGrid1->cell(3, 2), QStringLiteral("20"));
    // The example has four variables, in rows 0 to 3, so row 4 is the first empty one; the count
    // field below must agree.
    QCOMPARE(form9_->StringGrid1->cell(4, 1), QString());
    QCOMPARE(form9_->EditNbVariables->text(), QStringLiteral("4"));
    QCOMPARE(form10_->StringGrid1->cell(0, 1), QStringLiteral("12"));
    QCOMPARE(form10_->StringGrid1->cell(1, 1), QStringLiteral("34"));
    // An EEPROM cell after the two data bytes shows 00, not an empty text.
    QCOMPARE(form10_->StringGrid1->cell(2, 1), QStringLiteral("00"));
  }

  void aCopiedProjectShowsEverywhere() {
    // Assigns onto the object the windows already use, so its address stays the same and the
    // assignment alone has to bring them up to date.
    project() = testing_support::exampleProject();
    expectEveryFieldShown();
    QCOMPARE(form9_->StringGrid1->cell(3, 1), QStringLiteral("delay"));
  }

  void switchingLanguageKeepsEverySelection() {
    clickTheExample();
    // A level of its own in a group the example leaves empty but enabled.
    showOnly(7);
    clickItem(form7_->RadioGroupRB1, 1);
    // The file bytes serve as a snapshot of the whole project. They must be equal after each
    // switch, so a change of language may not touch any saved value.
    const std::string before = writeProjectFile(project());

    retranslateAll(UiLanguage::English);
    QCOMPARE(writeProjectFile(project()), before);
    expectEveryFieldShown();
    QCOMPARE(form2_->windowTitle(), QStringLiteral("Step 2 -> Fuses"));
    // Read from the button itself, so a new item list that never reached the buttons would be
    // noticed.
    QCOMPARE(form2_->RadioGroup1OSC->button(2)->text(), QStringLiteral("XT Crystal/Resonator"));
    QCOMPARE(form4_->RadioGroup1RA4->title(), QStringLiteral("RA4/T0CKI pin"));
    QCOMPARE(form6_->RadioGroupRB3->items(), (QStringList{"output", "input", "X"}));
    QCOMPARE(form7_->GroupBoxPORTB->title(),
             testing_support::caption("Form7", "GroupBoxPORTB", UiLanguage::English));
    QCOMPARE(form8_->RadioGroupT0IE->items(), (QStringList{"Disable", "Enable"}));
    QCOMPARE(form9_->ButtonSup->text(), QStringLiteral("Remove"));

    retranslateAll(UiLanguage::French);
    QCOMPARE(writeProjectFile(project()), before);
    expectEveryFieldShown();
    QCOMPARE(form2_->RadioGroup1OSC->button(0)->text(),
             QStringLiteral("RC (oscillateur r\u00E9sistance / condensateur)"));
    QCOMPARE(form8_->RadioGroupT0IE->items(), (QStringList{"Interdiction", "Autorisation"}));
    QCOMPARE(form6_->Button1brochage->text(), QStringLiteral("Brochage"));
  }

  void aSwitchWithoutSelectionsSelectsNothing() {
    retranslateAll(UiLanguage::English);
    // The second call switches to the language already in use, which must be as harmless to the
    // empty selection as a real change.
    retranslateAll(UiLanguage::English);
    expectEveryFieldShown();
    for (const FieldControl& row : kFieldControls) QCOMPARE(project().choice(row.field), -1);
  }

  void interruptGroupsAndTheirPicture() {
    showOnly(8);
    clickItem(form8_->RadioGroupGIE, 0);
    clickItem(form8_->RadioGroupEEIE, 1);
    clickItem(form8_->RadioGroupRBIE, 1);
    QCOMPARE(project().choice(Field::GIE), 0);
    QCOMPARE(project().choice(Field::EEIE), 1);
    // This group was not clicked, so clicks on its neighbours must leave it unset.
    QCOMPARE(project().choice(Field::T0IE), -1);
    QCOMPARE(project().choice(Field::RBIE), 1);

    QDialog logic;
    // No dialog has been handed over yet, so the click must open nothing.
    clickButton(form8_->ButtonLogicinterrupt);
    QVERIFY(step_->dialogs.modalWindows.empty());
    form8_->setInterruptLogic(&logic);
    clickButton(form8_->ButtonLogicinterrupt);
    // Exactly one entry: the first click left none behind and the second opened the dialog once.
    QCOMPARE(step_->dialogs.modalWindows, std::vector<QDialog*>{&logic});
    QCOMPARE(form8_->ButtonLogicinterrupt->y(), 408);
    // The button must stay left of the "<<" button and below the INTCON box, without touching
    // either.
    QVERIFY(form8_->ButtonLogicinterrupt->geometry().right() < form8_->Button2precedant->x());
    QVERIFY(form8_->GroupBoxINTCON->geometry().bottom() < form8_->ButtonLogicinterrupt->y());
  }

  // The family's step 2: the eight fuses, each ON / OFF, and the eight oscillator modes.
  void step2FollowsTheChip() {
    project().setChip(ChipId::PIC16F628A);
    QStringList captions;
    // The window has not been shown, so isVisible() would be false for every group. isVisibleTo()
    // tells whether a group would appear with its window. The part of the title before the first
    // blank is the fuse name, as in "MCLRE (RA5/MCLR ...".
    for (RadioGroup* group : form2_->GroupBox1bitconfiguration->findChildren<RadioGroup*>())
      if (group->isVisibleTo(form2_.get())) captions << group->title().section(QLatin1Char(' '), 0, 0);
    // Eight captions that contain eight different names can only be those eight, with no extra and
    // no repeated group.
    QCOMPARE(captions.size(), 8);
    for (const char* fuse : {"CP", "WDT", "PWRTE", "CPD", "LVP", "BOREN", "MCLRE", "OSC"})
      QVERIFY2(captions.contains(QLatin1String(fuse)), fuse);
    QCOMPARE(form2_->RadioGroup1MCLRE->title(), QStringLiteral("MCLRE (RA5/MCLR Pin Function Select bit)"));
    QCOMPARE(form2_->RadioGroup1LVP->items(), (QStringList{"ON", "OFF"}));
    QCOMPARE(form2_->RadioGroup1OSC->count(), 8);
    clickItem(form2_->RadioGroup1OSC, 5);
    QCOMPARE(project().choice(Field::OSC), 5);
    QCOMPARE(form2_->RadioGroup1OSC->button(5)->text(), QStringLiteral("INTOSC 4 MHz"));
    // Back on the 16F84A: its four fuses where they always were; the mode it lacks is gone.
    project().setChip(ChipId::PIC16F84A);
    // Item 5 was selected and only items 0 to 3 remain, so the selection has to be dropped, as the
    // last check of this test confirms.
    QCOMPARE(form2_->RadioGroup1OSC->count(), 4);
    QCOMPARE(form2_->RadioGroup1OSC->geometry(), QRect(8, 240, 376, 140));
    QCOMPARE(form2_->RadioGroup1CP->geometry(), QRect(8, 24, 376, 64));
    QCOMPARE(form2_->GroupBox1bitconfiguration->geometry(), QRect(8, 8, 392, 392));
    QVERIFY(!form2_->RadioGroup1MCLRE->isVisibleTo(form2_.get()));
    QCOMPARE(shown(form2_->RadioGroup1OSC), -1);
  }

  // Steps 8 to 10 on the family: PEIE in bit 6's place and no interrupt
  // picture, the variable table from the shared registers into bank 0, the
  // chip's EEPROM; and the internal oscillator's 4 MHz in the calculator.
  void laterStepsFollowTheChip() {
    project().setChip(ChipId::PIC16F628A);
    QVERIFY(form8_->RadioGroupEEIE->title().startsWith(QStringLiteral("PEIE ")));
    QVERIFY(!form8_->ButtonLogicinterrupt->isVisibleTo(form8_.get()));
    // 16 shared registers, 70 to 7F, fill rows 0 to 15; the 80 registers from 20 to 6F follow in
    // rows 16 to 95, which makes 96.
    QCOMPARE(form9_->StringGrid1->rowCount(), 96);
    QCOMPARE(form9_->StringGrid1->cell(0, 0), QStringLiteral("70"));
    QCOMPARE(form9_->StringGrid1->cell(0, 1), QStringLiteral("W_TEMP"));
    QCOMPARE(form9_->StringGrid1->cell(16, 0), QStringLiteral("20"));
    QCOMPARE(form9_->StringGrid1->cell(95, 0), QStringLiteral("6F"));
    QCOMPARE(form10_->StringGrid1->rowCount(), 128);
    // Row number and EEPROM address are the same, so the last of 128 rows is 127, or 7F in
    // hexadecimal.
    QCOMPARE(form10_->StringGrid1->cell(127, 0), QStringLiteral("7F"));
    project().setChip(ChipId::PIC16F648A);
    QCOMPARE(form10_->StringGrid1->rowCount(), 256);
    QCOMPARE(form10_->StringGrid1->cell(255, 1), QStringLiteral("00"));

    showOnly(2);
    clickItem(form2_->RadioGroup1OSC, 5);  // INTOSC
    QCOMPARE(form2_->Edit1->text(), QStringLiteral("4"));
    // The oscillator frequency divided by four: 4 MHz gives 1.
    QCOMPARE(form2_->Edit2->text(), QStringLiteral("1"));
    QCOMPARE(form2_->Edit3->text(), QStringLiteral("1"));

    project().setChip(ChipId::PIC16F84A);
    QVERIFY(form8_->RadioGroupEEIE->title().startsWith(QStringLiteral("EEIE ")));
    QVERIFY(form8_->ButtonLogicinterrupt->isVisibleTo(form8_.get()));
    // Rows start at 0C, which is 12, so 68 of them end at 79, or 4F.
    QCOMPARE(form9_->StringGrid1->rowCount(), 68);
    QCOMPARE(form9_->StringGrid1->cell(0, 0), QStringLiteral("0C"));
    QCOMPARE(form10_->StringGrid1->rowCount(), 64);
  }

  // A family project is completed by clicks alone: every field it has is a
  // control that takes a click, once the fuses leave its pins free.
  void aFamilyProjectIsCompletedByClicks() {
    project().setChip(ChipId::PIC16F648A);
    // The loops below click radio groups only, so the three texts are set directly.
    project().setText(TextField::ProjectName, "led");
    project().setText(TextField::Author, "me");
    project().setText(TextField::Date, "24/12/2026");
    showOnly(2);
    clickItem(form2_->RadioGroup1OSC, 5);    // INTOSC: RA6 and RA7 free
    clickItem(form2_->RadioGroup1MCLRE, 1);  // RA5 an input
    clickItem(form2_->RadioGroup1LVP, 1);    // RB4 an I/O
    // Common rows first, then the family's. In both tables a pin's direction stands before its
    // level, so most levels are already enabled when their row is reached.
    std::vector<FieldControl> rows(std::begin(kFieldControls), std::end(kFieldControls));
    rows.insert(rows.end(), std::begin(kFamilyControls), std::end(kFamilyControls));
    for (const FieldControl& row : rows) {
      // The fuse clicks above and earlier rows may have settled a field; clicking it again could
      // undo that choice.
      if (project().choice(row.field) != -1) continue;
      RadioGroup* group = groupOf(row);
      QVERIFY2(group, row.control);
      if (!group->isEnabled()) continue;  // a level of a pin that is not an output
      showOnly(row.step);
      QVERIFY2(group->isVisible(), row.control);
      // Outputs where a pin can be one, so that the levels are asked too.
      const int item = isDirection(row.field) && group->button(0)->isEnabled() ? 0 : 1;
      // Item 0 of a direction is output and item 1 input. A pin whose output button is disabled,
      // such as RA5, gets 1, and so does every field that is not a direction.
      clickItem(group, item);
      QVERIFY2(project().choice(row.field) == item, row.control);
    }
    // The levels enabled by those outputs, now that they are.
    for (const FieldControl& row : rows)
      if (isLevel(row.field) && project().levelEnabled(row.field) && project().choice(row.field) == -1) {
        // Catches the levels whose group was still disabled when the first loop passed them.
        showOnly(row.step);
        clickItem(groupOf(row), 1);
      }
    QVERIFY(isComplete(project()));
    QCOMPARE(project().choice(Field::TRISA_RA5), 1);
    // RA5 is an input, so its level stays unset and the project counts as complete all the same.
    QCOMPARE(project().choice(Field::PORTA_RA5), -1);
  }

  // Every caption and item readable in full, nothing overlapping, in both languages.
  void everythingFits_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("english");
    QTest::addColumn<ChipId>("chip");
    // Nine steps with eight rows each give 72 runs, and the row name tells step, language and chip
    // when one fails.
    for (int n = 2; n <= 10; ++n) {
      QTest::addRow("step %d French", n) << n << false << ChipId::PIC16F84A;
      QTest::addRow("step %d English", n) << n << true << ChipId::PIC16F84A;
      QTest::addRow("step %d French 16F628A", n) << n << false << ChipId::PIC16F628A;
      QTest::addRow("step %d English 16F648A", n) << n << true << ChipId::PIC16F648A;
      QTest::addRow("step %d French 16F88", n) << n << false << ChipId::PIC16F88;
      QTest::addRow("step %d English 16F88", n) << n << true << ChipId::PIC16F88;
      QTest::addRow("step %d French 16F87", n) << n << false << ChipId::PIC16F87;
      QTest::addRow("step %d English 16F87", n) << n << true << ChipId::PIC16F87;
    }
  }
  void everythingFits() {
    QFETCH(int, step);
    QFETCH(bool, english);
    QFETCH(ChipId, chip);
    // Chip and language come before showing and measuring, because both change which texts and
    // controls there are to fit.
    project().setChip(chip);
    // The French rows measure the windows as they were built.
    if (english) retranslateAll(UiLanguage::English);
    showOnly(step);
    StepWindow* form = window(step);
    // A box shared by pages: each page is read as it is shown.
    QTabWidget* pages = form->findChild<QTabWidget*>();
    // A window without tabs, or with its tabs hidden for this chip, is measured once.
    const int pageCount = pages && pages->isVisibleTo(form) ? pages->count() : 1;
    for (int page = 0; page < pageCount; ++page) {
      if (pages && pages->isVisibleTo(form)) {
        pages->setCurrentIndex(page);
        // Lets the new page be laid out before its controls are measured.
        QCoreApplication::processEvents();
      }
      checkFits(form);
      // A failed check leaves only checkFits(), so the loop has to stop here itself.
      if (QTest::currentTestFailed()) return;
    }
  }

  // Measures what is on screen now, in three passes over groups, push buttons and labels, and then
  // looks for controls that overlap or stick out of their container.
  void checkFits(StepWindow* form) {
    for (RadioGroup* group : form->findChildren<RadioGroup*>()) {
      if (!group->isVisibleTo(form)) continue;  // a control of another chip
      const QString name = group->objectName();
      const int titleWidth = QFontMetrics(group->font()).horizontalAdvance(group->title());
      // The title needs 12 pixels to spare: a group 376 wide takes a title of at most 364.
      QVERIFY2(titleWidth + 12 <= group->width(),
               qPrintable(
                   QStringLiteral("%1 (title %2, width %3)").arg(name).arg(titleWidth).arg(group->width())));
      for (int i = 0; i < group->count(); ++i) {
        QRadioButton* button = group->button(i);
        const QString item = QStringLiteral("%1: %2 (needs %3 x %4, has %5 x %6)")
                                 .arg(name, button->text())
                                 .arg(button->sizeHint().width())
                                 .arg(button->sizeHint().height())
                                 .arg(button->width())
                                 .arg(button->height());
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(item));
        // One pixel less than the preferred height is accepted; the width has no such tolerance.
        QVERIFY2(button->height() >= button->sizeHint().height() - 1, qPrintable(item));
        // The button's geometry is relative to the group, so it can be compared directly with the
        // group's own rectangle.
        QVERIFY2(group->rect().contains(button->geometry()), qPrintable(item));
      }
    }
    // Radio buttons are not push buttons and were measured with their groups above.
    for (QAbstractButton* button : form->findChildren<QPushButton*>()) {
      const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
      QVERIFY2(textWidth + 12 <= button->width(), qPrintable(button->objectName()));
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
      if (label->isHidden()) continue;
      // A wrapping label is checked by the height its text takes at the present width, a
      // single-line label by its width alone.
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      QVERIFY2(fits, qPrintable(label->objectName()));
    }

    // Within each box, the controls lie inside it and apart from each other.
    QList<QWidget*> containers{form->body()};
    // Radio groups are left out because their buttons were checked against them above.
    for (QGroupBox* box : form->findChildren<QGroupBox*>())
      if (!qobject_cast<RadioGroup*>(box) && box->isVisibleTo(form)) containers.append(box);
    // Only the page in front; everythingFits() calls again for each of the others.
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
      if (tabs->currentWidget() && tabs->isVisibleTo(form)) containers.append(tabs->currentWidget());
    for (QWidget* container : containers) {
      QList<QWidget*> controls;
      // Direct children only, since geometries can be compared only between controls with the same
      // parent. Deeper ones are compared within their own box.
      for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) controls.append(child);
      for (qsizetype i = 0; i < controls.size(); ++i) {
        const QString name = controls[i]->objectName();
        QVERIFY2(container->rect().contains(controls[i]->geometry()), qPrintable(name));
        // Starting after i takes each pair once and never compares a control with itself: four
        // controls give six pairs.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
          const QString pair = name + QStringLiteral(" / ") + controls[j]->objectName();
          // Controls may touch but not share a pixel: one at x 8 with width 376 ends at 383, so a
          // neighbour at 384 passes.
          QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()), qPrintable(pair));
        }
      }
    }
  }
};

}  // namespace tavrune

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tavrune::StepWindowsTest)
#include "stepwindows_test.moc"
