#include "widgets/windowplacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tavrune {

namespace {

// The window's frame before it was ever shown: Qt knows only its size then,
// and the window manager's border is not yet known.
QSize frameSize(const QWidget* window) { return window->frameGeometry().size().expandedTo(window->size()); }

}  // namespace

void WindowPlacement::beforeShow(QWidget* window) {
  if (shownBefore_) return;
  shownBefore_ = true;
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = frameSize(window);
  window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void WindowPlacement::beforeShowBeside(QWidget* window, const QWidget* anchor) {
  if (shownBefore_) return;
  if (!anchor || !anchor->isVisible() || anchor == window) {
    beforeShow(window);
    return;
  }
  shownBefore_ = true;
  QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect beside = anchor->frameGeometry();
  // The border the window manager gave the anchor, which the window will get too.
  const QSize frame = frameSize(window).expandedTo(window->size() + beside.size() - anchor->size());
  constexpr int gap = 8;
  // Level with the anchor's top, moved up as far as needed to stay on screen.
  const int top = std::max(area.top(), std::min(beside.top(), area.bottom() + 1 - frame.height()));
  if (beside.right() + gap + frame.width() <= area.right() + 1)
    window->move(beside.right() + 1 + gap, top);
  else if (beside.left() - gap - frame.width() >= area.left())
    window->move(beside.left() - gap - frame.width(), top);
  // Too wide for either side: against the edge of the wider one, so that it
  // covers as little of the anchor as it can.
  else if (area.right() - beside.right() >= beside.left() - area.left())
    window->move(std::max(area.left(), area.right() + 1 - frame.width()), top);
  else
    window->move(area.left(), top);
}

}  // namespace tavrune
