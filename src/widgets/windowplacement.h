#pragma once
// A top-level window is centred on its screen the first time it is shown and
// comes back where the user left it afterwards. Qt keeps the position of a
// hidden window, so only the first showing needs work.

class QWidget;

namespace tavrune {

class WindowPlacement {
 public:
  // Call right before show() or exec().
  void beforeShow(QWidget* window);

 private:
  bool shownBefore_ = false;
};

}  // namespace tavrune
