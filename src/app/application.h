#pragma once
// The desktop program from process start to end: its command line, the
// guarded application with the program's title and icon, the one project and
// language, the windows, step 1 on screen (with the project file named on the
// command line opened) and the event loop. No argument reaches the toolkit.

#include "widgets/guardedapplication.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrune {

class DialogService;
class Wizard;

// What the command line asks for: `tavrune [PROJECT.mcq]`, `--help`,
// `--version`; "--" ends the options. Any other option, the toolkit's own
// included, or a second file is a usage error.
struct CommandLine {
  enum class Action { Run, Help, Version, Usage };
  Action action = Action::Run;
  std::optional<QString> project;  // Run: the file to open at start
  QString problem;                 // Usage: what was wrong, for the user
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

QString usageLine();
QString helpText();
QString versionText();

// Title, icon, desktop file name, dialogs for escaped errors, a broken pipe
// reported as a failed write (not a signal that ends the program), and no quit
// when the last step closes: the program ends only through the quit question
// of step 1.
void configureApplication(GuardedApplication& app, DialogService& dialogs);

// Shows step 1 and, given a project file, opens it as the open command does.
void startWizard(Wizard& wizard, const std::optional<QString>& project);

// Runs the program: 0 after --help or --version, 2 for a usage error (before
// any window exists), otherwise the exit code of the event loop, or 1 when
// start-up failed.
int runDesktopProgram(int argc, char** argv);

}  // namespace tavrune
