// The pin view: opened by its menu item or F2 from every window, it follows
// the project (a click, an open, a rule) and the language, as a screen reader
// reads it; the keyboard reaches its table; its picture is saved as SVG or
// PNG through the file layer.

#include "appfixture.h"

#include "app/pinviewwindow.h"
#include "projectfile/projectfile.h"
#include "steps/form3.h"
#include "steps/form4.h"
#include "support/exampleproject.h"
#include "support/testchips.h"
#include "ui/pindiagram.h"
#include "widgets/accessiblenames.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;
using testing_support::writeBytes;

namespace {

TFormPinView& openedView(Program& program) {
  // Triggering comes first because pinView() is null until the view has been opened once. Later
  // calls show the existing view again, so references from earlier calls stay usable.
  program.form1().VuedesBroches1->trigger();
  return *program.wizard->pinView();
}

// A cell of the table as an assistive tool reads it; row and column 0-based.
QString readCell(const TFormPinView& view, int row, int column) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.TablePins);
  // A missing table or cell gives a text in brackets instead of a null access, so the comparison
  // in the test fails with a readable value.
  if (!table || !table->tableInterface()) return QStringLiteral("(no table)");
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

QString readHeader(const TFormPinView& view, int column) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.TablePins);
  if (!table || !table->tableInterface()) return QStringLiteral("(no table)");
  return table->tableInterface()->columnDescription(column);
}

// Direction, level and function of pin n, as read.
QString readPin(const TFormPinView& view, int number) {
  // Pins count from 1 and rows from 0, so pin 18 is row 17. The result has two bars even where
  // parts are empty: "sortie|1 (H)|" is an output at high level without a function, and "||"
  // followed by text is a pin with nothing but a function.
  const int row = number - 1;
  return readCell(view, row, 2) + QLatin1Char('|') + readCell(view, row, 3) + QLatin1Char('|') +
         readCell(view, row, 4);
}

// A text the SVG draws, where it draws it.
struct DrawnText {
  double x;
  double y;
  QString text;
};

std::vector<DrawnText> drawnTexts(const QByteArray& svg) {
  std::vector<DrawnText> texts;
  static const QRegularExpression element(
      QStringLiteral("<text [^>]*x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>([^<]*)</text>"));
  for (const QRegularExpressionMatch& m : element.globalMatch(QString::fromUtf8(svg)))
    texts.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
  return texts;
}

// Clicks the item's button as a user would, so the choice takes the path from the widget to the
// project and is not set in the project directly.
void click(RadioGroup* group, int item) { QTest::mouseClick(group->button(item), Qt::LeftButton); }

// A new project, then ">>" up to the step.
void goToStep(Program& program, int step) {
  program.form1().Nouveau1->trigger();
  program.walkToStep(step);
}

}  // namespace

