#pragma once
// The chip's DIP package drawn from the pin table of the core: each port pin
// with its direction and level as a sign, a digit and a colour, and beside
// every pin its words. Drawn with QPainter at the picture's own size, so the
// window, the SVG and the PNG of the export are one drawing.

#include <cstddef>

#include "model/projectconfig.h"
#include "pinout/pinout.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QWidget>

class QPainter;

namespace tavrune {

// The 18 pins of the chips with pictures, and the size a view has before it knows its chip.
inline constexpr std::size_t kDefaultPinCount = 18;

// The picture's size in device-independent pixels for a package of pinCount
// pins: the same width for all, taller with more pins.
QSize pinDiagramSize(std::size_t pinCount);

// Draws the picture at (0, 0), pinDiagramSize() large for the pins, on white; only what
// lies in area when one is given.
void paintPinDiagram(QPainter& painter, const Pinout& pins, UiLanguage language, const QRect& area = {});

// The picture as a file's bytes.
QByteArray pinDiagramSvg(const Pinout& pins, UiLanguage language, const QString& title);
QByteArray pinDiagramPng(const Pinout& pins, UiLanguage language);

class PinDiagram : public QWidget {
  Q_OBJECT

 public:
  explicit PinDiagram(QWidget* parent = nullptr);

  // Repaints the rows of the pins that changed, or all after a switch.
  void setPins(const Pinout& pins, UiLanguage language);
  const Pinout& pins() const { return pins_; }
  UiLanguage language() const { return language_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Pinout pins_;
  UiLanguage language_ = UiLanguage::French;
};

}  // namespace tavrune
