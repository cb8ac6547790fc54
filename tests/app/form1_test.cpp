// Step 1: the identity fields, the new-project and open commands, the quit question.

#include "appfixture.h"

#include "app/filefilters.h"
#include "app/pinviewwindow.h"
#include "projectfile/projectfile.h"
#include "steps/form2.h"
#include "support/exampleproject.h"
#include "ui/aboutwindow.h"
#include "ui/pindiagram.h"
#include "widgets/accessiblenames.h"
#include "widgets/text1252.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;
using testing_support::typeText;
using testing_support::writeBytes;

namespace {

// What the user can change on step 1 without the menu.
bool fieldsOpen(const TForm1& form) {
  // True only when all four controls are enabled. It is not the opposite of fieldsLocked: if one
  // control differs from the rest both return false, so a half-open form fails whichever of the
  // two a test checks.
  return form.EditNom->isEnabled() && form.EditAuteur->isEnabled() && form.EditDate->isEnabled() &&
         form.Button1suivant->isEnabled();
}

// Tests need this besides fieldsOpen, because !fieldsOpen would already hold with a single control
// disabled. Here every one of the four must be disabled.
bool fieldsLocked(const TForm1& form) {
  return !form.EditNom->isEnabled() && !form.EditAuteur->isEnabled() && !form.EditDate->isEnabled() &&
         !form.Button1suivant->isEnabled();
}

// Counts the paints each widget gets.
class PaintCounter : public QObject {
 public:
  // Keyed by the widget's address, and the test reads names through these pointers afterwards, so
  // the widgets must still be alive when the counts are checked.
  QHash<const QWidget*, int> paints;
  // Once installed on the application object, this filter sees the events of every object in the
  // GUI thread before the object itself does. One installation therefore covers all windows.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A paint event may also go to an object that is not a widget, such as the QWindow behind a
    // top-level widget. The cast drops those, so only real widget draws are counted.
    if (event->type() == QEvent::Paint)
      if (auto* widget = qobject_cast<QWidget*>(watched)) ++paints[widget];
    // False lets the event go on to its widget. Returning true would swallow the paint and change
    // the very behaviour being measured.
    return false;
  }
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data first
// supplies its rows; the test then runs once per row. Each test function builds its own Program,
// so no project, language or queued answer passes from one test or row to the next.
class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void atStartOnlyTheMenuWorks() {
    Program program;
    TForm1& form = program.form1();
    // The form starts with its fields closed. The menu checks that follow show that the commands
    // needed to get out of this state are open.
    QVERIFY(fieldsLocked(form));
    QVERIFY(form.Nouveau1->isEnabled());
    QVERIFY(form.Ouvrir1->isEnabled());
    QVERIFY(form.Quitter1->isEnabled());
    QVERIFY(form.AproposdeTavrune1->isEnabled());
    QVERIFY(form.Francais->isChecked());
    QVERIFY(!form.English->isChecked());
    QCOMPARE(form.Francais->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    QCOMPARE(form.English->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    // Typing into a locked field changes nothing.
    QTest::keyClicks(form.EditNom, QStringLiteral("abc"));
    QVERIFY(form.EditNom->text().isEmpty());
    // The model is checked as well as the field: an empty field alone would not prove that no
    // keystroke reached the project.
    QVERIFY(program.context.project.text(TextField::ProjectName).empty());
  }

  void fieldsStandOneUnderTheOtherWithTheirWidths() {
    Program program;
    TForm1& form = program.form1();
    QCOMPARE(form.EditNom->width(), 177);
    QCOMPARE(form.EditAuteur->width(), 177);
    QCOMPARE(form.EditDate->width(), 121);
    QVERIFY(form.EditNom->y() < form.EditAuteur->y());
    QVERIFY(form.EditAuteur->y() < form.EditDate->y());
    for (QLabel* label : {form.Label1, form.Label2, form.Label3}) {
      // A bit test and not an equality, because the alignment value also carries the vertical
      // flags.
      QVERIFY(label->alignment() & Qt::AlignRight);
      QCOMPARE(label->parentWidget(), static_cast<QWidget*>(form.GroupBox2));
    }
    QCOMPARE(form.Label1->text(), QStringLiteral("Nom du projet :"));
    QCOMPARE(form.Label2->text(), QStringLiteral("Auteur :"));
    QCOMPARE(form.Label3->text(), QStringLiteral("Date :"));
    // Each caption fits in front of its field.
    for (QLabel* label : {form.Label1, form.Label2, form.Label3}) {
      // The caption is measured in the label's own font, so a font change that would cut the text
      // off fails here even if the widths stay the same.
      QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
      // Both positions are relative to the parent, so they can be compared because captions and
      // fields stand in the same group box. The fields start at a common left edge, for which
      // EditNom stands here.
      QVERIFY(label->geometry().right() < form.EditNom->x());
    }
  }

  void theMenuBarInOrder() {
    Program program;
    TForm1& form = program.form1();
    // A menu bar lists its actions in display order, so comparing by index checks the order as
    // well as the presence of the three menus.
    const QList<QAction*> menus = form.MainMenu1->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->menu(), form.Projet1);
    QCOMPARE(menus[1]->menu(), form.Langue1);
    QCOMPARE(menus[2]->menu(), form.Apropos1);
    QCOMPARE(withoutMnemonic(form.Projet1->title()), QStringLiteral("Projet"));
    // The interface is in French at this point, yet this title is expected as "Language", unlike
    // the French titles around it.
    QCOMPARE(withoutMnemonic(form.Langue1->title()), QStringLiteral("Language"));
    QCOMPARE(withoutMnemonic(form.Apropos1->title()), QStringLiteral("?"));
    // A submenu appears in its parent's list through its menuAction(), not as a menu. The
    // comparison covers identity, order and number, so an added entry or separator must be added
    // to this list too.
    QCOMPARE(form.Projet1->actions(), (QList<QAction*>{form.Nouveau1, form.Ouvrir1,
                                                       form.ProjetsRecents1->menuAction(), form.Quitter1}));
    QCOMPARE(withoutMnemonic(form.ProjetsRecents1->title()), QString::fromUtf8("Projets récents"));
    QCOMPARE(form.Langue1->actions(), (QList<QAction*>{form.Francais, form.English}));
    QCOMPARE(form.Apropos1->actions(),
             (QList<QAction*>{form.VuedesBroches1, form.ApercuduSource1, form.AproposdeTavrune1}));
    QCOMPARE(withoutMnemonic(form.Nouveau1->text()), QStringLiteral("Nouveau projet (.mcq)"));
    QCOMPARE(withoutMnemonic(form.Ouvrir1->text()), QStringLiteral("Ouvrir un projet (.mcq)"));
    QCOMPARE(withoutMnemonic(form.Quitter1->text()), QStringLiteral("Quitter"));
    QCOMPARE(withoutMnemonic(form.Francais->text()), QString::fromUtf8("Fran\u00e7ais"));
    QCOMPARE(withoutMnemonic(form.English->text()), QStringLiteral("English"));
    QCOMPARE(withoutMnemonic(form.AproposdeTavrune1->text()), QStringLiteral("A propos de Tavrune"));
    QCOMPARE(withoutMnemonic(form.VuedesBroches1->text()), QStringLiteral("Vue des broches"));
    // Compared with its mnemonic mark, unlike the captions above, so the "s" as access key is part
    // of what is checked.
    QCOMPARE(form.ApercuduSource1->text(), QString::fromUtf8("Aperçu du &source"));
    QCOMPARE(form.ApercuduSource1->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(form.VuedesBroches1->shortcut(), QKeySequence(Qt::Key_F2));
  }

  void newProjectUnlocksStepOneForTheRun() {
    Program program;
    TForm1& form = program.form1();
    form.Nouveau1->trigger();
    QVERIFY(fieldsOpen(form));
    // Both commands are closed once a project is under way. A test that needs another file after
    // this point has to call openProjectFile directly, as the calculator test does.
    QVERIFY(!form.Nouveau1->isEnabled());
    QVERIFY(!form.Ouvrir1->isEnabled());
    QVERIFY(form.Quitter1->isEnabled());
    QVERIFY(form.Francais->isEnabled() && form.English->isEnabled() && form.AproposdeTavrune1->isEnabled());
    // The command leaves the model as it was, and here that is the default project. After a file
    // cut short it is that file's content, which aFileCutShortFillsTheModelButLeavesStepOneLocked
    // checks.
    QVERIFY(program.context.project == ProjectConfig());
  }

  void typingWritesTheModel_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("plain") << "blink" << QByteArray("blink");
    // Five characters become five bytes: each accented e is E9, the euro sign is 80. In the
    // literal, "t" and the blank are no hexadecimal digits, so each \x escape ends where it
    // should.
    QTest::newRow("accents in Windows-1252")
        << QString::fromUtf8("\u00e9t\u00e9 \u20ac") << QByteArray("\xE9t\xE9 \x80");
    // Blanks are kept as typed. Trimming the text on its way to the model would fail this row.
    QTest::newRow("blanks only") << "   " << QByteArray("   ");
  }