// Whether the view was fitted to a screen too small for it: its picture scrolls.
bool scrolls(const TFormPinView& view) {
  return view.ScrollPicture->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

class PinViewTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuItemOpensItBesideTheWizard() {
    Program program;
    // The view is made on first use, so a program in which nobody opened it has none.
    QVERIFY(!program.wizard->pinView());
    TFormPinView& view = openedView(program);
    QVERIFY(view.isVisible());
    QVERIFY(view.isWindow());
    // A modal view would block the wizard. The lines below depend on its being a window of its own
    // beside the steps, which take input while it is open.
    QVERIFY(!view.isModal());
    QVERIFY(program.form1().isVisible());
    QCOMPARE(view.windowTitle(), QStringLiteral("Vue des broches"));
    // Steps stay usable while it is open.
    program.form1().Nouveau1->trigger();
    QVERIFY(program.form1().EditNom->isEnabled());
    QCOMPARE(readCell(view, 0, 1), QStringLiteral("RA2"));
    QCOMPARE(readCell(view, 17, 0), QStringLiteral("18"));
  }

  // F2 from the window in front, also while an edit field has the focus.
  void f2OpensItFromEveryWindow_data() {
    QTest::addColumn<int>("step");
    for (int n = 1; n <= Wizard::kStepCount; ++n)
      QTest::newRow(qPrintable(QStringLiteral("step %1").arg(n))) << n;
  }

  void f2OpensItFromEveryWindow() {
    QFETCH(int, step);
    Program program;
    goToStep(program, step);
    StepWindow& window = program.step(step);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The key goes to the widget that has the focus, so an edit field gets the chance to swallow
    // it. A step where nothing has the focus receives the key in the window itself.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(focus, Qt::Key_F2);
    QVERIFY(program.wizard->pinView());
    QVERIFY(program.wizard->pinView()->isVisible());
  }

  void itFollowsEveryChange_data() {
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<std::function<void(Program&)>>("change");
    // Before the click RA2 has no direction, so its level is empty as well. Once it is an output
    // the level applies but is still open, which reads "non choisi" in the middle part.
    QTest::newRow("a choice in step 4")
        << 1 << QString::fromUtf8("non choisie||") << QString::fromUtf8("sortie|non choisi|")
        << std::function<void(Program&)>([](Program& program) {
             goToStep(program, 4);
             auto& form4 = static_cast<TForm4&>(program.step(4));
             click(form4.RadioGroup1RA2, 0);
           });
    QTest::newRow("an open") << 1 << QString::fromUtf8("non choisie||") << QString::fromUtf8("sortie|1 (H)|")
                             << std::function<void(Program&)>([](Program& program) {
                                  // Static, so the folder and the file in it outlive this function
                                  // and are removed when the test program ends.
                                  static QTemporaryDir folder;
                                  const QString path = folder.filePath(QStringLiteral("blink.mcq"));
                                  writeBytes(path, writeProjectFile(exampleProject()));
                                  // The answer must be in place before the menu item is triggered,
                                  // because the command asks for the file name at once.
                                  program.dialogs.fileAnswers.push_back(path);
                                  program.form1().Ouvrir1->trigger();
                                });
    // Picking the watchdog's rate takes the prescaler from Timer0.
    QTest::newRow("the prescaler rule")
        << 3
        << QString::fromUtf8(
               "entrée||horloge du Timer0, active sur front descendant ; prescaler du Timer0 = 1:256")
        << QString::fromUtf8(
               "entrée||horloge du Timer0, active sur front descendant ; Timer0 sans prescaler (1:1)")
        << std::function<void(Program&)>([](Program& program) {
             goToStep(program, 3);
             auto& form3 = static_cast<TForm3&>(program.step(3));
             // The two lists exclude each other. Timer0 starts at choice 8, which is 1:256, and
             // falls back to 1:1 when the watchdog takes a rate. The view has to show this
             // although Timer0's own list was not touched.
             click(form3.RadioGroup1prescalerWDT, 7);
           });
  }

  void itFollowsEveryChange() {
    QFETCH(int, pin);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(std::function<void(Program&)>, change);
    Program program;
    // These choices give pin 3 a clock function to read, which the prescaler row needs. Pin 1,
    // which the other rows look at, is left without a direction.
    program.context.project.assign(Field::T0CS, 1);
    program.context.project.assign(Field::T0SE, 1);
    program.context.project.assign(Field::TRISA_RA4, 1);
    program.context.project.assign(Field::prescalerTmr0, 8);
    TFormPinView& view = openedView(program);
    // Reading the pin before the change makes sure that the new text is caused by the change and
    // was not there from the start.
    QCOMPARE(readPin(view, pin), before);
    change(program);
    QCOMPARE(readPin(view, pin), after);
    // The picture shows the same pin table.
    const Pinout shown = view.PinPicture->pins();
    // The picture's pins are held in an array from 0, hence pin - 1. Of the expected text only the
    // part before the first bar, the direction, is compared.
    QCOMPARE(toQString(shown[static_cast<std::size_t>(pin - 1)].directionText),
             after.section(QLatin1Char('|'), 0, 0));
  }

  // Each chip's pins, names and fuses; the view follows a chip switch while open.
  void itDrawsAndListsTheProjectsChip_data() {
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("pin4");
    QTest::addColumn<QString>("pin10");
    QTest::addColumn<QString>("pin4Reads");
    QTest::newRow("16F84A") << int(ChipId::PIC16F84A) << "MCLR"
                            << "RB4"
                            << QString::fromUtf8(
                                   "||reset, actif au niveau bas (relié à VDD pour que le programme tourne)");
    // These three chips share pin names and fuses, so one set of expectations serves them all, and
    // a failure still names the chip through the row's name.
    for (ChipId chip : {ChipId::PIC16F627A, ChipId::PIC16F628A, ChipId::PIC16F648A})
      QTest::newRow(chipOf(chip).name.data()) << int(chip) << "RA5/MCLR/VPP"
                                              << "RB4/PGM"
                                              << "||broche de reset MCLR (MCLRE = ON)";
    for (ChipId chip : {ChipId::PIC16F87, ChipId::PIC16F88})
      QTest::newRow(chipOf(chip).name.data()) << int(chip) << "RA5/MCLR/VPP"
                                              << "RB4/SCK/SCL"
                                              << "||broche de reset MCLR (MCLRE = ON)";
  }
  void itDrawsAndListsTheProjectsChip() {
    QFETCH(int, chip);
    QFETCH(QString, pin4);
    QFETCH(QString, pin10);
    QFETCH(QString, pin4Reads);
    Program program;
    TFormPinView& view = openedView(program);
    // The chip is changed while the view is open, so the names and the title of the picture must
    // be replaced and not merely filled in at creation.
    program.context.project.setChip(static_cast<ChipId>(chip));
    // Choice 0 of this fuse is ON, as the expected texts say. The 16F84A has no such fuse, and its
    // row expects the fixed reset text in spite of the assignment.
    program.context.project.assign(Field::MCLRE, 0);
    QCOMPARE(readCell(view, 3, 1), pin4);
    QCOMPARE(readCell(view, 9, 1), pin10);
    QCOMPARE(readPin(view, 4), pin4Reads);
    const QString name = QString::fromLatin1(chipOf(static_cast<ChipId>(chip)).name.data());
    QVERIFY2(view.PinPicture->accessibleName().endsWith(name), qPrintable(view.PinPicture->accessibleName()));
  }

  // A pin a peripheral takes is named by its role, as a fuse's pin is, with
  // the PIE1 interrupt it raises once enabled and why that may do nothing;
  // RA0 to RA3 are digital only where nothing takes them. Each change
  // reaches the open view, in both languages; turned off, the pin is free.
  void itNamesThePinsThePeripheralsTake_data() {
    using Settings = QList<QPair<int, int>>;
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::addColumn<ChipId>("chip");
    QTest::newRow("RX") << Settings{{int(Setting::UsartMode), usart::Asynchronous}} << 7
                        << QStringLiteral("||RX de l'USART") << QStringLiteral("||the USART's RX")
                        << ChipId::PIC16F628A;
    QTest::newRow("PWM") << Settings{{int(Setting::Ccp1Mode), ccp1::Pwm}} << 9
                         << QStringLiteral("||sortie PWM de CCP1") << QStringLiteral("||CCP1's PWM output")
                         << ChipId::PIC16F628A;
    QTest::newRow("comparator input")
        << Settings{{int(Setting::ComparatorMode), 2}} << 17
        << QString::fromUtf8("||entrée analogique du comparateur 1 (VIN-)")
        << QStringLiteral("||comparator 1's analog input (VIN-)") << ChipId::PIC16F628A;
    QTest::newRow("Timer1 crystal") << Settings{{int(Setting::Timer1Mode), timer1::Oscillator}} << 12
                                    << QStringLiteral("||quartz du Timer1 (T1OSO)")
                                    << QStringLiteral("||Timer1's crystal (T1OSO)") << ChipId::PIC16F628A;
    QTest::newRow("VREF output") << Settings{{int(Setting::VrefOn), 1}, {int(Setting::VrefOutput), 1}} << 1
                                 << QStringLiteral("||sortie de VREF") << QStringLiteral("||VREF output")
                                 << ChipId::PIC16F628A;
    // One comparator leaves RA0 to the port, with the comparators on.
    QTest::newRow("RA0 free in mode 101")
        << Settings{{int(Setting::ComparatorMode), 5}} << 17
        << QString::fromUtf8("non choisie||numérique : inutilisée par ce mode des comparateurs")
        << QStringLiteral("not chosen||digital: unused by this comparator mode") << ChipId::PIC16F628A;
    QTest::newRow("RCIE enabled, PEIE off")
        << Settings{{int(Setting::UsartMode), usart::Asynchronous}, {int(Setting::Rcie), 1}} << 7
        << QString::fromUtf8("||RX de l'USART ; interruption RCIE autorisée (sans effet : PEIE désactivé)")
        << QStringLiteral("||the USART's RX; RCIE interrupt enabled (no effect: PEIE disabled)")
        << ChipId::PIC16F628A;
    QTest::newRow("TMR1IE on T1CKI")
        << Settings{{int(Setting::Timer1Mode), timer1::External}, {int(Setting::Tmr1ie), 1}} << 12
        << QString::fromUtf8(
               "||entrée d'horloge T1CKI du Timer1 ; interruption TMR1IE autorisée (sans effet : PEIE "
               "désactivé)")
        << QStringLiteral("||Timer1's T1CKI clock input; TMR1IE interrupt enabled (no effect: PEIE disabled)")
        << ChipId::PIC16F628A;
    // The 16F88: its USART on RB2 and RB5, an analog input, a reference.
    QTest::newRow("16F88 TX") << Settings{{int(Setting::UsartMode), usart::Asynchronous}} << 11
                              << QStringLiteral("||TX de l'USART") << QStringLiteral("||the USART's TX")
                              << ChipId::PIC16F88;
    QTest::newRow("16F88 AN0") << Settings{{int(Setting::AdcOn), 1}, {int(Setting::Ansel), 1}} << 17
                               << QString::fromUtf8("||entrée analogique AN0")
                               << QStringLiteral("||analog input AN0") << ChipId::PIC16F88;
    QTest::newRow("16F88 AN5") << Settings{{int(Setting::AdcOn), 1}, {int(Setting::Ansel), 0x20}} << 12
                               << QString::fromUtf8("||entrée analogique AN5")
                               << QStringLiteral("||analog input AN5") << ChipId::PIC16F88;
    QTest::newRow("16F88 VREF+") << Settings{{int(Setting::AdcOn), 1},
                                             {int(Setting::AdcReferences), vcfg::kVrefPlus}}
                                 << 2 << QString::fromUtf8("||référence VREF+ du convertisseur A/N")
                                 << QStringLiteral("||the ADC's VREF+ reference") << ChipId::PIC16F88;
  }

  void itNamesThePinsThePeripheralsTake() {
    using Settings = QList<QPair<int, int>>;
    QFETCH(Settings, settings);
    QFETCH(int, pin);
    QFETCH(QString, french);
    QFETCH(QString, english);
    QFETCH(ChipId, chip);
    Program program;
    ProjectConfig& project = program.context.project;
    project.setChip(chip);
    // With the global enable on, PEIE is the one switch still off, so it is the reason the two
    // interrupt rows expect in the text.
    project.assign(Field::GIE, 1);
    project.assign(Field::EEIE, 0);  // PEIE
    TFormPinView& view = openedView(program);
    const QString before = readPin(view, pin);
    // setSetting reports whether it took the value. A refusal stops the test here, where the cause
    // is clearer than in a wrong pin text further down.
    for (const auto& [setting, value] : settings) QVERIFY(project.setSetting(settingAt(setting), value));
    QCOMPARE(readPin(view, pin), french);
    program.form1().English->trigger();
    QCOMPARE(readPin(view, pin), english);
    // Back to French before the settings are undone, because the text kept in before is French and
    // is compared again at the end.
    program.form1().Francais->trigger();
    // Undone in reverse order, each to its power-on value, so that a setting which builds on an
    // earlier one, such as the VREF output on VREF itself, goes first.
    for (auto it = settings.crbegin(); it != settings.crend(); ++it)
      QVERIFY(project.setSetting(settingAt(it->first), settingInfo(settingAt(it->first)).powerOn));
    QCOMPARE(readPin(view, pin), before);
    // Makes sure that the pin was free to begin with. Otherwise the comparison above could hold
    // for a pin that was taken before and after.
    QVERIFY2(before.startsWith(QStringLiteral("non choisie||")), qPrintable(before));
  }

  // Opening a file of another chip tells the view once, chip first.
  void anOpenOfAnotherChipsFileRedrawsTheView() {
    ProjectConfig stored = exampleProject();
    stored.setChip(ChipId::PIC16F648A);
    stored.assign(Field::LVP, 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p648.mcq"));
    QVERIFY(writeBytes(path, writeProjectFile(stored)));
    Program program;
    // Opened before the file is read, so the view has to move from the start-up chip to the one in
    // the file while it is visible.
    TFormPinView& view = openedView(program);
    program.dialogs.fileAnswers.push_back(path);
    program.form1().Ouvrir1->trigger();
    QVERIFY(program.dialogs.messages.empty());
    QVERIFY(view.PinPicture->accessibleName().endsWith(QStringLiteral("16F648A")));
    QCOMPARE(readCell(view, 9, 1), QStringLiteral("RB4/PGM"));
    // Pin 10 reads as PGM because the file holds choice 0 for LVP. The fuse exists on the new chip
    // and not on the 16F84A, so this text needs both the chip and the fuse to have arrived.
    QVERIFY2(readPin(view, 10).startsWith(QStringLiteral("||broche PGM")), qPrintable(readPin(view, 10)));
  }

  // Hidden, it catches up when shown again; nothing is lost by closing it.
  // A function too long for the table's last column is cut short there; its
  // tooltip holds the whole text, and follows each change.
  void aLongFunctionIsWholeInItsTooltip() {
    Program program;
    program.context.project.setChip(ChipId::PIC16F88);
    TFormPinView& view = openedView(program);
    const int function = view.TablePins->columnCount() - 1;
    for (int row = 0; row < view.TablePins->rowCount(); ++row) {
      const QTableWidgetItem* cell = view.TablePins->item(row, function);
      // Holds for all rows, including pins without a function, where both texts are empty.
      QCOMPARE(cell->toolTip(), cell->text());
    }
    program.context.project.setSetting(Setting::AdcOn, 1);
    program.context.project.setSetting(Setting::Ansel, 1 << 5);  // AN5 on RB6
    // Row 11 is pin 12. The item is fetched again after the change, so the check does not depend
    // on whether the table reuses its items or replaces them.
    const QTableWidgetItem* rb6 = view.TablePins->item(11, function);
    QVERIFY2(rb6->text().contains(QStringLiteral("AN5")), qPrintable(rb6->text()));
    QCOMPARE(rb6->toolTip(), rb6->text());
  }

  void aChangeWhileClosedShowsOnReopening() {
    Program program;
    TFormPinView& view = openedView(program);
    view.close();
    QVERIFY(!view.isVisible());
    // Both changes happen while nothing is visible, so the text read below shows that the view
    // does not miss what was changed in the meantime. NOT_RBPU is active low: 0 turns the pull-ups
    // on, which count for RB7 because it is an input.
    program.context.project.assign(Field::TRISB_RB7, 1);
    program.context.project.assign(Field::NOT_RBPU, 0);
    program.form1().VuedesBroches1->trigger();
    // The same object comes back, so closing hides the view and does not delete it. The reference
    // taken at the top relies on this.
    QCOMPARE(program.wizard->pinView(), &view);
    QCOMPARE(readPin(view, 13), QString::fromUtf8("entrée||résistance de pull-up activée"));
  }

  void theLanguageSwitchReachesEveryText() {
    Program program;
    program.context.project = exampleProject();
    TFormPinView& view = openedView(program);
    program.form1().English->trigger();
    QCOMPARE(view.windowTitle(), QStringLiteral("Pin view"));
    QCOMPARE(view.ButtonSavePicture->text(), QString::fromUtf8("Save picture…"));
    const QStringList headers = {"Pin", "Name", "Direction", "Level", "Function"};
    for (int column = 0; column < 5; ++column) QCOMPARE(readHeader(view, column), headers[column]);
    QCOMPARE(readPin(view, 1), QStringLiteral("output|1 (H)|"));
    QCOMPARE(readPin(view, 16),
             QStringLiteral("||XT oscillator (< 4 MHz): crystal or resonator, or external clock"));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view.PinPicture);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("PIC 16F84A 18-pin DIP package"));
    // The picture itself cannot be read aloud, so its description points to the table, which
    // carries the same facts as text.
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("The pin table below the picture gives the same facts pin by pin."));
    QCOMPARE(QAccessible::queryAccessibleInterface(view.TablePins)->text(QAccessible::Name),
             QStringLiteral("Pin table"));
    QCOMPARE(withoutMnemonic(program.form1().VuedesBroches1->text()), QStringLiteral("Pin view"));
    QCOMPARE(view.PinPicture->language(), UiLanguage::English);

    // Made after a switch, it starts in the language in force.
    Program second;
    // A view that does not exist yet cannot be reached by the switch, so it has to take the
    // language from the program when it is made.
    second.form1().English->trigger();
    QCOMPARE(openedView(second).windowTitle(), QStringLiteral("Pin view"));
    QCOMPARE(readPin(*second.wizard->pinView(), 1), QStringLiteral("not chosen||"));
  }

  // The phrases said of one pin are joined as the language writes a list:
  // French puts a blank before the semicolon, English none; in the table an
  // assistive tool reads and in the words of the picture alike.
  void phrasesAreJoinedAsTheLanguageWrites_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("pictureWords");
    QTest::newRow("French") << UiLanguage::French
                            << QString::fromUtf8(
                                   "horloge du Timer0, active sur front montant ; prescaler du "
                                   "Timer0 = 1:8 ; sortie à drain ouvert")
                            << QString::fromUtf8("sortie 1 (H) ; horloge du Timer0");
    QTest::newRow("English") << UiLanguage::English
                             << QStringLiteral(
                                    "Timer0 clock input, rising edge; Timer0 rate = 1:8; open-drain output")
                             << QStringLiteral("output 1 (H); Timer0 clock input");
  }
  void phrasesAreJoinedAsTheLanguageWrites() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, function);
    QFETCH(QString, pictureWords);
    Program program;
    ProjectConfig& project = program.context.project;
    project.assign(Field::TRISA_RA4, 0);
    project.assign(Field::PORTA_RA4, 1);
    project.assign(Field::T0CS, 1);
    project.assign(Field::T0SE, 0);
    // Here the bits are set directly and not through the rate list: PSA 0 with the value 2 is 1:8,
    // the same rate that the list's choice 3 stands for.
    project.assign(Field::PSA, 0);
    project.assign(Field::PS2PS1PS0, 2);
    program.wizard->ApplyLanguage(language);
    TFormPinView& view = openedView(program);
    // Row 2 is pin 3, RA4. Its function has three phrases: clock, rate and open-drain output. The
    // last one appears because the pin is set as an output.
    QCOMPARE(readCell(view, 2, 4), function);
    const QString svg = QString::fromUtf8(pinDiagramSvg(view.PinPicture->pins(), language, QString()));
    // The picture is searched for a part of its text, because it shows fewer words per pin than
    // the table: the level and the clock, joined with the separator of the same language.
    QVERIFY2(svg.contains(pictureWords), qPrintable(svg));
  }

  void theKeyboardReachesTheTableAndEscapeCloses() {
    Program program;
    TFormPinView& view = openedView(program);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.ButtonSavePicture->setFocus();
    QTest::keyClick(view.ButtonSavePicture, Qt::Key_Tab);
    // On a screen too small for the whole window (a scaled desktop) the
    // picture scrolls, and takes the keyboard on the way to the table.
    if (scrolls(view)) {
      QVERIFY(view.ScrollPicture->hasFocus());
      QTest::keyClick(view.ScrollPicture, Qt::Key_Tab);
    }
    QVERIFY(view.TablePins->hasFocus());
    QTest::keyClick(view.TablePins, Qt::Key_Tab);
    QVERIFY(view.ButtonSavePicture->hasFocus());
    // F2 from the view itself only brings it forward.
    QTest::keyClick(view.ButtonSavePicture, Qt::Key_F2);
    QVERIFY(view.isVisible());
    view.move(40, 60);
    const QPoint placed = view.pos();
    QTest::keyClick(view.TablePins, Qt::Key_Escape);
    QVERIFY(!view.isVisible());
    program.form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.form1()));
    QTest::keyClick(&program.form1(), Qt::Key_F2);
    QVERIFY(view.isVisible());
    QCOMPARE(view.pos(), placed);
  }

  // A package of 28 or 40 pins: a table row and a drawn pin for each, pin 1
  // to N/2 down the left side and the rest up the right one at the same
  // rows, all of it inside the picture, and the picture inside the window.
  void aLargerPackageDrawsAndListsEveryPin_data() {
    QTest::addColumn<int>("pins");
    QTest::newRow("28 pins") << 28;
    QTest::newRow("40 pins") << 40;
  }
  void aLargerPackageDrawsAndListsEveryPin() {
    QFETCH(int, pins);
    const Chip& chip = pins == 28 ? testing_support::chip28() : testing_support::chip40();
    QCOMPARE(static_cast<int>(chip.pins.size()), pins);
    Program program;
    TFormPinView& view = openedView(program);
    program.context.project = testing_support::completeProject(chip, {});
    QCOMPARE(view.TablePins->rowCount(), pins);
    for (int row = 0; row < pins; ++row) {
      const ChipPin& pin = chip.pins[static_cast<std::size_t>(row)];
      QCOMPARE(readCell(view, row, 0), QString::number(pin.number));
      QCOMPARE(readCell(view, row, 1),
               QString::fromLatin1(pin.name.data(), static_cast<qsizetype>(pin.name.size())));
      // A port pin says its direction, the others what they are for.
      QVERIFY2(!readPin(view, pin.number).remove(QLatin1Char('|')).isEmpty(),
               qPrintable(readCell(view, row, 1)));
    }
    QVERIFY2(view.PinPicture->accessibleName().contains(QString::number(pins)),
             qPrintable(view.PinPicture->accessibleName()));

    const QSize size = pinDiagramSize(static_cast<std::size_t>(pins));
    QCOMPARE(view.PinPicture->size(), size);
    QVERIFY(size.height() > pinDiagramSize(kDefaultPinCount).height());
    const QRect picture(view.PinPicture->mapTo(&view, QPoint(0, 0)), size);
    // Where the screen holds the whole window the whole picture shows; where
    // it does not (a scaled desktop), the picture's scrolling area does.
    const QWidget* area = view.ScrollPicture->viewport();
    QVERIFY2(view.rect().contains(QRect(area->mapTo(&view, QPoint(0, 0)), area->size())),
             "the picture's area is cut by the window");
    if (!scrolls(view)) {
      QVERIFY2(view.rect().contains(picture), "the picture is cut by the window");
    }
    const QRect button(view.ButtonSavePicture->mapTo(&view, QPoint(0, 0)), view.ButtonSavePicture->size());
    QVERIFY(view.rect().contains(button));
    QVERIFY(view.TablePins->height() > 3 * view.TablePins->rowHeight(0));

    // Each number drawn once (the legend's and the levels' 0 and 1 aside), where a DIP has it.
    const QByteArray svg = pinDiagramSvg(view.PinPicture->pins(), program.context.language, QString());
    const std::vector<DrawnText> texts = drawnTexts(svg);
    std::vector<std::optional<DrawnText>> numbers(static_cast<std::size_t>(pins) + 1);
    for (const DrawnText& t : texts) {
      bool isNumber = false;
      const int n = t.text.toInt(&isNumber);
      if (!isNumber || n < 1 || n > pins) continue;
      std::optional<DrawnText>& seen = numbers[static_cast<std::size_t>(n)];
      // Pin 1 is the topmost "1" of the picture.
      if (n > 1) QVERIFY2(!seen, qPrintable(t.text));
      if (!seen || t.y < seen->y) seen = t;
    }
    const int half = pins / 2;
    const double pitch = numbers[2]->y - numbers[1]->y;
    QVERIFY(pitch > 0);
    for (int n = 1; n <= half; ++n) {
      const DrawnText& left = *numbers[static_cast<std::size_t>(n)];
      const DrawnText& right = *numbers[static_cast<std::size_t>(pins + 1 - n)];
      QVERIFY2(left.x < size.width() / 2.0 && right.x > size.width() / 2.0, qPrintable(left.text));
      // The SVG keeps six digits.
      QVERIFY2(std::abs(left.y - (numbers[1]->y + (n - 1) * pitch)) < 0.01, qPrintable(left.text));
      QVERIFY2(std::abs(right.y - left.y) < 0.01, qPrintable(right.text));
    }
    for (const DrawnText& t : texts)
      QVERIFY2(t.y > 0 && t.y < size.height() && t.x >= 0 && t.x < size.width(), qPrintable(t.text));
    // Every name, on one line or split in two at a "/".
    for (const ChipPin& pin : chip.pins) {
      const QString name = QString::fromLatin1(pin.name.data(), static_cast<qsizetype>(pin.name.size()));
      bool drawn = false;
      for (std::size_t i = 0; i < texts.size() && !drawn; ++i)
        drawn = texts[i].text == name || (i + 1 < texts.size() && texts[i].text + texts[i + 1].text == name);
      QVERIFY2(drawn, qPrintable(name));
    }

    // Back on an 18-pin chip, the view is the one it always was, where the screen holds it.
    program.context.project = exampleProject();
    QCOMPARE(view.TablePins->rowCount(), 18);
    QCOMPARE(view.PinPicture->size(), pinDiagramSize(kDefaultPinCount));
    if (!scrolls(view)) {
      QCOMPARE(view.size(), QSize(view.PinPicture->width() + 24, view.PinPicture->height() + 400));
    }
  }

  // The window fits the free area of its screen: a package too tall for it
  // scrolls above the table, every pin a scroll away (also by the keyboard),
  // the button in sight; an 18-pin chip keeps the window it always had where
  // the screen holds it. Run on a Full HD screen and on a 1366x768 one.
  void theWindowFitsItsScreen_data() {
    QTest::addColumn<int>("pins");
    QTest::newRow("40 pins") << 40;
    QTest::newRow("18 pins") << 18;
  }
  void theWindowFitsItsScreen() {
    QFETCH(int, pins);
    Program program;
    TFormPinView& view = openedView(program);
    if (pins == 40) program.context.project.setChip(testing_support::chip40());
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.TablePins->rowCount(), pins);
    const QSize picture = pinDiagramSize(static_cast<std::size_t>(pins));
    QCOMPARE(view.PinPicture->size(), picture);
    const QSize natural(picture.width() + 24, picture.height() + 400);
    const QRect area = view.screen()->availableGeometry();
    const bool roomy = natural.width() <= area.width() && natural.height() <= area.height();
    // 1292 pixels: no screen of the runs holds 40 pins.
    if (pins == 40) QVERIFY(!roomy);
    QVERIFY2(area.contains(view.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(view.frameGeometry().x())
                                                                 .arg(view.frameGeometry().y())
                                                                 .arg(view.width())
                                                                 .arg(view.height())));
    const QRect button(view.ButtonSavePicture->mapTo(&view, QPoint(0, 0)), view.ButtonSavePicture->size());
    QVERIFY(view.ButtonSavePicture->isVisible());
    QVERIFY(view.rect().contains(button));
    const QRect scroll(view.ScrollPicture->mapTo(&view, QPoint(0, 0)), view.ScrollPicture->size());
    QVERIFY(view.rect().contains(scroll));
    const QRect table(view.TablePins->mapTo(&view, QPoint(0, 0)), view.TablePins->size());
    QVERIFY(view.rect().contains(table));
    QVERIFY(!table.intersects(button) && !scroll.intersects(table));
    QVERIFY(view.TablePins->height() > 3 * view.TablePins->rowHeight(0));
    if (roomy) {
      // Today's window, nothing scrolls and Tab skips the picture.
      QCOMPARE(view.size(), natural);
      QCOMPARE(view.ScrollPicture->size(), picture);
      QCOMPARE(view.ScrollPicture->focusPolicy(), Qt::NoFocus);
    } else {
      QVERIFY(view.ScrollPicture->height() < picture.height());
      QVERIFY(view.ScrollPicture->focusPolicy() & Qt::TabFocus);
    }

    // Each pin's number, where the picture draws it, brought into sight.
    const QByteArray svg = pinDiagramSvg(view.PinPicture->pins(), program.context.language, QString());
    QWidget* viewport = view.ScrollPicture->viewport();
    std::vector<bool> seen(static_cast<std::size_t>(pins) + 1);
    for (const DrawnText& t : drawnTexts(svg)) {
      bool isNumber = false;
      const int n = t.text.toInt(&isNumber);
      if (!isNumber || n < 1 || n > pins || seen[static_cast<std::size_t>(n)]) continue;
      seen[static_cast<std::size_t>(n)] = true;
      const QPoint at(static_cast<int>(t.x), static_cast<int>(t.y));
      view.ScrollPicture->ensureVisible(at.x(), at.y());
      QVERIFY2(viewport->rect().contains(view.PinPicture->mapTo(viewport, at)), qPrintable(t.text));
    }
    QVERIFY(std::all_of(seen.begin() + 1, seen.end(), [](bool b) { return b; }));

    // By the keyboard: Page Down from the top reaches the lowest row, pin N/2's.
    if (!roomy) {
      view.ScrollPicture->verticalScrollBar()->setValue(0);
      view.ScrollPicture->setFocus();
      const QPoint lowest(0, picture.height() - 1);
      for (int press = 0; press < 20 && !viewport->rect().contains(view.PinPicture->mapTo(viewport, lowest));
           ++press)
        QTest::keyClick(view.ScrollPicture, Qt::Key_PageDown);
      QVERIFY(viewport->rect().contains(view.PinPicture->mapTo(viewport, lowest)));
      QVERIFY(view.ScrollPicture->hasFocus());
    }

    // The saved picture is the whole one, at its own size, however little of it shows.
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("pins.png"));
    program.dialogs.fileAnswers = {png};
    QTest::mouseClick(view.ButtonSavePicture, Qt::LeftButton);
    QCOMPARE(QImage(png).size(), picture);

    // Read by its name, in both languages.
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(view.ScrollPicture);
    QCOMPARE(named->text(QAccessible::Name), QString::fromUtf8("Image des broches, à faire défiler"));
    program.form1().English->trigger();
    QCOMPARE(named->text(QAccessible::Name), QStringLiteral("Pin picture, scrollable"));

    // Back on an 18-pin chip: today's window again where it fits.
    program.context.project.setChip(ChipId::PIC16F84A);
    QCOMPARE(view.PinPicture->size(), pinDiagramSize(kDefaultPinCount));
    const QSize today(view.PinPicture->width() + 24, view.PinPicture->height() + 400);
    if (today.width() <= area.width() && today.height() <= area.height()) {
      QCOMPARE(view.size(), today);
      QCOMPARE(view.ScrollPicture->size(), view.PinPicture->size());
    } else {
      QVERIFY(area.contains(view.frameGeometry()));
      QVERIFY(view.ScrollPicture->height() < view.PinPicture->height());
    }
  }

  void theSvgIsWellFormedAndThePngHasThePictureSize() {
    Program program;
    program.context.project = exampleProject();
    TFormPinView& view = openedView(program);
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("pins.svg"));
    const QString png = folder.filePath(QStringLiteral("pins.png"));
    // The same button is pressed twice, and only the answered path differs, so its ending has to
    // lead to the right format.
    program.dialogs.fileAnswers = {svg, png};
    QTest::mouseClick(view.ButtonSavePicture, Qt::LeftButton);
    QTest::mouseClick(view.ButtonSavePicture, Qt::LeftButton);
    QCOMPARE(program.dialogs.messages.size(), std::size_t{0});
    QCOMPARE(program.dialogs.fileRequests.size(), std::size_t{2});
    QCOMPARE(program.dialogs.fileRequests[0].kind, FileDialog::Kind::Save);
    QCOMPARE(program.dialogs.fileRequests[0].filter,
             QStringLiteral("Image SVG (*.svg)|*.svg|Image PNG (*.png)|*.png"));

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A missing tool fails the test and does not skip it, so the check for well-formed output
    // cannot drop out silently.
    QVERIFY2(!xmllint.isEmpty(), "xmllint (libxml2-utils) is needed");
    QProcess check;
    check.start(xmllint, {QStringLiteral("--noout"), svg});
    QVERIFY(check.waitForFinished());
    // With --noout xmllint parses the file and prints nothing of it; the exit code is 0 when the
    // file is well-formed.
    QCOMPARE(check.exitCode(), 0);
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("RB0/INT"));
    QVERIFY(text.contains("<title>Vue des broches</title>"));

    const QImage image(png);
    // QImage reads the format from the file and is null when it cannot decode it, so this proves
    // that a real picture was written.
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), view.PinPicture->size());
  }

  // As the other writes: the old file becomes the .BAK once, a failure says why.
  void aSecondSaveKeepsTheBackupAndAFailedWriteShowsTheError() {
    Program program;
    TFormPinView& view = openedView(program);
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("pins.svg"));
    QVERIFY(writeBytes(svg, "old"));
    const QString missing = folder.filePath(QStringLiteral("no/such/folder/pins.png"));
    // The first path leads to an existing file, the second into a folder that does not exist, so
    // one save succeeds with a backup and the next must fail.
    program.dialogs.fileAnswers = {svg, missing};
    QTest::mouseClick(view.ButtonSavePicture, Qt::LeftButton);
    QFile backup(folder.filePath(QStringLiteral("pins.BAK")));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), QByteArray("old"));
    // The old content had three bytes, so a size above 1000 shows that the picture has taken its
    // place and that the backup was not the only file written.
    QVERIFY(QFileInfo(svg).size() > 1000);

    QTest::mouseClick(view.ButtonSavePicture, Qt::LeftButton);
    QCOMPARE(program.dialogs.messages.size(), std::size_t{1});
    // The message has two lines: the program's own sentence, then the path and the reason given by
    // the system. The full text is compared, so losing either part fails the test.
    QCOMPARE(program.dialogs.lastMessage(), QStringLiteral("Error 1.3: Impossible to write the file !\n") +
                                                missing + QStringLiteral(": No such file or directory"));
    QVERIFY(!QFileInfo::exists(missing));
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::PinViewTest)
#include "pinview_test.moc"
