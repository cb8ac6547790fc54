// Generate in step 11 onto a source that exists: when it is a source of the
// program holding the user's code, the window "Regenerate the source" asks
// first, and each of its buttons writes what it says, or nothing.

#include "appfixture.h"

#include "app/regeneratewindow.h"
#include "generator/asmsource.h"
#include "model/projectinfo.h"
#include "support/exampleproject.h"
#include "support/portfields.h"
#include "widgets/text1252.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <optional>
#include <string>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;
using testing_support::writeBytes;

namespace {

constexpr UiLanguage kFr = UiLanguage::French;
constexpr UiLanguage kEn = UiLanguage::English;

std::string mainLabel(UiLanguage l) { return l == kFr ? "debut_programme" : "main_program"; }

std::string sourceOf(const ProjectConfig& p, UiLanguage l) {
  return joinAsmLines(BuildAsmSource(p, l).lines);
}

// The worked example after the user changed it: RB0 an output at level 1.
ProjectConfig withRb0Output() {
  ProjectConfig p = exampleProject();
  p.assign(trisB(kPortBPins - 1), 0);
  p.assign(portB(kPortBPins - 1), 1);
  return p;
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// A generated source with the user's code in both places, as typed in an editor.
std::string withUserCode(const ProjectConfig& p, UiLanguage l) {
  const bool fr = l == kFr;
  const std::string isr = fr ? "\t; Routine d'interruption" : "\t; Interrupt routine";
  const std::string main = fr ? "\t; Programme principal" : "\t; Main Program";
  const std::string label = mainLabel(l);
  std::string s = replaced(sourceOf(p, l), "\tmovwf STATUS_TEMP\r\n\r\n" + isr + "\r\n\r\n",
                           "\tmovwf STATUS_TEMP\r\n\tbcf INTCON,T0IF\t; the user's interrupt code\r\n");
  return replaced(s, label + "\r\n\r\n" + main + "\r\n\r\n\tgoto " + label + "\r\n\r\n\tEND",
                  label + "\r\n\tbsf PORTB,3\t; the user's loop\r\n\tgoto " + label + "\r\n\tEND");
}

std::optional<std::string> fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

const QString kErrorElevenZero =
    QStringLiteral("Error 11.0: Unexpected error !\nThank you to inform me by email\n") +
    toQString(info::kContactAddress);

// What a row's window showed.
struct Shown {
  QString title;
  QString summary;
  QString languageLine;  // empty when hidden
  QStringList buttons;   // object names, in the order of the row
  QStringList captions;
  QString defaultButton;
};

Shown look(QDialog* dialog) {
  Shown shown;
  auto* window = qobject_cast<RegenerateWindow*>(dialog);
  if (!window) return shown;
  shown.title = window->windowTitle();
  shown.summary = window->LabelResume->text();
  if (!window->LabelLangue->isHidden()) shown.languageLine = window->LabelLangue->text();
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    shown.buttons << button->objectName();
    shown.captions << button->text();
    if (button->isDefault()) shown.defaultButton = button->objectName();
  }
  return shown;
}

// The plan of generating the changed project over the example with the user's
// code in it, or, renamed, over one whose main label cannot be found.
Regeneration planFor(UiLanguage l, bool renamedLabel = false) {
  std::string existing = withUserCode(exampleProject(), l);
  if (renamedLabel) existing = replaced(existing, "\r\n" + mainLabel(l) + "\r\n", "\r\nmain\r\n");
  return planRegeneration(existing, withRb0Output(), sourceOf(withRb0Output(), l));
}

QString accessibleText(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(kind) : QStringLiteral("(no interface)");
}

}  // namespace

class RegenerateTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  QString path(const QString& name) const { return folder_.filePath(name); }

  // A program with the changed project saved complete, generate enabled.
  void saved(Program& program, UiLanguage interface) {
    program.context.language = interface;
    program.form11().retranslate(interface);
    program.context.project = withRb0Output();
    program.dialogs.fileAnswers = {path(QStringLiteral("saved.mcq"))};
    QTest::mouseClick(program.form11().ButtonSauvegardeConfig, Qt::LeftButton);
    QVERIFY(program.form11().ButtonGenererCode->isEnabled());
    program.dialogs.clearRecords();
  }

 private slots:
  void init() {
    for (const QString& name : QDir(folder_.path()).entryList(QDir::Files)) QFile::remove(path(name));
  }

  void generateOntoAnExistingFile_data() {
    QTest::addColumn<QString>("existing");  // none, foreign, untouched, code
    QTest::addColumn<UiLanguage>("fileLanguage");
    QTest::addColumn<UiLanguage>("interface");
    QTest::addColumn<QString>("edit");  // what else happened to the file
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<QStringList>("buttons");  // empty: no window
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("languageLine");

    const QStringList all{"ButtonConserver", "ButtonRemplacer", "ButtonAnnuler"};
    const QStringList noKeep{"ButtonRemplacer", "ButtonAnnuler"};
    const QString keptFr =
        QString::fromUtf8("3 lignes de votre code sont conservées ; 5 lignes de la configuration changent");
    const QString keptEn =
        QStringLiteral("3 lines of your code are kept; 5 lines of the configuration change");
    QTest::newRow("no existing file") << "none" << kFr << kFr << "" << false << QStringList{} << ""
                                      << "";
    QTest::newRow("a foreign .asm") << "foreign" << kFr << kFr << "" << false << QStringList{} << ""
                                    << "";
    QTest::newRow("an untouched generated source")
        << "untouched" << kEn << kFr << "" << false << QStringList{} << ""
        << "";
    QTest::newRow("code, French file, French interface")
        << "code" << kFr << kFr << "" << false << all << keptFr << "";
    QTest::newRow("code, English file, English interface")
        << "code" << kEn << kEn << "" << false << all << keptEn << "";
    QTest::newRow("code, French file, English interface")
        << "code" << kFr << kEn << "" << false << all << keptEn
        << "The file is in French: the kept source stays in French.";
    QTest::newRow("code, English file, French interface")
        << "code" << kEn << kFr << "" << false << all << keptFr
        << QString::fromUtf8("Le fichier est en anglais : le code conservé reste en anglais.");
    QTest::newRow("a renamed label")
        << "code" << kFr << kFr << "renamed label" << false << noKeep
        << QString::fromUtf8(
               "Votre code ne peut pas être conservé : impossible de trouver le programme "
               "principal : aucune étiquette \"debut_programme\".")
        << "";
    QTest::newRow("a repeated anchor")
        << "code" << kEn << kEn << "repeated anchor" << false << noKeep
        << QStringLiteral(
               "Your code cannot be kept: cannot find the interrupt routine: the line "
               "\"movwf STATUS_TEMP\" occurs 2 times.")
        << "";
    // Saved by an editor with LF: the same counts, and the ends said once.
    QTest::newRow("code, French file saved with LF")
        << "code" << kFr << kFr << "LF" << false << all
        << keptFr + QString::fromUtf8(" ; les fins de ligne deviennent CR LF") << "";
    QTest::newRow("code, English file saved with LF")
        << "code" << kEn << kEn << "LF" << false << all
        << keptEn + QStringLiteral("; the line ends become CR LF") << "";
    QTest::newRow("a renamed label, file saved with LF")
        << "code" << kEn << kEn << "renamed label, LF" << false << noKeep
        << QStringLiteral(
               "Your code cannot be kept: cannot find the main program: no label \"main_program\".\n"
               "The line ends become CR LF.")
        << "";
    QTest::newRow("an incomplete project") << "code" << kFr << kFr << "" << true << all
                                           << QString::fromUtf8(
                                                  "3 lignes de votre code sont conservées ; 6 lignes "
                                                  "de la configuration changent")
                                           << "";
  }

  void generateOntoAnExistingFile() {
    QFETCH(QString, existing);
    QFETCH(UiLanguage, fileLanguage);
    QFETCH(UiLanguage, interface);
    QFETCH(QString, edit);
    QFETCH(bool, incomplete);
    QFETCH(QStringList, buttons);
    QFETCH(QString, summary);
    QFETCH(QString, languageLine);

    std::optional<std::string> before;
    if (existing == QLatin1String("foreign")) before = "\tlist p=16F84A\r\nmain\r\n\tbsf PORTB,3\r\n\tEND";
    if (existing == QLatin1String("untouched")) before = sourceOf(exampleProject(), fileLanguage);
    if (existing == QLatin1String("code")) before = withUserCode(exampleProject(), fileLanguage);
    if (edit == QLatin1String("renamed label"))
      before = replaced(*before, "\r\ndebut_programme\r\n", "\r\ndebut\r\n");
    if (edit.startsWith(QLatin1String("renamed label, ")))
      before = replaced(*before, "\r\nmain_program\r\n", "\r\nmain\r\n");
    if (edit.endsWith(QLatin1String("LF")))
      for (std::size_t at = 0; (at = before->find("\r\n", at)) != std::string::npos;) before->erase(at, 1);
    if (edit == QLatin1String("repeated anchor"))
      before = replaced(*before, "\tbcf INTCON,T0IF", "\tmovwf STATUS_TEMP");

    // Every choice the row offers, each from the same start; a row without a window has one path.
    const QStringList choices = buttons.isEmpty() ? QStringList{QString()} : buttons;
    for (const QString& choice : choices) {
      init();
      const QString source = path(QStringLiteral("p.asm"));
      if (before) QVERIFY(writeBytes(source, *before));
      Program program;
      saved(program, interface);
      if (incomplete) program.context.project.setText(TextField::Date, "");
      const ProjectConfig project = program.context.project;

      Shown shown;
      program.dialogs.whileModalShown = [&](QDialog* window) {
        shown = look(window);
        // Nothing is touched while the window is up.
        QCOMPARE(fileBytes(source), before);
        QVERIFY(!QFile::exists(path(QStringLiteral("p.BAK"))));
        if (auto* button = window->findChild<QPushButton*>(choice)) button->click();
      };
      program.dialogs.fileAnswers = {source};
      QTest::mouseClick(program.form11().ButtonGenererCode, Qt::LeftButton);

      QCOMPARE(program.dialogs.modalWindows.size(), buttons.isEmpty() ? std::size_t{0} : std::size_t{1});
      if (!buttons.isEmpty()) {
        QCOMPARE(shown.title, interface == kFr ? QString::fromUtf8("Régénérer le code source")
                                               : QStringLiteral("Regenerate the source"));
        QCOMPARE(shown.buttons, buttons);
        QCOMPARE(shown.defaultButton,
                 buttons.size() == 3 ? QStringLiteral("ButtonConserver") : QStringLiteral("ButtonAnnuler"));
        const QStringList captions =
            interface == kFr ? QStringList{"Conserver mon code", "Remplacer le fichier", "Annuler"}
                             : QStringList{"Keep my code", "Replace the file", "Cancel"};
        QCOMPARE(shown.captions, captions.mid(3 - buttons.size()));
        QCOMPARE(shown.summary, summary);
        QCOMPARE(shown.languageLine, languageLine);
      }

      const bool cancelled = choice == QLatin1String("ButtonAnnuler");
      std::optional<std::string> expected = before;
      if (choice == QLatin1String("ButtonConserver")) expected = withUserCode(project, fileLanguage);
      if (choice.isEmpty() || choice == QLatin1String("ButtonRemplacer"))
        expected = sourceOf(project, interface);
      QCOMPARE(fileBytes(source), expected);
      // The backup rule as always: the old content, only when something was written over it.
      QCOMPARE(fileBytes(path(QStringLiteral("p.BAK"))), cancelled ? std::nullopt : before);
      const bool elevenZero = incomplete && !cancelled;
      QCOMPARE(program.dialogs.lastMessage(), elevenZero ? kErrorElevenZero : QString());
      QCOMPARE(program.form11().ButtonGenererCode->isEnabled(), cancelled);
    }
  }

  // What an assistive tool reads: the names of the buttons and the view, and
  // the kind of each line in the text itself.
  void windowThroughAccessibility_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("viewName");
    QTest::newRow("French") << kFr << "Modifications du fichier";
    QTest::newRow("English") << kEn << "Changes to the file";
  }

  void windowThroughAccessibility() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, viewName);
    RegenerateWindow window(planFor(language), language);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QPushButton* button : {window.ButtonConserver, window.ButtonRemplacer, window.ButtonAnnuler})
      QCOMPARE(accessibleText(button, QAccessible::Name), button->text());
    QCOMPARE(accessibleText(window.MemoDifferences, QAccessible::Name), viewName);
    QCOMPARE(accessibleText(window.LabelResume, QAccessible::Name), window.LabelResume->text());

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.MemoDifferences);
    QVERIFY(face && face->textInterface());
    const QString text = face->textInterface()->text(0, face->textInterface()->characterCount());
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("= \tbsf PORTB,3\t; the user's loop")));
    QVERIFY(lines.contains(QStringLiteral("= \tbcf INTCON,T0IF\t; the user's interrupt code")));
    QVERIFY(lines.contains(QStringLiteral("- \tmovlw B'11110001'")));
    QVERIFY(lines.contains(QStringLiteral("+ \tmovlw B'11110000'")));
    QVERIFY(lines.contains(QStringLiteral("  \tmovwf TRISB")));
    // Every line starts with its sign and a blank.
    for (const QString& line : lines)
      QVERIFY2(QRegularExpression(QStringLiteral("^[-+= ] ")).match(line).hasMatch(), qPrintable(line));
  }

  // With one block per source the summary names the blocks that keep code
  // and the code set aside after END, in the interface's language.
  void theSummaryNamesTheBlocks_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("aside");
    QTest::newRow("French") << kFr << QString::fromUtf8("Votre code est gardé dans les blocs TMR1IF.")
                            << QString::fromUtf8(
                                   "Le code de RCIF, dont la source est arrêtée, est mis de côté après END.");
    QTest::newRow("English") << kEn << QStringLiteral("Your code is kept in the blocks TMR1IF.")
                             << QStringLiteral(
                                    "The code of RCIF, whose source is off, is set aside after END.");
  }
  void theSummaryNamesTheBlocks() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, kept);
    QFETCH(QString, aside);
    ProjectConfig blocks = exampleProject();
    blocks.setChip(ChipId::PIC16F628A);
    blocks.assign(Field::EEIE, 1);  // PEIE
    QVERIFY(blocks.setSetting(Setting::Timer1Mode, timer1::Internal));
    QVERIFY(blocks.setSetting(Setting::Tmr1ie, 1));
    QVERIFY(blocks.setSetting(Setting::UsartMode, usart::Asynchronous));
    QVERIFY(blocks.setSetting(Setting::UsartReceive, 1));
    QVERIFY(blocks.setSetting(Setting::Rcie, 1));
    blocks.setDispatch(true);
    const auto placeholder = [](UiLanguage l, const char* flag) {
      return std::string(l == kFr ? "\t; Votre code pour " : "\t; Your code for ") + flag + "\r\n";
    };
    std::string existing = sourceOf(blocks, kEn);
    existing = replaced(existing, placeholder(kEn, "TMR1IF"), "\tincf ticks,f\r\n");
    existing = replaced(existing, placeholder(kEn, "RCIF"), "\tmovf RCREG,W\r\n");
    ProjectConfig without = blocks;
    QVERIFY(without.setSetting(Setting::Rcie, 0));
    RegenerateWindow window(planRegeneration(existing, without, sourceOf(without, kEn)), language);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString summary = window.LabelResume->text();
    QVERIFY2(summary.contains(kept) && summary.contains(aside), qPrintable(summary));
    // The block's line is the user's, kept; the code set aside moves after END.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.MemoDifferences);
    QVERIFY(face && face->textInterface());
    const QStringList lines =
        face->textInterface()->text(0, face->textInterface()->characterCount()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("= \tincf ticks,f")));
    QVERIFY(lines.contains(QStringLiteral("- \tmovf RCREG,W")));
    QVERIFY(lines.contains(QStringLiteral("+ \tmovf RCREG,W")));
    QCOMPARE(accessibleText(window.LabelResume, QAccessible::Name), summary);
  }

  // Focus on the default button; Tab reaches the view and every button;
  // Escape is Cancel, Return the default.
  void windowFromTheKeyboard_data() {
    QTest::addColumn<bool>("renamedLabel");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("returnResult");
    QTest::newRow("code can be kept") << false << "ButtonConserver" << int(RegenerateWindow::KeepCode);
    // Return alone must not drop the user's code.
    QTest::newRow("a place cannot be found") << true << "ButtonAnnuler" << int(RegenerateWindow::Cancel);
  }

  void windowFromTheKeyboard() {
    QFETCH(bool, renamedLabel);
    QFETCH(QString, defaultButton);
    QFETCH(int, returnResult);
    const Regeneration plan = planFor(kFr, renamedLabel);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      RegenerateWindow window(plan, kFr);
      window.show();
      QVERIFY(QTest::qWaitForWindowActive(&window));
      QCOMPARE(QApplication::focusWidget()->objectName(), defaultButton);

      // Tab round the window: the view and every button, back to the start.
      QStringList reached;
      for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = QApplication::focusWidget()->objectName();
        if (name == defaultButton) break;
        reached << name;
      }
      QStringList everyOther{"MemoDifferences", "ButtonConserver", "ButtonRemplacer", "ButtonAnnuler"};
      if (renamedLabel) everyOther.removeOne(QStringLiteral("ButtonConserver"));
      everyOther.removeOne(defaultButton);
      std::sort(reached.begin(), reached.end());
      std::sort(everyOther.begin(), everyOther.end());
      QCOMPARE(reached, everyOther);

      // From the view, whose text the key does not change.
      window.MemoDifferences->setFocus();
      const QString before = window.MemoDifferences->toPlainText();
      QTest::keyClick(window.MemoDifferences, key);
      QCOMPARE(window.MemoDifferences->toPlainText(), before);
      QVERIFY(window.isHidden());
      QCOMPARE(window.result(), key == Qt::Key_Escape ? int(RegenerateWindow::Cancel) : returnResult);
    }
  }

  // The view opens at the first change, or at the user's first kept line when
  // the configuration does not change, with a few lines above it.
  void windowOpensAtItsLine_data() {
    QTest::addColumn<bool>("configurationChanges");
    QTest::addColumn<QString>("sign");  // of the line opened at, and of no line before it
    QTest::newRow("RB0 becomes an output") << true << "-";
    QTest::newRow("configuration unchanged") << false << "=";
  }

  void windowOpensAtItsLine() {
    QFETCH(bool, configurationChanges);
    QFETCH(QString, sign);
    const ProjectConfig project = configurationChanges ? withRb0Output() : exampleProject();
    const Regeneration plan =
        planRegeneration(withUserCode(exampleProject(), kFr), project, sourceOf(project, kFr));
    QCOMPARE(plan.offer, RegenerationOffer::KeepOrReplace);
    RegenerateWindow window(plan, kFr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int first = window.openingLine();
    QVERIFY(first > 0);
    QCOMPARE(window.MemoDifferences->textCursor().blockNumber(), first);
    const int top = window.MemoDifferences->cursorForPosition(QPoint(0, 0)).blockNumber();
    QVERIFY2(top <= first && top >= first - 3, qPrintable(QString::number(top)));
    const QTextDocument* document = window.MemoDifferences->document();
    QVERIFY(document->findBlockByNumber(first).text().startsWith(sign));
    for (int line = 0; line < first; ++line)
      QVERIFY2(!document->findBlockByNumber(line).text().startsWith(sign), qPrintable(QString::number(line)));
  }

  // Keep my code, then the result assembles and the user's code runs with the new TRISB.
  void keptSourceAssemblesAndRuns() {
    const QString gpasm = QStandardPaths::findExecutable(QStringLiteral("gpasm"));
    const QString gpsim = QStandardPaths::findExecutable(QStringLiteral("gpsim"));
    QVERIFY2(!gpasm.isEmpty() && !gpsim.isEmpty(), "gputils and gpsim are needed");
    const QString source = path(QStringLiteral("prog.asm"));
    QVERIFY(writeBytes(source, withUserCode(exampleProject(), kEn)));
    Program program;
    saved(program, kFr);
    program.dialogs.whileModalShown = [](QDialog* window) {
      window->findChild<QPushButton*>(QStringLiteral("ButtonConserver"))->click();
    };
    program.dialogs.fileAnswers = {source};
    QTest::mouseClick(program.form11().ButtonGenererCode, Qt::LeftButton);
    QCOMPARE(fileBytes(source), withUserCode(withRb0Output(), kEn));

    QProcess assembler;
    assembler.setWorkingDirectory(folder_.path());
    assembler.start(gpasm, {QStringLiteral("prog.asm")});
    QVERIFY(assembler.waitForFinished(30000));
    const QString asmOutput =
        QString::fromLocal8Bit(assembler.readAllStandardOutput() + assembler.readAllStandardError());
    QVERIFY2(assembler.exitCode() == 0 && !asmOutput.contains(QLatin1String("Error")), qPrintable(asmOutput));

    // At the main label RB3 is at the project's level 0; two steps later the user's loop has set it.
    const QString listing = QString::fromLatin1(fileBytes(path(QStringLiteral("prog.lst"))).value_or(""));
    const QRegularExpressionMatch at =
        QRegularExpression(QStringLiteral("^main_program\\s+([0-9A-Fa-f]{8})\\s*$"),
                           QRegularExpression::MultilineOption)
            .match(listing);
    QVERIFY2(at.hasMatch(), "no main_program in the listing");
    QProcess simulator;
    simulator.setWorkingDirectory(folder_.path());
    simulator.start(gpsim, {QStringLiteral("-i"), QStringLiteral("-p"), QStringLiteral("p16f84"),
                            QStringLiteral("prog.hex")});
    QVERIFY(simulator.waitForStarted(10000));
    simulator.write(QStringLiteral("break e 0x%1\nrun\nportb\nstep 2\ntrisb\nportb\nquit\n")
                        .arg(at.captured(1).toInt(nullptr, 16), 0, 16)
                        .toLatin1());
    simulator.closeWriteChannel();
    QVERIFY(simulator.waitForFinished(60000));
    const QString sim =
        QString::fromLocal8Bit(simulator.readAllStandardOutput() + simulator.readAllStandardError());
    QVERIFY2(sim.contains(QLatin1String("Hit a Breakpoint!")), qPrintable(sim));
    const auto values = [&sim](const QString& name) {
      QList<int> found;
      const QRegularExpression re(
          QStringLiteral("^(?:\\*\\*gpsim> )?") + name + QStringLiteral(" = 0x([0-9a-fA-F]+)\\s*$"),
          QRegularExpression::MultilineOption);
      for (auto it = re.globalMatch(sim); it.hasNext();) found << it.next().captured(1).toInt(nullptr, 16);
      return found;
    };
    QCOMPARE(values(QStringLiteral("trisb")), QList<int>{0xF0});  // RB3 to RB0 outputs, RB0 newly
    const QList<int> portb = values(QStringLiteral("portb"));
    QCOMPARE(portb.size(), 2);
    QCOMPARE(portb[0] & 0x0F, 0x01);  // the project's levels: RB3 to RB1 at 0, RB0 at 1
    QCOMPARE(portb[1] & 0x0F, 0x09);  // RB3 set by the user's bsf PORTB,3
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::RegenerateTest)
#include "regenerate_test.moc"
