#pragma once
// The desktop program from process start to end: the guarded application with
// the program's title, the one project and language, the windows, step 1 on
// screen and the event loop. Command-line arguments and settings are ignored.

#include "widgets/guardedapplication.h"

namespace tavrune {

class DialogService;

// Title, dialogs for escaped errors, and no quit when the last step closes:
// the program ends only through the quit question of step 1.
void configureApplication(GuardedApplication& app, DialogService& dialogs);

// Runs the program; the exit code of the event loop, or 1 when start-up failed.
// The arguments are ignored.
int runDesktopProgram(int argc, char** argv);

}  // namespace tavrune
