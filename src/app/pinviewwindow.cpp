#include "app/pinviewwindow.h"

#include "app/filepath.h"
#include "catalogue/textcatalogue.h"
#include "fileio/fileio.h"
#include "ui/pindiagram.h"
#include "widgets/text1252.h"

#include <algorithm>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tavrune {

namespace {

constexpr int kColumns = 5;

QString ownText(std::string_view control, TextKind kind, UiLanguage language, int column = 0) {
  return toQString(TextCatalogue::text("FormPinView", control, kind, language, column));
}

// Labels and patterns alternate between bars, as in "label|*.svg|label|*.png". SVG comes first, in
// line with the default suffix set before the dialog opens.
QString pictureFilter(UiLanguage language) {
  return ownText("FilterSvg", TextKind::Caption, language) + QStringLiteral("|*.svg|") +
         ownText("FilterPng", TextKind::Caption, language) + QStringLiteral("|*.png");
}

// The five cells of a pin's row.
std::array<QString, kColumns> rowTexts(const PinRecord& pin) {
  // The order here is the column order, which the word lists in fitColumns and the header texts
  // have to follow.
  return {QString::number(pin.number),
          QString::fromLatin1(pin.name.data(), static_cast<qsizetype>(pin.name.size())),
          toQString(pin.directionText), toQString(pin.levelText), toQString(pin.function)};
}

}  // namespace

TFormPinView::TFormPinView(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), language_(context.language) {
  setObjectName(QStringLiteral("FormPinView"));

  ScrollPicture = new QScrollArea(this);
  ScrollPicture->setObjectName(QStringLiteral("ScrollPicture"));
  ScrollPicture->setFrameShape(QFrame::NoFrame);
  ScrollPicture->setAlignment(Qt::AlignCenter);
  PinPicture = new PinDiagram;
  PinPicture->setObjectName(QStringLiteral("PinPicture"));
  ScrollPicture->setWidget(PinPicture);

  TablePins = new QTableWidget(0, kColumns, this);
  TablePins->setObjectName(QStringLiteral("TablePins"));
  TablePins->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TablePins->setSelectionBehavior(QAbstractItemView::SelectRows);
  TablePins->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab moves on to the button; the arrows walk the cells.
  TablePins->setTabKeyNavigation(false);
  TablePins->verticalHeader()->hide();
  TablePins->setWordWrap(false);
  const int rowHeight = TablePins->fontMetrics().height() + 8;
  TablePins->verticalHeader()->setMinimumSectionSize(rowHeight);
  TablePins->verticalHeader()->setDefaultSectionSize(rowHeight);
  // Widths are set for every word a column can hold when the language
  // changes, not measured on every change of a cell.
  TablePins->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  TablePins->horizontalHeader()->setStretchLastSection(true);

  ButtonSavePicture = new QPushButton(this);
  ButtonSavePicture->setObjectName(QStringLiteral("ButtonSavePicture"));
  connect(ButtonSavePicture, &QPushButton::clicked, this, [this] { ButtonSavePictureClick(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonSavePicture);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ScrollPicture, 0, Qt::AlignHCenter);
  layout->addWidget(TablePins, 1);
  layout->addLayout(buttons);
  setTabOrder(TablePins, ButtonSavePicture);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { close(); });

  SavePictureDialog.kind = FileDialog::Kind::Save;
  subscription_ = context_.project.subscribe([this](const Change& change) { onProjectChange(change); });
  layOutPins();
  retranslate(language_);
}

// The listener captures this, so it must be gone before the window is. The project therefore has
// to outlive the window.
TFormPinView::~TFormPinView() { context_.project.unsubscribe(subscription_); }

void TFormPinView::layOutPins() {
  const int count = static_cast<int>(context_.project.chip().pins.size());
  if (count == TablePins->rowCount()) return;
  // One row per pin of the package, and the picture's size for it; the
  // window grows or shrinks with the picture so that all of it shows.
  const int was = TablePins->rowCount();
  TablePins->setRowCount(count);
  for (int row = was; row < count; ++row)
    for (int column = 0; column < kColumns; ++column) TablePins->setItem(row, column, new QTableWidgetItem);
  const QSize picture = pinDiagramSize(static_cast<std::size_t>(count));
  PinPicture->setFixedSize(picture);
  fitToScreen();
}

