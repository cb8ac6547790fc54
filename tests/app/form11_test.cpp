// Step 11: save, generate, and the state of the generate button between them.

#include "appfixture.h"

#include "generator/asmsource.h"
#include "model/projectinfo.h"
#include "projectfile/projectfile.h"
#include "steps/form10.h"
#include "steps/form9.h"
#include "support/exampleproject.h"
#include "widgets/text1252.h"
#include "widgets/textgrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;
using testing_support::writeBytes;

namespace {

// Nothing for a file that cannot be opened, which keeps a missing file apart from an empty one.
// Compared with a plain string, a missing file is unequal to every content.
std::optional<std::string> fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

// Complete except for the date, the smallest gap that makes step 11 report an incomplete capture.
ProjectConfig incompleteProject() {
  ProjectConfig project = exampleProject();
  project.setText(TextField::Date, "");
  return project;
}

// Holds a FIFO open for reading until the program has opened it to write,
// then goes away without reading, as a pager does when the user quits it.
class LeavingReader {
 public:
  // The FIFO must already exist, as canonical() throws otherwise. The resolved path is needed
  // because the links in /proc/self/fd show resolved paths; with a temporary folder behind a link
  // the comparison would never match.
  explicit LeavingReader(const QString& fifo)
      : fifo_(std::filesystem::canonical(QFile::encodeName(fifo).toStdString())) {
    // The reading end comes first: without waiting, it opens with no writer present, whereas the
    // writing end opened the same way fails as long as nobody reads.
    reader_ = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
    // A full pipe, so that the program's write waits with the FIFO open.
    const int filler = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    ::fcntl(filler, F_SETPIPE_SZ, 4096);
    // As large as the capacity asked for, so the first write fills the pipe. The next one fails
    // instead of waiting, since the descriptor is non-blocking, and that ends the loop. The bytes
    // stay in the pipe after the filler is closed, because the reader is still open.
    const std::string page(4096, 'x');
    while (::write(filler, page.data(), page.size()) > 0) {
    }
    ::close(filler);
    // Started last, when the path and the descriptor are set and the filler is closed, so the
    // count begins at one, the reader itself. Two means that the program has the FIFO open.
    // Closing the only reader then makes its waiting write fail with a broken pipe.
    thread_ = std::thread([this] {
      // The limit lets the thread end, and the destructor return, even if the program never opens
      // the FIFO.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (openedTimes() < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ::close(reader_);
    });
  }
  // The thread uses the members, so it must be over before they go; destroying a std::thread that
  // was not joined would also end the process. The wait can last until the ten seconds are up.
  ~LeavingReader() { thread_.join(); }
  // The thread holds the address of this object, which therefore must stay where it is.
  LeavingReader(const LeavingReader&) = delete;
  LeavingReader& operator=(const LeavingReader&) = delete;

 private:
  // How many descriptors of this process lead to the FIFO.
  int openedTimes() const {
    int n = 0;
    // With an error code, a listing that cannot be opened counts as zero descriptors instead of
    // throwing inside the thread, where an exception would end the process.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
      std::error_code ignored;
      // A descriptor may be closed between the listing and this look. read_symlink then gives an
      // empty path, which differs from the FIFO's and is not counted.
      if (std::filesystem::read_symlink(entry.path(), ignored) == fifo_) ++n;
    }
    return n;
  }

  std::filesystem::path fifo_;
  // Opened by the constructor and closed by the thread, not by the destructor.
  int reader_ = -1;
  std::thread thread_;
};

// The one expected text that is built from the program's own contact address, so a new address
// needs no change here.
const QString kErrorElevenZero =
    QStringLiteral("Error 11.0: Unexpected error !\nThank you to inform me by email\n") +
    toQString(info::kContactAddress);

}  // namespace

class Form11Test : public QObject {
  Q_OBJECT

 private:
  // One folder for all tests of the class. init() empties it, so a file left by one row cannot
  // satisfy the next.
  QTemporaryDir folder_;
  // Kept as a member because the reader has to outlive target(), which creates it: the write it
  // waits for comes with the later click.
  std::unique_ptr<LeavingReader> reader_;

