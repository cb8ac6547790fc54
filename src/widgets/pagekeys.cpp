#include "widgets/pagekeys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTabWidget>

namespace tavrune {

PageKeys::PageKeys(QTabWidget* pages) : QObject(pages), pages_(pages) { qApp->installEventFilter(this); }

void PageKeys::turn(int step) {
  const int count = pages_->count();
  for (int n = 1; n < count; ++n) {
    const int page = ((pages_->currentIndex() + step * n) % count + count) % count;
    if (pages_->isTabVisible(page) && pages_->isTabEnabled(page)) {
      pages_->setCurrentIndex(page);
      return;
    }
  }
}

bool PageKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  // Ctrl+Tab and Ctrl+Shift+Tab, or Ctrl+PageDown and Ctrl+PageUp as in
  // other programs' tabs.
  const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
  const bool pageKey = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp;
  if (tab && (modifiers & ~Qt::ShiftModifier) != Qt::ControlModifier) return false;
  if (pageKey && modifiers != Qt::ControlModifier) return false;
  if (!tab && !pageKey) return false;
  const bool back = tab ? key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier)
                        : key->key() == Qt::Key_PageUp;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !pages_->isVisible()) return false;
  // A list's popup is a window of its own, opened from a control of ours;
  // other popups (a field's context menu) keep their keys.
  QWidget* window = widget->window();
  QComboBox* list = nullptr;
  if (window->windowType() == Qt::Popup) {
    list = qobject_cast<QComboBox*>(window->parentWidget());
    if (!list) return false;
    window = list->window();
  }
  if (window != pages_->window()) return false;
  // The popup goes as Escape takes it: the list keeps its choice.
  if (list) list->hidePopup();
  turn(back ? -1 : 1);
  return true;
}

}  // namespace tavrune
