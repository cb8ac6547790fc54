#pragma once
// A read-only text of fixed-width lines with their numbers in a margin beside
// it, not in the text, so that a copy gives the lines alone: tabs at 8
// columns as editors show them, no wrapping, selectable by mouse and keys.

#include <QPlainTextEdit>

#include <vector>

class QSyntaxHighlighter;

namespace tavrune {

class NumberedTextView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit NumberedTextView(QWidget* parent = nullptr);

  // Lines shown in the second style (grey, italic), by line.
  void setSecondStyleLines(const std::vector<bool>& lines);
  bool inSecondStyle(int line) const;
  // The background of the highlighted lines, and the first one brought into view.
  void setHighlightedLines(const std::vector<std::size_t>& lines);
  const std::vector<std::size_t>& highlightedLines() const { return highlighted_; }
  void scrollToLine(int line);

  // Both read well on the palette in force: blends of its own colours.
  QColor highlightColor() const;
  QColor secondStyleColor() const;

  int marginWidth() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class LineNumberMargin;
  void paintMargin(QPaintEvent* event);
  void fitMargin();
  void showHighlights();

  QWidget* margin_;
  QSyntaxHighlighter* styler_;
  std::vector<bool> secondStyle_;
  std::vector<std::size_t> highlighted_;
};

}  // namespace tavrune
