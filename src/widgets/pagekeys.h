#pragma once
// Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the pages
// of a tab widget from every control of its window. Qt gives the keys to the focused control first: a
// closed list takes them for its search and an open one's popup keeps them,
// so QTabWidget never sees them; and it would turn to a page it hides.

#include <QObject>

class QTabWidget;

namespace tavrune {

class PageKeys : public QObject {
  Q_OBJECT

 public:
  // Owned by the tab widget; watches the keys of the whole program, acts on
  // those of the tab widget's window and of the popups opened from it.
  explicit PageKeys(QTabWidget* pages);

  // The next page (step 1) or the one before (-1) among those shown and
  // enabled, round the end.
  void turn(int step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTabWidget* pages_;
};

}  // namespace tavrune
