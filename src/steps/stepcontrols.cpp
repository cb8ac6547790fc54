/*
 * Makes, places and reads the small controls that step windows share. Makers return a control
 * already named, placed and limited, owned by its Qt parent; the last two functions turn locale
 * and field text into Windows-1252 bytes.
 */
#include "steps/stepcontrols.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

#include "widgets/text1252.h"
#include "widgets/textvalidator.h"

namespace tavrune {

namespace {

class HexSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QString textFromValue(int value) const override {
    // The maximum sets the width: with 255, "ff" has two digits, so 12 shows as "0C". The "0x" is
    // the prefix set in registerSpin.
    const int digits = static_cast<int>(QString::number(maximum(), 16).size());
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
  }
};

}  // namespace

void setPointSize(QWidget* widget, qreal points) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  widget->setFont(font);
}

void tightenItems(QWidget* radioGroup) {
  if (QLayout* layout = radioGroup->layout()) layout->setContentsMargins(8, 1, 4, 1);
}

// Expects bits 7 to 0, four to a row: bit 5 lands in column 2 of the upper row, at 264, 24; bit 2
// in column 1 of the lower, at 136, 104.
void placePinGroup(QWidget* group, int bit) {
  const int column = (7 - bit) % 4;
  const int row = bit >= 4 ? 0 : 1;
  group->setGeometry(8 + 128 * column, 24 + 80 * row, kPinGroupWidth, kPinGroupHeight);
}

QLabel* placedNote(QWidget* parent, const char* name, QRect place) {
  auto* label = named(new QLabel(parent), name);
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QSpinBox* registerSpin(QWidget* parent, const char* name, QRect place, int maximum, bool hex) {
  auto* spin = named(hex ? new HexSpinBox(parent) : new QSpinBox(parent), name);
  spin->setGeometry(place);
  spin->setRange(0, maximum);
  if (hex) {
    // Makes typed digits read as hexadecimal too; HexSpinBox only changes how a value is written.
    spin->setDisplayIntegerBase(16);
    spin->setPrefix(QStringLiteral("0x"));
  }
  return spin;
}

QLineEdit* guardedEdit(QWidget* parent, const char* name, QRect place, const QString& start) {
  auto* edit = named(new QLineEdit(start, parent), name);
  edit->setGeometry(place);
  edit->setValidator(new Windows1252Validator(edit));
  new EditTextGuard(edit);
  return edit;
}

char decimalSeparator(const QLocale& locale) {
  const std::optional<std::string> bytes = toWindows1252(locale.decimalPoint());
  // A separator that is not exactly one Windows-1252 byte falls back to the point.
  if (!bytes || bytes->size() != 1) return '.';
  return bytes->front();
}

std::string windows1252Text(const QLineEdit* edit) {
  const QString text = edit->text();
  if (std::optional<std::string> bytes = toWindows1252(text)) return *bytes;
  std::string bytes;
  // Goes by code point, not by QChar, so a character outside the code page gives one "?" even when
  // it is a surrogate pair.
  for (const uint codePoint : text.toUcs4()) {
    const char32_t character = codePoint;
    const std::optional<std::string> one = toWindows1252(QString::fromUcs4(&character, 1));
    bytes += one ? *one : std::string("?");
  }
  return bytes;
}

}  // namespace tavrune
