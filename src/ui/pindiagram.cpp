/*
 * Paints a chip package from its pin table, and gives the same painting to a widget, an SVG file
 * and a PNG file. Constants fix the columns, while functions of the pin count give the rows and
 * the height, so no layout is stored. paintPinDiagram draws the body, title, pins and legend,
 * leaving out titles, rows and legends that the requested area does not reach. PinDiagram compares
 * new pins with the ones it holds to choose the rows to invalidate, then paints from what it holds
 * when the paint event arrives.
 */
#include "ui/pindiagram.h"

#include <cstdlib>

#include "catalogue/textcatalogue.h"
#include "widgets/text1252.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

namespace tavrune {

namespace {

// A DIP of any number of pins at the 18-pin package's pitch: only the height grows with the pins.
constexpr int kWidth = 1040;
constexpr int kPitch = 40;
constexpr int kFirstPinY = 62;
constexpr int kBodyLeft = 400;
constexpr int kBodyRight = 640;
constexpr int kBodyTop = kFirstPinY - 22;
constexpr int kLegendGap = 20;  // from the body to the legend
constexpr int kLegendHeight = 28;
constexpr int kLeg = 24;
constexpr int kMark = 22;  // sign and level boxes
constexpr int kGap = 6;
// What is left of the side margin after the leg, two mark boxes and the gaps: 400 - 24 - 2 * 28 -
// 6 - 8 = 306. The right side has the same room because the body is centred in kWidth.
constexpr int kWordsWidth = kBodyLeft - kLeg - 2 * (kMark + kGap) - kGap - 8;  // 8: margin at the edge

int pinsPerSide(std::size_t pinCount) { return static_cast<int>((pinCount + 1) / 2); }
// The 22 below the last pin matches the 22 above the first. With 18 pins, 9 a side, the bottom is
// 62 + 8 * 40 + 22 = 404.
int bodyBottom(std::size_t pinCount) { return kFirstPinY + (pinsPerSide(pinCount) - 1) * kPitch + 22; }

const QColor kOutputColour(0xB0, 0x3A, 0x2E);
const QColor kInputColour(0x1F, 0x5F, 0xA8);
const QColor kUnsetColour(0x80, 0x80, 0x80);
const QColor kInk(0x20, 0x20, 0x20);

QString word(std::string_view key, UiLanguage language) {
  return toQString(TextCatalogue::text("Pinout", key, TextKind::Caption, language));
}

// Of N pins, 1 to N/2 run down the left side, N/2 + 1 to N up the right one.
bool onLeft(int number, std::size_t pinCount) { return number <= pinsPerSide(pinCount); }
// The right side counts upwards, as on a real DIP. With 18 pins, pin 9 is in row 8 on the left and
// pin 10 in row 18 - 10 = 8 across from it, both at y = 382; pin 18 is in row 0 beside pin 1.
int pinY(int number, std::size_t pinCount) {
  const int perSide = pinsPerSide(pinCount);
  const int row = onLeft(number, pinCount) ? number - 1 : 2 * perSide - number;
  return kFirstPinY + row * kPitch;
}

// The band of the picture a pin and the one across from it stand in.
QRect pinRow(int number, std::size_t pinCount) {
  // Bands of neighbouring rows touch without overlapping: pin 1 has y 42 to 81, pin 2 starts at
  // 82. The boxes drawPin uses for name, marks and words are at most kPitch high and centred on
  // the pin, so one band covers them.
  return {0, pinY(number, pinCount) - kPitch / 2, kWidth, kPitch};
}

// A triangle pointing out of the chip for an output, into it for an input;
// hollow for a pin left unconnected, a question mark when nothing is chosen.
void drawDirection(QPainter& p, PinDirection direction, QRectF box, bool pointsLeft) {
  if (direction == PinDirection::None) return;
  if (direction == PinDirection::NotSet) {
    p.setPen(QPen(kUnsetColour, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(2, 2, -2, -2));
    p.setPen(kUnsetColour);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    return;
  }
  const bool output = direction == PinDirection::Output;
  // On the left side an output points left, away from the body, and an input points right. An
  // unconnected pin takes the input's orientation, but in grey and hollow.
  const bool left = output ? pointsLeft : !pointsLeft;
  const QRectF r = box.adjusted(3, 3, -3, -3);
  QPainterPath path;
  if (left) {
    path.moveTo(r.left(), r.center().y());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
  } else {
    path.moveTo(r.right(), r.center().y());
    path.lineTo(r.left(), r.top());
    path.lineTo(r.left(), r.bottom());
  }
  path.closeSubpath();
  const QColor colour = output                             ? kOutputColour
                        : direction == PinDirection::Input ? kInputColour
                                                           : kUnsetColour;
  p.setPen(QPen(colour, 1.5));
  p.setBrush(direction == PinDirection::Unconnected ? QBrush(Qt::white) : QBrush(colour));
  p.drawPath(path);
}

// High is a filled box with a white 1, low a white box with a coloured 0, so the two differ by
// digit and filling and not by colour alone. A level not yet chosen gets a dashed grey box with a
// question mark.
void drawLevel(QPainter& p, PinLevel level, QRectF box) {
  if (level == PinLevel::None) return;
  const QRectF r = box.adjusted(1, 1, -1, -1);
  if (level == PinLevel::NotSet) {
    p.setPen(QPen(kUnsetColour, 1.2, Qt::DashLine));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(kUnsetColour);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    return;
  }
  const bool high = level == PinLevel::High;
  p.setPen(QPen(kOutputColour, 1.2));
  p.setBrush(high ? QBrush(kOutputColour) : QBrush(Qt::white));
  p.drawRect(r);
  p.setPen(high ? QColor(Qt::white) : kOutputColour);
  p.drawText(r, Qt::AlignCenter, high ? QStringLiteral("1") : QStringLiteral("0"));
}

// What the pin view says of a pin in words: direction, level, function.
QString pinWords(const PinRecord& pin, UiLanguage language) {
  QString text = toQString(pin.directionText);
  // A level not set takes its words from the catalogue, and the record's own levelText is not
  // used.
  if (pin.level == PinLevel::NotSet)
    text += QStringLiteral(", ") + word("LevelNotSetBeside", language);
  else if (!pin.levelText.empty())
    text += QLatin1Char(' ') + toQString(pin.levelText);
  if (pin.function.empty()) return text;
  if (text.isEmpty()) return toQString(pin.function);
  // The two-argument form of arg fills both places in one pass, so a percent sign in the first
  // text is not taken for a place marker.
  return word("Joined", language).arg(text, toQString(pin.function));
}

void drawPin(QPainter& p, const PinRecord& pin, std::size_t pinCount, UiLanguage language, const QFont& small,
             const QFont& bold) {
  const bool left = onLeft(pin.number, pinCount);
  const int y = pinY(pin.number, pinCount);
  // Every x position outside the body follows from this one. On the left the leg starts at 376,
  // the sign at 348, the level at 320 and the words at 8; on the right they start at 640, 670, 698
  // and 726. A sign or level that is not drawn still keeps its place, so the words line up.
  const int legX = left ? kBodyLeft - kLeg : kBodyRight;
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xC8, 0xC8, 0xC8));
  p.drawRect(QRectF(legX, y - 6, kLeg, 12));

