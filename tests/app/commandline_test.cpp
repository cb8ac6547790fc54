// The desktop program's command line: the project file opened at start as
// the open command opens it, --help and --version, and the usage errors that
// end the program before any window exists. Also what ties the running
// program to its installed desktop files: the icon of every window, the
// desktop file name, and the project file type as a MIME reader sees it.

#include "appfixture.h"

#include "model/projectinfo.h"
#include "projectfile/projectfile.h"
#include "support/exampleproject.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::FakeDialogService;
using testing_support::writeBytes;

namespace {

// The windows created but step 1 not yet shown: the program just before
// startWizard.
struct UnstartedProgram {
  // The order matters to the destructor: context and the application both hold a pointer to
  // dialogs, and the wizard is built from context, so the wizard is declared last.
  FakeDialogService dialogs;
  AppContext context;
  std::unique_ptr<Wizard> wizard;

  // The dialog service is in place in both the context and the application before the wizard
  // creates its windows. Wizard::start() is left out on purpose: each test calls startWizard
  // itself, after it has set up the dialogs' answers and hooks.
  UnstartedProgram() {
    context.dialogs = &dialogs;
    testing_support::Program::application().setDialogService(&dialogs);
    wizard = std::make_unique<Wizard>(context);
  }
  // The wizard goes first, while the dialog service still exists. The application outlives this
  // object, so its pointer is cleared before dialogs is destroyed.
  ~UnstartedProgram() {
    wizard.reset();
    testing_support::Program::application().setDialogService(nullptr);
  }
  TForm1& form1() const { return *wizard->form1(); }
};

// What step 1 lets the user do, copied out so that the start from the command line and the start
// from the menu can be compared value by value.
struct Step1State {
  bool fieldsOpen;
  bool nouveauEnabled;
  bool ouvrirEnabled;
  QString name;
};

Step1State step1State(const TForm1& form) {
  // True only when the three fields and the ">>" button are all enabled; a single disabled one
  // makes it false.
  const bool open = form.EditNom->isEnabled() && form.EditAuteur->isEnabled() && form.EditDate->isEnabled() &&
                    form.Button1suivant->isEnabled();
  return {open, form.Nouveau1->isEnabled(), form.Ouvrir1->isEnabled(), form.EditNom->text()};
}

// The initial values are the result of a run that never started or did not finish in time:
// runProgram returns them untouched, and the crashed flag then fails the test.
struct Run {
  int exitCode = -1;
  bool crashed = true;
  QByteArray out;
  QByteArray err;
};

// The installed program as a shell runs it. No platform plugin of that name
// exists, so a run that went as far as creating the application would abort
// instead of exiting with a status of its own.
Run runProgram(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
  process.setProcessEnvironment(environment);
  // The arguments go over as a list, with no shell in between, so a blank or a quote in one needs
  // no escaping.
  process.start(QStringLiteral(TAVRUNE_PROGRAM), arguments);
  Run run;
  // Also false when the program could not be started at all. After a timeout the second wait lets
  // the killed process end before the QProcess object is destroyed.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitCode();
  // An exit code means something only after a normal exit, so callers check crashed first.
  run.crashed = process.exitStatus() != QProcess::NormalExit;
  // QProcess keeps the two channels apart by default, which lets a test tell a text printed as the
  // answer from one printed as an error.
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

}  // namespace

// All slots run in one process and share one application object. Whatever a test changes for the
// whole process (the dialog service, the current folder, the default locale) it has to put back,
// or the tests after it start from a different state.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void parsing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("project");  // empty: none
    using A = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{} << A::Run << "";
    QTest::newRow("one file") << QStringList{"blink.mcq"} << A::Run << "blink.mcq";
    QTest::newRow("file with blanks") << QStringList{"my project.mcq"} << A::Run << "my project.mcq";
    QTest::newRow("help") << QStringList{"--help"} << A::Help << "";
    QTest::newRow("version") << QStringList{"--version"} << A::Version << "";
    QTest::newRow("help before a file") << QStringList{"--help", "blink.mcq"} << A::Help << "";
    // Help wins over version whichever comes first: here --version is given first and the action
    // is still Help.
    QTest::newRow("help and version") << QStringList{"--version", "--help"} << A::Help << "";
    // After "--" nothing is read as an option any more, so a name that begins with a minus can be
    // opened.
    QTest::newRow("file after --") << QStringList{"--", "-odd.mcq"} << A::Run << "-odd.mcq";
    QTest::newRow("help after -- is a file") << QStringList{"--", "--help"} << A::Run << "--help";
    QTest::newRow("two files") << QStringList{"a.mcq", "b.mcq"} << A::Usage << "";
    QTest::newRow("two files around --") << QStringList{"a.mcq", "--", "b.mcq"} << A::Usage << "";
    QTest::newRow("unknown long option") << QStringList{"--lang", "en"} << A::Usage << "";
    QTest::newRow("unknown short option") << QStringList{"-o", "x.asm"} << A::Usage << "";
    QTest::newRow("lone minus") << QStringList{"-"} << A::Usage << "";
    // Options that Qt itself would understand are usage errors here as well, with or without a
    // project file behind them.
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << A::Usage << "";
    QTest::newRow("Qt's -style with a file")
        << QStringList{"-style", "fusion", "blink.mcq"} << A::Usage << "";
    QTest::newRow("Qt's --reverse") << QStringList{"--reverse"} << A::Usage << "";
    // An unknown option outweighs even --help.
    QTest::newRow("unknown option beside help") << QStringList{"--help", "-x"} << A::Usage << "";
  }

  void parsing() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, project);
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.project.value_or(QString()), project);
    // There is a problem text exactly when the action is Usage: a usage error without one fails,
    // and so does a text beside any other action.
    QCOMPARE(line.problem.isEmpty(), action != CommandLine::Action::Usage);
  }

  // Each row runs the file through the command line and through the menu's
  // open command, in two programs, and both must end alike.
  void aFileOnTheCommandLineIsOpenedAsTheOpenCommandDoes_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty: no such file
    QTest::addColumn<QString>("title");     // empty: no message
    QTest::addColumn<bool>("unlocked");
    const std::string example = writeProjectFile(exampleProject());
    std::string cut = example;
    // Cuts at the last "[", so that the final bracketed mark and all behind it are gone:
    // "[a]x[b]y" would become "[a]x". What is left still begins like a project file, unlike the
    // row above it.
    cut.resize(cut.rfind('['));
    QTest::newRow("a project") << QByteArray::fromStdString(example) << "" << true;
    QTest::newRow("no project file") << QByteArray("[Other]blink[1.1]x") << "Error 1.0" << false;
    QTest::newRow("cut short") << QByteArray::fromStdString(cut) << "Error 1.1" << false;
    QTest::newRow("missing file") << QByteArray() << "Error 1.2" << false;
  }

  void aFileOnTheCommandLineIsOpenedAsTheOpenCommandDoes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(bool, unlocked);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("blink.mcq"));
    if (!bytes.isEmpty()) QVERIFY(writeBytes(path, bytes.toStdString()));

    UnstartedProgram started;
    bool stepOneOnScreen = false;
    // The hook runs while a message is up, so it has to be set before startWizard. It records
    // whether step 1 was already visible at that moment; looking afterwards could not tell, since
    // the window is on screen by then in any case.
    started.dialogs.whileMessageShown = [&] { stepOneOnScreen = started.form1().isVisible(); };
    startWizard(*started.wizard, path);

    // Built only after startWizard has returned, because its constructor puts its own dialogs into
    // the one application object. The first program keeps its own through its context.
    testing_support::Program menu;
    menu.dialogs.fileAnswers = {path};
    menu.form1().Ouvrir1->trigger();

    QCOMPARE(started.dialogs.messages.size(), title.isEmpty() ? std::size_t{0} : std::size_t{1});
    if (!title.isEmpty()) {
      QCOMPARE(started.dialogs.messages[0].title, title);
      QCOMPARE(started.dialogs.lastMessage(), menu.dialogs.lastMessage());
      QCOMPARE(started.dialogs.messages[0].parent, &started.form1());
      QVERIFY(stepOneOnScreen);
    }
    QCOMPARE(started.dialogs.fileRequests.size(), std::size_t{0});  // no dialog on the way
    const Step1State state = step1State(started.form1());
    QCOMPARE(state.fieldsOpen, unlocked);
    // An opened project closes both menu commands and opens the fields; a failed opening leaves
    // the reverse. For the row "a project", unlocked is true, so fieldsOpen must be true and both
    // commands disabled.
    QCOMPARE(state.ouvrirEnabled, !unlocked);
    QCOMPARE(state.nouveauEnabled, !unlocked);
    const Step1State byMenu = step1State(menu.form1());
    QCOMPARE(state.fieldsOpen, byMenu.fieldsOpen);
    QCOMPARE(state.name, byMenu.name);
    QVERIFY(started.context.project == menu.context.project);
    QCOMPARE(started.wizard->step(1)->isVisible(), true);
    // The open dialog then starts from the file, as after choosing it there.
    QCOMPARE(started.form1().OpenDialog1.fileName, QFileInfo(path).absoluteFilePath());
  }

  void aRelativeNameIsTakenFromTheCurrentFolder() {
    QTemporaryDir folder;
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("blink.mcq")), writeProjectFile(exampleProject())));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    UnstartedProgram started;
    startWizard(*started.wizard, QStringLiteral("blink.mcq"));
    // The current folder belongs to the whole process, so it is restored before the checks below:
    // a failing check leaves the test at once. The last check then shows that the name was made
    // absolute while the temporary folder was still current.
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(started.dialogs.messages.empty());
    QVERIFY(started.context.project == exampleProject());
    QCOMPARE(started.form1().OpenDialog1.fileName, folder.filePath(QStringLiteral("blink.mcq")));
  }

  void withoutAFileNothingIsOpened() {
    UnstartedProgram started;
    startWizard(*started.wizard, std::nullopt);
    QVERIFY(started.dialogs.messages.empty());
    QVERIFY(started.dialogs.fileRequests.empty());
    QVERIFY(started.context.project == ProjectConfig());
    const Step1State state = step1State(started.form1());
    QVERIFY(!state.fieldsOpen);
    QVERIFY(state.ouvrirEnabled);
    QVERIFY(started.form1().isVisible());
  }

  void theProgramRunOnItsOwn_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // Taken from the same functions the program uses, so the rows check the exit code, the channel
    // and the exact bytes, not a second copy of the wording. Help and version exit with 0 and
    // leave the error channel empty; usage errors exit with 2 and leave the output empty.
    const QByteArray usage = usageLine().toUtf8();
    QTest::newRow("help") << QStringList{"--help"} << 0 << helpText().toUtf8() << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("tavrune " TAVRUNE_VERSION "\n")
                             << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--lang", "en"} << 2 << QByteArray()
                                    << "tavrune: unknown option '--lang'\n" + usage;
    QTest::newRow("Qt's option") << QStringList{"-platform", "offscreen", "blink.mcq"} << 2 << QByteArray()
                                 << "tavrune: unknown option '-platform'\n" + usage;
    QTest::newRow("two files") << QStringList{"a.mcq", "b.mcq"} << 2 << QByteArray()
                               << "tavrune: more than one project file\n" + usage;
  }

  void theProgramRunOnItsOwn() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run run = runProgram(arguments);
    QVERIFY2(!run.crashed, "the program went on to create its windows");
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
  }

  // The desktop entry, the icon and the metainfo are installed under the id
  // that the program gives the window system; it comes from the home page
  // the About window shows.
  void theDesktopFileNameIsTheReversedHomePage() {
    const QUrl home(
        QString::fromLatin1(info::kHomePage.data(), static_cast<qsizetype>(info::kHomePage.size())));
    // A host a.b.c is split into a, b, c and turned round to c.b.a. The literal in the last check
    // pins the result, which would otherwise follow any change of the home page.
    QStringList labels = home.host().split(QLatin1Char('.'));
    std::reverse(labels.begin(), labels.end());
    QCOMPARE(QGuiApplication::desktopFileName(), labels.join(QLatin1Char('.')));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.tavrune"));
  }

  void everyWindowShowsTheIcon() {
    testing_support::Program program;
    const std::vector<QWidget*>& windows = program.wizard->windows();
    // The fixed number makes a window added to or dropped from the list show up here; the loop
    // alone would pass for a shorter list.
    QCOMPARE(windows.size(), std::size_t{25});
    for (QWidget* window : windows) {
      const QIcon icon = window->windowIcon();
      const QList<QSize> sizes = icon.availableSizes();
      for (int size : {48, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(window->objectName()));
        // QIcon may hand out a smaller picture than asked for but does not enlarge one, so an
        // equal size shows that a picture of at least that size is there.
        QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
      }
    }
    // As the window system gets it, for the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&program.form1()));
    QVERIFY(!program.form1().windowHandle()->icon().isNull());
  }

  // The MIME package as installed, read through Qt's own MIME reader: the
  // test runs with the build folder's share/ among the data folders.
  void theProjectFileType_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isProject");
    const QByteArray project = QByteArray::fromStdString(writeProjectFile(exampleProject()));
    // The extension decides without regard to the content or to upper and lower case. Content
    // counts only for names no pattern matches, and then the mark must be complete and start at
    // the first byte; notes.txt stays a text despite the mark.
    QTest::newRow("by name") << "blink.mcq" << QByteArray("anything") << true;
    QTest::newRow("by name, upper case") << "BLINK.MCQ" << QByteArray("anything") << true;
    QTest::newRow("by content, no extension") << "blink" << project << true;
    QTest::newRow("by content, bare mark") << "mark" << QByteArray("[0.1]Tavrune") << true;
    QTest::newRow("mark cut short") << "mark" << QByteArray("[0.1]Tavrun") << false;
    QTest::newRow("mark not at the start") << "mark" << QByteArray(" [0.1]Tavrune") << false;
    QTest::newRow("another text") << "notes.txt" << QByteArray("[0.1]Tavrune") << false;
  }

  void theProjectFileType() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isProject);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    QVERIFY(writeBytes(path, bytes.toStdString()));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    // For a false row any other type will do; which one Qt picks is not checked.
    QCOMPARE(type.name() == QLatin1String("application/x-tavrune-project"), isProject);
  }

  void theProjectFileTypeDescribesItself() {
    const QMimeType type = QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-tavrune-project"));
    QVERIFY(type.isValid());
    QVERIFY(type.inherits(QStringLiteral("text/plain")));
    QCOMPARE(type.suffixes(), QStringList{QStringLiteral("mcq")});
    QCOMPARE(type.iconName(), QGuiApplication::desktopFileName());
    // comment() picks its language from the default locale at the time of the call, so each text
    // is fetched right after its locale is set. The earlier locale is back before the comparisons,
    // as a failing one leaves the test at once.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString french = type.comment();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString english = type.comment();
    QLocale::setDefault(before);
    QCOMPARE(french, QStringLiteral("Projet Tavrune"));
    QCOMPARE(english, QStringLiteral("Tavrune project"));
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::CommandLineTest)
#include "commandline_test.moc"
