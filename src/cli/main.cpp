#include <QCoreApplication>

#include "cli/asmcommand.h"

int main(int argc, char* argv[]) {
  // Only for arguments() in the local encoding; there is no event loop.
  QCoreApplication app(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  return tavrune::cli::run(arguments);
}
