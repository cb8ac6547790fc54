// The source preview: opened by its menu item or F3 from every window, it
// shows what tavrune-asm writes for the same project, follows every click
// with the lines it altered highlighted, rewrites itself for a language
// switch or an open, shows an incomplete project with the chip's power-on
// values, and is read and driven from the keyboard and by assistive tools.

#include "appfixture.h"

#include "app/pinviewwindow.h"
#include "app/sourcepreviewwindow.h"
#include "generator/asmsource.h"
#include "projectfile/projectfile.h"
#include "steps/form2.h"
#include "steps/form3.h"
#include "steps/form6.h"
#include "steps/form8.h"
#include "support/exampleproject.h"
#include "widgets/accessiblenames.h"
#include "widgets/numberedtextview.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;
using testing_support::typeText;
using testing_support::writeBytes;

namespace {

const QString kBlink = QStringLiteral(TAVRUNE_GOLDEN_DIR "/blink.mcq");
const QString kCrystal628 = QStringLiteral(TAVRUNE_GOLDEN_DIR "/crystal628.mcq");

// Layout and repaint, and the update that follows a click.
void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

TFormSourcePreview& openedPreview(Program& program) {
  program.form1().ApercuduSource1->trigger();
  settle();
  return *program.wizard->sourcePreview();
}

void openProject(Program& program, const QString& path) {
  program.dialogs.fileAnswers.push_back(path);
  program.form1().Ouvrir1->trigger();
  settle();
}

QStringList shownLines(const TFormSourcePreview& preview) {
  return preview.SourceText->toPlainText().split(QLatin1Char('\n'));
}

QStringList highlighted(const TFormSourcePreview& preview) {
  QStringList lines;
  for (std::size_t line : preview.SourceText->highlightedLines())
    lines << preview.SourceText->document()->findBlockByNumber(static_cast<int>(line)).text();
  return lines;
}

// What tavrune-asm prints for the project file, without the CRs.
QStringList tavruneAsm(const QString& project, UiLanguage language) {
  QProcess asmCommand;
  asmCommand.start(QStringLiteral(TAVRUNE_ASM_PROGRAM),
                   {QStringLiteral("--lang"), language == UiLanguage::French ? "fr" : "en", project});
  if (!asmCommand.waitForFinished() || asmCommand.exitCode() != 0)
    return {QStringLiteral("(tavrune-asm failed)")};
  const QByteArray out = asmCommand.readAllStandardOutput();
  return toQString(std::string_view(out.constData(), static_cast<std::size_t>(out.size())))
      .remove(QLatin1Char('\r'))
      .split(QLatin1Char('\n'));
}

// A new project, then ">>" up to the step.
void goToStep(Program& program, int step) { program.walkToStep(step); }

// On the round mark: a wide button with a short caption takes no click in its middle.
void click(RadioGroup* group, int item) {
  QRadioButton* button = group->button(item);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

bool italicGrey(const NumberedTextView& view, int line) {
  const QTextBlock block = view.document()->findBlockByNumber(line);
  const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
  return !formats.isEmpty() && formats.front().format.fontItalic() &&
         formats.front().format.foreground().color() == view.secondStyleColor() &&
         formats.front().length == block.length() - 1;
}

int lineOf(const TFormSourcePreview& preview, const QString& text) {
  return static_cast<int>(shownLines(preview).indexOf(text));
}

// Columns line up when every character is as wide as a blank: what the eye
// sees, whether or not the font declares itself monospaced (Noto Sans Mono
// does not).
bool evenlySpaced(const QFontMetricsF& metrics) {
  const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
  for (const QChar c : QStringLiteral("iW0.;M_\u00E9"))
    if (!qFuzzyCompare(metrics.horizontalAdvance(c), blank)) return false;
  return blank > 0;
}

}  // namespace

class SourcePreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuItemOpensItBesideTheWizard() {
    Program program;
    QVERIFY(!program.wizard->sourcePreview());
    TFormSourcePreview& preview = openedPreview(program);
    QVERIFY(preview.isVisible());
    QVERIFY(preview.isWindow());
    QVERIFY(!preview.isModal());
    QVERIFY(program.form1().isVisible());
    QCOMPARE(preview.windowTitle(), QString::fromUtf8("Aperçu du source"));
    QVERIFY(preview.SourceText->isReadOnly());
    QVERIFY(evenlySpaced(QFontMetricsF(preview.SourceText->font())));
    QCOMPARE(preview.SourceText->tabStopDistance(),
             8.0 * preview.SourceText->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // Nothing to read below the text when it has just opened.
    QCOMPARE(preview.LabelState->text(), QString());
    // Steps stay usable while it is open.
    program.form1().Nouveau1->trigger();
    QVERIFY(program.form1().EditNom->isEnabled());
  }

