#pragma once
// The help windows: five reference pictures of the PIC 16F84A and the About
// window (aboutwindow.h). The pictures are JPEG resources of this library;
// every title and label comes from the text catalogue.

#include "model/projectconfig.h"
#include "widgets/windowplacement.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <string_view>

class QLabel;

namespace tavrune {

// One picture in a modal window whose client area is exactly the picture.
// Closing it only hides it; it comes back where it was closed.
class PictureWindow : public QDialog {
  Q_OBJECT

 public:
  // Title bar with system menu and close box, nothing else.
  static constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

  void retranslate(UiLanguage language);

  // At the top-left corner of the client area, holding the picture once the
  // window has been shown.
  QLabel* Image1 = nullptr;

 protected:
  // windowName is the catalogue's name of the window ("FormBrochage");
  // resource the picture's path (":/pictures/pinout.jpg").
  PictureWindow(std::string_view windowName, const QString& resource, QSize pictureSize, QWidget* parent);

  void showEvent(QShowEvent* event) override;

 private:
  std::string_view windowName_;
  QString resource_;
  WindowPlacement placement_;
};

// Pin-out, opened from steps 4 and 6.
class TFormBrochage : public PictureWindow {
  Q_OBJECT
 public:
  static constexpr QSize kPictureSize{546, 332};
  explicit TFormBrochage(QWidget* parent = nullptr);
};

// Interrupt logic, opened from step 8.
class TFormLogicInterrupt : public PictureWindow {
  Q_OBJECT
 public:
  static constexpr QSize kPictureSize{428, 250};
  explicit TFormLogicInterrupt(QWidget* parent = nullptr);
};

// The three ways of clocking the chip, opened from step 2.
class TFormOscExt : public PictureWindow {
  Q_OBJECT
 public:
  static constexpr QSize kPictureSize{418, 138};
  explicit TFormOscExt(QWidget* parent = nullptr);
};

class TFormOscQuartz : public PictureWindow {
  Q_OBJECT
 public:
  static constexpr QSize kPictureSize{386, 179};
  explicit TFormOscQuartz(QWidget* parent = nullptr);
};

class TFormOscRC : public PictureWindow {
  Q_OBJECT
 public:
  static constexpr QSize kPictureSize{425, 245};
  explicit TFormOscRC(QWidget* parent = nullptr);
};

}  // namespace tavrune
