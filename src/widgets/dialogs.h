#pragma once
// Every modal box and file dialog of the program goes through DialogService,
// so that tests can answer them without a person and never block.

#include <QString>

#include <memory>
#include <optional>

class QDialog;
class QTemporaryDir;
class QWidget;

namespace tavrune {

// A file dialog that remembers the name last chosen in it, whichever command
// used it (the step-11 save dialog serves both save and generate).
struct FileDialog {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  // Filter as "description|pattern|description|pattern", e.g.
  // "Fichier de configuration (*.mcq)|*.mcq|Tous les fichiers (*.*)|*.*".
  QString filter;
  QString defaultSuffix;  // "mcq", "asm": added to a name typed without extension
  QString fileName;       // last chosen, full path
};

// "a|b|c|d" -> "a;;c" with Qt's pattern syntax: "Fichier (*.mcq);;Tous (*.*)".
QString qtFilterFromPairs(const QString& pairs);

// The extension a Qt filter entry such as "Image PNG (*.png)" stands for:
// its first pattern "*.ext"; fallback for a filter of any file ("*", "*.*").
QString suffixOfFilter(const QString& entry, const QString& fallback);

class DialogService {
 public:
  virtual ~DialogService() = default;

  // The program's own messages: one OK button, no icon, title "Error s.n".
  virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
  // Title "Confirmation", question icon, buttons "OK" and "Annuler". True for OK;
  // Escape and closing the box count as "Annuler".
  virtual bool confirm(QWidget* parent, const QString& question) = 0;
  // The same box for a question before something is lost: "Annuler" is the
  // default button, so that Return keeps everything.
  virtual bool confirmLoss(QWidget* parent, const QString& question) = 0;
  // An error no handler caught: title "Initialisation PIC 16F84A", error icon, OK.
  virtual void unexpectedError(QWidget* parent, const QString& text) = 0;
  // Shows the dialog; on OK stores the chosen name in dialog.fileName and returns it.
  virtual std::optional<QString> chooseFile(QWidget* parent, FileDialog& dialog) = 0;
  // Shows a picture or About window modally and returns when it is closed.
  virtual int execModal(QDialog* window) = 0;
};

// The real boxes and dialogs of Qt.
class QtDialogService : public DialogService {
 public:
  // Qt's file dialog keeps its history in the user's settings; the program
  // keeps no settings, so for as long as the service lives the user's
  // settings folder is a temporary one that vanishes with it.
  QtDialogService();
  ~QtDialogService() override;

  void message(QWidget* parent, const QString& title, const QString& text) override;
  bool confirm(QWidget* parent, const QString& question) override;
  bool confirmLoss(QWidget* parent, const QString& question) override;
  void unexpectedError(QWidget* parent, const QString& text) override;
  std::optional<QString> chooseFile(QWidget* parent, FileDialog& dialog) override;
  int execModal(QDialog* window) override;

 private:
  std::unique_ptr<QTemporaryDir> settingsFolder_;
};

}  // namespace tavrune
