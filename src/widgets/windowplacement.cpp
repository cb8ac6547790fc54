#include "widgets/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tavrune {

void WindowPlacement::beforeShow(QWidget* window) {
  if (shownBefore_) return;
  shownBefore_ = true;
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = window->frameGeometry().size().expandedTo(window->size());
  window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace tavrune
