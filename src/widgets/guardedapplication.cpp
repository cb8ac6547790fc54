#include "widgets/guardedapplication.h"

#include "widgets/dialogs.h"

#include <QtDebug>

#include <exception>

namespace tavrune {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    report(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    report(QStringLiteral("Unexpected error !"));
  }
  return false;
}

void GuardedApplication::report(const QString& text) {
  qWarning().noquote() << "Unexpected error:" << text;
  // An error thrown while the box itself is up is logged only, so that one
  // fault cannot stack boxes without end.
  if (!dialogs_ || reporting_) return;
  reporting_ = true;
  try {
    dialogs_->unexpectedError(activeWindow(), text);
  } catch (...) {
    qWarning("The unexpected-error box failed as well");
  }
  reporting_ = false;
}

}  // namespace tavrune
