/*
 * Replaces the accessible interface of plain group boxes through a factory registered with Qt. The
 * factory picks the boxes, and the interface it creates answers name and description queries from
 * the box itself.
 */
#include "widgets/accessiblenames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

namespace tavrune {

namespace {

class GroupBoxInterface : public QAccessibleWidget {
 public:
  explicit GroupBoxInterface(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

  QString text(QAccessible::Text kind) const override {
    const auto* box = static_cast<const QGroupBox*>(widget());
    if (kind == QAccessible::Name) {
      return box->accessibleName().isEmpty() ? withoutMnemonic(box->title()) : box->accessibleName();
    }
    // Without a description of its own, the box offers its tool tip.
    if (kind == QAccessible::Description && box->accessibleDescription().isEmpty()) return box->toolTip();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* groupBoxInterface(const QString& className, QObject* object) {
  // Returning null leaves the object to Qt's other factories and its built-in interfaces.
  if (className != QLatin1String("QGroupBox")) return nullptr;
  auto* box = qobject_cast<QGroupBox*>(object);
  // A checkable box is a check box as well: Qt's own interface serves it.
  if (!box || box->isCheckable()) return nullptr;
  return new GroupBoxInterface(box);
}

}  // namespace

QString withoutMnemonic(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      // A lone "&" at the end is dropped. Elsewhere the character after "&" is copied unchecked,
      // so "Save && &Quit" gives "Save & Quit".
      if (i + 1 >= caption.size()) break;
      ++i;
    }
    shown.append(caption[i]);
  }
  return shown;
}

void installGroupBoxNames() { QAccessible::installFactory(groupBoxInterface); }

}  // namespace tavrune
