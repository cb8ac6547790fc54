#pragma once
// The About window: the program's name and version, what it does, the licence,
// the authors and where to write. Shown modally from the step-1 help menu and
// closed only by its OK button.

#include "model/projectconfig.h"
#include "widgets/windowplacement.h"

#include <QDialog>
#include <QSize>

class QLabel;
class QPushButton;

namespace tavrune {

class TFormAPropos : public QDialog {
  Q_OBJECT

 public:
  // A title but no title-bar buttons: no system menu, no close box.
  static constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // Size of the window with its frame.
  static constexpr QSize kOuterSize{500, 314};

  explicit TFormAPropos(QWidget* parent = nullptr);

  // The title and the switched labels; the licence, contact and home page stay.
  void retranslate(UiLanguage language);

  QLabel* Label1 = nullptr;  // version line
  QLabel* LabelDescription = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label4 = nullptr;  // licence line
  QLabel* Label2 = nullptr;  // author line
  QLabel* Label8 = nullptr;
  QLabel* Label3 = nullptr;  // contact address
  QLabel* Label9 = nullptr;
  QLabel* Label5 = nullptr;        // home page
  QPushButton* Button1 = nullptr;  // "OK"

 public slots:
  // OK is the only way out, so closing the window by other means does nothing.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void Button1Click();
  // Sizes the client area so that, with the frame the window system gives it,
  // the window is kOuterSize.
  void fitOuterSize();
  void fitLabels();

  WindowPlacement placement_;
};

}  // namespace tavrune