  // Where the dialog answer of a row points to: a file of the folder, a file
  // in a folder that does not exist (cannot be written, even by root), a FIFO
  // that no one reads, one whose reader goes away once it is opened, the
  // project file saved.mcq or a link to it, or nothing (cancel).
  QString target(const QString& kind, const QString& name) {
    // An empty name is what the fake dialog hands back for a cancelled one.
    if (kind == QLatin1String("cancel")) return {};
    // The same name under which generate() saves its project beforehand, so this answer aims the
    // source at that very file.
    if (kind == QLatin1String("project")) return folder_.filePath(QStringLiteral("saved.mcq"));
    if (kind == QLatin1String("link to project")) {
      const QString link = folder_.filePath(QStringLiteral("link-") + name);
      // The link's target is relative and is resolved from the folder the link lies in, so it
      // leads to the saved.mcq beside it.
      QFile::link(QStringLiteral("saved.mcq"), link);
      return link;
    }
    if (kind == QLatin1String("unwritable")) return folder_.filePath(QStringLiteral("missing/") + name);
    if (kind == QLatin1String("fifo") || kind == QLatin1String("reader leaves")) {
      const QString fifo = folder_.filePath(QStringLiteral("fifo-") + name);
      ::mkfifo(QFile::encodeName(fifo).constData(), 0666);
      // Only after mkfifo, since the reader resolves the path of an existing FIFO. In the plain
      // "fifo" case no reader is made, and that is the whole difference between the two.
      if (kind == QLatin1String("reader leaves")) reader_ = std::make_unique<LeavingReader>(fifo);
      return fifo;
    }
    return folder_.filePath(name);
  }

  // The message of a row, "{path}" standing for the name the dialog gave.
  static QString expected(QString message, const QString& path) {
    // The message is taken by value, so the replacement works on a copy; an empty message,
    // standing for none, stays empty.
    return message.replace(QStringLiteral("{path}"), path);
  }

 private slots:
  void init() {
    // Waits for the reader's thread to end before its FIFO is removed below.
    reader_.reset();
    // QDir::Files alone would leave out the FIFOs, and the next mkfifo of the same name would meet
    // the old one. The list is complete before the first removal, so the order in which a link and
    // its target go does not matter.
    const QStringList left = QDir(folder_.path()).entryList(QDir::Files | QDir::System);
    for (const QString& name : left) QFile::remove(folder_.filePath(name));
  }

