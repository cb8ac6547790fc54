#include "app/application.h"

#include "app/appcontext.h"
#include "app/wizard.h"
#include "model/projectinfo.h"
#include "widgets/dialogs.h"
#include "widgets/text1252.h"

#include <exception>
#include <memory>

namespace tavrune {

void configureApplication(GuardedApplication& app, DialogService& dialogs) {
  // The name only: a display name would be appended to every window title.
  QCoreApplication::setApplicationName(toQString(info::kApplicationTitle));
  app.setDialogService(&dialogs);
  app.setQuitOnLastWindowClosed(false);
}

int runDesktopProgram(int argc, char** argv) {
  // The program takes no arguments, not even the toolkit's own (-style,
  // -platform, ...): only the program's name reaches Qt.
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
    wizard->start();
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
