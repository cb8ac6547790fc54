// "Projets récents" in the Project menu: the projects opened or saved last,
// kept across runs in the configuration folder, each opened as the open
// command opens a file; a settings file that is none of ours gives an empty list.

#include "appfixture.h"

#include "app/recentprojectlist.h"
#include "projectfile/projectfile.h"
#include "projectfile/recentprojects.h"
#include "support/exampleproject.h"
#include "widgets/accessiblenames.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace tavrune {

using testing_support::exampleProject;
using testing_support::Program;
using testing_support::writeBytes;

namespace {

// The entries of the submenu: every action before its separator.
QList<QAction*> entries(const TForm1& form) {
  QList<QAction*> shown;
  for (QAction* action : form.ProjetsRecents1->actions()) {
    if (action->isSeparator()) break;
    shown << action;
  }
  return shown;
}

QStringList captions(const TForm1& form) {
  QStringList texts;
  for (const QAction* entry : entries(form)) texts << entry->text();
  return texts;
}

QStringList statusTips(const TForm1& form) {
  QStringList tips;
  for (const QAction* entry : entries(form)) tips << entry->statusTip();
  return tips;
}

// The name of a menu entry as its menu's interface gives it to assistive tools.
QString accessibleName(QWidget* menu, QAction* action) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
  if (!face) return QStringLiteral("(no interface)");
  for (int i = 0; i < face->childCount(); ++i)
    if (QAccessibleInterface* child = face->child(i); child && child->object() == action)
      return child->text(QAccessible::Name);
  return QStringLiteral("(no entry)");
}

std::optional<std::string> fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

// The windows not yet made: the program as main() has it before startWizard.
struct UnstartedProgram {
  testing_support::FakeDialogService dialogs;
  AppContext context;
  std::unique_ptr<Wizard> wizard;

  UnstartedProgram() {
    context.dialogs = &dialogs;
    Program::application().setDialogService(&dialogs);
    wizard = std::make_unique<Wizard>(context);
  }
  ~UnstartedProgram() {
    wizard.reset();
    Program::application().setDialogService(nullptr);
  }
  UnstartedProgram(const UnstartedProgram&) = delete;
  UnstartedProgram& operator=(const UnstartedProgram&) = delete;
};

}  // namespace

class RecentProjectsTest : public QObject {
  Q_OBJECT

  // The user's configuration folder of one test; the projects lie elsewhere.
  std::unique_ptr<QTemporaryDir> config_;
  QTemporaryDir projects_;

  QString project(const QString& name) const { return projects_.filePath(name); }
  QString settings() const { return config_->filePath(QStringLiteral("tavrune/recent-projects")); }

  // A project file of the program's on the disk.
  QString saved(const QString& name) {
    const QString path = project(name);
    if (!writeBytes(path, writeProjectFile(exampleProject()))) qWarning("cannot write %s", qPrintable(path));
    return path;
  }

  static void openThroughTheMenu(Program& program, const QString& path) {
    program.dialogs.fileAnswers = {path};
    program.form1().Ouvrir1->trigger();
  }

 private slots:
  void init() {
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
    QCOMPARE(RecentProjectList::settingsFile(), settings());
  }

  void atFirstRunTheSubmenuIsDisabledAndNothingIsWritten() {
    Program program;
    TForm1& form = program.form1();
    QVERIFY(entries(form).isEmpty());
    QVERIFY(!form.ProjetsRecents1->menuAction()->isEnabled());
    QCOMPARE(form.ProjetsRecents1->actions().last(), form.EffacerListe1);
    QVERIFY(!QFileInfo::exists(settings()));
  }

  // Opened and saved projects, newest first, by file name with the full path
  // as status tip; written at once, and there again after a restart.
  void openedAndSavedProjectsAcrossARestart() {
    const QString blink = saved(QStringLiteral("blink.mcq"));
    const QString copy = project(QStringLiteral("copie & suite.mcq"));
    {
      Program program;
      openThroughTheMenu(program, blink);
      QVERIFY(program.dialogs.messages.empty());
      // Written when it changes, not at quit.
      QCOMPARE(fileBytes(settings()), writeRecentProjects({QFile::encodeName(blink).toStdString()}));
      program.dialogs.fileAnswers = {copy};
      QTest::mouseClick(program.form11().ButtonSauvegardeConfig, Qt::LeftButton);
      QVERIFY(QFileInfo::exists(copy));
      QCOMPARE(captions(program.form1()), (QStringList{"copie && suite.mcq", "blink.mcq"}));
    }
    Program again;
    TForm1& form = again.form1();
    QCOMPARE(captions(form), (QStringList{"copie && suite.mcq", "blink.mcq"}));
    QCOMPARE(statusTips(form), (QStringList{copy, blink}));
    for (const QAction* entry : entries(form)) QVERIFY(entry->isEnabled());
    QVERIFY(form.ProjetsRecents1->menuAction()->isEnabled());

    // Chosen, an entry opens its project as the open command does, and comes first.
    entries(form).last()->trigger();
    QVERIFY(again.dialogs.messages.empty());
    QVERIFY(again.dialogs.fileRequests.empty());
    QVERIFY(again.context.project == exampleProject());
    QVERIFY(!form.Ouvrir1->isEnabled());
    QCOMPARE(statusTips(form), (QStringList{blink, copy}));
    // A project under way: no second open, from the list either.
    for (const QAction* entry : entries(form)) QVERIFY(!entry->isEnabled());
    QVERIFY(form.EffacerListe1->isEnabled());
  }