  // Line for line what tavrune-asm writes, without the CRs; the margin holds the numbers.
  void theTextIsWhatTavruneAsmWrites_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("worked example, French") << kBlink << UiLanguage::French;
    QTest::newRow("worked example, English") << kBlink << UiLanguage::English;
    QTest::newRow("16F628A crystal, French") << kCrystal628 << UiLanguage::French;
    QTest::newRow("16F628A crystal, English") << kCrystal628 << UiLanguage::English;
  }

  void theTextIsWhatTavruneAsmWrites() {
    QFETCH(QString, project);
    QFETCH(UiLanguage, language);
    Program program;
    if (language == UiLanguage::English) program.form1().English->trigger();
    TFormSourcePreview& preview = openedPreview(program);
    openProject(program, project);
    QVERIFY(program.dialogs.messages.empty());
    const QStringList expected = tavruneAsm(project, language);
    QVERIFY(expected.size() > 200);
    QCOMPARE(shownLines(preview), expected);
    QVERIFY(preview.LabelIncomplete->isHidden());
    QVERIFY(!italicGrey(*preview.SourceText, 1));
    // Ctrl+A and Ctrl+C copy the source itself.
    preview.SourceText->setFocus();
    QTest::keyClick(preview.SourceText, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(preview.SourceText->textCursor().selectedText().count(QChar::ParagraphSeparator),
             expected.size() - 1);
  }

  // F3 from the window in front, also while an edit field has the focus.
  void f3OpensItFromEveryWindow_data() {
    QTest::addColumn<int>("step");
    for (int n = 1; n <= Wizard::kStepCount; ++n) QTest::addRow("step %d", n) << n;
    QTest::newRow("the pin view") << 0;
  }

  void f3OpensItFromEveryWindow() {
    QFETCH(int, step);
    Program program;
    program.form1().Nouveau1->trigger();
    QWidget* window = nullptr;
    if (step > 0) {
      goToStep(program, step);
      window = &program.step(step);
    } else {
      program.form1().VuedesBroches1->trigger();
      window = program.wizard->pinView();
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_F3);
    QVERIFY(program.wizard->sourcePreview());
    QVERIFY(program.wizard->sourcePreview()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(program.wizard->sourcePreview()));
  }

  // A click in a step window, and the lines of the preview it highlights.
  void eachChoiceHighlightsTheLinesItAltered_data() {
    QTest::addColumn<std::function<void(Program&)>>("choose");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("state");
    QTest::newRow("step 1: the name") << std::function<void(Program&)>([](Program& p) {
      p.form1().EditNom->setFocus();
      p.form1().EditNom->end(false);
      typeText(p.form1().EditNom, QStringLiteral("2"));
    }) << QStringList{"; Nom du projet : blink2"}
                                      << QString::fromUtf8("1 ligne modifiée");
    QTest::newRow("step 2: the watchdog") << std::function<void(Program&)>([](Program& p) {
      goToStep(p, 2);
      click(static_cast<TForm2&>(p.step(2)).RadioGroup1WDT, 0);
    }) << QStringList{"\t__config _CP_OFF & _WDT_ON & _PWRTE_ON & _XT_OSC", "\t;watchdog timer ON"}
                                          << QString::fromUtf8("2 lignes modifiées");
    QTest::newRow("step 3: the pull-ups")
        << std::function<void(Program&)>([](Program& p) {
             goToStep(p, 3);
             click(static_cast<TForm3&>(p.step(3)).RadioGroup1NOT_RBPU, 0);
           })
        << QStringList{"\tmovlw B'00010111'",
                       QString::fromUtf8(
                           "\t; bit 7 (/RBPU) = 0 : activation des résistances de pull-up du port B")}
        << QString::fromUtf8("2 lignes modifiées");
    QTest::newRow("step 8: the interrupts")
        << std::function<void(Program&)>([](Program& p) {
             goToStep(p, 8);
             click(static_cast<TForm8&>(p.step(8)).RadioGroupGIE, 0);
           })
        << QStringList{"\tmovlw B'00100000'",
                       QString::fromUtf8("\t; bit 7 (GIE) = 0 : interdiction globale des interruptions")}
        << QString::fromUtf8("2 lignes modifiées");
  }

  void eachChoiceHighlightsTheLinesItAltered() {
    QFETCH(std::function<void(Program&)>, choose);
    QFETCH(QStringList, lines);
    QFETCH(QString, state);
    Program program;
    TFormSourcePreview& preview = openedPreview(program);
    openProject(program, kBlink);
    choose(program);
    settle();
    QCOMPARE(highlighted(preview), lines);
    QCOMPARE(preview.LabelState->text(), state);
    // The state line is the window's description for assistive tools.
    QCOMPARE(QAccessible::queryAccessibleInterface(&preview)->text(QAccessible::Description), state);
    // The first changed line is in view.
    const QTextBlock first = preview.SourceText->document()->findBlockByNumber(
        static_cast<int>(preview.SourceText->highlightedLines().front()));
    const QRect shown = preview.SourceText->cursorRect(QTextCursor(first));
    QVERIFY(shown.top() >= 0 && shown.bottom() <= preview.SourceText->viewport()->height());
    // The whole text stays what tavrune-asm would write for the project now.
    QCOMPARE(shownLines(preview).join(QLatin1Char('\n')),
             toQString(joinAsmLines(buildSourcePreview(program.context.project, UiLanguage::French).lines))
                 .remove(QLatin1Char('\r')));
  }

  // The highlight stays until the next change; a switch of language or an
  // open rewrites the text without one, and with nothing to read below it.
  void aSwitchOrAnOpenRewritesWithoutAHighlight() {
    Program program;
    TFormSourcePreview& preview = openedPreview(program);
    openProject(program, kBlink);
    QVERIFY(preview.SourceText->highlightedLines().empty());
    QCOMPARE(preview.LabelState->text(), QString());
    program.context.project.assign(Field::CP, 0);
    settle();
    QCOMPARE(highlighted(preview).size(), 2);
    settle();
    QCOMPARE(highlighted(preview).size(), 2);

    program.form1().English->trigger();
    settle();
    QCOMPARE(preview.windowTitle(), QStringLiteral("Source preview"));
    QVERIFY(shownLines(preview).contains(QStringLiteral("; Author : student")));
    QVERIFY(preview.SourceText->highlightedLines().empty());
    QCOMPARE(preview.LabelState->text(), QString());
    QCOMPARE(withoutMnemonic(program.form1().ApercuduSource1->text()), QStringLiteral("Source preview"));

    program.context.project.assign(Field::CP, 1);
    settle();
    QCOMPARE(preview.LabelState->text(), QStringLiteral("2 lines changed"));
    // An open replaces the project.
    ProjectConfig other = exampleProject();
    other.setText(TextField::Author, "teacher");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("other.mcq"));
    QVERIFY(writeBytes(path, writeProjectFile(other)));
    Program second;
    TFormSourcePreview& secondPreview = openedPreview(second);
    secondPreview.SourceText->document();
    openProject(second, path);
    QVERIFY(second.dialogs.messages.empty());
    QVERIFY(shownLines(secondPreview).contains(QStringLiteral("; Auteur : teacher")));
    QVERIFY(secondPreview.SourceText->highlightedLines().empty());
    QCOMPARE(secondPreview.LabelState->text(), QString());
  }