  void typingWritesTheModel() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    Program program;
    TForm1& form = program.form1();
    form.Nouveau1->trigger();
    typeText(form.EditNom, typed);
    QTest::keyClicks(form.EditAuteur, QStringLiteral("student"));
    QTest::keyClicks(form.EditDate, QStringLiteral("03/12/2007"));
    // Compared as raw bytes because the model keeps Windows-1252. A UTF-8 conversion of the typed
    // text would give two bytes for an accented e and three for the euro sign.
    QCOMPARE(QByteArray::fromStdString(program.context.project.text(TextField::ProjectName)), stored);
    QCOMPARE(program.context.project.text(TextField::Author), std::string("student"));
    QCOMPARE(program.context.project.text(TextField::Date), std::string("03/12/2007"));
    // The field must still show exactly what was typed, so the update coming back from the model
    // may not alter the text.
    QCOMPARE(form.EditNom->text(), typed);
  }

  void aChangeOfTheModelShowsInTheFields() {
    Program program;
    TForm1& form = program.form1();
    // This writes straight to the model, past the form. The byte E9 has to come back as one
    // accented letter, which checks the decoding in the direction opposite to
    // typingWritesTheModel.
    program.context.project.setText(TextField::Author, "Andr\xE9");
    QCOMPARE(form.EditAuteur->text(), QString::fromUtf8("Andr\u00e9"));
    // Replacing the whole project by assignment must reach the fields just as a single setText
    // does. The assignment must therefore not cut the link between the project and the windows.
    program.context.project = exampleProject();
    QCOMPARE(form.EditNom->text(), QStringLiteral("blink"));
    QCOMPARE(form.EditAuteur->text(), QStringLiteral("student"));
    QCOMPARE(form.EditDate->text(), QStringLiteral("03/12/2007"));
  }

