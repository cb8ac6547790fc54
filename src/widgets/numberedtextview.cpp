/*
 * Shows text beside a strip of painted line numbers and colours lines in two independent ways. The
 * strip is a child widget placed over space that the viewport margins leave free; its paint event
 * is passed back to the view, which walks the visible blocks. The second style lives in a syntax
 * highlighter that asks the view about each block, while highlighted lines are extra selections
 * rebuilt from a stored list. Both sets hold line numbers from 0, so they mark positions, not
 * pieces of text. Palette and font changes rebuild whatever was derived from the old values.
 */
#include "widgets/numberedtextview.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace tavrune {

namespace {

// a at weight, b at 1 - weight.
QColor blend(const QColor& a, const QColor& b, double weight) {
  // Adding 0.5 before the truncating cast rounds to nearest: 0 and 255 at weight 0.55 give 114.75,
  // stored as 115.
  const auto mix = [weight](int x, int y) { return static_cast<int>(x * weight + y * (1.0 - weight) + 0.5); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

constexpr int kTabColumns = 8;

}  // namespace

class LineNumberMargin : public QWidget {
 public:
  // Runs while the view's own members are still being initialised, so it stores the pointer and
  // asks the view nothing yet.
  explicit LineNumberMargin(NumberedTextView* view) : QWidget(view), view_(view) {}
  QSize sizeHint() const override { return {view_->marginWidth(), 0}; }

 protected:
  // The block geometry calls of QPlainTextEdit are protected, so the view does the drawing; it
  // declares this class a friend to let it reach paintMargin.
  void paintEvent(QPaintEvent* event) override { view_->paintMargin(event); }

 private:
  NumberedTextView* view_;
};

// Grey italic for the blocks the view marks; the format is the document's
// own layout, so it holds whatever the lines are scrolled or selected.
class SecondStyle : public QSyntaxHighlighter {
 public:
  explicit SecondStyle(NumberedTextView* view) : QSyntaxHighlighter(view->document()), view_(view) {}

 protected:
  void highlightBlock(const QString& text) override {
    // Returning without a format leaves the block's layout bare, which setSecondStyleLines later
    // reads as "not styled".
    if (!view_->inSecondStyle(currentBlock().blockNumber())) return;
    QTextCharFormat format;
    format.setForeground(view_->secondStyleColor());
    format.setFontItalic(true);
    setFormat(0, static_cast<int>(text.size()), format);
  }

 private:
  NumberedTextView* view_;
};

NumberedTextView::NumberedTextView(QWidget* parent)
    : QPlainTextEdit(parent), margin_(new LineNumberMargin(this)), styler_(nullptr) {
  setReadOnly(true);
  // A caret for the keys and assistive tools, though nothing can be typed.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // This can send a FontChange into changeEvent at once, which sizes the margin: margin_ must
  // exist by now, while styler_ may still be null.
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setTabStopDistance(kTabColumns * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  styler_ = new SecondStyle(this);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { fitMargin(); });
  // A vertical scroll moves the margin's pixels by the same distance, so the numbers stay beside
  // their lines; other updates repaint just the matching band.
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (dy != 0)
      margin_->scroll(0, dy);
    else
      margin_->update(0, rect.y(), margin_->width(), rect.height());
  });
  fitMargin();
}

// Room for the digits of the last line number, at least three, so the text does not shift while
// the count stays below 1000. For 1234 lines the loop divides three times and gives 4 digits.
int NumberedTextView::marginWidth() const {
  int digits = 1;
  for (int count = std::max(1, blockCount()); count >= 10; count /= 10) ++digits;
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

// The space reserved and the widget put into it must use the same width, or the numbers would
// cover the text or leave a gap.
void NumberedTextView::fitMargin() {
  setViewportMargins(marginWidth(), 0, 0, 0);
  const QRect area = contentsRect();
  margin_->setGeometry(QRect(area.left(), area.top(), marginWidth(), area.height()));
}

void NumberedTextView::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  fitMargin();
}

void NumberedTextView::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  // A theme switched while the program runs: the blends follow it.
  if (event->type() == QEvent::PaletteChange) {
    // Formats and selections store finished colours, so each has to be built again from the new
    // palette.
    styler_->rehighlight();
    showHighlights();
  }
  // Tab distance and margin width are in pixels of the old font and must be measured again.
  if (event->type() == QEvent::FontChange) {
    setTabStopDistance(kTabColumns * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    fitMargin();
  }
}

void NumberedTextView::paintMargin(QPaintEvent* event) {
  QPainter painter(margin_);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.setFont(font());
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  const int lineHeight = fontMetrics().height();
  // Starts at the first visible block and adds up heights, stopping below the area to repaint;
  // blocks above that area are measured but not drawn.
  while (block.isValid() && top <= event->rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= event->rect().top())
      painter.drawText(0, top, margin_->width() - 4, lineHeight, Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    block = block.next();
    top = bottom;
  }
}

QColor NumberedTextView::highlightColor() const {
  return blend(palette().color(QPalette::Highlight), palette().color(QPalette::Base), 0.3);
}

QColor NumberedTextView::secondStyleColor() const {
  return blend(palette().color(QPalette::Text), palette().color(QPalette::Base), 0.55);
}

// A line beyond the end of the list counts as plain, so the list may be shorter than the text.
bool NumberedTextView::inSecondStyle(int line) const {
  return line >= 0 && static_cast<std::size_t>(line) < secondStyle_.size() &&
         secondStyle_[static_cast<std::size_t>(line)];
}

void NumberedTextView::setSecondStyleLines(const std::vector<bool>& lines) {
  // Stored before the loop, because rehighlighting a block asks inSecondStyle again.
  secondStyle_ = lines;
  // As each block is styled now: lines moved by an edit keep the style of their old place.
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const bool styled = !block.layout()->formats().isEmpty();
    if (styled != inSecondStyle(block.blockNumber())) styler_->rehighlightBlock(block);
  }
}

void NumberedTextView::setHighlightedLines(const std::vector<std::size_t>& lines) {
  highlighted_ = lines;
  showHighlights();
}

void NumberedTextView::showHighlights() {
  QList<QTextEdit::ExtraSelection> selections;
  selections.reserve(static_cast<qsizetype>(highlighted_.size()));
  for (std::size_t line : highlighted_) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document()->findBlockByNumber(static_cast<int>(line)));
    selection.format.setBackground(highlightColor());
    // The cursor selects no characters; this property makes the background fill the whole row,
    // even on an empty line.
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selections.push_back(selection);
  }
  setExtraSelections(selections);
}

void NumberedTextView::scrollToLine(int line) {
  // Without wrapping, the scroll bar counts lines.
  QScrollBar* bar = verticalScrollBar();
  const int shown = std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
  if (line >= bar->value() && line < bar->value() + shown - 1) return;
  bar->setValue(std::max(0, line - shown / 3));
}

}  // namespace tavrune
