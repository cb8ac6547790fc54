#include "app/application.h"

#include "app/form1.h"
#include "app/wizard.h"
#include "fileio/fileio.h"
#include "model/projectinfo.h"
#include "steps/appcontext.h"
#include "widgets/dialogs.h"
#include "widgets/text1252.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>

// The resources of a static library are only linked in when something refers
// to them; Q_INIT_RESOURCE has to be called outside any namespace.
static void initIconResources() { Q_INIT_RESOURCE(icons); }

namespace tavrune {

CommandLine parseCommandLine(const QStringList& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  bool help = false;
  bool version = false;
  for (const QString& argument : arguments) {
    if (optionsEnded || !argument.startsWith(QLatin1Char('-'))) {
      if (line.project)
        return {CommandLine::Action::Usage, std::nullopt, QStringLiteral("more than one project file")};
      line.project = argument;
    } else if (argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (argument == QLatin1String("--help")) {
      help = true;
    } else if (argument == QLatin1String("--version")) {
      version = true;
    } else {
      return {CommandLine::Action::Usage, std::nullopt, QStringLiteral("unknown option '%1'").arg(argument)};
    }
  }
  if (help) return {CommandLine::Action::Help, std::nullopt, {}};
  if (version) return {CommandLine::Action::Version, std::nullopt, {}};
  return line;
}

QString usageLine() { return QStringLiteral("Usage: tavrune [--help | --version | PROJECT.mcq]\n"); }

QString helpText() {
  return usageLine() +
         QStringLiteral(
             "Configuration wizard and code generator for the PIC 16F84A, 16F627A, 16F628A, 16F648A, 16F87 and 16F88.\n"
             "  PROJECT.mcq  open this project file at start, as \"Ouvrir un projet (.mcq)\" does\n"
             "  --help       show this text\n"
             "  --version    show the version\n");
}

QString versionText() { return QStringLiteral("tavrune " TAVRUNE_VERSION "\n"); }

void configureApplication(GuardedApplication& app, DialogService& dialogs) {
#ifdef SIGPIPE
  // A save into a FIFO whose reader has gone must fail with EPIPE and be
  // reported, not end the program and the unsaved project with it.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  // The name only: a display name would be appended to every window title.
  QCoreApplication::setApplicationName(toQString(info::kApplicationTitle));
  // Ties the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TAVRUNE_APP_ID));
  initIconResources();
  QIcon icon;
  for (int size : {48, 128, 256})
    icon.addFile(QStringLiteral(":/icons/tavrune-%1.png").arg(size), QSize(size, size));
  QGuiApplication::setWindowIcon(icon);
  app.setDialogService(&dialogs);
  app.setQuitOnLastWindowClosed(false);
}

void startWizard(Wizard& wizard, const std::optional<QString>& project) {
  // A file to open fills every window, and its error box stands over step 1:
  // then step 1 comes once all windows exist, already showing the project.
  wizard.start(project ? Wizard::FirstShown::AllWindows : Wizard::FirstShown::StepOne);
  if (project) wizard.form1()->openProjectFile(*project);
}

int runDesktopProgram(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
  const CommandLine line = parseCommandLine(arguments);
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(helpText().toLocal8Bit().constData(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(versionText().toLocal8Bit().constData(), stdout);
      return 0;
    case CommandLine::Action::Usage:
      std::fprintf(stderr, "tavrune: %s\n%s", line.problem.toLocal8Bit().constData(),
                   usageLine().toLocal8Bit().constData());
      return 2;
    case CommandLine::Action::Run:
      break;
  }

  // A save beyond the file-size limit is then an error 11.2, not the end of the run.
  failWritesBeyondTheSizeLimit();

  // Not even the toolkit's own options (-style, -platform, ...) reach Qt:
  // only the program's name does.
  char* programName = argc > 0 ? argv[0] : nullptr;
  char* qtArgv[] = {programName, nullptr};
  int qtArgc = programName ? 1 : 0;
  GuardedApplication app(qtArgc, qtArgv);
  QtDialogService dialogs;
  configureApplication(app, dialogs);

  AppContext context;
  context.dialogs = &dialogs;
  std::unique_ptr<Wizard> wizard;
  try {
    wizard = std::make_unique<Wizard>(context);
    startWizard(*wizard, line.project);
  } catch (const std::exception& error) {
    dialogs.unexpectedError(nullptr, QString::fromLocal8Bit(error.what()));
    return 1;
  } catch (...) {
    dialogs.unexpectedError(nullptr, QStringLiteral("Unexpected error !"));
    return 1;
  }
  return app.exec();
}

}  // namespace tavrune
