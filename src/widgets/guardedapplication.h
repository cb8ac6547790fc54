#pragma once
// The application object of the program. An error that escapes an event
// handler is shown in the unexpected-error box and the event loop goes on,
// leaving the program in the state the handler left it in.

#include <QApplication>

namespace tavrune {

class DialogService;

class GuardedApplication : public QApplication {
  Q_OBJECT

 public:
  GuardedApplication(int& argc, char** argv);

  // Where escaped errors are shown; without one they only go to the log.
  void setDialogService(DialogService* dialogs) { dialogs_ = dialogs; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void report(const QString& text);

  DialogService* dialogs_ = nullptr;
  bool reporting_ = false;
};

}  // namespace tavrune
