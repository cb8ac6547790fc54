#pragma once
// The source preview: a window beside the wizard, not modal, that shows the
// source the generate command would write now (buildSourcePreview), line for
// line. It follows the project through the model's change listener and the
// language through the switch; the lines a change altered are highlighted,
// and those an incomplete project takes from the chip's power-on values are
// grey. A hidden window generates nothing.

#include "generator/sourcepreview.h"
#include "steps/appcontext.h"
#include "widgets/windowplacement.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrune {

class NumberedTextView;
struct Change;

class TFormSourcePreview : public QWidget {
  Q_OBJECT

 public:
  explicit TFormSourcePreview(AppContext& context, QWidget* parent = nullptr);
  ~TFormSourcePreview() override;

  // The text again in the language, without a highlight.
  void retranslate(UiLanguage language);

  // Shows the window where the user left it (centred the first time) and
  // brings it to the front.
  // Shows the window, the first time beside the step window beside (if any).
  void open(const QWidget* beside = nullptr);

  // Shows the find bar with its field focused (Ctrl+F).
  void showFind();

  QLabel* LabelIncomplete = nullptr;
  NumberedTextView* SourceText = nullptr;
  QWidget* FindBar = nullptr;
  QLabel* LabelFind = nullptr;
  QLineEdit* EditFind = nullptr;
  QPushButton* ButtonFindNext = nullptr;
  QPushButton* ButtonFindPrevious = nullptr;
  QLabel* LabelNotFound = nullptr;
  QLabel* LabelState = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onProjectChange(const Change& change);
  // The changes of one click come as several; one update follows them all.
  void scheduleUpdate();
  void followProject();
  // The whole text anew, without a highlight and with nothing to read below it.
  void rewrite();
  void showIncomplete();
  void setState(const QString& text);
  void find(bool backwards);
  // Escape: the find bar first, then the window.
  void escape();

  AppContext& context_;
  UiLanguage language_;
  int subscription_ = 0;
  SourcePreview shown_;
  // A hidden window only notes that it is behind; showing it catches up.
  bool stale_ = true;
  bool updatePending_ = false;
  // Opening a file replaces the whole project: it is rewritten, not compared.
  bool wholeProject_ = false;
  WindowPlacement placement_;
  const QWidget* beside_ = nullptr;
};

}  // namespace tavrune