void TFormPinView::fitToScreen() {
  const QSize picture = PinPicture->size();
  const QSize natural(picture.width() + 24, picture.height() + 400);
  QScreen* screen = this->screen();
  // The border the window manager adds, known once the window was shown;
  // before that the one it gave the window beside, as it will give this one.
  QSize border = (frameGeometry().size() - size()).expandedTo(QSize(0, 0));
  if (border.isNull() && beside_ && beside_->isVisible())
    border = (beside_->frameGeometry().size() - beside_->size()).expandedTo(QSize(0, 0));
  const QSize room = screen ? screen->availableGeometry().size() - border : natural;
  const bool fits = natural.width() <= room.width() && natural.height() <= room.height();
  QSize window = natural;
  QSize shown = picture;
  if (!fits) {
    // The table and the button keep today's height while the picture keeps
    // at least a few pins; the scroll bars take their own room.
    constexpr int kTableShare = 400;
    constexpr int kLeastPicture = 160;
    const int bar = ScrollPicture->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollPicture);
    int height = std::clamp(room.height() - kTableShare, kLeastPicture, picture.height());
    const bool scrollsDown = height < picture.height();
    int width = std::min(picture.width() + (scrollsDown ? bar : 0), room.width() - 24);
    if (width < picture.width() + (scrollsDown ? bar : 0))
      height = std::min(height + bar, room.height() - 120);
    shown = QSize(width, height);
    window = QSize(width + 24, std::min(natural.height(), room.height()));
  }
  ScrollPicture->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  ScrollPicture->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  // Nothing to scroll: the Tab key goes from the button to the table as it always did.
  ScrollPicture->setFocusPolicy(fits ? Qt::NoFocus : Qt::StrongFocus);
  ScrollPicture->setFixedSize(shown);
  // The window's least size follows the picture's before the window is sized, also when it shrinks.
  if (layout()) layout()->activate();
  resize(window);
  // Placed already: a chip switch that makes it taller keeps it on its screen.
  keepFrameOnScreen();
}

// The names of the project's chip, and the 16F84A's longest, so that its column keeps its width.
QStringList TFormPinView::pinNames() const {
  QStringList names{QStringLiteral("OSC2/CLKOUT")};
  for (const ChipPin& pin : context_.project.chip().pins) names << toQString(pin.name);
  return names;
}

void TFormPinView::fitColumns(UiLanguage language) {
  const QFontMetrics metrics(TablePins->font());
  const auto word = [language](std::string_view key) {
    return toQString(TextCatalogue::text("Pinout", key, TextKind::Caption, language));
  };
  const std::array<QStringList, kColumns - 1> words = {
      QStringList{QString::number(TablePins->rowCount())}, pinNames(),
      QStringList{word("Output"), word("Input"), word("Unconnected"), word("DirectionNotSet")},
      QStringList{word("LevelLow"), word("LevelHigh"), word("LevelNotSet")}};
  const QFontMetrics headerMetrics(TablePins->horizontalHeader()->font());
  for (int column = 0; column + 1 < kColumns; ++column) {
    int width = headerMetrics.horizontalAdvance(TablePins->horizontalHeaderItem(column)->text());
    for (const QString& text : words[static_cast<std::size_t>(column)])
      width = std::max(width, metrics.horizontalAdvance(text));
    TablePins->setColumnWidth(column, width + 24);
  }
}

