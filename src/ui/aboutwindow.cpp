/*
 * Builds a modal dialog of fixed size from labels at fixed positions and one OK button. The
 * constructor creates the controls, sets the texts that are the same in both languages and leaves
 * the others to retranslate(), which then sizes the labels. fitOuterSize() takes the window frame
 * off the client area; showing and moving both call it, since the frame may still be unknown at
 * the first show.
 */
#include "ui/aboutwindow.h"

#include "model/projectinfo.h"
#include "catalogue/textcatalogue.h"
#include "widgets/text1252.h"

#include <QColor>
#include <QLabel>
#include <QMoveEvent>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace tavrune {

namespace {

// Heights in pixels, not points, keep the text in proportion to the fixed label positions whatever
// the screen's resolution setting.
constexpr int kTextPixels = 11;
constexpr int kVersionPixels = 24;
const QColor kBackground(Qt::lightGray);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);

// Narrow faces first: in DejaVu Sans, the usual default on Linux, the longest
// line is wider than the window at 11 pixels bold.
QFont boldSans(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  // Guides the choice of a substitute when none of the listed families is installed.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

QLabel* makeLabel(const char* name, QPoint topLeft, int pixels, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(boldSans(pixels));
  label->setFocusPolicy(Qt::NoFocus);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  // Texts are shown literally; the default format would guess, and could take angle brackets for
  // markup.
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(topLeft);
  return label;
}

}  // namespace

TFormAPropos::TFormAPropos(QWidget* parent) : QDialog(parent, kFlags) {
  setObjectName(QStringLiteral("FormAPropos"));
  setModal(true);
  // Provisional: this sets the client area, while kOuterSize includes the frame. fitOuterSize()
  // corrects it once the margins are known.
  setFixedSize(kOuterSize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackground);
  setPalette(palette);
  setAutoFillBackground(true);

  const QColor black(Qt::black);
  Label1 = makeLabel("Label1", {8, 8}, kVersionPixels, kMaroon, this);
  LabelDescription = makeLabel("LabelDescription", {8, 48}, kTextPixels, black, this);
  Label6 = makeLabel("Label6", {8, 72}, kTextPixels, black, this);
  Label7 = makeLabel("Label7", {8, 96}, kTextPixels, black, this);
  Label4 = makeLabel("Label4", {32, 136}, kTextPixels, black, this);
  Label2 = makeLabel("Label2", {32, 160}, kTextPixels, black, this);
  Label8 = makeLabel("Label8", {32, 184}, kTextPixels, black, this);
  Label3 = makeLabel("Label3", {64, 208}, kTextPixels, kNavy, this);
  Label9 = makeLabel("Label9", {32, 232}, kTextPixels, black, this);
  Label5 = makeLabel("Label5", {64, 256}, kTextPixels, kNavy, this);

  Label4->setText(toQString(info::kLicenceLine));
  Label3->setText(toQString(info::kContactAddress));
  Label5->setText(toQString(info::kHomePage));

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setFont(boldSans(kTextPixels));
  // The button ends at x 475 and y 265, so in a window of 500 x 314 the frame can take 25 pixels
  // of width and 49 of height before the button is cut.
  Button1->setGeometry(400, 240, 75, 25);
  Button1->setFocusPolicy(Qt::StrongFocus);
  Button1->setDefault(true);
  Button1->setFocus();
  connect(Button1, &QPushButton::clicked, this, &TFormAPropos::Button1Click);

  // Must follow the creation of the labels, as it writes through their pointers. French stays
  // until a caller asks for another language.
  retranslate(UiLanguage::French);
}

void TFormAPropos::retranslate(UiLanguage language) {
  const auto text = [language](const char* control, TextKind kind = TextKind::Caption) {
    return toQString(TextCatalogue::text("FormAPropos", control, kind, language));
  };
  setWindowTitle(text("FormAPropos", TextKind::Title));
  Label1->setText(text("Label1"));
  LabelDescription->setText(text("LabelDescription"));
  Label6->setText(text("Label6"));
  Label7->setText(text("Label7"));
  Label2->setText(text("Label2"));
  Label8->setText(text("Label8"));
  Label9->setText(text("Label9"));
  fitLabels();
}

void TFormAPropos::fitLabels() {
  // A label at x 64 with an 11-pixel font in a client area 500 wide becomes 436 x 22. The result
  // depends on width(), so this must run again after each change of the client size.
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // Up to the right edge of the window and twice the font's height: no text
    // of the window needs more, and nothing has to measure text at start-up.
    label->resize(width() - label->x(), 2 * label->font().pixelSize());
  }
}

// QDialog sends both Escape and a close request here; with nothing done, the dialog stays open.
void TFormAPropos::reject() {}

void TFormAPropos::Button1Click() { accept(); }

void TFormAPropos::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, as when a minimised window is restored;
  // they must not place the window again or move the focus.
  if (!event->spontaneous()) {
    fitOuterSize();
    placement_.beforeShow(this);
    Button1->setFocus();
  }
  QDialog::showEvent(event);
}

void TFormAPropos::moveEvent(QMoveEvent* event) {
  // The frame is known only once the window system has decorated the window.
  fitOuterSize();
  QDialog::moveEvent(event);
}

void TFormAPropos::fitOuterSize() {
  // Before the native window exists there is no handle, and the frame counts as zero.
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  // With margins of 1 at the left, right and bottom and 30 at the top, the client area becomes 498
  // x 283.
  const QSize client = kOuterSize.shrunkBy(frame);
  // Resizing can bring further move events, which call this again; stopping at an equal size ends
  // the round.
  if (client == size()) return;
  setFixedSize(client);
  fitLabels();
}

}  // namespace tavrune