  // Number and name inside the body.
  p.setFont(bold);
  p.setPen(kInk);
  const QRectF number(left ? kBodyLeft + 6 : kBodyRight - 30, y - 10, 24, 20);
  p.drawText(number, (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, QString::number(pin.number));
  // A long name ("RB6/T1OSO/T1CKI/PGC") takes a point less, then two lines
  // split at a "/", rather than reaching the name across the body.
  QString nameText = QString::fromLatin1(pin.name.data(), static_cast<qsizetype>(pin.name.size()));
  // Names start 32 in from the body's edge, past the number. Left names span 432 to 518 and right
  // ones 522 to 608, so a wider box would make facing names overlap.
  constexpr int kNameWidth = 86;
  QFont nameFont = small;
  int lines = 1;
  if (QFontMetrics(nameFont).horizontalAdvance(nameText) > kNameWidth) {
    // Relies on the font having been sized in pixels, as paintPinDiagram does; pixelSize() gives
    // -1 for a font sized in points.
    nameFont.setPixelSize(small.pixelSize() - 1);
    if (QFontMetrics(nameFont).horizontalAdvance(nameText) > kNameWidth) {
      qsizetype split = -1;
      // Looks for the slash nearest the middle, the earlier one on a tie. "RB6/T1OSO/T1CKI/PGC"
      // has 19 characters and slashes at 3, 9 and 15; the middle is 9, so it breaks after
      // "T1OSO/".
      for (qsizetype i = nameText.indexOf(QLatin1Char('/')); i >= 0;
           i = nameText.indexOf(QLatin1Char('/'), i + 1))
        if (split < 0 || std::abs(i - nameText.size() / 2) < std::abs(split - nameText.size() / 2)) split = i;
      // A name without a slash stays on one line, in the smaller font.
      if (split > 0) {
        nameText.insert(split + 1, QLatin1Char('\n'));
        lines = 2;
      }
    }
  }
  p.setFont(nameFont);
  // The box grows by 20 a line around the pin's y: two lines reach from y - 20 to y + 20, exactly
  // the pin's band.
  const QRectF name(left ? kBodyLeft + 32 : kBodyRight - 32 - kNameWidth, y - 10 * lines, kNameWidth,
                    20 * lines);
  p.drawText(name, (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, nameText);

  // Sign, level and words outside, going away from the body.
  const int signX = left ? legX - kGap - kMark : legX + kLeg + kGap;
  const int levelX = left ? signX - kGap - kMark : signX + kMark + kGap;
  p.setFont(bold);
  drawDirection(p, pin.direction, QRectF(signX, y - kMark / 2, kMark, kMark), left);
  drawLevel(p, pin.level, QRectF(levelX, y - kMark / 2, kMark, kMark));
  p.setFont(small);
  p.setPen(kInk);
  const QRectF words(left ? levelX - kGap - kWordsWidth : levelX + kMark + kGap, y - kPitch / 2, kWordsWidth,
                     kPitch);
  p.drawText(words, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap,
             pinWords(pin, language));
}

void drawLegend(QPainter& p, int top, UiLanguage language, const QFont& small, const QFont& bold) {
  struct Entry {
    PinDirection direction;
    PinLevel level;
    QString text;
  };
  // Each entry sets either a direction or a level and leaves the other at None, which draws
  // nothing, so both draw calls can share one box.
  const Entry entries[] = {
      {PinDirection::Output, PinLevel::None, word("Output", language)},
      {PinDirection::Input, PinLevel::None, word("Input", language)},
      {PinDirection::Unconnected, PinLevel::None, word("Unconnected", language)},
      {PinDirection::NotSet, PinLevel::None, word("DirectionNotSet", language)},
      {PinDirection::None, PinLevel::Low, word("LevelLow", language)},
      {PinDirection::None, PinLevel::High, word("LevelHigh", language)},
      {PinDirection::None, PinLevel::NotSet, word("LevelNotSet", language)},
  };
  const int y = top;
  qreal x = 20;
  for (const Entry& e : entries) {
    const QRectF box(x, y, kMark, kMark);
    p.setFont(bold);
    // Arrows are shown as for a pin on the right side: output to the right, input to the left.
    drawDirection(p, e.direction, box, false);
    drawLevel(p, e.level, box);
    p.setFont(small);
    p.setPen(kInk);
    // Measured after setFont(small), since the painter's metrics follow its current font; the bold
    // one would give wrong widths.
    const qreal width = p.fontMetrics().horizontalAdvance(e.text);
    p.drawText(QRectF(x + kMark + 4, y, width + 2, kMark), Qt::AlignLeft | Qt::AlignVCenter, e.text);
    x += kMark + 4 + width + 22;
  }
}

}  // namespace

QSize pinDiagramSize(std::size_t pinCount) {
  // For 18 pins this is 1040 x 452: the body's bottom at 404, a gap of 20 and the legend's 28.
  return {kWidth, bodyBottom(pinCount) + kLegendGap + kLegendHeight};
}

void paintPinDiagram(QPainter& p, const Pinout& pins, UiLanguage language, const QRect& area) {
  const std::size_t count = pins.size();
  const int bottom = bodyBottom(count);
  // A null area, the default, stands for the whole picture. Otherwise area only chooses what to
  // draw; nothing is moved or scaled to fit it.
  const QRect drawn = area.isNull() ? QRect(QPoint(0, 0), pinDiagramSize(count)) : area;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(drawn, Qt::white);

  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(11);
  QFont bold = small;
  bold.setBold(true);
  QFont title = small;
  title.setPixelSize(14);
  title.setBold(true);

  // The body with its notch at the top, pin 1 below the notch on the left.
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(QColor(0xC0, 0xC0, 0xC0));
  const QRectF body(kBodyLeft, kBodyTop, kBodyRight - kBodyLeft, bottom - kBodyTop);
  p.drawRoundedRect(body, 4, 4);
  p.setBrush(Qt::white);
  const QPointF notch(body.center().x(), kBodyTop);
  // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock. Starting at
  // 180 degrees and sweeping 180 gives the lower half of the circle, which cuts the notch into the
  // top edge.
  p.drawChord(QRectF(notch.x() - 14, notch.y() - 14, 28, 28), 180 * 16, 180 * 16);
  // The dot that marks the pin 1 corner.
  p.drawEllipse(QPointF(kBodyLeft + 12, kBodyTop + 10), 3, 3);

  const QRect titleBox(kBodyLeft, 4, kBodyRight - kBodyLeft, kBodyTop - 22);
  if (drawn.intersects(titleBox)) {
    p.setFont(title);
    p.setPen(kInk);
    p.drawText(titleBox, Qt::AlignCenter, toQString(pins.chip));
  }
  // Laying out the words is most of the cost: only the rows asked for.
  for (const PinRecord& pin : pins)
    if (drawn.intersects(pinRow(pin.number, count))) drawPin(p, pin, count, language, small, bold);
  // The last pin's band ends 3 above the body's bottom (401 against 404 for 18 pins), so
  // repainting a row alone does not lay out the legend.
  if (drawn.bottom() > bottom) drawLegend(p, bottom + kLegendGap, language, small, bold);
  p.restore();
}

QByteArray pinDiagramSvg(const Pinout& pins, UiLanguage language, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(pinDiagramSize(pins.size()));
  // The view box equals the size, so one drawing unit is one pixel of the picture.
  svg.setViewBox(QRect(QPoint(0, 0), pinDiagramSize(pins.size())));
  svg.setTitle(title);
  svg.setResolution(96);
  {
    // The inner block ends the painter before bytes is returned, because QSvgGenerator writes its
    // document out when painting ends.
    QPainter painter(&svg);
    paintPinDiagram(painter, pins, language);
  }
  return bytes;
}

QByteArray pinDiagramPng(const Pinout& pins, UiLanguage language) {
  // A new QImage holds uninitialised pixels. paintPinDiagram covers them, as without an area it
  // first fills the whole picture with white.
  QImage image(pinDiagramSize(pins.size()), QImage::Format_RGB32);
  {
    // Scoped so that painting has ended before the image is saved.
    QPainter painter(&image);
    paintPinDiagram(painter, pins, language);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

PinDiagram::PinDiagram(QWidget* parent) : QWidget(parent) {
  setFixedSize(pinDiagramSize(kDefaultPinCount));
  // The table beside it is what the keyboard and a screen reader reach.
  setFocusPolicy(Qt::NoFocus);
}

void PinDiagram::setPins(const Pinout& pins, UiLanguage language) {
  if (pins.size() != pins_.size()) {
    // Another package: the picture takes its size, and is drawn anew.
    setFixedSize(pinDiagramSize(pins.size()));
    update();
  } else if (language != language_) {
    update();
  } else {
    for (std::size_t i = 0; i < pins.size(); ++i) {
      // Old and new records are matched by index, which works only while both tables list the pins
      // in the same order.
      const PinRecord& was = pins_[i];
      const PinRecord& now = pins[i];
      if (was.direction != now.direction || was.level != now.level ||
          was.directionText != now.directionText || was.levelText != now.levelText ||
          was.function != now.function || was.name != now.name)
        update(pinRow(now.number, pins.size()));
    }
  }
  // Stored last because the comparison above needs the old values. update() only schedules a
  // repaint, so the paint event already finds the new ones.
  pins_ = pins;
  language_ = language;
}

void PinDiagram::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The event's rectangle encloses all invalidated rows. When pins 2 and 5 change, it runs from y
  // 82 to 241, and the rows between them are drawn again too.
  paintPinDiagram(painter, pins_, language_, event->rect());
}

}  // namespace tavrune