  void theLastEightNewestFirst() {
    Program program;
    RecentProjectList& list = *program.wizard->recentProjects();
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
      paths.prepend(project(QStringLiteral("p%1.mcq").arg(i)));
      list.add(paths.front());
    }
    QCOMPARE(statusTips(program.form1()), paths.mid(0, 8));
    list.add(paths[5]);
    QCOMPARE(statusTips(program.form1()).front(), paths[5]);
    QCOMPARE(statusTips(program.form1()).size(), 8);
    QCOMPARE(statusTips(program.form1()).count(paths[5]), 1);
  }

  // A file that is gone: error 1.2 as from the open dialog, and the entry
  // leaves the list, also on the disk. A file that is there but no project
  // stays listed.
  void anEntryWhoseFileIsGoneOrBroken_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("staysListed");
    QTest::newRow("file gone") << "gone"
                               << "Error 1.2" << false;
    QTest::newRow("file no project") << "noproject"
                                     << "Error 1.0" << true;
  }

  void anEntryWhoseFileIsGoneOrBroken() {
    QFETCH(QString, state);
    QFETCH(QString, title);
    QFETCH(bool, staysListed);
    const QString other = saved(QStringLiteral("other.mcq"));
    const QString path = saved(QStringLiteral("moved.mcq"));
    {
      Program program;
      program.wizard->recentProjects()->add(other);
      program.wizard->recentProjects()->add(path);
    }
    if (state == QLatin1String("gone")) QVERIFY(QFile::remove(path));
    if (state == QLatin1String("noproject")) QVERIFY(writeBytes(path, "[0.1]Other[]"));

    Program program;
    TForm1& form = program.form1();
    QCOMPARE(statusTips(form), (QStringList{path, other}));
    entries(form).front()->trigger();
    QCOMPARE(program.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(program.dialogs.messages.front().title, title);
    QVERIFY(form.Ouvrir1->isEnabled());
    const QStringList left = staysListed ? QStringList{path, other} : QStringList{other};
    QCOMPARE(statusTips(form), left);
    Program restarted;
    QCOMPARE(statusTips(restarted.form1()), left);
  }

  void clearingTheList() {
    const QString blink = saved(QStringLiteral("blink.mcq"));
    {
      Program program;
      openThroughTheMenu(program, blink);
      QCOMPARE(entries(program.form1()).size(), 1);
      program.form1().EffacerListe1->trigger();
      QVERIFY(entries(program.form1()).isEmpty());
      QVERIFY(!program.form1().ProjetsRecents1->menuAction()->isEnabled());
    }
    QCOMPARE(fileBytes(settings()), writeRecentProjects({}));
    Program restarted;
    QVERIFY(entries(restarted.form1()).isEmpty());
  }

  // Damaged, unreadable or hand-written nonsense: an empty list, no crash,
  // and the next open writes a proper file over it.
  void aSettingsFileThatIsNoneOfOurs_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("binary bytes") << "binary";
    QTest::newRow("written by hand") << "hand";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("relative path") << "relative";
    QTest::newRow("too large") << "large";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("a FIFO in its place") << "fifo";
  }

  void aSettingsFileThatIsNoneOfOurs() {
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(settings()).path()));
    const std::string mark(kRecentProjectsMark);
    const std::string good = QFile::encodeName(project(QStringLiteral("blink.mcq"))).toStdString();
    if (kind == QLatin1String("binary"))
      QVERIFY(writeBytes(settings(), std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)));
    if (kind == QLatin1String("hand")) QVERIFY(writeBytes(settings(), "[General]\nrecent=" + good + "\n"));
    if (kind == QLatin1String("cut")) QVERIFY(writeBytes(settings(), mark + "\n" + good + "\n/home/e"));
    if (kind == QLatin1String("relative"))
      QVERIFY(writeBytes(settings(), mark + "\n" + good + "\nblink.mcq\n"));
    if (kind == QLatin1String("large"))
      QVERIFY(writeBytes(settings(), mark + "\n/" + std::string(kMaxRecentProjectsFileSize, 'a') + "\n"));
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(settings()));
    if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(settings()).constData(), 0600), 0);

    Program program;
    QVERIFY(entries(program.form1()).isEmpty());
    QVERIFY(!program.form1().ProjetsRecents1->menuAction()->isEnabled());
    const QString blink = saved(QStringLiteral("blink.mcq"));
    openThroughTheMenu(program, blink);
    QVERIFY(program.dialogs.messages.empty());
    QCOMPARE(statusTips(program.form1()), QStringList{blink});
    // Over a file it writes a proper one; a folder or FIFO it leaves alone.
    if (kind != QLatin1String("folder") && kind != QLatin1String("fifo"))
      QCOMPARE(fileBytes(settings()), writeRecentProjects({good}));
  }

  // A project opened or saved by a name relative to the working folder
  // ("tavrune relative.mcq", a drop, a dialog answered from that folder)
  // enters the list by its full path, which stays true wherever the next run
  // starts; a relative name would not be listed at all.
  void aRelativeNameIsListedByItsFullPath_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("name");
    QTest::newRow("command line") << "command"
                                  << "relative.mcq";
    QTest::newRow("drop") << "drop"
                          << "relative.mcq";
    QTest::newRow("open dialog") << "open"
                                 << "relative.mcq";
    QTest::newRow("open dialog, through a folder") << "open"
                                                   << "./sub/../relative.mcq";
    QTest::newRow("save dialog") << "save"
                                 << "relative.mcq";
  }

  void aRelativeNameIsListedByItsFullPath() {
    QFETCH(QString, route);
    QFETCH(QString, name);
    const QString full = project(QStringLiteral("relative.mcq"));
    if (route == QLatin1String("save"))
      QFile::remove(full);
    else
      saved(QStringLiteral("relative.mcq"));
    QVERIFY(QDir().mkpath(project(QStringLiteral("sub"))));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(projects_.path()));
    {
      UnstartedProgram program;
      Wizard& wizard = *program.wizard;
      testing_support::FakeDialogService& dialogs = program.dialogs;
      AppContext& context = program.context;
      if (route == QLatin1String("command")) {
        startWizard(wizard, name);
      } else {
        wizard.start();
        TForm1& form = *wizard.form1();
        if (route == QLatin1String("drop")) {
          QMimeData data;
          data.setUrls({QUrl::fromLocalFile(name)});
          // Entered before it drops, as a drag from a file manager does.
          QDragEnterEvent enter(form.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
          QCoreApplication::sendEvent(&form, &enter);
          QDropEvent drop(QPointF(form.rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
          QCoreApplication::sendEvent(&form, &drop);
          QCoreApplication::processEvents();
        } else if (route == QLatin1String("open")) {
          dialogs.fileAnswers = {name};
          form.Ouvrir1->trigger();
        } else {
          context.project = exampleProject();
          dialogs.fileAnswers = {name};
          QTest::mouseClick(wizard.form11()->ButtonSauvegardeConfig, Qt::LeftButton);
        }
      }
      QVERIFY(QDir::setCurrent(before));
      QVERIFY(dialogs.messages.empty());
      QVERIFY(context.project == exampleProject());
      QCOMPARE(wizard.recentProjects()->paths(), QStringList{full});
    }
    QCOMPARE(fileBytes(settings()), writeRecentProjects({QFile::encodeName(full).toStdString()}));
    Program restarted;
    QCOMPARE(statusTips(restarted.form1()), QStringList{full});
  }

  // Alt+P, P for the submenu, Return on its first entry: the newest project opens.
  void anEntryFromTheKeyboard() {
    const QString blink = saved(QStringLiteral("blink.mcq"));
    {
      Program program;
      program.wizard->recentProjects()->add(project(QStringLiteral("older.mcq")));
      program.wizard->recentProjects()->add(blink);
    }
    Program program;
    TForm1& form = program.form1();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.Projet1);
    QTest::keyClick(form.Projet1, Qt::Key_P);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.ProjetsRecents1);
    QTRY_COMPARE(form.ProjetsRecents1->activeAction(), entries(form).front());
    QTest::keyClick(form.ProjetsRecents1, Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(program.dialogs.messages.empty());
    QVERIFY(program.context.project == exampleProject());
    QVERIFY(!form.Ouvrir1->isEnabled());
  }

  // Captions in both languages, and the same names for assistive tools.
  void theSubmenuFollowsTheLanguage_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("clear");
    QTest::newRow("English") << UiLanguage::English << "Recent projects"
                             << "Clear the list";
    QTest::newRow("French") << UiLanguage::French << QString::fromUtf8("Projets récents")
                            << "Effacer la liste";
  }

  void theSubmenuFollowsTheLanguage() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, title);
    QFETCH(QString, clear);
    Program program;
    TForm1& form = program.form1();
    program.wizard->recentProjects()->add(project(QStringLiteral("feu & stop.mcq")));
    program.wizard->ApplyLanguage(language == UiLanguage::French ? UiLanguage::English : UiLanguage::French);
    program.wizard->ApplyLanguage(language);
    QCOMPARE(withoutMnemonic(form.ProjetsRecents1->title()), title);
    QCOMPARE(withoutMnemonic(form.EffacerListe1->text()), clear);
    QCOMPARE(accessibleName(form.Projet1, form.ProjetsRecents1->menuAction()), title);
    QCOMPARE(accessibleName(form.ProjetsRecents1, form.EffacerListe1), clear);
    QCOMPARE(accessibleName(form.ProjetsRecents1, entries(form).front()), QStringLiteral("feu & stop.mcq"));
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::RecentProjectsTest)
#include "recentprojects_test.moc"
