#pragma once
// The question the generate command asks before it writes over a source this
// program wrote that holds the user's code: the file as it will be written set
// against the one on disk, and the choice between keeping the code, replacing
// the file and cancelling. It shows a Regeneration of the core and writes
// nothing; the generate command writes what was chosen.

#include <QDialog>

#include "generator/sourcediff.h"
#include "model/projectconfig.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavrune {

class RegenerateWindow : public QDialog {
  Q_OBJECT

 public:
  // The results of exec(): Escape and closing the window are Cancel.
  enum Choice { Cancel = QDialog::Rejected, KeepCode = QDialog::Accepted, Replace = 2 };

  RegenerateWindow(const Regeneration& plan, UiLanguage language, QWidget* parent = nullptr);

  QLabel* LabelResume = nullptr;  // what is kept and what changes, or why nothing can be kept
  QLabel* LabelLangue = nullptr;  // the file's language, when it is not the interface's
  QPlainTextEdit* MemoDifferences = nullptr;
  QPushButton* ButtonConserver = nullptr;  // null when the code cannot be kept
  QPushButton* ButtonRemplacer = nullptr;
  QPushButton* ButtonAnnuler = nullptr;

  // The line of MemoDifferences the view opens at: the first change, else the
  // user's first kept line; -1 for neither.
  int openingLine() const { return openingLine_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int openingLine_ = -1;
};

// The sign that stands before a line of each mark in the view, readable without colour.
QChar markSign(LineMark mark);

}  // namespace tavrune