  // A long text from a file is shown whole, and typing after it keeps it whole.
  void aTextOfAnyLengthSurvivesEditing() {
    ProjectConfig saved = exampleProject();
    // The length is above QLineEdit's default limit of 32767 characters. With that default the
    // field would cut the name, and the next keystroke would write the cut text back to the model.
    const std::string longName(40000, 'n');
    saved.setText(TextField::ProjectName, longName);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.mcq"));
    QVERIFY(writeBytes(path, writeProjectFile(saved)));

    Program program;
    TForm1& form = program.form1();
    program.dialogs.fileAnswers = {path};
    form.Ouvrir1->trigger();
    QVERIFY(program.dialogs.messages.empty());
    QCOMPARE(form.EditNom->text().size(), qsizetype{40000});
    form.EditNom->setFocus();
    // False means the cursor moves to the end without selecting. With the text selected, the next
    // key would replace the whole name instead of adding to it.
    form.EditNom->end(false);
    QTest::keyClicks(form.EditNom, QStringLiteral("x"));
    // All 40001 characters are compared in the model, so a loss in the middle shows as well as one
    // at the end.
    QCOMPARE(program.context.project.text(TextField::ProjectName), longName + "x");
  }

  // The file cannot hold a bracket in a text, and holds only Windows-1252.
  void refusedCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("opening bracket") << "a[b"
                                     << "ab";
    QTest::newRow("closing bracket") << "a]b"
                                     << "ab";
    // Only the two brackets are dropped and the rest is kept in order: "x[2.1]1" becomes "x2.11",
    // which can no longer be taken for a record mark.
    QTest::newRow("a record typed in") << "x[2.1]1"
                                       << "x2.11";
    QTest::newRow("Greek letter") << QString::fromUtf8("\u03a9mega") << "mega";
    QTest::newRow("arrow") << QString::fromUtf8("a\u2192b") << "ab";
    // Neither character exists in Windows-1252, so nothing is kept and the expected text is empty.
    QTest::newRow("CJK") << QString::fromUtf8("\u4e2d\u6587") << "";
  }

  void refusedCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Program program;
    TForm1& form = program.form1();
    form.Nouveau1->trigger();
    // The same check must hold for all three fields. The loop leaves the same text in each, which
    // is why one expected value serves for the three model texts below.
    for (QLineEdit* edit : {form.EditNom, form.EditAuteur, form.EditDate}) {
      typeText(edit, typed);
      QCOMPARE(edit->text(), kept);
    }
    // In every row the kept text is plain ASCII, so the UTF-8 string made here has the same bytes
    // as the Windows-1252 text in the model. A row that keeps an accent would need toWindows1252
    // instead.
    const std::string stored = kept.toStdString();
    QCOMPARE(program.context.project.text(TextField::ProjectName), stored);
    QCOMPARE(program.context.project.text(TextField::Author), stored);
    QCOMPARE(program.context.project.text(TextField::Date), stored);
  }

  void pasteCannotGetAroundTheCheck_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    // A paste is taken or refused as a whole. Typing "one[two]" would keep "onetwo", but pasting
    // it inserts nothing and "ab" stays.
    QTest::newRow("bracket") << "one[two]"
                             << "ab";
    QTest::newRow("outside Windows-1252") << QString::fromUtf8("\u03a9") << "ab";
    QTest::newRow("accepted text") << QString::fromUtf8("\u00e9t\u00e9")
                                   << QString::fromUtf8("a\u00e9t\u00e9b");
  }

  void pasteCannotGetAroundTheCheck() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    Program program;
    TForm1& form = program.form1();
    form.Nouveau1->trigger();
    QTest::keyClicks(form.EditNom, QStringLiteral("ab"));
    // The cursor stands between "a" and "b", so an accepted paste lands in the middle, and a paste
    // that replaced or appended would give a different text.
    form.EditNom->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(pasted);
    // This makes sure the clipboard really holds the text. Otherwise the rows that expect "ab"
    // would pass simply because there was nothing to paste.
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    // Ctrl+V as the user presses it.
    QTest::keyClick(form.EditNom, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.EditNom->text(), kept);
    // Each kept text fits in Windows-1252, so the conversion has a result to dereference. A new
    // row must keep to that.
    QCOMPARE(program.context.project.text(TextField::ProjectName), *toWindows1252(kept));
  }

  void openDialogFollowsTheLanguage_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("filter");
    QTest::newRow("French") << UiLanguage::French
                            << "Fichier de configuration (*.mcq)|*.mcq|Tous les fichiers (*.*)|*.*";
    QTest::newRow("English") << UiLanguage::English << "Configuration file (*.mcq)|*.mcq|All files (*.*)|*.*";
  }

  void openDialogFollowsTheLanguage() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, filter);
    Program program;
    // Set on the context without going through ApplyLanguage, so the dialog's filter has to follow
    // the context's language at the moment the command runs.
    program.context.language = language;
    program.form1().Ouvrir1->trigger();  // cancelled: the queue is empty
    QCOMPARE(program.dialogs.fileRequests.size(), std::size_t{1});
    QCOMPARE(program.dialogs.fileRequests[0].kind, FileDialog::Kind::Open);
    QCOMPARE(program.dialogs.fileRequests[0].filter, filter);
    QCOMPARE(program.dialogs.fileRequests[0].defaultSuffix, QStringLiteral("mcq"));
    QVERIFY(program.dialogs.messages.empty());
    // A cancelled dialog counts as no project: no message, step 1 stays closed, and the open
    // command can be tried again.
    QVERIFY(fieldsLocked(program.form1()));
    QVERIFY(program.form1().Ouvrir1->isEnabled());
  }

  void openingAFileSavedByTheProgram() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("blink.mcq"));
    // The program's own writer makes the file, so the comparison with exampleProject() below
    // checks writing and reading as one round trip.
    QVERIFY(writeBytes(path, writeProjectFile(exampleProject())));

    Program program;
    TForm1& form = program.form1();
    program.dialogs.fileAnswers = {path};
    form.Ouvrir1->trigger();
    QVERIFY(program.dialogs.messages.empty());
    QVERIFY(program.context.project == exampleProject());
    QVERIFY(fieldsOpen(form));
    QVERIFY(!form.Nouveau1->isEnabled());
    QVERIFY(!form.Ouvrir1->isEnabled());
    QCOMPARE(form.EditNom->text(), QStringLiteral("blink"));
    QCOMPARE(form.EditDate->text(), QStringLiteral("03/12/2007"));
    // Opening a project keeps the user on step 1; no other step window may appear.
    QCOMPARE(program.visibleSteps(), std::vector<int>{1});
    QCOMPARE(program.context.language, UiLanguage::French);
    // A complete, valid file is not enough to open code generation on the last form; at this point
    // its button is still closed.
    QVERIFY(!program.form11().ButtonGenererCode->isEnabled());
  }

  // The whole file reaches the windows as one update: every widget on screen
  // draws at most once for it, and what shows the project does draw.
  void openingDrawsEachWidgetOnce() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("blink.mcq"));
    QVERIFY(writeBytes(path, writeProjectFile(exampleProject())));

    Program program;
    program.wizard->showPinView();
    // A step window beside step 1, as a window the user brought back would be.
    program.step(6).show();
    // Both windows must be on screen before counting starts. A window exposed later would add its
    // first paint to those caused by the file.
    QVERIFY(QTest::qWaitForWindowExposed(program.wizard->pinView()));
    QVERIFY(QTest::qWaitForWindowExposed(&program.step(6)));
    // Uses up the paints still pending from showing the windows, so the counter starts from a
    // quiet state.
    QCoreApplication::processEvents();

    PaintCounter counter;
    qApp->installEventFilter(&counter);
    program.dialogs.fileAnswers = {path};
    program.form1().Ouvrir1->trigger();
    // Widget updates are posted events that Qt merges until they are delivered. Delivering them
    // here, while the filter is still installed, brings the paints caused by the opening into the
    // count.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Removed before the checks, so paints that happen later do not change the counts.
    qApp->removeEventFilter(&counter);

    QVERIFY(program.context.project == exampleProject());
    // Only widgets that painted are in the table, so this loop would also pass if nothing had been
    // drawn. The three contains-style checks after it close that gap.
    for (auto [widget, paints] : counter.paints.asKeyValueRange())
      QVERIFY2(paints == 1, qPrintable(QStringLiteral("%1 in %2 drew %3 times")
                                           .arg(widget->objectName(), widget->window()->objectName())
                                           .arg(paints)));
    QVERIFY(counter.paints.contains(program.form1().EditNom));
    QVERIFY(counter.paints.contains(program.wizard->pinView()->PinPicture));
    // It is enough that some widget in step 6's window was drawn. The check goes by window()
    // because the event is counted for the child widget, not for the window around it.
    QVERIFY(std::any_of(counter.paints.keyBegin(), counter.paints.keyEnd(),
                        [&](const QWidget* w) { return w->window() == &program.step(6); }));
  }

  // A file that cannot be read gives error 1.2, and neither a FIFO without a
  // writer nor an endless device may hold the window.
  void openingWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("FIFO") << "fifo";
    // The only row whose kind is itself the path; the others are turned into paths inside a
    // temporary folder. Reading this device never reaches an end of file, so code that reads until
    // the end would not return.
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("folder") << "folder";
  }

  void openingWhatIsNoRegularFile() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QString path = kind;
    if (kind == QLatin1String("missing")) {
      path = folder.filePath(QStringLiteral("nowhere.mcq"));
    } else if (kind == QLatin1String("fifo")) {
      path = folder.filePath(QStringLiteral("p.mcq"));
      // Opening a FIFO for reading normally blocks until some process opens it for writing. None
      // does here, so a plain blocking open would hang the test instead of failing it.
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    } else if (kind == QLatin1String("folder")) {
      path = folder.path();
    }
    Program program;
    program.dialogs.fileAnswers = {path};
    program.form1().Ouvrir1->trigger();
    QCOMPARE(program.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(program.dialogs.messages[0].title, QStringLiteral("Error 1.2"));
    QCOMPARE(program.dialogs.messages[0].text,
             QStringLiteral("Impossible to do one of the following operations  :\nOpen, Seek, Read, Close."));
    // After a failed opening the project is still the default one and both commands remain open,
    // so the user can try another file or start a new project.
    QVERIFY(program.context.project == ProjectConfig());
    QVERIFY(fieldsLocked(program.form1()));
    QVERIFY(program.form1().Ouvrir1->isEnabled());
    QVERIFY(program.form1().Nouveau1->isEnabled());
  }

  // Bytes before the first "]" belong to no item, so a project padded in
  // front (with a hole, not written) opens as long as it is within the limit.
  void openingAFileAtOrOverTheSizeLimit_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("opens");
    // The limit comes from the constant the program exports, so the two rows at the edge move with
    // it: exactly the limit must open, one byte more must not.
    const auto limit = static_cast<qint64>(kMaxProjectFileSize);
    QTest::newRow("at the limit") << limit << true;
    QTest::newRow("one byte over") << limit + 1 << false;
    // 1 << 30 is 1073741824 bytes. Since the padding is a hole, the file claims this size without
    // the test writing that much data.
    QTest::newRow("sparse gibibyte") << (qint64{1} << 30) << false;
  }

  void openingAFileAtOrOverTheSizeLimit() {
    QFETCH(qint64, size);
    QFETCH(bool, opens);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("padded.mcq"));
    const std::string project = writeProjectFile(exampleProject());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Leaves room for the project at the end: with a project of 300 bytes the file is first made
    // size - 300 long, and writing the project brings it to exactly size.
    QVERIFY(file.resize(size - static_cast<qint64>(project.size())));
    // Resizing does not move the write position, which is still 0. Without the seek the project
    // would overwrite the start of the padding, and the file would end up shorter than the size
    // under test.
    QVERIFY(file.seek(file.size()));
    QCOMPARE(file.write(project.data(), static_cast<qint64>(project.size())),
             static_cast<qint64>(project.size()));
    // QFile buffers what it writes, so the file has to be closed before the program reads it.
    file.close();

    Program program;
    program.dialogs.fileAnswers = {path};
    program.form1().Ouvrir1->trigger();
    if (opens) {
      QVERIFY(program.dialogs.messages.empty());
      QVERIFY(program.context.project == exampleProject());
      QVERIFY(fieldsOpen(program.form1()));
      return;
    }
    QCOMPARE(program.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(program.dialogs.messages[0].title, QStringLiteral("Error 1.2"));
    // The message is that of an unreadable file plus a third line with the path and the reason. In
    // openingWhatIsNoRegularFile the text must match without such a line.
    QCOMPARE(
        program.dialogs.messages[0].text,
        QStringLiteral("Impossible to do one of the following operations  :\nOpen, Seek, Read, Close.\n") +
            path + QStringLiteral(": File too large"));
    QVERIFY(program.context.project == ProjectConfig());
    QVERIFY(fieldsLocked(program.form1()));
  }

  void openingAFileThatIsNoProject() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.mcq"));
    // The text has bracketed marks like a project file, so brackets alone do not make a file
    // acceptable.
    QVERIFY(writeBytes(path, "[Other]blink[1.1]x"));
    Program program;
    program.dialogs.fileAnswers = {path};
    program.form1().Ouvrir1->trigger();
    QCOMPARE(program.dialogs.lastMessage(), QStringLiteral("Error 1.0: Nonvalid file !"));
    QVERIFY(program.context.project == ProjectConfig());
    QVERIFY(fieldsLocked(program.form1()));
    QVERIFY(program.form1().Ouvrir1->isEnabled());
  }

  void aFileCutShortFillsTheModelButLeavesStepOneLocked() {
    std::string bytes = writeProjectFile(exampleProject());
    // Cuts from the last "[" on, which removes the final record and leaves everything before it
    // whole. That is why the model can still equal the full example project below.
    bytes.resize(bytes.rfind('['));  // without its end record
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.mcq"));
    QVERIFY(writeBytes(path, bytes));

    Program program;
    TForm1& form = program.form1();
    program.dialogs.fileAnswers = {path};
    form.Ouvrir1->trigger();
    QCOMPARE(program.dialogs.lastMessage(), QStringLiteral("Error 1.1: Nonvalid end of file !"));
    QVERIFY(program.context.project == exampleProject());
    QCOMPARE(form.EditNom->text(), QStringLiteral("blink"));
    // The fields show the project but stay closed, and both commands stay open. The content has
    // arrived, yet the file does not count as opened.
    QVERIFY(fieldsLocked(form));
    QVERIFY(form.Ouvrir1->isEnabled());
    QVERIFY(form.Nouveau1->isEnabled());

    // The new-project command then starts from what the file gave.
    form.Nouveau1->trigger();
    QVERIFY(fieldsOpen(form));
    QVERIFY(program.context.project == exampleProject());
  }

  void quitQuestion_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("French") << UiLanguage::French << "Voulez-vous vraiment quitter Tavrune ?";
    QTest::newRow("English") << UiLanguage::English << "Do you really want to quit Tavrune ?";
  }

  void quitQuestion() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, question);
    Program program;
    program.context.language = language;
    program.form1().Nouveau1->trigger();
    // Gives the project some unsaved text, so the checks after a refusal can show that nothing was
    // lost.
    QTest::keyClicks(program.form1().EditNom, QStringLiteral("unsaved"));

    // The menu item, then the close box: each asks, "Annuler" keeps everything.
    program.form1().Quitter1->trigger();
    // The question may come only once the event loop runs, so the check is retried until it does.
    // The same holds for the other waits in this test.
    QTRY_COMPARE(program.dialogs.questions.size(), std::size_t{1});
    // The close itself is always refused; the answer decides.
    QVERIFY(!program.form1().close());
    QTRY_COMPARE(program.dialogs.questions, (std::vector<QString>{question, question}));
    QVERIFY(program.form1().isVisible());
    QCOMPARE(program.form1().EditNom->text(), QStringLiteral("unsaved"));

    // Without a queued answer the two earlier questions counted as "no". This one "yes" serves the
    // next close.
    program.dialogs.confirmAnswers = {true};
    QVERIFY(!program.form1().close());
    // close() returned false here too, so the window disappears through the answer given
    // afterwards and not through the close event itself.
    QTRY_VERIFY(!program.form1().isVisible());
    QCOMPARE(program.dialogs.questions.size(), std::size_t{3});
  }

  // The chip list: below the identity box, the eight chips in order, closed
  // until a project is under way, named by its label, and worked by keys.
  void chipListOffersEveryChip() {
    Program program;
    TForm1& form = program.form1();
    QComboBox* list = form.ComboMicro;
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    QCOMPARE(items, (QStringList{QStringLiteral("PIC 16F84A"), QStringLiteral("PIC 16F627A"),
                                 QStringLiteral("PIC 16F628A"), QStringLiteral("PIC 16F648A"),
                                 QStringLiteral("PIC 16F87"), QStringLiteral("PIC 16F88"),
                                 QStringLiteral("PIC 16F876A"), QStringLiteral("PIC 16F877A")}));
    // The first entry is the chip of a default project, so list and model agree before anything
    // has been chosen.
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(!list->isEnabled());
    QCOMPARE(form.LabelMicro->text(), QStringLiteral("Microcontr\u00F4leur :"));
    QVERIFY(list->geometry().top() > form.GroupBox2->geometry().bottom());
    // EditNom's position is relative to the group box, while the list stands outside the box.
    // Adding the box's own x puts both on the same scale and checks that their left edges line up.
    QCOMPARE(list->x(), form.GroupBox2->x() + form.EditNom->x());
    // An assistive tool hears the list labelled by its caption (its name is the chip shown).
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("PIC 16F84A"));
    // Asks for the objects that act as label for the list. Exactly one is expected, and it must be
    // the caption beside it.
    const auto labels = face->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), QStringLiteral("Microcontr\u00F4leur :"));

    form.Nouveau1->trigger();
    QVERIFY(list->isEnabled());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    // One step down from index 0 is index 1, the 16F627A. The End key then goes to index 7, the
    // last chip, so keys alone reach the model without opening the list.
    QCOMPARE(program.context.project.chip().id, ChipId::PIC16F627A);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(program.context.project.chip().id, ChipId::PIC16F877A);
    // Nothing chosen yet, nothing to lose: no question.
    QVERIFY(program.dialogs.questions.empty());

    // The blank after the chip's name matters: it makes sure the name ends there. Only the start
    // is compared, so what follows in the title is left open.
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("Tavrune 1.0.4 pour PIC 16F877A ")));

    program.wizard->ApplyLanguage(UiLanguage::English);
    QCOMPARE(form.LabelMicro->text(), QStringLiteral("Microcontroller :"));
    // Changing the language renames the caption but must neither reset the selection nor change
    // the chip.
    QCOMPARE(list->currentIndex(), 7);
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("Tavrune 1.0.4 for PIC 16F877A ")));
  }

  void chipSwitchAsksBeforeALoss_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Annuler") << false;
    QTest::newRow("OK") << true;
  }
  void chipSwitchAsksBeforeALoss() {
    QFETCH(bool, answer);
    Program program;
    TForm1& form = program.form1();
    form.Nouveau1->trigger();
    // A reference to the live project, not a copy, so the checks after each switch read the
    // current state.
    ProjectConfig& project = program.context.project;
    form.ComboMicro->setCurrentIndex(2);  // as an assistive tool's choice ends
    QCOMPARE(project.chip().id, ChipId::PIC16F628A);
    // Choice 5 is the oscillator mode the question calls INTOSC_OSC_NOCLKOUT, which the 16F84A
    // does not have. The CP choice set next exists on both chips, so the question does not list
    // it.
    project.assign(Field::OSC, 5);
    project.assign(Field::CP, 1);
    // Address 0x50 is 80, beyond the 64 bytes of the 16F84A, whose last address is 0x3F. One lost
    // byte is reported as a range from 0x50 to 0x50.
    project.setEepromValue(0x50, "AA");

    // In the "Annuler" row nothing is queued, and an empty queue answers "no".
    if (answer) program.dialogs.confirmAnswers = {true};
    form.ComboMicro->setCurrentIndex(0);
    QCOMPARE(program.dialogs.lossQuestions.size(), std::size_t{1});
    QCOMPARE(program.dialogs.lossQuestions.front(),
             QStringLiteral("Passer au PIC 16F84A effacera :\n"
                            "- OSC = INTOSC_OSC_NOCLKOUT (mode absent du PIC 16F84A)\n"
                            "- les octets de l'EEPROM 0x50 \u00E0 0x50 (le PIC 16F84A en a 64)\n\n"
                            "Changer de microcontr\u00F4leur ?"));
    QCOMPARE(project.chip().id, answer ? ChipId::PIC16F84A : ChipId::PIC16F628A);
    // The list already showed the new chip when the question came. After a refusal it must go back
    // to index 2, or it would name a chip the project does not have.
    QCOMPARE(form.ComboMicro->currentIndex(), answer ? 0 : 2);
    // -1 means no choice. The mode the new chip lacks is cleared, not replaced by another mode.
    QCOMPARE(project.choice(Field::OSC), answer ? -1 : 5);
    QCOMPARE(project.choice(Field::CP), 1);  // kept either way
  }

  // Peripherals set up are lost only on a chip without them: moving among the
  // family asks nothing and keeps them, the 16F84A's question names each one.
  void chipSwitchNamesThePeripheralsLost_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("French") << UiLanguage::French
                            << QStringLiteral(
                                   "Passer au PIC 16F84A effacera :\n"
                                   "- les comparateurs (absent du PIC 16F84A)\n"
                                   "- la r\u00E9f\u00E9rence de tension VREF (absent du PIC 16F84A)\n"
                                   "- l'USART (absent du PIC 16F84A)\n"
                                   "- le Timer1 (absent du PIC 16F84A)\n"
                                   "- le Timer2 (absent du PIC 16F84A)\n"
                                   "- le module CCP1 (absent du PIC 16F84A)\n\n"
                                   "Changer de microcontr\u00F4leur ?");
    QTest::newRow("English") << UiLanguage::English
                             << QStringLiteral(
                                    "Switching to the PIC 16F84A will clear:\n"
                                    "- the comparators (the PIC 16F84A has none)\n"
                                    "- the VREF voltage reference (the PIC 16F84A has none)\n"
                                    "- the USART (the PIC 16F84A has none)\n"
                                    "- Timer1 (the PIC 16F84A has none)\n"
                                    "- Timer2 (the PIC 16F84A has none)\n"
                                    "- the CCP1 module (the PIC 16F84A has none)\n\n"
                                    "Change the microcontroller ?");
  }
  void chipSwitchNamesThePeripheralsLost() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, question);
    Program program;
    program.wizard->ApplyLanguage(language);
    TForm1& form = program.form1();
    form.Nouveau1->trigger();
    ProjectConfig& project = program.context.project;
    form.ComboMicro->setCurrentIndex(2);
    QCOMPARE(project.chip().id, ChipId::PIC16F628A);
    // The frequency is kept by every chip, so it does not appear in the list of losses. Neither
    // does the Rcie setting below have a line of its own.
    QVERIFY(project.setSetting(Setting::Frequency, 4'000'000));
    QVERIFY(project.setSetting(Setting::ComparatorMode, 4));
    QVERIFY(project.setSetting(Setting::VrefOn, 1));
    QVERIFY(project.setSetting(Setting::UsartMode, usart::Asynchronous));
    QVERIFY(project.setSetting(Setting::Timer1Mode, timer1::Internal));
    QVERIFY(project.setSetting(Setting::Ccp1Mode, ccp1::Pwm));  // turns Timer2 on
    QVERIFY(project.setSetting(Setting::Rcie, 1));

    // Goes from the 16F628A to the 16F627A and then to the 16F648A. Both have the peripherals set
    // above, so neither switch has anything to ask.
    form.ComboMicro->setCurrentIndex(1);
    form.ComboMicro->setCurrentIndex(3);
    QVERIFY(program.dialogs.questions.empty());
    QVERIFY(program.dialogs.lossQuestions.empty());
    QCOMPARE(project.chip().id, ChipId::PIC16F648A);
    QCOMPARE(project.setting(Setting::UsartMode), int{usart::Asynchronous});
    QCOMPARE(project.setting(Setting::Ccp1Mode), int{ccp1::Pwm});
    QCOMPARE(project.setting(Setting::Rcie), 1);
    QCOMPARE(project.setting(Setting::Frequency), 4'000'000);

    // The refusal is queued explicitly; afterwards both the chip and the peripheral settings must
    // be untouched.
    program.dialogs.confirmAnswers = {false};
    form.ComboMicro->setCurrentIndex(0);
    QCOMPARE(program.dialogs.lossQuestions.size(), std::size_t{1});
    QCOMPARE(program.dialogs.lossQuestions.front(), question);
    QCOMPARE(project.chip().id, ChipId::PIC16F648A);
    QCOMPARE(project.setting(Setting::Timer1Mode), int{timer1::Internal});

    program.dialogs.confirmAnswers = {true};
    form.ComboMicro->setCurrentIndex(0);
    // A refusal is not remembered: trying the same switch again asks a second time, and only then
    // does the chip change.
    QCOMPARE(program.dialogs.lossQuestions.size(), std::size_t{2});
    QCOMPARE(project.chip().id, ChipId::PIC16F84A);
  }

  // Step 2's calculator shows the project's frequency after a file, a fresh
  // project or a switch, and nothing when it is unknown, on every chip.
  void theCycleCalculatorShowsTheProjectsFrequency() {
    Program program;
    TForm1& form = program.form1();
    // The cast to a reference throws if step 2 is some other form, so the test stops here instead
    // of reading the wrong fields.
    auto& step2 = dynamic_cast<TForm2&>(program.step(2));
    ProjectConfig& project = program.context.project;
    // The fields show numbers with the separator of the user's region, so the expected texts are
    // built with it and hold under a comma as well as a point.
    const QString point = QString(QLatin1Char(TForm2::regionalSeparator()));
    const auto calculator = [&] {
      return QStringList{step2.Edit1->text(), step2.Edit2->text(), step2.Edit3->text()};
    };
    const auto calculate = [&](const QString& mhz) {
      step2.Edit1->setText(mhz);
      step2.Button1->click();
    };
    const QStringList empty{QString(), QString(), QString()};
    // The second field is the frequency divided by 4, the third is the inverse of the second: 8
    // gives 2 and 0.5, 16 gives 4 and 0.25.
    const QStringList at8{QStringLiteral("8"), QStringLiteral("2"), "0" + point + "5"};
    const QStringList at16{QStringLiteral("16"), QStringLiteral("4"), "0" + point + "25"};
    const auto fileAt = [](ChipId chip, int hz) {
      ProjectConfig p;
      p.setChip(chip);
      // Zero stands for an unknown frequency: the setting is then left alone, so the file is that
      // of a project that never had one.
      if (hz) p.setSetting(Setting::Frequency, hz);
      return writeProjectFile(p);
    };
    QTemporaryDir dir;
    const QString unknown628 = dir.filePath(QStringLiteral("unknown.mcq"));
    const QString at16MHz648 = dir.filePath(QStringLiteral("at16.mcq"));
    const QString plain84 = dir.filePath(QStringLiteral("plain.mcq"));
    QVERIFY(writeBytes(unknown628, fileAt(ChipId::PIC16F628A, 0)));
    QVERIFY(writeBytes(at16MHz648, fileAt(ChipId::PIC16F648A, 16'000'000)));
    QVERIFY(writeBytes(plain84, fileAt(ChipId::PIC16F84A, 0)));

    // A new project: the frequency the calculator gives is the project's on
    // every chip (the 16F84A's for its delays), and a switch keeps it.
    form.Nouveau1->trigger();
    calculate(QStringLiteral("8"));
    QCOMPARE(calculator(), at8);
    // The value is typed in megahertz but stored in hertz, so "8" becomes 8'000'000.
    QCOMPARE(project.setting(Setting::Frequency), 8'000'000);
    form.ComboMicro->setCurrentIndex(2);
    QCOMPARE(calculator(), at8);
    QCOMPARE(project.setting(Setting::Frequency), 8'000'000);
    form.ComboMicro->setCurrentIndex(3);
    QCOMPARE(calculator(), at8);
    // Back to the 16F84A, which lacks most of the family's features, yet the frequency stays and
    // no question may come, as the last line of the test checks.
    form.ComboMicro->setCurrentIndex(0);
    QCOMPARE(project.chip().id, ChipId::PIC16F84A);
    QCOMPARE(calculator(), at8);
    form.ComboMicro->setCurrentIndex(1);
    QCOMPARE(calculator(), at8);

    // A file's frequency, known or not.
    calculate(QStringLiteral("8"));
    // Called directly because the menu's open command is closed since the new project. The
    // calculator showed 8 just before, so the 16 must come from the file.
    form.openProjectFile(at16MHz648);
    QCOMPARE(project.chip().id, ChipId::PIC16F648A);
    QCOMPARE(calculator(), at16);
    // The fields hold the values for 16 at this point, so this file has to clear them, not just
    // leave them unfilled.
    form.openProjectFile(unknown628);
    QCOMPARE(project.chip().id, ChipId::PIC16F628A);
    QCOMPARE(calculator(), empty);
    // Brings 16 back into the fields, so that their being empty after the next assignment can only
    // come from the assigned project.
    form.openProjectFile(at16MHz648);
    // A fresh family project in place of this one.
    project = [] {
      ProjectConfig fresh;
      fresh.setChip(ChipId::PIC16F627A);
      return fresh;
    }();
    QCOMPARE(calculator(), empty);

    // A 16F84A file without a frequency leaves the calculator empty too.
    project.setChip(ChipId::PIC16F84A);
    // Fills the calculator once more before opening the file; with empty fields the last
    // comparison would prove nothing.
    calculate(QStringLiteral("16"));
    QCOMPARE(calculator(), at16);
    form.openProjectFile(plain84);
    QCOMPARE(project.chip().id, ChipId::PIC16F84A);
    QCOMPARE(calculator(), empty);
    QVERIFY(program.dialogs.questions.empty());
  }

  void openedFileShowsItsChip() {
    Program program;
    ProjectConfig family;
    family.setChip(ChipId::PIC16F648A);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.mcq"));
    writeBytes(path, writeProjectFile(family));
    program.form1().openProjectFile(path);
    // Index 3 is the 16F648A. No new-project command came first, so the file alone must both
    // select the chip and open the list.
    QCOMPARE(program.form1().ComboMicro->currentIndex(), 3);
    QVERIFY(program.form1().ComboMicro->isEnabled());
    QVERIFY(program.dialogs.questions.empty());
  }

  void aboutOpensTheAboutWindowModally() {
    Program program;
    program.form1().AproposdeTavrune1->trigger();
    // The comparison wants exactly one modal window, and it must be the wizard's own about window,
    // not a second copy made for the occasion.
    QCOMPARE(program.dialogs.modalWindows, std::vector<QDialog*>{program.wizard->about()});
  }
};

}  // namespace tavrune

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included here
// at the end, after the full class definition. Without it the program would not link.
TAVRUNE_APP_TEST_MAIN(tavrune::Form1Test)
#include "form1_test.moc"
