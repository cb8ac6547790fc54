#pragma once
// Small pieces the step windows share: the item colours, font sizes for the
// controls whose fixed sizes are too small for the default font, the
// register-like placing of the pin groups, and the edge between the edit
// fields and the Windows-1252 texts that the rules check.

#include <QColor>
#include <QLocale>
#include <QRect>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace tavrune {

// Gives a control its name, which tests and the catalogue find it by.
template <typename T>
T* named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

inline const QColor kFuseColour{0x00, 0x00, 0xFF};       // blue
inline const QColor kPrescalerColour{0x80, 0x00, 0x00};  // maroon

// Point size for controls that must fit a fixed size. Applied from an
// explicit size rather than relative to the default, so a large desktop font
// cannot push the texts out of their boxes.
void setPointSize(QWidget* widget, qreal points);

// Groups whose items need every pixel of their height lose the blank rows
// above and below the items.
void tightenItems(QWidget* radioGroup);

// The pin groups of steps 4 to 7: 121 x 73, in two rows of four like the bits
// of a register (bit 7 at the top left, bit 0 at the bottom right).
inline constexpr int kPinGroupWidth = 121;
inline constexpr int kPinGroupHeight = 73;
inline constexpr int kRegisterBoxWidth = 521;
inline constexpr int kRegisterBoxHeight = 241;
void placePinGroup(QWidget* group, int bit);
// The pin groups' captions (up to "Broche RA4/T0CKI") and three items in 121 x 73.
inline constexpr qreal kPinPoints = 7.5;

// A wrapped, selectable note at place, its text at the top left.
QLabel* placedNote(QWidget* parent, const char* name, QRect place);
// A register's field from 0 to maximum; in hexadecimal, upper-case digits
// as many as the largest value has, after "0x" ("0xF9", "0xCF2C").
QSpinBox* registerSpin(QWidget* parent, const char* name, QRect place, int maximum, bool hex);
// A field of Windows-1252 text whose typing the program can tell from its own.
QLineEdit* guardedEdit(QWidget* parent, const char* name, QRect place, const QString& start = {});

// The decimal separator of the locale as the one Windows-1252 byte a typed
// number holds; "." when the locale's separator is not one such character.
char decimalSeparator(const QLocale& locale);

// The field's text as Windows-1252 bytes. A character the validator would
// have refused becomes "?", which every check of the steps refuses in turn.
std::string windows1252Text(const QLineEdit* edit);

}  // namespace tavrune
