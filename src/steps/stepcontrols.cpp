/*
 * Sizes and places controls for the step windows, and turns locale and edit-field text into
 * Windows-1252 bytes.
 */
#include "steps/stepcontrols.h"

#include <QLayout>
#include <QLineEdit>
#include <QWidget>

#include "widgets/text1252.h"

namespace tavrune {

void setPointSize(QWidget* widget, qreal points) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  widget->setFont(font);
}

void tightenItems(QWidget* radioGroup) {
  if (QLayout* layout = radioGroup->layout()) layout->setContentsMargins(8, 1, 4, 1);
}

void placePinGroup(QWidget* group, int bit) {
  // Bit 2 gives column 5 % 4 = 1 and row 1, so its group sits at x 136, y 104.
  const int column = (7 - bit) % 4;
  const int row = bit >= 4 ? 0 : 1;
  group->setGeometry(8 + 128 * column, 24 + 80 * row, kPinGroupWidth, kPinGroupHeight);
}

char decimalSeparator(const QLocale& locale) {
  const std::optional<std::string> bytes = toWindows1252(locale.decimalPoint());
  if (!bytes || bytes->size() != 1) return '.';
  return bytes->front();
}

std::string windows1252Text(const QLineEdit* edit) {
  const QString text = edit->text();
  if (std::optional<std::string> bytes = toWindows1252(text)) return *bytes;
  std::string bytes;
  // Reached only when the text does not convert as a whole. Converting code point by code point
  // costs one "?" per bad character and keeps its neighbours; UCS-4 stops a surrogate pair from
  // counting twice.
  for (const uint codePoint : text.toUcs4()) {
    const char32_t character = codePoint;
    const std::optional<std::string> one = toWindows1252(QString::fromUcs4(&character, 1));
    bytes += one ? *one : std::string("?");
  }
  return bytes;
}

}  // namespace tavrune