  void theButtonsAtStart() {
    Program program;
    TForm11& form = program.form11();
    QVERIFY(form.ButtonSauvegardeConfig->isEnabled());
    // Generating needs a complete project saved first; at start there is none.
    QVERIFY(!form.ButtonGenererCode->isEnabled());
    QVERIFY(form.ButtonQuitter->isEnabled());
    QCOMPARE(form.ButtonSauvegardeConfig->text(), QStringLiteral("Sauvegarder le projet (.mcq)"));
    QCOMPARE(form.ButtonGenererCode->text(), QString::fromUtf8("G\u00e9n\u00e9rer le code source (.asm)"));
    QCOMPARE(form.ButtonQuitter->text(), QStringLiteral("Quitter"));
    QCOMPARE(form.ButtonQuitter->size(), QSize(105, 25));
    QVERIFY(form.ButtonQuitter->font().bold());
    for (QPushButton* button : {form.ButtonSauvegardeConfig, form.ButtonGenererCode, form.ButtonQuitter}) {
      QCOMPARE(button->parentWidget(), static_cast<QWidget*>(form.GroupBox1));
      // The French caption must fit with 12 pixels to spare, measured in the button's own font, so
      // that bold text counts at its real width.
      QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width(),
               qPrintable(button->text()));
      // A widget's geometry is in its parent's coordinates, so it can be held against the group
      // box's rectangle only because the parent was checked above.
      QVERIFY(form.GroupBox1->rect().contains(button->geometry()));
    }
    QVERIFY(form.GroupBox1->title().isEmpty());
  }

  void save_data() {
    // The answer is a kind for target(), not a path. enabledBefore and enabledAfter are about the
    // generate button, and written tells whether p.mcq exists afterwards.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<bool>("written");
    QTest::newRow("complete enables") << true << false << "file"
                                      << "" << true << true;
    QTest::newRow("complete keeps enabled") << true << true << "file"
                                            << "" << true << true;
    // An incomplete project is written all the same, so no work is lost; only the generate button
    // is withdrawn.
    QTest::newRow("incomplete disables") << false << true << "file"
                                         << "Error 11.1: Incomplete data capture !" << false << true;
    // The project is incomplete, yet the button stays enabled: cancelling leaves before
    // completeness is looked at.
    QTest::newRow("cancel keeps enabled") << false << true << "cancel"
                                          << "" << true << false;
    QTest::newRow("cancel keeps disabled") << true << false << "cancel"
                                           << "" << false << false;
    // A failed write behaves like a cancelled one: the button keeps its state, and the incomplete
    // project brings the write error alone, not 11.1 as well.
    QTest::newRow("unwritable keeps enabled")
        << false << true << "unwritable"
        << "Error 11.2: Impossible to write the file !\n{path}: No such file or directory" << true << false;
    QTest::newRow("unwritable keeps disabled")
        << true << false << "unwritable"
        << "Error 11.2: Impossible to write the file !\n{path}: No such file or directory" << false << false;
    // The text is the system's for opening a FIFO to write, without waiting, when nobody reads it.
    // An open that waits would hang the window here.
    QTest::newRow("FIFO without reader is not waited for")
        << true << false << "fifo"
        << "Error 11.2: Impossible to write the file !\n{path}: No such device or address" << false << false;
    // Not a crash that loses the project still in the windows.
    QTest::newRow("FIFO whose reader goes away")
        << true << true << "reader leaves"
        << "Error 11.2: Impossible to write the file !\n{path}: Broken pipe" << true << false;
  }

  void save() {
    QFETCH(bool, complete);
    QFETCH(bool, enabledBefore);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, enabledAfter);
    QFETCH(bool, written);
    Program program;
    TForm11& form = program.form11();
    program.context.project = complete ? exampleProject() : incompleteProject();
    if (enabledBefore) {
      // The button is enabled the way a user does it, by saving a complete project. That goes to
      // another file, so that p.mcq is still missing when the save under test begins.
      program.dialogs.fileAnswers = {folder_.filePath(QStringLiteral("earlier.mcq"))};
      const ProjectConfig held = program.context.project;
      program.context.project = exampleProject();
      QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
      // The row's own project comes back after the button was enabled, which gives an incomplete
      // project with the button on. No save has seen this state yet.
      program.context.project = held;
      // The records then hold the save under test alone, as the count of one request at the end
      // requires.
      program.dialogs.clearRecords();
    }
    // Confirms the starting state, without which a row that "keeps" the button would prove
    // nothing.
    QCOMPARE(form.ButtonGenererCode->isEnabled(), enabledBefore);

    const QString path = target(answer, QStringLiteral("p.mcq"));
    program.dialogs.fileAnswers = {path};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);

    QCOMPARE(program.dialogs.lastMessage(), expected(message, path));
    // The count catches a second message, which a look at the last one would miss.
    QCOMPARE(program.dialogs.messages.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
    QCOMPARE(form.ButtonGenererCode->isEnabled(), enabledAfter);
    // Only the answer "file" leads to p.mcq. The FIFO is called fifo-p.mcq and the unwritable file
    // lies in a folder that does not exist, so neither can make this file appear.
    const std::optional<std::string> bytes = fileBytes(folder_.filePath(QStringLiteral("p.mcq")));
    QCOMPARE(bytes.has_value(), written);
    // Compared with the project as it stands in the program, so the incomplete one must be written
    // with its empty date.
    if (written) QCOMPARE(*bytes, writeProjectFile(program.context.project));
    // One dialog per click: after a failed write the user is told, not asked for another name.
    QCOMPARE(program.dialogs.fileRequests.size(), std::size_t{1});
    QCOMPARE(program.dialogs.fileRequests[0].kind, FileDialog::Kind::Save);
  }

  void generate_data() {
    // No column for the button's state before, since generate() starts each row from a complete
    // save that enables it.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<bool>("written");
    // A written source uses up the permission: the button stays off until the next complete save.
    QTest::newRow("complete disables") << true << "file"
                                       << "" << false << true;
    QTest::newRow("cancel keeps enabled") << true << "cancel"
                                          << "" << true << false;
    // The source is written first and the message comes on top, so the file exists although the
    // project lacks its date.
    QTest::newRow("incomplete writes, tells and disables")
        << false << "file" << kErrorElevenZero << false << true;
    // The project is incomplete here too, but the failed write ends the matter before 11.0 would
    // be told.
    QTest::newRow("unwritable keeps enabled, no 11.0")
        << false << "unwritable"
        << "Error 11.3: Impossible to write the file !\n{path}: No such file or directory" << true << false;
    QTest::newRow("FIFO without reader is not waited for")
        << true << "fifo"
        << "Error 11.3: Impossible to write the file !\n{path}: No such device or address" << true << false;
    // The button stays enabled after a failed write, so the user can try again with another name.
    QTest::newRow("FIFO whose reader goes away")
        << true << "reader leaves"
        << "Error 11.3: Impossible to write the file !\n{path}: Broken pipe" << true << false;
    // The dialog offers the name last chosen, the project's: accepted as it
    // is, the source would replace the project.
    QTest::newRow("onto the project just saved")
        << true << "project"
        << "Error 11.3: Impossible to write the file !\n{path}: it is the project file" << true << false;
    // The names differ, so comparing paths as text would not notice that the source would go
    // through the link into the project file.
    QTest::newRow("onto a link to the project")
        << true << "link to project"
        << "Error 11.3: Impossible to write the file !\n{path}: it is the project file" << true << false;
  }

  void generate() {
    QFETCH(bool, complete);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, enabledAfter);
    QFETCH(bool, written);
    Program program;
    TForm11& form = program.form11();
    program.context.project = exampleProject();
    program.dialogs.fileAnswers = {folder_.filePath(QStringLiteral("saved.mcq"))};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QVERIFY(form.ButtonGenererCode->isEnabled());
    // Changed after the save: the button stays enabled.
    if (!complete) program.context.project.setText(TextField::Date, "");
    // Drops the records of the preparing save; what follows counts the generate click alone.
    program.dialogs.clearRecords();

    const QString path = target(answer, QStringLiteral("p.asm"));
    program.dialogs.fileAnswers = {path};
    QTest::mouseClick(form.ButtonGenererCode, Qt::LeftButton);

    QCOMPARE(program.dialogs.lastMessage(), expected(message, path));
    QCOMPARE(program.dialogs.messages.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
    QCOMPARE(form.ButtonGenererCode->isEnabled(), enabledAfter);
    // p.asm is made only by the answer "file"; the other kinds lead to different names or to none.
    const std::optional<std::string> bytes = fileBytes(folder_.filePath(QStringLiteral("p.asm")));
    QCOMPARE(bytes.has_value(), written);
    if (written) {
      // Built from the project as it is now, including a date emptied after the save. French is
      // expected because this test leaves the language at its starting value.
      QCOMPARE(*bytes, joinAsmLines(BuildAsmSource(program.context.project, UiLanguage::French).lines));
      // The text ends right after END, with no line break behind it.
      QVERIFY(bytes->ends_with("\tEND"));
    }
    // Holds for every row: the project file keeps the bytes of its own save, even where the dialog
    // pointed the source at it.
    QCOMPARE(fileBytes(folder_.filePath(QStringLiteral("saved.mcq"))), writeProjectFile(exampleProject()));
  }

  void dialogsFollowTheLanguageAndShareTheLastName_data() {
    // A filter is a chain of label and pattern pairs separated by bars, so the first pair is the
    // program's own file type and the second takes all files.
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("projectFilter");
    QTest::addColumn<QString>("sourceFilter");
    QTest::newRow("French") << UiLanguage::French
                            << "Fichier de configuration (*.mcq)|*.mcq|Tous les fichiers (*.*)|*.*"
                            << "Code source (*.asm)|*.asm|Tous les fichiers (*.*)|*.*";
    QTest::newRow("English") << UiLanguage::English << "Configuration file (*.mcq)|*.mcq|All files (*.*)|*.*"
                             << "Source code (*.asm)|*.asm|All files (*.*)|*.*";
  }

  void dialogsFollowTheLanguageAndShareTheLastName() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, projectFilter);
    QFETCH(QString, sourceFilter);
    Program program;
    TForm11& form = program.form11();
    program.context.project = exampleProject();
    program.context.language = language;
    const QString project = folder_.filePath(QStringLiteral("blink.mcq"));
    const QString source = folder_.filePath(QStringLiteral("blink.asm"));
    // Used up in this order, one per click; the empty last one cancels the third dialog, which is
    // recorded all the same.
    program.dialogs.fileAnswers = {project, source, QString()};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QTest::mouseClick(form.ButtonGenererCode, Qt::LeftButton);
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);  // cancelled

    const auto& requests = program.dialogs.fileRequests;
    QCOMPARE(requests.size(), std::size_t{3});
    QCOMPARE(requests[0].filter, projectFilter);
    QCOMPARE(requests[0].defaultSuffix, QStringLiteral("mcq"));
    QCOMPARE(requests[1].filter, sourceFilter);
    QCOMPARE(requests[1].defaultSuffix, QStringLiteral("asm"));
    // The filter follows the button that was clicked, although the name chosen last is a source.
    QCOMPARE(requests[2].filter, projectFilter);
    // The two buttons share one last name: the source dialog starts from blink.mcq, full path and
    // extension included, and the next save dialog from blink.asm.
    QCOMPARE(requests[1].startName, project);
    QCOMPARE(requests[2].startName, source);
    // The generator wrote in the language of the moment.
    QCOMPARE(fileBytes(source), joinAsmLines(BuildAsmSource(exampleProject(), language).lines));
  }

  // A project opened from a file is saved, by default, to that file; a name
  // chosen in the dialog since then wins, and a project never opened offers none.
  void saveOffersTheProjectOpened() {
    Program program;
    const QString opened = folder_.filePath(QStringLiteral("opened.mcq"));
    QVERIFY(writeBytes(opened, writeProjectFile(exampleProject())));
    const QString other = folder_.filePath(QStringLiteral("other.mcq"));
    TForm11& form = program.form11();

    // Cancelled at once; what counts is the request it leaves, with an empty start name.
    program.dialogs.fileAnswers = {QString()};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);  // nothing opened yet
    // Opened by a relative name, from the folder it lies in.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    program.form1().openProjectFile(QStringLiteral("opened.mcq"));
    // The current folder is put back before the next dialog, so a name kept in relative form would
    // show up as a wrong start name.
    QDir::setCurrent(before);
    // The first click meets the opened name and chooses another; the second shows what was
    // remembered and is cancelled.
    program.dialogs.fileAnswers = {other, QString()};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);

    const auto& requests = program.dialogs.fileRequests;
    QCOMPARE(requests.size(), std::size_t{3});
    QCOMPARE(requests[0].startName, QString());
    QCOMPARE(requests[1].startName, QFileInfo(opened).absoluteFilePath());
    QCOMPARE(requests[2].startName, other);
  }

  void backupCopiesAreMadeOnceAndNeverRefreshed() {
    const QString project = folder_.filePath(QStringLiteral("p.mcq"));
    const QString source = folder_.filePath(QStringLiteral("p.asm"));
    // The extension is replaced, not added to, so p.mcq and p.asm share this one backup name.
    const QString backup = folder_.filePath(QStringLiteral("p.BAK"));
    QVERIFY(writeBytes(project, "first version"));
    QVERIFY(writeBytes(source, "old source"));

    Program program;
    TForm11& form = program.form11();
    program.context.project = exampleProject();
    program.dialogs.fileAnswers = {project, project, source};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    // The copy holds the bytes from before the save, not those just written.
    QCOMPARE(fileBytes(backup), std::optional<std::string>("first version"));
    QCOMPARE(fileBytes(project), writeProjectFile(exampleProject()));

    // The change makes the two saves differ, so a backup taken anew would hold the first saved
    // project and be noticed.
    program.context.project.setText(TextField::ProjectName, "second");
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QCOMPARE(fileBytes(backup), std::optional<std::string>("first version"));
    QCOMPARE(fileBytes(project), writeProjectFile(program.context.project));

    // p.asm shares the backup name, which is taken: overwritten without a copy.
    QTest::mouseClick(form.ButtonGenererCode, Qt::LeftButton);
    QCOMPARE(fileBytes(backup), std::optional<std::string>("first version"));
    QCOMPARE(fileBytes(source),
             joinAsmLines(BuildAsmSource(program.context.project, UiLanguage::French).lines));
    QVERIFY(program.dialogs.messages.empty());
    // The project, the source and one backup: no working file is left behind and no second backup
    // was made.
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files).size(), 3);
  }

  // A hand-edited file with a variable name that steps 9 would refuse, cut
  // short before the last two EEPROM bytes: neither would assemble.
  void cellsThatWillNotAssembleBlockGeneratingUntilMended() {
    ProjectConfig edited = exampleProject();
    // Index 2 is the third variable; a name that begins with a digit is no valid label for the
    // assembler.
    edited.setGprName(2, "1counter");
    std::string bytes = writeProjectFile(edited);
    for (int cut = 0; cut < 3; ++cut) bytes.resize(bytes.rfind('['));  // end mark, rows 3F and 3E
    const QString cut = folder_.filePath(QStringLiteral("cut.mcq"));
    QVERIFY(writeBytes(cut, bytes));

    Program program;
    TForm11& form = program.form11();
    program.dialogs.fileAnswers = {cut};
    program.form1().Ouvrir1->trigger();
    // The file is reported as cut short, but the cells read before the end stay in the project, as
    // the grids show further down.
    QCOMPARE(program.dialogs.lastMessage(), QStringLiteral("Error 1.1: Nonvalid end of file !"));
    // Opens the steps for editing after the failed opening, and does so without clearing what was
    // read.
    program.form1().Nouveau1->trigger();

    const QString saved = folder_.filePath(QStringLiteral("p.mcq"));
    program.dialogs.fileAnswers = {saved};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    // The project has a bad name and two empty cells. It is saved nevertheless, and generating
    // remains closed.
    QCOMPARE(program.dialogs.lastMessage(), QStringLiteral("Error 11.1: Incomplete data capture !"));
    QVERIFY(!form.ButtonGenererCode->isEnabled());

    // The grids show the cells as they were read.
    auto& form9 = static_cast<TForm9&>(program.step(9));
    auto& form10 = static_cast<TForm10&>(program.step(10));
    // The row comes first, then the column: row 2 is the variable at index 2.
    QCOMPARE(form9.StringGrid1->cell(2, 1), QStringLiteral("1counter"));
    // Row 61 is address 3D, as 3 times 16 plus 13 is 61, the last byte the cut left in the file.
    // Rows 62 and 63 are 3E and 3F, and they are empty rather than "00".
    QCOMPARE(form10.StringGrid1->cell(61, 1), QStringLiteral("00"));
    QCOMPARE(form10.StringGrid1->cell(62, 1), QString());
    QCOMPARE(form10.StringGrid1->cell(63, 1), QString());

    // Mended through the windows, the project saves complete.
    form9.EditAdresse->setText(QStringLiteral("0E"));
    form9.EditNom->setText(QStringLiteral("counter"));
    form9.EditValeur->setText(QStringLiteral("00"));
    QTest::mouseClick(form9.ButtonModif, Qt::LeftButton);
    // The two addresses lost in the cut. The value 00 has to be entered although it looks like
    // nothing, because an empty cell counts as missing.
    for (const QString& address : {QStringLiteral("3E"), QStringLiteral("3F")}) {
      form10.EditAdresse->setText(address);
      form10.EditValeur->setText(QStringLiteral("00"));
      QTest::mouseClick(form10.ButtonModif, Qt::LeftButton);
    }
    program.dialogs.clearRecords();
    program.dialogs.fileAnswers = {saved};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QVERIFY(program.dialogs.messages.empty());
    QVERIFY(form.ButtonGenererCode->isEnabled());
    // Equality with the example proves that the cut and the mending touched nothing but these
    // three cells.
    QVERIFY(program.context.project == exampleProject());
  }

  // A stored project whose variables the assembler would take for a register
  // and a label opens whole; step 11 says which variables and why, in the
  // language of the interface, until step 9 renames them.
  void reservedNamesAreNamedUntilRenamed_data() {
    QTest::addColumn<UiLanguage>("language");
    // The messages number the variables from 1, so the names set at indexes 2 and 3 appear as
    // variables 3 and 4, one line each with its own reason.
    QTest::addColumn<QString>("message");
    QTest::newRow("French")
        << UiLanguage::French
        << QString::fromUtf8(
               "Error 11.1: Incomplete data capture !\n"
               "Variable 3 (PORTA) : nom réservé par l'assembleur, registre du PIC 16F84A\n"
               "Variable 4 (main_program) : nom réservé par l'assembleur, étiquette du code "
               "généré");
    QTest::newRow("English")
        << UiLanguage::English
        << QStringLiteral(
               "Error 11.1: Incomplete data capture !\n"
               "Variable 3 (PORTA): name reserved by the assembler, a register of the PIC "
               "16F84A\n"
               "Variable 4 (main_program): name reserved by the assembler, a label of the "
               "generated source");
  }

  void reservedNamesAreNamedUntilRenamed() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, message);
    ProjectConfig stored = exampleProject();
    // Four variables bring indexes 2 and 3 into use; one gets a register's name, the other a label
    // of the generated code.
    stored.setNbVariables(4);
    stored.setGprName(2, "PORTA");
    stored.setGprValue(2, "00");
    stored.setGprName(3, "main_program");
    stored.setGprValue(3, "01");
    const QString path = folder_.filePath(QStringLiteral("reserved.mcq"));
    QVERIFY(writeBytes(path, writeProjectFile(stored)));

    Program program;
    program.context.language = language;
    program.dialogs.fileAnswers = {path};
    program.form1().Ouvrir1->trigger();
    // Opening says nothing about the reserved names and keeps them as they are; they are reported
    // only when the project is saved.
    QVERIFY(program.dialogs.messages.empty());
    QVERIFY(program.context.project == stored);

    TForm11& form = program.form11();
    const QString saved = folder_.filePath(QStringLiteral("saved.mcq"));
    program.dialogs.fileAnswers = {saved};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QCOMPARE(program.dialogs.lastMessage(), message);
    QVERIFY(!form.ButtonGenererCode->isEnabled());
    QCOMPARE(fileBytes(saved), std::optional(writeProjectFile(stored)));  // nothing lost

    auto& form9 = static_cast<TForm9&>(program.step(9));
    // Addresses 0E and 0F are indexes 2 and 3. The new names still contain "porta" and "main",
    // which shows that only a whole name is reserved, not a part of one.
    for (const auto& [address, name] : {std::pair{"0E", "porta_copy"}, std::pair{"0F", "main_count"}}) {
      form9.EditAdresse->setText(QString::fromLatin1(address));
      form9.EditNom->setText(QString::fromLatin1(name));
      form9.EditValeur->setText(QStringLiteral("00"));
      QTest::mouseClick(form9.ButtonModif, Qt::LeftButton);
    }
    program.dialogs.clearRecords();
    program.dialogs.fileAnswers = {saved};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QVERIFY(program.dialogs.messages.empty());
    // Renaming was enough: the same save now passes without a message and enables the button.
    QVERIFY(form.ButtonGenererCode->isEnabled());
  }

  void quitterAsksStepOneToClose() {
    Program program;
    // Opens step 1, whose next button is disabled until a project is begun or opened.
    program.form1().Nouveau1->trigger();
    // One click on each step before the last, so the walk ends on step 11, whose own quit button
    // is under test.
    for (int n = 1; n < Wizard::kStepCount; ++n)
      QTest::mouseClick(program.step(n).Button1suivant, Qt::LeftButton);
    QCOMPARE(program.visibleSteps(), std::vector<int>{11});

    QTest::mouseClick(program.form11().ButtonQuitter, Qt::LeftButton);
    // Retried while events are processed, because the question need not have been asked by the
    // time the click returns.
    QTRY_COMPARE(program.dialogs.questions,
                 std::vector<QString>{QStringLiteral("Voulez-vous vraiment quitter Tavrune ?")});
    // Step 11 is still the only one on screen: asking does not bring step 1 forward, though the
    // request to close goes to it.
    QCOMPARE(program.visibleSteps(), std::vector<int>{11});
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::Form11Test)
#include "form11_test.moc"
