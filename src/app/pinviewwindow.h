#pragma once
// The pin view: a window beside the wizard, not modal, that shows the pin
// table of the core (BuildPinout) as the DIP package and as a table with the
// same facts. It follows the project through the model's change listener and
// the language through the switch, and saves its picture as SVG or PNG.

#include "pinout/pinout.h"
#include "steps/appcontext.h"
#include "widgets/dialogs.h"
#include "widgets/windowplacement.h"

#include <QWidget>

class QPushButton;
class QScrollArea;
class QTableWidget;

namespace tavrune {

class PinDiagram;
struct Change;

class TFormPinView : public QWidget {
  Q_OBJECT

 public:
  explicit TFormPinView(AppContext& context, QWidget* parent = nullptr);
  ~TFormPinView() override;

  void retranslate(UiLanguage language);

  // Shows the window where the user left it (centred the first time) and
  // brings it to the front.
  // Shows the window, the first time beside the step window beside (if any).
  void open(const QWidget* beside = nullptr);

  PinDiagram* PinPicture = nullptr;
  // Holds the picture; it scrolls only when the window would not fit its screen.
  QScrollArea* ScrollPicture = nullptr;
  QTableWidget* TablePins = nullptr;
  QPushButton* ButtonSavePicture = nullptr;

  FileDialog SavePictureDialog;

 protected:
  void showEvent(QShowEvent* event) override;
  // Moves the window, frame and all, back onto its screen where it leaves it.
  void keepFrameOnScreen();
  // What the window manager takes to frame a newly shown window, in ms.
  static constexpr int kFrameSettles = 100;

 private:
  void onProjectChange(const Change& change);
  // The table's rows and the picture's size for the project's chip.
  void layOutPins();
  // Today's size when it fits the screen's free area, else as high and wide
  // as that area with the picture scrolling above the table.
  void fitToScreen();
  void fitColumns(UiLanguage language);
  QStringList pinNames() const;
  void refresh();
  // Rebuilds the pin table and shows what differs.
  void rebuild();
  void ButtonSavePictureClick();

  AppContext& context_;
  UiLanguage language_;
  int subscription_ = 0;
  // A hidden window only notes that it is behind; showing it catches up.
  bool stale_ = true;
  WindowPlacement placement_;
  bool shownOnce_ = false;
  const QWidget* beside_ = nullptr;
};

}  // namespace tavrune