void TFormPinView::retranslate(UiLanguage language) {
  language_ = language;
  setWindowTitle(ownText("FormPinView", TextKind::Title, language));
  ButtonSavePicture->setText(ownText("ButtonSavePicture", TextKind::Caption, language));
  // Named after the project's chip where the text names the 16F84A.
  QString pictureName = ownText("PinPicture", TextKind::Caption, language);
  // And its package: "18 broches", "18-pin".
  pictureName.replace(QStringLiteral("18"), QString::number(context_.project.chip().pins.size()));
  pictureName.replace(QStringLiteral("16F84A"), toQString(context_.project.chip().name));
  PinPicture->setAccessibleName(pictureName);
  PinPicture->setAccessibleDescription(ownText("PinPictureDescription", TextKind::Caption, language));
  ScrollPicture->setAccessibleName(
      toQString(TextCatalogue::text("Pinout", "ScrollPicture", TextKind::Caption, language)));
  TablePins->setAccessibleName(ownText("TablePins", TextKind::Caption, language));
  QStringList headers;
  for (int column = 0; column < kColumns; ++column)
    headers << ownText("TablePins", TextKind::Header, language, column);
  TablePins->setHorizontalHeaderLabels(headers);
  fitColumns(language);
  refresh();
}

void TFormPinView::open(const QWidget* beside) {
  beside_ = beside;
  const bool first = !shownOnce_;
  show();
  raise();
  activateWindow();
  // A window manager may take the first position for the inside of the
  // window and put its title bar above the screen; once the frame is known,
  // the whole frame is brought onto the screen.
  if (first) QTimer::singleShot(kFrameSettles, this, [this] { keepFrameOnScreen(); });
}

void TFormPinView::keepFrameOnScreen() {
  QScreen* screen = this->screen();
  if (!screen || !isVisible()) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = frameGeometry();
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (x != frame.left() || y != frame.top()) move(x, y);
}

void TFormPinView::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Sized for the screen it opens on before it is placed there; later
    // showings keep the size the user left.
    if (!shownOnce_) fitToScreen();
    shownOnce_ = true;
    placement_.beforeShowBeside(this, beside_);
  }
  if (stale_) rebuild();
  QWidget::showEvent(event);
}

void TFormPinView::onProjectChange(const Change& change) {
  // A chip switch changes many fields: one rebuild once it is done.
  if (context_.project.switchingChip()) return;
  if (change.kind == Change::Kind::Chip) {
    layOutPins();
    retranslate(language_);
  }
  // A setting may change a pin's words without moving its claim: an interrupt
  // enabled, a comparator mode that leaves a pin free.
  if (change.kind == Change::Kind::Choice || change.kind == Change::Kind::Enabled ||
      change.kind == Change::Kind::Setting || change.kind == Change::Kind::Whole)
    refresh();
}

void TFormPinView::refresh() {
  // A hidden window stays behind until it is shown.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  rebuild();
}

void TFormPinView::rebuild() {
  stale_ = false;
  const Pinout pins = BuildPinout(context_.project, language_);
  PinPicture->setPins(pins, language_);
  for (int row = 0; row < TablePins->rowCount() && row < static_cast<int>(pins.size()); ++row) {
    const std::array<QString, kColumns> texts = rowTexts(pins[static_cast<std::size_t>(row)]);
    for (int column = 0; column < kColumns; ++column) {
      QTableWidgetItem* cell = TablePins->item(row, column);
      if (cell->text() != texts[static_cast<std::size_t>(column)]) {
        cell->setText(texts[static_cast<std::size_t>(column)]);
        // A long function is cut short at the table's edge: the whole text
        // is a hover away.
        if (column + 1 == kColumns) cell->setToolTip(cell->text());
      }
    }
  }
}

void TFormPinView::ButtonSavePictureClick() {
  SavePictureDialog.defaultSuffix = QStringLiteral("svg");
  SavePictureDialog.filter = pictureFilter(language_);
  const std::optional<QString> path = context_.dialogs->chooseFile(this, SavePictureDialog);
  if (!path) return;
  const Pinout pins = BuildPinout(context_.project, language_);
  // The suffix of the chosen name decides the format, not the filter: "pins.PNG" gives a PNG,
  // while "pins.svg" or any other ending gives an SVG.
  const bool png = QFileInfo(*path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
  const QByteArray bytes =
      png ? pinDiagramPng(pins, language_) : pinDiagramSvg(pins, language_, windowTitle());
  // The backup rule and the message of the other writes.
  if (const FileResult written = replaceFileWithBackup(
          toFilePath(*path), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
          Waiting::Refused);
      !written.ok()) {
    context_.dialogs->message(this, QStringLiteral("Error 1.3"), writeFailedText(*path, written.error));
  }
}

}  // namespace tavrune
