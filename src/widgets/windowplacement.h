#pragma once
// A top-level window is centred on its screen the first time it is shown, or
// set beside the window it accompanies, and comes back where the user left it
// afterwards. Qt keeps the position of a
// hidden window, so only the first showing needs work.

class QWidget;

namespace tavrune {

class WindowPlacement {
 public:
  // Call right before show() or exec().
  void beforeShow(QWidget* window);
  // The same for a window that accompanies another (the pin view, the source
  // preview): the first time it goes beside anchor, right or else left, so
  // that both can be seen; when neither side has room, against the screen's
  // edge on the wider side. Centred when there is no anchor on screen.
  void beforeShowBeside(QWidget* window, const QWidget* anchor);

 private:
  bool shownBefore_ = false;
};

}  // namespace tavrune