  // A new project shows at once, with the chip's power-on values in the second style.
  void anIncompleteProjectShowsThePowerOnValues() {
    Program program;
    program.form1().Nouveau1->trigger();
    TFormSourcePreview& preview = openedPreview(program);
    QVERIFY(preview.LabelIncomplete->isVisible());
    QVERIFY2(preview.LabelIncomplete->text().startsWith(
                 QStringLiteral("Projet incomplet : nom du projet, auteur, date, CP, WDT, PWRTE, OSC, ")),
             qPrintable(preview.LabelIncomplete->text()));
    QCOMPARE(QAccessible::queryAccessibleInterface(preview.SourceText)->text(QAccessible::Description),
             preview.LabelIncomplete->text());
    const int config = lineOf(preview, QStringLiteral("\t__config _CP_OFF & _WDT_ON & _PWRTE_OFF & _RC_OSC"));
    QVERIFY(config > 0);
    QVERIFY(italicGrey(*preview.SourceText, config));
    QVERIFY(italicGrey(*preview.SourceText, lineOf(preview, QStringLiteral("; Nom du projet : "))));
    QVERIFY(!italicGrey(*preview.SourceText, lineOf(preview, QStringLiteral("\tList p=16F84A"))));
    QVERIFY(!italicGrey(*preview.SourceText, lineOf(preview, QStringLiteral("\tmovwf OPTION_REG"))));

    // A choice made: its lines leave the second style, the others stay in it.
    goToStep(program, 2);
    click(static_cast<TForm2&>(program.step(2)).RadioGroup1WDT, 1);
    settle();
    const int watchdog = lineOf(preview, QStringLiteral("\t;watchdog timer OFF"));
    QVERIFY(watchdog > 0);
    QVERIFY(!italicGrey(*preview.SourceText, watchdog));
    QVERIFY(italicGrey(*preview.SourceText, watchdog - 1));
    QVERIFY(
        italicGrey(*preview.SourceText,
                   lineOf(preview, QStringLiteral("\t__config _CP_OFF & _WDT_OFF & _PWRTE_OFF & _RC_OSC"))));
    QCOMPARE(highlighted(preview),
             (QStringList{"\t__config _CP_OFF & _WDT_OFF & _PWRTE_OFF & _RC_OSC", "\t;watchdog timer OFF"}));
    QVERIFY(!preview.LabelIncomplete->text().contains(QStringLiteral(" WDT,")));
    QVERIFY(preview.LabelIncomplete->text().contains(QStringLiteral(" PWRTE,")));
    // Step 11 still refuses to generate it.
    QVERIFY(!program.form11().ButtonGenererCode->isEnabled());
  }

  // Hidden, it generates nothing; shown again, it catches up without a highlight.
  void aChangeWhileClosedShowsOnReopening() {
    Program program;
    TFormSourcePreview& preview = openedPreview(program);
    openProject(program, kBlink);
    preview.move(40, 60);
    const QPoint placed = preview.pos();
    const QSize size = preview.size();
    preview.close();
    const QString before = preview.SourceText->toPlainText();
    program.context.project.assign(Field::WDT, 0);
    settle();
    QCOMPARE(preview.SourceText->toPlainText(), before);
    program.form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.form1()));
    QTest::keyClick(&program.form1(), Qt::Key_F3);
    settle();
    QCOMPARE(program.wizard->sourcePreview(), &preview);
    QVERIFY(shownLines(preview).contains(QStringLiteral("\t;watchdog timer ON")));
    QVERIFY(preview.SourceText->highlightedLines().empty());
    QCOMPARE(preview.pos(), placed);
    QCOMPARE(preview.size(), size);
  }

  // Ctrl+F finds, Return goes on, Shift+Return back; Escape closes the bar, then the window.
  void theKeyboardFindsAndEscapeCloses() {
    Program program;
    TFormSourcePreview& preview = openedPreview(program);
    openProject(program, kBlink);
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    preview.SourceText->setFocus();
    QVERIFY(preview.FindBar->isHidden());
    QTest::keyClick(preview.SourceText, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(preview.FindBar->isVisible());
    QVERIFY(preview.EditFind->hasFocus());
    QCOMPARE(program.context.language, UiLanguage::French);
    QTest::keyClicks(preview.EditFind, QStringLiteral("porta"));
    const auto foundLine = [&preview] { return preview.SourceText->textCursor().blockNumber(); };
    QTest::keyClick(preview.EditFind, Qt::Key_Return);
    const int first = foundLine();
    QCOMPARE(preview.SourceText->textCursor().selectedText(), QStringLiteral("PORTA"));
    QTest::keyClick(preview.EditFind, Qt::Key_Return);
    const int second = foundLine();
    QVERIFY(second > first);
    QTest::keyClick(preview.EditFind, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(foundLine(), first);
    QVERIFY(preview.LabelNotFound->isHidden());
    preview.EditFind->selectAll();
    QTest::keyClicks(preview.EditFind, QStringLiteral("no such text"));
    QTest::keyClick(preview.EditFind, Qt::Key_Return);
    QVERIFY(preview.LabelNotFound->isVisible());
    // Tab reaches the find bar's controls and comes back to the text.
    QTest::keyClick(preview.EditFind, Qt::Key_Tab);
    QVERIFY(preview.ButtonFindNext->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(preview.FindBar->isHidden());
    QVERIFY(preview.isVisible());
    QVERIFY(preview.SourceText->hasFocus());
    QTest::keyClick(preview.SourceText, Qt::Key_Escape);
    QVERIFY(!preview.isVisible());
  }

  // The text reads line by line, and a change is told to assistive tools.
  void anAssistiveToolReadsTheLinesAndHearsTheState() {
    Program program;
    TFormSourcePreview& preview = openedPreview(program);
    openProject(program, kBlink);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(preview.SourceText);
    QVERIFY(text && text->textInterface());
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Texte du source"));
    const int offset = static_cast<int>(preview.SourceText->document()->findBlockByNumber(1).position()) + 3;
    int start = 0;
    int end = 0;
    QCOMPARE(text->textInterface()->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed(),
             QStringLiteral("; Nom du projet : blink"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&preview)->text(QAccessible::Name),
             QString::fromUtf8("Aperçu du source"));

    // Qt tells assistive tools of the new description; the offscreen
    // platform has none listening, so the description itself is checked.
    program.context.project.assign(Field::PWRTE, 1);
    settle();
    QCOMPARE(QAccessible::queryAccessibleInterface(&preview)->text(QAccessible::Description),
             QString::fromUtf8("2 lignes modifiées"));
  }

  // The two styles are blends of the palette in force, light or dark.
  void theColoursFollowThePalette_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(30, 30, 30) << QColor(230, 230, 230);
  }

  void theColoursFollowThePalette() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    NumberedTextView view;
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    view.setPalette(palette);
    // The highlight stays near the background, so the text on it reads as ever.
    const auto distance = [](const QColor& a, const QColor& b) {
      return std::abs(a.lightness() - b.lightness());
    };
    QVERIFY(distance(view.highlightColor(), base) < distance(view.highlightColor(), text));
    QVERIFY(view.highlightColor() != base);
    // The grey lies between the text and the background.
    QVERIFY(distance(view.secondStyleColor(), base) > 60);
    QVERIFY(distance(view.secondStyleColor(), text) > 60);
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::SourcePreviewTest)
#include "sourcepreview_test.moc"
